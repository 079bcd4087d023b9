/*
 * Guards the analysis commands of the editor and starts the interaction surface. Both guards ask
 * WerteBerechenbar first and go on to their own checks once it agrees; a fault found there ends in
 * one error box and false.
 */
#include "sektra2/analyses/AnalyseBefehle.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

using platform::CRLF;

namespace {
void Fehler(const std::string& t) { platform::MessageDlg(t, platform::MsgTyp::Fehler, platform::Knopf::OK); }
} // namespace

bool BemessungBereit()
{
    if (!WerteBerechenbar()) return false;
    std::string text;
    if (!PruefeQuerschnitt(text)) {
        // A section that fails the check also loses its stored result; a missing load further down
        // leaves these flags alone.
        ErgebnisVorhanden = false;
        ErgebnisAktuell = false;
        Fehler(text);
        return false;
    }
    // No current load case counts the same as one with three zeros.
    if (!AktLast || (AktLast->N == 0.0 && AktLast->My == 0.0 && AktLast->Mz == 0.0)) {
        Fehler(SprachText("Abbruch der Bemessung:", "Cancel of the calculation:") + CRLF + CRLF +
               SprachText("Es wurde keine Belastung eingegeben!", "Please define a load first !"));
        return false;
    }
    return true;
}

bool MaterialienBereit()
{
    if (!WerteBerechenbar()) return false;
    std::string text;
    if (PruefeMaterialien(text)) return true;
    Fehler(SprachText("Abbruch der Berechnung:", "Cancel of the calculation:") + CRLF + CRLF + text);
    return false;
}

bool InteraktionsBefehl(bool optimiert)
{
    const InteraktionsStatus s = optimiert ? BerechneInteraktionsflaeche() : BerechneInteraktionsflaecheDKZ();
    if (s != InteraktionsStatus::Gefuellt) return false;
    // The hook may be unset; the surface is filled all the same, so the result stays true.
    if (EditorHaken.NumErgText) EditorHaken.NumErgText(InBeidenSprachen(Ergebnis16Text));
    return true;
}

} // namespace sektra2
