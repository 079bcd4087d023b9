// The results file: its bytes, its sets read back, deleted and renamed, and damaged files.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/core/Dateieingriff.h"
#include "ErgebnisDateiFixture.h"

namespace rahmex::test {
namespace {

// Little-endian bytes written by hand.
struct Handbytes {
    // Each call appends here, so the order of the calls is the order of the bytes in the expected
    // file.
    std::string b;
    void I(std::int32_t v)
    {
        // The shifts work on the unsigned value, so a negative number gives its two's complement
        // bytes. 9041940 is 0x0089F814 and comes out as 14 F8 89 00.
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) b += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    void D(double v)
    {
        // Copying the bits into an integer and shifting puts the low byte first whatever the byte
        // order of the machine, so the expectation does not lean on the layout it checks.
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i) b += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    // A field of 101 bytes: the length byte, the text and zeros up to 100. The text must be in
    // Windows-1252 already and at most 100 bytes long; with more, the unsigned difference for the
    // fill would wrap round to a huge count.
    void T(const std::string& w1252)
    {
        b += static_cast<char>(w1252.size());
        b += w1252;
        b.append(100 - w1252.size(), '\0');
    }
    // A time stamp's field carrying the set's identity in its last 16 bytes: the mark "RxId",
    // the identity and the FNV-1a sum of both.
    void Zeit(const std::string& w1252, std::uint64_t kennung)
    {
        // The text may take at most 84 bytes here, so that 1 + 84 + 4 + 8 + 4 gives the same 101
        // bytes as a field written by T.
        b += static_cast<char>(w1252.size());
        b += w1252;
        b.append(84 - w1252.size(), '\0');
        std::string k = "RxId";
        for (int i = 0; i < 8; ++i) k += static_cast<char>((kennung >> (8 * i)) & 0xFF);
        std::uint32_t h = 2166136261u;
        // The sum runs over 12 bytes, the mark and the identity. Without the cast to unsigned
        // char, a byte from 0x80 up would be sign-extended where char is signed, and would change
        // the upper bits of the sum too.
        for (char c : k) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        b += k;
        I(static_cast<std::int32_t>(h));
    }
};

// Every 32-bit integer is exact in a double, so comparing the result with a whole number is exact.
// The caller must make sure that pos + 4 lies within the bytes.
double I32An(const std::string& b, std::size_t pos)
{
    std::int32_t v;
    std::memcpy(&v, b.data() + pos, 4);
    return v;
}

double F64An(const std::string& b, std::size_t pos)
{
    double v;
    // Copied instead of read through a pointer, because the offsets need not be aligned: x[1]
    // stands at 234, which is no multiple of 8.
    std::memcpy(&v, b.data() + pos, 8);
    return v;
}

// The file helpers are tried alone first. After a replacement the old name is gone and its content
// stands under the new name, whose former content is lost.
TEST_F(ErgebnisDatei, TemporaererNameUndDateihilfen)
{
    EXPECT_EQ(TemporaereErgebnisDatei(), Pfad("modell.er$"));
    SchreibeInhalt(Pfad("a"), "alt");
    SchreibeInhalt(Pfad("b"), "weg");
    ErsetzeDatei(Pfad("a"), Pfad("b"));
    EXPECT_FALSE(fs::exists(Pfad("a")));
    EXPECT_EQ(Inhalt(Pfad("b")), "alt");
    ErsetzeDatei(Pfad("fehlt"), Pfad("b")); // no old file: the new name is only deleted
    EXPECT_FALSE(fs::exists(Pfad("b")));
    // Nothing is expected afterwards; the call only has to return normally when there is no such
    // file.
    LoescheDatei(Pfad("fehlt"));
}

// One bar with two points, two nodes, one set: every byte laid out by hand.
TEST_F(ErgebnisDatei, ErsterSatzByteFuerByte)
{
    BaueModell(1, 2);
    // Only node 0 is supported, with a stiffness of 1000 in x. The reaction expected after loading
    // rests on this and on its wX below.
    KnotenListe[0].xT = 1;
    KnotenListe[0].xS = 1000.0;
    TErgVektor& v = ErgVektorListe.Add();
    // Two points for the bar, so each array has the places 0 and 1 that the loop below fills.
    v.SetzeAnzahl(2);
    // File order of the arrays and of the summaries, each with its own value.
    DArray TErgVektor::*dateiArrays[] = {
        &TErgVektor::x,  &TErgVektor::Qz, &TErgVektor::GA,  &TErgVektor::Nx,  &TErgVektor::EA, &TErgVektor::E0,
        &TErgVektor::My, &TErgVektor::EI, &TErgVektor::kz,  &TErgVektor::RG,  &TErgVektor::EB, &TErgVektor::phi,
        &TErgVektor::GLx, &TErgVektor::GLy, &TErgVektor::RO, &TErgVektor::RU, &TErgVektor::BO, &TErgVektor::BU,
        &TErgVektor::SO, &TErgVektor::SU, &TErgVektor::Astot};
    // The same order as the arrays, but x, phi, GLx and GLy have no summary, which leaves 17 of
    // 21. EB is therefore at index 10 among the arrays and at index 9 here.
    TVektor6 TStab::*dateiSummen[] = {
        &TStab::Qz_Erg, &TStab::GA_Erg, &TStab::Nx_Erg, &TStab::EA_Erg, &TStab::E0_Erg, &TStab::My_Erg,
        &TStab::EI_Erg, &TStab::kz_Erg, &TStab::RG_Erg, &TStab::EB_Erg, &TStab::RO_Erg, &TStab::RU_Erg,
        &TStab::BO_Erg, &TStab::BU_Erg, &TStab::SO_Erg, &TStab::SU_Erg, &TStab::As_Erg};
    // Array a gets a + 1 and a + 1.5, so x holds 1.0 and 1.5 and Qz 2.0 and 2.5. As no value
    // occurs twice among the arrays, two arrays swapped in the file would be noticed.
    for (int a = 0; a < 21; ++a) {
        DArray& d = v.*dateiArrays[a];
        d[0] = a + 1.0;
        d[1] = a + 1.5;
    }
    // The summaries are indexed from 1 to 6. Summary a holds 100 * (a + 1) + k, so EB_Erg (a = 9)
    // has 1003 at k = 3.
    for (int a = 0; a < 17; ++a)
        for (int k = 1; k <= 6; ++k) (StabListe[0].*dateiSummen[a])[k] = 100.0 * (a + 1) + k;
    // All 15 extremes are set, but only the first 14 go into the file. The last one gets 1014 here
    // and must be worked out anew on loading.
    for (int j = 0; j < 15; ++j) ErgebnisMaxima[static_cast<std::size_t>(j)] = 1000.0 + j;
    KnotenListe[0].wX = -0.002; // reaction 2 kN at the support
    KnotenListe[1].wX = 0.5, KnotenListe[1].wY = 0.25, KnotenListe[1].phiR = 0.125;
    // The entry has to be in the list before saving, since its title and time stamp go into the
    // header. Saving then marks it as stored and gives it an identity.
    TSavedErg& e = ErgSpeicherListe.Add();
    e.Bezeichnung = "LF Ä";
    e.Berechnet_am = "1.2.2024";
    e.Aktiv = 1;
    ASSERT_TRUE(SpeichereErgebnis());
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(TempDa());
    EXPECT_EQ(ErgSpeicherListe[0].Gespeichert, 1);

    // The head is five integers, 20 bytes: the leading number, the version, the bars, the nodes
    // and the sets. Each set adds a title field and a time stamp field, 202 bytes together.
    Handbytes h;
    h.I(9041940);
    h.I(103);
    h.I(1);
    h.I(2);
    h.I(1);
    h.T("LF \xC4");
    // The identity is made while saving and cannot be known beforehand, so the expected bytes take
    // it from the list. Zero would mean that the set has none.
    ASSERT_NE(ErgSpeicherListe[0].Kennung, 0u);
    h.Zeit("1.2.2024", ErgSpeicherListe[0].Kennung);
    // The block begins with the number of points of the bar. Its arrays follow one after the
    // other, each with all its points, not point by point.
    h.I(2);
    for (int a = 0; a < 21; ++a) {
        h.D(a + 1.0);
        h.D(a + 1.5);
    }
    for (int a = 0; a < 17; ++a)
        for (int k = 1; k <= 6; ++k) h.D(100.0 * (a + 1) + k);
    for (int j = 0; j < 14; ++j) h.D(1000.0 + j);
    // Six values for each node, node 0 first. For node 1 the first three are wX, wY and phiR as
    // set above; the others were left alone and are expected to be zero.
    for (double d : {-0.002, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.25, 0.125, 0.0, 0.0, 0.0}) h.D(d);
    const std::string datei = Inhalt(ErgebnisDateiName);
    EXPECT_EQ(datei, h.b);

    // The same layout by offsets: header 0..221, block from 222.
    ASSERT_EQ(datei.size(), 1586u); // 20 + 202 + (4 + 21*8*2) + 816 + 112 + 2*48
    EXPECT_EQ(datei.substr(0, 4), std::string("\x14\xF8\x89\x00", 4));
    EXPECT_EQ(I32An(datei, 4), 103);
    EXPECT_EQ(I32An(datei, 8), 1);
    EXPECT_EQ(I32An(datei, 12), 2);
    EXPECT_EQ(I32An(datei, 16), 1);
    EXPECT_EQ(datei[20], 4);
    EXPECT_EQ(datei[121], 8);
    EXPECT_EQ(I32An(datei, 222), 2);
    // The arrays begin at 226, behind the header (222) and the count (4). With 16 bytes per array,
    // Qz starts at 242 and the summaries at 226 + 21 * 16 = 562.
    EXPECT_EQ(F64An(datei, 234), 1.5);  // x[1]
    EXPECT_EQ(F64An(datei, 242), 2.0);  // Qz[0]
    EXPECT_EQ(F64An(datei, 562), 101.0); // Qz_Erg[1]
    // Nine summaries of 48 bytes come before EB_Erg, and its value for k = 3 stands 2 * 8 bytes
    // further in, at 1010.
    EXPECT_EQ(F64An(datei, 562 + 9 * 48 + 16), 1003.0); // EB_Erg[3]
    // 17 summaries of 48 bytes are 816, so the extremes start at 562 + 816 = 1378 and the nodes at
    // 1378 + 14 * 8 = 1490.
    EXPECT_EQ(F64An(datei, 1378), 1000.0); // first extreme
    EXPECT_EQ(F64An(datei, 1378 + 13 * 8), 1013.0); // last extreme
    EXPECT_EQ(F64An(datei, 1490), -0.002); // wX of node 0
    EXPECT_EQ(F64An(datei, 1538), 0.5);    // wX of node 1

    // Loading it back: the reaction maximum comes from the support, 1000 kN/m · 0.002 m.
    LeereErgebnisse();
    ASSERT_TRUE(PruefeErgebnisDatei());
    ASSERT_TRUE(LadeErgebnis(0));
    EXPECT_EQ(ErgebnisMaxima[14], 2.0);
    EXPECT_EQ(ErgVektorListe[0].Anzahl, 2);
    EXPECT_EQ(ErgVektorListe[0].Astot, (DArray{21.0, 21.5}));
    EXPECT_TRUE(StabListe[0].Gebettet); // EB_Erg[3], [4] are 1003, 1004
    EXPECT_EQ(KnotenListe[1].phiR, 0.125);
}

TEST_F(ErgebnisDatei, SpeichernLeerenLadenGibtJedenSatzZurueck)
{
    // Bars without points are included on purpose: they have a count of zero and no array values,
    // yet the bars after them must still be read from the right place.
    BaueModell(5, 4); // bars with 2, 0, 4, 5, 0 points
    KnotenListe[2].yT = 1;
    KnotenListe[2].yS = 50.0;
    ASSERT_TRUE(Speichere("Eigengewicht", 1));
    ASSERT_TRUE(Speichere("Wind + Schnee ÄÖÜß", 2));
    // A title of 100 characters fills its field to the last byte.
    ASSERT_TRUE(Speichere(std::string(100, 'x'), 3));
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(TempDa());

    LeereErgebnisse();
    // With the results and the list emptied, everything compared below has to come out of the
    // file.
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(PruefeErgebnisDatei());
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"Eigengewicht", "Wind + Schnee ÄÖÜß", std::string(100, 'x')}));
    for (const auto& s : ErgSpeicherListe) {
        // For the long title the time stamp would be "am " and 100 times x, 103 characters. The
        // field keeps the first 100, that is "am " and 97 times x.
        EXPECT_EQ(s->Berechnet_am, ("am " + s->Bezeichnung).substr(0, 100)); // a string[100] field
        EXPECT_EQ(s->Gespeichert, 1);
        EXPECT_EQ(s->Aktiv, 0);
    }
    // Loaded out of file order, so that a set is found by its place and not by where the last read
    // ended. Set n was stored with seed n + 1.
    for (int n : {1, 0, 2}) {
        // Emptied before each load, so results of the set loaded before cannot satisfy the checks.
        LeereErgebnisse();
        ASSERT_TRUE(LadeErgebnis(n));
        EXPECT_TRUE(HatErgebnisse(n + 1)) << n;
        // Of the five bars only bar 2 is expected not to be bedded.
        for (int i = 0; i < StabListe.Count(); ++i) EXPECT_EQ(StabListe[i].Gebettet, i % 3 != 2) << i;
        EXPECT_EQ(ErgebnisMaxima[14], MaxAuflagerkraft(KnotenListe, StabListe));
        // Guards the comparison above, which would also hold if both sides were zero.
        EXPECT_NE(ErgebnisMaxima[14], 0.0);
    }
    EXPECT_TRUE(Meldungen().empty());
}

struct LoeschFall {
    const char* name;
    int saetze;
    // Counted from 0, while bleiben holds seeds counted from 1: deleting n = 1 of four removes B
    // (seed 2) and leaves 1, 3, 4.
    int n;
    std::vector<int> bleiben; // results of the remaining sets, in file order
};

class ErgebnisLoeschen : public ErgebnisDatei, public ::testing::WithParamInterface<LoeschFall> {};

TEST_P(ErgebnisLoeschen, UebrigeSaetzeInReihenfolge)
{
    const LoeschFall& f = GetParam();
    BaueDatei(f.saetze);
    ASSERT_TRUE(LoescheErgebnis(f.n));
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(TempDa());
    std::vector<std::string> erwartet;
    // Seed 1 belongs to title A, seed 3 to C. The same numbers thus give both the expected titles
    // and the expected results.
    for (int s : f.bleiben) erwartet.push_back(std::string(1, static_cast<char>('A' + s - 1)));
    EXPECT_EQ(Titel(), erwartet);
    // Deleting the last set removes the file itself instead of leaving one with no sets, so there
    // is nothing left to read back.
    if (f.bleiben.empty()) {
        EXPECT_FALSE(fs::exists(ErgebnisDateiName));
        return;
    }
    // The titles above came from the list in memory. Emptying it and reading again shows that the
    // file holds the same.
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(PruefeErgebnisDatei());
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), erwartet);
    for (std::size_t i = 0; i < f.bleiben.size(); ++i) {
        LeereErgebnisse();
        ASSERT_TRUE(LadeErgebnis(static_cast<int>(i)));
        EXPECT_TRUE(HatErgebnisse(f.bleiben[i])) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ErgebnisLoeschen,
                         ::testing::Values(LoeschFall{"ZweiterVonVier", 4, 1, {1, 3, 4}},
                                           LoeschFall{"ErsterVonVier", 4, 0, {2, 3, 4}},
                                           LoeschFall{"LetzterVonDrei", 3, 2, {1, 2}},
                                           LoeschFall{"EinzigerSatz", 1, 0, {}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErgebnisDatei, UmbenennenSchreibtTitelUndLaesstBloeckeGleich)
{
    BaueDatei(3);
    const std::string vorher = Inhalt(ErgebnisDateiName);
    // Two titles are changed before one call without a place, which has to write both and leave
    // the title between them alone.
    ErgSpeicherListe[0].Bezeichnung = "Neuer Titel für A";
    ErgSpeicherListe[2].Bezeichnung = "C*";
    ASSERT_TRUE(UmbenenneErgebnis());
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(TempDa());
    const std::string nachher = Inhalt(ErgebnisDateiName);
    // The header of three sets ends at 20 + 606 = 626. From there on the blocks must be the same
    // byte for byte, since a title has a field of fixed size.
    const std::size_t kopf = 20 + 3 * 202;
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(nachher.substr(kopf), vorher.substr(kopf));
    EXPECT_EQ(nachher.substr(0, 20), vorher.substr(0, 20));
    // 0x11 is the length 17, counted in Windows-1252, where ü is the single byte FC. With 83 zeros
    // behind it the field is 1 + 17 + 83 = 101 bytes.
    EXPECT_EQ(nachher.substr(20, 101), std::string("\x11Neuer Titel f\xFCr A") + std::string(83, '\0'));

    ErgSpeicherListe.Clear();
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"Neuer Titel für A", "B", "C*"}));
    // The time stamp still carries the old title's letter: renaming leaves it as it was.
    EXPECT_EQ(ErgSpeicherListe[2].Berechnet_am, "am C");
}

struct PruefFall {
    const char* name;
    int dateiStaebe, dateiKnoten;  // model when the file was written
    int modellStaebe, modellKnoten; // model when it is checked
    int versionFeld;                // version written into the file, 0 keeps 103
    bool englisch;
    const char* meldung;            // "" when the file fits
    // Whether the file is still there after the check. Another version leaves it for the user to
    // delete, while other numbers of bars or nodes delete it.
    bool bleibt;
};

class ErgebnisPruefung : public ErgebnisDatei, public ::testing::WithParamInterface<PruefFall> {};

TEST_P(ErgebnisPruefung, MeldungUndDatei)
{
    const PruefFall& f = GetParam();
    BaueModell(f.dateiStaebe, f.dateiKnoten);
    ASSERT_TRUE(Speichere("A", 1));
    // The version is the second integer of the head, at offset 4. It is changed before the bytes
    // are kept for comparison, so an untouched file is one that still has the changed version.
    if (f.versionFeld) SchreibeInhalt(ErgebnisDateiName, MitI32(Inhalt(ErgebnisDateiName), 4, f.versionFeld));
    const std::string bytes = Inhalt(ErgebnisDateiName);
    // Only the model in memory is replaced; the file keeps the counts of the model it was written
    // for.
    StabListe.Clear();
    KnotenListe.Clear();
    BaueModell(f.modellStaebe, f.modellKnoten);
    SpracheEnglisch = f.englisch;

    const bool passt = PruefeErgebnisDatei();
    EXPECT_EQ(passt, std::string(f.meldung).empty());
    if (passt)
        EXPECT_TRUE(Meldungen().empty());
    else {
        // Stops the test unless there is exactly this one message, so the entry at index 0 in the
        // lines below exists and is the one meant.
        ASSERT_EQ(Meldungen(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(dlg_.Protokoll()[0].typ, platform::MsgTyp::Fehler);
        // OK is the sole button even where the file gets deleted: the user is told of it, not
        // asked.
        EXPECT_EQ(dlg_.Protokoll()[0].knoepfe, platform::Knopf::OK);
    }
    EXPECT_EQ(fs::exists(ErgebnisDateiName), f.bleibt);
    if (f.bleibt) {
        EXPECT_EQ(Inhalt(ErgebnisDateiName), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisPruefung,
    ::testing::Values(
        PruefFall{"Passt", 3, 5, 3, 5, 0, false, "", true},
        PruefFall{"Version102", 3, 5, 3, 5, 102, false,
                  "Diese Ergebnisdatei liegt in der Version 102 vor und kann nicht gelesen werden !\r\n"
                  "Bitte löschen Sie die Ergebnisdatei modell.erg.\r\n"
                  "Anschließend können Sie wieder Ergebnisse abspeichern.",
                  true},
        PruefFall{"Version102Englisch", 3, 5, 3, 5, 102, true,
                  "The file with results was saved in file-version 102 and can not be read with this version !\r\n"
                  "Please delete the result-file modell.erg.\r\n"
                  "After this you can save results again.",
                  true},
        PruefFall{"StabHinzugefuegt", 3, 5, 4, 5, 0, false,
                  "In der Ergebnisdatei sind die Ergebnisse für 3 Stäbe !\r\n"
                  "In der aktuellen Datei gibt es jedoch 4 Stäbe !\r\n\r\n"
                  "Die Ergebnisdatei wird gelöscht!",
                  false},
        PruefFall{"EinStabInDatei", 1, 2, 2, 2, 0, false,
                  "In der Ergebnisdatei sind die Ergebnisse für 1 Stab !\r\n"
                  "In der aktuellen Datei gibt es jedoch 2 Stäbe !\r\n\r\n"
                  "Die Ergebnisdatei wird gelöscht!",
                  false},
        PruefFall{"EinStabImModellEnglisch", 2, 3, 1, 3, 0, true,
                  "There are saved results for 2 beams !\r\n"
                  "In the present file there is 1 beam only !\r\n\r\n"
                  "The file with results will be deleted!",
                  false},
        PruefFall{"EinStabInDateiEnglisch", 1, 2, 3, 2, 0, true,
                  "There are saved results for 1 beam only !\r\n"
                  "Differential to it in the present file there are 3 beams !\r\n\r\n"
                  "The file with results will be deleted!",
                  false},
        PruefFall{"KnotenHinzugefuegt", 3, 5, 3, 6, 0, false,
                  "In der Ergebnisdatei sind die Ergebnisse für 5 Knoten !\r\n"
                  "In der aktuellen Datei gibt es jedoch 6 Knoten !\r\n\r\n"
                  "Die Ergebnisdatei wird gelöscht!",
                  false},
        PruefFall{"KnotenEnglisch", 3, 5, 3, 4, 0, true,
                  "In the result-file there are results for 5 nodes !\r\n"
                  "Differential to it, in the present file there are 4 nodes !\r\n\r\n"
                  "The file with results will be deleted!",
                  false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErgebnisDatei, FremdeDateiWirdAbgelehntUndBleibt)
{
    BaueModell(1, 2);
    // An empty file, one that ends after two correct bytes of the leading number, and one long
    // enough for a header but with a wrong leading number. All three count as foreign, not as
    // damaged, and are left alone.
    for (const std::string& bytes : {std::string(), std::string("\x14\xF8", 2), std::string(300, 'R')}) {
        SchreibeInhalt(ErgebnisDateiName, bytes);
        dlg_.Leeren();
        EXPECT_FALSE(PruefeErgebnisDatei());
        EXPECT_EQ(Meldungen(), std::vector<std::string>{"Die Datei ist keine Ergebnisdatei vom Programm Rahmex !"});
        EXPECT_EQ(Inhalt(ErgebnisDateiName), bytes);
    }
    SpracheEnglisch = true;
    dlg_.Leeren();
    EXPECT_FALSE(PruefeErgebnisDatei());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"File with results of Rahmex is not valid !"});
    LoescheDatei(ErgebnisDateiName);
    dlg_.Leeren();
    EXPECT_FALSE(PruefeErgebnisDatei()); // no file: nothing to say
    EXPECT_TRUE(Meldungen().empty());
}

// Damages of a file of 3 bars (2, 0, 4 points) and 4 nodes with two sets: header 424 bytes,
// each block 4 + 336 + 4 + 4 + 672 + 3*816 + 112 + 4*48 = 3772 bytes.
struct Schaden {
    const char* name;
    // Takes the bytes by value, so a case may change its copy and return it. The lambdas in the
    // table capture nothing and so convert to this plain function pointer.
    std::string (*mache)(std::string);
    int satz;        // set that LadeErgebnis is asked for
    // Can be true although the file as a whole is refused: with the last byte cut off, set 1 is
    // incomplete but set 0 is still whole.
    bool ladbar;     // that set can still be read
    bool listeLesbar; // LeseErgebnisListe still reads the titles
};

constexpr std::size_t KopfBytes = 424, BlockBytes = 3772;

// Offset 16 is the number of sets and 20 the length byte of the first title, which may not exceed
// 100. KopfBytes is the point count of the first bar; 344 = 4 + 336 + 4 into a block is that of
// the third. The counts and arrays of a block take 1020 bytes, so 500 more ends within the
// summaries.
const Schaden Schaeden[] = {
    {"KopfAbgeschnitten", [](std::string b) { return b.substr(0, 18); }, 0, false, false},
    {"TitelAbgeschnitten", [](std::string b) { return b.substr(0, 300); }, 0, false, false},
    {"InDenArrays", [](std::string b) { return b.substr(0, KopfBytes + 100); }, 0, false, true},
    {"InDenSummen", [](std::string b) { return b.substr(0, KopfBytes + 1020 + 500); }, 0, false, true},
    {"LetztesByteFehlt", [](std::string b) { return b.substr(0, b.size() - 1); }, 1, false, true},
    {"LetztesByteFehltErsterSatzLadbar", [](std::string b) { return b.substr(0, b.size() - 1); }, 0, true, true},
    {"ZusatzByte", [](std::string b) { return b + '\0'; }, 1, true, true},
    {"AnzahlRiesig", [](std::string b) { return MitI32(b, KopfBytes, 0x7FFFFFFF); }, 0, false, true},
    {"AnzahlNegativ", [](std::string b) { return MitI32(b, KopfBytes, -1); }, 0, false, true},
    {"AnzahlImZweitenSatzRiesig",
     [](std::string b) { return MitI32(b, KopfBytes + BlockBytes + 344, 0x40000000); }, 1, false, true},
    {"SatzzahlRiesig", [](std::string b) { return MitI32(b, 16, 0x7FFFFFFF); }, 0, false, false},
    {"SatzzahlNegativ", [](std::string b) { return MitI32(b, 16, -5); }, 0, false, false},
    {"TitellaengeZuGross", [](std::string b) { b[20] = static_cast<char>(200); return b; }, 0, false, false},
};

class ErgebnisSchaden : public ErgebnisDatei, public ::testing::WithParamInterface<Schaden> {};

TEST_P(ErgebnisSchaden, MeldungOhneAbsturzUndDateiBleibt)
{
    const Schaden& s = GetParam();
    BaueDatei(2);
    // The offsets in the table hold only for this size. If the layout or the model of the fixture
    // changes, the test stops here instead of damaging some other place.
    ASSERT_EQ(Inhalt(ErgebnisDateiName).size(), KopfBytes + 2 * BlockBytes);
    const std::string kaputt = s.mache(Inhalt(ErgebnisDateiName));
    SchreibeInhalt(ErgebnisDateiName, kaputt);
    const std::string meldung = "Die Ergebnisdatei modell.erg ist beschädigt und kann nicht gelesen werden!";

    // Every case is refused here, even the one with a single byte too many, from which both the
    // list and the sets can still be read.
    EXPECT_FALSE(PruefeErgebnisDatei());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{meldung});
    EXPECT_EQ(Inhalt(ErgebnisDateiName), kaputt);

    dlg_.Leeren();
    // The list needs the header alone, so damage inside the blocks does not hinder it. If the
    // header cannot be read, the list ends up empty instead of keeping its former entries.
    EXPECT_EQ(LeseErgebnisListe(), s.listeLesbar);
    EXPECT_EQ(ErgSpeicherListe.Count(), s.listeLesbar ? 2 : 0);
    EXPECT_EQ(Meldungen().size(), s.listeLesbar ? 0u : 1u);

    // A refused load leaves the results in memory as they were.
    SetzeErgebnisse(9);
    dlg_.Leeren();
    EXPECT_EQ(LadeErgebnis(s.satz), s.ladbar);
    // Seed 9 belongs to neither set of the file, so finding it again proves that nothing was
    // overwritten before the load was refused.
    EXPECT_TRUE(HatErgebnisse(s.ladbar ? s.satz + 1 : 9));
    EXPECT_EQ(Meldungen().size(), s.ladbar ? 0u : 1u);
    EXPECT_EQ(Inhalt(ErgebnisDateiName), kaputt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ErgebnisSchaden, ::testing::ValuesIn(Schaeden),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErgebnisDatei, SpracheDerSchadensmeldung)
{
    BaueDatei(1);
    // One byte too many is enough for the message; its text depends on the language alone, not on
    // the kind of damage.
    SchreibeInhalt(ErgebnisDateiName, Inhalt(ErgebnisDateiName) + "x");
    SpracheEnglisch = true;
    EXPECT_FALSE(PruefeErgebnisDatei());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"The result-file modell.erg is damaged and can not be read!"});
}

// A set's identity stands behind the time stamp in its field: readers that know none (which read
// a string[100] by its length byte) read the same titles and time stamps, and the header keeps
// its layout. A field without it (files of earlier versions: zeros, or whatever their writer
// left behind the text) gives none, and such sets are told apart by their time stamps.
TEST_F(ErgebnisDatei, KennungImZeitfeldFuerAeltereLeserUnsichtbar)
{
    BaueDatei(2);
    ASSERT_TRUE(Speichere("C", 3));
    const std::string datei = Inhalt(ErgebnisDateiName);
    std::vector<std::uint64_t> kennungen;
    for (const auto& s : ErgSpeicherListe) kennungen.push_back(s->Kennung);
    EXPECT_NE(kennungen[0], 0u);
    EXPECT_NE(kennungen[0], kennungen[1]);
    EXPECT_NE(kennungen[1], kennungen[2]);
    ASSERT_EQ(I32An(datei, 16), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        // For the three sets the titles start at 20, 222 and 424 and the time stamps at 121, 323
        // and 525.
        const std::size_t titel = 20 + 202 * i, zeit = titel + 101;
        const std::string name(1, static_cast<char>('A' + i));
        // what an older reader takes: the length byte and as many characters
        EXPECT_EQ(datei.substr(titel, 1 + datei[titel]), std::string("\x01") + name);
        EXPECT_EQ(datei.substr(zeit, 1 + datei[zeit]), std::string("\x04") + "am " + name);
        Handbytes h;
        h.Zeit("am " + name, kennungen[i]);
        // The whole field is compared, so the zeros between text and mark are checked along with
        // the mark, the identity and its sum.
        EXPECT_EQ(datei.substr(zeit, 101), h.b);
    }
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(LeseErgebnisListe());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ErgSpeicherListe[i].Kennung, kennungen[static_cast<std::size_t>(i)]);
}

struct AltesZeitfeld {
    const char* name;
    // The length byte and the four characters take 5 of the 101 bytes, which leaves these 96.
    std::string rest; // the 96 bytes behind the length byte and "am A"
};

class ErgebnisOhneKennung : public ErgebnisDatei, public ::testing::WithParamInterface<AltesZeitfeld> {};

TEST_P(ErgebnisOhneKennung, WirdNachDerZeitUnterschieden)
{
    BaueDatei(3);
    std::string b = Inhalt(ErgebnisDateiName);
    // Replaces as many bytes as it removes, so nothing moves: for set 0 it covers 126 to 221,
    // right up to the title of set 1 at 222.
    for (std::size_t i = 0; i < 3; ++i) b.replace(20 + 202 * i + 101 + 5, 96, GetParam().rest);
    SchreibeInhalt(ErgebnisDateiName, b);
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(LeseErgebnisListe());
    for (const auto& s : ErgSpeicherListe) EXPECT_EQ(s->Kennung, 0u);
    // Loading, renaming, deleting and storing must all work on sets without an identity, as long
    // as the file is still the one the list was read from.
    ASSERT_TRUE(LadeErgebnis(1));
    EXPECT_TRUE(HatErgebnisse(2));
    ErgSpeicherListe[2].Bezeichnung = "C*";
    ASSERT_TRUE(UmbenenneErgebnis(2));
    ASSERT_TRUE(LoescheErgebnis(0));
    ASSERT_TRUE(Speichere("D", 4));
    // The text behind << is evaluated only when the expectation fails, and then there is at least
    // one message to take.
    EXPECT_TRUE(Meldungen().empty()) << Meldungen()[0];
    // the old sets keep no identity, the new one has one
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"B", "C*", "D"}));
    EXPECT_EQ(ErgSpeicherListe[0].Kennung, 0u);
    EXPECT_EQ(ErgSpeicherListe[1].Kennung, 0u);
    EXPECT_NE(ErgSpeicherListe[2].Kennung, 0u);
    // A (seed 1) is gone, so B, C* and D at the places 0, 1 and 2 hold the seeds 2, 3 and 4.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(LadeErgebnis(i));
        EXPECT_TRUE(HatErgebnisse(i + 2)) << i;
    }
}

std::string MarkeMitFalscherSumme()
{
    // 80 zeros behind the four characters of text put the mark at 84, exactly where a real one
    // stands. Only the sum does not fit, so a reader that looked for the mark alone would take
    // these bytes for an identity.
    std::string r(80, '\0');
    r += "RxId";
    r += std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    r += std::string("\xDE\xAD\xBE\xEF", 4);
    return r;
}

// The cases differ in what gives them away: no mark among zeros, no mark among other bytes, and a
// mark in its place that only the sum exposes.
INSTANTIATE_TEST_SUITE_P(Faelle, ErgebnisOhneKennung,
                         ::testing::Values(AltesZeitfeld{"Nullen", std::string(96, '\0')},
                                           AltesZeitfeld{"Speicherreste", std::string(96, '\xA5')},
                                           AltesZeitfeld{"MarkeMitFalscherSumme", MarkeMitFalscherSumme()}),
                         [](const auto& i) { return std::string(i.param.name); });

// A results file of another model that cannot be removed (a removal that fails, here injected:
// root removes what it likes) stays; the message says so and why instead of announcing its
// deletion, and the next check says it again. Deleting the last set likewise.
struct NichtEntferntFall {
    const char* name;
    bool pruefen; // PruefeErgebnisDatei of a file of 3 bars for a model of 4 (else LoescheErgebnis(0))
    bool englisch;
    // The errno value that the removal is made to fail with; its text has to appear in the
    // message.
    int fehler;
    const char* meldung; // before the line with the file's path and the system's reason
};

class ErgebnisNichtEntfernt : public ErgebnisDatei, public ::testing::WithParamInterface<NichtEntferntFall> {};

TEST_P(ErgebnisNichtEntfernt, MeldetDenGrund)
{
    const NichtEntferntFall& f = GetParam();
    BaueDatei(1);
    // The file was written for 3 bars; one more in memory makes the 4 named in the messages.
    if (f.pruefen) StabListe.Add();
    const std::string vorher = Inhalt(ErgebnisDateiName);
    SpracheEnglisch = f.englisch;
    // The system's reason is taken from strerror and not written out, because its wording differs
    // between systems.
    const std::string erwartet = std::string(f.meldung) + "\r\n" + ErgebnisDateiName + ": " + std::strerror(f.fehler);
    // The second round shows that the failed attempt left file and list so that the same call
    // fails in the same way again.
    for (int mal = 0; mal < 2; ++mal) {
        dlg_.Leeren();
        // Set anew in each round and bound to its scope. It returns the error for the removal step
        // alone and 0 for the others.
        const platform::GesetzterEingriff eingriff([&](platform::Dateischritt s, const std::string&) {
            return s == platform::Dateischritt::Entfernen ? f.fehler : 0;
        });
        EXPECT_FALSE(f.pruefen ? PruefeErgebnisDatei() : LoescheErgebnis(0));
        EXPECT_EQ(Meldungen(), std::vector<std::string>{erwartet});
        EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);
    }
    if (!f.pruefen) {
        // As the file still holds the set, the list must go on showing it.
        EXPECT_EQ(Titel(), std::vector<std::string>{"A"});
    }
}

// Each case uses a different error, so a message with one fixed reason could not pass them all.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisNichtEntfernt,
    ::testing::Values(NichtEntferntFall{"AnderesModell", true, false, EACCES,
                                        "In der Ergebnisdatei sind die Ergebnisse für 3 Stäbe !\r\n"
                                        "In der aktuellen Datei gibt es jedoch 4 Stäbe !\r\n\r\n"
                                        "Die Ergebnisdatei modell.erg kann nicht gelöscht werden!"},
                      NichtEntferntFall{"AnderesModellEnglisch", true, true, EBUSY,
                                        "There are saved results for 3 beams !\r\n"
                                        "Differential to it in the present file there are 4 beams !\r\n\r\n"
                                        "The result-file modell.erg can not be deleted!"},
                      NichtEntferntFall{"LetzterSatz", false, false, EROFS,
                                        "Die Ergebnisdatei modell.erg kann nicht gelöscht werden!"},
                      NichtEntferntFall{"LetzterSatzEnglisch", false, true, EPERM,
                                        "The result-file modell.erg can not be deleted!"}),
    [](const auto& i) { return std::string(i.param.name); });

// A node added to the model: the same for the node message.
TEST_F(ErgebnisDatei, KnotenzahlUndNichtEntfernt)
{
    // The file has 3 bars and 4 nodes. The bars still agree, so the check gets as far as the
    // nodes, where one added makes 5.
    BaueDatei(1);
    KnotenListe.Add();
    const platform::GesetzterEingriff eingriff([](platform::Dateischritt s, const std::string&) {
        return s == platform::Dateischritt::Entfernen ? EACCES : 0;
    });
    EXPECT_FALSE(PruefeErgebnisDatei());
    // The first two lines are those of the ordinary node message; only the line announcing the
    // deletion gives way to the failure and its reason.
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"In der Ergebnisdatei sind die Ergebnisse für 4 Knoten !\r\n"
                                                    "In der aktuellen Datei gibt es jedoch 5 Knoten !\r\n\r\n"
                                                    "Die Ergebnisdatei modell.erg kann nicht gelöscht werden!\r\n" +
                                                    ErgebnisDateiName + ": " + std::strerror(EACCES)});
    EXPECT_TRUE(fs::exists(ErgebnisDateiName));
}

} // namespace
} // namespace rahmex::test
