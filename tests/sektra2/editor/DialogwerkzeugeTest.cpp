/*
 * Plays mouse gestures against the editor's drawing tools and checks what arrives in the dialog
 * fields, the global lists and the recorded canvas. SetUp plugs a fake into the global
 * Dialogzugriff hooks, so a gesture runs through MausRunter, MausBewegt and MausHoch, and the
 * texts, clicks and windows they ask for end up in plain containers. A test first adds points and
 * calls PixelRechnen, then names the windows that count as built, sets the tool and drags. A
 * handler on an OK button plays a dialog that accepts; without one the click changes nothing,
 * which plays a refusal. Previews are drawn by inversion, so the tests also check that nothing is
 * left on the canvas.
 */
#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Dialogwerkzeuge.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Werkzeugbefehle.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace sektra2::test {
namespace {

using platform::MausEreignis;
using platform::MausKnopf;
using platform::Zeichenbefehl;

// Dialogs as plain fields: texts and ticks by "Window.Control", the buttons' handlers, the
// windows shown modally and the previews asked for.
struct Dialogattrappe {
    std::map<std::string, std::string> texte;
    std::map<std::string, bool> haken;
    std::map<std::string, std::function<void()>> handler;
    std::set<std::string> gebaut;
    std::vector<std::string> klicks, modal, versteckt;
    std::vector<std::pair<double, double>> verschoben;
    std::vector<double> winkel;

    // The hooks keep a pointer to this object, so it must stay at its address once connected.
    void Verbinde()
    {
        Dialogzugriff.Gebaut = [this](const std::string& f) { return gebaut.count(f) > 0; };
        Dialogzugriff.SetzeText = [this](const std::string& f, const std::string& feld, const std::string& t) {
            texte[f + "." + feld] = t;
        };
        // operator[] creates missing entries, so a field nobody has written reads as an empty text
        // and a tick as false. A test that needs a value, such as the corner count of a circle,
        // must put it in beforehand.
        Dialogzugriff.Text = [this](const std::string& f, const std::string& feld) { return texte[f + "." + feld]; };
        Dialogzugriff.SetzeHaken = [this](const std::string& f, const std::string& feld, bool an) { haken[f + "." + feld] = an; };
        Dialogzugriff.Haken = [this](const std::string& f, const std::string& feld) { return haken[f + "." + feld]; };
        Dialogzugriff.Klicke = [this](const std::string& f, const std::string& k) {
            // A window that is not built swallows the click: nothing is recorded and the caller
            // gets false. For a built window the click is recorded before its handler runs, and
            // the result is true even without a handler, so true does not mean that the dialog
            // accepted.
            if (!gebaut.count(f)) return false;
            klicks.push_back(f + "." + k);
            if (auto h = handler.find(f + "." + k); h != handler.end()) h->second();
            return true;
        };
        // Only notes the name and returns at once, so code after a modal window goes on as if the
        // user had closed it without changing a field.
        Dialogzugriff.ZeigeModal = [this](const std::string& f) { modal.push_back(f); };
        Dialogzugriff.Verstecke = [this](const std::string& f) { versteckt.push_back(f); };
        Dialogzugriff.VerschiebeVorschau = [this](platform::Canvas&, double dy, double dz) { verschoben.emplace_back(dy, dz); };
        Dialogzugriff.RotiereVorschau = [this](platform::Canvas&, double w) { winkel.push_back(w); };
        Dialogzugriff.SpiegleVorschau = [this](platform::Canvas&, double w) { winkel.push_back(w); };
    }
};

class DialogwerkzeugT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The limits match the fixed scale: 4 m across 400 pixels and 3 m across 300 pixels are
        // both 0.01 m per pixel.
        Ansicht.BereichYMax = 2.0;
        Ansicht.BereichYMin = -2.0;
        Ansicht.BereichZMax = 1.5;
        Ansicht.BereichZMin = -1.5;
        Massstab();   // (y, z) at pixel (200 − 100 y, 150 + 100 z)
        Fangradius = 5;
        // With grid snapping off, a mouse pixel turns directly into a coordinate: pixel 180 gives
        // y = 0.2. The grid test switches it on again for itself.
        Einstellungen[EditorPos::RasterFangen] = 0;
        attrappe.Verbinde();
        MausHaken.Panel0 = [this](const std::string& t) { panel0 = t; };
        MausHaken.Panel1 = [this](const std::string& t) { panel1 = t; };
        MausHaken.Cursor = [this](int n) { cursor = n; };
    }
    void TearDown() override
    {
        // These hooks point into the fixture, so they go before the editor is reset and the
        // fixture destroyed.
        MausHaken = {};
        EditorTest::TearDown();
    }
    void Runter(int x, int y, MausKnopf k = MausKnopf::Links) { MausRunter(c, {k, 0, x, y}); }
    void Bewege(int x, int y) { MausBewegt(c, {MausKnopf::Links, 0, x, y}); }
    void Hoch(int x, int y, MausKnopf k = MausKnopf::Links) { MausHoch(c, {k, 0, x, y}); }
    // The stop halfway makes the tool draw its preview, erase it and draw it again, so the gesture
    // exercises more than one preview. The midpoint is an integer division: from 200 to 170 it is
    // 185.
    void Ziehe(int x1, int y1, int x2, int y2)
    {
        Runter(x1, y1);
        Bewege((x1 + x2) / 2, (y1 + y2) / 2);
        Bewege(x2, y2);
        Hoch(x2, y2);
    }
    // Figures drawn with the inverting pen an odd number of times: what is left on the screen.
    std::vector<std::vector<int>> Uebrig() const
    {
        // Inverting the same pixels twice restores them, so a figure drawn an even number of times
        // has vanished and an odd count means it is still visible. The pen state is carried
        // through the whole record, from the first command of the test on.
        std::map<std::vector<int>, int> zahl;
        bool invertiert = false;
        for (const Zeichenbefehl& b : c.Befehle()) {
            // A black pen inverts in both modes.
            if (b.art == Zeichenbefehl::Art::Stift)
                invertiert = b.stift.modus == platform::StiftModus::Not || b.stift.modus == platform::StiftModus::NotMerge;
            if (!invertiert || (b.art != Zeichenbefehl::Art::Linie && b.art != Zeichenbefehl::Art::Polylinie)) continue;
            std::vector<int> z = b.z;
            // A line covers the same pixels in either direction, so the smaller end goes first:
            // {270, 150, 220, 150} is counted as {220, 150, 270, 150}. Without this, a line erased
            // backwards would look like two leftovers. Polylines are compared exactly as they were
            // drawn.
            if (b.art == Zeichenbefehl::Art::Linie && std::make_pair(z[2], z[3]) < std::make_pair(z[0], z[1]))
                z = {z[2], z[3], z[0], z[1]};
            ++zahl[z];
        }
        // One coordinate of zero or more is enough to keep a figure in the result. Only figures
        // with nothing but negative values are dropped, such as preview points still parked at
        // −10.
        std::vector<std::vector<int>> rest;
        for (const auto& [z, n] : zahl)   // figures wholly off-screen do not count
            if (n % 2 != 0 && std::any_of(z.begin(), z.end(), [](int v) { return v >= 0; })) rest.push_back(z);
        return rest;
    }

    platform::RecordingCanvas c;
    Dialogattrappe attrappe;
    std::string panel0, panel1;
    int cursor = -1;
};

TEST_F(DialogwerkzeugT, SchiebenSchreibtDieFelderUndRuftOK)
{
    const int a = Punkt(0.0, 0.0), b = Punkt(0.5, 0.0);
    Punkt(1.0, 1.0);
    PixelRechnen();
    SelPunkte = {a, b};
    attrappe.gebaut = {"TSchieben"};
    // Plays a dialog that accepts and ends the tool. The tool only calls the button; the selected
    // points are not moved in this test.
    attrappe.handler["TSchieben.BtnOK"] = [] { Werkzeug = Werkzeuge::Auswahl; };
    StarteTransformation(Werkzeuge::Schieben);
    EXPECT_EQ(Werkzeug, Werkzeuge::Schieben);
    EXPECT_EQ(PktListe2.Count(), 2);
    EXPECT_EQ(cursor, Cursor::Schieben);

    Runter(200, 150);
    EXPECT_EQ(Werkzeug, Werkzeuge::Schieben + Werkzeuge::ZweiterSchritt);
    EXPECT_EQ(attrappe.texte["TSchieben.VonY"], "0");
    EXPECT_EQ(PktListe2[1].yPix, -10);   // off-screen until the preview draws it
    Bewege(190, 145);
    Bewege(180, 140);
    EXPECT_EQ(attrappe.texte["TSchieben.NachY"], "0,2");
    EXPECT_EQ(attrappe.texte["TSchieben.NachZ"], "-0,1");
    EXPECT_EQ(panel1, "Rel = (  0,200 / -0,100 )");
    // One preview per mouse move, each measured from the pressed point and not from the previous
    // move: the second entry is the full 0.2 / −0.1.
    ASSERT_EQ(attrappe.verschoben.size(), 2u);
    EXPECT_NEAR(attrappe.verschoben[1].first, 0.2, 1e-12);
    EXPECT_NEAR(attrappe.verschoben[1].second, -0.1, 1e-12);
    Hoch(180, 140);
    EXPECT_EQ(attrappe.klicks, std::vector<std::string>{"TSchieben.BtnOK"});
    EXPECT_TRUE(Uebrig().empty()) << c.Protokoll();
    EXPECT_EQ(panel1, "Rel = ( 0,000 / 0,000 )");
    EXPECT_EQ(cursor, 0);
}

// No window is listed as built, so there is nobody to carry out the rotation. The gesture must
// then fall back to the selection tool, with the point and the selection untouched and no preview
// left.
TEST_F(DialogwerkzeugT, OhneDialogAendertDieGesteNichts)
{
    const int a = Punkt(0.0, 0.0);
    PixelRechnen();
    SelPunkte = {a};
    StarteTransformation(Werkzeuge::Drehen);
    Ziehe(200, 150, 150, 150);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    EXPECT_DOUBLE_EQ(PktListe[a].yReal, 0.0);
    EXPECT_EQ(SelPunkte, PunktAuswahl{a});
    EXPECT_TRUE(Uebrig().empty());
}

// One case of the angle test: a drag in pixels and the text expected in the angle field.
struct Richtung {
    int dx, dy;          // pixels of the drag
    const char* winkel;  // degrees in the dialog
};

// For example, a drag by (−30, −30) is +0.3 in y and −0.3 in z and gives 315°. The handler puts
// the tool back to selection after each drag, so every round has to set its tool again.
TEST_F(DialogwerkzeugT, SpiegelnUndRotierenNehmenDenWinkelDerZiehrichtung)
{
    PixelRechnen();
    attrappe.gebaut = {"TSpiegeln", "TRotieren"};
    // y grows to the left, z downwards: a drag to the left is 0°, downwards 90°.
    for (const Richtung& r : {Richtung{-30, 0, "0"}, Richtung{0, 30, "90"}, Richtung{30, 0, "180"},
                              Richtung{0, -30, "270"}, Richtung{-30, -30, "315"}}) {
        for (int w : {Werkzeuge::Spiegeln, Werkzeuge::Drehen}) {
            const std::string dlg = w == Werkzeuge::Spiegeln ? "TSpiegeln" : "TRotieren";
            attrappe.handler[dlg + ".BtnOK"] = [] { Werkzeug = Werkzeuge::Auswahl; };
            Werkzeug = w;
            Ziehe(210, 160, 210 + r.dx, 160 + r.dy);
            EXPECT_EQ(attrappe.texte[dlg + ".Winkel"], r.winkel) << dlg << " " << r.dx << "/" << r.dy;
            EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
        }
    }
    // Each drag starts at pixel 210, which is y = (200 − 210) / 100 = −0.1.
    EXPECT_EQ(attrappe.texte["TSpiegeln.PktY"], "-0,1");
    EXPECT_TRUE(attrappe.haken["TSpiegeln.AchseFrei"]);
    // The borders of the angle function: a zero vector gives 270°, and a direction to −y with a
    // vanishing negative z gives 180°, without a jump to another quadrant.
    EXPECT_DOUBLE_EQ(RichtungsWinkel(0.0, 0.0), 1.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(RichtungsWinkel(-1.0, -1e-300), 2.0 * std::numbers::pi - std::atan2(1e-300, 1.0) - std::numbers::pi);
}

// The press at 201 snaps to 0. The moves to 221 and 223 are y = −0.21 and −0.23 and both snap to
// −0.2, so the second one must neither draw nor write to the panels.
TEST_F(DialogwerkzeugT, InnerhalbEinerRasterzelleBleibtAllesStehen)
{
    Einstellungen[EditorPos::RasterFangen] = 1;
    Einstellungen[EditorPos::RasterSichtbar] = 1;
    Ansicht.Rasterweite = 0.1;   // 10 pixels
    PixelRechnen();
    attrappe.gebaut = {"TSchieben"};
    Werkzeug = Werkzeuge::Schieben;
    Runter(201, 151);
    Bewege(221, 151);
    // Stored as a number because the command record keeps growing; even an erase followed by an
    // identical redraw would raise it.
    const std::size_t befehle = c.Befehle().size();
    const std::string p0 = panel0, p1 = panel1;
    Bewege(223, 152);   // the same grid point (−0.2, 0)
    EXPECT_EQ(c.Befehle().size(), befehle);
    EXPECT_EQ(panel0, p0);
    EXPECT_EQ(panel1, p1);
    EXPECT_EQ(p1, "Rel = ( -0,200 /  0,000 )");
}

TEST_F(DialogwerkzeugT, KreisMitVorschauUndAbgelehnterKreisHoltDenDialog)
{
    PixelRechnen();
    attrappe.gebaut = {"TKreisNeu"};
    // The preview takes its number of corners from this field, so it has to be filled before the
    // press: 8 gives eight points at 45° steps.
    attrappe.texte["TKreisNeu.AnzPktStr"] = "8";
    Werkzeug = Werkzeuge::Kreis;
    Runter(200, 150);
    EXPECT_EQ(attrappe.texte["TKreisNeu.Radius"], "0");
    EXPECT_EQ(PktListe2.Count(), 8);
    Bewege(170, 110);   // (0.3, −0.4): radius 0.5
    EXPECT_EQ(attrappe.texte["TKreisNeu.Radius"], "0,5000000");
    EXPECT_NEAR(PktListe2[0].zReal, 0.5, 1e-12);       // i = 0 straight down
    EXPECT_NEAR(PktListe2[2].yReal, 0.5, 1e-12);       // a quarter on: to the left
    // The corner at y = 0.5 lies at pixel 200 − 50 = 150, so the preview fills in pixel positions
    // along with the real ones.
    EXPECT_EQ(PktListe2[2].yPix, 150);
    // The dialog refuses the circle: preview erased, the dialog again, the tool stays.
    Hoch(170, 110);
    EXPECT_EQ(attrappe.klicks, std::vector<std::string>{"TKreisNeu.BtnOK"});
    EXPECT_EQ(attrappe.modal, std::vector<std::string>{"TKreisNeu"});
    EXPECT_EQ(Werkzeug, Werkzeuge::Kreis + Werkzeuge::ZweiterSchritt);
    EXPECT_TRUE(Uebrig().empty()) << c.Protokoll();
}

// The press and the current mouse position are opposite corners. The preview runs from the pressed
// corner along y first, then along z, and back.
TEST_F(DialogwerkzeugT, RechteckEckenFolgenDerMaus)
{
    PixelRechnen();
    attrappe.gebaut = {"TRechteck"};
    Werkzeug = Werkzeuge::Rechteck;
    Runter(200, 150);
    Bewege(180, 180);
    Bewege(170, 200);   // (0.3, 0.5)
    EXPECT_EQ(attrappe.texte["TRechteck.Y1_Koord"], "0");
    EXPECT_EQ(attrappe.texte["TRechteck.Y2_Koord"], "0,3");
    EXPECT_EQ(attrappe.texte["TRechteck.Z2_Koord"], "0,5");
    const std::vector<std::pair<double, double>> ecken{{0, 0}, {0.3, 0}, {0.3, 0.5}, {0, 0.5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(PktListe2[i].yReal, ecken[static_cast<std::size_t>(i)].first, 1e-12);
        EXPECT_NEAR(PktListe2[i].zReal, ecken[static_cast<std::size_t>(i)].second, 1e-12);
    }
    // Accepted: the dialog's OK ends the tool.
    attrappe.handler["TRechteck.BtnOK"] = [] { Werkzeug = Werkzeuge::Auswahl; };
    Hoch(170, 200);
    EXPECT_TRUE(attrappe.modal.empty());
    // Refused: the outline goes, the tool ends and the dialog comes back.
    attrappe.handler.clear();
    // The refusal differs from the circle's: here the tool returns to selection although the
    // dialog is shown again.
    Werkzeug = Werkzeuge::Rechteck;
    Ziehe(200, 150, 170, 200);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    EXPECT_EQ(attrappe.modal, std::vector<std::string>{"TRechteck"});
}

// The corners lie at pixels (200, 150), (250, 150) and (250, 200). Some clicks miss them by a
// pixel and still catch them, being within the radius of 5. The closing click on the first point
// adds no fourth corner.
TEST_F(DialogwerkzeugT, PolygonMitDerMausUndRechtsklickVerwirftEs)
{
    const int m = Material(30000.0, true);
    const int a = Punkt(0.0, 0.0), b = Punkt(-0.5, 0.0), d = Punkt(-0.5, 0.5);
    PixelRechnen();
    // The tool fills the group that AktGruppe points to, so an empty one is appended before each
    // polygon. Looking it up by index after the append gives the current address.
    auto zeichne = [&] {
        GruppenListe.Add();
        AktGruppe = &GruppenListe[GruppenListe.Count() - 1];
        Werkzeug = Werkzeuge::NeuesPolygon;
    };
    attrappe.gebaut = {"TPolyNeu"};
    attrappe.haken["TPolyNeu.AuswQuer"] = true;   // a solid polygon
    MaterialWahl = m;
    zeichne();
    Runter(201, 149);
    EXPECT_EQ(Werkzeug, Werkzeuge::NeuesPolygon + Werkzeuge::ZweiterSchritt);
    Bewege(230, 150);
    Runter(PktListe[b].yPix, PktListe[b].zPix);
    Bewege(240, 190);
    Runter(PktListe[d].yPix + 1, PktListe[d].zPix);
    Runter(200, 151);   // the first point again closes it
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    ASSERT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 3);
    EXPECT_EQ(GruppenListe[0].MatNr, m);
    EXPECT_EQ(GruppenListe[0].Polygonart, 1);
    EXPECT_TRUE(Uebrig().empty()) << c.Protokoll();

    // The right click removes the half-drawn group, so the count falls back from two to one and
    // the finished polygon stays.
    zeichne();
    Runter(PktListe[a].yPix, PktListe[a].zPix);
    Runter(PktListe[b].yPix, PktListe[b].zPix, MausKnopf::Rechts);
    EXPECT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    EXPECT_EQ(attrappe.modal, std::vector<std::string>{"TPolyNeu"});
}

// The drag from 100 to 120 shifts the corners from 200 and 250 to 220 and 270. The start of the
// rubber line must follow, or the next line would begin at the old position of the last corner.
TEST_F(DialogwerkzeugT, PolygonlinienNachDemVerschiebenDerAnsicht)
{
    const int a = Punkt(0.0, 0.0), b = Punkt(-0.5, 0.0);
    PixelRechnen();
    GruppenListe.Add();
    AktGruppe = &GruppenListe[0];
    Werkzeug = Werkzeuge::NeuesPolygon;
    Runter(PktListe[a].yPix, PktListe[a].zPix);
    Runter(PktListe[b].yPix, PktListe[b].zPix);
    Bewege(260, 180);
    // A middle drag moves the view by 20 pixels to the right and returns to the polygon.
    std::vector<int> knoepfe;
    // The hook writes to a local vector by reference, so it is valid only within this test;
    // TearDown clears it.
    MausHaken.WerkzeugKnopf = [&](int w) { knoepfe.push_back(w); };
    MausRunter(c, {MausKnopf::Mitte, 0, 100, 100});
    MausBewegt(c, {MausKnopf::Mitte, 0, 120, 100});
    MausHoch(c, {MausKnopf::Mitte, 0, 120, 100});
    EXPECT_EQ(Werkzeug, Werkzeuge::NeuesPolygon + Werkzeuge::ZweiterSchritt);
    EXPECT_EQ(knoepfe, (std::vector<int>{Werkzeuge::AnsichtSchieben, Werkzeuge::NeuesPolygon + Werkzeuge::ZweiterSchritt}));
    EXPECT_EQ(MausX1, PktListe[b].yPix);
    EXPECT_EQ(PktListe[b].yPix, 270);
    // The closing line dotted in white, the rubber line from the last corner.
    const auto& bef = c.Befehle();
    bool weiss = false;
    // Each white dotted line overwrites the result, so the last one drawn decides. The loop stops
    // one short of the end because it looks at the following command.
    for (std::size_t i = 0; i + 1 < bef.size(); ++i)
        if (bef[i].art == Zeichenbefehl::Art::Stift && bef[i].stift.farbe == platform::clWhite &&
            bef[i].stift.stil == platform::StiftStil::Dot && bef[i + 1].art == Zeichenbefehl::Art::Linie)
            weiss = bef[i + 1].z == std::vector<int>{220, 150, 270, 150};
    EXPECT_TRUE(weiss) << c.Protokoll();
    EXPECT_EQ(bef.back().art, Zeichenbefehl::Art::Stift);
    EXPECT_EQ(bef[bef.size() - 2].z, (std::vector<int>{270, 150, MausX2, MausY2}));
}

// The outline is a closed polyline, with the first corner repeated at the end. The release comes
// at another place than the checked outline, so both previews must have been erased.
TEST_F(DialogwerkzeugT, AnsichtSchiebenZeigtDenVerschobenenQuerschnitt)
{
    Polygon({Punkt(0.0, 0.0), Punkt(-0.5, 0.0), Punkt(-0.5, 0.5)});
    PixelRechnen();
    StarteAnsichtSchieben();
    Runter(100, 100);
    Bewege(110, 105);
    // The triangle's outline 10 pixels to the right and 5 down, with the inverting pen.
    bool umriss = false;
    for (const auto& b : c.Befehle())
        umriss = umriss || (b.art == Zeichenbefehl::Art::Polylinie &&
                            b.z == std::vector<int>{210, 155, 260, 155, 260, 205, 210, 155});
    EXPECT_TRUE(umriss) << c.Protokoll();
    Bewege(130, 90);
    Hoch(130, 90);
    EXPECT_TRUE(Uebrig().empty()) << c.Protokoll();
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
}

TEST_F(DialogwerkzeugT, PunktwerkzeugUndEinzelnSchieben)
{
    PixelRechnen();
    attrappe.gebaut = {"TNeuKnoten", "TSchieben"};
    Werkzeug = Werkzeuge::NeuerPunkt;
    Runter(170, 200);
    EXPECT_EQ(attrappe.texte["TNeuKnoten.PktY"], "    0,3000");
    EXPECT_EQ(attrappe.texte["TNeuKnoten.PktZ"], "    0,5000");
    EXPECT_EQ(attrappe.klicks, std::vector<std::string>{"TNeuKnoten.BtnAnwenden"});
    EXPECT_EQ(Werkzeug, Werkzeuge::NeuerPunkt);

    // The new point has no pixel position until PixelRechnen runs again, and the clicks below aim
    // at that position.
    const int p = Punkt(0.123456789, 0.0);
    PixelRechnen();
    StarteEinzelnSchieben();
    Runter(PktListe[p].yPix, PktListe[p].zPix);
    EXPECT_EQ(Werkzeug, Werkzeuge::PunkteSchieben + Werkzeuge::ZweiterSchritt);
    // The same coordinate is rounded differently in the two fields: 0.123456789 reads 0,1234568 as
    // the start and 0,12346 as the target.
    EXPECT_EQ(attrappe.texte["TSchieben.VonY"], "0,1234568");
    EXPECT_EQ(attrappe.texte["TSchieben.NachY"], "0,12346");
    EXPECT_EQ(attrappe.versteckt, std::vector<std::string>{"TSchieben"});
    attrappe.handler["TSchieben.BtnOK"] = [] { Werkzeug = Werkzeuge::PunkteSchieben; };
    Bewege(PktListe[p].yPix - 10, PktListe[p].zPix);
    Hoch(PktListe[p].yPix - 10, PktListe[p].zPix);
    // Only the last click counts here, since the list still holds the one from the point tool.
    EXPECT_EQ(attrappe.klicks.back(), "TSchieben.BtnOK");
    EXPECT_EQ(Werkzeug, Werkzeuge::PunkteSchieben);
    // A click on nothing selects nothing and keeps the tool.
    Runter(20, 20);
    EXPECT_EQ(Werkzeug, Werkzeuge::PunkteSchieben);
    EXPECT_TRUE(SelPunkte.empty());
}

TEST_F(DialogwerkzeugT, DoppelklickOeffnetDieEigenschaftenOhneAuswahlwechsel)
{
    const int a = Punkt(0.0, 0.0), b = Punkt(-0.5, 0.0), d = Punkt(-0.5, 0.5);
    const int g = Polygon({a, b, d});
    PixelRechnen();
    GruppenListe[g].QueMark = true;
    DoppelklickZeichenflaeche();
    // Only the polygon is selected: its dialog, not the point dialog.
    EXPECT_EQ(attrappe.modal, std::vector<std::string>{"TQueEigen"});
    EXPECT_TRUE(NachDoppelklick);
    EXPECT_TRUE(SelPunkte.empty());
    // The mouse-down of the double click is not a pick.
    Runter(PktListe[a].yPix, PktListe[a].zPix);
    EXPECT_TRUE(SelPunkte.empty());
    EXPECT_TRUE(GruppenListe[g].QueMark);

    // A selected point: its dialog follows; nothing selected: nothing opens.
    SelPunkte = {b};
    attrappe.modal.clear();
    // With a polygon and a point selected, both dialogs come one after the other, the polygon's
    // first.
    Eigenschaften(false);
    EXPECT_EQ(attrappe.modal, (std::vector<std::string>{"TQueEigen", "TKnKoord"}));
    GruppenListe[g].QueMark = false;
    SelPunkte.clear();
    attrappe.modal.clear();
    NachDoppelklick = false;
    DoppelklickZeichenflaeche();
    EXPECT_TRUE(attrappe.modal.empty());
    EXPECT_FALSE(NachDoppelklick);
}

// The windows are not listed as built, so the right click must ask for the dialog without checking
// that first.
TEST_F(DialogwerkzeugT, RechtsklickHoltDenDialogDesWerkzeugs)
{
    PixelRechnen();
    const std::vector<std::pair<int, const char*>> faelle{{Werkzeuge::Schieben, "TSchieben"},
                                                          {Werkzeuge::Spiegeln, "TSpiegeln"},
                                                          {Werkzeuge::Drehen, "TRotieren"},
                                                          {Werkzeuge::NeuerPunkt, "TNeuKnoten"},
                                                          {Werkzeuge::Kreis, "TKreisNeu"},
                                                          {Werkzeuge::Rechteck, "TRechteck"}};
    for (const auto& [w, dlg] : faelle) {
        attrappe.modal.clear();
        Werkzeug = w;
        Runter(10, 10, MausKnopf::Rechts);
        EXPECT_EQ(attrappe.modal, std::vector<std::string>{dlg});
    }
}

// Without a selection, moving becomes the tool for single points, though the button reported is
// still the one for Schieben. With a selection, the context command starts the mouse tool, while
// the menu opens the dialog.
TEST_F(DialogwerkzeugT, KontextUndMenueSchieben)
{
    const int a = Punkt(0.0, 0.0);
    PixelRechnen();
    int knopf = -1;
    MausHaken.WerkzeugKnopf = [&](int w) { knopf = w; };
    KontextSchieben();
    EXPECT_EQ(Werkzeug, Werkzeuge::PunkteSchieben);
    EXPECT_EQ(knopf, Werkzeuge::Schieben);
    SelPunkte = {a};
    KontextSchieben();
    EXPECT_EQ(Werkzeug, Werkzeuge::Schieben);
    EXPECT_EQ(PktListe2.Count(), 1);
    Werkzeug = Werkzeuge::Auswahl;
    MenueTransformation(Werkzeuge::Spiegeln);
    EXPECT_EQ(attrappe.modal, std::vector<std::string>{"TSpiegeln"});
    SelPunkte.clear();
    MenueTransformation(Werkzeuge::Schieben);
    EXPECT_EQ(Werkzeug, Werkzeuge::PunkteSchieben);
    // Still one: the menu command without a selection opens no further window.
    EXPECT_EQ(attrappe.modal.size(), 1u);
}

TEST_F(DialogwerkzeugT, DXFImportBrauchtEinMaterial)
{
    ImportiereDXF();
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Bitte definieren Sie zuerst ein Material zum Erstellen von Polygonen!");
    EXPECT_TRUE(attrappe.modal.empty());
    Material(30000.0, true);
    ImportiereDXF();
    EXPECT_EQ(attrappe.modal, std::vector<std::string>{"TImportDXF"});
}

// A tool number and the same number plus 100 give the same help context. Numbers without an entry
// of their own, here 14, 21 and 121, return the second argument.
TEST_F(DialogwerkzeugT, HilfeKontextNachWerkzeug)
{
    const std::vector<std::pair<std::vector<int>, int>> tabelle{
        {{0, 100}, 1},
        {{1, 7, 101, 107}, 42},
        {{2, 3, 4, 8, 13, 102, 103, 104, 108, 113}, 43},
        {{5, 9, 10, 105, 109, 110}, 24},
        {{6, 106}, 23},
        {{11, 12, 111, 112}, 60},
        {{21, 121, 14}, 77},
    };
    for (const auto& [werkzeuge, kontext] : tabelle)
        for (int w : werkzeuge) EXPECT_EQ(HilfeKontextFuerWerkzeug(w, 77), kontext) << w;
}

TEST_F(DialogwerkzeugT, HilfeOeffnetDieAnleitungDesProgrammordners)
{
    ProgrammPfad = "/nicht/da/";
    std::string geoeffnet;
    auto oeffne = [&](const std::string& d) {
        geoeffnet = d;
        return true;
    };
    // The folder does not exist, so the function must report the full path and return false
    // without calling the opener, which would have succeeded.
    EXPECT_FALSE(OeffneHilfe(oeffne));
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Die Anleitung \"/nicht/da/Anleitung_Sektra2.pdf\" kann nicht geöffnet werden.");
    EXPECT_TRUE(geoeffnet.empty());
}

} // namespace
} // namespace sektra2::test
