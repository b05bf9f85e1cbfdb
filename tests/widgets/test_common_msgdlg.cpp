// The program's message box: caption, icon, buttons and the sizes that follow from its font, the
// answers it gives, the recorder that stands in for it, and the shared texts it uses.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "resources/CommonStrings.h"
#include "widgets/Msgdlg.h"

namespace kelvara {
namespace {

/// Sizes of the box in pixels, worked out from its font the way a dialog-unit layout does:
/// horizontal units are quarters of the mean letter width, vertical ones eighths of the height.
struct ExpectedUnits {
  // Integer division truncates the mean width. For example, 52 letters spanning 312 px give
  // meanWidth 6, and a line height of 14 gives height 14.
  explicit ExpectedUnits(const QFont& font) {
    const QFontMetrics m(font);
    QString letters;
    for (char c = 'A'; c <= 'Z'; ++c)
      letters += QLatin1Char(c);
    for (char c = 'a'; c <= 'z'; ++c)
      letters += QLatin1Char(c);
    meanWidth = m.horizontalAdvance(letters) / 52;
    height = m.height();
  }
  // With meanWidth 6, X(8) = round(8·6/4) = 12 and X(55) = qRound(82.5) = 83.
  int X(int units) const { return qRound(units * meanWidth / 4.0); }
  // With height 14, Y(6) = qRound(10.5) = 11 and Y(16) = 28.
  int Y(int units) const { return qRound(units * height / 8.0); }
  int meanWidth = 0;
  int height = 0;
};

// The label's expected size: the text wrapped at word breaks within half the primary screen's
// width. The zero height lets the rectangle grow downwards as lines are added.
QRect TextBounds(const QFont& font, const QString& text) {
  const int halfScreen = QGuiApplication::primaryScreen()->geometry().width() / 2;
  return QFontMetrics(font).boundingRect(
      QRect(0, 0, halfScreen, 0), Qt::AlignLeft | Qt::TextWordWrap | Qt::TextExpandTabs, text);
}

/// The box's buttons from left to right.
QList<QPushButton*> ButtonsInRow(QDialog& dialog) {
  // Sorting by x puts the buttons in screen order, however they were created.
  QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
  std::sort(buttons.begin(), buttons.end(),
            [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  return buttons;
}

/// Marks every text of the "ResourceStrings" context, so that a test sees what went through it.
class MarkingTranslator : public QTranslator {
 public:
  // Returning an empty string for any other context lets Qt fall back to the source text, so only
  // ResourceStrings texts come back wrapped in angle brackets.
  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    if (QByteArray(context) != "ResourceStrings")
      return {};
    return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
  }
  // The translator holds no loaded catalogue, so it reports itself non-empty so that Qt keeps
  // consulting it.
  bool isEmpty() const override { return false; }
};

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The Custom kind takes the display name as its caption, as the "custom" row expects.
  void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Kelvara")); }

  void captionAndIconPerKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");  // -1: none
    QTest::newRow("warning") << int(MsgKind::Warning) << "Warning"
                             << int(QStyle::SP_MessageBoxWarning);
    QTest::newRow("error") << int(MsgKind::Error) << "Error" << int(QStyle::SP_MessageBoxCritical);
    QTest::newRow("information") << int(MsgKind::Information) << "Information"
                                 << int(QStyle::SP_MessageBoxInformation);
    QTest::newRow("confirmation") << int(MsgKind::Confirmation) << "Confirmation"
                                  << int(QStyle::SP_MessageBoxQuestion);
    QTest::newRow("custom") << int(MsgKind::Custom) << "Kelvara" << -1;
  }
  // QPixmap has no equality test, so the style's standard icon is rendered at 32 px and compared
  // with the label's image pixel by pixel.
  void captionAndIconPerKind() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    std::unique_ptr<QDialog> box(BuildMessageBox(QStringLiteral("Text"), MsgKind(kind)));
    QCOMPARE(box->windowTitle(), caption);
    QVERIFY(box->isModal());
    auto* image = box->findChild<QLabel*>(QStringLiteral("Image"));
    // A Custom box has no Image label at all.
    if (icon < 0) {
      QVERIFY(image == nullptr);
      return;
    }
    QVERIFY(image != nullptr);
    const QImage expected = box->style()
                                ->standardIcon(QStyle::StandardPixmap(icon), nullptr, box.get())
                                .pixmap(32)
                                .toImage();
    QCOMPARE(image->pixmap().toImage(), expected);
  }

  void fontIsArialEightPoint() {
    std::unique_ptr<QDialog> box(BuildMessageBox(QStringLiteral("Text"), MsgKind::Error));
    // family() returns the requested family name, so this holds whether or not Arial is installed.
    QCOMPARE(box->font().family(), QStringLiteral("Arial"));
    QCOMPARE(box->font().pointSize(), 8);
    QCOMPARE(box->font().weight(), QFont::Normal);
  }

  // All nine buttons appear in a fixed order; Abort is captioned "Cancel" and Retry is captioned
  // "Try again".
  void buttonsStandInOrderWithTheirCaptions() {
    const unsigned all =
        MsgYes | MsgNo | MsgOk | MsgCancel | MsgAbort | MsgRetry | MsgIgnore | MsgAll | MsgHelp;
    std::unique_ptr<QDialog> box(BuildMessageBox(QStringLiteral("Text"), MsgKind::Error, all));
    QStringList names, captions;
    for (QPushButton* b : ButtonsInRow(*box)) {
      names << b->objectName();
      captions << b->text();
    }
    QCOMPARE(names,
             QStringList({"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "Help"}));
    QCOMPARE(captions, QStringList({"Yes", "No", "OK", "Cancel", "Cancel", "Try again", "Ignore",
                                    "All", "Help"}));

    // With only some of the flags, the row keeps the fixed order and leaves out the missing
    // buttons.
    std::unique_ptr<QDialog> some(
        BuildMessageBox(QStringLiteral("Text"), MsgKind::Error, MsgRetry | MsgNo | MsgHelp));
    names.clear();
    for (QPushButton* b : ButtonsInRow(*some))
      names << b->objectName();
    QCOMPARE(names, QStringList({"No", "Retry", "Help"}));
  }

  // The rows cover each case that decides the size: an icon or none, text shorter than the 32-px
  // icon, and a button row wider than the text.
  void sizesFollowTheDialogUnits_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("buttons");
    QTest::newRow("icon, long text") << int(MsgKind::Information)
                                     << "The program tried to perform an illegal floating point "
                                        "operation.\rThe simulation rate may be too large,"
                                     << unsigned(MsgOk);
    QTest::newRow("no icon") << int(MsgKind::Custom) << "A custom box has no icon beside its text."
                             << unsigned(MsgOk);
    QTest::newRow("short text, icon is taller") << int(MsgKind::Error) << "x" << unsigned(MsgOk);
    QTest::newRow("buttons wider than text")
        << int(MsgKind::Warning) << "Short" << unsigned(MsgYes | MsgNo | MsgCancel | MsgHelp);
  }
  // The layout is rebuilt from dialog units: margins of X(8) and Y(6), a 32-px icon, and buttons
  // X(55) by Y(16) spaced X(8) apart.
  void sizesFollowTheDialogUnits() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(unsigned, buttons);
    std::unique_ptr<QDialog> box(BuildMessageBox(text, MsgKind(kind), buttons));
    const ExpectedUnits du(box->font());
    QVERIFY(du.meanWidth > 0 && du.height > 0);
    const bool icon = MsgKind(kind) != MsgKind::Custom;

    // The box breaks lines at carriage returns, so they become newlines before the text is
    // measured.
    const QRect bounds = TextBounds(box->font(), QString(text).replace('\r', '\n'));
    // With an icon, the text block is at least as tall as the icon; for example, "x" with a 13-px
    // line becomes 32.
    const int textHeight = icon ? std::max(bounds.height(), 32) : bounds.height();
    auto* label = box->findChild<QLabel*>(QStringLiteral("Message"));
    QVERIFY(label != nullptr);
    QCOMPARE(label->size(), QSize(bounds.width(), textHeight));
    // With an icon, the label starts after the margin, the icon and a gap; without one, it starts
    // at the margin.
    QCOMPARE(label->pos(), QPoint(icon ? du.X(8) + 32 + du.X(8) : du.X(8), du.Y(6)));
    if (icon)
      QCOMPARE(box->findChild<QLabel*>(QStringLiteral("Image"))->geometry(),
               QRect(du.X(8), du.Y(6), 32, 32));

    const QList<QPushButton*> row = ButtonsInRow(*box);
    // Four buttons with meanWidth 6 give 4·83 + 3·12 = 368.
    const int groupWidth = int(row.size()) * du.X(55) + int(row.size() - 1) * du.X(8);
    // With an icon, the width is text plus two margins, the gap and the icon; without one, it is
    // text plus 3·X(8). Either way it grows to at least the button row plus two margins, so
    // "Short" with four buttons gives 368 + 24 = 392.
    int width = icon ? bounds.width() + du.X(8) + 2 * du.X(8) + 32 : bounds.width() + 3 * du.X(8);
    width = std::max(width, groupWidth + 2 * du.X(8));
    // The height is the text block, the button height, the gap above the buttons, and the top and
    // bottom margins.
    const int height = textHeight + du.Y(16) + du.Y(8) + 2 * du.Y(6);
    QCOMPARE(box->size(), QSize(width, height));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(box->minimumSize(), box->maximumSize());

    // The row is centred with integer division; for example, (392 − 368) / 2 = 12.
    int x = (width - groupWidth) / 2;
    for (QPushButton* b : row) {
      QCOMPARE(b->geometry(), QRect(x, du.Y(6) + textHeight + du.Y(8), du.X(55), du.Y(16)));
      x += du.X(55) + du.X(8);
    }

    // The box is centred on the primary screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(box->pos(), QPoint(screen.x() + (screen.width() - width) / 2,
                                screen.y() + (screen.height() - height) / 2));
  }

  // Both "\r" and "\r\n" become one newline, so this text has three lines, not four.
  void linesAreSeparatedByCarriageReturns() {
    std::unique_ptr<QDialog> cr(
        BuildMessageBox(QStringLiteral("one\rtwo\r\nthree"), MsgKind::Custom));
    auto* label = cr->findChild<QLabel*>(QStringLiteral("Message"));
    QCOMPARE(label->text(), QStringLiteral("one\ntwo\nthree"));
    const QFontMetrics m(cr->font());
    QCOMPARE(label->height(), TextBounds(cr->font(), QStringLiteral("a\nb\nc")).height());
    // This allows up to one pixel per line less than three full font heights.
    QVERIFY(label->height() >= 3 * m.height() - 3);
  }

  // 400 words make 2000 characters, which must wrap into more than two lines within half the
  // screen's width.
  void longTextWrapsWithinHalfTheScreen() {
    QString words;
    for (int i = 0; i < 400; ++i)
      words += QStringLiteral("word ");
    std::unique_ptr<QDialog> box(BuildMessageBox(words, MsgKind::Information));
    auto* label = box->findChild<QLabel*>(QStringLiteral("Message"));
    QVERIFY(label->width() <= QGuiApplication::primaryScreen()->geometry().width() / 2);
    QVERIFY(label->height() > 2 * QFontMetrics(box->font()).height());
  }

  // The answer is the flag of the button clicked. Escape gives Cancel if present, otherwise No,
  // and with only OK it gives OK.
  void answers_data() {
    QTest::addColumn<unsigned>("buttons");
    QTest::addColumn<QString>("press");  // button name, or "" for Escape
    QTest::addColumn<unsigned>("answer");
    QTest::newRow("OK") << unsigned(MsgOk) << "OK" << unsigned(MsgOk);
    QTest::newRow("No of Yes/No") << unsigned(MsgYes | MsgNo) << "No" << unsigned(MsgNo);
    QTest::newRow("abort") << unsigned(MsgAbort | MsgRetry) << "Abort" << unsigned(MsgAbort);
    QTest::newRow("escape with Cancel")
        << unsigned(MsgYes | MsgNo | MsgCancel) << "" << unsigned(MsgCancel);
    QTest::newRow("escape with Yes/No") << unsigned(MsgYes | MsgNo) << "" << unsigned(MsgNo);
    QTest::newRow("escape with OK") << unsigned(MsgOk) << "" << unsigned(MsgOk);
    QTest::newRow("Discard of Save/Discard/Cancel")
        << unsigned(MsgSave | MsgDiscard | MsgCancel) << "Discard" << unsigned(MsgDiscard);
    QTest::newRow("escape with Save/Discard/Cancel")
        << unsigned(MsgSave | MsgDiscard | MsgCancel) << "" << unsigned(MsgCancel);
  }
  void answers() {
    QFETCH(unsigned, buttons);
    QFETCH(QString, press);
    QFETCH(unsigned, answer);
    // ShowMessageBox runs a modal loop, so this queued call runs inside that loop and acts on the
    // box.
    QTimer::singleShot(0, this, [press] {
      QWidget* box = QApplication::activeModalWidget();
      QVERIFY(box != nullptr);
      if (press.isEmpty())
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->findChild<QPushButton*>(press)->click();
    });
    QCOMPARE(unsigned(ShowMessageBox(QStringLiteral("Question?"), MsgKind::Confirmation, buttons)),
             answer);
    // Once ShowMessageBox returns, the box has closed, so no modal widget remains.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void theWindowActiveBeforeTheBoxIsActiveAgain() {
    QWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTimer::singleShot(0, this, [] {
      QWidget* box = QApplication::activeModalWidget();
      QVERIFY(box != nullptr);
      box->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    ShowMessageBox(QStringLiteral("Text"), MsgKind::Information);
    // Activation comes back asynchronously, so QTRY_COMPARE keeps waiting until the earlier window
    // is active again.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
  }

  void helpKeepsTheBoxOpenAndPassesItsContext() {
    int context = 0;
    SetMessageHelpHandler([&context](int c) { context = c; });
    std::unique_ptr<QDialog> box(
        BuildMessageBox(QStringLiteral("Text"), MsgKind::Error, MsgOk | MsgHelp, 42));
    box->show();
    box->findChild<QPushButton*>(QStringLiteral("Help"))->click();
    // The handler is cleared before the checks, so that a failed check cannot leave installed a
    // lambda that holds a reference to the local context.
    SetMessageHelpHandler({});
    QCOMPARE(context, 42);
    // Help is not an answer, so the box stays open.
    QVERIFY(box->isVisible());
  }

  // OK is the default whenever it is present; in a Yes/No box, Yes is the default.
  void okIsTheDefaultButton() {
    std::unique_ptr<QDialog> box(
        BuildMessageBox(QStringLiteral("Text"), MsgKind::Error, MsgYes | MsgOk | MsgCancel));
    QVERIFY(box->findChild<QPushButton*>(QStringLiteral("OK"))->isDefault());
    std::unique_ptr<QDialog> yesNo(
        BuildMessageBox(QStringLiteral("Text"), MsgKind::Error, MsgYes | MsgNo));
    QVERIFY(yesNo->findChild<QPushButton*>(QStringLiteral("Yes"))->isDefault());
  }

  // While a recorder lives, boxes are logged instead of shown and answered with its set answer,
  // MsgOk when none is given. An inner recorder takes over until it goes, and what it logs does
  // not reach the outer one; ShowCheckMessage is recorded too.
  void recorderNotesAndAnswersAndNests() {
    MessageRecorder outer;
    QCOMPARE(ShowMessageBox(QStringLiteral("first"), MsgKind::Warning), MsgOk);
    {
      MessageRecorder inner(MsgNo);
      QCOMPARE(ShowMessageBox(QStringLiteral("second"), MsgKind::Confirmation, MsgYes | MsgNo),
               MsgNo);
      QCOMPARE(inner.Messages().size(), size_t(1));
      QCOMPARE(inner.Messages()[0].kind, MsgKind::Confirmation);
      QCOMPARE(inner.Messages()[0].text, QStringLiteral("second"));
    }
    Message check;
    check.kind = MessageKind::Information;
    check.id = MessageId::ScaleIncreased;
    check.text = std::string(ResourceString(MessageId::ScaleIncreased));
    QCOMPARE(ShowCheckMessage(check), MsgOk);
    QCOMPARE(outer.Messages().size(), size_t(2));
    QCOMPARE(outer.Messages()[0].kind, MsgKind::Warning);
    QCOMPARE(outer.Messages()[0].text, QStringLiteral("first"));
    QCOMPARE(outer.Messages()[1].kind, MsgKind::Information);
    QCOMPARE(outer.Messages()[1].text,
             QStringLiteral("The chosen scale was too small.\rIt has been increased."));
    // Clear empties the log.
    outer.Clear();
    QVERIFY(outer.Messages().empty());
  }

  void checkKindsMapToBoxKinds() {
    QCOMPARE(KindOf(MessageKind::Error), MsgKind::Error);
    QCOMPARE(KindOf(MessageKind::Warning), MsgKind::Warning);
    QCOMPARE(KindOf(MessageKind::Information), MsgKind::Information);
  }

  // Without a translator, the source text comes back unchanged. With the marking translator
  // installed, messages, captions, the whole text of a message and filled templates come back
  // marked once.
  void textsGoThroughTheTranslator() {
    QCOMPARE(strings::Message(MessageId::InvalidDt), QStringLiteral("Invalid value for dt"));
    MarkingTranslator marker;
    QVERIFY(QCoreApplication::installTranslator(&marker));
    QCOMPARE(strings::Message(MessageId::InvalidDt), QStringLiteral("<Invalid value for dt>"));
    QCOMPARE(strings::RetryCaption(), QStringLiteral("<Try again>"));
    QCOMPARE(strings::ConfirmationCaption(), QStringLiteral("<Confirmation>"));

    Message whole;
    whole.id = MessageId::MassNotPositive;
    whole.text = "Mass must be greater than zero.";
    QCOMPARE(strings::MessageText(whole), QStringLiteral("<Mass must be greater than zero.>"));
    Message composed;
    composed.id = MessageId::TooClose;
    composed.text = FillTemplate(ResourceString(MessageId::TooClose), {"Sun", "Earth"});
    composed.args = {"Sun", "Earth"};
    QCOMPARE(
        strings::MessageText(composed),
        QStringLiteral("<Sun and Earth are too close.\rIncrease distance or decrease radii.>"));

    std::unique_ptr<QDialog> box(
        BuildMessageBox(QStringLiteral("Text"), MsgKind::Warning, MsgOk | MsgAll));
    QCOMPARE(box->windowTitle(), QStringLiteral("<Warning>"));
    QCOMPARE(box->findChild<QPushButton*>(QStringLiteral("All"))->text(), QStringLiteral("<All>"));
    QCoreApplication::removeTranslator(&marker);
  }
};

}  // namespace kelvara

QTEST_MAIN(kelvara::MessageBoxTest)
#include "test_common_msgdlg.moc"
