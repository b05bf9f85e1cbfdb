/*
 * Connects the activity pages to the rest of the program. InstallActivityHooks fills the start-up
 * hooks and the page look-up of Open with functions from File_Routines and ActivityPage.
 * ConnectActivityCommands ties the Print Activities action to FilePrintActivity1Execute, which
 * prints the active window's page after the print dialog.
 */
#include "activities/ActivityCommands.h"

#include <QAction>
#include <QPrinter>

#include "activities/ActivityPage.h"
#include "activities/File_Routines.h"
#include "app/FileCommands.h"
#include "app/Gravit.h"
#include "app/ProcessValues.h"
#include "app/SimData.h"
#include "widgets/UserDialogs.h"

namespace kelvara {

void InstallActivityHooks() {
  ActivityHooks& hooks = StartUpActivityHooks();
  hooks.ensureUserDataFolder = [] {
    EnsureUserDataFolder(UserDataFolder(), Process().programFolder + QStringLiteral("Activities"));
  };
  hooks.syncFolderFiles = &SyncFolderFiles;
  ActivityPageLookup() = &ShowActivityPageOf;
}

bool FilePrintActivity1Execute(THovedVindu& main) {
  TSimDataForm* form = main.ActiveSimWindow();
  // With no active window, or one whose page was not found, nothing is printed and false is
  // returned before any dialog opens.
  if (form == nullptr || !form->hasActivityPage)
    return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(form->windowTitle());
  if (!Dialogs().AskPrint(&main, printer, PrintQuestion{}))
    return false;
  PrintActivityPage(*form->OppgaveHTM()->document(), printer);
  return true;
}

void ConnectActivityCommands(THovedVindu& main) {
  QObject::connect(main.FilePrintActivity1(), &QAction::triggered, &main,
                   [&main] { FilePrintActivity1Execute(main); });
}

}  // namespace kelvara
