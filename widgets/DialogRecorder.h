#pragma once
// The answers of a test in place of the user's: while a DialogRecorder lives, every question of
// Dialogs() goes to it. It answers from its script, one queue per kind of question, and keeps a
// log of what was asked. It never shows a dialog, and it prints on a real printer only when the
// test answers a print dialog with AnswerPrintOnPrinter.

#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <optional>
#include <vector>

#include "widgets/UserDialogs.h"

namespace kelvara {

/// The kinds of question.
enum class DialogKind { OpenFile, SaveFile, Colour, PrinterTest, Print };

/// One question as the recorder saw it; the part for its kind is filled in.
struct AskedQuestion {
  DialogKind kind;
  QPointer<QWidget> parent;
  FileQuestion file;        ///< OpenFile, SaveFile
  ColourQuestion colour;    ///< Colour, as asked
  PrintQuestion print;      ///< Print
  QString printerDocument;  ///< Print: the printer's document name when the dialog was asked
  QPageLayout::Orientation printerOrientation = QPageLayout::Portrait;  ///< Print: likewise
};

class DialogRecorder : public UserDialogs {
 public:
  DialogRecorder();
  ~DialogRecorder() override;
  DialogRecorder(const DialogRecorder&) = delete;
  DialogRecorder& operator=(const DialogRecorder&) = delete;

  /// Queues the answer of the next open or save question; an empty path, or an empty queue,
  /// cancels.
  void AnswerOpen(const QString& path) { openAnswers_.push_back(path); }
  void AnswerSave(const QString& path) { saveAnswers_.push_back(path); }
  /// Queues the answer of the next colour question; nothing, or an empty queue, cancels.
  void AnswerColour(std::optional<QColor> colour) { colourAnswers_.push_back(colour); }
  /// The answer of the printer test from now on (true at first).
  void SetPrinterExists(bool exists) { printerExists_ = exists; }
  /// Queues the answer of the next print dialog: `confirm`, with the printer set to write the
  /// PDF file `pdfPath` whatever the answer (so that a test sees a printout made after a cancel).
  /// An empty queue cancels and leaves the printer writing nowhere.
  void AnswerPrint(const QString& pdfPath, bool confirm = true) {
    printAnswers_.push_back({pdfPath, confirm, false});
  }
  /// Queues the answer of the next print dialog: `confirm`, leaving the printer as the program
  /// set it up (the system's default printer), as a person who just presses Print does.
  void AnswerPrintOnPrinter(bool confirm = true) {
    printAnswers_.push_back({QString(), confirm, true});
  }

  /// Every question so far, in order.
  const std::vector<AskedQuestion>& Questions() const { return questions_; }
  /// How many questions of `kind` were asked.
  int Asked(DialogKind kind) const;
  /// The last question of `kind`; nullptr when none was asked.
  const AskedQuestion* Last(DialogKind kind) const;

  QString AskOpenFileName(QWidget* parent, const FileQuestion& question) override;
  QString AskSaveFileName(QWidget* parent, const FileQuestion& question) override;
  std::optional<QColor> AskColour(QWidget* parent, ColourQuestion& question) override;
  bool PrinterExists() override;
  bool AskPrint(QWidget* parent, QPrinter& printer, const PrintQuestion& question) override;

 private:
  AskedQuestion& Note(DialogKind kind, QWidget* parent);

  std::deque<QString> openAnswers_;
  std::deque<QString> saveAnswers_;
  std::deque<std::optional<QColor>> colourAnswers_;
  struct PrintAnswer {
    QString pdfPath;
    bool confirm = false;
    bool onPrinter = false;  ///< the printer as it is, not a PDF file
  };
  std::deque<PrintAnswer> printAnswers_;
  bool printerExists_ = true;
  std::vector<AskedQuestion> questions_;
  UserDialogs* previous_;
};

}  // namespace kelvara
