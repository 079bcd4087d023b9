// The property dialogs opened by the properties command and driven as a user would.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "gui/MausTreiber.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/input/gui/TEigenschaftenEinLastFrm.h"
#include "rahmex/input/gui/TEigenschaftenFedern.h"
#include "rahmex/input/gui/TEigenschaftenKnoten.h"
#include "rahmex/input/gui/TEigenschaftenLinLastFrm.h"
#include "rahmex/input/gui/TEigenschaftenStab.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

// Types a text into a field as keys (the field's old text selected first).
void Tippe(QLineEdit* f, const QString& text)
{
    // With the old text selected, one Backspace removes all of it; in an empty field it does
    // nothing.
    f->setFocus();
    f->selectAll();
    QKeyEvent loeschen(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(f, &loeschen);
    // One key event per character runs through the field's key handling, so it emits textEdited,
    // which setText does not. sendEvent works at once, so the dialog has reacted to the whole text
    // when this function returns. The key code may be 0, since the field inserts the text that the
    // event carries.
    for (const QChar c : text) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(f, &e);
    }
}

QString Feldtext(QWidget& f, const char* name) { return Kind<QLineEdit>(f, name)->text(); }
QString Label(QWidget& f, const char* name) { return Kind<QLabel>(f, name)->text(); }

// The model as the dialogs may change it; screen positions and selection left out.
struct Modell {
    std::vector<TKnoten> knoten;
    std::vector<TKnotenlast> knotenlasten;
    // The loads of all bars one after the other, in the order of the bars.
    std::vector<TBelastung> lasten;
    // One row of whole numbers per bar: end nodes, sections, bar type and the three connection
    // entries of each end.
    std::vector<std::vector<int>> staebe;
    int lastfaelle = 0;
    // Compares member by member, numbers exactly and without a tolerance. Undo therefore has to
    // bring back the same values, not merely close ones.
    bool operator==(const Modell&) const = default;
};

// Copies the global lists into a value that later edits cannot reach. Tests take it before a
// dialog changes anything and compare it after the undo steps or after a rejected entry.
Modell Aufnahme()
{
    Modell m;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        TKnoten k = KnotenListe[i];
        // The pixel positions follow the view and may change with a redraw, so they are set to a
        // fixed value in the copy; the entry in the list keeps its own.
        k.xPix = k.yPix = 0;
        k.Selected = false;
        m.knoten.push_back(k);
    }
    for (int i = 0; i < KnotenlastListe.Count(); ++i) {
        TKnotenlast k = KnotenlastListe[i];
        k.x1Pix = k.y1Pix = k.x2Pix = k.y2Pix = 0;
        k.Selected = false;
        m.knotenlasten.push_back(k);
    }
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        for (int j = 0; j < s.Last1F.Count(); ++j) {
            // Starts from a default load and takes over just these six values. Whatever else a
            // load holds stays at its default in each snapshot and so cannot make two of them
            // differ.
            TBelastung b;
            b.Typ = s.Last1F[j].Typ;
            b.Lastfall = s.Last1F[j].Lastfall;
            b.Wert1 = s.Last1F[j].Wert1;
            b.Wert2 = s.Last1F[j].Wert2;
            b.xAnfg = s.Last1F[j].xAnfg;
            b.xEnde = s.Last1F[j].xEnde;
            m.lasten.push_back(b);
        }
        // The connection entries are counted from 1 to 3, as the model does; index 0 is not
        // compared.
        m.staebe.push_back({s.KnA, s.KnE, s.QNrA, s.QNrE, s.StabTyp, s.TypAnf[1], s.TypAnf[2], s.TypAnf[3],
                            s.TypEnd[1], s.TypEnd[2], s.TypEnd[3]});
    }
    m.lastfaelle = LastfallListe.Count();
    return m;
}

class EigenschaftenGuiTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        StarteBeispielDeutsch();
    }

    // One expected dialog and what to do in it. The steps have to close the dialog themselves, as
    // the command goes on to the next one only then.
    struct Schritt {
        QDialog* dialog;
        std::function<void()> tun;
    };
    // Triggers the properties command and runs each step in its dialog as it comes up.
    void Eigenschaften(const std::vector<Schritt>& schritte)
    {
        std::size_t i = 0;
        QTimer t;
        // A repeating timer, unlike a single shot, serves several dialogs in a row: it keeps
        // ticking in the event loop of whichever one is open.
        t.setInterval(0);
        QObject::connect(&t, &QTimer::timeout, [&] {
            // Ticks that come between two dialogs, or while another modal window is in front, are
            // passed over. This also fixes the order, because a dialog is handled only when its
            // turn has come.
            if (i >= schritte.size() || QApplication::activeModalWidget() != schritte[i].dialog) return;
            // The index moves on before the step runs, so a tick during the step, which may open a
            // modal window of its own, would look for the next dialog and not start this one
            // again.
            schritte[i++].tun();
        });
        t.start();
        // Returns only when the last dialog is closed, so the timer can be stopped right after it.
        Aktion("mn_Eigen")->trigger();
        t.stop();
        // Fails if an expected dialog did not come up or came in another order.
        EXPECT_EQ(i, schritte.size());
    }
    // Undoes the given number of steps and expects exactly the state of the snapshot. The number
    // has to match the undo steps that the dialogs made.
    void RueckgaengigBis(const Modell& m, int schritte)
    {
        for (int i = 0; i < schritte; ++i) Aktion("BtnRueckgaengig")->trigger();
        EXPECT_TRUE(Aufnahme() == m);
    }

    testhilfe::MausTreiber Maus() { return testhilfe::MausTreiber(*fenster->Paint); }
    // Positions on the drawing surface as last drawn, for clicks with the mouse driver; n is the
    // index in the node list.
    QPoint Knoten(int n) const { return {KnotenListe[n].xPix, KnotenListe[n].yPix}; }
    // The middle of a bar keeps clear of its end nodes, so that a click there picks the bar and
    // not a node.
    QPoint Stabmitte(int s) const { return (Knoten(StabListe[s].KnA) + Knoten(StabListe[s].KnE)) / 2; }
};

// The status bar describes the picked bar with its section; after the bar's section is changed
// in its properties it names the new section.
TEST_F(EigenschaftenGuiTest, StatusleisteNenntDenNeuenQuerschnitt)
{
    TQuerschnitt& neu = QSListe.Add();
    // The name is set after the copy, since the copy brings the old name along.
    neu = QSListe[0];
    neu.Name = "HEB 300";
    const QPoint s = Stabmitte(2);
    // The bar is picked by a real click, because the status text is expected to follow from it.
    Maus().Bewegen(s).Druecken(s).Loslassen(s);
    ASSERT_TRUE(StabListe[2].Selected);
    const std::string vorher = fenster->StatusPanel(3)->text().toStdString();
    ASSERT_NE(vorher.find("HEA 240"), std::string::npos) << vorher;
    TEigenschaftenStab& st = EigenschaftenStab();
    Eigenschaften({{&st, [&] {
                        // The second section chosen as with the mouse.
                        QComboBox* quer = Kind<QComboBox>(st, "QuerAnfang");
                        ASSERT_EQ(quer->count(), 2);
                        quer->setCurrentIndex(1);
                        // QComboBox emits activated only when the user chooses an entry, not on
                        // setCurrentIndex, so the signal is sent by hand to reach handlers that
                        // listen to it.
                        emit quer->activated(1);
                        Kind<QPushButton>(st, "BtnOK")->click();
                    }}});
    ASSERT_EQ(StabListe[2].QNrA, 1);
    const std::string nachher = fenster->StatusPanel(3)->text().toStdString();
    EXPECT_NE(nachher.find("HEB 300"), std::string::npos) << nachher;
    // The old name has to be gone as well; finding the new one alone would not rule out that both
    // are shown.
    EXPECT_EQ(nachher.find("HEA 240"), std::string::npos) << nachher;
    // "Stab Nr. 2" is ten characters long, so the comparison covers the bar number and leaves the
    // rest free to change.
    EXPECT_EQ(nachher.substr(0, 10), vorher.substr(0, 10));   // still "Stab Nr. 2"
}

// A node and a bar selected: the node dialog, then the bar dialog; undo restores the model.
TEST_F(EigenschaftenGuiTest, KnotenUndStab)
{
    Maus().Bewegen(Knoten(1)).Druecken(Knoten(1)).Loslassen(Knoten(1));
    const QPoint s = Stabmitte(2);
    // Ctrl adds the bar to the selection and keeps the node picked before. It is given to the
    // move, the press and the release alike.
    Maus().Bewegen(s, Qt::ControlModifier).Druecken(s, Qt::LeftButton, Qt::ControlModifier).Loslassen(s, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(KnotenListe[1].Selected);
    ASSERT_TRUE(StabListe[2].Selected);
    // Taken before the first dialog, as the state to which the three undo steps must lead back.
    const Modell vorher = Aufnahme();
    const int undo = UndoAnzahl;

    TEigenschaftenKnoten& k = EigenschaftenKnoten();
    TEigenschaftenStab& st = EigenschaftenStab();
    Eigenschaften({
        {&k,
         [&] {
             EXPECT_EQ(k.windowTitle(), "Knoteneigenschaften");
             EXPECT_EQ(Label(k, "LabelKnNr"), "Knoten-Nr.: 1");
             EXPECT_EQ(Feldtext(k, "EditX"), "0");
             EXPECT_EQ(Feldtext(k, "EditY"), "4");
             EXPECT_EQ(Label(k, "LabelErg"), "0 / 0 / 0");
             // "Fest": the boxes ticked, the stiffnesses rigid.
             Kind<QGroupBox>(k, "Lagerungstyp")->findChildren<QRadioButton*>()[1]->click();
             EXPECT_TRUE(Kind<QCheckBox>(k, "CheckX")->isChecked());
             EXPECT_EQ(Feldtext(k, "EditStiffnessY"), "1E16");
             EXPECT_FALSE(Kind<QLineEdit>(k, "EditDrehwinkel")->isEnabled());
             Tippe(Kind<QLineEdit>(k, "EditY"), "4,5");
             // The support width over the node dialog: row y, 0,3.
             TFrmAuflagerbreite& b = FrmAuflagerbreite();
             bool breite = false;
             // A second modal window on top of the first. Its steps are queued before the click,
             // because the click returns only when this window is closed.
             QTimer::singleShot(0, [&] {
                 EXPECT_EQ(QApplication::activeModalWidget(), &b);
                 EXPECT_EQ(Label(b, "LabStabX"), "0");
                 EXPECT_EQ(Label(b, "LabStabY"), "1");
                 // The width can be entered only after its box is ticked, so the order of the next
                 // two lines matters.
                 EXPECT_FALSE(Kind<QLineEdit>(b, "EditBreiteY")->isEnabled());
                 Kind<QCheckBox>(b, "CheckY")->click();
                 Tippe(Kind<QLineEdit>(b, "EditBreiteY"), "0,3");
                 Kind<QPushButton>(b, "BtnOK")->click();
                 breite = true;
             });
             Kind<QPushButton>(k, "BtnAuflagerbreite")->click();
             // Shows that the inner steps ran; the node dialog must still be open behind them.
             EXPECT_TRUE(breite);
             EXPECT_TRUE(k.isVisible());
             Kind<QPushButton>(k, "BtnOK")->click();
         }},
        {&st,
         [&] {
             // The right column is not joined to the moved node, so it still has its 4 m. It runs
             // from top to bottom, hence -90°.
             EXPECT_EQ(Label(st, "LabelStabNr"), "Stab.-Nr.: 2        Länge = 4 m  alpha = -90°");
             EXPECT_TRUE(Kind<QRadioButton>(st, "CheckTypBiegung")->isChecked());
             EXPECT_TRUE(Kind<QCheckBox>(st, "CheckBalkenEnde")->isChecked());
             EXPECT_FALSE(Kind<QComboBox>(st, "QuerEnde")->isEnabled());
             EXPECT_EQ(Kind<QComboBox>(st, "QuerAnfang")->currentText(), "1 - HEA 240 (S235)");
             // The hinge picture follows the box: no hinge, then a white circle at the right end.
             QWidget* bild = Kind<QWidget>(st, "GelenkBild");
             ASSERT_NE(bild, nullptr);
             const QImage ohne = bild->grab().toImage();
             Kind<QCheckBox>(st, "CheckRe")->click();
             const QImage mit = bild->grab().toImage();
             // The place of the right hinge in the picture, 22 pixels from the edge at half
             // height. Without a hinge the black bar line passes through this point; with one it
             // is the white inside of the circle.
             const QPoint gelenk(bild->width() - 22, bild->height() / 2);
             EXPECT_EQ(ohne.pixelColor(gelenk), QColor(Qt::black));
             EXPECT_EQ(mit.pixelColor(gelenk), QColor(Qt::white));
             QDir().mkpath(ARTEFAKTE);
             EXPECT_TRUE(st.grab().save(QString(ARTEFAKTE) + "/stabeigenschaften.png"));
             Kind<QPushButton>(st, "BtnOK")->click();
         }},
    });
    // Three OK clicks, three undo steps: the support width counts separately from the node dialog
    // over which it was opened.
    EXPECT_EQ(UndoAnzahl, undo + 3);
    EXPECT_EQ(KnotenListe[1].yReal, 4.5);
    EXPECT_EQ(KnotenListe[1].xReal, 0.0);
    EXPECT_EQ(KnotenListe[1].Lagertyp, Lagerart::Fest);
    EXPECT_EQ(KnotenListe[1].rT, 2);
    EXPECT_EQ(KnotenListe[1].ABreiteY, 0.3);
    // Bar 0 runs from (0, 0) to the moved node, so its stored length must have been updated from 4
    // to 4.5.
    EXPECT_DOUBLE_EQ(StabListe[0].LGes, 4.5);
    // The hinge ticked at the right end turns the third connection entry there to 0, while the
    // start of the bar keeps its 1.
    EXPECT_EQ(StabListe[2].TypEnd[3], 0);
    EXPECT_EQ(StabListe[2].TypAnf[3], 1);
    // After the last dialog the window is back in selection mode, with the matching button
    // pressed.
    EXPECT_EQ(Bearbeitungsmodus, 0);
    EXPECT_TRUE(Aktion("BtnSelect")->isChecked());
    RueckgaengigBis(vorher, 3);
}

// Every load kind, a spring and a bedding selected: seven dialogs one after the other.
TEST_F(EigenschaftenGuiTest, LastenFedernUndBettung)
{
    // Marks the line loads in global y and clears the mark on all other bar loads, so that the
    // number of dialogs to come is known.
    for (int i = 0; i < StabListe.Count(); ++i)
        for (int j = 0; j < StabListe[i].Last1F.Count(); ++j)
            StabListe[i].Last1F[j].Selected = StabListe[i].Last1F[j].Typ == Lastart::LinienlastGlobalY;
    // Appends a selected load to a bar. Emptying the entry first makes the values given here the
    // only ones that differ from the defaults. The meaning of w1 and w2 depends on the kind of
    // load.
    auto last = [](int stab, int typ, double w1, double w2, double xa, double xe, int lf) {
        TBelastung& b = StabListe[stab].Last1F.Add();
        b = TBelastung{};
        b.Typ = typ;
        b.Wert1 = w1;
        b.Wert2 = w2;
        b.xAnfg = xa;
        b.xEnde = xe;
        b.Lastfall = lf;
        b.Selected = true;
    };
    // The spring properties have to exist before the spring that uses them; the dialog lists this
    // first entry as "1 - Boden".
    FederListe.Add().Name = "Boden";
    // A force in global y has its size in Wert2, here -10, and stands at x = 2.
    last(1, Lastart::EinzelkraftGlobalY, 0, -10, 2, 0, 1);
    // An end of -1 stands for the end of the bar, which the dialog shows as a ticked
    // CheckBalkenEnde. The size 0.2 is in Wert1.
    last(0, Lastart::Vordehnung, 0.2, 0, 0, -1, 1);
    // A spring has its direction angle in Wert2 and belongs to load case 0, as does the bedding in
    // the next line.
    last(0, Lastart::Wegfeder, 0, 30, 1, 1, 0);
    last(2, Lastart::Bettung, 1, 0, 0, 0, 0);
    TKnotenlast& w = KnotenlastListe.Add();
    // This kind is treated as a displacement of the node, so it opens the second of the two node
    // load dialogs, with the unit mm.
    w.Typ = KnotenlastArt::KraftX + 3;
    w.KnNr = 3;
    w.Wert1 = 2;
    w.Lastfall = 1;
    w.Selected = true;
    KnotenlastListe[0].Selected = true;
    // The marks were set in the model and not with the mouse, so the window has to be told to
    // enable its commands.
    fenster->AktualisiereAuswahlMenues();
    ASSERT_TRUE(Aktion("mn_Eigen")->isEnabled());
    const Modell vorher = Aufnahme();
    const int undo = UndoAnzahl;
    // The count before the new load case is made; it is at the same time the number which that
    // load case will get.
    const int lastfaelle = LastfallListe.Count();

    TEigenschaftenLinLastFrm& l = EigenschaftenLinLastFrm();
    TEigenschaftenEinLastFrm& e = EigenschaftenEinLastFrm();
    TEigenschaftenTempFrm& t = EigenschaftenTempFrm();
    // Node forces and node displacements use the same dialog class, but each has its own instance,
    // so the steps can tell them apart by address.
    TEigenschaftenKnotenlastDialog& kk = EigenschaftenKnotenLast();
    TEigenschaftenKnotenlastDialog& kw = EigenschaftenKnotenWeg();
    TEigenschaftenFedern& f = EigenschaftenFedern();
    TEigenschaftenElastBettung& b = EigenschaftenElastBettung();
    Eigenschaften({
        {&l,
         [&] {
             EXPECT_EQ(l.windowTitle(), "Eigenschaften Linienlast (1 Stk.)");
             EXPECT_TRUE(Kind<QRadioButton>(l, "CheckGy")->isChecked());
             EXPECT_EQ(Label(l, "LabelEig1"), "Länge  = 6 m");
             // A constant load of 12 over 6 m gives 12 · 6 = 72.
             EXPECT_EQ(Label(l, "LabelEig2"), "Res. F = 72 kN");
             EXPECT_EQ(Feldtext(l, "EditEndwert"), "12");
             EXPECT_EQ(Kind<QComboBox>(l, "LFBox")->currentIndex(), 1);
             // The field is the slope per metre. The end value becomes 12 + 1 · 6 = 18 and the
             // resultant (12 + 18) / 2 · 6 = 90; both follow while typing, before OK.
             Tippe(Kind<QLineEdit>(l, "EditFS"), "1");
             EXPECT_EQ(Label(l, "LabelEig2"), "Res. F = 90 kN");
             EXPECT_EQ(Feldtext(l, "EditEndwert"), "18");
             Kind<QPushButton>(l, "BtnOK")->click();
         }},
        {&e,
         [&] {
             EXPECT_EQ(e.windowTitle(), "Eigenschaften Einzellast (1 Stk.)");
             EXPECT_EQ(Feldtext(e, "EditLast"), "-10");
             EXPECT_FALSE(Kind<QLineEdit>(e, "EditWinkel")->isEnabled());
             // Only the inclined force has an angle, so its field is locked until this kind is
             // chosen.
             Kind<QRadioButton>(e, "CheckWG")->click();
             EXPECT_TRUE(Kind<QLineEdit>(e, "EditWinkel")->isEnabled());
             Tippe(Kind<QLineEdit>(e, "EditWinkel"), "30");
             Kind<QPushButton>(e, "BtnOK")->click();
         }},
        {&t,
         [&] {
             EXPECT_EQ(t.windowTitle(), "Eigenschaften Vordehnung / Vorkrümmung (1 Stk.)");
             EXPECT_EQ(Feldtext(t, "EditEps0"), "0,2");
             EXPECT_TRUE(Kind<QCheckBox>(t, "CheckBalkenEnde")->isChecked());
             Tippe(Kind<QLineEdit>(t, "EditK"), "0,5");
             Kind<QPushButton>(t, "BtnOK")->click();
         }},
        {&kk,
         [&] {
             EXPECT_EQ(kk.windowTitle(), "Knotenlasten (1 Stk.)");
             EXPECT_TRUE(Kind<QRadioButton>(kk, "RadioKx")->isChecked());
             // Changes the force into a moment, and the label changes along with it.
             Kind<QRadioButton>(kk, "RadioKp")->click();
             EXPECT_TRUE(Label(kk, "Label2").startsWith("M ="));
             Kind<QPushButton>(kk, "BtnOK")->click();
         }},
        {&kw,
         [&] {
             EXPECT_EQ(Label(kw, "LabelLast"), "1 Knotenverschiebung selektiert");
             EXPECT_EQ(Label(kw, "Label1"), "[ mm ]");
             Kind<QPushButton>(kw, "BtnNeu")->click();
             // Here the box index equals the load case number: the new one is appended, so its
             // index is the old count. The expectations on w.Lastfall and AktLastfallNr use the
             // same number.
             EXPECT_EQ(Kind<QComboBox>(kw, "LFBox")->currentIndex(), lastfaelle);
             Kind<QPushButton>(kw, "BtnOK")->click();
         }},
        {&f,
         [&] {
             EXPECT_EQ(f.windowTitle(), "Eigenschaften der Federn (1 Stk.)");
             EXPECT_EQ(Kind<QComboBox>(f, "ListeFedern")->currentText(), "1 - Boden");
             EXPECT_TRUE(Kind<QWidget>(f, "Image1")->isVisible());
             EXPECT_FALSE(Kind<QWidget>(f, "Image2")->isVisible());
             // The second button is the rotational spring. It has no direction, so the angle is
             // locked and the other picture appears.
             Kind<QGroupBox>(f, "FederTyp")->findChildren<QRadioButton*>()[1]->click();
             EXPECT_FALSE(Kind<QLineEdit>(f, "EditWinkel")->isEnabled());
             EXPECT_FALSE(Kind<QWidget>(f, "Image1")->isVisible());
             EXPECT_TRUE(Kind<QWidget>(f, "Image2")->isVisible());
             Kind<QPushButton>(f, "BtnOK")->click();
         }},
        {&b,
         [&] {
             EXPECT_TRUE(Kind<QCheckBox>(b, "CheckBettung")->isChecked());
             EXPECT_TRUE(Kind<QWidget>(b, "Image1")->isVisible());
             // The sign is typed on purpose; the stored value is expected to be 1.5.
             Tippe(Kind<QLineEdit>(b, "EditGamma"), "-1,5");
             Kind<QPushButton>(b, "BtnOK")->click();
         }},
    });
    // Each of the seven dialogs was closed with OK and makes one undo step of its own.
    EXPECT_EQ(UndoAnzahl, undo + 7);
    // The added loads are at the end of each bar's list. Bar 0 got two, first the strain and then
    // the spring, so the strain is the last but one there.
    auto letzte = [](int stab) -> const TBelastung& { return StabListe[stab].Last1F[StabListe[stab].Last1F.Count() - 1]; };
    EXPECT_EQ(StabListe[1].Last1F[0].Wert2, 1.0);
    // Changing the kind also moves the size: it was in Wert2 for the vertical force and is now in
    // Wert1, because the inclined force keeps its angle in Wert2.
    EXPECT_EQ(letzte(1).Typ, Lastart::EinzelkraftGlobalSchraeg);
    EXPECT_EQ(letzte(1).Wert1, -10.0);
    EXPECT_EQ(letzte(1).Wert2, 30.0);
    EXPECT_EQ(StabListe[0].Last1F[StabListe[0].Last1F.Count() - 2].Wert2, 0.5);
    EXPECT_EQ(letzte(0).Typ, Lastart::Drehfeder);
    // The angle of 30 is dropped along with the change to a rotational spring.
    EXPECT_EQ(letzte(0).Wert2, 0.0);
    EXPECT_EQ(letzte(2).Wert1, 1.5);
    EXPECT_EQ(KnotenlastListe[0].Typ, KnotenlastArt::KraftX + 2);
    EXPECT_EQ(KnotenlastListe[0].Wert1, -8.0);
    EXPECT_EQ(w.Lastfall, lastfaelle);
    // The load case made in the dialog also becomes the current one.
    EXPECT_EQ(AktLastfallNr, lastfaelle);
    // The snapshot includes the number of load cases, so undo has to remove the new one too.
    RueckgaengigBis(vorher, 7);
}

// A position the dialog cannot store soundly: OK names field and value in one error box, the
// dialog stays open with the text typed and nothing is written; a sound value then closes it.
TEST_F(EigenschaftenGuiTest, LastpositionWirdAbgelehntWoGetippt)
{
    // One round: the load as stored, the dialog that edits it, the entries to be rejected, a piece
    // of the message expected for them, and the single entry that puts the input right.
    struct Fall {
        int typ;
        double xa, xe;
        QDialog* dialog;
        // Typed in this order, each into the field of that name.
        std::vector<std::pair<const char*, const char*>> getippt;
        // Only has to occur somewhere in the message. Some of these end in the middle of a line,
        // so the text after that point is not checked.
        const char* zeile;
        std::pair<const char*, const char*> richtig;
    };
    FederListe.Add().Name = "Boden";
    // The limits depend on the kind of load. In one round the start 3 is typed against a stored
    // end of 2 and rejected, though it lies on the bar; with a start of 3 and an end of 2 typed,
    // correcting the end to 5 is enough. An end of -1 means the end of the bar, so there only the
    // bar length bounds the start. The corrections to 0 show that the start of the bar itself is
    // allowed.
    const Fall faelle[] = {
        {Lastart::EinzelkraftGlobalY, 2, 0, &EigenschaftenEinLastFrm(), {{"EditX", "-1"}},
         "x: -1 liegt vor dem Stabanfang (kleiner als 0)", {"EditX", "1"}},
        {Lastart::Moment, 2, 0, &EigenschaftenEinLastFrm(), {{"EditX", "-0,5"}},
         "x: -0,5 liegt vor dem Stabanfang (kleiner als 0)", {"EditX", "0"}},
        {Lastart::EinzelkraftGlobalY, 0, 0, &EigenschaftenEinLastFrm(), {{"EditX", "1000"}},
         "x: 1000 liegt hinter dem Ende von Stab 1 (", {"EditX", "0,5"}},
        {Lastart::Wegfeder, 1, 1, &EigenschaftenFedern(), {{"EditX", "-2"}},
         "x: -2 liegt vor dem Stabanfang (kleiner als 0)", {"EditX", "1"}},
        {Lastart::Vordehnung, 1, 4, &EigenschaftenTempFrm(), {{"EditXa", "-1"}},
         "x.Anfang: -1 liegt vor dem Stabanfang (kleiner als 0)", {"EditXa", "0"}},
        {Lastart::Vordehnung, 1, 4, &EigenschaftenTempFrm(), {{"EditXa", "3"}, {"EditXe", "2"}},
         "x.Ende: 2 liegt vor x.Anfang = 3", {"EditXe", "5"}},
        {Lastart::LinienlastLokalY, 1, 4, &EigenschaftenLinLastFrm(), {{"EditXa", "3"}, {"EditXe", "2"}},
         "x.Ende: 2 liegt vor x.Anfang = 3", {"EditXe", "5"}},
        {Lastart::LinienlastGlobalX, 1, 2, &EigenschaftenLinLastFrm(), {{"EditXa", "3"}},
         "x.Anfang: 3 liegt hinter dem Lastende x = 2 m von Stab 1, Last ", {"EditXa", "1,5"}},
        {Lastart::LinienlastGlobalY, 1, -1, &EigenschaftenLinLastFrm(), {{"EditXa", "1000000000000"}},
         "x.Anfang: 1000000000000 liegt hinter dem Ende von Stab 1 (", {"EditXa", "0,5"}},
        {Lastart::Vordehnung, 1, -1, &EigenschaftenTempFrm(), {{"EditXa", "100000"}},
         "x.Anfang: 100000 liegt hinter dem Ende von Stab 1 (", {"EditXa", "0,5"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // The loads of earlier rounds stay on the bar, so their marks are cleared. Otherwise a
        // second load would be edited in this round too.
        for (const auto& s : StabListe)
            for (const auto& b : s->Last1F) b->Selected = false;
        TBelastung& b = StabListe[1].Last1F.Add();
        b = TBelastung{};
        b.Typ = f.typ;
        b.Wert1 = 1;
        b.xAnfg = f.xa;
        b.xEnde = f.xe;
        // Springs and bedding do not belong to a load case and carry 0.
        b.Lastfall = IstFeder(f.typ) ? 0 : 1;
        b.Selected = true;
        fenster->AktualisiereAuswahlMenues();
        Eigenschaften({{f.dialog, [&] {
                            // Taken inside the open dialog, before anything is typed, so it is the
                            // state that a rejected OK must leave behind.
                            const Modell vorher = Aufnahme();
                            const int undo = UndoAnzahl;
                            // The recorded messages add up over the rounds, so only the increase
                            // counts.
                            const std::size_t meldungen = dialoge.Texte().size();
                            for (const auto& [feld, text] : f.getippt) Tippe(Kind<QLineEdit>(*f.dialog, feld), text);
                            Kind<QPushButton>(*f.dialog, "BtnOK")->click();
                            EXPECT_TRUE(f.dialog->isVisible());
                            ASSERT_EQ(dialoge.Texte().size(), meldungen + 1);
                            const std::string text = dialoge.Texte().back();
                            EXPECT_NE(text.find(f.zeile), std::string::npos) << text;
                            // The rejected text must still be in the fields; it is neither cleared
                            // nor set back to the stored value.
                            for (const auto& [feld, text] : f.getippt) EXPECT_EQ(Feldtext(*f.dialog, feld), text);
                            EXPECT_TRUE(Aufnahme() == vorher);
                            EXPECT_EQ(UndoAnzahl, undo);
                            // Just this one field is typed again. The others keep their text, so
                            // the second OK also shows that they were not the reason for the
                            // rejection.
                            Tippe(Kind<QLineEdit>(*f.dialog, f.richtig.first), f.richtig.second);
                            Kind<QPushButton>(*f.dialog, "BtnOK")->click();
                            EXPECT_FALSE(f.dialog->isVisible());
                            // The accepted entry brings no further message.
                            EXPECT_EQ(dialoge.Texte().size(), meldungen + 1);
                        }}});
    }
}

// A node coordinate beyond what the calculation takes: OK names field and value, the dialog stays
// open with the text typed and nothing is written; a sound value then closes it.
TEST_F(EigenschaftenGuiTest, KnotenkoordinateWirdAbgelehntWoGetippt)
{
    // Any other selected node or bar would add to what the command edits, and the test expects the
    // one node dialog only.
    for (const auto& k : KnotenListe) k->Selected = false;
    for (const auto& st : StabListe) st->Selected = false;
    KnotenListe[1].Selected = true;
    fenster->AktualisiereAuswahlMenues();
    TEigenschaftenKnoten& k = EigenschaftenKnoten();
    const Modell vorher = Aufnahme();
    const int undo = UndoAnzahl;
    Eigenschaften({{&k, [&] {
                        const std::size_t meldungen = dialoge.Texte().size();
                        // Both coordinates are out of range at once; one message has to name both
                        // of them.
                        Tippe(Kind<QLineEdit>(k, "EditX"), "2000000");
                        Tippe(Kind<QLineEdit>(k, "EditY"), "-1000000000000");
                        Kind<QPushButton>(k, "BtnOK")->click();
                        EXPECT_TRUE(k.isVisible());
                        ASSERT_EQ(dialoge.Texte().size(), meldungen + 1);
                        const std::string text = dialoge.Texte().back();
                        EXPECT_NE(text.find("x: 2000000 liegt nicht zwischen -1000000 und 1000000 m"),
                                  std::string::npos)
                            << text;
                        EXPECT_NE(text.find("y: -1000000000000 liegt nicht zwischen -1000000 und 1000000 m"),
                                  std::string::npos)
                            << text;
                        EXPECT_EQ(Feldtext(k, "EditX"), "2000000");
                        EXPECT_TRUE(Aufnahme() == vorher);
                        EXPECT_EQ(UndoAnzahl, undo);
                        // Exactly 1000000 is accepted, so the limit belongs to the range. The 4
                        // for y is the old height, which leaves x as the only change.
                        Tippe(Kind<QLineEdit>(k, "EditX"), "1000000");
                        Tippe(Kind<QLineEdit>(k, "EditY"), "4");
                        Kind<QPushButton>(k, "BtnOK")->click();
                        EXPECT_FALSE(k.isVisible());
                    }}});
    EXPECT_EQ(KnotenListe[1].xReal, 1e6);
    // The rejected attempt made no undo step; only the accepted OK counts.
    EXPECT_EQ(UndoAnzahl, undo + 1);
    RueckgaengigBis(vorher, 1);
}

} // namespace
} // namespace rahmex::test
