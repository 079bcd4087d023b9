// Background colours of the p-y and parabolic input fields, decided without a window.
#include <gtest/gtest.h>

#include <array>

#include "rahmex/input/Feldfarben.h"

namespace rahmex::test {
namespace {

using F = Feldfarbe;

// The limits themselves still count as good: 7 for the diameter, 30 for gamma, 20 and 40 for sand,
// 10 and 600 for clay. Zero is already pink for diameter, gamma and end depth, but not for the
// start depth.
TEST(Feldfarben, HinweisfarbenDerPYFelderAnDenGrenzen)
{
    // The soil decides for PhiCu, which holds either of two quantities: 100 is light red for sand
    // and plain for clay, while 32.5 is plain for both.
    struct Fall { PYFeld feld; double wert; bool sand; F farbe; };
    const Fall faelle[] = {
        {PYFeld::Durchmesser, 0, true, F::Rosa},        {PYFeld::Durchmesser, 0.001, true, F::Fenster},
        {PYFeld::Durchmesser, 7, true, F::Fenster},     {PYFeld::Durchmesser, 7.01, true, F::Rosa},
        {PYFeld::Durchmesser, -1.5, false, F::Rosa},    {PYFeld::Gamma, 0, true, F::Rosa},
        {PYFeld::Gamma, 11, true, F::Fenster},          {PYFeld::Gamma, 30, false, F::Fenster},
        {PYFeld::Gamma, 30.5, true, F::Rosa},           {PYFeld::PhiCu, 19.9, true, F::Hellrot},
        {PYFeld::PhiCu, 20, true, F::Fenster},          {PYFeld::PhiCu, 40, true, F::Fenster},
        {PYFeld::PhiCu, 40.1, true, F::Hellrot},        {PYFeld::PhiCu, 100, true, F::Hellrot},
        {PYFeld::PhiCu, 9.9, false, F::Hellrot},        {PYFeld::PhiCu, 10, false, F::Fenster},
        {PYFeld::PhiCu, 100, false, F::Fenster},        {PYFeld::PhiCu, 600, false, F::Fenster},
        {PYFeld::PhiCu, 600.5, false, F::Hellrot},      {PYFeld::PhiCu, 32.5, false, F::Fenster},
        {PYFeld::TiefeAnfang, -0.1, true, F::Rosa},     {PYFeld::TiefeAnfang, 0, true, F::Fenster},
        {PYFeld::TiefeAnfang, 3, true, F::Fenster},     {PYFeld::TiefeEnde, 0, true, F::Rosa},
        {PYFeld::TiefeEnde, -2, true, F::Rosa},         {PYFeld::TiefeEnde, 0.5, true, F::Fenster},
        {PYFeld::MaxW, -1, true, F::Fenster},           {PYFeld::MaxW, 0, false, F::Fenster},
    };
    // The failure message prints the field as a number because a scoped enum has no stream output
    // of its own.
    for (const Fall& f : faelle)
        EXPECT_EQ(PYHinweisfarbe(f.feld, f.wert, f.sand), f.farbe)
            << static_cast<int>(f.feld) << " " << f.wert << " " << f.sand;
}

// Without an end value the grey comes before the check of the number, so a diameter of 9 is grey
// and turns pink only once the end value is on. The end depth ignores the switch: 0 is pink and 5
// is plain either way.
TEST(Feldfarben, EndfelderGrauOhneEndwertAusserDerTiefe)
{
    struct Fall { PYFeld feld; double wert; bool endwert; F farbe; };
    const Fall faelle[] = {
        {PYFeld::Durchmesser, 9, false, F::Endwert}, {PYFeld::Durchmesser, 9, true, F::Rosa},
        {PYFeld::Durchmesser, 1.5, true, F::Fenster}, {PYFeld::PhiCu, 50, false, F::Endwert},
        {PYFeld::PhiCu, 50, true, F::Hellrot},       {PYFeld::Gamma, 0, false, F::Endwert},
        {PYFeld::Gamma, 0, true, F::Rosa},           {PYFeld::MaxW, 0.1, false, F::Endwert},
        {PYFeld::MaxW, 0.1, true, F::Fenster},       {PYFeld::TiefeEnde, 0, false, F::Rosa},
        {PYFeld::TiefeEnde, 5, false, F::Fenster},   {PYFeld::TiefeEnde, 5, true, F::Fenster},
    };
    // The soil is fixed to sand here, which is why PhiCu = 50 turns light red as soon as the end
    // value counts.
    for (const Fall& f : faelle)
        EXPECT_EQ(PYEndfarbe(f.feld, f.wert, true, f.endwert), f.farbe) << static_cast<int>(f.feld) << " " << f.wert;
}

TEST(Feldfarben, WOderCGegebenUndIhreFarben)
{
    using P = ParabelFeld;
    // the last changed, clicked or entered of w and C is the given one; F and n keep the choice
    struct Wahl { P quelle; bool vorher, nachher; };
    // The eight cases pair each of the four fields with both earlier states. C always yields true
    // and W always false, whatever held before, while F and N return the earlier state unchanged.
    for (const Wahl& w : {Wahl{P::C, false, true}, Wahl{P::C, true, true}, Wahl{P::W, true, false},
                          Wahl{P::W, false, false}, Wahl{P::F, true, true}, Wahl{P::F, false, false},
                          Wahl{P::N, true, true}, Wahl{P::N, false, false}})
        EXPECT_EQ(ParabelCGegeben(w.quelle, w.vorher), w.nachher) << static_cast<int>(w.quelle);

    // Exactly one of W and C is shown as computed, the one that is not given: C when cGegeben is
    // false, W when it is true. Locking comes first and hides this, so a locked C is not marked as
    // computed although W is given.
    struct Fall { P feld; bool cGegeben, gesperrt; F farbe; };
    const Fall faelle[] = {
        {P::W, false, false, F::Fenster}, {P::C, false, false, F::Berechnet}, {P::W, true, false, F::Berechnet},
        {P::C, true, false, F::Fenster},  {P::F, true, false, F::Fenster},    {P::N, false, false, F::Fenster},
        {P::F, false, true, F::Gesperrt}, {P::W, false, true, F::Gesperrt},   {P::C, false, true, F::Gesperrt},
        {P::N, true, true, F::Gesperrt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ParabelFarbe(f.feld, f.cGegeben, f.gesperrt), f.farbe) << static_cast<int>(f.feld);
}

TEST(Feldfarben, Farbwerte)
{
    // The extra parentheses are needed: braces do not protect commas from the preprocessor, and
    // the macro would otherwise see too many arguments.
    EXPECT_EQ(FeldfarbeRGB(F::Rosa), (std::array<int, 3>{255, 223, 224}));
    EXPECT_EQ(FeldfarbeRGB(F::Hellrot), (std::array<int, 3>{255, 160, 160}));
    // Three separate states have greys close to each other, 223, 240 and 238, so the exact values
    // are compared.
    EXPECT_EQ(FeldfarbeRGB(F::Berechnet), (std::array<int, 3>{223, 223, 223}));
    EXPECT_EQ(FeldfarbeRGB(F::Gesperrt), (std::array<int, 3>{240, 240, 240}));
    EXPECT_EQ(FeldfarbeRGB(F::Endwert), (std::array<int, 3>{238, 238, 238}));
    EXPECT_EQ(FeldfarbeRGB(F::Fenster), (std::array<int, 3>{255, 255, 255}));
}

} // namespace
} // namespace rahmex::test
