// Help | About: the box's layout and texts, and that OK closes and destroys it.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "MainWindowKit.h"
#include "app/OmBoks.h"
#include "resources/BuildConfig.h"

using namespace kelvara;

// Checks the Help | About box opened by the main window's Om1 action. The kit opens a main window
// before each test and closes it after, and test settings are switched on once for the whole run.
// The box is modal, so the checks are queued on a zero-delay timer that runs inside the box's own
// event loop, looks at the active modal widget and clicks OK. Once trigger() returns, the test
// checks that the timer ran and that no TOmBoks is left under the window.
class AboutTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { test::UseTestSettings(); }
  void init() { QVERIFY(kit_.Open()); }
  void cleanup() { kit_.Close(); }

  void aboutShowsTheProgramAndClosesWithOk() {
    QAction* about = kit_.window->findChild<QAction*>(QStringLiteral("Om1"));
    QVERIFY(about != nullptr);
    bool seen = false;
    // QVERIFY and QCOMPARE in this lambda return from the lambda alone. If no box is found, `seen`
    // stays false and the check after trigger() fails; a failure after `seen` is set is still
    // recorded against the test.
    QTimer::singleShot(0, this, [&seen] {
      auto* box = qobject_cast<TOmBoks*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      seen = true;
      QCOMPARE(box->windowTitle(), QStringLiteral("About Kelvara"));
      QCOMPARE(box->size(), QSize(441, 264));
      QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
      QVERIFY(!box->windowFlags().testFlag(Qt::WindowCloseButtonHint));
      QCOMPARE(box->Label1()->text(), QStringLiteral("Kelvara"));
      QCOMPARE(box->Label1()->font().pixelSize(), 21);
      QVERIFY(box->Label1()->font().bold());
      QCOMPARE(box->Label2()->text(),
               QStringLiteral("version ") + QString::fromUtf8(kProgramVersion));
      QCOMPARE(box->Label3()->text(), QStringLiteral("Made by Brellum"));
      QVERIFY(box->Label4()->text().contains(QStringLiteral("CREDITS.md")));
      QCOMPARE(box->ProgramIcon()->geometry(), QRect(8, 8, 217, 193));
      QCOMPARE(box->OKButton()->text(), QStringLiteral("OK"));
      QCOMPARE(box->OKButton()->size(), QSize(65, 27));
      QVERIFY(box->OKButton()->isDefault());
      // Every text fits into its label, inside the panel and below one another.
      int below = 0;
      // Every label must lie inside the 425 by 209 panel and the labels must run downwards: a
      // label's top may not be above the previous label's bottom edge.
      for (QLabel* label : {box->Label1(), box->Label2(), box->Label3(), box->Label4()}) {
        QVERIFY(QRect(0, 0, 425, 209).contains(label->geometry()));
        QVERIFY(label->geometry().top() >= below);
        below = label->geometry().bottom();
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width() &&
                                    label->sizeHint().height() <= label->height();
        QVERIFY2(fits, qPrintable(label->text()));
      }
      QTest::mouseClick(box->OKButton(), Qt::LeftButton);
    });
    about->trigger();
    QVERIFY(seen);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(kit_.window->findChildren<TOmBoks*>().isEmpty());
  }

 private:
  test::MainWindowKit kit_;
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"
