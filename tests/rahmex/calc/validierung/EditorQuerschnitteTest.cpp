// Sections the section editor makes and saves open again in the editor, are analysed there and
// calculate in a frame: each made by the editor's own steps, the net concrete area first (recesses
// behind the bars), then a bar or the whole section changed, saved, opened, analysed, and a
// cantilever column of it calculated.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "RechenModell.h"
#include "TestMaterialien.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/TQuerschnitt.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Polygondialoge.h"
#include "sektra2/editor/Punktdialoge.h"
#include "sektra2/editor/Querschnittsassistent.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Sektra2Transformationen.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;

// The sections: materials 0 (concrete) and 1 (steel) in the editor's list, then the shape.
void Stuetze()
{
    // 30 × 50 cm, 8 Ø16 on four sides.
    ASSERT_TRUE(sektra2::AssistentOK(sektra2::StuetzeEingabe{0, 1, 4, "0.3", "0.5", "0.05", false, "", "16", "8"}));
}

void Kreis()
{
    // Radius 25 cm, 6 Ø20 at 20 cm (one bar on the z axis, so that a column of it is symmetric).
    ASSERT_TRUE(sektra2::AssistentOK(sektra2::KreisEingabe{0, 1, "0.25", "0", "0.05", "6", false, "", "20"}));
}

// A T of an 80 × 15 cm flange on a 30 × 45 cm web, drawn as a point list; two bars in the flange,
// three in the web, typed one by one.
void TFoermig()
{
    sektra2::NeuKnotenListeEingabe t;
    t.Punktart = sektra2::Punktlistenart::NeuesPolygon;
    t.Text = "-0.4 -0.3\n0.4 -0.3\n0.4 -0.15\n0.15 -0.15\n0.15 0.3\n-0.15 0.3\n-0.15 -0.15\n-0.4 -0.15\n";
    t.MatNr = 0;
    ASSERT_TRUE(sektra2::NeuKnotenListeAnwenden(t));
    sektra2::PolygoneOrientieren();
    const double staebe[][3] = {{-0.3, -0.25, 1.13}, {0.3, -0.25, 1.13}, {-0.1, 0.25, 3.14}, {0.0, 0.25, 3.14},
                                {0.1, 0.25, 3.14}};
    for (const auto& s : staebe) {
        sektra2::NeuKnotenEingabe b;
        b.PktY = std::to_string(s[0]);
        b.PktZ = std::to_string(s[1]);
        b.Bewehrung = true;
        b.QueDurchm = "12";
        b.QueFlaeche = std::to_string(s[2]);
        b.BewGr = 1;
        b.MatNr = 1;
        ASSERT_GE(sektra2::NeuKnotenAnwenden(b), 0);
    }
}

// The first bar of the section (a point of group 1 with an area).
int ErsterStab()
{
    for (int i = 0; i < sektra2::PktListe.Count(); ++i)
        if (sektra2::PktListe[i].BewGr == 1 && sektra2::PktListe[i].Flaeche > 0.0) return i;
    return -1;
}

// The properties dialog on the first bar: its area typed over (0.79 cm², no bar of the sections has
// it), the rest as shown.
void FlaecheGeaendert()
{
    sektra2::SelPunkte = {ErsterStab()};
    const sektra2::KnKoordAnzeige a = sektra2::KnKoordZeigen();
    ASSERT_TRUE(sektra2::KnKoordAnwenden(
        sektra2::KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, "0,79", a.BewGr, a.MatNr}));
}

// The move dialog on the first bar alone: 2 cm along y.
void StabVerschoben()
{
    sektra2::SelPunkte = {ErsterStab()};
    sektra2::SelPunkteAlt = sektra2::SelPunkte;
    ASSERT_TRUE(sektra2::SchiebeAuswahl(sektra2::SchiebenEingabe{true, "0", "0", "0.02", "0", false, "1"}));
}

void StabGeloescht()
{
    sektra2::DeselektiereAlles();
    sektra2::SelPunkte = {ErsterStab()};
    const int vorher = sektra2::PktListe.Count();
    sektra2::LoescheAuswahl();
    ASSERT_EQ(sektra2::PktListe.Count(), vorher - 1);
}

// The whole section: everything selected, then moved, rotated about the origin or mirrored at
// the z axis.
void AllesAusgewaehlt()
{
    sektra2::SelektiereAlles();
    sektra2::SelPunkteAlt = sektra2::SelPunkte;
}

void GanzVerschoben()
{
    AllesAusgewaehlt();
    ASSERT_TRUE(sektra2::SchiebeAuswahl(sektra2::SchiebenEingabe{true, "0", "0", "1.5", "-0.7", false, "1"}));
}

void GanzGedreht()
{
    AllesAusgewaehlt();
    ASSERT_TRUE(sektra2::DreheAuswahl(sektra2::RotierenEingabe{"0", "0", "180", false, "1"}));
}

void GanzGespiegelt()
{
    AllesAusgewaehlt();
    ASSERT_TRUE(sektra2::SpiegleAuswahlOK(sektra2::SpiegelnEingabe{"0", "0", "90", false}));
}

struct Fall {
    const char* name;
    void (*baue)();
    void (*aendere)();
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class EditorQuerschnitt : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        sektra2::SetzeSektra2Zurueck();
        sektra2::SetzeEditorZurueck();
        sektra2::NeuerQuerschnitt();
        sektra2::BaustoffListe.Add() = testmat::BetonPR();
        sektra2::BaustoffListe.Add() = testmat::StahlPR();
        sektra2::BaustoffListe[0].Name = "Beton";
        sektra2::BaustoffListe[1].Name = "Stahl";
        sektra2::BereiteMaterialienVor();
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeEditorZurueck();
        sektra2::SetzeSektra2Zurueck();
        std::filesystem::remove_all(ordner_);
    }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    std::string ordner_ = Testordner(std::string("editorquerschnitt_") + GetParam().name);
};

// Made, saved, opened without a word, its strain state found in the editor, and a column of it
// calculated to the end: equilibrium at its foot.
TEST_P(EditorQuerschnitt, OeffnetSichUndRechnet)
{
    const std::string datei = std::string(GetParam().name) + ".qsk";
    GetParam().baue();
    ASSERT_FALSE(HasFatalFailure());
    sektra2::AktLast->N = -400.0;
    sektra2::AktLast->My = 40.0;
    dialoge.Antworte(platform::mrYes);
    const std::string bericht = sektra2::ErzeugeAussparungen();
    ASSERT_NE(bericht.find("Aussparungen erzeugt."), std::string::npos) << bericht;
    dialoge.Antworte(platform::mrYes);   // the question before a deletion
    GetParam().aendere();
    ASSERT_FALSE(HasFatalFailure());
    sektra2::QuerschnittDateiName = ordner_ + datei;
    ASSERT_TRUE(sektra2::SpeichereQuerschnitt());

    sektra2::NeuerQuerschnitt();
    dialoge.Leeren();
    sektra2::QuerschnittDateiName = ordner_ + datei;
    ASSERT_TRUE(sektra2::OeffneQuerschnitt());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    int aussparungen = 0;
    for (const auto& p : sektra2::PktListe) aussparungen += p->Flaeche < 0.0 ? 1 : 0;
    EXPECT_GT(aussparungen, 0);
    sektra2::RechneDehnungszustand();
    EXPECT_TRUE(sektra2::ErgebnisVorhanden) << ::testing::PrintToString(dialoge.Texte());

    // A cantilever column of 3 m, 400 kN down and 20 kN across at its head.
    R::NeuesModell(5);
    DatenVerzeichnis = ordner_;
    TQuerschnitt& q = QSListe.Add();
    q.Name = "Editor";
    q.Typ = QSTyp::Sektra2Datei;
    q.Sektra2Name = datei;
    q.eps[1] = -3.5, q.eps[2] = -2.0, q.eps[3] = 25.0, q.eps[4] = -25.0, q.eps[5] = 100.0;
    q.ExtraVar[4] = 1e12;
    const int fuss = R::Knoten(0, 0, R::Lager::Eingespannt), kopf = R::Knoten(0, 3);
    R::Stab(fuss, kopf, QSListe.Count() - 1);
    R::Knotenlast(kopf, KnotenlastArt::KraftY, 400.0);
    R::Knotenlast(kopf, KnotenlastArt::KraftX, 20.0);
    std::vector<std::string> meldungen;
    const Ergebnisse r = RechneImProzess(&meldungen);
    ASSERT_EQ(r.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_EQ(r.NichtEndliche(), 0);
    const auto summe = r.ReaktionsSumme();
    EXPECT_NEAR(std::abs(summe[0]), 20.0, 1e-3);
    EXPECT_NEAR(std::abs(summe[1]), 400.0, 1e-3);
    // The foot's moment: the force across times the height and the head's sway under the load.
    const double sway = std::abs(r.Knoten[1][0]) / 1000.0;
    EXPECT_NEAR(std::abs(r.Reaktion(0)[2]), 20.0 * 3.0 + 400.0 * sway, 1e-2 * (60.0 + 400.0 * sway));
    EXPECT_GT(sway, 0.0);
    EXPECT_NEAR(r.Kraefte(0, 1.5)[0], -400.0, 0.5) << "compressed along the slightly turned axis";
}

INSTANTIATE_TEST_SUITE_P(
    Schritte, EditorQuerschnitt,
    ::testing::Values(Fall{"StuetzeFlaeche", Stuetze, FlaecheGeaendert}, Fall{"StuetzeVerschoben", Stuetze, StabVerschoben},
                      Fall{"StuetzeGeloescht", Stuetze, StabGeloescht}, Fall{"StuetzeGanzVerschoben", Stuetze, GanzVerschoben},
                      Fall{"StuetzeGedreht", Stuetze, GanzGedreht}, Fall{"StuetzeGespiegelt", Stuetze, GanzGespiegelt},
                      Fall{"KreisFlaeche", Kreis, FlaecheGeaendert}, Fall{"KreisVerschoben", Kreis, StabVerschoben},
                      Fall{"KreisGeloescht", Kreis, StabGeloescht}, Fall{"KreisGedreht", Kreis, GanzGedreht},
                      Fall{"TFlaeche", TFoermig, FlaecheGeaendert}, Fall{"TGeloescht", TFoermig, StabGeloescht},
                      Fall{"TGanzVerschoben", TFoermig, GanzVerschoben},
                      Fall{"TGespiegelt", TFoermig, GanzGespiegelt}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
