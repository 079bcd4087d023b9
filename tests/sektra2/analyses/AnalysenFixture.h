#pragma once

#include "EditorFixture.h"
#include "TestMaterialien.h"

#include "sektra2/engine/TextAusgabe.h"

#include <numbers>

namespace sektra2::test {

// The editor fixture with helpers for sections in the editor's lists.
class AnalysenTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetzeTextausgabe(&texte);
    }
    void TearDown() override
    {
        SetzeTextausgabe(nullptr);
        EditorTest::TearDown();
    }
    static int Baustoff(TMaterial m)
    {
        EditorBaustoffListe.Add(std::make_unique<TMaterial>(std::move(m)));
        return EditorBaustoffListe.Count() - 1;
    }
    // Rectangle y0..y1 × z0..z1 of material m (a recess when solid is false).
    static int Rechteck(double y0, double z0, double y1, double z1, int m, bool solid = true)
    {
        const int a = Punkt(y0, z0), b = Punkt(y1, z0), c = Punkt(y1, z1), d = Punkt(y0, z1);
        return solid ? Polygon({a, b, c, d}, m, 1) : Polygon({a, d, c, b}, m, 0);
    }
    // A bar group (group 0 of the plain points made first).
    static int Gruppe(int m)
    {
        if (BewGrListe.Leer()) BewGrListe.Add().MatNr = -1;
        BewGrListe.Add().MatNr = m;
        return BewGrListe.Count() - 1;
    }
    // Elastic, ideally plastic steel of yield stress fy (kN/m²) reached at ey (mm/m).
    static TMaterial Plastisch(double fy, double ey)
    {
        return testmat::Parabel(false, -fy, -ey, 1.0, -fy, -25.0, fy, ey, 1.0, fy, 25.0);
    }
    static void Last(double N, double My, double Mz)
    {
        AktLast->N = N;
        AktLast->My = My;
        AktLast->Mz = Mz;
    }

    AufzeichnendeTextSenke texte;
};

} // namespace sektra2::test
