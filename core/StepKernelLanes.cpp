// The step kernels in 128- and 256-bit vector registers. This file is built twice: for AVX2
// (-mavx2 -mno-fma, KELVARA_LANES_AVX512 unset) and for AVX-512 (-mavx512f -mavx512vl -mno-fma,
// KELVARA_LANES_AVX512=1), where the same code has twice as many registers to work in. Both are
// built with -ffp-contract=off, and the program calls each only on processors that report its
// instruction set. Everything but the one accessor has internal linkage, so no function built
// for one instruction set can stand in for one built for another.
//
// Bodies go in pairs ("halves"): half h holds the bodies with indices 2h and 2h + 1 (counted from
// 0; slots 2h + 1 and 2h + 2). When n is odd the last half holds one body and its second lane
// repeats the first, so that it computes nothing the formulas do not compute anyway: no lane
// ever raises a floating-point flag that the plain kernels would not raise.
//
// The pairs of bodies go in 2×2 blocks: block (a, b) holds the pairs (i, j) with i in half a and
// j in half b, in the lanes (2a, 2b), (2a, 2b + 1), (2a + 1, 2b), (2a + 1, 2b + 1). The distances
// are computed once for each block with a < b and transposed for block (b, a); the pair within a
// half is a block of its own, its two lanes holding the pair in both orders. The accelerations
// take the blocks row by row (k ascending) and keep each body's sum in its own lane, so every
// body's sum is formed in the order of the formulas. Each block of terms is one division of four
// lanes: at ten bodies the step is bound by the divider, which these blocks keep busy with no
// idle lane when n is even (wider registers would divide no faster per lane, and 512-bit ones
// take longer for each division).

#include <immintrin.h>

#include <algorithm>

#include "core/StepKernel.h"

#if KELVARA_LANES_AVX512
#define KELVARA_LANES_NAME "avx512"
#define KELVARA_LANES_ACCESSOR Avx512StepKernels
#else
#define KELVARA_LANES_NAME "avx2"
#define KELVARA_LANES_ACCESSOR Avx2StepKernels
#endif

namespace kelvara {

const StepKernels& KELVARA_LANES_ACCESSOR();

namespace {

using Half = __m128d;
using Block = __m256d;

/// Bodies 1..N in halves of two.
template <int N>
struct Shape {
  static constexpr int kHalves = (N + 1) / 2;
  /// Whether half h holds two bodies (the last half of an odd count holds one).
  static constexpr bool Full(int h) { return 2 * h + 1 < N; }
};

/// Half h of a per-body array (its first slot is slot1); a lone body's lane is repeated.
template <int N>
Half LoadHalf(const double* slot1, int h) {
  const Half v = _mm_loadu_pd(slot1 + 2 * h);
  return Shape<N>::Full(h) ? v : _mm_movedup_pd(v);
}

/// Writes half h; for a lone body the next slot is written back as it was, with a whole 16-byte
/// store that the next step's load takes straight from the store buffer.
template <int N>
void StoreHalf(double* slot1, int h, Half v) {
  if (Shape<N>::Full(h)) {
    _mm_storeu_pd(slot1 + 2 * h, v);
  } else {
    Half old = _mm_loadu_pd(slot1 + 2 * h);
    // Hidden from the optimiser, which would otherwise store the first lane alone.
    __asm__("" : "+x"(old));
    _mm_storeu_pd(slot1 + 2 * h, _mm_blend_pd(v, old, 2));
  }
}

/// The two lanes exchanged.
Half Swapped(Half v) {
  return _mm_permute_pd(v, 1);
}
/// [v0, v0, v1, v1]: the value of row i for the lanes of a block.
Block RowsOf(Half v) {
  return _mm256_permute4x64_pd(_mm256_castpd128_pd256(v), 0x50);
}
/// [v0, v1, v0, v1]: the value of column j for the lanes of a block.
Block ColumnsOf(Half v) {
  return _mm256_permute4x64_pd(_mm256_castpd128_pd256(v), 0x44);
}
/// Block (a, b) as block (b, a).
Block Transposed(Block v) {
  return _mm256_permute4x64_pd(v, 0xD8);
}
Half Low(Block v) {
  return _mm256_castpd256_pd128(v);
}
Half High(Block v) {
  return _mm256_extractf128_pd(v, 1);
}

/// The positions of a step, half by half.
template <int N>
struct Positions {
  Half x[Shape<N>::kHalves], y[Shape<N>::kHalves], z[Shape<N>::kHalves];
};

/// q = distSquared · distance of every pair, block by block (upper blocks only) and for the pair
/// within each half.
template <int N>
struct PairProducts {
  Block q[Shape<N>::kHalves][Shape<N>::kHalves];
  Half within[Shape<N>::kHalves];
};

template <int N>
[[gnu::always_inline]] inline Positions<N> LoadPositions(const SimulationState& s) {
  Positions<N> p;
#pragma GCC unroll 8
  for (int h = 0; h < Shape<N>::kHalves; ++h) {
    p.x[h] = LoadHalf<N>(&s.posX[1], h);
    p.y[h] = LoadHalf<N>(&s.posY[1], h);
    p.z[h] = LoadHalf<N>(&s.posZ[1], h);
  }
  return p;
}

/// x := (vx·dt + x) + ((apx + ax)·0.25·dt)·dt for every body (and y, z); true when some speed at
/// the start of the step is not ≤ 3·10⁷ m/s.
template <int N>
[[gnu::always_inline]] inline bool MoveBodies(SimulationState& s, double dt, Positions<N>& p) {
  const Half dtv = _mm_set1_pd(dt);
  const Half quarter = _mm_set1_pd(0.25);
  const Half limit = _mm_set1_pd(kSpeedLimitSquared);
  auto move = [&](BodyArray& pos, Half vel, const BodyArray& accPrev, const BodyArray& acc, int h) {
    const Half drift = _mm_add_pd(_mm_mul_pd(vel, dtv), LoadHalf<N>(&pos[1], h));
    const Half sum = _mm_add_pd(LoadHalf<N>(&accPrev[1], h), LoadHalf<N>(&acc[1], h));
    const Half moved =
        _mm_add_pd(drift, _mm_mul_pd(_mm_mul_pd(_mm_mul_pd(sum, quarter), dtv), dtv));
    StoreHalf<N>(&pos[1], h, moved);
    return moved;
  };
  int slowLanes = 3;
#pragma GCC unroll 8
  for (int h = 0; h < Shape<N>::kHalves; ++h) {
    const Half vx = LoadHalf<N>(&s.velX[1], h);
    const Half vy = LoadHalf<N>(&s.velY[1], h);
    const Half vz = LoadHalf<N>(&s.velZ[1], h);
    p.x[h] = move(s.posX, vx, s.accPrevX, s.accX, h);
    p.y[h] = move(s.posY, vy, s.accPrevY, s.accY, h);
    p.z[h] = move(s.posZ, vz, s.accPrevZ, s.accZ, h);
    const Half v2 =
        _mm_add_pd(_mm_add_pd(_mm_mul_pd(vx, vx), _mm_mul_pd(vy, vy)), _mm_mul_pd(vz, vz));
    // Quiet comparison, as in the scalar kernels: a NaN lane is too fast and raises no flag.
    slowLanes &= _mm_movemask_pd(_mm_cmp_pd(v2, limit, _CMP_LE_OQ));
  }
  return slowLanes != 3;
}

/// Writes the two rows of a block into a pair table: row 2a + r gets lanes 2r, 2r + 1 at
/// columns 2b, 2b + 1 (column 2b alone when half b holds one body).
template <int N>
void StoreBlock(PairTable& t, int a, int b, Block v) {
  double* row0 = &t[2 * a + 1][2 * b + 1];
  double* row1 = &t[2 * a + 2][2 * b + 1];
  if (Shape<N>::Full(b)) {
    _mm_storeu_pd(row0, Low(v));
    if (Shape<N>::Full(a))
      _mm_storeu_pd(row1, High(v));
  } else {
    _mm_store_sd(row0, Low(v));
    if (Shape<N>::Full(a))
      _mm_store_sd(row1, High(v));
  }
}

/// The pair (i, j) of lane `lane` of block (a, b), coded as i·16 + j with bodies from 1.
int PairCode(int a, int b, int lane) {
  return (2 * a + lane / 2 + 1) * 16 + 2 * b + lane % 2 + 1;
}

/// Both distance tables, the collision test and the products q for positions p. Returns the last
/// overlapping pair (i < j) as i·16 + j, or 0.
template <int N>
[[gnu::always_inline]] inline int MeasurePairs(SimulationState& s, const Positions<N>& p,
                                               PairProducts<N>& out) {
  constexpr int H = Shape<N>::kHalves;
  int hit = 0;
  Block rowX[H], rowY[H], rowZ[H], rowR[H], colX[H], colY[H], colZ[H], colR[H];
  Half radius[H];
#pragma GCC unroll 8
  for (int h = 0; h < H; ++h) {
    radius[h] = LoadHalf<N>(&s.radius[1], h);
    rowX[h] = RowsOf(p.x[h]);
    rowY[h] = RowsOf(p.y[h]);
    rowZ[h] = RowsOf(p.z[h]);
    rowR[h] = RowsOf(radius[h]);
    colX[h] = ColumnsOf(p.x[h]);
    colY[h] = ColumnsOf(p.y[h]);
    colZ[h] = ColumnsOf(p.z[h]);
    colR[h] = ColumnsOf(radius[h]);
  }
  // The pair within each half of two: lane 0 measures x[2a] − x[2a + 1], lane 1 the same
  // negated. Their square roots are taken four to a register.
  constexpr int F = N / 2;
  Half withinD2[F], withinD[F];
#pragma GCC unroll 8
  for (int a = 0; a < F; ++a) {
    const Half dx = _mm_sub_pd(p.x[a], Swapped(p.x[a]));
    const Half dy = _mm_sub_pd(p.y[a], Swapped(p.y[a]));
    const Half dz = _mm_sub_pd(p.z[a], Swapped(p.z[a]));
    withinD2[a] =
        _mm_add_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)), _mm_mul_pd(dz, dz));
  }
#pragma GCC unroll 8
  for (int a = 0; a < F; a += 4) {
    if (a + 1 == F) {
      withinD[a] = _mm_sqrt_pd(withinD2[a]);
      break;
    }
    const Half first = _mm_unpacklo_pd(withinD2[a], withinD2[a + 1]);
    if (a + 2 == F) {
      const Half root = _mm_sqrt_pd(first);
      withinD[a] = _mm_movedup_pd(root);
      withinD[a + 1] = _mm_unpackhi_pd(root, root);
      break;
    }
    // Pairs a .. a + 3 in one register (a lone third pair fills the fourth lane too).
    const Half second =
        a + 3 < F ? _mm_unpacklo_pd(withinD2[a + 2], withinD2[a + 3]) : withinD2[a + 2];
    const Block root = _mm256_sqrt_pd(_mm256_set_m128d(second, first));
    withinD[a] = _mm_movedup_pd(Low(root));
    withinD[a + 1] = _mm_unpackhi_pd(Low(root), Low(root));
    withinD[a + 2] = _mm_movedup_pd(High(root));
    if (a + 3 < F)
      withinD[a + 3] = _mm_unpackhi_pd(High(root), High(root));
  }
#pragma GCC unroll 8
  for (int a = 0; a < F; ++a) {
    const Half d2 = withinD2[a];
    const Half d = withinD[a];
    _mm_store_sd(&s.distSquared[2 * a + 1][2 * a + 2], d2);
    _mm_store_sd(&s.distSquared[2 * a + 2][2 * a + 1], d2);
    _mm_store_sd(&s.distance[2 * a + 1][2 * a + 2], d);
    _mm_store_sd(&s.distance[2 * a + 2][2 * a + 1], d);
    out.within[a] = _mm_mul_pd(d2, d);
    const Half reach = _mm_add_pd(radius[a], Swapped(radius[a]));
    if (_mm_movemask_pd(_mm_cmp_pd(reach, d, _CMP_GT_OQ)) & 1)
      hit = std::max(hit, PairCode(a, a, 1));
  }
  // The blocks of pairs between halves.
#pragma GCC unroll 8
  for (int a = 0; a < H; ++a) {
#pragma GCC unroll 8
    for (int b = a + 1; b < H; ++b) {
      const Block dx = _mm256_sub_pd(rowX[a], colX[b]);
      const Block dy = _mm256_sub_pd(rowY[a], colY[b]);
      const Block dz = _mm256_sub_pd(rowZ[a], colZ[b]);
      const Block d2 = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)),
                                     _mm256_mul_pd(dz, dz));
      const Block d = _mm256_sqrt_pd(d2);
      StoreBlock<N>(s.distSquared, a, b, d2);
      StoreBlock<N>(s.distance, a, b, d);
      StoreBlock<N>(s.distSquared, b, a, Transposed(d2));
      StoreBlock<N>(s.distance, b, a, Transposed(d));
      out.q[a][b] = _mm256_mul_pd(d2, d);
      const Block reach = _mm256_add_pd(rowR[a], colR[b]);
      int overlap = _mm256_movemask_pd(_mm256_cmp_pd(reach, d, _CMP_GT_OQ));
      if (!Shape<N>::Full(b))
        overlap &= 0x5;  // lanes 1 and 3 repeat lanes 0 and 2
      if (overlap != 0)
        hit = std::max(hit, PairCode(a, b, 31 - __builtin_clz(overlap)));
    }
  }
  return hit;
}

/// The products q from the distance tables as they stand.
template <int N>
[[gnu::always_inline]] inline void LoadPairProducts(const SimulationState& s,
                                                    PairProducts<N>& out) {
  constexpr int H = Shape<N>::kHalves;
  auto rows = [&](const PairTable& t, int a, int b) {
    const Half row0 = LoadHalf<N>(&t[2 * a + 1][1], b);
    const Half row1 = Shape<N>::Full(a) ? LoadHalf<N>(&t[2 * a + 2][1], b) : row0;
    return _mm256_set_m128d(row1, row0);
  };
#pragma GCC unroll 8
  for (int a = 0; a < H; ++a) {
    if (Shape<N>::Full(a)) {
      const double q = s.distSquared[2 * a + 1][2 * a + 2] * s.distance[2 * a + 1][2 * a + 2];
      out.within[a] = _mm_set1_pd(q);
    }
#pragma GCC unroll 8
    for (int b = a + 1; b < H; ++b)
      out.q[a][b] = _mm256_mul_pd(rows(s.distSquared, a, b), rows(s.distance, a, b));
  }
}

/// Accelerations at positions p, then the velocity half-kicks. The terms of rows k = 2A and
/// 2A + 1 against the bodies of half B are one block; each body's sum takes them k ascending.
template <int N>
[[gnu::always_inline]] inline void Accelerate(SimulationState& s, double dt, double g,
                                              const Positions<N>& p, const PairProducts<N>& pairs) {
  constexpr int H = Shape<N>::kHalves;
  Half gm[H];
  Block rowGm[H], rowX[H], rowY[H], rowZ[H], colX[H], colY[H], colZ[H];
  const Half gv = _mm_set1_pd(g);
#pragma GCC unroll 8
  for (int h = 0; h < H; ++h) {
    // G·m[k] once per k: the formula groups it as (G·m[k])·(x[j] − x[k]).
    gm[h] = _mm_mul_pd(gv, LoadHalf<N>(&s.mass[1], h));
    rowGm[h] = RowsOf(gm[h]);
    rowX[h] = RowsOf(p.x[h]);
    rowY[h] = RowsOf(p.y[h]);
    rowZ[h] = RowsOf(p.z[h]);
    colX[h] = ColumnsOf(p.x[h]);
    colY[h] = ColumnsOf(p.y[h]);
    colZ[h] = ColumnsOf(p.z[h]);
  }
  const Half zero = _mm_setzero_pd();
  const Half half = _mm_set1_pd(0.5);
  const Half dtv = _mm_set1_pd(dt);
  // v := ((ap + a)·0.5·dt) + v; then ap := a.
  auto kick = [&](BodyArray& vel, BodyArray& accPrev, BodyArray& acc, Half a, int h) {
    const Half sum = _mm_add_pd(LoadHalf<N>(&accPrev[1], h), a);
    const Half v = _mm_add_pd(_mm_mul_pd(_mm_mul_pd(sum, half), dtv), LoadHalf<N>(&vel[1], h));
    StoreHalf<N>(&acc[1], h, a);
    StoreHalf<N>(&vel[1], h, v);
    StoreHalf<N>(&accPrev[1], h, a);
  };

  // With an odd count the last half L holds one body, and a block against it would leave half
  // its lanes idle. Instead one block holds both directions of the pairs (2a, 2L), (2a + 1, 2L):
  // lanes [(k 2a, j 2L), (k 2L, j 2a), (k 2a + 1, j 2L), (k 2L, j 2a + 1)], whose q is block
  // (a, L) as it stands (its second and fourth lanes repeat the pairs of the first and third).
  constexpr int L = H - 1;
  constexpr bool kLone = !Shape<N>::Full(L);
  constexpr int kSecond = 0xA;  // blend mask of lanes 1 and 3
  Block loneX[H], loneY[H], loneZ[H];
  auto lonePairs = [&](int a) {
    const Block gmk = _mm256_blend_pd(rowGm[a], rowGm[L], kSecond);
    const Block q = pairs.q[a][L];
    auto terms = [&](const Block& rows, const Block& lone) {
      const Block xj = _mm256_blend_pd(lone, rows, kSecond);
      const Block xk = _mm256_blend_pd(rows, lone, kSecond);
      return _mm256_div_pd(_mm256_mul_pd(gmk, _mm256_sub_pd(xj, xk)), q);
    };
    loneX[a] = terms(rowX[a], colX[L]);
    loneY[a] = terms(rowY[a], colY[L]);
    loneZ[a] = terms(rowZ[a], colZ[L]);
  };

  // Half by half, so that the first bodies are done (and the next step can start on them)
  // while the divider still works on the last ones.
#pragma GCC unroll 8
  for (int B = 0; B < H; ++B) {
    Half ax = zero, ay = zero, az = zero;
#pragma GCC unroll 8
    for (int A = 0; A < H; ++A) {
      if (A == B) {
        if (!Shape<N>::Full(A))
          continue;
        // Lane 0: body 2A pulled by 2A + 1; lane 1: body 2A + 1 pulled by 2A.
        const Half gmk = Swapped(gm[A]);
        const Half q = pairs.within[A];
        const Half tx = _mm_div_pd(_mm_mul_pd(gmk, _mm_sub_pd(p.x[A], Swapped(p.x[A]))), q);
        const Half ty = _mm_div_pd(_mm_mul_pd(gmk, _mm_sub_pd(p.y[A], Swapped(p.y[A]))), q);
        const Half tz = _mm_div_pd(_mm_mul_pd(gmk, _mm_sub_pd(p.z[A], Swapped(p.z[A]))), q);
        // Each lane takes its one term of this half (k = 2A + 1 for lane 0, k = 2A for lane 1)
        // between those of the halves before and after, where k belongs.
        ax = _mm_sub_pd(ax, tx);
        ay = _mm_sub_pd(ay, ty);
        az = _mm_sub_pd(az, tz);
        continue;
      }
      if (kLone && A == L) {
        // The lone body pulls half B, last of all (k = 2L is the largest k).
        lonePairs(B);
        ax = _mm_sub_pd(ax, _mm_unpackhi_pd(Low(loneX[B]), High(loneX[B])));
        ay = _mm_sub_pd(ay, _mm_unpackhi_pd(Low(loneY[B]), High(loneY[B])));
        az = _mm_sub_pd(az, _mm_unpackhi_pd(Low(loneZ[B]), High(loneZ[B])));
        continue;
      }
      if (kLone && B == L) {
        // Half A pulls the lone body, k = 2A then 2A + 1, in both of its lanes.
        ax = _mm_sub_pd(_mm_sub_pd(ax, _mm_movedup_pd(Low(loneX[A]))),
                        _mm_movedup_pd(High(loneX[A])));
        ay = _mm_sub_pd(_mm_sub_pd(ay, _mm_movedup_pd(Low(loneY[A]))),
                        _mm_movedup_pd(High(loneY[A])));
        az = _mm_sub_pd(_mm_sub_pd(az, _mm_movedup_pd(Low(loneZ[A]))),
                        _mm_movedup_pd(High(loneZ[A])));
        continue;
      }
      // q[j][k] for k in half A (rows) and j in half B (columns); the tables are symmetric.
      const Block q = A < B ? pairs.q[A][B] : Transposed(pairs.q[B][A]);
      const Block tx = _mm256_div_pd(_mm256_mul_pd(rowGm[A], _mm256_sub_pd(colX[B], rowX[A])), q);
      const Block ty = _mm256_div_pd(_mm256_mul_pd(rowGm[A], _mm256_sub_pd(colY[B], rowY[A])), q);
      const Block tz = _mm256_div_pd(_mm256_mul_pd(rowGm[A], _mm256_sub_pd(colZ[B], rowZ[A])), q);
      ax = _mm_sub_pd(_mm_sub_pd(ax, Low(tx)), High(tx));
      ay = _mm_sub_pd(_mm_sub_pd(ay, Low(ty)), High(ty));
      az = _mm_sub_pd(_mm_sub_pd(az, Low(tz)), High(tz));
    }
    kick(s.velX, s.accPrevX, s.accX, ax, B);
    kick(s.velY, s.accPrevY, s.accY, ay, B);
    kick(s.velZ, s.accPrevZ, s.accZ, az, B);
  }
}

template <int N>
bool MovePositionsN(SimulationState& s, double dt) {
  Positions<N> p;
  return MoveBodies<N>(s, dt, p);
}

template <int N>
int MeasureDistancesN(SimulationState& s) {
  PairProducts<N> pairs{};
  return MeasurePairs<N>(s, LoadPositions<N>(s), pairs);
}

template <int N>
void AccelerateAndKickN(SimulationState& s, double dt, double g) {
  PairProducts<N> pairs{};
  LoadPairProducts<N>(s, pairs);
  Accelerate<N>(s, dt, g, LoadPositions<N>(s), pairs);
}

template <int N>
StepFindings WholeStepN(SimulationState& s, double dt, double g) {
  Positions<N> p;
  PairProducts<N> pairs;
  StepFindings found;
  found.tooFast = MoveBodies<N>(s, dt, p);
  found.hitPair = MeasurePairs<N>(s, p, pairs);
  if (!found.tooFast && found.hitPair == 0 && !s.collided && !s.speedLimitHit)
    Accelerate<N>(s, dt, g, p, pairs);
  return found;
}

/// The kernels of each body count, 2..10, by index n − 2.
template <int... Ns>
struct ByCount {
  static constexpr decltype(&MovePositionsN<2>) kMove[] = {MovePositionsN<Ns>...};
  static constexpr decltype(&MeasureDistancesN<2>) kMeasure[] = {MeasureDistancesN<Ns>...};
  static constexpr decltype(&AccelerateAndKickN<2>) kAccelerate[] = {AccelerateAndKickN<Ns>...};
  static constexpr decltype(&WholeStepN<2>) kWhole[] = {WholeStepN<Ns>...};
};
using Kernels = ByCount<2, 3, 4, 5, 6, 7, 8, 9, 10>;

bool InRange(const SimulationState& s) {
  return s.bodyCount >= 2 && s.bodyCount <= kMaxBodies;
}

bool MovePositionsLanes(SimulationState& s, double dt) {
  if (!InRange(s))
    return ScalarKernels().movePositions(s, dt);
  return Kernels::kMove[s.bodyCount - 2](s, dt);
}

int MeasureDistancesLanes(SimulationState& s) {
  if (!InRange(s))
    return ScalarKernels().measureDistances(s);
  return Kernels::kMeasure[s.bodyCount - 2](s);
}

void AccelerateAndKickLanes(SimulationState& s, double dt, double g) {
  if (!InRange(s))
    return ScalarKernels().accelerateAndKick(s, dt, g);
  Kernels::kAccelerate[s.bodyCount - 2](s, dt, g);
}

StepFindings WholeStepLanes(SimulationState& s, double dt, double g) {
  if (!InRange(s))
    return ScalarKernels().wholeStep(s, dt, g);
  return Kernels::kWhole[s.bodyCount - 2](s, dt, g);
}

constexpr StepKernels kLanes = {KELVARA_LANES_NAME, MovePositionsLanes, MeasureDistancesLanes,
                                AccelerateAndKickLanes, WholeStepLanes};

}  // namespace

const StepKernels& KELVARA_LANES_ACCESSOR() {
  return kLanes;
}

}  // namespace kelvara
