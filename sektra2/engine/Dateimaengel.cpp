#include "sektra2/engine/Dateimaengel.h"

#include <cmath>
#include <span>
#include <vector>

#include "sektra2/engine/Gesetzwerte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/TextAusgabe.h"

namespace sektra2 {

namespace {

std::string Wert(double w)
{
    if (std::isnan(w)) return "NaN";
    if (std::isinf(w)) return w > 0.0 ? "inf" : "-inf";
    return ZahlZuText(10, 1, w);
}

// Collects the lines of the faults of one file.
class Maengel {
public:
    // "<item>: <name> = <value> <unit> ist keine endliche Zahl." or "… liegt nicht zwischen -g und g <unit>."
    void Begrenzt(const std::string& de, const std::string& en, const char* nameDe, const char* nameEn,
                  const char* einheit, double w, double g)
    {
        const std::string wert = Wert(w) + einheit;
        if (!std::isfinite(w))
            Zeile(de + ": " + nameDe + " = " + wert + " ist keine endliche Zahl",
                  en + ": " + nameEn + " = " + wert + " is no finite number");
        else if (std::fabs(w) > g)
            Zeile(de + ": " + nameDe + " = " + wert + " liegt nicht zwischen " + Wert(-g) + " und " + Wert(g) + einheit,
                  en + ": " + nameEn + " = " + wert + " is not between " + Wert(-g) + " and " + Wert(g) + einheit);
    }

    // The prestrain plane eps = eps.0 + y · k.y + z · k.z of a polygon or a group.
    template <class T>
    void Vordehnung(const std::string& de, const std::string& en, const T& t)
    {
        Begrenzt(de, en, "Vordehnung eps.0", "prestrain eps.0", " mm/m", t.Eps0, MaxVordehnung);
        Begrenzt(de, en, "Vorkrümmung k.y", "precurvature k.y", " mm/m/m", t.ky, MaxVordehnung);
        Begrenzt(de, en, "Vorkrümmung k.z", "precurvature k.z", " mm/m/m", t.kz, MaxVordehnung);
    }

    void Zeile(const std::string& de, const std::string& en) { zeilen_ += "   " + SprachText(de, en) + "." + CRLF; }

    std::string Zeilen() && { return std::move(zeilen_); }

private:
    std::string zeilen_;
};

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

} // namespace sektra2
