// Every kind of Mini-CAD annotation painted by Qt, unselected on the left and selected on the
// right; the picture is kept in the build tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <vector>

#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"
#include "rahmex/shell/ZeichneBeschriftungen.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

namespace BA = BeschriftungsArt;
constexpr platform::Farbe Dunkelblau = platform::RGB(0, 0, 128);

// One annotation in metres. Point p[k] goes to xR and yR at k + 1, because an annotation counts
// its points from 1.
struct Welt {
    int typ;
    std::vector<std::pair<double, double>> p;
    const char* txt = "";
};

// Runs without a main window: the view and the picture are local, only the annotation list and the
// settings are global. Three pixels are checked, the rest of the picture is for the eye.
TEST(BeschriftungsBild, AlleArtenMitUndOhneAuswahl)
{
    const int sichtbar = IntEinstellungen[EinstPos::BeschriftungenSichtbar];
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 1;
    TAusschnitt v;
    v.MeterProPixelX = v.MeterProPixelY = 0.02;
    v.UrsprungPixX = -20;
    v.UrsprungPixY = 380;
    const int breite = 800;
    for (int seite = 0; seite < 2; ++seite) {
        // 8 m at 0.02 m per pixel are 400 pixels, so the selected copies stand exactly half the
        // picture to the right. Schicht does not use x0; its two copies differ in height instead.
        const double x0 = 0.5 + 8.0 * seite;
        const std::vector<Welt> arten{
            {BA::Flaeche, {{x0, 5}, {x0 + 2, 5}, {x0 + 1, 6.5}}},
            {BA::Schicht, {{0, seite ? 0.1 : 7.4}, {0, seite ? -0.2 : 7.1}}},
            {BA::Linie, {{x0 + 2.5, 5}, {x0 + 4, 6.5}}},
            {BA::Pfeil, {{x0 + 4.5, 5}, {x0 + 6, 6.5}}},
            {BA::Text, {{x0, 4}}, "Text"},
            {BA::HoeheNN, {{x0 + 3, 4}}, "NHN"},
            {BA::MassHorizontal, {{x0, 2.5}, {x0 + 3, 2.5}, {x0 + 1, 3.2}}},
            {BA::MassVertikal, {{x0 + 4.5, 1}, {x0 + 4.5, 3}, {x0 + 5.5, 2}}},
            {BA::MassAusgerichtet, {{x0, 0.5}, {x0 + 3, 1.5}, {x0 + 0.5, 2.0}}},
        };
        for (const Welt& w : arten) {
            TBeschriftung& b = BeschriftungsListe.Add();
            b.Typ = w.typ;
            // A dimension line is entered with 4 points although only three are given here; the
            // fourth is not set by the test.
            b.AnzPunkte = IstMasslinie(w.typ) ? 4 : static_cast<int>(w.p.size());
            for (std::size_t k = 0; k < w.p.size(); ++k) {
                b.xR[static_cast<int>(k) + 1] = w.p[k].first;
                b.yR[static_cast<int>(k) + 1] = w.p[k].second;
            }
            b.txt = w.txt;
            b.Selected = seite == 1;
            b.Eigenschaften[1] = static_cast<int>(platform::RGB(255, 255, 204));
            b.Eigenschaften[2] = static_cast<int>(Dunkelblau);
            b.Eigenschaften[3] = 2;
            b.Eigenschaften[4] = static_cast<int>(platform::clBlack);
            b.Eigenschaften[5] = 10;
            // Uses the local view v, not the global Ausschnitt. The pixel checks below read the xI
            // and yI of the same annotations.
            BerechneBeschriftungsPunkte(b, v, breite);
        }
    }
    QImage bild = testhilfe::NeuesBild(breite, 400);
    testhilfe::Zeichne(bild, [&](platform::Canvas& c) { ZeichneBeschriftungen(c, 0, 0, breite, 400); });
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/beschriftungen.png"));

    // The middle of each line: in its colour on the left, red on the right.
    const TBeschriftung& links = BeschriftungsListe[2];
    // Nine kinds are added per side and Linie is the third, so its selected twin has index 9 + 2 =
    // 11. A kind added or moved in the list above shifts these indices.
    const TBeschriftung& rechts = BeschriftungsListe[11];
    EXPECT_TRUE(testhilfe::IstFarbe(bild, (links.xI[1] + links.xI[2]) / 2, (links.yI[1] + links.yI[2]) / 2, Dunkelblau));
    EXPECT_TRUE(testhilfe::IstFarbe(bild, (rechts.xI[1] + rechts.xI[2]) / 2, (rechts.yI[1] + rechts.yI[2]) / 2,
                                    platform::clRed));
    // The unselected area is filled.
    const TBeschriftung& flaeche = BeschriftungsListe[0];
    // Point 3 is the tip, 1.5 m or 75 pixels above the base. 20 pixels below it the area is about
    // 27 pixels wide, enough to miss the outline.
    EXPECT_TRUE(testhilfe::IstFarbe(bild, flaeche.xI[3], flaeche.yI[3] + 20, platform::RGB(255, 255, 204)));

    // The list and the setting outlive the test. The checks above are EXPECT, which do not leave
    // the function, so this is reached even when one fails.
    BeschriftungsListe.Clear();
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = sichtbar;
}

} // namespace
} // namespace rahmex::test
