/*
 * Tabulates axial force and secant stiffness over strain for a rectangle b by h with a point of
 * area As in its centre. The section is built through the bau functions, prepared like one from a
 * file, and evaluated with the list stahl alone.
 */
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/BauerHilfen.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/QuerschnittsBauer.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <vector>

namespace sektra2 {

// Both arrays need room for 100 values: entries 1 to 99 are written and entry 0 is left alone.
std::uint8_t GetEquivalentGA(double b, double h, double As, const TMaterial& MaterialBeton,
                             const TMaterial& MaterialStahl, std::int32_t /*Frei*/, double* Kraefte,
                             double* Steifigkeiten)
{
    if (Kraefte == nullptr || Steifigkeiten == nullptr) return 0;
    bau::Beginne();
    using bau::Punkt;
    bau::Polygon(1, Polygonarten::Voll, {Punkt(b / 2, h / 2), Punkt(-b / 2, h / 2), Punkt(-b / 2, -h / 2), Punkt(b / 2, -h / 2)});
    Punkt(0.0, 0.0, As, 1);
    bau::Gruppe(0, 0.0);
    bau::Material(MaterialStahl);
    bau::Material(MaterialBeton);
    bau::Abschluss(-3.5, -2.0, 30.0, -5.0, 20.0);

    BereiteDateiQuerschnittVor();
    GibDateiListenFrei();
    BereiteRMaterialienVor();
    std::vector<int> beton, stahl;
    int anzStahl = 0, anzBeton = 0;
    TeileStahlBeton(beton, stahl, anzStahl, anzBeton);
    Rechenkontext k = GlobalerRechenkontext();
    for (int i = 1; i <= 99; ++i) {
        // The strain runs from 10/99 to 10 mm/m and is never zero, as the division by e needs; the
        // factor 1000 turns mm/m into a pure number, so N = 50 at e = 10 gives 5000.
        const double e = 10.0 * i / 99.0;
        double N = 0.0, My = 0.0, Mz = 0.0;
        ResultantenAusDehnung(k, N, My, Mz, e, 0.0, 0.0, stahl, anzStahl);
        Kraefte[i] = N;
        Steifigkeiten[i] = N / e * 1000.0;
    }
    return 1;
}

} // namespace sektra2
