/*
 * Base fixture that resets the global engine and editor state before and after each test and
 * offers helpers to fill it. The helpers append to the global lists and return the new index,
 * which Polygon takes for its corners and material. Punkt sets only real coordinates, so
 * PixelRechnen must run before a test uses pixel positions.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Dialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace sektra2::test {

// A fresh library and editor with a new section, a drawing area of 400 × 300 pixels and
// scripted message boxes.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
        NeuerQuerschnitt();
        Ansicht.ZeichenBreite = 400;
        Ansicht.ZeichenHoehe = 300;
    }
    void TearDown() override
    {
        SetzeEditorZurueck();
        SetzeSektra2Zurueck();
    }

    static int Punkt(double y, double z, double flaeche = 0.0, int gruppe = 0)
    {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
        p.Flaeche = flaeche;
        p.BewGr = gruppe;
        return PktListe.Count() - 1;
    }
    // Polygon over existing points.
    static int Polygon(std::initializer_list<int> punkte, int matNr = 0, int querschnitt = 1)
    {
        auto g = std::make_unique<TGruppe>();
        g->MatNr = matNr;
        g->Polygonart = querschnitt;
        int n = 0;
        // Slot 0 holds the number of corners and the indices start at slot 1: three points give
        // {3, a, b, c}. The count must be in place before the polygon is closed.
        for (int i : punkte) g->NrPkt[static_cast<std::size_t>(++n)] = i;
        g->NrPkt[0] = n;
        g->Schliessen();
        GruppenListe.Add(std::move(g));
        return GruppenListe.Count() - 1;
    }
    static int Material(double eModul, bool beton)
    {
        TMaterial& m = BaustoffListe.Add();
        m.EModul = eModul;
        m.Beton = beton;
        m.Typ = 1;
        return BaustoffListe.Count() - 1;
    }
    // A fixed mapping: 0.01 m per pixel, origin at pixel (200, 150).
    static void Massstab()
    {
        Ansicht.MeterProPixelY = Ansicht.MeterProPixelZ = 0.01;
        Ansicht.UrsprungPixY = 200;
        Ansicht.UrsprungPixZ = -150;
        PixelRechnen();
    }

    platform::ScriptedDialogs dialoge;
    // Declared after the dialogs it refers to, so it is destroyed before them.
    platform::DialogeUmleitung umleitung{dialoge};
};

} // namespace sektra2::test
