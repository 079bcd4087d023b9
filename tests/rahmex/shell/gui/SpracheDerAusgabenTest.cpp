// The program's language and the model's name in what its outputs show: the print dialog of the
// picture viewer, the load caption of the results drawing, the results and load-case windows, at a
// fresh English start and after language switches; the file a picture's print names.
#include "RechnungFixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/QtCanvas.h"
#include "rahmex/input/gui/TLastfallFrm.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/sections/gui/Materialauswahl.h"
#include "sektra2/analyses/Seitenrahmen.h"
#include "sektra2/analyses/gui/TDrucken.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/TAuswahlMat.h"
#include "tavolo/Fensterexporte.h"
#include "tests/gui/Mitschrift.h"

namespace rahmex::test {
namespace {

using SpracheDerAusgaben = RechnungsTest;

struct Druckdialogtexte {
    std::string titel, rand, randzahl, hochformat, abbrechen;
    bool operator==(const Druckdialogtexte&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Druckdialogtexte& t)
{
    return o << '"' << t.titel << "\", \"" << t.rand << "\", \"" << t.randzahl << "\", \"" << t.hochformat << "\", \""
             << t.abbrechen << '"';
}

// The picture of the main view in the viewer, its print button: the texts of the print dialog
// that opens (empty when none opens).
Druckdialogtexte DruckdialogDesBildes(TGraphEingabe& h)
{
    h.Aktion("mn_BildMetafile")->trigger();
    QPointer<QWidget> bild;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
    Druckdialogtexte t;
    if (!bild) return t;
    QTimer::singleShot(0, [&t] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        t = {d->windowTitle().toStdString(), d->findChild<QLabel*>("Label2")->text().toStdString(),
             d->findChild<QLineEdit*>("TextRand")->text().toStdString(),
             d->findChild<QRadioButton*>("Hochformat")->text().toStdString(),
             d->findChild<QPushButton*>("BtnEsc")->text().toStdString()};
        d->reject();
    });
    bild->findChild<QToolButton*>("BtnPrint")->click();
    bild->close();
    return t;
}

// A fresh start runs in English: the viewer's print dialog speaks English with decimal points;
// after a switch German with decimal commas, and after the switch back English again.
TEST_F(SpracheDerAusgaben, DruckdialogDesBildbetrachtersInDerSprache)
{
    // As the section library registers its print when it loads.
    RegistriereDruckfunktionen(&DruckeText, &DruckeMetaFileFuer);
    ASSERT_TRUE(SpracheEnglisch);
    const Druckdialogtexte englisch{"Print graphic", "cm border", "1.0", "Portrait", "Cancel"};
    EXPECT_EQ(DruckdialogDesBildes(*fenster), englisch);
    fenster->BtnSpracheClick();
    EXPECT_EQ(DruckdialogDesBildes(*fenster),
              (Druckdialogtexte{"Grafik drucken", "cm Rand", "1,0", "Hochformat", "Abbrechen"}));
    fenster->BtnSpracheClick();
    EXPECT_EQ(DruckdialogDesBildes(*fenster), englisch);
    RegistriereDruckfunktionen(nullptr, nullptr);
}

// The texts of the results drawing as the view draws them.
std::vector<std::string> Zeichnungstexte(TGraphEingabe& h)
{
    QImage bild(h.PaintBreite(), h.PaintHoehe(), QImage::Format_RGB32);
    QPainter p(&bild);
    platform::QtCanvas c(p);
    testhilfe::Mitschrift m(c);
    ZeichneSystem(m, 0, 0, bild.width(), bild.height());
    std::vector<std::string> t;
    for (const auto& k : m.Beschriftet()) t.push_back(k.text);
    return t;
}

// The text that starts with `anfang`, else empty.
std::string TextMit(const std::vector<std::string>& texte, const std::string& anfang)
{
    for (const std::string& t : texte)
        if (t.rfind(anfang, 0) == 0) return t;
    return {};
}

// A run in German, then the language switch: the load caption under the quantity line of the
// legend goes to English with it (also in a later redraw), and back.
TEST_F(SpracheDerAusgaben, LastzeileDerLegendeWechseltMit)
{
    if (SpracheEnglisch) fenster->BtnSpracheClick();
    ASSERT_TRUE(Rechne());
    ErgGlobalFrm().Element<QRadioButton>("CheckMy")->click();
    QApplication::processEvents();
    const std::string deutsch = TextMit(Zeichnungstexte(*fenster), "Belastung aus den Lastfällen: LF");
    ASSERT_FALSE(deutsch.empty());
    fenster->BtnSpracheClick();
    fenster->NeuZeichnen();
    const std::vector<std::string> englisch = Zeichnungstexte(*fenster);
    EXPECT_TRUE(TextMit(englisch, "Belastung").empty());
    std::string erwartet = deutsch.substr(std::string("Belastung aus den Lastfällen: ").size());
    for (std::size_t p = 0; (p = erwartet.find("LF", p)) != std::string::npos;) erwartet.replace(p, 2, "LC");
    EXPECT_EQ(TextMit(englisch, "Loadcases: "), "Loadcases: " + erwartet);
    fenster->BtnSpracheClick();
    EXPECT_EQ(TextMit(Zeichnungstexte(*fenster), "Belastung"), deutsch);
}

// A run in German with the results window open on the moments, then on the deformed shape: after
// each language switch its title line and the slider's caption are in the new language at once,
// before any click.
TEST_F(SpracheDerAusgaben, ErgebnisfensterWechseltTitelUndRegler)
{
    if (SpracheEnglisch) fenster->BtnSpracheClick();
    ASSERT_TRUE(Rechne());
    Aktion("mn_ErgGrafGesamt")->trigger();
    TErgGlobalFrm& f = ErgGlobalFrm();
    ASSERT_TRUE(f.isVisible());
    auto titel = [&] { return f.Element<QLabel>("LabelBeschriftung")->text().toStdString(); };
    auto regler = [&] { return f.Element<QLabel>("LabelSkalierung")->text().toStdString(); };
    struct Fall {
        const char* knopf;
        std::string titelDe, titelEn, reglerDe, reglerEn;   // the caption's start
    };
    for (const Fall& k : {Fall{"CheckMy", "Biegemoment in kNm", "Bending Moment kNm", "Skalierung auf ", "Scale to "},
                          Fall{"CheckW", "Verformung in mm", "Deformation mm", "Verformung x ", "Deformation x "}}) {
        SCOPED_TRACE(k.knopf);
        f.Element<QRadioButton>(k.knopf)->click();
        EXPECT_EQ(titel(), k.titelDe);
        EXPECT_EQ(regler().rfind(k.reglerDe, 0), 0u) << regler();
        fenster->BtnSpracheClick();
        EXPECT_EQ(titel(), k.titelEn);
        EXPECT_EQ(regler().rfind(k.reglerEn, 0), 0u) << regler();
        fenster->BtnSpracheClick();
        EXPECT_EQ(titel(), k.titelDe);
        EXPECT_EQ(regler().rfind(k.reglerDe, 0), 0u) << regler();
    }
}

// The combination "GZT 1,35/1,5" chosen in the load-case window in German: after the language
// switch its label, its entry and the load case's entry are English, and the label the results'
// load titles read too; the choice and the current load case stay.
TEST_F(SpracheDerAusgaben, LastfallfensterWechseltKombinationstexte)
{
    if (SpracheEnglisch) fenster->BtnSpracheClick();
    ZeigeKombination();
    Aktion("mn_AnzeigeLF")->trigger();
    TLastfallFrm& f = LastfallFrm();
    ASSERT_TRUE(f.isVisible());
    auto* label = f.findChild<QLabel*>("LabelLFK");
    auto* lf = f.findChild<QListWidget*>("ListboxLF");
    auto* lfk = f.findChild<QListWidget*>("ListBoxLFK");
    ASSERT_TRUE(label && lf && lfk && lf->count() > 0 && lfk->count() > 0);
    EXPECT_EQ(label->text().toStdString(), "LFK 1: GZT 1,35/1,5");
    EXPECT_EQ(lfk->item(0)->text().toStdString().rfind("LFK 1 : ", 0), 0u) << lfk->item(0)->text().toStdString();
    EXPECT_EQ(lf->item(0)->text().toStdString().rfind("1,35 * LF1", 0), 0u) << lf->item(0)->text().toStdString();
    const int aktuell = AktLastfallNr;
    fenster->BtnSpracheClick();
    EXPECT_EQ(label->text().toStdString(), "LCC 1: GZT 1,35/1,5");
    EXPECT_EQ(LabelLFKBeschriftung(), "LCC 1: GZT 1,35/1,5");
    EXPECT_EQ(lfk->item(0)->text().toStdString().rfind("LCC 1 : ", 0), 0u) << lfk->item(0)->text().toStdString();
    EXPECT_EQ(lf->item(0)->text().toStdString().rfind("1.35 * LC1", 0), 0u) << lf->item(0)->text().toStdString();
    EXPECT_TRUE(lf->item(0)->isSelected());
    EXPECT_TRUE(LFKombiListe[0].Anzeige);
    EXPECT_EQ(AktLastfallNr, aktuell);
    fenster->BtnSpracheClick();
    EXPECT_EQ(label->text().toStdString(), "LFK 1: GZT 1,35/1,5");
    f.close();
}

// The example open, then File > New: the material picture of the unnamed model, printed, proposes
// no file of the model before and its page names none; before New it names the example's.
TEST_F(SpracheDerAusgaben, MaterialbildDesNeuenModellsNenntKeineAlteDatei)
{
    RegistriereDruckfunktionen(&DruckeText, &DruckeMetaFileFuer);   // as the section library does
    struct Druck {
        std::string vorschlag, datei;
    };
    auto drucke = [&] {
        Druck d;
        BetonBaustoff();
        ImModalenFenster<sektra2::TAuswahlMat>(&AuswahlMat, "mn_Baustoffe", "BtnClose", [&](sektra2::TAuswahlMat& m) {
            auto* l = m.findChild<QListWidget*>("MaterialListe");
            ASSERT_TRUE(l && l->count() > 0);
            l->item(0)->setSelected(true);
            m.findChild<QPushButton*>("BtnBild")->click();
            QPointer<QWidget> bild;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
            ASSERT_TRUE(bild);
            QTimer::singleShot(0, [&d] {
                sektra2::TDrucken1* t = sektra2::Drucken1();
                d.vorschlag = std::filesystem::path(t->PdfDatei).filename().string();
                d.datei = sektra2::SeitenkopfFuer(sektra2::DruckModus::MetaFile, "", "", 1, sektra2::DruckMetaFileDatei).Datei;
                t->BtnEsc->click();
            });
            bild->findChild<QToolButton*>("BtnPrint")->click();
            bild->close();
        });
        return d;
    };
    const Druck beispiel = drucke();
    EXPECT_EQ(beispiel.vorschlag, "Stahlrahmen.pdf");
    EXPECT_EQ(beispiel.datei, "Stahlrahmen.rxm");
    Aktion("mn_Neu")->trigger();
    ASSERT_EQ(fenster->windowTitle().toStdString(), "Rahmex - [noname]");
    const Druck neu = drucke();
    EXPECT_EQ(neu.vorschlag, "noname.pdf");
    EXPECT_EQ(neu.datei, "");
    RegistriereDruckfunktionen(nullptr, nullptr);
}

} // namespace
} // namespace rahmex::test
