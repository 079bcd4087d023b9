/*
 * Builds a rectangle with an optional centred recess, or a T-shaped section of flange and web,
 * each with bottom, top and side bars. z grows downwards, so the top edge has the smallest z. Bars
 * are entered with group 1 and polygons with material 1 before either exists; Beende then adds
 * them in the order that makes these numbers true. It also ends the build by saving or by loading
 * with a shift to the chosen reference point.
 */
#include "sektra2/engine/BauerHilfen.h"
#include "sektra2/engine/QuerschnittsBauer.h"

#include <cmath>

namespace sektra2 {

namespace {

// Group 1 of steel (material 0), materials steel and concrete, then save or load.
std::int32_t Beende(const TMaterial& MaterialBeton, const TMaterial& MaterialStahl, const std::string& FileName,
                    double Eps1, double Eps2, double Eps3, double Eps8, double Eps9, std::int32_t Speichern,
                    std::int32_t BzgPkt, double EpsS, double phi, double AbminderungFct, double Vordehnung,
                    double zOben, double hoehe, double* zo, double* zu)
{
    bau::Gruppe(0, Vordehnung);
    bau::Material(MaterialStahl);
    bau::Material(MaterialBeton);
    bau::Abschluss(Eps1, Eps2, Eps3, Eps8, Eps9);
    // When saving, zo and zu are not written; only loading sets them.
    if (Speichern != 0) return bau::Speichere(FileName);
    return bau::LadeMitBezugspunkt(BzgPkt, zOben, hoehe, EpsS, phi, AbminderungFct, zo, zu);
}

} // namespace

std::int32_t CreateRQuerschnitt(double b, double h, double bAussparung, double hAussparung, double d1, double d2,
                                double As1, double As2, double AsSeite, const TMaterial& MaterialBeton,
                                const TMaterial& MaterialStahl, const std::string& FileName, double Eps1, double Eps2,
                                double Eps3, double Eps8, double Eps9, std::int32_t Speichern, std::int32_t BzgPkt,
                                double EpsS, double phi, double AbminderungFct, double Vordehnung, double* zo,
                                double* zu)
{
    bau::Beginne();
    using bau::Punkt;
    // The braces evaluate the calls from left to right, so the corners enter the point list in the
    // order of the outline.
    bau::Polygon(1, Polygonarten::Voll, {Punkt(b / 2, h / 2), Punkt(-b / 2, h / 2), Punkt(-b / 2, -h / 2), Punkt(b / 2, -h / 2)});
    const double bi = bAussparung / 2;
    const double hi = hAussparung / 2;
    // Both sizes must be positive; a recess with only a width or only a height is left out.
    if (bi > 0.0 && hi > 0.0)
        bau::Polygon(1, Polygonarten::Aussparung, {Punkt(bi, hi), Punkt(-bi, hi), Punkt(-bi, -hi), Punkt(bi, -hi)});
    if (As1 > 0.0) {
        Punkt(b / 2 - d1, h / 2 - d1, As1 / 2, 1);
        Punkt(d1 - b / 2, h / 2 - d1, As1 / 2, 1);
    }
    if (As2 > 0.0) {
        // Keeps the top bars off the positions of the bottom bars.
        const double halb = std::fabs(d1 - d2) <= 1e-4 || std::fabs(d1 + d2 - h) <= 1e-4 ? b / 2 * 1.01 : b / 2;
        // With b = 0.3 and d1 = d2 = 0.05, halb is 0.1515 and the top bars lie at y = ±0.1015,
        // while the bottom bars lie at ±0.10.
        Punkt(halb - d2, d2 - h / 2, As2 / 2, 1);
        Punkt(d2 - halb, d2 - h / 2, As2 / 2, 1);
    }
    // Ten bars on the axis y = 0 share AsSeite, the first at the level of the bottom bars and the
    // last at that of the top bars. With h = 0.6 and d1 = d2 = 0.05 they run from z = 0.25 to
    // −0.25 in nine steps.
    if (AsSeite > 0.0)
        for (int i = 0; i <= 9; ++i) Punkt(0.0, (h / 2 - d1) - i * (h - d1 - d2) / 9, AsSeite / 10, 1);
    return Beende(MaterialBeton, MaterialStahl, FileName, Eps1, Eps2, Eps3, Eps8, Eps9, Speichern, BzgPkt, EpsS, phi,
                  AbminderungFct, Vordehnung, -h / 2, h, zo, zu);
}

std::int32_t CreatePBQuerschnitt(double bf, double hf, double bw, double hw, double d1, double d2, double As1,
                                 double As2, double AsSeite, const TMaterial& MaterialBeton,
                                 const TMaterial& MaterialStahl, const std::string& FileName, double Eps1, double Eps2,
                                 double Eps3, double Eps8, double Eps9, std::int32_t Speichern, std::int32_t BzgPkt,
                                 double EpsS, double phi, double AbminderungFct, double Vordehnung, double* zo,
                                 double* zu)
{
    bau::Beginne();
    using bau::Punkt;
    bau::Polygon(1, Polygonarten::Voll, {Punkt(bf / 2, -hf), Punkt(-bf / 2, -hf), Punkt(-bf / 2, 0.0), Punkt(bf / 2, 0.0)});
    // The web begins at z = 0, where the flange ends, so the two solid polygons share an edge
    // without counting area twice.
    bau::Polygon(1, Polygonarten::Voll, {Punkt(-bw / 2, hw), Punkt(bw / 2, hw), Punkt(bw / 2, 0.0), Punkt(-bw / 2, 0.0)});
    if (As1 > 0.0) {
        Punkt(bw / 2 - d1, hw - d1, As1 / 2, 1);
        Punkt(-(bw / 2 - d1), hw - d1, As1 / 2, 1);
    }
    if (As2 > 0.0) {
        Punkt(bf / 2 - d2, d2 - hf, As2 / 2, 1);
        Punkt(-(bf / 2 - d2), d2 - hf, As2 / 2, 1);
    }
    // The same row over the full height: hf = 0.2, hw = 0.4 and d1 = d2 = 0.05 give z from 0.35 to
    // −0.15.
    if (AsSeite > 0.0)
        for (int i = 0; i <= 9; ++i) Punkt(0.0, (hw - d1) - i * (hf + hw - d1 - d2) / 9, AsSeite / 10, 1);
    return Beende(MaterialBeton, MaterialStahl, FileName, Eps1, Eps2, Eps3, Eps8, Eps9, Speichern, BzgPkt, EpsS, phi,
                  AbminderungFct, Vordehnung, -hf, hf + hw, zo, zu);
}

} // namespace sektra2
