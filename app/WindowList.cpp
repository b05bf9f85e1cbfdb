/*
 * Keeps the one-based worker list compact when windows close, reaches each window through its
 * worker, and computes cascade, tile and size geometry from the frame's client size.
 */
#include "app/WindowList.h"

#include "app/SimData.h"
#include "app/SimThread.h"

namespace kelvara {

void WindowList::Reset() {
  maxWindows = 4;
  windowsTiled = false;
  appClosing = false;
  windowCount = 0;
  simThreads.fill(nullptr);
}

TSimDataForm* WindowList::Window(int k) const {
  if (k < 1 || k > windowCount || simThreads[k] == nullptr)
    return nullptr;
  return qobject_cast<TSimDataForm*>(simThreads[k]->simWindow());
}

// For windowCount 3 and k 1, entries 2 and 3 move to 1 and 2, entry 3 becomes null and windowCount
// drops to 2.
TSimThread* WindowList::Remove(int k) {
  if (k < 1 || k > windowCount)
    return nullptr;
  TSimThread* removed = simThreads[k];
  for (int j = k; j < windowCount; ++j)
    simThreads[j] = simThreads[j + 1];
  simThreads[windowCount] = nullptr;
  --windowCount;
  return removed;
}

QPoint CascadePosition(int n) {
  return {50 * (n - 1), 38 * (n - 1)};
}

QSize NewSimPageSize(QSize client, int captionHeight, int n) {
  return {client.width() - 50 * n + 45, client.height() - captionHeight - 38 * n + 26};
}

QSize MaximizedSize(QSize client) {
  return {client.width() - 5, client.height() - 32};
}

QSize QuarterSize(QSize client) {
  return {client.width() / 2 - 3, client.height() / 2 - 18};
}

QPoint TilePosition(int k, QSize size) {
  // Windows 1 and 2 form the top row and 3 and 4 the bottom; the right column starts 1 px, and the
  // bottom row 2 px, past one window's size.
  const int x = (k == 2 || k == 4) ? size.width() + 1 : 0;
  const int y = (k >= 3) ? size.height() + 2 : 0;
  return {x, y};
}

QSize LastWindowSimPageSize(QSize client, int captionHeight) {
  return {client.width() - 5, client.height() - captionHeight - 12};
}

int LastWindowParamPageHeight(int pageHeight) {
  return pageHeight - (515 - 492);
}

}  // namespace kelvara
