#pragma once
// The list of open simulation windows, kept by the main window in Window-menu order, and the
// arithmetic of where windows go and how large they are.

#include <QPoint>
#include <QSize>
#include <array>

namespace kelvara {

class TSimThread;
class TSimDataForm;

class WindowList {
 public:
  int windowCount = 0;        ///< open simulation windows, 0..maxWindows
  int maxWindows = 4;         ///< most windows open at once
  bool appClosing = false;    ///< Exit is closing everything
  bool windowsTiled = false;  ///< the windows were last arranged by Tile
  /// Entries 1..windowCount hold the workers in Window-menu order; index 0 is unused.
  std::array<TSimThread*, 5> simThreads{};

  /// The start-up state: no windows, 4 at most, nothing closing, not tiled.
  void Reset();
  /// Window k (1..windowCount), reached through its worker; null outside the list.
  TSimDataForm* Window(int k) const;
  /// Takes entry k out and closes the gap (entries above move down by one, windowCount drops).
  /// Returns the worker that was at k; the caller renumbers the windows and destroys it.
  TSimThread* Remove(int k);
};

/// Top-left corner of the n-th new window: 50 px across and 38 px down per window [px].
QPoint CascadePosition(int n);
/// Simulation-page size of the n-th new window in a frame with the given client size [px].
QSize NewSimPageSize(QSize client, int captionHeight, int n);
/// Size after Maximize [px].
QSize MaximizedSize(QSize client);
/// Size after Quarter Size, and of every window after Tile [px].
QSize QuarterSize(QSize client);
/// Where Tile puts window k (1..4) when every window has the given size [px].
QPoint TilePosition(int k, QSize size);
/// Simulation-page size of the one window left after closing down to one [px].
QSize LastWindowSimPageSize(QSize client, int captionHeight);
/// Parameters-page height of the one window left, from the height the Parameters page asks for,
/// (n − 2) × (row height + 1) + 515: the same rows over a base of 492 instead of 515 [px].
int LastWindowParamPageHeight(int pageHeight);

inline constexpr int kParamPageWidth = 566;            ///< [px]
inline constexpr int kLastWindowParamPageWidth = 554;  ///< [px]

}  // namespace kelvara
