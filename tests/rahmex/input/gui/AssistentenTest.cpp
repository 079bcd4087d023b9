// The load and model assistants opened from the main window's commands on the example portal
// frame (columns 0 and 2, girder 1), worked as a user would.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include "platform/core/SchreiberLE.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/Textablage.h"
#include "rahmex/input/gui/TEigengewichtFrm.h"
#include "rahmex/input/gui/TErddruckAssistentFrm.h"
#include "rahmex/input/gui/TErddruckFrm.h"
#include "rahmex/input/gui/TFrmKopiereLast.h"
#include "rahmex/input/gui/TParabel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellSchreiber.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex::test {
namespace {

// Kind looks the field up by its object name, and setText replaces the whole content at once, so
// no single key strokes reach the dialog here.
void Schreibe(QWidget& f, const char* name, const QString& text) { Kind<QLineEdit>(f, name)->setText(text); }
void Klicke(QWidget& f, const char* name) { Kind<QPushButton>(f, name)->click(); }

// Writes the whole global model into memory in its file form. Two such byte vectors taken before
// and after a dialog show whether it touched anything that would be saved, without listing the
// fields one by one.
std::vector<std::uint8_t> Modellbytes()
{
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), SystemBezeichnung);
    return w.Daten();
}

class AssistentenTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        // The window has to exist before the example is loaded, and both counters are read last,
        // so that loading the example does not count as a change made by the test.
        HauptfensterTest::SetUp();
        StarteBeispielDeutsch();
        undo = UndoAnzahl;
        status = AenderungsStatus;
    }

    // Runs the steps inside the dialog that the command (or, without one, its register entry)
    // opens modally.
    void MitDialog(QDialog& d, const char* aktion, const std::function<void()>& schritte, const char* formular = nullptr)
    {
        // Without this flag a command that opens nothing would let the test pass with none of its
        // expectations run.
        bool gelaufen = false;
        // Queued before the command, because the modal call blocks until the dialog closes. The
        // zero timeout is then delivered by the dialog's own event loop, when the dialog is
        // already the active modal widget. The captured locals stay alive, since this function is
        // still waiting in the call below.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            // Placed inside the screen.
            EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry().topLeft()));
            schritte();
            gelaufen = true;
            // Ends the modal loop for steps that leave the dialog open. A failed ASSERT inside the
            // steps only leaves their lambda, so this line is reached then too and the test does
            // not hang.
            if (d.isVisible()) d.close();
        });
        // A null command name selects the way through the form register, for a dialog that the
        // test does not open by a command; formular must then name its entry.
        if (aktion)
            Aktion(aktion)->trigger();
        else
            Formulare().Suche(formular)->ZeigeModal();
        EXPECT_TRUE(gelaufen);
    }

    static void SpeichereBild(const QImage& bild, const char* name)
    {
        // QImage::save does not create directories, so the target folder is made first; mkpath
        // also succeeds if it is already there.
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/" + name));
    }

    int undo = 0, status = 0;
};

TEST_F(AssistentenTest, ParabelErzeugen)
{
    // The counts before the run are also the indexes at which the generated nodes and bars begin.
    const int knoten = KnotenListe.Count(), staebe = StabListe.Count();
    TParabel& p = Parabel();
    MitDialog(p, "ParabelErzeugen", [&] {
        EXPECT_EQ(p.windowTitle(), "Parabel erzeugen (Seilstruktur)");
        // The preset of 40 segments is left as it is, and the counts checked after the dialog rest
        // on it.
        EXPECT_EQ(Kind<QSpinBox>(p, "EditAnzahlSt")->value(), 40);
        EXPECT_EQ(Kind<QComboBox>(p, "QuerAnfang")->count(), QSListe.Count());
        auto* lf = Kind<QComboBox>(p, "LFBox");
        EXPECT_EQ(lf->itemText(0), "LF 1");
        // Without a load the load group is off.
        Kind<QCheckBox>(p, "CheckLast")->click();
        EXPECT_FALSE(lf->isEnabled());
        EXPECT_FALSE(Kind<QLineEdit>(p, "EditLast")->isEnabled());
        Kind<QCheckBox>(p, "CheckLast")->click();
        EXPECT_TRUE(lf->isEnabled());
        // Span 0: the collected message, the dialog stays.
        Schreibe(p, "EditL", "0");
        Schreibe(p, "EditStich", "4");
        Klicke(p, "BtnOK");
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        // rfind with start position 0 can only match at the very beginning, so this tests the
        // prefix and leaves open which further lines the collected message holds.
        EXPECT_EQ(dialoge.Texte()[0].rfind("Länge muss größer als Null sein!\r\n", 0), 0u);
        EXPECT_TRUE(p.isVisible());
        Schreibe(p, "EditL", "20");
        Schreibe(p, "EditStich", "4");
        Kind<QComboBox>(p, "QuerAnfang")->setCurrentIndex(0);
        Kind<QRadioButton>(p, "CheckSchnee")->click();
        // The dialog reads a decimal comma; the load is later expected as 0.75.
        Schreibe(p, "EditLast", "0,75");
        // The box lists "LF 1" at index 0, so index 1 stands for load case 2.
        lf->setCurrentIndex(1);
        SpeichereBild(p.grab().toImage(), "parabel_dialog.png");
        Klicke(p, "BtnOK");
        EXPECT_FALSE(p.isVisible());
    });
    // 40 segments in a chain need 41 nodes. These are ASSERTs because the lines below index into
    // the new entries.
    ASSERT_EQ(KnotenListe.Count(), knoten + 41);
    ASSERT_EQ(StabListe.Count(), staebe + 40);
    // The span of 20 is laid symmetrically about x = 0, so the first node is at -20 / 2 = -10. The
    // last one, 40 places on, lies at the height of the rise, 4.
    EXPECT_DOUBLE_EQ(KnotenListe[knoten].xReal, -10.0);
    EXPECT_DOUBLE_EQ(KnotenListe[knoten + 40].yReal, 4.0);
    const TBelastung& q = StabListe[staebe].Last1F[0];
    EXPECT_EQ(q.Typ, Lastart::LinienlastProjektionY);
    EXPECT_EQ(q.Lastfall, 2);
    EXPECT_DOUBLE_EQ(q.Wert1, 0.75);
    // All 41 nodes, 40 bars and their loads count as one undo step.
    EXPECT_EQ(UndoAnzahl, undo + 1);
    fenster->NeuZeichnen();
    SpeichereBild(fenster->Paint->Puffer(), "parabel_erzeugt.png");

    // The language method.
    fenster->BtnSpracheClick();
    EXPECT_EQ(p.windowTitle(), "Create Parabola-Shaped Structure");
    EXPECT_EQ(Kind<QRadioButton>(p, "CheckEG")->text(), "true length (dead weight)");
    fenster->BtnSpracheClick();
}

TEST_F(AssistentenTest, VeraenderlicheLinienlasten)
{
    // The assistant works on the selected bars, so every other selection is dropped first and the
    // left column alone gets the loads.
    for (const auto& s : StabListe) s->Selected = false;
    StabListe[0].Selected = true; // the left column, (0, 0) to (0, 4)
    const int vorher = StabListe[0].Last1F.Count();
    TErddruckFrm& f = ErddruckFrm();
    MitDialog(f, "mn_AssistentLinienlasten", [&] {
        // The language method has run (the start-up switched to English and the fixture back).
        EXPECT_EQ(f.windowTitle(), "Assistent für veränderliche Linienlasten");
        EXPECT_TRUE(Kind<QRadioButton>(f, "VonRechts")->isChecked());
        EXPECT_EQ(Kind<QLabel>(f, "Label2")->text(), "y [m] / Belastung [kN/m]");
        // The direction decides which coordinate the pairs run along: y for a load from the side,
        // x for one from above. Going back to VonRechts matters for the result, which is expected
        // as a load in global x.
        Kind<QRadioButton>(f, "VonOben")->click();
        EXPECT_EQ(Kind<QLabel>(f, "Label2")->text(), "x [m] / Belastung [kN/m]");
        Kind<QRadioButton>(f, "VonRechts")->click();
        // Too few pairs: the message, the dialog stays.
        Kind<QPlainTextEdit>(f, "MemoOrdinaten")->setPlainText("0 10");
        Klicke(f, "BtnOK");
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Bitte geben Sie mindestens zwei Wertepaare an !"});
        EXPECT_TRUE(f.isVisible());
        // The rejected pair is still in the field; the delete button has to empty it.
        Klicke(f, "BtnDel");
        EXPECT_TRUE(Kind<QPlainTextEdit>(f, "MemoOrdinaten")->toPlainText().isEmpty());
        // Three pairs, one per line, position first and load second. They bound two stretches, 0
        // to 2 and 2 to 4, and each becomes a load of its own.
        Kind<QPlainTextEdit>(f, "MemoOrdinaten")->setPlainText("0 10\n2 20\n4 0");
        Kind<QComboBox>(f, "LFBox")->setCurrentIndex(0);
        SpeichereBild(Kind<QWidget>(f, "PB")->grab().toImage(), "linienlast_diagramm.png");
        SpeichereBild(f.grab().toImage(), "linienlast_dialog.png");
        Klicke(f, "BtnOK");
        EXPECT_FALSE(f.isVisible());
    });
    // New loads are appended, so the old count is the index of the first of the two.
    ASSERT_EQ(StabListe[0].Last1F.Count(), vorher + 2);
    const TBelastung& a = StabListe[0].Last1F[vorher];
    const TBelastung& b = StabListe[0].Last1F[vorher + 1];
    EXPECT_EQ(a.Typ, Lastart::LinienlastGlobalX);
    EXPECT_DOUBLE_EQ(a.Wert1, 10.0);
    // Wert2 is the change per metre, not the end value: from 10 to 20 over 2 m gives 5. The second
    // stretch falls from 20 to 0 over 2 m, which gives -10.
    EXPECT_DOUBLE_EQ(a.Wert2, 5.0);
    EXPECT_DOUBLE_EQ(a.xEnde, 2.0);
    EXPECT_DOUBLE_EQ(b.Wert1, 20.0);
    EXPECT_DOUBLE_EQ(b.Wert2, -10.0);
    EXPECT_DOUBLE_EQ(b.xAnfg, 2.0);
    EXPECT_EQ(b.Lastfall, 1);
    EXPECT_EQ(UndoAnzahl, undo + 1);

    // Until then the window keeps its design caption.
    EXPECT_EQ(TErddruckFrm().windowTitle(), "Assistent für Erddruck / Veränderliche Linienlasten");
    // Switching the language replaces the German captions of the form that the command has already
    // opened.
    fenster->BtnSpracheClick();
    EXPECT_EQ(f.windowTitle(), "Assistent for variable line-loads");
    EXPECT_EQ(Kind<QRadioButton>(f, "VonUnten")->text(), "from bottom");
    fenster->BtnSpracheClick();
}

TEST_F(AssistentenTest, Eigengewicht)
{
    // The dialog shows this entry as the section's weight in kN/m, so 1.5 appears in its list as
    // "1,5000 kN/m".
    for (const auto& q : QSListe) q->ExtraVar[25] = 1.5;
    std::vector<int> vorher;
    // Bars may already carry loads, so the old count is kept for each bar to find the one that is
    // added.
    for (const auto& s : StabListe) vorher.push_back(s->Last1F.Count());
    TEigengewichtFrm& f = EigengewichtFrm();
    // Both factors 0: the dialog just closes.
    MitDialog(f, "mn_AssistentEigengewicht", [&] {
        Schreibe(f, "EditY", "0");
        Klicke(f, "BtnOK");
        EXPECT_FALSE(f.isVisible());
    });
    // Closing with both factors 0 must not leave an empty undo step behind.
    EXPECT_EQ(UndoAnzahl, undo);
    MitDialog(f, "mn_AssistentEigengewicht", [&] {
        EXPECT_EQ(f.windowTitle(), "Assistent für Eigengewicht");
        auto* liste = Kind<QListWidget>(f, "ListeQuerschnitte");
        // One line per section; the count is asserted first because item(0) is dereferenced next.
        ASSERT_EQ(liste->count(), QSListe.Count());
        EXPECT_EQ(liste->item(0)->text().toStdString(), "[1] = 1,5000 kN/m - " + QSListe[0].Name);
        EXPECT_EQ(liste->item(0)->checkState(), Qt::Checked);
        // A factor of 1 takes over the section weight unchanged, so 1 · 1.5 = 1.5 is expected on
        // each bar.
        Schreibe(f, "EditY", "1");
        Kind<QComboBox>(f, "LFBox")->setCurrentIndex(0);
        SpeichereBild(f.grab().toImage(), "eigengewicht_dialog.png");
        Klicke(f, "BtnOK");
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(UndoAnzahl, undo + 1);
    // Left column upwards, girder, right column downwards.
    const double w1[3] = {1.5, 1.5, -1.5};
    // On the columns the weight acts along the bar axis and is stored in local x, where the sign
    // depends on the direction from start to end node. The girder gets it in global y.
    const int typ[3] = {Lastart::LinienlastLokalX, Lastart::LinienlastGlobalY, Lastart::LinienlastLokalX};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(StabListe[i].Last1F.Count(), vorher[static_cast<std::size_t>(i)] + 1) << i;
        // The old count is the index of the added load; the ASSERT above makes sure that it
        // exists.
        const TBelastung& b = StabListe[i].Last1F[vorher[static_cast<std::size_t>(i)]];
        EXPECT_EQ(b.Typ, typ[i]) << i;
        EXPECT_DOUBLE_EQ(b.Wert1, w1[i]) << i;
        EXPECT_EQ(b.Lastfall, 1) << i;
    }

    fenster->BtnSpracheClick();
    EXPECT_EQ(f.windowTitle(), "Assistent for Dead Load");
    fenster->BtnSpracheClick();
}

TEST_F(AssistentenTest, LastKopierenZaehltNur)
{
    // Two line loads and one spring are marked. Springs are stored in the same list as the loads
    // but belong to load case 0, and the labels below expect the spring in none of the four
    // counts.
    StabListe[0].Last1F[0].Selected = true;
    StabListe[1].Last1F[0].Selected = true;
    TBelastung& feder = StabListe[2].Last1F.Add();
    feder.Typ = Lastart::Wegfeder;
    feder.Lastfall = 0;
    feder.Selected = true;
    // Taken after the spring is added and the marks are set, so that only what the dialog does
    // could make a difference.
    const std::vector<std::uint8_t> modell = Modellbytes();
    TFrmKopiereLast& f = FrmKopiereLast();
    MitDialog(f, nullptr, [&] {
        EXPECT_EQ(f.windowTitle(), "Belastung Kopieren");
        // Entry 0 is a prompt and not a load case, so the choice below uses a later entry.
        EXPECT_EQ(Kind<QComboBox>(f, "LFBox")->itemText(0), "Bitte Lastfall auswählen");
        EXPECT_EQ(Kind<QLabel>(f, "LabelLinienlast")->text(), "Linienlasten =  2");
        EXPECT_EQ(Kind<QLabel>(f, "LabelStablast")->text(), "Stablasten =  0");
        EXPECT_EQ(Kind<QLabel>(f, "LabelKnotenlast")->text(), "Knotenlasten =  0");
        EXPECT_EQ(Kind<QLabel>(f, "LabelKnotenweg")->text(), QString::fromUtf8("Weggröße am Knoten =  0"));
        Kind<QComboBox>(f, "LFBox")->setCurrentIndex(2);
        // Copying neither closes the dialog nor changes the model; MitDialog closes the window
        // afterwards.
        Klicke(f, "BtnCopy");
        EXPECT_TRUE(f.isVisible());
        SpeichereBild(f.grab().toImage(), "last_kopieren.png");
    }, "TFrmKopiereLast");
    // Bytes, undo count and change status are compared separately, as the last two are not read
    // from the written model.
    EXPECT_EQ(Modellbytes(), modell);
    EXPECT_EQ(UndoAnzahl, undo);
    EXPECT_EQ(AenderungsStatus, status);
    // No language method: the captions stay German.
    EXPECT_FALSE(Formulare().Suche("TFrmKopiereLast")->Sprache);
}

TEST_F(AssistentenTest, BauwerkBoden)
{
    const std::vector<std::uint8_t> modell = Modellbytes();
    const int lastfaelle = LastfallListe.Count();
    platform::RecordingTextablage ablage;
    // The recording clipboard stands in for the one in use, whose pointer is kept. It has to be
    // put back before this function ends, because ablage is a local object.
    platform::Textablage* vorherAblage = platform::SetzeTextablage(&ablage);
    TErddruckAssistentFrm& f = ErddruckAssistentFrm();
    MitDialog(f, "mn_AssistentErddruck", [&] {
        EXPECT_EQ(f.windowTitle(), "Bauwerk-Boden Interaktion");
        EXPECT_EQ(Kind<QTabWidget>(f, "PageBelastung")->currentIndex(), 4);
        auto* sg1 = Kind<QTableWidget>(f, "SG1");
        auto* aktiv = Kind<QTableWidget>(f, "SGAktiv");
        EXPECT_EQ(sg1->item(0, 3)->text(), "  phi");
        // Row 0 holds headings and layer n stands in row n + 1: layer 1 in row 2, layer 20 in row
        // 21.
        EXPECT_EQ(sg1->item(2, 0)->text(), " 1");
        EXPECT_EQ(sg1->item(21, 0)->text(), "20");
        EXPECT_EQ(sg1->item(2, 1)->text(), "Sand, locker gelagert");
        EXPECT_EQ(aktiv->item(0, 3)->text(), "k.agh");
        EXPECT_FALSE(Kind<QPushButton>(f, "BtnOK")->isEnabled());

        // r = 1.5 is coloured and computed with r = 1; the minimum angle 40 is coloured too.
        Schreibe(f, "EditDeltaA", "1,5");
        EXPECT_TRUE(Kind<QLineEdit>(f, "EditDeltaA")->styleSheet().contains("255,176,176"));
        EXPECT_TRUE(Kind<QLineEdit>(f, "Editkmin")->styleSheet().contains("255,176,176"));
        EXPECT_TRUE(Kind<QLineEdit>(f, "EditBetaA")->styleSheet().isEmpty());
        // The first layer has φ = 32.5°, so 1 − 0.537 = 0.463, shown with three decimals.
        EXPECT_EQ(aktiv->item(2, 2)->text(), "0,463"); // 1 − sin 32.5°
        EXPECT_EQ(aktiv->item(3, 2)->text(), "1");
        EXPECT_EQ(aktiv->item(3, 3)->text(), "1");
        // φ below the slope angle: both cells empty.
        Schreibe(f, "EditBetaA", "33");
        Schreibe(f, "EditDeltaA", "0,5");
        EXPECT_TRUE(aktiv->item(2, 2)->text().isEmpty());
        EXPECT_TRUE(aktiv->item(2, 3)->text().isEmpty());
        EXPECT_EQ(aktiv->item(5, 2)->text(), "0,426");

        // The soil profile beside the pile.
        Klicke(f, "BtnAktualisierePY");
        const QImage profil = Kind<QWidget>(f, "PB3")->grab().toImage();
        SpeichereBild(profil, "bodenprofil.png");
        // Pile top 7, bottom −30 over 400 pixels: the first layer (sand, φ = 32.5°) lies between
        // the rows 184 and 205.
        EXPECT_EQ(profil.pixelColor(60, 195), QColor(255, 234, 158));
        EXPECT_EQ(profil.pixelColor(60, 100), QColor(Qt::white));

        // The layers to the clipboard.
        sg1->setItem(5, 7, new QTableWidgetItem("0.05"));
        Klicke(f, "BtnCopy2");
        ASSERT_EQ(ablage.Texte.size(), 1u);
        // One line per layer, fields parted by tabs and lines ended by CR LF. A blank cell is
        // copied as it is, here as a single space.
        EXPECT_EQ(ablage.Inhalt.rfind("Sand, locker gelagert\t-12\t32,5\t \t18\t10\t0,1\t1\r\nBeckenschluff 1\t", 0), 0u);
        EXPECT_NE(ablage.Inhalt.find("\t0,05\t4\r\n"), std::string::npos);
        EXPECT_EQ(dialoge.Texte().back().rfind("Die Daten wurden Excel-konform (mit Komma als", 0), 0u);

        // The buttons without an action change nothing.
        for (int seite : {0, 1, 4}) {
            Kind<QTabWidget>(f, "PageBelastung")->setCurrentIndex(seite);
            for (const char* n : {"BtnSortieren", "BtnDelete", "BtnAktiverErddruck", "BtnNeu", "BtnInsert"})
                if (auto* b = f.findChild<QPushButton*>(n); b && b->isVisible()) b->click();
        }
        // Clears the entries of the layer but keeps its row and number.
        Klicke(f, "BtnDelete2");
        EXPECT_TRUE(sg1->item(2, 1)->text().isEmpty());
        EXPECT_EQ(sg1->item(2, 0)->text(), " 1");
        EXPECT_TRUE(f.isVisible());
    });
    // Reached even if an ASSERT in the steps fails, because that only leaves their lambda.
    platform::SetzeTextablage(vorherAblage);
    // The dialog edits its own tables only: after all the typing and clicking neither model, load
    // cases, undo count nor change status differ.
    EXPECT_EQ(Modellbytes(), modell);
    EXPECT_EQ(LastfallListe.Count(), lastfaelle);
    EXPECT_EQ(UndoAnzahl, undo);
    EXPECT_EQ(AenderungsStatus, status);
    EXPECT_FALSE(Formulare().Suche("TErddruckAssistentFrm")->Sprache);
}

} // namespace
} // namespace rahmex::test
