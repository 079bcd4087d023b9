/*
 * Checks how the settings file Sektra2.INI is read, repaired and written, and how the list of
 * recent files is kept and shown. Most tests start from Zeilen(), a complete file of 65 lines,
 * change a few of them, write the file into the test's folder and then look at the global settings
 * after LeseEinstellungen or LeseEinstellungenKurz. The full reader falls back to standard values
 * when the file is broken, while the short one keeps what it had read. The last tests cover the
 * order of recent files, their menu captions and the shortening of long paths.
 */
#include "DateiTestHilfen.h"

#include "sektra2/engine/Sektra2Einstellungen.h"
#include "sektra2/engine/Grenzwerte.h"
#include "sektra2/engine/Sektra2LetzteDateien.h"
#include "platform/core/Programmordner.h"
#include "platform/core/Win1252.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace sektra2;

namespace {

// The 65 lines of a settings file with recognisable values: setting k holds 100 + k.
std::vector<std::string> Zeilen()
{
    std::vector<std::string> z = {"/daten/a.qsk", "/daten/b.qsk", "", "/daten/d.qsk"};
    for (int i = 1; i <= 50; ++i) z.push_back(std::to_string(i + 100));
    // Indices 54 to 64: strain-line distance, two delete options, grid step, the limits for
    // concrete compression, centric compression and concrete tension, for steel tension and
    // compression, then minimum and maximum reinforcement. The tests below address the lines by
    // these indices.
    z.insert(z.end(), {"0,5", "0", "1", "2.5", "-3.0", "-1.8", "50", "20", "-4", "0.2", "4"});
    return z;
}

std::string Text(const std::vector<std::string>& z)
{
    std::string s;
    // Each line gets its own end, the last one too. An empty list therefore gives an empty file,
    // not a missing one.
    for (const auto& zeile : z) s += zeile + "\r\n";
    return s;
}

class Einstellungsdatei : public testdatei::DateiFixture {
protected:
    void Schreibe(const std::vector<std::string>& z) { testdatei::SchreibeText(Datei("Sektra2.INI"), Text(z)); }
    // Puts values into the globals that are not the standard ones. Without this a reader that
    // leaves everything untouched would look as if it had restored the standards.
    void Verstelle()
    {
        Einstellungen[EditorPos::Punktnummern] = 77;
        Einstellungen[40] = 40;
        ZuletztGeoeffnet[1] = "/alt.qsk";
        EpsBetonDruck = -2.5;
        DehnungslinienAbstand = 9.0;
    }
};

TEST_F(Einstellungsdatei, EineGuteDateiWirdGelesen)
{
    Schreibe(Zeilen());
    LeseEinstellungen();
    EXPECT_EQ(IniDateiName, Datei("Sektra2.INI"));
    EXPECT_EQ(ZuletztGeoeffnet[1], "/daten/a.qsk");
    EXPECT_EQ(ZuletztGeoeffnet[3], "");
    EXPECT_EQ(ZuletztGeoeffnet[4], "/daten/d.qsk");
    EXPECT_EQ(Einstellungen[EditorPos::RasterSichtbar], 1);   // 101 is no switch: the standard value
    EXPECT_EQ(Einstellungen[50], 150);                       // no meaning, kept
    EXPECT_EQ(DehnungslinienAbstand, 0.5);  // a decimal comma is read
    EXPECT_EQ(LoeschOptionen[1], 0);
    EXPECT_EQ(LoeschOptionen[2], 1);
    EXPECT_EQ(Rastergroesse, 2.5);
    // The limits are kept twice, in StandardParameter and in the single globals, and reading has
    // to fill both.
    EXPECT_EQ(StandardParameter[1], -3.0);
    EXPECT_EQ(EpsBetonDruck, -3.0);
    EXPECT_EQ(EpsBetonZentrisch, -1.8);
    EXPECT_EQ(EpsBetonZug, 50.0);
    EXPECT_EQ(EpsStahlZug, 20.0);
    EXPECT_EQ(EpsStahlDruck, -4.0);
    EXPECT_EQ(BewehrungMin, 0.2);
    EXPECT_EQ(BewehrungMax, 4.0);
    // then clamped: pick distance 109 → 50, picture 117/118 stay, font 119 → 100
    EXPECT_EQ(Fangradius, 50);
    EXPECT_EQ(Einstellungen[EditorPos::Schriftgroesse], 100);
    EXPECT_EQ(Einstellungen[EditorPos::BildBreite], 117);
}

// Aendere is a plain function pointer, so the lambdas in the table cannot capture anything; a case
// may only work on the lines it is given.
struct Defekt {
    const char* Name;
    void (*Aendere)(std::vector<std::string>&);
};

void PrintTo(const Defekt& d, std::ostream* os) { *os << d.Name; }

class DefekteEinstellungen : public Einstellungsdatei, public ::testing::WithParamInterface<Defekt> {};

// One fault rejects the file as a whole. The recent files come out empty although their lines are
// intact and stand before the damaged one, and the limits return to the standard although theirs
// are valid.
TEST_P(DefekteEinstellungen, GebenStandardUndKeineLetztenDateien)
{
    auto z = Zeilen();
    GetParam().Aendere(z);
    Schreibe(z);
    Verstelle();
    std::vector<DateiMenue> menues;
    // Collects each menu update. The reader must send exactly one, and with no recent file left it
    // shows no separator.
    EditorRueckrufe.ZeigeDateiMenue = [&](const DateiMenue& m) { menues.push_back(m); };
    LeseEinstellungen();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(ZuletztGeoeffnet[static_cast<std::size_t>(i)], "");
    EXPECT_EQ(Einstellungen[EditorPos::RasterSichtbar], 1);
    EXPECT_EQ(Einstellungen[EditorPos::Punktnummern], 0);
    EXPECT_EQ(Einstellungen[EditorPos::Linienbreite6], 1);
    EXPECT_EQ(EpsBetonDruck, -3.5);
    EXPECT_EQ(BewehrungMax, 10.0);
    EXPECT_EQ(DehnungslinienAbstand, 1.0);
    EXPECT_EQ(Fangradius, 10);
    ASSERT_EQ(menues.size(), 1u);
    EXPECT_FALSE(menues[0].TrennerSichtbar);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DefekteEinstellungen,
    ::testing::Values(Defekt{"FehlendeDatei", [](auto& z) { z.clear(); }},
                      Defekt{"Zeile30Abc", [](auto& z) { z[29] = "abc"; }},
                      Defekt{"Zeile5Leer", [](auto& z) { z[4] = ""; }},
                      Defekt{"Zeile56Komma", [](auto& z) { z[55] = "1,5"; }},
                      Defekt{"Nur64Zeilen", [](auto& z) { z.pop_back(); }}),
    [](const auto& i) { return std::string(i.param.Name); });

TEST_F(Einstellungsdatei, FehlendeDateiIstWirklichFehlend)
{
    // the table's first case writes an empty file; without any file the result is the same
    Verstelle();
    LeseEinstellungen();
    EXPECT_EQ(Einstellungen[EditorPos::Punktnummern], 0);
    EXPECT_EQ(ZuletztGeoeffnet[1], "");
}

// A pair of reinforcement ratios as given and as expected after the repair.
struct Grade {
    double Min, Max, MinErwartet, MaxErwartet;
};

class Bewehrungsgrade : public ::testing::TestWithParam<Grade> {};

TEST_P(Bewehrungsgrade, WerdenRepariert)
{
    Grenzwerte g;
    g.BewehrungMin = GetParam().Min;
    g.BewehrungMax = GetParam().Max;
    RepariereBewehrungsgrade(g);
    EXPECT_EQ(g.BewehrungMin, GetParam().MinErwartet);
    EXPECT_EQ(g.BewehrungMax, GetParam().MaxErwartet);
}

// The expected pairs follow a pattern. Two zeros give the standard 0.1 and 10. A minimum that is
// zero, negative or NaN beside a usable maximum becomes 0.01. A maximum below the minimum becomes
// ten times the minimum, at most 100: 0.5 gives 5, while 20 would give 200 and is held at 100. The
// last but one pair is in order and stays.
INSTANTIATE_TEST_SUITE_P(Tabelle, Bewehrungsgrade,
                         ::testing::Values(Grade{0, 0, 0.1, 10}, Grade{20, 5, 20, 100}, Grade{-1, 5, 0.01, 5},
                                           Grade{0, 5, 0.01, 5}, Grade{1, -2, 1, 10}, Grade{150, 200, 0.1, 100},
                                           Grade{0.5, 0.2, 0.5, 5}, Grade{0.3, 8, 0.3, 8},
                                           Grade{std::nan(""), 8, 0.01, 8}));

// The repairs build on each other: the ultimate strain is corrected first, and the centric strain
// is then taken from the corrected value, 4/7 · −3.5 = −2.
TEST_F(Einstellungsdatei, GradeUndDehnungenAusDerDateiWerdenRepariert)
{
    auto z = Zeilen();
    z[58] = "2";     // concrete ultimate strain positive → −3.5
    z[59] = "-4";    // centric beyond ultimate → 4/7 of −3.5
    z[60] = "0";     // concrete tension → 100
    z[61] = "-25";   // steel tension → 20
    z[62] = "5";     // steel compression → −5
    z[63] = "20";
    z[64] = "5";
    Schreibe(z);
    LeseEinstellungen();
    EXPECT_EQ(EpsBetonDruck, -3.5);
    EXPECT_EQ(EpsBetonZentrisch, -2.0);
    EXPECT_EQ(EpsBetonZug, 100.0);
    EXPECT_EQ(EpsStahlZug, 20.0);
    EXPECT_EQ(EpsStahlDruck, -5.0);
    EXPECT_EQ(BewehrungMin, 20.0);
    EXPECT_EQ(BewehrungMax, 100.0);
    // The copies in StandardParameter must hold the repaired ratios, not the 20 and 5 from the
    // file.
    EXPECT_EQ(StandardParameter[6], 20.0);
    EXPECT_EQ(StandardParameter[7], 100.0);
}

// Here the ultimate strain is valid and stays, so the centric strain becomes 4/7 of −2, that is
// −8/7. The fraction has no exact binary form, hence the comparison with a tolerance.
TEST_F(Einstellungsdatei, ZentrischeDehnungJenseitsDerBruchdehnung)
{
    Grenzwerte g;
    g.BetonDruck = -2.0;
    g.BetonZentrisch = -3.0;
    PruefeDehnungsgrenzen(g);
    EXPECT_EQ(g.BetonDruck, -2.0);
    EXPECT_DOUBLE_EQ(g.BetonZentrisch, -8.0 / 7.0);
}

// Values outside the range move to its nearer end rather than to the standard. The pick distance
// is set in Einstellungen but checked in the global Fangradius, so the check also has to carry it
// over.
TEST_F(Einstellungsdatei, PruefeEinstellungenBegrenzt)
{
    Einstellungen[EditorPos::Fangradius] = 3;
    Einstellungen[EditorPos::BildBreite] = 10;
    Einstellungen[EditorPos::BildHoehe] = 200000;
    Einstellungen[EditorPos::Schriftgroesse] = 2;
    PruefeEinstellungen();
    EXPECT_EQ(Fangradius, 10);
    EXPECT_EQ(Einstellungen[EditorPos::BildBreite], 50);
    EXPECT_EQ(Einstellungen[EditorPos::BildHoehe], 100000);
    EXPECT_EQ(Einstellungen[EditorPos::Schriftgroesse], 6);
    Einstellungen[EditorPos::Fangradius] = 60;
    PruefeEinstellungen();
    EXPECT_EQ(Fangradius, 50);
}

// Every setting with a meaning has its range: a value beyond it (both ends of the int range)
// gives the standard value, or the clamp, and a note naming the line and the value.
TEST_F(Einstellungsdatei, JedeEinstellungHatIhrenBereich)
{
    StandardEinstellungen();
    // The substitutes are taken from the program's own standard values, so this test need not
    // change when a standard does.
    const auto standard = Einstellungen;
    struct Fall {
        int pos;
        int ersatzGross, ersatzKlein;   // for 2147483647 and -2147483648
    };
    std::vector<Fall> faelle;
    for (int pos = 1; pos <= EditorPos::Englisch; ++pos)
        faelle.push_back({pos, standard[static_cast<std::size_t>(pos)], standard[static_cast<std::size_t>(pos)]});
    // The table starts at position 1, hence the index one lower. These four settings are clamped,
    // so the two extremes give different results.
    faelle[EditorPos::Fangradius - 1] = {EditorPos::Fangradius, 50, 10};
    faelle[EditorPos::BildBreite - 1] = {EditorPos::BildBreite, 100000, 50};
    faelle[EditorPos::BildHoehe - 1] = {EditorPos::BildHoehe, 100000, 50};
    faelle[EditorPos::Schriftgroesse - 1] = {EditorPos::Schriftgroesse, 100, 6};
    for (const Fall& f : faelle) {
        for (const auto& [text, ersatz] : {std::pair{std::string("2147483647"), f.ersatzGross},
                                           std::pair{std::string("-2147483648"), f.ersatzKlein}}) {
            // The line numbers 101 to 150 from Zeilen() would themselves be out of range in many
            // places. All settings are therefore put to their standard first, so that the one line
            // under test is the only cause of a note.
            auto z = Zeilen();
            for (int p = 1; p <= EditorPos::Englisch; ++p)
                z[static_cast<std::size_t>(p + 3)] = std::to_string(standard[static_cast<std::size_t>(p)]);
            z[static_cast<std::size_t>(f.pos + 3)] = text;
            Schreibe(z);
            LeseEinstellungen();
            EXPECT_EQ(Einstellungen[static_cast<std::size_t>(f.pos)], ersatz) << f.pos << " " << text;
            const auto& h = EinstellungsHinweise();
            ASSERT_EQ(h.size(), 1u) << f.pos << " " << text;
            EXPECT_NE(h[0].find("Sektra2.INI, Zeile " + std::to_string(f.pos + 4) + ": Einstellungen[" +
                                std::to_string(f.pos) + "] = " + text + " liegt außerhalb von "),
                      std::string::npos)
                << h[0];
        }
    }
    // Positions 34..50 have no meaning and keep what they hold.
    auto z = Zeilen();
    // Index 40 is setting 37, which lies in the range without meaning.
    z[40] = "-2147483648";
    Schreibe(z);
    LeseEinstellungen();
    // Written as a difference because 2147483648 does not fit an int, so the minus sign would be
    // applied to a wider type.
    EXPECT_EQ(Einstellungen[37], -2147483647 - 1);
}

// The numbers after the settings: strain-line distance, delete options, grid step, strain limits.
TEST_F(Einstellungsdatei, ZahlenNachDenEinstellungenHabenIhreBereiche)
{
    // zeile is the index in the list, one less than the line number named in the note. wert points
    // at a global and is read only after the file has been loaded. hinweis may be just a part of
    // the note, since it is searched for within it.
    struct Fall {
        std::size_t zeile;
        const char* text;
        double* wert;
        double erwartet;
        const char* hinweis;
    };
    // LoeschOptionen[1] is copied here after each read, so that it can be compared through a
    // double pointer like the other values.
    double loesch = 0;
    // A line without a number is not fatal here, unlike in the integer settings: the one value
    // gets its standard and a note. The strain limits have a wording of their own, so NaN is
    // "keine Zahl" for the distance but "nicht zulässig" for a limit.
    const Fall faelle[] = {
        {54, "0", &DehnungslinienAbstand, 1.0, "Zeile 55: DehnungslinienAbstand = 0 liegt außerhalb von [0.001 .. 1000]; es gilt 1."},
        {54, "1000000", &DehnungslinienAbstand, 1.0, "Zeile 55: DehnungslinienAbstand = 1000000 liegt"},
        {55, "7", &loesch, 1.0, "Zeile 56: LoeschOptionen[1] = 7 liegt außerhalb von [0 .. 1]; es gilt 1."},
        {57, "-2", &Rastergroesse, 1.0, "Zeile 58: Rastergroesse = -2 liegt außerhalb von [0 .. 1000000]; es gilt 1."},
        {58, "-1000000000", &EpsBetonDruck, -3.5, "Zeile 59: EpsBetonDruck = -1000000000 ist nicht zulässig; es gilt -3.5."},
        {61, "5000", &EpsStahlZug, 20.0, "Zeile 62: EpsStahlZug = 5000 ist nicht zulässig; es gilt 20."},
        // Lines without a number as they stand, numbers beyond fixed digits with an exponent.
        {54, "xyz", &DehnungslinienAbstand, 1.0, "Zeile 55: DehnungslinienAbstand = xyz ist keine Zahl; es gilt 1."},
        {54, "NaN", &DehnungslinienAbstand, 1.0, "Zeile 55: DehnungslinienAbstand = NaN ist keine Zahl; es gilt 1."},
        {57, "inf", &Rastergroesse, 1.0, "Zeile 58: Rastergroesse = inf ist keine Zahl; es gilt 1."},
        {57, "1E300", &Rastergroesse, 1.0, "Zeile 58: Rastergroesse = 1e300 liegt außerhalb von [0 .. 1000000]; es gilt 1."},
        {58, "NaN", &EpsBetonDruck, -3.5, "Zeile 59: EpsBetonDruck = NaN ist nicht zulässig; es gilt -3.5."},
        {61, "-1E300", &EpsStahlZug, 20.0, "Zeile 62: EpsStahlZug = -1e300 ist nicht zulässig; es gilt 20."},
    };
    for (const Fall& f : faelle) {
        auto z = Zeilen();
        for (int p = 1; p <= 50; ++p) z[static_cast<std::size_t>(p + 3)] = "1";   // all within their ranges
        z[5] = "10";                                                                // RasterMinAbstand
        z[7] = "100";                                                               // Kraftpfeil
        z[12] = "10";                                                               // Fangradius
        z[20] = z[21] = "600";                                                      // picture
        z[22] = "12";                                                               // font
        z[31] = "0";                                                                // protocols
        // Set last, so that the case wins over the preset lines above.
        z[f.zeile] = f.text;
        Schreibe(z);
        LeseEinstellungen();
        loesch = LoeschOptionen[1];
        EXPECT_EQ(*f.wert, f.erwartet) << f.hinweis;
        const auto& h = EinstellungsHinweise();
        ASSERT_EQ(h.size(), 1u) << f.hinweis;
        EXPECT_NE(h[0].find(f.hinweis), std::string::npos) << h[0];
    }
}

// Writes, looks at the raw lines, then reads them back. 0.25, −1.75 and 0.125 are exact in binary,
// so the values can be compared for equality after the way through text.
TEST_F(Einstellungsdatei, SchreibenUndWiederLesen)
{
    Einstellungen[EditorPos::Englisch] = 1;
    Einstellungen[45] = -7;
    // Only the global is set, not the entry in Einstellungen; the writer has to take the pick
    // distance from here.
    Fangradius = 12;
    DehnungslinienAbstand = 0.25;
    Rastergroesse = 2.0;
    // Element 0 is not used. The writer takes the limits from this array, and after reading they
    // must also appear in the single globals.
    StandardParameter = {0, -3.0, -1.75, 80.0, 20.0, -2.0, 0.125, 4.0};
    ZuletztGeoeffnet = {"", "/x/erste.qsk", "/x/zweite.qsk", "", ""};
    SchreibeEinstellungen();
    // getline splits at the line feed and would leave a carriage return in the text, so the
    // comparisons below also show that the file is written without one. The reader has to accept
    // both forms, as the other tests write CR LF.
    const auto z = [&] {
        const auto bytes = testdatei::LiesBytes(Datei("Sektra2.INI"));
        std::istringstream s(std::string(bytes.begin(), bytes.end()));
        std::vector<std::string> v;
        for (std::string l; std::getline(s, l);) v.push_back(l);
        return v;
    }();
    ASSERT_EQ(z.size(), 65u);
    EXPECT_EQ(z[0], "/x/erste.qsk");
    EXPECT_EQ(z[12], "12");  // the setting Fangradius from the global Fangradius
    EXPECT_EQ(z[54], "0.25");
    EXPECT_EQ(z[57], "2");
    EXPECT_EQ(z[58], "-3");
    EXPECT_EQ(z[59], "-1.75");
    EXPECT_EQ(z[63], "0.125");

    // Clears the globals, so that what is checked below can only come from the file. The path has
    // to be set again afterwards, because the reader looks for the file there.
    SetzeSektra2Zurueck();
    ProgrammPfad = ordner.Pfad();
    LeseEinstellungen();
    EXPECT_EQ(Einstellungen[EditorPos::Englisch], 1);
    EXPECT_EQ(Einstellungen[45], -7);
    EXPECT_EQ(Fangradius, 12);
    EXPECT_EQ(DehnungslinienAbstand, 0.25);
    EXPECT_EQ(EpsBetonZentrisch, -1.75);
    EXPECT_EQ(BewehrungMin, 0.125);
    EXPECT_EQ(ZuletztGeoeffnet[2], "/x/zweite.qsk");
}

// A settings file that cannot be written is reported once in the library's language, and again
// after a save has succeeded in between.
TEST_F(Einstellungsdatei, NichtGespeicherteEinstellungenWerdenGemeldet)
{
    struct Fall { bool englisch; const char* anfang; };
    const Fall faelle[] = {
        {false, "Die Einstellungen konnten nicht gespeichert werden:\r\n"},
        {true, "The settings could not be saved:\r\n"},
    };
    // Running total over both rounds, as the dialog log is not emptied between them.
    std::size_t gemeldet = 0;
    for (const Fall& f : faelle) {
        SpracheEnglisch = f.englisch;
        // The folder "fehlt" does not exist, so the file cannot be created.
        IniDateiName = Datei("fehlt/Sektra2.INI");
        SchreibeEinstellungen();
        // The second failure in a row must stay silent; the count below rises by one for the two
        // calls.
        SchreibeEinstellungen();
        ASSERT_EQ(dialoge.Texte().size(), ++gemeldet) << f.anfang;
        const std::string m = dialoge.Texte().back();
        EXPECT_EQ(m.rfind(f.anfang, 0), 0u) << m;
        EXPECT_NE(m.find(IniDateiName), std::string::npos) << m;
        // A successful save ends the silence. Without it the English round would find the failure
        // already reported and get no message.
        IniDateiName = Datei("Sektra2.INI");
        SchreibeEinstellungen();
        EXPECT_EQ(dialoge.Texte().size(), gemeldet);
    }
}

// A recent file longer than a path can be is dropped; the lines after it are read as usual.
TEST_F(Einstellungsdatei, UeberlangeLetzteDateiWirdVerworfen)
{
    struct Fall { std::size_t laenge; bool bleibt; };
    // 4096 is the last length kept and 4097 the first one dropped. The 3 MiB line shows that even
    // a huge line is skipped to its end and does not shift the lines behind it.
    const Fall faelle[] = {{100, true}, {4096, true}, {4097, false}, {3u << 20, false}};
    for (const Fall& f : faelle) {
        auto z = Zeilen();
        // The slash in front and "/a.qsk" take 7 characters, so 100 leaves 93 times x.
        const std::string lang = "/" + std::string(f.laenge - 7, 'x') + "/a.qsk";
        ASSERT_EQ(lang.size(), f.laenge);
        z[2] = lang;
        Schreibe(z);
        LeseEinstellungen();
        EXPECT_EQ(ZuletztGeoeffnet[1], "/daten/a.qsk");
        EXPECT_EQ(ZuletztGeoeffnet[3], f.bleibt ? lang : "") << f.laenge;
        EXPECT_EQ(ZuletztGeoeffnet[4], "/daten/d.qsk");
        EXPECT_EQ(Einstellungen[50], 150);
        EXPECT_EQ(StandardParameter[1], -3.0);
    }
}

// Without a file the short reader leaves the globals as they are, even invalid ones such as a
// positive-only limit set to −1. Only the net concrete area is switched on.
TEST_F(Einstellungsdatei, KurzOhneDateiSetztNurNettoflaeche)
{
    Einstellungen[EditorPos::NettoBetonflaeche] = 0;
    Einstellungen[EditorPos::Schriftgroesse] = 2;   // out of range, stays: no clamps without a file
    EpsStahlZug = -1.0;
    ZuletztGeoeffnet[1] = "/a.qsk";
    LeseEinstellungenKurz();
    EXPECT_EQ(Einstellungen[EditorPos::NettoBetonflaeche], 1);
    EXPECT_EQ(Einstellungen[EditorPos::Schriftgroesse], 2);
    EXPECT_EQ(EpsStahlZug, -1.0);
    EXPECT_EQ(ZuletztGeoeffnet[1], "/a.qsk");
}

// Unlike the full reader, the short one does not go back to standard values at a fault: settings
// before the bad line are taken, those after it keep their old value. The recent files are not
// taken over here although their lines are good.
TEST_F(Einstellungsdatei, KurzMitFehlerBehaeltWasGelesenWurde)
{
    auto z = Zeilen();
    z[28] = "25";   // Linienbreite5
    z[29] = "abc";  // Linienbreite6
    Schreibe(z);
    Einstellungen[EditorPos::MaterialListe] = 0;
    EpsBetonDruck = -3.0;
    LeseEinstellungenKurz();
    EXPECT_EQ(ZuletztGeoeffnet[1], "");
    EXPECT_EQ(Einstellungen[EditorPos::Linienbreite5], 25);   // read before the fault
    EXPECT_EQ(Einstellungen[EditorPos::MaterialListe], 0);    // not reached
    EXPECT_EQ(EpsBetonDruck, -3.0);     // the limits are taken only from a whole file
}

// The short reader uses the same repairs as the full one: steel tension −25 becomes 20, and two
// zero ratios become 0.1 and 10.
TEST_F(Einstellungsdatei, KurzRepariertDieGrenzenWieDerEditor)
{
    auto z = Zeilen();
    z[61] = "-25";
    z[63] = "0";
    z[64] = "0";
    z[29] = "26";   // Linienbreite6
    Schreibe(z);
    LeseEinstellungenKurz();
    EXPECT_EQ(EpsStahlZug, 20.0);
    EXPECT_EQ(BewehrungMin, 0.1);
    EXPECT_EQ(BewehrungMax, 10.0);
    EXPECT_EQ(EpsBetonDruck, -3.0);
    EXPECT_EQ(Einstellungen[EditorPos::Linienbreite6], 26);
}

// LoadIniShort takes the folder from the platform and overwrites ProgrammPfad with it, so the
// wrong path set here must have no effect. The first call finds no file and switches the net area
// on; the second reads the 0 from the file.
TEST_F(Einstellungsdatei, LoadIniShortLiestImProgrammordner)
{
    platform::SetzeProgrammOrdner(ordner.Pfad());
    ProgrammPfad = "/anderswo/";
    Einstellungen[EditorPos::NettoBetonflaeche] = 0;
    LoadIniShort();
    EXPECT_EQ(ProgrammPfad, ordner.Pfad());
    EXPECT_EQ(Einstellungen[EditorPos::NettoBetonflaeche], 1);
    auto z = Zeilen();
    z[23] = "0";    // NettoBetonflaeche
    Schreibe(z);
    LoadIniShort();
    EXPECT_EQ(Einstellungen[EditorPos::NettoBetonflaeche], 0);
    EXPECT_EQ(EpsBetonDruck, -3.0);
    // Replaces the folder set at the top, so that it does not carry over into later tests.
    platform::SetzeProgrammOrdner("");
}

class LetzteDateien : public testdatei::DateiFixture {};

// Four places, newest first. After five files the list is 5, 4, 3, 2. Opening 3 again moves it to
// the front without a duplicate, giving 3, 5, 4, 2. "/A/3.qsk" differs in case, counts as a new
// file and pushes 2 out.
TEST_F(LetzteDateien, FuenfteDateiVerdraengtDieAelteste)
{
    for (const char* n : {"/a/1.qsk", "/a/2.qsk", "/a/3.qsk", "/a/4.qsk", "/a/5.qsk"}) {
        QuerschnittDateiName = n;
        MerkeLetzteDatei();
    }
    EXPECT_EQ(ZuletztGeoeffnet[1], "/a/5.qsk");
    EXPECT_EQ(ZuletztGeoeffnet[4], "/a/2.qsk");
    QuerschnittDateiName = "/a/3.qsk";  // entry 3
    MerkeLetzteDatei();
    EXPECT_EQ(ZuletztGeoeffnet[1], "/a/3.qsk");
    EXPECT_EQ(ZuletztGeoeffnet[2], "/a/5.qsk");
    EXPECT_EQ(ZuletztGeoeffnet[3], "/a/4.qsk");
    EXPECT_EQ(ZuletztGeoeffnet[4], "/a/2.qsk");
    QuerschnittDateiName = "/A/3.qsk";  // case counts
    MerkeLetzteDatei();
    EXPECT_EQ(ZuletztGeoeffnet[2], "/a/3.qsk");
    EXPECT_EQ(ZuletztGeoeffnet[4], "/a/4.qsk");
}

// Empty entries are hidden but do not renumber the others: the caption says 2 although entry 1 is
// not shown. The "&" marks the digit as the menu's access key.
TEST_F(LetzteDateien, MenueZeigtNameOderGekuerztenPfad)
{
    ZuletztGeoeffnet = {"", "", " /hier/quer.qsk ", "", "/home/benutzer/projekte/tragwerke/2024/stuetzen/Achse_B3.qsk"};
    DateiMenue m;
    EditorRueckrufe.ZeigeDateiMenue = [&](const DateiMenue& x) { m = x; };
    AktualisiereDateiMenue();
    EXPECT_EQ(ZuletztGeoeffnet[2], "/hier/quer.qsk");  // trimmed
    EXPECT_TRUE(m.TrennerSichtbar);
    EXPECT_FALSE(m.Sichtbar[1]);
    EXPECT_TRUE(m.Sichtbar[2]);
    EXPECT_EQ(m.Beschriftung[2], "&2 - /hier/quer.qsk");
    EXPECT_EQ(m.Beschriftung[4], "&4 - /home/benutzer/p..rke/2024/stuetzen/Achse_B3.qsk");
    // For a file in the folder passed in, the name alone is enough; above, the same entry is shown
    // with its path.
    const DateiMenue hier = DateiMenueFuer("/hier/");
    EXPECT_EQ(hier.Beschriftung[2], "&2 - quer.qsk");
}

struct Pfad {
    const char* Ein;
    const char* Aus;
};

class KuerzePfadTest : public ::testing::TestWithParam<Pfad> {};

TEST_P(KuerzePfadTest, Kuerzt) { EXPECT_EQ(KuerzePfad(GetParam().Ein), GetParam().Aus); }

// A path of 40 characters is still left alone. In a longer one the folder part keeps its first 16
// and last 18 characters around the two dots, and the file name is never cut. When the folder is
// itself short, as in "/kurz/", it is split into "/k" and "rz/".
INSTANTIATE_TEST_SUITE_P(
    Tabelle, KuerzePfadTest,
    ::testing::Values(Pfad{"/kurz/name.qsk", "/kurz/name.qsk"},
                      Pfad{"/genau/vierzig/zeichen/lang/abcdefgh.qsk", "/genau/vierzig/zeichen/lang/abcdefgh.qsk"},
                      Pfad{"/home/benutzer/projekte/tragwerke/2024/stuetzen/Achse_B3.qsk",
                           "/home/benutzer/p..rke/2024/stuetzen/Achse_B3.qsk"},
                      Pfad{"/daten/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/quer.qsk",
                           "/daten/a/b/c/d/e..r/s/t/u/v/w/x/y/z/quer.qsk"},
                      Pfad{"/kurz/ein_sehr_langer_dateiname_des_querschnitts.qsk",
                           "/k..rz/ein_sehr_langer_dateiname_des_querschnitts.qsk"}));

// 16 + 2 + 18 = 36 characters for the folder part including its final slash; the file name comes
// on top, so the result has no fixed total length.
TEST(KuerzePfadLaenge, OrdnerteilHat36Zeichen)
{
    const std::string aus = KuerzePfad("/home/benutzer/projekte/tragwerke/2024/stuetzen/Achse_B3.qsk");
    EXPECT_EQ(aus.size() - std::string("Achse_B3.qsk").size(), 36u);
    // umlauts count as one character each
    const std::string umlaut = KuerzePfad("/häuser/größen/überbau/übergänge/stützen/äste/x.qsk");
    EXPECT_NE(umlaut.find(".."), std::string::npos);
    EXPECT_TRUE(platform::IstUtf8(umlaut));
}

} // namespace
