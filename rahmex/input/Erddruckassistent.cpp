/*
 * Turns typed soil and wall data into earth-pressure coefficients, clipboard text for the layer
 * table and a coloured picture of the soil profile. The texts are parsed afresh on each call and
 * no result is kept between calls. For the coefficients, BerechneErddruck first holds the fields
 * to their ranges and marks those outside, then computes one result row per φ cell. The picture
 * works independently of this and takes only levels, layer bottoms and φ.
 */
#include "rahmex/input/Erddruckassistent.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <numbers>

#include "platform/core/Pixel.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Eingabefelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Randbemassung.h"

namespace rahmex {

namespace {

double Rad(double grad) { return grad * std::numbers::pi / 180.0; }

// The value held to [min, max]; `aus` tells whether it lay outside.
double Halte(double wert, double min, double max, bool& aus)
{
    // The limits themselves count as inside.
    aus = wert < min || wert > max;
    return std::clamp(wert, min, max);
}

// A field's text held to [min, max] as Halte does; a text that is no number counts as 0 and is
// marked like a value outside.
double HalteFeld(const std::string& text, double teiler, double min, double max, bool& aus)
{
    // The divisor is applied before the range, so min and max refer to the divided value: "50"
    // with teiler 100 is tested as 0.5.
    const std::optional<double> w = LiesEingabeZahl(text);
    const double r = Halte(w ? *w / teiler : 0.0, min, max, aus);
    // The substitute 0 lies inside each range used below, so without this line a text that is no
    // number would not be marked.
    aus = aus || !w;
    return r;
}

std::string Drei(double v) { return std::isfinite(v) ? ZahlZuText(3, 1, v) : std::string(); }

bool Leer(const std::string& s) { return platform::Trimme(s).empty(); }

} // namespace

const std::array<const char*, SchichtSpalten> SchichtTitel{"#",      "Bezeichnung", "Unterkante", "  phi",  "  c.u´",
                                                           "  g",    "  g'",        "max w",      "Teilung"};
const std::array<const char*, SchichtSpalten> SchichtEinheiten{"",       "",      "   m NN", "  [ ° ]", "kN/m²",
                                                               "kN/m³", "kN/m³", "  m",     "[-]"};
const std::array<const char*, 12> AktivTitel{" #",   "Name",  "  k.0", "k.agh", "k.ach", "Tiefe",
                                             "Sig.v", " e.0", "e.agh", "e.min", "e.res", "e.agv"};
const std::array<const char*, 12> AktivEinheiten{"  -",   "    -", "    -", "    -", "    -", " m NN",
                                                 "kN/m²", "kN/m²", "kN/m²", "kN/m²", "kN/m²", "kN/m²"};

std::array<Schichtzeile, 4> BeispielSchichten()
{
    return {Schichtzeile{"Sand, locker gelagert", "-12", "32,5", "", "18", "10", "0,1", "1"},
            Schichtzeile{"Beckenschluff 1", "-15", "", "75", "18", "8", "0,1", "1"},
            Schichtzeile{"Beckenschluff 1", "-20", "", "125", "19", "9", "0,05", "2"},
            Schichtzeile{"Sand, dicht gelagert", "-30", "35", "", "19", "11", "0,05", "4"}};
}

double ErddruckK0(double phiGrad) { return 1.0 - std::sin(Rad(phiGrad)); }

double ErddruckKagh(double phiGrad, double deltaGrad, double alphaGrad, double betaGrad)
{
    const double phi = Rad(phiGrad), delta = Rad(deltaGrad), alpha = Rad(alphaGrad), beta = Rad(betaGrad);
    const double radikand =
        std::sin(phi + delta) * std::sin(phi - beta) / (std::cos(alpha - beta) * std::cos(alpha + delta));
    // The negated comparison catches NaN as well as a negative argument. With φ = 20, β = 30 and
    // the other angles 0, sin(−10°) makes the argument negative.
    if (!(radikand >= 0.0)) return std::nan("");
    // For φ = 30 and all other angles 0 the root argument is 0.5 · 0.5 = 0.25, so n = 1.5 and the
    // result is 0.75 / 2.25 = 0.333.
    const double c = std::cos(phi - alpha), ca = std::cos(alpha), n = 1.0 + std::sqrt(radikand);
    return c * c / (ca * ca * n * n);
}

ErddruckErgebnis BerechneErddruck(const ErddruckFelder& f, const std::vector<std::string>& phi)
{
    ErddruckErgebnis e;
    ErddruckBereiche& rot = e.Rot;
    const double r = HalteFeld(f.DeltaA, 1.0, -1.0, 1.0, rot.DeltaA);
    // Only the mark is wanted from this call and from those for Erhoeht and BetaP; their values do
    // not enter K0 or Kagh.
    HalteFeld(f.Kmin, 1.0, 0.0, 1.0, rot.Kmin);
    HalteFeld(f.Erhoeht, 100.0, 0.0, 1.0, rot.Erhoeht);
    const double alpha = HalteFeld(f.AlphaA, 1.0, -45.0, 45.0, rot.AlphaA);
    const double beta = HalteFeld(f.BetaA, 1.0, -45.0, 45.0, rot.BetaA);
    HalteFeld(f.BetaP, 1.0, -45.0, 45.0, rot.BetaP);
    for (const std::string& zelle : phi) {
        const double p = TextZuZahl(zelle);
        // The wall friction angle follows each layer's φ: r = 0.6667 and φ = 30 give about 20
        // degrees. Each cell yields exactly one row, even an empty one, so results and layer rows
        // share their index.
        const double k0 = ErddruckK0(p), kagh = ErddruckKagh(p, r * p, alpha, beta);
        // Where the root fails, the row gets neither coefficient.
        if (!std::isfinite(kagh) || !std::isfinite(k0))
            e.Zeilen.push_back({});
        else
            e.Zeilen.push_back({Drei(k0), Drei(kagh)});
    }
    return e;
}

std::string SchichtenAlsText(const std::vector<Schichtzeile>& zeilen)
{
    std::string text;
    for (const Schichtzeile& z : zeilen) {
        std::string zeile;
        bool etwas = false;
        for (std::size_t i = 0; i < z.size(); ++i) {
            std::string zelle = platform::Trimme(z[i]);
            // The blank keeps the column in place, and etwas stays false until a cell holds real
            // text. A row without any is dropped, so the rows after it move up.
            if (zelle.empty())
                zelle = " ";
            else
                etwas = true;
            if (i > 0) zeile += '\t';
            zeile += zelle;
        }
        if (etwas) text += zeile + CRLF;
    }
    // This runs over the finished text, so dots in layer names are changed along with the decimal
    // points.
    if (!SpracheEnglisch) ErsetzeText(text, ".", ",");
    return text;
}

std::string SchichtenKopiertText()
{
    return SprachText("Die Daten wurden Excel-konform (mit Komma als" + CRLF +
                          "Dezimaltrennzeichen) in die Zwischenablage kopiert." + CRLF +
                          "Sie können die Werte jetzt in Excel einfügen.",
                      "Data was copied into clipboard, you can paste it into Excel now.");
}

platform::Farbe SchichtFarbe(double phiGrad)
{
    // Blue falls and green a little with φ; each part is held to its byte instead of carrying
    // into the next one.
    const int b = phiGrad < 25.0 ? 256 - platform::TruncPix(1.5 * phiGrad) : 218 - platform::TruncPix(8.0 * (phiGrad - 25.0));
    const int g = 256 - platform::TruncPix(0.7 * phiGrad);
    return platform::RGB(255, std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

void ZeichneBodenprofil(platform::Canvas& c, const BodenprofilEingabe& e, int breite, int hoehe)
{
    const double gok = TextZuZahl(e.GOK), ok = TextZuZahl(e.OK), uk = TextZuZahl(e.UK);
    double tiefste = gok;
    for (const auto& s : e.Schichten)
        if (!Leer(s[0])) tiefste = std::min(tiefste, TextZuZahl(s[0]));
    ZeichneRahmen(c, breite, hoehe, true);
    platform::SetzeStiftFarbe(c, platform::RGB(192, 192, 192), 1);
    // The picture spans both the pile and the soil. Ground level 0, pile from 1 to −10 and a
    // lowest layer bottom of −30 give oben = 1, unten = −30 and a height of 31.
    const double oben = std::max(gok, ok), unten = std::min(uk, tiefste), bereich = oben - unten;
    // The negated test also stops on NaN and keeps the division in zeile away from zero. The frame
    // is already drawn at this point.
    if (!(bereich > 0.0) || !std::isfinite(bereich)) return;
    // Levels grow upwards and pixels downwards: oben lands on row 3 and unten on hoehe − 3, which
    // leaves a margin for the frame.
    auto zeile = [&](double z) { return platform::RoundPix((hoehe - 6) / bereich * (oben - z) + 3.0); };
    // The colour carries over from layer to layer: one without a positive φ takes that of the
    // layer above, or black if none has come yet.
    platform::Farbe fuellung = platform::clBlack;
    double vorher = gok;
    for (const auto& s : e.Schichten) {
        // A row without a bottom leaves vorher unchanged, so the next layer joins directly onto
        // the last one drawn.
        if (Leer(s[0])) continue;
        const double phi = TextZuZahl(s[1]);
        if (phi > 0.0) fuellung = SchichtFarbe(phi);
        c.SetzeBuerste({fuellung, platform::BuersteStil::Solid});
        const double unterkante = TextZuZahl(s[0]);
        c.Rechteck(3, zeile(vorher), breite - 3, zeile(unterkante));
        vorher = unterkante;
    }
}

} // namespace rahmex
