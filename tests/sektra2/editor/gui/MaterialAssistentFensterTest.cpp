/*
 * Drives the material and section-wizard windows of the editor with synthetic mouse, key and timer
 * events and checks the global section lists, the undo counter and the recorded messages
 * afterwards. The fixture gives each test a temporary program folder, reset globals, new windows
 * and two materials, concrete at index 0 and steel at index 1, which the tests address by these
 * numbers. Message boxes go to a scripted recorder, so a refusal appears as an entry in its log
 * and the test runs on. Dialogs that block their caller are operated from zero-delay timers, which
 * have to be queued before the call that opens the dialog.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "gui/MausTreiber.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/FormRegister.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/editor/Materialgesetzbild.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Sektra2Materialliste.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TAuswahlMat.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TMaterialTabelle.h"
#include "sektra2/editor/gui/TMitwirkungBeton.h"
#include "sektra2/editor/gui/TNeuMaterial.h"
#include "sektra2/editor/gui/TProfile.h"
#include "sektra2/editor/gui/TfrmSchleuderbeton.h"
#include "sektra2/engine/MitwirkungsDiagramm.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2::test {
namespace {

// Shared ground for the tests here: the section, the editor state, the windows and the program
// folder are process-wide, so they are set up before and taken down after each test. Without that,
// a polygon or undo step left by one test would spoil the counts expected by the next.
class MaterialAssistentFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, while TearDown() still runs.
        ASSERT_TRUE(ordner_.isValid());
        // QTemporaryDir::path() ends without a separator, so the slash is appended.
        platform::SetzeProgrammOrdner(ordner_.path().toStdString() + "/");
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
        ErzeugeFenster();
        // The list is emptied after the windows exist, so that the two materials below get the
        // indices 0 and 1 whatever it held before.
        BaustoffListe.Clear();
        TMaterial& c = BaustoffListe.Add();
        c.Name = "C30/37";
        c.Beton = true;
        c.Typ = Materialgesetz::ParabelRechteck;
        // The values start at index 1; element 0 is not set here.
        c.PRL[1] = -17000, c.PRL[2] = -2.0, c.PRL[3] = 2.0, c.PRL[4] = -17000, c.PRL[5] = -3.5;
        TMaterial& s = BaustoffListe.Add();
        s.Name = "B500";
        s.Typ = Materialgesetz::Linear;
        // One mm/m is a strain of 0.001, so this equals 200000 N/mm²: a strain of 2 mm/m gives
        // 400000 kN/m², which is 400 N/mm².
        s.EModul = 200000.0;   // kN/m² per mm/m
    }
    void TearDown() override
    {
        // The picture viewers opened by "BtnBild" are separate top-level windows and are found by
        // their title. The comparison is exact, so titles such as "List of Materials" do not
        // match. They are closed before the registered windows are released.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "Material") w->close();
        GibFensterFrei();
        // Drops an editor callback lent by a test, so that its lambda does not reach into the next
        // one.
        SetzeMaterialEditor(nullptr);
        SetzeEditorZurueck();
        SetzeSektra2Zurueck();
        // The folder is deleted when the fixture object is destroyed, which happens after
        // TearDown(); the global path must not point to it any longer.
        platform::SetzeProgrammOrdner("");
    }
    template <class W>
    static W* Fenster(const char* name)
    {
        // Looks the window up by its registered name. The result is null for an unknown name and
        // also when the window is not a W, so a wrong type shows up as a failed assertion in the
        // callers that check the pointer.
        const platform::Formular* f = Formulare().Suche(name);
        return f ? qobject_cast<W*>(f->Fenster()) : nullptr;
    }
    static void Klicke(QWidget* w)
    {
        // The positions are in the widget's own coordinates. A button counts a click only if press
        // and release both fall inside it, which the centre ensures.
        testhilfe::MausTreiber(*w).Druecken(w->rect().center()).Loslassen(w->rect().center());
    }
    // Clicks into the field, clears it with the keyboard and types the text.
    static void Tippe(QLineEdit* e, const QString& text)
    {
        Klicke(e);
        // Select all, then Backspace: without this the new text would be inserted into the old
        // one, for example "0" into "0,50".
        QKeyEvent alles(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(e, &alles);
        QKeyEvent weg(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(e, &weg);
        for (QChar z : text) {
            // The key code is 0 because the line edit inserts the event's text. Unlike setText(),
            // this way passes the field's validator and emits textEdited, as real typing does.
            // sendEvent() delivers at once, so the field holds the whole text on return.
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
            QApplication::sendEvent(e, &k);
        }
    }

    // Must be declared before the redirection that refers to it: members are destroyed in reverse
    // order, so the redirection ends while the recorder still exists.
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};

private:
    QTemporaryDir ordner_;
};

// Builds a reinforced rectangle from typed values, then has a bad height refused, then undoes the
// build. The order matters: the single undo at the end empties the section only if the refused OK
// added no step of its own.
TEST_F(MaterialAssistentFenster, RechteckseiteGetipptOKUndRueckgaengig)
{
    TGraphEingabe* e = GraphEingabe();
    ASSERT_TRUE(e);
    QAction* menue = e->Aktion("mn_IProfile");
    ASSERT_TRUE(menue && e->Aktion("mn_Schleuderbeton") && e->Aktion("mn_Material"));
    EXPECT_EQ(menue->text().toStdString(), "Komplette Querschnitte");
    // Emitting aboutToShow() refreshes the enabled state of the entries as opening the menu would,
    // without a popup that waits for input.
    for (QAction* a : e->menuBar()->actions())
        if (a->objectName() == "Eingabe1") emit a->menu()->aboutToShow();
    EXPECT_FALSE(menue->isEnabled());   // no profile table read in this folder
    EXPECT_TRUE(e->Aktion("mn_Material")->isEnabled());

    TProfile* p = Fenster<TProfile>("TProfile");
    ASSERT_TRUE(p);
    p->show();
    QTabBar* reiter = p->Seiten()->tabBar();
    // tabRect() is in tab bar coordinates, so the click goes to the bar and not to the tab widget.
    testhilfe::MausTreiber(*reiter).Druecken(reiter->tabRect(1).center()).Loslassen(reiter->tabRect(1).center());
    ASSERT_EQ(p->Seiten()->currentIndex(), 1);
    Tippe(p->Feld("EditBreite"), "0,30");
    Tippe(p->Feld("EditHoehe"), "0,50");
    Tippe(p->Feld("EditD1"), "0,05");
    Tippe(p->Feld("EditAs1"), "10");
    Klicke(p->BtnOK());
    EXPECT_TRUE(dialoge.Protokoll().empty());
    EXPECT_FALSE(p->isVisible());
    ASSERT_EQ(GruppenListe.Count(), 1);
    // Material numbers are zero-based indices into the material list: 0 is the concrete of the
    // outline, 1 the steel of the bars in group 1.
    EXPECT_EQ(GruppenListe[0].MatNr, 0);
    EXPECT_EQ(BewGrListe[1].MatNr, 1);
    // Outline corners and bars share one point list; a bar is told by its positive area.
    int staebe = 0;
    for (const auto& q : PktListe) staebe += q->Flaeche > 0 ? 1 : 0;
    EXPECT_EQ(staebe, 10);

    // A page typed with a zero height is refused, nothing recorded, the dialog stays.
    p->show();
    Tippe(p->Feld("EditHoehe"), "0");
    // Read just before the click, so the comparison covers this OK alone.
    const int schritte = UndoZaehler;
    Klicke(p->BtnOK());
    EXPECT_EQ(dialoge.Texte().back(), "Querschnittsabmessungen müssen größer als Null sein !");
    EXPECT_EQ(UndoZaehler, schritte);
    EXPECT_TRUE(p->isVisible());
    p->close();

    e->Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(GruppenListe.Count(), 0);
    EXPECT_EQ(PktListe.Count(), 0);
}

// Hollow section with the corner radii typed: square inner corners beyond the rounded outer ones
// are refused with the bound, the dialog stays with its input; within the bound it builds.
TEST_F(MaterialAssistentFenster, HohlprofilEckenUeberDieGrenzeBleibtOffen)
{
    TProfile* p = Fenster<TProfile>("TProfile");
    ASSERT_TRUE(p);
    p->show();
    QTabBar* reiter = p->Seiten()->tabBar();
    testhilfe::MausTreiber(*reiter).Druecken(reiter->tabRect(4).center()).Loslassen(reiter->tabRect(4).center());
    ASSERT_EQ(p->Seiten()->currentIndex(), 4);
    auto* ausrundung = p->findChild<QCheckBox*>("CheckAusrundung");
    ASSERT_TRUE(ausrundung);
    // A click toggles the box, so it is made only when the box is ticked. Unticked, it releases
    // the radius fields, which the next check confirms.
    if (ausrundung->isChecked()) Klicke(ausrundung);
    ASSERT_TRUE(p->Feld("EditRa")->isEnabled());
    p->Liste("MatAusw2")->setCurrentIndex(1);
    Tippe(p->Feld("Editb"), "0,2");
    Tippe(p->Feld("Edith"), "0,2");
    Tippe(p->Feld("EditT"), "0,01");
    // With an outer radius of 0.1 the arc crosses the corner diagonal at 0.1 · (1 - 1/√2) = 0.029
    // from either side, while the square inner corner lies at 0.01. The inner corner would stick
    // out of the section.
    Tippe(p->Feld("EditRa"), "0,1");
    Tippe(p->Feld("EditRi"), "0");
    Klicke(p->BtnOK());
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Die Innenecken reichen aus den Außenecken heraus: der Eckradius außen darf höchstens "
                                  "Eckradius innen + 3,389 · Wanddicke t = 0,03388 m sein !");
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->Feld("EditRa")->text().toStdString(), "0,1");
    EXPECT_EQ(UndoZaehler, 0);
    EXPECT_EQ(GruppenListe.Count(), 0);
    // The printed factor gives 0 + 3.389 · 0.01 = 0.03389, slightly more than the printed bound of
    // 0.03388. Typing the printed bound must pass, so a user can copy it from the message.
    Tippe(p->Feld("EditRa"), "0,03388");
    Klicke(p->BtnOK());
    // Still the one message of the first attempt: the second OK raised none.
    EXPECT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_FALSE(p->isVisible());
    // The outer outline and the inner one.
    EXPECT_EQ(GruppenListe.Count(), 2);
}

TEST_F(MaterialAssistentFenster, MateriallisteBildOeffnetBetrachter)
{
    TAuswahlMat* m = Fenster<TAuswahlMat>("TAuswahlMat");
    ASSERT_TRUE(m);
    m->show();
    QListWidget* l = m->MaterialListe();
    ASSERT_EQ(l->count(), 2);
    EXPECT_EQ(l->item(0)->text().toStdString(), " 1   PR-Diagramm - C30/37");
    // visualItemRect() is in viewport coordinates, so the click has to go to the viewport, not to
    // the list widget.
    const QPoint p = l->visualItemRect(l->item(1)).center();
    testhilfe::MausTreiber(*l->viewport()).Druecken(p).Loslassen(p);
    ASSERT_EQ(m->Auswahl(), std::vector<int>{1});
    EXPECT_TRUE(m->Knopf("BtnUp")->isEnabled());
    Klicke(m->Knopf("BtnBild"));
    // The viewer does not block, so it can be counted right after the click. It stays open and is
    // closed in TearDown().
    int betrachter = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Material") ++betrachter;
    EXPECT_EQ(betrachter, 1);

    // Move up with the button: the section counts as changed, the entry stays selected.
    AenderungsStatus = 0;
    Klicke(m->Knopf("BtnUp"));
    EXPECT_EQ(BaustoffListe[0].Name, "B500");
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_EQ(m->Auswahl(), std::vector<int>{0});

    // "Neu" through the lent editor, cancelled: the list is unchanged.
    SetzeMaterialEditor([](TMaterial& x) { x.Name = "Abgebrochen"; return false; });
    Klicke(m->Knopf("BtnNeu"));
    EXPECT_EQ(l->count(), 2);
    m->close();
}

TEST_F(MaterialAssistentFenster, SchleuderbetonFensterZeigtWerteUndBaut)
{
    TfrmSchleuderbeton* s = Fenster<TfrmSchleuderbeton>("TfrmSchleuderbeton");
    ASSERT_TRUE(s);
    s->show();
    EXPECT_EQ(SchleuderbetonMaterialAktuell, 1);
    Tippe(s->Feld("EditDaussen"), "0,5");
    Tippe(s->Feld("EditDinnen"), "0.3");
    // The labels follow the typing without an OK. Comma and point are both read as decimal
    // separator here: π/4 · (0.5² - 0.3²) = 0.12566, shown as 0,1257.
    EXPECT_EQ(s->Wertlabel(0)->text().toStdString(), "Betonfläche A.c = 0,1257 m²");
    Tippe(s->Feld("EditDM1"), "16");
    Tippe(s->Feld("EditAnz1"), "12");
    Tippe(s->Feld("EditD1_1"), "0.05");
    // The total comes from the unrounded bar area: π/4 · 1.6² = 2.0106 cm², times 12 is 24.127,
    // shown as 24,13. Twelve times the displayed 2,01 would give 24,12.
    EXPECT_EQ(s->Stablabel(0)->text().toStdString(), "A.s,ges = 12 x 2,01 cm² =  24,13 cm²");
    Tippe(s->Feld("EditAnzPunkte"), "500");
    Klicke(s->BtnOK());
    EXPECT_TRUE(s->isVisible());   // refused count: section untouched
    EXPECT_EQ(GruppenListe.Count(), 0);
    Tippe(s->Feld("EditAnzPunkte"), "24");
    Klicke(s->BtnOK());
    EXPECT_FALSE(s->isVisible());
    ASSERT_EQ(GruppenListe.Count(), 2);
    // The accepted point count becomes the number of corners of the ring's polygon.
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 24);
}

// Opened again, the wizard shows the profile and material chosen before; a zero coordinate is
// written with the language's decimal separator.
TEST_F(MaterialAssistentFenster, AssistentBehaeltProfilUndMaterial)
{
    TProfile* p = Fenster<TProfile>("TProfile");
    ASSERT_TRUE(p);
    p->show();
    EXPECT_EQ(p->Feld("Y_Koord")->text().toStdString(), "0,00");
    p->Liste("ProfilTyp")->setCurrentIndex(2);
    // Ensures that row 3 exists. Setting an index beyond the list would leave the box without a
    // selection, and the comparison after reopening would say nothing.
    ASSERT_GT(p->Liste("ProfilGroesse")->count(), 3);
    p->Liste("ProfilGroesse")->setCurrentIndex(3);
    p->Liste("MatAusw")->setCurrentIndex(1);
    p->close();
    p->show();
    EXPECT_EQ(p->Liste("ProfilTyp")->currentIndex(), 2);
    EXPECT_EQ(p->Liste("ProfilGroesse")->currentIndex(), 3);
    EXPECT_EQ(p->Liste("MatAusw")->currentIndex(), 1);
    p->close();
    WechsleSprache();
    for (const char* n : {"Y_Koord", "Z_Koord", "EditY", "EditZ"}) EXPECT_EQ(p->Feld(n)->text().toStdString(), "0.00") << n;
    // A value other than zero, written with a comma while the language is English. The switch back
    // rewrites the untouched zero fields but must leave this text as it is.
    p->Feld("EditY")->setText("0,25");
    WechsleSprache();
    EXPECT_EQ(p->Feld("Y_Koord")->text().toStdString(), "0,00");
    EXPECT_EQ(p->Feld("EditY")->text().toStdString(), "0,25");   // typed values stay
}

// "Baustofftabelle" of the list opens the library's table in the editor's layout: the hints
// above the list, the info button at the bottom; the chosen rows are copied into the section.
TEST_F(MaterialAssistentFenster, MaterialtabelleUebernimmtGewaehlteZeilen)
{
    // The library table is a list of its own beside the section's materials; it is filled here and
    // emptied again at the end of the test.
    BaustoffBibliothek.Clear();
    for (const char* n : {"C20/25", "C40/50", "BSt 500"}) {
        TMaterial& m = BaustoffBibliothek.Add();
        m.Name = n;
        m.Typ = Materialgesetz::Linear;
        m.EModul = 30000.0;
        // The first letter decides: "C20/25" becomes concrete, "BSt 500" does not.
        m.Beton = n[0] == 'C';
    }
    TAuswahlMat* m = Fenster<TAuswahlMat>("TAuswahlMat");
    TMaterialTabelle* t = Fenster<TMaterialTabelle>("TMaterialTabelle");
    ASSERT_TRUE(m && t);
    m->show();
    bool gezeigt = false;
    // The import button further down opens the table and returns only when it is closed. The timer
    // is queued first and fires inside the table's event loop, the one place where the test can
    // act on the open window. The click on OK at its end lets the import button return.
    QTimer::singleShot(0, [&] {
        gezeigt = t->isVisible();
        EXPECT_EQ(t->windowTitle().toStdString(), "Import von Baustoffen");
        EXPECT_EQ(t->BtnOK()->text().toStdString(), "Übernehmen");
        EXPECT_GT(t->BtnInfo()->geometry().top(), t->ListeMaterial()->geometry().bottom());
        QListWidget* l = t->ListeMaterial();
        ASSERT_EQ(l->count(), 3);
        EXPECT_EQ(l->item(2)->text().toStdString(), "s Lin.-Elast. - BSt 500");
        // The info text goes to the recorder and does not block; it is checked after the table is
        // closed.
        Klicke(t->BtnInfo());
        for (int z : {0, 2}) {
            const QPoint p = l->visualItemRect(l->item(z)).center();
            // Ctrl adds the row to the selection; a plain click on row 2 would drop row 0 again.
            testhilfe::MausTreiber(*l->viewport()).Druecken(p, Qt::LeftButton, Qt::ControlModifier).Loslassen(p, Qt::LeftButton, Qt::ControlModifier);
        }
        Klicke(t->BtnOK());
    });
    Klicke(m->Knopf("BtnBaustoffeImport"));
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(t->isVisible());
    // Two materials from the setup plus the two chosen rows, appended in table order; "C40/50" was
    // not chosen.
    ASSERT_EQ(BaustoffListe.Count(), 4);
    EXPECT_EQ(BaustoffListe[2].Name, "C20/25");
    EXPECT_EQ(BaustoffListe[3].Name, "BSt 500");
    EXPECT_EQ(m->MaterialListe()->count(), 4);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    // rfind() with position 0 tests for a prefix: it can match at the very start only.
    EXPECT_EQ(dialoge.Texte()[0].rfind("Da an dieser Stelle die meisten Anwenderfehler auftreten", 0), 0u);
    EXPECT_NE(dialoge.Texte()[0].find("nach der neuen DIN 1045-1/EC2\r\n"), std::string::npos);
    EXPECT_NE(dialoge.Texte()[0].find("Baustoffkennwerte\r\nändern.\r\n\r\nJe nachdem"), std::string::npos);
    EXPECT_EQ(dialoge.Texte()[0].substr(dialoge.Texte()[0].size() - 18), "=> Grenzdehnung) !");
    EXPECT_EQ(t->Infotext(true).rfind("Since this is where most of the user errors occur", 0), 0u);
    m->close();
    BaustoffBibliothek.Clear();
}

TEST_F(MaterialAssistentFenster, SprachwechselUndFreigabeDesAssistenten)
{
    WechsleSprache();
    EXPECT_EQ(Fenster<TProfile>("TProfile")->windowTitle().toStdString(), "Assistent for Cross-Sections");
    EXPECT_EQ(Fenster<TProfile>("TProfile")->Seiten()->tabText(5).toStdString(), "Tube");
    EXPECT_EQ(Fenster<TAuswahlMat>("TAuswahlMat")->windowTitle().toStdString(), "List of Materials");
    EXPECT_EQ(Fenster<TMaterialTabelle>("TMaterialTabelle")->windowTitle().toStdString(), "Import of materials");
    EXPECT_EQ(Fenster<TfrmSchleuderbeton>("TfrmSchleuderbeton")->windowTitle().toStdString(),
              "Assistent for spun concrete piles");
    TGraphEingabe* e = GraphEingabe();
    EXPECT_EQ(e->Aktion("mn_Material")->text().toStdString(), "Materials");
    // Set by hand, without reading a table. It is the counterpart to the rectangle test, where the
    // same entry stays disabled after aboutToShow().
    ProfileGeladen = true;
    QMenu* eingabe = nullptr;
    // The menu is found by its object name, since its caption changes with the language.
    for (QAction* a : e->menuBar()->actions())
        if (a->objectName() == "Eingabe1") eingabe = a->menu();
    ASSERT_TRUE(eingabe);
    emit eingabe->aboutToShow();
    EXPECT_TRUE(e->Aktion("mn_IProfile")->isEnabled());
    WechsleSprache();
    EXPECT_EQ(e->Aktion("mn_Material")->text().toStdString(), "&Baustoffe");
}

TEST_F(MaterialAssistentFenster, BetonUndStahlgesetzAlsBild)
{
    const platform::Picture p = ZeichneMaterialgesetz({1, 1});
    QImage bild(p.Breite(), p.Hoehe(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, which could count as colour below.
    bild.fill(Qt::white);
    {
        // The block ends the painter before the image is saved and read.
        QPainter maler(&bild);
        platform::QtCanvas c(maler);
        p.Abspielen(c);
    }
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/sektra2_materialgesetz.png"));
    int farbig = 0;
    // Samples every second pixel in both directions, about a quarter of the image. White, black
    // and grey have saturation 0, so only coloured parts count and an empty or purely grey picture
    // fails.
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2) farbig += bild.pixelColor(x, y).saturation() > 100;
    EXPECT_GT(farbig, 50);
}

TEST_F(MaterialAssistentFenster, EigenerMaterialdialogBearbeitetArbeitskopie)
{
    // The library's own material-law editor, joined when its windows were created.
    TNeuMaterial* d = Fenster<TNeuMaterial>("TNeuMaterial");
    ASSERT_TRUE(d);
    TAuswahlMat* m = Fenster<TAuswahlMat>("TAuswahlMat");
    m->show();
    const QPoint p = m->MaterialListe()->visualItemRect(m->MaterialListe()->item(1)).center();
    testhilfe::MausTreiber(*m->MaterialListe()->viewport()).Druecken(p).Loslassen(p);

    // Cancel after a change in the dialog: the section's material stays.
    QTimer::singleShot(0, [d] {
        d->Feld("Beschreibung")->setText("B550");
        d->Knopf("BtnEsc")->click();
    });
    m->Knopf("BtnBearbeiten")->click();
    EXPECT_EQ(BaustoffListe[1].Name, "B500");
    EXPECT_EQ(UndoZaehler, 0);

    // OK: the change goes into the section's material in its place, with an undo step.
    QTimer::singleShot(0, [d] {
        d->Feld("Beschreibung")->setText("B550");
        d->Knopf("BtnOK")->click();
        if (d->isVisible()) d->Knopf("BtnEsc")->click();   // a refused input must not hang the test
    });
    m->Knopf("BtnBearbeiten")->click();
    EXPECT_TRUE(dialoge.Protokoll().empty());
    EXPECT_EQ(BaustoffListe[1].Name, "B550");
    // Only the name was changed; the modulus must come back unaltered through the working copy.
    EXPECT_DOUBLE_EQ(BaustoffListe[1].EModul, 200000.0);
    EXPECT_EQ(BaustoffListe.Count(), 2);
    EXPECT_EQ(UndoZaehler, 1);
    EXPECT_EQ(m->MaterialListe()->item(1)->text().toStdString(), " 2   Lin.-Elast. - B550");
    m->close();
}

// The editor's language switch reaches its material-law editor and the tension-stiffening
// dialog, which the editor's concrete opens with the material's working values.
TEST_F(MaterialAssistentFenster, MaterialdialogeFolgenDerSpracheDesEditors)
{
    TNeuMaterial* d = Fenster<TNeuMaterial>("TNeuMaterial");
    TMitwirkungBeton* w = Fenster<TMitwirkungBeton>("TMitwirkungBeton");
    ASSERT_TRUE(d && w);
    EXPECT_EQ(d->windowTitle().toStdString(), "Definition Baustoffeigenschaften");
    EXPECT_EQ(w->windowTitle().toStdString(), "Versteifende Mitwirkung des Betons");
    WechsleSprache();
    EXPECT_EQ(d->windowTitle().toStdString(), "Definition of Materials");
    EXPECT_EQ(w->windowTitle().toStdString(), "Tension stiffening of concrete tensile zone");

    BaustoffListe[0].PRL[11] = 2000, BaustoffListe[0].PRL[12] = 0.1, BaustoffListe[0].PRL[13] = 1;
    BaustoffListe[0].PRL[14] = 2000, BaustoffListe[0].PRL[15] = 1;
    BaustoffListe[0].MWB[1] = 2.5, BaustoffListe[0].MWB[2] = 1.0;
    bool gesehen = false;
    // Two blocking dialogs are nested here. The outer timer fires in the loop of the law editor
    // and queues the inner one before it clicks "BtnBetonZug"; that click returns only after the
    // inner timer has closed the second dialog. Then the law editor is cancelled and
    // BearbeiteMaterial() returns false.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            gesehen = w->isVisible();
            EXPECT_EQ(w->ExpVMWtxt()->text().toStdString(), "1");
            w->BtnEsc()->click();
        });
        d->Knopf("BtnBetonZug")->click();
        d->Knopf("BtnEsc")->click();
    });
    EXPECT_FALSE(BearbeiteMaterial(0));
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(dialoge.Protokoll().empty());
    WechsleSprache();
}

// The library's tension-stiffening dialog: its own wording, the stored shape of the reduction
// (MWB[4]) in hidden radio buttons, drawn in red over the silver parabola, and a shape changed
// there stored with the material by the law editor's OK.
TEST_F(MaterialAssistentFenster, MitwirkungBehaeltDenVerlaufDesMaterials)
{
    TNeuMaterial* d = Fenster<TNeuMaterial>("TNeuMaterial");
    TMitwirkungBeton* w = Fenster<TMitwirkungBeton>("TMitwirkungBeton");
    ASSERT_TRUE(d && w);
    TMaterial& beton = BaustoffListe[0];
    beton.PRL[11] = 2000, beton.PRL[12] = 0.1, beton.PRL[13] = 1;
    beton.PRL[14] = 2000, beton.PRL[15] = 1;
    beton.MWB[1] = 2.5, beton.MWB[2] = 2.0, beton.MWB[3] = 0.5, beton.MWB[4] = Mitwirkungsverlauf::Wurzel;
    // Starting values that fail the checks below if the timers do not get to run.
    int verlauf = -2;
    bool versteckt = false, rot = false;
    std::vector<std::string> texte;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            verlauf = w->Verlauf();
            // A child of a hidden window also reports itself as not visible, so the dialog's own
            // visibility is required first; otherwise the hidden buttons would prove nothing.
            versteckt = w->isVisible() && !w->CheckParabel()->isVisible() && !w->CheckWurzel()->isVisible() &&
                        !w->CheckMittel()->isVisible();
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible()) texte.push_back(l->text().toStdString());
            // Red of the stored shape beside the silver parabola, right of eps.cr.
            const QImage bild = w->PBox()->grab().toImage();
            // Looks for pure red in the right half, inside a margin, and stops at the first hit.
            // Blended edge pixels do not count.
            for (int x = bild.width() / 2; x < bild.width() - 30 && !rot; ++x)
                for (int y = 46; y < bild.height() - 21 && !rot; ++y) rot = bild.pixelColor(x, y) == QColor(255, 0, 0);
            // A hidden radio button can still be set from code. The new shape passes through two
            // OKs: this dialog's into the law editor, and the law editor's into the material.
            w->CheckMittel()->setChecked(true);
            w->BtnOK()->click();
        });
        d->Knopf("BtnBetonZug")->click();
        d->Knopf("BtnOK")->click();
        if (d->isVisible()) d->Knopf("BtnEsc")->click();   // a refused input must not hang the test
    });
    EXPECT_TRUE(BearbeiteMaterial(0));
    EXPECT_EQ(verlauf, Mitwirkungsverlauf::Wurzel);
    EXPECT_TRUE(versteckt);
    EXPECT_TRUE(rot);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Beton wirkt auf Zug voll mit bis Betondehnung in Höhe der Stahlfaser"),
              texte.end());
    // Compares whole label texts, so the longer sentence above, which contains this word, does not
    // count.
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "Betondehnung"), texte.end());
    EXPECT_TRUE(dialoge.Protokoll().empty());
    EXPECT_EQ(BaustoffListe[0].MWB[4], Mitwirkungsverlauf::Mittel);
    // A neighbouring value that was not touched has to survive both OKs.
    EXPECT_EQ(BaustoffListe[0].MWB[2], 2.0);
}

// The row label of a parabola-rectangle field is blue while its field has the focus, in the
// library's editor opened for a new material.
TEST_F(MaterialAssistentFenster, ZeilenLabelIstBlauSolangeSeinFeldDenFokusHat)
{
    TNeuMaterial* d = Fenster<TNeuMaterial>("TNeuMaterial");
    ASSERT_TRUE(d);
    int geprueft = 0;
    QTimer::singleShot(0, [&] {
        // The fields must be on the visible page to take the focus.
        d->PageControl1()->setCurrentIndex(1);
        d->activateWindow();
        // hasFocus() is true only in the active window, and the activation arrives as an event, so
        // the queue is run first.
        QApplication::processEvents();
        EXPECT_TRUE(d->isActiveWindow());
        auto farbe = [&](const char* label) { return d->Label(label)->palette().color(QPalette::WindowText); };
        // Two fields can share a row label: "txtSigmaD" and "txtSigmaZ" both colour "Label10".
        const std::pair<const char*, const char*> faelle[] = {
            {"txtSigmaD", "Label10"}, {"txtEpsZ", "Label7"},   {"txtExpD", "Label3"},  {"txtSigma2Z", "Label4"},
            {"txtEps2D", "Label13"},  {"txtSigmaZ", "Label10"}, {"txtEps2Z", "Label13"}};
        for (const auto& [feld, label] : faelle) {
            d->Feld(feld)->setFocus();
            EXPECT_TRUE(d->Feld(feld)->hasFocus()) << feld;
            EXPECT_EQ(farbe(label), QColor(Qt::blue)) << feld;
            // "Label8" belongs to none of the listed fields and serves as the control: the focus
            // must colour one row, not all of them.
            EXPECT_EQ(farbe("Label8"), QColor(Qt::black)) << feld;
            // Moves the focus out of the rows, so the label has to fall back to black before the
            // next case.
            d->Feld("Beschreibung")->setFocus();
            EXPECT_EQ(farbe(label), QColor(Qt::black)) << feld;
            ++geprueft;
        }
        // From one row straight to another: the old row goes black, the new one blue.
        d->Feld("txtEpsD")->setFocus();
        d->Feld("txtExpZ")->setFocus();
        EXPECT_EQ(farbe("Label7"), QColor(Qt::black));
        EXPECT_EQ(farbe("Label3"), QColor(Qt::blue));
        d->Knopf("BtnEsc")->click();
    });
    EXPECT_FALSE(BearbeiteMaterial(-1));
    // All seven cases were reached; if the timer had not fired, this would be 0.
    EXPECT_EQ(geprueft, 7);
}

} // namespace
} // namespace sektra2::test
