// The editor's windows opened before a language switch follow it: the 3-D views' titles, panels
// and the texts drawn into their pictures, as a view opened in the new language shows them;
// Numerical Results, the report's and the charts' titles, the status bar and the step of the 3-D
// panels; the messages and labels made after a switch write the numbers as its language does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <ostream>
#include <string>

#include "Fensterhilfen.h"
#include "Rechteck30x50.h"
#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/analyses/gui/TMN3D.h"
#include "sektra2/analyses/gui/TMkLinie.h"
#include "sektra2/analyses/gui/TSpannung3D.h"
#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "tavolo/gui/Textausgabe.h"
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
public:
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

// One open window's text that follows the language: how it is read, and what it holds in
// German and in English.
struct OffenerText {
    const char* name;
    std::function<std::string()> lies;
    const char *deutsch, *englisch;
};

class OffeneFensterTexte : public BibliotheksFensterTest {
protected:
    // The moment-curvature line for N = −250.5 kN as the user runs it: its report and chart.
    static void MkLinie()
    {
        QTimer::singleShot(0, [] {
            auto* mk = qobject_cast<TMkLinie*>(Fenster("TMkLinie"));
            ASSERT_TRUE(mk && mk->isVisible());
            mk->alphaKTXT->setText("0");
            mk->NTXT->setText("-250,5");
            mk->AnzTeilTXT->setText("10");
            mk->BtnOK->click();
        });
        GraphEingabe()->Aktion("mn_MkLinie")->trigger();
        QApplication::processEvents();
    }
    static std::string Diagrammtitel()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "MetaFileForm") return w->windowTitle().toStdString();
        return {};
    }
    static std::string ErsteZeile(const QString& s) { return s.section('\n', 0, 0).toStdString(); }
};

// Opened in German, then switched to English and back: each open window's text is the one of the
// language set, in words and in its numbers' decimal separator.
TEST_F(OffeneFensterTexte, FolgenDemSprachwechselHinUndZurueck)
{
    ErzeugeFenster();
    OffeneFensterSprache::Querschnitt();
    ASSERT_FALSE(SpracheEnglisch);
    MkLinie();
    GraphEingabe()->Aktion("mn_Dehnungszustand")->trigger();
    GraphEingabe()->Aktion("mn_NumErg")->trigger();
    GraphEingabe()->Aktion("mn_Dehnung3D")->trigger();
    GraphEingabe()->Aktion("Abstndeoptimiert1")->trigger();
    ZeigeAbsolut(1.5, -0.25);
    ZeigeRelativ(0.125, 2.0);
    QApplication::processEvents();
    ASSERT_TRUE(dialoge.Texte().empty()) << dialoge.Texte()[0];
    const std::vector<OffenerText> faelle = {
        // The last analysis was the interaction surface's: its listing.
        {"NumerischeErgebnisse", [] { return ErsteZeile(NumErg()->ErgAusgabe->toPlainText()); },
         "Interaktionsdiagramm N.x / M.y / M.z  [kN / kNm / kNm]", "3D-body for interaction of N.x / M.y / M.z  [kN / kNm / kNm]"},
        {"NumerischeErgebnisseTitel", [] { return NumErg()->windowTitle().toStdString(); }, "Numerische Ergebnisse",
         "Numerical Results"},
        {"Bericht", [] { return TextausgabeFenster()->windowTitle().toStdString(); },
         "Texteditor: Mk-Linie für N = -250,5 kN und alpha = 0° (noname.qsk)",
         "Texteditor: Mk-graph for N = -250.5 kN and alpha = 0° (noname.qsk)"},
        {"BerichtsListe", [] { return TextausgabeFenster()->TitelListe()->currentText().toStdString(); },
         "Mk-Linie für N = -250,5 kN und alpha = 0° (noname.qsk)", "Mk-graph for N = -250.5 kN and alpha = 0° (noname.qsk)"},
        {"Diagramm", [] { return Diagrammtitel(); }, "Mk-Linie für N = -250,5 kN und alpha = 0° (noname.qsk)",
         "Mk-graph for N = -250.5 kN and alpha = 0° (noname.qsk)"},
        {"StatusAbsolut", [] { return GraphEingabe()->Statustext(0); }, "Abs = (  1,500 / -0,250 )", "Abs = (  1.500 / -0.250 )"},
        {"StatusRelativ", [] { return GraphEingabe()->Statustext(1); }, "Rel = (  0,125 /  2,000 )", "Rel = (  0.125 /  2.000 )"},
        {"Spannung3DSchritt", [] { return Steuerung3D()->Panel1->text().toStdString(); }, "0,8 °", "0.8 °"},
        {"Interaktion3DSchritt", [] { return SteuerungMN()->Panel1->text().toStdString(); }, "3,61 °", "3.61 °"},
    };
    for (const bool englisch : {false, true, false}) {
        if (SpracheEnglisch != englisch) WechsleSprache();
        ASSERT_EQ(SpracheEnglisch, englisch);
        for (const OffenerText& f : faelle)
            EXPECT_EQ(f.lies(), englisch ? f.englisch : f.deutsch) << f.name << (englisch ? " in English" : " in German");
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != GraphEingabe()) w->close();
}

// The safety factor's message and the stresses written beside the bars, made in each language of
// German → English → German: the language's decimal separator, never the other's.
TEST_F(OffeneFensterTexte, MeldungUndSpannungsmarkenInDerSprache)
{
    ErzeugeFenster();
    OffeneFensterSprache::Querschnitt();
    Einstellungen[EditorPos::SpannungenImBild] = 1;
    for (const bool englisch : {false, true, false}) {
        if (SpracheEnglisch != englisch) WechsleSprache();
        ASSERT_EQ(SpracheEnglisch, englisch);
        const char komma = englisch ? '.' : ',', fremd = englisch ? ',' : '.';
        dialoge.Leeren();
        GraphEingabe()->Aktion("mn_Sicherheit")->trigger();
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        const std::string meldung = dialoge.Texte()[0];
        EXPECT_EQ(meldung.rfind(englisch ? "Safety factor  gamma = " : "Der Sicherheitsfaktor beträgt gamma = ", 0), 0u) << meldung;
        EXPECT_NE(meldung.find(komma), std::string::npos) << meldung;
        EXPECT_EQ(meldung.find(fremd), std::string::npos) << meldung;
        platform::RecordingCanvas c;
        ZeichneQuerschnitt(c);
        int marken = 0;
        for (const auto& b : c.Befehle()) {
            if (b.art != platform::Zeichenbefehl::Art::Text || b.text.find("N/mm²") == std::string::npos) continue;
            ++marken;
            EXPECT_EQ(b.text.find(fremd), std::string::npos) << b.text;
        }
        EXPECT_GE(marken, 3) << "the concrete's edges and the bars";
    }
}

} // namespace
} // namespace sektra2::test
