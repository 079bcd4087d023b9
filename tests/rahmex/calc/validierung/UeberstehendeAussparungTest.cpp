// A recess polygon reaching up to the tolerance (1e-9 m, 1e-7 m) beyond the edge of its solid: the
// file is saved, opened without a word, drawn, moved and given another material in the properties
// dialog (the recess follows), calculated as the section without the overhang, and loaded by the
// frame program; at the size typed, ×1e4 (up to the file's bound of 1e6 m) and ×1e-4. A corner or a
// bar at no finite place is refused in words when the file is opened or loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Aussparungsfixture.h"
#include "platform/core/AtomarSpeichern.h"
#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/Polygondialoge.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Sektra2Transformationen.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/Sektra2Dienst.h"

namespace rahmex::test {
namespace {

using namespace aussparungen;

// The plate 0.30 × 0.50 m times s about (ym, 0), a duct of 0.10 × 0.20 m times s on its left edge
// reaching d (m, not scaled) beyond it, four bars Ø20 (their area times s² when smaller).
struct Lage {
    const char* name;
    double s, ym, d;
};

void PrintTo(const Lage& l, std::ostream* os) { *os << l.name; }

void Platte(QuerschnittsListen& q, const Lage& l, double d)
{
    const auto y = [&](double v) { return l.ym + l.s * v; };
    const auto z = [&](double v) { return l.s * v; };
    Rechteck(q, C, y(-0.15), z(-0.25), y(0.15), z(0.25));
    Rechteck(q, C, y(-0.15) - d, z(-0.1), y(-0.05), z(0.1), false);
    const int stahl = Gruppe(q, S);
    for (const double b : {-0.2, 0.2})
        for (const double a : {0.0, 0.1}) Punkt(q, y(a), z(b), 3.14 * std::min(l.s * l.s, 1.0), stahl);
}

class Ueberstand : public Fixture, public ::testing::WithParamInterface<Lage> {
protected:
    void SetUp() override { Beginne(std::string("ueberstand_") + GetParam().name); }

    // The plate in the editor, with the overhang of the case or without one.
    void BauePlatte(bool mitUeberstand)
    {
        Baue(mitUeberstand ? +[](QuerschnittsListen& q) { Platte(q, GetParam(), GetParam().d); }
                           : +[](QuerschnittsListen& q) { Platte(q, GetParam(), 0.0); },
             false);
    }

    // The planes of Ebenen, their curvature scaled to the plate.
    static std::array<double, 2> Ebene(int i) { return {Ebenen[i][0], Ebenen[i][1] / GetParam().s}; }
};

// Saved and opened without a word; every check passes; drawn within the view; moved and its solid
// given C30 in the properties dialog, the duct following, and still without a fault.
TEST_P(Ueberstand, OeffnenZeichnenBearbeiten)
{
    BauePlatte(true);
    const std::string datei = ordner_ + "platte.qsk";
    ASSERT_TRUE(sektra2::SpeichereQuerschnittUnter(datei));
    sektra2::NeuerQuerschnitt();
    dialoge.Leeren();
    sektra2::QuerschnittDateiName = datei;
    ASSERT_TRUE(sektra2::OeffneQuerschnitt()) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    EXPECT_EQ(sektra2::Rechenmaengel(sektra2::EditorQuerschnitt), "");
    ASSERT_EQ(sektra2::GruppenListe.Count(), 2);

    sektra2::ZoomAlles(800, 600);
    platform::RecordingCanvas bild;
    sektra2::ZeichneQuerschnitt(bild);
    // The solid and the duct in the view (the axes' arrows stand at the origin, off the view
    // at the file's bound).
    int imBild = 0;
    for (const auto& b : bild.Befehle()) {
        if (b.art != platform::Zeichenbefehl::Art::Polygon || b.z.size() != 8) continue;
        bool drin = true;
        for (std::size_t k = 0; k < b.z.size(); ++k) drin = drin && b.z[k] >= 0 && b.z[k] <= (k % 2 == 0 ? 800 : 600);
        imBild += drin ? 1 : 0;
    }
    EXPECT_EQ(imBild, 2);

    sektra2::SelektiereAlles();
    sektra2::SelPunkteAlt = sektra2::SelPunkte;
    ASSERT_TRUE(sektra2::SchiebeAuswahl(sektra2::SchiebenEingabe{true, "0", "0", "-0.5", "0.25", false, "1"}))
        << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(sektra2::Rechenmaengel(sektra2::EditorQuerschnitt), "");

    sektra2::DeselektiereAlles();
    sektra2::GruppenListe[0].QueMark = true;
    const sektra2::QueEigenAnzeige a = sektra2::QueEigenZeigen();
    ASSERT_TRUE(sektra2::QueEigenAnwenden(sektra2::QueEigenEingabe{a.Polygonart, C30, a.Zeilen, a.Zeilen}))
        << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(sektra2::GruppenListe[0].MatNr, C30);
    EXPECT_EQ(sektra2::GruppenListe[1].MatNr, C30) << "the duct follows its solid";
    EXPECT_EQ(sektra2::Rechenmaengel(sektra2::EditorQuerschnitt), "");
    EXPECT_GE(Geladen("bearbeitet"), 0) << ::testing::PrintToString(dialoge.Texte());
}

// The editor's resultants against the plate without the overhang: each polygon is integrated
// with its own sign, so the duct takes off the sliver beyond the plate as well, d times its height
// at most at the concrete's peak stress (17 N/mm²). The frame program's copy of the file: the
// editor's, to the last digits.
TEST_P(Ueberstand, RechnetWieOhneUeberstand)
{
    BauePlatte(false);
    std::vector<nettoschichten::NM> ohne;
    for (int i = 0; i < 3; ++i) ohne.push_back(Editor(Ebene(i)[0], Ebene(i)[1]));
    BauePlatte(true);
    const int index = Geladen("platte");
    ASSERT_GE(index, 0) << ::testing::PrintToString(dialoge.Texte());
    for (int i = 0; i < 3; ++i) {
        const auto [e0, kz] = Ebene(i);
        const double tol = 1e-9 * std::abs(ohne[i].N);
        const double hebel = 0.25 * GetParam().s;
        const double streifen = 17000.0 * GetParam().d * 0.2 * GetParam().s;
        const nettoschichten::NM e = Editor(e0, kz), r = Rahmenprogramm(index, e0, kz);
        EXPECT_NEAR(e.N, ohne[i].N, tol + streifen) << "eps0 = " << e0;
        EXPECT_NEAR(e.My, ohne[i].My, (tol + streifen) * hebel) << "eps0 = " << e0;
        EXPECT_NEAR(r.N, e.N, tol) << "eps0 = " << e0;
        EXPECT_NEAR(r.My, e.My, tol * hebel) << "eps0 = " << e0;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Toleranz, Ueberstand,
    ::testing::Values(Lage{"Nano", 1.0, 0.0, 1e-9}, Lage{"Toleranz", 1.0, 0.0, 1e-7},
                      Lage{"RiesigNano", 1e4, 0.0, 1e-9}, Lage{"RiesigToleranz", 1e4, 0.0, 1e-7},
                      Lage{"AmDateirandNano", 1e4, 1e6 - 1500.0, 1e-9},
                      Lage{"AmDateirandToleranz", 1e4, 1e6 - 1500.0, 1e-7},
                      Lage{"WinzigNano", 1e-4, 0.0, 1e-9}, Lage{"WinzigToleranz", 1e-4, 0.0, 1e-7}),
    [](const auto& i) { return std::string(i.param.name); });

// A coordinate of the duct's corner or of a bar that is no finite number, written by the program's
// writer: opening refuses it in words and leaves the editor's section, the frame program loads
// nothing and says why.
struct Unendlich {
    const char* name;
    bool stab, z;
    double wert;
};

void PrintTo(const Unendlich& u, std::ostream* os) { *os << u.name; }

class NichtEndlich : public Fixture, public ::testing::WithParamInterface<Unendlich> {
protected:
    void SetUp() override { Beginne(std::string("nichtendlich_") + GetParam().name); }
};

TEST_P(NichtEndlich, WirdMitWortenAbgelehnt)
{
    const Unendlich& u = GetParam();
    QuerschnittsListen q;
    q.Material.Add() = testmat::Parabel(true, -17000.0, -2.0, 2.0, -17000.0, -3.5);
    q.Material.Add() = testmat::Linear(210000.0);
    q.BewGr.Add().MatNr = -1;
    Platte(q, Lage{"", 1.0, 0.0, 1e-7}, 1e-7);
    sektra2::TPkt& p = u.stab ? q.Pkt[q.Pkt.Count() - 1] : q.Pkt[q.Gruppe[1].NrPkt[1]];
    (u.z ? p.zReal : p.yReal) = u.wert;
    EXPECT_NE(sektra2::Rechenmaengel(q).find("ist keine endliche Zahl"), std::string::npos) << sektra2::Rechenmaengel(q);
    std::string titel = "Platte";
    std::array<double, 21> real{};
    std::array<int, 21> ganz{};
    const std::string datei = ordner_ + "platte.qsk";
    ASSERT_TRUE(platform::SpeichereAtomar(datei, sektra2::SchreibeQuerschnitt({q, titel, real, ganz})));

    sektra2::NeuerQuerschnitt();
    dialoge.Leeren();
    sektra2::QuerschnittDateiName = datei;
    EXPECT_FALSE(sektra2::OeffneQuerschnitt());
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_NE(dialoge.Texte().back().find("ist keine endliche Zahl"), std::string::npos) << dialoge.Texte().back();
    EXPECT_NE(dialoge.Texte().back().find("Die Datei kann nicht geöffnet werden!"), std::string::npos)
        << dialoge.Texte().back();
    EXPECT_EQ(sektra2::GruppenListe.Count(), 0);

    dialoge.Leeren();
    double zo = 0.0, zu = 0.0;
    EXPECT_LT(Load_Sektra2_to_KSektra2(datei.c_str(), sektra2::Ladebezug::Ursprung, 0.0, 0.0, 0.0, &zo, &zu), 0);
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_NE(dialoge.Texte().back().find("ist keine endliche Zahl"), std::string::npos) << dialoge.Texte().back();
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Koordinaten, NichtEndlich,
                         ::testing::Values(Unendlich{"EckeYNaN", false, false, NaN},
                                           Unendlich{"EckeZUnendlich", false, true, Inf},
                                           Unendlich{"EckeYMinusUnendlich", false, false, -Inf},
                                           Unendlich{"StabZNaN", true, true, NaN},
                                           Unendlich{"StabYUnendlich", true, false, Inf}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
