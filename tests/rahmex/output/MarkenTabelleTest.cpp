// The value labels of the moments right after F9, over a table of frames (linear storey frames of
// 3 × 3 to 20 × 10, a hall of 2 storeys and 80 bays, a tower of 80 storeys and one bay, frames of
// 2 × 2 and 3 × 4 whose beams are two bars each) in three drawings: the maximised main window's
// drawing area (1600 × 880) with the results window over its top left corner, an A4 page in
// portrait and one in landscape. In every drawing every label reads as its own bar's (Markennaehe.h:
// at its point, or nearer the point it describes than another bar's line, or nearer its own bar),
// and no more are left out than the figure of its row (a label at its own place stands there, on
// the next bar's axis at a joint too); on the 10 × 9 frame's landscape page at least the figure
// of its row of beams have their span value and both end values written. A label moved beside
// another bar is caught by the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "platform/core/Picture.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/GrafikDruck.h"
#include "rahmex/output/GrafikDrucklayout.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ErgebnisVerlauf.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Zeichentext.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tests/rahmex/output/A4Seite.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Geschossrahmen.h"
#include "tests/rahmex/shell/Markennaehe.h"

namespace rahmex::test {
namespace {

// The maximised main window's drawing area with the results window over it (its frame included).
class MaximierteFlaeche : public Zeichenflaeche {
public:
    MaximierteFlaeche() : Zeichenflaeche(1600, 880) {}
    std::vector<TPixelFlaeche> Deckflaechen() const override { return {{5, 5, 244, 278}}; }
};

enum class Bild { Schirm, A4Hoch, A4Quer };

struct Fall {
    const char* name;
    int geschosse, felder;
    bool geteilt;
    Bild bild;
    int hoechstensAusgelassen;   // the labels left out at most
    int mindestensRiegelGanz = 0;   // the beams with their span value and both end values written, at least
};

class MarkenTabelle : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        sektra2::SetzeSektra2Zurueck();
        FrischesProgramm();
        BaueGeschossrahmen(GetParam().geschosse, GetParam().felder, false, GetParam().geteilt);
        ASSERT_TRUE(RechneModell());
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
    }
};

// F9: the moments in the view that follows the model.
void ZeigeMomente(Zeichenflaeche& f)
{
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    CheckAusgabe(o);
}

// The figures of the page's drawing: the model fitted into the page's picture of the graphic
// rectangle (96 pixels per inch of paper) with the labels at 6 pt, as the page fits it.
Figurenkarte Seitenfiguren(const Drucklayout& l)
{
    const Rechteck g = Grafikrechteck(l);
    const double skala = 600.0 / 96.0;
    const int B = static_cast<int>(g.breite / skala), H = static_cast<int>(g.hoehe / skala);
    TAusschnitt v = Ausschnitt;
    PasseSeitenansichtEin(v, 0, 0, B, H, Markengroesse(1.0));
    return Figuren(TZeichenkontext{.ansicht = &v, .markengroesse = Markengroesse(1.0), .seite = true});
}

// The beams (horizontal bars) of the frame with a value inside their span and one at each end
// written: a label is a bar's where it names the bar, at the end its point lies nearest to within
// the outer three tenths of the axis, else inside the span.
int GanzeRiegel(const TMarkenbilanz& b, const Figurenkarte& karte)
{
    int ganz = 0;
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        if (KnotenListe[s.KnA].yReal != KnotenListe[s.KnE].yReal) continue;
        const Figurlinie& achse = karte.at(i).front();
        const double dx = achse.x2 - achse.x1, dy = achse.y2 - achse.y1, l2 = dx * dx + dy * dy;
        bool anfang = false, feld = false, ende = false;
        for (const TMarkenbilanz::Geschrieben& m : b.geschrieben) {
            if (std::find(m.eigner.begin(), m.eigner.end(), i) == m.eigner.end() || l2 <= 0.0) continue;
            const double t = ((m.p.x - achse.x1) * dx + (m.p.y - achse.y1) * dy) / l2;
            (t < 0.3 ? anfang : t > 0.7 ? ende : feld) = true;
        }
        if (anfang && feld && ende) ++ganz;
        else if (std::getenv("MD")) std::cerr << "RIEGEL " << i << (anfang ? "" : " anfang") << (feld ? "" : " feld") << (ende ? "" : " ende") << "\n";
    }
    return ganz;
}

TEST_P(MarkenTabelle, JedeMarkeBeiIhremStabKeineOhneNot)
{
    MaximierteFlaeche f;
    ZeigeMomente(f);
    TMarkenbilanz b = f.bilanz;
    Figurenkarte karte;
    if (GetParam().bild == Bild::Schirm) {
        karte = Figuren();
    } else {
        const bool hoch = GetParam().bild == Bild::A4Hoch;
        const DrucklayoutErgebnis r = PruefeDrucklayout(GrafikDruckEinstellungen{}, A4(hoch));
        ASSERT_TRUE(r.layout) << r.meldung;
        Druckerseite seite;
        b = DruckeGrafikSeite(seite, *r.layout, A4(hoch).breitePixel, A4(hoch).hoehePixel, f.PaintBreite(),
                              f.PaintHoehe(), {});
        karte = Seitenfiguren(*r.layout);
    }
    const std::vector<std::string> fremd = FremdeMarken(b, karte);
    EXPECT_TRUE(fremd.empty()) << fremd.size() << " labels nearer another figure, the first: " << fremd.front();
    EXPECT_LE(b.ausgelassen, GetParam().hoechstensAusgelassen);
    const int ganz = GanzeRiegel(b, karte);
    EXPECT_GE(ganz, GetParam().mindestensRiegelGanz);
    std::cout << "[ labels   ] " << GetParam().name << ": " << b.geschrieben.size() << " written, " << b.ausgelassen
              << " left out, " << ganz << " beams whole\n";
}

// The check catches a label taken from its bar to beside another: the span value of a beam of the
// 3 × 3 frame, its box moved 3 pixels right of the middle of the bar farthest from its point.
TEST(MarkenTabelleGeprueft, MarkeBeimFremdenStab)
{
    sektra2::SetzeSektra2Zurueck();
    FrischesProgramm();
    BaueGeschossrahmen(3, 3, false, false);
    ASSERT_TRUE(RechneModell());
    MaximierteFlaeche f;
    ZeigeMomente(f);
    const Figurenkarte karte = Figuren();
    ASSERT_TRUE(FremdeMarken(f.bilanz, karte).empty());
    ASSERT_FALSE(f.bilanz.geschrieben.empty());
    TMarkenbilanz b;
    b.geschrieben.push_back(f.bilanz.geschrieben.front());
    TMarkenbilanz::Geschrieben& m = b.geschrieben.front();
    ASSERT_FALSE(m.eigner.empty());
    double weit = -1.0;
    Figurlinie ziel{};
    for (const auto& [nr, linien] : karte) {
        if (nr < 0 || std::find(m.eigner.begin(), m.eigner.end(), nr) != m.eigner.end()) continue;
        const Figurlinie& achse = linien.front();
        const double d = std::hypot((achse.x1 + achse.x2) / 2 - m.p.x, (achse.y1 + achse.y2) / 2 - m.p.y);
        if (d > weit) weit = d, ziel = achse;
    }
    ASSERT_GT(weit, 100.0);
    const int x = static_cast<int>((ziel.x1 + ziel.x2) / 2) + 3, y = static_cast<int>((ziel.y1 + ziel.y2) / 2);
    m.rahmen = {x, y, x + m.rahmen.rechts - m.rahmen.links, y + m.rahmen.unten - m.rahmen.oben};
    EXPECT_EQ(FremdeMarken(b, karte).size(), 1u);
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
}

INSTANTIATE_TEST_SUITE_P(
    Rahmen, MarkenTabelle,
    ::testing::Values(Fall{"R3x3_Schirm", 3, 3, false, Bild::Schirm, 0}, Fall{"R3x3_A4Hoch", 3, 3, false, Bild::A4Hoch, 2},
                      Fall{"R3x3_A4Quer", 3, 3, false, Bild::A4Quer, 0},
                      Fall{"R5x4_Schirm", 5, 4, false, Bild::Schirm, 0}, Fall{"R5x4_A4Hoch", 5, 4, false, Bild::A4Hoch, 7},
                      Fall{"R5x4_A4Quer", 5, 4, false, Bild::A4Quer, 2},
                      Fall{"R10x9_Schirm", 10, 9, false, Bild::Schirm, 237},
                      Fall{"R10x9_A4Hoch", 10, 9, false, Bild::A4Hoch, 378},
                      Fall{"R10x9_A4Quer", 10, 9, false, Bild::A4Quer, 126, 85},
                      Fall{"R20x10_Schirm", 20, 10, false, Bild::Schirm, 959},
                      Fall{"R20x10_A4Hoch", 20, 10, false, Bild::A4Hoch, 943},
                      Fall{"R20x10_A4Quer", 20, 10, false, Bild::A4Quer, 950},
                      Fall{"Halle2x80_Schirm", 2, 80, false, Bild::Schirm, 625},
                      Fall{"Halle2x80_A4Hoch", 2, 80, false, Bild::A4Hoch, 669},
                      Fall{"Halle2x80_A4Quer", 2, 80, false, Bild::A4Quer, 618},
                      Fall{"Turm80x1_Schirm", 80, 1, false, Bild::Schirm, 444},
                      Fall{"Turm80x1_A4Hoch", 80, 1, false, Bild::A4Hoch, 335},
                      Fall{"Turm80x1_A4Quer", 80, 1, false, Bild::A4Quer, 402},
                      Fall{"Geteilt2x2_Schirm", 2, 2, true, Bild::Schirm, 0},
                      Fall{"Geteilt2x2_A4Hoch", 2, 2, true, Bild::A4Hoch, 0},
                      Fall{"Geteilt2x2_A4Quer", 2, 2, true, Bild::A4Quer, 0},
                      Fall{"Geteilt3x4_Schirm", 3, 4, true, Bild::Schirm, 2},
                      Fall{"Geteilt3x4_A4Hoch", 3, 4, true, Bild::A4Hoch, 3},
                      Fall{"Geteilt3x4_A4Quer", 3, 4, true, Bild::A4Quer, 0}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
