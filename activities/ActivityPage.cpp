/*
 * Shows, finds and prints the lesson page of a simulation window. ActivityViewer turns off
 * QTextBrowser's own link following, so every clicked link passes through AnchorClicked, which
 * sends web links to WebLinkOpener and follows the rest itself. The mouse press records the link
 * under the pointer. The mouse release checks first for a clicked picture, so the back arrow takes
 * precedence over the default release handling. ShowActivityPageOf joins FindActivityPage to the
 * viewer and the Activities tab, and PrintActivityPage sends the loaded document to a printer.
 */
#include "activities/ActivityPage.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "app/FileCommands.h"
#include "app/ProcessValues.h"
#include "app/SimData.h"

namespace kelvara {
namespace {

/// The picture whose click goes back one page.
const QString kBackArrow = QStringLiteral("arrow.gif");
/// The start of every link that the browser opens.
const QString kWebPrefix = QStringLiteral("http");

/// The file name of a picture source, without its folders.
QString BareName(const QString& source) {
  const qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
  const qsizetype backslash = source.lastIndexOf(QLatin1Char('\\'));
  // Takes the later of the last slash and the last backslash, so both separators count; with
  // neither, both are -1 and mid(0) keeps the whole text, e.g. "img\\arrow.gif" gives "arrow.gif".
  return source.mid(std::max(slash, backslash) + 1);
}

}  // namespace

std::function<void(const QUrl& url)>& WebLinkOpener() {
  // A function-local static returned by non-const reference: a caller may replace the opener, and
  // the replacement is used by every later click.
  static std::function<void(const QUrl&)> opener = [](const QUrl& url) {
    QDesktopServices::openUrl(url);
  };
  return opener;
}

ActivityViewer::ActivityViewer(QWidget* parent) : QTextBrowser(parent) {
  setObjectName(QStringLiteral("OppgaveHTM"));
  // With both switched off, each click reaches AnchorClicked instead of being followed by
  // QTextBrowser, so the http test decides.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSize(12);
  document()->setDefaultFont(font);
  document()->setDefaultStyleSheet(
      QStringLiteral("pre, code, tt, kbd, samp { font-family: \"Courier New\"; }"));
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QTextBrowser::anchorClicked, this, &ActivityViewer::AnchorClicked);
}

bool ActivityViewer::LoadPage(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile() || !info.isReadable())
    return false;
  setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
  return true;
}

bool ActivityViewer::OppgaveHTMHotSpotClick(const QString& target) {
  if (!target.startsWith(kWebPrefix, Qt::CaseSensitive))
    return false;
  // An empty opener is skipped, yet the link still counts as handled and the viewer does not
  // follow it.
  if (const auto& open = WebLinkOpener())
    open(QUrl(target));
  return true;
}

void ActivityViewer::OppgaveHTMImageClick(const QString& source) {
  if (BareName(source) == kBackArrow && isBackwardAvailable())
    backward();
}

QString ActivityViewer::ImageAt(const QPoint& pos) const {
  const QPointF inDocument =
      QPointF(pos) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
  const int hit = document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
  if (hit < 0)
    return {};
  // The point lies on the character at the hit position or on the one before it.
  for (int at : {hit, hit - 1}) {
    if (at < 0)
      continue;
    QTextCursor cursor(document());
    cursor.setPosition(at);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QTextCharFormat format = cursor.charFormat();
    if (!format.isImageFormat())
      continue;
    QTextCursor before(document());
    before.setPosition(at);
    QTextCursor after(document());
    after.setPosition(at + 1);
    const int left = cursorRect(before).left();
    const int right = cursorRect(after).left();
    // The picture's horizontal span runs from the cursor before it to the cursor after it; a point
    // outside that span, e.g. in the blank beside a short line, matches no picture.
    if (pos.x() >= left && pos.x() < right)
      return format.toImageFormat().name();
  }
  return {};
}

void ActivityViewer::mousePressEvent(QMouseEvent* event) {
  // Recorded before the base handler runs, because the anchorClicked signal comes later, on
  // release, and AnchorClicked reads this value then.
  pressedAnchor_ = anchorAt(event->position().toPoint());
  QTextBrowser::mousePressEvent(event);
}

void ActivityViewer::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QString image = ImageAt(event->position().toPoint());
    if (!image.isEmpty()) {
      const QUrl before = source();
      const int backward = backwardHistoryCount();
      OppgaveHTMImageClick(image);
      // Only a picture click that changed the page or the history is consumed; any other click
      // falls through to the normal release, so links on pictures still work.
      if (source() != before || backwardHistoryCount() != backward) {
        pressedAnchor_.clear();
        event->accept();
        return;
      }
    }
  }
  QTextBrowser::mouseReleaseEvent(event);
  pressedAnchor_.clear();
}

void ActivityViewer::AnchorClicked(const QUrl& url) {
  // The target as the page writes it: the resolved address has lost the case of its scheme.
  QString target = pressedAnchor_;
  if (target.isEmpty())
    target = textCursor().charFormat().anchorHref();
  if (target.isEmpty())
    target = url.toString();
  pressedAnchor_.clear();
  if (!OppgaveHTMHotSpotClick(target))
    setSource(url);
}

QString FindActivityPage(const QString& simFilePath, const QString& caption,
                         const QString& userDataFolder) {
  const QString name = caption + QStringLiteral(".htm");
  const QString beside = QFileInfo(simFilePath).absoluteDir().filePath(name);
  if (!simFilePath.isEmpty() && QFileInfo(beside).isFile())
    return beside;
  // Plain concatenation, so userDataFolder must end with a separator, e.g. "data/" + "Moon.htm";
  // an empty folder gives a name relative to the current folder.
  const QString top = userDataFolder + name;
  if (QFileInfo(top).isFile())
    return top;
  return {};
}

void ShowActivityPageOf(TSimDataForm& form, const QString& simFilePath) {
  const QString page = FindActivityPage(simFilePath, CaptionOfFile(simFilePath), UserDataFolder());
  // An empty page path makes LoadPage return false, so hasActivityPage becomes false and the tab
  // is hidden.
  form.hasActivityPage = form.OppgaveHTM()->LoadPage(page);
  form.PageControl()->setTabVisible(TSimDataForm::kActivitiesPage, form.hasActivityPage);
}

void PrintActivityPage(const QTextDocument& page, QPrinter& printer) {
  // The margins are measured from the paper's edges, not from the printer's own margins, and
  // every page is printed whatever range the print dialog offered.
  printer.setFullPage(true);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  page.print(&printer);
}

}  // namespace kelvara
