// The section list and the section editor driven through the main window as a user would; the
// editor's sketch is kept as a picture in the build tree, and so is a material diagram.
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/MaterialDiagramm.h"
#include "rahmex/sections/gui/MaterialgesetzBild.h"
#include "rahmex/sections/Querschnittsskizzen.h"
#include "rahmex/sections/gui/TBemessungSeite.h"
#include "rahmex/sections/gui/TGrenzdehnung.h"
#include "rahmex/sections/gui/TLinearSeite.h"
#include "rahmex/sections/gui/TStahlbetonSeite.h"
#include "platform/qt/QtFarbe.h"
#include <QRadioButton>
#include "rahmex/sections/gui/TProfileFrm.h"
#include "rahmex/sections/gui/TQuerschnittAnderung.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/sections/gui/TQuerschnittFrm.h"
#include "rahmex/sections/gui/TQuerschnittsListe.h"
#include "rahmex/shell/gui/HauptfensterFixture.h"
#include "tests/rahmex/sections/gui/EditorTestHilfen.h"

namespace rahmex::test {
namespace {

// Pixels of the colour in a square of side 12 at (x, y).
int Pixel(const QImage& b, int x, int y, QRgb farbe)
{
    // The square has 12 x 12 = 144 pixels, the largest possible result. The caller must keep it
    // inside the picture, as positions are not checked here.
    int n = 0;
    for (int j = y; j < y + 12; ++j)
        for (int i = x; i < x + 12; ++i) n += b.pixel(i, j) == farbe;
    return n;
}

class Querschnittsfenster : public HauptfensterTest {
protected:
    // Queues the steps first and then opens the section list, whose event loop runs them. Like the
    // list itself, the steps' captured references live until the trigger returns.
    void StarteMitListe(std::function<void(TQuerschnittsListe&)> schritte)
    {
        Spaeter([schritte] {
            TQuerschnittsListe& l = QuerschnittsListe();
            schritte(l);
            // Closing the list lets the trigger return. It also happens after a failed ASSERT in
            // the steps, since that leaves just their own lambda.
            if (l.isVisible()) l.Knopf("BtnClose")->click();
        });
        Aktion("mn_Querschnitte")->trigger();
    }
};

// Types a rectangle in two stages: without E the sketch is hatched and OK is refused, with E it is
// filled and OK stores the section. The same spot of the sketch is sampled in both stages.
TEST_F(Querschnittsfenster, NeuerRechteckquerschnittWieEinNutzer)
{
    Starte();
    ASSERT_TRUE(Aktion("mn_Querschnitte")->isEnabled());
    const int vorher = QSListe.Count();
    bool gesehen = false;
    StarteMitListe([&](TQuerschnittsListe& l) {
        gesehen = l.isVisible();
        EXPECT_EQ(l.windowTitle().toStdString(), "Table of Cross-Sections");
        Spaeter([&] {
            TQuerschnittFrm& e = QuerschnittFrm();
            ASSERT_TRUE(e.isVisible());
            EXPECT_EQ(e.windowTitle().toStdString(), "Edit Cross-Section No. " + std::to_string(vorher + 1));
            EXPECT_EQ(e.TypQuerschnitt()->currentIndex(), 0);
            QWidget* seite = e.Linear();
            // Ersetze selects the old content first, while Tippe just types at the cursor and is
            // used below for fields expected to be empty.
            Ersetze(e.EditName(), "Riegel 30/50");
            Tippe(Kind<QLineEdit>(seite, "EditRechteckB"), "0,3"); // a comma is read as well
            Tippe(Kind<QLineEdit>(seite, "EditRechteckH"), "0,5");
            Tippe(e.EditGamma(), "25");
            // Dead load per metre from area and unit weight: 0.3 x 0.5 x 25 = 3.75. It must follow
            // the typing without OK.
            EXPECT_EQ(e.EditLinienlast()->text().toStdString(), "3.75");
            e.resize(900, 640);
            // Lets the layout follow the new size before the surface's width and height are read.
            QApplication::processEvents();
            platform::PaintSurface* pb = e.Linear()->PB();
            pb->NeuZeichnen();
            const QImage bild = pb->Puffer().copy(0, 0, pb->width(), pb->height());
            QDir().mkpath(ARTEFAKTE);
            EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/querschnitt_rechteck_schraffiert.png"));
            // E = 0: the rectangle is cross-hatched, silver lines on white.
            const QRgb silber = qRgb(0xC0, 0xC0, 0xC0), weiss = qRgb(255, 255, 255);
            // A spot off the centre, 15 pixels right and 30 down, which has to lie inside the
            // rectangle at this window size.
            const int x = pb->width() / 2 + 15, y = pb->height() / 2 + 30;
            // Both colours must appear among the 144 pixels: a solid fill would fail the white
            // check, an empty area the silver one.
            EXPECT_GT(Pixel(bild, x, y, silber), 10);
            EXPECT_GT(Pixel(bild, x, y, weiss), 40);
            // OK refuses the missing stiffness; the editor stays open.
            e.BtnOK()->click();
            EXPECT_TRUE(e.isVisible());
            Tippe(Kind<QLineEdit>(seite, "EditE"), "30000");
            // EI = E b h³ / 12 = 30000 x 0.3 x 0.125 / 12 = 93.75 MNm², shown as 93750 kNm².
            EXPECT_EQ(Kind<QLineEdit>(seite, "EditEI")->text().toStdString(), "93750");
            pb->NeuZeichnen();
            const QImage voll = pb->Puffer().copy(0, 0, pb->width(), pb->height());
            // All 144 pixels are silver now, so the hatching has given way to a solid fill.
            EXPECT_EQ(Pixel(voll, x, y, silber), 144);
            e.BtnOK()->click();
            EXPECT_FALSE(e.isVisible());
        });
        // Returns when the editor has closed, so the list below already shows the new row.
        l.Knopf("BtnNeu")->click();
        ASSERT_EQ(l.ListeQuerschnitte()->count(), vorher + 1);
        EXPECT_EQ(l.ListeQuerschnitte()->item(vorher)->text().toStdString(),
                  (vorher + 1 < 10 ? " " : "") + std::to_string(vorher + 1) + "   Lin-Elast  - Riegel 30/50");
        EXPECT_TRUE(l.ListeQuerschnitte()->item(vorher)->isSelected());
    });
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(QSListe.Count(), vorher + 1);
    const TQuerschnitt& q = QSListe[vorher];
    EXPECT_EQ(q.Typ, 1);
    EXPECT_NEAR(q.EI, 93750, 1e-6);
    // EA = 30000 x 0.15 x 1000 = 4.5e6 kN. GA is EA / 2.4, that is G = 12500 for E = 30000, which
    // matches a Poisson's ratio of 0.2.
    EXPECT_NEAR(q.EA, 4.5e6, 1e-3);
    EXPECT_NEAR(q.GA, 1.875e6, 1e-3);
    // The dead load shown in the editor is stored with the section.
    EXPECT_EQ(q.ExtraVar[25], 3.75);
    const auto texte = dialoge.Texte();
    // Guards the access to the first text, which stems from the refused OK.
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte[0].rfind("Bending stiffness has to be larger than Zero !\r\n", 0), 0u);
    // The refused OK adds no undo step; creating and filling the section counts as one.
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "1 x Undo: Create or change cross-section");
}

TEST_F(Querschnittsfenster, DoppelterNameAbbrechenUndSchliessfeld)
{
    Starte();
    // Added before the count is taken, so the expected count includes it and both cancelled
    // sections must vanish again.
    QSListe.Add().Name = "Stütze";
    const int vorher = QSListe.Count();
    StarteMitListe([&](TQuerschnittsListe& l) {
        Spaeter([&] {
            TQuerschnittFrm& e = QuerschnittFrm();
            Ersetze(e.EditName(), "Stütze");
            Tippe(Kind<QLineEdit>(e.Linear(), "EditRechteckB"), "0,3");
            Tippe(Kind<QLineEdit>(e.Linear(), "EditRechteckH"), "0,5");
            // With sizes and stiffness complete, the name is the one thing left to refuse.
            Tippe(Kind<QLineEdit>(e.Linear(), "EditE"), "30000");
            e.BtnOK()->click();
            EXPECT_TRUE(e.isVisible()); // the duplicate name keeps the editor open
            // The refused editor is still open and must be closed, or the click on "BtnNeu" would
            // not return.
            e.BtnEsc()->click();
        });
        l.Knopf("BtnNeu")->click();
        // The cancelled section is gone from the list as soon as the click returns, not just after
        // the list is closed.
        EXPECT_EQ(l.ListeQuerschnitte()->count(), vorher);
        // The close box counts as cancel: the new section is removed again.
        Spaeter([] { QuerschnittFrm().close(); });
        l.Knopf("BtnNeu")->click();
        EXPECT_EQ(l.ListeQuerschnitte()->count(), vorher);
    });
    EXPECT_EQ(QSListe.Count(), vorher);
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_EQ(dialoge.Texte()[0],
              "The chosen name is already used for another cross-section\r\n\r\nPlease check the input values !");
}

TEST_F(Querschnittsfenster, BenutzerprofilInDieDirektenWerte)
{
    {
        // The profile file is written before the program starts, and the block closes it, so its
        // content is on disk when it is read.
        QFile f(QString::fromStdString(Ordner() + "Profile2.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One group line and one profile with decimal commas. The third number, 1943, and the unit
        // weight 78,5 are followed through the profile window into the editor below.
        f.write("# IPE\n28,5 14,2 1943 194 194 210000 78,5 IPE 200 S235\n");
    }
    Starte();
    QSListe.Add().Name = "Träger";
    QSListe[0].Typ = 1;
    QSListe[0].ExtraVar[15] = 5;
    StarteMitListe([&](TQuerschnittsListe& l) {
        // An existing section is edited here, so its row has to be current before the edit button
        // is pressed.
        l.ListeQuerschnitte()->setCurrentRow(0);
        Spaeter([&] {
            TQuerschnittFrm& e = QuerschnittFrm();
            // Queued before the profile button is pressed, since that click returns after the
            // profile window has closed.
            Spaeter([] {
                TProfileFrm& p = ProfileFrm();
                EXPECT_EQ(p.Profile()->count(), 1);
                EXPECT_EQ(p.Wert(2)->text().toStdString(), "1943");
                p.BtnOK()->click();
            });
            e.Linear()->BtnProfile()->click();
            // The table gives the moment of inertia in cm⁴ and the field takes m⁴: 1943 x 1e-8 =
            // 0.00001943.
            EXPECT_EQ(Kind<QLineEdit>(e.Linear(), "EditLinEl_I")->text().toStdString(), "0.00001943");
            EXPECT_EQ(e.EditName()->text().toStdString(), "IPE 200 S235");
            EXPECT_EQ(e.EditGamma()->text().toStdString(), "78.5");
            e.BtnOK()->click();
        });
        l.Knopf("BtnBearbeiten")->click();
    });
    EXPECT_EQ(QSListe[0].Name, "IPE 200 S235");
    EXPECT_NEAR(QSListe[0].EI, 210000 * 1.943e-5 * 1000, 1e-6);
}

TEST_F(Querschnittsfenster, SchnellaenderungHochRunterUndSprache)
{
    Starte();
    // The order b, a, c needs one move to be sorted, which the button makes below.
    for (const char* n : {"b", "a", "c"}) QSListe.Add().Name = n;
    StarteMitListe([&](TQuerschnittsListe& l) {
        QListWidget* liste = l.ListeQuerschnitte();
        // Nothing is selected yet, so there is no row to move.
        EXPECT_FALSE(l.Knopf("BtnUp")->isEnabled());
        liste->setCurrentRow(1);
        EXPECT_TRUE(l.Knopf("BtnUp")->isEnabled());
        l.Knopf("BtnUp")->click();
        EXPECT_EQ(liste->item(0)->text().toStdString(), " 1   a"); // no type yet: no label
        // The selection goes with the moved row. Together with the third row selected next, it
        // decides which sections the quick change reaches.
        EXPECT_TRUE(liste->item(0)->isSelected());
        liste->item(2)->setSelected(true);
        EXPECT_FALSE(l.Knopf("BtnUp")->isEnabled()); // two rows selected
        Spaeter([] {
            TQuerschnittAnderung& a = QuerschnittAnderung();
            EXPECT_EQ(a.windowTitle().toStdString(), "Change of Eps.S, Phi, f.ct, GA");
            a.BtnDelelte()->click();
            Tippe(a.Edit(1), "2,5");
            // Stored as 0.4 in the checks below, which is 1 - 60/100.
            Tippe(a.Edit(2), "60");
            a.BtnOK()->click();
        });
        l.Knopf("BtnAnderung")->click();
        // The rows already stand as a, b, c after the move, so sorting leaves the third one in
        // place.
        l.Knopf("BtnSort")->click();
        EXPECT_EQ(liste->item(2)->text().toStdString(), " 3   c");
    });
    EXPECT_EQ(QSListe[0].ExtraVar[3], 2.5);
    EXPECT_DOUBLE_EQ(QSListe[0].ExtraVar[6], 0.4);
    // The middle row was not selected and must keep its zero, while the rows around it get 2.5.
    EXPECT_EQ(QSListe[1].ExtraVar[3], 0.0);
    EXPECT_EQ(QSListe[2].ExtraVar[3], 2.5);
    // The language methods reach the four windows.
    SpracheEnglisch = false;
    for (const char* n : {"TQuerschnittsListe", "TQuerschnittFrm", "TQuerschnittAnderung", "TProfileFrm"})
        Formulare().Suche(n)->Sprache();
    EXPECT_EQ(QuerschnittsListe().windowTitle().toStdString(), "Liste aller Querschnitte");
    EXPECT_EQ(QuerschnittFrm().windowTitle().toStdString(), "Querschnitt bearbeiten");
    EXPECT_EQ(QuerschnittAnderung().windowTitle().toStdString(), "Schnelländerung für Eps.S, Phi, f.ct, GA");
    EXPECT_EQ(ProfileFrm().windowTitle().toStdString(), "Benutzer-definierte Profile (PROFILE2.TXT)");
    EXPECT_EQ(QuerschnittFrm().TypQuerschnitt()->tabText(4).toStdString(), "M-k-Linie + N-eps-Linie");
    // Without "Profile2.txt" the user profiles are empty: OK closes without change.
    EXPECT_EQ(ProfileFrm().Gruppen()->count(), 0);
    // A text no profile would supply, so any overwriting by the OK below would show.
    QuerschnittFrm().EditName()->setText("bleibt");
    // The button is pressed without opening the window, so no queued step is needed.
    ProfileFrm().BtnOK()->click();
    EXPECT_EQ(QuerschnittFrm().EditName()->text().toStdString(), "bleibt");
}

TEST_F(Querschnittsfenster, MaterialdiagrammAlsBild)
{
    Starte();
    BaustoffListe.Clear();
    auto& beton = BaustoffListe.Add();
    beton.Name = "C30/37";
    beton.Beton = true;
    beton.Typ = sektra2::Materialgesetz::BetonEC2;
    // The fourth value is a ratio without unit: 1.1 x 33000 x 2.2 / 38000, about 2.10. The strain
    // in thousandths and the step from MN/m² to kN/m² cancel, so no further factor is needed.
    beton.PEC2[1] = -38000; beton.PEC2[2] = -2.2; beton.PEC2[3] = 33000; beton.PEC2[4] = 1.1 * 33000 * 2.2 / 38000;
    beton.PEC2[11] = 2900; beton.PEC2[12] = 0.1; beton.PEC2[13] = 1;
    // The concrete is filled completely before this second Add, and its reference is not used
    // afterwards.
    auto& stahl = BaustoffListe.Add();
    stahl.Name = "B500";
    stahl.Typ = sektra2::Materialgesetz::ParabelRechteck;
    // Yield at 500000 kN/m² and 2.5 per mille gives E = 200000 MN/m²; the end value 525000 is 1.05
    // times the yield stress. The entries from 11 on mirror the compression side with positive
    // signs.
    stahl.PRL[1] = -500000; stahl.PRL[2] = -2.5; stahl.PRL[3] = 1; stahl.PRL[4] = -525000; stahl.PRL[5] = -25;
    stahl.PRL[11] = 500000; stahl.PRL[12] = 2.5; stahl.PRL[13] = 1; stahl.PRL[14] = 525000; stahl.PRL[15] = 25;
    const platform::Picture p = ZeichneMaterialgesetz({1, 1});
    QImage bild(p.Breite(), p.Hoehe(), QImage::Format_RGB32);
    // A new QImage has undefined content, so the background must be set before the picture is
    // played into it.
    bild.fill(Qt::white);
    {
        // The block ends the painter before the image is saved and read.
        QPainter maler(&bild);
        platform::QtCanvas c(maler);
        p.Abspielen(c);
    }
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/materialgesetz.png"));
    int farbig = 0;
    // Every second pixel in both directions, so about a quarter of the picture is looked at.
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2) {
            const QColor c = bild.pixelColor(x, y);
            // White, black and greys have saturation 0 and are not counted; what remains are the
            // coloured curves and fills.
            farbig += c.saturation() > 100;
        }
    EXPECT_GT(farbig, 200);
    // Shown in a viewer window titled "Material".
    ZeigeMaterialgesetz({1, 0});
    QWidget* betrachter = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Material") betrachter = w;
    ASSERT_NE(betrachter, nullptr);
    betrachter->close();
    // Handles what the closing left in the event queue before the next test starts.
    QApplication::processEvents();
}

// Puts concrete first and steel second. The caller empties the list before, so that they get the
// indices 0 and 1 which sections refer to.
void Baustoffe()
{
    auto& b = BaustoffListe.Add();
    b.Name = "C30/37";
    b.Beton = true;
    auto& st = BaustoffListe.Add();
    st.Name = "B500";
    st.Beton = false;
}

// Fills the reinforced concrete page from scratch and compares the derived values twice: live in
// the editor and, after OK, in the stored section.
TEST_F(Querschnittsfenster, NichtLinearGetipptWieEinNeuerNutzer)
{
    Starte();
    BaustoffListe.Clear();
    Baustoffe();
    const int vorher = QSListe.Count();
    // Shows that the innermost step ran while its window was open; its checks would otherwise be
    // skipped unnoticed.
    bool grenzenGesehen = false;
    StarteMitListe([&](TQuerschnittsListe& l) {
        Spaeter([&] {
            TQuerschnittFrm& e = QuerschnittFrm();
            // The tab index is one less than the stored type: page 1 here gives Typ 2 below.
            e.TypQuerschnitt()->setCurrentIndex(1);
            QWidget* seite = e.Stahlbeton();
            // The page names the units of its fields: lengths in m, bar areas in cm².
            EXPECT_TRUE(Kind<QGroupBox>(seite, "GroupBoxBewehrung")->title().contains("A [cm²]"));
            EXPECT_TRUE(Kind<QGroupBox>(seite, "GroupBoxBewehrung")->title().contains("d [m]"));
            for (QGroupBox* g : seite->findChildren<QGroupBox*>()) {
                if (g->title().contains("Abmessungen")) {
                    EXPECT_TRUE(g->title().contains("[m]")) << g->title().toStdString();
                }
            }
            Tippe(Kind<QLineEdit>(seite, "EditBreite1"), "0,3");
            Tippe(Kind<QLineEdit>(seite, "EditHoehe1"), "0,6");
            Kind<QRadioButton>(seite, "CheckR2")->click();
            Tippe(Kind<QLineEdit>(seite, "EditD1"), "0,05");
            Tippe(Kind<QLineEdit>(seite, "EditAs1"), "5");
            Tippe(Kind<QLineEdit>(seite, "EditD2"), "0,05");
            Tippe(Kind<QLineEdit>(seite, "EditAs2"), "5");
            Ersetze(e.EditGamma(), "25");
            EXPECT_NEAR(e.Stahlbeton()->Werte().A, 0.18, 1e-12);
            // Both layers add up to 10 cm² on 0.3 x 0.6 m = 1800 cm², which is 0.556 % and rounds
            // to 0.56.
            EXPECT_EQ(e.Stahlbeton()->Werte().TextRho, "rho =  0.56 %");
            // 0.18 m² x 25 = 4.5.
            EXPECT_EQ(e.EditLinienlast()->text().toStdString(), "4.5");
            EXPECT_TRUE(e.BtnSpeichern()->isEnabled());
            e.BtnName()->click();
            // The proposed name is built from the typed values: the chosen type R2, both sizes
            // with two decimals and the sum 5 + 5 of the bar areas.
            EXPECT_EQ(e.EditName()->text().toStdString(), "R2 b/h = 0.30/0.60m, A.s,tot =10.0cm²");
            // The limit-strain button opens its dialog; cancel keeps the values.
            Spaeter([&] {
                TGrenzdehnung& g = Grenzdehnung();
                grenzenGesehen = g.isVisible();
                EXPECT_EQ(g.Feld(1)->text().toStdString(), "-3.5");
                // Changed on purpose before Esc: the next reading must give -3.5 again, and so
                // must the stored section.
                Ersetze(g.Feld(1), "-4");
                g.BtnEsc()->click();
            });
            // Opens the window for which the step above is waiting and returns when Esc has closed
            // it.
            Kind<QToolButton>(seite, "BtnGrenzdehnungen")->click();
            EXPECT_EQ(Grenzdehnung().Feld(1)->text().toStdString(), "-3.5");
            e.BtnOK()->click();
            EXPECT_FALSE(e.isVisible());
        });
        l.Knopf("BtnNeu")->click();
    });
    EXPECT_TRUE(grenzenGesehen);
    ASSERT_EQ(QSListe.Count(), vorher + 1);
    const TQuerschnitt& q = QSListe[vorher];
    EXPECT_EQ(q.Typ, 2);
    EXPECT_EQ(q.TypR, 2);
    EXPECT_DOUBLE_EQ(q.As1, 5.0);
    EXPECT_DOUBLE_EQ(q.As2, 5.0);
    // No side bars were typed, so this area stays zero and the total remains 10.
    EXPECT_DOUBLE_EQ(q.AsSeite, 0.0);
    EXPECT_DOUBLE_EQ(q.eps[1], -3.5);
    EXPECT_EQ(q.Name, "R2 b/h = 0.30/0.60m, A.s,tot =10.0cm²");
}

TEST_F(Querschnittsfenster, BemessungsskizzeMitMarkierung)
{
    Starte();
    BaustoffListe.Clear();
    Baustoffe();
    QSListe.Add().Name = "Riegel";
    QSListe[0].Typ = 4;
    // Indices into the list filled by Baustoffe(): 0 is the concrete, 1 the steel.
    QSListe[0].MaterialBeton = 0;
    QSListe[0].MaterialStahl = 1;
    QSListe[0].ExtraVar[15] = 1;
    QSListe[0].eps[1] = -3.5; QSListe[0].eps[2] = -2; QSListe[0].eps[3] = 25; QSListe[0].eps[4] = -5;
    QSListe[0].eps[5] = 100;
    StarteMitListe([&](TQuerschnittsListe& l) {
        l.ListeQuerschnitte()->setCurrentRow(0);
        Spaeter([&] {
            TQuerschnittFrm& e = QuerschnittFrm();
            // Typ 4 opens on the page with index 3, so the editor follows the stored type.
            EXPECT_EQ(e.TypQuerschnitt()->currentIndex(), 3);
            QWidget* seite = e.Bemessung();
            // The section exists already, so its fields may hold values; Ersetze overwrites them
            // instead of typing into them.
            Ersetze(Kind<QLineEdit>(seite, "EditBreite3"), "0,3");
            Ersetze(Kind<QLineEdit>(seite, "EditHoehe3"), "0,5");
            Ersetze(Kind<QLineEdit>(seite, "Editd1b"), "0,05");
            Ersetze(Kind<QLineEdit>(seite, "Editd2b"), "0,05");
            Ersetze(Kind<QLineEdit>(seite, "EditEcm"), "30000");
            // 30000 x 0.3 x 0.5³ / 12 x 1000 = 93750, the same rectangle as in the first test but
            // computed by the design page.
            EXPECT_EQ(Kind<QLabel>(seite, "LabelEI")->text().toStdString(), "Bending stiffness    EI = 93750 kNm²");
            e.resize(900, 640);
            // The surface gets its final size here; the picture is cut to that size below.
            QApplication::processEvents();
            platform::PaintSurface* pb = e.Bemessung()->PB_Bem();
            pb->NeuZeichnen();
            const QImage bild = pb->Puffer().copy(0, 0, pb->width(), pb->height());
            QDir().mkpath(ARTEFAKTE);
            EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/querschnitt_bemessung_r1.png"));
            // Taken from the program's own colour constant, so the check follows a change of the
            // marker colour.
            const QRgb markierung = platform::ZuQColor(MarkierungsFarbe).rgb();
            const QRgb silber = qRgb(0xC0, 0xC0, 0xC0);
            int m = 0, s = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) {
                    m += bild.pixel(x, y) == markierung;
                    s += bild.pixel(x, y) == silber;
                }
            EXPECT_GT(m, 0);    // the marker row on top
            EXPECT_GT(s, 1000); // the solid concrete
            e.BtnOK()->click();
            EXPECT_FALSE(e.isVisible());
            // Reached with an open editor when OK was refused; closing it then lets the edit click
            // return and the test end with a failure instead of hanging.
            if (e.isVisible()) e.BtnEsc()->click();
        });
        l.Knopf("BtnBearbeiten")->click();
    });
    // The stiffness shown in the label must also reach the model with OK. EA follows from the same
    // input: 30000 x 0.15 x 1000 = 4.5e6.
    EXPECT_NEAR(QSListe[0].EI, 93750, 1e-6);
    EXPECT_NEAR(QSListe[0].EA, 4.5e6, 1e-3);
}

} // namespace
} // namespace rahmex::test
