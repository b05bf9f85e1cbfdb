#pragma once
// The program's one routine for messages: a modal box of our own, built from the text, the kind
// and the buttons, centred on the screen. Tests install a recorder that notes each message and
// answers at once instead of showing a box.

#include <QString>
#include <functional>
#include <vector>

#include "setup/InputChecks.h"

class QDialog;
class QWidget;

namespace kelvara {

/// The kinds of box; each has its caption and icon.
enum class MsgKind { Warning, Error, Information, Confirmation, Custom };

/// The buttons a box may offer. They stand in the row in the order of the table in Msgdlg.cpp
/// (Save and Discard first, then Yes .. Help).
enum MsgButton : unsigned {
  MsgYes = 1u << 0,
  MsgNo = 1u << 1,
  MsgOk = 1u << 2,
  MsgCancel = 1u << 3,
  MsgAbort = 1u << 4,
  MsgRetry = 1u << 5,
  MsgIgnore = 1u << 6,
  MsgAll = 1u << 7,
  MsgHelp = 1u << 8,
  MsgSave = 1u << 9,
  MsgDiscard = 1u << 10,
};

/// Shows the box modally and returns the button pressed (one MsgButton value). `text` separates
/// its lines with '\r' or '\n'.
MsgButton ShowMessageBox(const QString& text, MsgKind kind, unsigned buttons = MsgOk,
                         int helpContext = 0, QWidget* parent = nullptr);

/// The kind of box for a check's message.
MsgKind KindOf(MessageKind kind);

/// Shows a check's message (translated) in a box of its kind with one OK button.
MsgButton ShowCheckMessage(const Message& message, QWidget* parent = nullptr);

/// Builds the box that ShowMessageBox shows, without showing it (the caller owns it). Its
/// children are named "Image" (the icon, absent for a custom box), "Message" (the text) and after
/// the buttons ("Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "Help"); each
/// button carries its MsgButton value in the property "msgButton". exec() returns the button
/// pressed; Escape and closing give Cancel when offered, else No, else OK.
QDialog* BuildMessageBox(const QString& text, MsgKind kind, unsigned buttons = MsgOk,
                         int helpContext = 0, QWidget* parent = nullptr);

/// The routine the Help button of a box calls with the box's help context (none by default: the
/// button then does nothing). The box stays open.
void SetMessageHelpHandler(std::function<void(int helpContext)> handler);

/// One message as the recorder saw it.
struct RecordedMessage {
  MsgKind kind;
  QString text;
  unsigned buttons = MsgOk;  ///< the buttons the box offered
};

/// While an object of this class lives, ShowMessageBox records instead of showing, and answers
/// with `answer` (OK by default).
class MessageRecorder {
 public:
  explicit MessageRecorder(MsgButton answer = MsgOk);
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  const std::vector<RecordedMessage>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }
  /// The answer to the boxes from now on.
  void SetAnswer(MsgButton answer) { answer_ = answer; }
  /// Runs while each box would be open, as the box's own event loop would run other work.
  void SetWhileShown(std::function<void()> work) { whileShown_ = std::move(work); }

 private:
  friend MsgButton ShowMessageBox(const QString&, MsgKind, unsigned, int, QWidget*);
  std::vector<RecordedMessage> messages_;
  MsgButton answer_;
  std::function<void()> whileShown_;
  MessageRecorder* previous_;
};

}  // namespace kelvara
