// The system check on sound models, its repairs and marks, and its edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "PruefModell.h"
#include "Stahlrahmen.h"
#include "rahmex/calc/SystemPruefungTexte.h"

namespace rahmex::test {
namespace {

namespace M = Modell;

// True as soon as one message contains the part, so a test can look for a fragment without knowing
// the position of its message. An empty message list gives false.
bool Enthaelt(const std::vector<std::string>& texte, const std::string& teil)
{
    for (const auto& t : texte)
        if (t.find(teil) != std::string::npos) return true;
    return false;
}

// The line repeated n times.
std::string Mal(const std::string& zeile, std::int64_t n)
{
    // With n = 0 the result is the empty string, which the table of load counts further down uses
    // for "no line of this kind".
    std::string t;
    for (std::int64_t i = 0; i < n; ++i) t += zeile;
    return t;
}

// A thousand equal nodal loads: the question lists the first pairs and the number of the others.
TEST_F(SystemPruefungTest, TausendGleicheKnotenlastenGebenEineKurzeFrage)
{
    M::Rahmen();
    // 1000 equal loads form 1000 * 999 / 2 = 499500 pairs. The question lists 25 of them, so
    // 499475 remain for the closing line.
    for (int i = 0; i < 1000; ++i) M::Knotenlast(1, KnotenlastArt::KraftX, 2.5);
    Pruefe();
    ASSERT_FALSE(Texte().empty());
    // The question about equal loads is expected as the first message; the return value of the
    // check and any later message do not matter here.
    const std::string t = Texte().front();
    const std::string zeile = "Knoten 1    Lastfall 1   Kraft in x-Richtung   F.x = 2,5 kN\r\n";
    EXPECT_EQ(t, "Folgende Lasten wurden im gleichen Lastfall mehrfach aufgebracht:\r\n" + Mal(zeile, 25) +
                     "   . . . und 499475 weitere\r\n\r\nSoll die Berechnung trotzdem durchgeführt werden?");
}

TEST_F(SystemPruefungTest, LeeresModellBesteht)
{
    EXPECT_TRUE(Pruefe());
    EXPECT_TRUE(Texte().empty());
    // Even without nodes and bars the check loads the library settings and empties the library's
    // sections. With no section in the model, no build or stiffness call follows.
    EXPECT_EQ(bib.Protokoll, (std::vector<std::string>{"LadeEinstellungen", "LeereQuerschnitte"}));
}

TEST_F(SystemPruefungTest, RahmenBestehtUndSetztLaufzustand)
{
    M::Rahmen();
    // Zero for the minimum number of segments and for the segment length is not usable. The check
    // replaces both with its defaults, 16 and 0.2, and reports nothing.
    Berechnungsparameter.MinTeil = 0;
    Berechnungsparameter.LTeil = 0.0;
    Berechnungsparameter.Steigung = 25;
    // The frame has just one load history, number 0, so 5 points past the list and must fall back
    // to 0. Otherwise shrinkage would read a history that does not exist.
    Berechnungsparameter.LVSchwinden = 5;
    Berechnungsparameter.LVVorspannung = 0;
    // From here to the haunch flag the test plants leftovers of an earlier run: warnings, the
    // suppressed question, residuals, the current section and marks on nodes and bars. The check
    // has to clear each of them, or the new run would start from old state.
    RechenWarnungen = "alt";
    SteifigkeitsfehlerAlle = true;
    Residuenverlauf[1] = Residuenverlauf[200] = 3.0;
    AktSektra2Nr = 4;
    KnotenListe[1].AnzStX = 2;
    KnotenListe[2].xT2 = 1;
    StabListe[1].Gevoutet = true;

    EXPECT_TRUE(Pruefe());
    EXPECT_TRUE(Texte().empty());
    EXPECT_EQ(Berechnungsparameter.MinTeil, 16);
    EXPECT_DOUBLE_EQ(Berechnungsparameter.LTeil, 0.2);
    // The reciprocal of the gradient is derived by the check: 1 / 25 = 0.04.
    EXPECT_DOUBLE_EQ(Berechnungsparameter.SteigungKehrwert, 0.04);
    EXPECT_EQ(Berechnungsparameter.LVSchwinden, 0);
    EXPECT_TRUE(RechenWarnungen.empty());
    EXPECT_FALSE(SteifigkeitsfehlerAlle);
    EXPECT_EQ(Residuenverlauf[1], 0.0);
    EXPECT_EQ(Residuenverlauf[200], 0.0);
    // -1 stands for no current library section; 0 would already be a valid number.
    EXPECT_EQ(AktSektra2Nr, -1);
    EXPECT_EQ(KnotenListe[1].AnzStX, 0);
    EXPECT_EQ(KnotenListe[2].xT2, 0);
    // The bar has the same section at both ends, so the planted haunch flag must be taken back.
    EXPECT_FALSE(StabListe[1].Gevoutet);
    // The linear section: shape code 0 gives the fibres of the equivalent rectangle, its slots
    // stay as entered.
    EXPECT_EQ(QSListe[0].ExtraVar[17], 0.0);
    // The equivalent rectangle has the height sqrt(12 I/A). With I/A = 0.01 that is sqrt(0.12) =
    // 0.346, and the lower fibre lies half of it, about 0.173, from the axis.
    EXPECT_NEAR(QSListe[0].zu, std::sqrt(0.12) / 2.0, 1e-12);
    EXPECT_TRUE(QSListe[0].Benutzt);
    // Init has run: bar lengths and subdivisions exist.
    EXPECT_DOUBLE_EQ(StabListe[1].LGes, 4.0);
    // The subdivision depends on the repaired criteria, so it has to be built after the defaults
    // for segment number and length are in place.
    EXPECT_FALSE(StabListe[1].TeilAnz.empty());
    // Load factors of step 1 are set (default linear history of 10 steps).
    EXPECT_DOUBLE_EQ(LastfallListe[1].AktLastfaktor, 0.1);
}

// A model file may hold criteria below the ranges of the criteria dialog (at least 8 segments,
// a gradient of at least 5): the check takes every value the subdivision can work with, down to
// one segment and a gradient of 1, and no refinement at all.
TEST_F(SystemPruefungTest, KriterienUnterDenDialoggrenzenBestehen)
{
    M::Rahmen();
    Berechnungsparameter.MinTeil = 1;
    Berechnungsparameter.LTeil = 10.0;
    Berechnungsparameter.Steigung = 1;
    Berechnungsparameter.Verf = 0;
    EXPECT_TRUE(Pruefe());
    EXPECT_TRUE(Texte().empty());
    // One segment is kept as entered, unlike the 0 of the previous test, which becomes 16. The
    // repair must therefore test for unusable values and not for the range of the dialog.
    EXPECT_EQ(Berechnungsparameter.MinTeil, 1);
    // A gradient of 1 is the lowest value used here and gives the reciprocal 1 / 1 = 1.0.
    EXPECT_DOUBLE_EQ(Berechnungsparameter.SteigungKehrwert, 1.0);
    EXPECT_FALSE(StabListe[1].TeilAnz.empty());
}

TEST_F(SystemPruefungTest, BeispielmodellBesteht)
{
    // The example model serves as a complete system whose section values are typed in and not
    // derived from a shape, which leads through another branch of the fibre calculation than the
    // plain frame.
    beispiele::BaueStahlrahmen();
    EXPECT_TRUE(Pruefe());
    EXPECT_TRUE(Texte().empty());
    EXPECT_TRUE(LastverlaufListe[0].Benutzt);
    // Section values typed directly: fibre distances I/W of the HEA 240 (h/2 = 115 mm).
    EXPECT_NEAR(QSListe[0].zo, -0.115, 1e-4);
    EXPECT_NEAR(QSListe[0].zu, 0.115, 1e-4);
}

// A used linear section without section moduli: a warning that names it, the check passes.
TEST_F(SystemPruefungTest, OhneWiderstandsmomentWarnung)
{
    beispiele::BaueStahlrahmen();
    QSListe.Add() = QSListe[0];           // unused: not named
    // The section in use loses one of its two modulus slots, the unused copy loses the other. A
    // single zero is enough for the warning, but just for a section that a bar refers to.
    QSListe[0].ExtraVar[22] = 0.0;
    QSListe[1].ExtraVar[21] = 0.0;
    EXPECT_TRUE(Pruefe());
    ASSERT_EQ(Texte().size(), 1u);
    // The message counts sections from 1, so index 0 appears as 1. Bars and nodes, in contrast,
    // are named by their index from 0.
    EXPECT_NE(Texte()[0].find("Widerstandsmoment oder ein Randabstand 0:\r\n\r\n          1\r\n"),
              std::string::npos);
}

// In the end codes 1 means connected and 0 released, in the order x, y, rotation. Both bars are
// hinged at the middle node, so they hold it in x and y but nothing resists its rotation. The
// message must name phi alone.
TEST_F(SystemPruefungTest, KnotenNurMitGelenkenFehltNurDieVerdrehung)
{
    const int q = M::Linear();
    // The nodes get the indices 0, 1 and 2 in this order, which is why the middle one appears as
    // node 1 in the message. The outer two are supported.
    const int a = M::Knoten(0, 0, true), b = M::Knoten(3, 0), c = M::Knoten(6, 0, true);
    M::Stab(a, b, q, {{1, 1, 1}}, {{1, 1, 0}});
    M::Stab(b, c, q, {{1, 1, 0}}, {{1, 1, 1}});
    EXPECT_FALSE(Pruefe());
    ASSERT_FALSE(Texte().empty());
    EXPECT_NE(Texte()[0].find("\r\n\r\n   Knoten 1 ( phi )\r\n\r\n"), std::string::npos);
}

TEST_F(SystemPruefungTest, FreieKnotenWerdenAufWunschMarkiert)
{
    M::Rahmen();
    // The frame has the nodes 0 to 3, so the two added ones become 4 and 5. No bar reaches them
    // and they have no support.
    M::Knoten(8, 8);
    M::Knoten(9, 9);
    dialoge.Antworte(platform::mrYes);
    EXPECT_FALSE(Pruefe());
    // The old selection is cleared once, before the first mark. Clearing again for the second node
    // would lose the mark of the first.
    EXPECT_EQ(markierung.Aufrufe, (std::vector<std::string>{"AuswahlAufheben", "Knoten 4", "Knoten 5"}));
    EXPECT_TRUE(KnotenListe[4].Selected);
    EXPECT_TRUE(KnotenListe[5].Selected);
    EXPECT_FALSE(KnotenListe[1].Selected);
}

TEST_F(SystemPruefungTest, OhneMarkierungWennVerneint)
{
    M::Rahmen();
    M::Knoten(8, 8);
    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(Pruefe());
    // After a No the selection of the user stays untouched: not even the clearing call may come.
    EXPECT_TRUE(markierung.Aufrufe.empty());
    EXPECT_FALSE(KnotenListe[4].Selected);
}

TEST_F(SystemPruefungTest, StaebeOhneQuerschnittMarkieren)
{
    M::Rahmen();
    // The frame has one section, so 7 lies past the end of the list and the -1 below lies before
    // it. Either kind of bad index, at either end of a bar, makes the bar count as one without a
    // section.
    StabListe[0].QNrA = 7;
    StabListe[2].QNrE = -1;
    EXPECT_FALSE(Pruefe());
    EXPECT_EQ(markierung.Aufrufe, (std::vector<std::string>{"AuswahlAufheben", "Stab 0", "Stab 2"}));
    EXPECT_TRUE(StabListe[0].Selected);
    EXPECT_FALSE(StabListe[1].Selected);
    // The bars appear by their index from 0, and bar 1, whose section is valid, is missing from
    // the list.
    EXPECT_TRUE(Enthaelt(Texte(), "\r\n\r\n         0, 2\r\n\r\n"));
}

// Two faults mark objects in the same run. The selection is cleared for the first one only, so the
// user sees the free node and the bar marked together.
TEST_F(SystemPruefungTest, MarkenDerLagerungBleibenBeiStaebenOhneQuerschnitt)
{
    M::Rahmen();
    M::Knoten(8, 8);
    StabListe[1].QNrA = -1;
    EXPECT_FALSE(Pruefe());
    EXPECT_EQ(markierung.Aufrufe, (std::vector<std::string>{"AuswahlAufheben", "Knoten 4", "Stab 1"}));
}

// A support fault makes the result false but does not stop the run. The sections are still built
// and the bars initialised, so that one run can report further faults.
TEST_F(SystemPruefungTest, NachFehlerDerLagerungWerdenQuerschnitteGebautUndStaebeInitialisiert)
{
    M::Rahmen();
    M::Knoten(8, 8);
    TQuerschnitt& q = M::Querschnitt(QSTyp::Stahlbeton, "SB");
    q.MaterialBeton = M::Baustoff(true);
    q.MaterialStahl = M::Baustoff(false);
    q.ExtraVar[15] = 1;
    q.Breite = 0.3; // a rectangle the calculation can use
    q.Hoehe = 0.5;
    // The new section has index 1 in the model, after the linear one. Bar 1 uses it at both ends,
    // so it takes part in the calculation and is not a haunch.
    StabListe[1].QNrA = StabListe[1].QNrE = 1;
    // Bar 2 is released in x and y at both ends and keeps just the rotation, so nothing stops it
    // from sliding. Initialising the bars must report this after the support fault.
    StabListe[2].TypAnf = {{0, 0, 1}};
    StabListe[2].TypEnd = {{0, 0, 1}};
    EXPECT_FALSE(Pruefe());
    EXPECT_EQ(bib.Rechtecke.size(), 1u);
    // Library numbers count the built sections and not the model's list: model section 1 is the
    // first one built and gets number 0.
    EXPECT_EQ(QSListe[1].Sektra2Nr, 0);
    EXPECT_TRUE(Enthaelt(Texte(), "Der Stab ist horizontal und/oder vertikal verschieblich!"));
    // At least the free node and the sliding bar have to be reported. Further messages are
    // allowed, so the bound is not exact.
    EXPECT_GE(Texte().size(), 2u);
}

// Equal loads are a question and not an error. After a Yes the check goes on, can still return
// true and leaves no message besides the question.
TEST_F(SystemPruefungTest, DoppelteLastenMitJaGehtWeiter)
{
    M::Rahmen();
    M::Last(StabListe[1], Lastart::Moment, 3.0, 0.0, 1.5, 0.0);
    M::Last(StabListe[1], Lastart::Moment, 3.0, 0.0, 1.5, 0.0);
    dialoge.Antworte(platform::mrYes);
    EXPECT_TRUE(Pruefe());
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Information);
}

TEST_F(SystemPruefungTest, DoppelteLastenMitNeinEndetOhneWeitereMeldung)
{
    M::Rahmen();
    M::Knoten(8, 8); // a later fault is not reached
    M::Knotenlast(1, KnotenlastArt::Moment, 1.0);
    M::Knotenlast(1, KnotenlastArt::Moment, 1.0);
    dialoge.Antworte(platform::mrYes); // marking of the free node
    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(Pruefe());
    // The messages are the free node first and then the question about the equal loads, the same
    // order as the two scripted answers.
    EXPECT_EQ(Texte().size(), 2u);
    // The No ends the check before the sections are emptied, whereas a support fault alone would
    // let it go on to that step and build them.
    EXPECT_EQ(bib.Protokoll, (std::vector<std::string>{"LadeEinstellungen"}));
}

// Two different displacements, 1.0 and 2.0, are prescribed for the same node and direction in one
// load case. This must neither give a message nor set a mark if the load case is hidden or has the
// factor 0.
TEST_F(SystemPruefungTest, VorgabewegeVerborgenerLastfaelleZaehlenNicht)
{
    M::Rahmen();
    // The frame brings the load cases 0 and 1, so the hidden one becomes number 2 and the one
    // without a factor number 3, as the loop below expects.
    TLastfall& lf = LastfallListe.Add();
    lf.Anzeige = false;
    lf.RFaktor = 1.0;
    TLastfall& ohneFaktor = LastfallListe.Add();
    ohneFaktor.Anzeige = true;
    ohneFaktor.RFaktor = 0.0;
    for (int fall : {2, 3}) {
        M::Knotenlast(1, KnotenlastArt::VerschiebungX, 1.0, fall);
        M::Knotenlast(1, KnotenlastArt::VerschiebungX, 2.0, fall);
    }
    EXPECT_TRUE(Pruefe());
    EXPECT_TRUE(Texte().empty());
    EXPECT_EQ(KnotenListe[1].xT2, 0);
}

// A prescribed displacement or rotation sets the mark of its own direction at its node. Forces set
// none, and a mark left from before is cleared.
TEST_F(SystemPruefungTest, MarkenDerVorgabewege)
{
    M::Rahmen();
    M::Knotenlast(1, KnotenlastArt::VerschiebungX, 1.0);
    M::Knotenlast(2, KnotenlastArt::VerschiebungY, 1.0);
    M::Knotenlast(2, KnotenlastArt::Verdrehung, 1.0);
    M::Knotenlast(1, KnotenlastArt::KraftY, 1.0);
    // An old mark at a node without a prescribed rotation. If the check merely added marks, node 3
    // would still be treated as prescribed in the run.
    KnotenListe[3].rT2 = 1;
    EXPECT_TRUE(Pruefe());
    const auto marken = [](int k) {
        const TKnoten& n = KnotenListe[k];
        return std::vector<int>{n.xT2, n.yT2, n.rT2};
    };
    EXPECT_EQ(marken(1), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(marken(2), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(marken(3), (std::vector<int>{0, 0, 0}));
}

TEST_F(SystemPruefungTest, BenutzteLastverlaeufe)
{
    M::Rahmen();
    // Together with the history of the frame there are now six, numbered 0 to 5, so that each
    // source below can point to its own one.
    for (int i = 0; i < 5; ++i) StandardLastverlauf(LastverlaufListe.Add(), Berechnungsparameter.AnzLastschritte);
    LastverlaufListe[0].Benutzt = true;
    LastfallListe[1].Lastverlauf = 1;
    TLastfall& verborgen = LastfallListe.Add();
    // History 5 is referred to by this load case alone, apart from the dialogs' pointer, and
    // neither of them may make it count as used.
    verborgen.Lastverlauf = 5;
    AktLastfall = &LastfallListe[0];
    AktLastverlauf = &LastverlaufListe[5];
    Berechnungsparameter.LVSchwinden = 2;
    Berechnungsparameter.LVVorspannung = 3;
    // The creep setting counts from 1, with 0 for no history, whereas the shrinkage and prestress
    // settings are indices from 0. So 5 means history 4 here.
    Berechnungsparameter.LVKriechen = 5; // history 4
    EXPECT_TRUE(Pruefe());
    std::vector<bool> benutzt;
    for (const auto& h : LastverlaufListe) benutzt.push_back(h->Benutzt);
    // History 0 belongs to load case 0, which takes part in every run.
    EXPECT_EQ(benutzt, (std::vector<bool>{true, true, true, true, true, false}));
    // The dialogs' current load case and history stay.
    EXPECT_EQ(AktLastverlauf, &LastverlaufListe[5]);
    // A check that walks through the load cases by moving these global pointers would have to put
    // them back, or the dialogs would show another entry afterwards.
    EXPECT_EQ(AktLastfall, &LastfallListe[0]);
}

TEST_F(SystemPruefungTest, OhneKriechverlaufBleibenNurDieAnderen)
{
    M::Rahmen();
    StandardLastverlauf(LastverlaufListe.Add(), Berechnungsparameter.AnzLastschritte);
    // With load case 1 hidden, its reference to a history no longer counts. The marks have to come
    // from the other sources.
    LastfallListe[1].Anzeige = false;
    Berechnungsparameter.LVVorspannung = 1;
    EXPECT_TRUE(Pruefe());
    EXPECT_TRUE(LastverlaufListe[0].Benutzt); // shrinkage
    EXPECT_TRUE(LastverlaufListe[1].Benutzt); // prestress
}

// The library has to be loaded with settings and emptied before a section is built, and the
// working section with the step factors must exist before its linear stiffness is computed. The
// log fixes this order.
TEST_F(SystemPruefungTest, ReihenfolgeDerBibliotheksaufrufe)
{
    M::Rahmen();
    TQuerschnitt& q = M::Querschnitt(QSTyp::Stahlbeton, "SB");
    q.MaterialBeton = M::Baustoff(true);
    q.MaterialStahl = M::Baustoff(false);
    q.ExtraVar[15] = 1;
    q.Breite = 0.3; // a rectangle the calculation can use
    q.Hoehe = 0.5;
    StabListe[1].QNrA = StabListe[1].QNrE = 1;
    EXPECT_TRUE(Pruefe());
    EXPECT_EQ(bib.Protokoll, (std::vector<std::string>{"LadeEinstellungen", "LeereQuerschnitte", "BaueRechteck",
                                                       "Arbeitsquerschnitt 0", "LineareSteifigkeit 0"}));
    // Step factors of load step 1 of the default linear history with 10 steps; creep at 100 %.
    EXPECT_DOUBLE_EQ(bib.Arbeitsfaktoren.FaktorSchwinden, 0.1);
    EXPECT_DOUBLE_EQ(bib.Arbeitsfaktoren.FaktorVorspannung, 0.1);
    // No creep history is chosen, so creep acts in full from the first step, while shrinkage and
    // prestress follow history 0 with 1 / 10.
    EXPECT_DOUBLE_EQ(bib.Arbeitsfaktoren.FaktorKriechen, 1.0);
}

TEST_F(SystemPruefungTest, MehrereFehlerInEinemLauf)
{
    M::Rahmen();
    // Nodes 3 and 0 get a support turned by +10 and -10 degrees together with a support width, a
    // combination the check refuses for either sign of the angle.
    KnotenListe[3].alpha = 10.0;
    KnotenListe[3].yT = 1;
    KnotenListe[3].ABreiteY = 0.3;
    KnotenListe[0].alpha = -10.0;
    KnotenListe[0].ABreiteY = 0.3;
    M::Querschnitt(QSTyp::MkLinie, "MK");
    // The section has a name but no data, and bar 1 must use it for the check to look at it.
    StabListe[1].QNrA = StabListe[1].QNrE = 1;
    EXPECT_FALSE(Pruefe());
    ASSERT_EQ(Texte().size(), 3u);
    // The messages follow the order of the node list and not the order in which the faults were
    // set. The section fault comes after those of the nodes.
    EXPECT_EQ(Texte()[0].substr(0, 9), "Knoten 0 ");
    EXPECT_EQ(Texte()[1].substr(0, 9), "Knoten 3 ");
    EXPECT_EQ(Texte()[2].substr(0, 18), "Der Querschnitt MK");
}

// ---- Texts ----

TEST(SystemPruefungTexte, ListeVon50ZeichenBleibtGanz)
{
    std::vector<int> n;
    // 13 numbers with two digits take 26 characters and 12 separators of two take 24, together
    // exactly the 50 that still pass unshortened.
    for (int i = 10; i <= 22; ++i) n.push_back(i);
    const std::string liste = NummernListe(n);
    ASSERT_EQ(liste.size(), 50u);
    EXPECT_EQ(KuerzeListe(liste), liste);
    // One digit more makes 51 characters, the first length that is shortened. The result keeps
    // five numbers at each end and drops 15, 16 and 17.
    n[0] = 100;
    const std::string lang = NummernListe(n);
    ASSERT_EQ(lang.size(), 51u);
    EXPECT_EQ(KuerzeListe(lang), "100, 11, 12, 13, 14, . . . , 18, 19, 20, 21, 22");
}

TEST(SystemPruefungTexte, NummernListe)
{
    EXPECT_EQ(NummernListe({}), "");
    EXPECT_EQ(NummernListe({3}), "3");
    // The numbers keep the order in which they are given; the list is not sorted.
    EXPECT_EQ(NummernListe({0, 12, 5}), "0, 12, 5");
}

// Works on a single bar of its own and not on the global model. The language flag is global, so it
// is reset before and after each test; a test that switches to English cannot change the texts
// expected by the next one.
class DoppelteLastTexte : public ::testing::Test {
protected:
    void SetUp() override { SpracheEnglisch = false; }
    void TearDown() override { SpracheEnglisch = false; }
    // Appends a load to the bar. The defaults make two calls with the same kind equal in every
    // compared field, so a test passes just the values that should differ.
    TBelastung& Last(int typ, double w1 = 2.0, double w2 = 0.0, double xa = 1.25, double xe = -1.0, int lf = 1)
    {
        TBelastung& b = stab.Last1F.Add();
        b.Typ = typ;
        b.Wert1 = w1;
        b.Wert2 = w2;
        b.xAnfg = xa;
        b.xEnde = xe;
        b.Lastfall = lf;
        return b;
    }
    TStab stab;
};

// n equal loads give n(n-1)/2 lines, one for each pair: 1 line for two loads and 3 for three.
TEST_F(DoppelteLastTexte, ZweimalEinEintragDreimalDrei)
{
    Last(Lastart::EinzelkraftGlobalY);
    Last(Lastart::EinzelkraftGlobalY);
    const std::string zeile = "   Lastfall 1   Einzelkraft F = 2 kN bei x = 1,25 m\r\n";
    EXPECT_EQ(DoppelteStablasten(stab), zeile);
    Last(Lastart::EinzelkraftGlobalY);
    EXPECT_EQ(DoppelteStablasten(stab), zeile + zeile + zeile);
}

// Groups of equal loads interleaved: each load is listed once for every equal load after it, in
// the order of the list; a value that is not a number equals nothing, −0 equals +0.
TEST_F(DoppelteLastTexte, VerschraenkteGruppenInListenfolge)
{
    const double nan = std::nan("");
    for (double w : {1.0, 2.0, 1.0, 3.0, 2.0, 1.0, nan, nan, 0.0, -0.0}) Last(Lastart::EinzelkraftGlobalY, w);
    auto zeile = [](const char* f) { return std::string("   Lastfall 1   Einzelkraft F = ") + f + " kN bei x = 1,25 m\r\n"; };
    // The first 1 has two equals after it, the 2 one, the second 1 one and the 0 one, which gives
    // the order 1, 1, 2, 1, 0. The single 3 and the two NaN values give no line.
    EXPECT_EQ(DoppelteStablasten(stab), zeile("1") + zeile("1") + zeile("2") + zeile("1") + zeile("0"));

    platform::Sammlung<TKnotenlast> lasten;
    for (int knoten : {7, 3, 7, 3, 7, 5}) {
        TKnotenlast& k = lasten.Add();
        k.Typ = 1;
        k.KnNr = knoten;
        k.Lastfall = 2;
        k.Wert1 = 1.0;
    }
    auto knoten = [](int k) { return "Knoten " + std::to_string(k) + "    Lastfall 2   Kraft in x-Richtung   F.x = 1 kN\r\n"; };
    // Among the nodes 7, 3, 7, 3, 7, 5 the first 7 has two equals after it, the first 3 one and
    // the second 7 one. Node 5 occurs once and is not listed.
    EXPECT_EQ(DoppelteKnotenlasten(lasten), knoten(7) + knoten(7) + knoten(3) + knoten(7));
}

// Many equal loads (n of them are n(n-1)/2 pairs): the first entries as before, then one line
// with the number of the others; bar and nodal loads of one message share the bound.
TEST_F(DoppelteLastTexte, VieleGleicheLastenGebenDieErstenUndIhreZahl)
{
    // One row holds the numbers of equal bar and nodal loads, the lines expected for each and the
    // count left over. The left-over count has 64 bits, like the counter it is compared with.
    struct Fall { int staebe, knoten; std::int64_t stabzeilen, knotenzeilen, weitere; };
    // The bound is 25 lines. 7 bar loads give 21 pairs and fit, 8 give 28 and leave 3. 6 bar and 5
    // nodal loads give 15 + 10 = 25, exactly the bound without a rest. 7 and 5 give 21 + 10 = 31:
    // 4 nodal lines still fit and 6 remain.
    const Fall faelle[] = {
        {2, 0, 1, 0, 0},         {7, 0, 21, 0, 0},         {8, 0, 25, 0, 3},
        {0, 8, 0, 25, 3},        {6, 5, 15, 10, 0},        {7, 5, 21, 4, 6},
        {1000, 0, 25, 0, 499475}, {0, 4000, 0, 25, 7997975}, {1000, 1000, 25, 0, 998975},
    };
    const std::string stabzeile = "   Lastfall 1   Einzelkraft F = 2 kN bei x = 1,25 m\r\n";
    const std::string knotenzeile = "Knoten 7    Lastfall 2   Kraft in x-Richtung   F.x = 1 kN\r\n";
    for (const Fall& f : faelle) {
        // The bar belongs to the fixture and lives through the whole loop, so the loads of the
        // previous row have to go first.
        stab.Last1F.Clear();
        for (int i = 0; i < f.staebe; ++i) Last(Lastart::EinzelkraftGlobalY);
        platform::Sammlung<TKnotenlast> lasten;
        for (int i = 0; i < f.knoten; ++i) {
            TKnotenlast& k = lasten.Add();
            k.Typ = KnotenlastArt::KraftX;
            k.KnNr = 7;
            k.Lastfall = 2;
            k.Wert1 = 1.0;
        }
        // One bound is passed to both functions in turn. The bar loads come first and use up
        // lines, and the nodal loads get what is left; with a new bound for each call, 1000 and
        // 1000 loads would list 50 lines.
        Zeilenschranke z;
        std::string t = DoppelteStablasten(stab, z);
        t += DoppelteKnotenlasten(lasten, z);
        EXPECT_EQ(t, Mal(stabzeile, f.stabzeilen) + Mal(knotenzeile, f.knotenzeilen)) << f.staebe << " " << f.knoten;
        EXPECT_EQ(z.Weitere, f.weitere) << f.staebe << " " << f.knoten;
        const std::string rest = f.weitere ? "   . . . und " + std::to_string(f.weitere) + " weitere\r\n" : "";
        EXPECT_EQ(z.Rest(), rest);
        if (f.knoten == 0) {
            // The form without a bound uses one of its own and appends the closing line itself.
            // With bar loads alone both ways must therefore give the same text.
            EXPECT_EQ(DoppelteStablasten(stab), t + rest);
        }
        if (f.staebe == 0) {
            EXPECT_EQ(DoppelteKnotenlasten(lasten), t + rest);
        }
    }
    SpracheEnglisch = true;
    // Built directly with 12 further pairs, because the closing line depends on that count and the
    // language.
    const Zeilenschranke englisch{0, 12};
    EXPECT_EQ(englisch.Rest(), "   . . . and 12 more\r\n");
}

TEST_F(DoppelteLastTexte, NurGleicheLastenZaehlen)
{
    // Each later load differs from this one in a single field, so every one of these fields must
    // take part in the comparison for the result to stay empty.
    Last(Lastart::Moment);
    Last(Lastart::Moment, 2.0, 0.0, 1.25, -1.0, 2); // another load case
    Last(Lastart::Moment, 2.0, 0.0, 1.5);           // another place
    Last(Lastart::Moment, 2.5);                     // another value
    EXPECT_EQ(DoppelteStablasten(stab), "");
}

// One kind of bar load with its two values and the complete text expected for a pair of them in
// each language.
struct LastText {
    int typ;
    double w1, w2;
    const char* deutsch;
    const char* englisch;
};

// Takes the bar and the language reset from the fixture and the table row from the parameter
// interface.
class DoppelteLastArt : public DoppelteLastTexte, public ::testing::WithParamInterface<LastText> {};

TEST_P(DoppelteLastArt, Text)
{
    const LastText& t = GetParam();
    Last(t.typ, t.w1, t.w2);
    Last(t.typ, t.w1, t.w2);
    EXPECT_EQ(DoppelteStablasten(stab), t.deutsch);
    // The texts are made anew at each call, so switching the flag is enough and the same two loads
    // serve for both languages.
    SpracheEnglisch = true;
    EXPECT_EQ(DoppelteStablasten(stab), t.englisch);
}

// Values have at most four significant digits without trailing zeros: 0.12346 becomes 0,1235 and
// 12.0 becomes 12. Springs differ: the first value is the index of the spring and is shown plus 1,
// so 2.0 gives number 3, and the place has three fixed decimals.
INSTANTIATE_TEST_SUITE_P(
    Arten, DoppelteLastArt,
    ::testing::Values(
        LastText{Lastart::LinienlastGlobalX, -1.5, 0.25,
                 "   Lastfall 1   Linienlast f = -1,5 kN/m  fS = 0,25 kN/m/m\r\n",
                 "   Loadcase 1   line load  f = -1.5 kN/m  fS = 0.25 kN/m/m\r\n"},
        LastText{Lastart::EinzelkraftLokalSchraeg, 12.0, 30.0, "   Lastfall 1   Einzelkraft F = 12 kN bei x = 1,25 m\r\n",
                 "   Loadcase 1   Single Load F = 12 kN at x = 1.25 m\r\n"},
        LastText{Lastart::Moment, 0.12346, 0.0, "   Lastfall 1   Einzelmoment M = 0,1235 kNm bei x = 1,25 m\r\n",
                 "   Loadcase 1   Single Moment M = 0.1235 kNm at x = 1.25 m\r\n"},
        LastText{Lastart::Vordehnung, 0.5, -0.2,
                 "   Lastfall 1   Vordehnung / Vorkrümmung eps = 0,5 mm/m  k = -0,2 1/1000m\r\n",
                 "   Loadcase 1   Pre-strain / Pre-curvat. eps = 0.5 mm/m  k = -0.2 1/1000m\r\n"},
        // The spring number with 0 decimals keeps its leading blank.
        LastText{Lastart::Wegfeder, 2.0, 0.0, "   Wegfeder mit Feder-Nr  3  bei x =  1,250 m.\r\n",
                 "   Spring (deflection) No  3  at x =  1.250 m.\r\n"},
        LastText{Lastart::Drehfeder, 0.0, 0.0, "   Drehfeder mit Feder-Nr  1  bei x =  1,250 m.\r\n",
                 "   Spring (torsion) No  1  at x =  1.250 m.\r\n"},
        // A kind below 40 without a text gives its load-case header only; bedding gives nothing.
        LastText{Lastart::Verdrehung, 1.0, 0.0, "   Lastfall 1   ", "   Loadcase 1   "},
        LastText{Lastart::Bettung, 1.0, 0.0, "", ""}));

TEST_F(DoppelteLastTexte, KnotenlastenAllerArten)
{
    platform::Sammlung<TKnotenlast> lasten;
    // Two loads of each kind form one pair and so one entry. Kind 7 has no text of its own and
    // gives just the header, which is why the expected string ends with it and without a line
    // break.
    for (int typ = 1; typ <= 7; ++typ)
        for (int i = 0; i < 2; ++i) {
            TKnotenlast& k = lasten.Add();
            k.Typ = typ;
            k.KnNr = 4;
            k.Lastfall = 2;
            k.Wert1 = -1.0626;
        }
    const std::string kopf = "Knoten 4    Lastfall 2   ";
    EXPECT_EQ(DoppelteKnotenlasten(lasten), kopf + "Kraft in x-Richtung   F.x = -1,063 kN\r\n" + kopf +
                                                "Kraft in y-Richtung   F.y = -1,063 kN\r\n" + kopf +
                                                "Biegemoment   M = -1,063 kNm\r\n" + kopf +
                                                "Verschiebung in x-Richtung   w.x = -1,063 mm\r\n" + kopf +
                                                "Verschiebung in y-Richtung   w.y = -1,063 mm\r\n" + kopf +
                                                "Verdrehung   phi = -1,063 mrad\r\n" + kopf);
    SpracheEnglisch = true;
    const std::string head = "Node 4    Loadcase 2   ";
    EXPECT_EQ(DoppelteKnotenlasten(lasten), head + "Load in x-direction   F.x = -1.063 kN\r\n" + head +
                                                "Load in y-direction   F.y = -1.063 kN\r\n" + head +
                                                "Bending moment   M = -1.063 kNm\r\n" + head +
                                                "Displacement in x-direction   w.x = -1.063 mm\r\n" + head +
                                                "Displacement in y-direction   w.x = -1.063 mm\r\n" + head +
                                                "Torsion   phi = -1.063 mrad\r\n" + head);
}

// ---- A system of bars that nothing holds in x or y is refused before the run, naming the
// missing directions; supports, springs at an angle and prescribed displacements count. ----
struct LagerungsFall {
    // Becomes part of the test name, so it must be unique and consist of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    // A plain function pointer: the lambdas in the table may not capture anything and reach the
    // model through its global lists.
    void (*halte)(int a, int b); // the two end nodes of a single bar
    const char* fehlt;           // nullptr: held in both directions
};

class Gesamtlagerung : public SystemPruefungTest, public ::testing::WithParamInterface<LagerungsFall> {};

// A roller: a practically rigid spring in y, with x and the rotation left free.
void GesamtlagerungRolle(TKnoten& k)
{
    k.yS = 1e16;
    k.yT = 1;
}

TEST_P(Gesamtlagerung, FehlendeRichtungen)
{
    const int q = M::Linear();
    const int a = M::Knoten(0, 0), b = M::Knoten(4, 0);
    M::Stab(a, b, q);
    GetParam().halte(a, b);
    // The result is not compared, because a single bar on such supports may have other faults as
    // well. What counts is whether the message about the whole system appears.
    Pruefe();
    const std::string kopf = "Das System hat keine Auflager, Federn oder Weggrößen, die es in ";
    bool gefunden = false;
    for (const auto& t : Texte()) {
        if (t.find(kopf) == std::string::npos) continue;
        gefunden = true;
        // Stops here if the message comes for a system that is held; the next line would otherwise
        // append a null pointer to a string.
        ASSERT_NE(GetParam().fehlt, nullptr) << t;
        EXPECT_EQ(t, kopf + GetParam().fehlt + " halten.\r\nDie Berechnung kann daher nicht durchgeführt werden.");
    }
    // Covers the other direction too: a missing message fails the test when a direction was
    // expected.
    EXPECT_EQ(gefunden, GetParam().fehlt != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Gesamtlagerung,
    ::testing::Values(
        LagerungsFall{"OhneAuflager", [](int, int) {}, "x- und y-Richtung"},
        LagerungsFall{"NurRollenInY",
                      [](int a, int b) {
                          // Rollers at both ends stop the bar in y and against turning, but it can
                          // still slide along x.
                          GesamtlagerungRolle(KnotenListe[a]);
                          GesamtlagerungRolle(KnotenListe[b]);
                      },
                      "x-Richtung"},
        LagerungsFall{"GedrehteRolle",
                      [](int a, int b) {
                          GesamtlagerungRolle(KnotenListe[a]);
                          GesamtlagerungRolle(KnotenListe[b]);
                          // Turned by 30 degrees, the second roller also acts in x with the share
                          // sin 30 = 0.5. One inclined support is enough to hold the system in
                          // both directions.
                          KnotenListe[b].alpha = 30.0;
                      },
                      nullptr},
        LagerungsFall{"SenkrechteBettung",
                      [](int, int) {
                          FederListe.Add();
                          TBelastung& l = StabListe[0].Last1F.Add();
                          // The bar is horizontal, so bedding across its axis holds it in y and
                          // leaves x open.
                          l.Typ = Lastart::Bettung;
                          l.Wert1 = 1.0;
                      },
                      "x-Richtung"},
        LagerungsFall{"RolleUndVorgabewegX",
                      [](int a, int b) {
                          GesamtlagerungRolle(KnotenListe[a]);
                          GesamtlagerungRolle(KnotenListe[b]);
                          TKnotenlast& k = KnotenlastListe.Add();
                          // The prescribed displacement fixes x at this node and so replaces the
                          // missing support in that direction.
                          k.Typ = KnotenlastArt::VerschiebungX;
                          k.KnNr = a;
                          k.Wert1 = 1.0;
                          k.Lastfall = 1;
                      },
                      nullptr},
        LagerungsFall{"Eingespannt", [](int a, int) { KnotenListe[a].xS = KnotenListe[a].yS = KnotenListe[a].rS = 1e16; },
                      nullptr}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
