#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/core/Kindprozess.h"
#include "platform/core/SperreWartet.h"
#include "DateiFixture.h"
#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/model/ErgebnisDatei.h"

namespace rahmex::test {
namespace {

namespace fs = std::filesystem;

// All 21 arrays and all 17 summaries, in declaration order (the tests do not rely on the file order).
constexpr DArray TErgVektor::*AlleArrays[] = {
    &TErgVektor::x,  &TErgVektor::Qz,  &TErgVektor::GA, &TErgVektor::Nx, &TErgVektor::EA, &TErgVektor::E0,
    &TErgVektor::My, &TErgVektor::EI,  &TErgVektor::kz, &TErgVektor::phi, &TErgVektor::GLx, &TErgVektor::GLy,
    &TErgVektor::RG, &TErgVektor::EB,  &TErgVektor::RO, &TErgVektor::RU, &TErgVektor::BU, &TErgVektor::BO,
    &TErgVektor::SU, &TErgVektor::SO,  &TErgVektor::Astot};
constexpr TVektor6 TStab::*AlleSummen[] = {
    &TStab::Qz_Erg, &TStab::GA_Erg, &TStab::Nx_Erg, &TStab::E0_Erg, &TStab::EA_Erg, &TStab::My_Erg,
    &TStab::kz_Erg, &TStab::EI_Erg, &TStab::RG_Erg, &TStab::EB_Erg, &TStab::RO_Erg, &TStab::RU_Erg,
    &TStab::SO_Erg, &TStab::SU_Erg, &TStab::BO_Erg, &TStab::BU_Erg, &TStab::As_Erg};

void BaueModell(int staebe, int knoten)
{
    for (int k = 0; k < knoten; ++k) KnotenListe.Add();
    for (int i = 0; i < staebe; ++i) {
        TStab& s = StabListe.Add();
        s.KnA = i % knoten;
        s.KnE = (i + 1) % knoten;
    }
}

// Points per bar: a bar without points among them.
int AnzahlVon(int stab) { return stab % 3 == 1 ? 0 : stab + 2; }

// Values of a result set numbered `saat`, all exactly representable and distinct.
TErgVektor Vektor(int saat, int stab)
{
    TErgVektor v;
    v.SetzeAnzahl(AnzahlVon(stab));
    int feld = 0;
    for (auto a : AlleArrays) {
        for (std::size_t f = 0; f < (v.*a).size(); ++f) (v.*a)[f] = saat * 10000.0 + stab * 1000.0 + feld * 10.0 + f * 0.125;
        ++feld;
    }
    return v;
}

double Summe(int saat, int stab, int art, int k)
{
    // Bedding only on bars 0, 3, … (minimum) and 1, 4, … (maximum): they must come back as bedded.
    if (AlleSummen[art] == &TStab::EB_Erg && (k == 3 || k == 4)) {
        const bool gesetzt = (k == 3 && stab % 3 == 0) || (k == 4 && stab % 3 == 1);
        if (!gesetzt) return 0.0;
    }
    return -(saat * 10000.0 + stab * 1000.0 + art * 10.0 + k * 0.25);
}

double Knotenwert(int saat, int knoten, int j) { return saat * 100.0 + knoten + j / 16.0; }

void SetzeErgebnisse(int saat)
{
    ErgVektorListe.Clear();
    for (int i = 0; i < StabListe.Count(); ++i) {
        ErgVektorListe.Add(std::make_unique<TErgVektor>(Vektor(saat, i)));
        for (int a = 0; a < 17; ++a)
            for (int k = 1; k <= 6; ++k) (StabListe[i].*AlleSummen[a])[k] = Summe(saat, i, a, k);
    }
    for (int j = 0; j < 14; ++j) ErgebnisMaxima[static_cast<std::size_t>(j)] = saat + j * 0.5;
    ErgebnisMaxima[14] = -7.0;
    for (int k = 0; k < KnotenListe.Count(); ++k) {
        TKnoten& n = KnotenListe[k];
        n.wX = Knotenwert(saat, k, 0);
        n.wY = Knotenwert(saat, k, 1);
        n.phiR = Knotenwert(saat, k, 2);
        n.wX2 = Knotenwert(saat, k, 3);
        n.wY2 = Knotenwert(saat, k, 4);
        n.phiR2 = Knotenwert(saat, k, 5);
    }
}

void LeereErgebnisse()
{
    ErgVektorListe.Clear();
    for (auto& s : StabListe) {
        for (auto a : AlleSummen) (*s).*a = TVektor6{};
        s->Gebettet = false;
    }
    ErgebnisMaxima.fill(0.0);
    for (auto& k : KnotenListe) k->wX = k->wY = k->phiR = k->wX2 = k->wY2 = k->phiR2 = 0.0;
}

// The result collections hold set `saat` (without the recomputed reaction maximum).
::testing::AssertionResult HatErgebnisse(int saat)
{
    if (ErgVektorListe.Count() != StabListe.Count()) return ::testing::AssertionFailure() << "vectors";
    for (int i = 0; i < StabListe.Count(); ++i) {
        if (!(ErgVektorListe[i] == Vektor(saat, i))) return ::testing::AssertionFailure() << "vector " << i;
        for (int a = 0; a < 17; ++a)
            for (int k = 1; k <= 6; ++k)
                if ((StabListe[i].*AlleSummen[a])[k] != Summe(saat, i, a, k))
                    return ::testing::AssertionFailure() << "summary " << i << "/" << a << "/" << k;
    }
    for (int j = 0; j < 14; ++j)
        if (ErgebnisMaxima[static_cast<std::size_t>(j)] != saat + j * 0.5)
            return ::testing::AssertionFailure() << "extreme " << j;
    for (int k = 0; k < KnotenListe.Count(); ++k) {
        const TKnoten& n = KnotenListe[k];
        const double w[] = {n.wX, n.wY, n.phiR, n.wX2, n.wY2, n.phiR2};
        for (int j = 0; j < 6; ++j)
            if (w[j] != Knotenwert(saat, k, j)) return ::testing::AssertionFailure() << "node " << k << "/" << j;
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> Titel()
{
    std::vector<std::string> t;
    for (const auto& s : ErgSpeicherListe) t.push_back(s->Bezeichnung);
    return t;
}

// The set of title "A" holds results 1, "B" 2, …
int SaatVon(const std::string& titel) { return titel[0] - 'A' + 1; }

std::string MitI32(std::string b, std::size_t pos, std::int32_t wert)
{
    std::memcpy(b.data() + pos, &wert, 4); // the test machine is little-endian like the file
    return b;
}

// Little-endian bytes written by hand.
struct Handbytes {
    std::string b;
    void I(std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) b += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    void D(double v)
    {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i) b += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    void T(const std::string& w1252)
    {
        b += static_cast<char>(w1252.size());
        b += w1252;
        b.append(100 - w1252.size(), '\0');
    }
};

double I32An(const std::string& b, std::size_t pos)
{
    std::int32_t v;
    std::memcpy(&v, b.data() + pos, 4);
    return v;
}

double F64An(const std::string& b, std::size_t pos)
{
    double v;
    std::memcpy(&v, b.data() + pos, 8);
    return v;
}

class ErgebnisDatei : public DateiTest {
protected:
    void SetUp() override
    {
        DateiTest::SetUp();
        ErgebnisDateiName = Pfad("modell.erg");
    }

    // Stores set `saat` under `titel` as the main window's command does.
    bool Speichere(const std::string& titel, int saat)
    {
        SetzeErgebnisse(saat);
        TSavedErg& e = ErgSpeicherListe.Add();
        e.Bezeichnung = titel;
        e.Berechnet_am = "am " + titel;
        e.Gespeichert = 1;
        e.Aktiv = 1;
        return SpeichereErgebnis();
    }

    // Stores the set of title `titel` ("A" holds results 1, "B" 2, …).
    bool SpeichereSatz(const std::string& titel) { return Speichere(titel, SaatVon(titel)); }

    // Model of 3 bars and 4 nodes with sets "A", "B", … holding results 1, 2, …
    void BaueDatei(int saetze)
    {
        BaueModell(3, 4);
        for (int i = 0; i < saetze; ++i) ASSERT_TRUE(Speichere(std::string(1, static_cast<char>('A' + i)), i + 1));
        ASSERT_TRUE(Meldungen().empty()) << Meldungen()[0];
    }

    bool TempDa() const { return fs::exists(TemporaereErgebnisDatei()); }
};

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
    LoescheDatei(Pfad("fehlt"));
}

// One bar with two points, two nodes, one set: every byte laid out by hand.
TEST_F(ErgebnisDatei, ErsterSatzByteFuerByte)
{
    BaueModell(1, 2);
    KnotenListe[0].xT = 1;
    KnotenListe[0].xS = 1000.0;
    TErgVektor& v = ErgVektorListe.Add();
    v.SetzeAnzahl(2);
    // File order of the arrays and of the summaries, each with its own value.
    DArray TErgVektor::*dateiArrays[] = {
        &TErgVektor::x,  &TErgVektor::Qz, &TErgVektor::GA,  &TErgVektor::Nx,  &TErgVektor::EA, &TErgVektor::E0,
        &TErgVektor::My, &TErgVektor::EI, &TErgVektor::kz,  &TErgVektor::RG,  &TErgVektor::EB, &TErgVektor::phi,
        &TErgVektor::GLx, &TErgVektor::GLy, &TErgVektor::RO, &TErgVektor::RU, &TErgVektor::BO, &TErgVektor::BU,
        &TErgVektor::SO, &TErgVektor::SU, &TErgVektor::Astot};
    TVektor6 TStab::*dateiSummen[] = {
        &TStab::Qz_Erg, &TStab::GA_Erg, &TStab::Nx_Erg, &TStab::EA_Erg, &TStab::E0_Erg, &TStab::My_Erg,
        &TStab::EI_Erg, &TStab::kz_Erg, &TStab::RG_Erg, &TStab::EB_Erg, &TStab::RO_Erg, &TStab::RU_Erg,
        &TStab::BO_Erg, &TStab::BU_Erg, &TStab::SO_Erg, &TStab::SU_Erg, &TStab::As_Erg};
    for (int a = 0; a < 21; ++a) {
        DArray& d = v.*dateiArrays[a];
        d[0] = a + 1.0;
        d[1] = a + 1.5;
    }
    for (int a = 0; a < 17; ++a)
        for (int k = 1; k <= 6; ++k) (StabListe[0].*dateiSummen[a])[k] = 100.0 * (a + 1) + k;
    for (int j = 0; j < 15; ++j) ErgebnisMaxima[static_cast<std::size_t>(j)] = 1000.0 + j;
    KnotenListe[0].wX = -0.002; // reaction 2 kN at the support
    KnotenListe[1].wX = 0.5, KnotenListe[1].wY = 0.25, KnotenListe[1].phiR = 0.125;
    TSavedErg& e = ErgSpeicherListe.Add();
    e.Bezeichnung = "LF Ä";
    e.Berechnet_am = "1.2.2024";
    e.Aktiv = 1;
    ASSERT_TRUE(SpeichereErgebnis());
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(TempDa());
    EXPECT_EQ(ErgSpeicherListe[0].Gespeichert, 1);

    Handbytes h;
    h.I(9041940);
    h.I(103);
    h.I(1);
    h.I(2);
    h.I(1);
    h.T("LF \xC4");
    h.T("1.2.2024");
    h.I(2);
    for (int a = 0; a < 21; ++a) {
        h.D(a + 1.0);
        h.D(a + 1.5);
    }
    for (int a = 0; a < 17; ++a)
        for (int k = 1; k <= 6; ++k) h.D(100.0 * (a + 1) + k);
    for (int j = 0; j < 14; ++j) h.D(1000.0 + j);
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
    EXPECT_EQ(F64An(datei, 234), 1.5);  // x[1]
    EXPECT_EQ(F64An(datei, 242), 2.0);  // Qz[0]
    EXPECT_EQ(F64An(datei, 562), 101.0); // Qz_Erg[1]
    EXPECT_EQ(F64An(datei, 562 + 9 * 48 + 16), 1003.0); // EB_Erg[3]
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
    BaueModell(5, 4); // bars with 2, 0, 4, 5, 0 points
    KnotenListe[2].yT = 1;
    KnotenListe[2].yS = 50.0;
    ASSERT_TRUE(Speichere("Eigengewicht", 1));
    ASSERT_TRUE(Speichere("Wind + Schnee ÄÖÜß", 2));
    ASSERT_TRUE(Speichere(std::string(100, 'x'), 3));
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(TempDa());

    LeereErgebnisse();
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(PruefeErgebnisDatei());
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"Eigengewicht", "Wind + Schnee ÄÖÜß", std::string(100, 'x')}));
    for (const auto& s : ErgSpeicherListe) {
        EXPECT_EQ(s->Berechnet_am, ("am " + s->Bezeichnung).substr(0, 100)); // a string[100] field
        EXPECT_EQ(s->Gespeichert, 1);
        EXPECT_EQ(s->Aktiv, 0);
    }
    for (int n : {1, 0, 2}) {
        LeereErgebnisse();
        ASSERT_TRUE(LadeErgebnis(n));
        EXPECT_TRUE(HatErgebnisse(n + 1)) << n;
        for (int i = 0; i < StabListe.Count(); ++i) EXPECT_EQ(StabListe[i].Gebettet, i % 3 != 2) << i;
        EXPECT_EQ(ErgebnisMaxima[14], MaxAuflagerkraft(KnotenListe, StabListe));
        EXPECT_NE(ErgebnisMaxima[14], 0.0);
    }
    EXPECT_TRUE(Meldungen().empty());
}

struct LoeschFall {
    const char* name;
    int saetze;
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
    for (int s : f.bleiben) erwartet.push_back(std::string(1, static_cast<char>('A' + s - 1)));
    EXPECT_EQ(Titel(), erwartet);
    if (f.bleiben.empty()) {
        EXPECT_FALSE(fs::exists(ErgebnisDateiName));
        return;
    }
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
    ErgSpeicherListe[0].Bezeichnung = "Neuer Titel für A";
    ErgSpeicherListe[2].Bezeichnung = "C*";
    ASSERT_TRUE(UmbenenneErgebnis());
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_FALSE(TempDa());
    const std::string nachher = Inhalt(ErgebnisDateiName);
    const std::size_t kopf = 20 + 3 * 202;
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(nachher.substr(kopf), vorher.substr(kopf));
    EXPECT_EQ(nachher.substr(0, 20), vorher.substr(0, 20));
    EXPECT_EQ(nachher.substr(20, 101), std::string("\x11Neuer Titel f\xFCr A") + std::string(83, '\0'));

    ErgSpeicherListe.Clear();
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"Neuer Titel für A", "B", "C*"}));
    EXPECT_EQ(ErgSpeicherListe[2].Berechnet_am, "am C");
}

struct PruefFall {
    const char* name;
    int dateiStaebe, dateiKnoten;  // model when the file was written
    int modellStaebe, modellKnoten; // model when it is checked
    int versionFeld;                // version written into the file, 0 keeps 103
    bool englisch;
    const char* meldung;            // "" when the file fits
    bool bleibt;
};

class ErgebnisPruefung : public ErgebnisDatei, public ::testing::WithParamInterface<PruefFall> {};

TEST_P(ErgebnisPruefung, MeldungUndDatei)
{
    const PruefFall& f = GetParam();
    BaueModell(f.dateiStaebe, f.dateiKnoten);
    ASSERT_TRUE(Speichere("A", 1));
    if (f.versionFeld) SchreibeInhalt(ErgebnisDateiName, MitI32(Inhalt(ErgebnisDateiName), 4, f.versionFeld));
    const std::string bytes = Inhalt(ErgebnisDateiName);
    StabListe.Clear();
    KnotenListe.Clear();
    BaueModell(f.modellStaebe, f.modellKnoten);
    SpracheEnglisch = f.englisch;

    const bool passt = PruefeErgebnisDatei();
    EXPECT_EQ(passt, std::string(f.meldung).empty());
    if (passt)
        EXPECT_TRUE(Meldungen().empty());
    else {
        ASSERT_EQ(Meldungen(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(dlg_.Protokoll()[0].typ, platform::MsgTyp::Fehler);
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
    std::string (*mache)(std::string);
    int satz;        // set that LadeErgebnis is asked for
    bool ladbar;     // that set can still be read
    bool listeLesbar; // LeseErgebnisListe still reads the titles
};

constexpr std::size_t KopfBytes = 424, BlockBytes = 3772;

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
    ASSERT_EQ(Inhalt(ErgebnisDateiName).size(), KopfBytes + 2 * BlockBytes);
    const std::string kaputt = s.mache(Inhalt(ErgebnisDateiName));
    SchreibeInhalt(ErgebnisDateiName, kaputt);
    const std::string meldung = "Die Ergebnisdatei modell.erg ist beschädigt und kann nicht gelesen werden!";

    EXPECT_FALSE(PruefeErgebnisDatei());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{meldung});
    EXPECT_EQ(Inhalt(ErgebnisDateiName), kaputt);

    dlg_.Leeren();
    EXPECT_EQ(LeseErgebnisListe(), s.listeLesbar);
    EXPECT_EQ(ErgSpeicherListe.Count(), s.listeLesbar ? 2 : 0);
    EXPECT_EQ(Meldungen().size(), s.listeLesbar ? 0u : 1u);

    // A refused load leaves the results in memory as they were.
    SetzeErgebnisse(9);
    dlg_.Leeren();
    EXPECT_EQ(LadeErgebnis(s.satz), s.ladbar);
    EXPECT_TRUE(HatErgebnisse(s.ladbar ? s.satz + 1 : 9));
    EXPECT_EQ(Meldungen().size(), s.ladbar ? 0u : 1u);
    EXPECT_EQ(Inhalt(ErgebnisDateiName), kaputt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ErgebnisSchaden, ::testing::ValuesIn(Schaeden),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErgebnisDatei, SpracheDerSchadensmeldung)
{
    BaueDatei(1);
    SchreibeInhalt(ErgebnisDateiName, Inhalt(ErgebnisDateiName) + "x");
    SpracheEnglisch = true;
    EXPECT_FALSE(PruefeErgebnisDatei());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"The result-file modell.erg is damaged and can not be read!"});
}

// Files of this process may grow to `bytes` only (a full disk that root cannot write past
// either); writes beyond fail with EFBIG instead of a signal.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher_;
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit vorher_{};
    void (*signal_)(int) = SIG_DFL;
};

// Names in the folder of the results file, sorted.
std::vector<std::string> OrdnerInhalt(const std::string& ordner)
{
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// A rewrite that fails keeps the old file, the list, and leaves no temporary file of its own.
enum class Aenderung { Speichern, Loeschen, Umbenennen };
enum class Hindernis { DateiZuGross, AlteDateiKaputt };

struct NeuschriftFall {
    const char* name;
    Aenderung aenderung;
    Hindernis hindernis;
    const char* meldung;
};

class ErgebnisNeuschrift : public ErgebnisDatei, public ::testing::WithParamInterface<NeuschriftFall> {};

TEST_P(ErgebnisNeuschrift, AlteDateiUndListeBleiben)
{
    const NeuschriftFall& f = GetParam();
    BaueDatei(3);
    if (f.hindernis == Hindernis::AlteDateiKaputt) {
        const std::string b = Inhalt(ErgebnisDateiName);
        SchreibeInhalt(ErgebnisDateiName, b.substr(0, b.size() - 1));
    }
    const std::string vorher = Inhalt(ErgebnisDateiName);
    const std::vector<std::string> titel = Titel();
    const std::vector<std::string> dateien = OrdnerInhalt(Ordner());

    std::optional<Dateigrenze> grenze;
    if (f.hindernis == Hindernis::DateiZuGross) grenze.emplace(64); // less than a header of three titles
    bool ok = true;
    switch (f.aenderung) {
    case Aenderung::Speichern:
        ok = Speichere("D", 4);
        break;
    case Aenderung::Loeschen:
        ok = LoescheErgebnis(1);
        break;
    case Aenderung::Umbenennen:
        ErgSpeicherListe[1].Bezeichnung = "neu";
        ok = UmbenenneErgebnis();
        break;
    }
    grenze.reset();
    EXPECT_FALSE(ok);
    ASSERT_EQ(Meldungen().size(), 1u);
    // A write fault names the system's reason on the next line.
    const std::string m = Meldungen()[0];
    EXPECT_EQ(m.substr(0, std::strlen(f.meldung)), f.meldung);
    if (f.hindernis == Hindernis::DateiZuGross) EXPECT_NE(m.find("\r\n" + ErgebnisDateiName), std::string::npos) << m;
    else EXPECT_EQ(m, f.meldung);
    EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);
    EXPECT_EQ(Titel(), titel);
    EXPECT_EQ(OrdnerInhalt(Ordner()), dateien);
}

const char* const Schreibfehler = "Die Ergebnisdatei modell.erg konnte nicht geschrieben werden!";
const char* const Lesefehler = "Die Ergebnisdatei modell.erg ist beschädigt und kann nicht gelesen werden!";

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisNeuschrift,
    ::testing::Values(
        NeuschriftFall{"SpeichernZuGross", Aenderung::Speichern, Hindernis::DateiZuGross, Schreibfehler},
        NeuschriftFall{"LoeschenZuGross", Aenderung::Loeschen, Hindernis::DateiZuGross, Schreibfehler},
        NeuschriftFall{"UmbenennenZuGross", Aenderung::Umbenennen, Hindernis::DateiZuGross, Schreibfehler},
        NeuschriftFall{"SpeichernKaputt", Aenderung::Speichern, Hindernis::AlteDateiKaputt, Lesefehler},
        NeuschriftFall{"LoeschenKaputt", Aenderung::Loeschen, Hindernis::AlteDateiKaputt, Lesefehler},
        NeuschriftFall{"UmbenennenKaputt", Aenderung::Umbenennen, Hindernis::AlteDateiKaputt, Lesefehler}),
    [](const auto& i) { return std::string(i.param.name); });

// Another program stored or deleted sets of the same file (or the file) after this one read its
// list: the file reads whole, so it is not called damaged. A store reads the file's sets again
// and adds its own after them; a delete or a rename, whose set the list may no longer name,
// reads the list again, says so and changes nothing.
enum class Fremd { Gespeichert, Geloescht, DateiGeloescht };

struct FremdFall {
    const char* name;
    int saetze;              // sets stored by this program first
    Fremd fremd;
    Aenderung aenderung;
    bool ok;
    std::vector<std::string> liste; // titles of the list afterwards (and of the file)
};

class ErgebnisFremdGeaendert : public ErgebnisDatei, public ::testing::WithParamInterface<FremdFall> {};

TEST_P(ErgebnisFremdGeaendert, NichtBeschaedigt)
{
    const FremdFall& f = GetParam();
    BaueDatei(f.saetze);
    // What the other program does, with this program's list left as it was.
    std::vector<TSavedErg> liste;
    for (const auto& e : ErgSpeicherListe) liste.push_back(*e);
    switch (f.fremd) {
    case Fremd::Gespeichert: ASSERT_TRUE(Speichere("X", 7)); break;
    case Fremd::Geloescht: ASSERT_TRUE(LoescheErgebnis(f.saetze - 1)); break;
    case Fremd::DateiGeloescht: std::remove(ErgebnisDateiName.c_str()); break;
    }
    ErgSpeicherListe.Clear();
    for (const TSavedErg& e : liste) ErgSpeicherListe.Add(std::make_unique<TSavedErg>(e));
    const std::string vorher = Inhalt(ErgebnisDateiName);

    bool ok = false;
    switch (f.aenderung) {
    case Aenderung::Speichern: ok = Speichere("D", 4); break;
    case Aenderung::Loeschen: ok = LoescheErgebnis(0); break;
    case Aenderung::Umbenennen:
        ErgSpeicherListe[0].Bezeichnung = "neu";
        ok = UmbenenneErgebnis();
        break;
    }
    EXPECT_EQ(ok, f.ok);
    const std::vector<std::string> geaendert{
        "Die Ergebnisdatei modell.erg wurde inzwischen von einem anderen Programm geändert.\r\nIhre Liste wurde neu "
        "gelesen; bitte wiederholen Sie den Vorgang."};
    EXPECT_EQ(Meldungen(), f.ok ? std::vector<std::string>{} : geaendert);
    EXPECT_EQ(Titel(), f.liste);
    if (!f.ok) EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);
    // The file holds what the list says, every set whole.
    ASSERT_TRUE(PruefeErgebnisDatei());
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), f.liste);
    if (f.ok && f.aenderung == Aenderung::Speichern) {
        ASSERT_TRUE(LadeErgebnis(static_cast<int>(f.liste.size()) - 1));
        EXPECT_TRUE(HatErgebnisse(4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisFremdGeaendert,
    ::testing::Values(
        FremdFall{"SpeichernNachFremdemSpeichern", 2, Fremd::Gespeichert, Aenderung::Speichern, true, {"A", "B", "X", "D"}},
        FremdFall{"SpeichernNachFremdemLoeschen", 2, Fremd::Geloescht, Aenderung::Speichern, true, {"A", "D"}},
        FremdFall{"SpeichernNachGeloeschterDatei", 2, Fremd::DateiGeloescht, Aenderung::Speichern, true, {"D"}},
        FremdFall{"ErstesSpeichernNachFremdemSpeichern", 0, Fremd::Gespeichert, Aenderung::Speichern, true, {"X", "D"}},
        FremdFall{"LoeschenNachFremdemSpeichern", 2, Fremd::Gespeichert, Aenderung::Loeschen, false, {"A", "B", "X"}},
        FremdFall{"LoeschenNachFremdemLoeschen", 3, Fremd::Geloescht, Aenderung::Loeschen, false, {"A", "B"}},
        FremdFall{"LetztenLoeschenNachFremdemSpeichern", 1, Fremd::Gespeichert, Aenderung::Loeschen, false, {"A", "X"}},
        FremdFall{"UmbenennenNachFremdemSpeichern", 2, Fremd::Gespeichert, Aenderung::Umbenennen, false,
                  {"A", "B", "X"}}),
    [](const auto& i) { return std::string(i.param.name); });

// A store reads the old file under the lock of its save: while another program's save of the
// file holds it, the store waits, and then adds its set to those the other one stored.
TEST_F(ErgebnisDatei, SpeichernWartetAufDasAndereProgramm)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see a save wait";
    BaueDatei(2);
    const std::string zwei = Inhalt(ErgebnisDateiName);
    ASSERT_TRUE(Speichere("X", 7));
    const std::string drei = Inhalt(ErgebnisDateiName);
    SchreibeInhalt(ErgebnisDateiName, zwei);
    ErgSpeicherListe.Delete(2);

    const std::vector<std::string> pfad{ErgebnisDateiName};
    std::optional<platform::Speichersperre> andere(std::in_place, pfad);
    std::atomic<bool> fertig{false};
    bool ok = false;
    std::thread t([&] {
        ok = Speichere("D", 4);
        fertig = true;
    });
    while (!fertig && !SperreWartet()) std::this_thread::yield();
    EXPECT_FALSE(fertig);
    SchreibeInhalt(ErgebnisDateiName, drei); // the other program's set X
    andere.reset();
    t.join();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Meldungen().empty()) << ::testing::PrintToString(Meldungen());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"A", "B", "X", "D"}));
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"A", "B", "X", "D"}));
    ASSERT_TRUE(LadeErgebnis(3));
    EXPECT_TRUE(HatErgebnisse(4));
}

// Another program changes the results file: it holds the lock of the saves while it puts its
// file in place. This program's change, in a process of its own, waits for that lock and then
// works on the file as the other one left it: it neither deletes a set the other stored, nor
// puts back one the other deleted, nor gives a set another set's title.
enum class Tat { Loeschen, Umbenennen, Pruefen };

struct AnderesProgrammFall {
    const char* name;
    int saetze;                     // sets "A", "B", … of the file and of this program's list
    bool fremdesModell;             // the file holds sets of a model with another bar count instead
    std::vector<std::string> fremd; // the sets of the file the other program puts in place ("B*": B renamed)
    Tat tat;                        // this program's change (of its list's first set)
    bool ok;
    std::vector<std::string> liste; // this program's list afterwards
    std::vector<std::string> datei; // the file's sets afterwards
    bool geaendert;                 // this program says that another one changed the file
};

void PrintTo(const AnderesProgrammFall& f, std::ostream* os) { *os << f.name; }

class ErgebnisNebenAnderemProgramm : public ErgebnisDatei,
                                     public ::testing::WithParamInterface<AnderesProgrammFall> {};

std::string Verbunden(const std::vector<std::string>& teile)
{
    std::string s;
    for (const std::string& t : teile) s += (s.empty() ? "" : ";") + t;
    return s;
}

TEST_P(ErgebnisNebenAnderemProgramm, WartetUndAendertNurSeineSaetze)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see a change wait";
    const AnderesProgrammFall& f = GetParam();
    BaueModell(3, 4);
    for (const std::string& t : f.fremd) ASSERT_TRUE(SpeichereSatz(t.substr(0, 1)));
    for (std::size_t i = 0; i < f.fremd.size(); ++i) ErgSpeicherListe[static_cast<int>(i)].Bezeichnung = f.fremd[i];
    ASSERT_TRUE(UmbenenneErgebnis());
    const std::string fremd = Inhalt(ErgebnisDateiName);
    fs::remove(ErgebnisDateiName);
    ErgSpeicherListe.Clear();
    for (int i = 0; i < f.saetze; ++i) ASSERT_TRUE(SpeichereSatz(std::string(1, static_cast<char>('A' + i))));
    if (f.fremdesModell) SchreibeInhalt(ErgebnisDateiName, MitI32(Inhalt(ErgebnisDateiName), 8, 4));
    ASSERT_TRUE(Meldungen().empty()) << Meldungen()[0];

    Kindprozess dieses([&] {
        bool ok = false;
        switch (f.tat) {
        case Tat::Loeschen: ok = LoescheErgebnis(0); break;
        case Tat::Umbenennen:
            ErgSpeicherListe[0].Bezeichnung = "neu";
            ok = UmbenenneErgebnis(0);
            break;
        case Tat::Pruefen: ok = PruefeErgebnisDatei(); break;
        }
        return std::string(ok ? "ok" : "nein") + "|" + Verbunden(Titel()) + "|" + Verbunden(Meldungen());
    });
    ASSERT_TRUE(dieses.Laeuft());
    bool wartete = false;
    {
        const std::vector<std::string> pfad{ErgebnisDateiName};
        const platform::Speichersperre andere(pfad);
        dieses.Los();
        wartete = dieses.WartetAufSperre();
        SchreibeInhalt(Pfad("anderes.erg"), fremd);
        fs::rename(Pfad("anderes.erg"), ErgebnisDateiName);
    }
    const std::string geaendert =
        "Die Ergebnisdatei modell.erg wurde inzwischen von einem anderen Programm geändert.\r\nIhre Liste wurde neu "
        "gelesen; bitte wiederholen Sie den Vorgang.";
    EXPECT_EQ(dieses.Ende(), std::string(f.ok ? "ok" : "nein") + "|" + Verbunden(f.liste) + "|" +
                                 (f.geaendert ? geaendert : ""));
    EXPECT_TRUE(wartete);

    // Every set of the file holds the results of its title.
    ErgSpeicherListe.Clear();
    ASSERT_EQ(fs::exists(ErgebnisDateiName), !f.datei.empty());
    if (f.datei.empty()) return;
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), f.datei);
    for (int i = 0; i < ErgSpeicherListe.Count(); ++i) {
        const std::string titel = ErgSpeicherListe[i].Bezeichnung;
        ASSERT_TRUE(LadeErgebnis(i));
        EXPECT_TRUE(HatErgebnisse(titel == "neu" ? 1 : SaatVon(titel))) << titel;
        EXPECT_EQ(ErgSpeicherListe[i].Berechnet_am, "am " + (titel == "neu" ? std::string("A") : titel.substr(0, 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisNebenAnderemProgramm,
    ::testing::Values(
        AnderesProgrammFall{"LetztenLoeschenNachFremdemSpeichern", 1, false, {"A", "X"}, Tat::Loeschen, false,
                            {"A", "X"}, {"A", "X"}, true},
        AnderesProgrammFall{"LetztenLoeschenNachFremdemErsetzen", 1, false, {"X"}, Tat::Loeschen, false, {"X"}, {"X"},
                            true},
        AnderesProgrammFall{"LetztenLoeschenOhneFremdeAenderung", 1, false, {"A"}, Tat::Loeschen, true, {}, {}, false},
        AnderesProgrammFall{"LoeschenNachFremdemSpeichern", 2, false, {"A", "B", "X"}, Tat::Loeschen, false,
                            {"A", "B", "X"}, {"A", "B", "X"}, true},
        AnderesProgrammFall{"UmbenennenNachFremdemLoeschenUndSpeichern", 2, false, {"A", "C"}, Tat::Umbenennen, false,
                            {"A", "C"}, {"A", "C"}, true},
        AnderesProgrammFall{"UmbenennenDesFremdErsetztenSatzes", 2, false, {"B", "C"}, Tat::Umbenennen, false,
                            {"B", "C"}, {"B", "C"}, true},
        AnderesProgrammFall{"UmbenennenNachFremdemSpeichern", 2, false, {"A", "B", "X"}, Tat::Umbenennen, false,
                            {"A", "B", "X"}, {"A", "B", "X"}, true},
        AnderesProgrammFall{"UmbenennenOhneFremdeAenderung", 2, false, {"A", "B"}, Tat::Umbenennen, true,
                            {"neu", "B"}, {"neu", "B"}, false},
        AnderesProgrammFall{"UmbenennenNachFremdemUmbenennen", 2, false, {"A", "B*"}, Tat::Umbenennen, true,
                            {"neu", "B*"}, {"neu", "B*"}, false},
        AnderesProgrammFall{"PruefenWaehrendFremdemSpeichern", 1, true, {"A", "X"}, Tat::Pruefen, true, {"A"},
                            {"A", "X"}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErgebnisDatei, SchreibfehlerAufEnglisch)
{
    BaueDatei(1);
    SpracheEnglisch = true;
    {
        Dateigrenze grenze(64);
        EXPECT_FALSE(Speichere("B", 2));
    }
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].rfind("The result-file modell.erg could not be written!\r\n", 0), 0u) << Meldungen()[0];
    EXPECT_EQ(Titel(), std::vector<std::string>{"A"});
}

// A rewrite goes where a link points, keeps the file's permission bits and removes what an
// interrupted rewrite left beside the file.
TEST_F(ErgebnisDatei, NeuschriftFolgtVerknuepfungUndBehaeltRechte)
{
    fs::create_directory(Pfad("daten"));
    ErgebnisDateiName = Pfad("daten/echt.erg");
    BaueDatei(1);
    fs::create_symlink("daten/echt.erg", Pfad("modell.erg"));
    ErgebnisDateiName = Pfad("modell.erg");
    ::chmod(Pfad("daten/echt.erg").c_str(), 0600);
    SchreibeInhalt(Pfad("daten/echt.erg.tmpAb12Z9"), std::string(4096, 'x')); // killed rewrites
    SchreibeInhalt(Pfad("daten/echt.erg.alt0a1b2c"), "x");
    SchreibeInhalt(TemporaereErgebnisDatei(), "x");                         // of an earlier version
    SchreibeInhalt(Pfad("daten/anders.erg.tmpAb12Z9"), "x");                // another file's: kept

    ASSERT_TRUE(Speichere("B", 2));
    EXPECT_TRUE(fs::is_symlink(Pfad("modell.erg")));
    EXPECT_EQ(fs::read_symlink(Pfad("modell.erg")), "daten/echt.erg");
    struct stat st{};
    ASSERT_EQ(::stat(Pfad("daten/echt.erg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(OrdnerInhalt(Pfad("daten")), (std::vector<std::string>{"anders.erg.tmpAb12Z9", "echt.erg"}));
    EXPECT_EQ(OrdnerInhalt(Ordner()), (std::vector<std::string>{"daten", "modell.erg"}));

    // the new data are those of the link's target
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(PruefeErgebnisDatei());
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(LadeErgebnis(1));
    EXPECT_TRUE(HatErgebnisse(2));
    ErgSpeicherListe[0].Bezeichnung = "C";
    ASSERT_TRUE(UmbenenneErgebnis());
    ASSERT_TRUE(LoescheErgebnis(1));
    EXPECT_TRUE(fs::is_symlink(Pfad("modell.erg")));
    ASSERT_EQ(::stat(Pfad("daten/echt.erg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(Meldungen().empty());
}

// The results file of a model whose name takes 250 bytes: every change rewrites it in place,
// with nothing left beside it.
TEST_F(ErgebnisDatei, LangerNameWirdGeschrieben)
{
    const std::string datei = std::string(246, 'e') + ".erg";
    ErgebnisDateiName = Pfad(datei);
    ASSERT_NO_FATAL_FAILURE(BaueDatei(3));
    ErgSpeicherListe[1].Bezeichnung = "neu";
    ASSERT_TRUE(UmbenenneErgebnis());
    ASSERT_TRUE(LoescheErgebnis(0));
    EXPECT_TRUE(Meldungen().empty()) << Meldungen()[0];
    EXPECT_EQ(OrdnerInhalt(Ordner()), std::vector<std::string>{datei});
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"neu", "C"}));
    ASSERT_TRUE(LadeErgebnis(1));
    EXPECT_TRUE(HatErgebnisse(3));
}

TEST_F(ErgebnisDatei, SchreibgeschuetzterOrdnerLaesstDieDatei)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    BaueDatei(2);
    const std::string vorher = Inhalt(ErgebnisDateiName);
    fs::permissions(Ordner(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool ok = Speichere("C", 3);
    fs::permissions(Ordner(), fs::perms::owner_all);
    EXPECT_FALSE(ok);
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].rfind(std::string(Schreibfehler) + "\r\n", 0), 0u) << Meldungen()[0];
    EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);
    EXPECT_EQ(Titel(), (std::vector<std::string>{"A", "B"}));
}

} // namespace
} // namespace rahmex::test
