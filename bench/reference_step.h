#pragma once
/* The reference step's bodies and stepping, callable from C++. Bodies are numbered from 0. */

#ifdef __cplusplus
extern "C" {
#endif

/** One body of the reference system: mass [kg], radius [m], position [m], velocity [m/s]. */
struct ReferenceBodyData {
  double mass, radius, x, y, z, vx, vy, vz;
};

/** Sets up the reference's ring of n bodies (a star and n − 1 planets) with dt = 3600 s. */
void ReferenceInitRing(int n);
/** Advances the reference system by that many steps. */
void ReferenceRun(long steps);
/** The gravitational constant of the reference step [N m²/kg²]. */
double ReferenceGravConst(void);
/** The reference system's time step [s]. */
double ReferenceTimeStep(void);
/** Copies body i (0-based) of the reference system. */
void ReferenceBody(int i, struct ReferenceBodyData* out);
/** Collisions and speed-limit violations the reference has counted since its set-up. */
long ReferenceStops(void);

#ifdef __cplusplus
}
#endif
