/*
 * Walks the lists of a model and turns what lies out of bounds into texts in the current language,
 * without changing the model or stopping at the first fault. One Pruefung object serves one run:
 * its methods share the model, the scope and a growing list of texts, which is moved out to the
 * caller at the end. Since a check cannot rely on earlier ones having passed, an index is tested
 * before it is used. Loads that lie off their bar are kept apart from the faults:
 * Lastpositionshinweise is called separately and says what the calculation makes of them.
 * PruefZeilen shortens a list of fault texts to a block for a message.
 */
#include "rahmex/model/ModellPruefung.h"

#include <cmath>
#include <string>
#include <vector>

#include "rahmex/model/Bewehrungsstab.h"
#include "rahmex/model/Bruchdehnungen.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Kriteriengrenzen.h"
#include "rahmex/model/Kriteriennamen.h"
#include "rahmex/model/MaterialVerweise.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/model/Lastposition.h"
#include "rahmex/model/PruefTexte.h"
#include "rahmex/model/RechenwertePruefung.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/model/Stablaenge.h"
#include "sektra2/engine/EC2Polstelle.h"
#include "sektra2/engine/Punkttabelle.h"

namespace rahmex {

namespace {

using pruefung::Nr;
using pruefung::Nr1;
using pruefung::Wert;

// KeinePosition is ruled out by itself before the list is asked, so that value can never count as
// an entry, whatever the list's own test says about it.
template <class T>
bool Enthalten(const platform::Sammlung<T>& s, int i) { return i != KeinePosition && s.Gueltig(i); }

// Kinds of bar loads that the bar element knows.
bool BekannteLastart(int typ)
{
    using namespace Lastart;
    // Stablast goes on only with the kinds accepted here. A new kind of bar load has to be added
    // to this condition or to one of the three predicates, or else files that hold it are reported
    // as faulty.
    return IstLinienlast(typ) || IstEinzelkraft(typ) || typ == Moment || typ == Verdrehung || typ == DrehfederDirekt ||
           typ == Vordehnung || IstFederOderBettung(typ);
}


// Holds references to the model and the scope, so both must outlive the object; the functions
// below build it as a temporary within a single expression, which also keeps a temporary
// PruefUmfang alive long enough. The result is moved out, so an object is good for one call of
// Ergebnis or NurKriterien.
class Pruefung {
public:
    Pruefung(const ModellBezug& m, const PruefUmfang& u) : m_(m), u_(u) {}

    // The order of the calls is the order of the texts in the result, and PruefZeilen cuts a long
    // list at its end, so the checks called first are the ones a user is sure to see. No check
    // depends on another having passed.
    std::vector<std::string> Ergebnis()
    {
        Lastfaelle();
        Kriterien();
        Knoten();
        Lastverlaeufe();
        Staebe();
        Knotenlasten();
        Kombinationen();
        Federn();
        Querschnitte();
        Baustoffe();
        Beschriftungen();
        // Comes last and writes into the same list, so the texts on calculation values follow
        // those on the structure of the model.
        if (u_.Rechenwerte) PruefeRechenwerte(m_, fehler_);
        // A member is not moved by a plain return; without std::move the whole list of texts would
        // be copied.
        return std::move(fehler_);
    }

    // Leaves out the load-history numbers that Kriterien checks as well: a reader that stopped at
    // the criteria has no histories yet, so those numbers would be reported as missing without
    // reason.
    std::vector<std::string> NurKriterien()
    {
        KriterienWerte();
        return std::move(fehler_);
    }

private:
    // Both texts are built by the caller and one is chosen at this moment, so a stored text keeps
    // its language if the language is switched later.
    void Fehler(const std::string& de, const std::string& en) { fehler_.push_back(SprachText(de, en)); }

    void Lastfaelle()
    {
        // An empty list needs its own test because the loop below would not run and would report
        // nothing. The history number is stored from 0 but shown from 1: a stored 4 appears as 5.
        if (m_.Lastfaelle.Leer()) Fehler("Der Lastfall 0 fehlt.", "Load case 0 is missing.");
        for (int i = 0; i < m_.Lastfaelle.Count(); ++i) {
            const int h = m_.Lastfaelle[i].Lastverlauf;
            if (!m_.Lastverlaeufe.Gueltig(h))
                Fehler("Lastfall " + Nr(i) + ": Lastverlauf " + Nr1(h) + " existiert nicht.",
                       "Load case " + Nr(i) + ": load history " + Nr1(h) + " does not exist.");
        }
    }

    // The test for a finite value is needed besides w > 0, which infinity would pass.
    static bool Positiv(double w) { return std::isfinite(w) && w > 0.0; }

    // Looks at the values of the criteria alone and touches no list of the model, so it can also
    // run on a model that has been read only in part.
    void KriterienWerte()
    {
        const TBerechnungsparameter& p = m_.Parameter;
        // Stricter than the record reader, which lets 0 load steps through: such a file can be
        // read as far as its criteria go, and the 0 is reported here.
        if (p.AnzLastschritte < 1 || p.AnzLastschritte > MaxLastschritte)
            Fehler("Die Anzahl der Laststufen " + Nr(p.AnzLastschritte) + " liegt nicht zwischen 1 und " +
                       Nr(MaxLastschritte) + ".",
                   "The number of load steps " + Nr(p.AnzLastschritte) + " is not between 1 and " +
                       Nr(MaxLastschritte) + ".");
        // Only the lower bound; the upper one follows with Hoechstens further down.
        if (p.AnzItLS < 1)
            Fehler("Die Anzahl der Iterationen je Laststufe " + Nr(p.AnzItLS) + " ist kleiner als 1.",
                   "The number of iterations per load step " + Nr(p.AnzItLS) + " is less than 1.");
        namespace N = KriterienNamen;
        // Pairs each threshold with its name so that one loop can word the message for all four. A
        // further criterion that must be greater than 0 only needs a line here.
        const std::pair<Kriteriumsname, double> grenzen[] = {{N::KonvergenzUe, p.KonvergenzUe},
                                                             {N::KonvergenzFE1, p.KonvergenzFE1},
                                                             {N::KonvergenzFE2, p.KonvergenzFE2},
                                                             {N::Divergenz, p.Divergenz}};
        // NaN is caught here and not by the upper bounds below, since a comparison with NaN is
        // false. A value of 0 is a fault too.
        for (const auto& [name, wert] : grenzen)
            if (!Positiv(wert))
                Fehler("Das Berechnungskriterium " + name.Zitat() + " = " + Wert(wert) + name.einheit +
                           " ist nicht positiv.",
                       "The calculation criterion " + name.Zitat() + " = " + Wert(wert) + name.einheit +
                           " is not positive.");
        // Upper bounds: the lower limits that the calculation needs are checked above or by the
        // system check's subdivision check (the dialog's tighter ones are its own).
        namespace G = KriterienGrenzen;
        // The limits come from KriterienGrenzen and the names from KriterienNamen under the same
        // identifier; the three arguments of a line must belong together, as nothing else ties a
        // value to its limit.
        Hoechstens(N::MinTeil, p.MinTeil, G::MinTeil);
        Hoechstens(N::LTeil, p.LTeil, G::LTeil);
        Hoechstens(N::MinTeilnachVerf, p.MinTeilnachVerf, G::MinTeilnachVerf);
        Hoechstens(N::VouteTeil, p.VouteTeil, G::VouteTeil);
        Hoechstens(N::Verf, p.Verf, G::Verf);
        Hoechstens(N::Steigung, p.Steigung, G::Steigung);
        Hoechstens(N::MaxVerfeinerung, p.MaxVerfeinerung, G::MaxVerfeinerung);
        Hoechstens(N::AnzItUeb, p.AnzItUeb, G::AnzItUeb);
        Hoechstens(N::KonvergenzUe, p.KonvergenzUe, G::KonvergenzUe);
        Hoechstens(N::AnzItLS, p.AnzItLS, G::AnzItLS);
        Hoechstens(N::KonvergenzFE1, p.KonvergenzFE1, G::KonvergenzFE1);
        Hoechstens(N::KonvergenzFE2, p.KonvergenzFE2, G::KonvergenzFE2);
        Hoechstens(N::Divergenz, p.Divergenz, G::Divergenz);
    }

    // The numbers of the histories are counted in two ways. With 3 histories, LVSchwinden and
    // LVVorspannung may be 0 to 2 and are shown as 1 to 3, while LVKriechen may be 0 to 3 and is
    // shown as stored.
    void Kriterien()
    {
        KriterienWerte();
        const TBerechnungsparameter& p = m_.Parameter;
        const int n = m_.Lastverlaeufe.Count();
        if (p.LVSchwinden < 0 || p.LVSchwinden >= n)
            Fehler("Der Lastverlauf " + Nr1(p.LVSchwinden) + " für das Schwinden existiert nicht.",
                   "The load history " + Nr1(p.LVSchwinden) + " for shrinkage does not exist.");
        if (p.LVVorspannung < 0 || p.LVVorspannung >= n)
            Fehler("Der Lastverlauf " + Nr1(p.LVVorspannung) + " für die Vorspannung existiert nicht.",
                   "The load history " + Nr1(p.LVVorspannung) + " for prestress does not exist.");
        // Compares with > n, not >= n as above, because n itself is a permitted number here. A 0
        // passes even when the list of histories is empty.
        if (p.LVKriechen < 0 || p.LVKriechen > n)
            Fehler("Der Lastverlauf " + Nr(p.LVKriechen) + " für das Kriechen existiert nicht.",
                   "The load history " + Nr(p.LVKriechen) + " for creep does not exist.");
    }

    // A template because the criteria are partly whole numbers and partly floating-point values.
    // The limit itself is still allowed; only a value above it is a fault.
    template <class T>
    void Hoechstens(const Kriteriumsname& name, T w, const Kriteriumsgrenze& g)
    {
        if (w > g.oben)
            Fehler("Das Berechnungskriterium " + name.Zitat() + " = " + Wert(w) + name.einheit + " ist größer als " +
                       Wert(g.oben) + name.einheit + ".",
                   "The calculation criterion " + name.Zitat() + " = " + Wert(w) + name.einheit + " is greater than " +
                       Wert(g.oben) + name.einheit + ".");
    }

    void Knoten()
    {
        for (int i = 0; i < m_.Knoten.Count(); ++i) {
            const int t = m_.Knoten[i].Lagertyp;
            // Relies on the support kinds being numbered without gaps from Frei to
            // Benutzerdefiniert. A kind added outside this range would be reported as unknown
            // until the bounds are changed.
            if (t < Lagerart::Frei || t > Lagerart::Benutzerdefiniert)
                Fehler("Knoten " + Nr(i) + ": unbekannter Lagertyp " + Wert(t) + ".",
                       "Node " + Nr(i) + ": unknown support type " + Wert(t) + ".");
        }
    }

    void Lastverlaeufe()
    {
        // Without a usable number of load steps there is no size to compare with, and each history
        // would repeat the same fault.
        const int n = m_.Parameter.AnzLastschritte;
        if (n < 1 || n > MaxLastschritte) return; // reported with the criteria
        // One value more than there are steps, because index 0 is stored as well: 10 load steps
        // need 11 values. The cast cannot wrap, as n is at least 1 here.
        const std::size_t soll = static_cast<std::size_t>(n) + 1;
        for (int i = 0; i < m_.Lastverlaeufe.Count(); ++i) {
            const TLastverlauf& h = m_.Lastverlaeufe[i];
            // Values and flags are separate tables and are tested separately, so one damaged
            // history can give two texts.
            if (h.Lastschritte.size() != soll)
                Fehler("Lastverlauf " + Nr1(i) + ": " + std::to_string(h.Lastschritte.size()) +
                           " Laststufenwerte statt " + std::to_string(soll) + ".",
                       "Load history " + Nr1(i) + ": " + std::to_string(h.Lastschritte.size()) +
                           " load-step values instead of " + std::to_string(soll) + ".");
            if (h.LastschrittF.size() != soll)
                Fehler("Lastverlauf " + Nr1(i) + ": " + std::to_string(h.LastschrittF.size()) +
                           " Laststufenmarken statt " + std::to_string(soll) + ".",
                       "Load history " + Nr1(i) + ": " + std::to_string(h.LastschrittF.size()) +
                           " load-step flags instead of " + std::to_string(soll) + ".");
        }
    }

    // Goes on after a fault, so a bar with a missing node still has its sections, its type and its
    // loads checked; only the checks that need its length are skipped.
    void Staebe()
    {
        for (int i = 0; i < m_.Staebe.Count(); ++i) {
            const TStab& s = m_.Staebe[i];
            const std::string de = "Stab " + Nr(i) + ": ", en = "Beam " + Nr(i) + ": ";
            if (!m_.Knoten.Gueltig(s.KnA))
                Fehler(de + "Anfangsknoten " + Nr(s.KnA) + " existiert nicht.",
                       en + "start node " + Nr(s.KnA) + " does not exist.");
            if (!m_.Knoten.Gueltig(s.KnE))
                Fehler(de + "Endknoten " + Nr(s.KnE) + " existiert nicht.",
                       en + "end node " + Nr(s.KnE) + " does not exist.");
            // The scope is asked first, so with StabQuerschnitte switched off the section numbers
            // are not looked at and a bar without a section passes.
            if (u_.StabQuerschnitte && !m_.Querschnitte.Gueltig(s.QNrA))
                Fehler(de + "Anfangsquerschnitt " + Nr1(s.QNrA) + " existiert nicht.",
                       en + "start cross-section " + Nr1(s.QNrA) + " does not exist.");
            if (u_.StabQuerschnitte && !m_.Querschnitte.Gueltig(s.QNrE))
                Fehler(de + "Endquerschnitt " + Nr1(s.QNrE) + " existiert nicht.",
                       en + "end cross-section " + Nr1(s.QNrE) + " does not exist.");
            if (s.StabTyp < StabArt::Normal || s.StabTyp > StabArt::NurDruck)
                Fehler(de + "unbekannter Stabtyp " + Wert(s.StabTyp) + ".",
                       en + "unknown beam type " + Wert(s.StabTyp) + ".");
            // Worked out once per bar and handed to each of its loads. It may be NaN, which
            // Lastposition understands as "no length known".
            const double l = Laenge(s);
            for (int j = 0; j < s.Last1F.Count(); ++j) Stablast(i, j, s.Last1F[j], l);
        }
    }

    // Length of a bar from its end nodes; NaN while a node does not exist.
    double Laenge(const TStab& s) const
    {
        // The node numbers must be tested again: Staebe has only reported bad ones and carries on,
        // so the indexing below could otherwise reach outside the list.
        if (!m_.Knoten.Gueltig(s.KnA) || !m_.Knoten.Gueltig(s.KnE)) return std::nan("");
        const TKnoten& a = m_.Knoten[s.KnA];
        const TKnoten& e = m_.Knoten[s.KnE];
        return std::hypot(e.xReal - a.xReal, e.yReal - a.yReal);
    }

    // Start and (for line loads and prestrain) end of a load on a bar of length l: numbers. Where
    // they lie against the bar is no fault of the file: Lastpositionshinweise names what the
    // calculation does with them, and its check refuses an end before the start.
    void Lastposition(const std::string& de, const std::string& en, const TBelastung& b, double l)
    {
        // Also covers a length that is not finite because of the node coordinates; the texts below
        // quote the length and would make no sense without one.
        if (!std::isfinite(l)) return; // the missing node is reported
        const std::string bis = " (0 bis " + Wert(l) + " m).", to = " (0 to " + Wert(l) + " m).";
        if (!std::isfinite(b.xAnfg))
            Fehler(de + "die Lastposition x = " + Wert(b.xAnfg) + " m liegt nicht auf dem Stab" + bis,
                   en + "the load position x = " + Wert(b.xAnfg) + " m is not on the beam" + to);
        // The order matters. An end of -1 is left in peace as "up to the bar end", while NaN is
        // not less than 0 and so reaches the test below. A finite end of 12 m on a bar of 10 m
        // passes both, as positions off the bar are no fault here.
        if (!b.IstStreckenlast() || b.xEnde < 0.0) return; // a negative end means up to the bar end
        if (!std::isfinite(b.xEnde))
            Fehler(de + "das Lastende x = " + Wert(b.xEnde) + " m liegt nicht zwischen Lastanfang und Stabende" + bis,
                   en + "the load end x = " + Wert(b.xEnde) + " m is not between the load start and the beam end" + to);
    }

    // Checks one load of one bar. The kind comes first because it decides what the number fields
    // mean: for Bettung, xAnfg and xEnde hold spring numbers, for other kinds they are positions.
    void Stablast(int stab, int nr, const TBelastung& b, double l)
    {
        const std::string de = "Stab " + Nr(stab) + ", Last " + Nr1(nr) + ": ";
        const std::string en = "Beam " + Nr(stab) + ", load " + Nr1(nr) + ": ";
        // Returns at once for an unknown kind: the fields could not be interpreted, and further
        // texts would only be consequences of this fault.
        if (!BekannteLastart(b.Typ)) {
            Fehler(de + "unbekannte Lastart " + Wert(b.Typ) + ".", en + "unknown load type " + Wert(b.Typ) + ".");
            return;
        }
        // Taken as positions, the spring numbers of a Bettung would be measured against the length
        // of the bar, so this kind is left out.
        if (b.Typ != Lastart::Bettung) Lastposition(de, en, b, l);
        if (!m_.Lastfaelle.Gueltig(b.Lastfall))
            Fehler(de + "Lastfall " + Nr(b.Lastfall) + " existiert nicht.",
                   en + "load case " + Nr(b.Lastfall) + " does not exist.");
        // Spring numbers are stored in floating-point fields. They must be rounded here exactly as
        // the bar element does it, otherwise the check could approve one spring law while the
        // calculation uses another. The message shows the rounded number, not the stored one.
        auto feder = [&](double w) {
            const int f = PositionGerundet(w); // the bar element rounds the stored number
            if (!Enthalten(m_.Federn, f))
                Fehler(de + "Feder-Nr " + Nr1(f) + " existiert nicht.",
                       en + "spring No " + Nr1(f) + " does not exist.");
        };
        // These two kinds keep the number of their spring law in Wert1. DrehfederDirekt is a known
        // kind as well, but no spring law is looked up for it.
        if (b.Typ == Lastart::Wegfeder || b.Typ == Lastart::Drehfeder) feder(b.Wert1);
        // A Bettung refers to two spring laws, and each is tested by itself; if both fields name
        // the same missing law, the text appears twice.
        if (b.Typ == Lastart::Bettung) {
            feder(b.xAnfg);
            feder(b.xEnde);
        }
    }

    // The three tests are independent, so one nodal load can give up to three texts. The node
    // number is shown as stored, the number of the load from 1.
    void Knotenlasten()
    {
        for (int i = 0; i < m_.Knotenlasten.Count(); ++i) {
            const TKnotenlast& k = m_.Knotenlasten[i];
            if (!m_.Knoten.Gueltig(k.KnNr))
                Fehler("Knotenlast " + Nr1(i) + ": Knoten " + Nr(k.KnNr) + " existiert nicht.",
                       "Nodal load " + Nr1(i) + ": node " + Nr(k.KnNr) + " does not exist.");
            if (!m_.Lastfaelle.Gueltig(k.Lastfall))
                Fehler("Knotenlast " + Nr1(i) + ": Lastfall " + Nr(k.Lastfall) + " existiert nicht.",
                       "Nodal load " + Nr1(i) + ": load case " + Nr(k.Lastfall) + " does not exist.");
            if (!IstKnotenlastArt(k.Typ))
                Fehler("Knotenlast " + Nr1(i) + ": unbekannte Lastart " + Wert(k.Typ) + ".",
                       "Nodal load " + Nr1(i) + ": unknown load type " + Wert(k.Typ) + ".");
        }
    }

    void Kombinationen()
    {
        for (int i = 0; i < m_.LFKombis.Count(); ++i) {
            const TLFKombi& k = m_.LFKombis[i];
            // A negative count is replaced by 0 before the conversion, as it would otherwise turn
            // into a huge unsigned number.
            const std::size_t n = k.AnzLF < 0 ? 0 : static_cast<std::size_t>(k.AnzLF);
            // The test for a negative count has to stay: with AnzLF = -1 and two empty tables, n
            // is 0 and both sizes agree, so nothing else would report it.
            if (k.AnzLF < 0 || k.LF.size() != n || k.LF_F.size() != n)
                Fehler("LFK " + Nr1(i) + ": " + Nr(k.AnzLF) + " Lastfälle, aber Tabellen mit " +
                           std::to_string(k.LF.size()) + " und " + std::to_string(k.LF_F.size()) + " Einträgen.",
                       "LCC " + Nr1(i) + ": " + Nr(k.AnzLF) + " load cases, but tables with " +
                           std::to_string(k.LF.size()) + " and " + std::to_string(k.LF_F.size()) + " entries.");
            // Runs over the table as it is, not up to AnzLF, so it stays within bounds even when
            // the count has just been reported as wrong.
            for (int lf : k.LF)
                if (!m_.Lastfaelle.Gueltig(lf))
                    Fehler("LFK " + Nr1(i) + ": Lastfall " + Nr(lf) + " existiert nicht.",
                           "LCC " + Nr1(i) + ": load case " + Nr(lf) + " does not exist.");
        }
    }

    // The lower limit depends on the type: a single pair of values is accepted for a linear law
    // but is a fault for the others. The upper limit is the same for all and may itself be
    // reached.
    void Federn()
    {
        for (int i = 0; i < m_.Federn.Count(); ++i) {
            const TFeder& f = m_.Federn[i];
            const int min = f.Typ == FederTyp::Linear ? 0 : 2; // a polygon needs one segment at least
            if (f.AnzWerte < min || f.AnzWerte > MaxFederWerte)
                Fehler("Feder " + Nr1(i) + ": " + Nr(f.AnzWerte) + " Wertepaare liegen nicht zwischen " +
                           Nr(min) + " und " + Nr(MaxFederWerte) + ".",
                       "Spring " + Nr1(i) + ": " + Nr(f.AnzWerte) + " pairs of values are not between " +
                           Nr(min) + " and " + Nr(MaxFederWerte) + ".");
        }
    }

    void Querschnitte()
    {
        for (int i = 0; i < m_.Querschnitte.Count(); ++i) {
            const TQuerschnitt& q = m_.Querschnitte[i];
            // MaterialVerweise says which material references this section has, so a new kind of
            // reference is covered here once it is listed there. One text is given per reference,
            // not per missing material.
            for (const MaterialVerweis& v : MaterialVerweise(q)) {
                const int pos = VerweisPosition(q, v);
                // An optional reference may be negative, meaning that there is none. KeinePosition
                // is excluded from this exception and falls through to the test below, where it is
                // reported even for an optional reference.
                if (v.DarfFehlen && pos < 0 && pos != KeinePosition) continue;
                if (!Enthalten(m_.Baustoffe, pos))
                    Fehler("Querschnitt " + Nr1(i) + ": Baustoff " + Nr1(pos) +
                               " existiert nicht.",
                           "Cross-section " + Nr1(i) + ": material " + Nr1(pos) +
                               " does not exist.");
            }
            // Only sections of this type have their selection unpacked and checked; for the others
            // EntpackeSB is not called.
            if (q.Typ == QSTyp::SchleuderbetonTemp) Schleuderbeton(i, q);
        }
    }

    // Checks the unpacked choices, several of which are indices into tables. Upper limits named as
    // a number of entries are exclusive, since counting starts at 0; those named Max are
    // inclusive.
    void Schleuderbeton(int nr, const TQuerschnitt& q)
    {
        const SBAuswahl a = EntpackeSB(q);
        const std::string de = "Querschnitt " + Nr1(nr) + ": ", en = "Cross-section " + Nr1(nr) + ": ";
        if (a.BetonKlasse < 0 || a.BetonKlasse >= AnzahlSBBetonklassen)
            Fehler(de + "unbekannte Betonklasse " + Nr(a.BetonKlasse) + ".",
                   en + "unknown concrete class " + Nr(a.BetonKlasse) + ".");
        // The layers are numbered 1 and 2 in the array itself, so the loop does not start at 0 and
        // the number can go into the text unchanged.
        for (int l = 1; l <= 2; ++l) {
            const SBLage& s = a.Lage[l];
            const std::string lage = Nr(l);
            // A steel kind without bar sizes is an unknown one. The bar size is tested only in the
            // else branch, because with 0 sizes every index would be out of range and the same
            // mistake would be reported twice.
            if (AnzahlStabgroessen(s.Stahlsorte) == 0)
                Fehler(de + "unbekannte Stahlsorte " + Nr(s.Stahlsorte) + " der Lage " + lage + ".",
                       en + "unknown steel kind " + Nr(s.Stahlsorte) + " of layer " + lage + ".");
            else if (s.StabIndex < 0 || s.StabIndex >= AnzahlStabgroessen(s.Stahlsorte))
                Fehler(de + "Stabgröße " + Nr(s.StabIndex) + " der Lage " + lage + " liegt außerhalb der Tabelle.",
                       en + "bar size " + Nr(s.StabIndex) + " of layer " + lage + " is outside the table.");
            if (s.Walzung != 0 && s.Walzung != 1)
                Fehler(de + "unbekannte Herstellungsart " + Nr(s.Walzung) + " der Lage " + lage + ".",
                       en + "unknown manufacturing variant " + Nr(s.Walzung) + " of layer " + lage + ".");
            // A layer with 0 bars is accepted; only a negative number is a fault.
            if (s.StabAnzahl < 0)
                Fehler(de + "negative Stabanzahl " + Nr(s.StabAnzahl) + " der Lage " + lage + ".",
                       en + "negative number of bars " + Nr(s.StabAnzahl) + " of layer " + lage + ".");
        }
        if (a.BrandDauer < 0 || a.BrandDauer > MaxSBBrandDauer)
            Fehler(de + "unbekannte Branddauer " + Nr(a.BrandDauer) + ".",
                   en + "unknown fire duration " + Nr(a.BrandDauer) + ".");
        if (a.Ringe < 1 || a.Ringe > MaxSBRinge)
            Fehler(de + Nr(a.Ringe) + " Temperaturringe liegen nicht zwischen 1 und " + Nr(MaxSBRinge) + ".",
                   en + Nr(a.Ringe) + " temperature rings are not between 1 and " + Nr(MaxSBRinge) + ".");
    }

    void Baustoffe()
    {
        for (int i = 0; i < m_.Baustoffe.Count(); ++i) {
            const sektra2::TMaterial& b = m_.Baustoffe[i];
            // A fresh finding for each material, so a fault cannot carry over to the next one.
            // Materials that follow neither of the two laws below keep it as it was built.
            sektra2::TabellenBefund t;
            if (b.Typ == sektra2::Materialgesetz::Tabelle) t = sektra2::PruefePunkttabelle(b);
            // The strain limit handed over depends on the material: the standard compressive
            // failure strain of concrete if Beton is set, that of steel otherwise.
            if (b.Typ == sektra2::Materialgesetz::BetonEC2)
                t = sektra2::PruefeEC2Nenner(b, b.Beton ? StandardBruchdehnungBetonDruck
                                                        : StandardBruchdehnungStahlDruck);
            if (!t.Ok())
                Fehler("Baustoff " + Nr1(i) + " (" + b.Name + "): " + t.Deutsch + ".",
                       "Material " + Nr1(i) + " (" + b.Name + "): " + t.Englisch + ".");
        }
    }

    void Beschriftungen()
    {
        // Uses the public function, so annotations checked alone and as part of a model get the
        // same texts. The returned list is a temporary that lives until the loop ends, so its
        // strings can be moved out.
        for (std::string& f : PruefeBeschriftungen(m_.Beschriftungen)) fehler_.push_back(std::move(f));
    }

    const ModellBezug& m_;
    const PruefUmfang& u_;
    // The texts found so far, in the order of the checks; empty at the end means that no fault was
    // found.
    std::vector<std::string> fehler_;
};

} // namespace

// The default scope includes the sections of the bars and leaves out the calculation values.
std::vector<std::string> PruefeModell(const ModellBezug& m) { return PruefeModell(m, PruefUmfang{}); }

std::vector<std::string> PruefeModell(const ModellBezug& m, const PruefUmfang& umfang)
{
    return Pruefung(m, umfang).Ergebnis();
}

// The scope is passed only because the constructor asks for one; NurKriterien does not look at it.
std::vector<std::string> PruefeKriterien(const ModellBezug& m) { return Pruefung(m, PruefUmfang{}).NurKriterien(); }

namespace {

// What the bar element does with the positions of load j of bar i, b, lying as g on a bar of
// length l off which it lies (a projected line load's gradient counting `anteil` per metre along
// the bar), as texts.
void Lastpositionshinweise(int i, int j, const TBelastung& b, const Lastlage& g, double l, double anteil,
                           std::vector<std::string>& texte)
{
    // True for line loads and also for prestrain. Only line loads have a gradient that can shift
    // their ordinates, which is why IstLinienlast is asked separately further down.
    const bool strecke = b.IstStreckenlast();
    const std::string de = "Stab " + Nr(i) + ", Last " + Nr1(j) + ": ";
    const std::string en = "Beam " + Nr(i) + ", load " + Nr1(j) + ": ";
    // An end before the start makes the calculation refuse the model, so a note on where the load
    // would act no longer applies and this is the only text.
    if (g.Vertauscht) {
        const std::string xe = Wert(b.xEnde) + " m", xa = Wert(b.xAnfg) + " m";
        texte.push_back(SprachText(de + "das Lastende x = " + xe + " liegt vor dem Lastanfang x = " + xa +
                                       "; die Berechnung lehnt das Modell ab, bis die Last berichtigt ist.",
                                   en + "the load end x = " + xe + " lies before the load start x = " + xa +
                                       "; the calculation refuses the model until the load is corrected."));
        return;
    }
    if (g.VorStab) {
        const std::string vor = Wert(b.xAnfg) + " m liegt vor dem Stabanfang; die Berechnung ";
        const std::string before = Wert(b.xAnfg) + " m lies before the beam start; the calculation ";
        // A line load keeps its start value there: every ordinate moves by its gradient over the
        // stretch before the bar.
        const double verschiebung = b.IstLinienlast() ? (b.xAnfg - g.Anfang) * anteil * b.Wert2 : 0.0;
        // Example: a start at -2 m, g.Anfang at 0, anteil 1 and a gradient Wert2 of 3 give (-2 -
        // 0) * 1 * 3 = -6 kN/m, so each ordinate on the bar is 6 lower than the load as entered.
        // Without a gradient the shift is 0 and the shorter text is used.
        if (verschiebung != 0.0) {
            const std::string um = Wert(verschiebung) + " kN/m";
            texte.push_back(SprachText(de + "der Lastanfang x = " + vor +
                                           "lässt sie am Stabanfang mit ihrem Anfangswert beginnen und verschiebt so "
                                           "jede Ordinate um " + um + ".",
                                       en + "the load start x = " + before +
                                           "starts it at the beam start with its start value, which moves every "
                                           "ordinate by " + um + "."));
        } else {
            if (strecke)
                texte.push_back(SprachText(de + "der Lastanfang x = " + vor + "lässt sie am Stabanfang beginnen.",
                                           en + "the load start x = " + before + "starts it at the beam start."));
            else
                texte.push_back(SprachText(de + "die Lastposition x = " + vor + "setzt sie an den Stabanfang.",
                                           en + "the load position x = " + before + "applies it at the beam start."));
        }
    }
    // Reached after the texts on the start as well, so a load from -1 m to 7 m on a bar of 5 m
    // gets two notes, one for each end.
    if (!g.AnfangDahinter && !g.EndeDahinter) return;
    // The start takes precedence when both lie beyond the bar: for a load from 6 m to 8 m on a bar
    // of 5 m the text names 6 m and says that it is left out, which settles the end too.
    const double x = g.AnfangDahinter ? b.xAnfg : b.xEnde;
    const std::string hinter = Wert(x) + " m liegt hinter dem Stabende (" + Wert(l) + " m); die Berechnung ";
    const std::string beyond = Wert(x) + " m lies beyond the beam end (" + Wert(l) + " m); the calculation ";
    if (g.AnfangDahinter && strecke)
        texte.push_back(SprachText(de + "der Lastanfang x = " + hinter + "lässt sie weg.",
                                   en + "the load start x = " + beyond + "leaves it out."));
    else if (g.AnfangDahinter)
        texte.push_back(SprachText(de + "die Lastposition x = " + hinter + "setzt sie an das Stabende.",
                                   en + "the load position x = " + beyond + "applies it at the beam end."));
    else
        texte.push_back(SprachText(de + "das Lastende x = " + hinter + "nimmt sie bis zum Stabende.",
                                   en + "the load end x = " + beyond + "takes it up to the beam end."));
}

} // namespace

std::vector<std::string> Lastpositionshinweise(const ModellBezug& m)
{
    std::vector<std::string> texte;
    for (int i = 0; i < m.Staebe.Count(); ++i) {
        const TStab& s = m.Staebe[i];
        // Without both nodes there is no length, and the nodes must not be indexed. PruefeModell
        // reports such a bar, so nothing is said here.
        if (!m.Knoten.Gueltig(s.KnA) || !m.Knoten.Gueltig(s.KnE)) continue;
        const double l = Stablaenge(s, m.Knoten);
        for (int j = 0; j < s.Last1F.Count(); ++j) {
            const TBelastung& b = s.Last1F[j];
            if (IstBettung(b.Typ)) continue; // its positions name spring laws
            const Lastlage g = LageAufStab(b, l);
            // Loads that lie on their bar give no text, so the direction of the bar is worked out
            // only for the remaining ones.
            if (g.AufDemStab()) continue;
            const TKnoten& a = m.Knoten[s.KnA];
            const TKnoten& e = m.Knoten[s.KnE];
            // Shares of the bar's direction along x and y, without sign. A bar from (0, 0) to (3,
            // 4) has length 5 and gives 0.6 and 0.8. A bar of length 0 gets 0 for both instead of
            // a division by zero.
            const double ax = l > 0.0 ? std::fabs(e.xReal - a.xReal) / l : 0.0;
            const double ay = l > 0.0 ? std::fabs(e.yReal - a.yReal) / l : 0.0;
            Lastpositionshinweise(i, j, b, g, l, ProjektionsAnteil(b.Typ, ax, ay), texte);
        }
    }
    return texte;
}

std::vector<std::string> PruefeBeschriftungen(const platform::Sammlung<TBeschriftung>& b)
{
    std::vector<std::string> fehler;
    for (int i = 0; i < b.Count(); ++i) {
        const int n = b[i].AnzPunkte;
        // Both limits are allowed. A 0 is a fault here, although LiesBeschriftungen turns a 0 from
        // an annotation file into 1 when reading.
        if (n < 1 || n > MaxBeschriftungsPunkte)
            fehler.push_back(SprachText("Beschriftung " + Nr1(i) + ": " + Nr(n) + " Punkte liegen nicht zwischen 1 und " +
                                            Nr(MaxBeschriftungsPunkte) + ".",
                                        "Annotation " + Nr1(i) + ": " + Nr(n) + " points are not between 1 and " +
                                            Nr(MaxBeschriftungsPunkte) + "."));
    }
    return fehler;
}

// An empty list gives an empty string, so the caller can append the result without a test of its
// own.
std::string PruefZeilen(const std::vector<std::string>& fehler)
{
    constexpr std::size_t MaxZeilen = 20;
    std::string zeilen;
    for (std::size_t i = 0; i < fehler.size() && i < MaxZeilen; ++i) zeilen += "   " + fehler[i] + "\r\n";
    // The comparison also protects the subtraction, which is unsigned and would wrap for a shorter
    // list. With 23 faults there are 20 lines and a last one naming 3 more; with exactly 20 there
    // is no extra line.
    if (fehler.size() > MaxZeilen) {
        const std::string rest = std::to_string(fehler.size() - MaxZeilen);
        zeilen += SprachText("   . . . und " + rest + " weitere", "   . . . and " + rest + " more") + "\r\n";
    }
    return zeilen;
}

} // namespace rahmex
