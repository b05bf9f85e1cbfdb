/*
 * Runs, without a window, the set-up that the OK button performs. It takes the page's choices into
 * the view, runs the input stage, and then prepares the converted state in a fixed order:
 * distances, scale, radii, origin, centre of mass, start accelerations and arrow scales. It
 * finishes by marking the state ready to run.
 */
#include "setup/HeadlessSetup.h"

#include "core/GridNumber.h"
#include "core/Physics.h"
#include "view/Projection.h"

namespace kelvara {

bool SetUpSimulation(ParameterPage& page, SimulationState& s, ViewSettings& view,
                     InputStageFields& fields, CheckReport& report, double& intermediateInterval,
                     const SetupGeometry& geometry, const Separators& sep) {
  // The orbit projection colour and the anchor choices are set before the input stage, so they
  // stay set even when a check fails.
  view.orbitProjectionColour =
      page.blackBackground ? RgbColour(176, 153, 153) : RgbColour(80, 80, 80);
  view.anchorCentreOfMass = page.anchorCentreOfMassItem;
  view.anchorBody = page.anchorBodyItem;
  s.bodyCount = page.bodyCount;

  if (!RunInputStage(page, s, view, fields, report, sep))
    return false;

  view.foregroundColour = page.blackBackground ? RgbColour(255, 255, 255) : RgbColour(0, 0, 0);
  view.enlargeSmallBodies = !page.scaledSize;
  view.showGraphs = page.graphs;
  view.showCoordinateSystem = page.coordinateSystem;
  view.showStellarBackground = page.stellarBackground;
  // Projection item 0 to 3 becomes plane 1 to 4; item 3 is the 3D view and the only perspective
  // one.
  view.projectionPlane = page.projectionItem + 1;
  view.perspective = page.projectionItem == 3;

  BearbeidInndata(s, view.scale);
  s.paused = false;
  s.collided = false;
  s.speedLimitHit = false;
  s.runStarted = false;

  FinnAvstander(s);
  view.viewWidth = geometry.viewWidth;
  view.viewHeight = geometry.viewHeight;
  // With automatic scale, the computed scale in metres is written back to the page in km.
  if (view.autoScale) {
    view.scale = BeregnSkala(s);
    // The scale field shows the scale it computed, in km.
    page.scaleText = FormatFixedOrScientific(view.scale / 1000, 6, 0, sep.decimal);
  }
  if (!view.perspective)
    FinnSkjermRadier(s, view);
  s.time = 0.0;
  PlaceOrigin(view);

  StoreCentreOfMass(s);
  FinnStartAksel(s);
  FinnAkselSkala(s, view, geometry.clientWidth);
  FinnFartSkala(s, view, geometry.clientWidth);
  // Time is set to zero again after the start-acceleration and arrow-scale steps.
  s.time = 0.0;

  if (s.arithmeticFault) {
    s.dtFactor = kDtFactorAfterFault;
    s.arithmeticFault = false;
  }

  // The default interval of intermediate positions comes from the time step the bodies would get
  // now; the run's own time step is settled at Start.
  const double keptConstant = s.dtConstant;
  const double keptStep = s.timeStep;
  FinnDeltaTKonstant(s);
  FinnDeltaT(s);
  if (intermediateInterval == 0.0)
    intermediateInterval = RoundToOneDigit(s.timeStep * 100000);
  s.dtConstant = keptConstant;
  s.timeStep = keptStep;

  // The colour slot after the last body gets the foreground colour.
  view.bodyColour[s.bodyCount + 1] = view.foregroundColour;
  s.readyToRun = true;
  return true;
}

}  // namespace kelvara
