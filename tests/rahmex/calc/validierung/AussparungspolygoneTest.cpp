// Recess polygons, refills and the holes and bars inside them, in every listing order of the
// polygons. A recess polygon lies wholly in solid polygons of its material and prestrain, or the
// check and the frame program's load refuse the section, naming it; at a point the layers present
// are, per material and prestrain, the solid polygons around it less the recess polygons around it;
// a hole takes off one of them (of its group's material, else kind, else a material with a
// modulus), at most what the recess polygons of its class leave of its polygon; a lone bar with the
// net concrete area takes off the layer at it, a refill's too. Each reader (the editor's resultants,
// the frame program's loaded copy, the section values, the stress label at a hole, the check)
// against the layers learnt without the engine (NettoSchichten.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "Aussparungsfixture.h"
#include "NettoSchichten.h"
#include "Sektra2QuerschnittsAufbau.h"
#include "sektra2/analyses/Querschnittswerte.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

namespace rahmex::test {
namespace {

using namespace aussparungen;
namespace ns = nettoschichten;

// Two more concretes for the rings, after those of Baustoff.
enum WeitererBeton { C25 = 3, C45 = 4 };

// The corners k = von … bis (either way) of a regular 24-gon of radius r about the origin, corner k
// at k · 15°.
std::vector<std::pair<double, double>> Bogen(double r, int von, int bis)
{
    std::vector<std::pair<double, double>> e;
    const int schritt = bis >= von ? 1 : -1;
    for (int k = von;; k += schritt) {
        const double w = k * std::numbers::pi / 12.0;
        e.emplace_back(r * std::cos(w), r * std::sin(w));
        if (k == bis) break;
    }
    return e;
}
std::vector<std::pair<double, double>> Kreis(double r) { return Bogen(r, 0, 23); }

// Bars Ø20 at (±y, ±z) in a steel group.
void Stuetzenstaebe(QuerschnittsListen& q, double y, double z)
{
    const int stahl = Gruppe(q, S);
    for (const double zz : {z, -z})
        for (const double yy : {-y, y}) Punkt(q, yy, zz, 3.14, stahl);
}

// A spun-concrete ring: a 24-gon of radius 0.30 m less a recess polygon, a 24-gon of 0.18 m, each
// of its material and prestrain, twelve bars Ø16 on a radius of 0.24 m.
constexpr double VorRing = -0.3;
void Ring(QuerschnittsListen& q, int aussen, double epsAussen, int innen, double epsInnen)
{
    q.Gruppe[Vieleck(q, aussen, Kreis(0.30))].Eps0 = epsAussen;
    q.Gruppe[Vieleck(q, innen, Kreis(0.18), false)].Eps0 = epsInnen;
    const int stahl = Gruppe(q, S);
    for (int k = 0; k < 12; ++k) {
        const double w = (1 + 2 * k) * std::numbers::pi / 12.0;
        Punkt(q, 0.24 * std::cos(w), 0.24 * std::sin(w), 2.01, stahl);
    }
}
void RingC45(QuerschnittsListen& q) { Ring(q, C45, 0.0, C45, 0.0); }
void RingC25AussparungC45(QuerschnittsListen& q) { Ring(q, C25, 0.0, C45, 0.0); }
void RingVorgedehntAussparungOhne(QuerschnittsListen& q) { Ring(q, C45, VorRing, C45, 0.0); }
void RingC25Vorgedehnt(QuerschnittsListen& q) { Ring(q, C25, VorRing, C25, VorRing); }

// A column 30 × 50 cm of the stronger concrete, a recess rectangle 10 × 10 cm of the other concrete
// drawn over it, four bars.
void C30AussparungC17(QuerschnittsListen& q)
{
    Rechteck(q, C30, -0.15, -0.25, 0.15, 0.25);
    Rechteck(q, C, -0.05, -0.05, 0.05, 0.05, false);
    Stuetzenstaebe(q, 0.1, 0.2);
}

// A steel plate 30 × 30 cm, a recess polygon 10 × 10 cm of its steel above its middle refilled by a
// steel polygon prestrained by +0.5 mm/m, a bolt hole of 5 cm² in the fill in a group of the steel
// without prestrain; and the plate as four rectangles around the fill.
void Stahlfuellung(QuerschnittsListen& q)
{
    q.Gruppe[Rechteck(q, S, -0.05, 0.0, 0.05, 0.1)].Eps0 = 0.5;
    Punkt(q, 0.0, 0.03, -5.0, Gruppe(q, S));
}
void StahlplatteFuellungSchraubenloch(QuerschnittsListen& q)
{
    Rechteck(q, S, -0.15, -0.15, 0.15, 0.15);
    Rechteck(q, S, -0.05, 0.0, 0.05, 0.1, false);
    Stahlfuellung(q);
}
void StahlplatteVierRechtecke(QuerschnittsListen& q)
{
    Rechteck(q, S, -0.15, -0.15, -0.05, 0.15);
    Rechteck(q, S, 0.05, -0.15, 0.15, 0.15);
    Rechteck(q, S, -0.05, -0.15, 0.05, 0.0);
    Rechteck(q, S, -0.05, 0.1, 0.05, 0.15);
    Stahlfuellung(q);
}

// A column 40 × 60 cm of the stronger concrete, a core 20 × 20 cm above its middle cut out by a
// recess polygon of its concrete and refilled by a polygon of that concrete prestrained by
// −0.4 mm/m, a duct of 20 cm² in the core in a group of the column's values, four bars; and the
// column as four rectangles around the core.
void Betonkern(QuerschnittsListen& q)
{
    q.Gruppe[Rechteck(q, C30, -0.1, 0.0, 0.1, 0.2)].Eps0 = -0.4;
    Punkt(q, 0.0, 0.1, -20.0, Gruppe(q, C30));
    Stuetzenstaebe(q, 0.15, 0.25);
}
void BetonkernVorgedehntHuellrohr(QuerschnittsListen& q)
{
    Rechteck(q, C30, -0.2, -0.3, 0.2, 0.3);
    Rechteck(q, C30, -0.1, 0.0, 0.1, 0.2, false);
    Betonkern(q);
}
void BetonkernVierRechtecke(QuerschnittsListen& q)
{
    Rechteck(q, C30, -0.2, -0.3, -0.1, 0.3);
    Rechteck(q, C30, 0.1, -0.3, 0.2, 0.3);
    Rechteck(q, C30, -0.1, -0.3, 0.1, 0.0);
    Rechteck(q, C30, -0.1, 0.2, 0.1, 0.3);
    Betonkern(q);
}

// A T of the stronger concrete: a flange 80 × 15 cm (1200 cm²) over a web 30 × 45 cm (1350 cm²), a
// duct 10 × 15 cm across their joint (a recess polygon of their concrete), 100 cm² of it in the
// web and 50 cm² in the flange. Two holes in each part leave 1 cm² of what the duct leaves of it;
// two bars in the web. With one hole of 2 cm² more the flange's holes take off 1151 cm², more
// than its 1150 cm².
void THuellrohr(QuerschnittsListen& q, bool einLochMehr)
{
    Rechteck(q, C30, -0.4, 0.1, 0.4, 0.25);
    Rechteck(q, C30, -0.15, -0.35, 0.15, 0.1);
    Rechteck(q, C30, -0.05, 0.0, 0.05, 0.15, false);
    const int loch = Gruppe(q, C30), stahl = Gruppe(q, S);
    for (const double y : {-0.1, 0.1}) Punkt(q, y, -0.15, -624.5, loch);
    for (const double y : {-0.3, 0.3}) Punkt(q, y, 0.175, -574.5, loch);
    if (einLochMehr) Punkt(q, -0.2, 0.2, -2.0, loch);
    for (const double y : {-0.1, 0.1}) Punkt(q, y, -0.3, 3.14, stahl);
}
void TFlanschStegHuellrohr(QuerschnittsListen& q) { THuellrohr(q, false); }
void TFlanschStegHuellrohrEinLochZuviel(QuerschnittsListen& q) { THuellrohr(q, true); }

// A steel plate 30 × 4 cm lying on a block 40 × 40 cm of the stronger concrete, both solid, a hole
// of 10 cm² where they overlap in a group of a third concrete that nothing else uses.
void PlatteAufBetonLochDrittenBetons(QuerschnittsListen& q)
{
    Rechteck(q, S, -0.15, 0.08, 0.15, 0.12);
    Rechteck(q, C30, -0.2, -0.2, 0.2, 0.2);
    Punkt(q, 0.0, 0.1, -10.0, Gruppe(q, C25));
}

// A steel tube 40 cm across with a wall of 2 cm, filled with the stronger concrete prestrained by
// −0.2 mm/m, six bars Ø20 in the core: the tube a 24-gon less a recess polygon of its steel, or two
// half rings.
void Roehrenkern(QuerschnittsListen& q)
{
    q.Gruppe[Vieleck(q, C30, Kreis(0.18))].Eps0 = -0.2;
    const int stahl = Gruppe(q, S);
    for (int k = 0; k < 6; ++k) {
        const double w = (1 + 4 * k) * std::numbers::pi / 12.0;
        Punkt(q, 0.12 * std::cos(w), 0.12 * std::sin(w), 3.14, stahl);
    }
}
void GefuellteRoehreNetto(QuerschnittsListen& q)
{
    Vieleck(q, S, Kreis(0.20));
    Vieleck(q, S, Kreis(0.18), false);
    Roehrenkern(q);
}
void GefuellteRoehreHalbringe(QuerschnittsListen& q)
{
    for (const auto& [von, bis] : {std::pair{0, 12}, std::pair{12, 24}}) {
        auto e = Bogen(0.20, von, bis);
        const auto innen = Bogen(0.18, bis, von);
        e.insert(e.end(), innen.begin(), innen.end());
        Vieleck(q, S, e);
    }
    Roehrenkern(q);
}

// A section built by baue into lists of its own: after the editor's two empty groups, with the
// materials given.
void BaueFuerSich(QuerschnittsListen& q, void (*baue)(QuerschnittsListen&),
                  const platform::Sammlung<sektra2::TMaterial>* baustoffe = nullptr)
{
    for (int i = 0; i < 2; ++i) q.BewGr.Add().MatNr = -1;
    if (baustoffe != nullptr) platform::HaengeKopienAn(*baustoffe, q.Material);
    baue(q);
}

// What the check says of a section.
enum class Urteil { Angenommen, Aussparungspolygon, Flaechengrenze };

struct Schnitt {
    const char* name;
    void (*baue)(QuerschnittsListen&);
    void (*anders)(QuerschnittsListen&);  // the same without recess polygons, or none
    bool tabelle;                         // the steel as an elastic-plastic point table
    bool netto;                           // the net concrete area
    Urteil urteil;
    int polygon = -1;                     // the polygon refused, as built
    double grenze = 0.0;                  // what the recess polygons leave of it (cm²)
};

const Schnitt Schnitte[] = {
    {"RingC45", RingC45, nullptr, false, false, Urteil::Angenommen},
    {"RingC25AussparungC45", RingC25AussparungC45, nullptr, false, false, Urteil::Aussparungspolygon, 1},
    {"RingVorgedehntAussparungOhne", RingVorgedehntAussparungOhne, nullptr, false, false, Urteil::Aussparungspolygon, 1},
    {"RingC25Vorgedehnt", RingC25Vorgedehnt, nullptr, false, false, Urteil::Angenommen},
    {"C30AussparungC17", C30AussparungC17, nullptr, false, false, Urteil::Aussparungspolygon, 1},
    {"StahlplatteFuellungSchraubenloch", StahlplatteFuellungSchraubenloch, StahlplatteVierRechtecke, true, false,
     Urteil::Angenommen},
    {"BetonkernVorgedehntHuellrohr", BetonkernVorgedehntHuellrohr, BetonkernVierRechtecke, false, false,
     Urteil::Angenommen},
    {"TFlanschStegHuellrohr", TFlanschStegHuellrohr, nullptr, false, false, Urteil::Angenommen},
    {"TFlanschStegHuellrohrEinLochZuviel", TFlanschStegHuellrohrEinLochZuviel, nullptr, false, false,
     Urteil::Flaechengrenze, 0, 1150.0},
    {"PlatteAufBetonLochDrittenBetons", PlatteAufBetonLochDrittenBetons, nullptr, true, false, Urteil::Angenommen},
    {"GefuellteRoehreNetto", GefuellteRoehreNetto, GefuellteRoehreHalbringe, false, true, Urteil::Angenommen},
};

// A section with its polygons listed in an order: ordnung[i] is the polygon (as built) listed i-th.
struct Zeile {
    const Schnitt* schnitt;
    std::vector<int> ordnung;
    std::string name;
};

void PrintTo(const Zeile& z, std::ostream* os)
{
    *os << z.name << " (";
    for (const int i : z.ordnung) *os << ' ' << i;
    *os << " )";
}

// Every listing order of the polygons of the sections that pass.
std::vector<Zeile> Zeilen(bool (*passt)(const Schnitt&))
{
    std::vector<Zeile> z;
    for (const Schnitt& s : Schnitte) {
        if (!passt(s)) continue;
        QuerschnittsListen q;
        BaueFuerSich(q, s.baue);
        int nr = 0;
        for (const std::vector<int>& o : testquer::Reihenfolgen(q.Gruppe.Count()))
            z.push_back(Zeile{&s, o, std::string(s.name) + "_Reihenfolge" + std::to_string(nr++)});
    }
    return z;
}

// The lines of a text, each without the blanks around it.
std::vector<std::string> TextZeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
        const auto a = l.find_first_not_of(' ');
        if (a != std::string::npos) z.push_back(l.substr(a));
    }
    return z;
}

// Whether the line begins with `kopf` followed by no further digit.
bool BeginntMit(const std::string& zeile, const std::string& kopf)
{
    return zeile.rfind(kopf, 0) == 0 &&
           (zeile.size() == kopf.size() || !std::isdigit(static_cast<unsigned char>(zeile[kopf.size()])));
}

// The last number of a line, with a decimal point or comma.
double LetzteZahl(const std::string& zeile)
{
    const auto ende = zeile.find_last_of("0123456789");
    if (ende == std::string::npos) return std::nan("");
    auto anfang = ende;
    auto teil = [&](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '.'; };
    while (anfang > 0 && teil(zeile[anfang - 1])) --anfang;
    std::string zahl = zeile.substr(anfang, ende + 1 - anfang);
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    return std::stod(zahl);
}

class Reihenfolge : public Fixture, public ::testing::WithParamInterface<Zeile> {
protected:
    void WeitereBaustoffe() override
    {
        sektra2::BaustoffListe.Add() = testmat::Parabel(true, -25000.0, -2.0, 2.0, -25000.0, -3.5);
        sektra2::BaustoffListe.Add() = testmat::Parabel(true, -45000.0, -2.0, 2.0, -45000.0, -3.5);
        sektra2::BaustoffListe[C25].Name = "Beton25";
        sektra2::BaustoffListe[C45].Name = "Beton45";
    }
    void SetUp() override
    {
        Beginne("polygone_" + GetParam().name);
        Baue(Sch().baue, Sch().tabelle);
        testquer::Ordne(sektra2::EditorQuerschnitt, GetParam().ordnung);
        sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = Sch().netto ? 1 : 0;
    }

    static const Schnitt& Sch() { return *GetParam().schnitt; }
    // Where the polygon built as i is listed.
    static int Platz(int i)
    {
        const auto& o = GetParam().ordnung;
        return static_cast<int>(std::find(o.begin(), o.end(), i) - o.begin());
    }
    // The layers of the section built by baue, learnt from its polygons as built (Polygone holds
    // them so), once: they do not depend on the listing order.
    static const ns::Zerlegung& Schichtung(void (*baue)(QuerschnittsListen&))
    {
        auto [z, neu] = zerlegungen_.try_emplace(baue);
        if (neu) {
            QuerschnittsListen q;
            BaueFuerSich(q, baue);
            z->second = ns::Zerlege(q);
        }
        return z->second;
    }
    static const ns::Zerlegung& Zerlegung() { return Schichtung(Sch().baue); }
    // The resultants of the layers and of the points of the editor's section.
    static ns::NM Integral(double e0, double kz)
    {
        return ns::Integral(sektra2::EditorQuerschnitt, Zerlegung(), e0, kz, Sch().netto);
    }

private:
    static inline std::map<void (*)(QuerschnittsListen&), ns::Zerlegung> zerlegungen_;
};

void ErwarteWieIntegral(const ns::NM& ist, const ns::NM& soll, const std::string& wo)
{
    EXPECT_NEAR(ist.N, soll.N, 2e-5 * std::abs(soll.N) + 1e-6) << wo;
    EXPECT_NEAR(ist.My, soll.My, 2e-5 * std::abs(soll.N) * 0.3 + 1e-6) << wo;
}

std::string Ebene(double e0, double kz) { return "eps0 = " + std::to_string(e0) + ", kz = " + std::to_string(kz); }

// ---- Sections accepted ----

class Angenommen : public Reihenfolge {};

// The check finds nothing, and neither do the layers.
TEST_P(Angenommen, PruefungNimmtAn)
{
    const ns::Befund b = ns::Pruefe(sektra2::EditorQuerschnitt, Zerlegung());
    ASSERT_TRUE(b.Angenommen()) << "the layers refuse it";
    EXPECT_EQ(sektra2::Rechenmaengel(sektra2::EditorQuerschnitt), "");
}

TEST_P(Angenommen, ResultantenWieDasNettointegral)
{
    for (const auto& [e0, kz] : Ebenen) ErwarteWieIntegral(Editor(e0, kz), Integral(e0, kz), Ebene(e0, kz));
}

// The section file loaded by the frame program, copied into the working section as a bar asks for
// it: compressed and bent with the steel yielding.
TEST_P(Angenommen, RahmenprogrammWieDasNettointegral)
{
    const int index = Geladen("Rahmen");
    ASSERT_GE(index, 0) << ::testing::PrintToString(dialoge.Texte());
    for (const int e : {0, 2}) {
        const auto& [e0, kz] = Ebenen[e];
        ErwarteWieIntegral(Rahmenprogramm(index, e0, kz), Integral(e0, kz), Ebene(e0, kz));
    }
}

// The ideal area, centroid and bending stiffness, gross and, with the net area, net.
TEST_P(Angenommen, QuerschnittswerteWieDasNettointegral)
{
    const QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    const int bezug = q.Gruppe[0].MatNr;
    for (const bool netto : {false, true}) {
        if (netto && !Sch().netto) continue;
        const ns::Ideell i = ns::IdeelleWerte(q, Zerlegung(), netto);
        const double zs = i.ES / i.EA, EIyy = i.EI - i.EA * zs * zs;
        sektra2::Querschnittswerte w;
        ASSERT_TRUE(sektra2::BerechneQuerschnittswerte(
            {netto ? sektra2::QSWerteArt::IdeellNetto : sektra2::QSWerteArt::IdeellBrutto, 0, bezug}, w));
        EXPECT_NEAR(w.A * w.E0, i.EA, 1e-7 * i.EA) << "netto " << netto;
        EXPECT_NEAR(w.Zs, zs, 1e-7) << "netto " << netto;
        EXPECT_NEAR(w.Iyy * w.E0, EIyy, 1e-6 * EIyy) << "netto " << netto;
    }
}

INSTANTIATE_TEST_SUITE_P(Aussparungspolygone, Angenommen,
                         ::testing::ValuesIn(Zeilen([](const Schnitt& s) { return s.urteil == Urteil::Angenommen; })),
                         [](const auto& i) { return i.param.name; });

// ---- Sections refused ----

class Verweigert : public Reihenfolge {
protected:
    // The head of the line that names the fault, in the language given.
    static std::string Kopf(bool englisch)
    {
        const std::string k = std::to_string(Platz(Sch().polygon) + 1);
        if (Sch().urteil == Urteil::Aussparungspolygon)
            return englisch ? "Recess polygon No. " + k : "Aussparungspolygon Nr. " + k;
        return englisch ? "Polygon No. " + k + ":" : "Polygon Nr. " + k + ":";
    }
};

// The layers refuse what the table says; the check names it and nothing else, in both languages.
TEST_P(Verweigert, PruefungNenntDenFehler)
{
    const ns::Befund b = ns::Pruefe(sektra2::EditorQuerschnitt, Zerlegung());
    if (Sch().urteil == Urteil::Aussparungspolygon) {
        EXPECT_EQ(b.Ungedeckt, std::vector<int>{Sch().polygon});
        EXPECT_TRUE(b.Ueber.empty());
    } else {
        EXPECT_TRUE(b.Ungedeckt.empty());
        ASSERT_EQ(b.Ueber.size(), 1u);
        EXPECT_EQ(b.Ueber[0].Polygon, Sch().polygon);
        EXPECT_NEAR(b.Ueber[0].Grenze, Sch().grenze, 1e-6);
    }
    for (const bool englisch : {false, true}) {
        sektra2::SpracheEnglisch = englisch;
        const std::vector<std::string> z = TextZeilen(sektra2::Rechenmaengel(sektra2::EditorQuerschnitt));
        sektra2::SpracheEnglisch = false;
        const std::string kopf = Kopf(englisch);
        ASSERT_FALSE(z.empty()) << kopf;
        for (const std::string& l : z) {
            EXPECT_TRUE(BeginntMit(l, kopf)) << l << "\nexpected: " << kopf;
            if (Sch().urteil == Urteil::Flaechengrenze) {
                EXPECT_NEAR(LetzteZahl(l), Sch().grenze, 0.06) << l;
            }
        }
    }
}

// The frame program's load of the file refuses it with the check's words and keeps nothing.
TEST_P(Verweigert, RahmenprogrammLaedtNicht)
{
    EXPECT_LT(Geladen("Rahmen"), 0);
    EXPECT_EQ(sektra2::KSektra2.Count(), 0);
    const std::vector<std::string> texte = dialoge.Texte();
    bool genannt = false;
    for (const std::string& t : texte)
        for (const std::string& l : TextZeilen(t)) genannt = genannt || BeginntMit(l, Kopf(false));
    EXPECT_TRUE(genannt) << Kopf(false) << " in " << ::testing::PrintToString(texte);
}

INSTANTIATE_TEST_SUITE_P(Aussparungspolygone, Verweigert,
                         ::testing::ValuesIn(Zeilen([](const Schnitt& s) { return s.urteil != Urteil::Angenommen; })),
                         [](const auto& i) { return i.param.name; });

// ---- Holes ----

class Loecher : public Reihenfolge {};

// The stress labels at the holes (the drawing labels the extremes of each group): the stress of
// the layer the hole takes off, not its group's.
TEST_P(Loecher, SpannungsmarkeDerSchicht)
{
    const double e0 = -0.8, ky = 0.3, kz = 2.0;
    const QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    const std::vector<std::vector<std::string>> marken = Spannungsmarken(e0, ky, kz);
    int beschriftet = 0;
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const sektra2::TPkt& pk = q.Pkt[i];
        const std::vector<std::string>& m = marken[static_cast<std::size_t>(i)];
        if (pk.BewGr <= 0 || !(pk.Flaeche < 0.0) || m.empty()) continue;
        ++beschriftet;
        const sektra2::TBewGr& g = q.BewGr[pk.BewGr];
        const ns::Lochwahl l = ns::Lochschicht(q, Zerlegung().Polygone, pk.yReal, pk.zReal, g);
        ASSERT_EQ(l.Befund, ns::Lochbefund::InSchicht) << "point " << i;
        const double sigma = q.Material[l.K.Mat].Sigma(e0 + l.K.Eps0 + (ky + l.K.ky) * pk.yReal + (kz + l.K.kz) * pk.zReal);
        const std::string erwartet = sektra2::ZahlZuTextSprache(2, 1, sigma / 1000.0) + " N/mm²";
        EXPECT_NE(std::find(m.begin(), m.end(), erwartet), m.end())
            << "point " << i << ": " << erwartet << " among " << ::testing::PrintToString(m);
        const std::string eigene =
            sektra2::ZahlZuTextSprache(2, 1, q.Material[g.MatNr].Sigma(Dehnung(g, e0, ky, kz, pk)) / 1000.0) + " N/mm²";
        if (eigene != erwartet) {
            EXPECT_EQ(std::find(m.begin(), m.end(), eigene), m.end()) << "point " << i << ": " << eigene;
        }
    }
    EXPECT_GT(beschriftet, 0) << "no hole labelled";
}

bool MitLoch(const Schnitt& s)
{
    if (s.urteil != Urteil::Angenommen) return false;
    QuerschnittsListen q;
    BaueFuerSich(q, s.baue);
    return std::any_of(q.Pkt.begin(), q.Pkt.end(), [](const auto& p) { return p->BewGr > 0 && p->Flaeche < 0.0; });
}

INSTANTIATE_TEST_SUITE_P(Aussparungspolygone, Loecher, ::testing::ValuesIn(Zeilen(MitLoch)),
                         [](const auto& i) { return i.param.name; });

// ---- The same without recess polygons ----

class ZweiteBeschreibung : public Reihenfolge {};

// The section described without recess polygons: its layers give what the layers of the section
// give, and the editor's resultants of either description equal them.
TEST_P(ZweiteBeschreibung, GleicheResultanten)
{
    QuerschnittsListen anders;
    BaueFuerSich(anders, Sch().anders, &sektra2::BaustoffListe);
    EXPECT_TRUE(std::none_of(anders.Gruppe.begin(), anders.Gruppe.end(),
                             [](const auto& g) { return g->Polygonart == sektra2::Polygonarten::Aussparung; }));
    const ns::Zerlegung& z = Schichtung(Sch().anders);
    std::vector<ns::NM> soll;
    for (const auto& [e0, kz] : Ebenen) {
        soll.push_back(ns::Integral(anders, z, e0, kz, Sch().netto));
        ErwarteWieIntegral(Integral(e0, kz), soll.back(), "the layers, " + Ebene(e0, kz));
        ErwarteWieIntegral(Editor(e0, kz), soll.back(), "the editor, " + Ebene(e0, kz));
    }
    Baue(Sch().anders, Sch().tabelle);
    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = Sch().netto ? 1 : 0;
    for (std::size_t e = 0; e < std::size(Ebenen); ++e) {
        const auto& [e0, kz] = Ebenen[e];
        ErwarteWieIntegral(Editor(e0, kz), soll[e], "the editor's second description, " + Ebene(e0, kz));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Aussparungspolygone, ZweiteBeschreibung,
    ::testing::ValuesIn(Zeilen([](const Schnitt& s) { return s.urteil == Urteil::Angenommen && s.anders != nullptr; })),
    [](const auto& i) { return i.param.name; });

// ---- The net area made ----

class Nettoflaeche : public Reihenfolge {};

// "Create net area" gives every lone bar a recess point in a group of the values of the layer at
// it, a refill's too; with the setting off the section then calculates as with the setting on
// before.
TEST_P(Nettoflaeche, ErzeugenNimmtDieFuellungAb)
{
    QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    std::vector<ns::NM> vorher;
    for (const auto& [e0, kz] : Ebenen) vorher.push_back(Integral(e0, kz));
    const int punkte = q.Pkt.Count();
    std::vector<int> staebe;
    for (int i = 0; i < punkte; ++i)
        if (q.Pkt[i].BewGr > 0 && q.Pkt[i].Flaeche > 0.0) staebe.push_back(i);
    ASSERT_FALSE(staebe.empty());

    dialoge.Antworte(platform::mrYes);
    const std::string bericht = sektra2::ErzeugeAussparungen();
    EXPECT_NE(bericht.find(std::to_string(staebe.size()) + " Aussparungen erzeugt."), std::string::npos) << bericht;
    ASSERT_EQ(q.Pkt.Count(), punkte + static_cast<int>(staebe.size()));
    for (const int i : staebe) {
        const sektra2::TPkt& s = q.Pkt[i];
        const auto da = ns::Schichten(Zerlegung().Polygone, s.yReal, s.zReal);
        ASSERT_EQ(da.size(), 1u) << "bar " << i;
        const auto p = std::find_if(q.Pkt.begin() + punkte, q.Pkt.end(), [&](const auto& a) {
            return std::fabs(a->yReal - s.yReal) < 1e-9 && std::fabs(a->zReal - s.zReal) < 1e-9;
        });
        ASSERT_NE(p, q.Pkt.end()) << "bar " << i;
        EXPECT_EQ((*p)->Flaeche, -s.Flaeche) << "bar " << i;
        const sektra2::TBewGr& g = q.BewGr[(*p)->BewGr];
        EXPECT_EQ(g.MatNr, da[0].K.Mat) << "bar " << i;
        EXPECT_TRUE(ns::GleicheVordehnung(da[0].K, g.Eps0, g.ky, g.kz)) << "bar " << i << ": eps0 = " << g.Eps0;
    }

    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 0;
    for (std::size_t e = 0; e < std::size(Ebenen); ++e) {
        const auto& [e0, kz] = Ebenen[e];
        const ns::NM r = Editor(e0, kz);
        ErwarteWieIntegral(r, vorher[e], "before, " + Ebene(e0, kz));
        ErwarteWieIntegral(r, ns::Integral(q, Zerlegung(), e0, kz, false), "made, " + Ebene(e0, kz));
    }
}

INSTANTIATE_TEST_SUITE_P(Aussparungspolygone, Nettoflaeche,
                         ::testing::ValuesIn(Zeilen([](const Schnitt& s) {
                             return s.urteil == Urteil::Angenommen && s.netto;
                         })),
                         [](const auto& i) { return i.param.name; });

} // namespace
} // namespace rahmex::test
