// Measuring the distance of two nodes and the angle at a node with the mouse.
#include <string>

#include "MausFixture.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex::test {
namespace {

// Nodes 0 (0, 0), 1 (3, 4), 2 (1, 0), 3 (0, 1), 4 (−1, 0) at 100 pixels per metre, origin at
// pixel (300, 300).
class MessenTest : public MausTest {
protected:
    void SetUp() override
    {
        MausTest::SetUp();
        for (auto [x, y] : {std::pair{0.0, 0.0}, {3.0, 4.0}, {1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}}) {
            TKnoten& k = Knoten(x, y);
            k.xPix = 300 + static_cast<int>(x * 100);
            k.yPix = 300 - static_cast<int>(y * 100);
        }
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
        Ausschnitt.UrsprungPixX = -300;
        Ausschnitt.UrsprungPixY = 300;
    }
    void KlickKnoten(int n, int versatz = 3)
    {
        Klick(KnotenListe[n].xPix + versatz, KnotenListe[n].yPix - versatz);
    }
};

TEST_F(MessenTest, AbstandInEnglisch)
{
    SpracheEnglisch = true;
    Bearbeitungsmodus = Modus::Abstand;
    Klick(50, 50);   // no node: nothing happens
    EXPECT_EQ(Bearbeitungsmodus, Modus::Abstand);
    KlickKnoten(0);
    EXPECT_EQ(Bearbeitungsmodus, Modus::AbstandLaeuft);
    EXPECT_EQ(StartPixX, 300);   // the node's position is the start point
    EXPECT_EQ(StartPixY, 300);
    Bewegen(350, 250);
    EXPECT_EQ(fenster.status[1], " Rel = ( -0.500 / -0.500 )");
    KlickKnoten(1);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster.cursor, 0);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Node-No.   0       ( 0 / 0 )\r\nNode-No.   1       ( 3 / 4 )\r\n\r\n"
                                  "dx = 3 m         dy = 4 m\r\n\r\nDistance = 5 m\r\n\r\nAngle = 53.1301 °\r\n");
    EXPECT_EQ(SchiebenVorgabe, (TSchiebenFelder{"3", "4", "5", "53.13010235"}));
    // The rubber line: every line drawn is drawn a second time.
    std::map<std::vector<int>, int> anzahl;
    for (const auto& b : Befehle(leinwand, platform::Zeichenbefehl::Art::Linie)) ++anzahl[b.z];
    for (const auto& [z, n] : anzahl) EXPECT_EQ(n % 2, 0);
}

// A repaint while the rubber line shows (a wheel zoom redraws the model) wipes the line out:
// the next move draws only the new line and erases nothing, and the line after it is erased.
TEST_F(MessenTest, GummilinieNachNeuzeichnen)
{
    Bearbeitungsmodus = Modus::Abstand;
    KlickKnoten(0);
    Bewegen(350, 250);
    ZeichneSystem(leinwand, 0, 0, 640, 480);
    leinwand.Leeren();
    Bewegen(360, 260);
    Bewegen(370, 270);
    std::vector<std::vector<int>> linien;
    for (const auto& b : Befehle(leinwand, platform::Zeichenbefehl::Art::Linie))
        if (b.stift.modus == platform::StiftModus::NotMerge) linien.push_back(b.z);
    EXPECT_EQ(linien, (std::vector<std::vector<int>>{Linie(300, 300, 360, 260), Linie(300, 300, 360, 260),
                                                     Linie(300, 300, 370, 270)}));
}

TEST_F(MessenTest, AbstandUmgekehrtUndDeutsch)
{
    Bearbeitungsmodus = Modus::Abstand;
    KlickKnoten(1);
    KlickKnoten(0);
    EXPECT_EQ(SchiebenVorgabe, (TSchiebenFelder{"-3", "-4", "5", "-126,86989765"}));
    EXPECT_NE(dialoge.Texte()[0].find("Abstand = 5 m"), std::string::npos);
}

TEST_F(MessenTest, AbstandDerVerformtenKnoten)
{
    SpracheEnglisch = true;
    ErgebnisAnzeige = 1;
    KnotenListe[1].wX = 0.003;
    KnotenListe[1].wY2 = 0.004;
    Bearbeitungsmodus = Modus::Abstand;
    KlickKnoten(0);
    KlickKnoten(1);
    const std::string t = dialoge.Texte()[0];
    EXPECT_NE(t.find("   Nd.1     w.x / w.y = 3 mm / 4 mm\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("   Delta.L = 5 mm\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("   Delta.L / L = 1 mm/m\r\n"), std::string::npos) << t;
}

// Coincident nodes while results are shown: the strain of the chord is not defined; the tool
// ends orderly.
TEST_F(MessenTest, AbstandGleicherKnotenMitErgebnissen)
{
    SpracheEnglisch = true;
    ErgebnisAnzeige = 1;
    Bearbeitungsmodus = Modus::Abstand;
    KlickKnoten(0);
    KlickKnoten(0, -3);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    const std::string t = dialoge.Texte().at(0);
    EXPECT_NE(t.find("Distance = 0 m"), std::string::npos);
    EXPECT_NE(t.find("   Delta.L / L = not defined (L = 0)\r\n"), std::string::npos) << t;
}

TEST_F(MessenTest, WinkelNeunzigUndHundertachtzigGrad)
{
    SpracheEnglisch = true;
    for (auto [dritter, winkel] : {std::pair{3, "90"}, std::pair{4, "180"}}) {
        dialoge.Leeren();
        Bearbeitungsmodus = Modus::Winkel;
        MessKnotenNr = 1;
        KlickKnoten(2);
        EXPECT_EQ(Bearbeitungsmodus, Modus::WinkelLaeuft);
        KlickKnoten(0);
        Bewegen(320, 250);
        KlickKnoten(dritter);
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        const std::string erwartet = "Node-No. 2    ( 1 / 0 )\r\nNode-No. 0    ( 0 / 0 )\r\nNode-No. " +
                                     std::to_string(dritter) + "    ( " + (dritter == 3 ? "0 / 1" : "-1 / 0") +
                                     " )\r\n\r\nAngle = " + winkel + "°";
        EXPECT_EQ(dialoge.Texte()[0], erwartet);
    }
    // Every line of the legs and the rubber band is drawn an even number of times.
    std::map<std::vector<int>, int> anzahl;
    for (const auto& b : Befehle(leinwand, platform::Zeichenbefehl::Art::Linie)) {
        std::vector<int> z = b.z;
        if (std::make_pair(z[0], z[1]) > std::make_pair(z[2], z[3])) z = {z[2], z[3], z[0], z[1]};
        ++anzahl[z];
    }
    for (const auto& [z, n] : anzahl) EXPECT_EQ(n % 2, 0) << z[0] << " " << z[1] << " " << z[2] << " " << z[3];
}

TEST_F(MessenTest, WinkelMitSchenkelNullEndetGeordnet)
{
    Bearbeitungsmodus = Modus::Winkel;
    MessKnotenNr = 1;
    KlickKnoten(0);
    KlickKnoten(0, -3);
    KlickKnoten(2);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_NE(dialoge.Texte().at(0).find("Winkel = nicht definiert"), std::string::npos);
}

TEST_F(MessenTest, RechtsklickBeendetNurVorDemErstenKnoten)
{
    Bearbeitungsmodus = Modus::Abstand;
    Runter(10, 10, 0, platform::MausKnopf::Rechts);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    Bearbeitungsmodus = Modus::Abstand;
    KlickKnoten(0);
    Runter(10, 10, 0, platform::MausKnopf::Rechts);
    EXPECT_EQ(Bearbeitungsmodus, Modus::AbstandLaeuft);
    EXPECT_TRUE(fenster.popup.empty());
}

} // namespace
} // namespace rahmex::test
