#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/QuerschnittsAufbau.h"

namespace rahmex::test {

// Stand-in for the cross-section library: numbers loaded sections like the library's store
// (0, 1, … after emptying), logs every call as a short text and keeps the build descriptions;
// the linear stiffness follows a simple law of the step factors (below).
class PruefBibliothek : public QuerschnittsAufbau {
public:
    std::vector<std::string> Protokoll;       // one text per call
    std::vector<RechteckAufbau> Rechtecke;    // rectangles and T-beams in call order
    std::vector<KreisAufbau> Kreise;
    std::vector<KreisSBAufbau> KreiseSB;
    std::vector<SchleuderbetonAufbau> Schleuderbetone;
    std::vector<std::string> Dateien;         // loaded files
    int Anzahl = 0;                           // loaded sections in the store
    Schrittfaktoren Arbeitsfaktoren;          // of the last working section
    int Arbeitsnummer = -1;

    // Faults to simulate: number of the build call (counted from 0) that fails; loading fails.
    int ScheiternderAufbau = -1;
    bool DateiScheitert = false;
    bool SteifigkeitScheitert = false;        // LineareSteifigkeit returns false
    bool VouteUnvertraeglich = false;
    int VouteV = 1;                           // bar v that the haunch polynomials report
    double zoRechteck = -0.25, zuRechteck = 0.35; // fibre distances a builder reports
    double zoDatei = -0.4, zuDatei = 0.6;

    // Linear values written for section nr with the working factors f (also on failure):
    // EI_p = 1000·(nr + 1) / (1 + f.Kriechen·phi), EI_n = 0.9·EI_p, EA_p = 10·EI_p,
    // EA_n = 0.8·EA_p, vEps0 = f.Schwinden·EpsS, vk0 = f.Vorspannung·V, v = 1 when vEps0 or vk0 ≠ 0,
    // My_p = 1, My_n = −1, Nx_p = 2, Nx_n = −2. phi, EpsS, V: ExtraVar[3], [2], [7] of the section.
    static void Linearwerte(int nr, const Schrittfaktoren& f, TQuerschnitt& q);

    bool ArbeitsquerschnittSetzen(int nr, double fS, double fV, double fK) override;
    bool Steifigkeit(int, int, Sektra2Steifigkeit&, double, double, double, double, const TVektor40&) override;
    void LadeEinstellungen() override;
    void LeereQuerschnitte() override;
    int BaueRechteck(const RechteckAufbau& a, double& zo, double& zu) override;
    int BauePlattenbalken(const RechteckAufbau& a, double& zo, double& zu) override;
    int BaueKreis(const KreisAufbau& a) override;
    int BaueKreisSB(const KreisSBAufbau& a) override;
    int BaueSchleuderbeton(const SchleuderbetonAufbau& a) override;
    int LadeDatei(const std::string& datei, int bzgPkt, const Zeitwerte& z, double& zo, double& zu) override;
    bool LineareSteifigkeit(int nr, TQuerschnitt& q) override;
    bool VouteVertraeglich(int nrA, int nrE, int stabNr) override;
    bool VouteSteifigkeit(int nrA, int nrE, int& v, const Schrittfaktoren& f, TVektor40& polynom) override;

private:
    int Neu();
    int aufbauten_ = 0;
};

// Logs the marking calls of the system check.
class MarkierungsProtokoll : public MarkierungsZiel {
public:
    std::vector<std::string> Aufrufe;
    void AuswahlAufheben() override { Aufrufe.push_back("AuswahlAufheben"); }
    void ZeichneKnoten(int nr) override { Aufrufe.push_back("Knoten " + std::to_string(nr)); }
    void ZeichneStabErgebnis(int nr) override { Aufrufe.push_back("Stab " + std::to_string(nr)); }
};

} // namespace rahmex::test
