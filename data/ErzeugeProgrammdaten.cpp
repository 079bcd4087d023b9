// Writes the data files of the program folder: the material libraries "Baustoffe.qsk",
// "Standard-Baustoffe.qsk", "Rahmex-Baustoffe.qsk", the profile table "Profile.txt" and the
// grades of the model-column method "Baustoffe-MSV.txt".
// Usage: erzeuge_programmdaten <folder>

#include "Baustoffwerte.h"
#include "Walzprofile.h"

#include "platform/core/AtomarSpeichern.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/TMaterial.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace programmdaten;
namespace Materialgesetz = sektra2::Materialgesetz;
using sektra2::TMaterial;

const std::string TrennerName(40, '-');

// Concrete design law: parabola-rectangle with α_cc·f_ck/γ_c, no tensile strength.
TMaterial Bemessungsbeton(const Betonklasse& k)
{
    TMaterial m;
    m.Name = std::string(k.Name) + " Bemessungswerte";
    m.Typ = Materialgesetz::ParabelRechteck;
    m.Beton = true;
    auto& p = m.PRL;
    p[1] = -(AlphaCC * 1000.0 * k.fck) / GammaC;
    p[2] = -k.epsC2;
    p[3] = k.n;
    p[4] = p[1];
    p[5] = -k.epsCu2;
    // The law's dialog needs a rectangle after the parabola: where ε.c2 = ε.cu2 (C90/105) the
    // end strain lies 0.001 mm/m beyond the peak.
    if (p[5] >= p[2]) p[5] = p[2] - 0.001;
    // No tension branch: stress and strain at its peak both 0.
    p[11] = 0.0;
    p[12] = 0.0;
    p[13] = 1.0;
    p[14] = 0.0;
    p[15] = 5.1;
    m.EModul = p[1] * p[3] / p[2];
    m.MWB[1] = 2.5;
    m.MWB[2] = 1.0;
    return m;
}

// Concrete mean-value law for deformations (type 16), tension up to f_ctm at f_ctm/E_cm and
// tension stiffening until the steel yields.
TMaterial Mittelwertbeton(const Betonklasse& k)
{
    TMaterial m;
    m.Name = std::string(k.Name) + " Mittel f Verformung";
    m.Typ = Materialgesetz::BetonEC2;
    m.Beton = true;
    auto& p = m.PEC2;
    p[1] = -k.fcm * 1000.0;
    p[2] = -k.epsC1;
    p[3] = k.Ecm * 1000.0;
    p[4] = 1.1 * p[3] * p[2] / p[1];
    p[11] = k.fctm * 1000.0;
    p[12] = std::nearbyint(k.fctm / (k.Ecm * 1000.0) * 1000.0 * 1e4) / 1e4;
    p[13] = 1.0;
    m.MWB[1] = 2.5;
    m.MWB[2] = 1.0;
    m.MWB[3] = p[12];
    return m;
}

// Bilinear steel law, symmetric in tension and compression.
TMaterial Stahl(const Stahlsorte& s)
{
    TMaterial m;
    m.Name = s.Name;
    m.Typ = Materialgesetz::ParabelRechteck;
    auto& p = m.PRL;
    const double eps = s.f / s.E * 1000.0;
    for (const int b : {0, 10}) {
        const double v = b == 0 ? -1.0 : 1.0;
        p[static_cast<std::size_t>(b + 1)] = v * s.f * 1000.0;
        p[static_cast<std::size_t>(b + 2)] = v * eps;
        p[static_cast<std::size_t>(b + 3)] = 1.0;
        p[static_cast<std::size_t>(b + 4)] = v * s.fEnde * 1000.0;
        p[static_cast<std::size_t>(b + 5)] = v * s.epsEnde;
    }
    m.EModul = p[1] * p[3] / p[2];
    m.MWB[1] = 2.5;
    m.MWB[2] = 1.0;
    return m;
}

// A dividing row of a library: 40 minus signs, no law.
TMaterial Trenner()
{
    TMaterial m;
    m.Name = TrennerName;
    m.Typ = Materialgesetz::Polynom;
    return m;
}

const Betonklasse& Klasse(const char* name)
{
    for (const auto& k : Betonklassen)
        if (std::string(k.Name) == name) return k;
    return Betonklassen[0];
}

const Stahlsorte& Sorte(const char* name)
{
    for (const auto& s : Stahlsorten)
        if (std::string(s.Name) == name) return s;
    return Stahlsorten[0];
}

// A section file with only materials: no polygons or points, groups 0 and 1, one load case
// and the standard parameter block, so that the editor can open it like any section.
bool SchreibeBibliothek(const std::string& datei, const std::string& titel, const std::vector<TMaterial>& liste)
{
    sektra2::QuerschnittsListen q;
    std::string t = titel;
    std::array<double, 21> real{0, -3.5, -2.0, 25.0, 10.0, 0.1, 1.0, 1.0, -5.0, 100.0};
    std::array<int, 21> ganz{0, 0, 1, 10, 1};
    q.BewGr.Add().MatNr = -1;
    q.BewGr.Add().MatNr = -1;
    q.Last.Add().BzgPkt = sektra2::LastBezug::Polygone;
    for (const auto& m : liste) q.Material.Add(std::make_unique<TMaterial>(m));
    const sektra2::DateiInhalt inhalt{q, t, real, ganz};
    const auto bytes = sektra2::SchreibeQuerschnitt(inhalt);

    // The file must read back with every material.
    sektra2::QuerschnittsListen probe;
    std::string pt;
    std::array<double, 21> pr{};
    std::array<int, 21> pg{};
    const auto befund = sektra2::LiesQuerschnitt(bytes, {probe, pt, pr, pg});
    if (befund.Status != sektra2::LeseStatus::Ok || probe.Material.Count() != static_cast<int>(liste.size())) {
        std::fprintf(stderr, "%s: does not read back: %s\n", datei.c_str(), befund.Fehler.Englisch.c_str());
        return false;
    }
    std::string fehler;
    if (!platform::SpeichereAtomar(datei, std::span<const std::uint8_t>(bytes), &fehler)) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        return false;
    }
    return true;
}

int Zehntel(double mm) { return static_cast<int>(std::nearbyint(mm * 10.0)); }

// Header and one row per section: name 1–8 (family, nominal size in 5–8), h 10–13, b 15–17,
// s 19–21, t 23–25, r 27–28, a blank in 9, 14, 18, 22 and 26.
std::string ProfilText()
{
    std::string s = "Profil      h   b   s   t  r  (h, b, r [mm]; s, t [1/10 mm])\n";
    char zeile[64];
    for (const auto& p : Walzprofile) {
        std::snprintf(zeile, sizeof zeile, "%-4s%4d %4d %3d %3d %3d %2d\n", p.Reihe, p.Nenngroesse, p.h, p.b,
                      Zehntel(p.tw), Zehntel(p.tf), p.r);
        s += zeile;
    }
    return s;
}

// One number field of the model-column table: 8 characters, 4 decimals when they fit, else 3.
std::string Feld8(double x)
{
    char f[32];
    std::snprintf(f, sizeof f, "%8.4f", x);
    if (std::string(f).size() > 8) std::snprintf(f, sizeof f, "%8.3f", x);
    return f;
}

// A record of the model-column table: first line with the mark (columns 1–3), the standard
// (4–10), the name (12–51), the kind (53–55) and the tension branch (57–100); second line with
// the compression branch in the same columns.
std::string MSVSatz(bool standard, const std::string& name, bool beton, const std::array<double, 5>& zug,
                    const std::array<double, 5>& druck)
{
    char kopf[64];
    std::snprintf(kopf, sizeof kopf, "%3s%-7s %-40s %-3s ", standard ? "*" : "", "EC2", name.c_str(), beton ? "B" : "S");
    std::string z1 = kopf, z2(56, ' ');
    for (std::size_t k = 0; k < 5; ++k) {
        z1 += Feld8(zug[k]) + (k < 4 ? " " : "");
        z2 += Feld8(druck[k]) + (k < 4 ? " " : "");
    }
    return z1 + "\r\n" + z2 + "\r\n";
}

// "Baustoffe-MSV.txt": EC2 concrete C12/15 … C50/60 with f.cd = 0.85·f.ck/1.5 on the
// parabola-rectangle law (ε.c2, n, ε.cu2; no tension), and B500 with f.yd = 500/1.15 to 25 mm/m;
// C30/37 and B500 are the starred defaults. Stresses in N/mm², strains in mm/m.
std::string MSVText()
{
    std::string s = "// Baustoffe des Modellst\xFCtzenverfahrens (Bemessungswerte EC2)\r\n"
                    "// Spalten: 1-3 Standard (*), 4-10 Norm, 12-51 Name, 53-55 B = Beton, 57-100 f, eps, n, f, eps\r\n"
                    "// 1. Zeile Zugast, 2. Zeile Druckast\r\n";
    for (const auto& k : Betonklassen) {
        if (k.fck > 50.0) continue;
        const double fcd = AlphaCC * k.fck / GammaC;
        s += MSVSatz(std::string(k.Name) == "C30/37", k.Name, true, {0, 0, 0, 0, 0},
                     {-fcd, -k.epsC2, k.n, -fcd, -k.epsCu2});
    }
    const Stahlsorte& b500 = Sorte("B500 Bemessungswerte");
    const double eps = std::nearbyint(500.0 / 1.15 / b500.E * 1e6) / 1e3;   // f.yk / γ.s / E.s = 2.174 mm/m
    s += MSVSatz(true, "B500", false, {b500.f, eps, 1.0, b500.fEnde, b500.epsEnde},
                 {-b500.f, -eps, 1.0, -b500.fEnde, -b500.epsEnde});
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    std::string ordner = argv[1];
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';

    std::vector<TMaterial> bibliothek;
    for (const auto& k : Betonklassen) bibliothek.push_back(Bemessungsbeton(k));
    bibliothek.push_back(Trenner());
    for (const auto& k : Betonklassen) bibliothek.push_back(Mittelwertbeton(k));
    bibliothek.push_back(Trenner());
    bibliothek.push_back(Stahl(Sorte("B500 Bemessungswerte")));
    bibliothek.push_back(Stahl(Sorte("B500 Mittel f Verformung")));
    bibliothek.push_back(Trenner());
    bibliothek.push_back(Stahl(Sorte("Y1770 Bemessungswerte")));
    bibliothek.push_back(Trenner());
    bibliothek.push_back(Stahl(Sorte("S235 Bemessungswerte")));
    bibliothek.push_back(Stahl(Sorte("S355 Bemessungswerte")));

    const bool ok =
        SchreibeBibliothek(ordner + "Baustoffe.qsk", "Baustoffbibliothek", bibliothek) &&
        SchreibeBibliothek(ordner + "Standard-Baustoffe.qsk", "Standard-Baustoffe",
                           {Bemessungsbeton(Klasse("C30/37")), Stahl(Sorte("B500 Bemessungswerte"))}) &&
        SchreibeBibliothek(ordner + "Rahmex-Baustoffe.qsk", "Rahmex-Baustoffe",
                           {Mittelwertbeton(Klasse("C30/37")), Stahl(Sorte("B500 Mittel f Verformung"))}) &&
        platform::SpeichereAtomar(ordner + "Profile.txt", std::string_view(ProfilText())) &&
        platform::SpeichereAtomar(ordner + "Baustoffe-MSV.txt", std::string_view(MSVText()));
    return ok ? 0 : 1;
}
