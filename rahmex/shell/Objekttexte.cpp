/*
 * Builds German or English one-line descriptions of nodes, bars, bar loads and node loads. The
 * functions that take a list position look the object up through Zeiger and return an empty string
 * when it is missing. Otherwise they join fixed wording with numbers formatted by the local
 * helpers Z and K. Nothing is stored or changed here, so a text shows the model as it is at the
 * time of the call.
 */
#include "rahmex/shell/Objekttexte.h"

#include <cmath>
#include <numbers>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastarttexte.h"

namespace rahmex {

namespace {

// A number with all d decimals, trimmed.
std::string Z(int d, double wert) { return platform::Trimme(ZahlZuText(d, 0, wert)); }
// A number with its trailing zeros dropped.
std::string K(int d, double wert) { return platform::Trimme(ZahlZuText(d, 1, wert)); }

// One direction of a support by its Lagerwirkung: spring, held, otherwise free.
std::string Richtung(int wirkung, const std::string& frei, const std::string& fest, const std::string& feder,
                     const std::string& ende)
{
    if (wirkung == Lagerwirkung::Feder) return feder + ende;
    if (wirkung == Lagerwirkung::Starr) return fest + ende;
    // Any value other than spring or held reads as free.
    return frei + ende;
}

// The standard supports return one fixed phrase; only the user-defined one goes on to list its
// angle and three directions. An unknown type gives an empty text, so KnotenInfoText then ends
// after the coordinates.
std::string LagerText(const TKnoten& k)
{
    switch (k.Lagertyp) {
    case Lagerart::Frei: return SprachText("keine Lagerung", "not supported");
    case Lagerart::Fest: return SprachText("feste Lagerung", "fixed support");
    case Lagerart::Gelenkig: return SprachText("gelenkige Lagerung", "hinge support");
    case Lagerart::Benutzerdefiniert: break;
    default: return {};
    }
    std::string t = SprachText("Lagerung: ", "Support with: ") + "alpha = " + Z(3, k.alpha) + "°  ";
    t += Richtung(k.xT, SprachText("x = frei", "x = free"), SprachText("x = fest", "x = fixed"),
                  "C.x = " + K(3, k.xS) + " kN/m", " / ");
    t += Richtung(k.yT, SprachText("y = frei", "y = free"), SprachText("y = fest", "y = fixed"),
                  "C.y = " + K(3, k.yS) + " kN/m", " / ");
    // The rotation comes last, so its ending is empty and no separator trails.
    t += Richtung(k.rT, SprachText("phi = frei", "phi = free"), SprachText("phi = fest", "phi = fixed"),
                  "C.phi = " + K(3, k.rS) + " kN/rad", "");
    return t;
}

// Loads keep their spring number in a double field, so it is rounded to the nearest list position
// first: 2.0 names entry 2. A position outside the list gives an empty name.
std::string FederName(double index)
{
    const double r = std::nearbyint(index);
    // The range is tested before the cast to int, and the negated form also turns away NaN.
    if (!(r >= 0.0 && r < FederListe.Count())) return {};
    return FederListe[static_cast<int>(r)].Name;
}

// An unknown type gives no prefix, so the section name stands alone.
std::string QuerschnittsTyp(int typ)
{
    switch (typ) {
    case QSTyp::Linear: return SprachText("Linear-Elastisch: ", "Linear-elastic: ");
    case QSTyp::Stahlbeton: return SprachText("Stahlbeton: ", "Reinf. Concrete: ");
    case QSTyp::Sektra2Datei: return "Sektra2: ";
    case QSTyp::Bemessung: return SprachText("Bemessung: ", "Design: ");
    default: return {};
    }
}

} // namespace

// The list position itself is shown as the number, without the plus one that a bedding gets in
// StablastInfoText.
std::string KnotenInfoText(int knoten)
{
    const TKnoten* k = KnotenListe.Zeiger(knoten);
    if (!k) return {};
    return SprachText("Kn.-Nr. ", "Node-No.") + std::to_string(knoten) + " (x = " + Z(3, k->xReal) + " m /y = " +
           Z(3, k->yReal) + " m)  " + LagerText(*k);
}

std::string StabInfoText(int stab)
{
    const TStab* s = StabListe.Zeiger(stab);
    if (!s) return {};
    const TKnoten* a = KnotenListe.Zeiger(s->KnA);
    const TKnoten* e = KnotenListe.Zeiger(s->KnE);
    // Direction from node KnA to node KnE in degrees, between -180 and 180: from (0, 0) to (3, 3)
    // it is 45. If either node is missing, 0 is shown.
    const double alpha =
        a && e ? std::atan2(e->yReal - a->yReal, e->xReal - a->xReal) * 180.0 / std::numbers::pi : 0.0;
    std::string t = SprachText("Stab Nr. ", "Beam-No. ") + std::to_string(stab) + ", L = " + Z(3, s->LGes) +
                    " m, " + "alpha = " + Z(4, alpha) + "°, ";
    const TQuerschnitt* qa = QSListe.Zeiger(s->QNrA);
    const TQuerschnitt* qe = QSListe.Zeiger(s->QNrE);
    // Without a section at the start the text ends after the angle.
    if (!qa) return t;
    t += QuerschnittsTyp(qa->Typ) + qa->Name;
    // The end section is named only when it is another list entry. The type prefix comes from the
    // start section alone.
    if (qe && qe != qa) t += " / " + qe->Name;
    return t;
}

// Kinds with an entry in the load text table take their wording from it and then add values and
// position. Springs and bedding have their own complete texts and return early.
std::string StablastInfoText(int stab, int last)
{
    const TStab* s = StabListe.Zeiger(stab);
    const TBelastung* b = s ? s->Last1F.Zeiger(last) : nullptr;
    // A missing bar makes b null as well, so s needs no further check below.
    if (!b) return {};
    std::string t;
    if (const LastartText* n = TexteDerLastart(b->Typ)) {
        t = SprachText(n->InfoDe, n->InfoEn);
        // The value fields mean something different for each kind, so this chain picks the field
        // and the unit. A kind that matches no branch keeps only its wording.
        if (IstKomponentenkraft(b->Typ))
            t += Z(2, IstKraftInWert2(b->Typ) ? b->Wert2 : b->Wert1) + " kN";
        else if (IstSchraegkraft(b->Typ))
            t += Z(2, b->Wert1) + " kN  alpha = " + Z(2, b->Wert2) + "°";
        else if (b->Typ == Lastart::Moment)
            t += Z(2, b->Wert1) + " kNm";
        else if (b->Typ == Lastart::Verdrehung)
            t += Z(2, b->Wert1) + "mrad";
        else if (b->Typ == Lastart::Vordehnung)
            t += Z(2, b->Wert1) + " mm/m   k.z = " + Z(2, b->Wert2) + " 1/km";
    } else {
        switch (b->Typ) {
        case Lastart::Wegfeder:
            // Here Wert1 is the spring's list position and Wert2 the angle.
            return SprachText("Wegfeder bei x = ", "Spring at x = ") + Z(3, b->xAnfg) + " m, alpha = " +
                   Z(3, b->Wert2) + "°, " + FederName(b->Wert1);
        case Lastart::Drehfeder:
            return SprachText("Drehfeder bei x = ", "Rotational spring at x = ") + Z(3, b->xAnfg) + " m, " +
                   FederName(b->Wert1);
        case Lastart::Bettung:
            // For a bedding xAnfg is no coordinate but the list position of its spring, shown
            // counted from 1: position 0 reads "Nr 1".
            return SprachText("Elast. Bettung, alpha = ", "Elast. bedding, alpha = ") + K(3, b->Wert2) + "°, Nr " +
                   ZahlZuText(0, 0, b->xAnfg + 1) + ", " + FederName(b->xAnfg);
        default: return {};
        }
    }
    if (IstLinienlast(b->Typ)) {
        // An xEnde of exactly -1 means the load reaches the bar end, so the bar length is shown
        // instead: on a 5 m bar the range ends at 5.
        const std::string ende = b->xEnde == -1.0 ? Z(3, s->LGes) : Z(3, b->xEnde);
        t += ", f = " + Z(2, b->Wert1) + " kN/m  f.S = " + Z(2, b->Wert2) + " kN/m/m  " +
             SprachText("von x = " + Z(3, b->xAnfg) + " bis ", "from x = " + Z(3, b->xAnfg) + " to ") + ende + " m";
    } else if (IstEinzellast(b->Typ)) {
        t += SprachText("  bei x = ", "   to x = ") + Z(3, b->xAnfg) + " m";
    }
    return t;
}

std::string KnotenlastInfoText(int knotenlast)
{
    const TKnotenlast* k = KnotenlastListe.Zeiger(knotenlast);
    if (!k) return {};
    std::string t;
    switch (k->Typ) {
    case KnotenlastArt::KraftX: t = SprachText("Kraft F.x = ", "Force F.x = ") + Z(3, k->Wert1) + " kN"; break;
    case KnotenlastArt::KraftY: t = SprachText("Kraft F.y = ", "Force F.y = ") + Z(3, k->Wert1) + " kN"; break;
    case KnotenlastArt::Moment: t = "Moment M = " + Z(3, k->Wert1) + " kNm"; break;
    case KnotenlastArt::VerschiebungX:
        t = SprachText("Verschiebung w.x = ", "Displacement w.x = ") + Z(3, k->Wert1) + " mm";
        break;
    case KnotenlastArt::VerschiebungY:
        t = SprachText("Verschiebung w.y = ", "Displacement w.y = ") + Z(3, k->Wert1) + " mm";
        break;
    case KnotenlastArt::Verdrehung:
        t = SprachText("Verdrehung phi = ", "Rotation phi = ") + Z(3, k->Wert1) + " mrad";
        break;
    default: break;
    }
    // An unknown type leaves t empty, so only the part naming the node remains.
    return t + SprachText(" an Knoten ", " at node ") + std::to_string(k->KnNr);
}

std::string StabPositionText(double x)
{
    if (x < 0.0) return SprachText("Stabende", "end of beam");
    return K(4, x);
}

} // namespace rahmex
