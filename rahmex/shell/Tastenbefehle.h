#pragma once

namespace rahmex {

// A key as the main window sees it, apart from the toolkit.
enum class TTaste {
    Sonstige, Escape, Links, Rechts, Hoch, Runter, Entfernen, Eingabe, F12,
    Stern, Plus, Minus, Schraegstrich, F, N, O, S
};

struct TTastendruck {
    TTaste taste = TTaste::Sonstige;
    bool strg = false, alt = false, umschalt = false;
    bool ziffernblock = false;   // from the numeric keypad
};

// What a key does in the main window.
enum class TTastenbefehl {
    Keiner, Screenshot, Neu, Oeffnen, Speichern, Abbrechen, Links, Rechts, Hoch, Runter, Loeschen,
    ZoomAlles, ZoomEin, ZoomAus, NeuZeichnen, MiniCAD, Eigenschaften, PolygonSchliessen
};

// The command of a key in edit mode `modus`. "*", "+", "-" and "/" count only from the
// numeric keypad; Enter closes an area in mode 24, with Alt it opens the properties.
TTastenbefehl Tastenbefehl(const TTastendruck& t, int modus);

// Ctrl is the only modifier held.
inline bool NurStrg(const TTastendruck& t) { return t.strg && !t.alt && !t.umschalt; }

} // namespace rahmex
