#include "sektra2/engine/Grenzdehnungen.h"

#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

double DehnungAm(int index, double eps0, double ky, double kz)
{
    const TPkt* p = RPktF.Zeiger(index);
    return p != nullptr ? eps0 + ky * p->yReal + kz * p->zReal : eps0;
}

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

bool PruefeGrenzdehnungen(const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton, double eps0,
                          double ky, double kz, int AnzStahl, std::string& Protokoll)
{
    const double alpha = -std::atan2(ky, kz);
    int stahlMax = -1, stahlMin = -1, betonMax = -1, betonMin = -1;
    SucheRandpunkte(Beton, Stahl, AnzBeton, alpha, AnzStahl, stahlMax, stahlMin, betonMax, betonMin);
    const bool mitBeton = AnzBeton > 0;
    const double eBetonOben = DehnungAm(betonMin, eps0, ky, kz);
    const double eBetonUnten = DehnungAm(betonMax, eps0, ky, kz);
    const double eStahlOben = DehnungAm(stahlMin, eps0, ky, kz);
    const double eStahlUnten = DehnungAm(stahlMax, eps0, ky, kz);
    const double f = (EpsBetonDruck - EpsBetonZentrisch) / EpsBetonDruck;
    const double eC = eBetonOben + f * (eBetonUnten - eBetonOben);

    const std::string betonDruckEn = "=> max. compression strain for concrete is exeeded";
    const std::string betonZugEn = "=> max. tensile strain for concrete is exeeded";
    const std::string stahlDruckEn = "=> max. compression strain for steel is exeeded";
    const std::string stahlZugEn = "=> max. tensile strain for steel is exeeded";

    Pruefung p{Protokoll};
    if (mitBeton) {
        p.Melde(eBetonOben < EpsBetonDruck, "=> max. Druckdehnung beim Beton überschritten (Druckseite)", betonDruckEn);
        p.Melde(eBetonOben > EpsBetonZug, "=> max. Zugdehnung beim Beton überschritten (Druckseite)", betonZugEn);
    }
    p.Melde(eStahlOben < EpsStahlDruck, "=> max. Druckdehnung beim Stahl überschritten (Druckseite)", stahlDruckEn);
    p.Melde(eStahlOben > EpsStahlZug, "=> max. Zugdehnung beim Stahl überschritten (Druckseite)", stahlZugEn);
    if (mitBeton) {
        p.Melde(eBetonUnten < EpsBetonDruck, "=> max. Druckdehnung beim Beton überschritten (Zugseite)", betonDruckEn);
        p.Melde(eBetonUnten > EpsBetonZug, "=> max. Zugdehnung beim Beton überschritten (Zugseite)", betonZugEn);
    }
    p.Melde(eStahlUnten < EpsStahlDruck, "=> max. Druckdehnung beim Stahl überschritten (Zugseite)", stahlDruckEn);
    p.Melde(eStahlUnten > EpsStahlZug, "=> max. Zugdehnung beim Stahl überschritten (Zugseite)", stahlZugEn);
    if (mitBeton)
        p.Melde(eC < EpsBetonZentrisch, "=> max. zentrische Druckdehnung beim Beton überschritten",
                "=> max. centric compression strain for concrete is exeeded");
    return p.gueltig;
}

void BerechneRanddehnungen(TRechenwerte& Werte, const std::vector<int>& Beton, const std::vector<int>& Stahl,
                           double eps0, double ky, double kz, int AnzBeton, int AnzStahl)
{
    auto extreme = [&](const std::vector<int>& liste, int anzahl, double& min, double& max) {
        min = 0.0;
        max = 0.0;
        bool erste = true;
        const int n = std::min(anzahl, static_cast<int>(liste.size()));
        for (int i = 0; i < n; ++i) {
            const TPkt* p = RPktF.Zeiger(liste[static_cast<std::size_t>(i)]);
            if (p == nullptr) continue;
            const double e = eps0 + ky * p->yReal + kz * p->zReal;
            if (erste || e < min) min = e;
            if (erste || e > max) max = e;
            erste = false;
        }
    };
    double stahlMin = 0.0;
    extreme(Beton, AnzBeton, Werte.BetonMin, Werte.BetonMax);
    extreme(Stahl, AnzStahl, stahlMin, Werte.StahlMax);
}

} // namespace sektra2
