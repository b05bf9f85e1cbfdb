/*
 * Replaces the global operator new and delete. An armed size makes the first request at least that
 * large throw std::bad_alloc and disarm itself through compare-exchange; every other request goes
 * to malloc, with zero bytes asking for one.
 */
#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> failAtLeast{0};
}  // namespace

namespace kelvara::test {

void FailNextLargeAllocation(std::size_t minBytes) {
  failAtLeast = minBytes;
}

bool LargeAllocationFailurePending() {
  return failAtLeast != 0;
}

}  // namespace kelvara::test

void* operator new(std::size_t size) {
  std::size_t limit = failAtLeast.load();
  if (limit != 0 && size >= limit && failAtLeast.compare_exchange_strong(limit, 0))
    throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size))
    return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
