/*
 * Builds a small frame in the global lists whose selected loads agree in some values and differ in
 * others, so that tests can tell a common value from a mixed one. SetUp fills the lists in
 * dependency order: nodes, then bars that refer to them, then loads on both. Last and Knotenlast
 * append selected loads, and LastVon finds one again by bar and kind. Aufnahme copies the model
 * into a Bild, and comparing two such copies, taken before and after an action, shows whether
 * anything recorded has changed. Message boxes are scripted for the life of the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/Stablaenge.h"

namespace rahmex::test {

// A portal frame with loads, springs and bedding of every kind, two of each selected kind
// differing by less than the tolerance in one value and clearly in another.
// Nodes 0 (0, 0), 1 (0, 4), 2 (6, 4), 3 (6, 0); bars 0 (0–1), 1 (1–2), 2 (2–3); sections 1
// and 2; spring laws 1 to 3; user load cases 1 and 2.
class EigenschaftenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        for (int i = 0; i < 3; ++i) LastfallListe.Add().Anzeige = true;
        for (const char* n : {"A", "B"}) QSListe.Add().Name = n;
        for (const char* n : {"F1", "F2", "F3"}) FederListe.Add().Name = n;
        const double xy[4][2] = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
        for (const auto& p : xy) {
            TKnoten& k = KnotenListe.Add();
            k.xReal = p[0];
            k.yReal = p[1];
        }
        // Both feet have the same kinds of support but different spring values in x, 1000 and
        // 2000; in y they agree.
        KnotenListe[0].xT = KnotenListe[3].xT = 1;
        KnotenListe[0].xS = 1000;
        KnotenListe[3].xS = 2000;
        KnotenListe[0].yT = KnotenListe[3].yT = 2;
        KnotenListe[0].yS = KnotenListe[3].yS = 1e16;
        KnotenListe[0].Lagertyp = KnotenListe[3].Lagertyp = 3;
        KnotenListe[3].alpha = 5e-7;
        for (int s = 0; s < 3; ++s) {
            TStab& b = StabListe.Add();
            b.KnA = s;
            b.KnE = s + 1;
            for (int j = 1; j <= 3; ++j) b.TypAnf[j] = b.TypEnd[j] = 1;
            // Needs the end nodes to be set and gives lengths of 4, 6 and 4.
            SetLength(b, KnotenListe);
        }
        StabListe[2].QNrE = 1;
        Last(1, 4, -10, 0, 0, -1, 1);
        // Differs from the load on bar 1 by 5e-8 in the first value, but by 1 in the second.
        Last(0, 4, -10.00000005, 1, 0, -1, 1);
        Last(1, 14, 0, -5, 2, 0, 1);
        // Kinds 13 and 14 form a pair with nearly the same start, 2 and 2.00000005, but different
        // values.
        Last(2, 13, 3, 0, 2.00000005, 0, 1);
        Last(0, 31, 0.2, 0.1, 0, -1, 2);
        Last(1, 31, 0.2, 0.3, 0, -1, 2);
        // The pair of kind 41 shares its second value, 30, and differs in the first; the pair of
        // kind 43 is the other way round.
        Last(0, 41, 0, 30, 1, 1, 0);
        Last(2, 41, 1, 30, 1, 1, 0);
        Last(0, 43, 1.5, 0, 0, 0, 0);
        Last(2, 43, 1.5, 90, 0, 0, 0);
        Knotenlast(1, 1, 5, 1);
        // The values agree within 5e-8, while node, kind and load case all differ.
        Knotenlast(2, 2, 5.00000005, 2);
        Knotenlast(2, 4, 1, 1);
        Knotenlast(1, 5, 2, 1);
    }
    void TearDown() override { SetzeGlobalsZurueck(); }

    static TBelastung& Last(int stab, int typ, double w1, double w2, double xa, double xe, int lf)
    {
        TBelastung& b = StabListe[stab].Last1F.Add();
        b.Typ = typ;
        b.Wert1 = w1;
        b.Wert2 = w2;
        b.xAnfg = xa;
        b.xEnde = xe;
        b.Lastfall = lf;
        b.Selected = true;
        return b;
    }
    static void Knotenlast(int knoten, int typ, double w, int lf)
    {
        TKnotenlast& k = KnotenlastListe.Add();
        k.KnNr = knoten;
        k.Typ = typ;
        k.Wert1 = w;
        k.Lastfall = lf;
        k.Selected = true;
    }
    // The first selected load of a kind range on a bar.
    static TBelastung& LastVon(int stab, int typ)
    {
        // Searches in the order of adding, so the first load of exactly this kind is returned.
        for (int j = 0; j < StabListe[stab].Last1F.Count(); ++j)
            if (StabListe[stab].Last1F[j].Typ == typ) return StabListe[stab].Last1F[j];
        // Marks the test as failed and carries on; the bar's first load is returned only to have
        // something to refer to, so the bar needs at least one.
        ADD_FAILURE() << "keine Last " << typ << " auf Stab " << stab;
        return StabListe[stab].Last1F[0];
    }

    // Everything the dialogs may change, compared bit for bit.
    struct Bild {
        // Holds copies, so later changes to the global lists do not reach it. Equality has no
        // tolerance: even a change of 5e-8 makes two pictures differ.
        std::vector<TKnoten> knoten;
        std::vector<TKnotenlast> knotenlasten;
        std::vector<std::vector<TBelastung>> lasten;
        std::vector<std::vector<double>> staebe;
        int lastfaelle = 0;
        bool operator==(const Bild&) const = default;
    };
    static Bild Aufnahme()
    {
        Bild b;
        for (int i = 0; i < KnotenListe.Count(); ++i) b.knoten.push_back(KnotenListe[i]);
        for (int i = 0; i < KnotenlastListe.Count(); ++i) b.knotenlasten.push_back(KnotenlastListe[i]);
        for (int i = 0; i < StabListe.Count(); ++i) {
            const TStab& s = StabListe[i];
            std::vector<TBelastung> l;
            for (int j = 0; j < s.Last1F.Count(); ++j) l.push_back(s.Last1F[j]);
            b.lasten.push_back(l);
            // Of each bar only these twelve numbers are recorded; a change to another field would
            // go unnoticed.
            b.staebe.push_back({double(s.KnA), double(s.KnE), s.LGes, double(s.QNrA), double(s.QNrE),
                                double(s.StabTyp), double(s.TypAnf[1]), double(s.TypAnf[2]), double(s.TypAnf[3]),
                                double(s.TypEnd[1]), double(s.TypEnd[2]), double(s.TypEnd[3])});
        }
        // Only the number of load cases is kept, not their contents.
        b.lastfaelle = LastfallListe.Count();
        return b;
    }

    // Has to be declared before umleitung, which refers to it: members are created in this order
    // and destroyed in reverse.
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

} // namespace rahmex::test
