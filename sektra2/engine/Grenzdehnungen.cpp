/*
 * Evaluates a strain plane eps0 + ky·y + kz·z at section points and compares it with the strain
 * limits or records its extremes. The check looks at the outermost points in the direction of the
 * gradient, found by SucheRandpunkte, which suffices because the strain is linear. The recording
 * routine instead walks through the given point lists.
 */
#include "sektra2/engine/Grenzdehnungen.h"

#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

// Strain of the plane at a point. An index without a point gives eps0, the strain at the origin.
double DehnungAm(const Rechenkontext& k, int index, double eps0, double ky, double kz)
{
    const TPkt* p = k.Querschnitt.Pkt.Zeiger(index);
    return p != nullptr ? eps0 + ky * p->yReal + kz * p->zReal : eps0;
}

// Collects the outcome of the single checks: protokoll refers to the caller's text, which grows by
// one line per violation, and gueltig stays false after the first one.
struct Pruefung {
    std::string& protokoll;
    bool gueltig = true;

    void Melde(bool ueberschritten, const std::string& de, const std::string& en)
    {
        if (!ueberschritten) return;
        protokoll += SprachText(de, en);
        protokoll += CRLF;
        gueltig = false;
    }
};

} // namespace

bool PruefeGrenzdehnungen(const Rechenkontext& k, const std::vector<int>& Beton, const std::vector<int>& Stahl,
                          int AnzBeton, double eps0, double ky, double kz, int AnzStahl, std::string& Protokoll)
{
    const Grenzwerte& g = k.Stand.Grenzen;
    // Direction of the strain gradient: ky = 0, kz = 1 gives 0, and ky = 1, kz = 0 gives -π/2. A
    // uniform strain also gives 0.
    const double alpha = -std::atan2(ky, kz);
    int stahlMax = -1, stahlMin = -1, betonMax = -1, betonMin = -1;
    SucheRandpunkte(k, Beton, Stahl, AnzBeton, alpha, AnzStahl, stahlMax, stahlMin, betonMax, betonMin);
    const bool mitBeton = AnzBeton > 0;
    const double eBetonOben = DehnungAm(k, betonMin, eps0, ky, kz);
    const double eBetonUnten = DehnungAm(k, betonMax, eps0, ky, kz);
    const double eStahlOben = DehnungAm(k, stahlMin, eps0, ky, kz);
    const double eStahlUnten = DehnungAm(k, stahlMax, eps0, ky, kz);
    // Point C lies at the share f of the way from the compressed to the opposite edge. With limits
    // -3.5 and -2.0, f = 3/7: edge strains -3.5 and 0 give eC = -2.0, just allowed, while a
    // uniform -2.5 gives -2.5 and is reported. BetonDruck must not be 0.
    const double f = (g.BetonDruck - g.BetonZentrisch) / g.BetonDruck;
    const double eC = eBetonOben + f * (eBetonUnten - eBetonOben);

    const std::string betonDruckEn = "=> max. compression strain for concrete is exeeded";
    const std::string betonZugEn = "=> max. tensile strain for concrete is exeeded";
    const std::string stahlDruckEn = "=> max. compression strain for steel is exeeded";
    const std::string stahlZugEn = "=> max. tensile strain for steel is exeeded";

    Pruefung p{Protokoll};
    if (mitBeton) {
        // The comparisons are strict, so a strain exactly at its limit passes.
        p.Melde(eBetonOben < g.BetonDruck, "=> max. Druckdehnung beim Beton überschritten (Druckseite)", betonDruckEn);
        p.Melde(eBetonOben > g.BetonZug, "=> max. Zugdehnung beim Beton überschritten (Druckseite)", betonZugEn);
    }
    p.Melde(eStahlOben < g.StahlDruck, "=> max. Druckdehnung beim Stahl überschritten (Druckseite)", stahlDruckEn);
    p.Melde(eStahlOben > g.StahlZug, "=> max. Zugdehnung beim Stahl überschritten (Druckseite)", stahlZugEn);
    if (mitBeton) {
        p.Melde(eBetonUnten < g.BetonDruck, "=> max. Druckdehnung beim Beton überschritten (Zugseite)", betonDruckEn);
        p.Melde(eBetonUnten > g.BetonZug, "=> max. Zugdehnung beim Beton überschritten (Zugseite)", betonZugEn);
    }
    p.Melde(eStahlUnten < g.StahlDruck, "=> max. Druckdehnung beim Stahl überschritten (Zugseite)", stahlDruckEn);
    p.Melde(eStahlUnten > g.StahlZug, "=> max. Zugdehnung beim Stahl überschritten (Zugseite)", stahlZugEn);
    if (mitBeton)
        p.Melde(eC < g.BetonZentrisch, "=> max. zentrische Druckdehnung beim Beton überschritten",
                "=> max. centric compression strain for concrete is exeeded");
    return p.gueltig;
}

void BerechneRanddehnungen(const Rechenkontext& k, TRechenwerte& Werte, const std::vector<int>& Beton,
                           const std::vector<int>& Stahl, double eps0, double ky, double kz, int AnzBeton,
                           int AnzStahl)
{
    // The first existing point sets both extremes. Without that, strains of -3 and -1 would give a
    // maximum of 0 instead of -1. The count is capped by the list length, and indices without a
    // point are skipped.
    auto extreme = [&](const std::vector<int>& liste, int anzahl, double& min, double& max) {
        min = 0.0;
        max = 0.0;
        bool erste = true;
        const int n = std::min(anzahl, static_cast<int>(liste.size()));
        for (int i = 0; i < n; ++i) {
            const TPkt* p = k.Querschnitt.Pkt.Zeiger(liste[static_cast<std::size_t>(i)]);
            if (p == nullptr) continue;
            const double e = eps0 + ky * p->yReal + kz * p->zReal;
            if (erste || e < min) min = e;
            if (erste || e > max) max = e;
            erste = false;
        }
    };
    // Takes the smallest steel strain, which the lambda delivers but the record does not receive.
    double stahlMin = 0.0;
    extreme(Beton, AnzBeton, Werte.BetonMin, Werte.BetonMax);
    extreme(Stahl, AnzStahl, stahlMin, Werte.StahlMax);
}

} // namespace sektra2
