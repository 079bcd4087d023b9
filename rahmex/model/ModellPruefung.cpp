#include "rahmex/model/ModellPruefung.h"

#include <cmath>
#include <string>

#include "rahmex/model/Bewehrungsstab.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/MaterialVerweise.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/model/SchleuderbetonWerte.h"

namespace rahmex {

namespace {

std::string Nr(int n) { return n == KeinePosition ? std::string("?") : std::to_string(n); }
// A position shown counted from 1.
std::string Nr1(int n) { return n == KeinePosition ? std::string("?") : std::to_string(static_cast<long long>(n) + 1); }


template <class T>
bool Enthalten(const platform::Sammlung<T>& s, int i) { return i != KeinePosition && s.Gueltig(i); }

class Pruefung {
public:
    Pruefung(const ModellBezug& m, const PruefUmfang& u) : m_(m), u_(u) {}

    std::vector<std::string> Ergebnis()
    {
        Lastfaelle();
        Kriterien();
        Lastverlaeufe();
        Staebe();
        Knotenlasten();
        Kombinationen();
        Federn();
        Querschnitte();
        Beschriftungen();
        return std::move(fehler_);
    }

private:
    void Fehler(const std::string& de, const std::string& en) { fehler_.push_back(SprachText(de, en)); }

    void Lastfaelle()
    {
        if (m_.Lastfaelle.Leer()) Fehler("Der Lastfall 0 fehlt.", "Load case 0 is missing.");
        for (int i = 0; i < m_.Lastfaelle.Count(); ++i) {
            const int h = m_.Lastfaelle[i].Lastverlauf;
            if (!m_.Lastverlaeufe.Gueltig(h))
                Fehler("Lastfall " + Nr(i) + ": Lastverlauf " + Nr1(h) + " existiert nicht.",
                       "Load case " + Nr(i) + ": load history " + Nr1(h) + " does not exist.");
        }
    }

    static bool Positiv(double w) { return std::isfinite(w) && w > 0.0; }

    void Kriterien()
    {
        const TBerechnungsparameter& p = m_.Parameter;
        if (p.AnzLastschritte < 1 || p.AnzLastschritte > MaxLastschritte)
            Fehler("Die Anzahl der Laststufen " + Nr(p.AnzLastschritte) + " liegt nicht zwischen 1 und " +
                       Nr(MaxLastschritte) + ".",
                   "The number of load steps " + Nr(p.AnzLastschritte) + " is not between 1 and " +
                       Nr(MaxLastschritte) + ".");
        if (p.AnzItLS < 1)
            Fehler("Die Anzahl der Iterationen je Laststufe " + Nr(p.AnzItLS) + " ist kleiner als 1.",
                   "The number of iterations per load step " + Nr(p.AnzItLS) + " is less than 1.");
        const std::pair<const char*, double> grenzen[] = {{"KonvergenzUe", p.KonvergenzUe},
                                                          {"KonvergenzFE1", p.KonvergenzFE1},
                                                          {"KonvergenzFE2", p.KonvergenzFE2},
                                                          {"Divergenz", p.Divergenz}};
        for (const auto& [name, wert] : grenzen)
            if (!Positiv(wert))
                Fehler(std::string("Die Grenze ") + name + " ist nicht positiv.",
                       std::string("The limit ") + name + " is not positive.");
        const int n = m_.Lastverlaeufe.Count();
        if (p.LVSchwinden < 0 || p.LVSchwinden >= n)
            Fehler("Der Lastverlauf " + Nr1(p.LVSchwinden) + " für das Schwinden existiert nicht.",
                   "The load history " + Nr1(p.LVSchwinden) + " for shrinkage does not exist.");
        if (p.LVVorspannung < 0 || p.LVVorspannung >= n)
            Fehler("Der Lastverlauf " + Nr1(p.LVVorspannung) + " für die Vorspannung existiert nicht.",
                   "The load history " + Nr1(p.LVVorspannung) + " for prestress does not exist.");
        if (p.LVKriechen < 0 || p.LVKriechen > n)
            Fehler("Der Lastverlauf " + Nr(p.LVKriechen) + " für das Kriechen existiert nicht.",
                   "The load history " + Nr(p.LVKriechen) + " for creep does not exist.");
    }

    void Lastverlaeufe()
    {
        const int n = m_.Parameter.AnzLastschritte;
        if (n < 1 || n > MaxLastschritte) return; // reported with the criteria
        const std::size_t soll = static_cast<std::size_t>(n) + 1;
        for (int i = 0; i < m_.Lastverlaeufe.Count(); ++i) {
            const TLastverlauf& h = m_.Lastverlaeufe[i];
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
            if (u_.StabQuerschnitte && !m_.Querschnitte.Gueltig(s.QNrA))
                Fehler(de + "Anfangsquerschnitt " + Nr1(s.QNrA) + " existiert nicht.",
                       en + "start cross-section " + Nr1(s.QNrA) + " does not exist.");
            if (u_.StabQuerschnitte && !m_.Querschnitte.Gueltig(s.QNrE))
                Fehler(de + "Endquerschnitt " + Nr1(s.QNrE) + " existiert nicht.",
                       en + "end cross-section " + Nr1(s.QNrE) + " does not exist.");
            for (int j = 0; j < s.Last1F.Count(); ++j) Stablast(i, j, s.Last1F[j]);
        }
    }

    void Stablast(int stab, int nr, const TBelastung& b)
    {
        const std::string de = "Stab " + Nr(stab) + ", Last " + Nr1(nr) + ": ";
        const std::string en = "Beam " + Nr(stab) + ", load " + Nr1(nr) + ": ";
        if (!m_.Lastfaelle.Gueltig(b.Lastfall))
            Fehler(de + "Lastfall " + Nr(b.Lastfall) + " existiert nicht.",
                   en + "load case " + Nr(b.Lastfall) + " does not exist.");
        auto feder = [&](double w) {
            const int f = PositionGerundet(w); // the bar element rounds the stored number
            if (!Enthalten(m_.Federn, f))
                Fehler(de + "Feder-Nr " + Nr1(f) + " existiert nicht.",
                       en + "spring No " + Nr1(f) + " does not exist.");
        };
        if (b.Typ == Lastart::Wegfeder || b.Typ == Lastart::Drehfeder) feder(b.Wert1);
        if (b.Typ == Lastart::Bettung) {
            feder(b.xAnfg);
            feder(b.xEnde);
        }
    }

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
        }
    }

    void Kombinationen()
    {
        for (int i = 0; i < m_.LFKombis.Count(); ++i) {
            const TLFKombi& k = m_.LFKombis[i];
            const std::size_t n = k.AnzLF < 0 ? 0 : static_cast<std::size_t>(k.AnzLF);
            if (k.AnzLF < 0 || k.LF.size() != n || k.LF_F.size() != n)
                Fehler("LFK " + Nr1(i) + ": " + Nr(k.AnzLF) + " Lastfälle, aber Tabellen mit " +
                           std::to_string(k.LF.size()) + " und " + std::to_string(k.LF_F.size()) + " Einträgen.",
                       "LCC " + Nr1(i) + ": " + Nr(k.AnzLF) + " load cases, but tables with " +
                           std::to_string(k.LF.size()) + " and " + std::to_string(k.LF_F.size()) + " entries.");
            for (int lf : k.LF)
                if (!m_.Lastfaelle.Gueltig(lf))
                    Fehler("LFK " + Nr1(i) + ": Lastfall " + Nr(lf) + " existiert nicht.",
                           "LCC " + Nr1(i) + ": load case " + Nr(lf) + " does not exist.");
        }
    }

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
            for (const MaterialVerweis& v : MaterialVerweise(q)) {
                const int pos = VerweisPosition(q, v);
                if (v.DarfFehlen && pos < 0 && pos != KeinePosition) continue;
                if (!Enthalten(m_.Baustoffe, pos))
                    Fehler("Querschnitt " + Nr1(i) + ": Baustoff " + Nr1(pos) +
                               " existiert nicht.",
                           "Cross-section " + Nr1(i) + ": material " + Nr1(pos) +
                               " does not exist.");
            }
            if (q.Typ == QSTyp::SchleuderbetonTemp) Schleuderbeton(i, q);
        }
    }

    void Schleuderbeton(int nr, const TQuerschnitt& q)
    {
        const SBAuswahl a = EntpackeSB(q);
        const std::string de = "Querschnitt " + Nr1(nr) + ": ", en = "Cross-section " + Nr1(nr) + ": ";
        if (a.BetonKlasse < 0 || a.BetonKlasse >= AnzahlSBBetonklassen)
            Fehler(de + "unbekannte Betonklasse " + Nr(a.BetonKlasse) + ".",
                   en + "unknown concrete class " + Nr(a.BetonKlasse) + ".");
        for (int l = 1; l <= 2; ++l) {
            const SBLage& s = a.Lage[l];
            const std::string lage = Nr(l);
            if (AnzahlStabgroessen(s.Stahlsorte) == 0)
                Fehler(de + "unbekannte Stahlsorte " + Nr(s.Stahlsorte) + " der Lage " + lage + ".",
                       en + "unknown steel kind " + Nr(s.Stahlsorte) + " of layer " + lage + ".");
            else if (s.StabIndex < 0 || s.StabIndex >= AnzahlStabgroessen(s.Stahlsorte))
                Fehler(de + "Stabgröße " + Nr(s.StabIndex) + " der Lage " + lage + " liegt außerhalb der Tabelle.",
                       en + "bar size " + Nr(s.StabIndex) + " of layer " + lage + " is outside the table.");
            if (s.Walzung != 0 && s.Walzung != 1)
                Fehler(de + "unbekannte Herstellungsart " + Nr(s.Walzung) + " der Lage " + lage + ".",
                       en + "unknown manufacturing variant " + Nr(s.Walzung) + " of layer " + lage + ".");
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

    void Beschriftungen()
    {
        for (int i = 0; i < m_.Beschriftungen.Count(); ++i) {
            const int n = m_.Beschriftungen[i].AnzPunkte;
            if (n < 1 || n > MaxBeschriftungsPunkte)
                Fehler("Beschriftung " + Nr1(i) + ": " + Nr(n) + " Punkte liegen nicht zwischen 1 und " +
                           Nr(MaxBeschriftungsPunkte) + ".",
                       "Annotation " + Nr1(i) + ": " + Nr(n) + " points are not between 1 and " +
                           Nr(MaxBeschriftungsPunkte) + ".");
        }
    }

    const ModellBezug& m_;
    const PruefUmfang& u_;
    std::vector<std::string> fehler_;
};

} // namespace

std::vector<std::string> PruefeModell(const ModellBezug& m) { return PruefeModell(m, PruefUmfang{}); }

std::vector<std::string> PruefeModell(const ModellBezug& m, const PruefUmfang& umfang)
{
    return Pruefung(m, umfang).Ergebnis();
}

} // namespace rahmex
