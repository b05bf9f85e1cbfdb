/*
 * Shows the read-out in `RE`, a read-only box, and builds each text first in `RE1`, a hidden
 * sibling of the same page. Banedata sizes both boxes for the sections that are on and shows or
 * hides `RE`. WriteReadouts fills `RE1`, widens the tab stop and width through FitColumns, then
 * copies the text into `RE`. FitToPage sets height, scroll bar, width and place from
 * contentHeight_, textWidth_ and simPageWidth_. It runs again on every page resize through the
 * event filter.
 */
#include "graphs/OrbitDataBox.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "view/QtColour.h"
#include "widgets/Msgdlg.h"
#include "widgets/UserDialogs.h"

namespace kelvara {

namespace {

QFont ReadoutFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kOrbitDataFontPixels);
  return font;
}

QColor ReadoutBackground() {
  return ToQColor(kOrbitDataBackground);
}

/// Gives a box the read-out's look: read-only, no word wrap, no scroll bars, its font, tab stop
/// and background, 135 pixels wide.
void StyleReadoutBox(QPlainTextEdit& box) {
  box.setReadOnly(true);
  box.setLineWrapMode(QPlainTextEdit::NoWrap);
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.setFont(ReadoutFont());
  box.setTabStopDistance(kOrbitDataTabStop);
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base, ReadoutBackground());
  palette.setColor(QPalette::Text, Qt::black);
  box.setPalette(palette);
  box.setFixedWidth(kOrbitDataWidth);
}

}  // namespace

QString OrbitDataText(OrbitDataTextId id) {
  return QCoreApplication::translate("ResourceStrings", OrbitDataString(id).data());
}

OrbitDataLabels TranslatedOrbitDataLabels() {
  OrbitDataLabels labels;
  for (size_t k = 0; k < labels.size(); ++k)
    labels[k] = OrbitDataText(static_cast<OrbitDataTextId>(k)).toStdString();
  return labels;
}

OrbitDataBox::OrbitDataBox(QWidget* page)
    : QPlainTextEdit(page), buffer_(new QPlainTextEdit(page)) {
  setObjectName(QStringLiteral("RE"));
  buffer_->setObjectName(QStringLiteral("RE1"));
  StyleReadoutBox(*this);
  StyleReadoutBox(*buffer_);
  setAccessibleName(OrbitDataText(OrbitDataTextId::BoxName));
  buffer_->setFocusPolicy(Qt::NoFocus);
  move(0, kOrbitDataTop);
  buffer_->move(0, kOrbitDataTop);
  hide();
  buffer_->hide();
  page->installEventFilter(this);  // a resized page may need the scroll bar, or no more
}

void OrbitDataBox::PlaceOnPage(int simPageWidth) {
  simPageWidth_ = simPageWidth;
  FitToPage();
}

void OrbitDataBox::FitToPage() {
  // Room below the top: the page's height less the box's top and as much again at the bottom.
  const int room = parentWidget() != nullptr ? parentWidget()->height() - 2 * kOrbitDataTop : 0;
  const bool scrolls = room > 0 && contentHeight_ > room;
  setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setFixedHeight(scrolls ? room : contentHeight_);
  const int scrollBar =
      scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
  // The scroll bar widens the box rather than narrowing the text. The left edge is then recomputed
  // from the new width, so the right margin stays 22 px.
  setFixedWidth(textWidth_ + scrollBar);
  move(OrbitDataLeft(simPageWidth_, width()), kOrbitDataTop);
}

void OrbitDataBox::FitColumns(const std::vector<std::string>& lines) {
  constexpr int kGap = 8;  // between the widest name and its value [px]
  const QFontMetrics metrics(font());
  int names = 0, titles = 0;
  // A line without a tab is a title; empty lines measure 0. In name and value lines only the text
  // before the tab counts, and the potential and total lines have an empty name.
  for (const std::string& line : lines) {
    const QString text = QString::fromStdString(line);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
      titles = std::max(titles, metrics.horizontalAdvance(text));
    else
      names = std::max(names, metrics.horizontalAdvance(text.left(tab)));
  }
  const int tabStop = std::max(kOrbitDataTabStop, names + kGap);
  // The widest value the read-out writes: sign, four digits, a two-digit exponent.
  const int values = metrics.horizontalAdvance(QString::fromStdString(ReadoutNumber(-8.888e88)));
  // Chrome is the frame, the document margins on both sides and 4 px more. Example: names 70 px
  // wide give a tab stop of 78; with values 60 px and chrome 14 the width is max(135, 152, titles
  // + 14).
  const int chrome = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin()) + 4;
  const int width = std::max({kOrbitDataWidth, tabStop + values + chrome, titles + chrome});
  // The tab stop is set only when it changes, and on both boxes, so `RE1` lays out like `RE`.
  if (tabStop != static_cast<int>(tabStopDistance())) {
    setTabStopDistance(tabStop);
    buffer_->setTabStopDistance(tabStop);
  }
  // Only a new width refits the box; the buffer takes the same width.
  if (width != textWidth_) {
    textWidth_ = width;
    buffer_->setFixedWidth(width);
    FitToPage();
  }
}

bool OrbitDataBox::eventFilter(QObject* watched, QEvent* event) {
  // Refits the box on each resize of the page; the event then goes on unchanged.
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    FitToPage();
  return QPlainTextEdit::eventFilter(watched, event);
}

bool OrbitDataBox::Banedata(int bodyCount, ViewSettings& view) {
  hide();
  const OrbitDataLayout layout = OrbitDataBoxLayout(bodyCount, view);
  // FitToPage reads contentHeight_, so it must be set first.
  contentHeight_ = layout.height;
  FitToPage();
  buffer_->setFixedHeight(layout.height);
  view.orbitDataShown = layout.shown;
  setVisible(layout.shown);
  Q_EMIT OrbitDataActionsEnabled(layout.shown);
  // The old text is cleared only when the box is shown; WriteReadouts fills it again.
  if (layout.shown)
    clear();
  return layout.shown;
}

void OrbitDataBox::WriteReadouts(const SimulationState& s, const ViewSettings& view,
                                 const ShortNames& names, char decimal) {
  buffer_->clear();
  const std::vector<std::string> lines =
      OrbitDataLines(s, view, names, TranslatedOrbitDataLabels(), decimal);
  buffer_->setPlainText(QString::fromStdString(JoinLines(lines)));
  FitColumns(lines);
  // setPlainText would leave the box at its top, so the scroll position is saved before and
  // restored after.
  const int scrolled = verticalScrollBar()->value();
  setPlainText(buffer_->toPlainText());
  verticalScrollBar()->setValue(scrolled);
}

bool OrbitDataBox::CopyOrbitData() {
  if (isHidden())
    return false;
  selectAll();
  copy();
  // Removes the selection of selectAll; the clipboard keeps the copied text.
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  setTextCursor(cursor);
  return true;
}

bool OrbitDataBox::PrintOrbitData() {
  if (!Dialogs().PrinterExists()) {
    ShowMessageBox(OrbitDataText(OrbitDataTextId::NoPrinter), MsgKind::Information, MsgOk);
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(OrbitDataText(OrbitDataTextId::PrintJobTitle));
  if (!Dialogs().AskPrint(window(), printer, PrintQuestion{}))
    return false;
  printer.setDocName(OrbitDataText(OrbitDataTextId::PrintJobTitle));
  PrintText(printer);
  return true;
}

void OrbitDataBox::PrintText(QPrinter& printer) const {
  const EdgeRect edges = OrbitDataPrintRect(printer.width(), printer.height());
  const QRect area(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top);
  if (area.width() <= 0 || area.height() <= 0)
    return;

  // The box's font and tab stop, from screen pixels at 96 dpi to the printer's pixels.
  const double printerPixels = printer.resolution() / 96.0;
  QTextDocument document;
  document.documentLayout()->setPaintDevice(&printer);
  QFont font = ReadoutFont();
  font.setPixelSize(qMax(1, qRound(kOrbitDataFontPixels * printerPixels)));
  document.setDefaultFont(font);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::NoWrap);
  option.setTabStopDistance(kOrbitDataTabStop * printerPixels);
  document.setDefaultTextOption(option);
  document.setDocumentMargin(0);
  document.setPlainText(toPlainText());
  // With the page size equal to the print area, pageCount is the number of area-high slices of the
  // text.
  document.setPageSize(area.size());

  QPainter painter(&printer);
  if (!painter.isActive())
    return;
  const int pages = document.pageCount();
  for (int page = 0; page < pages; ++page) {
    if (page > 0)
      printer.newPage();
    painter.save();
    // Shifts slice k up by k area heights so it lands in the print area; the rectangle limits
    // drawing to that slice.
    painter.translate(area.left(), area.top() - page * area.height());
    document.drawContents(&painter, QRectF(0, page * area.height(), area.width(), area.height()));
    painter.restore();
  }
}

void OrbitDataBox::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  Q_EMIT Entered();
}

}  // namespace kelvara
