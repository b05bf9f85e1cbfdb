/*
 * Builds the questions for the open and save dialogs of simulation files. One shared helper fills
 * the filter, start place, default suffix and object name, and only the open question then gets a
 * title.
 */
#include "app/SimFileDialogs.h"

#include "resources/MainWindowStrings.h"

namespace kelvara {
namespace {

constexpr const char* kDefaultSuffix = "sim";

FileQuestion SimFileQuestion(const char* objectName, const QString& start) {
  FileQuestion question;
  question.filters = QStringList{MainWindowText(MainText::OpenFilter)};
  question.start = start;
  question.defaultSuffix = QString::fromLatin1(kDefaultSuffix);
  question.objectName = QString::fromLatin1(objectName);
  return question;
}

}  // namespace

FileQuestion OpenSimFileQuestion(const QString& folder) {
  FileQuestion question = SimFileQuestion("AapneDialog", folder);
  question.title = MainWindowText(MainText::OpenTitle);
  return question;
}

FileQuestion SaveSimFileQuestion(const QString& start) {
  // Unlike the open question, no title is set here.
  return SimFileQuestion("LagreDialog1", start);
}

}  // namespace kelvara
