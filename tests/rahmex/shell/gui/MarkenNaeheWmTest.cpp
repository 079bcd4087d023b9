// The results drawing right after F9 under a window manager (openbox on a virtual X server of
// 1600 × 1000), in the drawing area the program really draws into: the main window maximised (or
// 800 × 720) with the results window over the drawing's left part. Storey frames of 10 × 9, 2 × 2
// and 3 × 4 with fixed feet and of 4 × 3 with pinned feet: every value label of the first view
// (the moments) and of the support reactions stands nearer its own bar or support than any other
// (Markennaehe.h); in the maximised window every beam shows its span moment and every support
// its reactions. The first views of the 10 × 9 frame are written to the build's artefakte.
#include "RechnungFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/WmPruefung.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/ErgebnisVerlauf.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "tests/rahmex/shell/Markennaehe.h"

namespace rahmex::test {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

struct NaeheFall {
    const char* name;
    int geschosse, felder;
    bool gelenkig;
    bool maximiert;   // else a normal window of 800 × 720
};

class MarkenNaeheWm : public RechnungsTest, public testhilfe::WmPruefung, public ::testing::WithParamInterface<NaeheFall> {
protected:
    std::string Modell() override
    {
        return SchreibeGeschossrahmen(GetParam().geschosse, GetParam().felder, GetParam().gelenkig);
    }
    void SetUp() override
    {
        RechnungsTest::SetUp();
        ASSERT_TRUE(MaximiertAmSchirm(*fenster));
        if (!GetParam().maximiert) {
            ASSERT_TRUE(Normalisiere(*fenster, QSize(800, 720)));
        }
    }

    // The drawing the main window shows now, drawn again through the program's Qt canvas with
    // what became of its labels; empty when the drawing area shows another picture.
    bool Zeichnung(TMarkenbilanz& bilanz, QImage& bild) const
    {
        const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
        bild = QImage(w, h, QImage::Format_RGB32);
        bild.fill(platform::ZuQColor(fenster->Paint->Hintergrund()));
        QPainter p(&bild);
        platform::QtCanvas c(p);
        c.TextGlaetten(false);
        bilanz = ZeichneHauptansicht(c, 0, 0, w, h);
        p.end();
        return fenster->Paint->Puffer().copy(0, 0, w, h) == bild;
    }

    // The drawing once the results window stands framed where the program has it and the drawing
    // area shows the drawing of the labels measured.
    TMarkenbilanz Erste(const char* name)
    {
        EXPECT_TRUE(WarteBis([&] { return GerahmtWieGesetzt(Beiwerke(*fenster)); }));
        TMarkenbilanz bilanz;
        QImage bild;
        EXPECT_TRUE(WarteBis([&] { return Zeichnung(bilanz, bild); })) << "the drawing area shows another drawing";
        if (GetParam().geschosse == 10 && GetParam().felder == 9 && GetParam().maximiert) {
            QDir().mkpath(ARTEFAKTE);
            EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/erste_ansicht_10x9_" + name + ".png"));
        }
        return bilanz;
    }
};

// F9, the first view (the moments), then the reactions in global directions.
TEST_P(MarkenNaeheWm, JedeMarkeBeiIhremStab)
{
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    ASSERT_TRUE(Rechne());
    ASSERT_TRUE(WarteBis([&] { return fenster->isVisible() && Gezeigt(*fenster); }));
    ASSERT_EQ(ErgebnisAnzeige, Ergebnisgroesse::Biegemoment);
    {
        SCOPED_TRACE("moments");
        const TMarkenbilanz bilanz = Erste("momente");
        const std::vector<std::string> fremd = FremdeMarken(bilanz, Figuren());
        EXPECT_TRUE(fremd.empty()) << fremd.size() << " labels nearer another figure, the first: " << fremd.front();
        // Every beam with its largest span moment (by its own results) over its span.
        for (int i = 0; i < StabListe.Count() && GetParam().maximiert; ++i) {
            const TStab& s = StabListe[i];
            const TKnoten &a = KnotenListe[s.KnA], &e = KnotenListe[s.KnE];
            if (a.yReal != e.yReal) continue;
            const TErgVektor& v = ErgVektorListe[i];
            double feld = v.My[1];
            for (int j = 1; j + 1 < v.Anzahl; ++j) feld = std::max(feld, v.My[static_cast<std::size_t>(j)]);
            const std::string text = Werttext(feld);
            EXPECT_TRUE(std::any_of(bilanz.geschrieben.begin(), bilanz.geschrieben.end(), [&](const TMarkenbilanz::Geschrieben& m) {
                return m.text == text && m.p.x > std::min(a.xPix, e.xPix) && m.p.x < std::max(a.xPix, e.xPix);
            })) << "beam " << i << ' ' << text << " (" << bilanz.ausgelassen << " left out)";
        }
    }
    {
        SCOPED_TRACE("reactions");
        ErgGlobalFrm().Element<QRadioButton>("CheckAuflagerGlobal")->click();
        ASSERT_EQ(ErgebnisAnzeige, Ergebnisgroesse::Auflagerkraefte);
        const TMarkenbilanz bilanz = Erste("reaktionen");
        const std::vector<std::string> fremd = FremdeMarken(bilanz, Figuren());
        EXPECT_TRUE(fremd.empty()) << fremd.size() << " labels nearer another figure, the first: " << fremd.front();
        // Each support with as many labels as it has reactions: two forces, and a moment where fixed.
        for (int k = 0; k <= GetParam().felder && GetParam().maximiert; ++k) {
            const int n = static_cast<int>(std::count_if(bilanz.geschrieben.begin(), bilanz.geschrieben.end(), [&](const TMarkenbilanz::Geschrieben& m) {
                return !m.eigner.empty() && m.eigner[0] == TWertmarken::Lagerfigur(k);
            }));
            EXPECT_EQ(n, GetParam().gelenkig ? 2 : 3) << "support " << k << " (" << bilanz.ausgelassen << " left out)";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rahmen, MarkenNaeheWm,
                         ::testing::Values(NaeheFall{"Rahmen10x9_maximiert", 10, 9, false, true},
                                           NaeheFall{"Rahmen10x9_800", 10, 9, false, false},
                                           NaeheFall{"Rahmen2x2_maximiert", 2, 2, false, true},
                                           NaeheFall{"Rahmen2x2_800", 2, 2, false, false},
                                           NaeheFall{"Rahmen3x4_maximiert", 3, 4, false, true},
                                           NaeheFall{"Gelenkig4x3_maximiert", 4, 3, true, true}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
