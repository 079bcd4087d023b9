/*
 * Lets the tests run the Mini-CAD core without a window. The double overrides the calls that the
 * core makes to its window and stores what arrived, so a test can read it afterwards. The fixture
 * registers the double for each test, sets a round scale and puts the earlier window back at the
 * end.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "MausFixture.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/MiniCAD.h"

namespace rahmex::test {

// The Mini-CAD core with the window's side recorded.
class MiniCADDouble : public TMiniCAD {
public:
    // The -1 in cursor and zeilen means that no call has come yet, since 0 is a real argument:
    // switching a tool off paints cursor 0.
    int hochs = 0, cursor = -1, fokus = 0, zeilen = -1, aenderungen = 0;
    bool voll = false, xFelder = true, haken = false, reihenfolge = false;

protected:
    void ZeilenGeaendert() override { ++aenderungen; }
    void Hoehe(bool v) override { voll = v; }
    void KnoepfeHoch() override { ++hochs; }
    void ZeilenSichtbar(int n, bool x) override { zeilen = n, xFelder = x; }
    void ReihenfolgeFreigabe(bool an) override { reihenfolge = an; }
    void PaintCursor(int n) override { cursor = n; }
    void FokusHauptfenster() override { ++fokus; }
    void AnzeigeHaken(bool an) override { haken = an; }
};

// Mouse editing and a registered Mini-CAD core; 100 pixels per metre, y = 0 at pixel 400.
class MiniCADTest : public MausTest {
protected:
    void SetUp() override
    {
        MausTest::SetUp();
        // Pixel (100, 150) thus becomes x = 100 * 0.01 = 1.0 and y = (400 - 150) * 0.01 = 2.5.
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
        Ausschnitt.UrsprungPixX = 0;
        Ausschnitt.UrsprungPixY = 400;
        vorher_ = SetzeMiniCADFenster(&m);
        IntEinstellungen[EinstPos::RasterAktiv] = 0;
    }
    void TearDown() override
    {
        // m is destroyed with the fixture, so the registration must not outlive the test.
        SetzeMiniCADFenster(vorher_);
        MausTest::TearDown();
    }
    void Tippe(const std::vector<std::pair<std::string, std::string>>& zeilen)
    {
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            // Rows count from 1 while the vector counts from 0; true addresses the x field, false
            // the y field.
            m.ZeileGetippt(static_cast<int>(i) + 1, true, zeilen[i].first);
            m.ZeileGetippt(static_cast<int>(i) + 1, false, zeilen[i].second);
        }
    }
    static std::string LetzteUndo() { return UndoRing[static_cast<std::size_t>(UndoPosition)].Beschreibung; }

    MiniCADDouble m;

private:
    TMiniCADFenster* vorher_ = nullptr;
};

} // namespace rahmex::test
