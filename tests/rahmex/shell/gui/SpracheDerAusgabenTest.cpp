// The program's language in what its outputs show: the print dialog of the picture viewer and the
// load caption of the results drawing, at a fresh English start and after language switches.
#include "RechnungFixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/QtCanvas.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "sektra2/analyses/gui/TDrucken.h"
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

} // namespace
} // namespace rahmex::test
