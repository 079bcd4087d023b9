/*
 * Exercises the list logic of the results form with no window involved: a list of TSavedErg and an
 * ErgebnisformZustand go in, and the returned panel contents, the changed state and the changed
 * marks are checked. Fuelle builds the list, whose Aktiv marks carry the selection, while the
 * state carries the scroll position and the loaded set. FuelleErgebnisform combines both and may
 * move ErsterSatz, so a test that steps through the list calls it after each new selection. Sets
 * are counted from 0 in the state and from 1 in panels and titles.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Sammlung.h"
#include "rahmex/model/ErgebnisformZustand.h"

namespace rahmex::test {
namespace {

// n sets titled "Satz 1" .. "Satz n", dated "Tag 1" .., set `aktiv` (0-based) selected, -1 none.
void Fuelle(platform::Sammlung<TSavedErg>& l, int n, int aktiv)
{
    // Earlier entries have to go first, so that index i and title number i + 1 stay in step.
    l.Clear();
    for (int i = 0; i < n; ++i) {
        TSavedErg& s = l.Add();
        s.Bezeichnung = "Satz " + std::to_string(i + 1);
        s.Berechnet_am = "Tag " + std::to_string(i + 1);
        s.Gespeichert = 1;
        s.Aktiv = i == aktiv ? 1 : 0;
    }
}

// erster and aktiv are 0-based, erwPanel is 1-based. erwBelegt may exceed felder, because panels
// below the visible ones are filled as long as sets remain: 10 sets shown from index 2 give 8
// enabled panels although only 4 are visible.
struct FuellFall {
    const char* name;
    int n, felder, erster, aktiv;
    bool sichtbar;
    int erwErster;    // set in panel 1 afterwards (0-based)
    // Number of sets less visible panels, but not below 0: 10 - 4 = 6, while 2 sets in 3 panels
    // give 0.
    int erwMax;       // scroll bar maximum
    // Selected index less first index plus 1, for example 4 - 2 + 1 = 3.
    int erwPanel;     // panel of the selected set, 0 when not shown
    int erwBelegt;    // enabled panels
};

class Fuellung : public ::testing::TestWithParam<FuellFall> {};

TEST_P(Fuellung, PanelsScrollbalkenUndAuswahl)
{
    const FuellFall& f = GetParam();
    platform::Sammlung<TSavedErg> l;
    Fuelle(l, f.n, f.aktiv);
    ErgebnisformZustand z;
    z.AnzahlFelder = f.felder;
    z.ErsterSatz = f.erster;
    const auto r = FuelleErgebnisform(z, l, f.sichtbar);
    // Stops the case here when nothing was returned, since r is dereferenced from here on.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(z.ErsterSatz, f.erwErster);
    EXPECT_EQ(r->ScrollPos, f.erwErster);
    EXPECT_EQ(r->ScrollMax, f.erwMax);
    EXPECT_EQ(r->GewaehltesPanel, f.erwPanel);
    for (int k = 1; k <= ErgebnisPanelAnzahl; ++k) {
        const PanelInhalt& p = r->Panels[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(p.Aktiv, k <= f.erwBelegt) << "panel " << k;
        if (k <= f.erwBelegt) {
            // A 0-based first index plus a 1-based panel gives the 1-based set number directly: 6
            // + 1 = 7.
            const int nr = f.erwErster + k;
            EXPECT_EQ(p.Nummer, nr);
            EXPECT_EQ(p.Titel, "Satz " + std::to_string(nr));
            EXPECT_EQ(p.Datum, "Tag " + std::to_string(nr));
        } else {
            // A disabled panel must carry neither title nor date; its Nummer is left unchecked.
            EXPECT_TRUE(p.Titel.empty());
            EXPECT_TRUE(p.Datum.empty());
        }
    }
}

// In ZuWeitGescrollt a start at index 8 would fill only two of four panels, so the first index
// falls to 10 - 4 = 6 and the set at index 9 lands in panel 4. In FuenfSaetzeAchtFelder it falls
// from 3 to 0, because all five sets fit.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Fuellung,
    ::testing::Values(
        // 10 sets in 4 panels, none marked: the last counts as selected and comes into view (7..10).
        FuellFall{"ZehnSaetzeLetzterSichtbar", 10, 4, 0, -1, true, 6, 6, 4, 4},
        // selected set before the first shown one becomes the first.
        FuellFall{"AuswahlDavor", 10, 4, 5, 2, true, 2, 6, 1, 8},
        // without scrolling into view the selected set may stay hidden.
        FuellFall{"OhneSichtbarBleibtVersteckt", 10, 4, 0, 7, false, 0, 6, 0, 8},
        // the first shown set moves back so that the panels stay filled.
        FuellFall{"ZuWeitGescrollt", 10, 4, 8, 9, false, 6, 6, 4, 4},
        FuellFall{"ZweiSaetzeDreiFelder", 2, 3, 0, -1, true, 0, 0, 2, 2},
        FuellFall{"FuenfSaetzeAchtFelder", 5, 8, 3, 0, true, 0, 0, 1, 5},
        FuellFall{"EinSatz", 1, 3, 0, 0, true, 0, 0, 1, 1},
        FuellFall{"MitteSichtbar", 12, 5, 2, 4, true, 2, 7, 3, 8}),
    [](const auto& i) { return std::string(i.param.name); });

// An empty list yields no contents and leaves the scroll position alone, even one that points past
// the end. Callers must therefore test the result before using it, and must expect -1 as "no set"
// from both index functions.
TEST(Ergebnisform, OhneSaetzeGeschiehtNichts)
{
    platform::Sammlung<TSavedErg> l;
    ErgebnisformZustand z;
    z.ErsterSatz = 2;
    EXPECT_FALSE(FuelleErgebnisform(z, l, true).has_value());
    EXPECT_EQ(z.ErsterSatz, 2);
    EXPECT_EQ(GewaehlterSatz(l), -1);
    EXPECT_EQ(NachbarSatz(l, 1), -1);
}

// NachbarSatz stops at the ends instead of wrapping: nine presses lead from index 0 to 9 and the
// other three change nothing. Refilling after each press is what carries the scroll position along
// in z.
TEST(Ergebnisform, RunterBisZumZehntenSatzZeigtSiebenBisZehn)
{
    platform::Sammlung<TSavedErg> l;
    Fuelle(l, 10, 0);
    ErgebnisformZustand z;
    z.AnzahlFelder = 4;
    for (int i = 0; i < 12; ++i) { // more presses than sets: the last one stays selected
        WaehleSatz(l, NachbarSatz(l, +1));
        ASSERT_TRUE(FuelleErgebnisform(z, l, true).has_value());
    }
    EXPECT_EQ(GewaehlterSatz(l), 9);
    const auto r = FuelleErgebnisform(z, l, true);
    EXPECT_EQ(r->Panels[0].Nummer, 7);
    EXPECT_EQ(r->Panels[3].Nummer, 10);
    EXPECT_EQ(r->GewaehltesPanel, 4);
    // and back up to the first set
    for (int i = 0; i < 12; ++i) {
        WaehleSatz(l, NachbarSatz(l, -1));
        ASSERT_TRUE(FuelleErgebnisform(z, l, true).has_value());
    }
    EXPECT_EQ(GewaehlterSatz(l), 0);
    EXPECT_EQ(z.ErsterSatz, 0);
}

// Selecting a set must also take the mark from the one selected before. The sum over Aktiv would
// be 2 if set 2 kept its mark.
TEST(Ergebnisform, NurEinSatzIstAktiv)
{
    platform::Sammlung<TSavedErg> l;
    Fuelle(l, 4, 1);
    WaehleSatz(l, 3);
    int aktiv = 0;
    for (const auto& s : l) aktiv += s->Aktiv;
    EXPECT_EQ(aktiv, 1);
    EXPECT_EQ(l[3].Aktiv, 1);
}

struct HoehenFall {
    int hoehe, felder;
};

class Hoehe : public ::testing::TestWithParam<HoehenFall> {};

// The expected count is (height - 44) / 40 rounded down: 203 gives 3 and 204 gives 4.
TEST_P(Hoehe, FelderNachHoehe) { EXPECT_EQ(FelderFuerHoehe(GetParam().hoehe), GetParam().felder); }

// Most values come in pairs one pixel apart around a step, so an error of one in the division or
// in the 44 pixels shows up.
INSTANTIATE_TEST_SUITE_P(Grenzen, Hoehe,
                         ::testing::Values(HoehenFall{164, 3}, HoehenFall{203, 3}, HoehenFall{204, 4},
                                           HoehenFall{243, 4}, HoehenFall{244, 5}, HoehenFall{283, 5},
                                           HoehenFall{284, 6}, HoehenFall{300, 6}, HoehenFall{323, 6},
                                           HoehenFall{324, 7}, HoehenFall{326, 7}, HoehenFall{363, 7},
                                           HoehenFall{364, 8}));

TEST(Ergebnisform, HoeheRastetAufGanzePanels)
{
    // 300 pixels hold six panels; six panels of 40 pixels plus 44 are 284 pixels.
    EXPECT_EQ(GerasteteHoehe(FelderFuerHoehe(300)), 284);
    // the limits of the window are three and eight whole panels
    EXPECT_EQ(GerasteteHoehe(3), 164);
    EXPECT_EQ(GerasteteHoehe(8), 364);
    // Snapping must be stable: a height already snapped gives the same number of panels again.
    // Otherwise a window would change size each time its height is snapped.
    for (int f = 3; f <= 8; ++f) {
        EXPECT_EQ(FelderFuerHoehe(GerasteteHoehe(f)), f) << f;
        // last panel: top 4 + 40 (f - 1), 41 high; the bar ends 5 pixels above its bottom
        EXPECT_EQ(ScrollUnterkante(f), 40 * f) << f;
    }
}

struct KlickFall {
    const char* name;
    bool fensterOffen;
    int geladen, panel;
    KlickFolge erwFolge;
    int erwGeladen, erwAktiv;
};

// ErsterSatz is 1 throughout, so panel p stands for index 1 + p - 1. The selection follows a click
// on a filled panel whether the window is open or not, but GeladenerSatz changes only in the case
// where the window is open.
class Klick : public ::testing::TestWithParam<KlickFall> {};

TEST_P(Klick, WaehltUndLaedt)
{
    const KlickFall& f = GetParam();
    platform::Sammlung<TSavedErg> l;
    Fuelle(l, 5, 0);
    ErgebnisformZustand z;
    z.ErsterSatz = 1;
    z.GeladenerSatz = f.geladen;
    EXPECT_EQ(PanelKlick(z, l, f.panel, f.fensterOffen), f.erwFolge);
    EXPECT_EQ(z.GeladenerSatz, f.erwGeladen);
    EXPECT_EQ(GewaehlterSatz(l), f.erwAktiv);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Klick,
    ::testing::Values(
        // panel 2 shows set 3 (index 2)
        KlickFall{"OffenSchonGeladen", true, 2, 2, KlickFolge::Nichts, 2, 2},
        KlickFall{"OffenAndererSatz", true, 0, 2, KlickFolge::Laden, 2, 2},
        KlickFall{"GeschlossenLaedtUndZeigt", false, 2, 2, KlickFolge::LadenUndZeigen, 2, 2},
        KlickFall{"GeschlossenLaesstGeladenenSatz", false, 0, 4, KlickFolge::LadenUndZeigen, 0, 4},
        // panel 6 would show set 7, which does not exist
        KlickFall{"LeeresPanel", true, 0, 6, KlickFolge::Nichts, 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// GeladenerSatz is still 0 after the first click, because a click with the window closed leaves it
// alone. Comparing the second click with that field only would answer Nichts, and set 1 would not
// load.
TEST(Ergebnisform, GeladenerSatzNachGeschlossenemFensterWirdBeimOeffnenNichtVerwechselt)
{
    // Set 3 loaded with the results window closed, which opens it; then set 1 must load.
    platform::Sammlung<TSavedErg> l;
    Fuelle(l, 3, -1);
    ErgebnisformZustand z;
    EXPECT_EQ(PanelKlick(z, l, 3, false), KlickFolge::LadenUndZeigen);
    EXPECT_EQ(PanelKlick(z, l, 1, true), KlickFolge::Laden);
    EXPECT_EQ(z.GeladenerSatz, 0);
}

// Four sets; set 3 clicked with the results window closed, then deleted: set 1 follows.
TEST(Ergebnisform, LoeschenNachKlickBeiGeschlossenemFensterWaehltDenGeladenenSatz)
{
    platform::Sammlung<TSavedErg> l;
    Fuelle(l, 4, -1);
    ErgebnisformZustand z;
    EXPECT_EQ(PanelKlick(z, l, 3, false), KlickFolge::LadenUndZeigen);
    EXPECT_EQ(z.AngezeigterSatz, 2);
    EXPECT_EQ(z.GeladenerSatz, 0);
    l.Delete(2);
    // The choice rests on GeladenerSatz (0) and not on AngezeigterSatz (2), which now names a
    // different set. The count passed is the one after the deletion.
    EXPECT_EQ(SatzNachLoeschen(z, l.Count()), 0);
}

// With the first set at index 3 and four visible panels, indices 3 to 6 map to panels 1 to 4.
// Everything before, after or negative gives 0.
TEST(Ergebnisform, PanelVonSatz)
{
    ErgebnisformZustand z;
    z.ErsterSatz = 3;
    z.AnzahlFelder = 4;
    const int erwartet[] = {0, 0, 0, 1, 2, 3, 4, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(PanelVonSatz(z, i), erwartet[i]) << i;
    EXPECT_EQ(PanelVonSatz(z, -1), 0);
}

struct TitelFall {
    const char* name;
    std::string alt, eingabe;
    bool erwGeaendert;
    std::string erwTitel;
};

class Titel : public ::testing::TestWithParam<TitelFall> {};

// The placeholder in t proves that the output stays untouched when the title does not change, so
// erwTitel is ignored in those cases.
TEST_P(Titel, NeuerTitel)
{
    TSavedErg s;
    s.Bezeichnung = GetParam().alt;
    std::string t = "unberuehrt";
    EXPECT_EQ(NeuerTitel(s, GetParam().eingabe, t), GetParam().erwGeaendert);
    EXPECT_EQ(t, GetParam().erwGeaendert ? GetParam().erwTitel : "unberuehrt");
}

// Needed for "ä", which is more than one byte in UTF-8 and so cannot be repeated with the fill
// constructor of std::string.
std::string Wiederhole(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// Blanks and tabs at the ends are cut before comparing, and a title of blanks only counts as a
// change to an empty one. The limit is 100 characters, not bytes: 101 umlauts shrink to 100
// without splitting one.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Titel,
    ::testing::Values(TitelFall{"Gleich", "Lastfall 1", "Lastfall 1", false, ""},
                      TitelFall{"GleichNachTrimmen", "Lastfall 1", "  Lastfall 1 \t", false, ""},
                      TitelFall{"Neu", "Lastfall 1", " Wind von links ", true, "Wind von links"},
                      TitelFall{"Leer", "Lastfall 1", "   ", true, ""},
                      TitelFall{"HundertZeichen", "x", Wiederhole("a", 120), true, Wiederhole("a", 100)},
                      TitelFall{"HundertUmlaute", "x", Wiederhole("ä", 101), true, Wiederhole("ä", 100)}),
    [](const auto& i) { return std::string(i.param.name); });

// The index passed is 0-based and printed plus 1, and title and date are trimmed. The two
// languages differ in form too: the German text closes with a question after a blank line, the
// English one ends with the date and no line break.
TEST(Ergebnisform, LoeschFrage)
{
    TSavedErg s;
    s.Bezeichnung = "  Eigengewicht + Wind  ";
    s.Berechnet_am = " 13.12.2026 16:21 ";
    EXPECT_EQ(LoeschFrage(s, 2, false), "Soll der markierte Ergebnis-Datensatz\r\n\r\n"
                                        "     Nr. 3\r\n"
                                        "     Eigengewicht + Wind\r\n"
                                        "     13.12.2026 16:21\r\n"
                                        "\r\n"
                                        "gelöscht werden?");
    EXPECT_EQ(LoeschFrage(s, 0, true), "Delete selected record of results\r\n\r\n"
                                       "     No. 1\r\n"
                                       "     Eigengewicht + Wind\r\n"
                                       "     13.12.2026 16:21");
}

// The result is the smaller of the loaded index and the last remaining one: loaded 5 with 2 sets
// left gives 1. With none left this becomes -1.
TEST(Ergebnisform, SatzNachLoeschen)
{
    ErgebnisformZustand z;
    struct {
        int geladen, anzahl, erwartet;
    } const faelle[] = {{1, 3, 1}, {3, 3, 2}, {0, 1, 0}, {5, 2, 1}, {0, 0, -1}};
    for (const auto& f : faelle) {
        z.GeladenerSatz = f.geladen;
        EXPECT_EQ(SatzNachLoeschen(z, f.anzahl), f.erwartet) << f.geladen << " " << f.anzahl;
    }
}

} // namespace
} // namespace rahmex::test
