// Picking and the selection window of the select mode, driven by the mouse handlers.
#include <map>
#include <string>
#include <vector>

#include "MausFixture.h"
#include "rahmex/shell/Objekttexte.h"
#include "rahmex/shell/Picken.h"

namespace rahmex::test {
namespace {

using platform::Umschalt::Ctrl;
using platform::Umschalt::Shift;

// Bar 0 from node 0 (100, 100) to node 1 (300, 100) with node 2 inside its span at (200, 100)
// and a point load at (250, 100)–(250, 60); nodes 3 and 4 at (500, 300) and (520, 300); bar 1
// from node 3 to node 4 with a bedding; a nodal force at node 3.
class PickenTest : public MausTest {
protected:
    void SetUp() override
    {
        MausTest::SetUp();
        KnotenPix(100, 100);
        KnotenPix(300, 100);
        KnotenPix(200, 100);
        KnotenPix(500, 300);
        KnotenPix(520, 300);
        TBelastung& p = Stab(0, 1).Last1F.Add();
        p.Lastfall = 1;
        p.Typ = Lastart::EinzelkraftGlobalY;
        p.Wert2 = -10.0;
        p.xAnfg = 3.0;
        p.x1Pix = 250, p.y1Pix = 100, p.x2Pix = 250, p.y2Pix = 60;
        TBelastung& b = Stab(3, 4).Last1F.Add();
        b.Typ = Lastart::Bettung;
        b.xAnfg = b.xEnde = 3.0;
        // The symbol lies below the bar, away from everything else.
        b.x1Pix = 500, b.y1Pix = 330, b.x2Pix = 520, b.y2Pix = 330, b.x3Pix = 520, b.y3Pix = 350;
        b.x4Pix = 500, b.y4Pix = 350;
        TKnotenlast& k = KnotenlastListe.Add();
        k.Lastfall = 1;
        k.Typ = KnotenlastArt::KraftX;
        k.KnNr = 3;
        k.Wert1 = 5.0;
        k.x1Pix = 480, k.y1Pix = 300, k.x2Pix = 440, k.y2Pix = 300;
        for (const char* name : {"a", "b", "c", "Boden"}) FederListe.Add().Name = name;
    }

    // The selected objects, e.g. "K2 S0 L0.0 N0" (nodes, bars, bar loads, nodal loads).
    static std::string Auswahl()
    {
        std::string t;
        auto dazu = [&](const std::string& s) { t += (t.empty() ? "" : " ") + s; };
        for (int i = 0; i < KnotenListe.Count(); ++i)
            if (KnotenListe[i].Selected) dazu("K" + std::to_string(i));
        for (int i = 0; i < StabListe.Count(); ++i)
            if (StabListe[i].Selected) dazu("S" + std::to_string(i));
        for (int i = 0; i < StabListe.Count(); ++i)
            for (int j = 0; j < StabListe[i].Last1F.Count(); ++j)
                if (StabListe[i].Last1F[j].Selected) dazu("L" + std::to_string(i) + "." + std::to_string(j));
        for (int i = 0; i < KnotenlastListe.Count(); ++i)
            if (KnotenlastListe[i].Selected) dazu("N" + std::to_string(i));
        return t;
    }
};

struct Klickfall {
    const char* name;
    int x, y;
    unsigned umschalt;
    bool lastenAnzeigen;
    const char* auswahl;
};

TEST_F(PickenTest, EinKlickWaehltNachArtUndAbstand)
{
    const Klickfall faelle[] = {
        {"node inside a bar's span", 201, 101, 0, true, "K2"},
        {"the same with Shift", 201, 101, Shift, true, "S0"},
        {"Shift on a bar's end node", 100, 100, Shift, true, "K0"},
        {"near bar and point load", 250, 95, 0, true, "S0"},
        {"the same with Shift", 250, 95, Shift, true, "L0.0"},
        {"equal distance: lower index", 510, 300, 0, true, "K3"},
        {"nodal load with Shift", 460, 303, Shift, true, "N0"},
        {"bedding with Shift", 510, 340, Shift, true, "L1.0"},
        {"hidden loads: Shift reaches the bar", 250, 95, Shift, false, "S0"},
        {"hidden loads: nodal load not found", 460, 303, Shift, false, ""},
        {"beside everything", 400, 200, 0, true, ""},
    };
    for (const Klickfall& f : faelle) {
        for (auto& k : KnotenListe) k->Selected = false;
        for (auto& s : StabListe) {
            s->Selected = false;
            for (auto& l : s->Last1F) l->Selected = false;
        }
        for (auto& k : KnotenlastListe) k->Selected = false;
        LastenAnzeigen = f.lastenAnzeigen;
        Bearbeitungsmodus = Modus::Auswahl;
        Klick(f.x, f.y, f.umschalt);
        EXPECT_EQ(Auswahl(), f.auswahl) << f.name;
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl) << f.name;
    }
}

TEST_F(PickenTest, StrgKlickSchaltetUmUndErgaenzt)
{
    Klick(100, 100);
    Klick(300, 100, Ctrl);
    EXPECT_EQ(Auswahl(), "K0 K1");
    EXPECT_EQ(fenster.status[3], KnotenInfoText(1));
    Klick(300, 100, Ctrl);   // deselected, its text still shown
    EXPECT_EQ(Auswahl(), "K0");
    EXPECT_EQ(fenster.status[3], KnotenInfoText(1));
    Klick(300, 100, Ctrl);
    Klick(100, 100);         // a plain click keeps it and clears the rest
    EXPECT_EQ(Auswahl(), "K0");
    EXPECT_GT(fenster.menues, 0);
}

// Ctrl+Alt is no Ctrl click: the exact sets are compared.
TEST_F(PickenTest, StrgAltIstKeinStrgKlick)
{
    Klick(100, 100);
    Klick(300, 100, Ctrl | platform::Umschalt::Alt);
    EXPECT_EQ(Auswahl(), "K1");
}

TEST_F(PickenTest, FensterInBeideRichtungenUndRand)
{
    struct Fall {
        int x1, y1, x2, y2;
        bool lasten;
        const char* auswahl;
    };
    const Fall faelle[] = {
        {60, 80, 340, 120, true, "K0 K1 K2 S0"},
        {340, 120, 60, 80, true, "K0 K1 K2 S0"},
        {100, 80, 340, 120, true, "K1 K2"},         // node 0 on the left edge
        {60, 50, 340, 120, true, "K0 K1 K2 S0 L0.0"},
        {60, 50, 340, 120, false, "K0 K1 K2 S0"},   // hidden loads are not taken
        {430, 280, 540, 360, true, "K3 K4 S1 L1.0 N0"},
    };
    for (const Fall& f : faelle) {
        for (auto& k : KnotenListe) k->Selected = false;
        for (auto& s : StabListe) {
            s->Selected = false;
            for (auto& l : s->Last1F) l->Selected = false;
        }
        for (auto& k : KnotenlastListe) k->Selected = false;
        LastenAnzeigen = f.lasten;
        Runter(f.x1, f.y1);
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahlfenster);
        Bewegen((f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2);
        Bewegen(f.x2, f.y2);
        Hoch(f.x2, f.y2);
        EXPECT_EQ(Auswahl(), f.auswahl) << f.x1 << " " << f.y1 << " " << f.x2 << " " << f.y2;
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    }
}

// A window marks the nodes of its bars even while node crosses are hidden.
TEST_F(PickenTest, FensterMarkiertKnotenDerStaebeOhneKnotenkreuze)
{
    IntEinstellungen[EinstPos::Knotenkreuz] = 0;
    Ziehen(60, 80, 340, 120);
    EXPECT_EQ(Auswahl(), "K0 K1 S0");
}

// The rubber rectangle: every rectangle drawn inverting is drawn a second time.
TEST_F(PickenTest, GummirechteckWirdWiederGeloescht)
{
    Ziehen(400, 150, 450, 250);
    std::map<std::vector<int>, int> anzahl;
    for (const auto& b : Befehle(leinwand, platform::Zeichenbefehl::Art::Rechteck)) {
        EXPECT_EQ(b.stift.modus, platform::StiftModus::NotMerge);
        ++anzahl[b.z];
    }
    ASSERT_EQ(anzahl.size(), 2u);
    for (const auto& [z, n] : anzahl) EXPECT_EQ(n % 2, 0);
}

TEST_F(PickenTest, StatustexteEinerBettungUndEinesKnotens)
{
    SpracheEnglisch = true;
    Klick(510, 340, Shift);
    EXPECT_EQ(fenster.status[3], "Elast. bedding, alpha = 0°, Nr  4, Boden");
    SpracheEnglisch = false;
    EXPECT_EQ(StablastInfoText(1, 0), "Elast. Bettung, alpha = 0°, Nr  4, Boden");
    KnotenListe[3].xReal = 2.5;
    KnotenListe[3].Lagertyp = Lagerart::Benutzerdefiniert;
    KnotenListe[3].xT = 2;
    KnotenListe[3].yT = 1;
    KnotenListe[3].yS = 2500.0;
    EXPECT_EQ(KnotenInfoText(3),
              "Kn.-Nr. 3 (x = 2,500 m /y = 0,000 m)  Lagerung: alpha = 0,000°  x = fest / C.y = 2500 kN/m / phi = frei");
    EXPECT_EQ(KnotenlastInfoText(0), "Kraft F.x = 5,000 kN an Knoten 3");
    TQuerschnitt& a = QSListe.Add();
    a.Typ = QSTyp::Stahlbeton;
    a.Name = "RB 30/50";
    QSListe.Add().Name = "RB 30/40";
    StabListe[0].LGes = 4.0;
    KnotenListe[1].yReal = 4.0;
    EXPECT_EQ(StabInfoText(0), "Stab Nr. 0, L = 4,000 m, alpha = 90,0000°, Stahlbeton: RB 30/50");
    StabListe[0].QNrE = 1;
    SpracheEnglisch = true;
    EXPECT_EQ(StabInfoText(0), "Beam-No. 0, L = 4.000 m, alpha = 90.0000°, Reinf. Concrete: RB 30/50 / RB 30/40");
}

TEST_F(PickenTest, NaechsterKnotenUndStab)
{
    // A node exactly on the edge of the search square is not found.
    EXPECT_EQ(NaechsterKnoten(85, 85, 115, 115), 0);
    EXPECT_EQ(NaechsterKnoten(100, 85, 130, 115), -1);
    // A bar whose nearest point is one of its ends is not found there.
    EXPECT_EQ(NaechsterStab(85, 85, 115, 115), -1);
    EXPECT_EQ(NaechsterStab(135, 85, 165, 115), 0);
    EXPECT_EQ(AbstandPunktStrecke(0, 0, 10, 0, 5, 3, 256), 9);
    EXPECT_EQ(AbstandPunktStrecke(0, 0, 10, 0, 10, 3, 256), 512);
    EXPECT_EQ(AbstandPunktStrecke(4, 4, 4, 4, 7, 8, 256), 25);
}

// Move-by-dragging picks into the selection: nodes first, bars first with Shift.
TEST_F(PickenTest, KnotenOderStabFuerDasZiehen)
{
    KnotenListe[4].Selected = true;
    EXPECT_TRUE(WaehleKnotenOderStab(leinwand, 100, 100));
    EXPECT_EQ(Auswahl(), "K0 K4");
    UmschaltGedrueckt = true;
    EXPECT_TRUE(WaehleKnotenOderStab(leinwand, 201, 101));
    EXPECT_EQ(Auswahl(), "K0 K4 S0");
    EXPECT_FALSE(WaehleKnotenOderStab(leinwand, 400, 200));
}

// Annotations take part while the Mini-CAD window is open: a click toggles, a window adds.
TEST_F(PickenTest, BeschriftungenNurBeiOffenemMiniCAD)
{
    TBeschriftung& linie = BeschriftungsListe.Add();
    linie.Typ = BeschriftungsArt::Linie;
    linie.AnzPunkte = 2;
    linie.xI[1] = 400, linie.yI[1] = 200, linie.xI[2] = 450, linie.yI[2] = 200;
    Klick(420, 203);
    EXPECT_FALSE(linie.Selected);
    MiniCADOffen = true;
    Klick(420, 203);
    EXPECT_TRUE(linie.Selected);
    Klick(420, 203, Ctrl);
    EXPECT_FALSE(linie.Selected);
    Ziehen(380, 150, 470, 250);
    EXPECT_TRUE(linie.Selected);
    Ziehen(380, 150, 450, 250);   // the press clears it; point 2 on the edge
    EXPECT_FALSE(linie.Selected);
    linie.Selected = true;
    Klick(420, 203, Ctrl);        // toggles
    EXPECT_FALSE(linie.Selected);
}

// An annotation taken by a window is redrawn red at once; a click beside everything clears it and
// redraws it in its own colour at once.
TEST_F(PickenTest, BeschriftungWirdBeimWaehlenUndAbwaehlenNeuGezeichnet)
{
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 1;
    MiniCADOffen = true;
    TBeschriftung& linie = BeschriftungsListe.Add();
    linie.Typ = BeschriftungsArt::Linie;
    linie.AnzPunkte = 2;
    linie.xI[1] = 400, linie.yI[1] = 200, linie.xI[2] = 450, linie.yI[2] = 200;
    linie.Eigenschaften[2] = static_cast<int>(platform::clBlack);
    linie.Eigenschaften[3] = 1;
    auto farben = [&] {
        std::vector<platform::Farbe> f;
        for (const auto& b : Befehle(leinwand, platform::Zeichenbefehl::Art::Linie))
            if (b.z == Linie(400, 200, 450, 200)) f.push_back(b.stift.farbe);
        return f;
    };
    Ziehen(380, 150, 470, 250);
    ASSERT_TRUE(linie.Selected);
    EXPECT_EQ(farben(), (std::vector<platform::Farbe>{platform::clRed}));
    leinwand.Leeren();
    Klick(600, 450);   // nothing there
    EXPECT_FALSE(linie.Selected);
    EXPECT_EQ(farben(), (std::vector<platform::Farbe>{platform::clBlack}));
}

TEST_F(PickenTest, StabPositionTextNachSprache)
{
    EXPECT_EQ(StabPositionText(2.5), "2,5");
    EXPECT_EQ(StabPositionText(-1.0), "Stabende");
    SpracheEnglisch = true;
    EXPECT_EQ(StabPositionText(2.5), "2.5");
    EXPECT_EQ(StabPositionText(-1.0), "end of beam");
}

} // namespace
} // namespace rahmex::test
