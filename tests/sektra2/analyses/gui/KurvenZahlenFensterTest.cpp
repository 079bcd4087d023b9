// The charts of the section curves shown in their viewers, before and after a language switch:
// the numbers of their titles with a decimal comma in German, a point in English, as the frame
// program writes them on the screen.
#include "Fensterhilfen.h"
#include "Rechteck30x50.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "sektra2/analyses/gui/TMkLinie.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace sektra2::test {
namespace {

class KurvenZahlenFensterT : public BibliotheksFensterTest {
protected:
    // The captions of the chart viewers the moment-curvature dialog opened for the force typed.
    static std::vector<std::string> MkLinie(const char* N)
    {
        std::vector<QWidget*> vorher;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) vorher.push_back(w);
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            auto* mk = qobject_cast<TMkLinie*>(Fenster("TMkLinie"));
            ASSERT_TRUE(mk && mk->isVisible());
            mk->alphaKTXT->setText("0");
            mk->NTXT->setText(N);
            mk->AnzTeilTXT->setText("10");
            mk->BtnOK->click();
            gelaufen = true;
        });
        GraphEingabe()->Aktion("mn_MkLinie")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(gelaufen);
        std::vector<std::string> titel;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "MetaFileForm" &&
                std::find(vorher.begin(), vorher.end(), w) == vorher.end())
                titel.push_back(w->windowTitle().toStdString());
        return titel;
    }
};

TEST_F(KurvenZahlenFensterT, DiagrammtitelFolgenDerSprache)
{
    ErzeugeFenster();
    iterquer::Baue30x50(EditorQuerschnitt);
    BewGrListe[1].MatNr = BaustoffListe.Count() - 1;
    ASSERT_FALSE(SpracheEnglisch);
    EXPECT_EQ(MkLinie("-250,5"), std::vector<std::string>{"Mk-Linie für N = -250,5 kN und alpha = 0° (noname.qsk)"});
    GraphEingabe()->Aktion("BtnSprache")->trigger();
    ASSERT_TRUE(SpracheEnglisch);
    EXPECT_EQ(MkLinie("-250.5"), std::vector<std::string>{"Mk-graph for N = -250.5 kN and alpha = 0° (noname.qsk)"});
    GraphEingabe()->Aktion("BtnSprache")->trigger();
    ASSERT_FALSE(SpracheEnglisch);
    EXPECT_EQ(MkLinie("-125.25"), std::vector<std::string>{"Mk-Linie für N = -125,25 kN und alpha = 0° (noname.qsk)"});
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "MetaFileForm") w->close();
}

} // namespace
} // namespace sektra2::test
