// Annotations selected and cleared with the mouse on the main window's drawing area change their
// colour at once, without a redraw of the whole picture.
#include "HauptfensterFixture.h"

#include <QDir>
#include <QImage>

#include <string>
#include <vector>

#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ShellZustand.h"
#include "tests/gui/MausTreiber.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

namespace BA = BeschriftungsArt;
constexpr platform::Farbe Blaugrau = platform::RGB(40, 60, 120);

struct Beschriftungsfall {
    const char* name;
    int typ;
    std::vector<QPoint> p;   // pixels of the drawing area
    const char* txt;
};

class BeschriftungAuswahl : public HauptfensterTest {
protected:
    // An empty model with the Mini-CAD window open (annotations can be picked only then) and
    // one annotation of every kind a window can take, in the middle of the drawing area.
    void StarteMitBeschriftungen()
    {
        Starte();
        IntEinstellungen[EinstPos::Querschnittsnamen] = 0;
        IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 1;
        Aktion("BtnBeschriftung")->trigger();
        ASSERT_TRUE(MiniCADOffen);
        const QPoint m(fenster->Paint->width() / 2, fenster->Paint->height() / 2);
        ASSERT_GE(fenster->Paint->width(), 480);
        ASSERT_GT(fenster->Paint->height(), 300);
        faelle_ = {
            {"Flaeche", BA::Flaeche, {m + QPoint(-200, -100), m + QPoint(-140, -100), m + QPoint(-170, -50)}, ""},
            {"Linie", BA::Linie, {m + QPoint(-90, -100), m + QPoint(-30, -50)}, ""},
            {"Pfeil", BA::Pfeil, {m + QPoint(20, -100), m + QPoint(80, -50)}, ""},
            {"Text", BA::Text, {m + QPoint(-200, 20)}, "Wand"},
            {"HoeheNN", BA::HoeheNN, {m + QPoint(-90, 20)}, "NHN"},
            // measured points 1 and 2, the dimension line at the height of point 3
            {"MassHorizontal", BA::MassHorizontal, {m + QPoint(60, 70), m + QPoint(150, 70), m + QPoint(60, 45)}, ""},
        };
        for (const Beschriftungsfall& f : faelle_) {
            TBeschriftung& b = BeschriftungsListe.Add();
            b.Typ = f.typ;
            b.AnzPunkte = IstMasslinie(f.typ) ? 4 : static_cast<int>(f.p.size());
            for (std::size_t k = 0; k < f.p.size(); ++k) {
                b.xR[static_cast<int>(k) + 1] = Ausschnitt.RealX(f.p[k].x());
                b.yR[static_cast<int>(k) + 1] = Ausschnitt.RealY(f.p[k].y());
            }
            b.txt = f.txt;
            b.Eigenschaften[1] = static_cast<int>(platform::RGB(255, 255, 204));
            b.Eigenschaften[2] = static_cast<int>(Blaugrau);
            b.Eigenschaften[3] = 2;
            b.Eigenschaften[4] = static_cast<int>(Blaugrau);
            b.Eigenschaften[5] = 12;
        }
        BerechneBildschirmKoordinaten();
        fenster->NeuZeichnen();
        mitte_ = m;
    }
    testhilfe::MausTreiber Maus() { return testhilfe::MausTreiber(*fenster->Paint); }
    // Pixels of the annotation's box (its screen points and 25 pixels around) in the colour.
    static int Pixel(const QImage& bild, int nr, platform::Farbe farbe)
    {
        const TBeschriftung& b = BeschriftungsListe[nr];
        QRect r;
        for (int k = 1; k <= 6; ++k)
            if (b.xI[k] != 0 || b.yI[k] != 0) r |= QRect(b.xI[k], b.yI[k], 1, 1);
        r = r.adjusted(-25, -25, 25, 25).intersected(bild.rect());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += testhilfe::IstFarbe(bild, x, y, farbe) ? 1 : 0;
        return n;
    }

    std::vector<Beschriftungsfall> faelle_;
    QPoint mitte_;
};

// A window around all annotations draws every one red at once; a click beside everything clears
// them and leaves the picture as it was before the window, pixel for pixel.
TEST_F(BeschriftungAuswahl, FensterUndKlickDanebenFaerbenSofort)
{
    StarteMitBeschriftungen();
    const QImage vorher = fenster->Paint->Puffer();
    QDir().mkpath(ARTEFAKTE);
    ASSERT_TRUE(vorher.save(QString(ARTEFAKTE) + "/beschriftungen_vorher.png"));
    for (std::size_t i = 0; i < faelle_.size(); ++i) {
        EXPECT_GT(Pixel(vorher, static_cast<int>(i), Blaugrau), 0) << faelle_[i].name;
        EXPECT_EQ(Pixel(vorher, static_cast<int>(i), platform::clRed), 0) << faelle_[i].name;
    }

    const QPoint a = mitte_ + QPoint(-240, -140), b = mitte_ + QPoint(200, 110);
    Maus().Druecken(a).Bewegen(mitte_).Bewegen(b).Loslassen(b);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    const QImage gewaehlt = fenster->Paint->Puffer();
    ASSERT_TRUE(gewaehlt.save(QString(ARTEFAKTE) + "/beschriftungen_gewaehlt.png"));
    for (std::size_t i = 0; i < faelle_.size(); ++i) {
        EXPECT_TRUE(BeschriftungsListe[static_cast<int>(i)].Selected) << faelle_[i].name;
        EXPECT_GT(Pixel(gewaehlt, static_cast<int>(i), platform::clRed), 0) << faelle_[i].name;
        EXPECT_EQ(Pixel(gewaehlt, static_cast<int>(i), Blaugrau), 0) << faelle_[i].name;
    }

    const QPoint daneben = mitte_ + QPoint(0, 140);
    Maus().Druecken(daneben).Loslassen(daneben);
    const QImage nachher = fenster->Paint->Puffer();
    ASSERT_TRUE(nachher.save(QString(ARTEFAKTE) + "/beschriftungen_abgewaehlt.png"));
    for (std::size_t i = 0; i < faelle_.size(); ++i) {
        EXPECT_FALSE(BeschriftungsListe[static_cast<int>(i)].Selected) << faelle_[i].name;
        EXPECT_EQ(Pixel(nachher, static_cast<int>(i), platform::clRed), 0) << faelle_[i].name;
    }
    // Nothing of the red is left: every pixel is as before or in the annotations' own colour
    // (an outline drawn again in place covers a grid point that the whole picture draws on top).
    int anders = 0, rot = 0;
    const QRgb eigen = platform::ZuQColor(Blaugrau).rgb();
    for (int y = 0; y < vorher.height(); ++y)
        for (int x = 0; x < vorher.width(); ++x) {
            anders += vorher.pixel(x, y) != nachher.pixel(x, y) && nachher.pixel(x, y) != eigen ? 1 : 0;
            rot += testhilfe::IstFarbe(nachher, x, y, platform::clRed) ? 1 : 0;
        }
    EXPECT_EQ(anders, 0);
    EXPECT_EQ(rot, 0);
}

// Ctrl+click toggles one annotation, a line and a text: red, then in its own colour again, as
// before pixel for pixel; the others stay.
TEST_F(BeschriftungAuswahl, StrgKlickSchaltetEineUm)
{
    StarteMitBeschriftungen();
    const QImage vorher = fenster->Paint->Puffer();
    auto strgKlick = [&](QPoint p) {
        Maus().Druecken(p, Qt::LeftButton, Qt::ControlModifier).Loslassen(p, Qt::LeftButton, Qt::ControlModifier);
    };
    // On the line, and on the lower edge of the text's box.
    for (const auto& [nr, auf] : {std::pair{1, (faelle_[1].p[0] + faelle_[1].p[1]) / 2},
                                  std::pair{3, faelle_[3].p[0] + QPoint(10, 0)}}) {
        strgKlick(auf);
        ASSERT_TRUE(BeschriftungsListe[nr].Selected) << faelle_[static_cast<std::size_t>(nr)].name;
        const QImage rot = fenster->Paint->Puffer();
        EXPECT_GT(Pixel(rot, nr, platform::clRed), 0) << faelle_[static_cast<std::size_t>(nr)].name;
        EXPECT_EQ(Pixel(rot, 2, platform::clRed), 0) << faelle_[static_cast<std::size_t>(nr)].name;
        strgKlick(auf);
        EXPECT_FALSE(BeschriftungsListe[nr].Selected) << faelle_[static_cast<std::size_t>(nr)].name;
        EXPECT_EQ(fenster->Paint->Puffer(), vorher) << faelle_[static_cast<std::size_t>(nr)].name;
    }
}

} // namespace
} // namespace rahmex::test
