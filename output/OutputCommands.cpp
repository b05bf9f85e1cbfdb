/*
 * Implements the main window's five output commands, each returning whether it produced output.
 * The grid commands find the active window's body grid through ActiveGrid, copy it into a
 * StringGrid with BodyGridContents and hand that to PrintStringGrid or CopyStringGrid. The image
 * commands read the simulation page's frame bitmap. Print Simulation picks its source, captures it
 * as shown on screen and prints it with PrintPicture. ConnectOutputCommands ties the window's
 * actions to these functions.
 */
#include "output/OutputCommands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QPrinter>
#include <QStandardPaths>

#include "app/BodyGrid.h"
#include "app/Gravit.h"
#include "app/ParametersPage.h"
#include "app/SimData.h"
#include "output/CopyGrid.h"
#include "output/PrintGrid.h"
#include "output/PrintPicture.h"
#include "resources/CommonStrings.h"
#include "resources/MainWindowStrings.h"
#include "resources/OutputStrings.h"
#include "setup/FileAccess.h"
#include "view/Jpeg.h"
#include "view/LocalPath.h"
#include "widgets/Msgdlg.h"

namespace kelvara {
namespace {

constexpr int kImageQuality = 90;
constexpr const char* kImageSuffix = "jpg";

// Null when no simulation window is active or when that window has no Parameters page.
const BodyGrid* ActiveGrid(THovedVindu& main) {
  TSimDataForm* form = main.ActiveSimWindow();
  if (form == nullptr || form->Parameters() == nullptr)
    return nullptr;
  return form->Parameters()->StringGrid1();
}

}  // namespace

StringGrid BodyGridContents(const BodyGrid& grid) {
  StringGrid contents;
  // One extra column for the vertical header, which becomes column 0 and takes the header's width.
  const int columns = grid.columnCount() + 1;
  contents.columnWidths.push_back(grid.verticalHeader()->width());
  for (int column = 1; column < columns; ++column)
    contents.columnWidths.push_back(grid.columnWidth(column - 1));
  for (int width : contents.columnWidths)
    contents.totalWidth += width;
  // Row 0 is the title row, so grid row r becomes contents row r+1 and the hidden test looks at
  // row-1; with three rows and the second hidden, the contents hold the title, the first row and
  // the third.
  for (int row = 0; row <= grid.rowCount(); ++row) {
    if (row > 0 && grid.isRowHidden(row - 1))
      continue;
    QStringList cells;
    for (int column = 0; column < columns; ++column)
      cells.push_back(grid.CellText(column, row));
    contents.cells.push_back(cells);
  }
  contents.font = grid.font();
  return contents;
}

bool FilePrintGrid1Execute(THovedVindu& main) {
  const BodyGrid* grid = ActiveGrid(main);
  if (grid == nullptr)
    return false;
  if (!Dialogs().PrinterExists()) {
    ShowMessageBox(OutputText(OutputTextId::NoPrinter), MsgKind::Information, MsgOk);
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  if (!Dialogs().AskPrint(&main, printer, PrintQuestion{}))
    return false;
  const QString heading =
      OutputText(OutputTextId::GridHeading) + main.ActiveSimWindow()->windowTitle();
  // The empty title gives the print job an empty name; only the heading carries the window's
  // caption.
  return PrintStringGrid(printer, BodyGridContents(*grid), QString(), heading);
}

bool FileCopyGrid1Execute(THovedVindu& main) {
  const BodyGrid* grid = ActiveGrid(main);
  if (grid == nullptr)
    return false;
  CopyStringGrid(BodyGridContents(*grid));
  return true;
}

FileQuestion SaveImageQuestion(const QString& folder) {
  FileQuestion question;
  question.title = MainWindowText(MainText::ImageTitle);
  question.filters = QStringList{MainWindowText(MainText::ImageFilter)};
  question.start = folder;
  question.defaultSuffix = QString::fromLatin1(kImageSuffix);
  question.confirmOverwrite = false;
  question.objectName = QStringLiteral("LagreBildeDialog");
  return question;
}

QString PicturesFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
    return pictures;
  return QDir::homePath();
}

QString WithImageSuffix(const QString& path) {
  // Example: "orbit" becomes "orbit.jpg", while "orbit.png" and "a.b" keep their names; an empty
  // path, as from a cancelled dialog, stays empty.
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
    return path;
  return path + QLatin1Char('.') + QLatin1String(kImageSuffix);
}

bool FileSaveAsImage1Execute(THovedVindu& main) {
  TSimDataForm* form = main.ActiveSimWindow();
  if (form == nullptr)
    return false;
  const QString path = WithImageSuffix(
      Dialogs().AskSaveFileName(&main, SaveImageQuestion(main.ImageDialogFolder())));
  if (path.isEmpty())
    return false;
  if (!EncodeJpeg(form->Page().frameBitmap(), path, kImageQuality)) {
    ShowMessageBox(strings::Message(WriteErrorMessage(ReplaceFailureCause(LocalPath(path)))),
                   MsgKind::Error);
    return false;
  }
  main.SetImageDialogFolder(QFileInfo(path).absolutePath());
  return true;
}

bool FileCopyImage1Execute(THovedVindu& main) {
  TSimDataForm* form = main.ActiveSimWindow();
  // A null bitmap returns false before the clipboard is touched.
  if (form == nullptr || form->Page().frameBitmap().isNull())
    return false;
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    clipboard->setImage(form->Page().frameBitmap());
  return true;
}

PrintScreenSource PrintScreenSourceOf(THovedVindu& main) {
  const WindowList& windows = main.Windows();
  return windows.windowCount > 0 && windows.windowsTiled ? PrintScreenSource::Frame
                                                         : PrintScreenSource::Window;
}

QImage CapturePrintScreen(THovedVindu& main, PrintScreenSource source) {
  // Every window finishes its painting first.
  QCoreApplication::processEvents();
  // The casts give both branches the common type QWidget*; a null active window or MDI area gives
  // a null image.
  QWidget* shown = source == PrintScreenSource::Frame
                       ? static_cast<QWidget*>(main.MdiArea())
                       : static_cast<QWidget*>(main.ActiveSimWindow());
  if (shown == nullptr)
    return QImage();
  return shown->grab().toImage();
}

bool FilePrintScreen1Execute(THovedVindu& main) {
  if (main.ActiveSimWindow() == nullptr)
    return false;
  if (!Dialogs().PrinterExists()) {
    ShowMessageBox(OutputText(OutputTextId::NoPrinter), MsgKind::Information, MsgOk);
    return false;
  }
  const PrintScreenSource source = PrintScreenSourceOf(main);
  // Captured before the print dialog opens, so the dialog cannot appear in the picture.
  const QImage capture = CapturePrintScreen(main, source);
  if (capture.isNull())
    return false;
  QPrinter printer(QPrinter::HighResolution);
  // The frame keeps the printer's own orientation; a window starts on a portrait page.
  if (source == PrintScreenSource::Window)
    printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(source == PrintScreenSource::Frame ? main.windowTitle()
                                                        : main.ActiveSimWindow()->windowTitle());
  if (!Dialogs().AskPrint(&main, printer, PrintQuestion{1, 1}))
    return false;
  return PrintPicture(
      printer, capture,
      source == PrintScreenSource::Frame ? PictureAlignment::Left : PictureAlignment::Centre);
}

void ConnectOutputCommands(THovedVindu& main) {
  QObject::connect(main.FilePrintScreen1(), &QAction::triggered, &main,
                   [&main] { FilePrintScreen1Execute(main); });
  QObject::connect(main.FilePrintGrid1(), &QAction::triggered, &main,
                   [&main] { FilePrintGrid1Execute(main); });
  QObject::connect(main.FileCopyGrid1(), &QAction::triggered, &main,
                   [&main] { FileCopyGrid1Execute(main); });
  QObject::connect(main.FileSaveAsImage1(), &QAction::triggered, &main,
                   [&main] { FileSaveAsImage1Execute(main); });
  QObject::connect(main.FileCopyImage1(), &QAction::triggered, &main,
                   [&main] { FileCopyImage1Execute(main); });
}

}  // namespace kelvara
