#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {

// An empty global model with load case 0 and user load cases 1 and 2, German texts and
// scripted message boxes.
class AssistentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        for (int i = 0; i < 3; ++i) LastfallListe.Add().Anzeige = i > 0;
    }
    void TearDown() override { SetzeGlobalsZurueck(); }

    static int Knoten(double x, double y)
    {
        TKnoten& k = KnotenListe.Add();
        k.xReal = x;
        k.yReal = y;
        return KnotenListe.Count() - 1;
    }
    // A bar between two new nodes; its stored length is left stale (0).
    static TStab& Stab(double xa, double ya, double xe, double ye, bool markiert = true)
    {
        const int a = Knoten(xa, ya), e = Knoten(xe, ye);
        TStab& s = NeuerStab(StabListe);
        s.KnA = a;
        s.KnE = e;
        s.Selected = markiert;
        return s;
    }
    static TQuerschnitt& Querschnitt(const char* name, double gewicht)
    {
        TQuerschnitt& q = QSListe.Add();
        q.Name = name;
        q.Typ = 1;
        q.ExtraVar[25] = gewicht;
        return q;
    }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

} // namespace rahmex::test
