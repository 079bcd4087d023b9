/*
 * Fills the fields of a property dialog from the selected single loads, checks the typed position
 * and writes the fields back into those same loads. Collecting fills a field only where the loads
 * agree, and writing touches only what was typed or chosen, so values that differ between loads
 * survive an OK. PruefeEinzellasten only returns messages and SchreibeEinzellasten does not call
 * it, so the caller has to run the check before it writes.
 */
#include "rahmex/input/Einzellasteigenschaften.h"

#include <array>
#include <cmath>
#include <utility>

#include "rahmex/input/Lastdialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

namespace {

bool Nah(double a, double b) { return std::fabs(a - b) <= ToleranzLast; }

// The value of a point load as its dialog shows it.
double Wert(const TBelastung& b) { return IstKraftInWert2(b.Typ) ? b.Wert2 : b.Wert1; }

} // namespace

EinzellastEigenschaften SammleEinzellasten()
{
    EinzellastEigenschaften e;
    const TBelastung* ref = nullptr;
    bool typ = true, lf = true, w1 = true, w2 = true, xa = true;
    // The first load becomes the reference and later ones are compared with it, not with each
    // other. ref points at the load itself and is read after the walk, so the loads must stay in
    // place until the function returns.
    FuerAusgewaehlteLasten(IstEinzellast, [&](TStab&, TBelastung& b) {
        ++e.Anzahl;
        if (!ref) {
            ref = &b;
            return;
        }
        typ = typ && b.Typ == ref->Typ;
        lf = lf && b.Lastfall == ref->Lastfall;
        w1 = w1 && Nah(b.Wert1, ref->Wert1);
        w2 = w2 && Nah(b.Wert2, ref->Wert2);
        xa = xa && Nah(b.xAnfg, ref->xAnfg);
    });
    if (!ref) return e;
    // Value, angle and direction are filled only for a common kind, because the kind decides
    // whether the value sits in Wert1 or Wert2.
    if (typ) {
        if (IstDrehlast(ref->Typ)) {
            e.Art.Wert = ref->Typ == Lastart::Moment ? ArtKnopf(Einzellastart::Biegemoment) : ArtKnopf(Einzellastart::Verdrehung);
            if (w1) e.Last.Text = EigenschaftsZahl(ref->Wert1);
        } else {
            e.Art.Wert = ArtKnopf(Einzellastart::Kraft);
            e.Richtung.Wert = TypKnopf(KraftrichtungTyp, ref->Typ);
            if (IstKraftInWert2(ref->Typ) ? w2 : w1) e.Last.Text = EigenschaftsZahl(Wert(*ref));
            if (IstSchraegkraft(ref->Typ) && w2) e.Winkel.Text = EigenschaftsZahl(ref->Wert2);
        }
    }
    // 0 stands for "no common load case"; SchreibeEinzellasten skips it, so each load then keeps
    // its own.
    e.Lastfall.Wert = lf && ref->Lastfall > 0 && ref->Lastfall < LastfallListe.Count() ? ref->Lastfall : 0;
    if (xa) e.X.Text = EigenschaftsZahl(ref->xAnfg);
    return e;
}

void WaehleEinzellastart(EinzellastEigenschaften& e, int art)
{
    e.Art.Setze(art);
    // A force without a direction would give SchreibeEinzellasten no type to write, and the loads
    // would keep their old kind.
    if (art == ArtKnopf(Einzellastart::Kraft) && e.Richtung.Wert < 0) e.Richtung.Setze(Kraftrichtung::GlobalY);
}

void WaehleKraftrichtung(EinzellastEigenschaften& e, int richtung) { e.Richtung.Setze(richtung); }

std::vector<std::string> PruefeEinzellasten(const EinzellastEigenschaften& e)
{
    const Positionsfeld x{"x", e.X, e.X.Zahl()};
    std::vector<std::string> fehler = PruefePositionen(IstEinzellast, x);
    for (std::string& f : PruefeHinterStabende(IstEinzellast, x)) fehler.push_back(std::move(f));
    return fehler;
}

void SchreibeEinzellasten(const EinzellastEigenschaften& e)
{
    SystemGeaendert(SprachText("Stab-Einzellast ändern", "Change Single Load"));
    // −1 lets each load keep its own type; it also remains when a force is chosen but no valid
    // direction.
    int neu = -1;
    if (e.Art.Gewaehlt() || e.Richtung.Gewaehlt()) {
        if (e.Art.Wert == ArtKnopf(Einzellastart::Verdrehung))
            neu = Lastart::Verdrehung;
        else if (e.Art.Wert == ArtKnopf(Einzellastart::Biegemoment))
            neu = Lastart::Moment;
        else if (e.Art.Wert == ArtKnopf(Einzellastart::Kraft) && e.Richtung.Wert >= 0 && e.Richtung.Wert < static_cast<int>(KraftrichtungTyp.size()))
            neu = KraftrichtungTyp[static_cast<std::size_t>(e.Richtung.Wert)];
    }
    FuerAusgewaehlteLasten(IstEinzellast, [&](TStab&, TBelastung& b) {
        const int alt = b.Typ;
        const int typ = neu >= 0 ? neu : alt;
        const bool wert = e.Last.Gefuellt(), winkel = e.Winkel.Gefuellt();
        if (typ != alt || wert || winkel) {
            // The value moves with the kind; an angle stays only between the angle kinds.
            const double v = wert ? e.Last.Zahl() : Wert(b);
            // v and w are both read before b.Typ and the value fields are overwritten. A force of
            // 10 held in Wert2 that turns into an angle kind gives v = 10 and w = 0, so 10 moves
            // to Wert1 and the angle starts at 0.
            const double w = winkel ? e.Winkel.Zahl() : (IstSchraegkraft(alt) ? b.Wert2 : 0.0);
            b.Typ = typ;
            if (IstKraftInWert2(typ)) {
                b.Wert1 = 0.0;
                b.Wert2 = v;
            } else if (IstSchraegkraft(typ)) {
                b.Wert1 = v;
                b.Wert2 = w;
            } else {
                b.Wert1 = v;
                b.Wert2 = 0.0;
            }
        }
        if (e.X.Gefuellt()) b.xAnfg = e.X.Zahl();
        if (e.Lastfall.Gewaehlt() && e.Lastfall.Wert > 0) b.Lastfall = e.Lastfall.Wert;
    });
    AktualisiereNachLasten();
}

} // namespace rahmex
