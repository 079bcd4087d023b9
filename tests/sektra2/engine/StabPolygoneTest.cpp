#include "Sektra2QuerschnittsAufbau.h"

#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <gtest/gtest.h>

#include <string>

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

class Windung : public ::testing::TestWithParam<WindungsFall> {};

TEST_P(Windung, PolygonAmPunkt)
{
    const WindungsFall& f = GetParam();
    QuerschnittsListen q;
    f.baue(q);
    EXPECT_EQ(sektra2::SuchePolygonAmPunkt(q, f.y, f.z), f.polygon) << f.name;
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
                      WindungsFall{"auf_Kante_der_Aussparung", &MitAussparung, 0.2, 0.2, -1},
                      WindungsFall{"auf_Ecke_der_Aussparung", &MitAussparung, 0.3, 0.4, -1},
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
                      WindungsFall{"auf_Kantenverlaengerung", &LFoermig, 0.4, 0.07, 0}),
    [](const auto& info) { return std::string(info.param.name); });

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
