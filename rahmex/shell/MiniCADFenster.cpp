/*
 * Holds the pointer to the registered Mini-CAD window and turns typed text into a text annotation
 * placed at that window's first coordinate row.
 */
#include "rahmex/shell/MiniCADFenster.h"

#include <memory>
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

double TMiniCADFenster::Zeile1X() const { return TextZuZahl(EditX1()); }

double TMiniCADFenster::Zeile1Y() const { return TextZuZahl(EditY1()); }

TMiniCADFenster* MiniCADFenster() { return miniCad; }

// Ownership does not pass: the pointer is only stored, and the caller can use the returned
// previous one to restore it.
TMiniCADFenster* SetzeMiniCADFenster(TMiniCADFenster* m) { return std::exchange(miniCad, m); }

bool ErzeugeTextBeschriftung(const std::string& text, TMiniCADFenster& m)
{
    if (text.empty()) return false;
    auto neu = std::make_unique<TBeschriftung>();
    TBeschriftung& b = *neu;
    b.Typ = BeschriftungsArt::Text;
    b.AnzPunkte = 1;
    b.Selected = false;
    // Everything that can fail on bad field texts runs before the list is touched; if it throws,
    // neu frees the half-built annotation.
    m.SetEigenschaften(b);
    b.txt = ErsteZeichen(text, MaxTextlaenge);
    // The point arrays are filled from index 1.
    b.xR[1] = m.Zeile1X();
    b.yR[1] = m.Zeile1Y();
    b.xI[1] = Ausschnitt.PixX(b.xR[1]);
    b.yI[1] = Ausschnitt.PixY(b.yR[1]);
    SystemGeaendert("Mini-CAD, Text");
    BeschriftungsListe.Add(std::move(neu));
    return true;
}

} // namespace rahmex
