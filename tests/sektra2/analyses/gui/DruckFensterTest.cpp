#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFrame>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "Rechteck30x50.h"
#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Picture.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/analyses/Sektra2Drucklayout.h"
#include "sektra2/analyses/Seitenrahmen.h"
#include "sektra2/analyses/gui/Druckauftraege.h"
#include "sektra2/editor/Materialgesetzbild.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/analyses/gui/TDrucken.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TAnsicht.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2::test {
namespace {

// Pages of a PDF file written by Qt.
int PdfSeiten(const std::string& datei)
{
    std::ifstream f(datei, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string t = s.str();
    if (t.rfind("%PDF", 0) != 0) return -1;
    const std::regex seite("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(t.begin(), t.end(), seite), std::sregex_iterator()));
}

class DruckFensterT : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        platform::SetzeProgrammOrdner(ordner_.path().toStdString() + "/");
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
        ErzeugeFenster();
        ASSERT_TRUE(GraphEingabe());
    }
    void TearDown() override
    {
        GibFensterFrei();
        GibDruckpaarFrei();
        SetzeEditorZurueck();
        SetzeSektra2Zurueck();
        platform::SetzeProgrammOrdner("");
    }
    std::string Pdf(const char* name) const { return ordner_.filePath(name).toStdString(); }
    static TDrucken1* AufPdf(const std::string& datei, int modus)
    {
        TDrucken1* d = Drucken1();
        // The user names the file in the save dialog.
        auto dialog = std::make_unique<platform::ScriptedDateiDialog>();
        dialog->Waehle(datei);
        d->PdfDialog = std::move(dialog);
        d->SetzeModus(modus);
        d->show();
        d->WahlDrucker->setCurrentIndex(d->WahlDrucker->count() - 1);
        return d;
    }
    // The user cancels the file dialog of "Print to file"; it keeps what it was asked.
    static platform::ScriptedDateiDialog& AbgebrochenerPdfDialog(TDrucken1& d)
    {
        auto abbrechen = std::make_unique<platform::ScriptedDateiDialog>();
        abbrechen->Abbrechen();
        platform::ScriptedDateiDialog& a = *abbrechen;
        d.PdfDialog = std::move(abbrechen);
        return a;
    }
    static bool ImBildschirm(const QWidget& w)
    {
        return QGuiApplication::primaryScreen()->availableGeometry().contains(w.frameGeometry());
    }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};

private:
    QTemporaryDir ordner_;
};

TEST_F(DruckFensterT, EinstellungenAusDemFensterregister)
{
    for (int i = 0; i < 3; ++i) LastListe.Add().N = -10.0 * (i + 1);
    AktLast = &LastListe[0];
    GraphEingabe()->SetzeLastfaelle();
    const platform::Formular* f = Formulare().Suche("TAnsicht");
    ASSERT_TRUE(f && f->Gebaut());
    auto* a = qobject_cast<TAnsicht*>(f->Fenster());
    ASSERT_TRUE(a);
    a->show();
    QApplication::processEvents();
    EXPECT_TRUE(ImBildschirm(*a));
    EXPECT_EQ(a->windowTitle().toStdString(), "Einstellungen");
    EXPECT_EQ(a->Seiten->count(), 4);

    // A bad integer changes nothing and keeps the dialog open.
    a->CheckKnoten->setChecked(true);
    a->BreiteTxt->setText("8OO");
    a->BtnOK->click();
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "'8OO' ist kein gültiger Integerwert");
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(Einstellungen[EditorPos::Punktnummern], 0);

    // Load case 2 becomes the current one, in the editor's box as well.
    a->BreiteTxt->setText("800");
    a->UpDownLast->setValue(2);
    a->BtnOK->click();
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(AktLastfallNr, 1);
    EXPECT_EQ(AktLast, &LastListe[1]);
    EXPECT_EQ(GraphEingabe()->ComboLF->currentIndex(), 1);
    EXPECT_EQ(Einstellungen[EditorPos::Punktnummern], 1);

    // The defaults, then Cancel: the defaults stay.
    a->show();
    EXPECT_TRUE(a->CheckKnoten->isChecked());
    a->CheckRasterEin->setChecked(false);
    EXPECT_FALSE(a->RasterText->isEnabled());
    a->Button1->click();
    EXPECT_FALSE(a->CheckKnoten->isChecked());
    EXPECT_TRUE(a->RasterText->isEnabled());
    a->BtnEsc->click();
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(Einstellungen[EditorPos::Punktnummern], 0);

    // Colour 3 opens on red and lowers panel 3 only.
    QColor start;
    AnsichtFarbwahl = [&](QColor& c) {
        start = c;
        return false;
    };
    a->PanelClick(3);
    EXPECT_EQ(start, QColor(255, 0, 0));
    EXPECT_EQ(a->Panel[3]->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(a->Panel[2]->frameShadow(), QFrame::Raised);
    AnsichtFarbwahl = nullptr;

    WechsleSprache();
    EXPECT_EQ(a->windowTitle().toStdString(), "Settings");
    EXPECT_EQ(a->Button1->text().toStdString(), "Load default settings");
    WechsleSprache();
}

// The line above the settings in English, by the language method and for each kind of job.
TEST_F(DruckFensterT, EinstellungszeileEnglisch)
{
    SpracheEnglisch = true;
    TDrucken1* d = Drucken1();
    d->WechselSprache();
    EXPECT_EQ(d->Label1->text().toStdString(), "The graphic is printed with following settings");
    for (const auto& [modus, text] : {std::pair{0, "The graphic is printed with following settings"},
                                      std::pair{4, "The text is printed with following settings"}}) {
        d->SetzeModus(modus);
        d->show();
        EXPECT_EQ(d->Label1->text().toStdString(), text) << modus;
        d->hide();
    }
    SpracheEnglisch = false;
}

TEST_F(DruckFensterT, DruckEinstellungPrueftRandUndBleibtOffen)
{
    TDrucken1* d = AufPdf(Pdf("rand.pdf"), 4);
    QApplication::processEvents();
    EXPECT_TRUE(ImBildschirm(*d));
    EXPECT_EQ(d->windowTitle().toStdString(), "Text drucken");
    EXPECT_TRUE(d->UpDown2->isEnabled());
    d->TextRand->setText("0,49");
    d->BtnOKClick();
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Der Rand muss größer als 0,5 cm sein !");
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->Gedruckt);
    // "von links" switches to the size in cm.
    d->HorLinks->click();
    EXPECT_TRUE(d->SeiteCM->isChecked());
    EXPECT_TRUE(d->TextGrX->isEnabled());
    EXPECT_TRUE(d->TextAbstandX->isEnabled());
    d->hide();
}

TEST_F(DruckFensterT, ZweiseitigerTextAlsPdf)
{
    DruckText.clear();
    for (int i = 1; i <= 80; ++i) DruckText += "Zeile " + std::to_string(i) + "\r\n";
    DruckTitel = "Bericht";
    const std::string pdf = Pdf("text.pdf");
    TDrucken1* d = AufPdf(pdf, 4);
    d->UpDown2->setValue(10);
    d->BtnOKClick();
    EXPECT_TRUE(d->Gedruckt);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(DruckText.empty());
    EXPECT_EQ(PdfSeiten(pdf), 2);
}

TEST_F(DruckFensterT, QuerschnittsbildAlsPdf)
{
    BaustoffListe.Clear();
    auto beton = std::make_unique<TMaterial>(iterquer::Beton17());
    beton->Name = "C";
    beton->EModul = 30000.0;
    BaustoffListe.Add(std::move(beton));
    auto g = std::make_unique<TGruppe>();
    int n = 0;
    for (auto [y, z] : {std::pair{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}}) {
        g->NrPkt[static_cast<std::size_t>(++n)] = PktListe.Count();
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    g->NrPkt[0] = n;
    g->Schliessen();
    GruppenListe.Add(std::move(g));
    for (double y : {-0.1, 0.1}) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = 0.2;
        p.Flaeche = 3.14;
        p.BewGr = 1;
    }
    AktLast->My = 80.0;
    AktLast->N = -300.0;
    ErgebnisVorhanden = true;
    ErgebnisWerte[4] = {0, 30.0, 0, 0};
    ErgebnisWerte[5] = {0, -1.0, 2.0, 10.0};
    ErgebnisWerte[6] = {0, -3.0, 1.0, 0.5};
    NulllinieY0 = 0.5;
    NulllinieZ0 = 0.1;
    const std::string pdf = Pdf("bild.pdf");
    bool gedruckt = false;
    QTimer::singleShot(0, [&] {
        TDrucken1* d = AufPdf(pdf, 0);
        EXPECT_EQ(d->Modus(), 0);
        EXPECT_EQ(d->windowTitle().toStdString(), "Grafik drucken");
        EXPECT_FALSE(d->UpDown2->isEnabled());
        d->BtnOKClick();
        gedruckt = d->Gedruckt;
    });
    GraphEingabe()->DruckeQuerschnittClick();
    QApplication::processEvents();
    EXPECT_TRUE(gedruckt);
    EXPECT_EQ(PdfSeiten(pdf), 1);
}

TEST_F(DruckFensterT, DruckInDateiFragtNachDemNamenUndErsetztErstAmEnde)
{
    DruckText = "Zeile 1\r\nZeile 2\r\n";
    DruckTitel = "Bericht";
    const std::string pdf = Pdf("bericht");   // no extension: ".pdf" is added
    {
        std::ofstream alt(pdf + ".pdf");
        alt << "alte Datei";
    }
    TDrucken1* d = Drucken1();
    d->SetzeModus(4);
    d->show();
    d->WahlDrucker->setCurrentIndex(d->WahlDrucker->count() - 1);
    // Cancelled in the save dialog: nothing printed, the dialog stays, the old file is kept.
    platform::ScriptedDateiDialog* a = &AbgebrochenerPdfDialog(*d);
    d->BtnOK->click();
    ASSERT_EQ(a->Aufrufe().size(), 1u);
    EXPECT_EQ(a->Aufrufe()[0].Titel, "In Datei drucken");
    EXPECT_EQ(a->Aufrufe()[0].DefaultExt, "pdf");
    EXPECT_EQ(a->Aufrufe()[0].FileName, "noname.pdf");   // the section's name
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->Gedruckt);
    std::ifstream alt(pdf + ".pdf");
    std::string inhalt((std::istreambuf_iterator<char>(alt)), {});
    EXPECT_EQ(inhalt, "alte Datei");
    // Named: the new file replaces the old one, no temporary file is left beside it.
    auto waehlen = std::make_unique<platform::ScriptedDateiDialog>();
    waehlen->Waehle(pdf);
    d->PdfDialog = std::move(waehlen);
    d->BtnOK->click();
    EXPECT_TRUE(d->Gedruckt);
    EXPECT_EQ(d->PdfDatei, pdf + ".pdf");
    EXPECT_EQ(PdfSeiten(pdf + ".pdf"), 1);
    EXPECT_EQ(QDir(QString::fromStdString(pdf).section('/', 0, -2)).entryList({"bericht*"}, QDir::Files).size(), 1);
    EXPECT_TRUE(dialoge.Texte().empty());
}

// A canvas on an image that keeps the cell height (pixels) of every text it writes.
class Zeilenhoehen : public platform::QtCanvas {
public:
    using platform::QtCanvas::QtCanvas;
    void Text(int x, int y, std::string_view t) override
    {
        texte.emplace_back(std::string(t), TextGroesse(t).cy);
        platform::QtCanvas::Text(x, y, t);
    }
    std::vector<std::pair<std::string, int>> texte;
};

// The material law's picture printed from the viewer: the axis numbers in the diagram's font on
// the page, as large as its other texts (before, they took the page header's font scaled down
// with the picture: 0.6 pt). The page is kept as a picture of the build's artefacts.
TEST_F(DruckFensterT, MaterialgesetzGedrucktMitLesbarenAchsenzahlen)
{
    TMaterial& m = BaustoffListe.Add();
    m.Name = "B500";
    m.Typ = Materialgesetz::Linear;
    m.EModul = 200000.0;
    Einstellungen[EditorPos::BildBreite] = 800;
    Einstellungen[EditorPos::BildHoehe] = 600;
    Einstellungen[EditorPos::Schriftgroesse] = 12;
    const platform::Picture bild = ZeichneMaterialgesetz({1});
    DruckMetaFile = &bild;
    TDrucken1* d = AufPdf(Pdf("material.pdf"), DruckModus::MetaFile);
    const std::optional<DruckLayout> l = d->PruefeEingaben();
    ASSERT_TRUE(l);
    d->BtnOK->click();
    EXPECT_TRUE(d->Gedruckt);
    EXPECT_EQ(PdfSeiten(Pdf("material.pdf")), 1);

    // The page as the job draws it, on an image of a quarter of the printer's resolution.
    const int dpi = l->DruckAufloesung > 0 ? static_cast<int>(l->DruckAufloesung * 600) : 1200;
    QImage seite(2480, 3508, QImage::Format_RGB32);
    seite.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    seite.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    seite.fill(Qt::white);
    Zeilenhoehen c;
    {
        QPainter p(&seite);
        p.scale(2480.0 / (dpi * 8.27), 2480.0 / (dpi * 8.27));
        c.Binde(&p);
        DruckeMetaFileSeite(c, *l, bild, "16.12.2026");
        c.Binde(nullptr);
    }
    DruckMetaFile = nullptr;
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(seite.save(QString(ARTEFAKTE) + "/materialgesetz_druck.png"));
    // Axis numbers ("100", "-200", ...) against the legend's "Eps [mm/m]": at least half as high.
    int zahl = 0, achse = 0;
    for (const auto& [t, h] : c.texte) {
        if (t == "Eps [mm/m]") achse = h;
        if (!zahl && !t.empty() && t.find_first_not_of("-0123456789.") == std::string::npos) zahl = h;
    }
    ASSERT_GT(achse, 0);
    EXPECT_GT(zahl, achse / 2) << zahl << " against " << achse;
}

// A picture of another program's file, printed from the viewer: the footer names that file, not
// the section's, and "Print to file" proposes its name; for a file not named yet (a new model)
// neither names the section's file or any other.
TEST_F(DruckFensterT, BildEinerFremdenDateiNenntDieseImFuss)
{
    QuerschnittDateiName = "/irgendwo/Stuetze B3.qsk";
    struct Fall {
        const char* datei;
        const char* fuss;
        const char* vorschlag;
    };
    for (const Fall f : {Fall{"/modelle/Halle.rxm", "Datei: Halle.rxm", "Halle.pdf"}, Fall{"", "Datei: ", "noname.pdf"}}) {
        SCOPED_TRACE(f.datei);
        const platform::Picture bild(400, 100);
        std::vector<std::string> texte;
        std::string vorschlag;
        QTimer::singleShot(0, [&] {
            TDrucken1* d = Drucken1();
            const std::optional<DruckLayout> l = d->PruefeEingaben();
            ASSERT_TRUE(l);
            QImage seite(800, 1100, QImage::Format_RGB32);
            Zeilenhoehen c;
            {
                QPainter p(&seite);
                c.Binde(&p);
                DruckeMetaFileSeite(c, *l, *DruckMetaFile, "16.12.2026", DruckMetaFileDatei);
                c.Binde(nullptr);
            }
            for (const auto& t : c.texte) texte.push_back(t.first);
            d->WahlDrucker->setCurrentIndex(d->WahlDrucker->count() - 1);
            platform::ScriptedDateiDialog* a = &AbgebrochenerPdfDialog(*d);
            d->BtnOK->click();
            if (!a->Aufrufe().empty()) vorschlag = a->Aufrufe()[0].FileName;
            d->BtnEsc->click();
        });
        EXPECT_EQ(DruckeMetaFileFuer(&bild, f.datei), 2);
        EXPECT_NE(std::find(texte.begin(), texte.end(), f.fuss), texte.end());
        EXPECT_EQ(std::find(texte.begin(), texte.end(), "Datei: Stuetze B3.qsk"), texte.end());
        EXPECT_EQ(vorschlag, f.vorschlag);
        EXPECT_FALSE(DruckMetaFileDatei);
    }
    // Without a named file the section's file, as before.
    EXPECT_EQ(SeitenkopfFuer(DruckModus::MetaFile, "", "16.12.2026", 1).Datei, "Stuetze B3.qsk");
    EXPECT_EQ(SeitenkopfFuer(DruckModus::MetaFile, "", "16.12.2026", 1, std::string("C:\\x\\Halle.rxm")).Datei,
              "Halle.rxm");
}

// "Print to file" proposes the section's name, in the folder of the last file.
TEST_F(DruckFensterT, DruckInDateiSchlaegtDenQuerschnittVor)
{
    QuerschnittDateiName = "/irgendwo/Stuetze B3.qsk";
    TDrucken1* d = Drucken1();
    d->SetzeModus(4);
    d->show();
    d->WahlDrucker->setCurrentIndex(d->WahlDrucker->count() - 1);
    platform::ScriptedDateiDialog* a = &AbgebrochenerPdfDialog(*d);
    d->BtnOK->click();
    ASSERT_EQ(a->Aufrufe().size(), 1u);
    EXPECT_EQ(a->Aufrufe()[0].FileName, "Stuetze B3.pdf");
    d->hide();
}

TEST_F(DruckFensterT, ExporteOhneFensterErzeugenDasPaarEinmal)
{
    GibFensterFrei();
    TDrucken1* erstes = nullptr;
    std::string titel;
    QTimer::singleShot(0, [&] {
        erstes = Drucken1();
        titel = erstes->windowTitle().toStdString();
        erstes->BtnEsc->click();
    });
    EXPECT_EQ(DruckeText("Zeile\r\n", "Titel"), 0);
    EXPECT_EQ(titel, "Text drucken");
    EXPECT_EQ(DruckText, "Zeile\r\n");   // cancelled: nothing printed

    // The picture printed through the same pair; the result is 2 all the same.
    platform::Picture bild(400, 100);
    const std::string pdf = Pdf("bild3.pdf");
    TDrucken1* zweites = nullptr;
    bool gedruckt = false;
    QTimer::singleShot(0, [&] {
        zweites = AufPdf(pdf, 3);
        zweites->BtnOKClick();
        gedruckt = zweites->Gedruckt;
    });
    EXPECT_EQ(DruckeMetaFile(&bild), 2);
    EXPECT_EQ(erstes, zweites);
    EXPECT_TRUE(gedruckt);
    EXPECT_EQ(PdfSeiten(pdf), 1);
}

} // namespace
} // namespace sektra2::test
