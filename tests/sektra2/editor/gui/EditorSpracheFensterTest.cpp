// The library editor's windows in their order and their languages: every window registered
// once, switched to English and back, built in the stored or the host's language.
#include "EditorFensterFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPalette>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "gui/MausTreiber.h"
#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/Bibliotheksfenster.h"
#include "sektra2/editor/gui/TFrmTitel.h"
#include "sektra2/editor/gui/Sektra2TextDrucken.h"
#include "tavolo/gui/TPVWDruckFrm.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TInfoFrm.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Gastsprache.h"
#include "sektra2/engine/Sektra2Einstellungen.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"
#include "tavolo/gui/Textausgabe.h"

#include <memory>

namespace sektra2::test {
namespace {

TEST_F(EditorFensterT, DreiundvierzigFensterInIhrerReihenfolge)
{
    ErzeugeFenster();
    EXPECT_TRUE(FensterErzeugt);
    const auto tabelle = Fenstertabelle();
    ASSERT_EQ(tabelle.size(), 43u);
    ASSERT_EQ(Formulare().Anzahl(), static_cast<int>(tabelle.size()));
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        const platform::Formular& f = *Formulare().Alle()[i];
        EXPECT_EQ(f.Name(), tabelle[i].name);
        // Every window is built; a window with a place in the language switch has its method.
        EXPECT_TRUE(f.Gebaut()) << f.Name();
        EXPECT_EQ(bool(f.Sprache), tabelle[i].sprachstelle > 0) << f.Name();
    }
    EXPECT_EQ(Formulare().Alle()[7]->Name(), "TGraphEingabe");
    // The output windows belong to the editor.
    for (const char* name : {"TMN3D", "TSteuerungMN", "TSpannung3D", "TSteuerung3D", "TNumErg", "TTextausgabe", "TPVWDruckFrm"})
        EXPECT_EQ(Formulare().Suche(name)->Fenster()->parentWidget(), GraphEingabe()) << name;
    // The editor's creation wrote the date into the about box created before it; a new section.
    ASSERT_TRUE(GraphEingabe() && InfoFrm() && FrmTitel());
    EXPECT_NE(InfoFrm()->LabelDatum->text().toStdString(), "12.22.2005 22:22:22");
    EXPECT_EQ(QuerschnittDateiName, "noname.qsk");
    EXPECT_EQ(BewGrListe.Count(), 2);
    EXPECT_FALSE(Formulare().Suche("TTextausgabe") == nullptr);
    EXPECT_TRUE(Formulare().Suche("TImportDXF")->Gebaut());
    EXPECT_TRUE(Formulare().Suche("TModellstuetze")->Gebaut());
}

TEST(Bibliotheksfenster, JedesFensterEinmalUndJedeSprachstelleEinmal)
{
    const auto tabelle = Fenstertabelle();
    EXPECT_EQ(platform::Tabellenfehler(tabelle), std::vector<std::string>{});
    // Each window is built and freed by the register; only the model column has no language.
    for (const Bibliotheksfenster& z : tabelle) {
        EXPECT_TRUE(z.fenster) << z.name;
        EXPECT_FALSE(z.entferne) << z.name;
        EXPECT_EQ(z.sprache == nullptr, std::string(z.name) == "TModellstuetze") << z.name;
    }
}

TEST_F(EditorFensterT, SprachwechselHinUndZurueckUeberAlleFenster)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    ASSERT_TRUE(e);
    EXPECT_EQ(Titel(e), "Sektra 2 - Querschnitts-Editor [noname]");
    EXPECT_EQ(Titel(InfoFrm()), "Versions-Info Sektra2");
    EXPECT_EQ(Titel(FrmTitel()), "Systeminfo");
    EXPECT_EQ(e->Aktion("BtnSprache")->toolTip().toStdString(), "Change to English");

    e->BtnSpracheClick();
    EXPECT_TRUE(SpracheEnglisch);
    EXPECT_EQ(Einstellungen[EditorPos::Englisch], 1);
    EXPECT_EQ(Titel(e), "Sektra 2 - Cross-section-editor [noname]");
    EXPECT_EQ(Titel(InfoFrm()), "Version of Sektra2");
    EXPECT_EQ(Titel(FrmTitel()), "System Information");
    EXPECT_EQ(FrmTitel()->BtnEsc->text().toStdString(), "Cancel");
    EXPECT_EQ(e->Aktion("BtnSprache")->toolTip().toStdString(), "Zu Deutsch wechseln");
    EXPECT_EQ(e->Aktion("mn_Info")->text().toStdString(), "Info ...");
    EXPECT_EQ(e->Statustext(2).rfind("Range  y = [", 0), 0u) << e->Statustext(2);
    EXPECT_NE(Ansicht.AusschnittFixiert, 0);
    // No German button caption is left in a window of the language switch.
    std::vector<std::string> deutscheKnoepfe;
    for (const auto& f : Formulare().Alle()) {
        if (!f->Gebaut() || !f->Sprache) continue;
        for (const QAbstractButton* b : f->Fenster()->findChildren<QAbstractButton*>())
            for (const char* d : {"Abbrechen", "Schließen", "Löschen", "Anwenden", "Übernehmen", "Drucken", "Speichern", "Hilfe"})
                if (b->text() == d || b->text() == QString("&") + d) deutscheKnoepfe.push_back(f->Name() + ": " + d);
    }
    EXPECT_TRUE(deutscheKnoepfe.empty()) << ::testing::PrintToString(deutscheKnoepfe);

    e->BtnSpracheClick();
    EXPECT_FALSE(SpracheEnglisch);
    EXPECT_EQ(Einstellungen[EditorPos::Englisch], 0);
    EXPECT_EQ(Titel(e), "Sektra 2 - Querschnitts-Editor [noname]");
    EXPECT_EQ(Titel(InfoFrm()), "Versions-Info Sektra2");
    EXPECT_EQ(FrmTitel()->BtnEsc->text().toStdString(), "Abbrechen");
    EXPECT_EQ(e->Statustext(2).rfind("Wertebereich  y = [", 0), 0u);
}

// No window of the language switch keeps a German word or a stray "??" in English: every label,
// button and group title of each, as a table of the texts that must not stand there.
TEST_F(EditorFensterT, EnglischeTexteOhneDeutscheReste)
{
    ErzeugeFenster();
    GraphEingabe()->BtnSpracheClick();
    ASSERT_TRUE(SpracheEnglisch);
    const char* fremd[] = {"??", " für ", "Für "};
    std::vector<std::string> funde;
    for (const auto& f : Formulare().Alle()) {
        if (!f->Gebaut() || !f->Sprache) continue;
        std::vector<QString> texte;
        for (const QLabel* l : f->Fenster()->findChildren<QLabel*>()) texte.push_back(l->text());
        for (const QAbstractButton* b : f->Fenster()->findChildren<QAbstractButton*>()) texte.push_back(b->text());
        for (const QGroupBox* g : f->Fenster()->findChildren<QGroupBox*>()) texte.push_back(g->title());
        for (const QString& t : texte)
            for (const char* w : fremd)
                if (t.contains(QString::fromUtf8(w))) funde.push_back(f->Name() + ": " + t.toStdString());
    }
    EXPECT_TRUE(funde.empty()) << ::testing::PrintToString(funde);
    GraphEingabe()->BtnSpracheClick();
}

// A report shown before the language switch keeps its title in the window's caption, in both
// directions; the emptied window is the bare "Text-Editor".
TEST_F(EditorFensterT, BerichtBehaeltSeinenTitelUeberDenSprachwechsel)
{
    ErzeugeFenster();
    tavolo::ausgabe::TTextausgabe* t = TextausgabeFenster();
    ASSERT_TRUE(t);
    t->ShowNewText("Eingabedaten - noname.qsk", "Text");
    EXPECT_EQ(Titel(t), "Texteditor: Eingabedaten - noname.qsk");
    for (int wechsel = 0; wechsel < 2; ++wechsel) {
        GraphEingabe()->BtnSpracheClick();
        EXPECT_EQ(Titel(t), "Texteditor: Eingabedaten - noname.qsk") << wechsel;
    }
    t->close();
    GraphEingabe()->BtnSpracheClick();
    EXPECT_EQ(Titel(t), "Text-Editor");
    GraphEingabe()->BtnSpracheClick();
}

// Words the library's windows once showed misspelt: no window shows the wrong form in its
// language, and one shows the corrected text (labels, buttons, group titles, actions and hints).
struct Schreibweise {
    const char* name;
    bool englisch;
    const char *falsch, *richtig;
};

class Schreibweisen : public EditorFensterT, public ::testing::WithParamInterface<Schreibweise> {};

TEST_P(Schreibweisen, RichtigInJedemFenster)
{
    const Schreibweise& w = GetParam();
    ErzeugeFenster();
    if (w.englisch) GraphEingabe()->BtnSpracheClick();
    ASSERT_EQ(SpracheEnglisch, w.englisch);
    std::vector<std::string> falsch;
    bool gefunden = false;
    for (const auto& f : Formulare().Alle()) {
        if (!f->Gebaut()) continue;
        std::vector<QString> texte;
        for (const QLabel* l : f->Fenster()->findChildren<QLabel*>()) texte.push_back(l->text());
        for (const QAbstractButton* b : f->Fenster()->findChildren<QAbstractButton*>()) texte.push_back(b->text());
        for (const QGroupBox* g : f->Fenster()->findChildren<QGroupBox*>()) texte.push_back(g->title());
        for (const QAction* a : f->Fenster()->findChildren<QAction*>()) texte.push_back(a->text() + "|" + a->toolTip());
        for (const QWidget* k : f->Fenster()->findChildren<QWidget*>()) texte.push_back(k->toolTip());
        for (const QString& q : texte) {
            const std::string t = q.toStdString();
            if (t.find(w.falsch) != std::string::npos) falsch.push_back(f->Name() + ": " + t);
            gefunden = gefunden || t.find(w.richtig) != std::string::npos;
        }
    }
    EXPECT_TRUE(falsch.empty()) << ::testing::PrintToString(falsch);
    EXPECT_TRUE(gefunden) << w.richtig;
}

INSTANTIATE_TEST_SUITE_P(
    Texte, Schreibweisen,
    ::testing::Values(Schreibweise{"Bildausschnitt", false, "Bildauschnitt", "Bildausschnitt schieben"},
                      Schreibweise{"Hoehe", true, "Heigth", "Height"},
                      Schreibweise{"Automatisch", true, "automaticly", "Display numerical results automatically"},
                      Schreibweise{"Abgezogen", true, "substracted", "bar is subtracted"},
                      Schreibweise{"Mehrere", false, "mehre ", "mehrere Punkte/Polygone"},
                      Schreibweise{"Querschnitt", true, "Corss", "Cross-section"},
                      Schreibweise{"Bewehrungsgruppe", true, "gropup", "Reinforcement group 1"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(EditorFensterT, GespeicherteSpracheEnglischBeimErzeugen)
{
    ProgrammPfad = Ordner();
    Einstellungen[EditorPos::Englisch] = 1;
    SchreibeEinstellungen();
    Einstellungen[EditorPos::Englisch] = 0;
    ErzeugeFenster();
    EXPECT_TRUE(SpracheEnglisch);
    EXPECT_EQ(Einstellungen[EditorPos::Englisch], 1);
    EXPECT_EQ(Titel(InfoFrm()), "Version of Sektra2");
    EXPECT_EQ(Titel(GraphEingabe()), "Sektra 2 - Cross-section-editor [noname]");
}

// A host switched from English to German opens the editor again: the windows built in the last
// run's English speak German, the load dialog of F7 as well.
TEST_F(EditorFensterT, GastWechseltVonEnglischZuDeutsch)
{
    bool englisch = true;
    Gastsprache().Englisch = [&englisch] { return englisch; };
    ErzeugeFenster();
    ASSERT_TRUE(SpracheEnglisch);
    GibFensterFrei();
    englisch = false;
    ErzeugeFenster();
    EXPECT_FALSE(SpracheEnglisch);
    TGraphEingabe* e = GraphEingabe();
    ASSERT_TRUE(e);
    std::string titel, lastfall, abbrechen;
    QTimer::singleShot(0, [&] {
        QWidget* d = Formulare().Suche("TBelastung")->Fenster();
        ASSERT_TRUE(d && d->isVisible());
        titel = Titel(d);
        lastfall = d->findChild<QLabel*>("Label1")->text().toStdString();
        abbrechen = d->findChild<QPushButton*>("BtnEsc")->text().toStdString();
        d->findChild<QPushButton*>("BtnEsc")->click();
    });
    QAction* f7 = e->Aktion("Belastung1");
    ASSERT_TRUE(f7);
    EXPECT_EQ(f7->shortcut(), QKeySequence(Qt::Key_F7));
    f7->trigger();
    Gastsprache() = {};
    EXPECT_EQ(titel, "Einwirkung");
    EXPECT_EQ(lastfall, "Lastfall-Nr.:");
    EXPECT_EQ(abbrechen, "Abbrechen");
    EXPECT_EQ(Titel(e), "Sektra 2 - Querschnitts-Editor [noname]");
}

// One caption in every state: the section's file name stays through the language switch, a new
// section is "noname".
TEST_F(EditorFensterT, TitelMitDateinamenUeberDenSprachwechsel)
{
    ErzeugeFenster();
    TGraphEingabe* e = GraphEingabe();
    for (auto [y, z] : {std::pair{0.0, 0.0}, {0.3, 0.0}, {0.3, 0.5}}) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    QuerschnittDateiName = Ordner() + "A.qsk";
    ASSERT_TRUE(SpeichereQuerschnitt());
    auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
    oeffnen->Waehle(Ordner() + "A.qsk");
    e->OpenDlg = std::move(oeffnen);
    e->Aktion("Oeffnen")->trigger();
    EXPECT_EQ(Titel(e), "Sektra 2 - Querschnitts-Editor [A.qsk]");
    e->Aktion("BtnSprache")->trigger();
    EXPECT_EQ(Titel(e), "Sektra 2 - Cross-section-editor [A.qsk]");
    e->Aktion("mn_Neu")->trigger();
    EXPECT_EQ(Titel(e), "Sektra 2 - Cross-section-editor [noname]");
    e->Aktion("BtnSprache")->trigger();
    EXPECT_EQ(Titel(e), "Sektra 2 - Querschnitts-Editor [noname]");
}

} // namespace
} // namespace sektra2::test
