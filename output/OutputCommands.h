#pragma once
// The main window's output commands on the active simulation window: Print Grid and Copy Grid
// of the Parameters page's body grid, Save As Image, Copy Image and Print Simulation of the
// simulation page.

#include <QImage>
#include <QString>

#include "output/StringGrid.h"
#include "widgets/UserDialogs.h"

namespace kelvara {

class BodyGrid;
class THovedVindu;

/// The body grid as the grid routines read it: the title row and the shown body rows, all
/// eleven columns (number, name .. vz, colour) with their screen widths, and the grid's font.
StringGrid BodyGridContents(const BodyGrid& grid);

/// Print Grid: the printer test ("Could not find a default printer"), the print dialog, then
/// the active window's body grid headed "Body parameters of " and the window's caption.
/// Returns whether a printout was made.
bool FilePrintGrid1Execute(THovedVindu& main);
/// Copy Grid: the active window's body grid on the clipboard as text.
bool FileCopyGrid1Execute(THovedVindu& main);

/// The image dialog `LagreBildeDialog`, starting in `folder`: "Save simulation as image",
/// "JPEG (*.jpg)", default suffix "jpg", no question before replacing a file.
FileQuestion SaveImageQuestion(const QString& folder);
/// Where the image dialog starts before anything is saved in a run: the user's pictures folder,
/// or the home folder while there is no pictures folder (a dialog given a folder that does not
/// exist would offer its name as the file name).
QString PicturesFolder();
/// `path` with ".jpg" appended when its name has no extension.
QString WithImageSuffix(const QString& path);
/// Save As Image: asks for a file name and writes the active window's frame as a JPEG (quality
/// 90, baseline). A failed write shows the Save As message of its cause and keeps an older file;
/// a written file's folder is where the dialog starts next time. Returns whether it was written.
bool FileSaveAsImage1Execute(THovedVindu& main);
/// Copy Image: the active window's frame on the clipboard as an image.
bool FileCopyImage1Execute(THovedVindu& main);

/// What Print Simulation prints: the main window's frame while windows are tiled, else the
/// active simulation window.
enum class PrintScreenSource { Frame, Window };
/// The source of Print Simulation in the present arrangement; Window when no window is open.
PrintScreenSource PrintScreenSourceOf(THovedVindu& main);
/// The client area of that source as it is shown on the screen, after pending painting.
QImage CapturePrintScreen(THovedVindu& main, PrintScreenSource source);
/// Print Simulation: the printer test ("Could not find a default printer"), the capture, the
/// print dialog (pages 1 to 1), then the capture on one page inside 1-inch margins: the frame
/// left-aligned in the printer's own orientation, a window centred on a portrait page (unless
/// the dialog chose otherwise). Returns whether a printout was made.
bool FilePrintScreen1Execute(THovedVindu& main);

/// Connects the five actions to the commands above.
void ConnectOutputCommands(THovedVindu& main);

}  // namespace kelvara
