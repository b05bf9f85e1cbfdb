// The program's own answers to Dialogs(): Qt's file, colour and print dialogs set up from their
// questions, and the recorder that stands in for them in tests.

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "widgets/DialogRecorder.h"
#include "widgets/UserDialogs.h"

namespace kelvara {
namespace {

/// Runs `look` on the modal dialog of type D as soon as it is shown; `look` closes it, and a
/// dialog that a failed check left open is cancelled.
template <class D>
void WhenShown(std::function<void(D&)> look) {
  QTimer::singleShot(0, [look] {
    QPointer<D> dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    if (dialog == nullptr)
      return;
    look(*dialog);
    if (dialog != nullptr && dialog->isVisible())
      dialog->reject();
  });
}

}  // namespace

class UserDialogsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void fileDialogsFollowTheirQuestion_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::newRow("open") << false << true;
    QTest::newRow("save, asks before replacing") << true << true;
    QTest::newRow("save, replaces without asking") << true << false;
  }
  void fileDialogsFollowTheirQuestion() {
    QFETCH(bool, save);
    QFETCH(bool, confirmOverwrite);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An open dialog takes an existing file, a save dialog here a new one (no question of
    // replacing it).
    const QString chosen = dir.filePath(QStringLiteral("picture.jpg"));
    if (!save) {
      QFile existing(chosen);
      QVERIFY(existing.open(QIODevice::WriteOnly));
    }

    FileQuestion question;
    question.title = QStringLiteral("Pick one");
    question.filters = {QStringLiteral("JPEG (*.jpg)"), QStringLiteral("All (*)")};
    question.start = dir.path();
    question.defaultSuffix = QStringLiteral("jpg");
    question.confirmOverwrite = confirmOverwrite;
    question.objectName = QStringLiteral("PickDialog");
    auto ask = [&] {
      return save ? Dialogs().AskSaveFileName(nullptr, question)
                  : Dialogs().AskOpenFileName(nullptr, question);
    };

    bool seen = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      seen = true;
      QCOMPARE(dialog.objectName(), QStringLiteral("PickDialog"));
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Pick one"));
      QCOMPARE(dialog.nameFilters(), question.filters);
      QCOMPARE(dialog.selectedNameFilter(), question.filters.front());
      QCOMPARE(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
      QCOMPARE(dialog.defaultSuffix(), QStringLiteral("jpg"));
      QCOMPARE(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
      QCOMPARE(dialog.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
      QCOMPARE(dialog.testOption(QFileDialog::DontConfirmOverwrite), !confirmOverwrite);
      dialog.reject();
    });
    QVERIFY(ask().isEmpty());
    QVERIFY(seen);

    // The file the user accepts is the answer.
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      dialog.selectFile(chosen);
      static_cast<QDialog&>(dialog).accept();  // as the Open or Save button does
    });
    QCOMPARE(QFileInfo(ask()).absoluteFilePath(), QFileInfo(chosen).absoluteFilePath());
  }

  void colourDialogStartsAtTheColourAndKeepsTheCustomColours() {
    const QColor initial(10, 20, 30);
    const QColor added(200, 100, 50);
    const QColor picked(1, 2, 3);
    ColourQuestion question{
        initial, QStringLiteral("Track colour"), {QColor(255, 0, 0), QColor(0, 255, 0)}};
    WhenShown<QColorDialog>([&](QColorDialog& dialog) {
      QCOMPARE(dialog.currentColor(), initial);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Track colour"));
      QCOMPARE(QColorDialog::customColor(0), QColor(255, 0, 0));
      QCOMPARE(QColorDialog::customColor(1), QColor(0, 255, 0));
      QColorDialog::setCustomColor(3, added);  // as the user adds a custom colour
      dialog.setCurrentColor(picked);
      dialog.accept();
    });
    QCOMPARE(Dialogs().AskColour(nullptr, question), std::optional<QColor>(picked));
    QCOMPARE(question.customColours.size(), QColorDialog::customCount());
    QCOMPARE(question.customColours[0], QColor(255, 0, 0));
    QCOMPARE(question.customColours[3], added);

    // Another dialog in between changes Qt's custom colours; the question brings its own back.
    QColorDialog::setCustomColor(3, Qt::white);
    bool seen = false;
    WhenShown<QColorDialog>([&](QColorDialog& dialog) {
      seen = true;
      QCOMPARE(QColorDialog::customColor(3), added);
      dialog.reject();
    });
    QCOMPARE(Dialogs().AskColour(nullptr, question), std::nullopt);
    QVERIFY(seen);
  }

  void printDialogOffersThePageRange() {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    bool seen = false;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
      seen = true;
      QVERIFY(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
      QCOMPARE(dialog.minPage(), 1);
      QCOMPARE(dialog.maxPage(), 3);
      QCOMPARE(dialog.printer(), &printer);
      dialog.reject();
    });
    QVERIFY(!Dialogs().AskPrint(nullptr, printer, PrintQuestion{1, 3}));
    QVERIFY(seen);
  }

  void aRecorderAnswersUntilItGoes() {
    UserDialogs* own = &Dialogs();
    {
      DialogRecorder outer;
      {
        DialogRecorder inner;
        QCOMPARE(&Dialogs(), static_cast<UserDialogs*>(&inner));
      }
      QCOMPARE(&Dialogs(), static_cast<UserDialogs*>(&outer));

      // Unscripted questions are cancelled; a print question never reaches a real printer.
      ColourQuestion colour;
      QPrinter printer;
      QVERIFY(Dialogs().AskOpenFileName(nullptr, {}).isEmpty());
      QCOMPARE(Dialogs().AskColour(nullptr, colour), std::nullopt);
      QVERIFY(!Dialogs().AskPrint(nullptr, printer, {}));
      QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
      QVERIFY(printer.outputFileName().isEmpty());
      QCOMPARE(outer.Questions().size(), std::size_t{3});
      QCOMPARE(outer.Asked(DialogKind::SaveFile), 0);
    }
    QCOMPARE(&Dialogs(), own);
  }
};

}  // namespace kelvara

QTEST_MAIN(kelvara::UserDialogsTest)
#include "test_user_dialogs.moc"
