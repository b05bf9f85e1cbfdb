/*
 * Provides the texts of the help window and of the updater, and the titles of the manual's pages.
 * HelpString translates a table entry under "ResourceStrings". HelpPageTitles returns the page
 * titles untranslated, in the order of the manual's contents. HelpPageTitle translates one of
 * those titles under the separate "HelpContents" context. Texts of several lines use '\r' between
 * lines, and several keep %1 or %2 for the caller to fill.
 */
#include "resources/HelpStrings.h"

#include <QCoreApplication>
#include <array>

namespace kelvara {
namespace {

// Entry k is the text of the HelpText value k, so the order must follow the enum in HelpStrings.h.
// Adjacent literals join, so each long update message counts as a single entry.
constexpr std::array<const char*, static_cast<size_t>(HelpText::Count_)> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Kelvara Help"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Contents"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Search"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Back"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Forward"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Home"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Find"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Words to look for in the manual"),
    QT_TRANSLATE_NOOP("ResourceStrings", "No page of the manual contains all of these words."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The pages of the manual were not found.\rThey belong in the folder %1."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "You must stop all simulations before updating the program."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "You must have Administrator rights to update the program"),
    QT_TRANSLATE_NOOP("ResourceStrings", "You are using the latest release."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Update Kelvara"),
    QT_TRANSLATE_NOOP("ResourceStrings", "A new release of Kelvara is available"),
    QT_TRANSLATE_NOOP("ResourceStrings", "New version: %1"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Your version: %1"),
    QT_TRANSLATE_NOOP("ResourceStrings", "What is new:"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Downloading the new release"),
    QT_TRANSLATE_NOOP("ResourceStrings", "Downloading..."),
    QT_TRANSLATE_NOOP("ResourceStrings", "Checking and installing..."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Could not get the release information from the update server.\r%1\rCheck "
                      "the network connection and try again later."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The update server sent release information that could not be read.\rTry "
                      "again later."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The update address %1 is not safe: only HTTPS addresses are used."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The new release could not be downloaded.\r%1\rNothing has been changed."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The downloaded release is damaged or incomplete: its checksum does not "
                      "match.\rIt has been deleted and nothing has been installed."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The downloaded release could not be unpacked.\rNothing has been installed."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "The new release could not be put in place of the program folder.\rThe "
                      "installed program has not been changed."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Kelvara %1 is available (you are using %2).\rThis copy of Kelvara was "
                      "installed by the system's package manager: install the new release with "
                      "the package manager."),
    QT_TRANSLATE_NOOP("ResourceStrings",
                      "Kelvara %1 has been installed.\rRestart Kelvara now to use it?"),
};

// The <title> of every page of the manual, in the order of its contents.
constexpr std::array kPageTitles = {
    QT_TRANSLATE_NOOP("HelpContents", "Kelvara Help"),
    QT_TRANSLATE_NOOP("HelpContents", "Getting started"),
    QT_TRANSLATE_NOOP("HelpContents", "The main window"),
    QT_TRANSLATE_NOOP("HelpContents", "The simulation window"),
    QT_TRANSLATE_NOOP("HelpContents", "The Parameters page"),
    QT_TRANSLATE_NOOP("HelpContents", "The Activities page"),
    QT_TRANSLATE_NOOP("HelpContents", "The Simulation page"),
    QT_TRANSLATE_NOOP("HelpContents", "The Graphs page"),
    QT_TRANSLATE_NOOP("HelpContents", "The File menu"),
    QT_TRANSLATE_NOOP("HelpContents", "The Simulation and Zoom menus"),
    QT_TRANSLATE_NOOP("HelpContents", "The View menu"),
    QT_TRANSLATE_NOOP("HelpContents", "The Options menu"),
    QT_TRANSLATE_NOOP("HelpContents", "The Window menu"),
    QT_TRANSLATE_NOOP("HelpContents", "The Help menu"),
    QT_TRANSLATE_NOOP("HelpContents", "The dialogs"),
    QT_TRANSLATE_NOOP("HelpContents", "Edit Parameters"),
    QT_TRANSLATE_NOOP("HelpContents", "Change Time Interval"),
    QT_TRANSLATE_NOOP("HelpContents", "Change G: the gravitational constant"),
    QT_TRANSLATE_NOOP("HelpContents", "Change Track Color"),
    QT_TRANSLATE_NOOP("HelpContents", "Edit Intermediate Position"),
    QT_TRANSLATE_NOOP("HelpContents", "About Kelvara"),
    QT_TRANSLATE_NOOP("HelpContents", "Update Kelvara"),
    QT_TRANSLATE_NOOP("HelpContents", "The simulation file"),
    QT_TRANSLATE_NOOP("HelpContents", "The lessons"),
    QT_TRANSLATE_NOOP("HelpContents", "kelvara-cli"),
    QT_TRANSLATE_NOOP("HelpContents", "Messages"),
};

}  // namespace

// Looks the title up by its exact source text, so the argument must be an untranslated title as
// HelpPageTitles gives it. A title that is already translated, or that is not in the catalogue,
// comes back unchanged. The UTF-8 conversion gives the byte form that the translator's source
// texts are matched in.
QString HelpPageTitle(const QString& title) {
  return QCoreApplication::translate("HelpContents", title.toUtf8().constData());
}

// The list's length follows kPageTitles, whose size the compiler deduces from its entries, so a
// new page needs only a new line there. The first title has the same text as the help window's
// caption but belongs to the "HelpContents" context, so the two are translated separately.
QStringList HelpPageTitles() {
  QStringList titles;
  for (const char* title : kPageTitles)
    titles << QString::fromUtf8(title);
  return titles;
}

// The id must be below Count_. Texts such as "New version: %1" or "They belong in the folder %1"
// come back with their placeholders still in place, for QString::arg.
QString HelpString(HelpText id) {
  return QCoreApplication::translate("ResourceStrings", kTexts[static_cast<size_t>(id)]);
}

}  // namespace kelvara
