/*
 * Compares the newest polygon with the earlier ones by corner coordinates and, on a match, lets
 * the user take it back. PruefeDoppeltesPolygon has to run directly after the polygon was built,
 * because Rueckgaengig undoes a step and is not told which polygon is meant.
 */
#include "sektra2/editor/DoppeltesPolygon.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2 {

bool LetztesPolygonDoppelt()
{
    const int n = GruppenListe.Count();
    if (n < 2) return false;
    const TGruppe& l = GruppenListe[n - 1];
    const int ecken = l.AnzahlEcken();
    const auto punkt = [](const TGruppe& g, int k) { return PktListe.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]); };
    for (int i = 0; i < n - 1; ++i) {
        const TGruppe& g = GruppenListe[i];
        // Different corner counts rule a pair out cheaply, and polygons without corners do not
        // count as equal.
        if (g.AnzahlEcken() != ecken || ecken == 0) continue;
        bool gleich = true;
        for (int k = 1; k <= ecken && gleich; ++k) {
            const TPkt* a = punkt(g, k);
            const TPkt* b = punkt(l, k);
            // A corner whose point cannot be found makes the pair unequal. A difference of
            // 0.000005 m still matches, one of 0.00002 m does not.
            gleich = a && b && std::fabs(a->yReal - b->yReal) <= 1e-5 && std::fabs(a->zReal - b->zReal) <= 1e-5;
        }
        if (gleich) return true;
    }
    return false;
}

void PruefeDoppeltesPolygon()
{
    if (!LetztesPolygonDoppelt()) return;
    using platform::CRLF;
    if (platform::MessageDlg(SprachText("Achtung, an der Stelle ist bereits ein gleiches Polygon definiert!" + CRLF +
                                            "Soll trotzdem in weiteres Polygon erzeugt werden?",
                                        "Attention! At the same location there is still existing a polygon!" + CRLF +
                                            "Should another polygon still be created?"),
                             platform::MsgTyp::Information, platform::Knopf::JaNein) == platform::mrNo)
        Rueckgaengig();
}

} // namespace sektra2
