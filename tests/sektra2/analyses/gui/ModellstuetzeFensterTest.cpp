/*
 * Drives the model-column window and the DXF import dialog with real mouse and key events and
 * checks what they leave in the global lists. The fixture makes the library's windows on a
 * temporary program folder and records message boxes instead of showing them. Each test queues its
 * user steps with a zero timer and then calls ZeigeModal, which blocks; the steps run inside that
 * modal event loop and have to close the window, or the call does not return. Fields of the window
 * are checked during the steps, the lists partly there and partly after the return.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <string>
#include <vector>

#include "gui/MausTreiber.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/Fensterplatz.h"
#include "sektra2/analyses/gui/TModellstuetze.h"
#include "sektra2/editor/gui/TImportDXF.h"
#include "platform/core/DateiDialog.h"
#include <QComboBox>
#include <QFile>
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Geometriepruefung.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2::test {
namespace {

void Klick(QWidget* w)
{
    const QPoint p = w->rect().center();
    testhilfe::MausTreiber(*w).Druecken(p).Loslassen(p);
}

// Focus and keys into a field, as typed.
void Tippe(QLineEdit* e, const QString& text)
{
    // The field is not cleared first, so the characters go in wherever its cursor stands.
    e->setFocus();
    for (const QChar c : text) {
        // The key code is 0 because QLineEdit inserts the event's text; sendEvent delivers at
        // once, so the field's handlers have run for each character before the next one comes.
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &los);
    }
}

// The library's windows with the generated model-column table in the program folder.
class ModellstuetzeFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        // The material table has to lie in the folder before that folder becomes the program
        // folder and the windows are made.
        ASSERT_TRUE(QFile::copy(QString(PROGRAMMORDNER) + "Baustoffe-MSV.txt", ordner_.path() + "/Baustoffe-MSV.txt"));
        platform::SetzeProgrammOrdner(ordner_.path().toStdString() + "/");
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
        ErzeugeFenster();
        ASSERT_TRUE(GraphEingabe());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the windows go first, then the editor and engine state, then
        // the folder setting.
        GibFensterFrei();
        SetzeEditorZurueck();
        SetzeSektra2Zurueck();
        platform::SetzeProgrammOrdner("");
    }

    // Declared before the redirection, which takes it in its initialiser: members are built in
    // this order and destroyed in reverse.
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};

private:
    // Its destructor deletes the folder, which happens after TearDown has already set another
    // program folder.
    QTemporaryDir ordner_;
};

TEST_F(ModellstuetzeFenster, StuetzeEingebenBemessenUndBerichtImTextfenster)
{
    platform::Formular* f = Formulare().Suche("TModellstuetze");
    ASSERT_TRUE(f && f->Gebaut());
    auto* w = qobject_cast<TModellstuetze*>(f->Fenster());
    ASSERT_TRUE(w);
    // The menu item stays invisible; the window is reached through the register.
    ASSERT_TRUE(GraphEingabe()->Aktion("Modellsttzenverfahren1"));
    EXPECT_FALSE(GraphEingabe()->Aktion("Modellsttzenverfahren1")->isVisible());
    EXPECT_EQ(w->AuswahlBeton2->currentText(), "C30/37");
    EXPECT_EQ(w->AuswahlStahl2->currentText(), "B500");
    EXPECT_EQ(w->AuswahlBeton1->count(), 0);

    // Reports are counted relative to this value, so texts already in the list do not matter.
    const int texteVorher = TextListe.Count();
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(w->isVisible());
        const QRect bildschirm = platform::VerfuegbarerBereich(*w);
        EXPECT_TRUE(bildschirm.contains(w->frameGeometry().topLeft()));
        w->PCNormung->setCurrentIndex(1);   // the EC2 tab
        Tippe(w->EditTitel, "Stuetze S1");
        Tippe(w->EditBreite, "0,30");
        Tippe(w->EditHoehe, "0,30");
        Tippe(w->EditD12, "0,05");
        Tippe(w->EditNx, "-1000");
        Tippe(w->Y.EditM0, "50");
        Tippe(w->Y.EditL0, "6");
        EXPECT_EQ(w->Y.LabelK2->text(), "Modellstützenverfahren erforderlich");
        // No button has been pressed yet: typing alone updates this field, here to 131.815 against
        // the typed M0 of 50. Input uses a decimal comma, this output a point.
        EXPECT_EQ(w->EditMy->text(), "131.815");
        EXPECT_EQ(w->LabelBewehrung->text(), "Eingangsdaten geändert, Bewehrung noch nicht berechnet");
        EXPECT_TRUE(w->BtnQuerschnitt->isEnabled());
        // Six bars, then R4: the next multiple of four.
        Klick(w->RadioButton3);
        EXPECT_TRUE(w->EditRAnzBew->isEnabled());
        w->EditRAnzBew->setValue(6);
        Klick(w->CheckR4);
        EXPECT_EQ(w->EditRAnzBew->value(), 8);
        Klick(w->BtnQuerschnitt);
        EXPECT_TRUE(w->LabelBewehrung->text().startsWith("   As.tot ="));
        // The proposal takes over the count that R4 raised from 6 to 8.
        EXPECT_TRUE(w->LabelBewehrung->text().contains("Vorschlag: 8 x D"));
        // The reinforcement is sized so that the section just carries the load, hence a factor of
        // 1 and not merely one above it.
        EXPECT_NEAR(Sicherheitsfaktor, 1.0, 1e-3);
        EXPECT_EQ(GruppenListe.Count(), 1);
        EXPECT_TRUE(ErgebnisVorhanden);
        Klick(w->BtnText);
        // The report is stored in TextListe, where it is still found after the window has closed.
        Klick(w->btn_esc);
        gelaufen = true;
    });
    f->ZeigeModal();
    QApplication::processEvents();
    // Without this check a run whose steps never happened would go on to compare untouched lists.
    ASSERT_TRUE(gelaufen);
    ASSERT_EQ(TextListe.Count(), texteVorher + 1);
    const TTextString& t = TextListe[TextListe.Count() - 1];
    EXPECT_EQ(t.Titel, "Ergebnisse");
    // rfind with start position 0 can match only at the very beginning, so this tests for a
    // prefix.
    EXPECT_EQ(t.s.rfind("Projekt / Bauteil: Stuetze S1", 0), 0u);
    EXPECT_NE(t.s.find("Baustoffe nach EC2"), std::string::npos);
    EXPECT_NE(t.s.find("Erforderliche Bewehrung"), std::string::npos);
    EXPECT_EQ(Systemtitel, "Stuetze S1");
    // One undo step gives the section back as it was before the button.
    Rueckgaengig();
    EXPECT_EQ(GruppenListe.Count(), 0);
}

// A recess d.i wider than the core: "Q + LF" and "Bemessung" name the bound, the window stays open
// with its input and the editor's section stays empty.
TEST_F(ModellstuetzeFenster, AussparungBreiterAlsDerKernBleibtOffen)
{
    platform::Formular* f = Formulare().Suche("TModellstuetze");
    ASSERT_TRUE(f && f->Gebaut());
    auto* w = qobject_cast<TModellstuetze*>(f->Fenster());
    ASSERT_TRUE(w);
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        w->PCNormung->setCurrentIndex(1);
        Tippe(w->EditBreite, "0,30");
        Tippe(w->EditHoehe, "0,40");
        Tippe(w->EditD12, "0,05");
        Tippe(w->EditDBu, "0,03");
        Tippe(w->EditRDi, "0,26");
        Tippe(w->EditNx, "-1000");
        Tippe(w->Y.EditM0, "50");
        Tippe(w->Y.EditL0, "6");
        // The core is 0,30 − 2·0,03 = 0,24 m wide. A 32-gon with the area of a circle has a
        // circumscribed diameter 1.00322 times the circle's, so d.i may be at most 0,24 / 1.00322
        // = 0,23922 m, rounded down; even 0,24 would not fit.
        const std::string meldung = "Die Aussparung d.i = 0,26 m passt nicht in den Kern b − 2·d.bü = 0,24 m, h − 2·d.bü "
                                    "= 0,34 m: als 32-Eck gleicher Fläche darf d.i höchstens 0,23922 m betragen!";
        Klick(w->BtnOK);
        Klick(w->BtnQuerschnitt);
        // One identical message per button, in the order of the clicks.
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>(2, meldung));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->EditRDi->text().toStdString(), "0,26");
        EXPECT_EQ(GruppenListe.Count(), 0);
        Klick(w->btn_esc);
        gelaufen = true;
    });
    f->ZeigeModal();
    QApplication::processEvents();
    ASSERT_TRUE(gelaufen);
}

// A closed polyline in millimetres, as a lightweight and as an old-style polyline: read into the
// preview, imported as a polygon of its four corners (the closing vertex is no corner of its
// own). A drawing of lines only says that it holds no polyline.
TEST_F(ModellstuetzeFenster, DXFPolylinienAlsPolygone)
{
    // DXF text alternates a group code line with a value line; each case places its entity between
    // this head and tail.
    const std::string anfang = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n", ende = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    const std::string leicht = "  0\r\nLWPOLYLINE\r\n 90\r\n4\r\n 70\r\n1\r\n 10\r\n0\r\n 20\r\n0\r\n 10\r\n300\r\n 20\r\n0\r\n"
                               " 10\r\n300\r\n 20\r\n500\r\n 10\r\n0\r\n 20\r\n500\r\n";
    std::string alt = "  0\r\nPOLYLINE\r\n  8\r\n0\r\n 66\r\n1\r\n 70\r\n1\r\n";
    for (const char* e : {" 10\r\n0\r\n 20\r\n0\r\n", " 10\r\n300\r\n 20\r\n0\r\n", " 10\r\n300\r\n 20\r\n500\r\n",
                          " 10\r\n0\r\n 20\r\n500\r\n"})
        alt += std::string("  0\r\nVERTEX\r\n  8\r\n0\r\n") + e;
    alt += "  0\r\nSEQEND\r\n";
    const std::string linien = "  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n300\r\n 21\r\n0\r\n";
    // The list order matters: the dialog shows index 1 as "2 - B500", while the imported group
    // stores the plain index 1.
    BaustoffListe.Add().Name = "C30/37";
    BaustoffListe.Add().Name = "B500";
    for (auto& m : BaustoffListe) m->Typ = Materialgesetz::Linear;   // laws the import's check takes
    platform::Formular* f = Formulare().Suche("TImportDXF");
    ASSERT_TRUE(f && f->Gebaut());
    auto* d = qobject_cast<TImportDXF*>(f->Fenster());
    ASSERT_TRUE(d);
    // The expected message for the drawing of lines contains this file name, so both must change
    // together.
    const QString datei = QDir::tempPath() + "/m6b_querschnitt.dxf";
    struct Fall {
        const char* name;
        std::string inhalt;
        int punkte;
    };
    for (const Fall& fall : {Fall{"LWPOLYLINE", leicht, 5}, Fall{"POLYLINE", alt, 5}, Fall{"LINE", linien, 0}}) {
        SCOPED_TRACE(fall.name);
        // Windows and lists live on through all three cases; the counts below hold only if each
        // case starts from empty lists and an empty message log.
        GruppenListe.Clear();
        PktListe.Clear();
        dialoge.Leeren();
        {
            // The inner block closes the file, and so flushes it, before the dialog reads it.
            QFile q(datei);
            ASSERT_TRUE(q.open(QIODevice::WriteOnly));
            q.write((anfang + fall.inhalt + ende).c_str());
        }
        // Ownership passes to the dialog, so each case needs a new script.
        auto skript = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
        skript->Waehle(datei.toStdString());
        d->OpenDialogDXF = std::move(skript);
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(d->windowTitle(), "DXF-Datei importieren (Polylinien)");
            ASSERT_EQ(d->ComboMaterial->count(), 2);
            EXPECT_EQ(d->ComboMaterial->itemText(1), "2 - B500");
            Klick(d->BtnDatei2);
            // Four corners plus the closing vertex make 5 points in the preview.
            EXPECT_EQ(d->Zustand().Punkte.Anzahl(), fall.punkte);
            gelaufen = true;
            if (fall.punkte == 0) {
                d->close();
                return;
            }
            // click() also emits clicked(), which setChecked() would not; it toggles, hence the
            // check beforehand.
            if (d->CheckZentrieren->isChecked()) d->CheckZentrieren->click();   // off: offsets 0
            d->EditX->setText("0");
            d->EditY->setText("0");
            // Millimetres to metres: 300 becomes 0.3 and 500 becomes 0.5.
            d->EditScale->setText("0,001");
            d->ComboMaterial->setCurrentIndex(1);
            Klick(d->BtnOK);
        });
        f->ZeigeModal();
        QApplication::processEvents();
        ASSERT_TRUE(gelaufen);
        EXPECT_FALSE(d->isVisible());
        if (fall.punkte == 0) {
            EXPECT_EQ(GruppenListe.Count(), 0);
            ASSERT_EQ(dialoge.Protokoll().size(), 1u);
            EXPECT_EQ(dialoge.Protokoll()[0].text,
                      "Die Datei m6b_querschnitt.dxf enthält keine Polylinien (LWPOLYLINE oder POLYLINE).");
            continue;
        }
        ASSERT_EQ(GruppenListe.Count(), 1);
        EXPECT_EQ(GruppenListe[0].MatNr, 1);
        // Element 0 of NrPkt holds the number of corners; the point indices follow from element 1.
        EXPECT_EQ(GruppenListe[0].NrPkt[0], 4);
        EXPECT_EQ(PktListe.Count(), 4);
        // The third corner, drawn at (300, 500), arrives as (-0.3, -0.5): scaled by 0,001 and with
        // both signs reversed.
        EXPECT_DOUBLE_EQ(PktListe[GruppenListe[0].NrPkt[3]].yReal, -0.3);
        EXPECT_DOUBLE_EQ(PktListe[GruppenListe[0].NrPkt[3]].zReal, -0.5);
        // Looks only for warnings about duplicates, which would point to a closing vertex kept as
        // a corner; other warnings do not fail the test.
        for (const std::string& w : GeometrieWarnungen()) EXPECT_EQ(w.find("doppelt"), std::string::npos) << w;
    }
    QFile::remove(datei);
}

} // namespace
} // namespace sektra2::test
