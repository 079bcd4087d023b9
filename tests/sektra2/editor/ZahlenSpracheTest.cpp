// Numbers the user reads on the screen (status bar, load-case box, messages, drawing labels, the
// number fields of the dialogs) are written as the frame program writes them: a decimal comma in
// German, a point in English.
#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/Formdialoge.h"
#include "sektra2/editor/Lastfallbox.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Parameterdialog.h"
#include "sektra2/editor/Polygonwerte.h"
#include "sektra2/editor/Sektra2Ansichtseinstellungen.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Sektra2Lastdialoge.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/BemessungMeldungen.h"
#include "sektra2/engine/Rechenwerte.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <memory>
#include <string>

namespace sektra2::test {
namespace {

// Each text function below fills the editor's global state with fixed values, calls one output
// routine and returns the text as a plain string. A row of this struct pairs such a function with
// the string expected in either language. The parameterised test calls the function through its
// pointer twice in one test body, first in German, then in English. A function must therefore set
// up its own inputs anew and tolerate points, polygons or selections left by its first call.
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

// The status text arrives through a hook, not as a return value. The hook captures the local
// string by reference, so it is cleared before the function returns; left set, it would write to a
// dead variable.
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

// Unlike the load-case line, this message keeps two decimals: -1250.5 becomes -1250,50. A positive
// value carries a blank in the place of the sign, hence the two spaces before 12,25.
std::string Bemessungsmeldung()
{
    TRechenwerte w;
    w.N = -1250.5;
    w.My = 12.25;
    w.Mz = -3.0;
    return bemessung::Lastfall(w);
}

// Takes the first text drawn. If no text is drawn, the empty string comes back and the comparison
// fails.
std::string Masslinie()
{
    platform::RecordingCanvas c;
    ZeichneBemassungH(c, 10, 50, 1, 0, 0.375, 50, 110);
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text) return b.text;
    return {};
}

// Returns the zero-based index of the appended point. Points pile up over the two passes, so
// callers use this index and no fixed number.
int NeuerPunkt(double y, double z)
{
    TPkt& p = PktListe.Add();
    p.yReal = y;
    p.zReal = z;
    return PktListe.Count() - 1;
}

// The dialogs' number fields as they open, each a few fields joined by " | ".
std::string Punktfelder()
{
    SelPunkte = {NeuerPunkt(0.125, -0.25)};
    const KnKoordAnzeige a = KnKoordZeigen();
    return a.PktY + " | " + a.PktZ + " | " + a.QueGesamt;
}

std::string Polygonecken()
{
    // The polygon of the German pass is still in the list during the English one; unmarking the
    // old groups leaves the new polygon as the only marked one.
    for (const auto& alt : GruppenListe) alt->QueMark = false;
    auto g = std::make_unique<TGruppe>();
    int n = 0;
    // Slot 0 of NrPkt holds the corner count and the corners start at slot 1, so n is raised
    // before each store and ends at 3.
    for (int i : {NeuerPunkt(0.0, 0.0), NeuerPunkt(0.25, 0.0), NeuerPunkt(0.25, 0.125)})
        g->NrPkt[static_cast<std::size_t>(++n)] = i;
    g->NrPkt[0] = n;
    g->Schliessen();
    g->QueMark = true;
    // The list takes ownership and g is empty afterwards, so the mark has to be set before this.
    GruppenListe.Add(std::move(g));
    std::string t;
    for (const QueEigenZeile& z : QueEigenZeigen().Zeilen) t += z.Y + "/" + z.Z + " ";
    return t;
}

// Mz is not set here; the expected 0 rests on the load case as the fixture leaves it.
std::string Lastfallfelder()
{
    TLast& l = *AktLast;
    l.N = -300.5;
    l.My = 80.25;
    l.BzgPkty = 0.125;
    BelastungZeigen();
    const LastfallFelder f = BelastungFelder();
    return f.N + " | " + f.My + " | " + f.Mz + " | " + f.y;
}

std::string Parameterfelder()
{
    BewehrungMin = 0.15;
    EpsBetonDruck = -3.5;
    EpsStahlZug = 2.5;
    const ParameterEingabe e = ParameterZeigen();
    // The steel strain is handed over with a comma in both passes, so the English pass also checks
    // that a comma is still read.
    return e.Edit3 + " | " + e.Edit5 + " | " + e.Edit7 + " | " + BetonZugAusStahl("2,5");
}

// Typed with a comma or a point, the radius gives the diameter in the field beside it.
std::string Kreisfelder()
{
    return DurchmesserAusRadius("0,15") + " | " + DurchmesserAusRadius("0.15") + " | " + RadiusAusDurchmesser("0,5");
}

// For 20 mm: π · 20² / 4 = 314.1593 mm² = 3.141593 cm². Back from 2.5 cm²: √(4 · 250 / π) =
// 17.841241 mm.
std::string Stabfelder() { return FlaecheAusDurchmesser(20.0) + " | " + DurchmesserAusFlaeche(2.5); }

std::string Ansichtsfelder()
{
    Rastergroesse = 0.025;
    DehnungslinienAbstand = 0.5;
    const AnsichtEingabe e = AnsichtZeigen();
    return e.RasterStep + " | " + e.DNL;
}

// The polygon values beside the corner table: a 2 m (y) × 1 m (z) rectangle, Izz = 2³/12,
// Iyy = 2/12, no product moment.
std::string Polygonwerte()
{
    const PolygonWerteTexte t = PolygonwerteTexte(BerechnePolygonwerte({{{0, 0}, {2, 0}, {2, 1}, {0, 1}}}));
    // With no product moment the principal values equal the axis values, so I2 is the smaller one,
    // 2/12 = 0.16666667.
    return t.Izz + " | " + t.Iyz + " | " + t.I2;
}

class ZahlenSprache : public EditorTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(ZahlenSprache, KommaImDeutschenPunktImEnglischen)
{
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        // A failed expectation does not end the test, so the other language is still checked and
        // the reset below is reached.
        EXPECT_EQ(GetParam().text(), englisch ? GetParam().englisch : GetParam().deutsch) << englisch;
    }
    // The language is a global; left in English it would carry over into whatever runs next in
    // this process.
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

// A second set of rows for the same test; the prefix keeps its test names apart from those of the
// first.
INSTANTIATE_TEST_SUITE_P(
    Dialogfelder, ZahlenSprache,
    ::testing::Values(
        Fall{"Punkt", &Punktfelder, "0,125 | -0,25 | 0", "0.125 | -0.25 | 0"},
        Fall{"Polygonecken", &Polygonecken, "0/0 0,25/0 0,25/0,125 ", "0/0 0.25/0 0.25/0.125 "},
        Fall{"Lastfall", &Lastfallfelder, "-300,5 | 80,25 | 0 | 0,125", "-300.5 | 80.25 | 0 | 0.125"},
        Fall{"Parameter", &Parameterfelder, "0,15 | -3,5 | 2,5 | 10", "0.15 | -3.5 | 2.5 | 10"},
        Fall{"Kreis", &Kreisfelder, "0,3 | 0,3 | 0,25", "0.3 | 0.3 | 0.25"},
        Fall{"Stab", &Stabfelder, "3,141593 | 17,841241", "3.141593 | 17.841241"},
        Fall{"Polygonwerte", &Polygonwerte, "I zz = 0,66666667 m^4 | I yz = 0,0 m^4 | I   = 0,16666667 m^4",
             "I zz = 0.66666667 m^4 | I yz = 0.0 m^4 | I   = 0.16666667 m^4"},
        Fall{"Ansicht", &Ansichtsfelder, "0,025 | 0,5", "0.025 | 0.5"}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace sektra2::test
