#include "Sektra2QuerschnittsAufbau.h"

#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using sektra2::QuerschnittsListen;

namespace {

struct WindungsFall {
    const char* name;
    void (*baue)(QuerschnittsListen&);
    double y;
    double z;
    int polygon;
};

void Beton(QuerschnittsListen& q) { testquer::Material(q, testmat::Vorbereitet(testmat::BetonPR())); }

void Rechteck(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
}

void MitAussparung(QuerschnittsListen& q)
{
    Rechteck(q);
    testquer::Rechteck(q, 0, 0.1, 0.2, 0.3, 0.4, 0);
}

void AussparungZuerst(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Rechteck(q, 0, 0.1, 0.2, 0.3, 0.4, 0);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
}

void Ueberlappend(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
    testquer::Rechteck(q, 0, 0.2, 0.3, 0.8, 0.9);
    testquer::Rechteck(q, 0, 0.1, 0.1, 0.5, 0.5);
}

void OhneModul(QuerschnittsListen& q)
{
    Beton(q);
    sektra2::TMaterial leer = testmat::BetonPR();
    leer.Typ = sektra2::Materialgesetz::Polynom;
    testquer::Material(q, leer);  // EModul stays 0
    testquer::Rechteck(q, 1, 0.0, 0.0, 0.4, 0.6);
}

void UeberlappendOhneModul(QuerschnittsListen& q)
{
    OhneModul(q);
    testquer::Rechteck(q, 0, 0.2, 0.3, 0.8, 0.9);
}

void OhneMaterial(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Rechteck(q, -1, 0.0, 0.0, 0.4, 0.6);
}

// A two-corner "polygon" over the point encloses nothing; the solid one behind it counts.
void Entartet(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Polygon(q, 0, 1, {{0.0, 0.0}, {0.4, 0.6}});
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
}

// L-shaped polygon: the line of the edge from (1.0, 0.47) to (0.7, 0.27) runs on through the
// inner point (0.4, 0.07), where the cosine of the edge's angle rounds to just above 1.
void LFoermig(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Polygon(q, 0, 1,
                      {{0.0, -0.5}, {1.5, -0.5}, {1.5, 0.07 + 0.4}, {0.4 + 0.6, 0.07 + 0.4}, {0.4 + 0.3, 0.07 + 0.2},
                       {0.7, 1.5}, {0.0, 1.5}});
}

// Two rectangles side by side with the common edge y = 0.4.
void Nebeneinander(QuerschnittsListen& q)
{
    Rechteck(q);
    testquer::Rechteck(q, 0, 0.4, 0.0, 0.8, 0.6);
}

// The same with the left one of a material without modulus.
void NebeneinanderLinksOhneModul(QuerschnittsListen& q)
{
    OhneModul(q);
    testquer::Rechteck(q, 0, 0.4, 0.0, 0.8, 0.6);
}

// A square ring as one polygon: the outer square counter-clockwise, a seam at y = 0.5 down to
// the inner square, that clockwise, and back up the seam.
void RingMitNaht(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Polygon(q, 0, 1,
                      {{0.5, 1.0}, {0.0, 1.0}, {0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.5, 1.0}, {0.5, 0.75},
                       {0.75, 0.75}, {0.75, 0.25}, {0.25, 0.25}, {0.25, 0.75}, {0.5, 0.75}});
}

// The rectangle's outline traced twice: it winds twice about its inside, neither solid nor recess.
void ZweimalUmlaufen(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Polygon(q, 0, 1,
                      {{0.0, 0.0}, {0.4, 0.0}, {0.4, 0.6}, {0.0, 0.6}, {0.0, 0.0}, {0.4, 0.0}, {0.4, 0.6}, {0.0, 0.6}});
}

// A diamond whose side corners lie at the height of the points asked: its edges meet the line
// through them at a corner.
void Raute(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Polygon(q, 0, 1, {{0.5, 0.0}, {1.0, 0.5}, {0.5, 1.0}, {0.0, 0.5}});
}

void PrintTo(const WindungsFall& f, std::ostream* os) { *os << f.name; }

class Windung : public ::testing::TestWithParam<WindungsFall> {};

TEST_P(Windung, PolygonAmPunkt)
{
    const WindungsFall& f = GetParam();
    QuerschnittsListen q;
    f.baue(q);
    EXPECT_EQ(sektra2::SuchePolygonAmPunkt(q, f.y, f.z), f.polygon) << f.name;
}

// The calculation form decides by the same rule on the working section.
TEST_P(Windung, RechnungsformEbenso)
{
    const WindungsFall& f = GetParam();
    sektra2::SetzeSektra2Zurueck();
    f.baue(sektra2::ArbeitsQuerschnitt);
    EXPECT_EQ(sektra2::SuchePolygonAmPunktRechnung(f.y, f.z), f.polygon) << f.name;
    sektra2::SetzeSektra2Zurueck();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Windung,
    ::testing::Values(WindungsFall{"innen", &Rechteck, 0.1, 0.5, 0},
                      WindungsFall{"aussen", &Rechteck, 0.5, 0.5, -1},
                      WindungsFall{"auf_Unterkante", &Rechteck, 0.2, 0.0, 0},
                      WindungsFall{"auf_Seitenkante", &Rechteck, 0.4, 0.3, 0},
                      WindungsFall{"auf_Ecke", &Rechteck, 0.4, 0.6, 0},
                      WindungsFall{"auf_erster_Ecke", &Rechteck, 0.0, 0.0, 0},
                      WindungsFall{"knapp_neben_Kante", &Rechteck, 0.4 + 1e-6, 0.3, -1},
                      // A recess polygon's edge lies outside it, in the material it is cut from.
                      WindungsFall{"auf_Kante_der_Aussparung", &MitAussparung, 0.2, 0.2, 0},
                      WindungsFall{"auf_Ecke_der_Aussparung", &MitAussparung, 0.3, 0.4, 0},
                      WindungsFall{"auf_gemeinsamer_Kante", &Nebeneinander, 0.4, 0.3, 0},
                      WindungsFall{"auf_gemeinsamer_Ecke", &Nebeneinander, 0.4, 0.6, 0},
                      WindungsFall{"gemeinsame_Kante_links_ohne_Modul", &NebeneinanderLinksOhneModul, 0.4, 0.3, 1},
                      WindungsFall{"im_Ring", &RingMitNaht, 0.1, 0.5, 0},
                      WindungsFall{"im_Ringloch", &RingMitNaht, 0.5, 0.5, -1},
                      WindungsFall{"auf_Ringnaht", &RingMitNaht, 0.5, 0.875, 0},
                      WindungsFall{"auf_Ringnaht_innen", &RingMitNaht, 0.5, 0.75, 0},
                      WindungsFall{"auf_Innenkante_des_Rings", &RingMitNaht, 0.6, 0.25, 0},
                      WindungsFall{"unter_Ringnaht_im_Loch", &RingMitNaht, 0.5, 0.6, -1},
                      WindungsFall{"neben_Aussparung", &MitAussparung, 0.05, 0.3, 0},
                      WindungsFall{"in_Aussparung", &MitAussparung, 0.2, 0.3, -1},
                      WindungsFall{"in_Aussparung_davor", &AussparungZuerst, 0.2, 0.3, -1},
                      WindungsFall{"in_zwei_Polygonen", &Ueberlappend, 0.3, 0.4, 0},
                      WindungsFall{"in_zwei_spaeteren", &Ueberlappend, 0.45, 0.45, 1},
                      WindungsFall{"nur_im_zweiten", &Ueberlappend, 0.7, 0.8, 1},
                      WindungsFall{"ohne_Modul", &OhneModul, 0.2, 0.3, -1},
                      WindungsFall{"ohne_Modul_ueberlappt", &UeberlappendOhneModul, 0.3, 0.4, 1},
                      WindungsFall{"ohne_Material", &OhneMaterial, 0.2, 0.3, -1},
                      WindungsFall{"zwei_Ecken", &Entartet, 0.1, 0.4, 1},
                      WindungsFall{"auf_Kantenverlaengerung", &LFoermig, 0.4, 0.07, 0},
                      WindungsFall{"neben_Unterkante", &Rechteck, 0.5, 0.0, -1},
                      WindungsFall{"zweimal_umlaufen", &ZweimalUmlaufen, 0.2, 0.3, -1},
                      WindungsFall{"Raute_auf_Hoehe_der_Ecken", &Raute, 0.3, 0.5, 0},
                      WindungsFall{"neben_Raute_auf_Hoehe_der_Ecken", &Raute, 1.2, 0.5, -1},
                      WindungsFall{"Raute_unter_der_Spitze", &Raute, 0.5, 0.05, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The polygon a point of negative area is a hole in, by the material of its group: materials 0 a
// concrete (its law prepared), 1 a steel as a point table never prepared (its modulus only in its
// law), 2 another concrete.
struct LochFall {
    const char* name;
    void (*baue)(QuerschnittsListen&);
    double y, z;
    int gruppenMatNr;
    int polygon;
    sektra2::Lochlage lage;
};

void PrintTo(const LochFall& f, std::ostream* os) { *os << f.name; }

void DreiBaustoffe(QuerschnittsListen& q)
{
    Beton(q);
    testquer::Material(q, testmat::Tabelle({{-2.175, -435000.0}, {0.0, 0.0}, {2.175, 435000.0}}, false));
    testquer::Material(q, testmat::Vorbereitet(testmat::Parabel(true, -30000.0, -2.0, 2.0, -30000.0, -3.5)));
}

// A steel plate (polygon 0) lying on a concrete block (polygon 1).
void PlatteAufBeton(QuerschnittsListen& q)
{
    DreiBaustoffe(q);
    testquer::Rechteck(q, 1, 0.1, 0.4, 0.3, 0.5);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
}

// A block of the other concrete (polygon 0) lying on the steel plate (polygon 1).
void BetonAufPlatte(QuerschnittsListen& q)
{
    DreiBaustoffe(q);
    testquer::Rechteck(q, 2, 0.1, 0.4, 0.3, 0.5);
    testquer::Rechteck(q, 1, 0.0, 0.0, 0.4, 0.6);
}

// The concrete (polygon 0) with a recess polygon of its concrete (1) filled by steel (2).
void Verbund(QuerschnittsListen& q)
{
    DreiBaustoffe(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
    testquer::Rechteck(q, 0, 0.1, 0.2, 0.3, 0.4, 0);
    testquer::Rechteck(q, 1, 0.1, 0.2, 0.3, 0.4);
}

// The same recess polygon of the steel: it takes no concrete off.
void FremdeAussparung(QuerschnittsListen& q)
{
    DreiBaustoffe(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
    testquer::Rechteck(q, 1, 0.1, 0.2, 0.3, 0.4, 0);
}

// A steel plate (polygon 0) with a recess polygon (1) refilled by the same steel (2), of another
// prestrain where vorgedehnt.
void PlatteGefuellt(QuerschnittsListen& q, bool vorgedehnt)
{
    DreiBaustoffe(q);
    testquer::Rechteck(q, 1, 0.0, 0.0, 0.3, 0.3);
    testquer::Rechteck(q, 1, 0.1, 0.1, 0.2, 0.2, 0);
    testquer::Rechteck(q, 1, 0.1, 0.1, 0.2, 0.2);
    if (vorgedehnt) q.Gruppe[2].Eps0 = 0.5;
}
void PlatteGefuelltGleich(QuerschnittsListen& q) { PlatteGefuellt(q, false); }
void PlatteGefuelltVorgedehnt(QuerschnittsListen& q) { PlatteGefuellt(q, true); }

// A steel tube (polygon 0, its recess 1) filled with concrete (2).
void GefuelltesRohr(QuerschnittsListen& q)
{
    DreiBaustoffe(q);
    testquer::Rechteck(q, 1, 0.0, 0.0, 0.4, 0.4);
    testquer::Rechteck(q, 1, 0.02, 0.02, 0.38, 0.38, 0);
    testquer::Rechteck(q, 0, 0.02, 0.02, 0.38, 0.38);
}

// The two concretes overlapping: a hole of the steel fits neither.
void ZweiBetone(QuerschnittsListen& q)
{
    DreiBaustoffe(q);
    testquer::Rechteck(q, 2, 0.1, 0.1, 0.5, 0.5);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
}

void DuktImBeton(QuerschnittsListen& q)
{
    DreiBaustoffe(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
    testquer::Rechteck(q, 0, 0.1, 0.2, 0.3, 0.4, 0);
}

class Loch : public ::testing::TestWithParam<LochFall> {};

TEST_P(Loch, PolygonUndLage)
{
    const LochFall& f = GetParam();
    QuerschnittsListen q;
    f.baue(q);
    // A point of the group's material (group 0 holds no bars).
    testquer::Gruppe(q, -1);
    const int g = testquer::Gruppe(q, f.gruppenMatNr);
    const int p = testquer::Punkt(q, f.y, f.z, -2.0, g);
    const sektra2::Loch l = sektra2::Loecher(q, sektra2::Polygonschichten(q))[static_cast<std::size_t>(p)];
    EXPECT_EQ(l.Polygon, f.polygon);
    EXPECT_EQ(l.Lage, f.lage);
    if (f.lage == sektra2::Lochlage::Mehrdeutig) {
        EXPECT_EQ(l.Polygone, (std::vector<int>{0, 1}));
    }
    q.Pkt[p].Flaeche = 2.0;
    EXPECT_EQ(sektra2::Loecher(q, sektra2::Polygonschichten(q))[static_cast<std::size_t>(p)].Polygon, -1)
        << "a bar is no hole";
}

using sektra2::Lochlage;

INSTANTIATE_TEST_SUITE_P(
    Faelle, Loch,
    ::testing::Values(LochFall{"PlatteStahlgruppe", &PlatteAufBeton, 0.2, 0.45, 1, 0, Lochlage::ImPolygon},
                      LochFall{"PlatteBetongruppe", &PlatteAufBeton, 0.2, 0.45, 0, 1, Lochlage::ImPolygon},
                      // Neither of the group's material: the one of its kind, the concrete.
                      LochFall{"PlatteDritterBaustoff", &PlatteAufBeton, 0.2, 0.45, 2, 1, Lochlage::ImPolygon},
                      LochFall{"BetonAufPlatteDritterBaustoff", &BetonAufPlatte, 0.2, 0.45, 0, 0, Lochlage::ImPolygon},
                      LochFall{"NurImBeton", &PlatteAufBeton, 0.05, 0.1, 1, 1, Lochlage::ImPolygon},
                      LochFall{"StahlFuelltAussparung", &Verbund, 0.2, 0.3, 1, 2, Lochlage::ImPolygon},
                      LochFall{"StahlFuelltAussparungBetongruppe", &Verbund, 0.2, 0.3, 0, 2, Lochlage::ImPolygon},
                      LochFall{"NebenDemStahl", &Verbund, 0.05, 0.3, 1, 0, Lochlage::ImPolygon},
                      LochFall{"FremdeAussparung", &FremdeAussparung, 0.2, 0.3, 0, 0, Lochlage::ImPolygon},
                      LochFall{"ImDukt", &DuktImBeton, 0.2, 0.3, 0, -1, Lochlage::InAussparung},
                      // The fill, not the plate its recess polygon is cut from.
                      LochFall{"FuellungGleicherWerte", &PlatteGefuelltGleich, 0.15, 0.15, 1, 2, Lochlage::ImPolygon},
                      LochFall{"FuellungVorgedehnt", &PlatteGefuelltVorgedehnt, 0.15, 0.15, 1, 2, Lochlage::ImPolygon},
                      LochFall{"PlatteNebenDerFuellung", &PlatteGefuelltVorgedehnt, 0.05, 0.15, 1, 0, Lochlage::ImPolygon},
                      // On the tube's inner face: in the wall, of the group's steel.
                      LochFall{"RohrInnenflaeche", &GefuelltesRohr, 0.02, 0.2, 1, 0, Lochlage::ImPolygon},
                      LochFall{"RohrKern", &GefuelltesRohr, 0.2, 0.2, 1, 2, Lochlage::ImPolygon},
                      LochFall{"ZweiBetoneStahlgruppe", &ZweiBetone, 0.2, 0.3, 1, -1, Lochlage::Mehrdeutig},
                      LochFall{"ZweiBetoneEigener", &ZweiBetone, 0.2, 0.3, 2, 0, Lochlage::ImPolygon},
                      LochFall{"Aussen", &DuktImBeton, 0.5, 0.3, 0, -1, Lochlage::AusserhalbPolygon}),
    [](const auto& info) { return std::string(info.param.name); });

// Points on the edges and corners of rotated regular polygons, computed in floating point and so
// only within rounding on the boundary: a solid 12-cornered ring of three rings with shared seams
// between them, and a 7-cornered recess in a square. Every point on a ring's edge belongs to
// the lowest ring that has it; every point on the recess's edge lies in the square around it.
TEST(WindungAufRaendern, GedrehteVieleckeUndGemeinsameNaehte)
{
    constexpr double pi = 3.14159265358979323846;
    const auto ecke = [&](double r, int n, double drehung, int k) {
        const double w = drehung + 2.0 * pi * k / n;
        return std::pair<double, double>{r * std::cos(w), r * std::sin(w)};
    };
    const double radien[] = {0.9, 0.7, 0.45, 0.2};
    const double drehung = 0.3;
    for (const bool rechnung : {false, true}) {
        SCOPED_TRACE(rechnung ? "Rechnung" : "Editor");
        sektra2::SetzeSektra2Zurueck();
        QuerschnittsListen eigene;
        QuerschnittsListen& q = rechnung ? sektra2::ArbeitsQuerschnitt : eigene;
        Beton(q);
        // Ring i between radien[i] and radien[i + 1]: outside counter-clockwise, a seam at corner
        // 0, inside clockwise, back along the seam.
        for (int i = 0; i < 3; ++i) {
            std::vector<std::pair<double, double>> ecken;
            for (int k = 0; k <= 12; ++k) ecken.push_back(ecke(radien[i], 12, drehung, k));
            for (int k = 12; k >= 0; --k) ecken.push_back(ecke(radien[i + 1], 12, drehung, k));
            testquer::Polygon(q, 0, 1, ecken);
        }
        testquer::Rechteck(q, 0, 2.0, -1.0, 4.0, 1.0);
        std::vector<std::pair<double, double>> loch;
        for (int k = 6; k >= 0; --k) {
            const auto [y, z] = ecke(0.6, 7, 1.1, k);
            loch.emplace_back(3.0 + y, z);
        }
        testquer::Polygon(q, 0, 0, loch);
        const auto suche = [&](double y, double z) {
            return rechnung ? sektra2::SuchePolygonAmPunktRechnung(y, z) : sektra2::SuchePolygonAmPunkt(q, y, z);
        };
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 12; ++k) {
                const auto [y1, z1] = ecke(radien[i], 12, drehung, k);
                const auto [y2, z2] = ecke(radien[i], 12, drehung, k + 1);
                // Circle i is the outside of ring i and the inside of ring i − 1.
                const int ring = i == 0 ? 0 : i - 1;
                EXPECT_EQ(suche(y1, z1), ring) << "Ecke " << k << " auf Kreis " << i;
                for (const double t : {0.5, 0.25, 0.7, 1.0 / 3.0})
                    EXPECT_EQ(suche(y1 + t * (y2 - y1), z1 + t * (z2 - z1)), ring)
                        << "Kante " << k << " auf Kreis " << i << ", t = " << t;
            }
        // The seam at corner 0 of each ring, and a point inside each ring and in the middle.
        for (int i = 0; i < 3; ++i) {
            const auto [ya, za] = ecke(radien[i], 12, drehung, 0);
            const auto [yb, zb] = ecke(radien[i + 1], 12, drehung, 0);
            for (const double t : {0.5, 0.1, 0.9})
                EXPECT_EQ(suche(ya + t * (yb - ya), za + t * (zb - za)), i) << "Naht von Ring " << i << ", t = " << t;
            const auto [ym, zm] = ecke((radien[i] + radien[i + 1]) / 2.0, 12, drehung + 0.13, 5);
            EXPECT_EQ(suche(ym, zm), i) << "in Ring " << i;
        }
        EXPECT_EQ(suche(0.0, 0.0), -1);
        for (int k = 0; k < 7; ++k) {
            const auto [y1, z1] = ecke(0.6, 7, 1.1, k);
            const auto [y2, z2] = ecke(0.6, 7, 1.1, k + 1);
            EXPECT_EQ(suche(3.0 + y1, z1), 3) << "Ecke " << k << " der Aussparung";
            for (const double t : {0.5, 0.3})
                EXPECT_EQ(suche(3.0 + y1 + t * (y2 - y1), z1 + t * (z2 - z1)), 3) << "Kante " << k << " der Aussparung";
        }
        EXPECT_EQ(suche(3.0, 0.0), -1);
        EXPECT_EQ(suche(3.0, 0.8), 3);
        EXPECT_EQ(suche(2.0, 0.3), 3);
    }
    sektra2::SetzeSektra2Zurueck();
}

class StabPolygonKarte : public ::testing::Test {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

TEST_F(StabPolygonKarte, NurEinzelneStaebe)
{
    QuerschnittsListen& q = sektra2::ArbeitsQuerschnitt;
    MitAussparung(q);
    const int stahl = testquer::Material(q, testmat::Vorbereitet(testmat::StahlPR()));
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, stahl);
    const int einzeln = testquer::Punkt(q, 0.05, 0.05, 2.0, 1);
    const int paar1 = testquer::Punkt(q, 0.35, 0.05, 2.0, 1);
    const int paar2 = testquer::Punkt(q, 0.35 + 5e-6, 0.05 - 5e-6, 2.0, 1);
    const int inAussparung = testquer::Punkt(q, 0.2, 0.3, 2.0, 1);
    const int ohneFlaeche = testquer::Punkt(q, 0.05, 0.55, 0.0, 1);
    const int ohneGruppe = testquer::Punkt(q, 0.35, 0.55, 2.0, 0);
    const int aufEcke = testquer::Punkt(q, 0.4, 0.6, 2.0, 1);

    sektra2::BestimmeStabPolygoneRechnung();
    ASSERT_EQ(sektra2::StabPolygon.size(), static_cast<std::size_t>(q.Pkt.Count()));
    EXPECT_EQ(sektra2::StabPolygon[static_cast<std::size_t>(einzeln)], 0);
    EXPECT_EQ(sektra2::StabPolygon[static_cast<std::size_t>(paar1)], -1);
    EXPECT_EQ(sektra2::StabPolygon[static_cast<std::size_t>(paar2)], -1);
    EXPECT_EQ(sektra2::StabPolygon[static_cast<std::size_t>(inAussparung)], -1);
    EXPECT_EQ(sektra2::StabPolygon[static_cast<std::size_t>(ohneFlaeche)], -1);
    EXPECT_EQ(sektra2::StabPolygon[static_cast<std::size_t>(ohneGruppe)], -1);
    EXPECT_EQ(sektra2::StabPolygon[static_cast<std::size_t>(aufEcke)], -1);  // shares its place with the corner
    for (int ecke = 0; ecke < 8; ++ecke) EXPECT_EQ(sektra2::StabPolygon[static_cast<std::size_t>(ecke)], -1);
}

} // namespace
