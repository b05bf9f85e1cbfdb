#include "resources/CommonStrings.h"

#include <QCoreApplication>
#include <string>

#include "setup/InputChecks.h"

// The core's texts are translated at run time with the core's own text as the source text, so
// that the string table stays the one place that holds them and the core stays free of Qt. The
// table marks them with QT_TRANSLATE_NOOP under the context "ResourceStrings", where Qt's
// translation tools find them.

namespace kelvara::strings {
namespace {

constexpr const char* kContext = "ResourceStrings";

QString Translate(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

QString Translate(std::string_view text) {
  return Translate(std::string(text).c_str());
}

}  // namespace

QString WarningCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Warning"));
}
QString ErrorCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Error"));
}
QString InformationCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Information"));
}
QString ConfirmationCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Confirmation"));
}

QString YesCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Yes"));
}
QString NoCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "No"));
}
QString OkCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "OK"));
}
QString CancelCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Cancel"));
}
QString RetryCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Try again"));
}
QString IgnoreCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Ignore"));
}
QString AllCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "All"));
}
QString HelpCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Help"));
}
QString SaveCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Save"));
}
QString DiscardCaption() {
  return Translate(QT_TRANSLATE_NOOP("ResourceStrings", "Discard"));
}

QString Message(MessageId id) {
  return Translate(ResourceString(id));
}

QString MessageText(const kelvara::Message& message) {
  const std::string_view fixed = ResourceString(message.id);
  // The names fill the translated text in one pass, so a name holding "%2" stays as it is.
  const auto arg = [&message](size_t k) { return QString::fromStdString(message.args[k]); };
  if (message.args.size() == 1)
    return Message(message.id).arg(arg(0));
  if (message.args.size() >= 2)
    return Message(message.id).arg(arg(0), arg(1));
  if (message.text == fixed)
    return Message(message.id);
  return QString::fromStdString(message.text);
}

}  // namespace kelvara::strings
