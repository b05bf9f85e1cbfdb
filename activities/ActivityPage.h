#pragma once
// The Activities page of a simulation window: the viewer of the lesson's page (OppgaveHTM), how
// the page of an opened simulation file is found, and how the page is printed.

#include <QString>
#include <QTextBrowser>
#include <functional>

class QPrinter;
class QTextDocument;
class QUrl;

namespace kelvara {

class TSimDataForm;

/// How a web link leaves the program: the desktop's browser (QDesktopServices) unless a test
/// has put something else here.
std::function<void(const QUrl& url)>& WebLinkOpener();

/// The viewer of an activity page. Links that begin with "http" go to the desktop's browser,
/// the viewer follows all others itself; a click on the picture "arrow.gif" goes back one page.
/// The history keeps every page followed since the first one loaded.
class ActivityViewer : public QTextBrowser {
  Q_OBJECT
 public:
  explicit ActivityViewer(QWidget* parent = nullptr);

  /// Loads the page file at `path` as the viewer's newest page; false (and nothing loaded) when
  /// there is no such file.
  bool LoadPage(const QString& path);

  /// A link with the target text `target` was clicked (OppgaveHTMHotSpotClick): a target whose
  /// first four characters are "http" is opened by the browser and true returned (handled);
  /// false for every other target, which the viewer then follows.
  bool OppgaveHTMHotSpotClick(const QString& target);
  /// A picture with the source `source` was clicked (OppgaveHTMImageClick): "arrow.gif", in any
  /// folder, shows the previous page when there is one.
  void OppgaveHTMImageClick(const QString& source);

  /// The source of the picture at `pos` (viewport coordinates); empty when there is none.
  QString ImageAt(const QPoint& pos) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void AnchorClicked(const QUrl& url);

  QString pressedAnchor_;  ///< the link under the mouse when its button went down
};

/// The page of a simulation file opened from `simFilePath` whose window caption is `caption`:
/// caption + ".htm" beside the file, else at the top of `userDataFolder` (an empty folder means
/// the current folder). Empty when neither exists.
QString FindActivityPage(const QString& simFilePath, const QString& caption,
                         const QString& userDataFolder);

/// Open's last step: loads the page of the file `simFilePath` into `form`'s viewer and shows
/// the Activities tab, or hides the tab silently when there is no page. Sets hasActivityPage.
void ShowActivityPageOf(TSimDataForm& form, const QString& simFilePath);

/// Prints every page of `page` on `printer`: 2 cm margins from the paper's edges, drawn at
/// scale 1 (a centimetre on the screen's page is a centimetre on paper), with page numbers.
void PrintActivityPage(const QTextDocument& page, QPrinter& printer);

}  // namespace kelvara
