/*
 * Builds the points and memo texts behind two plots: stress-strain laws of the steel layers and
 * concrete rings, and functions of temperature with their tables. SBBaustoffKurve takes its
 * temperatures from s.Feld, so that field has to be computed first, while SBFaktoren works at a
 * typed temperature. Both pick the curve by a list index and, where a law is wanted, fill a
 * TMaterial and copy its points into an SBKurve. The material's points are read from index 1,
 * whereas X and Y count from 0.
 */
#include "rahmex/sections/SchleuderbetonDiagramme.h"

#include <algorithm>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Brandgesetze.h"
#include "rahmex/model/Brandkennwerte.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/SchleuderbetonSeite.h"
#include "rahmex/sections/SchleuderbetonTexte.h"
#include "sektra2/engine/TMaterial.h"

namespace rahmex {

namespace {

constexpr int StahlPunkte = 49, BetonPunkte = 42;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// Steel law of layer L at T into M; its report.
std::string StahlGesetz(const SBSeite& p, int L, double T, sektra2::TMaterial& M)
{
    return BerechneMaterialgesetzStahl(M, T, L == 1 ? p.Stahl1 : p.Stahl2, L == 1 ? p.KaltWarm1 : p.KaltWarm2);
}

// fcd is set to the strength of the chosen class and then handed on together with M; the value it
// holds after the call is the one SBFaktoren prints as f.cd,T.
std::string BetonGesetz(const SBSeite& p, double T, sektra2::TMaterial& M, double& fcd)
{
    fcd = BetonfestigkeitSB(p.Beton);
    return BerechneMaterialgesetzBeton(M, fcd, T, p.Zuschlag);
}

// Appends to X and Y but replaces Text, so after a run over several rings the memo holds the
// report of the last one.
void RingGesetz(const EditorSeiten& s, int i, SBKurve& k, bool block)
{
    double r = 0.0, fcd = 0.0;
    sektra2::TMaterial M;
    k.Text = BetonGesetz(s.SB, SBTemperaturRing(s, i, r), M, fcd);
    // An extra point with zero stress at the law's first strain makes each ring start from the
    // axis; three rings give 3 · 43 = 129 points.
    if (block) {
        k.X.push_back(-M.px[1]);
        k.Y.push_back(0.0);
    }
    for (int j = 1; j <= BetonPunkte; ++j) {
        k.X.push_back(-M.px[U(j)]);
        k.Y.push_back(-M.py[U(j)] / 1000.0);
    }
}

// Point lines of a law and its curve (stress in N/mm²).
void Punkte(const sektra2::TMaterial& M, int anzahl, SBKurve& k)
{
    for (int j = 1; j <= anzahl; ++j) {
        const double x = M.px[U(j)], y = M.py[U(j)] / 1000.0;
        k.Text += ZahlZuTextFest(8, 3, x) + " mm/m  " + ZahlZuTextFest(10, 3, y) + " N/mm²" + CRLF;
        k.X.push_back(x);
        k.Y.push_back(y);
    }
}

} // namespace

SBKurve SBBaustoffKurve(const EditorSeiten& s, int eintrag, bool nurZug)
{
    SBKurve k;
    if (eintrag < 0) return k;
    const int n = std::min(SBRingAnzahl(s.SB), MaxSBRinge);
    if (eintrag <= 1) {
        k.StahlWahl = true;
        double r = 0.0;
        sektra2::TMaterial M;
        k.Text = StahlGesetz(s.SB, eintrag + 1, SBTemperaturLage(s, eintrag + 1, r), M);
        for (int j = 1; j <= StahlPunkte; ++j) {
            k.X.push_back(M.px[U(j)]);
            k.Y.push_back(M.py[U(j)] / 1000.0);
        }
        if (nurZug) {
            // X and Y keep all 49 entries: indices 46 to 48 collapse onto point 45 and indices 0
            // to 24 onto the origin, which leaves 25 to 45 as the visible branch.
            for (int j = StahlPunkte - 3; j < StahlPunkte; ++j) {
                k.X[U(j)] = k.X[U(StahlPunkte - 4)];
                k.Y[U(j)] = k.Y[U(StahlPunkte - 4)];
            }
            for (int j = 0; j < 25; ++j) k.X[U(j)] = k.Y[U(j)] = 0.0;
        }
        return k;
    }
    // With a single ring the list has no entry for all rings, so index 2 is that ring itself and
    // the loop runs once.
    if (eintrag == 2) {
        for (int i = 1; i <= n; ++i) RingGesetz(s, i, k, true);
        return k;
    }
    if (eintrag - 2 <= n) RingGesetz(s, eintrag - 2, k, false);
    return k;
}

std::vector<std::string> SBFaktorTexte()
{
    // The position selects the case in SBFaktoren: 0 to 4 are functions of temperature, 5 the
    // concrete law, 6 and 7 the steel laws. A text inserted in between shifts them.
    return {"Abminderung für Betonfestigkeit f.ck", "Dehnung eps.c1", "Dehnung eps.cu", "Temperaturdehnung Beton",
            "Temperaturdehnung Stahl", "Materialgesetz Beton", "Materialgesetz Stahl (1. Lage)",
            "Materialgesetz Stahl (2. Lage)"};
}

double SBFaktorTemperatur(const std::string& text)
{
    const double T = TextZuZahl(text);
    return T <= 20.0 ? 20.0 : std::min(T, 1200.0);
}

SBKurve SBFaktoren(const EditorSeiten& s, int eintrag, const std::string& temperatur)
{
    const std::vector<std::string> texte = SBFaktorTexte();
    SBKurve k;
    if (eintrag < 0 || eintrag >= static_cast<int>(texte.size())) return k;
    const SBSeite& p = s.SB;
    const double T = SBFaktorTemperatur(temperatur);
    const int K = p.Zuschlag;
    k.Text = texte[U(eintrag)] + CRLF;
    auto wert = [&](double t) {
        switch (eintrag) {
        case 0: return FestigkeitsfaktorBetonT(K, t);
        case 1: return EpsC1BetonT(K, t);
        case 2: return GrenzdehnungBetonT(t);
        case 3: return ThermischeDehnungBeton(K, t);
        default: return ThermischeDehnungStahl(p.Stahl1, t);
        }
    };
    if (eintrag <= 4) {
        k.Text += "   für T = " + platform::Trimme(ZahlZuText(1, 0, T));
        switch (eintrag) {
        case 0:
            k.Text += "°C   f = " + ZahlZuText(4, 0, wert(T)) + CRLF + "   für " + SBZuschlagText(K) + CRLF +
                      "Temperatur Abminderung Beton" + CRLF;
            break;
        case 1:
            k.Text += "°C   eps.c1 = " + ZahlZuText(3, 0, wert(T)) + " mm/m" + CRLF + "Temperatur Dehnung Eps.c1" + CRLF;
            break;
        case 2:
            k.Text += "°C   eps.u = " + ZahlZuText(3, 1, wert(T)) + CRLF + "Temperatur Dehnung Eps.cu" + CRLF;
            break;
        case 3:
            k.Text += "°C   eps.T,b = " + ZahlZuText(3, 1, wert(T)) + CRLF + "Temperatur Temp.-Dehnung Beton" + CRLF;
            break;
        default:
            k.Text += "°C   eps.T,s = " + ZahlZuText(3, 1, wert(T)) + CRLF +
                      "Temperatur Temp.-Dehnung Stahl (1. Lage)" + CRLF;
            break;
        }
        // The 25 rows run 20, 50, 100 and so on to 1200 °C; the first would be 0 °C and is raised
        // to 20.
        for (int i = 0; i <= 24; ++i) {
            const double t = i == 0 ? 20.0 : 50.0 * i, w = wert(t);
            k.Text += ZahlZuTextFest(8, 0, t) + "°C" +
                      (eintrag == 0 ? ZahlZuTextFest(8, 3, w) : ZahlZuTextFest(10, 3, w) + " mm/m") + CRLF;
            k.X.push_back(t);
            k.Y.push_back(w);
        }
        return k;
    }
    sektra2::TMaterial M;
    if (eintrag == 5) {
        double fcd = 0.0;
        k.Text += "   f.cd   = " + ZahlZuText(3, 1, BetonfestigkeitSB(p.Beton)) + " N/mm², bei T = 20°C" + CRLF;
        // fcd is 0 until this call, so the f.cd,T line has to follow it; the returned report is
        // dropped in favour of the point table.
        BetonGesetz(p, T, M, fcd);
        k.Text += "   f.cd,T = " + ZahlZuText(3, 1, fcd) + " N/mm², bei T = " + ZahlZuText(0, 0, T) + "°C" + CRLF;
        Punkte(M, BetonPunkte, k);
        return k;
    }
    StahlGesetz(p, eintrag - 5, T, M);
    Punkte(M, StahlPunkte, k);
    return k;
}

} // namespace rahmex
