/*
 * Translates a key press into a command of the main window without acting on it. Ctrl combinations
 * are tried first, then the numeric keypad, then the plain keys; a stage that knows no command for
 * the key passes it on to the next.
 */
#include "rahmex/shell/Tastenbefehle.h"

#include "rahmex/model/Bearbeitungsmodi.h"

namespace rahmex {

namespace {

TTastenbefehl MitStrg(TTaste t)
{
    switch (t) {
    case TTaste::F: return TTastenbefehl::Screenshot;
    case TTaste::N: return TTastenbefehl::Neu;
    case TTaste::O: return TTastenbefehl::Oeffnen;
    case TTaste::S: return TTastenbefehl::Speichern;
    default: return TTastenbefehl::Keiner;
    }
}

TTastenbefehl Ziffernblock(TTaste t)
{
    switch (t) {
    case TTaste::Stern: return TTastenbefehl::ZoomAlles;
    case TTaste::Plus: return TTastenbefehl::ZoomEin;
    case TTaste::Minus: return TTastenbefehl::ZoomAus;
    case TTaste::Schraegstrich: return TTastenbefehl::NeuZeichnen;
    default: return TTastenbefehl::Keiner;
    }
}

} // namespace

TTastenbefehl Tastenbefehl(const TTastendruck& t, int modus)
{
    // Ctrl with Alt is left out, since AltGr arrives as that pair on Windows. A key unknown to
    // MitStrg goes on, so Ctrl with Escape still cancels.
    if (t.strg && !t.alt) {
        if (const TTastenbefehl b = MitStrg(t.taste); b != TTastenbefehl::Keiner) return b;
    }
    if (t.ziffernblock) {
        if (const TTastenbefehl b = Ziffernblock(t.taste); b != TTastenbefehl::Keiner) return b;
    }
    switch (t.taste) {
    case TTaste::Escape: return TTastenbefehl::Abbrechen;
    case TTaste::Links: return TTastenbefehl::Links;
    case TTaste::Rechts: return TTastenbefehl::Rechts;
    case TTaste::Hoch: return TTastenbefehl::Hoch;
    case TTaste::Runter: return TTastenbefehl::Runter;
    case TTaste::Entfernen: return TTastenbefehl::Loeschen;
    case TTaste::F12: return TTastenbefehl::MiniCAD;
    case TTaste::Eingabe:
        // Tested before the mode, so Alt with Enter opens the properties while an area is being
        // drawn as well.
        if (t.alt) return TTastenbefehl::Eigenschaften;
        return modus == Modus::Flaeche ? TTastenbefehl::PolygonSchliessen : TTastenbefehl::Keiner;
    default: return TTastenbefehl::Keiner;
    }
}

} // namespace rahmex
