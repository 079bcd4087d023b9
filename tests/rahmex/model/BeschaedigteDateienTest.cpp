/*
 * Feeds damaged, inconsistent or merely unusual files to the reader and checks what it refuses,
 * which message it shows and that a refusal leaves the open model untouched. Most tests pack a
 * sample with alt::Packe, then cut it, overwrite four bytes at an offset noted by the generator,
 * or change a record before packing. Abgelehnt runs such bytes through LeseSystemDatei and
 * compares the model with the state that SetUp recorded. DateiMeldung compares the messages of
 * reading and importing in both languages.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "AltDateiGenerator.h"
#include "DateiFixture.h"
#include "ModellBeispiel.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/ModellImport.h"
#include "rahmex/model/ModellLeser.h"

namespace rahmex::test {
namespace {

// Without a reason appended this is the whole message, as for a file that ends too early or has an
// impossible count.
const std::string Lesefehler = "Fehler beim Lesen der Datei!";

// The read error with the fault that the model check names.
std::string MitGrund(const std::string& grund) { return Lesefehler + "\r\n\r\n   " + grund + "\r\n"; }

// A damaged file must leave the model as it was: same bytes, same state, only the message.
class BeschaedigteDatei : public DateiTest {
protected:
    // The snapshot is taken last, after the model is built and its state set, because Abgelehnt
    // compares against it. It is not renewed, so a test may call Abgelehnt many times in a row.
    void SetUp() override
    {
        DateiTest::SetUp();
        BaueVollesModell();
        AenderungsStatus = 1;
        SystemDateiName = Pfad("vorher.rxm");
        vorher_ = Modellbytes();
    }

    // Reads the bytes as a model file; true when it was refused with `meldung` and nothing changed.
    ::testing::AssertionResult Abgelehnt(const std::string& bytes, const std::string& meldung = Lesefehler)
    {
        const std::string name = Pfad("kaputt.rxm");
        SchreibeInhalt(name, bytes);
        // An annotation file is found by this suffix; with none beside the model the outcome
        // depends on the given bytes alone.
        std::remove((name + "_z").c_str());
        // Clears messages of earlier calls, since the comparison below demands exactly one.
        dlg_.Leeren();
        if (LeseSystemDatei(name)) return ::testing::AssertionFailure() << "read";
        if (Meldungen() != std::vector<std::string>{meldung})
            return ::testing::AssertionFailure() << ::testing::PrintToString(Meldungen());
        // LetzteDateien counts from 1; its first entry stays empty because a refused file must not
        // enter the list of recent files.
        if (Modellbytes() != vorher_ || AenderungsStatus != 1 || SystemDateiName != Pfad("vorher.rxm") ||
            LetzteDateien[1] != "")
            return ::testing::AssertionFailure() << "model changed";
        return ::testing::AssertionSuccess();
    }

    // b is a copy, so the caller's bytes stay whole for the next case. pos + 4 must not pass the
    // end of b, and the length does not change.
    static std::string MitI32(std::string b, std::size_t pos, std::int32_t wert)
    {
        std::memcpy(b.data() + pos, &wert, 4); // the test machine is little-endian like the file
        return b;
    }

    std::vector<std::uint8_t> vorher_;
};

TEST_F(BeschaedigteDatei, AbgeschnittenAnJederAbschnittsgrenzeUndJedemByte)
{
    for (int v : {101, 111}) {
        const alt::Datei d = alt::Packe(v, alt::Beispiel(v));
        // Version 111 has ten sections and 101 has eight; the end of the file adds one entry each.
        ASSERT_EQ(d.Grenzen.size(), v == 111 ? 11u : 9u);
        for (std::size_t g : d.Grenzen) {
            // Cutting at the end would give the complete file, which reads without error.
            if (g == d.Bytes.size()) continue;
            EXPECT_TRUE(Abgelehnt(d.Bytes.substr(0, g))) << v << " bei " << g;
        }
        // Three bytes do not even hold Kennung, so the file counts as foreign and gets the other
        // message.
        EXPECT_TRUE(Abgelehnt(d.Bytes.substr(0, 3),
                              "Die Datei kaputt.rxm ist beschädigt\r\noder stammt nicht von diesem Programm.\r\n\r\n"));
        // Every shorter length, straight through the reader.
        for (std::size_t n = 0; n < d.Bytes.size(); ++n) {
            ModellPuffer m;
            LeseInfo info;
            platform::LeserLE l({reinterpret_cast<const std::uint8_t*>(d.Bytes.data()), n});
            ASSERT_NE(LiesModell(l, m, info), LeseStatus::Ok) << v << " mit " << n << " Bytes";
        }
    }
}

// The count is refused before records are read by it: 1000000000 nodes of 80 bytes would be 80 000
// 000 000 bytes, a product that overflows 32 bits. The message carries no reason, unlike that for
// a wrong number of load steps.
TEST_F(BeschaedigteDatei, UnmoeglicheAnzahlen)
{
    const alt::Datei d = alt::Packe(111, alt::Beispiel(111));
    ASSERT_EQ(d.Zaehler.size(), 11u); // nine counted sections, the loads of the bar, AnzLF of the combination
    for (std::size_t pos : d.Zaehler)
        for (std::int32_t wert : {-1, 1000000000, INT32_MIN, INT32_MAX})
            EXPECT_TRUE(Abgelehnt(MitI32(d.Bytes, pos, wert))) << pos << ": " << wert;
}

TEST_F(BeschaedigteDatei, TabellengroessenUndLaststufen)
{
    const alt::Datei d = alt::Packe(111, alt::Beispiel(111));
    // 32001 is the first value above the limit. The length of the histories depends on this
    // number, and the message must name it instead of reporting a file that is too short.
    for (std::int32_t n : {0, -1, 1000000000, 32001})
        EXPECT_TRUE(Abgelehnt(MitI32(d.Bytes, d.AnzLastschritte, n),
                              MitGrund("Die Anzahl der Laststufen " + std::to_string(n) +
                                       " liegt nicht zwischen 1 und 32000.")))
            << "AnzLastschritte " << n;
    // A table of 0 or 1 points is read and named by the model check (DateiMeldung).
    for (std::int32_t n : {-1, 102, 1000000000})
        EXPECT_TRUE(Abgelehnt(MitI32(d.Bytes, d.pAnz, n))) << "pAnz " << n;
    // Version 105 has the short criteria block, where AnzLastschritte lies at another offset; the
    // same limits hold there.
    const alt::Datei a = alt::Packe(105, alt::Beispiel(105));
    EXPECT_TRUE(Abgelehnt(MitI32(a.Bytes, a.AnzLastschritte, 0),
                          MitGrund("Die Anzahl der Laststufen 0 liegt nicht zwischen 1 und 32000.")));
}

TEST_F(BeschaedigteDatei, KriterienAusserhalbIhrerBereicheNenntDieAnzeige)
{
    // Changes one field of an otherwise valid model and packs it, so the message can only come
    // from that change.
    auto mit = [](auto aendern) {
        alt::Modell m = alt::Beispiel(111);
        aendern(m);
        return alt::Packe(111, m).Bytes;
    };
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Voll.AnzItLS = 0; }),
                          MitGrund("Die Anzahl der Iterationen je Laststufe 0 ist kleiner als 1.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Voll.MinTeil = 2147483647; }),
                          MitGrund("Das Berechnungskriterium \"minimale Stabteilung zu Beginn der Rechnung\" = 2147483647 "
                                   "ist größer als 128.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Voll.Verf = 7; }),
                          MitGrund("Das Berechnungskriterium \"Bei Bedarf Verfeinerung der Teilung mit Faktor\" = 7 "
                                   "ist größer als 6.")));
    // Nodes and bars are numbered from 0 in the messages, nodal loads and the loads of a bar from
    // 1: Lasten[0] is "Last 1".
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Knoten[0].Lagertyp = 99; }),
                          MitGrund("Knoten 0: unbekannter Lagertyp 99.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Staebe[0].StabTyp = 5; }),
                          MitGrund("Stab 0: unbekannter Stabtyp 5.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Knotenlasten[0].Typ = 77; }),
                          MitGrund("Knotenlast 1: unbekannte Lastart 77.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Staebe[0].Lasten[0].Typ = 99; }),
                          MitGrund("Stab 0, Last 1: unbekannte Lastart 99.")));
    // Comes last because the switch stays on and the messages above are expected in German.
    SpracheEnglisch = true;
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Voll.AnzLastschritte = 32001; }),
                          "Error while reading the file\r\n\r\n   The number of load steps 32001 is not between 1 "
                          "and 32000.\r\n"));
}

// Any value other than 0 becomes 1, negative ones included, and the file is accepted: {2,
// 1000000000, 0} reads as {1, 1, 0}.
TEST_F(BeschaedigteDatei, EndbedingungenWerdenNullOderEins)
{
    alt::Modell m = alt::Beispiel(111);
    m.Staebe[0].TypAnf = {2, 1000000000, 0};
    m.Staebe[0].TypEnd = {-1, INT32_MIN, 1};
    SchreibeInhalt(Pfad("typ.rxm"), alt::Packe(111, m).Bytes);
    GelesenesModell g;
    ASSERT_TRUE(LiesModellDatei(Pfad("typ.rxm"), g));
    EXPECT_EQ(g.Modell.Staebe[0].TypAnf, (Feld1<int, 3>{{1, 1, 0}}));
    EXPECT_EQ(g.Modell.Staebe[0].TypEnd, (Feld1<int, 3>{{1, 1, 1}}));
}

TEST_F(BeschaedigteDatei, VerweiseAusserhalbDerListen)
{
    const alt::Datei d = alt::Packe(111, alt::Beispiel(111));
    // The sample has nodes 0 and 1. The offset leads straight to KnA, so the rest of the file
    // stays valid.
    EXPECT_TRUE(Abgelehnt(MitI32(d.Bytes, d.ErsterKnA, 1000000), MitGrund("Stab 0: Anfangsknoten 1000000 existiert nicht.")));
    EXPECT_TRUE(Abgelehnt(MitI32(d.Bytes, d.ErsterKnA, -1), MitGrund("Stab 0: Anfangsknoten -1 existiert nicht.")));

    auto mit = [](auto aendern) {
        alt::Modell m = alt::Beispiel(111);
        aendern(m);
        return alt::Packe(111, m).Bytes;
    };
    // Sections are stored from 0 and named from 1, so the stored 5 appears as 6. Spring laws, load
    // histories of load cases and materials below are shifted in the same way; load cases and
    // nodes are not.
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Staebe[0].QNrE = 5; }),
                          MitGrund("Stab 0: Endquerschnitt 6 existiert nicht.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Staebe[0].Lasten[1].Lastfall = 9; }),
                          MitGrund("Stab 0, Last 2: Lastfall 9 existiert nicht.")));
    // The third load has type 41 and carries the number of its spring law in Wert1.
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Staebe[0].Lasten[2].Wert1 = 3.0; }), // spring law 3
                          MitGrund("Stab 0, Last 3: Feder-Nr 4 existiert nicht.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Knotenlasten[0].KnNr = 2; }),
                          MitGrund("Knotenlast 1: Knoten 2 existiert nicht.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Lastfaelle[1].Lastverlauf = 2; }),
                          MitGrund("Lastfall 1: Lastverlauf 3 existiert nicht.")));
    // The LV fields of the criteria already count from 1: with two histories 2 is still valid, and
    // 3 is named without a shift.
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Voll.LVKriechen = 3; }),
                          MitGrund("Der Lastverlauf 3 für das Kriechen existiert nicht.")));
    // A combination may name load cases that are missing, and they are then appended, but this
    // number is far too high for that.
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Kombis[0].LF = {1000000000}; }),
                          MitGrund("LFK 1: Lastfall 1000000000 existiert nicht.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Kombis[0].LF = {-1}; }),
                          MitGrund("LFK 1: Lastfall -1 existiert nicht.")));
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) {
                              m.Querschnitte[0].Typ = QSTyp::Stahlbeton; // reinforced concrete needs its materials
                              m.Querschnitte[0].MaterialStahl = 2;
                          }),
                          MitGrund("Querschnitt 1: Baustoff 3 existiert nicht.")));
    // The sample law has AnzWerte 0, which is accepted with its type 0 and becomes a fault once
    // the law is a table.
    EXPECT_TRUE(Abgelehnt(mit([](alt::Modell& m) { m.Federn[0].Typ = FederTyp::Tabelle; }), // a polygon of no points
                          MitGrund("Feder 1: 0 Wertepaare liegen nicht zwischen 2 und 50.")));

    // A name of 40 characters fits its field.
    SchreibeInhalt(Pfad("40.rxm"), mit([](alt::Modell& m) { m.Lastfaelle[1].Name = std::string(40, 'a'); }));
    GelesenesModell g;
    ASSERT_TRUE(LiesModellDatei(Pfad("40.rxm"), g));
    EXPECT_EQ(g.Modell.Lastfaelle[1].Name, std::string(40, 'a'));
}

// An EC2 law whose denominator vanishes before the ultimate strain is refused on reading, with
// the material's name and the strain of the pole; the same law with a stiffer modulus reads.
TEST_F(BeschaedigteDatei, EC2GesetzMitPolVorDerBruchdehnung)
{
    auto mitEC2 = [](double e) {
        alt::Modell m = alt::Beispiel(111);
        alt::BaustoffSatz& b = m.Baustoffe[0];
        b.Name = "C30 EC2";
        b.Typ = 16;
        // Clears the values of the sample but keeps 20 of them, because Packe writes Daten without
        // a count and a different number would shift the rest of the record.
        b.Daten.assign(20, 0.0);
        b.Daten[0] = -38000.0;
        b.Daten[1] = -2.2;
        b.Daten[2] = e;
        // For 20000 this gives k = 1.2737. The denominator 1 + (k - 2) · eps / -2.2 is then 0 at
        // eps = -2.2 / 0.7263 = -3.029, before -3.5 is reached. For 33000 k is 2.1016, and the
        // denominator only grows with compression.
        b.Daten[3] = 1.1 * e * -2.2 / -38000.0;
        return alt::Packe(111, m).Bytes;
    };
    EXPECT_TRUE(Abgelehnt(mitEC2(20000.0),
                          MitGrund("Baustoff 1 (C30 EC2): der Nenner des Gesetzes nach EC2 wird bei eps = -3,029 mm/m "
                                   "Null, vor der Bruchdehnung von -3,5 mm/m.")));
    SchreibeInhalt(Pfad("ec2.rxm"), mitEC2(33000.0));
    GelesenesModell g;
    ASSERT_TRUE(LiesModellDatei(Pfad("ec2.rxm"), g)) << ::testing::PrintToString(Meldungen());
    EXPECT_EQ(g.Modell.Baustoffe[0].Typ, sektra2::Materialgesetz::BetonEC2);
}

TEST_F(BeschaedigteDatei, ZuLangerTextUndFremdeKennung)
{
    alt::Modell m = alt::Beispiel(111);
    std::string b = alt::Packe(111, m).Bytes;
    // Byte 8 follows the 4 bytes of Kennung and the 4 of the version and is the length byte of the
    // name.
    b[8] = static_cast<char>(101); // SystemBezeichnung holds at most 100 characters
    EXPECT_TRUE(Abgelehnt(b));
    // One bit of difference in Kennung makes the file foreign, although all else in it is valid.
    m.Kennung = 0x0141FD91;
    EXPECT_TRUE(Abgelehnt(alt::Packe(111, m).Bytes,
                          "Die Datei kaputt.rxm ist beschädigt\r\noder stammt nicht von diesem Programm.\r\n\r\n"));
}

// A damaged annotation file keeps no model from opening: it opens without annotations, with a
// warning that names the file and its faults.
TEST_F(BeschaedigteDatei, BeschaedigteBeschriftungsdatei)
{
    const std::string modell = alt::Packe(111, alt::Beispiel(111)).Bytes;
    alt::BeschriftungSatz gut{1, 2, {}, "ok", {}};
    alt::BeschriftungSatz sieben = gut;
    // Only the number changes; PackeBeschriftungen writes six points in any case, so the length of
    // the file stays right and the count itself is the fault.
    sieben.AnzPunkte = 7;
    alt::BeschriftungSatz negativ = gut;
    negativ.AnzPunkte = -1;
    const std::string ganz = alt::PackeBeschriftungen({gut, gut});
    // zeilen holds the named faults and is empty where the file ends too early or its count is
    // impossible.
    auto warnung = [](const std::string& zeilen) {
        return "Die Beschriftungsdatei k.rxm_z kann nicht gelesen werden: sie ist beschädigt.\r\n" + zeilen +
               "\r\nDas Modell wird ohne Beschriftungen geöffnet; die Beschriftungsdatei bleibt, wie sie ist.";
    };
    // The empty file counts as damaged too. In the last case the count at offset 0 is replaced.
    const std::pair<std::string, std::string> faelle[] = {
        {alt::PackeBeschriftungen({gut, sieben}),
         warnung("\r\n   Beschriftung 2: 7 Punkte liegen nicht zwischen 1 und 6.\r\n")},
        {alt::PackeBeschriftungen({negativ}), warnung("\r\n   Beschriftung 1: -1 Punkte liegen nicht zwischen 1 und 6.\r\n")},
        {ganz.substr(0, ganz.size() - 1), warnung("")},
        {ganz.substr(0, 3), warnung("")},
        {std::string(), warnung("")},
        {MitI32(ganz, 0, 1000000000), warnung("")}};
    const std::string name = Pfad("k.rxm");
    // The model is written once and stays intact; each pass replaces the annotation file alone.
    SchreibeInhalt(name, modell);
    for (const auto& [z, meldung] : faelle) {
        SchreibeInhalt(name + "_z", z);
        dlg_.Leeren();
        EXPECT_TRUE(LeseSystemDatei(name));
        EXPECT_EQ(Meldungen(), std::vector<std::string>{meldung});
        EXPECT_TRUE(BeschriftungsListe.Leer());
        EXPECT_FALSE(KnotenListe.Leer());
        // Reading must not repair, delete or overwrite the damaged annotation file.
        EXPECT_EQ(Inhalt(name + "_z"), z);
    }
}

TEST_F(BeschaedigteDatei, KombinationMitFehlendenLastfaellenFuelltDieListeAuf)
{
    // Not damaged: the load cases a combination names are appended, empty and hidden.
    alt::Modell m = alt::Beispiel(111);
    // LF and Faktoren must have the same length, because Packe writes one count for both.
    m.Kombis[0].LF = {1, 7};
    m.Kombis[0].Faktoren = {1.0, 1.5};
    SchreibeInhalt(Pfad("k.rxm"), alt::Packe(111, m).Bytes);
    SystemDateiName = Pfad("k.rxm");
    ASSERT_TRUE(LeseSystemDatei(SystemDateiName));
    // The file has load cases 0 and 1. Load case 7 must exist, so 2 to 7 are appended and the list
    // has 8 entries.
    ASSERT_EQ(LastfallListe.Count(), 8);
    for (int i = 2; i < 8; ++i) {
        EXPECT_EQ(LastfallListe[i].Name, "");
        EXPECT_FALSE(LastfallListe[i].Anzeige);
        EXPECT_FALSE(LastfallListe[i].Belegt);
    }
    // The file stores 0 here; the combination counts as filled because load case 1 has content.
    EXPECT_TRUE(LFKombiListe[0].Belegt);
}

// The reader stops after the last section of its version and ignores what follows.
TEST_F(BeschaedigteDatei, DatenHinterDemLetztenAbschnittStoerenNicht)
{
    SchreibeInhalt(Pfad("l.rxm"), alt::Packe(111, alt::Beispiel(111)).Bytes + "Rest");
    SystemDateiName = Pfad("l.rxm");
    EXPECT_TRUE(LeseSystemDatei(SystemDateiName));
}

// What a refusal of a model file names: a material table of fewer than two points with the
// material and the cause, a folder of the file's name as a folder; read and imported alike.
struct Meldungsfall {
    const char* name;
    // Puts the faulty file or folder at the given path; for a missing file it does nothing.
    void (*bereite)(const std::string& pfad);
    const char* deutsch;
    const char* englisch;
};

void TabelleMit(const std::string& pfad, std::vector<std::array<double, 2>> punkte)
{
    alt::Modell m = alt::Beispiel(111);
    // The size must be taken before the points are moved away in the next statement. With pAnz and
    // Punkte in step the record has a consistent length, and the number of points is the only
    // fault.
    m.Baustoffe[1].pAnz = static_cast<std::int32_t>(punkte.size());
    m.Baustoffe[1].Punkte = std::move(punkte);
    SchreibeInhalt(pfad, alt::Packe(111, m).Bytes);
}

// The messages contain the file name x.rxm, so the test must use exactly that name.
const Meldungsfall Meldungsfaelle[] = {
    {"TabelleMitEinemPunkt", [](const std::string& p) { TabelleMit(p, {{{0.0, 0.0}}}); },
     "Fehler beim Lesen der Datei!\r\n\r\n   Baustoff 2 (Tabelle): die Punkttabelle hat 1 Punkte (zulässig sind 2 "
     "bis 101).\r\n",
     "Error while reading the file\r\n\r\n   Material 2 (Tabelle): the point table has 1 points (2 to 101 "
     "allowed).\r\n"},
    {"TabelleOhnePunkte", [](const std::string& p) { TabelleMit(p, {}); },
     "Fehler beim Lesen der Datei!\r\n\r\n   Baustoff 2 (Tabelle): die Punkttabelle hat 0 Punkte (zulässig sind 2 "
     "bis 101).\r\n",
     "Error while reading the file\r\n\r\n   Material 2 (Tabelle): the point table has 0 points (2 to 101 "
     "allowed).\r\n"},
    {"OrdnerMitModellnamen", [](const std::string& p) { std::filesystem::create_directory(p); },
     "Die Datei x.rxm ist ein Ordner und keine Modelldatei.", "The file x.rxm is a folder, not a model file."},
    {"Fehlt", [](const std::string&) {}, "Die Datei x.rxm wurde nicht gefunden.", "The file x.rxm was not found."},
};

class DateiMeldung : public DateiTest, public ::testing::WithParamInterface<Meldungsfall> {};

// Each language runs both ways into the model, LeseSystemDatei and ImportiereSystemDatei. Each of
// them must fail with a single message, so two equal ones are expected per pass.
TEST_P(DateiMeldung, NenntDieUrsache)
{
    const Meldungsfall& f = GetParam();
    const std::string pfad = Pfad("x.rxm");
    f.bereite(pfad);
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        // Without this the second pass would still hold the German messages.
        dlg_.Leeren();
        EXPECT_FALSE(LeseSystemDatei(pfad));
        EXPECT_FALSE(ImportiereSystemDatei(pfad, ImportAuswahl{}, 0.0, 0.0));
        const std::string soll = englisch ? f.englisch : f.deutsch;
        EXPECT_EQ(Meldungen(), (std::vector<std::string>{soll, soll}));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, DateiMeldung, ::testing::ValuesIn(Meldungsfaelle),
                         [](const ::testing::TestParamInfo<Meldungsfall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
