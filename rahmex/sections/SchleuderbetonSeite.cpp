/*
 * Turns the typed texts of the fire page into numbers and derives from them the temperature field,
 * the stored section and the lists shown to the user. SBBrandgeometrie, SBRingAnzahl and
 * SBLagenWerte parse the inputs anew on each call, so their results follow the current texts.
 * Temperatures are read from s.Feld, which AktualisiereTemperaturen fills; after a change of
 * geometry or duration it has to run before SBQuerschnittEinlesen or SBTemperaturListen, or these
 * combine new inputs with an old field.
 */
#include "rahmex/sections/SchleuderbetonSeite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Bewehrungsstab.h"
#include "rahmex/model/Brandkennwerte.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/SchleuderbetonTexte.h"

namespace rahmex {

namespace {

double Z(const std::string& t) { return TextZuZahl(t); }

// Linear modulus of the information values, kN/m².
constexpr double SBEModul = 35'000'000.0;

} // namespace

Brandgeometrie SBBrandgeometrie(const SBSeite& p)
{
    Brandgeometrie g;
    g.Da = Z(p.Da);
    g.D2 = p.Form == SBForm::Kreis ? g.Da : Z(p.Da2);
    g.Di = Z(p.Di);
    g.Feuchte = p.Feuchte;
    g.Leitfaehigkeit = p.LF;
    return g;
}

int SBRingAnzahl(const SBSeite& p)
{
    const std::string t = platform::Trimme(p.AnzRinge);
    // Digits alone are accepted, so "-2" and "3.5" give 0, and the limit of six characters keeps
    // stoi within the range of int. The result is not capped; users of the ring slots limit it to
    // MaxSBRinge.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 6) return 0;
    return std::stoi(t);
}

Temperaturbericht AktualisiereTemperaturen(EditorSeiten& s)
{
    // The duration choice counts steps of 30, so a choice of 3 passes 90.
    return BerechneTemperaturfeld(s.Feld, SBBrandgeometrie(s.SB), 30.0 * s.SB.BrandDauer);
}

SBLagenwerte SBLagenWerte(const SBSeite& p, int L)
{
    SBLagenwerte w;
    w.Stahl = L == 1 ? p.Stahl1 : p.Stahl2;
    w.Anzahl = L == 1 ? p.AnzA1 : p.AnzA2;
    w.Abstand = Z(L == 1 ? p.D1 : p.D2);
    w.Vordehnung = Z(L == 1 ? p.EpsV1 : p.EpsV2);
    double a = 0.0, d = 0.0;
    BewehrungsstabWerte(w.Stahl, L == 1 ? p.DMA1 : p.DMA2, a, d);
    // From m² to cm²: a bar of 0.0000785 m² becomes 0.785 cm², and ten of them give a total of
    // 7.85 cm².
    w.Stabflaeche = a * 1e4;
    w.Durchmesser = d;
    w.Gesamt = w.Anzahl * w.Stabflaeche;
    return w;
}

double SBTemperaturLage(const EditorSeiten& s, int L, double& r)
{
    return TemperaturBewehrungslage(s.Feld, SBBrandgeometrie(s.SB), SBLagenWerte(s.SB, L).Abstand, r);
}

double SBTemperaturRing(const EditorSeiten& s, int i, double& r)
{
    return TemperaturRing(s.Feld, SBBrandgeometrie(s.SB), SBRingAnzahl(s.SB), s.SB.RingTeilung, i, r);
}

void SBQuerschnittEinlesen(const EditorSeiten& s, TQuerschnitt& q)
{
    const SBSeite& p = s.SB;
    const Brandgeometrie g = SBBrandgeometrie(p);
    auto& E = q.ExtraVar;
    q.Name = platform::ErsteZeichen(platform::Trimme(s.Name), 100);
    q.Typ = QSTyp::SchleuderbetonTemp;
    // Clearing has to precede every other write to the extra values, since the form, the packed
    // choices and the temperatures all land in them afterwards.
    for (int k = 1; k <= 50; ++k) E[k] = 0.0;
    E[QSForm::Slot] = p.Form;
    q.Breite = g.Da;
    q.Hoehe = g.D2;
    E[16] = g.Di;
    const SBLagenwerte l1 = SBLagenWerte(p, 1), l2 = SBLagenWerte(p, 2);
    q.d1 = l1.Abstand;
    q.d2 = l2.Abstand;
    SBAuswahl a;
    a.BetonKlasse = p.Beton;
    a.Lage[1] = {p.Stahl1, p.KaltWarm1, p.AnzA1, p.DMA1};
    a.Lage[2] = {p.Stahl2, p.KaltWarm2, p.AnzA2, p.DMA2};
    a.BrandDauer = p.BrandDauer;
    a.Ringe = SBRingAnzahl(p);
    PackeSB(q, a);
    E[17] = l1.Vordehnung;
    E[18] = l2.Vordehnung;
    q.v = E[17] != 0.0 || E[18] != 0.0 ? 1 : 0;
    E[19] = p.Zuschlag;
    E[20] = p.Feuchte;
    // The areas of the layers as the sketch labels show them, from the current inputs.
    E[22] = std::trunc(l1.Gesamt * 100.0) / 100.0;
    // Further digits are cut, not rounded: 7.859 cm² is stored as 7.85. An area below 0.01 cm²
    // becomes 0 and then counts as no reinforcement in the steel strain loop below.
    E[23] = std::trunc(l2.Gesamt * 100.0) / 100.0;
    E[26] = p.LF;
    E[8] = p.RingTeilung;
    const double ra = g.Da / 2.0, rb = g.D2 / 2.0, ri = g.Di / 2.0;
    // Ellipse minus circular hole, with the half axes ra (horizontal) and rb (vertical). For ra =
    // rb = 0.3 m and ri = 0.2 m the area is 0.05 · π = 0.157 m², which gives EA of about 5.5
    // million kN.
    q.EA = (ra * rb - ri * ri) * std::numbers::pi * SBEModul;
    q.EI = SBEModul * std::numbers::pi / 4.0 * (ra * rb * rb * rb - ri * ri * ri * ri);
    q.GA = q.EA / 2.4;
    q.zo = q.zu = rb;
    E[4] = GAUnbegrenzt;

    double r = 0.0;
    // Slots 31 and 32 take the two layers and those from 33 on the rings; a slot without a ring
    // keeps 20 °C.
    for (int k = 31; k <= 40; ++k) E[k] = 20.0;
    E[31] = SBTemperaturLage(s, 1, r);
    E[32] = SBTemperaturLage(s, 2, r);
    const int n = std::min(a.Ringe, MaxSBRinge);
    for (int i = 1; i <= n; ++i) E[32 + i] = SBTemperaturRing(s, i, r);

    const int K = p.Zuschlag;
    // At least one pass is made even for a ring count of 0, so that eps[1] and eps[2] are set;
    // ring 1 then uses the 20 °C filled in above.
    const int nr = std::clamp(EntpackeSB(q).Ringe, 1, MaxSBRinge);
    for (int i = 1; i <= nr; ++i) {
        const double T = E[32 + i], e = ThermischeDehnungBeton(K, T);
        // The thermal strain is taken off each ring's limit, and the algebraically largest result
        // over the rings is kept, so -2 wins over -5. Ring 1 assigns instead of comparing, which
        // stops an earlier value in q from surviving.
        const double e1 = GrenzdehnungBetonT(T) - e, e2 = EpsC1BetonT(K, T) - e;
        q.eps[1] = i == 1 ? e1 : std::max(q.eps[1], e1);
        q.eps[2] = i == 1 ? e2 : std::max(q.eps[2], e2);
    }
    bool bewehrt = false;
    for (int L = 1; L <= 2; ++L) {
        if (E[21 + L] <= 0.0) continue;
        // A thermal strain of 6 leaves 14. The first layer with an area assigns and a second one
        // can raise the value; without any reinforcement 20 is set after the loop.
        const double e3 = 20.0 - ThermischeDehnungStahl(L == 1 ? p.Stahl1 : p.Stahl2, E[30 + L]);
        q.eps[3] = bewehrt ? std::max(q.eps[3], e3) : e3;
        bewehrt = true;
    }
    if (!bewehrt) q.eps[3] = 20.0;
    q.eps[4] = q.eps[1];
    q.eps[5] = 100.0;
}

std::vector<std::string> SBStabgroessenTexte(int stahl)
{
    if (stahl == StabArt::Litze)
        return {" 6,9 mm / 0,29 cm²", " 9,3 mm / 0,52 cm²", "11,0 mm / 0,70 cm²", "12,5 mm / 0,93 cm²",
                "12,9 mm / 1,00 cm²", "15,3 mm / 1,40 cm²", "15,7 mm / 1,50 cm²"};
    return {" 8 mm / 0,503 cm²", "10 mm / 0,785 cm²", "12 mm / 1,13 cm²", "14 mm / 1,54 cm²",
            "16 mm / 2,01 cm²",  "20 mm / 3,14 cm²",  "25 mm / 4,91 cm²", "28 mm / 6,16 cm²",
            "32 mm / 8,04 cm²",  "36 mm / 10,2 cm²",  "40 mm / 12,6 cm²", "50 mm / 19,6 cm²"};
}

std::vector<std::string> SBWalzungTexte(int stahl)
{
    if (stahl == StabArt::Litze) return {"kaltgez., Kl. A", "kaltgez., Kl. B"};
    return {"warmgewalzt", "kaltverformt"};
}

int SBStabgroesseNachWechsel(int index, int stahl)
{
    const int n = static_cast<int>(SBStabgroessenTexte(stahl).size());
    // The steel kinds have 12 and 7 sizes, so index 11 becomes 6 on a change to prestressing
    // steel, and -1 becomes 0.
    return std::clamp(index, 0, n - 1);
}

double SBFlaeche(const SBSeite& p)
{
    const Brandgeometrie g = SBBrandgeometrie(p);
    return (g.Da * g.D2 - g.Di * g.Di) / 4.0 * std::numbers::pi;
}

SBTemperaturlisten SBTemperaturListen(const EditorSeiten& s)
{
    SBTemperaturlisten l;
    const SBSeite& p = s.SB;
    const Brandgeometrie g = SBBrandgeometrie(p);
    // The negated comparisons also reject NaN. Both walls are tested because an ellipse can be too
    // thin in one direction alone: 0.6 by 0.4 with a hole of 0.4 gives empty lists.
    if (g.Da * g.D2 == 0.0 || !((g.Da - g.Di) / 2.0 > 0.0) || !((g.D2 - g.Di) / 2.0 > 0.0)) return l;
    std::string& z = l.Zusammenfassung;
    for (int L = 1; L <= 2; ++L) {
        double r = 0.0;
        const double T = SBTemperaturLage(s, L, r);
        const int stahl = L == 1 ? p.Stahl1 : p.Stahl2;
        const std::string lage = std::to_string(L) + ". Bew.-Lage";
        // The order of insertion is the index that SBBaustoffKurve decodes: both layers first,
        // present even without bars, then the entry for all rings, then the single rings.
        l.Baustoffe.push_back(lage + ", T = " + ZahlZuText(0, 0, T) + "°C - " + SBStahlText(stahl));
        z += lage + " r =" + ZahlZuText(4, 0, r) + " m,  T =" + ZahlZuText(0, 0, T) + "°C" + CRLF + "    eps.T =" +
             ZahlZuText(3, 0, ThermischeDehnungStahl(stahl, T)) + " mm/m" + CRLF;
    }
    const int n = SBRingAnzahl(p);
    if (n > 1) l.Baustoffe.push_back("Sigma-Eps-Linien von allen Betonringen");
    for (int i = 1; i <= std::min(n, MaxSBRinge); ++i) {
        double r = 0.0;
        const double T = SBTemperaturRing(s, i, r);
        l.Baustoffe.push_back(std::to_string(i) + ". Ring, T = " + ZahlZuText(0, 0, T) + "°C - " +
                              SBBetonklasseText(p.Beton));
        z += CRLF + std::to_string(i) + ". Betonring r =" + ZahlZuText(4, 0, r) + " m,  T =" + ZahlZuText(0, 0, T) +
             "°C" + CRLF + "    eps.T =" + ZahlZuText(3, 0, ThermischeDehnungBeton(p.Zuschlag, T)) + " mm/m";
    }
    return l;
}

} // namespace rahmex
