// Numbers the user reads on the screen (status bar, load-case box, messages, drawing labels) are
// written as the frame program writes them: a decimal comma in German, a point in English.
#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Lastfallbox.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/BemessungMeldungen.h"
#include "sektra2/engine/Rechenwerte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <string>

namespace sektra2::test {
namespace {

struct Fall {
    const char* name;
    std::string (*text)();
    const char* deutsch;
    const char* englisch;
};

std::string Statusbereich()
{
    Ansicht.BereichYMin = -0.25;
    Ansicht.BereichYMax = 1.5;
    Ansicht.BereichZMin = -0.125;
    Ansicht.BereichZMax = 2.0;
    return BereichText();
}

std::string Statuspunkt()
{
    std::string s;
    MausHaken.Panel0 = [&s](const std::string& t) { s = t; };
    ZeigeAbsolut(1.25, -0.5);
    MausHaken.Panel0 = nullptr;
    return s;
}

std::string Lastfallzeile()
{
    TLast& l = *AktLast;
    l.N = -300.5;
    l.My = 80.25;
    l.Mz = 0.0;
    return LastfallZeilen().at(0);
}

std::string Bemessungsmeldung()
{
    TRechenwerte w;
    w.N = -1250.5;
    w.My = 12.25;
    w.Mz = -3.0;
    return bemessung::Lastfall(w);
}

std::string Masslinie()
{
    platform::RecordingCanvas c;
    ZeichneBemassungH(c, 10, 50, 1, 0, 0.375, 50, 110);
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text) return b.text;
    return {};
}

class ZahlenSprache : public EditorTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(ZahlenSprache, KommaImDeutschenPunktImEnglischen)
{
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        EXPECT_EQ(GetParam().text(), englisch ? GetParam().englisch : GetParam().deutsch) << englisch;
    }
    SpracheEnglisch = false;
}

INSTANTIATE_TEST_SUITE_P(
    Bildschirm, ZahlenSprache,
    ::testing::Values(
        Fall{"Statusbereich", &Statusbereich, "Wertebereich  y = [ -0,250 /  1,500 ]  z = [ -0,125 /  2,000 ]",
             "Range  y = [ -0.250 /  1.500 ]  z = [ -0.125 /  2.000 ]"},
        Fall{"Statuspunkt", &Statuspunkt, "Abs = (  1,250 / -0,500 )", "Abs = (  1.250 / -0.500 )"},
        Fall{"Lastfallbox", &Lastfallzeile, "LF 1 - N.x = -300,5 kN / M.y = 80,25 kNm / M.z = 0 kNm",
             "LC 1 - N.x = -300.5 kN / M.y = 80.25 kNm / M.z = 0 kNm"},
        Fall{"Bemessungsmeldung", &Bemessungsmeldung, "Lastfall N.x = -1250,50 kN / M.y =  12,25 kNm / M.z = -3,00 kNm",
             "Loadcase N.x = -1250.50 kN / M.y =  12.25 kNm / M.z = -3.00 kNm"},
        Fall{"Masslinie", &Masslinie, "0,375 m", "0.375 m"}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace sektra2::test
