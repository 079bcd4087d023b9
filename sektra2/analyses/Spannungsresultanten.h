#pragma once

#include <array>
#include <string>
#include <vector>

// The stress-resultant dialog's work: a strain plane from two fibre strains and the zero-line
// angle, the resultants of a plane shown as the editor's result, and a linear series of planes.
namespace sektra2 {

struct Dehnungsebene {
    double eps0 = 0.0, ky = 0.0, kz = 0.0;
};

// The plane with epsC at the compression fibre and epsS at the tension fibre (the outer steel
// point, or with randfasern the concrete edge) for the zero-line angle in degrees. False, with
// a message, when both fibres lie on one line parallel to the zero line.
bool EbeneAusRanddehnungen(double epsC, double epsS, double alphaGrad, bool randfasern, Dehnungsebene& e);
// The plane of the strain index DKZ (clamped to 0..33) and the angle in degrees.
Dehnungsebene EbeneAusDKZ(double dkz, double alphaGrad);
// Integrates the plane, relates it to the reference point of the current load case and shows it
// as the editor's result (kind 1) with the numeric-results text.
void ZeigeResultanten(const Dehnungsebene& e);

// A linear series of n planes from the first to the last; its table and charts.
struct Ebenenreihe {
    std::string Text;
    std::vector<Dehnungsebene> Ebenen;
    std::vector<std::array<double, 3>> Kraefte;   // N, M.y, M.z about the reference point
    std::array<bool, 3> Variiert{};
};
// The count as typed: a whole number; its magnitude, at least 2 and at most 10 000. False,
// with a message, for anything else.
bool LeseEbenenanzahl(const std::string& text, int& n);
Ebenenreihe BerechneEbenenreihe(const Dehnungsebene& erste, const Dehnungsebene& letzte, int n);
// Page 2 with several planes: the table to the text window, the first plane shown, a chart of
// every quantity that varies. False when the count is refused.
bool ZeigeEbenenreihe(const Dehnungsebene& erste, const Dehnungsebene& letzte, const std::string& anzahl);

} // namespace sektra2
