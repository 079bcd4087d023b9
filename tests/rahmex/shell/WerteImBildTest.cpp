// A view that follows the model shows the results drawing whole: after a calculation, every value
// label, node text and reaction of the shown quantity lies inside the drawing area, for frames
// of different shapes in a tall and a wide area.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "Stahlrahmen.h"
#include "platform/core/Dialoge.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Beschriftungsplatz.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/Zeichentext.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

// A drawing area of a given size that records what the program draws on it.
class Zeichenflaeche : public THauptAnsicht {
public:
    Zeichenflaeche(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) { vorher_ = SetzeHauptAnsicht(this); }
    ~Zeichenflaeche() override { SetzeHauptAnsicht(vorher_); }
    Zeichenflaeche(const Zeichenflaeche&) = delete;
    Zeichenflaeche& operator=(const Zeichenflaeche&) = delete;

    void StatusText(int, const std::string&) override {}
    int PaintBreite() const override { return breite_; }
    int PaintHoehe() const override { return hoehe_; }
    void ZeichneNeu() override
    {
        bild.Leeren();
        ZeichneSystem(bild, 0, 0, breite_, hoehe_);
    }

    platform::RecordingCanvas bild;

private:
    int breite_, hoehe_;
    THauptAnsicht* vorher_ = nullptr;
};

struct Rahmen {
    const char* name;
    void (*baue)();
};

void Geschossrahmen2x2() { BaueGeschossrahmen(2, 2); }
void Geschossrahmen3x1() { BaueGeschossrahmen(3, 1); }
void Geschossrahmen1x4() { BaueGeschossrahmen(1, 4); }
void Stahlrahmen() { beispiele::BaueStahlrahmen(); }

struct Flaeche {
    int breite, hoehe;
};

struct Groesse {
    const char* name;
    int groesse;
};

std::string Name(const std::tuple<Rahmen, Flaeche, Groesse>& p)
{
    const Flaeche& f = std::get<1>(p);
    return std::string(std::get<0>(p).name) + "_" + std::to_string(f.breite) + "x" + std::to_string(f.hoehe) + "_" +
           std::get<2>(p).name;
}

class WerteImBild : public ::testing::TestWithParam<std::tuple<Rahmen, Flaeche, Groesse>> {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
        Zeichenparameter = {};
        Ausschnitt = {};
        ErgebnisOptionen = {};
        StandardEinstellungen();
        SetzeStandardFarben();
        NeuesModell();
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
        ErgebnisOptionen = {};
    }
    static bool Rechne()
    {
        platform::ScriptedDialogs dialoge;
        platform::DialogeUmleitung umleitung(dialoge);
        SetzeRechenfaktoren(LastfallListe, LFKombiListe);
        Sektra2Bibliothek bib;
        KeineMarkierung markierung;
        if (!CheckSystem(bib, markierung)) return false;
        return RechneGlobalesModell(bib).Ende == Laufende::Konvergiert;
    }
};

// The results window opened after the run: loads hidden, the quantity chosen (the deformed shape
// with its node texts at a visible scale); every text of the drawing inside the area, and none
// over another.
TEST_P(WerteImBild, JederWertGanzImAusschnitt)
{
    const auto& [rahmen, flaeche, groesse] = GetParam();
    rahmen.baue();
    ASSERT_TRUE(Rechne());
    Zeichenflaeche f(flaeche.breite, flaeche.hoehe);
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, flaeche.breite, flaeche.hoehe);
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    o.Groesse = groesse.groesse;
    if (o.Groesse == Ergebnisgroesse::Verformung) {
        o.KnotenX = o.KnotenY = o.KnotenPhi = true;
        o.Verformung = SichtbareVerformung(o.Verformung, GroessteVerschiebungskomponente(), Ausschnitt.MeterProPixelX);
    }
    CheckAusgabe(o);

    int werte = 0;
    std::vector<std::pair<std::string, TTextRahmen>> texte;
    for (const platform::Zeichenbefehl& t : Befehle(f.bild, platform::Zeichenbefehl::Art::Text)) {
        if (t.text.find_first_not_of(' ') == std::string::npos) continue;
        platform::Schrift s = t.schrift;
        s.winkel = 0;
        const TTextRahmen r = TextRahmen(t.z[0], t.z[1], f.TextGroesse(s, t.text), t.ausrichtung, t.schrift.winkel);
        ++werte;
        EXPECT_TRUE(r.links >= 0 && r.oben >= 0 && r.rechts <= flaeche.breite && r.unten <= flaeche.hoehe)
            << '"' << t.text << "\" at " << r.links << ',' << r.oben << " - " << r.rechts << ',' << r.unten;
        // The origin's axis letters stand where they stand; the reactions are written after the
        // value labels, beside their supports.
        if (t.text == "x" || t.text == "y" || groesse.groesse == Ergebnisgroesse::Auflagerkraefte) continue;
        // The bars' own labels (number and section) stand on their bars, written before the values.
        const std::regex stabtext(" *[0-9]+ \\([0-9/]+\\) *");
        for (const auto& [text, vorher] : texte)
            if (!std::regex_match(t.text, stabtext) || !std::regex_match(text, stabtext))
                EXPECT_FALSE(RahmenUeberdecken(r, vorher)) << '"' << t.text << "\" over \"" << text << '"';
        texte.emplace_back(t.text, r);
    }
    EXPECT_GT(werte, KnotenListe.Count());
}

INSTANTIATE_TEST_SUITE_P(
    Rahmen, WerteImBild,
    ::testing::Combine(::testing::Values(Rahmen{"Geschossrahmen2x2", &Geschossrahmen2x2},
                                         Rahmen{"Geschossrahmen3x1", &Geschossrahmen3x1},
                                         Rahmen{"Geschossrahmen1x4", &Geschossrahmen1x4},
                                         Rahmen{"Stahlrahmen", &Stahlrahmen}),
                       ::testing::Values(Flaeche{800, 720}, Flaeche{796, 717}, Flaeche{1200, 500}),
                       ::testing::Values(Groesse{"My", Ergebnisgroesse::Biegemoment},
                                         Groesse{"Qz", Ergebnisgroesse::Querkraft},
                                         Groesse{"Nx", Ergebnisgroesse::Normalkraft},
                                         Groesse{"Reaktionen", Ergebnisgroesse::Auflagerkraefte},
                                         Groesse{"W", Ergebnisgroesse::Verformung})),
    [](const auto& i) { return Name(i.param); });

} // namespace
} // namespace rahmex::test
