#include "rahmex/model/RechenwertePruefung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Bruchdehnungen.h"
#include "rahmex/model/EC2Mischung.h"
#include "rahmex/model/Kriteriennamen.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/model/Lastposition.h"
#include "rahmex/model/MaterialVerweise.h"
#include "rahmex/model/PruefTexte.h"
#include "rahmex/model/Wertgrenzen.h"
#include "sektra2/engine/EC2Polstelle.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Gesetzwerte.h"

namespace rahmex {

namespace {

using pruefung::Nr;
using pruefung::Nr1;
using pruefung::Wert;
namespace G = Wertgrenzen;

// Laws the library can integrate.
bool BekanntesGesetz(int typ)
{
    return typ == sektra2::Materialgesetz::Linear || sektra2::IstNichtlinearesGesetz(typ);
}

// Round places at which a haunch's blended laws are tested first.
constexpr int VoutenTeilung = 100;

class Rechenwerte {
public:
    Rechenwerte(const ModellBezug& m, std::vector<std::string>& fehler) : m_(m), fehler_(fehler) {}

    void Pruefe()
    {
        const TBerechnungsparameter& p = m_.Parameter;
        if (p.AnzItUeb < 1)
            Fehler("Das Berechnungskriterium " + KriterienNamen::AnzItUeb.Zitat() + " = " + Wert(p.AnzItUeb) +
                       " ist kleiner als 1.",
                   "The calculation criterion " + KriterienNamen::AnzItUeb.Zitat() + " = " + Wert(p.AnzItUeb) +
                       " is less than 1.");
        Knoten();
        Lasten();
        Federn();
        Verlaeufe();
        Querschnitte();
        Vouten();
        Baustoffe();
    }

private:
    void Fehler(const std::string& de, const std::string& en) { fehler_.push_back(SprachText(de, en)); }

    // "<item>: <name> = <value> ist keine endliche Zahl." for a value that is no finite number,
    // "… liegt nicht zwischen -g und g." for one beyond the bound g.
    void Begrenzt(const std::string& de, const std::string& en, const std::string& nameDe, const std::string& nameEn,
                  double w, double g)
    {
        if (!std::isfinite(w)) {
            Fehler(de + nameDe + " = " + Wert(w) + " ist keine endliche Zahl.",
                   en + nameEn + " = " + Wert(w) + " is not a finite number.");
        } else if (std::abs(w) > g) {
            Fehler(de + nameDe + " = " + Wert(w) + " liegt nicht zwischen " + Wert(-g) + " und " + Wert(g) + ".",
                   en + nameEn + " = " + Wert(w) + " is not between " + Wert(-g) + " and " + Wert(g) + ".");
        }
    }

    void Knoten()
    {
        for (int i = 0; i < m_.Knoten.Count(); ++i) {
            const TKnoten& k = m_.Knoten[i];
            const std::string de = "Knoten " + Nr(i) + ": ", en = "Node " + Nr(i) + ": ";
            Begrenzt(de, en, "x", "x", k.xReal, G::Koordinate);
            Begrenzt(de, en, "y", "y", k.yReal, G::Koordinate);
            Begrenzt(de, en, "Auflagerwinkel alpha", "support angle alpha", k.alpha, HUGE_VAL);
            Begrenzt(de, en, "Federkonstante x", "spring constant x", k.xS, G::Federkonstante);
            Begrenzt(de, en, "Federkonstante y", "spring constant y", k.yS, G::Federkonstante);
            Begrenzt(de, en, "Drehfederkonstante", "rotational spring constant", k.rS, G::Federkonstante);
            Begrenzt(de, en, "Auflagerbreite x", "support width x", k.ABreiteX, G::Koordinate);
            Begrenzt(de, en, "Auflagerbreite y", "support width y", k.ABreiteY, G::Koordinate);
        }
    }

    void Lasten()
    {
        for (int i = 0; i < m_.Staebe.Count(); ++i) {
            const TStab& s = m_.Staebe[i];
            for (int j = 0; j < s.Last1F.Count(); ++j) {
                const TBelastung& b = s.Last1F[j];
                const std::string de = "Stab " + Nr(i) + ", Last " + Nr1(j) + ": ";
                const std::string en = "Beam " + Nr(i) + ", load " + Nr1(j) + ": ";
                // The direct rotational spring carries its constant in Wert1.
                if (b.Typ == Lastart::DrehfederDirekt)
                    Begrenzt(de, en, "Federkonstante", "spring constant", b.Wert1, G::Federkonstante);
                else
                    Begrenzt(de, en, "Lastwert", "load value", b.Wert1, G::Last);
                Begrenzt(de, en, "zweiter Lastwert", "second load value", b.Wert2, G::Last);
                // Positions are numbers (off the bar the bar element takes the load as far as the bar
                // reaches), a stretch does not end before it starts (the element would turn it round),
                // spring numbers lie in their list.
                Begrenzt(de, en, "Anfangsposition x", "start position x", b.xAnfg, HUGE_VAL);
                Begrenzt(de, en, "Endposition x", "end position x", b.xEnde, HUGE_VAL);
                if (IstStreckenlast(b.Typ) && EndeVorAnfang(b.xAnfg, b.xEnde))
                    Fehler(de + "das Lastende x = " + Wert(b.xEnde) + " m liegt vor dem Lastanfang x = " +
                               Wert(b.xAnfg) + " m.",
                           en + "the load end x = " + Wert(b.xEnde) + " m lies before the load start x = " +
                               Wert(b.xAnfg) + " m.");
            }
        }
        for (int i = 0; i < m_.Knotenlasten.Count(); ++i)
            Begrenzt("Knotenlast " + Nr1(i) + ": ", "Nodal load " + Nr1(i) + ": ", "Wert", "value",
                     m_.Knotenlasten[i].Wert1, G::Last);
        for (int i = 0; i < m_.Lastfaelle.Count(); ++i)
            Begrenzt("Lastfall " + Nr(i) + ": ", "Load case " + Nr(i) + ": ", "Faktor", "factor",
                     m_.Lastfaelle[i].RFaktor, G::Faktor);
    }

    void Federn()
    {
        for (int i = 0; i < m_.Federn.Count(); ++i) {
            const TFeder& f = m_.Federn[i];
            const std::string de = "Feder " + Nr1(i) + ": ", en = "Spring " + Nr1(i) + ": ";
            Begrenzt(de, en, "Federkonstante Druck", "constant under compression", f.FederD, G::Federkonstante);
            Begrenzt(de, en, "Federkonstante Zug", "constant under tension", f.FederZ, G::Federkonstante);
            if (f.AnzWerte < 0 || f.AnzWerte > MaxFederWerte) continue; // reported with the counts
            for (int k = 1; k <= f.AnzWerte; ++k) {
                Begrenzt(de, en, "Weg " + Nr(k), "displacement " + Nr(k), f.WerteWeg[k], G::Koordinate);
                Begrenzt(de, en, "Kraft " + Nr(k), "force " + Nr(k), f.WerteKraft[k], G::Last);
            }
        }
    }

    void Verlaeufe()
    {
        for (int i = 0; i < m_.Lastverlaeufe.Count(); ++i) {
            const TLastverlauf& h = m_.Lastverlaeufe[i];
            for (std::size_t k = 0; k < h.Lastschritte.size(); ++k)
                Begrenzt("Lastverlauf " + Nr1(i) + ": ", "Load history " + Nr1(i) + ": ",
                         "Laststufe " + std::to_string(k), "load step " + std::to_string(k), h.Lastschritte[k],
                         G::Faktor);
        }
    }

    void Querschnitte()
    {
        std::vector<char> benutzt(static_cast<std::size_t>(m_.Querschnitte.Count()), 0);
        for (const auto& s : m_.Staebe)
            for (const int q : {s->QNrA, s->QNrE})
                if (m_.Querschnitte.Gueltig(q)) benutzt[static_cast<std::size_t>(q)] = 1;
        benutzteBaustoffe_.assign(static_cast<std::size_t>(m_.Baustoffe.Count()), -1);
        for (int i = 0; i < m_.Querschnitte.Count(); ++i) {
            if (!benutzt[static_cast<std::size_t>(i)]) continue;
            const TQuerschnitt& q = m_.Querschnitte[i];
            Querschnittswerte(i, q);
            EC2Druckbereiche(i, q);
            for (const MaterialVerweis& v : MaterialVerweise(q))
                if (const int pos = VerweisPosition(q, v); m_.Baustoffe.Gueltig(pos)) {
                    int& erster = benutzteBaustoffe_[static_cast<std::size_t>(pos)];
                    if (erster < 0) erster = i;
                }
        }
    }

    // Every material a used section builds with has a law the library knows; parabola-rectangle
    // laws give a modulus.
    void Baustoffe()
    {
        for (int i = 0; i < m_.Baustoffe.Count(); ++i) {
            const int q = benutzteBaustoffe_[static_cast<std::size_t>(i)];
            if (q < 0) continue;
            const sektra2::TMaterial& b = m_.Baustoffe[i];
            const std::string de = "Baustoff " + Nr1(i) + " (" + b.Name + "): ";
            const std::string en = "Material " + Nr1(i) + " (" + b.Name + "): ";
            if (!BekanntesGesetz(b.Typ)) {
                const std::string qs = Nr1(q) + " (" + m_.Querschnitte[q].Name + ")";
                Fehler(de + "unbekanntes Materialgesetz " + Wert(b.Typ) + " (1, 2, 4 oder 16), benutzt von Querschnitt " +
                           qs + ".",
                       en + "unknown material law " + Wert(b.Typ) + " (1, 2, 4 or 16), used by cross-section " + qs +
                           ".");
                continue;
            }
            if (b.Typ != sektra2::Materialgesetz::ParabelRechteck) continue;
            const bool endlich = std::isfinite(b.PRL[1]) && std::isfinite(b.PRL[2]) && std::isfinite(b.PRL[3]);
            if (endlich && b.PRL[2] != 0.0) continue;
            Fehler(de + "Parabel-Rechteck-Gesetz, Druck: " + Modulwerte(b, false) + " ergibt keinen E-Modul.",
                   en + "parabola-rectangle law, compression: " + Modulwerte(b, true) +
                       " gives no modulus of elasticity.");
        }
    }

    // The three values of the compression block from which a parabola-rectangle law takes its
    // modulus, named and shown as the material dialog shows them.
    static std::string Modulwerte(const sektra2::TMaterial& b, bool englisch)
    {
        std::string t;
        for (const sektra2::Gesetzwert& w : std::span(sektra2::gesetzwerte::Parabel).first(3))
            t += (t.empty() ? "" : ", ") + w.Zitat(englisch) + " = " + Wert(w.Von(b) / w.Teiler) + w.Einheit;
        return t;
    }

    // The section's own strain limits, repaired as the library repairs them when it builds.
    static std::array<double, 21> Grenzen(const TQuerschnitt& q)
    {
        std::array<double, 21> r{};
        r[1] = q.eps[1];
        r[2] = q.eps[2];
        r[3] = q.eps[3];
        r[8] = q.eps[4];
        r[9] = q.eps[5];
        sektra2::RepariereDehnungsgrenzen(r);
        return r;
    }

    // The library prepares the laws of a section with the section's own strain limits: an EC2
    // law whose denominator vanishes or whose stress turns positive before them would give an
    // infinite stress or tension under compression. A law whose pole lies before the program's
    // own limit is reported with the materials of the model.
    void EC2Druckbereiche(int nr, const TQuerschnitt& q)
    {
        const std::array<double, 21> r = Grenzen(q);
        std::vector<int> gemeldet;
        for (const MaterialVerweis& v : MaterialVerweise(q)) {
            const int pos = VerweisPosition(q, v);
            if (!m_.Baustoffe.Gueltig(pos) || std::find(gemeldet.begin(), gemeldet.end(), pos) != gemeldet.end())
                continue;
            const sektra2::TMaterial& b = m_.Baustoffe[pos];
            if (b.Typ != sektra2::Materialgesetz::BetonEC2) continue;
            const double programm = b.Beton ? StandardBruchdehnungBetonDruck : StandardBruchdehnungStahlDruck;
            if (!sektra2::PruefeEC2Nenner(b, programm).Ok()) continue;
            const sektra2::TabellenBefund t = sektra2::PruefeEC2Druckbereich(b, b.Beton ? r[1] : r[8]);
            if (t.Ok()) continue;
            gemeldet.push_back(pos);
            Fehler("Querschnitt " + Nr1(nr) + " (" + q.Name + "): Baustoff " + Nr1(pos) + " (" + b.Name +
                       "): " + t.Deutsch + ".",
                   "Cross-section " + Nr1(nr) + " (" + q.Name + "): material " + Nr1(pos) + " (" + b.Name +
                       "): " + t.Englisch + ".");
        }
    }

    // A haunch blends the laws and the strain limits of its end sections linearly along the
    // bar: between two sound ends the blend may still have a pole or a positive stress.
    void Vouten()
    {
        for (int i = 0; i < m_.Staebe.Count(); ++i) {
            const TStab& s = m_.Staebe[i];
            if (s.QNrA == s.QNrE || !m_.Querschnitte.Gueltig(s.QNrA) || !m_.Querschnitte.Gueltig(s.QNrE)) continue;
            const TQuerschnitt& A = m_.Querschnitte[s.QNrA];
            const TQuerschnitt& E = m_.Querschnitte[s.QNrE];
            if (A.Typ != E.Typ || (A.Typ != QSTyp::Stahlbeton && A.Typ != QSTyp::Schleuderbeton)) continue;
            std::vector<MaterialVerweis> va = MaterialVerweise(A), ve = MaterialVerweise(E);
            const auto grenzzustand = [](const MaterialVerweis& v) { return v.Grenzzustand; };
            std::erase_if(va, grenzzustand);
            std::erase_if(ve, grenzzustand);
            const std::array<double, 21> ra = Grenzen(A), re = Grenzen(E);
            for (std::size_t k = 0; k < va.size() && k < ve.size(); ++k)
                Voute(i, s, VerweisPosition(A, va[k]), VerweisPosition(E, ve[k]), ra, re);
        }
    }

    void Voute(int stabNr, const TStab& s, int pa, int pe, const std::array<double, 21>& ra,
               const std::array<double, 21>& re)
    {
        if (!m_.Baustoffe.Gueltig(pa) || !m_.Baustoffe.Gueltig(pe)) return;
        const sektra2::TMaterial& a = m_.Baustoffe[pa];
        const sektra2::TMaterial& e = m_.Baustoffe[pe];
        if (a.Typ != sektra2::Materialgesetz::BetonEC2 || e.Typ != a.Typ || a.Beton != e.Beton) return;
        const double ga = a.Beton ? ra[1] : ra[8], ge = a.Beton ? re[1] : re[8];
        // Faulty ends are named with their sections.
        if (!sektra2::PruefeEC2Druckbereich(a, ga).Ok() || !sektra2::PruefeEC2Druckbereich(e, ge).Ok()) return;
        // The hundredths of the bar first, so that a wide fault is named at a round
        // place; then the places between which the outcome cannot change.
        std::vector<double> stellen;
        for (int j = 1; j < VoutenTeilung; ++j) stellen.push_back(static_cast<double>(j) / VoutenTeilung);
        for (double x : EC2Mischstellen(a, e, ga, ge)) stellen.push_back(x);
        for (double x : stellen) {
            const sektra2::TabellenBefund t = sektra2::PruefeEC2Druckbereich(EC2Gemischt(a, e, x), (1.0 - x) * ga + x * ge);
            if (t.Ok()) continue;
            const TQuerschnitt& A = m_.Querschnitte[s.QNrA];
            const TQuerschnitt& E = m_.Querschnitte[s.QNrE];
            const std::string qa = Nr1(s.QNrA) + " (" + A.Name + ")", qe = Nr1(s.QNrE) + " (" + E.Name + ")";
            const std::string ba = Nr1(pa) + " (" + a.Name + ")", be = Nr1(pe) + " (" + e.Name + ")";
            Fehler("Stab " + Nr(stabNr) + ", Voute von Querschnitt " + qa + " zu " + qe + ": Baustoff " + ba +
                       " gemischt mit " + be + " bei x/L = " + Wert(x) + ": " + t.Deutsch + ".",
                   "Beam " + Nr(stabNr) + ", haunch from cross-section " + qa + " to " + qe + ": material " + ba +
                       " blended with " + be + " at x/L = " + Wert(x) + ": " + t.Englisch + ".");
            return;
        }
    }

    // Shape, dimensions, reinforcement and file name of a section that a bar uses.
    void Querschnittswerte(int nr, const TQuerschnitt& q)
    {
        const std::string de = "Querschnitt " + Nr1(nr) + " (" + q.Name + "): ";
        const std::string en = "Cross-section " + Nr1(nr) + " (" + q.Name + "): ";
        // 0 is read as one-sided by the reinforced-concrete page and the results; a design
        // section knows no build for it.
        auto anordnung = [&](bool nullErlaubt) {
            using namespace Bewehrungsart;
            if (q.TypR == Einseitig || q.TypR == Beidseitig || q.TypR == Umlaufend || (nullErlaubt && q.TypR == Ungesetzt))
                return;
            Fehler(de + "unbekannte Bewehrungsanordnung " + Wert(q.TypR) + " (R1 = 1, R2 = 2 oder R4 = 4).",
                   en + "unknown reinforcement arrangement " + Wert(q.TypR) + " (R1 = 1, R2 = 2 or R4 = 4).");
        };
        if (q.Typ == QSTyp::Stahlbeton) {
            Stahlbetonform(de, en, Umriss{q.ExtraVar[QSForm::Slot], q.Breite, q.Hoehe, q.ExtraVar[18], q.ExtraVar[19]},
                           q);
            auto bewehrung = [&](const std::string& name, double w) {
                if (std::isfinite(w) && w >= 0.0) return;
                Fehler(de + "Bewehrung " + name + " = " + Wert(w) + " cm² ist negativ oder keine Zahl.",
                       en + "reinforcement " + name + " = " + Wert(w) + " cm² is negative or not a number.");
            };
            bewehrung("As1", q.As1);
            bewehrung("As2", q.As2);
            bewehrung("AsSeite", q.AsSeite);
            anordnung(true);
        }
        // Only the rectangle and the T-beam of a design section take their reinforcement from TypR;
        // other shapes than those and the circle are not built.
        const double form4 = q.ExtraVar[QSForm::Slot];
        if (q.Typ == QSTyp::Bemessung && (form4 == QSForm::Rechteck || form4 == QSForm::Plattenbalken)) anordnung(false);
        if (q.Typ == QSTyp::Bemessung &&
            (form4 == QSForm::Rechteck || form4 == QSForm::Plattenbalken || form4 == QSForm::Kreis))
            Stahlbetonform(de, en, Umriss{form4, q.ExtraVar[16], q.ExtraVar[17], q.ExtraVar[18], q.ExtraVar[19]}, q);
        if (q.Typ == QSTyp::Sektra2Datei && !IstReinerDateiname(q.Sektra2Name))
            Fehler(de + "der Dateiname \"" + q.Sektra2Name + "\" ist kein reiner Dateiname im Datenverzeichnis.",
                   en + "the file name \"" + q.Sektra2Name + "\" is not a plain file name in the data folder.");
        Dehnungen(de, en, q);
    }

    // The strains and factors the library builds a section with, by the captions of its page:
    // the time-dependent values of the reinforced-concrete, file and spun-concrete sections and the
    // prestrain of the bars (of each group, of each layer in fire); strains within the bound of
    // the strain loads (mm/m).
    void Dehnungen(const std::string& de, const std::string& en, const TQuerschnitt& q)
    {
        const auto& e = q.ExtraVar;
        if (q.Typ == QSTyp::Stahlbeton || q.Typ == QSTyp::Sektra2Datei || q.Typ == QSTyp::Schleuderbeton) {
            Begrenzt(de, en, "Schwinddehnung Eps.S", "shrinkage strain Eps.S", e[2], G::Last);
            Begrenzt(de, en, "Kriechzahl phi.eff", "creep coefficient phi.eff", e[3], G::Faktor);
            Begrenzt(de, en, "Abminderung der Betonzugfestigkeit", "reduction of the tensile strength", e[6], G::Faktor);
        }
        if (q.Typ == QSTyp::Stahlbeton) Begrenzt(de, en, "Vordehnung Eps.V", "prestrain Eps.V", e[7], G::Last);
        if (q.Typ == QSTyp::Schleuderbeton)
            for (int k = 1; k <= 3; ++k)
                Begrenzt(de, en, "Gruppe " + Nr(k) + ": Vordehnung Eps.V", "group " + Nr(k) + ": prestrain Eps.V",
                         e[10 + 10 * k], G::Last);
        if (q.Typ == QSTyp::SchleuderbetonTemp)
            for (int k = 1; k <= 2; ++k)
                Begrenzt(de, en, Nr(k) + ". Lage: Vordehnung Eps.V", "layer " + Nr(k) + ": prestrain Eps.V",
                         e[16 + k], G::Last);
    }

    // A dimension of at least KleinsteAbmessung and at most GroessteAbmessung; false when it is
    // none (reported).
    bool Abmessung(const std::string& de, const std::string& en, const std::string& nameDe, const std::string& nameEn,
                   double w)
    {
        if (!(std::isfinite(w) && w > 0.0)) {
            Fehler(de + nameDe + " = " + Wert(w) + " m ist nicht positiv.",
                   en + nameEn + " = " + Wert(w) + " m is not positive.");
            return false;
        }
        if (w < G::KleinsteAbmessung || w > G::GroessteAbmessung) {
            const std::string von = Wert(G::KleinsteAbmessung), bis = Wert(G::GroessteAbmessung);
            Fehler(de + nameDe + " = " + Wert(w) + " m liegt nicht zwischen " + von + " und " + bis + " m.",
                   en + nameEn + " = " + Wert(w) + " m is not between " + von + " and " + bis + " m.");
            return false;
        }
        return true;
    }

    // A value of 0 up to the largest dimension (recesses, webs, edge distances); false when it
    // is none (reported).
    bool Abstand(const std::string& de, const std::string& en, const std::string& nameDe, const std::string& nameEn,
                 double w)
    {
        if (std::isfinite(w) && w >= 0.0 && w <= G::GroessteAbmessung) return true;
        const std::string bis = Wert(G::GroessteAbmessung);
        Fehler(de + nameDe + " = " + Wert(w) + " m liegt nicht zwischen 0 und " + bis + " m.",
               en + nameEn + " = " + Wert(w) + " m is not between 0 and " + bis + " m.");
        return false;
    }

    // The shape of a section the library builds: code, outer width (radius) and height, recess,
    // web or inner radius.
    struct Umriss {
        double form = 0.0, b = 0.0, h = 0.0, bi = 0.0, hi = 0.0;
    };

    // The concrete outline of a reinforced-concrete or design section and the bars inside it.
    void Stahlbetonform(const std::string& de, const std::string& en, const Umriss& u, const TQuerschnitt& q)
    {
        const double s = u.form;
        // A reinforced-concrete section is built by its rounded code, 0 as the rectangle.
        const double form = q.Typ == QSTyp::Stahlbeton ? StahlbetonForm(q) : std::isfinite(s) ? std::nearbyint(s) : -1.0;
        const double bi = u.bi, hi = u.hi;
        const bool d1 = Abstand(de, en, "Randabstand d1", "edge distance d1", q.d1);
        const bool d2 = Abstand(de, en, "Randabstand d2", "edge distance d2", q.d2);
        if (form == QSForm::Rechteck || form == QSForm::Plattenbalken) {
            const bool b = Abmessung(de, en, "Breite", "width", u.b);
            const bool h = Abmessung(de, en, "Höhe", "height", u.h);
            const bool pb = form == QSForm::Plattenbalken;
            const bool bInnen =
                Abstand(de, en, pb ? "Stegbreite" : "Breite der Aussparung", pb ? "web width" : "width of the recess", bi);
            const bool hInnen =
                Abstand(de, en, pb ? "Steghöhe" : "Höhe der Aussparung", pb ? "web height" : "height of the recess", hi);
            if (!b || !h || !bInnen || !hInnen) return;
            if (!pb && bi * hi != 0.0 && !(bi < u.b && hi < u.h))
                Fehler(de + "die Aussparung " + Wert(bi) + " x " + Wert(hi) + " m liegt nicht innerhalb des Querschnitts.",
                       en + "the recess " + Wert(bi) + " x " + Wert(hi) + " m is not inside the cross-section.");
            const double hoehe = pb ? u.h + hi : u.h;
            if (d1 && d2 && q.d1 + q.d2 > hoehe)
                Fehler(de + "die Randabstände d1 + d2 = " + Wert(q.d1 + q.d2) + " m sind größer als die Höhe von " +
                           Wert(hoehe) + " m.",
                       en + "the edge distances d1 + d2 = " + Wert(q.d1 + q.d2) + " m are greater than the height of " +
                           Wert(hoehe) + " m.");
        } else if (form == QSForm::Kreis) {
            if (!Abmessung(de, en, "Radius", "radius", u.b)) return;
            if (!Abstand(de, en, "Innenradius", "inner radius", bi)) return;
            if (bi >= u.b) {
                Fehler(de + "der Innenradius " + Wert(bi) + " m ist nicht kleiner als der Radius von " + Wert(u.b) +
                           " m.",
                       en + "the inner radius " + Wert(bi) + " m is not less than the radius of " + Wert(u.b) + " m.");
                return;
            }
            const double wand = u.b - bi;
            if (d1 && q.d1 > wand)
                Fehler(de + "der Randabstand d1 = " + Wert(q.d1) + " m ist größer als die Wanddicke von " +
                           Wert(wand) + " m.",
                       en + "the edge distance d1 = " + Wert(q.d1) + " m is greater than the wall thickness of " +
                           Wert(wand) + " m.");
        } else {
            Fehler(de + "unbekannte Querschnittsform " + Wert(s) + ".", en + "unknown shape " + Wert(s) + ".");
        }
    }

    const ModellBezug& m_;
    std::vector<std::string>& fehler_;
    std::vector<int> benutzteBaustoffe_; // per material: the first used section that builds with it, or −1
};

} // namespace

void PruefeRechenwerte(const ModellBezug& m, std::vector<std::string>& fehler) { Rechenwerte(m, fehler).Pruefe(); }

} // namespace rahmex
