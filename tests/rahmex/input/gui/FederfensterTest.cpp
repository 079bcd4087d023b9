// The spring windows driven as a user would: the law editor with its table tools and the p-y
// generator, the assistant, the spring list, and a spring placed by a click on a bar.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "gui/MausTreiber.h"
#include "platform/core/RecordingCanvas.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/Textablage.h"
#include "rahmex/input/Federeditor.h"
#include "rahmex/input/Federliste.h"
#include "rahmex/input/gui/TElastBettung.h"
#include "rahmex/input/gui/TFederFrm.h"
#include "rahmex/input/gui/TKurvenscharFrm.h"
#include "rahmex/input/gui/TNeuFeder.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

void Klicke(QWidget& f, const char* name) { Kind<QPushButton>(f, name)->click(); }

// Replaces the field's text key by key, as typed.
void Tippe(QLineEdit* e, const QString& text)
{
    e->selectAll();
    QKeyEvent weg(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(e, &weg);
    for (const QChar c : text) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(e, &k);
    }
}

// Style sheets are compared as whole strings, so a changed space or colour notation in the dialogs
// fails the tests even if the colour looks the same.
const QString Rosa = "background-color: rgb(255,223,224)";
const QString Hellrot = "background-color: rgb(255,160,160)";

class FederfensterTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        StarteBeispielDeutsch();
        // Keeps the clipboard that was installed before, so that TearDown can put it back.
        vorher_ = platform::SetzeTextablage(&ablage);
    }
    void TearDown() override
    {
        // Must happen before the fixture is destroyed: ablage is a member, and the global pointer
        // would otherwise dangle.
        platform::SetzeTextablage(vorher_);
        HauptfensterTest::TearDown();
    }
    // Runs the steps inside the dialog shown modally.
    static void Modal(QDialog& d, const std::function<void()>& schritte)
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            schritte();
            gelaufen = true;
            if (d.isVisible()) d.close();
        });
        d.exec();
        EXPECT_TRUE(gelaufen);
    }
    // The table takes ownership of the new item and deletes the one it replaces.
    static void Zelle(QTableWidget* g, int r, int c, const QString& t) { g->setItem(r, c, new QTableWidgetItem(t)); }
    // A cell without an item reads as empty text, so a check against "" covers both missing and
    // blank cells.
    static QString Zelle(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

    platform::RecordingTextablage ablage;

private:
    platform::Textablage* vorher_ = nullptr;
};

TEST_F(FederfensterTest, EditorTabelleOrdnenSpiegelnKopierenEinfuegenOK)
{
    const int n = FederListe.Count();
    NeueFeder();
    // The appended law has the old count as its index.
    AktFeder = n;
    TElastBettung& e = ElastBettung();
    // Set to 1 before each opening on a freshly appended law, and back to 0 at the end because the
    // dialog object is used again.
    e.Tag = 1;
    Modal(e, [&] {
        Kind<QTabWidget>(e, "PageTyp")->setCurrentIndex(1);
        QTableWidget* g = Kind<QTableWidget>(e, "GridFeder");
        Zelle(g, 1, 1, "0,02");
        Zelle(g, 1, 2, "40");
        Zelle(g, 2, 1, "0,01");
        Zelle(g, 2, 2, "25");
        // Sorts by displacement and adds the origin: the rows 0,02/40 and 0,01/25 become 0/0,
        // 0,01/25 and 0,02/40.
        Klicke(e, "BtnOrdnen");
        EXPECT_EQ(Zelle(g, 1, 1), "0");
        EXPECT_EQ(Zelle(g, 2, 1), "0,01");
        EXPECT_EQ(Zelle(g, 3, 2), "40");
        EXPECT_TRUE(Kind<QPushButton>(e, "BtnSpiegeln")->isEnabled());
        // Mirrors through the origin, which stays single: three rows become five, from -0,02/-40
        // to 0,02/40. The button then goes off, as the table already has its negative half.
        Klicke(e, "BtnSpiegeln");
        EXPECT_EQ(Zelle(g, 1, 1), "-0,02");
        EXPECT_EQ(Zelle(g, 5, 2), "40");
        EXPECT_FALSE(Kind<QPushButton>(e, "BtnSpiegeln")->isEnabled());
        Klicke(e, "BtnCopy");
        ASSERT_EQ(ablage.Texte.size(), 1u);
        EXPECT_EQ(ablage.Texte[0], "-0,02\t-40\r\n-0,01\t-25\r\n0\t0\r\n0,01\t25\r\n0,02\t40\r\n");
        // The pasted text mixes decimal point and comma, tab and semicolon, and carries a unit;
        // all of it must be read. The two pasted rows replace the five old ones, so row 3 is empty
        // afterwards.
        ablage.Inhalt = "0.001\t5\r\n0.004; 12,5 kN\r\n";
        Klicke(e, "BtnInsert");
        EXPECT_EQ(Zelle(g, 2, 2), "12,5");
        EXPECT_EQ(Zelle(g, 3, 1), "");
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(Kind<QWidget>(e, "BildFeder")->grab().save(QString(ARTEFAKTE) + "/federkennlinie.png"));
        Kind<QLineEdit>(e, "EditName")->setText("Bodenfeder");
        Klicke(e, "BtnOK");
    });
    ASSERT_EQ(FederListe.Count(), n + 1);
    const TFeder& f = FederListe[n];
    EXPECT_EQ(f.Name, "Bodenfeder");
    EXPECT_EQ(f.Typ, 1);
    // Two pasted rows give three points because the origin is added on OK. The value arrays count
    // from 1, so index 3 is the last point.
    ASSERT_EQ(f.AnzWerte, 3);
    EXPECT_DOUBLE_EQ(f.WerteWeg[3], 0.004);
    EXPECT_DOUBLE_EQ(f.WerteKraft[3], 12.5);

    // A new law closed by its title bar disappears like a cancelled one.
    NeueFeder();
    AktFeder = n + 1;
    e.Tag = 1;
    Modal(e, [&] { e.close(); });
    EXPECT_EQ(FederListe.Count(), n + 1);
    e.Tag = 0;
}

TEST_F(FederfensterTest, PYErzeugenFuelltNeunundvierzigZeilen)
{
    const int n = FederListe.Count();
    NeueFeder();
    AktFeder = n;
    TElastBettung& e = ElastBettung();
    e.Tag = 1;
    Modal(e, [&] {
        Kind<QTabWidget>(e, "PageTyp")->setCurrentIndex(3);
        QLineEdit* d = Kind<QLineEdit>(e, "EditDurchmesser");
        Tippe(d, "8");
        // Pink is only a hint: the typed 8 stays in the field, and the colour goes once the value
        // is back in the usual range.
        EXPECT_EQ(d->styleSheet(), Rosa);
        Tippe(d, "1,5");
        EXPECT_EQ(d->text(), "1,5");
        EXPECT_EQ(d->styleSheet(), QString());
        Tippe(Kind<QLineEdit>(e, "EditPhi"), "45");
        EXPECT_EQ(Kind<QLineEdit>(e, "EditPhi")->styleSheet(), Hellrot);
        // Set without key events, yet the red must vanish, so the colouring has to follow
        // programmatic changes too.
        Kind<QLineEdit>(e, "EditPhi")->setText("32,5");
        EXPECT_EQ(Kind<QLineEdit>(e, "EditPhi")->styleSheet(), QString());
        Kind<QLineEdit>(e, "EditGamma")->setText("11");
        Kind<QLineEdit>(e, "EditMaxW")->setText("0,1");
        // No depth has been entered yet, so the generator refuses with exactly one message and the
        // dialog stays open for the second attempt.
        Klicke(e, "BtnPY");
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Berechnung kann nicht durchgeführt werden!"});
        Kind<QLineEdit>(e, "EditTiefeZ")->setText("1");
        Klicke(e, "BtnPY");
        QTableWidget* g = Kind<QTableWidget>(e, "GridFeder");
        EXPECT_EQ(Zelle(g, 1, 1), "-0,1");
        // Row 25 is the origin, with 24 rows on either side: 24 + 1 + 24 = 49.
        EXPECT_EQ(Zelle(g, 25, 1), "0");
        EXPECT_EQ(Zelle(g, 49, 1), "0,1");
        EXPECT_EQ(Zelle(g, 50, 1), "");
        EXPECT_EQ(Kind<QLineEdit>(e, "EditName")->text(), "p-y Sand phi=32,5°  D=1,5 m  z=1 m");
        Klicke(e, "BtnOK");
    });
    ASSERT_EQ(FederListe.Count(), n + 1);
    EXPECT_EQ(FederListe[n].AnzWerte, 49);
    // The generated curve is stored as the same type as a table typed by hand, though the page
    // used was 3.
    EXPECT_EQ(FederListe[n].Typ, 1);
    e.Tag = 0;
}

TEST_F(FederfensterTest, AssistentSeiteFaerbtGegebenesUndBerechnetesFeld)
{
    const int n = FederListe.Count();
    NeueFeder();
    AktFeder = n;
    TElastBettung& e = ElastBettung();
    e.Tag = 1;
    const QString grau = "background-color: rgb(223,223,223)";
    Modal(e, [&] {
        Kind<QTabWidget>(e, "PageTyp")->setCurrentIndex(2);
        QLineEdit *w = Kind<QLineEdit>(e, "EditW"), *c = Kind<QLineEdit>(e, "EditC");
        EXPECT_EQ(c->styleSheet(), grau);
        EXPECT_EQ(w->styleSheet(), QString());
        EXPECT_EQ(Kind<QLineEdit>(e, "EditW_Z")->styleSheet(), "background-color: rgb(240,240,240)");
        Tippe(Kind<QLineEdit>(e, "EditF"), "100");
        // The field typed last counts as given and its partner is recomputed and greyed. The
        // product stays 200 in both directions: 0,01 * 20000 here, 0,02 * 10000 below.
        Tippe(c, "20000");
        EXPECT_EQ(w->text(), "0,01");
        EXPECT_EQ(w->styleSheet(), grau);
        EXPECT_EQ(c->styleSheet(), QString());
        Tippe(w, "0,02");
        EXPECT_EQ(c->text(), "10000");
        EXPECT_EQ(c->styleSheet(), grau);
        EXPECT_EQ(w->styleSheet(), QString());
        // The separate second pair of fields becomes active with the same given and computed
        // colouring; the second click greys it out again.
        Kind<QCheckBox>(e, "CheckZugDruck")->click();
        EXPECT_EQ(Kind<QLineEdit>(e, "EditW_Z")->styleSheet(), QString());
        EXPECT_EQ(Kind<QLineEdit>(e, "EditC_Z")->styleSheet(), grau);
        Kind<QCheckBox>(e, "CheckZugDruck")->click();
        EXPECT_EQ(Kind<QLineEdit>(e, "EditC_Z")->styleSheet(), "background-color: rgb(240,240,240)");
        Klicke(e, "BtnEsc");
    });
    // Cancelling removes the law appended before the dialog opened.
    EXPECT_EQ(FederListe.Count(), n);
    e.Tag = 0;
}

TEST_F(FederfensterTest, AssistentOKHaengtVierGesetzeAn)
{
    const int n = FederListe.Count();
    const int undo = UndoAnzahl;
    TKurvenscharFrm& k = KurvenscharFrm();
    Modal(k, [&] {
        EXPECT_EQ(Kind<QLineEdit>(k, "EditAnzPY")->text(), "4");
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(Kind<QWidget>(k, "PB_Kurve")->grab().save(QString(ARTEFAKTE) + "/py_kurvenschar.png"));
        EXPECT_EQ(Kind<QLineEdit>(k, "EditDeltaZ")->text(), " 1,3333");
        // hint colours while typing; the repeating end field stays grey until "Endwert"
        QLineEdit *d = Kind<QLineEdit>(k, "EditDurchmesser"), *d2 = Kind<QLineEdit>(k, "EditDurchmesser2");
        Tippe(d, "9");
        EXPECT_EQ(d->styleSheet(), Rosa);
        EXPECT_EQ(d2->text(), "9");
        EXPECT_EQ(d2->styleSheet(), "background-color: rgb(238,238,238)");
        Kind<QCheckBox>(k, "CheckEndwerte")->click();
        EXPECT_EQ(d2->styleSheet(), Rosa);
        Tippe(d, "1,5");
        // With "Endwert" on, the end field no longer repeats the first one and must be typed
        // separately.
        Tippe(d2, "1,5");
        EXPECT_EQ(d->styleSheet(), QString());
        EXPECT_EQ(d2->styleSheet(), QString());
        Kind<QCheckBox>(k, "CheckEndwerte")->click();
        Klicke(k, "BtnOK");
    });
    ASSERT_EQ(FederListe.Count(), n + 4);
    // The units follow the numbers without a space here, unlike in the names the law editor
    // generates.
    EXPECT_EQ(FederListe[n].Name, "p-y Sand phi=32,5° D=1,5m  z=1m");
    // All four laws together cost one undo step.
    EXPECT_EQ(UndoAnzahl, undo + 1);
}

TEST_F(FederfensterTest, ListeZeigtVerschiebtUndLoescht)
{
    while (FederListe.Count() > 0) FederListe.Delete(0);
    // The list was emptied first, so the automatic names start at "Feder 01".
    NeueFeder();
    NeueFeder();
    TFederFrm& f = FederFrm();
    Modal(f, [&] {
        QListWidget* l = Kind<QListWidget>(f, "ListeFedern");
        ASSERT_EQ(l->count(), 2);
        EXPECT_EQ(l->item(0)->text().toStdString(), " 1   lin-el.   - Feder 01");
        l->setCurrentRow(0);
        Klicke(f, "BtnDown");
        // The leading number is the position and changes with the move, while the name stays. The
        // selection follows the moved law, so the delete below hits "Feder 01".
        EXPECT_EQ(l->item(1)->text().toStdString(), " 2   lin-el.   - Feder 01");
        EXPECT_EQ(l->currentRow(), 1);
        Klicke(f, "BtnDel");
        EXPECT_EQ(l->count(), 1);
    });
    ASSERT_EQ(FederListe.Count(), 1);
    EXPECT_EQ(FederListe[0].Name, "Feder 02");
}

TEST_F(FederfensterTest, FederPerKlickPlatziert)
{
    NeueFeder();
    NeueFeder();
    TNeuFeder& d = NeuFeder();
    Modal(d, [&] {
        Kind<QLineEdit>(d, "EditX")->setText("7,5");
        Klicke(d, "BtnOK");
    });
    // OK places nothing yet; it switches the main window into the mode in which the next click on
    // a bar sets the spring.
    EXPECT_EQ(Bearbeitungsmodus, Modus::Feder);
    const int riegel = 1;
    const int vorher = StabListe[riegel].Last1F.Count();
    const TStab& s = StabListe[riegel];
    // Middle of the bar in screen pixels, taken from the pixel coordinates of its two end nodes.
    const QPoint mitte((KnotenListe[s.KnA].xPix + KnotenListe[s.KnE].xPix) / 2,
                       (KnotenListe[s.KnA].yPix + KnotenListe[s.KnE].yPix) / 2);
    testhilfe::MausTreiber(*fenster->Paint).Bewegen(mitte).Druecken(mitte).Loslassen(mitte);
    ASSERT_EQ(StabListe[riegel].Last1F.Count(), vorher + 1);
    const TBelastung& b = StabListe[riegel].Last1F[vorher];
    EXPECT_EQ(b.Typ, 41);
    // The 7,5 typed in the dialog must arrive with the load created by the click.
    EXPECT_DOUBLE_EQ(b.xEnde, 7.5);
    EXPECT_DOUBLE_EQ(b.xAnfg, 6.0);
    // Redraws first so that the saved buffer shows the new spring.
    fenster->NeuZeichnen();
    EXPECT_TRUE(fenster->Paint->Puffer().save(QString(ARTEFAKTE) + "/feder_platziert.png"));
}

// Both pages show the definition of the global angle: the spring turned 30° from the dashed
// vertical with the arc of the angle, the same picture whatever angle is typed beside it.
TEST_F(FederfensterTest, WinkelskizzenZeigenDieDefinition)
{
    TNeuFeder& d = NeuFeder();
    // Four tiles of 90 by 90: a row for each page, a column for each typed angle.
    QImage bild(2 * 90, 2 * 90, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Modal(d, [&] {
        for (const auto& [seite, feld, skizze] : {std::tuple{0, "EditWinkel", "Image1"}, std::tuple{1, "EditWinkel2", "Image3"}}) {
            // A widget on a hidden tab is not visible, so the page has to be switched before the
            // visibility check.
            Kind<QTabWidget>(d, "PageControl1")->setCurrentIndex(seite);
            int spalte = 0;
            for (const char* text : {"0", "90"}) {
                Kind<QLineEdit>(d, feld)->setText(text);
                auto* s = Kind<TSkizzenfeld>(d, skizze);
                ASSERT_TRUE(s->isVisible()) << skizze;
                platform::RecordingCanvas c;
                s->Zeichne(c, 90, 90);
                std::vector<int> z;
                int boegen = 0;
                for (const platform::Zeichenbefehl& b : c.Befehle()) {
                    // Only the first polyline is kept, so the sketch has to draw the spring before
                    // other polylines.
                    if (b.art == platform::Zeichenbefehl::Art::Polylinie && z.empty()) z = b.z;
                    if (b.art == platform::Zeichenbefehl::Art::Bogen) ++boegen;
                }
                ASSERT_GE(z.size(), 4u);
                // The coordinates lie flat as x, y pairs. With dx as the first argument the angle
                // is measured from the vertical: dx 20 and dy 34.6 give 30°. The tolerance of 2°
                // absorbs the rounding to whole pixels.
                const double gezeichnet =
                    std::atan2(z[z.size() - 2] - z[0], z.back() - z[1]) * 180.0 / 3.14159265358979323846;
                EXPECT_NEAR(gezeichnet, 30.0, 2.0) << skizze << " " << text;
                EXPECT_EQ(boegen, 1) << skizze;
                QPainter p(&bild);
                p.drawPixmap(90 * spalte++, 90 * seite, s->grab());
            }
        }
    });
    EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/feder_winkeldefinition.png"));
}

} // namespace
} // namespace rahmex::test
