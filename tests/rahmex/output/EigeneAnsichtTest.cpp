// A drawing handed a view of its own (as a printed page hands it its view) draws what the main
// window draws in that view, call for call: bars with the diagram and its value labels, loads,
// nodal loads, annotations, section bands and pictures, edge rulers, raster and axes, with the
// moments, the deformed shape and the reactions shown. The main window's stored pixel positions
// stay those of its own view, while the drawing is made and afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

constexpr int breite = 800, hoehe = 600;

// Every stored pixel position of the model: nodes, load symbols, annotations, nodal loads.
std::vector<int> Gespeichert()
{
    std::vector<int> p;
    for (const auto& k : KnotenListe) p.insert(p.end(), {k->xPix, k->yPix});
    for (const auto& s : StabListe)
        for (const auto& l : s->Last1F) p.insert(p.end(), {l->x1Pix, l->y1Pix, l->x2Pix, l->y2Pix, l->x4Pix, l->y4Pix});
    for (const auto& b : BeschriftungsListe)
        for (int k = 1; k <= 4; ++k) p.insert(p.end(), {b->xI[k], b->yI[k]});
    for (const auto& k : KnotenlastListe) p.insert(p.end(), {k->x1Pix, k->y1Pix, k->x2Pix, k->y2Pix});
    return p;
}

// A canvas that counts the texts written while the stored positions differ from `soll`.
class Pruefend : public platform::RecordingCanvas {
public:
    explicit Pruefend(const std::vector<int>& soll) : soll_(soll) {}
    void Text(int x, int y, std::string_view text) override
    {
        abweichend += Gespeichert() != soll_;
        RecordingCanvas::Text(x, y, text);
    }
    int abweichend = 0;

private:
    const std::vector<int>& soll_;
};

struct Fall {
    const char* name;
    int groesse;
};

class EigeneAnsicht : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        sektra2::SetzeSektra2Zurueck();
        FrischesProgramm();
        BaueGeschossrahmen(3, 2);
        ASSERT_TRUE(RechneModell());
        auto neu = [](int typ, std::vector<double> p, const char* text) {
            TBeschriftung& b = BeschriftungsListe.Add();
            b.Typ = typ;
            b.AnzPunkte = static_cast<int>(p.size() / 2);
            for (std::size_t k = 0; k + 1 < p.size(); k += 2) {
                b.xR[static_cast<int>(k / 2) + 1] = p[k];
                b.yR[static_cast<int>(k / 2) + 1] = p[k + 1];
            }
            b.Eigenschaften[3] = 2;
            b.Eigenschaften[5] = 8;
            b.txt = text;
        };
        neu(BeschriftungsArt::MassHorizontal, {0, 0, 12, 0, 6, -2}, "");
        neu(BeschriftungsArt::MassAusgerichtet, {0, 3.5, 6, 7, 2, 7}, "");
        neu(BeschriftungsArt::Text, {4, 9}, "Halle 3");
        neu(BeschriftungsArt::Flaeche, {6, 0, 12, 0, 9, 3}, "");
        TKnotenlast& k = KnotenlastListe.Add();
        k.Typ = KnotenlastArt::Moment;
        k.KnNr = 5;
        k.Wert1 = 12.0;
        k.Lastfall = 1;
        for (const int e : {EinstPos::BeschriftungenSichtbar, EinstPos::Randmassstab, EinstPos::Koordinatenkreuz,
                            EinstPos::RasterSichtbar, EinstPos::RasterAktiv, EinstPos::SchriftFett})
            IntEinstellungen[e] = 1;
        IntEinstellungen[EinstPos::Querschnittsgrafik] = QSGrafik::Band + QSGrafik::Bilder;
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
    }
};

TEST_P(EigeneAnsicht, ZeichnetWieDasHauptfensterInDieserAnsicht)
{
    Zeichenflaeche f(breite, hoehe);
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, breite, hoehe);
    TErgebnisOptionen o;
    o.Groesse = GetParam().groesse;
    o.Verformung = 40;
    o.KnotenX = o.KnotenY = true;
    CheckAusgabe(o);
    LastenAnzeigen = true;
    FedernAnzeigen = true;
    if (TLastfall* lf = LastfallListe.Zeiger(1)) lf->Anzeige = true;
    BerechneBildschirmKoordinaten();

    // The main window in the view v.
    const TAusschnitt v = Ausschnitt;
    platform::RecordingCanvas haupt;
    ZeichneSystem(haupt, 0, 0, breite, hoehe);
    ASSERT_GT(haupt.Befehle().size(), 100u);

    // The main window moves on to another view; the drawing is handed v.
    AusschnittFest = 1;
    ZoomeMitFaktor(f.bild, 0, 0, 0.5, breite, hoehe);
    ASSERT_FALSE(Ausschnitt == v);
    const std::vector<int> gespeichert = Gespeichert();
    Pruefend eigen(gespeichert);
    ZeichneSystem(eigen, 0, 0, breite, hoehe, {}, {&v, 0, false});
    EXPECT_TRUE(eigen.Befehle() == haupt.Befehle()) << eigen.Befehle().size() << " calls against "
                                                    << haupt.Befehle().size();
    EXPECT_EQ(eigen.abweichend, 0);
    EXPECT_EQ(Gespeichert(), gespeichert);
}

INSTANTIATE_TEST_SUITE_P(Ergebnisse, EigeneAnsicht,
                         ::testing::Values(Fall{"Momente", Ergebnisgroesse::Biegemoment},
                                           Fall{"Verformung", Ergebnisgroesse::Verformung},
                                           Fall{"Auflagerkraefte", Ergebnisgroesse::Auflagerkraefte}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
