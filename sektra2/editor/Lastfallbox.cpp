/*
 * Lists the load cases as text and switches the current one, keeping AktLastfallNr and AktLast on
 * the same entry of LastListe.
 */
#include "sektra2/editor/Lastfallbox.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

std::vector<std::string> LastfallZeilen()
{
    std::vector<std::string> z;
    for (int i = 0; i < LastListe.Count(); ++i) {
        const TLast& l = LastListe[i];
        z.push_back(SprachText("LF ", "LC ") + std::to_string(i + 1) + " - N.x = " + ZahlZuTextSprache(3, 1, l.N) +
                    " kN / M.y = " + ZahlZuTextSprache(3, 1, l.My) + " kNm / M.z = " + ZahlZuTextSprache(3, 1, l.Mz) + " kNm");
    }
    return z;
}

// An empty list also gives 0, which is then no valid index.
int GewaehlterLastfall() { return AktLastfallNr >= 0 && AktLastfallNr < LastListe.Count() ? AktLastfallNr : 0; }

void WaehleLastfall(int i)
{
    if (!LastListe.Gueltig(i)) return;
    AktLastfallNr = i;
    AktLast = &LastListe[i];
    // Results belong to the load case chosen before, so both flags drop before the redraw.
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

} // namespace sektra2
