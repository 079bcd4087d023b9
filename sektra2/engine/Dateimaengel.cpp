#include "sektra2/engine/Dateimaengel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "sektra2/engine/Gesetzwerte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/TextAusgabe.h"

namespace sektra2 {

namespace {

// A value as the line of its language writes it: a decimal comma in German.
std::string Wert(double w, bool englisch)
{
    if (std::isnan(w)) return "NaN";
    if (std::isinf(w)) return w > 0.0 ? "inf" : "-inf";
    return ZahlZuTextIn(englisch, 10, 1, w);
}

// Collects the lines of the faults of one file.
class Maengel {
public:
    // "<item>: <name> = <value> <unit> ist keine endliche Zahl." or "… liegt nicht zwischen -g und g <unit>."
    void Begrenzt(const std::string& de, const std::string& en, const char* nameDe, const char* nameEn,
                  const char* einheit, double w, double g)
    {
        const std::string wertDe = Wert(w, false) + einheit, wertEn = Wert(w, true) + einheit;
        if (!std::isfinite(w))
            Zeile(de + ": " + nameDe + " = " + wertDe + " ist keine endliche Zahl",
                  en + ": " + nameEn + " = " + wertEn + " is no finite number");
        else if (std::fabs(w) > g)
            Zeile(de + ": " + nameDe + " = " + wertDe + " liegt nicht zwischen " + Wert(-g, false) + " und " +
                      Wert(g, false) + einheit,
                  en + ": " + nameEn + " = " + wertEn + " is not between " + Wert(-g, true) + " and " + Wert(g, true) +
                      einheit);
    }

    // The prestrain plane eps = eps.0 + y · k.y + z · k.z of a polygon or a group.
    template <class T>
    void Vordehnung(const std::string& de, const std::string& en, const T& t)
    {
        Begrenzt(de, en, "Vordehnung eps.0", "prestrain eps.0", " mm/m", t.Eps0, MaxVordehnung);
        Begrenzt(de, en, "Vorkrümmung k.y", "precurvature k.y", " mm/m/m", t.ky, MaxVorkruemmung);
        Begrenzt(de, en, "Vorkrümmung k.z", "precurvature k.z", " mm/m/m", t.kz, MaxVorkruemmung);
    }

    void Zeile(const std::string& de, const std::string& en) { zeilen_ += "   " + SprachText(de, en) + "." + CRLF; }

    std::string Zeilen() && { return std::move(zeilen_); }

private:
    std::string zeilen_;
};

// Whether a point of negative area is the recess behind a bar: a bar at the same place whose
// area it cancels. `staebe` holds the bars' (y, z, area), sorted.
bool IstAussparung(const std::vector<std::array<double, 3>>& staebe, const TPkt& p)
{
    constexpr double t = AussparungsToleranz;
    auto it = std::lower_bound(staebe.begin(), staebe.end(), std::array<double, 3>{p.yReal - t, -HUGE_VAL, -HUGE_VAL});
    for (; it != staebe.end() && (*it)[0] <= p.yReal + t; ++it)
        if (std::fabs((*it)[1] - p.zReal) <= t && std::fabs((*it)[2] + p.Flaeche) <= t) return true;
    return false;
}

void MaengelMeldung(const std::string& datei, const std::string& zeilen, Maengelfolge folge)
{
    const std::string nl = CRLF;
    const std::string name = platform::DateiNameOhneOrdner(datei);
    const bool oeffnen = folge == Maengelfolge::Oeffnen;
    platform::MessageDlg(
        SprachText("Die Querschnittsdatei " + name + " enthält Werte, die nicht berechnet werden können:" + nl + nl +
                       zeilen + nl +
                       (oeffnen ? "Die Datei kann nicht geöffnet werden!" : "Die Berechnung kann nicht durchgeführt werden!"),
                   "The cross-section file " + name + " holds values that can not be calculated:" + nl + nl + zeilen +
                       nl + (oeffnen ? "The file can not be opened!" : "The calculation can not be performed!")),
        platform::MsgTyp::Fehler, platform::Knopf::OK);
}

} // namespace

TabellenBefund BaustoffBefund(const TMaterial& m)
{
    namespace W = gesetzwerte;
    switch (m.Typ) {
    case Materialgesetz::Linear:
        if (TabellenBefund t = NichtEndlicherGesetzwert(m, std::span(&W::EModul, 1)); !t.Ok()) return t;
        break;
    case Materialgesetz::ParabelRechteck:
        if (TabellenBefund t = NichtEndlicherGesetzwert(m, W::Parabel); !t.Ok()) return t;
        break;
    case Materialgesetz::Tabelle:
        if (TabellenBefund t = PruefePunkttabelle(m); !t.Ok()) return t;
        break;
    case Materialgesetz::BetonEC2:
        if (TabellenBefund t = NichtEndlicherGesetzwert(m, W::EC2); !t.Ok()) return t;
        break;
    default:
        return {"unbekanntes Materialgesetz " + std::to_string(m.Typ) + " (1, 2, 4 oder 16)",
                "unknown material law " + std::to_string(m.Typ) + " (1, 2, 4 or 16)"};
    }
    if (m.Beton) return NichtEndlicherGesetzwert(m, W::Mitwirkung);
    return {};
}

std::string Baustoffmaengel(const QuerschnittsListen& q)
{
    std::vector<char> benutzt(static_cast<std::size_t>(q.Material.Count()), 0);
    for (const auto& g : q.Gruppe)
        if (q.Material.Gueltig(g->MatNr)) benutzt[static_cast<std::size_t>(g->MatNr)] = 1;
    for (const auto& b : q.BewGr)
        if (q.Material.Gueltig(b->MatNr)) benutzt[static_cast<std::size_t>(b->MatNr)] = 1;
    Maengel z;
    for (int i = 0; i < q.Material.Count(); ++i) {
        if (!benutzt[static_cast<std::size_t>(i)]) continue;
        const TMaterial& m = q.Material[i];
        const TabellenBefund t = BaustoffBefund(m);
        if (t.Ok()) continue;
        const std::string nr = std::to_string(i + 1) + " (" + m.Name + "): ";
        z.Zeile("Baustoff " + nr + t.Deutsch, "Material " + nr + t.Englisch);
    }
    return std::move(z).Zeilen();
}

std::string Geometriemaengel(const QuerschnittsListen& q)
{
    // The points the section is built of: corners of a polygon, points of a reinforcement group.
    std::vector<char> ecke(static_cast<std::size_t>(q.Pkt.Count()), 0);
    for (const auto& g : q.Gruppe)
        for (int k = 1; k <= g->AnzahlEcken(); ++k)
            if (const int p = g->NrPkt[static_cast<std::size_t>(k)]; q.Pkt.Gueltig(p)) ecke[static_cast<std::size_t>(p)] = 1;
    Maengel z;
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const TPkt& p = q.Pkt[i];
        const bool stab = p.BewGr > 0;
        if (!stab && !ecke[static_cast<std::size_t>(i)]) continue;
        const std::string nr = std::to_string(i);
        const std::string de = stab ? "Stab (Punkt Nr. " + nr + ")" : "Punkt Nr. " + nr;
        const std::string en = stab ? "Bar (point No. " + nr + ")" : "Point No. " + nr;
        z.Begrenzt(de, en, "y", "y", " m", p.yReal, MaxDateiKoordinate);
        z.Begrenzt(de, en, "z", "z", " m", p.zReal, MaxDateiKoordinate);
        if (stab) z.Begrenzt(de, en, "Fläche", "area", " cm²", p.Flaeche, MaxStabflaeche);
    }
    for (int i = 0; i < q.Gruppe.Count(); ++i) {
        const std::string nr = std::to_string(i + 1);
        z.Vordehnung("Polygon Nr. " + nr, "Polygon No. " + nr, q.Gruppe[i]);
    }
    for (int i = 1; i < q.BewGr.Count(); ++i) {
        const std::string nr = std::to_string(i);
        z.Vordehnung("Bewehrungsgruppe " + nr, "Reinforcement group " + nr, q.BewGr[i]);
    }
    return std::move(z).Zeilen();
}

std::string Aussparungsmaengel(const QuerschnittsListen& q)
{
    // The bars a recess may lie behind; only numbers, so that they can be sorted.
    std::vector<std::array<double, 3>> staebe;
    for (const auto& p : q.Pkt)
        if (p->BewGr > 0 && p->Flaeche > 0.0 && std::isfinite(p->Flaeche) && std::isfinite(p->yReal) &&
            std::isfinite(p->zReal))
            staebe.push_back({p->yReal, p->zReal, p->Flaeche});
    std::sort(staebe.begin(), staebe.end());
    Maengel z;
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const TPkt& p = q.Pkt[i];
        // Beyond its bound or no number: named by Geometriemaengel.
        if (p.BewGr <= 0 || !(p.Flaeche < 0.0) || p.Flaeche < -MaxStabflaeche || IstAussparung(staebe, p)) continue;
        const std::string nr = std::to_string(i);
        z.Zeile("Stab (Punkt Nr. " + nr + "): Fläche = " + Wert(p.Flaeche, false) +
                    " cm² ist nicht größer als 0 und keine Aussparung hinter einem Stab",
                "Bar (point No. " + nr + "): area = " + Wert(p.Flaeche, true) +
                    " cm² is not greater than 0 and no recess behind a bar");
    }
    return std::move(z).Zeilen();
}

bool QuerschnittBerechenbar(const QuerschnittsListen& q, const std::string& datei, Maengelfolge folge)
{
    std::string zeilen = Baustoffmaengel(q) + Geometriemaengel(q);
    if (folge != Maengelfolge::Analyse) zeilen += Aussparungsmaengel(q);
    if (zeilen.empty()) return true;
    MaengelMeldung(datei, zeilen, folge);
    return false;
}

} // namespace sektra2
