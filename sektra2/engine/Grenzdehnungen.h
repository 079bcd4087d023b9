#pragma once

#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/Rechenwerte.h"

#include <string>
#include <vector>

namespace sektra2 {

// True when the plane (without prestrain) keeps the strain limits at the extreme concrete and
// steel points and at the point C; appends one line per exceeded limit to Protokoll.
bool PruefeGrenzdehnungen(const Rechenkontext& k, const std::vector<int>& Beton, const std::vector<int>& Stahl,
                          int AnzBeton, double eps0, double ky, double kz, int AnzStahl, std::string& Protokoll);
bool PruefeGrenzdehnungen(const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton, double eps0,
                          double ky, double kz, int AnzStahl, std::string& Protokoll);

// Smallest and largest concrete strain and largest steel strain of the plane into the record
// (0 where a list is empty).
void BerechneRanddehnungen(const Rechenkontext& k, TRechenwerte& Werte, const std::vector<int>& Beton,
                           const std::vector<int>& Stahl, double eps0, double ky, double kz, int AnzBeton,
                           int AnzStahl);
void BerechneRanddehnungen(TRechenwerte& Werte, const std::vector<int>& Beton, const std::vector<int>& Stahl,
                           double eps0, double ky, double kz, int AnzBeton, int AnzStahl);

} // namespace sektra2
