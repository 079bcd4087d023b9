// A section with a value that nothing can be calculated with (no finite number, or beyond its
// bound) is refused before every analysis of the editor, naming the edited section, the item and
// the value, as the library refuses such a file for a frame calculation. The editor opens such a
// file with a warning that names them, so that they can be corrected; only a point the view cannot
// draw keeps the file from opening.
#include "AnalysenFixture.h"
#include "Rechteck30x50.h"

#include "sektra2/analyses/AnalyseBefehle.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/engine/EditorDateien.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sektra2::test {
namespace {

struct Fall {
    const char* name;
    // Points 0 to 3 are the corners of polygon 1, points 4 to 7 the bars of group 1.
    void (*aendere)();
    const char* deutsch;
    const char* englisch;
    bool darstellbar;  // the view can draw every point: the file opens
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// What follows the faults: an analysis refused, the file refused by Open, the file opened.
enum class Folge { Analyse, NichtGeoeffnet, Geoeffnet };

std::string Meldung(const std::string& datei, const std::string& zeile, bool englisch, Folge folge)
{
    const std::string kopfDe = folge == Folge::Analyse ? "Der bearbeitete Querschnitt " : "Die Querschnittsdatei ";
    const std::string kopfEn = folge == Folge::Analyse ? "The edited cross-section " : "The cross-section file ";
    const char* schlussDe[] = {"Die Berechnung kann nicht durchgeführt werden!", "Die Datei kann nicht geöffnet werden!",
                               "Die Datei wird geöffnet, damit sie korrigiert werden können. Bis dahin kann nicht "
                               "gerechnet werden."};
    const char* schlussEn[] = {"The calculation can not be performed!", "The file can not be opened!",
                               "The file is opened so that they can be corrected. Until then nothing can be "
                               "calculated."};
    const auto i = static_cast<std::size_t>(folge);
    const bool gezeigt = folge != Folge::NichtGeoeffnet;
    if (englisch)
        return kopfEn + datei + " holds values that can not be " + (gezeigt ? "calculated" : "shown") + ":\r\n\r\n   " +
               zeile + ".\r\n\r\n" + schlussEn[i];
    return kopfDe + datei + " enthält Werte, die nicht " + (gezeigt ? "berechnet" : "dargestellt") +
           " werden können:\r\n\r\n   " + zeile + ".\r\n\r\n" + schlussDe[i];
}

class UnberechenbareWerte : public AnalysenTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override
    {
        AnalysenTest::SetUp();
        ordner_ = std::filesystem::temp_directory_path() / ("sektra2_werte_" + std::string(GetParam().name));
        std::filesystem::create_directories(ordner_);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(ordner_);
        AnalysenTest::TearDown();
    }
    // The reinforced 30 × 50 rectangle under a moment, changed by the case and saved by the editor.
    std::string SpeichereGeaendert()
    {
        PktListe.Clear();
        GruppenListe.Clear();
        BewGrListe.Clear();
        BaustoffListe.Clear();
        iterquer::Baue30x50(EditorQuerschnitt);
        Last(0.0, 80.0, 0.0);
        GetParam().aendere();
        const std::string datei = std::string(GetParam().name) + ".qsk";
        QuerschnittDateiName = (ordner_ / datei).string();
        EXPECT_TRUE(SpeichereQuerschnitt());
        return datei;
    }

private:
    std::filesystem::path ordner_;
};

TEST_P(UnberechenbareWerte, JedeAnalyseAbgelehntDieDateiGeoeffnetWennDarstellbar)
{
    const std::string datei = SpeichereGeaendert();
    const std::pair<const char*, std::function<void()>> analysen[] = {
        {"Dehnungszustand", [] { RechneDehnungszustand(); }},
        {"Sicherheit", [] { RechneSicherheit(); }},
        {"SicherheitAlleLF", [] { RechneSicherheitAlleLF(); }},
        {"Bemessung", [] { EXPECT_FALSE(BemessungBereit()); }},
        {"Resultanten und Kurven", [] { EXPECT_FALSE(MaterialienBereit()); }},
        {"Interaktion optimiert", [] { EXPECT_FALSE(InteraktionsBefehl(true)); }},
        {"Interaktion DKZ", [] { EXPECT_FALSE(InteraktionsBefehl(false)); }},
        {"Querschnittswerte, N/eps und die anderen", [] { EXPECT_FALSE(WerteBerechenbar()); }},
    };
    for (bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        const std::string zeile = englisch ? GetParam().englisch : GetParam().deutsch;
        for (const auto& [name, analyse] : analysen) {
            SCOPED_TRACE(std::string(name) + (englisch ? " English" : " Deutsch"));
            dialoge.Leeren();
            ErgebnisVorhanden = true;
            analyse();
            EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{Meldung(datei, zeile, englisch, Folge::Analyse)});
            EXPECT_FALSE(ErgebnisVorhanden);
            EXPECT_TRUE(texte.Dokumente().empty());
        }
    }
    // Opened into a new section: refused when a point cannot be drawn, the new section staying as
    // it is; else opened with the faults named, and its analyses refused as before.
    const std::string pfad = QuerschnittDateiName;
    const bool darstellbar = GetParam().darstellbar;
    for (bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "Oeffnen English" : "Oeffnen Deutsch");
        SpracheEnglisch = englisch;
        const std::string zeile = englisch ? GetParam().englisch : GetParam().deutsch;
        const std::string erwartet =
            Meldung(datei, zeile, englisch, darstellbar ? Folge::Geoeffnet : Folge::NichtGeoeffnet);
        NeuerQuerschnitt();
        dialoge.Leeren();
        EXPECT_EQ(QuerschnittsdateiLesbar(pfad), darstellbar);
        EXPECT_EQ(dialoge.Texte(), darstellbar ? std::vector<std::string>{} : std::vector<std::string>{erwartet});
        dialoge.Leeren();
        QuerschnittDateiName = pfad;
        EXPECT_EQ(OeffneQuerschnitt(), darstellbar);
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{erwartet});
        EXPECT_EQ(PktListe.Count(), darstellbar ? 8 : 0);
        EXPECT_EQ(GruppenListe.Count(), darstellbar ? 1 : 0);
        if (!darstellbar) continue;
        EXPECT_EQ(QuerschnittDateiName, pfad);
        dialoge.Leeren();
        RechneDehnungszustand();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{Meldung(datei, zeile, englisch, Folge::Analyse)});
        EXPECT_FALSE(ErgebnisVorhanden);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, UnberechenbareWerte,
    ::testing::Values(
        Fall{"EckeNaN", [] { PktListe[1].yReal = std::nan(""); }, "Punkt Nr. 1: y = NaN m ist keine endliche Zahl",
             "Point No. 1: y = NaN m is no finite number", false},
        Fall{"Ecke1e9", [] { PktListe[2].zReal = 1e9; },
             "Punkt Nr. 2: z = 1000000000 m liegt nicht zwischen -1000000 und 1000000 m",
             "Point No. 2: z = 1000000000 m is not between -1000000 and 1000000 m", true},
        Fall{"StabUnendlichWeit", [] { PktListe[5].yReal = -HUGE_VAL; },
             "Stab (Punkt Nr. 5): y = -inf m ist keine endliche Zahl", "Bar (point No. 5): y = -inf m is no finite number",
             false},
        Fall{"PolygonVordehnung1e8", [] { GruppenListe[0].Eps0 = 1e8; },
             "Polygon Nr. 1: Vordehnung eps.0 = 100000000 mm/m liegt nicht zwischen -100 und 100 mm/m",
             "Polygon No. 1: prestrain eps.0 = 100000000 mm/m is not between -100 and 100 mm/m", true},
        Fall{"GruppenkruemmungNaN", [] { BewGrListe[1].kz = std::nan(""); },
             "Bewehrungsgruppe 1: Vorkrümmung k.z = NaN mm/m/m ist keine endliche Zahl",
             "Reinforcement group 1: precurvature k.z = NaN mm/m/m is no finite number", true},
        // Written by an older program or another tool: beyond what the dialogs take.
        Fall{"Gruppenvordehnung150", [] { BewGrListe[1].Eps0 = 150.0; },
             "Bewehrungsgruppe 1: Vordehnung eps.0 = 150 mm/m liegt nicht zwischen -100 und 100 mm/m",
             "Reinforcement group 1: prestrain eps.0 = 150 mm/m is not between -100 and 100 mm/m", true},
        Fall{"Gruppenkruemmung1500", [] { BewGrListe[1].ky = -1500.0; },
             "Bewehrungsgruppe 1: Vorkrümmung k.y = -1500 mm/m/m liegt nicht zwischen -1000 und 1000 mm/m/m",
             "Reinforcement group 1: precurvature k.y = -1500 mm/m/m is not between -1000 and 1000 mm/m/m", true},
        // A negative area outside the polygons is no hole in the section.
        Fall{"StabflaecheNegativ",
             [] {
                 PktListe[7].Flaeche = -3.0;
                 PktListe[7].yReal = 1.0;
             },
             "Stab (Punkt Nr. 7): Fläche = -3 cm² ist nicht größer als 0 und liegt in keinem Polygon (keine Aussparung)",
             "Bar (point No. 7): area = -3 cm² is not greater than 0 and lies in no polygon (no recess)", true}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace sektra2::test
