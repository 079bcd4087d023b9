// The graphic print as the engineer runs it: results of a combination shown, Ctrl+P, PDF file,
// portrait, fitted to the page. The page is rendered from the PDF (poppler's tools) and looked
// at: the legends are as small as the other texts and inside the frame, and the whole view is
// printed, centred, not only the part of the view's height. The moments of a ten-storey frame of
// nine bays printed in portrait and landscape: every value of the drawing is on the page or
// counted in its legend.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "gui/MausTreiber.h"
#include "platform/core/DateiDialog.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/output/gui/TDrucken.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/gui/RechnungFixture.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex {
namespace {

// A word of the page with its box in points (pdftotext -bbox).
struct Wort {
    std::string text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double Hoehe() const { return y1 - y0; }
};

std::vector<Wort> WoerterDerSeite(const std::string& pdf)
{
    const std::string html = pdf + ".html";
    if (std::system(("pdftotext -bbox " + pdf + " " + html).c_str()) != 0) return {};
    QFile f(QString::fromStdString(html));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString inhalt = QString::fromUtf8(f.readAll());
    static const QRegularExpression muster(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Wort> w;
    for (auto it = muster.globalMatch(inhalt); it.hasNext();) {
        const auto m = it.next();
        w.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return w;
}

const Wort* Suche(const std::vector<Wort>& w, const std::string& text)
{
    for (const Wort& x : w)
        if (x.text == text) return &x;
    return nullptr;
}

class GrafikDruck : public test::RechnungsTest {
protected:
    void TearDown() override
    {
        if (Drucken1(*fenster).isVisible()) Drucken1(*fenster).close();
        EntferneDruckfenster();
        test::RechnungsTest::TearDown();
    }

    // The example frame calculated for a combination, its moments shown in the results window.
    void RechneKombination()
    {
        ZeigeKombination();
        ASSERT_TRUE(Rechne());
        ASSERT_EQ(LFKombiTitel, SprachText("LFK ", "LCC ") + "1: GZT 1,35/1,5");
        Aktion("mn_ErgGrafGesamt")->trigger();
        ASSERT_GT(ErgebnisAnzeige, 0);
    }

    // Ctrl+P, the PDF entry, portrait (or the format named), "an Seite anpassen" (or "Größe in cm",
    // 15 × 10), OK and the file's name.
    void DruckeHochformat(const std::string& pdf, const char* format = "Hochformat", bool anSeite = true)
    {
        ASSERT_EQ(Aktion("mn_GraphikDrucken")->shortcut(), QKeySequence("Ctrl+P"));
        Aktion("mn_GraphikDrucken")->trigger();
        TDrucken1& d = Drucken1(*fenster);
        ASSERT_TRUE(d.isVisible());
        auto* liste = d.findChild<QComboBox*>("WahlDrucker");
        liste->setCurrentIndex(liste->count() - 1);
        auto* hoch = d.findChild<QRadioButton*>(format);
        const QPoint p(6, hoch->height() / 2);
        testhilfe::MausTreiber(*hoch).Druecken(p).Loslassen(p);
        ASSERT_TRUE(hoch->isChecked());
        auto* groesse = d.findChild<QRadioButton*>(anSeite ? "SeiteRand" : "SeiteCM");
        testhilfe::MausTreiber(*groesse).Druecken(p).Loslassen(p);
        ASSERT_TRUE(groesse->isChecked());
        if (anSeite || AusschnittFest == 0) {
            // Fitted to the page, or following the model, the whole view is printed: the frame
            // bars lie at its edges.
            EXPECT_EQ(fenster->PanelDrucken[2]->x(), fenster->PaintBreite() - 3);
            EXPECT_EQ(fenster->PanelDrucken[3]->y(), fenster->PaintHoehe() - 3);
        }
        auto datei = std::make_unique<platform::ScriptedDateiDialog>();
        datei->Waehle(pdf);
        d.PdfDialog = std::move(datei);
        d.findChild<QPushButton*>("BtnOK")->click();
        ASSERT_TRUE(Drucken2().Ergebnis);
    }
};

TEST_F(GrafikDruck, HochformatAnSeiteMitKombinationUndLegende)
{
    RechneKombination();
    const std::filesystem::path ordner(ARTEFAKTE);
    std::filesystem::create_directories(ordner);
    const std::string pdf = (ordner / "grafikdruck_hochformat.pdf").string();
    std::filesystem::remove(pdf);
    DruckeHochformat(pdf);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::vector<Wort> w = WoerterDerSeite(pdf);
    const Wort* rahmex = Suche(w, "Rahmex");
    const Wort* datei = Suche(w, SprachText("Datei:", "File"));
    const Wort* kombi = Suche(w, SprachText("LFK", "LCC"));
    const Wort* legende = Suche(w, "HEA");
    ASSERT_TRUE(rahmex && datei && kombi && legende) << w.size() << " words";
    // The frame: between the header's program name and the footer's file line, as far from the
    // right edge of the page as the footer text is from the left one.
    const double links = datei->x0 - 5, rechts = 595.3 - links, oben = rahmex->y1, unten = datei->y0;
    for (const Wort* x : {kombi, legende}) {
        EXPECT_LT(x->Hoehe(), 2 * datei->Hoehe()) << x->text << " " << x->Hoehe();
        EXPECT_GT(x->Hoehe(), 0.5 * datei->Hoehe()) << x->text;
        EXPECT_GT(x->x0, links) << x->text;
        EXPECT_LT(x->x1, rechts) << x->text;
        EXPECT_GT(x->y0, oben) << x->text;
        EXPECT_LT(x->y1, unten) << x->text;
    }

    // Fitted to the page, the whole view is printed: the numbers of the diagram stand at both
    // columns, as far left of the page's middle as right of it (a two-column frame in the middle).
    const double mitte = 595.3 / 2, breite = rechts - links;
    double li = mitte, re = mitte;
    for (const Wort& x : w) {
        const bool zahl = x.text.find_first_of("0123456789") != std::string::npos;
        if (!zahl || x.y0 < oben || x.y1 > kombi->y0) continue;
        li = std::min(li, (x.x0 + x.x1) / 2);
        re = std::max(re, (x.x0 + x.x1) / 2);
    }
    EXPECT_LT(li, mitte - 0.3 * breite);
    EXPECT_GT(re, mitte + 0.3 * breite);
    EXPECT_NEAR(mitte - li, re - mitte, 0.1 * breite);

    // The page as a picture (300 dpi: 1 pt = 300/72 pixels) in the build folder.
    const std::string png = (ordner / "grafikdruck_hochformat").string();
    ASSERT_EQ(std::system(("pdftoppm -r 300 -png -singlefile " + pdf + " " + png).c_str()), 0);
    QImage seite(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(seite.isNull());
    const double k = 300.0 / 72.0;
    // Dark pixels in a box given in points: the first and the last row holding one.
    auto zeilen = [&](double x0, double x1, double y0, double y1) {
        std::pair<int, int> r{-1, -1};
        for (int y = static_cast<int>(y0 * k); y <= static_cast<int>(y1 * k); ++y)
            for (int x = static_cast<int>(x0 * k); x <= static_cast<int>(x1 * k); ++x)
                if (qGray(seite.pixel(x, y)) < 128) {
                    if (r.first < 0) r.first = y;
                    r.second = y;
                    break;
                }
        return r;
    };
    // Header: the underscores of "Pos: _____" end above the page number's capital, and the
    // line under the page number runs below its baseline.
    const Wort* pos = Suche(w, "_____");
    const Wort* nummer = Suche(w, SprachText("Seite:", "Page:"));
    ASSERT_TRUE(pos && nummer);
    const auto striche = zeilen(nummer->x1 + 12, pos->x1 - 1, pos->y0, nummer->y0 + 0.6 * nummer->Hoehe());
    const auto grossbuchstabe = zeilen(nummer->x0, nummer->x0 + 5, nummer->y0, nummer->y0 + 0.85 * nummer->Hoehe());
    ASSERT_GE(striche.second, 0);
    ASSERT_GE(grossbuchstabe.first, 0);
    EXPECT_LT(striche.second, grossbuchstabe.first);
    const auto linie = zeilen(nummer->x0 - 4, nummer->x0 - 2, nummer->y0, nummer->y1 + 6);
    EXPECT_GT(linie.first, grossbuchstabe.second + 1);
    // "Rahmex" and the version line apart.
    const Wort* version = Suche(w, "Version");
    ASSERT_NE(version, nullptr);
    EXPECT_GT(version->x0 - rahmex->x1, 3.0);
    // The setup is closed.
    EXPECT_FALSE(Drucken1(*fenster).isVisible());
}

// The program started with a ten-storey frame of nine bays.
class GrafikDruck10x9 : public GrafikDruck {
protected:
    std::string Modell() override
    {
        ProgrammVerzeichnis = Ordner();
        ErzeugeModellListen();
        StandardEinstellungen();
        NeuesModell();
        test::BaueGeschossrahmen(10, 9);
        const std::string datei = Ordner() + "Geschossrahmen.rxm";
        EXPECT_TRUE(SchreibeSystemDatei(datei));
        SetzeAllesZurueck();
        return datei;
    }
};

// F9, the moments in the view the program opens after it, then the page in portrait and in
// landscape: the values on the page (numbers with decimals inside the frame) and the count of
// its legend make every value of the drawing. The pages stay in the build folder.
TEST_F(GrafikDruck10x9, JederWertGedrucktOderGezaehlt)
{
    ASSERT_TRUE(Rechne());
    ErgGlobalFrm().findChild<QRadioButton*>("CheckMy")->click();
    QApplication::processEvents();
    platform::RecordingCanvas ansicht;
    const TMarkenbilanz b = ZeichneSystem(ansicht, 0, 0, fenster->PaintBreite(), fenster->PaintHoehe());
    const int alle = static_cast<int>(b.geschrieben.size()) + b.ausgelassen;
    ASSERT_GT(b.ausgelassen, 0) << "the view has no room for every value";
    std::cout << "[ view     ] " << fenster->PaintBreite() << " x " << fenster->PaintHoehe() << ": "
              << b.geschrieben.size() << " labels, " << b.ausgelassen << " left out\n";

    const std::filesystem::path ordner(ARTEFAKTE);
    std::filesystem::create_directories(ordner);
    static const std::regex wert("-?[0-9]+[.,][0-9]+"), zahl("[0-9]+");
    for (const char* format : {"Hochformat", "Querformat"}) {
        const std::string pdf = (ordner / ("grafikdruck_10x9_" + std::string(format) + ".pdf")).string();
        std::filesystem::remove(pdf);
        DruckeHochformat(pdf, format);
        const std::vector<Wort> w = WoerterDerSeite(pdf);
        const Wort* datum = Suche(w, SprachText("Datum", "Date"));
        const Wort* ergebnisse = Suche(w, SprachText("Ergebnisse:", "Results:"));
        ASSERT_TRUE(datum && ergebnisse) << format << ": " << w.size() << " words";
        int gedruckt = 0, ausgelassen = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (w[i].y0 < datum->y1 || w[i].y1 > ergebnisse->y0) continue;
            if (std::regex_match(w[i].text, wert)) ++gedruckt;
            if (i + 1 < w.size() && std::regex_match(w[i].text, zahl) &&
                (w[i + 1].text == SprachText("Werte", "values") || w[i + 1].text == SprachText("Wert", "value")))
                ausgelassen = std::stoi(w[i].text);
        }
        EXPECT_EQ(gedruckt + ausgelassen, alle) << format << ": " << gedruckt << " printed, " << ausgelassen
                                                << " counted as left out";
        std::cout << "[ pdf      ] " << format << ": " << gedruckt << " labels printed, " << ausgelassen
                  << " left out, of " << alle << '\n';
    }
}

// The size a word of the page prints at, points: its box across the text (the smaller side of a
// word of three characters or more, upright or turned) is Arial's cell, 1.117 of the size.
double Punkte(const Wort& w)
{
    return std::min(w.x1 - w.x0, w.y1 - w.y0) / 1.117;
}

// F9, the moments; then pages in portrait and landscape fitted to the page, in a size of 15 × 10
// cm, and of a view chosen by zooming in twice. The sizes read back from each PDF: every word of
// three characters or more inside the frame prints at 6 pt or more, the value labels at 6 pt, the
// line of the labels left out no smaller than the footer; every value is on the page or counted
// (zoomed in, the page shows the screen's part whole and more of the model around it).
TEST_F(GrafikDruck10x9, SchriftenAufDemPapierLesbar)
{
    ASSERT_TRUE(Rechne());
    ErgGlobalFrm().findChild<QRadioButton*>("CheckMy")->click();
    QApplication::processEvents();
    const std::filesystem::path ordner(ARTEFAKTE);
    std::filesystem::create_directories(ordner);
    static const std::regex wert("-?[0-9]+[.,][0-9]+"), zahl("[0-9]+");
    struct Fall {
        const char* name;
        const char* format;
        bool anSeite;
        bool gezoomt;
    };
    for (const Fall& fall : {Fall{"hoch", "Hochformat", true, false}, Fall{"quer", "Querformat", true, false},
                             Fall{"15x10", "Hochformat", false, false}, Fall{"gezoomt", "Hochformat", true, true}}) {
        if (fall.gezoomt) {
            fenster->BtnZoomInClick();
            fenster->BtnZoomInClick();
            QApplication::processEvents();
        }
        platform::RecordingCanvas ansicht;
        const TMarkenbilanz b = ZeichneSystem(ansicht, 0, 0, fenster->PaintBreite(), fenster->PaintHoehe());
        const int alle = static_cast<int>(b.geschrieben.size()) + b.ausgelassen;
        const std::string pdf = (ordner / ("grafikdruck_10x9_schriften_" + std::string(fall.name) + ".pdf")).string();
        std::filesystem::remove(pdf);
        DruckeHochformat(pdf, fall.format, fall.anSeite);
        const std::vector<Wort> w = WoerterDerSeite(pdf);
        const Wort* datum = Suche(w, SprachText("Datum", "Date"));
        const Wort* ergebnisse = Suche(w, SprachText("Ergebnisse:", "Results:"));
        const Wort* datei = Suche(w, SprachText("Datei:", "File"));
        ASSERT_TRUE(datum && ergebnisse && datei) << fall.name << ": " << w.size() << " words";
        int gedruckt = 0, ausgelassen = 0;
        double kleinste = 1e9, marke = 0, zeile = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (w[i].y0 < datum->y1 || w[i].y1 > ergebnisse->y0) continue;
            if (w[i].text.size() >= 3) kleinste = std::min(kleinste, Punkte(w[i]));
            if (std::regex_match(w[i].text, wert)) {
                ++gedruckt;
                marke = std::max(marke, Punkte(w[i]));
            }
            if (i + 1 < w.size() && std::regex_match(w[i].text, zahl) &&
                (w[i + 1].text == SprachText("Werte", "values") || w[i + 1].text == SprachText("Wert", "value"))) {
                ausgelassen = std::stoi(w[i].text);
                zeile = Punkte(w[i + 1]);
            }
        }
        EXPECT_GE(kleinste, 5.9) << fall.name;
        EXPECT_GE(marke, 5.9) << fall.name;
        EXPECT_LE(marke, 7.1) << fall.name;
        EXPECT_GE(zeile, Punkte(*datei) - 0.1) << fall.name << ": the line of the labels left out";
        if (fall.gezoomt) {
            EXPECT_GE(gedruckt + ausgelassen, alle) << fall.name;
        } else {
            EXPECT_EQ(gedruckt + ausgelassen, alle) << fall.name;
        }
        std::cout << "[ pdf      ] " << fall.name << ": labels " << marke << " pt, count line " << zeile
                  << " pt, footer " << Punkte(*datei) << " pt, smallest " << kleinste << " pt; " << gedruckt
                  << " printed, " << ausgelassen << " left out, of " << alle << " on the screen\n";
    }
}

} // namespace
} // namespace rahmex
