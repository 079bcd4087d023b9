// A bar made shorter by the program's own steps (node dialog, dragging a node, move, rotate and
// mirror of a node, a node merge, a bar divided) keeps its loads where they were placed: the model
// is saved, opens again with a warning that names the loads beyond their bar's end, and
// calculates with them taken as far as the bar reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "BalkenDateiFixture.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/input/Knoteneigenschaften.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Linienlasteigenschaften.h"
#include "rahmex/input/TransformMaus.h"
#include "rahmex/input/Transformdialoge.h"
#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/Stablaenge.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Stabbefehle.h"

namespace rahmex::test {
namespace {

namespace fs = std::filesystem;

// A load of one kind as a dialog places it on the 5 m bar: a stretch from `xa` to the far
// position, a point load at the far position. Springs and bedding name spring law 0.
struct Lastfall {
    const char* name;
    int typ;
    double w1, w2;
};

const Lastfall Lasten[] = {
    {"LinienlastLokalX", Lastart::LinienlastLokalX, 2.0, 0.5},
    {"LinienlastLokalY", Lastart::LinienlastLokalY, -3.0, 0.0},
    {"LinienlastGlobalX", Lastart::LinienlastGlobalX, 1.0, 0.0},
    {"LinienlastGlobalY", Lastart::LinienlastGlobalY, -10.0, 0.2},
    {"LinienlastProjektionX", Lastart::LinienlastProjektionX, 1.5, 0.0},
    {"LinienlastProjektionY", Lastart::LinienlastProjektionY, -2.5, 0.0},
    {"EinzelkraftLokalX", Lastart::EinzelkraftLokalX, 3.0, 1.0},
    {"EinzelkraftLokalY", Lastart::EinzelkraftLokalY, 0.0, 3.0},
    {"EinzelkraftGlobalX", Lastart::EinzelkraftGlobalX, 3.0, 0.0},
    {"EinzelkraftGlobalY", Lastart::EinzelkraftGlobalY, 0.0, -20.0},
    {"EinzelkraftLokalSchraeg", Lastart::EinzelkraftLokalSchraeg, 3.0, 30.0},
    {"EinzelkraftGlobalSchraeg", Lastart::EinzelkraftGlobalSchraeg, 3.0, 60.0},
    {"Moment", Lastart::Moment, 5.0, 0.0},
    {"Verdrehung", Lastart::Verdrehung, 1.0, 0.0},
    {"DrehfederDirekt", Lastart::DrehfederDirekt, 0.0, 0.0},
    {"Vordehnung", Lastart::Vordehnung, 0.1, 0.5},
    {"Wegfeder", Lastart::Wegfeder, 0.0, 90.0},
    {"Drehfeder", Lastart::Drehfeder, 0.0, 0.0},
    {"Bettung", Lastart::Bettung, 1.0, 90.0},
};

// What a step needs of the main window: a drag on the drawing area, the scripted input boxes.
struct Werkzeuge {
    std::function<void(int x1, int y1, int x2, int y2)> Ziehen;
    platform::ScriptedDialogs& Dialoge;
};

// A step that shortens bar 0, from node 0 to node 1 (5 m, along x or, for the column, along y).
struct Weg {
    const char* name;
    bool stuetze;        // the bar stands upright
    double fern;         // far position of the loads: up to the end, or 1 m before it
    void (*verkuerze)(Werkzeuge& w);
    double laenge;       // of bar 0 afterwards
    bool hinterEnde;     // the loads lie beyond the end afterwards
};

void Waehle(std::initializer_list<int> knoten)
{
    for (const auto& k : KnotenListe) k->Selected = false;
    for (const auto& s : StabListe) s->Selected = false;
    for (int i : knoten) KnotenListe[i].Selected = true;
}

void KnotenDialog(int knoten, const char* x, const char* y)
{
    Waehle({knoten});
    KnotenEigenschaften e = SammleKnoten();
    if (*x) e.X.Setze(x);
    if (*y) e.Y.Setze(y);
    SchreibeKnoten(e);
}

// 1 m = 80 px, origin at pixel (50, 450): node 1 at (5, 0) lies at pixel (450, 450), at (0, 5) at
// (50, 50).
const Weg Wege[] = {
    {"Knotendialog", false, 4.0, [](Werkzeuge&) { KnotenDialog(1, "3", ""); }, 3.0, true},
    {"StuetzeKnotendialog", true, 4.0, [](Werkzeuge&) { KnotenDialog(1, "", "3"); }, 3.0, true},
    {"KnotenZiehen",
     false,
     4.0,
     [](Werkzeuge& w) {
         Waehle({});
         Bearbeitungsmodus = Modus::Ziehen;
         w.Ziehen(450, 450, 290, 450);
     },
     3.0,
     true},
    {"StuetzeKnotenZiehen",
     true,
     4.0,
     [](Werkzeuge& w) {
         Waehle({});
         Bearbeitungsmodus = Modus::Ziehen;
         w.Ziehen(50, 50, 50, 210);
     },
     3.0,
     true},
    {"KnotenVerschieben",
     false,
     4.0,
     [](Werkzeuge&) {
         Waehle({1});
         SchiebenEingabe.Seite = SchiebenSeite::Relativ;
         SchiebenEingabe.EditDx = "-2";
         SchiebenEingabe.EditDy = "0";
         ASSERT_TRUE(SchiebenOK());
     },
     3.0,
     true},
    {"KnotenRotieren",
     false,
     4.0,
     [](Werkzeuge&) {
         Waehle({1});
         RotierenEingabe.PktX = "4";
         RotierenEingabe.PktY = "0";
         RotierenEingabe.Winkel = "180";
         ASSERT_TRUE(RotierenOK());
     },
     3.0,
     true},
    {"KnotenSpiegeln",
     false,
     4.0,
     [](Werkzeuge&) {
         Waehle({1});
         SpiegelnEingabe.Achse = Spiegelachse::Frei;
         SpiegelnEingabe.PktX = "4";
         SpiegelnEingabe.PktY = "0";
         SpiegelnEingabe.Winkel = "90";
         SpiegelnOK();
     },
     3.0,
     true},
    // A node typed 0.05 mm beside the bar's end node is merged with it; the newer one stays, so
    // the bar loses 0.05 mm and its loads at the end lie beyond it.
    {"KnotenVereinigen",
     false,
     5.0,
     [](Werkzeuge&) {
         const int q = StabListe[0].QNrA;
         const int a = Modell::Knoten(6, 2), b = Modell::Knoten(6, 4);
         Modell::Stab(a, b, q);
         KnotenDialog(a, "4,99995", "0");
     },
     4.99995,
     true},
    // Divided by "Knoten in Stab einfügen" at 3 m: the first part keeps what lies on it.
    {"StabTeilen",
     false,
     4.0,
     [](Werkzeuge& w) {
         Waehle({});
         StabListe[0].Selected = true;
         w.Dialoge.Eingabe(true, "3");
         ASSERT_TRUE(FuegeKnotenInAusgewaehlteStaebeEin([] {}));
     },
     3.0,
     false},
};

// The beam of the file tests with the mouse tools of the transforms.
class VerkuerzterStab : public BalkenDateiTest {
protected:
    void SetUp() override
    {
        BalkenDateiTest::SetUp();
        SetzeTransformZurueck();
        SetzeTransformModi(maus);
    }
    void TearDown() override
    {
        SetzeTransformZurueck();
        BalkenDateiTest::TearDown();
    }
};

class VerkuerzteStaebe : public VerkuerzterStab, public ::testing::WithParamInterface<std::tuple<Weg, Lastfall>> {};

// The lines of the warning on loads off their bar that a step showed (three blanks in front).
std::vector<std::string> WarnungsZeilen(const platform::ScriptedDialogs& d)
{
    std::vector<std::string> zeilen;
    for (const std::string& t : d.Texte()) {
        if (t.find("do not lie wholly on their beam") == std::string::npos) continue;
        for (std::size_t a = 0; (a = t.find("\r\n   ", a)) != std::string::npos;) {
            a += 5;
            const std::size_t e = t.find("\r\n", a);
            zeilen.push_back(t.substr(a, e - a));
        }
    }
    return zeilen;
}

std::vector<TBelastung> LastenVon(const TStab& s)
{
    std::vector<TBelastung> l;
    for (const auto& b : s.Last1F) {
        TBelastung kopie = *b;
        kopie.x1Pix = kopie.y1Pix = kopie.x1bPix = kopie.y1bPix = kopie.x2Pix = kopie.y2Pix = 0;
        kopie.x3Pix = kopie.y3Pix = kopie.x4Pix = kopie.y4Pix = kopie.x4bPix = kopie.y4bPix = 0;
        kopie.Selected = false;
        l.push_back(kopie);
    }
    return l;
}

TEST_P(VerkuerzteStaebe, GespeichertGeoeffnetGerechnet)
{
    const auto& [weg, last] = GetParam();
    Balken(weg.stuetze);
    if (IstBettung(last.typ))
        Modell::Last(StabListe[0], last.typ, last.w1, last.w2, 0.0, 0.0, 0);
    else if (IstFeder(last.typ))
        Modell::Last(StabListe[0], last.typ, last.w1, last.w2, weg.fern, 0.0, 0);
    else if (IstStreckenlast(last.typ))
        Modell::Last(StabListe[0], last.typ, last.w1, last.w2, 0.5, weg.fern);
    else
        Modell::Last(StabListe[0], last.typ, last.w1, last.w2, weg.fern, 0.0);

    Werkzeuge w{[this](int x1, int y1, int x2, int y2) { Ziehen(x1, y1, x2, y2); }, dialoge};
    weg.verkuerze(w);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NEAR(Stablaenge(StabListe[0], KnotenListe), weg.laenge, 1e-9);
    const std::vector<TBelastung> vorher = LastenVon(StabListe[0]);
    const bool genannt = weg.hinterEnde && !IstBettung(last.typ);
    dialoge.Leeren();

    // The calculation at once (F9) names what it cuts before it runs, as the open names it.
    const Laufergebnis sofort = Rechne();
    EXPECT_EQ(sofort.Ende, Laufende::Konvergiert) << ::testing::PrintToString(dialoge.Texte());
    const std::vector<std::string> f9 = WarnungsZeilen(dialoge);
    ASSERT_EQ(dialoge.Texte().size(), genannt ? 1u : 0u) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(f9.empty(), !genannt) << ::testing::PrintToString(dialoge.Texte());
    if (genannt) {
        EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Warnung);
        EXPECT_EQ(dialoge.Texte()[0].rfind("The model holds loads that do not lie wholly on their beam:", 0), 0u)
            << dialoge.Texte()[0];
    }
    dialoge.Leeren();

    ASSERT_TRUE(SpeichernUndOeffnen()) << ::testing::PrintToString(dialoge.Texte());
    // The loads come back as they were placed.
    EXPECT_EQ(LastenVon(StabListe[0]), vorher);
    // Beyond the end: named by the warning of the open, with what the calculation does.
    ASSERT_EQ(dialoge.Texte().size(), genannt ? 1u : 0u) << ::testing::PrintToString(dialoge.Texte());
    if (genannt) {
        EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Warnung);
        EXPECT_NE(dialoge.Texte()[0].find("Beam 0, load 1: the load "), std::string::npos) << dialoge.Texte()[0];
        EXPECT_NE(dialoge.Texte()[0].find(" lies beyond the beam end ("), std::string::npos) << dialoge.Texte()[0];
    }
    EXPECT_EQ(WarnungsZeilen(dialoge), f9);
    dialoge.Leeren();

    const Laufergebnis e = Rechne();
    EXPECT_EQ(e.Ende, Laufende::Konvergiert) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_TRUE(e.Erfolgreich);
    EXPECT_EQ(WarnungsZeilen(dialoge), f9);
    EXPECT_EQ(LastenVon(StabListe[0]), vorher);
    // The bar element took them as far as the bar reaches: a point load or spring beyond the end
    // at the end, every load item on the bar.
    const TStab& s = StabListe[0];
    EXPECT_NEAR(s.LGes, weg.laenge, 1e-9);
    for (const auto& q : s.Last2F) EXPECT_LE(q->x, s.LGes) << q->Typ;
    if (genannt && !IstStreckenlast(last.typ)) {
        ASSERT_GT(s.Last2F.Count(), 0);
        EXPECT_EQ(s.Last2F[s.Last2F.Count() - 1].x, s.LGes);
    }
    if (!IstLinienlast(last.typ)) return;

    // The line-load dialog shows the stretch the calculation takes: from 0.5 m up to the far
    // position or the bar's end, its gradient per metre of the length it is given on; and the
    // same after a kind button back to the load's own kind.
    const double l = std::min(weg.fern, weg.laenge) - 0.5;
    const double anteil = ProjektionsAnteil(last.typ, weg.stuetze ? 0.0 : 1.0, weg.stuetze ? 1.0 : 0.0);
    const double lw = l * anteil, res = last.w1 * lw + last.w2 * lw * lw / 2.0;
    for (auto& b : StabListe[0].Last1F) b->Selected = true;
    LinienlastEigenschaften d = SammleLinienlasten();
    const std::string laenge = IstProjizierteLinienlast(last.typ)
                                   ? "Length = " + ZahlZuText(4, 1, lw) + " m (" + ZahlZuText(4, 1, l) + " m)"
                                   : "Length = " + ZahlZuText(4, 1, l) + " m";
    const std::string resultante = "Res. F = " + ZahlZuText(4, 1, res) + " kN";
    EXPECT_EQ(d.Laenge, laenge);
    EXPECT_EQ(d.Resultante, resultante);
    EXPECT_EQ(d.Endwert, ZahlZuText(5, 1, last.w1 + last.w2 * lw));
    d.Richtung.Setze(TypKnopf(LinienrichtungTyp, last.typ));
    AktualisiereLinienlastWerte(d);
    EXPECT_EQ(d.Laenge, laenge);
    EXPECT_EQ(d.Resultante, resultante);
    // A load across the beam, the only one of the model, is carried by its supports: their
    // reactions are the resultant.
    if (last.typ == Lastart::LinienlastGlobalY && !weg.stuetze && weg.hinterEnde) {
        double fy = 0.0;
        for (const auto& k : KnotenListe) fy += Auflagerkraft(*k).Fy;
        EXPECT_NEAR(fy, res, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(JederWegJedeLast, VerkuerzteStaebe,
                         ::testing::Combine(::testing::ValuesIn(Wege), ::testing::ValuesIn(Lasten)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });


// The case as a user meets it: a simply supported beam of 5 m with a line load of 10 kN/m from 0.5
// to 4.5 m and a point force of 20 kN at 4 m (global y, the calculation's z pointing down), node 1
// typed at x = 3 m. The calculation, before a save and after the open, takes the line load up to
// the end and the force at the support: the beam of 3 m under 10 kN/m from 0.5 m to its end, the
// reactions up, the sagging moment positive.
TEST_F(VerkuerzterStab, EinfeldtraegerMitGekappterLast)
{
    Balken(false);
    Modell::Last(StabListe[0], Lastart::LinienlastGlobalY, 10.0, 0.0, 0.5, 4.5);
    Modell::Last(StabListe[0], Lastart::EinzelkraftGlobalY, 0.0, 20.0, 4.0, 0.0);
    KnotenDialog(1, "3", "");
    const double L = 3.0, q = 10.0, a = 0.5, F = 20.0;
    const double RA = q * (L - a) * (L - a) / 2.0 / L, RB = q * (L - a) + F - RA;
    auto M = [&](double x) { return RA * x - q * std::pow(std::max(x - a, 0.0), 2) / 2.0; };

    for (const bool geoeffnet : {false, true}) {
        SCOPED_TRACE(geoeffnet ? "nach dem Öffnen" : "vor dem Speichern");
        if (geoeffnet) {
            ASSERT_TRUE(SpeichernUndOeffnen());
        }
        dialoge.Leeren();
        const Laufergebnis e = Rechne();
        ASSERT_EQ(e.Ende, Laufende::Konvergiert) << ::testing::PrintToString(dialoge.Texte());
        const std::vector<std::string> zeilen{
            "Beam 0, load 1: the load end x = 4.5 m lies beyond the beam end (3 m); the calculation takes it up to "
            "the beam end.",
            "Beam 0, load 2: the load position x = 4 m lies beyond the beam end (3 m); the calculation applies it at "
            "the beam end."};
        EXPECT_EQ(WarnungsZeilen(dialoge), zeilen);
        dialoge.Leeren();
        EXPECT_NEAR(Auflagerkraft(KnotenListe[0]).Fy, RA, 1e-6);
        EXPECT_NEAR(Auflagerkraft(KnotenListe[1]).Fy, RB, 1e-6);
        const TErgVektor& v = ErgVektorListe[0];
        ASSERT_GT(v.Anzahl, 10);

        EXPECT_NEAR(v.x[static_cast<std::size_t>(v.Anzahl) - 1], L, 1e-9);
        for (std::size_t i = 0; i < static_cast<std::size_t>(v.Anzahl); ++i)
            EXPECT_NEAR(v.My[i], M(v.x[i]), 1e-4) << "x = " << v.x[i];
    }
}

// A column shortened below half the width of its foot's support: the file opens as it was saved,
// and the calculation refuses with the message of the support width.
TEST_F(VerkuerzterStab, StuetzeKuerzerAlsDieAuflagerbreite)
{
    Balken(true);
    KnotenListe[0].ABreiteX = 8.0;
    Modell::Last(StabListe[0], Lastart::LinienlastGlobalX, 1.0, 0.0, 0.0, -1.0);
    ASSERT_EQ(Rechne().Ende, Laufende::Konvergiert) << ::testing::PrintToString(dialoge.Texte());
    KnotenDialog(1, "", "3");
    dialoge.Leeren();
    ASSERT_TRUE(SpeichernUndOeffnen()) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(KnotenListe[0].ABreiteX, 8.0);
    const Laufergebnis e = Rechne();
    EXPECT_FALSE(e.MitErgebnissen);
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_NE(dialoge.Texte()[0].find("At node No. 0 the connected beam No. 0 is to \r\nshort for user defined support width!"),
              std::string::npos)
        << dialoge.Texte()[0];
}

// A bar shortened under a point force and then divided: the second part carries the force beyond
// its end; the file opens naming it on that part, and the run puts it at the part's end.
TEST_F(VerkuerzterStab, VerkuerztUndGeteilt)
{
    Balken(false);
    Modell::Last(StabListe[0], Lastart::EinzelkraftGlobalY, 0.0, 20.0, 4.0, 0.0);
    KnotenDialog(1, "3", "");
    Waehle({});
    StabListe[0].Selected = true;
    dialoge.Eingabe(true, "2");
    ASSERT_TRUE(FuegeKnotenInAusgewaehlteStaebeEin([] {}));
    ASSERT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(StabListe[0].Last1F.Count(), 0);
    ASSERT_EQ(StabListe[1].Last1F.Count(), 1);
    EXPECT_DOUBLE_EQ(StabListe[1].Last1F[0].xAnfg, 2.0);
    dialoge.Leeren();
    ASSERT_TRUE(SpeichernUndOeffnen()) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"The file balken.rxm holds loads that do not lie wholly on their beam:\r\n\r\n"
                                       "   Beam 1, load 1: the load position x = 2 m lies beyond the beam end (1 m); "
                                       "the calculation applies it at the beam end.\r\n\r\n"
                                       "The loads are left as they are."});
    dialoge.Leeren();
    ASSERT_EQ(Rechne().Ende, Laufende::Konvergiert) << ::testing::PrintToString(dialoge.Texte());
    // At the support: it carries the force, the beam no moment.
    EXPECT_NEAR(Auflagerkraft(KnotenListe[1]).Fy, 20.0, 1e-6);
    EXPECT_NEAR(Auflagerkraft(KnotenListe[0]).Fy, 0.0, 1e-6);
    for (const auto& v : ErgVektorListe)
        for (std::size_t i = 0; i < static_cast<std::size_t>(v->Anzahl); ++i) EXPECT_NEAR(v->My[i], 0.0, 1e-6);
}

// A 5 m beam as an older file holds it, with a line load of 2 kN/m rising by 1 kN/m per metre
// stored from x = -1 m to the end (global y): the calculation starts it at the beam start with
// its start value, q = 2 + x, which the warning says; divided at 2 m, the parts carry the same
// load: RA + RB = 2·5 + 5²/2 = 22.5 kN, RB = (2·5²/2 + 5³/3) / 5 = 40/3 kN, before and after.
TEST_F(VerkuerzterStab, GeteiltWieGerechnet)
{
    Balken(false);
    Modell::Last(StabListe[0], Lastart::LinienlastGlobalY, 2.0, 1.0, -1.0, -1.0);
    const double RB = 40.0 / 3.0, RA = 22.5 - RB;
    for (const bool geteilt : {false, true}) {
        SCOPED_TRACE(geteilt ? "geteilt" : "ganz");
        if (geteilt) {
            Waehle({});
            StabListe[0].Selected = true;
            dialoge.Eingabe(true, "2");
            ASSERT_TRUE(FuegeKnotenInAusgewaehlteStaebeEin([] {}));
            ASSERT_EQ(StabListe.Count(), 2);
        }
        dialoge.Leeren();
        ASSERT_EQ(Rechne().Ende, Laufende::Konvergiert) << ::testing::PrintToString(dialoge.Texte());
        EXPECT_EQ(WarnungsZeilen(dialoge),
                  std::vector<std::string>{"Beam 0, load 1: the load start x = -1 m lies before the beam start; the "
                                           "calculation starts it at the beam start with its start value, which moves "
                                           "every ordinate by -1 kN/m."});
        // The bar's subdivision integrates the rising load to 1e-7.
        EXPECT_NEAR(Auflagerkraft(KnotenListe[0]).Fy, RA, 1e-5);
        EXPECT_NEAR(Auflagerkraft(KnotenListe[1]).Fy, RB, 1e-5);
    }
}

// Node 1 typed onto node 0: the nodes merge, the beam between them goes with its loads, and so
// does node 1's nodal force where node 0 holds one of the same load case and kind. The message
// names what went; undo brings it back.
TEST_F(VerkuerzterStab, VereinigungNenntGeloeschteLasten)
{
    Balken(false);
    Modell::Last(StabListe[0], Lastart::LinienlastGlobalY, 10.0, 0.0, 0.5, 4.5);
    Modell::Last(StabListe[0], Lastart::EinzelkraftGlobalY, 0.0, 20.0, 4.0, 0.0);
    for (const int k : {0, 1}) {
        TKnotenlast& l = KnotenlastListe.Add();
        l.KnNr = k;
        l.Lastfall = 1;
        l.Typ = KnotenlastArt::KraftX;
        l.Wert1 = 5.0 + k;
    }
    const std::vector<TBelastung> lasten = LastenVon(StabListe[0]);
    dialoge.Leeren();
    KnotenDialog(1, "0", "0");
    EXPECT_EQ(KnotenListe.Count(), 1);
    EXPECT_EQ(StabListe.Count(), 0);
    EXPECT_EQ(KnotenlastListe.Count(), 1);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Merging the nodes deleted:\r\n\r\n"
                                                        "   beam 0 with its 2 loads\r\n"
                                                        "   one nodal load\r\n\r\n"
                                                        "\"Undo\" brings them back."});
    ASSERT_FALSE(dialoge.Protokoll().empty());
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Information);
    ASSERT_TRUE(Rueckgaengig());
    ASSERT_EQ(StabListe.Count(), 1);
    EXPECT_EQ(LastenVon(StabListe[0]), lasten);
    ASSERT_EQ(KnotenlastListe.Count(), 2);
    EXPECT_EQ(KnotenlastListe[1].Wert1, 6.0);
    EXPECT_EQ(KnotenListe[1].xReal, 5.0);
}

} // namespace
} // namespace rahmex::test
