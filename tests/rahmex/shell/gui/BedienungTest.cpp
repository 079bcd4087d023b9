// Small things an engineer meets in the main window: the status bar after another model, the
// bar dialog's section in a new model, the legend of the shown load cases while loads are
// placed, the text window's font dialog, where dialogs open, the spring law's units, the
// captions of the nodal-load dialog and the reinforced-concrete page.
#include "HauptfensterFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>


#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/input/gui/TElastBettung.h"
#include "rahmex/input/gui/TNeuBelastung.h"
#include "rahmex/input/gui/TNeuStab.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/sections/gui/TStahlbetonSeite.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Textblock.h"
#include "tests/gui/MausTreiber.h"

namespace rahmex::test {
namespace {

class Bedienung : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        zweites_ = SchreibeBeispiel("Zweites.rxm");
        StarteBeispielDeutsch();
    }
    void TearDown() override
    {
        EntferneTextausgabe();
        HauptfensterTest::TearDown();
    }

    QPoint Knoten(int i) const { return {KnotenListe[i].xPix, KnotenListe[i].yPix}; }
    QPoint StabMitte(int i) const { return (Knoten(StabListe[i].KnA) + Knoten(StabListe[i].KnE)) / 2; }
    std::string Objektinfo() const { return fenster->StatusPanel(3)->text().toStdString(); }
    // Runs the steps while the window the action opens is the active modal window, then closes it.
    void Modal(const std::string& aktion, const std::function<void(QWidget&)>& schritte)
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr) << aktion;
            schritte(*w);
            gelaufen = true;
            if (w->isVisible()) w->close();
        });
        Aktion(aktion)->trigger();
        EXPECT_TRUE(gelaufen) << aktion;
    }
    void Neuzeichnen()
    {
        fenster->NeuZeichnen();
        QApplication::processEvents();
        QApplication::processEvents();
    }

    std::string zweites_;
};

// The object information of the status bar names a bar of the model on the screen only.
TEST_F(Bedienung, StatusleisteVergisstDasAlteModell)
{
    testhilfe::MausTreiber maus(*fenster->Paint);
    auto zeigeAufStab = [&] {
        maus.Druecken(StabMitte(1)).Loslassen(StabMitte(1));
        return Objektinfo();
    };
    ASSERT_NE(zeigeAufStab(), "");
    oeffnen->Waehle(zweites_);
    Aktion("Oeffnen")->trigger();
    EXPECT_EQ(Objektinfo(), "");
    ASSERT_NE(zeigeAufStab(), "");
    Aktion("mn_Neu")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 0);
    EXPECT_EQ(Objektinfo(), "");
}

// The section last chosen for a bar chain belongs to its model: in a new model with one section
// the bar dialog starts on it, and bars drawn by mouse get it.
TEST_F(Bedienung, StabdialogImNeuenModellMitSeinemQuerschnitt)
{
    for (const char* name : {"IPE 300", "HEB 200"}) {
        TQuerschnitt& q = QSListe.Add();
        q = QSListe[0];
        q.Name = name;
    }
    ImModalenFenster(&NeuStab, "BtnStabzug", "BtnEsc", std::function<void(TNeuStab&)>([&](TNeuStab& f) {
                         Kind<QComboBox>(f, "QuerAnfang")->setCurrentIndex(2);
                         Kind<QPushButton>(f, "BtnMaus")->click();
                     }));
    ASSERT_EQ(Bearbeitungsmodus, Modus::Stabkette);
    fenster->BtnSelectClick();
    dialoge.Antworte(platform::mrNo);   // the changed model is not saved
    Aktion("mn_Neu")->trigger();
    ASSERT_EQ(QSListe.Count(), 0);
    // The new model: one section and two nodes, as the section list and the node dialog make them.
    TQuerschnitt& q = QSListe.Add();
    q.Name = "HEA 200";
    q.Typ = QSTyp::Linear;
    for (double x : {0.0, 5.0}) KnotenListe.Add().xReal = x;
    fenster->AktualisiereAuswahlMenues();
    Aktion("BtnZoomAll")->trigger();
    QApplication::processEvents();
    ImModalenFenster(&NeuStab, "BtnStabzug", "BtnEsc", std::function<void(TNeuStab&)>([&](TNeuStab& f) {
                         auto* anfang = Kind<QComboBox>(f, "QuerAnfang");
                         EXPECT_EQ(anfang->currentIndex(), 0);
                         EXPECT_EQ(anfang->currentText(), "1 - HEA 200");
                         Kind<QPushButton>(f, "BtnMaus")->click();
                     }));
    ASSERT_EQ(Bearbeitungsmodus, Modus::Stabkette);
    testhilfe::MausTreiber maus(*fenster->Paint);
    maus.Druecken(Knoten(0)).Loslassen(Knoten(0));
    maus.Druecken(Knoten(1)).Loslassen(Knoten(1));
    ASSERT_EQ(StabListe.Count(), 1);
    EXPECT_EQ(StabListe[0].QNrA, 0);
    EXPECT_EQ(StabListe[0].QNrE, 0);
    fenster->BtnSelectClick();
}

// Loads of a case placed by mouse are drawn with their case named in the legend of the shown
// cases: a hidden case chosen in the load dialog, and one made there with "Neu".
TEST_F(Bedienung, LegendeNenntDenLastfallNeuerLasten)
{
    LastfallListe[2].Anzeige = false;
    Neuzeichnen();
    ASSERT_EQ(LastfallLegende(), "Dargestellte Lastfälle:  LF1 (Eigengewicht + Ausbau)");
    const int nurLF1 = TextblockBreite;
    auto platziere = [&](bool neu) {
        ImModalenFenster(&NeuBelastung, "mn_Einzellast", "BtnEsc", std::function<void(TNeuBelastung&)>([&](TNeuBelastung& f) {
                             if (neu)
                                 Kind<QPushButton>(f, "BtnNeu")->click();
                             else
                                 Kind<QComboBox>(f, "LFBox")->setCurrentIndex(1);
                             Kind<QLineEdit>(f, "EditLast")->setText("10");
                             Kind<QPushButton>(f, "BtnOK")->click();
                         }));
        QApplication::processEvents();
        QApplication::processEvents();
        testhilfe::MausTreiber(*fenster->Paint).Druecken(StabMitte(1)).Loslassen(StabMitte(1));
        QApplication::processEvents();
    };
    platziere(false);
    EXPECT_TRUE(LastfallListe[2].Anzeige);
    EXPECT_EQ(LastfallLegende(), "Dargestellte Lastfälle:  LF1, LF2");
    EXPECT_GT(TextblockBreite, 0);
    EXPECT_NE(TextblockBreite, nurLF1);   // the screen's legend was drawn anew
    const int zwei = TextblockBreite;
    platziere(true);
    ASSERT_EQ(LastfallListe.Count(), 4);
    EXPECT_EQ(LastfallLegende(), "Dargestellte Lastfälle:  LF1, LF2, LF3");
    EXPECT_GT(TextblockBreite, zwei);
    fenster->BtnSelectClick();
}

// The text window's font dialog starts on the font the text is shown in, by the family the
// system found for it (the window asks for a font that need not be installed).
TEST_F(Bedienung, SchriftdialogStartetMitDerSchriftDesTextes)
{
    Aktion("mn_Eingabedaten")->trigger();
    auto& t = Textausgabe();
    ASSERT_TRUE(t.isVisible());
    auto* editor = t.findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    auto* schrift = t.findChild<QAction*>("mn_Font");
    ASSERT_NE(schrift, nullptr);
    const QFont vorher = editor->font();
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->currentFont().family(), QFontInfo(vorher).family());
        EXPECT_EQ(d->currentFont().pointSize(), vorher.pointSize());
        gelaufen = true;
        d->reject();
    });
    schrift->trigger();
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(editor->font(), vorher);   // cancelled: the text keeps its font
    t.close();
}

// Dialogs opened at the main window's corner stand below its menus and tool bar, also when the
// main window fills the top of the screen.
TEST_F(Bedienung, DialogeNebenMenuesUndWerkzeugleiste)
{
    fenster->move(platform::VerfuegbarerBereich(*fenster).topLeft());
    QApplication::processEvents();
    auto schirm = [](const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
    const QRect menues = schirm(*fenster->menuBar());
    QRect leiste;
    for (const QToolBar* t : fenster->findChildren<QToolBar*>())
        if (t->isVisible()) leiste = leiste.united(schirm(*t));
    ASSERT_FALSE(leiste.isEmpty());
    for (const char* aktion : {"mn_Knoten", "mn_Stabzug", "mn_Knotenlast", "mn_Einzellast", "mn_Linienlast",
                               "mn_NichtlineareFedern", "mn_Parameter", "mn_Systeminfo", "Einstellungen1", "mn_LFKombi", "mn_Querschnitte", "mn_AssistentLinienlasten", "mn_AssistentEigengewicht",
                               "ParabelErzeugen", "Laststufen1"}) {
        if (!Aktion(aktion)->isEnabled()) {
            ADD_FAILURE() << aktion << " not enabled";
            continue;
        }
        Modal(aktion, [&](QWidget& d) {
            const QRect r = platform::Rahmen(d);
            EXPECT_FALSE(r.intersects(menues)) << aktion << " " << r.y();
            EXPECT_FALSE(r.intersects(leiste)) << aktion << " " << r.y();
            EXPECT_TRUE(platform::VerfuegbarerBereich(d).contains(r)) << aktion;
        });
    }
}

// The linear spring law names the unit of its stiffness fields in both languages; the tension
// field's unit is grey with the field while both sides are the same.
TEST_F(Bedienung, FedergesetzMitEinheiten)
{
    TElastBettung& d = ElastBettung();
    d.show();
    auto* einheitD = Kind<QLabel>(d, "LabelEinheitD");
    auto* einheitZ = Kind<QLabel>(d, "LabelEinheitZ");
    EXPECT_EQ(einheitD->text().toStdString(), "[kN/m bzw. kNm/rad]");
    EXPECT_TRUE(einheitD->isVisibleTo(&d));
    EXPECT_FALSE(einheitZ->isEnabled());
    Kind<QCheckBox>(d, "CheckSpiegeln")->click();
    EXPECT_TRUE(einheitZ->isEnabled());
    fenster->BtnSpracheClick();
    EXPECT_EQ(einheitZ->text().toStdString(), "[kN/m or kNm/rad]");
    fenster->BtnSpracheClick();
    d.close();
}

// Captions stand whole: the nodal-load dialog's page captions in both languages.
TEST_F(Bedienung, KnotenlastReiterUngekuerzt)
{
    for (int sprache = 0; sprache < 2; ++sprache) {
        Modal("mn_Knotenlast", [&](QWidget& d) {
            auto* seiten = Kind<QTabWidget>(d, "PageControl1");
            QTabBar* reiter = seiten->tabBar();
            for (int i = 0; i < reiter->count(); ++i) {
                const QString text = reiter->tabText(i);
                EXPECT_GE(reiter->tabRect(i).width(), reiter->fontMetrics().horizontalAdvance(text.trimmed()))
                    << text.toStdString();
            }
            EXPECT_EQ(reiter->elideMode(), Qt::ElideNone);
        });
        fenster->BtnSpracheClick();
    }
}

// The reinforced-concrete page writes its rows "d_u =", "A_s,u =" with the index set below the
// letter; the circle turns them to "d_1 =" and "A_ges =".
TEST_F(Bedienung, StahlbetonZeilenMitTiefgestelltemIndex)
{
    TStahlbetonSeite seite;
    seite.show();
    const auto text = [&](const char* name) { return Kind<QLabel>(seite, name)->text().toStdString(); };
    EXPECT_EQ(text("LabelD1"), "d<sub>u</sub> =");
    EXPECT_EQ(text("LabelAs1"), "A<sub>s,u</sub> =");
    EXPECT_EQ(text("LabelD2"), "d<sub>o</sub> =");
    EXPECT_EQ(text("LabelAs2"), "A<sub>s,o</sub> =");
    EXPECT_EQ(Kind<QLabel>(seite, "LabelD1")->textFormat(), Qt::RichText);
    // The indexes are subscripts in the labels' rich text; no label holds one alone.
    for (const QLabel* l : seite.findChildren<QLabel*>()) {
        EXPECT_NE(l->text(), "u");
        EXPECT_NE(l->text(), "s,u");
    }
    auto* form = seite.findChild<QComboBox*>("BoxQTypStahlbeton");
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < form->count(); ++i)
        if (form->itemText(i).contains("Kreis")) form->setCurrentIndex(i);
    EXPECT_EQ(text("LabelD1"), "d<sub>1</sub> =");
    EXPECT_EQ(text("LabelAs1"), "A<sub>ges</sub> =");
}

} // namespace
} // namespace rahmex::test
