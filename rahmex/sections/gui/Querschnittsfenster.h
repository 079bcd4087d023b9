#pragma once

namespace platform {
class FormRegister;
}

namespace rahmex {

// Fills the entries of the section list, the section editor, the quick change and the user
// profiles with their windows and language methods.
void ErzeugeQuerschnittsfenster(platform::FormRegister& formulare);
// Frees the four windows (after their entries are gone).
void EntferneQuerschnittsfenster();

} // namespace rahmex
