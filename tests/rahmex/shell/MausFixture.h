/*
 * Runs mouse-editing code without a real window: a recording double stands in for the window, and
 * a fixture plugs it into the program's global hooks. Tests send presses, moves and releases
 * through the helpers to the mouse handler, which draws on a recording canvas and reports to the
 * double. Tests then read the double's counters and lists, the scripted dialogs, the recorded
 * drawing commands and the global model and mode variables. Because those globals outlive a test,
 * set-up keeps the previous hooks and tear-down puts them back.
 */
#pragma once

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/core/Dialoge.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Mausbearbeitung.h"
#include "rahmex/shell/Messen.h"

namespace rahmex::test {

// The main window as the mouse editing sees it: status panels, cursor, popup, menus, undo hints.
class MausFensterDouble : public THauptAnsicht, public TMausFenster, public ModellFenster {
public:
    // The panel number indexes an array of four, so only 0 to 3 are valid; a later text replaces
    // the earlier one.
    void StatusText(int panel, const std::string& text) override { status[panel] = text; }
    // Fixed size of the drawing area; marks placed from the right edge are expected relative to
    // these 640 pixels.
    int PaintBreite() const override { return 640; }
    int PaintHoehe() const override { return 480; }
    void ZeichneNeu() override { ++neu; }
    void SetzeCursor(int nummer) override { cursor = nummer; }
    void ZeigePopup(int x, int y) override { popup.push_back({x, y}); }
    void PanBefehl() override { ++pan; }
    void PanBeendet() override { ++panEnde; }
    void ZeigeTextfeld(int x, int y, int groesse) override { textfeld = {x, y, groesse}; }
    void AktualisiereAuswahlMenues() override { ++menues; }
    // Only the hint is kept; the flag is dropped, so a test cannot tell from here whether the
    // button was enabled.
    void RueckgaengigKnopf(bool, const std::string& hinweis) override { rueck = hinweis; }
    void WiederherstellenKnopf(bool, const std::string& hinweis) override { wieder = hinweis; }
    void WaehlenKnopf() override { ++waehlen; }
    void StelleModusWiederHer() override { ++wiederHer; }
    void ZeichnePanBild() override { ++panBildNeu; }
    void ZeigePanBild(platform::Canvas&, int l, int t) override { panBild.push_back({l, t}); }
    int PanBildBreite() const override { return 640 + 2000; }
    int PanBildHoehe() const override { return 480 + 1000; }
    void KopiereAusschnittInZwischenablage(int x1, int y1, int x2, int y2) override
    {
        // Coordinates are stored as passed, neither sorted nor clipped, so a test also sees the
        // direction of the drag.
        ausschnitte.push_back({x1, y1, x2, y2});
    }
    void ZeigeDialog(const std::string& name) override { dialoge.push_back(name); }

    int waehlen = 0, wiederHer = 0, panBildNeu = 0;
    std::vector<std::vector<int>> panBild, ausschnitte;
    std::vector<std::string> dialoge;
    std::string status[4];
    int neu = 0, cursor = -1, pan = 0, panEnde = 0, menues = 0;
    std::vector<std::vector<int>> popup;
    std::vector<int> textfeld;
    std::string rueck, wieder;
};

// Shell state with a main-window double, scripted dialogs and the mouse editing of modes 0,
// 100, 11, 111, 12 and 112; pick radius 15 pixels, node crosses, loads and springs shown, load
// cases 0 and 1 displayed.
class MausTest : public ShellTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the hooks and settings below are laid over the state it
        // leaves.
        ShellTest::SetUp();
        vorherAnsicht_ = SetzeHauptAnsicht(&fenster);
        vorherFenster_ = SetzeFenster(&fenster);
        vorherDialoge_ = platform::SetzeDialoge(&dialoge);
        // The handler must be registered for its modes here, before a test sends the first mouse
        // event.
        SetzeAuswahlModi(maus);
        SetzeMessModi(maus);
        IntEinstellungen[EinstPos::Fangradius] = 15;
        IntEinstellungen[EinstPos::Knotenkreuz] = 1;
        LastenAnzeigen = true;
        FedernAnzeigen = true;
        LastfallListe.Add().Anzeige = true;
        LastfallListe.Add().Anzeige = true;
        SchiebenVorgabe = {};
    }
    void TearDown() override
    {
        // The hooks are restored before the base tear-down, in reverse order of set-up, so that no
        // global pointer is left on members that are destroyed with the fixture.
        platform::SetzeDialoge(vorherDialoge_);
        SetzeFenster(vorherFenster_);
        SetzeHauptAnsicht(vorherAnsicht_);
        SchiebenVorgabe = {};
        ShellTest::TearDown();
    }

    static TKnoten& KnotenPix(int x, int y)
    {
        // Only the pixel position is set, which is enough for picking; a test that needs model
        // coordinates must supply them itself.
        TKnoten& k = KnotenListe.Add();
        k.xPix = x;
        k.yPix = y;
        return k;
    }
    static TStab& Stab(int a, int e)
    {
        // a and e are indices into KnotenListe, so the nodes should be added before the bar is
        // used.
        TStab& s = NeuerStab(StabListe);
        s.KnA = a;
        s.KnE = e;
        return s;
    }

    void Runter(int x, int y, unsigned umschalt = 0, platform::MausKnopf k = platform::MausKnopf::Links)
    {
        // The pressed button is passed twice, as the event's button and as a bit in the modifier
        // state; Hoch passes it only as the button, since it is no longer held.
        const unsigned knopf = k == platform::MausKnopf::Links   ? platform::Umschalt::Links
                               : k == platform::MausKnopf::Mitte ? platform::Umschalt::Mitte
                                                                 : platform::Umschalt::Rechts;
        maus.MausRunter(leinwand, {k, umschalt | knopf, x, y});
    }
    void Bewegen(int x, int y, unsigned umschalt = platform::Umschalt::Links)
    {
        // The left button counts as held by default, so a plain call is a drag; pass 0 for a move
        // without a button.
        maus.MausBewegt(leinwand, {platform::MausKnopf::Links, umschalt, x, y});
    }
    void Hoch(int x, int y, unsigned umschalt = 0, platform::MausKnopf k = platform::MausKnopf::Links)
    {
        maus.MausHoch(leinwand, {k, umschalt, x, y});
    }
    void Klick(int x, int y, unsigned umschalt = 0)
    {
        Runter(x, y, umschalt);
        Hoch(x, y, umschalt);
    }
    void Ziehen(int x1, int y1, int x2, int y2)
    {
        // One move stops at the midpoint, by integer division (10 to 21 gives 15), so the handler
        // sees an intermediate position before the end point.
        Runter(x1, y1);
        Bewegen((x1 + x2) / 2, (y1 + y2) / 2);
        Bewegen(x2, y2);
        Hoch(x2, y2);
    }

    MausFensterDouble fenster;
    platform::ScriptedDialogs dialoge;
    platform::RecordingCanvas leinwand;
    // Must stay declared after fenster: members are built in order of declaration, and this one
    // takes a reference to it.
    TMausbearbeitung maus{fenster};

private:
    THauptAnsicht* vorherAnsicht_ = nullptr;
    ModellFenster* vorherFenster_ = nullptr;
    platform::DialogSink* vorherDialoge_ = nullptr;
};

} // namespace rahmex::test
