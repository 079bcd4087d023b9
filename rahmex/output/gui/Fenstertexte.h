#pragma once

#include <span>

#include "rahmex/output/StabErgebnisTexte.h"

class QWidget;

namespace rahmex {

// Sets the captions and hints of the named controls of a window in the current language
// (buttons, labels and the pages of tab widgets by their object names).
void SetzeFenstertexte(QWidget& fenster, std::span<const Fenstertext> texte);

} // namespace rahmex
