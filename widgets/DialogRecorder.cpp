#include "widgets/DialogRecorder.h"

#include <QPrinter>
#include <algorithm>

namespace kelvara {
namespace {

/// The front of a queue of answers, taken off; `none` when the queue is empty.
template <typename T>
T TakeAnswer(std::deque<T>& answers, T none = T()) {
  if (answers.empty())
    return none;
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

DialogRecorder::DialogRecorder() : previous_(detail::InstallDialogs(this)) {}

DialogRecorder::~DialogRecorder() {
  detail::InstallDialogs(previous_);
}

int DialogRecorder::Asked(DialogKind kind) const {
  return static_cast<int>(std::count_if(questions_.begin(), questions_.end(),
                                        [kind](const AskedQuestion& q) { return q.kind == kind; }));
}

const AskedQuestion* DialogRecorder::Last(DialogKind kind) const {
  const auto last = std::find_if(questions_.rbegin(), questions_.rend(),
                                 [kind](const AskedQuestion& q) { return q.kind == kind; });
  return last == questions_.rend() ? nullptr : &*last;
}

AskedQuestion& DialogRecorder::Note(DialogKind kind, QWidget* parent) {
  questions_.push_back({kind, parent, {}, {}, {}, {}});
  return questions_.back();
}

QString DialogRecorder::AskOpenFileName(QWidget* parent, const FileQuestion& question) {
  Note(DialogKind::OpenFile, parent).file = question;
  return TakeAnswer(openAnswers_);
}

QString DialogRecorder::AskSaveFileName(QWidget* parent, const FileQuestion& question) {
  Note(DialogKind::SaveFile, parent).file = question;
  return TakeAnswer(saveAnswers_);
}

std::optional<QColor> DialogRecorder::AskColour(QWidget* parent, ColourQuestion& question) {
  Note(DialogKind::Colour, parent).colour = question;
  return TakeAnswer(colourAnswers_);
}

bool DialogRecorder::PrinterExists() {
  Note(DialogKind::PrinterTest, nullptr);
  return printerExists_;
}

bool DialogRecorder::AskPrint(QWidget* parent, QPrinter& printer, const PrintQuestion& question) {
  AskedQuestion& asked = Note(DialogKind::Print, parent);
  asked.print = question;
  asked.printerDocument = printer.docName();
  const PrintAnswer answer = TakeAnswer(printAnswers_);
  // Never a real printer: a PDF file, or none at all. The format is set after the name, because
  // an empty name turns the printer back to the system's printer when the system has one.
  printer.setOutputFileName(answer.pdfPath);
  printer.setOutputFormat(QPrinter::PdfFormat);
  return answer.confirm;
}

}  // namespace kelvara
