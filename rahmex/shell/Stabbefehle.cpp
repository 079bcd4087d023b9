#include "rahmex/shell/Stabbefehle.h"

#include <vector>

#include "rahmex/calc/Staboperationen.h"
#include "rahmex/model/ErgebnisseVerwerfen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

void SchnittpunktAusgewaehlterStaebe()
{
    std::vector<TStab*> auswahl;
    for (auto& s : StabListe)
        if (s->Selected) auswahl.push_back(s.get());
    if (auswahl.size() != 2) return;
    TStab& a = *auswahl[0];
    TStab& b = *auswahl[1];
    if (!StaebeParallel(KnotenListe, a, b)) {
        SystemGeaendert(SprachText("Schnittpunkt von 2 Stäben", "Intersection of 2 beams"));
        if (ErgebnisseVorhanden) VerwirfErgebnisse();
    }
    if (SchnittpunktStaebe(a, b)) Fenster().AktualisiereAuswahlMenues();
}

} // namespace rahmex
