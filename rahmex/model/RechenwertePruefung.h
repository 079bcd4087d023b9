#pragma once

#include <string>
#include <vector>

#include "rahmex/model/ModellBezug.h"

namespace rahmex {

// The values a calculation needs, beyond the references and counts of PruefeModell: every
// value finite and within Wertgrenzen, AnzItUeb ≥ 1, and for the sections the bars use their
// shape, dimensions and reinforcement, TypR, the strains they are built with (prestrain,
// shrinkage, creep), plain section-file names, known laws of their
// materials, usable parabola-rectangle laws, and EC2 laws without a pole or a positive stress
// before the section's own ultimate compressive strain, also where a haunch blends two of them.
// Appends one text per fault in the current language.
void PruefeRechenwerte(const ModellBezug& m, std::vector<std::string>& fehler);

} // namespace rahmex
