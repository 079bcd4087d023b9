// The results drawing right after F9 under a window manager (openbox on a virtual X server of
// 1600 × 1000), with the windows the program opens beside it: the results window, the load-case
// window (F7) and the stored-results window (F5), for the example, a linear and a reinforced-
// concrete frame of 2 × 2 bays and storeys and the linear one of 10 storeys × 9 bays. The view
// that follows the model keeps every value label clear of them, as the X server places them, with
// the main window maximised and at 800 × 720 (there the results and stored-results windows leave
// no free part that takes the 10 × 9 frame with its labels); the windows lie below the main
// window's menu and tool bars.
#include "RechnungFixture.h"

#include <QImage>
#include <QPainter>
#include <QRadioButton>

#include <string>
#include <vector>

#include "gui/WmPruefung.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/Wertmarken.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/Zeichentext.h"
#include "tests/rahmex/calc/validierung/Stahlbetonrahmen.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

enum class Modellart { Beispiel, Rahmen2x2, Stahlbeton2x2, Rahmen10x9 };
enum class Beiwerk { Ergebnisse, Lastfaelle, Gespeicherte };

struct Fall {
    const char* name;
    Modellart modell;
    bool maximiert;   // else a normal window of 800 × 720
    Beiwerk beiwerk;
};

class FreieSichtWm : public RechnungsTest, public testhilfe::WmPruefung, public ::testing::WithParamInterface<Fall> {
protected:
    std::string Modell() override
    {
        if (GetParam().modell == Modellart::Beispiel) return SchreibeBeispiel();
        if (GetParam().modell == Modellart::Stahlbeton2x2) {
            // Two storeys of 3 m, two bays of 5 m, reinforced concrete, in five load steps.
            StahlbetonRahmen(2, 2, 20.0, 10.0, 5);
            ProgrammVerzeichnis = Ordner();
        } else {
            ProgrammVerzeichnis = Ordner();
            ErzeugeModellListen();
            StandardEinstellungen();
            NeuesModell();
            if (GetParam().modell == Modellart::Rahmen2x2)
                BaueGeschossrahmen(2, 2);
            else
                BaueGeschossrahmen(10, 9);
        }
        const std::string datei = Ordner() + "Geschossrahmen.rxm";
        EXPECT_TRUE(SchreibeSystemDatei(datei));
        SetzeAllesZurueck();
        return datei;
    }
    void SetUp() override
    {
        RechnungsTest::SetUp();
        ASSERT_TRUE(MaximiertAmSchirm(*fenster));
        ASSERT_TRUE(WarteBis([&] { return fenster->isMaximized(); })) << "the program counts it normal";
        if (!GetParam().maximiert) {
            ASSERT_TRUE(Normalisiere(*fenster, QSize(800, 720)));
        }
    }

    // The value labels of the drawing as the main window draws it now, on the screen as the X
    // server places the main window, that lie under one of `fenster`; empty when none does and
    // the drawing area shows that drawing.
    std::vector<std::string> VerdeckteWerte(const std::vector<QWidget*>& beiwerke) const
    {
        const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
        QImage bild(w, h, QImage::Format_RGB32);
        bild.fill(platform::ZuQColor(fenster->Paint->Hintergrund()));
        QPainter p(&bild);
        platform::QtCanvas c(p);
        c.TextGlaetten(false);
        const TMarkenbilanz bilanz = ZeichneHauptansicht(c, 0, 0, w, h);
        p.end();
        const QPoint ursprung = x.Innen(XFenster(*fenster)).topLeft() + fenster->Paint->mapTo(fenster.get(), QPoint(0, 0));
        std::vector<std::string> unter;
        if (fenster->Paint->Puffer().copy(0, 0, w, h) != bild) unter.push_back("the drawing area shows another drawing");
        for (const TMarkenbilanz::Geschrieben& m : bilanz.geschrieben) {
            const QRect r = QRect(QPoint(m.rahmen.links, m.rahmen.oben), QPoint(m.rahmen.rechts, m.rahmen.unten)).translated(ursprung);
            for (QWidget* b : beiwerke) {
                const QRect f = x.Rahmen(XFenster(*b));
                if (f.intersects(r))
                    unter.push_back('"' + m.text + "\" at " + std::to_string(r.left()) + ',' + std::to_string(r.top()) + " under " +
                                    b->objectName().toStdString() + " at " + testhilfe::RechteckText(f));
            }
        }
        if (bilanz.geschrieben.empty()) unter.push_back("no value written");
        return unter;
    }

    void PruefeWerte(const char* groesse)
    {
        SCOPED_TRACE(groesse);
        const std::vector<QWidget*> beiwerke = Beiwerke(*fenster);
        ASSERT_FALSE(beiwerke.empty());
        ASSERT_TRUE(WarteBis([&] { return GerahmtWieGesetzt(beiwerke); })) << "windows framed where the program has them";
        for (QWidget* b : beiwerke) EXPECT_TRUE(UnterDenLeisten(*b, *fenster)) << b->objectName().toStdString();
        std::vector<std::string> unter;
        EXPECT_TRUE(WarteBis([&] { return (unter = VerdeckteWerte(beiwerke)).empty(); }))
            << unter.size() << " labels under the windows (or another drawing shown), the first: " << unter.front();
    }
};

// F9 (with the load-case window opened before, or the stored results after it), then the moments
// and the deformed shape.
TEST_P(FreieSichtWm, KeinWertUnterDenFenstern)
{
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    if (GetParam().beiwerk == Beiwerk::Lastfaelle) Aktion("mn_AnzeigeLF")->trigger();
    ASSERT_TRUE(Rechne());
    if (GetParam().beiwerk == Beiwerk::Gespeicherte) Aktion("LadenSpeichernlschen1")->trigger();
    ASSERT_TRUE(WarteBis([&] { return fenster->isVisible() && Gezeigt(*fenster); }));
    ErgGlobalFrm().Element<QRadioButton>("CheckMy")->click();
    PruefeWerte("moments");
    ErgGlobalFrm().Element<QRadioButton>("CheckW")->click();
    PruefeWerte("deformed shape");
}

INSTANTIATE_TEST_SUITE_P(
    Fenster, FreieSichtWm,
    ::testing::Values(Fall{"Beispiel_maximiert_Ergebnisse", Modellart::Beispiel, true, Beiwerk::Ergebnisse},
                      Fall{"Beispiel_maximiert_Lastfaelle", Modellart::Beispiel, true, Beiwerk::Lastfaelle},
                      Fall{"Beispiel_maximiert_Gespeicherte", Modellart::Beispiel, true, Beiwerk::Gespeicherte},
                      Fall{"Beispiel_800_Ergebnisse", Modellart::Beispiel, false, Beiwerk::Ergebnisse},
                      Fall{"Beispiel_800_Lastfaelle", Modellart::Beispiel, false, Beiwerk::Lastfaelle},
                      Fall{"Rahmen2x2_maximiert_Ergebnisse", Modellart::Rahmen2x2, true, Beiwerk::Ergebnisse},
                      Fall{"Rahmen2x2_800_Ergebnisse", Modellart::Rahmen2x2, false, Beiwerk::Ergebnisse},
                      Fall{"Rahmen2x2_800_Gespeicherte", Modellart::Rahmen2x2, false, Beiwerk::Gespeicherte},
                      Fall{"Stahlbeton2x2_maximiert_Ergebnisse", Modellart::Stahlbeton2x2, true, Beiwerk::Ergebnisse},
                      Fall{"Stahlbeton2x2_800_Gespeicherte", Modellart::Stahlbeton2x2, false, Beiwerk::Gespeicherte},
                      Fall{"Rahmen10x9_maximiert_Lastfaelle", Modellart::Rahmen10x9, true, Beiwerk::Lastfaelle},
                      Fall{"Rahmen10x9_800_Ergebnisse", Modellart::Rahmen10x9, false, Beiwerk::Ergebnisse},
                      Fall{"Rahmen10x9_800_Gespeicherte", Modellart::Rahmen10x9, false, Beiwerk::Gespeicherte},
                      Fall{"Rahmen10x9_800_Lastfaelle", Modellart::Rahmen10x9, false, Beiwerk::Lastfaelle},
                      Fall{"Rahmen10x9_maximiert_Gespeicherte", Modellart::Rahmen10x9, true, Beiwerk::Gespeicherte}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
