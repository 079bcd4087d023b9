// The table of results drawings whose texts the label tests check: the frames, the drawing
// areas and the quantities, the drawing as the results window shows it after a run, and the
// check of its texts (shared by the drawing measured with the recording canvas's estimate and the
// one measured and painted by Qt).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "Ergebnisbild.h"
#include "Markennaehe.h"
#include "ShellFixture.h"
#include "Stahlrahmen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Beschriftungsplatz.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Zeichentext.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {

struct Rahmen {
    const char* name;
    void (*baue)();
};

inline void Geschossrahmen2x2() { BaueGeschossrahmen(2, 2); }
inline void Geschossrahmen3x1() { BaueGeschossrahmen(3, 1); }
inline void Geschossrahmen1x4() { BaueGeschossrahmen(1, 4); }
inline void Geschossrahmen10x1() { BaueGeschossrahmen(10, 1); }
inline void Geschossrahmen10x9() { BaueGeschossrahmen(10, 9); }
inline void Geschossrahmen20x10() { BaueGeschossrahmen(20, 10); }
inline void Geschossrahmen40x20() { BaueGeschossrahmen(40, 20); }
inline void Stahlrahmen() { beispiele::BaueStahlrahmen(); }

struct Flaeche {
    int breite, hoehe;
};

struct Groesse {
    const char* name;
    int groesse;
};

// The results window opened after the run: loads hidden, the quantity chosen (the deformed shape
// with its node texts at a visible scale), drawn in the view that follows the model.
inline void ZeigeErgebnis(Zeichenflaeche& f, int groesse)
{
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    o.Groesse = groesse;
    if (o.Groesse == Ergebnisgroesse::Verformung) {
        o.KnotenX = o.KnotenY = o.KnotenPhi = true;
        o.Verformung = VerformungsStart(o.Verformung);
    }
    CheckAusgabe(o);
}

// Every label of the moments, shear or axial forces or reactions written nearer its own bar or
// support than any other.
inline void PruefeNaehe(const TMarkenbilanz& bilanz)
{
    const int g = ErgebnisAnzeige;
    namespace G = Ergebnisgroesse;
    if (g != G::Biegemoment && g != G::Querkraft && g != G::Normalkraft && g != G::Auflagerkraefte) return;
    const std::vector<std::string> fremd = FremdeMarken(bilanz, Figuren());
    EXPECT_TRUE(fremd.empty()) << fremd.size() << " labels nearer another figure, the first: " << fremd.front();
}

// Every text of the drawing whole inside the area and none over another (the origin's axis
// letters stand where they stand, the bars' own labels stand on their bars); every value label
// and reaction within its height of its point and, for the moments, shear and axial forces and
// the reactions, nearer its own bar or support than any other (Markennaehe.h). Each text is taken
// by the box the canvas measures for it, turned with its font.
inline void PruefeTexte(const Zeichenflaeche& f)
{
    struct Text {
        std::string text;
        TTextRahmen r;
        bool stab;
    };
    std::vector<Text> texte;
    int alle = 0;
    const std::regex stabtext(" *[0-9]+ \\([0-9/]+\\) *");
    for (const platform::Zeichenbefehl& t : Befehle(f.bild, platform::Zeichenbefehl::Art::Text)) {
        if (t.text.find_first_not_of(' ') == std::string::npos) continue;
        ++alle;
        platform::Schrift s = t.schrift;
        s.winkel = 0;
        const TTextRahmen r = TextRahmen(t.z[0], t.z[1], f.TextGroesse(s, t.text), t.ausrichtung, t.schrift.winkel);
        EXPECT_TRUE(r.links >= 0 && r.oben >= 0 && r.rechts <= f.PaintBreite() && r.unten <= f.PaintHoehe())
            << '"' << t.text << "\" at " << r.links << ',' << r.oben << " - " << r.rechts << ',' << r.unten;
        if (t.text == "x" || t.text == "y") continue;
        texte.push_back({t.text, r, std::regex_match(t.text, stabtext)});
    }
    EXPECT_GT(alle, KnotenListe.Count());
    // Pairs that overlap, found from left to right.
    std::sort(texte.begin(), texte.end(), [](const Text& a, const Text& b) { return a.r.links < b.r.links; });
    for (std::size_t i = 0; i < texte.size(); ++i)
        for (std::size_t j = i + 1; j < texte.size() && texte[j].r.links < texte[i].r.rechts; ++j)
            if (!texte[i].stab || !texte[j].stab) {
                EXPECT_FALSE(RahmenUeberdecken(texte[i].r, texte[j].r))
                    << '"' << texte[i].text << "\" over \"" << texte[j].text << '"';
            }
    for (const TMarkenbilanz::Geschrieben& m : f.bilanz.geschrieben) {
        const TTextRahmen& r = m.rahmen;
        const int hoehe = std::min(r.rechts - r.links, r.unten - r.oben);
        const int abstand = std::max({r.links - m.p.x, m.p.x - r.rechts, r.oben - m.p.y, m.p.y - r.unten, 0});
        EXPECT_LE(abstand, hoehe) << '"' << m.text << "\" " << abstand << " px from its point " << m.p.x << ','
                                  << m.p.y;
    }
    PruefeNaehe(f.bilanz);
}

// The frames of the table in the areas of the main window, with every quantity.
inline const std::vector<Rahmen>& KleineRahmen()
{
    static const std::vector<Rahmen> r{{"Geschossrahmen2x2", &Geschossrahmen2x2},
                                       {"Geschossrahmen3x1", &Geschossrahmen3x1},
                                       {"Geschossrahmen1x4", &Geschossrahmen1x4},
                                       {"Stahlrahmen", &Stahlrahmen}};
    return r;
}
inline const std::vector<Flaeche>& KleineFlaechen()
{
    static const std::vector<Flaeche> f{{800, 720}, {796, 717}, {1200, 500}};
    return f;
}
inline const std::vector<Groesse>& Groessen()
{
    static const std::vector<Groesse> g{{"My", Ergebnisgroesse::Biegemoment},
                                        {"Qz", Ergebnisgroesse::Querkraft},
                                        {"Nx", Ergebnisgroesse::Normalkraft},
                                        {"Reaktionen", Ergebnisgroesse::Auflagerkraefte},
                                        {"W", Ergebnisgroesse::Verformung}};
    return g;
}
// The storey frames of the drawing's benchmark, from sparse to dense, in both areas.
inline const std::vector<Rahmen>& DichteRahmen()
{
    static const std::vector<Rahmen> r{{"10x1", &Geschossrahmen10x1},
                                       {"10x9", &Geschossrahmen10x9},
                                       {"20x10", &Geschossrahmen20x10},
                                       {"40x20", &Geschossrahmen40x20}};
    return r;
}
inline const std::vector<Flaeche>& GrosseFlaechen()
{
    static const std::vector<Flaeche> f{{800, 720}, {1600, 1000}};
    return f;
}

} // namespace rahmex::test
