#pragma once

#include <array>
#include <string>

#include "platform/core/Canvas.h"
#include "rahmex/shell/MiniCADFenster.h"

namespace rahmex {

// One coordinate row of the Mini-CAD window: the texts as shown and, after a mouse point, the
// exact world point behind them (the texts hold five characters only). Typing into the row
// drops the exact point.
struct TKoordinatenzeile {
    std::string x, y;
    bool exakt = false;
    double xWert = 0.0, yWert = 0.0;
};

// What the Mini-CAD window holds: rows 1 to 6, the number of the next row to fill, and the
// properties that new annotations receive.
struct TMiniCADEingaben {
    std::array<TKoordinatenzeile, 6> zeilen;
    int zaehler = 1;
    platform::Farbe fuellfarbe = platform::RGB(255, 255, 204);
    platform::Farbe linienfarbe = platform::RGB(192, 192, 192);
    platform::Farbe textfarbe = platform::clBlack;
    std::string linienbreite = "1";
    std::string textgroesse = "8";
    std::string hoehenbezug = "NHN";
    bool knotenFangen = true;
};

// Rows a tool shows and the cursor it gives the drawing area (0: the cursor stays).
struct TMiniCADWerkzeug {
    int modus;
    int zeilen;
    int cursor;
};
// The tool of a Mini-CAD mode (22 to 31), or nullptr.
const TMiniCADWerkzeug* MiniCADWerkzeug(int modus);

// The Mini-CAD window free of any toolkit: tools, coordinate rows, the create methods with their
// undo steps, deleting and drawing order. The window binds this core and reflects its state
// through the hooks below.
class TMiniCAD : public TMiniCADFenster {
public:
    TMiniCADEingaben e;

    // TMiniCADFenster
    void FensterReset() override;
    // Checks the line width and the text size (KonvertierungsFehler) before anything changes.
    void SetEigenschaften(TBeschriftung& b) override;
    std::string EditX1() const override { return e.zeilen[0].x; }
    std::string EditY1() const override { return e.zeilen[0].y; }
    double Zeile1X() const override { return X(1); }
    double Zeile1Y() const override { return Y(1); }
    void CreatePolygon() override;
    void ReihenfolgeKnoepfe(bool an) override { ReihenfolgeFreigabe(an); }
    bool KnotenFangen() const override { return e.knotenFangen; }

    // Row k (1 to 6): its exact point when the mouse set it, else its texts read as numbers.
    double X(int k) const;
    double Y(int k) const;
    TKoordinatenzeile& Zeile(int k) { return e.zeilen.at(static_cast<std::size_t>(k - 1)); }
    const TKoordinatenzeile& Zeile(int k) const { return e.zeilen.at(static_cast<std::size_t>(k - 1)); }
    // A mouse point into row k: five-character texts, exact point kept.
    void SetzeZeile(int k, double x, double y);
    // Text typed into the x or y field of row k.
    void ZeileGetippt(int k, bool xFeld, const std::string& text);
    // A text the program writes into a field (a running length).
    void SchreibeFeld(int k, bool xFeld, const std::string& text);
    void LeereZeilen();
    // Number of the last row holding anything, plus one.
    int ZaehleKoordinatenzeilen() const;

    // A tool button went down (modus 22 to 31) or up.
    void WerkzeugAn(int modus);
    void WerkzeugAus() { FensterReset(); }
    void ZeigeKoordinatenzeilen(int n);
    // "Übernehmen".
    void Uebernehmen();
    // "Elemente anzeigen".
    void BeschriftungenAnzeigen(bool an);

    void CreateSchicht();
    void CreateRechteck();
    void CreateLinie();
    void CreateVermassung();
    void CreateHoeheNN();

    void LoescheAusgewaehlte();
    // Asks first; false when the answer was No.
    bool LoescheAlle();
    void InDenHintergrund();
    void InDenVordergrund();

protected:
    // The window follows: rows and counter changed; the window's height; all tool buttons up;
    // rows 1..n shown (x fields hidden or not); the order buttons; the main drawing area's
    // cursor; the focus to the main window; the "Elemente anzeigen" tick.
    virtual void ZeilenGeaendert() {}
    virtual void Hoehe(bool /*voll*/) {}
    virtual void KnoepfeHoch() {}
    virtual void ZeilenSichtbar(int /*n*/, bool /*xFelder*/) {}
    virtual void ReihenfolgeFreigabe(bool /*an*/) {}
    virtual void PaintCursor(int /*nummer*/) {}
    virtual void FokusHauptfenster() {}
    virtual void AnzeigeHaken(bool /*an*/) {}

private:
    // Appends the annotation made by `fuelle` as one undo step; properties checked first.
    void Erzeuge(const std::string& undo, int typ, int punkte, const auto& fuelle);
    void Sichtbar(bool an);
};

} // namespace rahmex
