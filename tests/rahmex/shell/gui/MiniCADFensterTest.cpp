// The Mini-CAD window driven as a user would: a tool, clicks on the drawing area, typed rows.
#include "HauptfensterFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include "platform/qt/FormRegister.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/TBeschriftungFrm.h"
#include "tests/gui/MausTreiber.h"

namespace rahmex::test {
namespace {

class MiniCADFenster : public HauptfensterTest {
protected:
    TBeschriftungFrm& Oeffnen()
    {
        Starte({SchreibeBeispiel()});
        Aktion("BtnBeschriftung")->trigger();
        auto* f = dynamic_cast<TBeschriftungFrm*>(Formulare().Suche("TBeschriftungFrm")->Fenster());
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(MiniCADOffen);
        EXPECT_EQ(rahmex::MiniCADFenster(), f);
        return *f;
    }
    void Klick(QPoint p)
    {
        testhilfe::MausTreiber m(*fenster->Paint);
        m.Bewegen(p).Druecken(p).Loslassen(p);
    }
    static void Tippe(QLineEdit* e, const char* text)
    {
        e->setText(text);
        emit e->textEdited(text);
    }
};

TEST_F(MiniCADFenster, LinieMitZweiKlicks)
{
    TBeschriftungFrm& f = Oeffnen();
    f.Werkzeugknopf(Modus::Linie)->click();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Linie);
    EXPECT_TRUE(f.Werkzeugknopf(Modus::Linie)->isChecked());
    EXPECT_TRUE(f.GroupBoxKoordinaten->isVisibleTo(&f));
    Klick({100, 100});
    EXPECT_FALSE(f.EditX(1)->text().isEmpty());
    Klick({200, 150});
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    EXPECT_EQ(BeschriftungsListe[0].Typ, BeschriftungsArt::Linie);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_FALSE(f.Werkzeugknopf(Modus::Linie)->isChecked());
    EXPECT_NE(Hinweis("BtnRueckgaengig").find(SprachText("Mini-CAD, Linie", "Mini-CAD, Line")), std::string::npos)
        << Hinweis("BtnRueckgaengig");
}

TEST_F(MiniCADFenster, SchliessenMitWerkzeugSetztModusZurueck)
{
    TBeschriftungFrm& f = Oeffnen();
    f.Werkzeugknopf(Modus::Pfeil)->click();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Pfeil);
    Klick({100, 100});
    Formulare().Suche("TBeschriftungFrm")->Schliesse();
    EXPECT_FALSE(MiniCADOffen);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    Klick({200, 150});
    EXPECT_TRUE(BeschriftungsListe.Leer());
}

TEST_F(MiniCADFenster, RechteckAusGetipptenZeilen)
{
    TBeschriftungFrm& f = Oeffnen();
    f.Werkzeugknopf(Modus::Rechteck)->click();
    Tippe(f.EditX(1), "1");
    Tippe(f.EditY(1), "1");
    Tippe(f.EditX(2), "3");
    Tippe(f.EditY(2), "2");
    Tippe(f.EditLinienbreite, "25");
    f.BtnOK->click();
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    const TBeschriftung& b = BeschriftungsListe[0];
    EXPECT_EQ(b.AnzPunkte, 4);
    EXPECT_EQ(b.xR[3], 3.0);
    EXPECT_EQ(b.yR[3], 2.0);
    EXPECT_EQ(b.Eigenschaften[3], 10);
    EXPECT_TRUE(f.EditX(1)->text().isEmpty());
    EXPECT_FALSE(f.GroupBoxKoordinaten->isVisibleTo(&f));
    // The order buttons follow the selection of annotations.
    BeschriftungsListe[0].Selected = true;
    fenster->AktualisiereAuswahlMenues();
    EXPECT_TRUE(f.BtnHintergrund->isEnabled());
    // The tick hides the annotations.
    f.CheckBeschriftung->click();
    EXPECT_EQ(IntEinstellungen[EinstPos::BeschriftungenSichtbar], 0);
}

} // namespace
} // namespace rahmex::test
