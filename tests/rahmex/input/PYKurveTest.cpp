// p-y curves of sand and clay against hand calculations, their checks and protocols.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../model/ModellFixture.h"
#include "rahmex/input/Federkennlinie.h"
#include "rahmex/input/PYKurve.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

using PYKurven = ModellTest;

// Every sand test starts from this input and changes single fields, so new numbers here invalidate
// the hand-calculated values below.
PYEingabe Sand325(bool zyklisch = false)
{
    PYEingabe e;
    e.Sand = true;
    e.UnterWasser = true;
    e.Zyklisch = zyklisch;
    e.D = 1.5;
    e.Phi = 32.5;
    e.Gamma = 11;
    e.Z = 1;
    e.YMax = 0.1;
    return e;
}

// For clay the field Phi carries the undrained shear strength c.u in kN/m², here 100, and not an
// angle.
PYEingabe Klei100(bool zyklisch)
{
    PYEingabe e;
    e.Sand = false;
    e.Zyklisch = zyklisch;
    e.D = 1;
    e.Phi = 100;
    e.Gamma = 8;
    e.Z = 2;
    e.YMax = 0.1;
    return e;
}

TEST_F(PYKurven, SandStatischWieVonHand)
{
    const PYKurve k = BerechnePYKurve(Sand325(), false);
    EXPECT_NEAR(k.C1, 2.3792, 1e-4);
    EXPECT_NEAR(k.C2, 3.0919, 1e-4);
    EXPECT_NEAR(k.C3, 38.451, 1e-3);
    EXPECT_NEAR(k.K, 16208, 1);
    // The static factor 3 - 0.8·z/D gives 2.467 for z = 1 and D = 1.5, well above the lower limit
    // of 0.9.
    EXPECT_NEAR(k.A, 3 - 0.8 / 1.5, 1e-12);
    // pus = (C1 z + C2 D) γ z, pud = C3 D γ z by hand from the coefficients.
    EXPECT_NEAR(k.Pus, (k.C1 * 1 + k.C2 * 1.5) * 11 * 1, 1e-9);
    EXPECT_NEAR(k.Pus, 77.19, 0.01);
    EXPECT_NEAR(k.Pud, 634.45, 0.01);
    // The smaller of the two resistances governs: 77.19 against 634.45.
    EXPECT_EQ(k.Pu, k.Pus);
    // The first of the 24 points lies at YMax/24², not at YMax/24, so the curve is finely resolved
    // near the origin.
    const double y1 = 0.1 / 576;
    EXPECT_DOUBLE_EQ(k.Y[0], y1);
    EXPECT_NEAR(k.P[0], k.A * k.Pu * std::tanh(k.K * 1 * y1 / (k.A * k.Pu)), 1e-12);
    EXPECT_NEAR(k.P[0], 2.814, 1e-3);
    EXPECT_DOUBLE_EQ(k.Y[23], 0.1);
    // At the largest displacement tanh is practically 1, which leaves A·Pu = 2.467·77.19, about
    // 190.4.
    EXPECT_NEAR(k.P[23], 190.39, 0.01);
}

TEST_F(PYKurven, SandZyklischUndKoeffizientenUndGrenzenVonK)
{
    // Cyclic loading takes 0.9 directly, although the static formula gives 2.467 at this depth.
    EXPECT_EQ(BerechnePYKurve(Sand325(true), false).A, 0.9);
    PYEingabe tief = Sand325();
    // At z/D = 2.625 the static formula just meets the limit: 3 - 0.8·2.625 = 0.9.
    tief.Z = 2.625 * 1.5;
    EXPECT_DOUBLE_EQ(BerechnePYKurve(tief, false).A, 0.9);

    PYEingabe e = Sand325();
    e.Phi = 30;
    const PYKurve k30 = BerechnePYKurve(e, false);
    EXPECT_NEAR(k30.C1, 1.9058, 1e-4);
    EXPECT_NEAR(k30.C2, 2.7044, 1e-4);
    EXPECT_NEAR(k30.C3, 27.632, 1e-3);
    // Only the water flag changes, so the greater K comes from the dry soil alone.
    e.UnterWasser = false;
    EXPECT_GT(BerechnePYKurve(e, false).K, k30.K);

    e.Phi = 20;
    const PYKurve k20 = BerechnePYKurve(e, false);
    EXPECT_NEAR(k20.C1, 0.7506, 1e-4);
    EXPECT_NEAR(k20.C2, 1.5694, 1e-4);
    EXPECT_NEAR(k20.C3, 8.2206, 1e-4);
    // K is held at fixed values at the ends of its range: the lower one is the same wet or dry,
    // the upper one differs. The angle 40.5 would be refused by PruefePYEinzel, but
    // BerechnePYKurve does not check its input and still returns a curve.
    for (bool wasser : {true, false}) {
        e.UnterWasser = wasser;
        e.Phi = 28.9;
        EXPECT_EQ(BerechnePYKurve(e, false).K, 2500);
        e.Phi = 40.5;
        EXPECT_EQ(BerechnePYKurve(e, false).K, wasser ? 42500 : 75000);
    }
}

TEST_F(PYKurven, KleiStatischUndZyklischWieVonHand)
{
    const PYKurve s = BerechnePYKurve(Klei100(false), false);
    EXPECT_DOUBLE_EQ(s.Pus, 416);
    EXPECT_DOUBLE_EQ(s.Pud, 900);
    // The depth of 2 m lies well above ZR, about 10.34 m, and the smaller value Pus governs.
    EXPECT_DOUBLE_EQ(s.Pu, 416);
    EXPECT_NEAR(s.Eps50, 0.031675632 * std::pow(85.0, -0.37005129), 1e-12);
    EXPECT_NEAR(s.Eps50, 0.0061199, 1e-6);
    EXPECT_NEAR(s.Yc, 2.5 * s.Eps50, 1e-15);
    EXPECT_NEAR(s.ZR, 600.0 / 58.0, 1e-12);
    // Half of Pu times the cube root of y/Yc: with Yc = 0.0153 this is 208·1.87, about 388.9 and
    // still below Pu = 416.
    EXPECT_NEAR(s.P[23], 208 * std::cbrt(0.1 / s.Yc), 1e-9);
    EXPECT_NEAR(s.P[23], 388.9, 0.05);

    const PYKurve z = BerechnePYKurve(Klei100(true), false);
    // This is the falling branch between 3·Yc and 15·Yc, here 0.046 to 0.23, which contains y =
    // 0.1. The 0.72·416 = 299.5 drops by about 24 % to 228.3.
    const double hand = 0.72 * 416 * (1 - (1 - 2 / z.ZR) * (0.1 - 3 * z.Yc) / (12 * z.Yc));
    EXPECT_NEAR(z.P[23], hand, 1e-9);
    EXPECT_NEAR(z.P[23], 228.3, 0.05);

    PYEingabe weich = Klei100(false);
    // Just above 15 the power formula gives slightly more than 0.1, so the exact comparison shows
    // that Eps50 is capped.
    weich.Phi = 15.0447;
    EXPECT_EQ(BerechnePYKurve(weich, false).Eps50, 0.1);
}

TEST_F(PYKurven, NeunundvierzigSymmetrischePunkteUndNormalformUnveraendert)
{
    const PYKurve k = BerechnePYKurve(Sand325(), false);
    std::array<double, PYPunkteSymmetrisch> y{}, p{};
    PYSymmetrisch(k, y, p);
    EXPECT_EQ(y[24], 0);
    EXPECT_EQ(y[0], -0.1);
    EXPECT_EQ(y[48], 0.1);
    // The 49 points are 24 mirrored ones, the origin at index 24 and the 24 computed ones. Index
    // 24 + 1 + i pairs with 24 - 1 - i, for example 25 with 23 and 48 with 0.
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(y[24 + 1 + i], -y[24 - 1 - i]);
        EXPECT_EQ(p[24 + 1 + i], -p[24 - 1 - i]);
    }
    FederWerte w{}, f{};
    for (int i = 0; i < 49; ++i) {
        w[i] = y[i];
        f[i] = p[i];
    }
    // Forces go in first and displacements second. The returned count of 49 shows that no point
    // was dropped.
    EXPECT_EQ(OrdneFederkennlinie(f, w, 49), 49);
}

TEST_F(PYKurven, JedeAblehnungMitIhremText)
{
    SpracheEnglisch = false;
    PYEingabe e = Sand325();
    EXPECT_EQ(PruefePYEinzel(e), "");
    // All five fields are wrong at once, because the check collects every message in a fixed order
    // instead of stopping at the first.
    e.D = -0.5;
    e.Gamma = 0;
    e.YMax = 0;
    e.Z = 0;
    e.Phi = 41;
    EXPECT_EQ(PruefePYEinzel(e), "Falscher Durchmesser D = -0,5 m\r\n"
                                 "Wichte muss größer als Null sein!\r\n"
                                 "Weg muss größer als Null sein!\r\n"
                                 "Tiefe z muss größer als Null sein!\r\n"
                                 "Winkel der inneren Reibung muss zwischen phi = 20 und 40° liegen!\r\n");
    SpracheEnglisch = true;
    PYEingabe c = Klei100(false);
    // The strength is checked in the same field as the angle, but against 10 to 600.
    c.Phi = 5;
    EXPECT_EQ(PruefePYEinzel(c), "Undrained shear strength has t be between c.u = 10 and 600 kN/m²!\r\n");
    // The family starts at depth 0 and refuses a unit weight above 30; the single curve does not.
    PYEingabe a = Sand325(), b = Sand325();
    a.Z = 0;
    b.Gamma = 35;
    EXPECT_EQ(PruefePYSchar(a, b), "Soil weight has to be smaller than 30 kN/m³!\r\n");
    EXPECT_EQ(PruefePYEinzel(b), "");
    // The unit weight has to be valid again, or its message would join the one about the depth.
    b.Gamma = 11;
    b.Z = 0;
    EXPECT_EQ(PruefePYSchar(a, b), "Depth has to be greater than Zero!\r\n");
}

TEST_F(PYKurven, ProtokollUndName)
{
    SpracheEnglisch = false;
    const PYEingabe e = Sand325();
    const std::string t = PYProtokollEinzel(e, BerechnePYKurve(e, false));
    EXPECT_EQ(t.substr(0, t.find('\r')), "Berechnung p-y-Kurve für Sand unter Wasser");
    EXPECT_NE(t.find("   z =  1,00 m / D =  1,50 m / gamma =  11,0 kN/m³ / phi =  32,5°"), std::string::npos);
    EXPECT_NE(t.find("   C.1 = 2,38 / C.2 = 3,09 / C.3 = 38,45"), std::string::npos);
    EXPECT_NE(t.find("   A = Max(3-0.8*Z/D , 0.9) = 2,47  (statisch)"), std::string::npos);
    // The text after the last line feed is the result itself, so the protocol must not end with a
    // line break.
    EXPECT_EQ(t.substr(t.rfind('\n') + 1), "   p.u = 77 kN/m");
    // The name takes the numbers as typed, so the depth stays "1" where the protocol prints
    // "1,00".
    EXPECT_EQ(PYNameEinzel(true, "32,5", "1,5", "1"), "p-y Sand phi=32,5°  D=1,5 m  z=1 m");
    SpracheEnglisch = true;
    EXPECT_EQ(PYNameEinzel(false, "100", "1", "2"), "p-y Clay c.u=100kN/m²  D=1 m  z=2 m");
    const PYEingabe c = Klei100(true);
    const std::string k = PYProtokollEinzel(c, BerechnePYKurve(c, false));
    EXPECT_NE(k.find("     p.us =  416.0 kN/m     p.ud =  900.0 kN/m"), std::string::npos);
    // Eps50 = 0.0061199 is printed in percent, and Yc = 0.0153 is rounded to three decimals.
    EXPECT_NE(k.find("     eps.c50 =  0.612 %     y.c =  0.015 m"), std::string::npos);
}

} // namespace
} // namespace rahmex::test
