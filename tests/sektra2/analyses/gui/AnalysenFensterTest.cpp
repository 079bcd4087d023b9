#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QImage>
#include <QScrollBar>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cmath>

#include "Rechteck30x50.h"
#include "gui/MausTreiber.h"
#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/Fensterplatz.h"
#include "sektra2/analyses/Ansicht3DSteuerung.h"
#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/analyses/gui/TBemessung.h"
#include "sektra2/analyses/gui/TDrucken.h"
#include "sektra2/analyses/gui/TMN3D.h"
#include "sektra2/analyses/gui/TMkLinie.h"
#include "sektra2/analyses/gui/TSpannung3D.h"
#include "sektra2/analyses/gui/Interaktionslinienfenster.h"
#include "sektra2/engine/KurvenAusgabe.h"
#include "sektra2/analyses/gui/TQuerschnitt.h"
#include "sektra2/analyses/gui/TSpResultanten.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

namespace sektra2::test {
namespace {

// A click in the middle of the widget; on a check or radio button on its indicator.
void Klick(QWidget* w)
{
    const bool knopf = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
    const QPoint p = knopf ? QPoint(6, w->height() / 2) : w->rect().center();
    testhilfe::MausTreiber(*w).Druecken(p).Loslassen(p);
}

// The library's windows over the reinforced 30 × 50 rectangle with scripted message boxes.
class AnalysenFensterT : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        platform::SetzeProgrammOrdner(ordner_.path().toStdString() + "/");
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
        ErzeugeFenster();
        ASSERT_TRUE(GraphEingabe());
        // After the windows: they set their own text receiver.
        textUmleitung = std::make_unique<TextausgabeUmleitung>(texte);
    }
    void TearDown() override
    {
        textUmleitung.reset();
        GibFensterFrei();
        SetzeEditorZurueck();
        SetzeSektra2Zurueck();
        platform::SetzeProgrammOrdner("");
    }
    static void BaueRechteck()
    {
        BaustoffListe.Clear();
        auto beton = std::make_unique<TMaterial>(iterquer::Beton17());
        beton->Name = "C";
        beton->EModul = 30000.0;
        BaustoffListe.Add(std::move(beton));
        auto stahl = std::make_unique<TMaterial>(iterquer::Stahl435());
        stahl->Name = "S";
        stahl->EModul = 200000.0;
        BaustoffListe.Add(std::move(stahl));
        auto punkt = [](double y, double z, double a = 0.0, int g = 0) {
            TPkt& p = PktListe.Add();
            p.yReal = y;
            p.zReal = z;
            p.Flaeche = a;
            p.BewGr = g;
        };
        auto g = std::make_unique<TGruppe>();
        g->MatNr = 0;
        int n = 0;
        for (auto [y, z] : {std::pair{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}}) {
            g->NrPkt[static_cast<std::size_t>(++n)] = PktListe.Count();
            punkt(y, z);
        }
        g->NrPkt[0] = n;
        g->Schliessen();
        GruppenListe.Add(std::move(g));
        BewGrListe[1].MatNr = 1;
        for (double y : {-0.1, 0.1}) punkt(y, 0.20, 3.14, 1);
        AktLast->BzgPkt = 3;
        AktLast->My = 80.0;
    }
    // Runs the menu command; `imDialog` works the modal window once it is shown.
    static void Befehl(const char* name, std::function<void()> imDialog)
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            imDialog();
            gelaufen = true;
        });
        QAction* a = GraphEingabe()->Aktion(name);
        ASSERT_TRUE(a);
        a->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(gelaufen);
    }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    AufzeichnendeTextSenke texte;
    std::unique_ptr<TextausgabeUmleitung> textUmleitung;

private:
    QTemporaryDir ordner_;
};

// The moment-curvature command on a section saved with a corner that is no number: refused
// before its dialog, naming the file, the corner and the value; no dialog, no chart.
TEST_F(AnalysenFensterT, MkLinieVerweigertEineEckeOhneZahl)
{
    BaueRechteck();
    PktListe[2].zReal = std::nan("");
    QTemporaryDir ordner;
    QuerschnittDateiName = ordner.path().toStdString() + "/EckeNaN.qsk";
    ASSERT_TRUE(SpeichereQuerschnitt());
    dialoge.Leeren();
    bool gezeigt = false;
    // Closes the dialog should it be shown.
    QTimer::singleShot(0, [&] {
        auto* mk = qobject_cast<TMkLinie*>(Formulare().Suche("TMkLinie")->Fenster());
        if (mk && mk->isVisible()) {
            gezeigt = true;
            Klick(mk->BtnEsc);
        }
    });
    GraphEingabe()->Aktion("mn_MkLinie")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"Der bearbeitete Querschnitt EckeNaN.qsk enthält Werte, die nicht berechnet "
                                       "werden können:\r\n\r\n   Punkt Nr. 2: z = NaN m ist keine endliche Zahl.\r\n\r\n"
                                       "Die Berechnung kann nicht durchgeführt werden!"});
    EXPECT_TRUE(texte.Dokumente().empty());
}

TEST_F(AnalysenFensterT, QuerschnittswerteArtEinheitUndKopie)
{
    BaueRechteck();
    TQuerschnitt* q = Querschnitt();
    ASSERT_TRUE(q);
    Befehl("mn_Querschnittswerte", [&] {
        ASSERT_TRUE(q->isVisible());
        EXPECT_EQ(q->windowTitle().toStdString(), "Querschnittswerte / linear-elastische Steifigkeiten");
        EXPECT_TRUE(q->ArtQueWerte[0]->isChecked());
        EXPECT_EQ(q->Label4->text().toStdString(), "1500,00000 cm²");
        EXPECT_EQ(q->Steifigkeit[0]->text().toStdString(), "EA = nicht definiert");
        // The label of the third kind checks it: ideal values with the bars, in metres.
        Klick(q->ArtLabel[2]);
        EXPECT_TRUE(q->ArtQueWerte[2]->isChecked());
        Klick(q->Einheit[0]);
        EXPECT_EQ(q->Steifigkeit[0]->text().toStdString().rfind("EA = ", 0), 0U);
        EXPECT_NE(q->Steifigkeit[0]->text().toStdString(), "EA = nicht definiert");
        EXPECT_EQ(q->LabelMat->text().toStdString().rfind("Werte bezogen auf den E-Modul E = ", 0), 0U);
        Klick(q->BtnCopy);
        Klick(q->BtnOK);
    });
    EXPECT_FALSE(q->isVisible());
    const std::string kopie = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(kopie.rfind("Ideelle Querschnittswerte für noname.qsk\r\n", 0), 0U);
    ASSERT_EQ(dialoge.Texte().size(), 1U);
    EXPECT_EQ(dialoge.Texte()[0], "Folgender Text wurde in die Zwischenablage kopiert:\r\n\r\n" + kopie);
}

// In English the section values, the moment-curvature dialog and the print dialog write their
// numbers with a decimal point, as typed defaults too; back in German with a comma.
TEST_F(AnalysenFensterT, EnglischMitDezimalpunkt)
{
    BaueRechteck();
    QAction* sprache = GraphEingabe()->Aktion("BtnSprache");
    ASSERT_TRUE(sprache);
    sprache->trigger();
    ASSERT_TRUE(SpracheEnglisch);
    Befehl("mn_Querschnittswerte", [&] {
        TQuerschnitt* q = Querschnitt();
        EXPECT_EQ(q->Label4->text().toStdString(), "1500.00000 cm²");
        EXPECT_EQ(q->Label2->text().toStdString(), "0.00000 / 0.00000 [cm]");
        EXPECT_EQ(q->LabIyy->text().toStdString(), "I yy = 312500.000 cm^4");
        Klick(q->BtnOK);
    });
    Befehl("mn_MkLinie", [&] {
        auto* mk = qobject_cast<TMkLinie*>(Formulare().Suche("TMkLinie")->Fenster());
        ASSERT_TRUE(mk && mk->isVisible());
        EXPECT_EQ(mk->MaxFehlerTxt->text().toStdString(), "0.1");
        Klick(mk->BtnEsc);
    });
    Befehl("mn_NEpsLinie", [&] {
        auto* ne = qobject_cast<TNEpsLinie*>(Formulare().Suche("TNEpsLinie")->Fenster());
        ASSERT_TRUE(ne && ne->isVisible());
        EXPECT_EQ(ne->MaxFehlerTxt->text().toStdString(), "0.1");
        Klick(ne->BtnEsc);
    });
    auto druck = [&](const std::vector<std::string>& soll) {
        Befehl("mn_GraphikDrucken", [&] {
            TDrucken1* d = Drucken1();
            ASSERT_TRUE(d->isVisible());
            std::vector<std::string> ist;
            for (QLineEdit* e : {d->TextRand, d->TextGrX, d->TextGrY, d->TextAbstandX, d->TextAbstandY})
                ist.push_back(e->text().toStdString());
            EXPECT_EQ(ist, soll);
            Klick(d->BtnEsc);
        });
    };
    druck({"1.0", "15.0", "10.0", "2.5", "2.5"});
    sprache->trigger();
    ASSERT_FALSE(SpracheEnglisch);
    druck({"1,0", "15,0", "10,0", "2,5", "2,5"});
}

// The editor's load-case box shows its load case whole where the tool bar has room; pictures
// saved from the 3-D views get ".bmp" (the save dialog knows the extension from the start).
TEST_F(AnalysenFensterT, LastfallboxGanzUndBildMitEndung)
{
    EXPECT_EQ(GraphEingabe()->SaveDialogBMP->DefaultExt, "bmp");
    BaueRechteck();
    AktLast->N = -1234.5;
    AktLast->Mz = -12.25;
    TGraphEingabe* e = GraphEingabe();
    e->show();
    e->resize(1800, 600);   // a wide screen: room for the box
    e->SetzeLastfaelle();
    QApplication::processEvents();
    EXPECT_GT(e->ComboLF->width(), 300);
    EXPECT_GE(e->ComboLF->width(), e->ComboLF->sizeHint().width()) << e->ComboLF->currentText().toStdString();
    e->hide();
}

TEST_F(AnalysenFensterT, BemessungUeberDenMenuebefehl)
{
    BaueRechteck();
    const double vorher = PktListe[4].Flaeche;
    TBemessung* b = Bemessung();
    ASSERT_TRUE(b);
    Befehl("mn_Bemessung", [&] {
        ASSERT_TRUE(b->isVisible());
        ASSERT_EQ(b->ListeLF->count(), LastListe.Count());
        EXPECT_EQ(b->ListeLF->item(0)->text().toStdString(), "*  1  0/ 80.0/ 0.0");
        EXPECT_TRUE(b->ListeLF->item(0)->isSelected());
        EXPECT_TRUE(b->CheckAlle->isChecked());
        // A group list that designs nothing keeps the dialog open.
        Klick(b->Label3);
        EXPECT_TRUE(b->CheckGruppen->isChecked());
        b->GruppenTxt->setText("3-4");
        Klick(b->BtnOK2);
        EXPECT_TRUE(b->isVisible());
        b->GruppenTxt->setText("1");
        Klick(b->BtnOK2);
    });
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(ErgebnisArt, ErgebnisArten::Bemessung);
    EXPECT_NE(PktListe[4].Flaeche, vorher);
    ASSERT_EQ(texte.Dokumente().size(), 1U);
    EXPECT_EQ(texte.Dokumente()[0].Titel, "Bemessung");
    const auto t = dialoge.Texte();
    ASSERT_EQ(t.size(), 2U);
    EXPECT_EQ(t[0], "Ausgewählte Bewehrungsgruppen enthalten keine Punkte !");
    EXPECT_EQ(t[1].rfind("Lastfall 1\r\n", 0), 0U);
}

TEST_F(AnalysenFensterT, SpannungsresultierendeAusRanddehnungen)
{
    BaueRechteck();
    TSpResultanten* s = SpResultanten();
    ASSERT_TRUE(s);
    Befehl("mn_SpResult", [&] {
        ASSERT_TRUE(s->isVisible());
        Klick(s->Check01);
        EXPECT_EQ(s->Label10->text().toStdString(), "eps.2 =");
        s->EpsCTxt->setText("-3,5");
        s->EpsSTxt->setText("2");
        Klick(s->BtnOK);
    });
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(ErgebnisArt, ErgebnisArten::Resultanten);
    // Both concrete edges: −3.5 at z = −0.25, 2 at z = 0.25.
    EXPECT_NEAR(ErgebnisWerte[5][1] + ErgebnisWerte[5][3] * -0.25, -3.5, 1e-9);
    EXPECT_NEAR(ErgebnisWerte[5][1] + ErgebnisWerte[5][3] * 0.25, 2.0, 1e-9);
    EXPECT_LT(ErgebnisWerte[2][1], 0.0);
    // The series page refuses a count that is no whole number and stays open.
    Befehl("mn_SpResult", [&] {
        s->PageControl1->setCurrentIndex(1);
        Klick(s->CheckEbeneMehrfach);
        EXPECT_TRUE(s->txtAnzahl->isEnabled());
        s->txtAnzahl->setText("2.5");
        Klick(s->BtnOK2);
        EXPECT_TRUE(s->isVisible());
        Klick(s->BtnEsc2);
    });
    EXPECT_EQ(dialoge.Texte().size(), 1U);
}

TEST_F(AnalysenFensterT, InteraktionsflaecheInDenNumerischenErgebnissen)
{
    BaueRechteck();
    QAction* a = GraphEingabe()->Aktion("AbstndewieDKZ1");
    ASSERT_TRUE(a);
    a->trigger();
    EXPECT_TRUE(InteraktionsTabelleGueltig);
    EXPECT_EQ(ErgebnisArt, ErgebnisArten::Interaktion);
    ASSERT_TRUE(NumErg());
    EXPECT_TRUE(NumErg()->isVisible());
    EXPECT_EQ(NumErg()->ErgAusgabe->toPlainText().toStdString().rfind("Interaktionsdiagramm N.x / M.y / M.z", 0), 0U);
    // The memo holds the listing of the table just computed.
    std::string liste = Ergebnis16Text();
    std::erase(liste, '\r');
    std::string memo = NumErg()->ErgAusgabe->toPlainText().toStdString();
    while (!liste.empty() && liste.back() == '\n') liste.pop_back();
    while (!memo.empty() && memo.back() == '\n') memo.pop_back();
    EXPECT_EQ(memo, liste);
    // The view and its tool window follow the table.
    ASSERT_TRUE(MN3D() && SteuerungMN());
    EXPECT_TRUE(MN3D()->isVisible());
    EXPECT_TRUE(SteuerungMN()->isVisible());
    // The language switch names the commands in English.
    WechsleSprache();
    EXPECT_EQ(GraphEingabe()->Aktion("Abstndeoptimiert1")->text().toStdString(), "Graph optimized");
    EXPECT_EQ(Bemessung()->windowTitle().toStdString(), "Design of reinforcement");
}

TEST_F(AnalysenFensterT, KurvendialogeRufenDieKurvenDerEngineAuf)
{
    BaueRechteck();
    AufzeichnendeKurvenSenke kurven;
    KurvenausgabeUmleitung umleitung(kurven);
    TMkLinie* mk = nullptr;
    Befehl("mn_MkLinie", [&] {
        mk = qobject_cast<TMkLinie*>(Formulare().Suche("TMkLinie")->Fenster());
        ASSERT_TRUE(mk && mk->isVisible());
        EXPECT_FALSE(mk->ProgressMK->isVisible());
        mk->AnzTeilTXT->setText("abc");
        Klick(mk->BtnOK);   // refused: the dialog stays
        EXPECT_TRUE(mk->isVisible());
        mk->AnzTeilTXT->setText("30");
        Klick(mk->BtnOK);
    });
    EXPECT_FALSE(mk->isVisible());
    EXPECT_FALSE(kurven.Diagramme.empty());
    EXPECT_EQ(dialoge.Texte().at(0), "'abc' ist kein gültiger Integerwert");
    const std::size_t vorher = kurven.Diagramme.size();
    Befehl("mn_NEpsLinie", [&] {
        auto* ne = qobject_cast<TNEpsLinie*>(Formulare().Suche("TNEpsLinie")->Fenster());
        ASSERT_TRUE(ne && ne->isVisible());
        EXPECT_FALSE(ne->BtnOK2->isEnabled());
        ne->MTxt->setText("-60");
        ne->AnzTeilTXT->setText("20");
        Klick(ne->BtnOK);
        EXPECT_FALSE(ne->isVisible());
    });
    EXPECT_GT(kurven.Diagramme.size(), vorher);
}

TEST_F(AnalysenFensterT, InteraktionslinienDialoge)
{
    BaueRechteck();
    AufzeichnendeKurvenSenke kurven;
    KurvenausgabeUmleitung umleitung(kurven);
    Befehl("mn_MyMzLinie", [&] {
        auto* d = qobject_cast<TMyMzLinieFrm*>(Formulare().Suche("TMyMzLinieFrm")->Fenster());
        ASSERT_TRUE(d && d->isVisible());
        // The set of lines: the list in place of the field, the window 50 pixels higher and
        // back again.
        const int hoehe = d->height();
        Klick(d->CheckLinienSchar);
        QApplication::processEvents();
        EXPECT_TRUE(d->MemoNx->isVisible());
        EXPECT_FALSE(d->NTXT->isVisible());
        EXPECT_EQ(d->MemoNx->geometry().left(), d->NTXT->geometry().left());
        EXPECT_EQ(d->MemoNx->height(), 75);
        EXPECT_EQ(d->height(), hoehe + 50);
        Klick(d->CheckLinienSchar);
        QApplication::processEvents();
        EXPECT_TRUE(d->NTXT->isVisible());
        EXPECT_EQ(d->height(), hoehe);
        Klick(d->CheckLinienSchar);
        QApplication::processEvents();
        Klick(d->BtnOK);   // an empty set keeps the dialog open
        EXPECT_TRUE(d->isVisible());
        // The blank line is a line at N = 0: three lines of 40 steps. The bar knows its maximum
        // before the run, so it follows the run up to 120 (beyond the bar's start maximum 100).
        d->MemoNx->setPlainText("-100\n\n-300");
        d->AnzTeilTXT->setText("40");
        Klick(d->BtnOK);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->ProgressMyMz->maximum(), 120);
        EXPECT_EQ(d->ProgressMyMz->value(), 120);
    });
    const std::size_t nachMyMz = kurven.Diagramme.size();
    EXPECT_GT(nachMyMz, 0U);
    Befehl("mn_MNLinie", [&] {
        auto* d = qobject_cast<TMNLinieFrm*>(Formulare().Suche("TMNLinieFrm")->Fenster());
        ASSERT_TRUE(d && d->isVisible());
        EXPECT_FALSE(d->EditVon->isEnabled());
        Klick(d->CheckViele);
        EXPECT_TRUE(d->EditVon->isEnabled());
        // The number of lines: 11 at the start, stepped from 2 on, not typed.
        EXPECT_EQ(d->UpDownAnzL->value(), 11);
        EXPECT_EQ(d->UpDownAnzL->minimum(), 2);
        d->UpDownAnzL->setFocus();
        QKeyEvent ziffer(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
        QApplication::sendEvent(d->UpDownAnzL, &ziffer);
        EXPECT_EQ(d->UpDownAnzL->value(), 11);
        QKeyEvent hoch(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(d->UpDownAnzL, &hoch);
        EXPECT_EQ(d->UpDownAnzL->value(), 12);
        Klick(d->BtnInfo01);
        d->AnzTeilTXT->setText("10");
        d->UpDownAnzL->setValue(3);
        Klick(d->BtnOK);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_GT(kurven.Diagramme.size(), nachMyMz);
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_EQ(dialoge.Texte()[0].rfind("Bei dieser Berechnung wird der Winkel der Hauptkrümmungsrichtung", 0), 0U);
}

// Pixels that are not white, and whether one of them is of the blue band.
std::pair<int, bool> Farbig(const QImage& b)
{
    int n = 0;
    bool blau = false;
    for (int y = 0; y < b.height(); y += 2)
        for (int x = 0; x < b.width(); x += 2) {
            const QColor c = b.pixelColor(x, y);
            if (c == Qt::white) continue;
            ++n;
            blau = blau || (c.blue() > 100 && c.red() < 100 && c.green() < 100);
        }
    return {n, blau};
}

TEST_F(AnalysenFensterT, InteraktionsflaecheDreiDSchattiertUndGitterAlsPNG)
{
    BaueRechteck();
    GraphEingabe()->Aktion("Abstndeoptimiert1")->trigger();
    TMN3D* m = MN3D();
    ASSERT_TRUE(m && m->isVisible());
    QDir().mkpath(ARTEFAKTE);
    const QImage schattiert = m->Bild();
    EXPECT_EQ(schattiert.size(), m->size());
    EXPECT_TRUE(schattiert.save(QString(ARTEFAKTE) + "/sektra2_mn3d_schattiert.png"));
    // The surface covers the middle (the origin lies inside it) in a shaded band colour.
    const QColor mitte = schattiert.pixelColor(schattiert.width() / 2, schattiert.height() / 2);
    EXPECT_NE(mitte, QColor(Qt::white));
    EXPECT_GT(Farbig(schattiert).first, 5000);
    EXPECT_TRUE(Farbig(schattiert).second);
    // The legend box with the reference point at the bottom left.
    EXPECT_EQ(schattiert.pixelColor(5, schattiert.height() - 5), QColor(255, 255, 0));
    // Dragging turns the picture.
    const double phi = m->Sicht.Phi;
    testhilfe::MausTreiber(*m).Ziehen(QPoint(300, 200), QPoint(260, 200));
    EXPECT_NEAR(m->Sicht.Phi, phi + 40 / 200.0, 1e-12);
    EXPECT_NE(m->Bild(), schattiert);
    // The tilt bar: a position of 30 tilts by −30°, ±360 snaps back to 0.
    SteuerungMN()->WinkelPsi->setValue(30);
    EXPECT_NEAR(m->Sicht.Psi, -30.0 / 180.0 * 3.14159265358979, 1e-12);
    SteuerungMN()->WinkelPsi->setValue(360);
    EXPECT_EQ(m->Sicht.Psi, 0.0);
    SteuerungMN()->ScrollSchrittweite->setValue(4);
    EXPECT_EQ(SteuerungMN()->Panel1->text().toStdString(), "0,2 °");
    // Light off: the middle band colours of the rows.
    Klick(SteuerungMN()->CheckLicht);
    EXPECT_FALSE(m->Sicht.Licht);
    // The grid-lines mode, rendered in software.
    Einstellungen[27] = 1;
    m->hide();
    m->show();
    const QImage gitter = m->Bild();
    EXPECT_TRUE(gitter.save(QString(ARTEFAKTE) + "/sektra2_mn3d_gitter.png"));
    const auto [n, blau] = Farbig(gitter);
    EXPECT_GT(n, 500);
    EXPECT_TRUE(blau);
    EXPECT_LT(n, Farbig(schattiert).first);
    Einstellungen[27] = 0;
    // Closing the tool window closes the view once.
    SteuerungMN()->close();
    EXPECT_FALSE(m->isVisible());
}

TEST_F(AnalysenFensterT, SpannungsbildDreiDAlsPNG)
{
    BaueRechteck();
    AktLast->N = -300.0;
    AktLast->Mz = 20.0;
    GraphEingabe()->Aktion("mn_Dehnungszustand")->trigger();
    ASSERT_TRUE(ErgebnisVorhanden);
    const double abstand = DehnungslinienAbstand;
    GraphEingabe()->Aktion("mn_Dehnung3D")->trigger();
    TSpannung3D* s = Spannung3D();
    ASSERT_TRUE(s && s->isVisible());
    ASSERT_TRUE(Steuerung3D() && Steuerung3D()->isVisible());
    EXPECT_GT(s->Modell.Linienzahl, 0);
    EXPECT_FALSE(s->Modell.Dehnungslinien.empty());
    EXPECT_EQ(DehnungslinienAbstand, abstand);
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(s->Bild().save(QString(ARTEFAKTE) + "/sektra2_spannung3d.png"));
    EXPECT_GT(Farbig(s->Bild()).first, 300);
    // Dragging turns the picture; the strain plane adds its grey outline.
    const QImage vorher = s->Bild();
    testhilfe::MausTreiber(*s).Ziehen(QPoint(300, 200), QPoint(250, 220));
    EXPECT_NE(s->Bild(), vorher);
    Klick(Steuerung3D()->CheckDehnungsebene);
    EXPECT_TRUE(s->Sicht.MitEbene);
    Klick(Steuerung3D()->BtnEsc);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(Steuerung3D()->isVisible());
}

// The editor's picture save dialog scripted with the given names.
platform::ScriptedDateiDialog& SkriptSpeichern()
{
    auto d = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Speichern);
    platform::ScriptedDateiDialog& r = *d;
    GraphEingabe()->SaveDialogBMP = std::move(d);
    return r;
}

void Taste(QWidget* w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The 3-D view leaves the title bar of its panel free: the panel stands below the view's frame.
TEST_F(AnalysenFensterT, DreiDSteuerungUnterDerAnsicht)
{
    BaueRechteck();
    AktLast->N = -300.0;
    AktLast->Mz = 20.0;
    GraphEingabe()->Aktion("mn_Dehnungszustand")->trigger();
    GraphEingabe()->Aktion("mn_Dehnung3D")->trigger();
    TSpannung3D* s = Spannung3D();
    TSteuerung3D* st = Steuerung3D();
    ASSERT_TRUE(s && s->isVisible() && st && st->isVisible());
    QApplication::processEvents();
    EXPECT_GT(platform::Rahmen(*st).top(), platform::Rahmen(*s).bottom());
    // The view made as tall as the screen, the panel shown again: still below the view.
    st->hide();
    s->resize(s->width(), platform::VerfuegbarerBereich(*s).height());
    st->show();
    QApplication::processEvents();
    EXPECT_GT(platform::Rahmen(*st).top(), platform::Rahmen(*s).bottom());
    EXPECT_LE(platform::Rahmen(*st).bottom(), platform::VerfuegbarerBereich(*st).bottom());
    s->close();
}

TEST_F(AnalysenFensterT, SpannungsbildSteuerungPerspektivenTastenUndBMP)
{
    BaueRechteck();
    AktLast->N = -300.0;
    AktLast->Mz = 20.0;
    GraphEingabe()->Aktion("mn_Dehnungszustand")->trigger();
    GraphEingabe()->Aktion("mn_Dehnung3D")->trigger();
    TSpannung3D* s = Spannung3D();
    TSteuerung3D* st = Steuerung3D();
    ASSERT_TRUE(s && s->isVisible() && st && st->isVisible());
    constexpr double Pi = 3.14159265358979;
    // The set-up: tilt −0.35 on the bar's 3° grid (21), step of bar 8, lens of bar 10.
    EXPECT_EQ(st->WinkelPsi->value(), 21);
    EXPECT_NEAR(s->Sicht.Psi, -21 * Pi / 180, 1e-12);
    EXPECT_NEAR(s->Schritt, 0.8 * Pi / 180, 1e-12);
    EXPECT_EQ(st->Panel1->text().toStdString(), "0,8 °");
    // "para": no tilt, flattest lens, phi from the zero line's angle.
    QImage vorher = s->Bild();
    Klick(st->BtnParallel);
    EXPECT_EQ(st->WinkelPsi->value(), 0);
    EXPECT_EQ(s->Sicht.Psi, 0.0);
    EXPECT_EQ(st->ScrollObjektiv->value(), 32);
    EXPECT_NEAR(s->Sicht.Objektiv, 0.0025, 1e-15);
    EXPECT_NEAR(s->Sicht.Phi, (ErgebnisWerte[4][1] - 90.0) / 180 * Pi, 1e-12);
    EXPECT_LT(s->Schritt, 0.0);
    EXPECT_FALSE(s->Dreht);
    EXPECT_NE(s->Bild(), vorher);
    // "iso": tilt 20°, no rotation in the plane, lens 10, phi 1.04.
    st->WinkelKippen->setValue(30);
    EXPECT_NEAR(s->Sicht.Kippen, 30 * Pi / 180, 1e-12);
    Klick(st->BtnIsometrisch);
    EXPECT_EQ(st->WinkelPsi->value(), 20);
    EXPECT_NEAR(s->Sicht.Psi, -20 * Pi / 180, 1e-12);
    EXPECT_EQ(st->WinkelKippen->value(), 0);
    EXPECT_EQ(s->Sicht.Kippen, 0.0);
    EXPECT_EQ(st->ScrollObjektiv->value(), 10);
    EXPECT_NEAR(s->Sicht.Phi, 1.04, 1e-12);
    // Arrow keys of both windows step the turning and tilt bars by 3.
    st->WinkelPhi->setValue(-60);
    Taste(s, Qt::Key_Left);
    EXPECT_EQ(st->WinkelPhi->value(), -63);
    EXPECT_NEAR(s->Sicht.Phi, 63 * Pi / 180, 1e-12);
    Taste(st, Qt::Key_Right);
    Taste(st, Qt::Key_Right);
    EXPECT_EQ(st->WinkelPhi->value(), -57);
    Taste(s, Qt::Key_Down);
    EXPECT_EQ(st->WinkelPsi->value(), 23);
    Taste(st, Qt::Key_Up);
    EXPECT_EQ(st->WinkelPsi->value(), 20);
    // Lens and position bars redraw with their values.
    vorher = s->Bild();
    st->ScrollObjektiv->setValue(20);
    EXPECT_NEAR(s->Sicht.Objektiv, 0.4225, 1e-12);
    st->ScrollPosition->setValue(50);
    EXPECT_EQ(s->Sicht.Position, 50);
    EXPECT_NE(s->Bild(), vorher);
    // Turning right: a frame steps phi by −|step| and moves the turning bar along.
    Klick(st->BtnRight);
    EXPECT_TRUE(s->Dreht);
    EXPECT_TRUE(s->Timer3D->isActive());
    const double phi = s->Sicht.Phi;
    s->Zeichne();
    EXPECT_NEAR(s->Sicht.Phi, phi - 0.8 * Pi / 180, 1e-12);
    EXPECT_EQ(st->WinkelPhi->value(), BalkenAusWinkel(s->Sicht.Phi));
    Klick(st->BtnPause);
    EXPECT_FALSE(s->Dreht);
    EXPECT_FALSE(s->Timer3D->isActive());
    // BMP export: the picture as shown, then the information box with the name.
    QTemporaryDir ziel;
    const std::string datei = ziel.path().toStdString() + "/spannung.bmp";
    platform::ScriptedDateiDialog& dlg = SkriptSpeichern();
    dlg.Waehle(datei);
    dialoge.Leeren();
    Klick(st->BtnBMP);
    QImage gelesen(QString::fromStdString(datei));
    ASSERT_FALSE(gelesen.isNull());
    EXPECT_EQ(gelesen.size(), s->Bild().size());
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), s->Bild().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(BMPDateiName, datei);
    ASSERT_EQ(dialoge.Protokoll().size(), 1U);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Die Grafik wurde als BMP-Datei gespeichert:\r\n\r\n" + datei);
    // A folder that does not exist: the error box, the view stays open.
    dlg.Waehle(ziel.path().toStdString() + "/fehlt/spannung.bmp");
    Klick(st->BtnBMP);
    ASSERT_EQ(dialoge.Protokoll().size(), 2U);
    EXPECT_EQ(dialoge.Protokoll()[1].text, "Beim Speichern der Grafik als BMP-Datei\r\nist ein Fehler aufgetreten.");
    EXPECT_EQ(dialoge.Protokoll()[1].typ, platform::MsgTyp::Fehler);
    EXPECT_TRUE(s->isVisible());
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(QFile::copy(QString::fromStdString(datei), QString(ARTEFAKTE) + "/sektra2_spannung3d.bmp") ||
                QFile::exists(QString(ARTEFAKTE) + "/sektra2_spannung3d.bmp"));
    Klick(st->BtnEsc);
    EXPECT_FALSE(s->isVisible());
}

TEST_F(AnalysenFensterT, InteraktionsSteuerungLichtsymbolUndBMP)
{
    BaueRechteck();
    GraphEingabe()->Aktion("Abstndeoptimiert1")->trigger();
    TMN3D* m = MN3D();
    TSteuerungMN* st = SteuerungMN();
    ASSERT_TRUE(m && m->isVisible() && st);
    // The light button shows the light-on glyph, then the light-off glyph when switched off.
    EXPECT_EQ(st->CheckLicht->icon().cacheKey(), st->Image1.cacheKey());
    EXPECT_TRUE(st->Label1->isVisible());
    EXPECT_EQ(st->Label1->text().toStdString(), "Licht");
    Klick(st->CheckLicht);
    EXPECT_FALSE(m->Sicht.Licht);
    EXPECT_EQ(st->CheckLicht->icon().cacheKey(), st->Image0.cacheKey());
    Klick(st->CheckLicht);
    EXPECT_TRUE(m->Sicht.Licht);
    EXPECT_EQ(st->CheckLicht->icon().cacheKey(), st->Image1.cacheKey());
    EXPECT_EQ(st->BtnBMP->toolTip().toStdString(), "Export Grafik als BMP-Datei");
    // Export: cancelled writes nothing; a name writes the shown picture.
    QTemporaryDir ziel;
    const std::string datei = ziel.path().toStdString() + "/mn3d.bmp";
    platform::ScriptedDateiDialog& dlg = SkriptSpeichern();
    dlg.Abbrechen();
    dialoge.Leeren();
    Klick(st->BtnBMP);
    EXPECT_TRUE(dialoge.Protokoll().empty());
    dlg.Waehle(datei);
    Klick(st->BtnBMP);
    QImage gelesen(QString::fromStdString(datei));
    ASSERT_FALSE(gelesen.isNull());
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), m->Bild().convertToFormat(QImage::Format_RGB32));
    ASSERT_EQ(dialoge.Protokoll().size(), 1U);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Information);
    QDir().mkpath(ARTEFAKTE);
    QFile::remove(QString(ARTEFAKTE) + "/sektra2_mn3d.bmp");
    EXPECT_TRUE(QFile::copy(QString::fromStdString(datei), QString(ARTEFAKTE) + "/sektra2_mn3d.bmp"));
    // English error text when the file cannot be written.
    WechsleSprache();
    EXPECT_EQ(st->BtnBMP->toolTip().toStdString(), "Export graphic as bmp-file");
    dlg.Waehle(ziel.path().toStdString() + "/fehlt/mn3d.bmp");
    Klick(st->BtnBMP);
    ASSERT_EQ(dialoge.Protokoll().size(), 2U);
    EXPECT_EQ(dialoge.Protokoll()[1].text, "An error occurred while saving the graphic as a BMP file.");
    EXPECT_TRUE(m->isVisible());
    // The grid-lines mode hides the light button and its label.
    Einstellungen[27] = 1;
    st->hide();
    st->show();
    EXPECT_FALSE(st->CheckLicht->isVisible());
    EXPECT_FALSE(st->Label1->isVisible());
    Einstellungen[27] = 0;
    WechsleSprache();
}

} // namespace
} // namespace sektra2::test
