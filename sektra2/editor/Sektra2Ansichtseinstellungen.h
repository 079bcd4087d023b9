#pragma once

#include "platform/core/Canvas.h"

#include <array>
#include <string>
#include <vector>

// Core of the settings dialog TAnsicht: the controls as a plain struct, their check and their
// transfer into the editor's lasting settings.
namespace sektra2 {

struct AnsichtEingabe {
    // "Darstellung"
    bool KKreuz = true, SP = true, Knoten = false, QueGr = true, Pkt = true, Mat = true, Bemassung = true;
    bool Last = true;
    int AktLF = 1;                 // load case counted from 1
    int LastGr = 100;              // [4]
    bool RasterEin = true, Raster = true;
    std::string RasterStep = "1";  // RasterGroesse, cm
    std::string RasterPixel = "10";  // [2], typed integer
    // "Bearbeiten"
    bool Del1 = true, Del2 = true;
    int Fang = 10;                 // [9] and Fangradius
    // "Bild Materialgesetz": [1..6] colours and widths
    std::array<platform::Farbe, 7> Farben{};
    std::array<int, 7> Breiten{};
    std::string BildBreite = "800", BildHoehe = "600";   // [17], [18], typed integers
    int Schrift = 12;              // [19]
    // "Ergebnisse"
    std::string DNL = "1";         // DehnungslinienAbstand, mm/m
    bool Spannungen = true, IterVerlauf = false, NumErg = false;
    bool OpenGLAn = false;         // [27]
    bool BetonNetto = true;        // [20]
};

// The controls as the settings stand (FormShow).
AnsichtEingabe AnsichtZeigen();
// Every fault of the input, one line each: a typed integer field that holds no integer, a
// load case that the section does not have.
std::vector<std::string> PruefeAnsicht(const AnsichtEingabe& e);
// OK after a passed check: all settings stored, PruefeEinstellungen, the current load case
// (results cleared when it changes), the grid step and a repaint.
void UebernehmeAnsicht(const AnsichtEingabe& e);
// A typed integer as the platform converts it: optional blanks and sign, digits only.
bool LiesGanzzahl(const std::string& text, int& wert);

} // namespace sektra2
