/*
 * Turns the text of a DXF drawing into chains of points. LiesDXFDatei loads the file and hands it
 * to LiesDXF, which has Paare split it into group-code/value pairs and LiesPaare walk them. The
 * polyline readers collect vertices; Kette joins these and has BogenAlsPolygon put chords in place
 * of arcs. The readers share one Paare and put back the pair that opens the next entity, so that
 * the loop above them sees it. A fault in the text is thrown as Beschaedigt from whatever depth
 * and becomes an error result in LiesDXF.
 */
#include "platform/core/DXFPolylinien.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <numbers>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/TextUmwandlung.h"

namespace platform {

namespace {

// 256 MiB; a file of exactly this size is still read.
constexpr std::uintmax_t MaxDateiGroesse = 256u * 1024u * 1024u;
constexpr std::string_view BinaerKennung = "AutoCAD Binary DXF";

struct Paar {
    int Code = 0;
    std::string Wert;   // trimmed
    int Zeile = 0;      // line of the group code
};

struct Beschaedigt {
    int Zeile;
};

// The group-code/value pairs of the text, one pair ahead at most.
class Paare {
public:
    explicit Paare(std::string_view text)
    {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        std::size_t a = 0;
        // The <= gives a text that ends in a line break one more, empty line, and an empty text a
        // single empty line; Naechstes passes over it at the end.
        while (a <= text.size()) {
            const std::size_t e = text.find('\n', a);
            zeilen_.push_back(platform::Trimme(text.substr(a, e == std::string_view::npos ? e : e - a)));
            if (e == std::string_view::npos) break;
            a = e + 1;
        }
    }

    // The next pair; none at the end of the text. A code that is no integer or a code without
    // its value is damage.
    std::optional<Paar> Naechstes()
    {
        if (zurueck_) {
            std::optional<Paar> p = std::move(zurueck_);
            zurueck_.reset();
            return p;
        }
        while (i_ < zeilen_.size() && zeilen_[i_].empty() && i_ + 1 == zeilen_.size()) ++i_; // final line break
        if (i_ >= zeilen_.size()) return std::nullopt;
        const int zeile = static_cast<int>(i_) + 1;
        const auto code = platform::LiesGanzzahl(zeilen_[i_]);
        // Lines are taken strictly in twos, so a code on the last line has no value left to pair
        // with.
        if (!code || i_ + 1 >= zeilen_.size()) throw Beschaedigt{zeile};
        Paar p{*code, zeilen_[i_ + 1], zeile};
        i_ += 2;
        return p;
    }
    // There is room for one pair: a second call before the next Naechstes would overwrite the
    // first.
    void Zurueck(Paar p) { zurueck_ = std::move(p); }
    int Zeilen() const { return static_cast<int>(zeilen_.size()); }

private:
    std::vector<std::string> zeilen_;
    std::size_t i_ = 0;
    std::optional<Paar> zurueck_;
};

double Zahl(const Paar& p, double grenze)
{
    const auto w = platform::LiesZahlStreng(p.Wert);
    if (!w) throw Beschaedigt{p.Zeile + 1};
    const double d = static_cast<double>(*w);
    if (!std::isfinite(d) || std::fabs(d) > grenze) throw Beschaedigt{p.Zeile + 1};
    return d;
}

int Ganzzahl(const Paar& p)
{
    const auto w = platform::LiesGanzzahl(p.Wert);
    if (!w) throw Beschaedigt{p.Zeile + 1};
    return *w;
}

// Only `wert` is raised to upper case, so `name` must be given in capitals: "Eof" matches "EOF".
bool Ist(const std::string& wert, std::string_view name)
{
    if (wert.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(wert[i])) != name[i]) return false;
    return true;
}

// The bulge belongs to the segment from this vertex to the next one; 0 means a straight line.
struct Scheitel {
    double x = 0.0, y = 0.0, bulge = 0.0;
};

// The vertices of one polyline as a chain of points; a closed one repeats its first vertex at
// the end, and every arc segment becomes chords.
void Kette(const std::vector<Scheitel>& s, bool geschlossen, int zeile, DXFPunkte& p)
{
    if (s.empty()) return;

    auto segment = [&](const Scheitel& a, const Scheitel& e) {
        p.Neu(e.x, e.y);
        // Neu has just appended e with flag 0; the point before it gets the 1 that joins the two.
        p.Verbinden[p.Verbinden.size() - 2] = 1;
        if (a.bulge == 0.0) return;
        const std::size_t vorher = p.X.size();
        BogenAlsPolygon(p, MaxBogenSehnen, a.x, a.y, e.x, e.y, BogenWinkel(a.bulge));
        // A bulge near a full circle swings its chords out with a radius beyond any vertex.
        for (std::size_t i = vorher - 1; i < p.X.size(); ++i)
            if (!(std::fabs(p.X[i]) <= MaxDXFKoordinate && std::fabs(p.Y[i]) <= MaxDXFKoordinate))
                throw Beschaedigt{zeile};
    };
    p.Neu(s[0].x, s[0].y);
    for (std::size_t i = 1; i < s.size(); ++i) segment(s[i - 1], s[i]);
    // The closing segment uses the bulge of the last vertex, which an open polyline leaves unused.
    // A single vertex stays a lone point.
    if (geschlossen && s.size() >= 2) segment(s.back(), s.front());
}

// One LWPOLYLINE after its entity line, up to the next entity.
void Polylinie(Paare& paare, int zeile, DXFPunkte& p)
{
    // Stays −1 until a code 90 is read, so that a missing count is damage too and not a count of
    // 0.
    int anzahl = -1;
    bool geschlossen = false;
    std::vector<Scheitel> s;
    std::optional<Paar> x;  // an x waiting for its y
    while (auto paar = paare.Naechstes()) {
        if (paar->Code == 0) {
            paare.Zurueck(std::move(*paar));
            break;
        }
        switch (paar->Code) {
        case 90:
            anzahl = Ganzzahl(*paar);
            if (anzahl < 0) throw Beschaedigt{paar->Zeile + 1};
            break;
        case 70:
            geschlossen = (Ganzzahl(*paar) & 1) != 0;
            break;
        case 10:
            if (x) throw Beschaedigt{paar->Zeile};
            // The whole pair is kept, not just its number, so that a bad x is reported with its
            // own line once the y arrives.
            x = std::move(*paar);
            break;
        case 20:
            if (!x) throw Beschaedigt{paar->Zeile};
            s.push_back({Zahl(*x, MaxDXFKoordinate), Zahl(*paar, MaxDXFKoordinate), 0.0});
            x.reset();
            break;
        case 42:
            // A bulge applies to the last complete vertex; before the first one, or between an x
            // and its y, it has none to belong to.
            if (x || s.empty()) throw Beschaedigt{paar->Zeile};
            s.back().bulge = Zahl(*paar, std::numeric_limits<double>::infinity());
            break;
        default:
            break;
        }
    }
    if (x) throw Beschaedigt{x->Zeile};
    if (anzahl < 0 || static_cast<std::size_t>(anzahl) != s.size()) throw Beschaedigt{zeile};
    Kette(s, geschlossen, zeile, p);
}

// The pairs of one entity after its entity line, up to the next entity; `paar` takes each.
template <class F>
void Eintraege(Paare& paare, F paar)
{
    while (auto e = paare.Naechstes()) {
        if (e->Code == 0) {
            paare.Zurueck(std::move(*e));
            return;
        }
        paar(*e);
    }
}

// One old-style POLYLINE after its entity line: its flags (bit 1 closed; a 3-D mesh or polyface
// mesh, bits 16 and 64, is no plane polyline and is skipped), then its VERTEX entities (10, 20,
// 42; a spline's frame point, vertex flag 16, is skipped) up to SEQEND.
void AltePolylinie(Paare& paare, int zeile, DXFPunkte& p)
{
    int flags = 0;
    Eintraege(paare, [&](const Paar& e) {
        if (e.Code == 70) flags = Ganzzahl(e);
    });
    // The vertices of a mesh are still read and checked below; only the chain is left out.
    const bool netz = (flags & (16 | 64)) != 0;
    std::vector<Scheitel> s;
    for (;;) {
        // Eintraege stops only at a code 0 or the end of the text, so this pair is the start of an
        // entity or nothing.
        const auto e = paare.Naechstes();
        if (!e) throw Beschaedigt{zeile};
        if (Ist(e->Wert, "SEQEND")) break;
        if (!Ist(e->Wert, "VERTEX")) throw Beschaedigt{e->Zeile};
        Scheitel v;
        bool hatX = false, hatY = false, rahmen = false;
        Eintraege(paare, [&](const Paar& w) {
            switch (w.Code) {
            case 10: v.x = Zahl(w, MaxDXFKoordinate), hatX = true; break;
            case 20: v.y = Zahl(w, MaxDXFKoordinate), hatY = true; break;
            case 42: v.bulge = Zahl(w, std::numeric_limits<double>::infinity()); break;
            case 70: rahmen = (Ganzzahl(w) & 16) != 0; break;
            default: break;
            }
        });
        // One coordinate without the other is damage, while a vertex with neither is passed over.
        if (hatX != hatY) throw Beschaedigt{e->Zeile};
        if (hatX && !rahmen) s.push_back(v);
    }
    if (!netz) Kette(s, (flags & 1) != 0, zeile, p);
}

DXFPunkte LiesPaare(Paare& paare)
{
    DXFPunkte p;
    bool entities = false;
    int abschnitt = 0;   // line of the open section, 0 none
    while (auto paar = paare.Naechstes()) {
        // Passes over the contents of entities and sections that are not read, up to their next
        // code 0.
        if (paar->Code != 0) continue;
        if (Ist(paar->Wert, "EOF")) {
            if (abschnitt != 0) throw Beschaedigt{abschnitt};
            return p;
        }
        if (Ist(paar->Wert, "SECTION")) {
            if (abschnitt != 0) throw Beschaedigt{paar->Zeile};
            const auto name = paare.Naechstes();
            // The name's code should be two lines below the code 0 of SECTION, hence Zeile + 2.
            if (!name || name->Code != 2) throw Beschaedigt{paar->Zeile + 2};
            abschnitt = paar->Zeile;
            // Polylines in other sections are therefore not taken.
            entities = Ist(name->Wert, "ENTITIES");
        } else if (Ist(paar->Wert, "ENDSEC")) {
            if (abschnitt == 0) throw Beschaedigt{paar->Zeile};
            abschnitt = 0;
            entities = false;
        } else if (entities && Ist(paar->Wert, "LWPOLYLINE")) {
            Polylinie(paare, paar->Zeile, p);
        } else if (entities && Ist(paar->Wert, "POLYLINE")) {
            AltePolylinie(paare, paar->Zeile, p);
        }
    }
    // The pairs ran out before an EOF, so the last line is reported.
    throw Beschaedigt{paare.Zeilen()};
}


} // namespace

DXFLesung LiesDXF(std::string_view inhalt)
{
    DXFLesung r;
    if (inhalt.starts_with(BinaerKennung)) {
        r.Fehler = DXFFehler::Binaer;
        return r;
    }
    Paare paare(inhalt);
    try {
        r.Punkte = LiesPaare(paare);
    } catch (const Beschaedigt& b) {
        r.Fehler = DXFFehler::Beschaedigt;
        r.Zeile = b.Zeile;
        r.Punkte.Leeren();
    }
    return r;
}

void DXFPunkte::Leeren()
{
    X.clear();
    Y.clear();
    Verbinden.clear();
}

void DXFPunkte::Neu(double x, double y)
{
    X.push_back(x);
    Y.push_back(y);
    Verbinden.push_back(0);
}

// A bulge of 1 gives π/2, half the opening of a semicircle.
double BogenWinkel(double bulge) { return 2.0 * std::atan(bulge); }

void BogenAlsPolygon(DXFPunkte& p, int nMax, double xA, double yA, double xE, double yE, double phi)
{
    const int a = p.Anzahl() - 2;
    if (a < 0) return;
    // Set before the early return below, so that a segment left straight is joined as well.
    p.Verbinden[static_cast<std::size_t>(a)] = 1;
    const double dx = xE - xA, dy = yE - yA;
    const double s = std::sqrt(dx * dx + dy * dy);
    if (!(s > 0.0) || !(std::fabs(phi) >= 1e-9) || !std::isfinite(phi) || nMax < 1) return;

    // Centre: the chord turned towards it and scaled to the radius.
    constexpr double halbPi = std::numbers::pi / 2.0;
    // The cosine of m equals the sine of |phi|, so the radius comes out positive for both
    // directions. For A (0, 0), E (2, 0) and phi = π/2, m is 0, the radius 1 and the centre (1,
    // 0).
    const double m = phi > 0.0 ? phi - halbPi : phi + halbPi;
    const double r = s / 2.0 / std::cos(m);
    const double cx = dx * r / s, cy = dy * r / s;
    const double ux = std::cos(m) * cx + std::sin(m) * cy;
    const double uy = -std::sin(m) * cx + std::cos(m) * cy;
    const double mx = xA + ux, my = yA + uy;
    const double vx = xA - mx, vy = yA - my;

    // |phi| · 360 / π is the full opening in degrees. A bulge of 0.5 opens about 106.3°, which
    // gives 6.72 and so 6 chords. The limit of 1e6 keeps the conversion to int in range for a very
    // large phi.
    const double sehnen = std::fabs(phi) * 360.0 / std::numbers::pi / 22.5 + 2.0;
    const int n = std::min(nMax, static_cast<int>(std::min(sehnen, 1e6)));
    std::vector<double> x, y;
    for (int i = 1; i < n; ++i) {
        // Turns the ray from the centre to A by equal steps. In the example above, half way round
        // gives (1, −1), below the chord, as counter-clockwise from left to right demands. A and E
        // are left out because they are already in p.
        const double w = -2.0 * phi * i / n;
        x.push_back(mx + vx * std::cos(w) + vy * std::sin(w));
        y.push_back(my - vx * std::sin(w) + vy * std::cos(w));
    }
    const auto e = p.X.begin() + a + 1;
    p.X.insert(e, x.begin(), x.end());
    p.Y.insert(p.Y.begin() + a + 1, y.begin(), y.end());
    // The new flags push E's flag to the end, where it must be 0 to close the chain.
    p.Verbinden.insert(p.Verbinden.begin() + a + 1, x.size(), 1);
    p.Verbinden.back() = 0;
}

DXFLesung LiesDXFDatei(const std::string& name)
{
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(name, fehler);
    std::string inhalt;
    // The size is tested before LiesDatei, so that a file that is too large is never loaded.
    if (fehler || groesse > MaxDateiGroesse || !LiesDatei(name, inhalt)) {
        DXFLesung r;
        r.Fehler = DXFFehler::Unlesbar;
        return r;
    }
    return LiesDXF(inhalt);
}

DXFMitte SkalierteMitte(const DXFPunkte& p, double skala)
{
    const auto [xmin, xmax] = std::minmax_element(p.X.begin(), p.X.end());
    const auto [ymin, ymax] = std::minmax_element(p.Y.begin(), p.Y.end());
    // Extents of 10 to 30 with skala 2 give (60 + 20) / 2 = 40. Without points the iterators would
    // have nothing to point to.
    return {(skala * *xmax + skala * *xmin) / 2.0, (skala * *ymax + skala * *ymin) / 2.0};
}

} // namespace platform
