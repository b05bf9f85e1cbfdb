#pragma once
// The floating-point status of the calling thread: an invalid operation, a division by zero or
// an overflow since the flags were last cleared counts as an arithmetic fault.

#include <cfenv>
#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#endif

namespace kelvara {

/// Thrown by a synchronous call that met an arithmetic fault on the thread that ran it; the
/// stepping loop handles it like a fault of its own step.
struct ArithmeticFaultError {};

inline bool FpFaultRaised() {
#if defined(__x86_64__) || defined(_M_X64)
  // The stepping code computes in SSE registers only, so their status word suffices and is much
  // cheaper to read than the x87 one as well.
  constexpr unsigned kInvalid = 0x01, kDivByZero = 0x04, kOverflow = 0x08;
  return (_mm_getcsr() & (kInvalid | kDivByZero | kOverflow)) != 0;
#else
  return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0;
#endif
}

/// Clears every floating-point flag of the calling thread.
inline void ClearFpFlags() {
  std::feclearexcept(FE_ALL_EXCEPT);
}

/// True when any of the three fault flags is set, x87 included (for code that may use long
/// double); for the synchronous calls.
inline bool FpFaultRaisedAnyUnit() {
  return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0;
}

}  // namespace kelvara
