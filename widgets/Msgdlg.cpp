/*
 * Builds the program's modal message box by hand: a fixed font sets dialog units, the text is
 * measured with word wrap at up to half the screen width, an optional icon sits on the left, and
 * the buttons form a centred row in the order of the button table. ShowMessageBox runs that box,
 * unless a MessageRecorder is alive; in that case it logs the message and returns the recorder's
 * answer without showing anything. Help calls a global handler and leaves the box open; every
 * other button ends it with its own value.
 */
#include "widgets/Msgdlg.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>

#include "resources/CommonStrings.h"

namespace kelvara {
namespace {

// The innermost living MessageRecorder; each one restores its predecessor when destroyed.
MessageRecorder* gRecorder = nullptr;
// Receives the box's help context when Help is clicked; while it is empty, Help does nothing.
std::function<void(int)> gHelpHandler;

/// Dialog units of the box, in pixels of its font: lengths are given in quarters of the average
/// letter width and eighths of the letter height.
struct DialogUnits {
  int averageWidth;  ///< [px]
  int height;        ///< [px]

  /// `units` horizontal dialog units [px], rounded to the nearest pixel.
  int X(int units) const { return Scale(units, averageWidth, 4); }
  /// `units` vertical dialog units [px], rounded to the nearest pixel.
  int Y(int units) const { return Scale(units, height, 8); }

 private:
  static int Scale(int value, int numerator, int denominator) {
    // Rounds to the nearest pixel: with averageWidth 6, X(8) is (48 + 2) / 4 = 12; with height 13,
    // Y(8) is (104 + 4) / 8 = 13.
    return (value * numerator + denominator / 2) / denominator;
  }
};

DialogUnits UnitsOf(const QFontMetrics& metrics) {
  static const QString kLetters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The average width is the advance of all 52 letters divided by 52, truncated by integer
  // division.
  return {metrics.horizontalAdvance(kLetters) / 52, metrics.height()};
}

// Spacing of the box [dialog units].
constexpr int kHorzMargin = 8;
constexpr int kVertMargin = 6;
constexpr int kHorzSpacing = 8;
constexpr int kVertSpacing = 8;
constexpr int kButtonWidth = 55;
constexpr int kButtonHeight = 16;
constexpr int kButtonSpacing = 8;
// The icon is given in pixels rather than dialog units, so it keeps its size whatever the font.
constexpr int kIconSize = 32;  ///< [px]

// The text is measured with these flags in boundingRect and painted with them in MessageTextLabel,
// so the label's rectangle matches what is drawn.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

struct ButtonInfo {
  MsgButton button;
  const char* name;
  QString (*caption)();
  QStyle::StandardPixmap glyph;
};

// The order of this table sets the buttons' left-to-right order and the fallback choice of
// DefaultAnswer.
const std::array<ButtonInfo, 11> kButtons = {{
    {MsgSave, "Save", strings::SaveCaption, QStyle::SP_DialogSaveButton},
    {MsgDiscard, "Discard", strings::DiscardCaption, QStyle::SP_DialogDiscardButton},
    {MsgYes, "Yes", strings::YesCaption, QStyle::SP_DialogYesButton},
    {MsgNo, "No", strings::NoCaption, QStyle::SP_DialogNoButton},
    {MsgOk, "OK", strings::OkCaption, QStyle::SP_DialogOkButton},
    {MsgCancel, "Cancel", strings::CancelCaption, QStyle::SP_DialogCancelButton},
    {MsgAbort, "Abort", strings::CancelCaption, QStyle::SP_DialogAbortButton},
    {MsgRetry, "Retry", strings::RetryCaption, QStyle::SP_DialogRetryButton},
    {MsgIgnore, "Ignore", strings::IgnoreCaption, QStyle::SP_DialogIgnoreButton},
    {MsgAll, "All", strings::AllCaption, QStyle::SP_DialogYesToAllButton},
    {MsgHelp, "Help", strings::HelpCaption, QStyle::SP_DialogHelpButton},
}};

QString CaptionOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Warning:
      return strings::WarningCaption();
    case MsgKind::Error:
      return strings::ErrorCaption();
    case MsgKind::Information:
      return strings::InformationCaption();
    case MsgKind::Confirmation:
      return strings::ConfirmationCaption();
    case MsgKind::Custom:
      break;
  }
  // A Custom box is titled with the application's display name.
  return QGuiApplication::applicationDisplayName();
}

/// The icon of a kind; false for a custom box, which has none.
bool IconOf(MsgKind kind, QStyle::StandardPixmap& icon) {
  switch (kind) {
    case MsgKind::Warning:
      icon = QStyle::SP_MessageBoxWarning;
      return true;
    case MsgKind::Error:
      icon = QStyle::SP_MessageBoxCritical;
      return true;
    case MsgKind::Information:
      icon = QStyle::SP_MessageBoxInformation;
      return true;
    case MsgKind::Confirmation:
      icon = QStyle::SP_MessageBoxQuestion;
      return true;
    case MsgKind::Custom:
      break;
  }
  return false;
}

/// The answer to Escape and to closing the box.
MsgButton EscapeAnswer(unsigned buttons) {
  // Cancel comes first, then No, else MsgOk: Yes|No gives No, and Retry|Ignore gives MsgOk.
  if (buttons & MsgCancel)
    return MsgCancel;
  if (buttons & MsgNo)
    return MsgNo;
  return MsgOk;
}

/// The button that Enter presses.
MsgButton DefaultAnswer(unsigned buttons) {
  // Ok comes first, then Yes, then the first button in table order: Save|Discard|Cancel gives
  // Save, and no buttons at all gives MsgOk.
  if (buttons & MsgOk)
    return MsgOk;
  if (buttons & MsgYes)
    return MsgYes;
  for (const ButtonInfo& info : kButtons) {
    if (buttons & info.button)
      return info.button;
  }
  return MsgOk;
}

/// Lines separated by '\r' (or "\r\n") become lines separated by '\n'.
QString WithLineFeeds(const QString& text) {
  QString out = text;
  // The "\r\n" pairs are replaced before single '\r', so a pair becomes one line break rather than
  // two.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

/// The text of the box, drawn with the same rules that measured it (word wrap, tabs expanded).
class MessageTextLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The text is painted with kTextFlags instead of QLabel's own layout, keeping wrapping
    // identical to the measurement.
    painter.drawText(rect(), kTextFlags, text());
  }
};

/// The box: Escape and closing answer with the escape button; every other button closes it
/// with its own value, except Help.
class MessageDialog : public QDialog {
 public:
  MessageDialog(QWidget* parent, MsgButton escapeAnswer)
      : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
        escapeAnswer_(escapeAnswer) {}

  // Escape and the close button both arrive here, so exec returns the escape answer chosen from
  // the buttons.
  void reject() override { done(escapeAnswer_); }

 private:
  MsgButton escapeAnswer_;
};

}  // namespace

QDialog* BuildMessageBox(const QString& text, MsgKind kind, unsigned buttons, int helpContext,
                         QWidget* parent) {
  auto* dialog = new MessageDialog(parent, EscapeAnswer(buttons));
  dialog->setModal(true);
  dialog->setWindowTitle(CaptionOf(kind));
  dialog->setProperty("helpContext", helpContext);
  // Every dialog unit below is derived from this font's metrics.
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(8);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  dialog->setFont(font);

  const QFontMetrics metrics = dialog->fontMetrics();
  const DialogUnits du = UnitsOf(metrics);
  const int horzMargin = du.X(kHorzMargin);
  const int vertMargin = du.Y(kVertMargin);
  const int horzSpacing = du.X(kHorzSpacing);
  const int vertSpacing = du.Y(kVertSpacing);
  const int buttonWidth = du.X(kButtonWidth);
  const int buttonHeight = du.Y(kButtonHeight);
  const int buttonSpacing = du.X(kButtonSpacing);

  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  // With no screen available, a 1024 × 768 area is assumed for sizing and centring.
  const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);

  const QString lines = WithLineFeeds(text);
  // Width is capped at half the screen; word wrap lets the height grow from 0 to whatever the
  // lines need.
  const QRect textRect =
      metrics.boundingRect(QRect(0, 0, screenRect.width() / 2, 0), kTextFlags, lines);
  const int textWidth = textRect.width();
  int textHeight = textRect.height();

  QStyle::StandardPixmap iconKind{};
  const bool hasIcon = IconOf(kind, iconKind);
  int clientWidth;
  int textLeft;
  if (hasIcon) {
    auto* image = new QLabel(dialog);
    image->setObjectName(QStringLiteral("Image"));
    image->setPixmap(dialog->style()->standardIcon(iconKind, nullptr, dialog).pixmap(kIconSize));
    image->setGeometry(horzMargin, vertMargin, kIconSize, kIconSize);
    image->setAccessibleName(dialog->windowTitle());
    // The text area is at least as tall as the icon, so the buttons sit below both.
    textHeight = std::max(textHeight, kIconSize);
    clientWidth = textWidth + horzSpacing + 2 * horzMargin + kIconSize;
    textLeft = horzMargin + kIconSize + horzSpacing;
  } else {
    // For example, text 200 px wide with a 12 px margin gives 200 + 36 = 236 px.
    clientWidth = textWidth + 3 * horzMargin;
    textLeft = horzMargin;
  }

  auto* message = new MessageTextLabel(dialog);
  message->setObjectName(QStringLiteral("Message"));
  message->setTextFormat(Qt::PlainText);
  message->setText(lines);
  message->setAccessibleName(lines);
  message->setGeometry(textLeft, vertMargin, textWidth, textHeight);

  int buttonCount = 0;
  for (const ButtonInfo& info : kButtons) {
    if (buttons & info.button)
      ++buttonCount;
  }
  const int groupWidth =
      buttonCount > 0 ? buttonCount * buttonWidth + (buttonCount - 1) * buttonSpacing : 0;
  // For example, 3 buttons 83 px wide with 12 px spacing need 3 · 83 + 2 · 12 = 273 px, plus 24
  // for the margins, which makes 297.
  clientWidth = std::max(clientWidth, groupWidth + 2 * horzMargin);
  const int clientHeight = textHeight + buttonHeight + vertSpacing + 2 * vertMargin;

  const MsgButton defaultAnswer = DefaultAnswer(buttons);
  // Starts the row so that it is centred in the client width.
  int x = (clientWidth - groupWidth) / 2;
  const int y = vertMargin + textHeight + vertSpacing;
  for (const ButtonInfo& info : kButtons) {
    if (!(buttons & info.button))
      continue;
    auto* button = new QPushButton(info.caption(), dialog);
    button->setObjectName(QLatin1String(info.name));
    button->setProperty("msgButton", static_cast<unsigned>(info.button));
    button->setIcon(dialog->style()->standardIcon(info.glyph, nullptr, button));
    button->setGeometry(x, y, buttonWidth, buttonHeight);
    // With auto-default off, focus moving between buttons leaves the default on the chosen answer.
    button->setAutoDefault(false);
    if (info.button == defaultAnswer) {
      button->setDefault(true);
      button->setFocus();
    }
    if (info.button == MsgHelp) {
      // Help never calls done, so the box stays open after it.
      QObject::connect(button, &QPushButton::clicked, dialog, [helpContext] {
        if (gHelpHandler)
          gHelpHandler(helpContext);
      });
    } else {
      const MsgButton answer = info.button;
      QObject::connect(button, &QPushButton::clicked, dialog,
                       [dialog, answer] { dialog->done(answer); });
    }
    x += buttonWidth + buttonSpacing;
  }

  dialog->setFixedSize(clientWidth, clientHeight);
  dialog->move(screenRect.x() + (screenRect.width() - clientWidth) / 2,
               screenRect.y() + (screenRect.height() - clientHeight) / 2);
  return dialog;
}

MsgButton ShowMessageBox(const QString& text, MsgKind kind, unsigned buttons, int helpContext,
                         QWidget* parent) {
  if (gRecorder) {
    // With a recorder alive, no dialog is built: the message is logged, whileShown_ runs if set,
    // and the fixed answer is returned.
    gRecorder->messages_.push_back({kind, text, buttons});
    if (gRecorder->whileShown_)
      gRecorder->whileShown_();
    return gRecorder->answer_;
  }
  // The box belongs to no window, so the window system need not give the focus back: the window
  // that was active before gets it again, and the keyboard goes on working there.
  const QPointer<QWidget> previous = QApplication::activeWindow();
  QDialog* dialog = BuildMessageBox(text, kind, buttons, helpContext, parent);
  const int result = dialog->exec();
  // The box is deleted right after exec returns, because it is built anew for each call.
  delete dialog;
  // The QPointer turns null if the previous window was destroyed while the box was open.
  if (previous != nullptr && previous->isVisible())
    previous->activateWindow();
  return static_cast<MsgButton>(result);
}

MsgKind KindOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return MsgKind::Error;
    case MessageKind::Warning:
      return MsgKind::Warning;
    case MessageKind::Information:
      return MsgKind::Information;
  }
  // Any value outside the enum is shown as an error.
  return MsgKind::Error;
}

MsgButton ShowCheckMessage(const Message& message, QWidget* parent) {
  // A check message has only an OK button and help context 0.
  return ShowMessageBox(strings::MessageText(message), KindOf(message.kind), MsgOk, 0, parent);
}

void SetMessageHelpHandler(std::function<void(int)> handler) {
  gHelpHandler = std::move(handler);
}

MessageRecorder::MessageRecorder(MsgButton answer) : answer_(answer), previous_(gRecorder) {
  // Installs itself as the innermost recorder; the destructor reinstates the previous one.
  gRecorder = this;
}

MessageRecorder::~MessageRecorder() {
  gRecorder = previous_;
}

}  // namespace kelvara
