// Linear stiffness of time-dependent sections per load step.
#include <gtest/gtest.h>

#include "PruefBibliothek.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Dispatcher.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/ZeitabhaengigeSteifigkeit.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

// Runs main-thread work at once and counts the blocking calls.
class ZaehlenderDispatcher : public platform::Dispatcher {
public:
    int Aufrufe = 0;
    // Posted work runs at once and is left out of the count, so the counter shows just the calls
    // that wait for their result.
    void Post(std::function<void()> f) override { f(); }
    void Aufrufen(const std::function<void()>& f) override
    {
        ++Aufrufe;
        f();
    }
};

// Keeps its own sections, bars, load cases and histories and passes them to the functions as
// arguments. Schritt plays one load step: it derives the step factors and updates the stiffnesses
// with them.
class ZeitabhaengigeSteifigkeit : public ::testing::Test {
protected:
    void SetUp() override
    {
        SpracheEnglisch = false;
        // The previous dispatcher is kept and put back in TearDown, because this one is a member
        // and ends with the fixture.
        vorher_ = platform::SetzeHauptThread(&dispatcher);
        par.AnzLastschritte = 4;
        TLastverlauf& linear = verlaeufe.Add();
        linear.LastschrittTyp = Verlaufsform::Linear;
        TLastverlauf& quadratisch = verlaeufe.Add();
        quadratisch.LastschrittTyp = Verlaufsform::Quadratisch;
        // Needs the shapes and the number of steps set above. With 4 steps the linear history
        // gives 0.25, 0.5, 0.75 and 1.
        BerechneLastverlaeufe(verlaeufe, par.AnzLastschritte);
        lastfaelle.Add();
    }
    void TearDown() override { platform::SetzeHauptThread(vorher_); }

    // Adds a section that meets the three conditions for an update: reinforced concrete, in use
    // and marked with v = 1. The number is the one in the library and need not match the index in
    // the list.
    TQuerschnitt& Markiert(int nr, double epsS, double phi)
    {
        TQuerschnitt& q = qs.Add();
        q.Typ = QSTyp::Stahlbeton;
        q.Name = "Q" + std::to_string(qs.Count() - 1);
        q.Benutzt = true;
        q.v = 1;
        q.Sektra2Nr = nr;
        q.ExtraVar[2] = epsS;
        q.ExtraVar[3] = phi;
        return q;
    }
    Schrittfaktoren Faktoren(int j) { return SetLoadFactors(j, lastfaelle, verlaeufe, par); }
    // The flag for suppressed questions is a member and is handed on from step to step, so an
    // answer in step 1 still holds in step 3.
    bool Schritt(int j) { return SetLinStiffnessV(qs, staebe, Faktoren(j), fehlerAlle, bib); }

    ZaehlenderDispatcher dispatcher;
    platform::Dispatcher* vorher_ = nullptr;
    platform::ScriptedDialogs dialoge;
    // Must stay below the dialogs it is built from, since members are constructed in the order of
    // their declaration.
    platform::DialogeUmleitung umleitung{dialoge};
    platform::Sammlung<TQuerschnitt> qs;
    platform::Sammlung<TStab> staebe;
    platform::Sammlung<TLastfall> lastfaelle;
    platform::Sammlung<TLastverlauf> verlaeufe;
    TBerechnungsparameter par{};
    PruefBibliothek bib;
    bool fehlerAlle = false;
};

// Each section misses exactly one condition, the mark, the use or the type, and each bar lacks
// either the mark or the haunch. One missing condition is enough to skip the library.
TEST_F(ZeitabhaengigeSteifigkeit, OhneMarkenKeinAufruf)
{
    TQuerschnitt& q = Markiert(0, 0.0, 0.0);
    q.v = 0;
    Markiert(1, 0.0, 0.0).Benutzt = false;
    Markiert(2, 0.0, 0.0).Typ = QSTyp::Bemessung;
    TStab& s = NeuerStab(staebe);
    s.QNrA = 0;
    s.QNrE = 1; // haunched but not marked
    TStab& gerade = NeuerStab(staebe);
    gerade.v = 1; // marked but prismatic
    EXPECT_TRUE(Schritt(1));
    EXPECT_TRUE(bib.Protokoll.empty());
}

TEST_F(ZeitabhaengigeSteifigkeit, FolgtDenSchrittfaktorenDerLastverlaeufe)
{
    // Shrinkage follows history 0 (linear), creep history 1 (quadratic).
    par.LVSchwinden = 0;
    // The creep setting counts from 1, so 2 selects history 1.
    par.LVKriechen = 2;
    bib.Anzahl = 4;
    TQuerschnitt& q = Markiert(3, -0.5, 2.0);
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(j);
        ASSERT_TRUE(Schritt(j));
        const double t = j / 4.0;
        EXPECT_DOUBLE_EQ(bib.Arbeitsfaktoren.FaktorSchwinden, t);
        EXPECT_DOUBLE_EQ(bib.Arbeitsfaktoren.FaktorKriechen, t * t);
        // In step 2, t is 0.5 and the creep factor 0.25, so the stiffness is 4000 / (1 + 0.25 * 2)
        // = 2667. In step 4 it falls to 4000 / 3 = 1333.
        EXPECT_DOUBLE_EQ(q.EI_p, 4000.0 / (1.0 + t * t * 2.0));
        EXPECT_DOUBLE_EQ(q.vEps0, -0.5 * t);
        EXPECT_EQ(q.v, 1);
    }
    // Two calls in each of the four steps, the working section before the stiffness that is
    // computed from it.
    EXPECT_EQ(bib.Protokoll.size(), 8u);
    EXPECT_EQ(bib.Protokoll[0], "Arbeitsquerschnitt 3");
    EXPECT_EQ(bib.Protokoll[1], "LineareSteifigkeit 3");
}

TEST_F(ZeitabhaengigeSteifigkeit, BibliothekOhneEigenspannungBleibtMarkiert)
{
    TQuerschnitt& q = Markiert(0, 0.0, 0.0); // the stand-in reports v = 0
    Markiert(1, 0.0, 0.0);
    EXPECT_TRUE(Schritt(1));
    // The mark of a section outlives a report of v = 0. If it were taken over, step 2 would skip
    // the section although its factors have changed.
    EXPECT_EQ(q.v, 1);
    EXPECT_TRUE(Schritt(2));
    EXPECT_EQ(bib.Protokoll, (std::vector<std::string>{"Arbeitsquerschnitt 0", "LineareSteifigkeit 0",
                                                       "Arbeitsquerschnitt 1", "LineareSteifigkeit 1",
                                                       "Arbeitsquerschnitt 0", "LineareSteifigkeit 0",
                                                       "Arbeitsquerschnitt 1", "LineareSteifigkeit 1"}));
}

TEST_F(ZeitabhaengigeSteifigkeit, AlleUnterdruecktWeitereFragenBisZurNaechstenRechnung)
{
    Markiert(0, 0.0, 0.0);
    Markiert(1, 0.0, 0.0);
    bib.SteifigkeitScheitert = true;
    dialoge.Antworte(platform::mrAll);
    // Three steps with two sections fail six times, but the answer All to the first question
    // covers the other five, and the steps still return true.
    for (int j = 1; j <= 3; ++j) EXPECT_TRUE(Schritt(j));
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].knoepfe, platform::Knopf::Ja | platform::Knopf::Nein | platform::Knopf::Alle);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    EXPECT_EQ(dialoge.Protokoll()[0].text.substr(0, 84),
              "Die Steifigkeitswerte des gering beanspruchten Querschnitts wurden falsch ermittelt!");
    // Step 1 of 4 on the linear history, so 25 %.
    EXPECT_NE(dialoge.Protokoll()[0].text.find("    Faktor für Schwinden = 25 %\r\n"), std::string::npos);
    EXPECT_EQ(dispatcher.Aufrufe, 1); // the box runs on the main thread
    EXPECT_TRUE(fehlerAlle);
    fehlerAlle = false; // a new calculation asks again
    // Yes covers a single failure, so the two sections need two answers, which makes three boxes
    // with the first one.
    dialoge.Antworte(platform::mrYes);
    dialoge.Antworte(platform::mrYes);
    EXPECT_TRUE(Schritt(1));
    EXPECT_EQ(dialoge.Protokoll().size(), 3u);
}

TEST_F(ZeitabhaengigeSteifigkeit, NeinEndetSofort)
{
    Markiert(0, 0.0, 0.0);
    TQuerschnitt& zweiter = Markiert(1, 0.0, 0.0);
    TStab& s = NeuerStab(staebe);
    s.QNrA = 0;
    s.QNrE = 1;
    s.v = 1;
    bib.SteifigkeitScheitert = true;
    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(Schritt(2));
    // The log ends with the failed call of the first section. The second section and the marked
    // haunch come after it and keep their initial zeros.
    EXPECT_EQ(bib.Protokoll, (std::vector<std::string>{"Arbeitsquerschnitt 0", "LineareSteifigkeit 0"}));
    EXPECT_EQ(zweiter.EI_p, 0.0);
    EXPECT_EQ(s.PolynomVoute[1], 0.0);
}

TEST_F(ZeitabhaengigeSteifigkeit, VoutenMitSchrittfaktoren)
{
    // The mark is taken back so that the sections themselves are skipped and the log shows the
    // haunch alone.
    Markiert(4, 0.0, 0.0).v = 0;
    Markiert(7, 0.0, 0.0).v = 0;
    TStab& markiert = NeuerStab(staebe);
    markiert.QNrA = 0;
    markiert.QNrE = 1;
    markiert.v = 1;
    TStab& frei = NeuerStab(staebe);
    frei.QNrA = 1;
    frei.QNrE = 0;
    // The value of v that the library reports for a haunch; 1 keeps the bar marked for the next
    // step.
    bib.VouteV = 1;
    EXPECT_TRUE(Schritt(2));
    EXPECT_EQ(bib.Protokoll, std::vector<std::string>{"VouteSteifigkeit 4 7"});
    EXPECT_DOUBLE_EQ(markiert.PolynomVoute[2], 407.0 + 2.0 * 1.0); // creep at 100 %
    bib.VouteV = 0; // the library finds no prestrain any more
    EXPECT_TRUE(Schritt(3));
    // Unlike a section, a bar takes over the reported v = 0. Step 4 therefore makes no call, and
    // the log stays at the two entries of steps 2 and 3.
    EXPECT_EQ(markiert.v, 0);
    EXPECT_TRUE(Schritt(4));
    EXPECT_EQ(bib.Protokoll.size(), 2u);
}

} // namespace
} // namespace rahmex::test
