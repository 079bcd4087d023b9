// The dialog "DXF-Datei importieren" driven through the main window as a user would; the preview
// is kept as a picture in the build tree.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <string>

#include "platform/qt/PaintSurface.h"
#include "rahmex/input/gui/TImportDXF.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellPruefung.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/HauptfensterFixture.h"

namespace rahmex::test {
namespace {

std::string Paar(int code, const std::string& wert) { return std::to_string(code) + "\n" + wert + "\n"; }

// A DXF file of two polylines: a closed rectangle of 4 by 3 with a half circle on its top edge
// (bulge 1 from (4,3) to (0,3): counter-clockwise, so the arc rises above the rectangle) and an
// open line of two segments, besides a LINE that is not read.
std::string Zeichnung()
{
    std::string t = Paar(0, "SECTION") + Paar(2, "ENTITIES");
    t += Paar(0, "LWPOLYLINE") + Paar(8, "Rahmen") + Paar(100, "AcDbPolyline") + Paar(90, "4") + Paar(70, "1") +
         Paar(10, "0") + Paar(20, "0") + Paar(10, "4") + Paar(20, "0") + Paar(10, "4") + Paar(20, "3") +
         Paar(42, "1") + Paar(10, "0") + Paar(20, "3");
    t += Paar(0, "LWPOLYLINE") + Paar(100, "AcDbPolyline") + Paar(90, "3") + Paar(70, "0") + Paar(10, "6") +
         Paar(20, "0") + Paar(10, "8") + Paar(20, "2") + Paar(10, "10") + Paar(20, "0");
    t += Paar(0, "LINE") + Paar(10, "0") + Paar(20, "0") + Paar(11, "9") + Paar(21, "9");
    return t + Paar(0, "ENDSEC") + Paar(0, "EOF");
}

void Schreibe(const std::string& datei, const std::string& inhalt)
{
    QFile f(QString::fromStdString(datei));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt.data(), static_cast<qint64>(inhalt.size()));
}

void ImDialog(std::function<void(TImportDXF&)> schritte)
{
    QTimer::singleShot(0, [schritte] {
        TImportDXF& d = ImportDXF();
        schritte(d);
        if (d.isVisible()) d.reject();
    });
}

// Red pixels of the preview (the chains).
int Rot(const QImage& b)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor c = b.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return n;
}

class ImportDXFTest : public HauptfensterTest {
protected:
    void Starte()
    {
        HauptfensterTest::Starte({SchreibeBeispiel()});
        auto d = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
        dxf = d.get();
        ImportDXF().OpenDialogDXF = std::move(d);
    }
    platform::ScriptedDateiDialog* dxf = nullptr;
};

TEST_F(ImportDXFTest, PolylinienAlsStabzuege)
{
    Starte();
    const std::string datei = Ordner() + "plan.dxf";
    Schreibe(datei, Zeichnung());
    dxf->Waehle(datei);
    const int knoten = KnotenListe.Count(), staebe = StabListe.Count();
    QSListe.Add().Name = "Rohr";
    ASSERT_TRUE(Aktion("ImportDXF1")->isEnabled());

    bool gesehen = false;
    ImDialog([&](TImportDXF& d) {
        gesehen = d.isVisible();
        EXPECT_EQ(d.windowTitle().toStdString(), "Import of DXF-File");
        EXPECT_EQ(d.BtnDatei2->text().toStdString(), "Open DXF");
        const QRect schirm = d.screen()->availableGeometry();
        EXPECT_TRUE(schirm.contains(d.frameGeometry()));
        ASSERT_EQ(d.ComboQuerschnitte->count(), 2);
        EXPECT_EQ(d.ComboQuerschnitte->itemText(1).toStdString(), "2 - Rohr");
        EXPECT_EQ(d.ComboQuerschnitte->currentIndex(), 0);
        EXPECT_FALSE(d.EditX->isEnabled());

        d.BtnDatei2->click();
        EXPECT_EQ(d.EditDXFFile->text().toStdString(), datei);
        EXPECT_EQ(dxf->Aufrufe().at(0).Filter, "DXF-Dateien (*.dxf)|*.dxf|alle Dateien (*.*)|*.*");
        // 4 + 9 + 1 points of the closed polyline with its half circle, 3 of the open one.
        EXPECT_EQ(d.Zustand().Punkte.Anzahl(), 17);
        // Centred: the middle of x 0 .. 10 and y 0 .. 5 (the top of the half circle).
        EXPECT_EQ(d.EditX->text().toStdString(), "5");
        EXPECT_EQ(d.EditY->text().toStdString(), "2.5");
        d.EditScale->setText("2");
        EXPECT_EQ(d.EditX->text().toStdString(), "10");
        EXPECT_EQ(d.EditY->text().toStdString(), "5");

        d.resize(700, 600);
        QApplication::processEvents();
        const QImage bild = d.PaintDXF->Puffer().copy(0, 0, d.PaintDXF->width(), d.PaintDXF->height());
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/dxf_vorschau.png"));
        EXPECT_GT(Rot(bild), 200);

        // Offsets by hand: centring off frees them.
        d.CheckZentrieren->click();
        EXPECT_TRUE(d.EditX->isEnabled());
        d.EditX->setText("-100");
        d.EditY->setText("0");
        d.ComboQuerschnitte->setCurrentIndex(1);
        d.BtnInfo4->click();
        d.BtnOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    Aktion("ImportDXF1")->trigger();
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0].rfind("Imports polylines from a dxf-file", 0), 0u);

    // The closed chain meets its start again: the merge leaves 13 + 3 new nodes, and 13 + 2 new bars.
    EXPECT_EQ(KnotenListe.Count(), knoten + 16);
    ASSERT_EQ(StabListe.Count(), staebe + 15);
    const TStab& s = StabListe[staebe];
    EXPECT_EQ(s.QNrA, 1);
    EXPECT_NEAR(s.LGes, 8.0, 1e-12);
    const TKnoten& a = KnotenListe[s.KnA];
    EXPECT_NEAR(a.xReal, 100.0, 1e-12);
    EXPECT_NEAR(a.yReal, 0.0, 1e-12);
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty());
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "1 x Undo: Import DXF-File");
    EXPECT_EQ(AusschnittFest, 0);
}

// A damaged file gives its message and no points; Import then asks for a file; Cancel changes
// nothing. The language switch reaches the dialog.
TEST_F(ImportDXFTest, BeschaedigteDateiUndAbbrechen)
{
    Starte();
    const std::string datei = Ordner() + "kaputt.dxf";
    std::string text = Zeichnung();
    text.replace(text.find("90\n4\n"), 5, "90\n1000000000\n");
    Schreibe(datei, text);
    dxf->Waehle(datei);
    dxf->Waehle(Ordner() + "fehlt.dxf");
    const int knoten = KnotenListe.Count();
    ImDialog([&](TImportDXF& d) {
        d.BtnDatei2->click();
        EXPECT_EQ(d.Zustand().Punkte.Anzahl(), 0);
        d.BtnDatei2->click();
        d.BtnOK->click();
        EXPECT_TRUE(d.isVisible());
        d.BtnEsc->click();
        EXPECT_FALSE(d.isVisible());
    });
    Aktion("ImportDXF1")->trigger();
    EXPECT_EQ(KnotenListe.Count(), knoten);
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"The DXF-file kaputt.dxf is damaged (line 5).",
                                                         "The file fehlt.dxf is not existing!",
                                                         "Please choose a DXF-file with polylines or lines!"}));

    fenster->BtnSpracheClick();
    EXPECT_EQ(ImportDXF().windowTitle().toStdString(), "DXF-Datei importieren");
    EXPECT_EQ(ImportDXF().BtnEsc->text().toStdString(), "Abbrechen");
}

// Without a section the command refuses before showing the dialog.
TEST_F(ImportDXFTest, OhneQuerschnittKeinDialog)
{
    Starte();
    QSListe.Clear();
    bool gezeigt = false;
    ImDialog([&](TImportDXF& d) { gezeigt = d.isVisible(); });
    Aktion("ImportDXF1")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Please define a cross section for creating beams first!"}));
}

} // namespace
} // namespace rahmex::test
