/*
 * Reads polylines from a DXF file into the caller's points and puts each failure into words for
 * the user. The platform's reader does the parsing and returns an error kind, which is mapped here
 * to one message box and a bool.
 */
#include "rahmex/model/DXFLeser.h"

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

// The box has only an OK button, so no answer comes back; the outcome reaches the caller through
// the return value alone.
void Fehlerbox(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

} // namespace

bool LeseDXFDatei(const std::string& name, DXFPunkte& p)
{
    p.Leeren();
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    DXFLesung r = platform::LiesDXFDatei(name);
    switch (r.Fehler) {
    case DXFFehler::Unlesbar:
        Fehlerbox(SprachText("Fehler beim Lesen der Datei!", "Error while reading the file"));
        return false;
    case DXFFehler::Keiner:
        p = std::move(r.Punkte);
        // A file without polylines still counts as read: the box appears, yet true is returned
        // with p empty, so a caller has to look at p as well as the result.
        if (p.Leer())
            Fehlerbox(SprachText("Die Datei " + kurz + " enthält keine Polylinien (LWPOLYLINE oder POLYLINE).",
                                 "The file " + kurz + " contains no polylines (LWPOLYLINE or POLYLINE)."));
        return true;
    case DXFFehler::Binaer:
        Fehlerbox(SprachText("Die Datei " + kurz + " ist eine binäre DXF-Datei. Bitte speichern Sie die Zeichnung "
                             "als ASCII-DXF-Datei.",
                             "The file " + kurz + " is a binary DXF-file. Please save the drawing as ASCII DXF-file."));
        return false;
    case DXFFehler::Beschaedigt:
        Fehlerbox(SprachText("Die DXF-Datei " + kurz + " ist beschädigt (Zeile " + std::to_string(r.Zeile) + ").",
                             "The DXF-file " + kurz + " is damaged (line " + std::to_string(r.Zeile) + ")."));
        return false;
    }
    return false;
}

} // namespace rahmex
