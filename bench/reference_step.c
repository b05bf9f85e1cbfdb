/* The team's scalar reference step, built unchanged next to our benchmark: its main() is renamed
 * so that the benchmark can call its set-up and step functions directly. */
#define main kelvara_reference_main
#include KELVARA_REFERENCE_STEP_FILE
#undef main

#include "bench/reference_step.h"

static sys_t reference;

void ReferenceInitRing(int n) {
  init_ring(&reference, n, 3600.0);
}

void ReferenceRun(long steps) {
  for (long k = 0; k < steps; k++)
    step(&reference);
}

double ReferenceGravConst(void) {
  return G_SI;
}

double ReferenceTimeStep(void) {
  return reference.dt;
}

void ReferenceBody(int i, struct ReferenceBodyData* out) {
  out->mass = reference.m[i];
  out->radius = reference.rad[i];
  out->x = reference.x[i];
  out->y = reference.y[i];
  out->z = reference.z[i];
  out->vx = reference.vx[i];
  out->vy = reference.vy[i];
  out->vz = reference.vz[i];
}

long ReferenceStops(void) {
  return reference.collisions + reference.speed_viol;
}
