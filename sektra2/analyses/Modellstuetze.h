#pragma once

#include <optional>
#include <string>

// The model-column method for one reinforced-concrete column: section values, slenderness and
// its limit, imperfection and second-order eccentricities after ÖNORM B 4700 or EC2 (rules
// before 01.07.2012), design moments, minimum moments and minimum reinforcement.
namespace sektra2 {

struct MSVBaustoffe;

enum class MSVNorm { OENorm, EC2 };
enum class MSVForm { Rechteck, Kreis, Sektra2 };

// Inputs about one bending axis, as typed.
struct MSVAchse {
    bool E0Modus = false;     // CheckE0y: moment from the end eccentricities e.01, e.02
    bool M0Eingabe = true;    // M.0 mode: M.0 (not e.0) was entered last
    std::string M0, E0, E01, E02, L0, LCol, Phi, VM;
    bool LColEigen = false;   // CheckLColy: own column length for the imperfection (EC2)
};

// The window's inputs, as typed.
struct ModellstuetzenEingabe {
    std::string Titel;
    bool Netto = false;                    // CheckNetto
    MSVNorm Norm = MSVNorm::OENorm;
    int BetonOENorm = -1, StahlOENorm = -1, BetonEC2 = -1, StahlEC2 = -1;   // chosen entries, −1 none
    std::string Alpha = "1,00";
    MSVForm Form = MSVForm::Rechteck;
    std::string Breite, Hoehe, D12, DBu, RDi;
    bool R4 = false;                       // CheckR4 (else R2)
    bool RechteckStaebe = false;           // number of bars (else smeared)
    int RechteckAnzahl = 4;
    std::string DA, DI, D12K, DBuK;
    bool KreisStaebe = false;
    int KreisAnzahl = 6;
    std::string Nx;
    bool Zweiachsig = false;               // CheckKnickenZ
    MSVAchse Y, Z;
    int K2Durchgaenge = 10;                // EditK2
};

// Values that the design reads (kN, kNm, m, m², N/mm², cm²).
struct MSVWerte {
    double Nx = 0, FlaecheAc = 0, FlaecheAn = 0, BreiteB = 0, HoeheH = 0, Fcd = 0, Fyd = 0;
    double M0Y = 0, M0Z = 0, M0MaY = 0, M0MaZ = 0, E2Y = 0, E2Z = 0, MgesY = 0, MgesZ = 0, MminY = 0, MminZ = 0;
    double K2 = 1.0, K2Alt = 1.0, AsMin = 0;
    std::string Bericht;                   // MSVBericht
};

enum class MSVFarbe { Schwarz, Rot, Blau };

// Outputs about one axis: texts of the edits and labels; an empty optional leaves the edit as it is.
struct MSVAchsErgebnis {
    std::optional<std::string> M0, E0, M012, Mmin, LCol, Phi;
    std::string Lamda, EA, K01 = "25", K1, K02, K03, K2Text, e2b, E2, Mtot, Einwirkungen, MminLabel;
    MSVFarbe K2Farbe = MSVFarbe::Schwarz;
    bool LColFrei = false, PhiFrei = false;
};

struct ModellstuetzenErgebnis {
    MSVWerte Werte;
    std::string Nue, My, Mz;
    std::string LabelFcd, LabelFyd, LabelAc, Labelh, LabelSektra2, LabelBewehrung, LabelAsmin;
    bool BaustoffeFrei = true;   // the four material boxes
    bool BemessungFrei = false;  // BtnQuerschnitt
    MSVAchsErgebnis Y, Z;
};

// BerechneModellstuetze: everything from the inputs; the page "Sektra2-Querschnitt" reads the
// section of the editor (its polygons are oriented).
ModellstuetzenErgebnis BerechneModellstuetze(const ModellstuetzenEingabe& e, const MSVBaustoffe& b);

// BestimmeBaustoffkennwerte: design values of the chosen materials (f.cd, f.ck with their sign
// as in the table), the labels and the material text of the report.
struct MSVKennwerte {
    double fcd = 0, fck = 0, epsyd = 0, fyd = 0;
    std::string Text;
};
MSVKennwerte BestimmeBaustoffkennwerte(const ModellstuetzenEingabe& e, const MSVBaustoffe& b, ModellstuetzenErgebnis& r);

// BruttoQuerschnittswerte of the editor's section about an axis turned by the angle (radians):
// area, radius of gyration, extent and the depth of the lowest bar below the top edge.
struct MSVBrutto {
    double A = 0, i = 0, Ausdehnung = 0, d = 0;
};
MSVBrutto BruttoQuerschnittswerte(double winkel);

// Mindestbewehrung: AsMin, its label and its report text (appended to w.Bericht).
void Mindestbewehrung(MSVNorm norm, MSVWerte& w, std::string& label);

} // namespace sektra2
