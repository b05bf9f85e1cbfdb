// The orbit-data box on a page: its size, place and visibility for the sections that are on, the
// text it shows, Copy Orbit Data, printing into a PDF file and the message when no printer exists.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "graphs/OrbitDataBox.h"
#include "widgets/DialogRecorder.h"
#include "widgets/Msgdlg.h"

namespace kelvara {

namespace {

/// n bodies with distinct values in every quantity the read-out shows.
void LoadBodies(SimulationState& s, int n) {
  // Body i gets mass 1e24·i, speed 1000·i along x and previous acceleration 0.001·i along y. The
  // distance between bodies i and j is 1e9·(i+j) m, with zero on the diagonal. So Earth (body 2)
  // reads 2.000E+3 m/s, and the 1–3 pair reads 4e9 m = 4.000E+6 km.
  ResetToCreationDefaults(s);
  s.bodyCount = n;
  for (int i = 1; i <= n; ++i) {
    s.mass[i] = 1e24 * i;
    s.velX[i] = 1000.0 * i;
    s.accPrevY[i] = 0.001 * i;
    for (int j = 1; j <= n; ++j)
      s.distance[i][j] = i == j ? 0.0 : 1e9 * (i + j);
  }
}

void AllSections(ViewSettings& view, bool on) {
  view.showSpeeds = view.showAccelerations = view.showDistances = view.showEnergies = on;
}

int CountOf(const QByteArray& data, const QByteArray& what) {
  return static_cast<int>(data.count(what));
}

}  // namespace

class OrbitDataBoxTest : public QObject {
  Q_OBJECT

 private:
  QWidget page_;
  OrbitDataBox* box_ = nullptr;
  SimulationState s_;
  ViewSettings view_;
  ShortNames names_;

 private Q_SLOTS:
  // page_ lives as long as the test object, while a new box is made for each test. init also
  // returns the page to 800×600 and the view and names to their starting values, which undoes the
  // resizes and edits of earlier tests.
  void init() {
    box_ = new OrbitDataBox(&page_);
    page_.resize(800, 600);
    page_.show();
    LoadBodies(s_, 3);
    view_ = ViewSettings{};
    names_ = ShortNames{};
    names_[1] = "Sun";
    names_[2] = "Earth";
    names_[3] = "Body 3";
  }
  void cleanup() {
    // Deleting the box here keeps the long-lived page_ from gathering boxes from earlier tests.
    delete box_;
    box_ = nullptr;
  }

  void boxTakesItsSizePlaceAndLookFromTheSections() {
    QSignalSpy enabled(box_, &OrbitDataBox::OrbitDataActionsEnabled);
    QVERIFY(box_->isHidden());
    // The buffer widget stays hidden throughout, and only its height follows the box.
    QVERIFY(box_->Buffer()->isHidden());
    QCOMPARE(box_->objectName(), QStringLiteral("RE"));
    QCOMPARE(box_->Buffer()->objectName(), QStringLiteral("RE1"));
    QCOMPARE(box_->accessibleName(), QStringLiteral("Orbit data"));
    QVERIFY(box_->isReadOnly());
    QCOMPARE(box_->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(box_->palette().color(QPalette::Base), QColor(0xE3, 0xF7, 0xFF));
    QCOMPARE(box_->font().pixelSize(), 11);

    AllSections(view_, true);
    // PlaceOnPage takes the page width, and the box's left edge is derived from it.
    box_->PlaceOnPage(800);
    QVERIFY(box_->Banedata(3, view_));
    QVERIFY(view_.orbitDataShown);
    QVERIFY(!box_->isHidden());
    QVERIFY(box_->Buffer()->isHidden());
    // The box's left edge is at 800 − 135 − 22 = 643, four pixels from the top. It is 135 wide and
    // 27 lines × 15 = 405 high.
    QCOMPARE(box_->geometry(), QRect(800 - 135 - 22, 4, 135, 405));
    QCOMPARE(box_->Buffer()->height(), 405);
    QCOMPARE(enabled.size(), 1);
    // takeFirst empties the spy. So the count of 2 below means that each of the two later Banedata
    // calls emitted once, the last one with false.
    QCOMPARE(enabled.takeFirst().at(0).toBool(), true);

    // Switching the sections off one by one: the box shrinks, and the last one hides it.
    view_.showEnergies = false;
    view_.showDistances = false;
    view_.showAccelerations = false;
    QVERIFY(box_->Banedata(3, view_));
    // With speeds alone, the height is five lines × 15.
    QCOMPARE(box_->height(), 75);
    view_.showSpeeds = false;
    QVERIFY(!box_->Banedata(3, view_));
    QVERIFY(!view_.orbitDataShown);
    QVERIFY(box_->isHidden());
    QCOMPARE(enabled.size(), 2);
    QCOMPARE(enabled.last().at(0).toBool(), false);
  }

  void writeReadoutsShowsTheStateThroughTheBuffer() {
    AllSections(view_, true);
    box_->Banedata(3, view_);
    box_->WriteReadouts(s_, view_, names_, '.');
    const QString expected = QString::fromStdString(
        JoinLines(OrbitDataLines(s_, view_, names_, DefaultOrbitDataLabels(), '.')));
    // The box and its buffer both hold exactly the joined lines, with no extra text around them.
    QCOMPARE(box_->toPlainText(), expected);
    QCOMPARE(box_->Buffer()->toPlainText(), expected);
    const QStringList lines = box_->toPlainText().split(QLatin1Char('\n'));
    // Splitting on newlines gives one entry per read-out line, including the closing empty line,
    // so 27 entries match the 405-pixel height.
    QCOMPARE(lines.size() * 15, box_->height());
    QVERIFY(lines.contains(QStringLiteral("Earth\t2.000E+3")));
    QVERIFY(lines.contains(QStringLiteral("1 - 3\t4.000E+6")));

    // The next painting step replaces the text rather than adding to it.
    s_.velX[2] = 29780;
    box_->WriteReadouts(s_, view_, names_, '.');
    // The line count is unchanged, which shows that the new text replaced the old text.
    QCOMPARE(box_->toPlainText().split(QLatin1Char('\n')).size(), lines.size());
    QVERIFY(box_->toPlainText().contains(QStringLiteral("Earth\t2.978E+4")));
  }

  void aReadoutTallerThanThePageScrolls() {
    // Ten bodies and all four sections: 1350 pixels of text on a page 500 high.
    page_.resize(800, 500);
    // Ten bodies give 12 lines each for speeds and accelerations, 47 for distances and 19 for
    // energies: 90 lines × 15 = 1350 pixels.
    LoadBodies(s_, 10);
    AllSections(view_, true);
    box_->PlaceOnPage(800);
    box_->Banedata(10, view_);
    box_->WriteReadouts(s_, view_, names_, '.');
    QCOMPARE(box_->geometry().top(), 4);
    // QRect::bottom is top + height − 1. The box ends four pixels above the page's bottom, and its
    // right edge stays 22 pixels from the page's right edge.
    QCOMPARE(box_->geometry().bottom(), 500 - 4 - 1);
    QCOMPARE(box_->geometry().right(), 800 - 22 - 1);
    QScrollBar* bar = box_->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    // The values keep their room beside the scroll bar.
    const QFontMetrics metrics(box_->font());
    QVERIFY(box_->tabStopDistance() + metrics.horizontalAdvance("-5.300E+33") <=
            box_->viewport()->width());

    // Scrolled to the end, the total energy is in sight, and stays so at the next painting step.
    bar->setValue(bar->maximum());
    // The line before the closing empty line holds the total energy value. It counts as in sight
    // when its cursor rectangle lies inside the viewport.
    auto lastLineInSight = [this] {
      QTextCursor end(box_->document());
      end.movePosition(QTextCursor::End);
      end.movePosition(QTextCursor::PreviousBlock);  // the closing empty line
      return box_->viewport()->rect().contains(box_->cursorRect(end));
    };
    QVERIFY(lastLineInSight());
    s_.velX[1] = 12345;
    box_->WriteReadouts(s_, view_, names_, '.');
    // Rewriting the text keeps the scroll position at the end rather than jumping back to the top.
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(lastLineInSight());

    // On a page tall enough the whole text shows without a scroll bar.
    page_.resize(800, 1400);
    // 1350 pixels plus the four-pixel margin above and below fits in 1400, so the box takes its
    // full text height.
    QCOMPARE(box_->height(), 1350);
    QVERIFY(!bar->isVisible());
    QCOMPARE(box_->width(), 135);
  }

  void theWidestNameLeavesItsValueInTheBox() {
    box_->PlaceOnPage(800);
    names_[2] = "WWWWWWWW";
    AllSections(view_, true);
    box_->Banedata(3, view_);
    box_->WriteReadouts(s_, view_, names_, '.');
    const QFontMetrics metrics(box_->font());
    // The room for text is the viewport width minus the document margin on both sides.
    const int room = box_->viewport()->width() - 2 * int(box_->document()->documentMargin());
    int checked = 0;
    for (const QString& line : box_->toPlainText().split('\n')) {
      const qsizetype tab = line.indexOf('\t');
      if (tab < 0)
        continue;
      // The name must end before the tab stop, otherwise the tab would push its value on to the
      // next stop.
      QVERIFY2(metrics.horizontalAdvance(line.left(tab)) < box_->tabStopDistance(),
               qPrintable(line));
      QVERIFY2(box_->tabStopDistance() + metrics.horizontalAdvance(line.mid(tab + 1)) <= room,
               qPrintable(line));
      ++checked;
    }
    // Three bodies with all sections give 15 lines that hold a tab, so a count above 10 shows that
    // the loop reached them.
    QVERIFY(checked > 10);
    QCOMPARE(box_->geometry().right(), 800 - 22 - 1);  // the box grows to the left
    QVERIFY(box_->width() > 135);
  }

  void copyPutsTheWholeTextOnTheClipboardOnlyWhileShown() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // The box is still hidden because no Banedata call has run yet, so copying fails and the
    // clipboard keeps its text.
    QVERIFY(!box_->CopyOrbitData());
    QCOMPARE(clipboard->text(), QStringLiteral("before"));

    view_.showSpeeds = true;
    view_.showDistances = true;
    box_->Banedata(3, view_);
    box_->WriteReadouts(s_, view_, names_, '.');
    QVERIFY(box_->CopyOrbitData());
    QCOMPARE(clipboard->text(), box_->toPlainText());
    // The Sun is body 1, with a speed of 1000 m/s.
    QVERIFY(clipboard->text().startsWith(QStringLiteral(" Speed (m/s)\nSun\t1.000E+3\n")));
    // Copying leaves no selection behind in the box.
    QVERIFY(!box_->textCursor().hasSelection());
  }

  void printWritesTheReadoutIntoThePdfPrinter() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DialogRecorder dialogs;
    const QString pdfPath = dir.filePath(QStringLiteral("orbit.pdf"));
    // The recorded print dialog answers by pointing the printer at this PDF file.
    dialogs.AnswerPrint(pdfPath);
    AllSections(view_, true);
    box_->Banedata(3, view_);
    box_->WriteReadouts(s_, view_, names_, '.');

    MessageRecorder recorder;
    QVERIFY(box_->PrintOrbitData());
    QCOMPARE(dialogs.Asked(DialogKind::Print), 1);
    QCOMPARE(dialogs.Last(DialogKind::Print)->printerDocument, QStringLiteral("Orbital data"));
    QVERIFY(recorder.Messages().empty());
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray data = pdf.readAll();
    QVERIFY(data.startsWith("%PDF"));
    // The trailing newline keeps the match from also counting "/Type /Pages", so only page objects
    // are counted. The 27 lines fit on one page.
    QCOMPARE(CountOf(data, "/Type /Page\n"), 1);
    QVERIFY(data.contains("/FontDescriptor"));  // the text was drawn, not just an empty page
  }

  void aLongReadoutContinuesOnASecondPage() {
    QTemporaryDir dir;
    DialogRecorder dialogs;
    const QString pdfPath = dir.filePath(QStringLiteral("long.pdf"));
    dialogs.AnswerPrint(pdfPath);
    LoadBodies(s_, 10);
    AllSections(view_, true);
    box_->Banedata(10, view_);
    box_->WriteReadouts(s_, view_, names_, '.');
    QVERIFY(box_->PrintOrbitData());
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The 90 lines of ten bodies, 1350 pixels on screen, run over onto at least a second page.
    QVERIFY(CountOf(pdf.readAll(), "/Type /Page\n") >= 2);
  }

  void cancellingThePrintDialogPrintsNothing() {
    QTemporaryDir dir;
    DialogRecorder dialogs;
    const QString pdfPath = dir.filePath(QStringLiteral("cancelled.pdf"));
    // Passing false makes the recorded dialog answer with a cancel.
    dialogs.AnswerPrint(pdfPath, false);
    view_.showSpeeds = true;
    box_->Banedata(3, view_);
    box_->WriteReadouts(s_, view_, names_, '.');
    QVERIFY(!box_->PrintOrbitData());
    QCOMPARE(dialogs.Asked(DialogKind::Print), 1);
    QVERIFY(!QFile::exists(pdfPath));
  }

  void withoutAPrinterOnlyTheMessageAppears() {
    DialogRecorder dialogs;
    dialogs.SetPrinterExists(false);
    view_.showSpeeds = true;
    box_->Banedata(3, view_);
    MessageRecorder recorder;
    QVERIFY(!box_->PrintOrbitData());
    // Only the printer check is asked, and the print dialog never opens.
    QCOMPARE(dialogs.Asked(DialogKind::PrinterTest), 1);
    QCOMPARE(dialogs.Asked(DialogKind::Print), 0);
    QCOMPARE(recorder.Messages().size(), size_t{1});
    QCOMPARE(recorder.Messages()[0].kind, MsgKind::Information);
    QCOMPARE(recorder.Messages()[0].text, QStringLiteral("Could not find a default printer"));
  }

  void focusOnTheBoxIsAnnounced() {
    QSignalSpy entered(box_, &OrbitDataBox::Entered);
    view_.showSpeeds = true;
    box_->Banedata(3, view_);
    page_.activateWindow();
    box_->setFocus(Qt::TabFocusReason);
    // Focus events arrive through the event loop, so the count is polled rather than read at once.
    QTRY_COMPARE(entered.size(), 1);
  }
};

}  // namespace kelvara

QTEST_MAIN(kelvara::OrbitDataBoxTest)
#include "test_orbitdata_box.moc"
