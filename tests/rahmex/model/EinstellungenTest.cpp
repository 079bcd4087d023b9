/*
 * Pins down how the settings travel between the globals and Rahmex.ini. The file is read by line
 * number: 6 recent files, 200 integers, 100 reals and the language flag, 307 lines in all. Integer
 * position p is therefore element 6 + p - 1 of a line vector, and real position p is element 206 +
 * p - 1. Many tests take the default lines, alter one, write them, call LeseEinstellungen and
 * check the globals, the notes or the rewritten file. Others set globals and call the range check,
 * the writer or the recent file functions directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DateiFixture.h"
#include "platform/core/Dateipfade.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/LetzteDateien.h"

namespace rahmex::test {
namespace {

class Einstellungen : public DateiTest {
protected:
    std::string Ini() const { return Pfad("Rahmex.ini"); }

    // Splits at line feeds only, so a carriage return would stay at the end of its line. A final
    // line feed adds no empty element: "a\nb\n" gives two lines, which lets the tests compare the
    // size with 307.
    std::vector<std::string> IniZeilen() const
    {
        std::vector<std::string> z;
        const std::string t = Inhalt(Ini());
        std::size_t a = 0;
        while (a < t.size()) {
            const std::size_t e = t.find('\n', a);
            // Without a further line feed e is npos; the length is then larger than the rest and
            // substr stops at the end of the text.
            z.push_back(t.substr(a, e - a));
            a = e == std::string::npos ? t.size() : e + 1;
        }
        return z;
    }

    // Every line gets the ending, the last one too; pass "\r\n" to imitate a file with Windows
    // line ends.
    static std::string Text(const std::vector<std::string>& zeilen, const std::string& ende = "\n")
    {
        std::string t;
        for (const auto& z : zeilen) t += z + ende;
        return t;
    }

    // 307 lines as a settings file of the defaults holds them, in German.
    static std::vector<std::string> StandardZeilen()
    {
        // Six empty lines for the recent files.
        std::vector<std::string> z(6);
        // Takes the integers from the live globals, so they are the defaults only while no test
        // has changed them; SetUp has set them before.
        for (int i = 1; i <= 200; ++i) z.push_back(std::to_string(IntEinstellungen[i]));
        // 0,5 serves as filler for the reals, but position 13 needs a value of at least 1 or the
        // range check would replace it. Position 11 gets 0,01 so that one line shows the decimal
        // sign.
        for (int i = 1; i <= 100; ++i) z.push_back(i == 11 ? "0,01" : i == 13 ? "1000000" : "0,5");
        z.push_back("0");
        return z;
    }
};

// With no file in the folder, reading must leave the defaults in the globals, pass them on to the
// calculation parameters, write a complete file and show no message box.
TEST_F(Einstellungen, ErsterStartSchreibtAlle307Zeilen)
{
    IntEinstellungen[150] = 77; // not listed: keeps its value
    ASSERT_FALSE(platform::DateiExistiert(Ini()));
    LeseEinstellungen();
    EXPECT_EQ(EinstellungsDateiName, Ini());
    EXPECT_FALSE(SpracheEnglisch);
    for (const auto& d : LetzteDateien) EXPECT_EQ(d, "");
    EXPECT_FALSE(fenster_.Trennlinie);
    for (const auto& e : fenster_.Menue) EXPECT_FALSE(e.Sichtbar);

    struct Fall { int pos, wert; };
    // Samples of the integer defaults, each with its position. Position 150 is the one changed
    // above and shows that the defaults touch only the positions they list.
    for (const Fall f : {Fall{1, 1}, {2, 20}, {9, 15}, {11, 0xFF0000}, {16, 0x000080}, {17, 1600}, {26, 2}, {35, 8},
                         {37, 0}, {39, 1}, {51, 16}, {54, 10}, {55, 15}, {58, 40}, {61, 1}, {64, 0}, {68, 0xFF8000},
                         {76, 1}, {86, 1}, {94, 50}, {99, 0x800080}, {100, 1}, {104, 100}, {111, 0x808080},
                         {112, 1}, {150, 77}})
        EXPECT_EQ(IntEinstellungen[f.pos], f.wert) << f.pos;
    EXPECT_EQ(RealEinstellungen[EinstPos::Rastergroesse], 1.0);
    EXPECT_EQ(RealEinstellungen[EinstPos::MinTeilnachVerf], 0.002);
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 10);
    EXPECT_EQ(Berechnungsparameter.KonvergenzUe, 1e-8);

    const auto z = IniZeilen();
    // 6 + 200 + 100 + 1 lines.
    ASSERT_EQ(z.size(), 307u);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[6], "1");                 // IntEinstellungen 1
    EXPECT_EQ(z[6 + 10], "16711680");     // IntEinstellungen 11 = 0xFF0000
    EXPECT_EQ(z[206], "1");               // RealEinstellungen 1
    EXPECT_EQ(z[216], "0,01");            // line 217: RealEinstellungen 11
    EXPECT_EQ(z[217], "0,00000001");      // 1E-8 keeps its eight decimals
    EXPECT_EQ(z[218], "1000000");
    EXPECT_EQ(z[221], "0,002");
    EXPECT_EQ(z[306], "0");
    EXPECT_TRUE(Meldungen().empty());
}

// The language flag is the last line, behind all numbers, so the reader has to accept a decimal
// comma and a decimal point whatever the flag says.
TEST_F(Einstellungen, DeutscheUndEnglischeZahlformenLesenSichGleich)
{
    // Written in German, read with the English flag in line 307.
    auto z = StandardZeilen();
    z[306] = "1";
    // Windows line ends, so the carriage return must not become part of a number or of the flag.
    SchreibeInhalt(Ini(), Text(z, "\r\n"));
    LeseEinstellungen();
    EXPECT_TRUE(SpracheEnglisch);
    EXPECT_EQ(RealEinstellungen[EinstPos::KonvergenzFE1], 0.01);
    EXPECT_EQ(RealEinstellungen[EinstPos::KonvergenzFE2], 0.5);
    EXPECT_EQ(Berechnungsparameter.KonvergenzFE1, 0.01);
    // The file is written again in English forms.
    EXPECT_EQ(IniZeilen()[216], "0.01");

    // The file now holds points and the flag is set to German beforehand; the same value must come
    // back and the file must turn the flag to English again.
    SpracheEnglisch = false;
    LeseEinstellungen();
    EXPECT_TRUE(SpracheEnglisch);
    EXPECT_EQ(RealEinstellungen[EinstPos::KonvergenzFE1], 0.01);
}

// The line counts as English when its trimmed text is 1; an empty line, 2, 0 and -1 all give
// German.
TEST_F(Einstellungen, SprachzeileNurEinsIstEnglisch)
{
    struct Fall { const char* zeile; bool englisch; };
    for (const Fall f : {Fall{"1", true}, {"2", false}, {"", false}, {" 1 ", true}, {"0", false}, {"-1", false}}) {
        auto z = StandardZeilen();
        z[306] = f.zeile;
        SchreibeInhalt(Ini(), Text(z));
        // Start from the opposite language, so the check fails if reading leaves the flag alone.
        SpracheEnglisch = !f.englisch;
        LeseEinstellungen();
        EXPECT_EQ(SpracheEnglisch, f.englisch) << f.zeile;
    }
}

// Reals are written with at most eight decimals and without trailing zeros, so 1e-8 is the
// smallest positive value that survives the file exactly.
TEST_F(Einstellungen, AchtNachkommastellen)
{
    SpracheEnglisch = true;
    RealEinstellungen[EinstPos::KonvergenzUe] = 1e-8;
    SchreibeEinstellungen();
    EXPECT_EQ(IniZeilen()[217], "0.00000001");
    LeseEinstellungen();
    EXPECT_EQ(RealEinstellungen[EinstPos::KonvergenzUe], 1e-8);

    // 4e-9 rounds to 0 at the eighth decimal. The next reading finds 0, which is below the lower
    // limit of this position, and puts 1e-5 in its place.
    RealEinstellungen[EinstPos::KonvergenzUe] = 4e-9;
    SchreibeEinstellungen();
    EXPECT_EQ(IniZeilen()[217], "0");
    LeseEinstellungen();
    EXPECT_EQ(RealEinstellungen[EinstPos::KonvergenzUe], 1e-5);
}

// A line with more decimals than the file keeps is judged as it will be written again.
TEST_F(Einstellungen, MehrNachkommastellenAlsDieDateiHaeltLesenSichBeimZweitenMalGleich)
{
    // The expected value follows from rounding first and judging afterwards: 0,000000001 becomes 0
    // and is replaced by 1e-5, 0,000000006 becomes 1e-8 and stays, and 0,123456789 becomes
    // 0.12345679.
    struct Fall { int pos; const char* zeile; double erwartet; };
    const Fall faelle[] = {{EinstPos::KonvergenzUe, "0,000000001", 1e-5},
                           {EinstPos::KonvergenzUe, "0,000000006", 1e-8},
                           {EinstPos::MinTeilnachVerf, "0.000000001", 0.002},
                           {EinstPos::LTeil, "0,123456789", 0.12345679}};
    for (const Fall& f : faelle) {
        std::vector<std::string> z = StandardZeilen();
        z[206 + f.pos - 1] = f.zeile;
        SchreibeInhalt(Ini(), Text(z));
        LeseEinstellungen();
        EXPECT_EQ(RealEinstellungen[f.pos], f.erwartet) << f.zeile;
        // LeseEinstellungen has already written the file again here, so this is the program's own
        // form of the line. A second reading must reproduce it byte for byte, or the settings
        // would drift from start to start.
        const std::string erste = Inhalt(Ini());
        LeseEinstellungen();
        EXPECT_EQ(Inhalt(Ini()), erste) << f.zeile;
    }
}

// Calls the range check directly on the globals, with no file and so no rounding between. That is
// why 1e-9 at position 12 is kept here, although the file could not hold it.
TEST_F(Einstellungen, UntereGrenzen)
{
    struct Fall { int pos; double wert, erwartet; };
    // Limits and replacements differ by position: at 13 a value of 0.5 gives 1e12 while 1.0 is
    // kept. NaN counts as too small, which a plain less-than test would miss because every ordered
    // comparison with NaN is false.
    const Fall reals[] = {{11, 0.0, 0.001},   {11, 1e-8, 1e-8}, {12, 0.0, 1e-5}, {12, -1.0, 1e-5},
                          {12, 1e-9, 1e-9},   {13, 0.5, 1e12},  {13, 1.0, 1.0},  {14, 0.0, 0.5},
                          {14, 1e-7, 1e-7},   {14, NAN, 0.5},   {11, NAN, 0.001}};
    for (const Fall& f : reals) {
        RealEinstellungen[f.pos] = f.wert;
        PruefeEinstellungen();
        EXPECT_EQ(RealEinstellungen[f.pos], f.erwartet) << f.pos << " " << f.wert;
    }
    struct IntFall { int pos, wert, erwartet; };
    // At 54 both sides are checked, 0 and 32001 give 10; at 37 a 1 is turned back to 0.
    const IntFall ints[] = {{104, 0, 100}, {104, -5, 100}, {104, 1, 1}, {37, 1, 0},
                            {54, 0, 10},   {54, 32001, 10}, {54, 3, 3},  {55, 0, 15}, {55, 2, 2}};
    for (const IntFall& f : ints) {
        IntEinstellungen[f.pos] = f.wert;
        PruefeEinstellungen();
        EXPECT_EQ(IntEinstellungen[f.pos], f.erwartet) << f.pos << " " << f.wert;
    }
}

// Covers mainly values beyond the upper limits. For the reals the replacement can depend on the
// side: at position 12 a value of 0 gives 1e-5 in the test above, but 2.0 gives 1e-8 here.
TEST_F(Einstellungen, KriterienAusserhalbIhrerBereicheWerdenStandardwerte)
{
    struct IntFall { int pos, wert, erwartet; };
    // Pairs at the edge show that the limit itself is allowed: at 55 the value 10000 stays and
    // 10001 becomes 15.
    const IntFall ints[] = {{51, 2147483647, 16}, {51, 7, 16},     {51, 128, 128}, {31, 9, 2},   {100, 7, 1},
                            {100, 0, 0},         {57, 51, 20},     {58, 151, 40},  {53, 201, 20}, {53, 9, 20},
                            {55, 10001, 15},     {55, 10000, 10000}};
    for (const IntFall& f : ints) {
        IntEinstellungen[f.pos] = f.wert;
        PruefeEinstellungen();
        EXPECT_EQ(IntEinstellungen[f.pos], f.erwartet) << f.pos << " " << f.wert;
    }
    struct Fall { int pos; double wert, erwartet; };
    // At 13 the value 1e300 falls back to 1e6, not to the 1e12 used when the value is too small;
    // at 15 the lower edge 0.001 is kept.
    const Fall reals[] = {{15, 1e-9, 0.5}, {15, 2000.0, 0.5}, {15, 0.001, 0.001}, {16, 0.0, 0.002},
                          {12, 2.0, 1e-8}, {11, 1e7, 0.01},   {14, 1e7, 0.5},     {13, 1e300, 1e6}};
    for (const Fall& f : reals) {
        RealEinstellungen[f.pos] = f.wert;
        PruefeEinstellungen();
        EXPECT_EQ(RealEinstellungen[f.pos], f.erwartet) << f.pos << " " << f.wert;
    }

    // Read from the file, a new model starts with the standard value.
    auto z = StandardZeilen();
    z[6 + 50] = "2147483647"; // IntEinstellungen 51: MinTeil
    SchreibeInhalt(Ini(), Text(z));
    LeseEinstellungen();
    EXPECT_EQ(IntEinstellungen[51], 16);
    // The calculation parameters must receive the checked value, not the one in the file.
    EXPECT_EQ(Berechnungsparameter.MinTeil, 16);
}

// Every position the program reads has its range: a value beyond it (both ends of the int
// range) gives the default and a note naming the line, the position and the value.
TEST_F(Einstellungen, JedeGeleseneGanzzahlHatIhrenBereich)
{
    using namespace EinstPos;
    // A position added to the ones the program reads belongs in this list too; otherwise nothing
    // here notices a missing range.
    const int positionen[] = {
        RasterSichtbar, RasterMinAbstand, LoeschenBestaetigen, Knotennummern, Koordinatenkreuz, Querschnittsnamen,
        ErgebnisBeschriftung, Fangradius, RasterAktiv, Schriftgroesse, Stabnummern, Knotenkreuz, StabFaser,
        Querschnittsgrafik, SchriftFett, NeuerQuerschnittsTyp, LastenKopieren, ErgebnisLoeschenBestaetigen,
        ErgebnisSchriftgroesse, Nachkommastellen, QuerschnittsbildGroesse, Randmassstab, Stablaengen, Strichschrift,
        BeschriftungenSichtbar, LinienlastGroesse, VordehnungGroesse, EinzellastGroesse, WegGroesse,
        KnotenkraftGroesse, FarbeLinienlast, FarbeVordehnung, FarbeEinzellast, FarbeWeg, FarbeKnotenkraft,
        Stiftfarbe1, Stiftfarbe2, Stiftfarbe3, Stiftfarbe4, Stiftfarbe5, Stiftfarbe6, BildBreite, BildHoehe,
        BildSchriftgroesse, Stiftbreite1, Stiftbreite2, Stiftbreite3, Stiftbreite4, Stiftbreite5, Stiftbreite6,
        DiagrammKreuze, NurAusgewaehlteStaebe, VerformungsRegler, ErgebnisFarbe1, ErgebnisLinienbreite,
        ErgebnisFarbe2, KurveQ, KurveN, KurveEps0, KurveEA, KurveM, KurveK, KurveEI, KurvePhi, KurveGA, KurveEB,
        NumVerformungen, NumReaktionen, NumBettung, NumSpannungen, NumBewehrung, NumMaxima, NumStab, NumQz, NumGA,
        NumNx, NumE0, NumEA, NumMy, NumKz, NumEI, NumRG, VouteTeil, StabExtrapolation, AbbruchIteration, MinTeil,
        AnzItUeb, AnzLastschritte, AnzItLS, Steigung, MaxVerfeinerung, Verf, LetztesErgebnisNachAbbruch, Protokoll,
        ProtokollKnotenkraefte, ProtokollKnotenwege, ProtokollMaxErr, NumErgebnisse, GrafErgebnisse,
        ProtokollExtrapolation, ProtokollLokalK, ProtokollUebertragung, StabDaempfungAus, FEDaempfungAus,
        SpannungenVerschmiert};
    StandardEinstellungen();
    // A copy, because each reading below overwrites the global array.
    const IntEinstellungsFeld standard = IntEinstellungen;
    const auto zeilen = StandardZeilen();
    for (const int pos : positionen) {
        for (const std::string wert : {"2147483647", "-2147483648"}) {
            // A fresh copy for each case, so exactly one line is wrong and exactly one note may
            // appear.
            auto z = zeilen;
            z[static_cast<std::size_t>(6 + pos - 1)] = wert;
            SchreibeInhalt(Ini(), Text(z));
            LeseEinstellungen();
            EXPECT_EQ(IntEinstellungen[pos], standard[pos]) << pos << " " << wert;
            const auto& h = EinstellungsHinweise();
            // One note and not a growing number shows that each reading starts a new list.
            ASSERT_EQ(h.size(), 1u) << pos << " " << wert;
            EXPECT_EQ(h[0].find("Rahmex.ini, Zeile " + std::to_string(6 + pos) + ": IntEinstellungen[" +
                                std::to_string(pos) + "] = " + wert + " liegt außerhalb von "),
                      0u)
                << h[0];
        }
    }
}

// The decimals of result values: two thousand million made every drawn value allocate 2 GB.
TEST_F(Einstellungen, NachkommastellenZweiMilliardenGebenVier)
{
    // Also pins the full wording of a note: line, position, value, range and the value used
    // instead.
    auto z = StandardZeilen();
    z[6 + EinstPos::Nachkommastellen - 1] = "2000000000";
    SchreibeInhalt(Ini(), Text(z));
    LeseEinstellungen();
    EXPECT_EQ(IntEinstellungen[EinstPos::Nachkommastellen], 4);
    ASSERT_EQ(EinstellungsHinweise().size(), 1u);
    EXPECT_EQ(EinstellungsHinweise()[0],
              "Rahmex.ini, Zeile 73: IntEinstellungen[67] = 2000000000 liegt außerhalb von [0 .. 10]; es gilt 4.");
    // The upper end of the range is allowed, and a reading without objections leaves no notes from
    // the one before.
    z[6 + EinstPos::Nachkommastellen - 1] = "10";
    SchreibeInhalt(Ini(), Text(z));
    LeseEinstellungen();
    EXPECT_EQ(IntEinstellungen[EinstPos::Nachkommastellen], 10);
    EXPECT_TRUE(EinstellungsHinweise().empty());
}

// Reals read from the file get a note for a value out of range and for text that is no number. The
// value in force need not be the default: 0 at KonvergenzFE1 gives 0.001, the replacement for too
// small values, while the default is 0.01.
TEST_F(Einstellungen, GeleseneRealsHabenIhreBereiche)
{
    struct Fall { int pos; const char* text; double erwartet; const char* hinweis; };
    // Square brackets include the limit and a round one excludes it, so 0 is refused by (0 ..
    // 1000]. A range such as [0,00000001 ..] names no upper end. Numbers in the notes carry a
    // decimal comma, because the language is German here.
    const Fall faelle[] = {
        {EinstPos::Rastergroesse, "-2", 1.0, "Zeile 207: RealEinstellungen[1] = -2 liegt außerhalb von [0 .. 1000000]; es gilt 1."},
        {EinstPos::Rastergroesse, "2000000", 1.0, "Zeile 207: RealEinstellungen[1] = 2000000 liegt außerhalb"},
        {EinstPos::LTeil, "5000", 0.5, "Zeile 221: RealEinstellungen[15] = 5000 liegt außerhalb von [0,001 .. 1000]; es gilt 0,5."},
        {EinstPos::MinTeilnachVerf, "0", 0.002, "Zeile 222: RealEinstellungen[16] = 0 liegt außerhalb von (0 .. 1000]"},
        {EinstPos::KonvergenzFE1, "0", 0.001, "Zeile 217: RealEinstellungen[11] = 0 liegt außerhalb von [0,00000001 ..]; es gilt 0,001."},
        // A line without a number as it stands with the default, a large number with an exponent.
        {EinstPos::LTeil, "NaN", 0.5, "Zeile 221: RealEinstellungen[15] = NaN ist keine Zahl; es gilt 0,5."},
        {EinstPos::LTeil, "inf", 0.5, "Zeile 221: RealEinstellungen[15] = inf ist keine Zahl; es gilt 0,5."},
        {EinstPos::LTeil, " xyz ", 0.5, "Zeile 221: RealEinstellungen[15] = xyz ist keine Zahl; es gilt 0,5."},
        {EinstPos::LTeil, "1E300", 0.5, "Zeile 221: RealEinstellungen[15] = 1e300 liegt außerhalb von [0,001 .. 1000]; es gilt 0,5."},
        {EinstPos::Rastergroesse, "-1,5E20", 1.0, "Zeile 207: RealEinstellungen[1] = -1,5e20 liegt außerhalb"},
        {50, "zwölf", 0.0, "Zeile 256: RealEinstellungen[50] = zwölf ist keine Zahl; es gilt 0."},
    };
    for (const Fall& f : faelle) {
        auto z = StandardZeilen();
        z[static_cast<std::size_t>(206 + f.pos - 1)] = f.text;
        SchreibeInhalt(Ini(), Text(z));
        LeseEinstellungen();
        EXPECT_EQ(RealEinstellungen[f.pos], f.erwartet) << f.hinweis;
        ASSERT_EQ(EinstellungsHinweise().size(), 1u) << f.hinweis;
        // Searched as a part of the note, because the file name stands before it and some expected
        // texts stop before the range.
        EXPECT_NE(EinstellungsHinweise()[0].find(f.hinweis), std::string::npos) << EinstellungsHinweise()[0];
    }
}

// Text in an integer line is treated differently from text in a real line: the whole reading
// counts as failed. Positions with a default return to it, the recent files are emptied, and the
// file is written again in full, all without a message box.
TEST_F(Einstellungen, KeineGanzzahlGibtDieStandardwerte)
{
    auto z = StandardZeilen();
    // Six filled names, so the empty list checked below can only come from the failed reading.
    for (int i = 0; i < 6; ++i) z[static_cast<std::size_t>(i)] = Pfad("m" + std::to_string(i) + ".rxm");
    z[6] = "5";            // IntEinstellungen 1: read, then its default
    z[6 + 49] = "33";      // IntEinstellungen 50: read before the error, no default
    z[6 + 120] = "zwölf";  // IntEinstellungen 121: not an integer
    SchreibeInhalt(Ini(), Text(z));
    LeseEinstellungen();
    EXPECT_EQ(IntEinstellungen[EinstPos::RasterSichtbar], 1);
    // Position 50 has no default to return to and was read before the bad line, so it keeps 33.
    EXPECT_EQ(IntEinstellungen[50], 33);
    for (const auto& d : LetzteDateien) EXPECT_EQ(d, "");
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(IniZeilen().size(), 307u);
}

// A file that ends early is no error, unlike text in an integer line: each missing line counts as
// 0 or empty, and the range checks then apply to that 0.
TEST_F(Einstellungen, KurzeDateiLiestFehlendeZeilenAlsNull)
{
    auto z = StandardZeilen();
    // Leaves the six names and integer positions 1 to 4.
    z.resize(10);
    z[0] = "  " + Pfad("a.rxm") + "  ";
    SchreibeInhalt(Ini(), Text(z));
    LeseEinstellungen();
    EXPECT_EQ(LetzteDateien[1], Pfad("a.rxm")); // trimmed by the menu update
    EXPECT_EQ(IntEinstellungen[EinstPos::RasterSichtbar], 1);
    EXPECT_EQ(IntEinstellungen[EinstPos::Knotennummern], 0);
    EXPECT_EQ(IntEinstellungen[EinstPos::Verf], 0);
    // 0 lies inside the range [0 .. 1000000] of this position, so it stays and the default 1 is
    // not used.
    EXPECT_EQ(RealEinstellungen[EinstPos::Rastergroesse], 0.0);
    EXPECT_EQ(RealEinstellungen[EinstPos::KonvergenzFE1], 0.001); // the lower limits
    EXPECT_EQ(RealEinstellungen[EinstPos::Divergenz], 1e12);
    // Here 0 is out of range, so the replacement applies, as it does for the reals above and
    // AnzLastschritte below.
    EXPECT_EQ(IntEinstellungen[EinstPos::QuerschnittsbildGroesse], 100);
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 10);
    EXPECT_FALSE(SpracheEnglisch);
}

// Marks and zero bytes before the first name must go completely in one reading. If just one mark
// were removed each time, the name would change again at the next start.
TEST_F(Einstellungen, ByteOrderMarkVorDemErstenNamenLiestSichBeimZweitenMalGleich)
{
    // Two marks in a row, then five zero bytes before one mark. The zero bytes need the count
    // constructor, because a string built from a literal would end at the first of them.
    for (const std::string& anfang : {std::string("\xEF\xBB\xBF\xEF\xBB\xBF"), std::string(5, '\0') + "\xEF\xBB\xBF"}) {
        SchreibeInhalt(Ini(), anfang + Pfad("a.rxm") + "\n");
        LeseEinstellungen();
        EXPECT_EQ(LetzteDateien[1], Pfad("a.rxm"));
        const std::string erste = Inhalt(Ini());
        LeseEinstellungen();
        EXPECT_EQ(Inhalt(Ini()), erste);
    }
}

// The current file moves to the top and the entries above its old place shift down by one; entries
// below it keep their place. A name not yet in the list pushes out the last one, so the list holds
// six names without duplicates.
TEST_F(Einstellungen, LetzteDateienRotieren)
{
    const char* n[] = {"a", "b", "c", "d", "e", "f"};
    for (int i = 1; i <= 6; ++i) LetzteDateien[i] = Pfad(std::string(n[i - 1]) + ".rxm");
    SystemDateiName = Pfad("d.rxm"); // entry 4 moves to the top, 5 and 6 stay
    MerkeLetzteDatei();
    std::vector<std::string> ist(LetzteDateien.begin(), LetzteDateien.end());
    EXPECT_EQ(ist, (std::vector<std::string>{Pfad("d.rxm"), Pfad("a.rxm"), Pfad("b.rxm"), Pfad("c.rxm"),
                                             Pfad("e.rxm"), Pfad("f.rxm")}));
    SystemDateiName = Pfad("g.rxm"); // a new name drops entry 6
    MerkeLetzteDatei();
    ist.assign(LetzteDateien.begin(), LetzteDateien.end());
    EXPECT_EQ(ist, (std::vector<std::string>{Pfad("g.rxm"), Pfad("d.rxm"), Pfad("a.rxm"), Pfad("b.rxm"),
                                             Pfad("c.rxm"), Pfad("e.rxm")}));
    SystemDateiName = Pfad("g.rxm"); // already first
    MerkeLetzteDatei();
    EXPECT_EQ(LetzteDateien[1], Pfad("g.rxm"));
    EXPECT_EQ(LetzteDateien[2], Pfad("d.rxm"));
    // Written at once.
    const auto z = IniZeilen();
    // MerkeLetzteDatei saves the settings itself; no separate write is called here.
    ASSERT_EQ(z.size(), 307u);
    EXPECT_EQ(z[0], Pfad("g.rxm"));
    EXPECT_EQ(z[5], Pfad("e.rxm"));
}

// A file directly in the program and data folder is shown by its name, one elsewhere by its path,
// shortened when it is too long. The number in the entry is that of the slot, so it stays 3
// although slot 2 is hidden.
TEST_F(Einstellungen, DateiMenueZeigtNamenOderGekuerztePfade)
{
    const std::string lang = "/home/ingenieur/Projekte/Hallenbau Süd/Statik/Rahmen/Varianten/Variante mit Kragarm.rxm";
    LetzteDateien[1] = Pfad("a.rxm");
    // Blanks alone count as no file: the entry is hidden and the stored name becomes empty, as the
    // last check shows.
    LetzteDateien[2] = "  ";
    LetzteDateien[3] = lang;
    LetzteDateien[4] = "/tmp/b.rxm";
    AktualisiereDateiMenue();
    EXPECT_TRUE(fenster_.Trennlinie);
    EXPECT_EQ(fenster_.Menue[0], (DateiMenueEintrag{true, "&1 - a.rxm"}));
    EXPECT_FALSE(fenster_.Menue[1].Sichtbar);
    EXPECT_EQ(fenster_.Menue[2], (DateiMenueEintrag{true, "&3 - /home/ingen..en/Varianten/Variante mit Kragarm.rxm"}));
    EXPECT_EQ(fenster_.Menue[3], (DateiMenueEintrag{true, "&4 - /tmp/b.rxm"}));
    EXPECT_FALSE(fenster_.Menue[5].Sichtbar);
    EXPECT_EQ(LetzteDateien[2], "");
}

// A recent file longer than a path can be is dropped; the lines after it are read as usual.
TEST_F(Einstellungen, UeberlangeLetzteDateiWirdVerworfen)
{
    // 4096 characters are still accepted and 4097 are not; the last case is a line of 3 MiB.
    struct Fall { std::size_t laenge; bool bleibt; };
    const Fall faelle[] = {{100, true}, {4096, true}, {4097, false}, {3u << 20, false}};
    for (const Fall& f : faelle) {
        auto z = StandardZeilen();
        // The slash and the six characters of "/a.rxm" make up the 7 that are subtracted, so the
        // path has exactly the wanted length.
        const std::string lang = "/" + std::string(f.laenge - 7, 'x') + "/a.rxm";
        ASSERT_EQ(lang.size(), f.laenge);
        z[0] = Pfad("erste.rxm");
        z[1] = lang;
        z[2] = Pfad("dritte.rxm");
        // A value other than the default, placed after the long name, shows that dropping it does
        // not shift the lines that follow.
        z[6 + EinstPos::Nachkommastellen - 1] = "7";
        SchreibeInhalt(Ini(), Text(z, "\r\n"));
        LeseEinstellungen();
        EXPECT_EQ(LetzteDateien[1], Pfad("erste.rxm"));
        EXPECT_EQ(LetzteDateien[2], f.bleibt ? lang : "") << f.laenge;
        EXPECT_EQ(LetzteDateien[3], Pfad("dritte.rxm"));
        EXPECT_EQ(IntEinstellungen[EinstPos::Nachkommastellen], 7);
        EXPECT_EQ(RealEinstellungen[EinstPos::KonvergenzFE1], 0.01);
    }
}

// Paths up to 50 characters stay whole. A longer one keeps its first 11 characters, two dots, the
// last 12 characters of the folder part and the file name with its slash.
TEST_F(Einstellungen, KuerzePfad)
{
    EXPECT_EQ(KuerzePfad("/kurz/a.rxm"), "/kurz/a.rxm");
    // 1 + 43 + 6 characters, exactly at the limit.
    const std::string fuenfzig = "/" + std::string(43, 'x') + "/a.rxm";
    ASSERT_EQ(fuenfzig.size(), 50u);
    EXPECT_EQ(KuerzePfad(fuenfzig), fuenfzig);
    const std::string p = "/ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqr/a.rxm";
    ASSERT_EQ(p.size(), 51u);
    const std::string k = KuerzePfad(p);
    EXPECT_EQ(k, "/ABCDEFGHIJ..ghijklmnopqr/a.rxm");
    // Without the five characters of a.rxm there remain 11 + 2 + 12 + 1 = 26.
    EXPECT_EQ(k.size() - 5, 26u);
}

// When the program folder cannot take the file, the settings go to the rahmex folder below
// XDG_CONFIG_HOME, which is created if needed.
TEST_F(Einstellungen, NichtBeschreibbarerProgrammordner)
{
    // A folder that does not exist stands in for one that cannot be written to.
    ProgrammVerzeichnis = Pfad("fehlt/");
    ::setenv("XDG_CONFIG_HOME", (Ordner() + "konfig").c_str(), 1);
    LeseEinstellungen();
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(EinstellungsDateiName, Pfad("konfig/rahmex/Rahmex.ini"));
    EXPECT_TRUE(platform::DateiExistiert(EinstellungsDateiName));

    // A file that cannot be written is reported.
    EinstellungsDateiName = Pfad("fehlt/auch/Rahmex.ini");
    // Writing goes to the name already chosen and does not look for another folder, so the missing
    // one leads to a message.
    SchreibeEinstellungen();
    EXPECT_EQ(Meldungen().size(), 1u);
}

// A settings file that cannot be written is reported once in the program's language, and again
// after a save has succeeded in between.
TEST_F(Einstellungen, NichtGespeicherteEinstellungenWerdenGemeldet)
{
    struct Fall { bool englisch; const char* anfang; };
    const Fall faelle[] = {
        {false, "Die Einstellungen konnten nicht gespeichert werden:\r\n"},
        {true, "The settings could not be saved:\r\n"},
    };
    // Runs on through both languages, because the scripted dialogs keep the texts of the first
    // pass.
    std::size_t gemeldet = 0;
    for (const Fall& f : faelle) {
        SpracheEnglisch = f.englisch;
        EinstellungsDateiName = Pfad("fehlt/Rahmex.ini");
        SchreibeEinstellungen();
        // The second failure in a row must stay silent, so the count below rises by one and not by
        // two.
        SchreibeEinstellungen();
        ASSERT_EQ(Meldungen().size(), ++gemeldet) << f.anfang;
        const std::string m = Meldungen().back();
        // rfind with position 0 compares only at the start, so this checks the beginning of the
        // message.
        EXPECT_EQ(m.rfind(f.anfang, 0), 0u) << m;
        EXPECT_NE(m.find(EinstellungsDateiName), std::string::npos) << m;
        EinstellungsDateiName = Ini();
        // The successful save shows nothing itself, but it makes the next failure report again,
        // which the second pass relies on.
        SchreibeEinstellungen();
        EXPECT_EQ(Meldungen().size(), gemeldet);
    }
    SpracheEnglisch = false;
}

} // namespace
} // namespace rahmex::test
