#pragma once

#include "sektra2/engine/Sektra2Export.h"

#include <cstdint>

// The window functions exported by libsektra2 (no arguments, no result).
extern "C" {

// Shows the section editor non-modally; creates the library's windows when they do not exist.
SEKTRA2_EXPORT void Sektra();
// Shows the section editor modally and returns when it is closed; its windows are freed then,
// so that the next call creates them anew. The section library's loaded sections stay.
SEKTRA2_EXPORT void SektraMODAL();
// Creates all windows of the library.
SEKTRA2_EXPORT void CreateFenster();

// A concrete rectangle b × h (m) strengthened by AnzahlFasern carbon fibres (at most 65536),
// built in the editor and computed for N, My, Mz: fibre and corner stresses (N/mm²), the
// resultants found, the safety factor, Ergebnis 1 when a strain state was found, the report
// (UTF-8, valid until the next call) and, when Bild is a platform::Picture, the drawing.
// Faulty input: the complaint box and no output; a null pointer: nothing. Modus 1 offers Save
// As afterwards, Modus 2 shows the editor modally before the outputs are taken.
SEKTRA2_EXPORT void Calc_Re_BTOne(double b, double h, double Vordehnung, double EModulCarbon, double EModulBeton,
                                  double fc, double EpsC, double N, double My, double Mz, std::int32_t AnzahlFasern,
                                  std::int32_t Modus, const double* FaserY, const double* FaserZ, const double* FaserA,
                                  double* SpannungFasern, double* SpannungEcken, double* NGefunden, double* MyGefunden,
                                  double* MzGefunden, double* Sicherheit, std::uint8_t* Ergebnis, const char** Text,
                                  void* Bild);

}
