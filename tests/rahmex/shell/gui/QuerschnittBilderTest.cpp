/*
 * Draws one bar for each kind of cross-section into an image and checks the result by counting
 * pixels of the expected colours. A table gives type, shape and colours; a helper turns each row
 * into a section record, and the test places the sections on bars in two columns. One more bar
 * runs between two sections of different depth to check the tapering band. The model lists and
 * settings are global, and bars refer to nodes and sections by index, so the order of the table
 * and of the additions matters.
 */
#include "HauptfensterFixture.h"

#include <QDir>
#include <QImage>

#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

struct Bildfall {
    const char* name;
    int typ, form;
    // Compared exactly with the drawn pixels, so a change of the program's colours must be
    // repeated in the table.
    platform::Farbe band, bild; // colours of the band and of the picture (0: no picture)
};

// Every section type with its shapes, with dimensions by the section record's slots.
TQuerschnitt Querschnitt(const Bildfall& f)
{
    TQuerschnitt q;
    q.Name = f.name;
    q.Typ = f.typ;
    q.ExtraVar[QSForm::Slot] = f.form;
    auto& E = q.ExtraVar;
    // Common values for all types; the cases below overwrite only what their type needs.
    q.Breite = 0.3;
    q.Hoehe = 0.5;
    q.d1 = q.d2 = 0.05;
    q.As1 = q.As2 = 10;
    q.AsSeite = 4;
    q.TypR = 4;
    q.EI = 10;
    q.EA = 1000;
    switch (f.typ) {
    case QSTyp::Linear:
        if (f.form == 3) {
            E[16] = 0.8; E[17] = 0.15; E[18] = 0.2; E[19] = 0.35; E[21] = 0.4; E[22] = 0.1;
        } else if (f.form == 4) {
            E[16] = 0.24; E[17] = 0.23; E[18] = 12; E[19] = 0.012;
        } else if (f.form == 5) {
            // Only values and no outline, which is why the table expects no picture for this
            // shape.
            E[18] = 1e-4; E[21] = 6e-4; E[22] = 4e-4;
        } else {
            // Shapes 0, 1 and 2 end up here. E[17] = 0.5 gives the box its depth of 50 cm, against
            // 0.23 for the rolled profile above; the haunched bar relies on that difference.
            E[16] = f.form == 2 ? 0.25 : 0.3;
            E[17] = 0.5;
            E[18] = 0.04;
        }
        break;
    case QSTyp::Stahlbeton:
        // Shape 0 matches none of these lines and keeps 0.3 by 0.5; drawing it turns it into shape
        // 1, as the test checks.
        if (f.form == 2) { q.Breite = 0.3; E[18] = 0.1; }
        if (f.form == 3) { q.Breite = 0.8; q.Hoehe = 0.15; E[18] = 0.25; E[19] = 0.4; }
        if (f.form == 1) { E[18] = 0.1; E[19] = 0.2; }
        break;
    case QSTyp::Sektra2Datei: E[17] = 0.3; E[19] = 0.25; break;
    case QSTyp::Bemessung:
        E[16] = f.form == 2 ? 0.25 : 0.3;
        E[17] = 0.5;
        // Must follow the two assignments above, since it replaces their values for this shape.
        if (f.form == 3) { E[16] = 0.8; E[17] = 0.15; E[18] = 0.25; E[19] = 0.4; }
        q.TypR = 1;
        break;
    case QSTyp::SchleuderbetonTemp: q.Breite = 0.5; q.Hoehe = 0.4; E[16] = 0.2; q.As1 = 8003; q.As2 = 0; break;
    case QSTyp::Schleuderbeton:
        q.Breite = 0.5; q.Hoehe = 0.25;
        E[19] = 0.04; E[21] = 10; E[29] = 0.07; E[31] = 5; E[39] = 0.1; E[41] = 3;
        break;
    default: break;
    }
    return q;
}

constexpr platform::Farbe L = platform::RGB(153, 170, 255), LS = platform::RGB(119, 187, 255);
constexpr platform::Farbe B = platform::RGB(187, 187, 187), BS = platform::RGB(192, 192, 192);
// The test uses positions in this table: 1 is the box and 4 the rolled profile of the haunched
// bar, 6 the reinforced concrete without a shape. New rows belong at the end, and the placing of
// the haunched bar must then be checked.
const Bildfall faelle[] = {
    {"Linear Steifigkeiten", 1, 0, L, LS}, {"Linear Kasten", 1, 1, L, LS}, {"Linear Rohr", 1, 2, L, LS},
    {"Linear Plattenbalken", 1, 3, L, LS}, {"Linear Walzprofil", 1, 4, L, LS}, {"Linear Werte", 1, 5, L, 0},
    {"Stahlbeton ohne Form", 2, 0, B, BS}, {"Stahlbeton Rechteck", 2, 1, B, BS}, {"Stahlbeton Kreis", 2, 2, B, BS},
    {"Stahlbeton Plattenbalken", 2, 3, B, BS}, {"Sektra2-Datei", 3, 0, platform::RGB(187, 204, 187), 0},
    {"Bemessung Rechteck", 4, 1, platform::RGB(204, 204, 221), platform::RGB(204, 204, 255)},
    {"Bemessung Kreis", 4, 2, platform::RGB(204, 204, 221), platform::RGB(204, 204, 255)},
    {"Bemessung Plattenbalken", 4, 3, platform::RGB(204, 204, 221), platform::RGB(204, 204, 255)},
    {"Schleuderbeton Brand", 5, 0, platform::RGB(221, 187, 187), platform::RGB(204, 170, 170)},
    {"Schleuderbeton", 6, 0, platform::RGB(221, 204, 170), platform::RGB(204, 187, 153)},
};

// Bands and pictures of every section type on bars of two columns, and a haunched bar; the
// legend lists them, the sections of the selected haunched bar in red. Kept as a picture.
TEST_F(HauptfensterTest, QuerschnittsbaenderUndBilderJedesTyps)
{
    StandardEinstellungen();
    SetzeStandardFarben();
    IntEinstellungen[EinstPos::Querschnittsgrafik] = 3;
    IntEinstellungen[EinstPos::QuerschnittsbildGroesse] = 200;
    // The grid is hidden so that its lines do not run through the picture.
    IntEinstellungen[EinstPos::RasterSichtbar] = 0;
    const int n = static_cast<int>(std::size(faelle));
    for (int i = 0; i < n; ++i) {
        QSListe.Add() = Querschnitt(faelle[i]);
        // Nine bars per column, 2.5 apart: i = 10 gives x = 6 and y = -2.5, the second place of
        // the right column.
        const double x = i < 9 ? 0.0 : 6.0, y = -2.5 * (i % 9);
        TKnoten& a = KnotenListe.Add();
        a.xReal = x;
        a.yReal = y;
        TKnoten& e = KnotenListe.Add();
        e.xReal = x + 4.0;
        e.yReal = y;
        TStab& s = NeuerStab(StabListe);
        // Each bar adds two nodes of its own, so bar i owns nodes 2i and 2i + 1; bar 3 has 6 and
        // 7. This holds only if the lists start empty.
        s.KnA = 2 * i;
        s.KnE = 2 * i + 1;
        s.QNrA = s.QNrE = i;
    }
    // The haunched bar from the 50 cm box to the 23 cm rolled profile, selected.
    TKnoten& a = KnotenListe.Add();
    a.xReal = 6.0;
    // The right column ends with i = 15 at y = -15, so -17.5 is the next free place.
    a.yReal = -2.5 * 7;
    TKnoten& e = KnotenListe.Add();
    e.xReal = 10.0;
    e.yReal = -2.5 * 7;
    TStab& voute = NeuerStab(StabListe);
    voute.KnA = 2 * n;
    voute.KnE = 2 * n + 1;
    voute.QNrA = 1;
    voute.QNrE = 4;
    voute.Selected = true;

    const int w = 1100, h = 1500;
    // Fits the whole model into the image; the same w and h go to the drawing, so the nodes' pixel
    // positions used below match the image.
    ZoomeGesamtsystem(0, 0, w, h);
    QImage bild = testhilfe::NeuesBild(w, h);
    testhilfe::Zeichne(bild, [&](platform::Canvas& c) { ZeichneSystem(c, 0, 0, w, h); });
    QDir().mkpath(ARTEFAKTE);
    // Saved before the colours are checked, so the picture is there to look at when a check fails.
    ASSERT_TRUE(bild.save(QString(ARTEFAKTE) + "/querschnitte_baender_bilder.png"));

    for (const Bildfall& f : faelle) {
        EXPECT_GT(testhilfe::Anzahl(bild, f.band), 50) << f.name;
        if (f.bild) {
            EXPECT_GT(testhilfe::Anzahl(bild, f.bild), 20) << f.name;
        }
    }
    // The reinforced-concrete section without a shape became a rectangle.
    EXPECT_EQ(QSListe[6].ExtraVar[QSForm::Slot], 1.0);
    // The haunched band is deeper at its start than at its end.
    const TKnoten& va = KnotenListe[2 * n];
    const TKnoten& ve = KnotenListe[2 * n + 1];
    // Depth of the band in one pixel column: counts the pixels in either of two blues within 80
    // rows above and below the bar's axis.
    auto tiefe = [&](int x) {
        int d = 0;
        for (int y = va.yPix - 80; y <= va.yPix + 80; ++y)
            d += testhilfe::IstFarbe(bild, x, y, L) || testhilfe::IstFarbe(bild, x, y, platform::RGB(170, 204, 255));
        return d;
    };
    // Measured 5 pixels inside each end; the margin of 10 pixels keeps small drawing differences
    // from passing as a taper.
    EXPECT_GT(tiefe(va.xPix + 5), tiefe(ve.xPix - 5) + 10);
}

} // namespace
} // namespace rahmex::test
