#pragma once

namespace platform {
class FormRegister;
}

namespace rahmex {

// Fills the entries of the section list, the section editor, the quick change, the user
// profiles, the limit strains and the stiffness input aid with their windows and language methods.
void ErzeugeQuerschnittsfenster(platform::FormRegister& formulare);
// Frees these windows (after their entries are gone).
void EntferneQuerschnittsfenster();

} // namespace rahmex
