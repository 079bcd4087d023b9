#pragma once

#include <string>
#include <vector>

#include "rahmex/model/Feld1.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/Temperaturfeld.h"
#include "sektra2/engine/Bezugspunkte.h"

// The section editor's pages as plain structs: the texts of the edits, the items chosen in
// lists and the states of check boxes and radio buttons, as a window would hold them. Lists
// are item indexes (−1: none chosen).
namespace rahmex {

// Pages of the editor in their order.
namespace QSSeite {
inline constexpr int Linear = 0;     // "Linear-Elastisch", type 1
inline constexpr int Stahlbeton = 1; // "Nicht-Linear", type 2
inline constexpr int Sektra2 = 2;    // " Sektra2-Querschnitt (NL)", type 3
inline constexpr int Bemessung = 3;  // "Bemessung (Lin.-Elast.)", type 4
inline constexpr int Mk = 4;         // "M-k-Linie", type 7
inline constexpr int SB = 5;         // "Schleuderbeton Temp.", type 5
inline constexpr int SB2 = 6;        // "Schleuderbeton", type 6
inline constexpr int Anzahl = 7;
} // namespace QSSeite

int TypDerSeite(int seite);
int SeiteDesTyps(int typ);
// Caption of a page in the current language.
std::string SeitenTitel(int seite);

// Sheets of the linear-elastic page.
namespace LinBlatt {
inline constexpr int Rechteck = 0, Kreis = 1, Plattenbalken = 2, Walzprofil = 3, Werte = 4;
}
// Shapes of the reinforced-concrete and the design page.
namespace BetonForm {
inline constexpr int Rechteck = 0, Kreis = 1, Plattenbalken = 2;
}
// Kinds of circle.
namespace RohrTyp {
inline constexpr int Voll = 0, Rohr = 1, Stahlrohr = 2;
}

// Page "Linear-Elastisch".
struct LinearSeite {
    int Blatt = LinBlatt::Rechteck;
    std::string RechteckB, RechteckH, RechteckT;
    bool Hohlkasten = false;
    std::string KreisR, KreisD, KreisT;
    int Rohr = RohrTyp::Voll;
    int Durchmesser = -1; // item of the tube diameters
    int Wandstaerke = -1; // item of the wall thicknesses offered for that diameter
    std::string PB_B1, PB_H1, PB_B2, PB_H2, PB_B3, PB_H3;
    int Profil = -1;      // row of the rolled-profile table
    bool StarkeAchse = true;
    std::string LinEl_A0, LinEl_I, LinEl_Wo, LinEl_Wu, LinEl_AS;
    std::string E, Mue = "0,20", MaxSigma;
    bool OhneSchub = false; // CheckGA

    bool operator==(const LinearSeite&) const = default;
};

// Page "Nicht-Linear" (reinforced concrete).
struct StahlbetonSeite {
    int Form = BetonForm::Rechteck;
    std::string Breite1, Hoehe1, Breite2, Hoehe2, D1, D2, As1, As2, AsSeite, Vordehnung;
    int Bezugspunkt = sektra2::Ladebezug::Polygone; // BzgPktR
    int Bewehrung = Bewehrungsart::Einseitig; // TypR
    bool ExtraBaustoffe = false;
    int Beton = -1, Stahl = -1, BetonULS = -1, StahlULS = -1;
    std::string EpsS, Phi, Fcteff = "100";

    bool operator==(const StahlbetonSeite&) const = default;
};

// Page of a section file.
struct Sektra2Seite {
    std::string Datei; // the chosen entry, empty when none
    int Bezugspunkt = sektra2::Ladebezug::Polygone; // BzgPktSektra2
    std::string EpsS, Phi, Fcteff = "100", GA = "1E12";
    int GAModus = Schubmodus::Ohne; // ExtraVar[Schubmodus::Slot]

    bool operator==(const Sektra2Seite&) const = default;
};

// Page "Bemessung (Lin.-Elast.)".
struct BemessungSeite {
    int Form = BetonForm::Rechteck;
    std::string Ecm, Breite3, Hoehe3, Breite4, Hoehe4, d1b, d2b;
    int Bewehrung = Bewehrungsart::Einseitig;
    int Beton = -1, Stahl = -1;

    bool operator==(const BemessungSeite&) const = default;
};

// Page "Schleuderbeton Temp." (spun concrete in fire).
struct SBSeite {
    int Form = SBForm::Kreis;
    std::string Da, Da2, Di, D1, D2;
    int AnzA1 = 0, AnzA2 = 0;   // bar counters
    int DMA1 = 0, DMA2 = 0;     // bar sizes
    std::string EpsV1, EpsV2;
    int Beton = 0, Stahl1 = 0, Stahl2 = 0, Zuschlag = 0, Feuchte = 2, KaltWarm1 = 0, KaltWarm2 = 0, LF = 0;
    int BrandDauer = 0;
    std::string AnzRinge = "1";
    int RingTeilung = 0;

    bool operator==(const SBSeite&) const = default;
};

// One bar group of page "Schleuderbeton".
struct SBGruppe {
    int Stahl = -1, StahlULS = -1; // items of the lists of non-concrete materials
    std::string DM, Anz, D1, Eps;

    bool operator==(const SBGruppe&) const = default;
};

// Page "Schleuderbeton".
struct SB2Seite {
    int Beton = -1, BetonULS = -1; // items of the lists of concrete materials
    std::string Daussen, Dinnen;
    Feld1<SBGruppe, 3> Gruppe{};
    bool ExtraBaustoffe = false;
    std::string EpsS, Phi, Fcteff = "100";

    bool operator==(const SB2Seite&) const = default;
};

// Fields of the limit-strain dialog while the editor is open: εcu, εcu,z, εsu, steel
// compression, concrete tension; minimum and maximum reinforcement ratio.
struct Grenzdehnungsfelder {
    Feld1<std::string, 5> Eps{};
    std::string MinBew, MaxBew;

    bool operator==(const Grenzdehnungsfelder&) const = default;
};

// Everything the editor holds of one section while it is open.
struct EditorSeiten {
    std::string Name, Gamma, Linienlast;
    int Seite = QSSeite::Linear;
    LinearSeite Linear;
    StahlbetonSeite Stahlbeton;
    Sektra2Seite Sektra2;
    BemessungSeite Bemessung;
    SBSeite SB;
    SB2Seite SB2;
    Grenzdehnungsfelder Grenzen;
    // Editor-wide values of the page computed last.
    double AktFlaeche = 0.0, AktEI = 0.0, AktEA = 0.0, AktGA = 0.0;
    bool FlaecheBerechnet = false; // the shown page computes AktFlaeche (else the line load is kept)
    double Sektra2ZOben = 0.0, Sektra2ZUnten = 0.0, Sektra2RandD1 = 0.0, Sektra2RandD2 = 0.0;
    // Lists of the pages.
    std::vector<std::string> Materialien;      // "n - name" of BaustoffListe
    std::vector<std::string> BetonMaterialien; // names of the concrete materials
    std::vector<std::string> StahlMaterialien; // names of the other materials
    std::vector<std::string> Sektra2Dateien;   // section files of the data folder
    // The section as shown, for the values that no page of this build carries.
    TQuerschnitt Vorlage;
    // Temperature field of the fire page, computed last (AktualisiereTemperaturen).
    Temperaturfeld Feld;
};

} // namespace rahmex
