#pragma once
// The texts every window shares: the captions of the message box and of its buttons, and the
// core's messages passed through the translator (context "ResourceStrings").
//
// The functions live in their own namespace because the checks' message record is called
// `Message` too: write `strings::Message(MessageId::InvalidDt)` inside namespace kelvara.

#include <QString>

#include "resources/ResourceStrings.h"

namespace kelvara {

struct Message;

namespace strings {

/// "Warning", "Error", "Information", "Confirmation": the captions of the message box kinds.
QString WarningCaption();
QString ErrorCaption();
QString InformationCaption();
QString ConfirmationCaption();

/// The captions of the message box buttons: "Yes", "No", "OK", "Cancel", "Try again", "Ignore",
/// "All", "Help" (the abort button is captioned "Cancel" as well).
QString YesCaption();
QString NoCaption();
QString OkCaption();
QString CancelCaption();
QString RetryCaption();
QString IgnoreCaption();
QString AllCaption();
QString HelpCaption();
/// "Save" and "Discard": the answers to the question about unsaved changes.
QString SaveCaption();
QString DiscardCaption();

/// The core's text of `id`, translated; lines stay separated by '\r'.
QString Message(MessageId id);

/// The text of a check's message, translated. A text made of the string table's text alone is
/// translated whole; a composed text (names and numbers joined with fixed pieces) keeps its
/// variable part and has its fixed ending translated when it ends with the table's text.
QString MessageText(const kelvara::Message& message);

}  // namespace strings
}  // namespace kelvara
