/*
 * Fills the property dialogs from the selected line loads, prestrains and nodal loads and writes
 * the entries back. The gathering functions take the first selected load as reference, compare the
 * later ones with it and fill a field when they agree, so a blank field stands for differing
 * values. The writing functions skip blank fields, which lets the loads keep their own values
 * there. They test no order of start and end, so the position checks for line loads and prestrains
 * have to run first.
 */
#include "rahmex/input/Linienlasteigenschaften.h"

#include <algorithm>
#include <cmath>

#include "rahmex/input/Lastdialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastposition.h"
#include "rahmex/model/Stablaenge.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

namespace {

// The limit itself counts as equal. Later loads are measured against the first one, so two of them
// can lie up to twice ToleranzLast apart and still agree.
bool Nah(double a, double b) { return std::fabs(a - b) <= ToleranzLast; }

std::string Zahl4(double w) { return ZahlZuText(4, 1, w); }

std::string LaengenText(double l) { return SprachText("Länge  = ", "Length = ") + Zahl4(l) + " m"; }

// p is the value at the start and g its growth per metre, so the resultant is the area under the
// load: p = 2, g = 0.5 and lw = 4 give 8 + 4 = 12 kN and an end value of 4. A projected load is
// measured over lp, and its text adds the true length in brackets.
void Werte(LinienlastEigenschaften& e, double p, double g, double l, double lp, bool projiziert)
{
    const double lw = projiziert ? lp : l;
    e.Laenge = projiziert ? SprachText("Länge  = ", "Length = ") + Zahl4(lp) + " m (" + Zahl4(l) + " m)" : LaengenText(l);
    e.Resultante = "Res. F = " + Zahl4(p * lw + g * lw * lw / 2.0) + " kN";
    e.Endwert = ZahlZuText(5, 1, p + g * lw);
}

// The values of a load of kind typ from xa to xe (a negative end: up to the bar end) over what
// of it lies on the bar of the dialog, as the calculation takes it.
void Werte(LinienlastEigenschaften& e, int typ, double p, double g, double xa, double xe)
{
    TBelastung b;
    b.Typ = typ;
    b.xAnfg = xa;
    b.xEnde = xe;
    const double l = LageAufStab(b, e.L).Laenge();
    Werte(e, p, g, l, l * ProjektionsAnteil(typ, e.AnteilX, e.AnteilY), IstProjizierteLinienlast(typ));
}

// The load case shown: the common one (when it is in the box), else the blank entry.
int LastfallAnzeige(bool gemeinsam, int lf) { return gemeinsam && lf > 0 && lf < LastfallListe.Count() ? lf : 0; }

} // namespace

// The first load supplies kind, bar geometry and derived values; the later ones can merely clear
// agreement flags. With nothing selected the default fields come back with Anzahl 0.
LinienlastEigenschaften SammleLinienlasten()
{
    LinienlastEigenschaften e;
    const TBelastung* ref = nullptr;
    bool typ = true, lf = true, w1 = true, w2 = true, xa = true, xe = true;
    FuerAusgewaehlteLasten(IstLinienlast, [&](TStab& s, TBelastung& b) {
        ++e.Anzahl;
        if (ref) {
            typ = typ && b.Typ == ref->Typ;
            lf = lf && b.Lastfall == ref->Lastfall;
            w1 = w1 && Nah(b.Wert1, ref->Wert1);
            w2 = w2 && Nah(b.Wert2, ref->Wert2);
            xa = xa && Nah(b.xAnfg, ref->xAnfg);
            xe = xe && Nah(b.xEnde, ref->xEnde);
            return;
        }
        ref = &b;
        e.Typ = b.Typ;
        // The bar's length from its nodes, as the calculation measures it.
        const bool knoten = KnotenListe.Gueltig(s.KnA) && KnotenListe.Gueltig(s.KnE);
        if (knoten && IstProjizierteLinienlast(b.Typ)) SetLength(s, KnotenListe);
        e.L = knoten ? Stablaenge(s, KnotenListe) : s.LGes;
        // A bar of zero length would divide by zero, so its shares stay 0. Nodes at (0, 0) and (4,
        // 3) give L = 5 and shares of 0.8 and 0.6.
        if (knoten && e.L > 0.0) {
            e.AnteilX = std::fabs(KnotenListe[s.KnA].xReal - KnotenListe[s.KnE].xReal) / e.L;
            e.AnteilY = std::fabs(KnotenListe[s.KnA].yReal - KnotenListe[s.KnE].yReal) / e.L;
        }
        // Computed before it is known whether more loads follow; the three texts are cleared after
        // the walk if they do.
        Werte(e, b.Typ, b.Wert1, b.Wert2, b.xAnfg, b.xEnde);
    });
    if (!ref) return e;
    e.EinzelWerte = e.Anzahl == 1;
    if (!e.EinzelWerte) e.Laenge = e.Resultante = e.Endwert = {};
    if (typ) e.Richtung.Wert = TypKnopf(LinienrichtungTyp, ref->Typ);
    e.Lastfall.Wert = LastfallAnzeige(lf, ref->Lastfall);
    if (w1) e.FF.Text = EigenschaftsZahl(ref->Wert1);
    if (w2) e.FS.Text = EigenschaftsZahl(ref->Wert2);
    if (xa) e.Xa.Text = EigenschaftsZahl(ref->xAnfg);
    if (xe) {
        // The exact comparison works because −1 is a marker, which LinienlastEnde stores as
        // precisely −1.0, and not a measured length.
        e.BalkenEnde = ref->xEnde == -1.0;
        e.Xe.Text = EigenschaftsZahl(ref->xEnde);
    }
    return e;
}

// Works from the bar length and shares kept in e, without going back to the nodes. Several loads
// have no single resultant, so nothing happens then.
void AktualisiereLinienlastWerte(LinienlastEigenschaften& e)
{
    if (!e.EinzelWerte) return;
    const int typ = e.Richtung.Wert >= 0 ? KnopfTyp(LinienrichtungTyp, e.Richtung.Wert) : e.Typ;
    Werte(e, typ, e.FF.Zahl(), e.FS.Zahl(), e.Xa.Zahl(), e.BalkenEnde ? -1.0 : e.Xe.Zahl());
}

// Clearing the mark makes end equal to start: with a start of 1.5 the end becomes 1.5 too. A −1
// left there would still mean the bar end.
void SetzeBalkenEndeEigenschaft(TFeld& xe, const TFeld& xa, bool an) { xe.Setze(an ? "-1" : xa.Text); }

namespace {

// The start and end OK stores: a start of 0 or less as 0, a negative end as −1.
double LinienlastAnfang(const LinienlastEigenschaften& e) { return std::max(e.Xa.Zahl(), 0.0); }
double LinienlastEnde(const LinienlastEigenschaften& e) { return e.Xe.Zahl() < 0.0 ? -1.0 : e.Xe.Zahl(); }

// The captions of the two position fields of the line-load and prestrain dialogs.
std::string AnfangName() { return SprachText("x.Anfang", "x.begin"); }
std::string EndeName() { return SprachText("x.Ende", "x.end"); }

} // namespace

// The check gets the positions as SchreibeLinienlasten will store them, not as typed: a start of
// −0.4 is judged as 0, an end of −3 as −1. Both functions must keep using the same two helpers.
std::vector<std::string> PruefeLinienlasten(const LinienlastEigenschaften& e)
{
    const Positionsfeld ende{EndeName(), e.Xe, LinienlastEnde(e)};
    return PruefePositionen(IstLinienlast, {AnfangName(), e.Xa, LinienlastAnfang(e)}, &ende);
}

void SchreibeLinienlasten(const LinienlastEigenschaften& e)
{
    SystemGeaendert(SprachText("Eigenschaften Linienlast ändern", "Change property line load"));
    // A blank field can yield a meaningless number here; the Gefuellt tests below keep it out of
    // the loads.
    const double xa = LinienlastAnfang(e);
    const double xe = LinienlastEnde(e);
    FuerAusgewaehlteLasten(IstLinienlast, [&](TStab&, TBelastung& b) {
        if (e.Richtung.Gewaehlt() && e.Richtung.Wert < static_cast<int>(LinienrichtungTyp.size()))
            b.Typ = LinienrichtungTyp[static_cast<std::size_t>(e.Richtung.Wert)];
        if (e.FF.Gefuellt()) b.Wert1 = e.FF.Zahl();
        if (e.FS.Gefuellt()) b.Wert2 = e.FS.Zahl();
        if (e.Xa.Gefuellt()) b.xAnfg = xa;
        if (e.Xe.Gefuellt()) b.xEnde = xe;
        // Box entry 0 is the blank one shown for differing load cases; it leaves Lastfall as it
        // is.
        if (e.Lastfall.Gewaehlt() && e.Lastfall.Wert > 0) b.Lastfall = e.Lastfall.Wert;
    });
    AktualisiereNachLasten();
}

// Compares like SammleLinienlasten, but derives no length or resultant, so the bar itself is not
// needed.
VordehnungEigenschaften SammleVordehnungen()
{
    VordehnungEigenschaften e;
    const TBelastung* ref = nullptr;
    bool lf = true, w1 = true, w2 = true, xa = true, xe = true;
    FuerAusgewaehlteLasten(IstVordehnung, [&](TStab&, TBelastung& b) {
        ++e.Anzahl;
        if (!ref) {
            ref = &b;
            return;
        }
        lf = lf && b.Lastfall == ref->Lastfall;
        w1 = w1 && Nah(b.Wert1, ref->Wert1);
        w2 = w2 && Nah(b.Wert2, ref->Wert2);
        xa = xa && Nah(b.xAnfg, ref->xAnfg);
        xe = xe && Nah(b.xEnde, ref->xEnde);
    });
    if (!ref) return e;
    e.Lastfall.Wert = LastfallAnzeige(lf, ref->Lastfall);
    if (w1) e.Eps0.Text = EigenschaftsZahl(ref->Wert1);
    if (w2) e.K.Text = EigenschaftsZahl(ref->Wert2);
    if (xa) e.Xa.Text = EigenschaftsZahl(ref->xAnfg);
    if (xe) {
        e.BalkenEnde = ref->xEnde == -1.0;
        e.Xe.Text = EigenschaftsZahl(ref->xEnde);
    }
    return e;
}

// The raw numbers are checked here, because SchreibeVordehnungen stores them without moving a
// negative start to 0 or a negative end to −1.
std::vector<std::string> PruefeVordehnungen(const VordehnungEigenschaften& e)
{
    const Positionsfeld ende{EndeName(), e.Xe, e.Xe.Zahl()};
    return PruefePositionen(IstVordehnung, {AnfangName(), e.Xa, e.Xa.Zahl()}, &ende);
}

void SchreibeVordehnungen(const VordehnungEigenschaften& e)
{
    SystemGeaendert(SprachText("Stablast (Verkrümmung / Vordehnung) ändern", "Change line load (strain, curvature)"));
    FuerAusgewaehlteLasten(IstVordehnung, [&](TStab&, TBelastung& b) {
        if (e.Eps0.Gefuellt()) b.Wert1 = e.Eps0.Zahl();
        if (e.K.Gefuellt()) b.Wert2 = e.K.Zahl();
        if (e.Xa.Gefuellt()) b.xAnfg = e.Xa.Zahl();
        if (e.Xe.Gefuellt()) b.xEnde = e.Xe.Zahl();
        if (e.Lastfall.Gewaehlt() && e.Lastfall.Wert > 0) b.Lastfall = e.Lastfall.Wert;
    });
    AktualisiereNachLasten();
}

namespace {

// Forces and displacements share KnotenlastListe; this test parts them for gathering and for
// writing.
bool IstArt(const TKnotenlast& k, bool kraft) { return kraft ? IstKnotenkraft(k.Typ) : IstKnotenverschiebung(k.Typ); }

} // namespace

KnotenlastEigenschaften SammleKnotenlasten(bool kraft)
{
    KnotenlastEigenschaften e;
    e.Kraft = kraft;
    const TKnotenlast* ref = nullptr;
    bool typ = true, lf = true, w = true;
    for (int i = 0; i < KnotenlastListe.Count(); ++i) {
        const TKnotenlast& k = KnotenlastListe[i];
        if (!k.Selected || !IstArt(k, kraft)) continue;
        ++e.Anzahl;
        if (!ref) {
            ref = &k;
            continue;
        }
        typ = typ && k.Typ == ref->Typ;
        lf = lf && k.Lastfall == ref->Lastfall;
        w = w && Nah(k.Wert1, ref->Wert1);
    }
    if (!ref) return e;
    if (typ) e.Art.Wert = KnotenlastKnopf(ref->Typ);
    e.Lastfall.Wert = LastfallAnzeige(lf, ref->Lastfall);
    if (w) e.Wert.Text = EigenschaftsZahl(ref->Wert1);
    return e;
}

// e.Kraft must still be the value given to SammleKnotenlasten, since it picks both the loads to
// change and the table of kinds.
void SchreibeKnotenlasten(const KnotenlastEigenschaften& e)
{
    SystemGeaendert(e.Kraft ? SprachText("Knotenlast ändern", "Change nodal force")
                            : SprachText("Verformungsgröße am Knoten ändern", "Change nodal displacement"));
    for (int i = 0; i < KnotenlastListe.Count(); ++i) {
        TKnotenlast& k = KnotenlastListe[i];
        if (!k.Selected || !IstArt(k, e.Kraft)) continue;
        if (e.Art.Gewaehlt() && e.Art.Wert < static_cast<int>(KnotenkraftTyp.size()))
            k.Typ = (e.Kraft ? KnotenkraftTyp : KnotenwegTyp)[static_cast<std::size_t>(e.Art.Wert)];
        if (e.Wert.Gefuellt()) k.Wert1 = e.Wert.Zahl();
        if (e.Lastfall.Gewaehlt() && e.Lastfall.Wert > 0) k.Lastfall = e.Lastfall.Wert;
    }
    AktualisiereNachLasten();
}

} // namespace rahmex
