// The number check of the input dialogs: every field that holds no number gets one line that
// names it, in the fields' order; an empty field is no 0; captions lose their units.
#include <gtest/gtest.h>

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

} // namespace
} // namespace rahmex
