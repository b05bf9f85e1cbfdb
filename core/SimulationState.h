#pragma once
// The physical model of one simulation window, in SI units.
//
// Per-body arrays have slots 1..11 (slot 0 is never used): bodies 1..n, n = bodyCount <= 10,
// and slot n+1 of the position arrays holds the centre of mass. Pair tables are indexed
// [i][j] with i, j in 1..10.
//
// Threads: the worker writes the bodies, the distance tables, `time` and the physics flags
// while it steps; the main thread touches them only while the worker is paused or blocked in
// a synchronous call. The fields that the main thread may replace while the worker runs
// (time step, its factor and constant, G, and the two time-step switches) are atomics that
// the worker reads once per step.

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace kelvara {

inline constexpr int kMaxBodies = 10;
inline constexpr int kBodySlots = kMaxBodies + 2;  ///< index 0 unused, 1..11 used

using BodyArray = std::array<double, kBodySlots>;
using PairTable = std::array<std::array<double, kMaxBodies + 1>, kMaxBodies + 1>;

inline constexpr double kDefaultGravConst = 6.674e-11;  ///< [N m²/kg²]
inline constexpr double kDefaultDtFactor = 1e-6;
inline constexpr double kDtFactorAfterFault = 2e-6;
inline constexpr double kSpeedLimitSquared = 9e14;  ///< (3·10⁷ m/s)² [m²/s²]

struct SimulationState {
  SimulationState() = default;
  SimulationState(const SimulationState&) = delete;
  SimulationState& operator=(const SimulationState&) = delete;

  bool running = false;                             ///< the worker is resumed and stepping
  int32_t bodyCount = 2;                            ///< n, 2..10
  std::atomic<double> dtFactor{kDefaultDtFactor};   ///< factor of the variable time step rule
  std::atomic<double> dtConstant{0.0};              ///< n² / √(G · mean mass) [s/m^1.5]
  std::atomic<double> timeStep{0.0};                ///< dt [s]
  double time = 0.0;                                ///< simulated time since set-up [s]
  double cmVelX = 0.0, cmVelY = 0.0, cmVelZ = 0.0;  ///< centre-of-mass velocity at set-up [m/s]
  bool paused = false;
  bool collided = false;
  bool speedLimitHit = false;
  bool readyToRun = false;
  bool runStarted = false;
  std::atomic<double> gravConst{kDefaultGravConst};  ///< G [N m²/kg²]
  std::string collisionName1, collisionName2;
  std::atomic<bool> dtAutomatic{true};
  std::atomic<bool> variableTimeStep{false};
  bool arithmeticFault = false;

  BodyArray mass{};                              ///< [kg]
  BodyArray radius{};                            ///< [m]
  BodyArray posX{}, posY{}, posZ{};              ///< [m]; slot n+1 = centre of mass
  BodyArray velX{}, velY{}, velZ{};              ///< [m/s]
  BodyArray accPrevX{}, accPrevY{}, accPrevZ{};  ///< acceleration at the start of the step [m/s²]
  BodyArray accX{}, accY{}, accZ{};              ///< acceleration at the positions reached [m/s²]

  PairTable distSquared{};  ///< [m²]
  PairTable distance{};     ///< [m]

  /// The Name column of the parameters grid as last handed to the state (set-up copies it;
  /// the window refreshes it when a name is edited). Read by the collision test.
  std::array<std::string, kBodySlots> gridName{};
};

/// Puts every field back to its value at window creation.
void ResetToCreationDefaults(SimulationState& s);

}  // namespace kelvara
