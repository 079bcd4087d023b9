#pragma once

#include "sektra2/engine/KurvenAusgabe.h"

#include <vector>

// Families of moment-curvature lines shown as a net in the 3-D viewer or as a plane chart.
namespace sektra2 {

// The net of lines (k.ges, M.ges per point, all lines of equal length) over their parameters:
// points (k, parameter, M) line by line, seven axis points behind them (k extremes, the
// parameter range pMin..pMax, M extremes, the origin; the extremes include 0), six axis lines
// from the origin and the quadrilaterals between neighbouring lines.
Netz3D BaueMkNetz(const std::vector<std::vector<double>>& kges, const std::vector<std::vector<double>>& Mges,
                  const std::vector<double>& Parameter, double pMin, double pMax);

// M-k-N diagram: AnzN lines from Nmin to Nmax at the zero-line angle alpha; Nur2D draws a plane
// chart with a legend, otherwise the net goes to the 3-D viewer.
void BerechneMkNDiagramm(int AnzMk, int AnzN, bool Nur2D, double Nmin, double Nmax, double alpha,
                         const Fortschritt& fortschritt = {});
// M-k-alpha diagram: AnzAlpha lines from alphaMin to alphaMax at the normal force N, to the 3-D viewer.
void BerechneMkNDiagrammFesterWinkel(int AnzMk, int AnzAlpha, double N, double alphaMin, double alphaMax,
                                     const Fortschritt& fortschritt = {});

} // namespace sektra2
