#pragma once
// The one way the program asks the user something through a standard dialog: a file to open or
// to save, a colour, and printing (the printer test and the print dialog). The program's own
// implementation shows Qt's dialogs; while a DialogRecorder lives, it answers instead of a person
// and notes every question.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace kelvara {

/// An open or save dialog as its command sets it up.
struct FileQuestion {
  QString title;                 ///< the dialog's caption; empty: the platform's own
  QStringList filters;           ///< name filters such as "JPEG (*.jpg)"; the first is selected
  QString start;                 ///< the folder or the file name the dialog starts at
  QString defaultSuffix;         ///< added to a name typed without an extension; empty: none
  bool confirmOverwrite = true;  ///< a save dialog asks before it replaces an existing file
  QString objectName;            ///< the dialog's object name
};

/// A colour dialog: it starts at `initial` and offers `customColours` as its custom colours.
/// After the question `customColours` holds the custom colours as the user left them, so that a
/// caller that keeps its question keeps them from one use to the next; an empty list offers the
/// custom colours of the last colour dialog.
struct ColourQuestion {
  QColor initial;
  QString title;  ///< empty: the platform's own
  QList<QColor> customColours;
};

/// A print dialog for a printer that its command has set up (document name, orientation, ...).
struct PrintQuestion {
  /// The page range the dialog offers, when 0 < firstPage <= lastPage; otherwise the dialog's
  /// own.
  int firstPage = 0;
  int lastPage = 0;
};

/// Asks the user through the standard dialogs.
class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  /// An existing file to open; empty when cancelled.
  virtual QString AskOpenFileName(QWidget* parent, const FileQuestion& question) = 0;
  /// The file to save to; empty when cancelled.
  virtual QString AskSaveFileName(QWidget* parent, const FileQuestion& question) = 0;
  /// The colour chosen; nothing when cancelled. Updates the question's custom colours.
  virtual std::optional<QColor> AskColour(QWidget* parent, ColourQuestion& question) = 0;
  /// True when the system's printer list holds at least one printer.
  virtual bool PrinterExists() = 0;
  /// Shows the print dialog for `printer`; true when the user confirms, and `printer` then holds
  /// what was chosen.
  virtual bool AskPrint(QWidget* parent, QPrinter& printer, const PrintQuestion& question) = 0;
};

/// The dialogs in use: the latest DialogRecorder alive, else the program's own (Qt's dialogs).
UserDialogs& Dialogs();

namespace detail {
/// Installs `dialogs` in place of the program's own (nullptr: the program's own again) and
/// returns the ones installed before; for DialogRecorder.
UserDialogs* InstallDialogs(UserDialogs* dialogs);
}  // namespace detail

}  // namespace kelvara
