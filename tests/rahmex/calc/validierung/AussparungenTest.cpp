// A recess, a point of negative area, is one thing wherever it is read: a hole in the solid polygon
// that covers it, in that polygon's material and prestrain. Each section of the table is read by the
// section editor (resultants, stress labels, section values, report) and by the frame program
// (the section file loaded, copied and integrated, alone and as the two ends of a haunch), each
// against an integration without the engine, and the frame program's path equal to the editor's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Aussparungsfixture.h"
#include "NettoStreifen.h"
#include "RechenModell.h"
#include "TestMaterialien.h"
#include "VoutenQuerschnitte.h"
#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "sektra2/analyses/Querschnittswerte.h"
#include "sektra2/editor/AusgabeEingabedaten.h"
#include "sektra2/editor/AusgabeErgebnis.h"
#include "sektra2/engine/DienstArbeitsquerschnitt.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/TextAusgabe.h"

namespace rahmex::test {
namespace {

using sektra2::QuerschnittsListen;

using namespace aussparungen;

// Four bars Ø20 at (±0.1, ±0.2) in a steel group and their recesses in a group of material m with
// the prestrain eps0 (the net concrete area, made while the polygon had those values).
void StaebeMitAussparungen(QuerschnittsListen& q, int m, double eps0)
{
    const int stahl = Gruppe(q, S), loch = Gruppe(q, m, eps0);
    for (const double z : {0.2, -0.2})
        for (const double y : {-0.1, 0.1}) {
            Punkt(q, y, z, 3.14, stahl);
            Punkt(q, y, z, -3.14, loch);
        }
}

// A steel plate 30 × 20 cm with a hole of 50 cm² in a group of concrete, or of the plate's steel.
void PlatteBetonloch(QuerschnittsListen& q)
{
    Rechteck(q, S, -0.15, -0.1, 0.15, 0.1);
    Punkt(q, 0.0, 0.05, -50.0, Gruppe(q, C));
}
void PlatteStahlloch(QuerschnittsListen& q)
{
    Rechteck(q, S, -0.15, -0.1, 0.15, 0.1);
    Punkt(q, 0.0, 0.05, -50.0, Gruppe(q, S));
}

// A column 30 × 50 cm turned to the stronger concrete, prestrained by −0.4 mm/m, after the net
// area; or with the net area made after the change.
void BetonGeaendert(QuerschnittsListen& q)
{
    q.Gruppe[Rechteck(q, C30, -0.15, -0.25, 0.15, 0.25)].Eps0 = -0.4;
    StaebeMitAussparungen(q, C, 0.0);
}
void BetonGeaendertNachher(QuerschnittsListen& q)
{
    q.Gruppe[Rechteck(q, C30, -0.15, -0.25, 0.15, 0.25)].Eps0 = -0.4;
    StaebeMitAussparungen(q, C30, -0.4);
}

// A T: a flange 80 × 15 cm of the stronger concrete over a web 30 × 35 cm; two bars in each and
// their recesses in one group of the web's concrete, or of the flange's.
void ZweiPolygoneEineGruppe(QuerschnittsListen& q, int lochbaustoff)
{
    Rechteck(q, C30, -0.4, 0.1, 0.4, 0.25);
    Rechteck(q, C, -0.15, -0.25, 0.15, 0.1);
    const int stahl = Gruppe(q, S), loch = Gruppe(q, lochbaustoff);
    for (const double z : {0.2, -0.2})
        for (const double y : {-0.1, 0.1}) {
            Punkt(q, y, z, 3.14, stahl);
            Punkt(q, y, z, -3.14, loch);
        }
}
void TEineGruppe(QuerschnittsListen& q) { ZweiPolygoneEineGruppe(q, C); }
void TEineGruppeFlansch(QuerschnittsListen& q) { ZweiPolygoneEineGruppe(q, C30); }

// A steel plate 30 × 4 cm lying on a concrete block 40 × 40 cm, both solid, with a hole of 10 cm²
// of the plate's steel: the plate listed first or second.
void PlatteZuerst(QuerschnittsListen& q)
{
    Rechteck(q, S, -0.15, 0.08, 0.15, 0.12);
    Rechteck(q, C, -0.2, -0.2, 0.2, 0.2);
    Punkt(q, 0.0, 0.1, -10.0, Gruppe(q, S));
}
void PlatteDanach(QuerschnittsListen& q)
{
    Rechteck(q, C, -0.2, -0.2, 0.2, 0.2);
    Rechteck(q, S, -0.15, 0.08, 0.15, 0.12);
    Punkt(q, 0.0, 0.1, -10.0, Gruppe(q, S));
}

// The plate first on a block of the stronger concrete, the hole in a group of the other concrete:
// of the two polygons that cover it, neither of the group's material, the one of the group's kind,
// the block's concrete (not the plate's steel, though its point table's modulus is known before
// the law is prepared).
void PlatteAufC30Betonloch(QuerschnittsListen& q)
{
    Rechteck(q, S, -0.15, 0.08, 0.15, 0.12);
    Rechteck(q, C30, -0.2, -0.2, 0.2, 0.2);
    Punkt(q, 0.0, 0.1, -10.0, Gruppe(q, C));
}

// Concrete 40 × 40 cm with a recess polygon 20 × 20 cm filled by a steel polygon, a bolt hole of
// 25 cm² in the steel in a group of the steel or of the concrete; and the same as four concrete
// rectangles around the steel.
void Verbund(QuerschnittsListen& q, int lochbaustoff)
{
    Rechteck(q, C, -0.2, -0.2, 0.2, 0.2);
    Rechteck(q, C, -0.1, -0.1, 0.1, 0.1, false);
    Rechteck(q, S, -0.1, -0.1, 0.1, 0.1);
    Punkt(q, 0.0, 0.05, -25.0, Gruppe(q, lochbaustoff));
}
void VerbundSchraubenloch(QuerschnittsListen& q) { Verbund(q, S); }
void VerbundSchraubenlochBetongruppe(QuerschnittsListen& q) { Verbund(q, C); }
void VerbundVierRechtecke(QuerschnittsListen& q)
{
    Rechteck(q, C, -0.2, -0.2, -0.1, 0.2);
    Rechteck(q, C, 0.1, -0.2, 0.2, 0.2);
    Rechteck(q, C, -0.1, -0.2, 0.1, -0.1);
    Rechteck(q, C, -0.1, 0.1, 0.1, 0.2);
    Rechteck(q, S, -0.1, -0.1, 0.1, 0.1);
    Punkt(q, 0.0, 0.05, -25.0, Gruppe(q, S));
}

// A plain net section: the column's recesses in a group of its own concrete.
void Netto(QuerschnittsListen& q)
{
    Rechteck(q, C, -0.15, -0.25, 0.15, 0.25);
    StaebeMitAussparungen(q, C, 0.0);
}

struct Fall {
    const char* name;
    bool tabelle;                        // the steel as an elastic-plastic point table
    void (*baue)(QuerschnittsListen&);
    void (*anders)(QuerschnittsListen&); // another description of the same section
    int loch;                            // the hole whose label and report line are read
    std::vector<int> hinweise;           // groups whose recesses take another polygon's values
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// The planes eps(z) = e0 + kz·z (mm/m): compressed, bent both ways, the steel yielding in tension.
constexpr double Ebenen[][2] = {{-1.5, 2.0}, {-1.2, -1.0}, {1.0, 6.0}};

class Aussparung : public Fixture, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override
    {
        Beginne(GetParam().name);
        Baue(GetParam().baue);
    }
    // A new section in the editor, built by baue.
    void Baue(void (*baue)(QuerschnittsListen&)) { Fixture::Baue(baue, GetParam().tabelle); }
};

using nettoschichten::Modul;

// The stress (N/mm²) at the hole: its covering polygon's material under that polygon's prestrain.
double Lochspannung(int loch, double e0, double ky, double kz)
{
    const QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    const sektra2::TPkt& p = q.Pkt[loch];
    const int l = nettostreifen::Loch(q, p.yReal, p.zReal, q.BewGr[p.BewGr]);
    const sektra2::TGruppe& g = q.Gruppe[l];
    return q.Material[g.MatNr].Sigma(Dehnung(g, e0, ky, kz, p)) / 1000.0;
}

TEST_P(Aussparung, ResultantenWieDasNettointegral)
{
    for (const auto& [e0, kz] : Ebenen) {
        const nettostreifen::NM r = nettostreifen::Integral(sektra2::EditorQuerschnitt, e0, kz, false);
        const nettostreifen::NM e = Editor(e0, kz);
        EXPECT_NEAR(e.N, r.N, 2e-5 * std::abs(r.N) + 1e-6) << "eps0 = " << e0 << ", kz = " << kz;
        EXPECT_NEAR(e.My, r.My, 2e-5 * std::abs(r.N) * 0.25 + 1e-6) << "eps0 = " << e0 << ", kz = " << kz;
    }
}

// The section file loaded as the frame program loads it, copied into the working section as every
// bar asks for it: the editor's resultants, to the last digits.
TEST_P(Aussparung, RahmenprogrammWieDerEditor)
{
    const int index = Geladen("Rahmen");
    ASSERT_GE(index, 0) << ::testing::PrintToString(dialoge.Texte());
    for (const auto& [e0, kz] : Ebenen) {
        const nettostreifen::NM e = Editor(e0, kz);
        ASSERT_EQ(Copy_KSektra2_to_RTemp(index, 1.0, 1.0, 1.0), 1);
        const sektra2::TSektra2Querschnitt& k = sektra2::KSektra2[index];
        double N = 0.0, My = 0.0, Mz = 0.0;
        sektra2::ResultantenAusDehnung(N, My, Mz, e0, 0.0, kz, k.PStahl, k.AnzStahl);
        EXPECT_NEAR(N, e.N, 1e-9 * std::abs(e.N) + 1e-9) << "eps0 = " << e0 << ", kz = " << kz;
        EXPECT_NEAR(My, e.My, 1e-9 * std::abs(e.N) + 1e-9) << "eps0 = " << e0 << ", kz = " << kz;
    }
}

// The two ends of a haunch, the section and another description of it: accepted without a word,
// and the section halfway along it is the section.
TEST_P(Aussparung, VouteZweierBeschreibungen)
{
    const int a = Geladen("Anfang");
    if (GetParam().anders != nullptr) Baue(GetParam().anders);
    const int b = Geladen("Ende");
    Baue(GetParam().baue);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    dialoge.Leeren();
    EXPECT_EQ(CheckSektra2Voute(a, b, 0), 1) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    for (const auto& [e0, kz] : Ebenen) {
        const nettostreifen::NM r = nettostreifen::Integral(sektra2::EditorQuerschnitt, e0, kz, false);
        ASSERT_EQ(Copy_KSektra2_to_RTemp_Voutung(a, b, 0.5, 1.0, 1.0, 1.0), 1);
        double N = 0.0, My = 0.0, Mz = 0.0;
        sektra2::ResultantenAusDehnung(N, My, Mz, e0, 0.0, kz, sektra2::KSektra2[a].PStahl, sektra2::KSektra2[a].AnzStahl);
        EXPECT_NEAR(N, r.N, 2e-5 * std::abs(r.N) + 1e-6) << "eps0 = " << e0 << ", kz = " << kz;
        EXPECT_NEAR(My, r.My, 2e-5 * std::abs(r.N) * 0.25 + 1e-6) << "eps0 = " << e0 << ", kz = " << kz;
    }
}

// The stress label of the drawing at the hole: its polygon's stress, as the calculation takes it.
TEST_P(Aussparung, SpannungsmarkeAmLoch)
{
    const int loch = GetParam().loch;
    const double e0 = -0.8, ky = 0.3, kz = 2.0;
    // The labels whose leader starts at the hole (a bar there has its own).
    const std::vector<std::string> amLoch = Spannungsmarken(e0, ky, kz)[static_cast<std::size_t>(loch)];
    const sektra2::TPkt& p = sektra2::PktListe[loch];
    const std::string erwartet = sektra2::ZahlZuTextSprache(2, 1, Lochspannung(loch, e0, ky, kz)) + " N/mm²";
    EXPECT_NE(std::find(amLoch.begin(), amLoch.end(), erwartet), amLoch.end())
        << erwartet << " among " << ::testing::PrintToString(amLoch);
    // Its group's own material would say another stress.
    const sektra2::TBewGr& g = sektra2::BewGrListe[p.BewGr];
    const std::string eigene =
        sektra2::ZahlZuTextSprache(2, 1, sektra2::BaustoffListe[g.MatNr].Sigma(Dehnung(g, e0, ky, kz, p)) / 1000.0) + " N/mm²";
    if (eigene != erwartet) {
        EXPECT_EQ(std::find(amLoch.begin(), amLoch.end(), eigene), amLoch.end()) << eigene;
    }
}

// Section values: the ideal area and bending stiffness of polygons, bars and holes (a hole in its
// polygon's material), against the moduli and the polygons' own sums.
TEST_P(Aussparung, QuerschnittswerteWieDasNettointegral)
{
    const QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    double EA = 0.0, ES = 0.0;
    auto polygone = [&](auto&& f) {
        for (const auto& g : q.Gruppe) {
            const auto e = nettostreifen::Ecken(q, *g);
            const double v = g->Polygonart == sektra2::Polygonarten::Voll ? 1.0 : -1.0;
            const double E = Modul(q.Material[g->MatNr]) * v;
            double a = 0.0, sz = 0.0, izz = 0.0;
            for (std::size_t k = 0; k < e.size(); ++k) {
                const auto [y1, z1] = e[k];
                const auto [y2, z2] = e[(k + 1) % e.size()];
                const double x = y1 * z2 - y2 * z1;
                a += x / 2.0;
                sz += (z1 + z2) * x / 6.0;
                izz += (z1 * z1 + z1 * z2 + z2 * z2) * x / 12.0;
            }
            f(E * std::abs(a), E * (a < 0 ? -sz : sz), E * (a < 0 ? -izz : izz));
        }
    };
    auto punkte = [&](auto&& f) {
        for (int i = 0; i < q.Pkt.Count(); ++i) {
            const sektra2::TPkt& p = q.Pkt[i];
            if (p.BewGr <= 0 || p.Flaeche == 0.0) continue;
            int m = q.BewGr[p.BewGr].MatNr;
            if (p.Flaeche < 0.0) m = q.Gruppe[nettostreifen::Loch(q, p.yReal, p.zReal, q.BewGr[p.BewGr])].MatNr;
            const double a = p.Flaeche / 1e4 * Modul(q.Material[m]);
            f(a, a * p.zReal, a * p.zReal * p.zReal);
        }
    };
    double EI0 = 0.0;
    auto summe = [&](double a, double s, double i) { EA += a, ES += s, EI0 += i; };
    polygone(summe);
    punkte(summe);
    const double zs = ES / EA, EIyy = EI0 - EA * zs * zs;

    sektra2::Querschnittswerte w;
    ASSERT_TRUE(sektra2::BerechneQuerschnittswerte({sektra2::QSWerteArt::IdeellBrutto, 0, C}, w));
    EXPECT_NEAR(w.A * w.E0, EA, 1e-9 * EA);
    EXPECT_NEAR(w.Zs, zs, 1e-9);
    EXPECT_NEAR(w.Iyy * w.E0, EIyy, 1e-9 * EIyy);
}

// The report of the strain plane lists the groups as entered (no group the user does not have,
// each with its own material and prestrain), names where recesses take their polygon's values, and
// writes the hole's stress as the calculation takes it.
TEST_P(Aussparung, BerichtZeigtGruppenWieEingegeben)
{
    const double e0 = -0.8, kz = 2.0;
    sektra2::ErgebnisWerte[5][1] = e0;
    sektra2::ErgebnisWerte[5][2] = 0.0;
    sektra2::ErgebnisWerte[5][3] = kz;
    sektra2::BereiteQuerschnittVor();
    std::string text;
    sektra2::AusgabeDehnungsebene(text);
    const QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    for (int gr = 1; gr < q.BewGr.Count() + 2; ++gr) {
        const std::string kopf = "Bewehrungsgruppe Nr. " + std::to_string(gr) + "\r\n";
        const auto a = text.find(kopf);
        const bool belegt = gr < q.BewGr.Count() && std::any_of(q.Pkt.begin(), q.Pkt.end(), [&](const auto& p) {
                                return p->BewGr == gr;
                            });
        ASSERT_EQ(a != std::string::npos, belegt) << "group " << gr << "\n" << text;
        if (!belegt) continue;
        const std::string block = text.substr(a, text.find("Bewehrungsgruppe Nr. ", a + 1) - a);
        const sektra2::TBewGr& g = q.BewGr[gr];
        EXPECT_NE(block.find("Material: " + q.Material[g.MatNr].Name + " ("), std::string::npos) << block;
        EXPECT_NE(block.find(sektra2::VordehnungsZeile(g.Eps0, g.ky, g.kz, "")), std::string::npos) << block;
        const bool hinweis = std::count(GetParam().hinweise.begin(), GetParam().hinweise.end(), gr) > 0;
        EXPECT_EQ(block.find("Aussparungen (negative Fläche) in Polygon Nr. ") != std::string::npos, hinweis) << block;
    }
    // The hole's line: its stress in its polygon's material.
    const int loch = GetParam().loch;
    const std::string nr = "(" + std::string(loch < 10 ? " " : "") + std::to_string(loch) + ")   ";
    const auto z = text.find(nr, text.find("Bewehrungsgruppe Nr. "));
    ASSERT_NE(z, std::string::npos) << text;
    const std::string zeile = text.substr(z, text.find("\r\n", z) - z);
    EXPECT_NE(zeile.find(sektra2::ZahlZuText10Exp(Lochspannung(loch, e0, 0.0, kz))), std::string::npos) << zeile;
}

// A column of 3 m on the plate lying on the concrete, its steel a point table or a straight line of
// the table's modulus, loaded within the steel's elastic range: the hole is in the plate whichever
// polygon is listed first and whatever the law, so the head moves the same in all four.
TEST(AussparungStuetze, LochInDerPlatteWieAuchGeordnetUndBeschrieben)
{
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    const std::string ordner = Testordner("aussparung_stuetze");
    std::vector<double> kopf;
    for (const bool tabelle : {true, false})
        for (void (*baue)(QuerschnittsListen&) : {PlatteZuerst, PlatteDanach}) {
            QuerschnittsListen s;
            s.Material.Add() = testmat::Parabel(true, -17000.0, -2.0, 2.0, -17000.0, -3.5);
            s.Material.Add() = tabelle ? testmat::Tabelle({{-25.0, -435000.0}, {-2.175, -435000.0}, {0.0, 0.0},
                                                           {2.175, 435000.0}, {25.0, 435000.0}},
                                                          false)
                                       : testmat::Linear(200000.0);
            s.BewGr.Add().MatNr = -1;
            baue(s);
            std::string titel = "Platte";
            std::array<double, 21> real{};
            std::array<int, 21> ganz{};
            real[1] = -3.5, real[2] = -2.0, real[3] = 25.0, real[8] = -25.0, real[9] = 100.0;
            const std::string datei = "Platte" + std::to_string(kopf.size()) + ".qsk";
            ASSERT_TRUE(platform::SpeichereAtomar(ordner + datei, sektra2::SchreibeQuerschnitt({s, titel, real, ganz})));

            Rahmen::Sektra2Stuetze(ordner, datei);
            std::vector<std::string> meldungen;
            const Ergebnisse r = RechneImProzess(&meldungen);
            ASSERT_EQ(r.Status, "status: converged") << ::testing::PrintToString(meldungen);
            kopf.push_back(r.Knoten[1][0]);
            SetzeGlobalsZurueck();
            sektra2::SetzeSektra2Zurueck();
        }
    for (std::size_t i = 1; i < kopf.size(); ++i) EXPECT_NEAR(kopf[i], kopf[0], 1e-9 * std::abs(kopf[0])) << i;
    std::filesystem::remove_all(ordner);
}

// A cantilever column of 3 m haunched from the T with a web of 0.30 m at its foot to the T with a
// web of 0.45 m at its head, 400 kN down and 20 kN across at its head: the holes of the net area on
// the joint of flange and web (of the web at the foot, of the flange at the head, one C30) or 1e-7
// m into the flange, the head turns and moves the same.
TEST(AussparungStuetze, VouteMitLoechernAufDerFuge)
{
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    const std::string ordner = Testordner("aussparung_voute");
    auto datei = [&](const std::string& name, const tvoute::T& t) {
        QuerschnittsListen s;
        tvoute::BaueGevoutetesT(s, t);
        std::string titel = name;
        std::array<double, 21> real{};
        std::array<int, 21> ganz{};
        real[1] = -3.5, real[2] = -2.0, real[3] = 25.0, real[8] = -25.0, real[9] = 100.0;
        EXPECT_TRUE(platform::SpeichereAtomar(ordner + name, sektra2::SchreibeQuerschnitt({s, titel, real, ganz})));
        return name;
    };
    std::vector<std::array<double, 3>> kopf;
    for (const double versatz : {0.0, 1e-7}) {
        const std::string fuss = datei("Fuss.qsk", {.lochVersatz = versatz});
        const std::string oben = datei("Kopf.qsk", {.steg = 0.45, .lochVersatz = versatz});
        Rahmen::Sektra2Stuetze(ordner, fuss);
        TQuerschnitt& e = QSListe.Add();
        e = QSListe[0];
        e.Sektra2Name = oben;
        StabListe[0].QNrE = QSListe.Count() - 1;
        std::vector<std::string> meldungen;
        const Ergebnisse r = RechneImProzess(&meldungen);
        ASSERT_EQ(r.Status, "status: converged") << ::testing::PrintToString(meldungen);
        EXPECT_EQ(meldungen, std::vector<std::string>{});
        kopf.push_back(r.Knoten[1]);
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
    }
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(kopf[1][k], kopf[0][k], 1e-6 * std::abs(kopf[0][k]) + 1e-12) << k;
    std::filesystem::remove_all(ordner);
}

INSTANTIATE_TEST_SUITE_P(
    Schnitte, Aussparung,
    ::testing::Values(Fall{"StahlplatteBetonloch", false, PlatteBetonloch, PlatteStahlloch, 4, {2}},
                      Fall{"BetonGeaendertVorgedehnt", false, BetonGeaendert, BetonGeaendertNachher, 7, {3}},
                      Fall{"ZweiPolygoneEineGruppe", false, TEineGruppe, TEineGruppeFlansch, 11, {3}},
                      Fall{"PlatteZuerstTabelle", true, PlatteZuerst, nullptr, 8, {}},
                      Fall{"PlatteDanachTabelle", true, PlatteDanach, nullptr, 8, {}},
                      Fall{"PlatteZuerstLinear", false, PlatteZuerst, nullptr, 8, {}},
                      Fall{"PlatteDanachLinear", false, PlatteDanach, nullptr, 8, {}},
                      Fall{"PlatteAufAnderemBetonTabelle", true, PlatteAufC30Betonloch, nullptr, 8, {2}},
                      Fall{"VerbundSchraubenloch", true, VerbundSchraubenloch, VerbundSchraubenlochBetongruppe, 12, {}},
                      Fall{"VerbundVierRechtecke", true, VerbundVierRechtecke, nullptr, 20, {}},
                      Fall{"Netto", false, Netto, nullptr, 7, {}}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
