#pragma once
// Lets a test make one large allocation fail with std::bad_alloc, as a long run on a machine out
// of memory would. The test executable that links FailingAllocation.cpp replaces the global
// operator new; all other allocations behave as usual.

#include <cstddef>

namespace kelvara::test {

/// The next allocation of at least `minBytes` throws std::bad_alloc; later ones succeed again.
void FailNextLargeAllocation(std::size_t minBytes);

/// True while an armed failure has not yet happened.
bool LargeAllocationFailurePending();

}  // namespace kelvara::test
