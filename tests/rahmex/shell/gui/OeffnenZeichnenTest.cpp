#include "HauptfensterFixture.h"

#include <QImage>

#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

// The drawing area counts how often it has drawn the whole model.
class ZeichnungenTest : public HauptfensterTest {
protected:
    // A frame of two storeys and three bays (12 nodes) in the program folder.
    std::string SchreibeGeschossrahmen()
    {
        ProgrammVerzeichnis = Ordner();
        ErzeugeModellListen();
        StandardEinstellungen();
        NeuesModell();
        BaueGeschossrahmen(2, 3);
        const std::string datei = Ordner() + "Geschossrahmen.rxm";
        EXPECT_TRUE(SchreibeSystemDatei(datei));
        SetzeAllesZurueck();
        return datei;
    }
    int Zeichnungen() const { return fenster->Paint->Zeichnungen(); }
    // Pixels of the shown area that are not the background.
    int Gezeichnet() const
    {
        const QImage bild = fenster->Paint->grab().toImage();
        const QRgb grund = bild.pixel(0, 0);
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += bild.pixel(x, y) != grund;
        return n;
    }
};

TEST_F(ZeichnungenTest, ModellAusDerBefehlszeileWirdEinmalGezeichnet)
{
    Starte({SchreibeGeschossrahmen()});
    ASSERT_EQ(KnotenListe.Count(), 12);
    EXPECT_TRUE(fenster->isMaximized());
    EXPECT_EQ(Zeichnungen(), 1);
    EXPECT_GT(Gezeichnet(), 0);
    EXPECT_EQ(Zeichnungen(), 1);   // showing it again copies the picture
}

TEST_F(ZeichnungenTest, GeoeffnetesModellWirdEinmalGezeichnet)
{
    const std::string datei = SchreibeGeschossrahmen();
    Starte();
    const int vorher = Zeichnungen();
    oeffnen->Waehle(datei);
    Aktion("Oeffnen")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(KnotenListe.Count(), 12);
    EXPECT_EQ(Zeichnungen(), vorher + 1);
    EXPECT_GT(Gezeichnet(), 0);
}

// Requests in a row draw once, when the area is shown or its picture is asked for; a canvas
// asked for after a request draws on the new picture.
TEST_F(ZeichnungenTest, AnforderungenWerdenZusammengefasst)
{
    Starte({SchreibeGeschossrahmen()});
    const int vorher = Zeichnungen();
    for (int i = 0; i < 3; ++i) fenster->NeuZeichnen();
    QApplication::processEvents();
    EXPECT_EQ(Zeichnungen(), vorher + 1);

    fenster->NeuZeichnen();
    fenster->NeuZeichnen();
    fenster->Paint->Leinwand();
    EXPECT_EQ(Zeichnungen(), vorher + 2);
    QApplication::processEvents();
    EXPECT_EQ(Zeichnungen(), vorher + 2);

    fenster->NeuZeichnen();
    fenster->Paint->Puffer();
    EXPECT_EQ(Zeichnungen(), vorher + 3);
}

TEST_F(ZeichnungenTest, VerborgenesFensterZeichnetErstBeimZeigen)
{
    Starte({SchreibeGeschossrahmen()});
    fenster->hide();
    QApplication::processEvents();
    const int vorher = Zeichnungen();
    fenster->NeuZeichnen();
    fenster->resize(fenster->width() - 40, fenster->height() - 30);
    fenster->NeuZeichnen();
    QApplication::processEvents();
    EXPECT_EQ(Zeichnungen(), vorher);
    fenster->show();
    QApplication::processEvents();
    EXPECT_EQ(Zeichnungen(), vorher + 1);
}

// The language button redraws: the drawing's legend and text block speak the new language at
// once, as a later redraw draws them.
TEST_F(ZeichnungenTest, SprachwechselZeichnetDieLegendeNeu)
{
    StarteBeispielDeutsch();
    const QImage deutsch = fenster->Paint->Puffer().copy();
    const int vorher = Zeichnungen();
    Aktion("BtnSprache")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(SpracheEnglisch);
    EXPECT_EQ(Zeichnungen(), vorher + 1);
    const QImage englisch = fenster->Paint->Puffer().copy();
    EXPECT_NE(englisch, deutsch);
    fenster->NeuZeichnen();
    EXPECT_EQ(fenster->Paint->Puffer(), englisch);
}

} // namespace
} // namespace rahmex::test
