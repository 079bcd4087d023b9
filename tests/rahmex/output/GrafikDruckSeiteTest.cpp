// The printed page of a dense results drawing: the moments of a ten-storey frame of nine bays
// after "Zoom all" in a drawing area of 1600 × 1000 (or 900 × 640), printed on an A4 sheet at
// 600 dpi fitted to the page in portrait and landscape, in both languages, in a size of 15 × 10
// cm, and with a view chosen by zooming. The page's own texts are read: every value label of the
// drawing is either written on the page or counted in the page's legend; every text prints at a
// readable size whatever the window's and the page's size. Drawing a page leaves the settings,
// the main window's view and its status bar as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Picture.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/output/GrafikDruck.h"
#include "rahmex/output/GrafikDrucklayout.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tests/rahmex/output/A4Seite.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

constexpr int ansichtB = 1600, ansichtH = 1000;

struct Fall {
    const char* name;
    bool hoch;
    bool englisch;
    bool anSeite = true;          // else "Größe in cm", 15 × 10
    double zoom = 0;              // a chosen view: "Zoom all" scaled by it about its centre
    int breite = ansichtB, hoehe = ansichtH;   // the drawing area
    int schrift = 0;              // the drawing's font size (0: the default, 8), the edge rulers shown
};

class Druckseite10x9 : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        sektra2::SetzeSektra2Zurueck();
        FrischesProgramm();
        SpracheEnglisch = GetParam().englisch ? 1 : 0;
        if (GetParam().schrift > 0) {
            IntEinstellungen[EinstPos::Schriftgroesse] = GetParam().schrift;
            IntEinstellungen[EinstPos::Randmassstab] = 1;
        }
        BaueGeschossrahmen(10, 9);
        ASSERT_TRUE(RechneModell());
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
    }

    // F9, moments, "Zoom all" (then the chosen zoom) in the drawing area f.
    void ZeigeMomente(Zeichenflaeche& f) { ZeigeMomente(f, GetParam().zoom); }
    void ZeigeMomente(Zeichenflaeche& f, double zoom)
    {
        AusschnittFest = 0;
        ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
        if (zoom > 0) {
            AusschnittFest = 1;
            ZoomeMitFaktor(f.bild, 0, 0, zoom, f.PaintBreite(), f.PaintHoehe());
        }
        LastenAnzeigen = false;
        TErgebnisOptionen o;
        CheckAusgabe(o);
    }

    DrucklayoutErgebnis Layout() const
    {
        GrafikDruckEinstellungen e;
        e.anSeite = GetParam().anSeite;
        return PruefeDrucklayout(e, A4(GetParam().hoch));
    }
};

// Value labels written: a number with its decimals (node and bar numbers have none).
int Werte(const platform::RecordingCanvas& c)
{
    static const std::regex wert(" *-?[0-9]+[.,][0-9]+ *");
    int n = 0;
    for (const platform::Zeichenbefehl& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text && std::regex_match(b.text, wert)) ++n;
    return n;
}

// The count of the legend's line of the labels left out (0 without that line).
int AusgelasseneLautLegende(const platform::RecordingCanvas& c)
{
    static const std::regex zeile("([0-9]+) (Werte? ohne Platz nicht beschriftet|values? not labelled for lack of room).*");
    for (const platform::Zeichenbefehl& b : c.Befehle()) {
        std::smatch m;
        if (b.art == platform::Zeichenbefehl::Art::Text && std::regex_match(b.text, m, zeile)) return std::stoi(m[1]);
    }
    return 0;
}

TEST_P(Druckseite10x9, JederWertGedrucktOderGezaehlt)
{
    // F9, moments, "Zoom all": the screen writes some labels and counts the rest.
    Zeichenflaeche f(GetParam().breite, GetParam().hoehe);
    ZeigeMomente(f);
    const int alle = Werte(f.bild) + AusgelasseneLautLegende(f.bild);
    ASSERT_GT(AusgelasseneLautLegende(f.bild), 0) << "the screen has no room for every value";

    const DrucklayoutErgebnis r = Layout();
    ASSERT_TRUE(r.layout) << r.meldung;
    Druckerseite seite;
    const TMarkenbilanz b = DruckeGrafikSeite(seite, *r.layout, A4(GetParam().hoch).breitePixel,
                                              A4(GetParam().hoch).hoehePixel, GetParam().breite, GetParam().hoehe, {});
    const int gedruckt = Werte(seite), ausgelassen = AusgelasseneLautLegende(seite);
    EXPECT_EQ(gedruckt, static_cast<int>(b.geschrieben.size()));
    EXPECT_EQ(ausgelassen, b.ausgelassen);
    // Zoomed in, the page shows the screen's part whole and more of the model: its own labels are
    // the whole, no fewer than the screen's.
    if (GetParam().zoom <= 0 || GetParam().zoom >= 1) {
        EXPECT_EQ(gedruckt + ausgelassen, alle) << gedruckt << " printed, " << ausgelassen << " counted as left out";
    } else {
        EXPECT_GE(gedruckt + ausgelassen, alle) << gedruckt << " printed, " << ausgelassen << " counted as left out";
    }
    EXPECT_GT(gedruckt, 0);
    std::cout << "[ page     ] " << GetParam().name << ": " << gedruckt << " labels printed, " << ausgelassen
              << " left out, of " << alle << " on the screen\n";
}

class GanzeRahmenDruckseite10x9 : public Druckseite10x9 {};

// A view zoomed in a little, printed: the page shows the whole frame, so that every value of the
// drawing after "Zoom all" is printed or counted, those of the outer columns whose ordinates
// reach beyond the page's picture too (counted where they find no place on it).
TEST_P(GanzeRahmenDruckseite10x9, JederWertGedrucktOderGezaehlt)
{
    Zeichenflaeche ganz(GetParam().breite, GetParam().hoehe);
    ZeigeMomente(ganz, 0);
    const int alle = Werte(ganz.bild) + AusgelasseneLautLegende(ganz.bild);
    Zeichenflaeche f(GetParam().breite, GetParam().hoehe);
    ZeigeMomente(f);
    const DrucklayoutErgebnis r = Layout();
    ASSERT_TRUE(r.layout) << r.meldung;
    Druckerseite seite;
    const TMarkenbilanz b = DruckeGrafikSeite(seite, *r.layout, A4(GetParam().hoch).breitePixel,
                                              A4(GetParam().hoch).hoehePixel, GetParam().breite, GetParam().hoehe, {});
    EXPECT_EQ(Werte(seite), static_cast<int>(b.geschrieben.size()));
    EXPECT_EQ(AusgelasseneLautLegende(seite), b.ausgelassen);
    EXPECT_EQ(Werte(seite) + AusgelasseneLautLegende(seite), alle)
        << Werte(seite) << " printed, " << AusgelasseneLautLegende(seite) << " counted as left out";
}

// A text with the size it prints at, points.
struct GedruckterText {
    std::string text;
    double punkte;
};

// The texts of c, their font sizes taken at faktor.
void Texte(const platform::RecordingCanvas& c, double faktor, std::vector<GedruckterText>& t)
{
    double punkte = 0;
    for (const platform::Zeichenbefehl& b : c.Befehle()) {
        if (b.art == platform::Zeichenbefehl::Art::Schrift) punkte = b.schrift.groesse * faktor;
        if (b.art == platform::Zeichenbefehl::Art::Text && b.text.find_first_not_of(' ') != std::string::npos)
            t.push_back({b.text, punkte});
    }
}

// Every text of the page prints at 6 pt or more: the value labels at 6 pt (the next whole size
// above where whole points miss it), the legends over the drawing and the line of the labels left
// out no smaller than the footer's 8 pt; the same in every window and on every page. The picture
// of the view, played at skala onto a page of 600 pixels per inch, writes its texts in points at
// 96 pixels per inch of the picture; the page writes its own in points.
TEST_P(Druckseite10x9, JedeSchriftLesbar)
{
    Zeichenflaeche f(GetParam().breite, GetParam().hoehe);
    ZeigeMomente(f);
    const DrucklayoutErgebnis r = Layout();
    ASSERT_TRUE(r.layout) << r.meldung;
    Druckerseite seite;
    std::vector<GedruckterText> texte;
    DruckeGrafikSeite(seite, *r.layout, A4(GetParam().hoch).breitePixel, A4(GetParam().hoch).hoehePixel,
                      GetParam().breite, GetParam().hoehe, {},
                      [&](const platform::Picture& bild, platform::Canvas&, double skala, int, int) {
                          Texte(bild, skala * 96.0 / 600.0, texte);
                      });
    Texte(seite, 1.0, texte);
    static const std::regex wert(" *-?[0-9]+[.,][0-9]+ *");
    double zeile = 0, fuss = 0, kleinste = 1e9, marke = 0;
    int marken = 0;
    for (const GedruckterText& x : texte) {
        kleinste = std::min(kleinste, x.punkte);
        if (x.text.find(SprachText("ohne Platz", "lack of room")) != std::string::npos) zeile = x.punkte;
        if (x.text.starts_with(SprachText("Datei: ", "File :"))) fuss = x.punkte;
        if (std::regex_match(x.text, wert)) {
            ++marken;
            marke = std::max(marke, x.punkte);
            EXPECT_GE(x.punkte, 6.0) << x.text;
        }
    }
    ASSERT_GT(marken, 0);
    EXPECT_GE(kleinste, 6.0);
    EXPECT_LE(marke, 7.0);
    EXPECT_EQ(fuss, 8.0);
    EXPECT_GE(zeile, fuss) << "the line of the labels left out";
    std::cout << "[ sizes    ] " << GetParam().name << ": smallest " << kleinste << " pt, labels " << marke
              << " pt, count line " << zeile << " pt, footer " << fuss << " pt\n";
}

// A chosen view fills the page's graphic: the part of the view the screen shows is printed whole
// about its centre at the scale that fits it into the graphic, and the room beside it shows the
// model around it. The nodes' span on the screen, as a share of the screen's part in the
// graphic's proportions around the view, is the share of the graphic the drawing's lines reach
// across at least (not a third of it in the screen's shape).
class GewaehlteDruckseite10x9 : public Druckseite10x9 {};

TEST_P(GewaehlteDruckseite10x9, FuelltDieGrafik)
{
    Zeichenflaeche f(GetParam().breite, GetParam().hoehe);
    ZeigeMomente(f);
    const DrucklayoutErgebnis r = Layout();
    ASSERT_TRUE(r.layout) << r.meldung;
    const Rechteck umriss = Druckbild(*r.layout, GetParam().breite, GetParam().hoehe);
    int kl = 1 << 30, ko = kl, kr = -kl, ku = -kl;
    for (const auto& k : KnotenListe) {
        kl = std::min(kl, k->xPix), kr = std::max(kr, k->xPix);
        ko = std::min(ko, k->yPix), ku = std::max(ku, k->yPix);
    }
    const double knotenBreit = std::min(1.0, static_cast<double>(kr - kl) / umriss.breite);
    const double knotenHoch = std::min(1.0, static_cast<double>(ku - ko) / umriss.hoehe);
    Druckerseite seite;
    double l = 1e9, o = 1e9, re = -1e9, u = -1e9;
    DruckeGrafikSeite(seite, *r.layout, A4(GetParam().hoch).breitePixel, A4(GetParam().hoch).hoehePixel,
                      GetParam().breite, GetParam().hoehe, {},
                      [&](const platform::Picture& bild, platform::Canvas&, double skala, int dx, int dy) {
                          for (const platform::Zeichenbefehl& b : bild.Befehle()) {
                              if (b.art != platform::Zeichenbefehl::Art::Linie) continue;
                              for (std::size_t i = 0; i + 1 < b.z.size(); i += 2) {
                                  const double x = dx + skala * std::clamp(b.z[i], 0, bild.Breite());
                                  const double y = dy + skala * std::clamp(b.z[i + 1], 0, bild.Hoehe());
                                  l = std::min(l, x), re = std::max(re, x), o = std::min(o, y), u = std::max(u, y);
                              }
                          }
                      });
    const Rechteck g = Grafikrechteck(*r.layout);
    const double breit = (re - l) / g.breite, hoch = (u - o) / g.hoehe;
    EXPECT_GE(breit, knotenBreit - 0.01);
    EXPECT_GE(hoch, knotenHoch - 0.01);
    std::cout << "[ share    ] " << GetParam().name << ": lines across " << breit << " × " << hoch
              << " of the graphic, the nodes " << knotenBreit << " × " << knotenHoch << '\n';
}

// The cause of texts too small to read was the page's picture in the window's pixels: a view that
// follows the model prints the same page, texts, sizes and places, from a drawing area of any size.
class FensterDruckseite10x9 : public Druckseite10x9 {};

TEST_P(FensterDruckseite10x9, GleicheSeiteAusJedemFenster)
{
    std::vector<std::pair<std::string, std::vector<int>>> erste;
    for (const auto& [breite, hoehe] : {std::pair{1600, 1000}, std::pair{900, 640}, std::pair{2400, 1400}}) {
        Zeichenflaeche f(breite, hoehe);
        ZeigeMomente(f);
        const DrucklayoutErgebnis r = Layout();
        ASSERT_TRUE(r.layout) << r.meldung;
        Druckerseite seite;
        std::vector<std::pair<std::string, std::vector<int>>> texte;
        DruckeGrafikSeite(seite, *r.layout, A4(GetParam().hoch).breitePixel, A4(GetParam().hoch).hoehePixel, breite,
                          hoehe, {}, [&](const platform::Picture& bild, platform::Canvas&, double, int, int) {
                              int groesse = 0;
                              for (const platform::Zeichenbefehl& b : bild.Befehle()) {
                                  if (b.art == platform::Zeichenbefehl::Art::Schrift) groesse = b.schrift.groesse;
                                  if (b.art != platform::Zeichenbefehl::Art::Text) continue;
                                  std::vector<int> z = b.z;
                                  z.push_back(groesse);
                                  texte.emplace_back(b.text, z);
                              }
                          });
        ASSERT_FALSE(texte.empty());
        if (erste.empty()) erste = texte;
        EXPECT_TRUE(texte == erste) << breite << " x " << hoehe << ": " << texte.size() << " texts, "
                                    << erste.size() << " from 1600 x 1000";
    }
}

INSTANTIATE_TEST_SUITE_P(A4, FensterDruckseite10x9,
                         ::testing::Values(Fall{"Hochformat", true, false}, Fall{"Groesse15x10", false, true, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// The main window's drawing area with its status bar.
class MitStatuszeile : public Zeichenflaeche {
public:
    using Zeichenflaeche::Zeichenflaeche;
    void StatusText(int feld, const std::string& text) override { status.push_back(std::to_string(feld) + text); }
    std::vector<std::string> status;
};

// Drawing a page hands the drawing its view and its labels' size: while it draws (whenever it
// measures a text) and afterwards the labels' size setting and the main window's view are as
// they were, the status bar is not written, and the stored pixel positions are the main window's.
TEST_P(Druckseite10x9, EinstellungenAnsichtUndStatuszeileBleiben)
{
    MitStatuszeile f(GetParam().breite, GetParam().hoehe);
    ZeigeMomente(f);
    f.status.clear();
    const int groesse = IntEinstellungen[EinstPos::ErgebnisSchriftgroesse];
    const TAusschnitt ansicht = Ausschnitt;
    auto positionen = [] {
        std::vector<platform::Punkt> p;
        for (const auto& k : KnotenListe) p.push_back({k->xPix, k->yPix});
        return p;
    };
    const std::vector<platform::Punkt> pixel = positionen();
    int messungen = 0, verstellt = 0;
    const tavolo::Textmass mass = [&](const platform::Schrift& s, std::string_view text) {
        ++messungen;
        if (IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] != groesse || !(Ausschnitt == ansicht) ||
            positionen() != pixel)
            ++verstellt;
        return platform::GeschaetzteTextGroesse(s, 96, text);
    };
    const DrucklayoutErgebnis r = Layout();
    ASSERT_TRUE(r.layout) << r.meldung;
    Druckerseite seite;
    DruckeGrafikSeite(seite, *r.layout, A4(GetParam().hoch).breitePixel, A4(GetParam().hoch).hoehePixel,
                      GetParam().breite, GetParam().hoehe, {}, {}, mass);
    EXPECT_GT(messungen, 0);
    EXPECT_EQ(verstellt, 0) << "of " << messungen << " texts measured";
    EXPECT_EQ(IntEinstellungen[EinstPos::ErgebnisSchriftgroesse], groesse);
    EXPECT_TRUE(Ausschnitt == ansicht);
    EXPECT_TRUE(f.status.empty()) << f.status.front();
    EXPECT_TRUE(positionen() == pixel);
}

INSTANTIATE_TEST_SUITE_P(A4, Druckseite10x9,
                         ::testing::Values(Fall{"Hochformat", true, false}, Fall{"Querformat", false, false},
                                           Fall{"Portrait", true, true}, Fall{"Landscape", false, true},
                                           Fall{"Groesse15x10", true, false, false},
                                           Fall{"GewaehltGanz", false, false, true, 1.25},
                                           Fall{"Hineingezoomt", true, false, true, 0.5},
                                           Fall{"Fenster900x640", false, true, true, 0, 900, 640},
                                           Fall{"Randmassstab", false, false, true, 0, ansichtB, ansichtH, 8},
                                           Fall{"KleineSchrift", true, true, true, 0, ansichtB, ansichtH, 4}),
                         [](const auto& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(A4, GanzeRahmenDruckseite10x9,
                         ::testing::Values(Fall{"Hochformat080", true, false, true, 0.8},
                                           Fall{"Hochformat090", true, false, true, 0.9},
                                           Fall{"Hochformat095", true, false, true, 0.95},
                                           Fall{"Querformat080", false, false, true, 0.8}),
                         [](const auto& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(A4, GewaehlteDruckseite10x9,
                         ::testing::Values(Fall{"GewaehltGanz", false, false, true, 1.25},
                                           Fall{"Hineingezoomt", true, false, true, 0.5},
                                           Fall{"HineingezoomtQuer", false, true, true, 0.4, 900, 640}),
                         [](const auto& i) { return std::string(i.param.name); });

// The labels' size on a page whose picture prints its texts at faktor of their size: the label
// font of a size s is Arial in a cell of trunc(1.5 s) pixels at 96 per inch, round(cell · 72 /
// (96 · 1.117)) points, the smallest s that prints at 6 pt or more (5: cell 7, 5 pt; 6: cell 9,
// 6 pt; 11: cell 16, 11 pt; 12: cell 18, 12 pt; 2: cell 3, 2 pt; 3: cell 4, 3 pt).
TEST(Markengroesse, SechsPunktAufDemPapier)
{
    struct Zeile {
        double faktor;
        int erwartet;
    };
    for (const Zeile& z : {
             Zeile{1.0, 6},    // 96 pixels per inch of paper: 6 pt
             Zeile{1.2, 5},    // 5 pt · 1.2 = 6 pt
             Zeile{0.5, 12},   // 11 pt · 0.5 = 5.5 pt is too small
             Zeile{2.0, 3},    // 2 pt · 2 = 4 pt is too small
         })
        EXPECT_EQ(Markengroesse(z.faktor), z.erwartet) << z.faktor;
}

} // namespace
} // namespace rahmex::test
