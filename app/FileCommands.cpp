/*
 * Opens, saves and checks for unsaved changes in simulation windows. Each window's file state is a
 * SimFileState child object found by object name: FileStateOf creates it on first use, while
 * FindFileState only looks. Opening reads and decodes the file first, then makes a new window
 * through FileNew1Execute, fills it and marks it saved. Saving writes the window's current record,
 * sets the caption again and takes that record as the saved state. A window has unsaved changes
 * when it ran since the last save, or when its encoded record differs from the bytes stored at
 * that save.
 */
#include "app/FileCommands.h"

#include <unistd.h>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>

#include <cerrno>

#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "app/SimFileDialogs.h"
#include "resources/CommonStrings.h"
#include "resources/FileStrings.h"
#include "resources/RunStrings.h"
#include "setup/SimFile.h"
#include "widgets/Msgdlg.h"
#include "widgets/UserDialogs.h"

namespace kelvara {
namespace {

// Object name of the per-window SimFileState child; lookups search direct children only.
constexpr const char* kStateName = "LagreDialog1";
// Marks a main window whose actions are already connected, so a second ConnectFileCommands call
// does not make each trigger run twice.
constexpr const char* kConnectedProperty = "kelvaraFileCommandsConnected";
constexpr int kLastPlane = 4;

void ShowError(MessageId id) {
  ShowMessageBox(strings::Message(id), MsgKind::Error);
}

/// Whether the caption ends with one of the projection suffixes (a set-up has put it there).
bool HasProjectionSuffix(const QString& caption) {
  // Planes 1 to kLastPlane are checked; the first suffix that matches is enough.
  for (int plane = 1; plane <= kLastPlane; ++plane)
    if (caption.endsWith(ProjectionSuffix(plane)))
      return true;
  return false;
}

/// The window's caption and its Window-menu entry.
void SetCaption(THovedVindu& main, TSimDataForm& form, const QString& caption) {
  form.setWindowTitle(caption);
  // The menu entry is renamed only for a window number in 1..maxWindows. An '&' is doubled so the
  // entry shows it as text, not as a shortcut mark: "A&B" becomes "A&&B".
  if (form.windowNumber >= 1 && form.windowNumber <= main.Windows().maxWindows)
    if (QAction* entry = main.Simulering(form.windowNumber))
      entry->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

/// The path from the root, without "." and ".." steps; symbolic links are kept.
std::filesystem::path AbsolutePath(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // When the path cannot be made absolute, it is returned unchanged.
  return error ? path : absolute.lexically_normal();
}

/// Whether a file opens read-only: it carries no owner write permission (the read-only
/// attribute), or this user may not write it.
bool ReadOnlyFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto permissions = std::filesystem::status(path, error).permissions();
  // A failed status call also counts as read-only, as does a failed access check for writing.
  return error || ::access(path.c_str(), W_OK) != 0 ||
         (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

QSize WindowSize(const TSimDataForm& form) {
  // Inside an MDI sub-window the sub-window's size is used, so the frame is what gets stored.
  if (const QMdiSubWindow* sub = form.SubWindow())
    return sub->size();
  return form.size();
}

/// Steps 6 to 19 of Open on the new window: page, view, state, actions.
void FillNewWindow(THovedVindu& main, TSimDataForm& form, const SimFileRecord& record,
                   SimFileState& file) {
  ParameterPage page;
  form.FillFromFile(record, page, file.fields);
  // A plane taken from a file makes ProjectionPlaneKnown true, so later saves add the projection
  // suffix to the caption.
  file.planeFromFile = true;

  main.ViewHints1()->setChecked(file.fields.showHints);
  form.UpdateViewParams();
  form.Parameters()->update();
}

}  // namespace

QString SimFileState::FileName() const {
  return DisplayName(path);
}

std::filesystem::path ArgumentPath(const QString& argument, int argc, const char* const* argv) {
  // Returns the raw argv bytes whose decoded form equals `argument`, so the path keeps the command
  // line's exact bytes. LocalPath is used when no argument matches.
  for (int i = 1; i < argc; ++i)
    if (argv[i] != nullptr && QFile::decodeName(argv[i]) == argument)
      return std::filesystem::path(argv[i]);
  return LocalPath(argument);
}

SimFileState& FileStateOf(TSimDataForm& form) {
  auto* state =
      form.findChild<SimFileState*>(QString::fromLatin1(kStateName), Qt::FindDirectChildrenOnly);
  if (state == nullptr) {
    state = new SimFileState(&form);
    state->setObjectName(QString::fromLatin1(kStateName));
  }
  return *state;
}

const SimFileState* FindFileState(const TSimDataForm& form) {
  return form.findChild<const SimFileState*>(QString::fromLatin1(kStateName),
                                             Qt::FindDirectChildrenOnly);
}

QString CaptionOfFile(const QString& path) {
  return QFileInfo(path).completeBaseName();
}

QString WithDefaultSuffix(const QString& path) {
  // For example, "orbit" becomes "orbit.sim", while "orbit.dat" and "" are returned unchanged, so
  // a cancelled dialog stays empty.
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
    return path;
  return path + QStringLiteral(".sim");
}

bool ProjectionPlaneKnown(const TSimDataForm& form) {
  const SimFileState* file = FindFileState(form);
  return (file != nullptr && file->planeFromFile) || form.State().readyToRun ||
         form.State().runStarted || HasProjectionSuffix(form.windowTitle());
}

TSimDataForm* OpenSimFile(THovedVindu& main, const QString& path) {
  return OpenSimFile(main, LocalPath(path));
}

TSimDataForm* OpenSimFile(THovedVindu& main, const std::filesystem::path& path) {
  // The file is read before any window exists, so a read or format error leaves no new window.
  const SimFileReadResult read = ReadSimFile(path);
  if (read.error == SimFileError::UnableToRead) {
    ShowError(MessageId::UnableToReadFile);
    return nullptr;
  }
  if (read.error == SimFileError::InvalidFormat) {
    ShowError(MessageId::InvalidFileFormat);
    return nullptr;
  }

  WindowList& windows = main.Windows();
  const int before = windows.windowCount;
  main.FileNew1Execute();
  // If the count did not grow by exactly one, no window was made. Otherwise the new window is
  // taken to be the last one.
  if (windows.windowCount != before + 1)
    return nullptr;
  TSimDataForm* form = windows.Window(windows.windowCount);
  if (form == nullptr)
    return nullptr;

  form->openedReadOnly = ReadOnlyFile(path);
  SimFileState& file = FileStateOf(*form);
  file.path = AbsolutePath(path);
  SetCaption(main, *form, CaptionOfFile(DisplayName(path)));
  FillNewWindow(main, *form, read.record, file);
  // Marking as saved after filling makes a freshly opened window count as unchanged.
  MarkSaved(main, *form);
  // The lookup is optional and runs only when something has been assigned to it.
  if (const auto& lookUp = ActivityPageLookup())
    lookUp(*form, file.FileName());
  return form;
}

SimFileRecord WindowRecord(THovedVindu& main, TSimDataForm& form) {
  SimFileState& file = FileStateOf(form);
  // The state's fields are refreshed from the window before the record is built, so they follow
  // what the window shows now.
  file.fields.showHints = main.ViewHints1()->isChecked();
  // The intermediate positions in use, the interval a set-up computed included.
  file.fields.intermediateInterval = form.Page().intermediateInterval;
  // Only entries from index 1 are copied; index 0 keeps the value the state already holds.
  for (size_t i = 1; i < file.fields.showIntermediateFor.size(); ++i)
    file.fields.showIntermediateFor[i] = form.Page().showIntermediateFor[i];
  file.fields.connectingLines = form.Page().connectingLines;
  ParameterPage page;
  form.Parameters()->ReadPage(page);
  const QSize size = WindowSize(form);
  return RecordFromWindow(page, form.DisplaySettings(), form.State(), file.fields, size.width(),
                          size.height());
}

namespace {

/// The bytes of a record as far as they are the user's work: the window size and the
/// program-wide hint switch are left out.
std::vector<uint8_t> WorkBytes(SimFileRecord record) {
  // These fields are fixed to constants, so resizing the window or toggling hints never counts as
  // a change.
  record.windowWidth = 0;
  record.windowHeight = 0;
  record.showHints = true;
  const auto bytes = EncodeSimFile(record);
  return {bytes.begin(), bytes.end()};
}

/// The name the unsaved-changes question uses: the caption without its projection suffix.
QString WindowName(const TSimDataForm& form) {
  // A window with a file is named after its file. Otherwise each projection suffix found at the
  // end of the caption is removed, checking planes 1 to 4 in order.
  if (const SimFileState* file = FindFileState(form); file != nullptr && !file->path.empty())
    return CaptionOfFile(file->FileName());
  QString caption = form.windowTitle();
  for (int plane = 1; plane <= 4; ++plane) {
    const QString suffix = ProjectionSuffix(plane);
    if (caption.endsWith(suffix))
      caption.chop(suffix.size());
  }
  return caption;
}

}  // namespace

namespace {

/// Takes `record`, the window's record now, as its saved state.
void MarkSavedAs(TSimDataForm& form, const SimFileRecord& record) {
  FileStateOf(form).savedBytes = WorkBytes(record);
  // Clearing the run flag matters because HasUnsavedChanges checks it before it compares any
  // bytes.
  form.ranSinceSave = false;
}

}  // namespace

void MarkSaved(THovedVindu& main, TSimDataForm& form) {
  MarkSavedAs(form, WindowRecord(main, form));
}

bool HasUnsavedChanges(THovedVindu& main, TSimDataForm& form) {
  if (form.ranSinceSave)
    return true;
  const SimFileState* file = FindFileState(form);
  // A window with no saved state never reports changes.
  if (file == nullptr || file->savedBytes.empty())
    return false;
  SimFileRecord now = WindowRecord(main, form);
  // What a set-up derives by itself is no work of the user's: the automatic scale's text and a
  // first interval of intermediate positions.
  const SimFileReadResult saved = DecodeSimFile(file->savedBytes.data(), file->savedBytes.size());
  // If the saved bytes fail to decode, the records are compared without these adjustments.
  if (saved.error == SimFileError::None) {
    // When both records use the automatic scale, the saved scale text is copied in, so a
    // recomputed text alone is not a change.
    if (now.autoScale && saved.record.autoScale)
      now.scaleText = saved.record.scaleText;
    // A saved interval of zero means a set-up filled in the current interval, so it is zeroed
    // before comparing.
    if (saved.record.intermediateInterval == 0.0L)
      now.intermediateInterval = 0.0L;
  }
  return WorkBytes(now) != file->savedBytes;
}

bool MayCloseWindow(THovedVindu& main, TSimDataForm& form) {
  if (!HasUnsavedChanges(main, form))
    return true;
  // Save gives the window up only if the save succeeds. Discard always lets it close. Cancel, or
  // any other answer, keeps it open.
  switch (ShowMessageBox(SaveChangesQuestion(WindowName(form)), MsgKind::Confirmation,
                         MsgSave | MsgDiscard | MsgCancel)) {
    case MsgSave:
      return SaveSimWindow(main, form);
    case MsgDiscard:
      return true;
    default:
      return false;
  }
}

int LagreFil(THovedVindu& main, TSimDataForm& form, const std::filesystem::path& path) {
  const SimFileRecord record = WindowRecord(main, form);

  int errorCode = 0;
  if (!WriteSimFile(path, record, &errorCode))
    return errorCode != 0 ? errorCode : EIO;

  // The projection suffix is added only when the plane is known, matching how the caption was
  // built on opening.
  const QString suffix = ProjectionPlaneKnown(form)
                             ? ProjectionSuffix(form.DisplaySettings().projectionPlane)
                             : QString();
  SetCaption(main, form, CaptionOfFile(DisplayName(path)) + suffix);
  // The record that was written becomes the saved state, so a change made after building it is not
  // counted as saved.
  MarkSavedAs(form, record);  // the record just written
  return 0;
}

bool SaveSimWindow(THovedVindu& main, TSimDataForm& form) {
  const SimFileState* file = FindFileState(form);
  // A window with no file path falls back to Save As.
  if (file == nullptr || file->path.empty())
    return SaveSimWindowAs(main, form);
  const int errorCode = LagreFil(main, form, file->path);
  if (errorCode != 0) {
    ShowError(WriteErrorMessage(errorCode));
    return false;
  }
  return true;
}

bool SaveSimWindowAs(THovedVindu& main, TSimDataForm& form) {
  const SimFileState* known = FindFileState(form);
  const QString start =
      known != nullptr && !known->path.empty() ? known->FileName() : main.OpenDialogFolder();
  const QString answer =
      WithDefaultSuffix(Dialogs().AskSaveFileName(&form, SaveSimFileQuestion(start)));
  // An empty answer means the dialog was cancelled; nothing is written and false is returned.
  if (answer.isEmpty())
    return false;
  const std::filesystem::path path = LocalPath(answer);
  const int errorCode = LagreFil(main, form, path);
  if (errorCode != 0) {
    ShowError(WriteErrorMessage(errorCode));
    return false;
  }
  // The path is stored only after a successful write, because LagreFil does not store it.
  FileStateOf(form).path = AbsolutePath(path);
  return true;
}

std::function<void(TSimDataForm& form, const QString& path)>& ActivityPageLookup() {
  // One function shared by every window, empty until code elsewhere assigns it.
  static std::function<void(TSimDataForm&, const QString&)> lookUp;
  return lookUp;
}

TSimDataForm* FileOpenSim1Execute(THovedVindu& main) {
  const QString path =
      Dialogs().AskOpenFileName(&main, OpenSimFileQuestion(main.OpenDialogFolder()));
  if (path.isEmpty())
    return nullptr;
  return OpenSimFile(main, path);
}

bool FileSaveSim1Execute(THovedVindu& main) {
  TSimDataForm* form = main.ActiveSimWindow();
  // Returns false when there is no active simulation window.
  return form != nullptr && SaveSimWindow(main, *form);
}

bool FileSaveAs1Execute(THovedVindu& main) {
  TSimDataForm* form = main.ActiveSimWindow();
  return form != nullptr && SaveSimWindowAs(main, *form);
}

void ConnectFileCommands(THovedVindu& main) {
  if (main.property(kConnectedProperty).toBool())
    return;
  main.setProperty(kConnectedProperty, true);
  THovedVindu* window = &main;
  // The main window is the context object, so these connections end when it is destroyed, and so
  // does the captured pointer's use.
  QObject::connect(main.FileOpenSim1(), &QAction::triggered, &main,
                   [window] { FileOpenSim1Execute(*window); });
  QObject::connect(main.FileSaveSim1(), &QAction::triggered, &main,
                   [window] { FileSaveSim1Execute(*window); });
  QObject::connect(main.FileSaveAs1(), &QAction::triggered, &main,
                   [window] { FileSaveAs1Execute(*window); });
}

}  // namespace kelvara
