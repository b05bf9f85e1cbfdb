#pragma once
// The orbit-data read-out box `RE` of the simulation page: a read-only plain-text box laid over
// the top right corner of the page, with its invisible buffer `RE1` in which each text is built.
// It also carries out Copy Orbit Data and Print Orbit Data.

#include <QPlainTextEdit>
#include <QString>

#include "graphs/OrbitData.h"

class QPrinter;

namespace kelvara {

/// The translated text of one entry of the read-out's string table.
QString OrbitDataText(OrbitDataTextId id);

/// The read-out's texts, translated, for OrbitDataLines.
OrbitDataLabels TranslatedOrbitDataLabels();

/// `RE`, the visible read-out box; its sibling `RE1` is the hidden buffer.
class OrbitDataBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  /// Creates `RE` and `RE1` as hidden children of `page` (the simulation page's widget).
  explicit OrbitDataBox(QWidget* page);

  /// Puts the box at top 4 and left `simPageWidth` − width − 22 [px].
  void PlaceOnPage(int simPageWidth);

  /// Sizes `RE` and `RE1` for the sections that are on, shows or hides `RE`, sets
  /// view.orbitDataShown and announces whether Copy and Print Orbit Data are enabled. Returns
  /// view.orbitDataShown. A box taller than its page stops 4 pixels above the page's bottom
  /// and scrolls, a scroll bar wider.
  bool Banedata(int bodyCount, ViewSettings& view);

  /// Builds the text of the current state in `RE1` and copies it into `RE`, keeping the place
  /// the box is scrolled to. The tab stop leaves room for the widest name, and the box is at
  /// least 135 pixels wide and as wide as its names and values need.
  void WriteReadouts(const SimulationState& s, const ViewSettings& view, const ShortNames& names,
                     char decimal = ProcessSeparators().decimal);

  /// Copy Orbit Data: when the box is visible, its whole text goes to the clipboard as text (the
  /// selection is removed again); otherwise nothing happens. True when something was copied.
  bool CopyOrbitData();

  /// Print Orbit Data: the message "Could not find a default printer" when no printer is
  /// installed; otherwise the print dialog and, when confirmed, the box's text printed with the
  /// job title "Orbital data". True when a printout was made.
  bool PrintOrbitData();

  /// Prints the box's text on `printer` (already set up) into the page rectangle of a
  /// printout, continuing on further pages when it does not fit.
  void PrintText(QPrinter& printer) const;

  /// The hidden buffer `RE1`.
  QPlainTextEdit* Buffer() const { return buffer_; }

 Q_SIGNALS:
  /// Copy Orbit Data and Print Orbit Data are to be enabled (true) or disabled (false).
  void OrbitDataActionsEnabled(bool enabled);
  /// The box received the focus; the window passes it on (REEnter).
  void Entered();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Tab stop and width of the text for `lines`: the names before the tabs, the widest value
  /// after them and the section titles.
  void FitColumns(const std::vector<std::string>& lines);
  /// Height, scroll bar, width and place of the box on its page as it is now.
  void FitToPage();

  QPlainTextEdit* buffer_;
  int simPageWidth_ = 0;
  int contentHeight_ = 0;            ///< (lines + sections) · 15 [px]
  int textWidth_ = kOrbitDataWidth;  ///< the box's width without a scroll bar [px]
};

}  // namespace kelvara
