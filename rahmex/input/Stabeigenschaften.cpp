/*
 * Fills the dialog fields from the selected bars, keeps them consistent while the user clicks, and
 * writes them back on OK. SammleStaebe compares the selected bars and puts their common values
 * into a StabEigenschaften, with −1 where they differ. The click handlers then change that struct
 * alone, and SchreibeStaebe transfers only the fields that report Gewaehlt(). Values read from the
 * bars are therefore assigned to Wert, while choices go through Setze.
 */
#include "rahmex/input/Stabeigenschaften.h"

#include <cmath>
#include <numbers>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/Stablaenge.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

namespace {

// Turns a stored connection into a box state: 1 means connected and gives 0, other values give a
// ticked hinge.
int Gelenk(int verbindung) { return verbindung != 1 ? 1 : 0; }

} // namespace

StabEigenschaften SammleStaebe()
{
    StabEigenschaften e;
    TStab* ref = nullptr;
    bool qa = true, qe = true, ga = true, ge = true, typ = true;
    std::string nummern;
    for (int i = 0; i < StabListe.Count(); ++i) {
        TStab& s = StabListe[i];
        if (!s.Selected) continue;
        ++e.Anzahl;
        nummern += (nummern.empty() ? "" : ", ") + std::to_string(i);
        // The first selected bar is the reference; a flag turned false by one later bar stays
        // false.
        if (!ref) {
            ref = &s;
            continue;
        }
        qa = qa && s.QNrA == ref->QNrA;
        qe = qe && s.QNrE == ref->QNrE;
        ga = ga && s.TypAnf[3] == ref->TypAnf[3];
        ge = ge && s.TypEnd[3] == ref->TypEnd[3];
        typ = typ && s.StabTyp == ref->StabTyp;
    }
    e.Nummern = SprachText("Stab.-Nr.: ", "Beam-No: ") + nummern;
    if (!ref) return e;
    if (e.Anzahl == 1 && KnotenListe.Gueltig(ref->KnA) && KnotenListe.Gueltig(ref->KnE)) {
        SetLength(*ref, KnotenListe);
        const TKnoten &a = KnotenListe[ref->KnA], &b = KnotenListe[ref->KnE];
        const double alpha = std::atan2(b.yReal - a.yReal, b.xReal - a.xReal) * 180.0 / std::numbers::pi;
        e.Nummern += SprachText("        Länge = ", "        Length = ") + ZahlZuText(4, 1, ref->LGes) + " m" +
                     "  alpha = " + ZahlZuText(4, 1, alpha) + "°";
    }
    // A position that is not in QSListe is shown as no choice.
    auto gueltig = [](int q) { return QSListe.Gueltig(q) ? q : -1; };
    e.QNrA.Wert = qa ? gueltig(ref->QNrA) : -1;
    e.QNrE.Wert = qe ? gueltig(ref->QNrE) : -1;
    e.GleichesEnde = e.QNrA.Wert == e.QNrE.Wert;
    e.GelenkA.Wert = ga ? Gelenk(ref->TypAnf[3]) : -1;
    e.GelenkE.Wert = ge ? Gelenk(ref->TypEnd[3]) : -1;
    if (typ) {
        e.StabTyp.Wert = ref->StabTyp;
        // The truss reaction ticks the boxes; where that changes what they showed, OK writes it.
        if (!e.GelenkeFrei()) {
            if (e.GelenkA.Wert != 1) e.GelenkA.Setze(1);
            if (e.GelenkE.Wert != 1) e.GelenkE.Setze(1);
        }
    }
    BerechneHinweis(e);
    return e;
}

void WaehleStabTyp(StabEigenschaften& e, int typ)
{
    e.StabTyp.Setze(typ);
    if (!e.GelenkeFrei()) {
        e.GelenkA.Setze(1);
        e.GelenkE.Setze(1);
    }
}

void KlickeGelenk(StabEigenschaften& e, bool ende, bool an) { (ende ? e.GelenkE : e.GelenkA).Setze(an ? 1 : 0); }

void WaehleQuerschnitt(StabEigenschaften& e, bool ende, int position)
{
    (ende ? e.QNrE : e.QNrA).Setze(position);
    if (!ende && e.GleichesEnde) e.QNrE.Setze(position);
    BerechneHinweis(e);
}

void SetzeGleichesEnde(StabEigenschaften& e, bool an)
{
    e.GleichesEnde = an;
    // Equal sections are left untouched, so ticking the box alone does not mark the end section
    // for writing.
    if (an && e.QNrE.Wert != e.QNrA.Wert) e.QNrE.Setze(e.QNrA.Wert);
    BerechneHinweis(e);
}

void BerechneHinweis(StabEigenschaften& e)
{
    e.Hinweis = {};
    const int a = e.QNrA.Wert, b = e.QNrE.Wert;
    // Equal positions leave here with the cleared note, which is why the call below can pass false
    // for `gleich`.
    if (!QSListe.Gueltig(a) || !QSListe.Gueltig(b) || a == b) return;
    e.Hinweis = Kompatibilitaet(QSListe[a], QSListe[b], false, "");
}

void SchreibeStaebe(const StabEigenschaften& e)
{
    SystemGeaendert(SprachText("Stabeigenschaften ändern", "Change property of beams"));
    for (int i = 0; i < StabListe.Count(); ++i) {
        TStab& s = StabListe[i];
        if (!s.Selected) continue;
        // Set for the selected bars whatever was chosen; only index 3 depends on the hinge boxes.
        s.TypAnf[1] = s.TypAnf[2] = s.TypEnd[1] = s.TypEnd[2] = 1;
        // Inverse of Gelenk: a ticked box is stored as 0, a clear one as 1.
        if (e.GelenkA.Gewaehlt()) s.TypAnf[3] = e.GelenkA.Wert == 1 ? 0 : 1;
        if (e.GelenkE.Gewaehlt()) s.TypEnd[3] = e.GelenkE.Wert == 1 ? 0 : 1;
        if (e.QNrA.Gewaehlt()) s.QNrA = e.QNrA.Wert;
        if (e.QNrE.Gewaehlt()) s.QNrE = e.QNrE.Wert;
        if (e.StabTyp.Gewaehlt()) s.StabTyp = e.StabTyp.Wert;
    }
    Fenster().NeuZeichnen();
}

} // namespace rahmex
