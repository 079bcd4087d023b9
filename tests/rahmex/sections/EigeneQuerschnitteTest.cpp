// Every section the programs make themselves passes the library's check of what it cannot calculate
// with (Rechenmaengel): the library's builders, the section editor's wizard pages, its spun-concrete
// command and carbon rectangle, the model column, the frame program's pages (saved as a file and
// built for its calculation), and the shipped data files. Each section is checked as made and, where
// it holds bars, after the editor's net concrete area (a recess behind every bar). Input that would
// make a recess beyond its polygon is refused by its page where it is typed.
#include "EigeneQuerschnitte.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/StandardBaustoffe.h"
#include "sektra2/analyses/BaustoffeMSV.h"
#include "sektra2/analyses/Modellstuetze.h"
#include "sektra2/analyses/Stuetzenbemessung.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/editor/CarbonRechteck.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Querschnittsassistent.h"
#include "sektra2/editor/Schleuderbeton.h"
#include "sektra2/engine/Baustoffbibliothek.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/ProfilTabelle.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace S = sektra2;
using namespace eigene;

// ---- The library's builders (calculation service), each section as loaded ----

void BauerRechteck(Querschnitte& l)
{
    // b and h are the outer size, bi and hi the recess, with 0 for none. The steel areas follow
    // the layout in the name: R1 has only as1, R2 adds as2 and R4 also asS.
    struct Fall {
        const char* name;
        double b, h, bi, hi, d1, d2, as1, as2, asS;
        int bzg;
        double vordehnung;
    };
    // In "Lagen auf einer Hoehe" the distances add up to the height, 0.25 + 0.35 = 0.6. Measured
    // from opposite edges, both layers therefore fall on the same level, a case in which their
    // order from top to bottom is not given.
    const Fall faelle[] = {
        {"R1", 0.3, 0.5, 0, 0, 0.05, 0.0, 10, 0, 0, S::Ladebezug::Polygone, 0},
        {"R2 ideell", 0.3, 0.6, 0, 0, 0.05, 0.04, 10, 6, 0, S::Ladebezug::Ideell, 0},
        {"R4 d1 = d2 Ursprung", 0.4, 0.6, 0, 0, 0.05, 0.05, 10, 6, 8, S::Ladebezug::Ursprung, 1.5},
        {"Lagen auf einer Hoehe", 0.4, 0.6, 0, 0, 0.25, 0.35, 4, 3, 0, S::Ladebezug::Polygone, 0},
        {"hohl R2", 0.6, 0.8, 0.3, 0.4, 0.05, 0.06, 20, 10, 0, S::Ladebezug::Polygone, 0},
        {"hohl R4", 0.6, 0.8, 0.3, 0.4, 0.05, 0.05, 20, 10, 12, S::Ladebezug::Ideell, -0.5},
        {"Aussparung breiter als hoch", 1.0, 0.4, 0.8, 0.1, 0.04, 0.04, 8, 8, 0, S::Ladebezug::Polygone, 0},
    };
    // The builder writes its two results here; they are not read, since only the loaded section
    // matters.
    double zo = 0, zu = 0;
    for (const Fall& f : faelle)
        Geladen(l, std::string("Rechteck ") + f.name,
                S::CreateRQuerschnitt(f.b, f.h, f.bi, f.hi, f.d1, f.d2, f.as1, f.as2, f.asS, Beton(), Stahl(), "", -3.5,
                                      -2.0, 25.0, -5.0, 100.0, 0, f.bzg, -0.3, 1.5, 0.4, f.vordehnung, &zo, &zu));
}

void BauerPlattenbalken(Querschnitte& l)
{
    struct Fall {
        const char* name;
        double as1, as2, asS;
        int bzg;
    };
    // The concrete outline is the same in all three cases; only the steel areas and the reference
    // point change.
    const Fall faelle[] = {{"R1", 12, 0, 0, S::Ladebezug::Polygone},
                           {"R2 ideell", 12, 4, 0, S::Ladebezug::Ideell},
                           {"R4 Ursprung", 12, 4, 6, S::Ladebezug::Ursprung}};
    double zo = 0, zu = 0;
    for (const Fall& f : faelle)
        Geladen(l, std::string("Plattenbalken ") + f.name,
                S::CreatePBQuerschnitt(1.2, 0.2, 0.3, 0.6, 0.05, 0.04, f.as1, f.as2, f.asS, Beton(), Stahl(), "", -3.5,
                                       -2.0, 25.0, -5.0, 100.0, 0, f.bzg, 0, 0, 0, 0, &zo, &zu));
}

void BauerKreis(Querschnitte& l)
{
    struct Fall {
        const char* name;
        double r, ri, as;
        int ecken, staebe;
    };
    // ecken counts the corners of the polygon and staebe the bars. The cases mix them on purpose
    // of coverage: more bars or fewer than corners, odd numbers of both, and no bars at all, where
    // the test skips the recesses.
    const Fall faelle[] = {{"voll 12 Ecken 12 Staebe", 0.3, 0, 20, 12, 12},
                           {"Ring 40 Ecken 10 Staebe", 0.5, 0.3, 16, 40, 10},
                           {"ungerade 11 Ecken 7 Staebe", 0.25, 0.1, 8, 11, 7},
                           {"ohne Staebe", 0.3, 0, 0, 16, 0},
                           {"200 Ecken", 0.4, 0.2, 30, 200, 16}};
    for (const Fall& f : faelle)
        Geladen(l, std::string("Kreis ") + f.name,
                S::CreateKreisQuerschnitt(f.r, f.ri, 0.05, f.as, Beton(), Stahl(), "", -3.5, -2.0, 25.0, -5.0, 100.0, 0,
                                          f.ecken, f.staebe, 0, 0, 0, 0.8));
}

void BauerKreisSB(Querschnitte& l)
{
    // The wall is 0.6 - 0.4 = 0.2 thick, so the bar circles at 0.05, 0.1 and 0.15 all lie inside
    // it.
    Geladen(l, "Ring drei Stabkreise",
            S::CreateKreisQuerschnittSB(0.6, 0.4, Beton(), Stahl(), Stahl(), Spannstahl(), "", 0.05, 0.1, 0.15, 0.0,
                                        1.0, 5.0, 12.0, 6.0, 8.0, -3.5, -2.0, 25.0, -5.0, 100.0, 0, 24, 12, 0, 0, 0));
    // The area of the middle circle is 0.0 here, while its distance 0.1 stays, so an empty circle
    // lies between two filled ones.
    Geladen(l, "Ring mittlerer Kreis leer",
            S::CreateKreisQuerschnittSB(0.6, 0.4, Beton(), Stahl(), Stahl(), Spannstahl(), "", 0.05, 0.1, 0.15, 0.0,
                                        0.0, 5.0, 12.0, 0.0, 8.0, -3.5, -2.0, 25.0, -5.0, 100.0, 0, 12, 12, 0, 0, 0));
    Geladen(l, "voll",
            S::CreateKreisQuerschnittSB(0.3, 0.0, Beton(), Stahl(), Stahl(), Stahl(), "", 0.05, 0, 0, 0, 0, 0, 10.0, 0,
                                        0, -3.5, -2.0, 25.0, -5.0, 100.0, 0, 16, 9, 0, 0, 0));
}

void BauerSchleuderbeton(Querschnitte& l)
{
    // a and b are the outer half axes, which differ only for the ellipse, and c is the radius of
    // the hollow core, 0 for none. staebe1 and staebe2 count the bars of the two layers, either of
    // which may be 0.
    struct Fall {
        const char* name;
        double a, b, c;
        int ringe, teilung, staebe1, staebe2;
    };
    const Fall faelle[] = {{"ein Ring", 0.3, 0.3, 0.15, 1, 0, 12, 8},
                           {"drei Ringe nur Lage 2", 0.4, 0.4, 0.2, 3, 5, 0, 6},
                           {"acht Ringe Ellipse", 0.4, 0.3, 0.12, 8, 4, 16, 16},
                           {"vier Ringe ohne Kern", 0.3, 0.3, 0.0, 4, 2, 12, 0},
                           {"ungerade Stabzahl", 0.35, 0.35, 0.2, 2, 1, 7, 5}};
    // The builder takes eight ring materials whatever the number of rings, so all eight are filled
    // even for one ring. They share the same concrete and differ only by name, "Ring 1" to "Ring
    // 8".
    std::array<S::TMaterial, 8> ringe;
    for (std::size_t k = 0; k < ringe.size(); ++k) {
        ringe[k] = Beton();
        ringe[k].Name = "Ring " + std::to_string(k + 1);
    }
    for (const Fall& f : faelle)
        Geladen(l, std::string("Schleuderbeton ") + f.name,
                S::CreateSchleuderbeton(f.a, f.b, f.c, 0.04, 0.08, 20.0, 16.0, Stahl(), Spannstahl(), ringe[0],
                                        ringe[1], ringe[2], ringe[3], ringe[4], ringe[5], ringe[6], ringe[7], f.ringe,
                                        f.teilung,
                                        f.staebe1, f.staebe2, 0.5, 4.0, -0.2, -0.1, 0, 0.1, 0, 0, 0, 0.2, -3.5, -2.0,
                                        25.0, -5.0, 100.0, 1.5, -0.3, 0.1, 0, ""));
}

// The rectangle of one central bar that GetEquivalentGA leaves in the working section.
void BauerEquivalentGA(Querschnitte& l)
{
    // The arrays only give the function room for its results. The section itself is in the global
    // ArbeitsQuerschnitt and is copied at once, before another call can replace it.
    std::array<double, 100> N{}, EA{};
    ASSERT_EQ(S::GetEquivalentGA(0.3, 0.5, 10.0, Beton(), Stahl(), 0, N.data(), EA.data()), 1);
    l.push_back({"EquivalentGA", Kopie(S::ArbeitsQuerschnitt)});
}

// ---- The section editor's commands, each section as the editor holds it ----

// A new section in the editor with its default materials (0 concrete, 1 reinforcing steel) and
// two steels of the library (2 structural, 3 prestressing), as a user adds them.
void NeuerEditorQuerschnitt()
{
    // The order fixes the material numbers: the defaults must come first as 0 and 1, and the two
    // appended steels then become 2 and 3, as the constants below expect. This is the section
    // library's own list, not the frame program's list of the same name.
    S::NeuerQuerschnitt();
    S::LeseStandardBaustoffe();
    S::BaustoffListe.Add() = Bibliotheksbaustoff("S355 Bemessungswerte");
    S::BaustoffListe.Add() = Spannstahl();
}
constexpr int EditorBeton = 0, EditorStahl = 1, Baustahl = 2, EditorSpannstahl = 3;

// The editor holds one section at a time, in a global that the next case overwrites, so a copy is
// kept.
void ImEditor(Querschnitte& l, const std::string& name) { l.push_back({name, Kopie(S::EditorQuerschnitt)}); }

// The type of the input selects the AssistentOK overload, so one helper serves every wizard page.
// Each call starts from a new section; cases that build up a section in several steps call the
// wizard themselves.
template <class Eingabe>
void Seite(Querschnitte& l, const std::string& name, const Eingabe& e)
{
    NeuerEditorQuerschnitt();
    ASSERT_TRUE(S::AssistentOK(e)) << name;
    ImEditor(l, name);
}

// Input a page refuses where it is typed: one error box that holds `meldung`, the editor's section
// left as it was.
void Abgelehnt(const std::string& name, const std::function<bool()>& ok, const std::string& meldung)
{
    NeuerEditorQuerschnitt();
    platform::ScriptedDialogs box;
    // Takes over the message boxes for this scope. The expected error thus stays out of the
    // fixture's record, in which the test accepts neither errors nor warnings.
    platform::DialogeUmleitung umleitung{box};
    EXPECT_FALSE(ok()) << name;
    // Must be fatal, since the lines below read entry 0.
    ASSERT_EQ(box.Protokoll().size(), 1u) << name;
    EXPECT_EQ(box.Protokoll()[0].typ, platform::MsgTyp::Fehler) << name;
    EXPECT_NE(box.Protokoll()[0].text.find(meldung), std::string::npos) << name << ": " << box.Protokoll()[0].text;
    // The section was new and empty before the call, so empty lists show that nothing was built.
    EXPECT_TRUE(S::PktListe.Leer()) << name;
    EXPECT_TRUE(S::GruppenListe.Leer()) << name;
}

void AssistentRechteck(Querschnitte& l)
{
    const int b = EditorBeton, s = EditorStahl;
    // The third value is the layout. Inputs a layout does not use stay empty: R1 gives no second
    // layer and no side steel, R2 only no side steel.
    Seite(l, "R1", S::RechteckEingabe{b, s, 1, "0,30", "0,50", "0,05", "10", "", "", ""});
    Seite(l, "R2", S::RechteckEingabe{b, s, 2, "0,30", "0,60", "0,05", "10", "0,04", "6", ""});
    Seite(l, "R4", S::RechteckEingabe{b, s, 4, "0,40", "0,60", "0,05", "10", "0,05", "6", "8"});
}

void AssistentStuetze(Querschnitte& l)
{
    const int b = EditorBeton, s = EditorStahl;
    // With true the steel is smeared and the area counts, here "20"; with false the area stays
    // empty and the steel follows from the diameter and number of bars, here "20" and "4" in the
    // third case.
    Seite(l, "R2 verschmiert", S::StuetzeEingabe{b, s, 2, "0,30", "0,50", "0,05", true, "20", "16", "4"});
    Seite(l, "R4 verschmiert", S::StuetzeEingabe{b, s, 4, "0,40", "0,40", "0,05", true, "32", "16", "4"});
    Seite(l, "R2 4 Staebe", S::StuetzeEingabe{b, s, 2, "0,30", "0,50", "0,05", false, "", "20", "4"});
    Seite(l, "R2 10 Staebe", S::StuetzeEingabe{b, s, 2, "0,60", "0,30", "0,04", false, "", "14", "10"});
    Seite(l, "R4 4 Staebe", S::StuetzeEingabe{b, s, 4, "0,30", "0,30", "0,05", false, "", "25", "4"});
    Seite(l, "R4 8 Staebe", S::StuetzeEingabe{b, s, 4, "0,40", "0,40", "0,05", false, "", "16", "8"});
    Seite(l, "R4 100 Staebe", S::StuetzeEingabe{b, s, 4, "1,00", "1,00", "0,06", false, "", "12", "100"});
}

void AssistentKreis(Querschnitte& l)
{
    const int b = EditorBeton, s = EditorStahl;
    // As for the column, true takes the typed area and false leaves it empty, so that the bar
    // diameter gives the steel.
    Seite(l, "voll mit Flaeche", S::KreisEingabe{b, s, "0,30", "0", "0,05", "12", true, "24", "16"});
    Seite(l, "Ring 16 Staebe", S::KreisEingabe{b, s, "0,40", "0,25", "0,06", "16", false, "", "20"});
    Seite(l, "6 Staebe", S::KreisEingabe{b, s, "0,20", "0", "0,04", "6", false, "", "16"});
    Seite(l, "Ring 100 Staebe", S::KreisEingabe{b, s, "1,00", "0,80", "0,05", "100", true, "150", "16"});
    // The wall is 0,30 - 0,30 = 0 thick. The page must accept this input and still leave a section
    // that passes the check.
    Seite(l, "Innenradius gleich Aussenradius", S::KreisEingabe{b, s, "0,30", "0,30", "0,05", "12", true, "24", "16"});
}

void AssistentHohlprofil(Querschnitte& l)
{
    std::string ra, ri;
    // Fills ra and ri, as text, with the radii for a wall of 0,01; the second case uses them with
    // that same thickness.
    S::HohlprofilRadien("0,01", ra, ri);
    Seite(l, "voll", S::RechteckRundEingabe{Baustahl, "0,20", "0,10", "0", "0", "0"});
    Seite(l, "hohl ausgerundet", S::RechteckRundEingabe{Baustahl, "0,20", "0,10", "0,01", ra, ri});
    Seite(l, "hohl eckig", S::RechteckRundEingabe{Baustahl, "0,30", "0,30", "0,0125", "0", "0"});
    // The radius 0,1 is half the side of 0,20, so the roundings meet and no straight edge is left.
    Seite(l, "voll ausgerundet", S::RechteckRundEingabe{Baustahl, "0,20", "0,20", "0", "0,1", "0"});
    // Outer corners rounded to a circle, inner corners square: the inner corners would reach outside
    // the outer ones, so the page refuses; up to Ri + 3.389·t it builds.
    Abgelehnt(
        "runde Aussenecken eckige Innenecken",
        [] { return S::AssistentOK(S::RechteckRundEingabe{Baustahl, "0,20", "0,20", "0,01", "0,1", "0"}); },
        "Die Innenecken reichen aus den Außenecken heraus");
    // With Ri = 0 and t = 0,01 the limit is 3.389 · 0.01 = 0.03389, so 0,03388 lies just below it,
    // while the refused 0,1 lies far above.
    Seite(l, "runde Aussenecken eckige Innenecken an der Grenze",
          S::RechteckRundEingabe{Baustahl, "0,20", "0,20", "0,01", "0,03388", "0"});
    // Two walls of 0,05 take up the whole smaller side of 0,10, so no hollow is left between them.
    Seite(l, "Wand so dick wie die halbe Breite", S::RechteckRundEingabe{Baustahl, "0,20", "0,10", "0,05", "0", "0"});
}

void AssistentStahlrohr(Querschnitte& l)
{
    // The second value is the wall thickness, where "0" means a solid section; the third is the
    // number of corners and the last two move the centre.
    Seite(l, "voll", S::RohrEingabe{Baustahl, "0,2", "0", "36", "0", "0"});
    Seite(l, "8 Ecken", S::RohrEingabe{Baustahl, "0,2", "0,01", "8", "0", "0"});
    Seite(l, "36 Ecken versetzt", S::RohrEingabe{Baustahl, "0,3239", "0,0071", "36", "0,5", "-0,2"});
    // Only the request is for 500 corners. The case needs a section that passes the check and does
    // not look at how many corners the page gives it.
    Seite(l, "500 Ecken verlangt", S::RohrEingabe{Baustahl, "0,508", "0,016", "500", "0", "0"});
}

// Every profile of the table as steel, and inside a column of concrete: a recess of the profile in
// the concrete filled by the profile of steel, the bars of the column around it.
void AssistentWalzprofile(Querschnitte& l)
{
    for (int typ = 0; typ < 6; ++typ) {   // IPE, IPEo, IPEv, HEA, HEB, HEM
        const std::vector<int> zeilen = S::ZeilenDesProfiltyps(typ);
        // Without this, a type missing from the table would skip its loop unnoticed.
        ASSERT_FALSE(zeilen.empty()) << typ;
        for (int g = 0; g < static_cast<int>(zeilen.size()); ++g) {
            // g is the position within the type, which the page asks for; zeile is the row in the
            // whole table, needed to read the dimensions.
            const int zeile = zeilen[static_cast<std::size_t>(g)];
            const std::string name = "Typ " + std::to_string(typ) + " Zeile " + std::to_string(zeile);
            Seite(l, name + " Stahl", S::IProfilEingabe{typ, g, "0", "0", Baustahl, false});
            NeuerEditorQuerschnitt();
            const auto& r = S::ProfilTabelle[static_cast<std::size_t>(zeile)];
            // The table is in millimetres and the page in metres. The extra 200 leaves 100 on each
            // side of a centred profile: 100 by 200 becomes 0.3 by 0.4. The bars, 0,05 from the
            // edge, then lie outside the profile. std::to_string writes a decimal point in the
            // default C locale, where the other inputs have a comma.
            const std::string b = std::to_string((r[3] + 200) / 1000.0), h = std::to_string((r[2] + 200) / 1000.0);
            ASSERT_TRUE(
                S::AssistentOK(S::StuetzeEingabe{EditorBeton, EditorStahl, 4, b, h, "0,05", false, "", "16", "8"}));
            // This and the next call add to the column already in the editor. Seite cannot be used
            // for them because it starts a new section each time.
            ASSERT_TRUE(S::AssistentOK(S::IProfilEingabe{typ, g, "0", "0", EditorBeton, true})) << name;
            ASSERT_TRUE(S::AssistentOK(S::IProfilEingabe{typ, g, "0", "0", Baustahl, false})) << name;
            ImEditor(l, name + " in Betonstuetze");
        }
    }
}

void EditorSchleuderbeton(Querschnitte& l)
{
    const auto mache = [&](const std::string& name, const S::SchleuderbetonEingabe& e) {
        NeuerEditorQuerschnitt();
        ASSERT_TRUE(S::SchleuderbetonOK(e)) << name;
        ImEditor(l, name);
    };
    // One input serves all the cases: each changes only some fields, so the order matters and a
    // field stays as set until it is changed again.
    S::SchleuderbetonEingabe e;
    e.Beton = EditorBeton;
    e.Da = "0,5";
    e.Di = "0,25";
    e.Punkte = "36";
    // The arrays hold one entry for each of the three bar groups, and the same index means the
    // same group in all of them. A count of "0" leaves a group without bars.
    e.Stahl = {EditorStahl, EditorStahl, EditorSpannstahl};
    e.DM = {"16", "12", "12,5"};
    e.Anzahl = {"12", "0", "0"};
    e.D1 = {"0,04", "0,07", "0,1"};
    e.Eps = {"0", "0", "0"};
    mache("eine Gruppe", e);
    e.Anzahl = {"12", "8", "10"};
    e.Eps = {"0", "0", "5"};
    mache("drei Gruppen vorgespannt", e);
    e.Rahmex = true;
    e.Anzahl = {"24", "0", "30"};
    mache("vereinfacht", e);
    // Has to be taken back, or the last two cases would be simplified ones as well.
    e.Rahmex = false;
    e.Di = "0";
    e.Punkte = "8";
    mache("voll 8 Ecken", e);
    // The wall is now (0,5 - 0,45) / 2 = 0,025 thick. The earlier distances of 0,04 to 0,1 would
    // lie outside it, so they are reduced to at most 0,02.
    e.Di = "0,45";
    e.Punkte = "98";
    e.D1 = {"0,01", "0,02", "0,015"};
    mache("duenne Wand 98 Ecken", e);
}

void Carbonrechteck(Querschnitte& l)
{
    const auto mache = [&](const std::string& name, const S::CarbonEingabe& e) {
        NeuerEditorQuerschnitt();
        S::BaueCarbonRechteck(e);
        ImEditor(l, name);
    };
    S::CarbonEingabe e;
    e.b = 0.3;
    e.h = 0.5;
    e.EModulCarbon = 165000;
    e.EModulBeton = 33000;
    e.fc = 38;
    e.EpsC = 2.2;
    e.N = -100;
    e.My = 50;
    // BaueCarbonRechteck is called without a result to test, so the input is checked here first;
    // an empty text means no complaint.
    ASSERT_EQ(S::PruefeCarbonEingabe(e.b, e.h, e.EModulCarbon, e.EModulBeton, e.fc, e.EpsC, 3), "");
    // FaserY, FaserZ and FaserA belong together by index and must grow by the same number of
    // entries. These three bars lie at one height, symmetric about the middle at 0.15.
    for (const double y : {0.05, 0.15, 0.25}) {
        e.FaserY.push_back(y);
        e.FaserZ.push_back(0.02);
        e.FaserA.push_back(0.6);
    }
    mache("unten", e);
    e.Vordehnung = 3.0;
    // Adds a pair at each of three heights, 0.01 from either side: 0.01 and 0.3 - 0.01 = 0.29.
    // With the three bars already there this makes nine.
    for (const double z : {0.1, 0.25, 0.4}) {
        e.FaserY.insert(e.FaserY.end(), {0.01, 0.29});
        e.FaserZ.insert(e.FaserZ.end(), {z, z});
        e.FaserA.insert(e.FaserA.end(), {0.3, 0.3});
    }
    mache("umlaufend vorgespannt", e);
}

// The model column's "Q + LF" (and "Bemessung" where given): the section and its materials.
void Modellstuetze(Querschnitte& l)
{
    // bemessen chooses between the two commands, which report success in different ways: a field
    // of the result or a plain bool. The figures in r are not looked at; what counts is the
    // section each command leaves in the editor.
    const auto mache = [&](const std::string& name, const S::ModellstuetzenEingabe& e, bool bemessen) {
        NeuerEditorQuerschnitt();
        S::ModellstuetzenErgebnis r;
        if (bemessen) {
            ASSERT_TRUE(S::BemesseStuetze(e, U->msv, r).Ausgefuehrt) << name;
        } else {
            ASSERT_TRUE(S::QuerschnittUndLastfall(e, U->msv, r)) << name;
        }
        ImEditor(l, name);
    };
    // Also carried from case to case, so every case has the settings made before it unless it
    // changes them. Moving or removing a case changes those that follow.
    S::ModellstuetzenEingabe e;
    e.Norm = S::MSVNorm::EC2;
    e.BetonEC2 = U->msv.StandardBetonEC2;
    e.StahlEC2 = U->msv.StandardStahlEC2;
    e.BetonOENorm = U->msv.StandardBetonOENorm;
    e.StahlOENorm = U->msv.StandardStahlOENorm;
    e.Breite = "0,30";
    e.Hoehe = "0,40";
    e.D12 = "0,05";
    e.DBu = "0";
    e.RDi = "0";
    e.Nx = "-1000";
    e.Y.M0 = "50";
    e.Y.L0 = "6";
    mache("Rechteck R2 verschmiert", e, false);
    e.R4 = true;
    e.RechteckStaebe = true;
    e.RechteckAnzahl = 8;
    mache("Rechteck R4 8 Staebe", e, false);
    e.DBu = "0,03";
    mache("Rechteck R4 mit Buegelrand", e, false);
    e.R4 = false;
    e.RechteckAnzahl = 6;
    e.DBu = "0";
    e.RDi = "0,1";
    mache("Rechteck R2 6 Staebe mit Aussparung", e, false);
    // The recess of 0,1 is still set, so this case and the designed one after it have both a
    // border and a recess.
    e.DBu = "0,03";
    e.RechteckStaebe = false;
    mache("Rechteck verschmiert Rand und Aussparung", e, false);
    mache("Rechteck bemessen", e, true);
    // A recess reaching into the border, and one wider than the core: both buttons refuse them; one
    // as wide as the core allows is built.
    const auto abgelehnt = [&](const std::string& name) {
        // e is captured by reference, so the refusals see the values set just before the call.
        // Both commands must refuse with the same message.
        S::ModellstuetzenErgebnis r;
        Abgelehnt(name, [&] { return S::QuerschnittUndLastfall(e, U->msv, r); }, "passt nicht in den Kern");
        Abgelehnt(name + " bemessen", [&] { return S::BemesseStuetze(e, U->msv, r).Ausgefuehrt; },
                  "passt nicht in den Kern");
    };
    // The border of 0,03 on both sides leaves a core of 0,30 - 2 · 0,03 = 0,24 across the width:
    // 0,26 is too wide and 0,239 just fits. Without a border the core is the full 0,30, which 0,35
    // exceeds.
    e.RDi = "0,26";
    abgelehnt("Rechteck Aussparung bis in den Rand");
    e.RDi = "0,239";
    mache("Rechteck Aussparung so breit wie der Kern erlaubt", e, false);
    e.DBu = "0";
    e.RDi = "0,35";
    abgelehnt("Rechteck Aussparung breiter als der Kern");
    e.Form = S::MSVForm::Kreis;
    e.DA = "0,4";
    e.DI = "0";
    e.D12K = "0,05";
    e.DBuK = "0";
    mache("Kreis verschmiert", e, false);
    e.KreisStaebe = true;
    e.KreisAnzahl = 8;
    e.DI = "0,15";
    mache("Kreis 8 Staebe mit Aussparung", e, false);
    e.DBuK = "0,03";
    mache("Kreis mit Buegelrand und Aussparung", e, false);
    mache("Kreis bemessen", e, true);
    // The core is 0,4 - 2 · 0,03 = 0,34 across, so 0,35 is just too wide.
    e.DI = "0,35";
    abgelehnt("Kreis Aussparung breiter als der Kern");
    e.DI = "0,15";
    // The editor's own section with its net area, designed: the bars and their recesses scaled.
    NeuerEditorQuerschnitt();
    ASSERT_TRUE(
        S::AssistentOK(S::StuetzeEingabe{EditorBeton, EditorStahl, 4, "0,30", "0,40", "0,05", false, "", "16", "8"}));
    // The recesses must exist before the design, as the case is about scaling them together with
    // the bars. Eight bars give eight recesses.
    ASSERT_NE(S::ErzeugeAussparungen().find("8 Aussparungen erzeugt."), std::string::npos);
    e.Form = S::MSVForm::Sektra2;
    S::ModellstuetzenErgebnis r;
    ASSERT_TRUE(S::BemesseStuetze(e, U->msv, r).Ausgefuehrt);
    ImEditor(l, "Editorquerschnitt mit Nettoflaeche bemessen");
}

// A maker and its name. The name also becomes part of the folder and of the test name, so it has
// to be unique and made of letters and digits only.
struct Quelle {
    const char* name;
    void (*mache)(Querschnitte&);
};

// GoogleTest finds this by the argument's namespace and prints the name of a failing parameter
// instead of its bytes.
void PrintTo(const Quelle& q, std::ostream* os) { *os << q.name; }

// The points of a reinforcement group with an area above (bars) or below 0 (recesses).
int Punkte(const S::QuerschnittsListen& q, bool staebe)
{
    int n = 0;
    // A point outside the groups (BewGr 0) or with area 0 counts neither as bar nor as recess.
    for (const auto& p : q.Pkt) n += p->BewGr > 0 && (staebe ? p->Flaeche > 0.0 : p->Flaeche < 0.0) ? 1 : 0;
    return n;
}

// The section as the editor's section, as opened: its materials prepared.
void InDenEditor(const S::QuerschnittsListen& q)
{
    // First the editor's state is reset, then its section is emptied, so that nothing from a new
    // section mixes with the copies and their material numbers.
    S::NeuerQuerschnitt();
    S::EditorQuerschnitt.Leeren();
    platform::HaengeKopienAn(q.Pkt, S::PktListe);
    platform::HaengeKopienAn(q.Gruppe, S::GruppenListe);
    platform::HaengeKopienAn(q.BewGr, S::BewGrListe);
    platform::HaengeKopienAn(q.Material, S::BaustoffListe);
    platform::HaengeKopienAn(q.Last, S::LastListe);
    // AktLast has to point at an entry, so a section without a load gets one. The pointer is set
    // only after the list is complete.
    if (S::LastListe.Leer()) S::LastListe.Add();
    S::AktLast = &S::LastListe[0];
    S::AktLastfallNr = 0;
    S::BereiteMaterialienVor();
}

class EigeneQuerschnitte : public ::testing::TestWithParam<Quelle> {
protected:
    void SetUp() override
    {
        // The programs keep their state in globals, so it is reset before each test as well as
        // after it.
        SetzeGlobalsZurueck();
        S::SetzeSektra2Zurueck();
        S::SetzeEditorZurueck();
        // Each source has its own folder, so tests of different sources do not touch each other's
        // files. Anything left from a broken run is removed first.
        umgebung.ordner =
            std::filesystem::temp_directory_path() / ("eigene_querschnitte_" + std::string(GetParam().name));
        std::filesystem::remove_all(umgebung.ordner);
        std::filesystem::create_directories(umgebung.ordner);
        // The frame program's default materials and a prestressing steel of the library.
        ProgrammVerzeichnis = PROGRAMMORDNER;
        DatenVerzeichnis = umgebung.ordner.string() + "/";
        umgebung.bibliothek = S::LeseBaustoffe(std::string(PROGRAMMORDNER) + "Baustoffe.qsk");
        ASSERT_GT(umgebung.bibliothek->Count(), 2);
        // Has to come after the library is loaded and before Spannstahl below, which searches the
        // library through U.
        U = &umgebung;
        LeseStandardBaustoffe();
        // The makers use 0 for concrete and 1 for steel as fixed numbers; with exactly two
        // defaults the prestressing steel added below becomes number 2.
        ASSERT_EQ(BaustoffListe.Count(), 2);
        ASSERT_TRUE(BaustoffListe[0].Beton);
        BaustoffListe.Add() = Spannstahl();
        // The section editor at its start: the profile table and the model column's grades.
        S::ProgrammPfad = PROGRAMMORDNER;
        S::LeseProfile();
        ASSERT_TRUE(S::ProfileGeladen);
        ASSERT_TRUE(S::LeseBaustoffeMSV(std::string(PROGRAMMORDNER) + std::string(S::MSVDateiName), umgebung.msv));
        S::Ansicht.ZeichenBreite = 400;
        S::Ansicht.ZeichenHoehe = 300;
        NeuerEditorQuerschnitt();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when an ASSERT in SetUp has failed, so these steps may
        // also meet a state that was only partly set up.
        ClearSektra2QuerschnittF();
        U = nullptr;
        S::SetzeEditorZurueck();
        S::SetzeSektra2Zurueck();
        SetzeGlobalsZurueck();
        std::filesystem::remove_all(umgebung.ordner);
    }

    Umgebung umgebung;
    platform::ScriptedDialogs dialoge;
    // Declared after dialoge because it refers to it; members are destroyed in reverse order, so
    // the redirection ends first.
    platform::DialogeUmleitung umleitung{dialoge};
};

// Each section the source makes: no fault as made (and no error box on the way), and none after a
// recess behind every bar.
TEST_P(EigeneQuerschnitte, SindBerechenbar)
{
    Querschnitte gemacht;
    GetParam().mache(gemacht);
    // An ASSERT in a maker ends only the function it stands in, so the test itself has to stop
    // here.
    ASSERT_FALSE(HasFatalFailure());
    // A maker that adds nothing would otherwise pass without a single check.
    ASSERT_FALSE(gemacht.empty());
    for (const auto& e : dialoge.Protokoll())
        EXPECT_TRUE(e.typ != platform::MsgTyp::Fehler && e.typ != platform::MsgTyp::Warnung) << e.text;
    for (const Gemacht& g : gemacht) {
        SCOPED_TRACE(g.name);
        // Rechenmaengel describes what it finds as text, so an empty text is the pass.
        EXPECT_EQ(S::Rechenmaengel(*g.q), "");
        if (Punkte(*g.q, true) == 0) continue;
        InDenEditor(*g.q);
        // Drops the messages of earlier sections and lays a Yes ready in case the command asks
        // something.
        dialoge.Leeren();
        dialoge.Antworte(platform::mrYes);
        const std::string bericht = S::ErzeugeAussparungen();
        // g.q is the section before the command. If it already held recesses, as the designed
        // editor section does, no new ones need be reported; it must still pass the check below.
        if (Punkte(*g.q, false) == 0) {
            EXPECT_NE(bericht.find("Aussparungen erzeugt."), std::string::npos) << bericht;
        }
        EXPECT_EQ(S::Rechenmaengel(S::EditorQuerschnitt), "");
    }
}

// Each maker becomes a test of its own, with its own SetUp, so a failure names its source and
// leaves the others running. A new maker takes part only once it is listed here.
INSTANTIATE_TEST_SUITE_P(
    Quellen, EigeneQuerschnitte,
    ::testing::Values(Quelle{"BauerRechteck", BauerRechteck}, Quelle{"BauerPlattenbalken", BauerPlattenbalken},
                      Quelle{"BauerKreis", BauerKreis}, Quelle{"BauerKreisMitStabkreisen", BauerKreisSB},
                      Quelle{"BauerSchleuderbeton", BauerSchleuderbeton},
                      Quelle{"BauerEquivalentGA", BauerEquivalentGA},
                      Quelle{"AssistentRechteck", AssistentRechteck}, Quelle{"AssistentStuetze", AssistentStuetze},
                      Quelle{"AssistentKreis", AssistentKreis}, Quelle{"AssistentHohlprofil", AssistentHohlprofil},
                      Quelle{"AssistentStahlrohr", AssistentStahlrohr},
                      Quelle{"AssistentWalzprofile", AssistentWalzprofile},
                      Quelle{"EditorSchleuderbeton", EditorSchleuderbeton}, Quelle{"Carbonrechteck", Carbonrechteck},
                      Quelle{"Modellstuetze", Modellstuetze}, Quelle{"RahmexNichtLinear", NichtLinearSeite},
                      Quelle{"RahmexBemessung", BemessungsSeite}, Quelle{"RahmexSchleuderbeton", SchleuderbetonSeite},
                      Quelle{"RahmexSchleuderbetonBrand", BrandSeite}, Quelle{"Programmdaten", Programmdaten}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
