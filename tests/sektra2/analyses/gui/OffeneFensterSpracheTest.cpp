// The editor's 3-D views opened before a language switch follow it: their titles, their panels
// and the texts drawn into their pictures, as a view opened in the new language shows them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QToolButton>

#include <functional>
#include <ostream>
#include <string>

#include "Fensterhilfen.h"
#include "Rechteck30x50.h"
#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/analyses/gui/TMN3D.h"
#include "sektra2/analyses/gui/TSpannung3D.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2::test {
namespace {

// One view with its panel, the commands that open it, its texts in both languages and the text
// drawn in its yellow box (empty when the view keeps no such text).
struct Ansicht3DFall {
    const char* art;
    std::vector<const char*> befehle;
    std::function<TAnsichtsfenster3D*()> ansicht;
    std::function<TSteuerungsfenster3D*()> panel;
    const char *titelDe, *titelEn, *panelDe, *panelEn, *bmpDe, *bmpEn;
    const char *legendeDe, *legendeEn;
};

void PrintTo(const Ansicht3DFall& f, std::ostream* o) { *o << f.art; }

std::vector<Ansicht3DFall> Ansicht3DFaelle()
{
    return {
        {"interaction surface", {"Abstndeoptimiert1"}, [] { return static_cast<TAnsichtsfenster3D*>(MN3D()); },
         [] { return static_cast<TSteuerungsfenster3D*>(SteuerungMN()); }, "3D-Darstellung Interaktion N / M.y / M.z",
         "3D-View of interaction N / M.y / M.z", "3D-Steuerung", "Panel for 3D-Graphic", "Export Grafik als BMP-Datei",
         "Export graphic as bmp-file", "Schnittgrößen bezogen auf den Koordinatenursprung ( 0 / 0 )",
         "Forces related to origin of coordinate system ( 0 / 0 )"},
        {"stress picture", {"mn_Dehnungszustand", "mn_Dehnung3D"}, [] { return static_cast<TAnsichtsfenster3D*>(Spannung3D()); },
         [] { return static_cast<TSteuerungsfenster3D*>(Steuerung3D()); }, "3D-Darstellung der Spannungsverteilung",
         "3D-Graphic of Stress of Cross-Section", "3D-Steuerung", "Panel for 3D-Graphic of Stresses",
         "Export Grafik als BMP-Datei", "Export graphic as bmp-file", "", ""},
    };
}

class OffeneFensterSprache : public BibliotheksFensterTest, public ::testing::WithParamInterface<Ansicht3DFall> {
protected:
    // The reinforced 30 × 50 rectangle under N = −300 kN, M.y = 80 kNm, M.z = 20 kNm about the origin.
    static void Querschnitt()
    {
        iterquer::Baue30x50(EditorQuerschnitt);
        BewGrListe[1].MatNr = BaustoffListe.Count() - 1;
        AktLast->BzgPkt = 3;
        AktLast->N = -300.0;
        AktLast->My = 80.0;
        AktLast->Mz = 20.0;
    }
    static void Oeffne(const Ansicht3DFall& f)
    {
        for (const char* b : f.befehle) GraphEingabe()->Aktion(b)->trigger();
        QApplication::processEvents();
    }
    static std::string Text(const QString& s) { return s.toStdString(); }
};

// Opened in German, switched to English: the title, the panel's title and hint and the picture
// are those of the view opened in English; switched back, those of the German view again.
TEST_P(OffeneFensterSprache, AnsichtFolgtDemSprachwechsel)
{
    const Ansicht3DFall& f = GetParam();
    ErzeugeFenster();
    Querschnitt();
    Oeffne(f);
    TAnsichtsfenster3D* a = f.ansicht();
    TSteuerungsfenster3D* p = f.panel();
    ASSERT_TRUE(a && a->isVisible() && p && p->isVisible()) << f.art;
    ASSERT_TRUE(dialoge.Texte().empty()) << dialoge.Texte()[0];
    EXPECT_EQ(Text(a->windowTitle()), f.titelDe);
    EXPECT_EQ(Text(p->windowTitle()), f.panelDe);
    EXPECT_EQ(Text(p->BtnBMP->toolTip()), f.bmpDe);
    if (*f.legendeDe) {
        EXPECT_EQ(MN3DLegende, f.legendeDe);
    }
    // The yellow box at the bottom left holds the text that changes with the language.
    const QImage deutsch = a->Bild();
    ASSERT_EQ(deutsch.pixelColor(5, deutsch.height() - 5), QColor(255, 255, 0)) << f.art;

    WechsleSprache();
    ASSERT_TRUE(SpracheEnglisch);
    EXPECT_EQ(Text(a->windowTitle()), f.titelEn);
    EXPECT_EQ(Text(p->windowTitle()), f.panelEn);
    EXPECT_EQ(Text(p->BtnBMP->toolTip()), f.bmpEn);
    if (*f.legendeEn) {
        EXPECT_EQ(MN3DLegende, f.legendeEn);
    }
    const QImage gewechselt = a->Bild();
    EXPECT_FALSE(gewechselt == deutsch) << f.art << ": the picture still shows the German text";

    // The same view opened in English.
    a->close();
    ASSERT_FALSE(a->isVisible() || p->isVisible());
    Oeffne(f);
    ASSERT_TRUE(a->isVisible() && p->isVisible());
    const QImage englisch = a->Bild();
    ASSERT_EQ(englisch.size(), gewechselt.size());
    EXPECT_TRUE(englisch == gewechselt) << f.art << ": a switched view differs from one opened in English";

    // And back: the German picture of the first opening.
    WechsleSprache();
    ASSERT_FALSE(SpracheEnglisch);
    EXPECT_EQ(Text(a->windowTitle()), f.titelDe);
    EXPECT_EQ(Text(p->BtnBMP->toolTip()), f.bmpDe);
    if (*f.legendeDe) {
        EXPECT_EQ(MN3DLegende, f.legendeDe);
    }
    EXPECT_TRUE(a->Bild() == deutsch) << f.art << ": switched back, the picture differs from the German one";
    a->close();
}

INSTANTIATE_TEST_SUITE_P(Ansichten, OffeneFensterSprache, ::testing::ValuesIn(Ansicht3DFaelle()),
                         [](const ::testing::TestParamInfo<Ansicht3DFall>& i) {
                             return i.index == 0 ? std::string("Interaktion") : std::string("Spannungen");
                         });

} // namespace
} // namespace sektra2::test
