#include "rahmex/shell/MiniCADFenster.h"

#include <utility>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Textlaenge.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Ausschnitt.h"

namespace rahmex {

namespace {
TMiniCADFenster* miniCad = nullptr;
inline constexpr std::size_t MaxTextlaenge = 100;
} // namespace

TMiniCADFenster* MiniCADFenster() { return miniCad; }

TMiniCADFenster* SetzeMiniCADFenster(TMiniCADFenster* m) { return std::exchange(miniCad, m); }

bool ErzeugeTextBeschriftung(const std::string& text, TMiniCADFenster& m)
{
    if (text.empty()) return false;
    SystemGeaendert("Mini-CAD, Text");
    TBeschriftung& b = BeschriftungsListe.Add();
    b.Typ = BeschriftungsArt::Text;
    b.AnzPunkte = 1;
    b.Selected = false;
    m.SetEigenschaften(b);
    b.txt = ErsteZeichen(text, MaxTextlaenge);
    b.xR[1] = TextZuZahl(m.EditX1());
    b.yR[1] = TextZuZahl(m.EditY1());
    b.xI[1] = Ausschnitt.PixX(b.xR[1]);
    b.yI[1] = Ausschnitt.PixY(b.yR[1]);
    return true;
}

} // namespace rahmex
