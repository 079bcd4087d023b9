#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A concrete rectangle strengthened by carbon fibres, built in the editor's lists and computed
// with the editor's strain-state command.
namespace sektra2 {

struct CarbonEingabe {
    double b = 0.0, h = 0.0;           // m
    double Vordehnung = 0.0;           // prestrain of the fibres, mm/m
    double EModulCarbon = 0.0;         // N/mm²
    double EModulBeton = 0.0;          // N/mm²
    double fc = 0.0;                   // N/mm²
    double EpsC = 0.0;                 // mm/m
    double N = 0.0, My = 0.0, Mz = 0.0;
    std::vector<double> FaserY, FaserZ, FaserA;   // m, m, cm²
};

struct CarbonErgebnis {
    bool Gefunden = false;
    std::vector<double> SpannungFasern;            // N/mm²
    std::array<double, 4> SpannungEcken{};         // (0,0), (b,0), (b,h), (0,h)
    double NGefunden = 0.0, MyGefunden = 0.0, MzGefunden = 0.0;
    double Sicherheit = 0.0;
    std::string Text;
};

inline constexpr int MaxCarbonFasern = 65536;

// The German complaints of the input (each followed by CR LF), empty when it may be computed.
std::string PruefeCarbonEingabe(double b, double h, double eModulCarbon, double eModulBeton, double fc, double epsC,
                                std::int32_t anzahlFasern);
// Replaces the edited section by the rectangle and its fibres (a new section, undo emptied).
void BaueCarbonRechteck(const CarbonEingabe& e);
// Stresses and resultants of the editor's present strain result.
CarbonErgebnis CarbonErgebnisse(std::size_t fasern);

} // namespace sektra2
