#include "RechnungFixture.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>
#include <regex>

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

constexpr platform::Farbe Gruen = platform::RGB(0, 128, 0); // the roof load

class ErgebnisAnsicht : public RechnungsTest {
protected:
    QImage Ansicht(const char* datei)
    {
        QApplication::processEvents();
        QImage bild = fenster->Paint->Puffer().copy(0, 0, fenster->PaintBreite(), fenster->PaintHoehe());
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/" + datei));
        return bild;
    }
    static int Diagrammpixel(const QImage& b)
    {
        return testhilfe::Anzahl(b, Zeichenparameter.DiagrammFarbe1);
    }
    // Length in pixels of the line from the beam's axis to its largest span moment, and the
    // length it should have with the diagram size of the moment.
    static std::pair<int, int> Extremlinie(const QImage& b)
    {
        const TStab& riegel = StabListe[1];
        const TErgVektor& e = ErgVektorListe[1];
        const TKnoten& a = KnotenListe[riegel.KnA];
        const TKnoten& z = KnotenListe[riegel.KnE];
        std::size_t i = 0;
        for (std::size_t j = 0; j < e.My.size(); ++j)
            if (e.My[j] > e.My[i]) i = j;
        const int x = a.xPix + static_cast<int>(std::lround((z.xPix - a.xPix) / riegel.LGes * e.x[i]));
        int y = a.yPix + 3;
        // The bar's own label, written under the beam at its middle, may stand over the line, and
        // lines of other bars may cross it: the line ends below its last pixel of its own (one
        // without the diagram's colour both left and right of it).
        auto blau = [&](int u, int v) { return testhilfe::IstFarbe(b, u, v, Zeichenparameter.DiagrammFarbe1); };
        auto linie = [&](int v) { return blau(x, v) || (v < a.yPix + 24 && QColor(b.pixel(x, v)).lightness() < 230); };
        int ende = y;
        for (; y < b.height() && linie(y); ++y)
            if (blau(x, y) && !(blau(x - 1, y) && blau(x + 1, y))) ende = y + 1;
        y = ende;
        const double soll = e.My[i] * Zeichenparameter.DiagrammPixel[5] / ErgebnisMaxima[5];
        return {y - a.yPix, static_cast<int>(std::lround(soll))};
    }
};

// After a run of the example frame the results window opens with M.y; a larger scale makes the
// diagram larger; the window's copy goes to the viewer under the quantity's title; closing
// the window shows the loads again.
TEST_F(ErgebnisAnsicht, NachRechnungMomentenlinieKopieUndSchliessen)
{
    ASSERT_TRUE(Rechne());
    platform::Formular& f = *Formulare().Suche("TErgGlobalFrm");
    ASSERT_TRUE(f.Sichtbar());
    EXPECT_TRUE(ErgebnisFensterOffen);
    TErgGlobalFrm& w = ErgGlobalFrm();
    w.grab().save(QString(ARTEFAKTE) + "/ergebnisfenster.png");
    w.Element<QRadioButton>("CheckMy")->click();
    EXPECT_EQ(ErgebnisAnzeige, Ergebnisgroesse::Biegemoment);
    const QImage vorher = Ansicht("ergebnis_my_90px.png");
    const int klein = Diagrammpixel(vorher);
    EXPECT_GT(klein, 100);
    auto [ist, soll] = Extremlinie(vorher);
    EXPECT_NEAR(ist, soll, 2);
    EXPECT_GT(soll, 40);
    // Twice the scale: the span moment's ordinate twice as long; the loads are not drawn.
    w.Element<QScrollBar>("ScrollBarSkalierung")->setValue(60);
    EXPECT_EQ(Zeichenparameter.DiagrammPixel[5], 180);
    const QImage bild = Ansicht("ergebnis_my_180px.png");
    const auto [ist2, soll2] = Extremlinie(bild);
    EXPECT_NEAR(ist2, soll2, 2);
    EXPECT_NEAR(soll2, 2 * soll, 1);
    const TKnoten& k1 = KnotenListe[1];
    const TKnoten& k2 = KnotenListe[2];
    EXPECT_FALSE(testhilfe::IstFarbe(bild, (k1.xPix + k2.xPix) / 2 + 3, k1.yPix - 100, Gruen));
    EXPECT_EQ(ErgebnisMin, std::min({StabListe[0].My_Erg[3], StabListe[1].My_Erg[3], StabListe[2].My_Erg[3]}));

    // The copy: a viewer window under the quantity's title showing the diagram.
    w.Element<QToolButton>("BtnCopyBild")->click();
    const QString titel =
        QString::fromStdString(SprachText("System / Ergebnisse: Biegemoment in kNm", "System / Results: Bending Moment kNm"));
    QWidget* betrachter = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->windowTitle() == titel) betrachter = t;
    ASSERT_NE(betrachter, nullptr);
    QApplication::processEvents();
    const QImage kopie = betrachter->grab().toImage().convertToFormat(QImage::Format_RGB32);
    kopie.save(QString(ARTEFAKTE) + "/ergebnis_kopie_betrachter.png");
    EXPECT_GT(Diagrammpixel(kopie), 50);
    betrachter->close();

    f.Schliesse();
    EXPECT_FALSE(ErgebnisFensterOffen);
    EXPECT_EQ(ErgebnisAnzeige, 0);
    EXPECT_TRUE(LastenAnzeigen);
    const QImage danach = Ansicht("ergebnis_geschlossen.png");
    EXPECT_EQ(Diagrammpixel(danach), 0);
    EXPECT_TRUE(testhilfe::IstFarbe(danach, (k1.xPix + k2.xPix) / 2 + 3, k1.yPix - 100, Gruen));
}

// The reactions of the example balance its loads: 18 kN to the right (wind 2.5 kN/m on 4 m and
// 8 kN at the eaves) and 72 kN downwards (12 kN/m on 6 m). Also the deformed shape.
TEST_F(ErgebnisAnsicht, AuflagerkraefteGleichenDieLastenAus)
{
    ASSERT_TRUE(Rechne());
    TErgGlobalFrm& w = ErgGlobalFrm();
    w.Element<QRadioButton>("CheckAuflagerGlobal")->click();
    Ansicht("ergebnis_auflager.png");
    std::smatch m;
    const std::string t = AuflagerSummenText;
    ASSERT_TRUE(std::regex_match(
        t, m, std::regex("F\\.x,(ges|tot) = (-?[0-9,.]+) kN  /  F\\.y,(ges|tot) = (-?[0-9,.]+) kN")))
        << t;
    auto zahl = [](std::string s) {
        std::replace(s.begin(), s.end(), ',', '.');
        return std::stod(s);
    };
    EXPECT_NEAR(zahl(m[2]), -18.0, 0.01);
    EXPECT_NEAR(zahl(m[4]), 72.0, 0.01);

    w.Element<QRadioButton>("CheckW")->click();
    w.Element<QScrollBar>("ScrollbarVerformung")->setValue(40);
    Ansicht("ergebnis_verformung.png");
    EXPECT_EQ(ErgebnisAnzeige, Ergebnisgroesse::Verformung);
}

// The number pad's zoom keys reach the main view from the results window's controls.
TEST_F(ErgebnisAnsicht, ZifferblockZoomtDieHauptansicht)
{
    ASSERT_TRUE(Rechne());
    TErgGlobalFrm& w = ErgGlobalFrm();
    const double breite = Ausschnitt.AusschnittXMax - Ausschnitt.AusschnittXMin;
    auto taste = [&](int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::KeypadModifier);
        QApplication::sendEvent(w.Element<QScrollBar>("ScrollBarSkalierung"), &e);
    };
    taste(Qt::Key_Plus);
    EXPECT_EQ(AusschnittFest, 1);
    EXPECT_NEAR(Ausschnitt.AusschnittXMax - Ausschnitt.AusschnittXMin, 0.8 * breite, 1e-9);
    taste(Qt::Key_Minus);
    EXPECT_NEAR(Ausschnitt.AusschnittXMax - Ausschnitt.AusschnittXMin, breite, 1e-9);
    taste(Qt::Key_Plus);
    taste(Qt::Key_Asterisk);
    EXPECT_EQ(AusschnittFest, 0);
    EXPECT_EQ(w.Element<QScrollBar>("ScrollBarSkalierung")->value(), 30);   // the keys did not move it
}

// In a view the user chose, the results window moved over value labels: the main window draws
// again, and shows the drawing whose labels stand clear of the window where it is now.
TEST_F(ErgebnisAnsicht, GewaehlteAnsichtZeichnetNebenDemVerschobenenFenster)
{
    ASSERT_TRUE(Rechne());
    TErgGlobalFrm& w = ErgGlobalFrm();
    ASSERT_TRUE(w.isVisible());
    w.Element<QRadioButton>("CheckMy")->click();
    Aktion("BtnZoomOut")->trigger();
    ASSERT_EQ(AusschnittFest, 1);
    QApplication::processEvents();
    // The drawing as the main window makes it, on a picture of its drawing area.
    QImage bild(fenster->PaintBreite(), fenster->PaintHoehe(), QImage::Format_RGB32);
    auto marken = [&] {
        bild.fill(platform::ZuQColor(fenster->Paint->Hintergrund()));
        QPainter p(&bild);
        platform::QtCanvas c(p);
        c.TextGlaetten(false);
        return ZeichneHauptansicht(c, 0, 0, fenster->PaintBreite(), fenster->PaintHoehe());
    };
    const TMarkenbilanz vorher = marken();
    ASSERT_FALSE(vorher.geschrieben.empty());
    // The window's frame over the middle of the first label.
    const TTextRahmen& r = vorher.geschrieben.front().rahmen;
    const QPoint mitte = fenster->Paint->mapToGlobal(QPoint((r.links + r.rechts) / 2, (r.oben + r.unten) / 2));
    const int zeichnungen = fenster->Paint->Zeichnungen();
    w.move(mitte - QPoint(20, 20));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QRect f = platform::Rahmen(w).translated(-fenster->Paint->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(f.contains((r.links + r.rechts) / 2, (r.oben + r.unten) / 2)) << "the window over the label";
    EXPECT_GT(fenster->Paint->Zeichnungen(), zeichnungen) << "drawn again";
    EXPECT_EQ(AusschnittFest, 1) << "the view stays";
    const TMarkenbilanz nachher = marken();
    ASSERT_FALSE(nachher.geschrieben.empty());
    EXPECT_EQ(fenster->Paint->Puffer().copy(0, 0, bild.width(), bild.height()), bild) << "the drawing shown";
    for (const TMarkenbilanz::Geschrieben& m : nachher.geschrieben)
        EXPECT_FALSE(f.intersects(QRect(QPoint(m.rahmen.links, m.rahmen.oben), QPoint(m.rahmen.rechts, m.rahmen.unten))))
            << '"' << m.text << "\" at " << m.rahmen.links << ',' << m.rahmen.oben;
}

} // namespace
} // namespace rahmex::test
