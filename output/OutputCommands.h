#pragma once
// The main window's output commands on the active simulation window: Print Grid and Copy Grid
// of the Parameters page's body grid, Save As Image and Copy Image of the simulation page.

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
/// `path` with ".jpg" appended when its name has no extension.
QString WithImageSuffix(const QString& path);
/// Save As Image: asks for a file name and writes the active window's frame as a JPEG (quality
/// 90, baseline). A failed write shows the Save As message of its cause and keeps an older file;
/// a written file's folder is where the dialog starts next time. Returns whether it was written.
bool FileSaveAsImage1Execute(THovedVindu& main);
/// Copy Image: the active window's frame on the clipboard as an image.
bool FileCopyImage1Execute(THovedVindu& main);

/// Connects the four actions to the commands above.
void ConnectOutputCommands(THovedVindu& main);

}  // namespace kelvara
