/*
 * Cuts or damages a small valid cross-section file and checks that the reader refuses it with a
 * message instead of crashing or overfilling its lists. Beispiel() writes the sample once and
 * notes where its counts and records start; Faelle() turns these offsets into named cases, which
 * Beschaedigt sends through a real file and the message dialog. The other tests pass byte arrays
 * straight to LiesQuerschnitt and compare the status or the German and English texts. The offsets
 * hold only while Beispiel() writes the same bytes as SchreibeQuerschnitt, which
 * BeschaedigtUnversehrt checks.
 */
#include "DateiTestHilfen.h"

#include "platform/core/SchreiberLE.h"
#include "sektra2/engine/QuerschnittsDatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

using namespace sektra2;

namespace {

// The sample file with the offsets of its counts, its first records and every record boundary.
struct Aufbau {
    std::vector<std::uint8_t> Bytes;
    // Lengths at which a cut falls exactly between two fields or records. The full length is left
    // out, since a file of that length is not cut at all.
    std::vector<std::size_t> Grenzen;
    std::size_t Anzahl[5]{};   // offsets of the counts: polygons, points, groups, materials, loads
    std::size_t Erster[5]{};   // offsets of the first record of each block
    std::size_t Satz[5][16]{};  // offsets of the records (up to 16 per block)
};

const Aufbau& Beispiel()
{
    // Built on the first call and shared from then on, so a test that wants to damage the bytes
    // has to work on a copy.
    static const Aufbau a = [] {
        testdatei::Inhalt q;
        testdatei::FuelleBeispiel(q);
        ZaehleGruppen(q.Listen);
        Aufbau b;
        platform::SchreiberLE w;
        // The size written so far is also the offset of whatever comes next: 4 after the mark, 8
        // after the version.
        auto grenze = [&] { b.Grenzen.push_back(w.Groesse()); };
        w.I32(QskMarke);
        grenze();
        w.I32(QskVersion);
        grenze();
        w.KurzText(q.Titel, 65);
        grenze();
        // All five lists have the same form, a count followed by the records. The order of the
        // calls below is the order in the file, and k is the index under which the cases look the
        // offsets up.
        auto block = [&](int k, const auto& liste) {
            b.Anzahl[k] = w.Groesse();
            w.I32(liste.Count());
            grenze();
            b.Erster[k] = w.Groesse();
            int i = 0;
            for (const auto& item : liste) {
                // Records past the sixteenth are still written and still give a boundary; they
                // only have no offset in Satz.
                if (i < 16) b.Satz[k][i] = w.Groesse();
                ++i;
                Schreibe(w, *item);
                grenze();
            }
        };
        block(0, q.Listen.Gruppe);
        block(1, q.Listen.Pkt);
        block(2, q.Listen.BewGr);
        block(3, q.Listen.Material);
        block(4, q.Listen.Last);
        // Both parameter arrays count from 1, so element 0 is not part of the file.
        for (int i = 1; i <= 20; ++i) {
            w.F64(q.Real[static_cast<std::size_t>(i)]);
            grenze();
        }
        for (int i = 1; i <= 20; ++i) {
            w.I32(q.Int[static_cast<std::size_t>(i)]);
            // The end of the last integer is the end of the file. As a boundary it would produce a
            // "cut" file that reads without error and fails the test.
            if (i < 20) grenze();
        }
        b.Bytes = w.Nimm();
        return b;
    }();
    return a;
}

void SetzeI32(std::vector<std::uint8_t>& b, std::size_t pos, std::int32_t v)
{
    // Lowest byte first, as the file stores integers: 150 becomes 96 00 00 00. The cast to
    // unsigned comes before the shift, so −1 gives four bytes FF.
    for (int i = 0; i < 4; ++i) b[pos + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// One damaged file. Name becomes part of the test's name, so it must be unique and may hold only
// letters, digits and underscores; hence "Minus1" rather than "-1". Baue makes the bytes when the
// test runs, so the table does not hold a copy of the file per case.
struct Fall {
    std::string Name;
    std::function<std::vector<std::uint8_t>()> Baue;
};

// Found by GoogleTest through the parameter's type; a failure then shows the case name rather than
// the raw bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.Name; }

// Base of the cases that overwrite something. The change gets a fresh copy of the sample together
// with its offsets, so one case cannot spoil the bytes of the next.
Fall Geaendert(std::string name, std::function<void(std::vector<std::uint8_t>&, const Aufbau&)> aendere)
{
    return {std::move(name), [aendere] {
                auto b = Beispiel().Bytes;
                aendere(b, Beispiel());
                return b;
            }};
}

// Overwrites one 32-bit integer. The place is given as a function of the layout, not as a number,
// so the case still hits its field when the sample gets more records.
Fall Zahl(std::string name, std::function<std::size_t(const Aufbau&)> ort, std::int32_t wert)
{
    return Geaendert(std::move(name), [ort, wert](auto& b, const Aufbau& a) { SetzeI32(b, ort(a), wert); });
}

std::vector<Fall> Faelle()
{
    std::vector<Fall> f;
    for (std::size_t g : Beispiel().Grenzen)
        f.push_back({"Gekuerzt_" + std::to_string(g), [g] {
                         auto b = Beispiel().Bytes;
                         b.resize(g);
                         return b;
                     }});
    // A cut inside the mark itself. The first boundary is at 4, so the name does not clash with
    // one from the loop above.
    f.push_back({"Gekuerzt_2", [] { return std::vector<std::uint8_t>(Beispiel().Bytes.begin(), Beispiel().Bytes.begin() + 2); }});
    const char* bloecke[5] = {"Polygone", "Punkte", "Gruppen", "Baustoffe", "Lastfaelle"};
    for (int k = 0; k < 5; ++k) {
        // k is captured by value because the function is called long after the loop has ended. A
        // negative count must not be taken for an empty list.
        f.push_back(Zahl(std::string(bloecke[k]) + "_Minus1", [k](const Aufbau& a) { return a.Anzahl[k]; }, -1));
        // This count and the next one claim far more records than the file has bytes for, so the
        // reader has to give up without first making room for them.
        f.push_back(Zahl(std::string(bloecke[k]) + "_1e9", [k](const Aufbau& a) { return a.Anzahl[k]; }, 1000000000));
        f.push_back(Zahl(std::string(bloecke[k]) + "_Maxint", [k](const Aufbau& a) { return a.Anzahl[k]; }, 0x7FFFFFFF));
    }
    // polygon record: MatNr +0, Eps0 +4, ky +12, kz +20, Querschnitt +28, n +32, corners +36
    f.push_back(Zahl("Ecken_150", [](const Aufbau& a) { return a.Satz[0][0] + 32; }, 150));
    // 3 to 100 corners are allowed, so 101 is the first count above the range and 2, in the next
    // case, the last one below it.
    f.push_back(Zahl("Ecken_101", [](const Aufbau& a) { return a.Satz[0][0] + 32; }, 101));
    f.push_back(Zahl("Ecken_2", [](const Aufbau& a) { return a.Satz[0][1] + 32; }, 2));
    f.push_back(Zahl("Ecken_Minus1", [](const Aufbau& a) { return a.Satz[0][0] + 32; }, -1));
    // Indices in the file count from 0, so 11 is the first one past the sample's last point.
    f.push_back(Zahl("Eckpunkt_11", [](const Aufbau& a) { return a.Satz[0][0] + 36; }, 11));
    // Corner indices take 4 bytes each from +36 on, so +44 is the third corner, here of the second
    // polygon.
    f.push_back(Zahl("Eckpunkt_Minus1", [](const Aufbau& a) { return a.Satz[0][1] + 44; }, -1));
    f.push_back(Zahl("PolygonBaustoff_5", [](const Aufbau& a) { return a.Satz[0][0]; }, 5));
    f.push_back(Zahl("PolygonBaustoff_Minus1", [](const Aufbau& a) { return a.Satz[0][1]; }, -1));
    // point record: BewGr +24; group record: MatNr +24
    f.push_back(Zahl("PunktGruppe_3", [](const Aufbau& a) { return a.Satz[1][9] + 24; }, 3));
    f.push_back(Zahl("PunktGruppe_Minus1", [](const Aufbau& a) { return a.Satz[1][0] + 24; }, -1));
    f.push_back(Zahl("GruppenBaustoff_5", [](const Aufbau& a) { return a.Satz[2][1] + 24; }, 5));
    f.push_back(Zahl("GruppenBaustoff_Minus2", [](const Aufbau& a) { return a.Satz[2][0] + 24; }, -2));
    // material record: length byte +0, Typ +43, point count of type 4 +47
    f.push_back(Zahl("Tabellenpunkte_150", [](const Aufbau& a) { return a.Satz[3][2] + 47; }, 150));
    f.push_back(Zahl("Tabellenpunkte_102", [](const Aufbau& a) { return a.Satz[3][2] + 47; }, 102));
    f.push_back(Zahl("Tabellenpunkte_Minus1", [](const Aufbau& a) { return a.Satz[3][2] + 47; }, -1));
    // The length is a single byte, so it is set directly; Zahl would overwrite the first three
    // letters of the name as well.
    f.push_back(Geaendert("NamensLaenge_41", [](auto& b, const Aufbau& a) { b[a.Satz[3][0]] = 41; }));
    // The title's length byte follows the mark and the version, 4 bytes each, hence offset 8. The
    // title is written with a limit of 65, so 66 is one too many.
    f.push_back(Geaendert("TitelLaenge_66", [](auto& b, const Aufbau&) { b[8] = 66; }));
    return f;
}

class Beschaedigt : public testdatei::DateiFixture, public ::testing::WithParamInterface<Fall> {};

// Takes the whole way of a user's file: bytes on disk, the global file lists, the reader and the
// dialog. The lists must be created before reading and are released at the end.
TEST_P(Beschaedigt, GibtLesefehlerOhneAbsturz)
{
    const auto bytes = GetParam().Baue();
    EinAusgabeDatei = Datei("schaden.qsk");
    testdatei::SchreibeBytes(EinAusgabeDatei, bytes);
    ErzeugeDateiListen();
    EXPECT_FALSE(LeseQuerschnittsdatei());
    // Exactly one message per broken file. The assertion stops here because the lines below index
    // the first entry.
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    const std::string erwartet = "Die Datei schaden.qsk konnte nicht korrekt gelesen werden.\r\n"
                                 "Folgender Fehler trat auf: \r\n";
    EXPECT_EQ(dialoge.Protokoll()[0].text.substr(0, erwartet.size()), erwartet) << dialoge.Protokoll()[0].text;
    // Something must follow the fixed opening, so a message that gives no reason for the refusal
    // fails.
    EXPECT_GT(dialoge.Protokoll()[0].text.size(), erwartet.size());
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    // How much was read before the fault depends on the case, so only an upper bound can be
    // checked: a damaged count must not leave more entries than the sample has.
    EXPECT_LE(DPktF.Count(), 11);
    EXPECT_LE(DMaterialF.Count(), 5);
    GibDateiListenFrei();
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Beschaedigt, ::testing::ValuesIn(Faelle()),
                         [](const auto& i) { return i.param.Name; });

// Without this check a reader that refuses every file would pass all the damage cases. The byte
// comparison also ties the layout written by hand in Beispiel() to the real writer; when the
// format changes, this test fails first and the offsets in Faelle() need adjusting.
TEST(BeschaedigtUnversehrt, DasBeispielSelbstIstLesbar)
{
    testdatei::Inhalt a;
    testdatei::FuelleBeispiel(a);
    EXPECT_EQ(SchreibeQuerschnitt(a.Ziel()), Beispiel().Bytes);
    testdatei::Inhalt q;
    EXPECT_EQ(LiesQuerschnitt({Beispiel().Bytes.data(), Beispiel().Bytes.size()}, q.Ziel()).Status, LeseStatus::Ok);
}

// Cuts inside fields as well as between them, from the empty file up to one byte short of the
// whole. Each length gets a new target, so nothing read in one round can help the next. The number
// printed on failure is the length that was accepted.
TEST(BeschaedigtJedesByte, JedeKuerzungIstEinLesefehler)
{
    const auto& b = Beispiel().Bytes;
    for (std::size_t n = 0; n < b.size(); ++n) {
        testdatei::Inhalt q;
        const auto befund = LiesQuerschnitt({b.data(), n}, q.Ziel());
        ASSERT_EQ(befund.Status, LeseStatus::Fehler) << n;
        ASSERT_FALSE(befund.Fehler.Englisch.empty()) << n;
    }
}

TEST(BeschaedigtMeldung, NennenDenFehlerInBeidenSprachen)
{
    auto b = Beispiel().Bytes;
    SetzeI32(b, Beispiel().Satz[0][0] + 32, 150);
    testdatei::Inhalt q;
    const auto befund = LiesQuerschnitt({b.data(), b.size()}, q.Ziel());
    EXPECT_EQ(befund.Fehler.Deutsch, "Polygon mit 150 Ecken (zulässig sind 3 bis 100)");
    EXPECT_EQ(befund.Fehler.Englisch, "Polygon with 150 corners (3 to 100 allowed)");
}

// An index of INT_MAX is named as the file holds it plus one, without overflow.
TEST(BeschaedigtMeldung, GroessterIndexOhneUeberlauf)
{
    struct F {
        std::size_t ort;
        const char* deutsch;
        const char* englisch;
    };
    // The names do not all count alike: the first polygon record is called polygon 1, while the
    // second group record is called group 1, because groups are named from 0.
    const Aufbau& a = Beispiel();
    const F faelle[] = {{a.Satz[0][0], "Polygon 1: Baustoff 2147483648 existiert nicht",
                         "Polygon 1: material 2147483648 does not exist"},
                        {a.Satz[0][0] + 36, "Polygon 1: Punkt 2147483648 existiert nicht",
                         "Polygon 1: point 2147483648 does not exist"},
                        {a.Satz[2][1] + 24, "Bewehrungsgruppe 1: Baustoff 2147483648 existiert nicht",
                         "Reinforcement group 1: material 2147483648 does not exist"}};
    for (const F& f : faelle) {
        auto b = a.Bytes;
        SetzeI32(b, f.ort, 0x7FFFFFFF);
        testdatei::Inhalt q;
        const auto befund = LiesQuerschnitt({b.data(), b.size()}, q.Ziel());
        EXPECT_EQ(befund.Status, LeseStatus::Fehler);
        EXPECT_EQ(befund.Fehler.Deutsch, f.deutsch);
        EXPECT_EQ(befund.Fehler.Englisch, f.englisch);
    }
}

// A point table that the stress function cannot use is refused with the material's name.
TEST(BeschaedigtMeldung, PunkttabelleDesBaustoffs)
{
    // material record: points of a type 4 law from +55, 16 bytes each (strain, stress)
    auto mitWert = [](std::size_t versatz, double wert) {
        auto b = Beispiel().Bytes;
        std::uint64_t bits = 0;
        std::memcpy(&bits, &wert, 8);
        for (std::size_t i = 0; i < 8; ++i) b[Beispiel().Satz[3][2] + versatz + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        return b;
    };
    struct F {
        std::vector<std::uint8_t> bytes;
        const char* deutsch;
        const char* englisch;
    };
    // The name is taken from the sample itself, so the expected messages stay right when the
    // material is renamed there.
    testdatei::Inhalt beispiel;
    testdatei::FuelleBeispiel(beispiel);
    const std::string name = beispiel.Listen.Material[2].Name;
    // With points of 16 bytes, +32 is the strain of point 3, which at −1 no longer lies above that
    // of point 2. +8 is the stress of point 1; at zero it leaves no positive secant modulus ahead
    // of (0, 0). +40 is the stress of point 3.
    const F faelle[] = {
        {mitWert(55 + 32, -1.0), "die Dehnungen der Punkttabelle steigen bei Punkt 3 nicht an",
         "the strains of the point table do not ascend at point 3"},
        {mitWert(55 + 8, 0.0), "die Punkttabelle hat keine Anfangssteifigkeit (kein Punkt (0, 0) nach einem Punkt mit "
                               "positivem Sekantenmodul)",
         "the point table has no initial stiffness (no point (0, 0) after a point of positive secant modulus)"},
        {mitWert(55 + 40, std::numeric_limits<double>::infinity()), "Punkt 3 der Punkttabelle ist keine endliche Zahl",
         "point 3 of the point table is no finite number"}};
    for (const F& f : faelle) {
        testdatei::Inhalt q;
        const auto befund = LiesQuerschnitt({f.bytes.data(), f.bytes.size()}, q.Ziel());
        EXPECT_EQ(befund.Status, LeseStatus::Fehler);
        EXPECT_EQ(befund.Fehler.Deutsch, "Baustoff 3 (" + name + "): " + f.deutsch);
        EXPECT_EQ(befund.Fehler.Englisch, "Material 3 (" + name + "): " + f.englisch);
    }
}

// A type 16 law whose denominator 1 + (k − 2)·η vanishes before the file's ultimate compressive
// strain is refused with the material's name and the strain of the pole; with a file limit
// short of the pole the same law reads.
TEST(BeschaedigtMeldung, EC2GesetzMitPolVorDerBruchdehnung)
{
    struct F {
        double grenze;  // concrete compression limit stored in the file
        double k;
        bool lesbar;
    };
    // E = 20000 N/mm², f.c = 38 N/mm², eps.c1 = −2.2: k = 1.1·20000·2.2/38, pole at −2.2/(2 − k) = −3.029.
    const double kWeich = 1.1 * 20000.0 * 2.2 / 38000.0;
    // The same k is refused or read depending on the limit alone: −2.8 ends before the pole, −3.5
    // beyond it. For k = 2.1 the factor k − 2 is positive and the denominator never reaches zero
    // in compression; for k = 1.5 the pole is at −2.2 / 0.5 = −4.4, past the limit of −3.5.
    const F faelle[] = {{-3.5, kWeich, false}, {-3.029, kWeich, false}, {0.0, kWeich, false},
                        {-2.8, kWeich, true},  {-3.5, 2.1, true},      {-3.5, 1.5, true}};
    for (const F& f : faelle) {
        SCOPED_TRACE("Grenze " + std::to_string(f.grenze) + ", k = " + std::to_string(f.k));
        testdatei::Inhalt quelle;
        testdatei::FuelleBeispiel(quelle);
        // The fifth material must be the type 16 law. The assertion catches a reordered sample,
        // where the next line would change a parameter of some other law.
        auto& ec2 = quelle.Listen.Material[4];
        ASSERT_EQ(ec2.Typ, Materialgesetz::BetonEC2);
        ec2.PEC2[4] = f.k;
        quelle.Real[1] = f.grenze;
        // Written by the real writer, not patched by offset, so this test does not depend on the
        // layout in Beispiel().
        const std::vector<std::uint8_t> bytes = SchreibeQuerschnitt(quelle.Ziel());
        testdatei::Inhalt q;
        const auto befund = LiesQuerschnitt({bytes.data(), bytes.size()}, q.Ziel());
        if (f.lesbar) {
            EXPECT_EQ(befund.Status, LeseStatus::Ok);
            continue;
        }
        EXPECT_EQ(befund.Status, LeseStatus::Fehler);
        // A limit of 0 is repaired to −3.5 as every reader of limits does. Beside the limit of
        // −3.029 the pole (−3.0289855) is named with the digits that tell the two apart.
        const std::string grenze = f.grenze == -3.029 ? "-3.029" : "-3.5";
        const std::string pol = f.grenze == -3.029 ? "-3.02899" : "-3.029";
        // The German line with decimal commas.
        auto komma = [](std::string s) {
            std::replace(s.begin(), s.end(), '.', ',');
            return s;
        };
        EXPECT_EQ(befund.Fehler.Deutsch, "Baustoff 5 (C30/37 Mittel f Verformung): der Nenner des Gesetzes nach EC2 "
                                         "wird bei eps = " +
                                             komma(pol) + " mm/m Null, vor der Bruchdehnung von " + komma(grenze) +
                                             " mm/m");
        EXPECT_EQ(befund.Fehler.Englisch, "Material 5 (C30/37 Mittel f Verformung): the denominator of the EC2 law is "
                                          "zero at eps = " +
                                              pol + " mm/m, before the ultimate strain of " + grenze + " mm/m");
    }
}

} // namespace
