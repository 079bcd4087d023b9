#pragma once

#include <string>

namespace rahmex {

struct TBeschriftung;

// What the main window needs of the Mini-CAD window: resetting its tool, its drawing
// properties for new annotations, its first coordinate row, closing an area and its order
// buttons. The Mini-CAD window registers itself when it is built.
class TMiniCADFenster {
public:
    virtual ~TMiniCADFenster() = default;
    virtual void FensterReset() = 0;
    virtual void SetEigenschaften(TBeschriftung& b) = 0;
    // Texts of the coordinate fields EditX1 and EditY1.
    virtual std::string EditX1() const = 0;
    virtual std::string EditY1() const = 0;
    // The point of the first row (its texts read as numbers unless the window knows better).
    virtual double Zeile1X() const;
    virtual double Zeile1Y() const;
    virtual void CreatePolygon() = 0;
    // "in den Hintergrund" and "in den Vordergrund".
    virtual void ReihenfolgeKnoepfe(bool an) = 0;
    // "Knoten fangen": points snap to nodes while the window is open.
    virtual bool KnotenFangen() const { return false; }
};

// The registered Mini-CAD window, or nullptr while there is none.
TMiniCADFenster* MiniCADFenster();
// Registers m (nullptr removes it); returns the previous one.
TMiniCADFenster* SetzeMiniCADFenster(TMiniCADFenster* m);

// The text typed into the main window's text box becomes a text annotation (Typ 10) at the
// point of the Mini-CAD window's first coordinate row, with its drawing properties and at most
// 100 characters: one undo step "Mini-CAD, Text". An empty text does nothing (false); a line
// width or text size that is no whole number throws before anything changes.
bool ErzeugeTextBeschriftung(const std::string& text, TMiniCADFenster& miniCad);

} // namespace rahmex
