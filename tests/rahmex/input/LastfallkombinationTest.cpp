// Combination expressions and terms texts, the renumbering of load cases and combinations,
// the load-case window's choices and the load-case boxes, without a window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "platform/core/SchreiberLE.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/LastfallAuswahl.h"
#include "rahmex/input/Lastfallbearbeitung.h"
#include "rahmex/input/Lastfallkombination.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellSchreiber.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex::test {
namespace {

// Shared fixture: the tested functions work on global lists and settings, so a test builds its
// load cases, loads and combinations with the helpers here, makes its calls and then reads the
// same globals. Message boxes are diverted to a scripted object that hands out answers queued
// beforehand and records the texts.
class LastfallTest : public ::testing::Test {
protected:
    void SetUp() override { Zuruecksetzen(); }
    void TearDown() override { Zuruecksetzen(); }
    // Runs before and after a test because several tests switch SpracheEnglisch or raise
    // UndoAnzahl and leave them so; the next one expects German texts and a counter of 0.
    static void Zuruecksetzen()
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
    }

    // Load case 0 and user load cases 1..n named A, B, C, …
    static void Lastfaelle(int n)
    {
        // Load case 0 must be added first: then the list index equals the load case number, and
        // the list holds n + 1 entries. Lastfaelle(4) gives Count() 5 with "A" at index 1.
        LastfallListe.Add();
        for (int i = 1; i <= n; ++i) {
            TLastfall& lf = LastfallListe.Add();
            lf.Name = std::string(1, static_cast<char>('A' + i - 1));
        }
    }
    static TLFKombi& Kombi(const KombiTerme& t, const std::string& name = {})
    {
        TLFKombi& k = LFKombiListe.Add();
        SetzeTerme(k, t);
        k.Name = name;
        return k;
    }
    // One bar load and one nodal load on each of the given load cases.
    static void Lasten(const std::vector<int>& faelle)
    {
        KnotenListe.Add();
        KnotenListe.Add().xReal = 1.0;
        TStab& s = NeuerStab(StabListe);
        s.KnE = 1;
        for (int lf : faelle) {
            TBelastung& b = s.Last1F.Add();
            b.Lastfall = lf;
            // The values carry the original load case number, times 10 for the bar load and times
            // 100 for the nodal load. After a renumbering they still tell where a load came from:
            // 30 on load case 2 was on load case 3.
            b.Wert1 = lf * 10.0;
            TKnotenlast& k = KnotenlastListe.Add();
            k.Lastfall = lf;
            k.Wert1 = lf * 100.0;
        }
    }
    static std::vector<int> StablastFaelle()
    {
        std::vector<int> r;
        for (const auto& b : StabListe[0].Last1F) r.push_back(b->Lastfall);
        return r;
    }
    static std::vector<std::uint8_t> Modellbytes()
    {
        platform::SchreiberLE w;
        SchreibeModell(w, GlobalesModell(), SystemBezeichnung);
        return w.Nimm();
    }

    // Must stay declared before the redirection: members are built in this order and destroyed in
    // reverse, so the redirection is gone before the object it was given.
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

// One parser case. An empty optional means that the text must be refused; an empty KombiTerme
// means that it is accepted but leaves no terms, as "LF1-LF1" does.
struct Ausdruck {
    bool englisch;
    const char* text;
    std::optional<KombiTerme> terme;
};

class KombiParser : public LastfallTest, public ::testing::WithParamInterface<Ausdruck> {};

TEST_P(KombiParser, LiestAusdruck)
{
    const Ausdruck& a = GetParam();
    // Set before parsing because the accepted load case word depends on it: "LF1" is valid in
    // German and refused in English, while "L1" works in both.
    SpracheEnglisch = a.englisch;
    const std::optional<KombiTerme> t = LiesKombination(a.text);
    ASSERT_EQ(t.has_value(), a.terme.has_value()) << a.text;
    if (t) {
        EXPECT_EQ(t->LF, a.terme->LF) << a.text;
        ASSERT_EQ(t->F.size(), a.terme->F.size());
        for (std::size_t i = 0; i < t->F.size(); ++i) EXPECT_DOUBLE_EQ(t->F[i], a.terme->F[i]) << a.text;
    }
}

const KombiTerme GZT{{1, 2}, {1.35, 1.5}};
const std::optional<KombiTerme> Fehler;

// Terms on the same load case are added and the result is sorted: "LF2+LF1+0.5*LF2" gives 1.0 for
// 1 and 1.0 + 0.5 = 1.5 for 2. A sum of zero drops the term. Characters typed twice in a row are
// forgiven in "LLF1 ++ 1..5*LF2", a dangling operator is not. "LF7" passes although the load case
// list is empty here, so the parser does not check that a load case exists.
INSTANTIATE_TEST_SUITE_P(
    Ausdruecke, KombiParser,
    ::testing::Values(
        // German
        Ausdruck{false, "1.35*LF1+1.5*LF2", GZT}, Ausdruck{false, "LF2*1,5 + 1,35*LF1", GZT},
        Ausdruck{false, "1,35*L1 + 1,5*L2", GZT}, Ausdruck{false, "LF1+LF1", KombiTerme{{1}, {2.0}}},
        Ausdruck{false, "LF1-LF1", KombiTerme{}}, Ausdruck{false, "LF3-LF3", KombiTerme{}},
        Ausdruck{false, "LF2+LF1+0.5*LF2", KombiTerme{{1, 2}, {1.0, 1.5}}},
        Ausdruck{false, "-LF1", KombiTerme{{1}, {-1.0}}}, Ausdruck{false, "lf1", KombiTerme{{1}, {1.0}}},
        Ausdruck{false, "LLF1 ++ 1..5*LF2", KombiTerme{{1, 2}, {1.0, 1.5}}},
        Ausdruck{false, "LF7", KombiTerme{{7}, {1.0}}}, Ausdruck{false, "LF1+", Fehler},
        Ausdruck{false, "*LF1", Fehler}, Ausdruck{false, "LF1*", Fehler}, Ausdruck{false, "+-LF1", Fehler},
        // A bare factor would name load case 0, "f*n" drops a digit: both refused.
        Ausdruck{false, "1.5", Fehler}, Ausdruck{false, "LF1+1.5", Fehler}, Ausdruck{false, "1.5*12", Fehler},
        Ausdruck{false, "LF0", Fehler}, Ausdruck{false, "2*LF", Fehler}, Ausdruck{false, "LF99999999999", Fehler},
        Ausdruck{false, "LF1LF2", Fehler},
        // A factor is a number as typed: no letter inside, no second decimal point.
        Ausdruck{false, "1,3x5*LF1", Fehler}, Ausdruck{false, "1.3.5*LF1", Fehler}, Ausdruck{false, "abc*LF1", Fehler},
        Ausdruck{false, "LF1*1,5F", Fehler},
        // English
        Ausdruck{true, "LC1+LC2", KombiTerme{{1, 2}, {1.0, 1.0}}}, Ausdruck{true, "1.35*LC1+1.5*LC2", GZT},
        Ausdruck{true, "LC2*1.5+1.35*L1", GZT}, Ausdruck{true, "LF1", Fehler}, Ausdruck{true, "LC1+", Fehler},
        Ausdruck{true, "*LC1", Fehler}, Ausdruck{true, "1.5", Fehler}, Ausdruck{true, "1.5*12", Fehler}));

TEST_F(LastfallTest, TermTextInBeidenSprachen)
{
    TLFKombi a;
    SetzeTerme(a, GZT);
    TLFKombi b;
    SetzeTerme(b, KombiTerme{{3, 4}, {-1.0, -0.5}});
    // A factor of 1 is left out but its sign stays, so -1.0 prints as "-LF3". The caller passes
    // the load case word, while the decimal sign follows SpracheEnglisch. The trailing blank
    // belongs to the text.
    EXPECT_EQ(TermText(a, "LF"), "1,35*LF1 + 1,5*LF2 ");
    EXPECT_EQ(TermText(b, "LF"), "-LF3 - 0,5*LF4 ");
    EXPECT_EQ(TermText(a, "L"), "1,35*L1 + 1,5*L2 ");
    SpracheEnglisch = true;
    EXPECT_EQ(TermText(a, "LC"), "1.35*LC1 + 1.5*LC2 ");
    EXPECT_EQ(TermText(b, "LC"), "-LC3 - 0.5*LC4 ");
}

// The expression field gets the terms text with "L"; applying it gives the same terms.
TEST_F(LastfallTest, RundgangTermtextFeldUebernehmen)
{
    Lastfaelle(4);
    for (bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        for (const KombiTerme& t : {GZT, KombiTerme{{1, 3, 4}, {-1.0, 0.25, -2.125}}, KombiTerme{{2}, {1.0}}}) {
            LFKombiListe.Clear();
            Kombi(t);
            const std::string feld = platform::Trimme(TermText(LFKombiListe[0], "L"));
            ASSERT_EQ(WendeKombinationAn(0, feld, ""), KombiErgebnis::Uebernommen) << feld;
            EXPECT_EQ(TermeVon(LFKombiListe[0]), t) << feld;
        }
    }
}

TEST_F(LastfallTest, ListeneintraegeDesEditors)
{
    Lastfaelle(2);
    TLFKombi& k = Kombi(GZT, "  Grenzzustand ");
    // The number is right-aligned to two places and the name trimmed. "(leer)" appears while
    // Belegt is false; otherwise nothing takes its place, which leaves two blanks before the
    // bracket.
    EXPECT_EQ(KombiEditorEintrag(1, k), "LFK  1:  1,35*LF1 + 1,5*LF2 (leer) [Grenzzustand]");
    k.Belegt = true;
    EXPECT_EQ(KombiEditorEintrag(1, k), "LFK  1:  1,35*LF1 + 1,5*LF2  [Grenzzustand]");
    TLastfall lf;
    lf.Name = "Eigengewicht";
    lf.Belegt = true;
    EXPECT_EQ(LastfallEditorEintrag(3, lf), "  *        3 Eigengewicht");
    lf.Anzeige = true;
    lf.Belegt = false;
    EXPECT_EQ(LastfallEditorEintrag(12, lf), "      *   12 Eigengewicht");
    SpracheEnglisch = true;
    EXPECT_EQ(KombiEditorEintrag(12, k), "LCC 12:  1.35*LC1 + 1.5*LC2  [Grenzzustand]");
}

TEST_F(LastfallTest, VerworfenerAusdruckLaesstModellUnveraendert)
{
    Lastfaelle(3);
    Kombi(GZT, "GZT");
    const std::vector<std::uint8_t> vorher = Modellbytes();
    const int undo = UndoAnzahl;
    // Target 0 would overwrite the existing combination, -1 would append a new one; a refused text
    // must leave no trace on either path, undo counter included.
    for (int ziel : {0, -1}) {
        EXPECT_EQ(WendeKombinationAn(ziel, "LF1+1.5", "X"), KombiErgebnis::Fehler);
        EXPECT_EQ(Modellbytes(), vorher);
    }
    EXPECT_EQ(UndoAnzahl, undo);
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>(2, "Die Eingabe der Lastfallkombination ist fehlerhaft !")));
}

TEST_F(LastfallTest, NeueKombinationHaengtLastfaelleAn)
{
    Lastfaelle(3);
    // "LF7" names a load case beyond the three present, so 4 to 7 are appended: with load case 0
    // the list then has 8 entries. Combination and load cases together make one undo step.
    EXPECT_EQ(WendeKombinationAn(-1, "LF7+LF1", "  Bezeichnung LFK "), KombiErgebnis::Uebernommen);
    ASSERT_EQ(LFKombiListe.Count(), 1);
    EXPECT_FALSE(LFKombiListe[0].Anzeige);
    EXPECT_EQ(LFKombiListe[0].Name, "");
    EXPECT_EQ(LastfallListe.Count(), 8);
    EXPECT_FALSE(LastfallListe[7].Anzeige);
    EXPECT_EQ(UndoAnzahl, 1);
}

// Load case 2 of 4 holds loads and is deleted after the question.
TEST_F(LastfallTest, LastfallZweiVonVierLoeschen)
{
    Lastfaelle(4);
    Lasten({1, 2, 3, 4});
    LastfallListe[3].Anzeige = true;
    LastfallListe[4].Anzeige = false;
    // Deleting load case 2 cuts this combination to its second term, whose load case 4 becomes 3.
    // The next combination loses its one term and disappears.
    Kombi(KombiTerme{{2, 4}, {1.0, 1.0}});
    Kombi(KombiTerme{{2}, {1.0}});
    dialoge.Antworte(platform::mrYes);
    ASSERT_TRUE(LoescheLastfallImEditor(2));
    ASSERT_EQ(dialoge.Protokoll().size(), 1U);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Lastfall 2 ist belegt!\r\n\r\nSollen alle Lasten in diesem Lastfall\r\n"
                                           "und der Lastfall selber gelöscht werden?");
    EXPECT_EQ(StablastFaelle(), (std::vector<int>{1, 2, 3}));
    // 30 = 3 · 10: the load now in second place came from load case 3, so the load of 2 was
    // removed and not just renumbered.
    EXPECT_DOUBLE_EQ(StabListe[0].Last1F[1].Wert1, 30.0);
    ASSERT_EQ(KnotenlastListe.Count(), 3);
    EXPECT_EQ(KnotenlastListe[2].Lastfall, 3);
    EXPECT_DOUBLE_EQ(KnotenlastListe[2].Wert1, 400.0);
    ASSERT_EQ(LFKombiListe.Count(), 1);
    EXPECT_EQ(TermeVon(LFKombiListe[0]), (KombiTerme{{3}, {1.0}}));
    ASSERT_EQ(LastfallListe.Count(), 4);
    EXPECT_EQ(LastfallListe[2].Name, "C");
    EXPECT_TRUE(LastfallListe[2].Anzeige);
    EXPECT_FALSE(LastfallListe[3].Anzeige);
    EXPECT_EQ(UndoAnzahl, 1);
}

TEST_F(LastfallTest, NeinLaesstBelegtenLastfallStehen)
{
    Lastfaelle(2);
    Lasten({2});
    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(LoescheLastfallImEditor(2));
    EXPECT_EQ(LastfallListe.Count(), 3);
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_FALSE(LoescheLastfallImEditor(1));
}

TEST_F(LastfallTest, LoescheLastfaelleBehaeltLetztenLastfall)
{
    Lastfaelle(2);
    Lasten({2});
    LastfallListe[1].Anzeige = true;
    LastfallListe[2].Anzeige = true;
    Kombi(KombiTerme{{1, 2}, {1.0, 2.0}});
    // Both user load cases are marked as shown. A goes; B stays as the last one although it is
    // marked too, and moves to number 1 together with its load and its factor 2.0.
    LoescheLastfaelle();
    ASSERT_EQ(LastfallListe.Count(), 2);
    EXPECT_EQ(LastfallListe[1].Name, "B");
    EXPECT_EQ(StablastFaelle(), (std::vector<int>{1}));
    EXPECT_EQ(TermeVon(LFKombiListe[0]), (KombiTerme{{1}, {2.0}}));

    // The only user load case, shown and empty, stays; terms on it go.
    LastfallListe.Clear();
    StabListe.Clear();
    KnotenlastListe.Clear();
    LFKombiListe.Clear();
    Lastfaelle(1);
    LastfallListe[1].Anzeige = true;
    Kombi(KombiTerme{{1}, {1.0}});
    LoescheLastfaelle();
    EXPECT_EQ(LastfallListe.Count(), 2);
    EXPECT_EQ(LFKombiListe.Count(), 0);
}

TEST_F(LastfallTest, LastfallNachObenVerschieben)
{
    Lastfaelle(3);
    // Two loads on load case 2 check that numbers are swapped in one go: {1, 2, 2, 3} becomes {2,
    // 1, 1, 3}. Renumbering 2 to 1 first and then each 1 to 2 would merge both load cases.
    Lasten({1, 2, 2, 3});
    Kombi(KombiTerme{{1, 2}, {1.0, 2.0}});
    AenderungsStatus = 0;
    // The position counts from 0 and leaves out load case 0, so 1 means load case 2; the return
    // value is its new position.
    EXPECT_EQ(VerschiebeLastfall(1, -1), 0);
    EXPECT_EQ(StablastFaelle(), (std::vector<int>{2, 1, 1, 3}));
    EXPECT_EQ(TermeVon(LFKombiListe[0]), (KombiTerme{{1, 2}, {2.0, 1.0}}));
    EXPECT_EQ(LastfallListe[1].Name, "B");
    EXPECT_EQ(LastfallListe[2].Name, "A");
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(AenderungsStatus, 1);
    // The first cannot move up, the last not down.
    EXPECT_EQ(VerschiebeLastfall(0, -1), 0);
    EXPECT_EQ(VerschiebeLastfall(2, 1), 2);
    EXPECT_EQ(UndoAnzahl, 1);
}

TEST_F(LastfallTest, KombinationVerschieben)
{
    Lastfaelle(2);
    Kombi(KombiTerme{{1}, {1.0}}, "eins");
    Kombi(KombiTerme{{2}, {1.0}}, "zwei");
    AenderungsStatus = 0;
    EXPECT_EQ(VerschiebeLFKombi(0, 1), 1);
    EXPECT_EQ(LFKombiListe[0].Name, "zwei");
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_EQ(VerschiebeLFKombi(1, 1), 1);
}

TEST_F(LastfallTest, KombinationenLoeschenFragtErst)
{
    Lastfaelle(2);
    Kombi(GZT);
    Kombi(GZT);
    Kombi(GZT, "bleibt");
    dialoge.Antworte(platform::mrYes);
    // The indices refer to the list before the deletion. If entry 0 were removed first and index 1
    // then used as it stands, it would hit "bleibt", which has moved up from 2 to 1.
    EXPECT_TRUE(LoescheKombinationen({0, 1}));
    EXPECT_EQ(dialoge.Texte().back(), "Sollen die 2 markierten Lastfallkombinationen wirklich gelöscht werden?");
    ASSERT_EQ(LFKombiListe.Count(), 1);
    EXPECT_EQ(LFKombiListe[0].Name, "bleibt");
}

// Load-case window: load cases 1 and 3 chosen, the focus on entry 3.
TEST_F(LastfallTest, LastfaelleEinsUndDreiWaehlen)
{
    Lastfaelle(3);
    Kombi(GZT).Anzeige = true;
    LastfallFensterInhalt inhalt = LastfallFensterFuellen();
    // Flags and focus count the entries from 0 without load case 0, so focus 2 makes load case 3
    // the current one.
    WaehleLastfaelle({true, false, true}, 2, inhalt);
    EXPECT_TRUE(LastfallListe[1].Anzeige);
    EXPECT_FALSE(LastfallListe[2].Anzeige);
    EXPECT_TRUE(LastfallListe[3].Anzeige);
    EXPECT_FALSE(LFKombiListe[0].Anzeige);
    EXPECT_EQ(AktLastfallNr, 3);
    EXPECT_EQ(inhalt.AktKombi, -1);
    EXPECT_EQ(inhalt.LabelLFK, "Lastfallkombinationen");
    // Without a current entry the current load case stays.
    WaehleLastfaelle({false, true, false}, -1, inhalt);
    EXPECT_EQ(AktLastfallNr, 3);
    EXPECT_TRUE(LastfallListe[2].Anzeige);
}

TEST_F(LastfallTest, KombinationGZTWaehlen)
{
    Lastfaelle(3);
    LastfallListe[1].Name = "Eigengewicht";
    // Loads on 3 alone give that entry its star, while the combination of load cases 1 and 2 still
    // reads "(leer)".
    Lasten({3});
    Kombi(GZT, "GZT");
    LastfallFensterInhalt inhalt = LastfallFensterFuellen();
    EXPECT_EQ(inhalt.Kombis, (std::vector<std::string>{"LFK 1 : 1,35*LF1 + 1,5*LF2  (leer)"}));
    EXPECT_EQ(inhalt.Lastfaelle[2], "* LF 3 - C");
    WaehleKombination(0, inhalt);
    // Choosing a combination puts the factor in front of its load cases, with two decimals,
    // whereas the combination's own text keeps "1,5". A load case outside it keeps the plain
    // entry.
    EXPECT_EQ(inhalt.Lastfaelle, (std::vector<std::string>{"1,35 * LF1 - Eigengewicht", "1,50 * LF2 - B", "* LF 3 - C"}));
    EXPECT_EQ(inhalt.Gewaehlt, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(inhalt.LabelLFK, "LFK 1: GZT");
    EXPECT_TRUE(inhalt.LabelHervorgehoben);
    EXPECT_EQ(LabelLFKBeschriftung(), "LFK 1: GZT");
    EXPECT_EQ(AktLastfallNr, 1);
    EXPECT_TRUE(LFKombiListe[0].Anzeige);
    SchreibeLastfallEintraege(inhalt);
    EXPECT_EQ(inhalt.Lastfaelle[0], "  LF 1 - Eigengewicht");
}

// A language switch with GZT chosen: the entries, the combination's entry and its label are
// written anew in English; the choice and the current load case (set elsewhere since) stay.
TEST_F(LastfallTest, SprachwechselBeschriftetKombinationNeu)
{
    Lastfaelle(3);
    LastfallListe[1].Name = "Eigengewicht";
    Kombi(GZT, "GZT");
    LastfallFensterInhalt inhalt = LastfallFensterFuellen();
    WaehleKombination(0, inhalt);
    // Set after the choice, so that a relabelling which chose the combination again would show up:
    // it would put the current load case back to 1.
    AktLastfallNr = 3;
    SpracheEnglisch = true;
    BeschrifteLastfallFenster(inhalt);
    EXPECT_EQ(inhalt.Lastfaelle, (std::vector<std::string>{"1.35 * LC1 - Eigengewicht", "1.50 * LC2 - B", "  LC 3 - C"}));
    EXPECT_EQ(inhalt.Gewaehlt, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(inhalt.Kombis, (std::vector<std::string>{"LCC 1 : 1.35*LC1 + 1.5*LC2  (empty)"}));
    EXPECT_EQ(inhalt.AktKombi, 0);
    EXPECT_EQ(inhalt.LabelLFK, "LCC 1: GZT");
    EXPECT_EQ(LabelLFKBeschriftung(), "LCC 1: GZT");
    EXPECT_EQ(AktLastfallNr, 3);
    EXPECT_TRUE(LFKombiListe[0].Anzeige);
    EXPECT_TRUE(LastfallListe[1].Anzeige && LastfallListe[2].Anzeige && !LastfallListe[3].Anzeige);
    // Without a chosen combination: the plain entries and the plain label.
    LFKombiListe[0].Anzeige = false;
    // The label text is a global of its own, which setting Anzeige directly does not touch, so
    // both are cleared to reach the state without a choice.
    LabelLFKText.clear();
    BeschrifteLastfallFenster(inhalt);
    EXPECT_EQ(inhalt.AktKombi, -1);
    EXPECT_EQ(inhalt.Lastfaelle[0], "  LC 1 - Eigengewicht");
    EXPECT_EQ(inhalt.LabelLFK, "Loadcase-Combination");
}

TEST_F(LastfallTest, FuellenWaehltGezeigteKombinationWieder)
{
    Lastfaelle(2);
    Kombi(KombiTerme{{1}, {1.0}}, "eins");
    Kombi(KombiTerme{{2}, {1.0}}, "zwei").Anzeige = true;
    const LastfallFensterInhalt inhalt = LastfallFensterFuellen();
    EXPECT_EQ(inhalt.AktKombi, 1);
    EXPECT_EQ(inhalt.LabelLFK, "LFK 2: zwei");
    EXPECT_EQ(AktLastfallNr, 2);
    EXPECT_EQ(inhalt.Gewaehlt, (std::vector<bool>{false, true}));
    EXPECT_EQ(inhalt.Kombis[1], "LFK 2 : LF2  (leer)");
}

TEST_F(LastfallTest, UmbenennenIstEinSchritt)
{
    Lastfaelle(2);
    BenenneLastfall(2, "  Wind von links ");
    EXPECT_EQ(LastfallListe[2].Name, "Wind von links");
    EXPECT_EQ(UndoAnzahl, 1);
}

struct BoxFall {
    LastfallBoxArt art;
    int akt;
    int auswahl;
    const char* erster;
};

class LastfallBoxTest : public LastfallTest, public ::testing::WithParamInterface<BoxFall> {};

TEST_P(LastfallBoxTest, Vorauswahl)
{
    const BoxFall& f = GetParam();
    Lastfaelle(4);
    LastfallListe[2].Name.clear();
    AktLastfallNr = f.akt;
    const LastfallBox box = FuelleLastfallBox(f.art);
    EXPECT_EQ(box.Auswahl, f.auswahl);
    EXPECT_EQ(box.Eintraege.front(), f.erster);
    // These two kinds put an extra line in front, which moves load case n from row n - 1 to row n.
    const int vorne = f.art == LastfallBoxArt::Eigenschaft || f.art == LastfallBoxArt::Aufforderung ? 1 : 0;
    ASSERT_EQ(box.Eintraege.size(), 4U + vorne);
    EXPECT_EQ(box.Eintraege[1 + vorne], "LF 2");
    EXPECT_EQ(box.Eintraege[2 + vorne], f.art == LastfallBoxArt::Kurz ? "LF 3" : "LF 3 - C");
}

// Load case 3 is row 2, or row 3 behind an extra line. A current number beyond the four load
// cases, 9, falls back to the last row, and 0 selects nothing (-1).
INSTANTIATE_TEST_SUITE_P(
    Varianten, LastfallBoxTest,
    ::testing::Values(BoxFall{LastfallBoxArt::Erzeugung, 3, 2, "LF 1 - A"}, BoxFall{LastfallBoxArt::Kurz, 3, 2, "LF 1"},
                      BoxFall{LastfallBoxArt::Eigenschaft, 3, 3, "    "},
                      BoxFall{LastfallBoxArt::Aufforderung, 3, 3, "Bitte Lastfall auswählen"},
                      BoxFall{LastfallBoxArt::Erzeugung, 9, 3, "LF 1 - A"},
                      BoxFall{LastfallBoxArt::Eigenschaft, 9, 4, "    "},
                      BoxFall{LastfallBoxArt::Erzeugung, 0, -1, "LF 1 - A"}));

TEST_F(LastfallTest, NeuImErzeugungsdialog)
{
    Lastfaelle(3);
    AktLastfallNr = 1;
    EXPECT_EQ(NeuerLastfallFuerDialog(), 4);
    // The new load case also becomes the current one, which is why row 3 is preselected below
    // although the test began with load case 1.
    EXPECT_EQ(AktLastfall, &LastfallListe[4]);
    const LastfallBox box = FuelleLastfallBox(LastfallBoxArt::Erzeugung);
    EXPECT_EQ(box.Eintraege.back(), "LF 4");
    EXPECT_EQ(box.Auswahl, 3);
    // Creating a load case from the dialog stores no undo step of its own.
    EXPECT_EQ(UndoAnzahl, 0);
}

} // namespace
} // namespace rahmex::test
