/*
 * Turns a click and the texts of a load dialog into a load in the global model. A new item is
 * appended first and then filled in place, with the dialog's direction button looked up in a table
 * of load kinds. The bar functions return a reference to the stored load together with its
 * magnitude, whereas the nodal one returns a position, because it may delete older loads. Lengths
 * and projections come from the present node coordinates.
 */
#include "rahmex/input/Lastplatzierung.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastposition.h"

namespace rahmex {

namespace {

TBelastung& NeueStablast(int stab)
{
    TBelastung& b = StabListe[stab].Last1F.Add();
    b.Lastfall = AktLastfallNr;
    return b;
}

// |Δy| / L for a projection on x, |Δx| / L on y; 0 for a bar without length.
double Projektionsfaktor(int stab, bool aufX)
{
    const double l = StablaengeJetzt(stab);
    // Avoids a division by zero when both ends coincide. For a bar with Δx = 4 and Δy = 3 the
    // length is 5, so the factor is 0.6 on x and 0.8 on y.
    if (l <= 0.0) return 0.0;
    const TStab& s = StabListe[stab];
    const TKnoten& a = KnotenListe[s.KnA];
    const TKnoten& e = KnotenListe[s.KnE];
    return std::fabs(aufX ? a.yReal - e.yReal : a.xReal - e.xReal) / l;
}

// A direction button of a dialog as a position in its table of `anzahl` buttons.
std::size_t Knopf(int richtung, std::size_t anzahl)
{
    // Buttons outside the table take the nearest end: of 4 buttons, −1 becomes 0 and 9 becomes 3.
    // The table must not be empty, as the upper limit would then lie below the lower one.
    return static_cast<std::size_t>(std::clamp(richtung, 0, static_cast<int>(anzahl) - 1));
}

} // namespace

double StablaengeJetzt(int stab) { return StablaengeJetzt(StabListe[stab]); }

double StablaengeJetzt(const TStab& s)
{
    // Without two valid end nodes there is nothing to measure, so the stored length has to do.
    if (!KnotenListe.Gueltig(s.KnA) || !KnotenListe.Gueltig(s.KnE)) return s.LGes;
    const TKnoten& a = KnotenListe[s.KnA];
    const TKnoten& e = KnotenListe[s.KnE];
    return std::hypot(e.xReal - a.xReal, e.yReal - a.yReal);
}

EinzellastPlatzierung PlatziereEinzellast(int stab, const EinzellastEingabe& e)
{
    TBelastung& b = NeueStablast(stab);
    // A position of 7 on a bar of length 5 becomes 5.
    b.xAnfg = std::min(TextZuZahl(e.X), StablaengeJetzt(stab));
    const double v = TextZuZahl(e.Wert);
    switch (e.Art) {
    case Einzellastart::Kraft: {
        b.Typ = KraftrichtungTyp[Knopf(e.Richtung, KraftrichtungTyp.size())];
        if (IstKraftInWert2(b.Typ))
            b.Wert2 = v;
        else
            b.Wert1 = v;
        // Must follow the assignment above: in an oblique force Wert2 holds the angle, and the
        // force itself stays in Wert1.
        if (IstSchraegkraft(b.Typ)) b.Wert2 = TextZuZahl(e.Winkel);
        break;
    }
    case Einzellastart::Biegemoment:
        b.Typ = Lastart::Moment;
        b.Wert1 = v;
        break;
    case Einzellastart::Verdrehung:
        b.Typ = Lastart::Verdrehung;
        b.Wert1 = v;
        break;
    }
    return {b, std::fabs(v)};
}

double Endordinate(int stab, const TBelastung& b)
{
    double f = 1.0;
    // Kinds that are not projected keep f = 1. The share along x, |Δx| / L, is passed before the
    // one along y.
    if (IstProjizierteLinienlast(b.Typ)) f = ProjektionsAnteil(b.Typ, Projektionsfaktor(stab, false), Projektionsfaktor(stab, true));
    return Endordinate(b, LageAufStab(b, StablaengeJetzt(stab)), f);
}

LinienlastPlatzierung PlatziereLinienlast(int stab, const LinienlastEingabe& e)
{
    TBelastung& b = NeueStablast(stab);
    if (e.Seite == LinienlastSeite::Vordehnung) {
        b.Typ = Lastart::Vordehnung;
        b.Wert1 = TextZuZahl(e.Eps0);
        b.Wert2 = TextZuZahl(e.K);
        b.xAnfg = TextZuZahl(e.Xa2);
        b.xEnde = TextZuZahl(e.Xe2);
        // Prestrain is no force, so the magnitude 0 keeps it out of the line-load maximum.
        return {b, 0.0, e};
    }
    b.Typ = LinienrichtungTyp[Knopf(e.Richtung, LinienrichtungTyp.size())];
    b.Wert1 = TextZuZahl(e.FF);
    b.Wert2 = TextZuZahl(e.FS);
    b.xAnfg = TextZuZahl(e.Xa);
    b.xEnde = TextZuZahl(e.Xe);
    // Needs the kind, both values and the stretch, so it comes after all of them are set.
    const double q = Endordinate(stab, b);
    LinienlastPlatzierung p{b, std::max(std::fabs(b.Wert1), std::fabs(q)), e};
    // Lets the next click continue where this load ends: with a start of 2 and an end ordinate of
    // 8, the next FF is 8. Without a gradient the field keeps its text.
    if (e.GradientErhoehen && b.Wert2 != 0.0) p.Naechste.FF = ZahlZuText(8, 1, q);
    return p;
}

int PlatziereKnotenlast(int knoten, const KnotenlastEingabe& e)
{
    TKnotenlast& k = KnotenlastListe.Add();
    k.KnNr = knoten;
    if (e.Kraft) {
        k.Typ = KnotenkraftTyp[Knopf(e.ArtK, KnotenkraftTyp.size())];
        k.Wert1 = TextZuZahl(e.WertK);
    } else {
        k.Typ = KnotenwegTyp[Knopf(e.ArtW, KnotenwegTyp.size())];
        k.Wert1 = TextZuZahl(e.WertW);
    }
    k.Lastfall = AktLastfallNr;
    // Copied so that the loop does not rely on the reference k while items of the same list are
    // being deleted.
    const int typ = k.Typ, lastfall = k.Lastfall;
    int neu = KnotenlastListe.Count() - 1;
    for (int i = neu - 1; i >= 0; --i) {
        const TKnotenlast& alt = KnotenlastListe[i];
        // Directions are compared by their button, not by the raw kind.
        if (alt.KnNr != knoten || alt.Lastfall != lastfall || KnotenlastKnopf(alt.Typ) != KnotenlastKnopf(typ)) continue;
        KnotenlastListe.Delete(i);
        // An older load lies before the new one, so each deletion moves the new one down: from
        // position 5, with two older ones deleted, it ends at 3.
        --neu;
        const std::string n = std::to_string(knoten);
        platform::MessageDlg(SprachText("Alte Belastung in gleicher Wirkungsrichtung am Knoten " + n + " wird gelöscht!",
                                        "Old force with same direction at node-No " + n + " will be deleted!"),
                             platform::MsgTyp::Information, platform::Knopf::OK);
    }
    return neu;
}

} // namespace rahmex
