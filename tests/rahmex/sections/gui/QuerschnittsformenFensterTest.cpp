// The stiffness input aid in the started program: typed dimensions give the hand-calculated
// area and moment of inertia, the profile table of the program folder fills its list, and the
// language switch turns its texts. A picture of the window is kept in the build tree.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/FormRegister.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/Stahlrohre.h"
#include "rahmex/sections/gui/TLinearSeite.h"
#include "rahmex/sections/gui/TQuerschnittsformen.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/HauptfensterFixture.h"
#include "tests/rahmex/sections/gui/EditorTestHilfen.h"

namespace rahmex::test {
namespace {

class QuerschnittsformenFenster : public HauptfensterTest {
protected:
    // The program with a profile table of two rows in its folder, in German.
    TQuerschnittsformen& StarteMitProfilen()
    {
        const std::string beispiel = SchreibeBeispiel();
        ProgrammVerzeichnis = Ordner();
        std::ofstream(Ordner() + "Profile.txt", std::ios::binary)
            << "Typ   NH    h   b   s   t  r\r\nIPE  200  200 100  56  85 12\r\nHEB  200  200 200  90 150 18\r\n";
        Starte({beispiel});
        if (SpracheEnglisch) fenster->BtnSpracheClick();
        const platform::Formular* f = Formulare().Suche("TQuerschnittsformen");
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(f && f->Gebaut());
        EXPECT_EQ(f ? f->Fenster() : nullptr, &Querschnittsformen());
        return Querschnittsformen();
    }

    static double Zahl(QLineEdit* e) { return e->text().replace(',', '.').toDouble(); }
};

TEST_F(QuerschnittsformenFenster, WerteWieEinNutzerSieEingibt)
{
    TQuerschnittsformen& w = StarteMitProfilen();
    EXPECT_FALSE(w.isVisible()); // no command of the program shows it
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle().toStdString(), "Eingabehilfe für Steifigkeitswerte");
    EXPECT_TRUE(platform::VerfuegbarerBereich(w).contains(platform::Rahmen(w)));
    auto* blaetter = Kind<QTabWidget>(&w, "PageControl");
    auto* a = Kind<QLineEdit>(&w, "EditA");
    auto* i = Kind<QLineEdit>(&w, "EditI");
    auto* name = Kind<QLabel>(&w, "LabelName");

    // Rectangle 0.3 × 0.5: A = b·h, I = b·h³/12; the wall thickness is off until hollow.
    auto* t = Kind<QLineEdit>(&w, "EditRechteckT");
    EXPECT_FALSE(t->isEnabled());
    Ersetze(Kind<QLineEdit>(&w, "EditRechteckB"), "0,3");
    Ersetze(Kind<QLineEdit>(&w, "EditRechteckH"), "0,5");
    EXPECT_EQ(a->text().toStdString(), "0,15");
    EXPECT_EQ(i->text().toStdString(), "0,003125");
    EXPECT_EQ(name->text().toStdString(), "Rechteck b / h = 0,300 / 0,500 m");
    // Hollow box 0.3 × 0.5, t = 0.05: less the recess 0.2 × 0.4.
    Kind<QCheckBox>(&w, "CheckHohlkasten")->click();
    EXPECT_TRUE(t->isEnabled());
    Ersetze(t, "0,05");
    EXPECT_NEAR(Zahl(a), 0.15 - 0.08, 1e-12);
    EXPECT_NEAR(Zahl(i), 0.003125 - 0.2 * 0.064 / 12, 1e-6);

    // Tube r = 0.5, t = 0.1.
    blaetter->setCurrentIndex(1);
    auto* kreisT = Kind<QLineEdit>(&w, "EditKreisT");
    Ersetze(Kind<QLineEdit>(&w, "EditKreisR"), "0,5");
    EXPECT_NEAR(Zahl(a), 0.785398, 1e-6);
    EXPECT_NEAR(Zahl(i), 0.049087, 1e-6);
    EXPECT_EQ(name->text().toStdString(), "Kreis d = 1,000 m");
    // The aid offers no steel tubes and no diameter edit.
    EXPECT_FALSE(Kind<QRadioButton>(&w, "CheckRohrTyp2")->isVisibleTo(&w));
    EXPECT_FALSE(Kind<QLineEdit>(&w, "EditKreisD")->isVisibleTo(&w));
    Kind<QRadioButton>(&w, "CheckRohrTyp1")->click();
    Ersetze(kreisT, "0,1");
    EXPECT_NEAR(Zahl(a), 0.282743, 1e-6);
    EXPECT_NEAR(Zahl(i), 0.028981, 1e-6);
    EXPECT_EQ(name->text().toStdString(), "Rohr d = 1,000 m,  t = 0,100 m");

    // Rolled profiles from the program folder's table: the sheet starts on the first row.
    blaetter->setCurrentIndex(2);
    auto* liste = Kind<QListWidget>(&w, "ListeProfile");
    ASSERT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_NEAR(w.Werte().A, 28.48e-4, 0.1e-4);   // IPE 200 after the steel tables
    EXPECT_NEAR(w.Werte().I, 1943e-8, 3e-8);
    Kind<QRadioButton>(&w, "CheckSchwacheAchse")->click();
    EXPECT_NEAR(w.Werte().I, 142.4e-8, 0.3e-8);
    EXPECT_EQ(name->text().toStdString(), "Walzprofil IPE  200 (quer)");
    liste->setCurrentRow(1);
    EXPECT_NEAR(w.Werte().I, 2003e-8, 4e-8);        // HEB 200, weak axis

    // English, and back.
    fenster->BtnSpracheClick();
    EXPECT_EQ(w.windowTitle().toStdString(), "Input aid for stiffness values");
    EXPECT_EQ(blaetter->tabText(0).toStdString(), "Rectangle");
    EXPECT_EQ(name->text().toStdString(), "Rolled profile HEB  200(turned)");
    EXPECT_EQ(Kind<QPushButton>(&w, "BtnClose")->text().toStdString(), "Close");
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(w.grab().save(QString(ARTEFAKTE) + "/querschnittsformen.png"));
    fenster->BtnSpracheClick();
    EXPECT_EQ(w.windowTitle().toStdString(), "Eingabehilfe für Steifigkeitswerte");
    Kind<QPushButton>(&w, "BtnClose")->click();
    EXPECT_FALSE(w.isVisible());
}

// The linear-elastic page on the same shape sheets: its own sheets stand between them, radius
// and diameter follow each other, a steel tube fills the circle's edits, and what the page
// shows is read back from its controls unchanged.
TEST_F(QuerschnittsformenFenster, LinearseiteAufDenGleichenFormblaettern)
{
    StarteMitProfilen();
    TLinearSeite seite;
    auto* blaetter = Kind<QTabWidget>(&seite, "T1_Querschnittstyp");
    ASSERT_EQ(blaetter->count(), 5);
    const char* titel[] = {"Rechteck", "Kreis", "Plattenb.", "I-Profil", "Lin.-El."};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(blaetter->tabText(i).toStdString(), titel[i]) << i;

    blaetter->setCurrentIndex(LinBlatt::Kreis);
    auto* r = Kind<QLineEdit>(&seite, "EditKreisR");
    auto* d = Kind<QLineEdit>(&seite, "EditKreisD");
    Ersetze(r, "0,1");
    EXPECT_EQ(d->text().toStdString(), "0,2");
    Ersetze(d, "0,5");
    EXPECT_EQ(r->text().toStdString(), "0,25");
    EXPECT_NEAR(seite.Werte().A, M_PI * 0.0625, 1e-12);

    // Steel tube 114.3 mm: the thin wall of the first tube is not offered for it, so none is
    // chosen until the wall of 17.5 mm is.
    Kind<QRadioButton>(&seite, "CheckRohrTyp2")->click();
    auto* rohre = Kind<QComboBox>(&seite, "BoxDurchmesser");
    EXPECT_TRUE(rohre->isVisibleTo(&seite));
    EXPECT_FALSE(r->isVisibleTo(&seite));
    rohre->setCurrentIndex(37);
    emit rohre->activated(37);
    EXPECT_EQ(d->text().toStdString(), "0,1143");
    auto* t = Kind<QLineEdit>(&seite, "EditKreisT");
    EXPECT_EQ(t->text().toStdString(), "0");
    auto* waende = Kind<QComboBox>(&seite, "BoxWandstaerke");
    const std::vector<double> angeboten = Wandstaerken(37);
    ASSERT_EQ(waende->count(), static_cast<int>(angeboten.size()));
    const int wand = static_cast<int>(std::find(angeboten.begin(), angeboten.end(), 17.5) - angeboten.begin());
    ASSERT_LT(wand, waende->count());
    waende->setCurrentIndex(wand);
    emit waende->activated(wand);
    EXPECT_EQ(t->text().toStdString(), "0,0175");
    const LinearSeite s = seite.Seite();
    EXPECT_EQ(s.Rohr, RohrTyp::Stahlrohr);
    EXPECT_EQ(s.Durchmesser, 37);
    const double ri = 0.05715 - 0.0175;
    EXPECT_NEAR(seite.Werte().A, M_PI * (0.05715 * 0.05715 - ri * ri), 1e-12);

    // Shown on another page and read back from its controls after a typed modulus.
    TLinearSeite andere;
    andere.Zeige(s);
    Ersetze(Kind<QLineEdit>(&andere, "EditE"), "30000");
    LinearSeite erwartet = s;
    erwartet.E = "30000";
    EXPECT_EQ(andere.Seite(), erwartet);
    EXPECT_EQ(Kind<QTabWidget>(&andere, "T1_Querschnittstyp")->currentIndex(), LinBlatt::Kreis);
}

} // namespace
} // namespace rahmex::test
