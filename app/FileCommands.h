#pragma once
// Open, Save and Save As of simulation files: the main window's commands FileOpenSim1,
// FileSaveSim1 and FileSaveAs1, and the simulation window's LagreFil. A window remembers its
// file through a small state object of its own (the save dialog's file name and the window's
// fields that only the file carries).

#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "resources/ResourceStrings.h"
#include "setup/FileAccess.h"
#include "setup/PageRecord.h"
#include "view/LocalPath.h"

namespace kelvara {

class THovedVindu;
class TSimDataForm;

/// What a simulation window keeps of its file. Lives as the child "LagreDialog1" of the window.
class SimFileState : public QObject {
  Q_OBJECT
 public:
  explicit SimFileState(QObject* parent) : QObject(parent) {}

  /// Full path that Save writes to, as the bytes of the name (which need not be valid text in
  /// any character set); empty when the window has no file.
  std::filesystem::path path;
  WindowFileFields fields;     ///< intermediate positions, connecting lines, hint switch
  bool planeFromFile = false;  ///< the projection plane came from an opened file
  /// The window's record as last opened, saved or created, for the unsaved-changes question.
  std::vector<uint8_t> savedBytes;

  /// The path as text, for dialogs and look-ups.
  QString FileName() const;
};

/// The window's file state, made on first use.
SimFileState& FileStateOf(TSimDataForm& form);
/// The window's file state, or null when it has none yet.
const SimFileState* FindFileState(const TSimDataForm& form);

/// The caption of a file: its name without folder and without its (last) extension.
QString CaptionOfFile(const QString& path);
/// `path` with ".sim" appended when its name has no extension.
QString WithDefaultSuffix(const QString& path);
/// Whether the window's projection plane is one a caption may show: it was set up, or its
/// plane came from a file.
bool ProjectionPlaneKnown(const TSimDataForm& form);

/// Reads `path` and fills a new simulation window from it. On a read failure shows "Unable to
/// read file." or "Invalid file format." and creates nothing. Returns the new window, or null
/// (failure, or no room for another window).
TSimDataForm* OpenSimFile(THovedVindu& main, const std::filesystem::path& path);
TSimDataForm* OpenSimFile(THovedVindu& main, const QString& path);

/// The file named by a program argument, with the bytes of its name as they were given: the
/// entry of argv that Qt decoded into `argument`.
std::filesystem::path ArgumentPath(const QString& argument, int argc, const char* const* argv);

/// Writes the window's record to `path` (the old file stays intact when the write fails) and,
/// on success, sets the caption (file name and projection suffix) and the Window-menu entry.
/// Returns 0, or the system's error code of the failure.
int LagreFil(THovedVindu& main, TSimDataForm& form, const std::filesystem::path& path);

/// The record that Save would write for the window now.
SimFileRecord WindowRecord(THovedVindu& main, TSimDataForm& form);

/// Takes the window as it is now as its saved state (after New, Open and a successful save).
void MarkSaved(THovedVindu& main, TSimDataForm& form);
/// Whether the window holds work that Save would keep and that is not in its file: changed
/// texts or options, or a run since it was last saved.
bool HasUnsavedChanges(THovedVindu& main, TSimDataForm& form);
/// Before a window closes: with unsaved changes asks "Save changes to NAME?" (Save, Discard,
/// Cancel). Returns whether the window may close (saved, discarded, or nothing to save).
bool MayCloseWindow(THovedVindu& main, TSimDataForm& form);

/// Save: writes to the window's file when it has one, else Save As. A write error is shown.
/// Returns whether the file was written.
bool SaveSimWindow(THovedVindu& main, TSimDataForm& form);
/// Save As: asks for a file name, writes and remembers it. Returns whether the file was written.
bool SaveSimWindowAs(THovedVindu& main, TSimDataForm& form);

/// The look-up of an opened window's activities page (the page named after the file); empty
/// until the activities code fills it in. Open calls it last, with the file's full path.
std::function<void(TSimDataForm& form, const QString& path)>& ActivityPageLookup();

/// The main window's commands; each works on the active simulation window (Open on a new one).
TSimDataForm* FileOpenSim1Execute(THovedVindu& main);
bool FileSaveSim1Execute(THovedVindu& main);
bool FileSaveAs1Execute(THovedVindu& main);

/// Connects the actions FileOpenSim1, FileSaveSim1 and FileSaveAs1 to the commands above (once;
/// further calls do nothing).
void ConnectFileCommands(THovedVindu& main);

}  // namespace kelvara
