/*
 * These tests check the section values of polygons and bars against hand formulas: area, centroid,
 * moments about the section axes and principal axes, stiffness, and the texts and messages that go
 * with them. Each test first fills the shared material, group and point lists through the fixture,
 * then calls the calculation with a kind, a unit and a reference material. Numeric fields are
 * compared in metres, while the label strings are compared in the chosen unit and language.
 * Refused input must give false, a dialog message and an untouched result. The language is a
 * global switch that the calculation reads while it builds its strings, so it has to be set before
 * the call.
 */
#include "AnalysenFixture.h"

#include "sektra2/analyses/Querschnittswerte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <cmath>
#include <numbers>

namespace sektra2::test {
namespace {

class QuerschnittswerteTest : public AnalysenTest {
protected:
    // Runs a calculation that is expected to succeed. A refusal is recorded as a test failure but
    // does not stop the test, so callers still get a default-filled result and the lines after the
    // call, such as resetting the language, are reached. Calculations meant to be refused call
    // BerechneQuerschnittswerte directly.
    Querschnittswerte Rechne(int art, int einheit = 0, int mat = 0)
    {
        Querschnittswerte w;
        EXPECT_TRUE(BerechneQuerschnittswerte({art, einheit, mat}, w));
        return w;
    }
};

// Rectangle 0.3 (y) × 0.5 (z) at y 0..0.3, z 0..0.5: A = 0.15, centroid (0.15, 0.25),
// Iyy = 0.3·0.5³/12, Izz = 0.5·0.3³/12.
TEST_F(QuerschnittswerteTest, RechteckGeometrischInAllenEinheiten)
{
    // The material has to come first: the rectangle names it by its list index 0.
    Material(30000.0, true);
    Rechteck(0.0, 0.0, 0.3, 0.5, 0);
    const double Iyy = 0.3 * 0.125 / 12.0, Izz = 0.5 * 0.027 / 12.0;
    // Length factors for the units 0 to 3, that is m, dm, cm and mm. Only the strings are scaled;
    // the numeric fields stay in metres for every unit.
    const double faktor[] = {1.0, 10.0, 100.0, 1000.0};
    for (int e = 0; e < 4; ++e) {
        const Querschnittswerte w = Rechne(1, e);
        EXPECT_NEAR(w.A, 0.15, 1e-12);
        EXPECT_NEAR(w.Ys, 0.15, 1e-12);
        EXPECT_NEAR(w.Zs, 0.25, 1e-12);
        EXPECT_NEAR(w.Iyy, Iyy, 1e-12);
        EXPECT_NEAR(w.Izz, Izz, 1e-12);
        EXPECT_NEAR(w.Iyz, 0.0, 1e-12);
        EXPECT_EQ(w.Alpha, 0.0);
        EXPECT_NEAR(w.I1, Iyy, 1e-12);
        EXPECT_NEAR(w.I2, Izz, 1e-12);
        // An area scales with the square of the length factor: for cm 0.15 · 100 · 100 = 1500.
        const double a = faktor[e];
        EXPECT_EQ(w.Flaeche, ZahlZuText10(0.15 * a * a) + (e == 0 ? " m²" : e == 1 ? " dm²" : e == 2 ? " cm²" : " mm²"));
        EXPECT_EQ(w.EA, "EA = nicht definiert");
    }
    // The expected area above goes through the same number formatter as the code under test, so
    // these literals pin the format itself: 15 · 25 in centimetres and moments scaled by 100⁴,
    // 0.003125 m⁴ becoming 312500 cm⁴.
    const Querschnittswerte cm = Rechne(1, 2);
    EXPECT_EQ(cm.Flaeche, "1500,00000 cm²");
    EXPECT_EQ(cm.Schwerpunkt, "15,00000 / 25,00000 [cm]");
    EXPECT_EQ(cm.LabIyy, "I yy = 312500,000 cm^4");
    EXPECT_EQ(cm.LabIzz, "I zz = 112500,000 cm^4");
    EXPECT_EQ(cm.LabIyz, "I yz = 0,0 cm^4");
    EXPECT_EQ(cm.LabAlpha, "= 0 °");
}

// In English the values carry a decimal point, in both kinds of number forms.
TEST_F(QuerschnittswerteTest, EnglischMitDezimalpunkt)
{
    Material(30000.0, true);
    Rechteck(0.0, 0.0, 0.3, 0.5, 0);
    SpracheEnglisch = true;
    const Querschnittswerte cm = Rechne(1, 2);
    // The switch is global and goes back before the checks; the strings in cm were already built
    // in English.
    SpracheEnglisch = false;
    EXPECT_EQ(cm.Flaeche, "1500.00000 cm²");
    EXPECT_EQ(cm.Schwerpunkt, "15.00000 / 25.00000 [cm]");
    EXPECT_EQ(cm.LabIyy, "I yy = 312500.000 cm^4");
    EXPECT_EQ(cm.LabI2, "I   = 112500.000 cm^4");
}

// The rectangle turned by 30°: the same principal moments, the angle ±30°.
TEST_F(QuerschnittswerteTest, GedrehtesRechteck)
{
    Material(30000.0, true);
    const double c = std::cos(std::numbers::pi / 6.0), s = std::sin(std::numbers::pi / 6.0);
    // Turns a corner by +30° about the origin. The centroid moves with it, but area and principal
    // moments do not depend on position or turn.
    auto p = [&](double y, double z) { return Punkt(c * y - s * z, s * y + c * z); };
    Polygon({p(0, 0), p(0.3, 0), p(0.3, 0.5), p(0, 0.5)}, 0);
    const Querschnittswerte w = Rechne(2, 0);
    const double Iy = 0.3 * 0.125 / 12.0, Iz = 0.5 * 0.027 / 12.0;
    EXPECT_NEAR(w.A, 0.15, 1e-12);
    EXPECT_NEAR(w.I1, Iy, 1e-12);
    EXPECT_NEAR(w.I2, Iz, 1e-12);
    // The sum of both axis moments is the same for every turn, so it checks Iyy and Izz without
    // knowing either one.
    EXPECT_NEAR(w.Iyy + w.Izz, Iy + Iz, 1e-12);
    EXPECT_NEAR(std::abs(w.Alpha) * 180.0 / std::numbers::pi, 30.0, 1e-9);
    // Iyz = −∫(y − Ys)(z − Zs) dA = (Iy − Iz)/2·sin 60° for this turn.
    EXPECT_NEAR(w.Iyz, (Iy - Iz) / 2.0 * std::sin(std::numbers::pi / 3.0), 1e-12);
    // 30000 N/mm² is 3·10⁷ kN/m², times 0.15 m² gives 4500000 kN.
    EXPECT_EQ(w.EA, "EA = 4500000 kN");
}

// The stiffness values and the principal angle follow the language as the section values beside
// them do. A rectangle 0.25 (y) × 0.35 (z) turned by 12.5°, E = 30000 N/mm²: principal moments
// 0.25·0.35³/12 and 0.35·0.25³/12, so EI.1 = 26796.875 and EI.2 = 13671.875 kNm².
TEST_F(QuerschnittswerteTest, SteifigkeitenUndWinkelInBeidenSprachen)
{
    Material(30000.0, true);
    const double c = std::cos(12.5 * std::numbers::pi / 180.0), s = std::sin(12.5 * std::numbers::pi / 180.0);
    auto p = [&](double y, double z) { return Punkt(c * y - s * z, s * y + c * z); };
    Polygon({p(0, 0), p(0.25, 0), p(0.25, 0.35), p(0, 0.35)}, 0);
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        const Querschnittswerte w = Rechne(2, 0);
        SpracheEnglisch = false;
        // Cuts off everything before the first digit, a minus sign included, so only the size of
        // the angle and its decimal mark are compared.
        const std::string winkel = w.LabAlpha.substr(w.LabAlpha.find_first_of("0123456789"));
        EXPECT_EQ(winkel, englisch ? "12.5 °" : "12,5 °") << w.LabAlpha;
        EXPECT_EQ(w.EI1, englisch ? "EI.1 = 26796.875 kNm²" : "EI.1 = 26796,875 kNm²");
        EXPECT_EQ(w.EI2, englisch ? "EI.2 = 13671.875 kNm²" : "EI.2 = 13671,875 kNm²");
    }
}

// Two unit squares touching at a corner: Iyy = Izz, Iyz = −0.5 → −45°.
TEST_F(QuerschnittswerteTest, GleicheMomenteGebenFuenfundvierzigGrad)
{
    Material(30000.0, true);
    Rechteck(0.0, 0.0, 1.0, 1.0, 0);
    Rechteck(1.0, 1.0, 2.0, 2.0, 0);
    // The common centroid is (1, 1), so the squares' centres lie at (−0.5, −0.5) and (0.5, 0.5)
    // from it and Iyz = −(0.25 + 0.25). With Iyy = Izz the usual quotient for the angle has a zero
    // denominator, so the sign of Iyz alone decides between +45° and −45°.
    const Querschnittswerte w = Rechne(1);
    EXPECT_NEAR(w.Iyy, w.Izz, 1e-12);
    EXPECT_NEAR(w.Iyz, -0.5, 1e-12);
    EXPECT_NEAR(w.Alpha * 180.0 / std::numbers::pi, -45.0, 1e-9);
    EXPECT_EQ(w.LabAlpha, "= -45 °");
    EXPECT_NEAR(Hauptachsenwinkel(2.0, 2.0, 0.5), std::numbers::pi / 4.0, 1e-15);
    // A product moment this small counts as zero; otherwise rounding noise in a symmetric section
    // would turn its axes by 45°.
    EXPECT_EQ(Hauptachsenwinkel(2.0, 2.0, 1e-10), 0.0);
}

// Concrete 0.3 × 0.5 (E 30000) with a bar of 10 cm² (E 210000) at (0.1, 0.45).
TEST_F(QuerschnittswerteTest, VerbundschwerpunktBruttoUndNetto)
{
    const int beton = Material(30000.0, true);
    const int stahl = Material(210000.0, false);
    Rechteck(0.0, 0.0, 0.3, 0.5, beton);
    Punkt(0.1, 0.45, 10.0, Gruppe(stahl));
    const double Ac = 0.15, As = 0.001;
    for (int art : {3, 4}) {
        // The bar's weight is the ratio of the moduli, 210000 / 30000 = 7. Kind 3 keeps the
        // concrete under the bar (gross) and adds all 7; kind 4 takes that concrete out (net),
        // leaving 7 − 1 = 6. With 10 cm² = 0.001 m² the areas are 0.157 and 0.156.
        const double n = art == 3 ? 7.0 : 6.0;
        const double A = Ac + n * As;
        const double ys = (Ac * 0.15 + n * As * 0.1) / A, zs = (Ac * 0.25 + n * As * 0.45) / A;
        // Own moment of the rectangle plus the parallel-axis terms of both parts; the bar is a
        // point without a moment of its own.
        const double Iyy = 0.3 * 0.125 / 12.0 + Ac * (0.25 - zs) * (0.25 - zs) + n * As * (0.45 - zs) * (0.45 - zs);
        const Querschnittswerte w = Rechne(art, 0, beton);
        EXPECT_NEAR(w.A, A, 1e-12) << art;
        EXPECT_NEAR(w.Ys, ys, 1e-12) << art;
        EXPECT_NEAR(w.Zs, zs, 1e-12) << art;
        EXPECT_NEAR(w.Iyy, Iyy, 1e-12) << art;
        EXPECT_NEAR(w.Iyz, -(Ac * (0.15 - ys) * (0.25 - zs) + n * As * (0.1 - ys) * (0.45 - zs)), 1e-12) << art;
        EXPECT_EQ(w.LabelMat, "Werte bezogen auf den E-Modul E =  30000 N/mm²");
    }
    // Kind 2 ignores bars; relative to the steel the polygon weighs 1/7.
    const Querschnittswerte w2 = Rechne(2, 0, stahl);
    EXPECT_NEAR(w2.A, Ac / 7.0, 1e-12);
    // One message in total also shows that both calls relative to the concrete raised none.
    ASSERT_EQ(dialoge.Protokoll().size(), 1U);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Achtung, das ausgewählte Material wird nicht für die Polygone benutzt!");
}

// A steel plate 0.3 × 0.2 with a hole of 50 cm² in a group of concrete: the hole takes off the
// plate's steel, and the concrete is used nowhere, which the values relative to it say.
TEST_F(QuerschnittswerteTest, LochDerPlatteInIhremStahl)
{
    const int stahl = Material(210000.0, false);
    const int beton = Material(30000.0, true);
    Rechteck(-0.15, -0.1, 0.15, 0.1, stahl);
    // A negative area marks a hole. The concrete of its group must not matter: 50 cm² = 0.005 m²
    // comes off the steel with weight 1, whereas a concrete weight of 1/7 would leave about 0.0593
    // instead of 0.055.
    Punkt(0.0, 0.05, -50.0, Gruppe(beton));
    const Querschnittswerte w = Rechne(3, 0, stahl);
    EXPECT_NEAR(w.A, 0.06 - 0.005, 1e-12);
    EXPECT_NEAR(w.Zs, -0.005 * 0.05 / 0.055, 1e-12);
    EXPECT_TRUE(dialoge.Protokoll().empty());
    // The unused reference material only brings a warning; the helper still expects the
    // calculation to succeed.
    Rechne(3, 0, beton);
    ASSERT_EQ(dialoge.Protokoll().size(), 1U);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Achtung, das ausgewählte Material wird im gesamten Querschnitt nicht benutzt!");
}

// Both refusals, a missing material and a modulus of zero, by which the values would have to be
// divided, come before the result is written. The 7.0 put into the area beforehand shows that.
TEST_F(QuerschnittswerteTest, OhneMaterialOderModulNullKeineWerte)
{
    Rechteck(0.0, 0.0, 0.3, 0.5, 0);
    Querschnittswerte w;
    w.A = 7.0;
    EXPECT_FALSE(BerechneQuerschnittswerte({2, 0, -1}, w));
    Material(0.0, true);
    EXPECT_FALSE(BerechneQuerschnittswerte({3, 0, 0}, w));
    EXPECT_EQ(w.A, 7.0);
    ASSERT_EQ(dialoge.Protokoll().size(), 2U);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Kein Material vorhanden, die Berechnung kann nicht durchgeführt werden!");
    EXPECT_EQ(dialoge.Protokoll()[1].text, "Berechnung nicht möglich, E-Modul des gewählten Materials ist Null!");
}

// A ring whose outline was changed to another concrete than its recess: the recess finds no
// concrete of its own to take off, and the values are refused with the check's words as every
// analysis refuses them; the ring of one concrete has the area of its outline less its recess.
TEST_F(QuerschnittswerteTest, RingDenDiePruefungAblehntHatKeineWerte)
{
    for (const bool anderer : {false, true}) {
        SCOPED_TRACE(anderer);
        // Both rings are built within one test, so lists and messages of the first pass must go;
        // otherwise material indices, polygon numbers and message counts would carry over.
        BaustoffListe.Clear();
        GruppenListe.Clear();
        PktListe.Clear();
        dialoge.Leeren();
        const int c30 = Material(30000.0, true), c45 = Material(36000.0, true);
        Rechteck(-0.2, -0.2, 0.2, 0.2, anderer ? c45 : c30);
        // The last argument false makes this polygon a recess. The accepted ring has 0.4² − 0.2² =
        // 0.16 − 0.04 = 0.12.
        Rechteck(-0.1, -0.1, 0.1, 0.1, c30, false);
        Querschnittswerte w;
        for (const int art : {QSWerteArt::Geometrisch, QSWerteArt::PolygoneNachEModul}) {
            // Set again for each kind, so that a kept 7.0 proves this very call wrote nothing.
            w.A = 7.0;
            EXPECT_EQ(BerechneQuerschnittswerte({art, 0, c30}, w), !anderer) << art;
            EXPECT_NEAR(w.A, anderer ? 7.0 : 0.12, 1e-12) << art;
        }
        if (!anderer) {
            EXPECT_TRUE(dialoge.Protokoll().empty());
            continue;
        }
        // One message for each of the two kinds. The recess is the second polygon entered, hence
        // Nr. 2.
        ASSERT_EQ(dialoge.Protokoll().size(), 2U);
        for (const auto& d : dialoge.Protokoll()) {
            EXPECT_EQ(d.typ, platform::MsgTyp::Fehler);
            EXPECT_NE(d.text.find("Der bearbeitete Querschnitt"), std::string::npos) << d.text;
            EXPECT_NE(d.text.find("Aussparungspolygon Nr. 2"), std::string::npos) << d.text;
        }
    }
}

// Pins the copied text line by line: the file name appears without its folder, lines end in CR LF,
// and the stiffness follows from EI.yy = 3·10⁷ · 0.003125 = 93750 kNm².
TEST_F(QuerschnittswerteTest, KopiertextGolden)
{
    const int beton = Material(30000.0, true);
    Rechteck(0.0, 0.0, 0.3, 0.5, beton);
    QuerschnittDateiName = "/tmp/ordner/Balken.qsk";
    const Querschnittswerte w = Rechne(3, 2, beton);
    EXPECT_EQ(QuerschnittswerteText(3, w),
              "Ideelle Querschnittswerte für Balken.qsk\r\n"
              "Werte bezogen auf den E-Modul E =  30000 N/mm²\r\n"
              "Bruttofläche des Betons (ohne Aussparungen für die Bewehrung)\r\n"
              "\r\n"
              "   Querschnittsfläche  A = 1500,00000 cm²\r\n"
              "   Schwerpunkt    Y / Z = 15,00000 / 25,00000 [cm]\r\n"
              "   I yy = 312500,000 cm^4     I zz = 112500,000 cm^4\r\n"
              "   I yz = 0,0 cm^4\r\n"
              "   Transformation in das Hauptachsensystem, alpha = 0 °\r\n"
              "   I   = 312500,000 cm^4     I   = 112500,000 cm^4\r\n"
              "\r\n"
              "Steifigkeitswerte\r\n"
              "   EA = 4500000 kN\r\n"
              "   EI.yy = 93750 kNm²\r\n"
              "   EI.zz = 33750 kNm²\r\n"
              "   EI.yz = 0 kNm²\r\n"
              "   Transformation in das Hauptachsensystem\r\n"
              "   EI.1 = 93750 kNm²\r\n"
              "   EI.2 = 33750 kNm²\r\n");
    SpracheEnglisch = true;
    const Querschnittswerte g = Rechne(1, 0);
    EXPECT_EQ(QuerschnittswerteText(1, g),
              "Geometric cross-sectional values for Balken.qsk\r\n"
              "\r\n"
              "   Cross-section area A = 0.15000 m²\r\n"
              "   Centre of gravity Y / Z = 0.15000 / 0.25000 [m]\r\n"
              "   I yy = 0.00312 m^4     I zz = 0.00113 m^4\r\n"
              "   I yz = 0.0 m^4\r\n"
              "   Transformation in the principal axis system, alpha = 0 °\r\n"
              "   I   = 0.00312 m^4     I   = 0.00112 m^4\r\n");
}

} // namespace
} // namespace sektra2::test
