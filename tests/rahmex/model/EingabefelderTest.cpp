// The number check of the input dialogs: every field that holds no number gets one line that
// names it, in the fields' order; an empty field is no 0; captions lose their units.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Eingabefelder.h"
#include "rahmex/model/Globals.h"

namespace rahmex {
namespace {

TEST(Zahlfelder, JederFalscheWirdGenannt)
{
    SpracheEnglisch = false;
    const std::vector<Zahlfeld> felder{{"x", "abc"},   {"y", ""},         {"k.x", "4oo"}, {"F", " 1,5 "},
                                       {"w", "-2e3"},  {"Winkel", "", true}, {"M", "1.2.3"}, {"n", "  "}};
    EXPECT_EQ(PruefeZahlfelder(felder),
              (std::vector<std::string>{"x: \"abc\" ist keine Zahl", "y: \"\" ist keine Zahl",
                                        "k.x: \"4oo\" ist keine Zahl", "M: \"1.2.3\" ist keine Zahl",
                                        "n: \"\" ist keine Zahl"}));
    SpracheEnglisch = true;
    EXPECT_EQ(PruefeZahlfelder({{"x", "abc"}}), std::vector<std::string>{"x: \"abc\" is not a number"});
    SpracheEnglisch = false;
    EXPECT_TRUE(PruefeZahlfelder({{"a", "0"}, {"b", "1E16"}, {"c", "-0,25"}}).empty());
}

TEST(Zahlfelder, EineMeldungMitAllenFeldern)
{
    SpracheEnglisch = false;
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    EXPECT_TRUE(ZahlfelderGueltig({{"x", "2"}}));
    EXPECT_TRUE(dialoge.Texte().empty());
    EXPECT_FALSE(ZahlfelderGueltig({{"x", "abc"}, {"y", ""}}));
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Die Eingaben wurden nicht übernommen:\r\n\r\n"
                                  "   x: \"abc\" ist keine Zahl\r\n   y: \"\" ist keine Zahl\r\n");
}

TEST(Zahlfelder, NameAusBeschriftung)
{
    EXPECT_EQ(FeldnameAusBeschriftung("F =                               [ kN ]"), "F");
    EXPECT_EQ(FeldnameAusBeschriftung("x-Koordinate [m]"), "x-Koordinate");
    EXPECT_EQ(FeldnameAusBeschriftung("&Winkel (Grad):"), "Winkel");
    EXPECT_EQ(FeldnameAusBeschriftung("Drehfeder [kNm/rad]"), "Drehfeder");
    EXPECT_EQ(FeldnameAusBeschriftung(""), "");
}

// Text lines of a table: labels and separators are allowed, a part with a digit must be a number
// and a line must hold exactly as many numbers as the table has columns.
TEST(Zahlfelder, Zahlzeilen)
{
    struct Fall {
        const char* zeile;
        std::optional<std::vector<double>> werte;
    };
    const Fall faelle[] = {
        {"1 2", std::vector<double>{1, 2}},         {"x=1 y=2", std::vector<double>{1, 2}},
        {"5;0", std::vector<double>{5, 0}},         {"10,5\t-2.5e1", std::vector<double>{10.5, -25}},
        {"0 / 10", std::vector<double>{0, 10}},     {"z: 3  w: 4", std::vector<double>{3, 4}},
        {"abc", std::vector<double>{}},             {"4oo 5", std::nullopt},
        {"1 2x", std::nullopt},                     {"1.0.0 2", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(LiesZahlzeile(f.zeile), f.werte) << f.zeile;

    SpracheEnglisch = false;
    EXPECT_TRUE(PruefeZahlzeilen({"0 0", "", "  ", "x=1 y=2"}, 2).empty());
    EXPECT_EQ(PruefeZahlzeilen({"0 0", "7", "", "4oo 5", "1 2 3", "abc"}, 2),
              (std::vector<std::string>{"Zeile 2: \"7\" sind nicht 2 Zahlen", "Zeile 4: \"4oo 5\" sind nicht 2 Zahlen",
                                        "Zeile 5: \"1 2 3\" sind nicht 2 Zahlen", "Zeile 6: \"abc\" sind nicht 2 Zahlen"}));
    SpracheEnglisch = true;
    EXPECT_EQ(PruefeZahlzeilen({"1"}, 2), std::vector<std::string>{"Line 1: \"1\" is not 2 numbers"});
    SpracheEnglisch = false;
}

} // namespace
} // namespace rahmex
