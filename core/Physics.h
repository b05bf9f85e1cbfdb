#pragma once
// Quantities derived from a SimulationState: centre of mass, the conversion of entered bodies
// into the internal frame, distances with the collision test, start accelerations, the time
// step rules and the energies. Every sum runs over bodies 1..n in ascending order, and every
// formula is evaluated in the order written, so results are reproducible bit for bit.

#include "core/SimulationState.h"

namespace kelvara {

struct Vec3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

/// Mass-weighted means of three per-body arrays over bodies 1..n:
/// M = Σ m[i]; a = Σ A[i]·m[i] / M (and b, c alike). Reads the arrays before writing anything,
/// so the result may be stored into slot n+1 of the same arrays.
Vec3 ComputeCentreOfMass(int n, const BodyArray& m, const BodyArray& a, const BodyArray& b,
                         const BodyArray& c);

/// Stores the centre of mass of bodies 1..n in slot n+1 of the position arrays.
void StoreCentreOfMass(SimulationState& s);

/// Set-up conversion: `scale` (the view's window width) and the radii and positions from km to
/// m; positions moved to the centre-of-mass frame; velocities given the centre-of-mass velocity
/// (cmVelX, cmVelY, cmVelZ) while keeping the relative motion.
void BearbeidInndata(SimulationState& s, double& scale);

/// Gives the bodies the centre-of-mass velocity (cmVelX, cmVelY, cmVelZ) again after an edit of
/// the velocities; positions are not touched.
void RecentreVelocities(SimulationState& s);

/// Both distance tables for the current positions and the collision test. Sets `collided` and
/// the names of the last overlapping pair (touching is allowed); never clears `collided`.
void FinnAvstander(SimulationState& s);

/// Records a collision of the pair hitPair = i·16 + j (i < j): sets `collided` and both names.
void NoteCollision(SimulationState& s, int hitPair);

/// The collision test's name of body i: its grid name, or "Body " and the number when empty.
std::string CollisionName(const SimulationState& s, int i);

/// Start acceleration at the current positions into both acceleration arrays.
/// Needs the distance tables of these positions.
void FinnStartAksel(SimulationState& s);

/// dtConstant = n² / √(G · mean mass).
void FinnDeltaTKonstant(SimulationState& s);

/// timeStep = (dtFactor · dtConstant · rmin) · √rmin, with rmin the smallest distance in the
/// distance tables as they stand. A step that is not finite and positive (G zero or negative
/// makes dtConstant infinite or not a number) is not stored: the time step stays as it was and
/// the result is false.
bool FinnDeltaT(SimulationState& s);

/// Whether the stepping loop can run with the time step `dt` [s]: finite and above zero.
bool UsableTimeStep(double dt);

/// The time step FinnDeltaT would store, without storing it.
double ComputeDeltaT(const SimulationState& s);

/// Ek of body i = 0.5 · m · |v|² [J].
double KineticEnergy(const SimulationState& s, int i);
/// Σ Ek over bodies 1..n [J].
double KineticEnergy(const SimulationState& s);
/// Ep = −Σ_{i<j} G·m[i]·m[j] / distance[i][j], each term subtracted in turn [J].
double PotentialEnergy(const SimulationState& s);
/// E = Ep + Ek [J].
double TotalEnergy(const SimulationState& s);
/// |v| of body i [m/s].
double Speed(const SimulationState& s, int i);
/// |a| of body i from the previous-acceleration arrays [m/s²].
double AccelerationMagnitude(const SimulationState& s, int i);

}  // namespace kelvara
