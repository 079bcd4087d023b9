#include "rahmex/shell/Wertmarken.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Belegung.h"
#include "rahmex/shell/Figurnaehe.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

// A canvas over another that measures each text once in each font (its colour aside): the label
// run asks the box of every label at each of its places and in each of its forms, all of one text.
class TGemerkteTextmasse : public platform::WeiterCanvas {
public:
    explicit TGemerkteTextmasse(platform::Canvas& ziel) : WeiterCanvas(ziel) {}

    platform::Groesse TextGroesse(std::string_view text) const override
    {
        const platform::Schrift& s = ziel_.AktSchrift();
        auto gleich = [&s](const platform::Schrift& a) {
            return a.name == s.name && a.groesse == s.groesse && a.fett == s.fett && a.kursiv == s.kursiv &&
                   a.unterstrichen == s.unterstrichen && a.winkel == s.winkel;
        };
        if (letzte_ >= schriften_.size() || !gleich(schriften_[letzte_].schrift)) {
            letzte_ = 0;
            while (letzte_ < schriften_.size() && !gleich(schriften_[letzte_].schrift)) ++letzte_;
            if (letzte_ == schriften_.size()) schriften_.push_back({s, {}});
        }
        const auto [it, neu] = schriften_[letzte_].groessen.try_emplace(std::string(text));
        if (neu) it->second = ziel_.TextGroesse(text);
        return it->second;
    }

private:
    struct TSchriftmasse {
        platform::Schrift schrift;
        std::unordered_map<std::string, platform::Groesse> groessen;
    };
    mutable std::vector<TSchriftmasse> schriften_;
    mutable std::size_t letzte_ = 0;   // the font measured last
};

TTextRahmen Vereint(const TTextRahmen& a, const TTextRahmen& b)
{
    return {std::min(a.links, b.links), std::min(a.oben, b.oben), std::max(a.rechts, b.rechts),
            std::max(a.unten, b.unten)};
}

TTextRahmen Erweitert(const TTextRahmen& r, int weit)
{
    return {r.links - weit, r.oben - weit, r.rechts + weit, r.unten + weit};
}

// The box k, moved by up to `weit` pixels along x and y, lies whole inside the pixels of
// `flaeche` (its edges included).
bool Erreichbar(const TTextRahmen& k, int weit, const TTextRahmen& flaeche)
{
    return std::max(-weit, flaeche.links - k.links) <= std::min(weit, flaeche.rechts + 1 - k.rechts) &&
           std::max(-weit, flaeche.oben - k.oben) <= std::min(weit, flaeche.unten + 1 - k.unten);
}

// Whether the line from a to b passes through the pixels of `flaeche` (its edges included).
bool StreckeImBereich(platform::Punkt a, platform::Punkt b, const TTextRahmen& flaeche)
{
    // The part of the line inside each pair of edges, as parameters t of a + t (b − a).
    double t0 = 0.0, t1 = 1.0;
    auto schneide = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    const double dx = b.x - a.x, dy = b.y - a.y;
    return schneide(-dx, a.x - flaeche.links) && schneide(dx, flaeche.rechts - a.x) &&
           schneide(-dy, a.y - flaeche.oben) && schneide(dy, flaeche.unten - a.y);
}

// The box of the label at p, measured in its font (which the canvas keeps).
TTextRahmen Rahmen(platform::Canvas& c, const TWertmarke& m, platform::Punkt p)
{
    if (m.gedreht) return WertTextRahmen(c, p.x, p.y, m.winkel, m.text, m.vAusrichtung, m.hAusrichtung, m.wertschrift);   // in the labels' font
    c.SetzeSchrift(m.schrift);
    const platform::Groesse g = c.TextGroesse(m.text);
    return TTextRahmen{p.x, p.y, p.x + g.cx, p.y + g.cy};
}

// How many shifts of one form a label asks whether its box lies nearer its own figures than any
// other, where it lies no nearer its point, and how far it may stand off them then.
inline constexpr int Naehefragen = 400;
int naeheGrenze(const TTextRahmen& r) { return 2 * Reichweite(r) + 8; }

TWertform Eigenform(const TWertmarke& m) { return {m.p, m.winkel, m.vAusrichtung, m.hAusrichtung}; }

TTextRahmen Verschoben(const TTextRahmen& r, platform::Punkt v)
{
    return {r.links + v.x, r.oben + v.y, r.rechts + v.x, r.unten + v.y};
}

// The distance of the point p to the box r.
double Abstand(platform::Punkt p, const TTextRahmen& r)
{
    return std::hypot(std::max({r.links - p.x, 0, p.x - r.rechts}), std::max({r.oben - p.y, 0, p.y - r.unten}));
}

// The largest gap g ≥ 0 with g² within `rest` (≥ 0).
long long Luecke(double rest)
{
    long long g = static_cast<long long>(std::sqrt(rest));
    while (static_cast<double>((g + 1) * (g + 1)) <= rest) ++g;
    while (g > 0 && static_cast<double>(g * g) > rest) --g;
    return g;
}

// The shifts along x (from, to; none where from > to) in the row dy that bring the box r nearer
// the point z, by a pixel at least, than `abstand`.
std::pair<int, int> NaeherSpanne(const TTextRahmen& r, int w, int dy, platform::Punkt z, double abstand)
{
    if (abstand < 1.0) return {1, 0};
    const double d2 = (abstand - 1.0) * (abstand - 1.0);
    const long long gy = std::max({r.oben + dy - z.y, 0, z.y - r.unten - dy});
    const double rest = d2 - static_cast<double>(gy * gy);
    if (rest < 0.0) return {1, 0};
    // The gap along x that keeps gx² + gy² within d2.
    const long long gx = Luecke(rest);
    return {static_cast<int>(std::max<long long>(-w, z.x - r.rechts - gx)),
            static_cast<int>(std::min<long long>(w, z.x - r.links + gx))};
}

// A point the label describes and the distance of the other figures' lines to it.
struct TBezug {
    platform::Punkt z;
    double abstand = 0.0;
};

// Sets in g (bits as GesperrteVerschiebungen's) the shifts of the box r by up to w pixels along x
// and y that bring it nearer one of the points, by a pixel at least, than their `abstand`. A
// point whose distance lies below another's by their gap at least adds no shift of its own.
void SetzeNaeher(TBitzeilen& g, const TTextRahmen& r, int w, const std::vector<TBezug>& punkte)
{
    auto setze = [&](int dy, int von, int bis) {
        if (dy < -w || dy > w) return;
        std::uint64_t* zeile = g.Zeile(dy + w);
        for (int x = von + w; x <= bis + w; x = (x / 64 + 1) * 64)
            zeile[x / 64] |= Bitspanne(x % 64, std::min(bis + w, (x / 64) * 64 + 63) % 64);
    };
    for (const TBezug& a : punkte) {
        if (a.abstand < 1.0 || std::any_of(punkte.begin(), punkte.end(), [&](const TBezug& b) {
                return a.abstand + std::hypot(b.z.x - a.z.x, b.z.y - a.z.y) + 1e-6 < b.abstand;
            }))
            continue;
        // Row by row away from the point's own rows, the gap along x that keeps gx² + gy² within
        // d2 (as NaeherSpanne's) shrinking from the last.
        const double d2 = (a.abstand - 1.0) * (a.abstand - 1.0);
        long long gx = Luecke(d2);
        for (long long gy = 0; static_cast<double>(gy * gy) <= d2; ++gy) {
            const double rest = d2 - static_cast<double>(gy * gy);
            while (gx > 0 && static_cast<double>(gx * gx) > rest) --gx;
            while (static_cast<double>((gx + 1) * (gx + 1)) <= rest) ++gx;
            const int von = static_cast<int>(std::max<long long>(-w, a.z.x - r.rechts - gx));
            const int bis = static_cast<int>(std::min<long long>(w, a.z.x - r.links + gx));
            const int unter = a.z.y - r.oben + static_cast<int>(gy), ueber = a.z.y - r.unten - static_cast<int>(gy);
            if (von > bis || (gy > 0 && unter > w && ueber < -w)) break;
            if (gy == 0) {
                for (int dy = std::max(-w, ueber); dy <= std::min(w, unter); ++dy) setze(dy, von, bis);
            } else {
                setze(unter, von, bis);
                setze(ueber, von, bis);
            }
        }
    }
}

// Where the label stands, with the form and the box it takes there: at its point (box `eigen`)
// or one of its others where that is clear, else within its reach of its point, else in one of
// its other forms within the reach of that one's point; over lines where no place of any form is
// clear of them; nothing where every place covers a text. `anker`: the point it describes where
// it stands away from its own place, else its point.
// Which figure it reads as: at its own place (its first form at its point, unshifted) it stands
// for its figures by the drawing's own rule, asked nothing more. Anywhere else it is read from
// the point it describes (the form's point, or one of TWertmarke::bezug), where a reader looks:
// the box lies nearer that point, by a pixel at least, than any line of another figure does. The
// points' distances to the other figures are found once per form, and from them the shifts that
// stand nearer, row by row. Where the point is not nearer, no line of another figure runs
// through the box or within half a pixel of it and the box lies nearer its own figures' lines
// than any other (by a pixel), asked of a few hundred shifts of a form at most.
struct TStelle {
    TWertform form;
    TTextRahmen rahmen;
    bool ueberLinien = false;
    platform::Punkt anker;
};

std::optional<TStelle> Platz(platform::Canvas& c, const TWertmarke& m, const TTextRahmen& eigen,
                             const TBelegung& belegung, const TFiguren* figuren)
{
    const bool gefragt = figuren && !m.eigner.empty();
    // Farther off its point a box of the label's reach does not stand.
    auto grenze = [](platform::Punkt p, const TTextRahmen& r) {
        return Abstand(p, r) + 1.5 * Reichweite(r) + 2.0;
    };
    auto lesbar = [](platform::Punkt p, const TTextRahmen& r, double abstand) { return Abstand(p, r) + 1.0 <= abstand; };
    if (belegung.Frei(eigen)) return TStelle{Eigenform(m), eigen, false, m.p};
    for (const platform::Punkt& q : m.andere)
        if (const TTextRahmen r = Rahmen(c, m, q);
            belegung.Frei(r) && (!gefragt || lesbar(q, r, figuren->FremdAbstand(q, m.eigner, grenze(q, r))) ||
                                 figuren->Naeher(r, m.eigner, naeheGrenze(r))))
            return TStelle{{q, m.winkel, m.vAusrichtung, m.hAusrichtung}, r, false, q};
    std::vector<std::pair<TWertform, TTextRahmen>> formen{{Eigenform(m), eigen}};
    for (const TWertform& f : m.formen)
        formen.emplace_back(f, WertTextRahmen(c, f.p.x, f.p.y, f.winkel, m.text, f.v, f.h, m.wertschrift));
    // Each form's shifts, worked out when the form is first asked; when a shift of it is first
    // asked, the shifts that keep its box nearer its point than any other figure's line is to it
    // (bit set) and those that do so for each point the label describes (those after), and the
    // shifts that bring another figure's line onto its box (and keep it no nearer any point).
    std::vector<std::optional<TAusweichfeld>> felder(formen.size());
    // The distance of a point to the other figures' lines up to a bound (the bound where none
    // lies within it), kept for the forms after: exact below the bound it was asked with.
    std::vector<std::tuple<platform::Punkt, double, double>> abstaende;
    std::vector<platform::Punkt> gefragte;
    std::vector<double> grenzen, gefunden;
    std::vector<std::size_t> wo;
    auto fremdAbstaende = [&](std::vector<TBezug>& punkte, const TTextRahmen& r) {
        gefragte.clear(), grenzen.clear(), wo.clear();
        for (std::size_t j = 0; j < punkte.size(); ++j) {
            const platform::Punkt z = punkte[j].z;
            const double bis = grenze(z, r);
            const auto it = std::find_if(abstaende.begin(), abstaende.end(), [&](const auto& a) {
                const auto& [q, b, d] = a;
                return q == z && (d < b || bis <= b);
            });
            if (it != abstaende.end()) {
                punkte[j].abstand = std::min(std::get<2>(*it), bis);
            } else {
                gefragte.push_back(z), grenzen.push_back(bis), wo.push_back(j);
            }
        }
        gefunden.resize(gefragte.size());
        figuren->FremdAbstaende(gefragte, m.eigner, grenzen, gefunden);
        for (std::size_t i = 0; i < gefragte.size(); ++i) {
            punkte[wo[i]].abstand = gefunden[i];
            abstaende.emplace_back(gefragte[i], grenzen[i], gefunden[i]);
        }
    };
    // The shifts of each form that stand nearer one of its points, and the points: the form's
    // point, then those the label describes.
    std::vector<TBitzeilen> naeher(formen.size());
    std::vector<std::vector<TBezug>> punkte(formen.size());
    std::vector<std::optional<TBitzeilen>> fremd(formen.size());
    // Where the point is not nearer: the lines of its figures within reach of each form, the
    // lines that barred its last shifts, the answers of its shifts asked whether they keep the
    // label nearer its figures than any other (−1: not asked) and how many were asked.
    std::vector<std::optional<std::vector<int>>> eigene(formen.size());
    std::vector<TFiguren::TSperren> sperren(formen.size());
    std::vector<std::vector<signed char>> antworten(formen.size());
    std::vector<int> fragen(formen.size(), 0);
    for (const Durchgang durchgang : {Durchgang::Frei, Durchgang::UeberLinien})
        for (std::size_t k = 0; k < formen.size(); ++k) {
            const auto& [f, r] = formen[k];
            const int w = Reichweite(r);
            if (!felder[k]) felder[k].emplace(r, belegung, w);
            const bool ueber = durchgang == Durchgang::UeberLinien;
            // No shift of the pass clear: the other figures' lines need not be asked.
            if (!felder[k]->Moeglich(ueber, nullptr)) continue;
            if (gefragt && !fremd[k]) {
                const int n = 2 * w + 1;
                TBitzeilen& g = naeher[k];
                g.woerter = (n + 63) / 64;
                g.bits.assign(static_cast<std::size_t>(g.woerter) * static_cast<std::size_t>(n), 0);
                // Each point once (those of a short span coincide).
                punkte[k].push_back({f.p});
                for (const platform::Punkt& z : m.bezug)
                    if (std::none_of(punkte[k].begin(), punkte[k].end(), [&](const TBezug& a) { return a.z == z; }))
                        punkte[k].push_back({z});
                fremdAbstaende(punkte[k], r);
                SetzeNaeher(g, r, w, punkte[k]);
                const std::vector<int> eigene = figuren->Eigene(Erweitert(r, w + 1), m.eigner);
                fremd[k] = figuren->FremdGesperrt(r, eigene, m.eigner, w);
                // The own place is the drawing's: no other figure's line bars it.
                if (k == 0) fremd[k]->Zeile(w)[w / 64] &= ~(std::uint64_t{1} << (w % 64));
                for (std::size_t i = 0; i < fremd[k]->bits.size(); ++i) fremd[k]->bits[i] &= ~naeher[k].bits[i];
            }
            // No shift of the pass clear and off the other figures' lines, or nearer a point: the
            // form gives it up.
            if (gefragt && !felder[k]->Moeglich(ueber, &*fremd[k])) continue;
            auto gesetzt = [w](const TBitzeilen& g, platform::Punkt v) {
                const int x = v.x + w;
                return ((g.Zeile(v.y + w)[x / 64] >> (x % 64)) & 1U) != 0;
            };
            // The first point the shift v stands nearer, none: nullptr.
            auto naeherAn = [&, &r = r, k, w](platform::Punkt v) -> const TBezug* {
                for (const TBezug& a : punkte[k])
                    if (const auto [von, bis] = NaeherSpanne(r, w, v.y, a.z, a.abstand); von <= v.x && v.x <= bis)
                        return &a;
                return nullptr;
            };
            TNaehe naehe;
            fragen[k] = 0;
            if (gefragt) {
                const int n = 2 * w + 1;
                antworten[k].resize(static_cast<std::size_t>(n * n), -1);
                naehe = [&, &r = r, k, w, n](platform::Punkt v) {
                    if (k == 0 && v.x == 0 && v.y == 0) return true;
                    if (gesetzt(naeher[k], v)) return true;
                    if (gesetzt(*fremd[k], v)) return false;
                    const TTextRahmen b = Verschoben(r, v);
                    signed char& a = antworten[k][static_cast<std::size_t>((v.y + w) * n + v.x + w)];
                    if (a < 0) {
                        if (fragen[k] >= Naehefragen) return false;
                        ++fragen[k];
                        if (!eigene[k]) eigene[k] = figuren->Eigene(Erweitert(r, w + naeheGrenze(r)), m.eigner);
                        a = figuren->Naeher(b, *eigene[k], m.eigner, naeheGrenze(r), &sperren[k]) ? 1 : 0;
                    }
                    return a == 1;
                };
            }
            const std::optional<TPlatz> d = felder[k]->Platz(m.richtung, naehe, durchgang);
            if (!d) continue;
            const platform::Punkt v = d->verschiebung;
            const bool eigenePlatz = (k == 0 && v.x == 0 && v.y == 0) || !gefragt;
            const TBezug* a = eigenePlatz ? nullptr : naeherAn(v);
            const platform::Punkt anker = a ? a->z : eigenePlatz || m.bezug.empty() ? f.p : m.bezug.front();
            return TStelle{{{f.p.x + v.x, f.p.y + v.y}, f.winkel, f.v, f.h}, Verschoben(r, v), d->ueberLinien, anker};
        }
    return std::nullopt;
}

// Repeats of a label already tried: the same text within 3 pixels, or a second text of a node.
// The labels' texts stay while it lives.
class TWiederholungen {
public:
    bool Wiederholt(const TWertmarke& m)
    {
        if (m.knoten >= 0) return !knoten_.insert(m.knoten).second;
        // The points of a text, linked from the last tried.
        const auto eintrag = letzter_.try_emplace(m.text, -1).first;
        for (int i = eintrag->second; i >= 0; i = vorher_[static_cast<std::size_t>(i)].second) {
            const platform::Punkt q = vorher_[static_cast<std::size_t>(i)].first;
            if (std::abs(q.x - m.p.x) <= 3 && std::abs(q.y - m.p.y) <= 3) return true;
        }
        vorher_.emplace_back(m.p, eintrag->second);
        eintrag->second = static_cast<int>(vorher_.size()) - 1;
        return false;
    }

private:
    std::unordered_set<int> knoten_;
    std::unordered_map<std::string_view, int> letzter_;
    std::vector<std::pair<platform::Punkt, int>> vorher_;
};

// The labels in the order of their rank within their bar (its values inside the span before
// those at its ends, the heavier first; a label of no bar first of its own), then the values
// inside spans before those at ends, then the heaviest first: every bar's first label before the
// second of any; labels alike in all in the order they came.
std::vector<std::size_t> Rangfolge(const std::vector<TWertmarke>& marken)
{
    std::vector<std::size_t> folge(marken.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        const TWertmarke &x = marken[a], &y = marken[b];
        if (x.stab != y.stab) return x.stab < y.stab;
        if (x.feldwert != y.feldwert) return x.feldwert;
        return x.gewicht > y.gewicht;
    });
    std::vector<int> rang(marken.size(), 0);
    for (std::size_t i = 1; i < folge.size(); ++i)
        if (const int s = marken[folge[i]].stab; s >= 0 && s == marken[folge[i - 1]].stab)
            rang[folge[i]] = rang[folge[i - 1]] + 1;
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        if (rang[a] != rang[b]) return rang[a] < rang[b];
        if (marken[a].feldwert != marken[b].feldwert) return marken[a].feldwert;
        return marken[a].gewicht > marken[b].gewicht;
    });
    return folge;
}

// The labels in the order an engineer reads them: those of no bar, then every bar's values
// inside its span, then the values at bar ends, each heaviest first; labels alike in all in the
// order they came.
std::vector<std::size_t> Lesefolge(const std::vector<TWertmarke>& marken)
{
    std::vector<std::size_t> folge(marken.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    auto klasse = [](const TWertmarke& m) { return m.stab < 0 ? 0 : m.feldwert ? 1 : 2; };
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        if (klasse(marken[a]) != klasse(marken[b])) return klasse(marken[a]) < klasse(marken[b]);
        return marken[a].gewicht > marken[b].gewicht;
    });
    return folge;
}

// The label in the form f, over lines on a white ground.
void SchreibeMarke(platform::Canvas& c, const TWertmarke& m, const TWertform& f, bool hinterlegt)
{
    const platform::Punkt p = f.p;
    if (hinterlegt) c.SetzeTextHintergrund(true, platform::clWhite);
    c.SetzeSchrift(m.schrift);
    if (m.gedreht) {
        WertTextGedreht(c, p.x, p.y, f.winkel, m.text, f.v, f.h, m.wertschrift);
    } else {
        platform::Schrift s = m.schrift;
        s.farbe = m.farbe;
        c.SetzeSchrift(s);
        c.SetzeTextAusrichtung({});
        c.Text(p.x, p.y, m.text);
    }
    if (hinterlegt) c.SetzeTextHintergrund(false, platform::clWhite);
}

} // namespace

TWertmarken::TWertmarken(Markenart art, const TZeichenkontext& kontext) : art_(art), kontext_(kontext) {}

int TWertmarken::KnotenListeAnzahl() { return KnotenListe.Count(); }

void TWertmarken::Sammle(TWertmarke m)
{
    m.wertschrift = kontext_.Wertschrift();
    if (m.eigner.empty() && m.gedreht && eigner_ < KeineFigur) {
        m.eigner.push_back(eigner_);
        m.eigner.insert(m.eigner.end(), auch_.begin(), auch_.end());
    }
    marken_.push_back(std::move(m));
}

bool MarkenGesucht(const TZeichenkontext& kontext) { return !kontext.marken || kontext.marken->Gesucht(); }

std::span<const int> TWertmarken::StaebeAm(int knoten)
{
    if (staebeAnfang_.empty()) {
        // Counted, then filled: the bars of each node in one run, by number.
        const int n = KnotenListe.Count();
        auto jedesEnde = [&](auto f) {
            for (int i = 0; i < StabListe.Count(); ++i) {
                const int a = StabListe[i].KnA, e = StabListe[i].KnE;
                if (a >= 0 && a < n) f(a, i);
                if (e >= 0 && e < n && e != a) f(e, i);
            }
        };
        staebeAnfang_.assign(static_cast<std::size_t>(n) + 1, 0);
        jedesEnde([&](int k, int) { ++staebeAnfang_[static_cast<std::size_t>(k) + 1]; });
        for (std::size_t k = 1; k < staebeAnfang_.size(); ++k) staebeAnfang_[k] += staebeAnfang_[k - 1];
        staebeAm_.resize(static_cast<std::size_t>(staebeAnfang_.back()));
        std::vector<int> frei(staebeAnfang_.begin(), staebeAnfang_.end() - 1);
        jedesEnde([&](int k, int i) { staebeAm_[static_cast<std::size_t>(frei[static_cast<std::size_t>(k)]++)] = i; });
    }
    if (knoten < 0 || knoten + 1 >= static_cast<int>(staebeAnfang_.size())) return {};
    const std::size_t k = static_cast<std::size_t>(knoten);
    return std::span<const int>(staebeAm_).subspan(static_cast<std::size_t>(staebeAnfang_[k]),
                                                   static_cast<std::size_t>(staebeAnfang_[k + 1] - staebeAnfang_[k]));
}

std::vector<TWertmarken::TRaum> TWertmarken::Raeume(platform::Canvas& c, const TTextRahmen& flaeche) const
{
    const platform::Schrift schrift = c.AktSchrift();
    std::vector<TRaum> r(marken_.size());
    {
        // The turned labels in their font, set once.
        const TWertTextMass mass(c, kontext_.Wertschrift());
        for (std::size_t i = 0; i < marken_.size(); ++i)
            if (const TWertmarke& m = marken_[i]; m.gedreht) {
                r[i].eigen = mass.Rahmen(m.p.x, m.p.y, m.winkel, m.text, m.vAusrichtung, m.hAusrichtung);
                r[i].raum = Erweitert(r[i].eigen, Reichweite(r[i].eigen));
                for (const TWertform& f : m.formen) {
                    const TTextRahmen q = mass.Rahmen(f.p.x, f.p.y, f.winkel, m.text, f.v, f.h);
                    r[i].raum = Vereint(r[i].raum, Erweitert(q, Reichweite(q)));
                    r[i].erreichbar = r[i].erreichbar || Erreichbar(q, Reichweite(q), flaeche);
                }
            }
    }
    for (std::size_t i = 0; i < marken_.size(); ++i) {
        const TWertmarke& m = marken_[i];
        if (!m.gedreht) {
            r[i].eigen = Rahmen(c, m, m.p);
            r[i].raum = Erweitert(r[i].eigen, Reichweite(r[i].eigen));
        }
        r[i].erreichbar = r[i].erreichbar || Erreichbar(r[i].eigen, Reichweite(r[i].eigen), flaeche);
        for (const platform::Punkt& q : m.andere) {
            const TTextRahmen k = Rahmen(c, m, q);
            r[i].raum = Vereint(r[i].raum, k);
            r[i].erreichbar = r[i].erreichbar || Erreichbar(k, 0, flaeche);
        }
    }
    c.SetzeSchrift(schrift);
    return r;
}

bool TWertmarken::StabGesehen(int stab, const TTextRahmen& flaeche) const
{
    if (stab < 0 || stab >= StabListe.Count()) return false;
    const TStab& s = StabListe[stab];
    if (s.KnA < 0 || s.KnA >= KnotenListe.Count() || s.KnE < 0 || s.KnE >= KnotenListe.Count()) return false;
    return StreckeImBereich(kontext_.Pixel(KnotenListe[s.KnA]), kontext_.Pixel(KnotenListe[s.KnE]), flaeche);
}

std::vector<TTextRahmen> TWertmarken::Spielraeume(platform::Canvas& c) const
{
    std::vector<TTextRahmen> r;
    TGemerkteTextmasse mass(c);
    for (const TRaum& raum : Raeume(mass, {})) r.push_back(raum.raum);
    return r;
}

TMarkenbilanz TWertmarken::Schreibe(platform::Canvas& c, const TTextRahmen& flaeche)
{
    const platform::Schrift schrift = c.AktSchrift();
    const platform::Stift stift = c.AktStift();
    TMarkenbilanz bilanz;
    // The labels' boxes measured on it, each text once.
    TGemerkteTextmasse mass(c);
    const std::vector<TRaum> raeume = Raeume(mass, flaeche);
    // What the labels keep clear of, kept where they may stand and be seen.
    std::optional<TTextRahmen> bereich;
    for (const TRaum& r : raeume)
        if (r.erreichbar) bereich = bereich ? Vereint(*bereich, r.raum) : r.raum;
    if (bereich) {
        // Made anew for each order tried: cheaper than a copy kept for an order seldom tried.
        auto belegt = [&] {
            TBelegung b({std::max(bereich->links, flaeche.links), std::max(bereich->oben, flaeche.oben),
                         std::min(bereich->rechts, flaeche.rechts), std::min(bereich->unten, flaeche.unten)});
            for (const auto& [p, q] : hindernisse_.strecken) b.Strecke(p, q);
            for (const TTextRahmen& k : hindernisse_.kaesten) b.Kasten(k);
            for (int i = 0; i < KnotenListe.Count(); ++i)
                if (const std::optional<TTextRahmen> r = KnotennummerRahmen(mass, i, kontext_)) b.Kasten(*r);
            return b;
        };
        TBelegung belegung = belegt();
        // The figures' lines, where some label asks for its figure.
        std::optional<TFiguren> figuren;
        if (std::any_of(marken_.begin(), marken_.end(), [](const TWertmarke& m) { return !m.eigner.empty(); }))
            figuren.emplace(hindernisse_.strecken, figurVon_, belegung.Bereich());

        // The places of the labels written in the order `folge`, and how many it leaves out.
        struct TLauf {
            std::vector<std::pair<std::size_t, TStelle>> stellen;
            int ausgelassen = 0;
        };
        auto lauf = [&](const std::vector<std::size_t>& folge, TBelegung& belegung) {
            TLauf l;
            TWiederholungen wiederholungen;
            for (const std::size_t i : folge) {
                const TWertmarke& m = marken_[i];
                if (wiederholungen.Wiederholt(m)) continue;
                // Out of reach of the area: a value of a bar seen in the drawing is counted as
                // left out, one of a bar beyond it is not the drawing's.
                if (!raeume[i].erreichbar) {
                    if (StabGesehen(m.stab, flaeche)) ++l.ausgelassen;
                    continue;
                }
                std::optional<TStelle> p = Platz(mass, m, raeume[i].eigen, belegung, figuren ? &*figuren : nullptr);
                if (!p) {
                    ++l.ausgelassen;
                    continue;
                }
                belegung.Kasten(p->rahmen);
                l.stellen.emplace_back(i, std::move(*p));
            }
            return l;
        };
        // In the reader's order, unless every bar's first label before the second of any leaves
        // fewer out: asked where the reader's order leaves out a few, at most a tenth of the
        // labels (where it leaves out more the drawing has no room for them either way).
        TLauf gewaehlt = lauf(Lesefolge(marken_), belegung);
        if (gewaehlt.ausgelassen > 0 && 10 * static_cast<std::size_t>(gewaehlt.ausgelassen) <= marken_.size()) {
            TBelegung frei = belegt();
            if (TLauf r = lauf(Rangfolge(marken_), frei); r.ausgelassen < gewaehlt.ausgelassen) gewaehlt = std::move(r);
        }
        bilanz.ausgelassen = gewaehlt.ausgelassen;
        for (const auto& [i, p] : gewaehlt.stellen) {
            const TWertmarke& m = marken_[i];
            platform::SetzeStiftFarbe(c, m.farbe, m.breite);
            bilanz.geschrieben.push_back({p.anker, p.rahmen, m.text, p.ueberLinien, m.eigner});
            SchreibeMarke(c, m, p.form, p.ueberLinien);
        }
        if (figuren) bilanz.besuchteLinien = figuren->BesuchteLinien();
    }
    marken_.clear();
    c.SetzeSchrift(schrift);
    c.SetzeStift(stift);
    return bilanz;
}

void TStreckenMitschrift::Linie(int x1, int y1, int x2, int y2)
{
    marken_.Strecke({x1, y1}, {x2, y2});
    ziel_.Linie(x1, y1, x2, y2);
}

void TStreckenMitschrift::Polylinie(const std::vector<platform::Punkt>& p)
{
    for (std::size_t i = 1; i < p.size(); ++i) marken_.Strecke(p[i - 1], p[i]);
    ziel_.Polylinie(p);
}

void TStreckenMitschrift::Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4)
{
    // The arc counter-clockwise on the screen from the ray to (x3, y3) to the ray to (x4, y4), as
    // twelve lines.
    const double cx = (l + r) / 2.0, cy = (o + u) / 2.0, rx = (r - l) / 2.0, ry = (u - o) / 2.0;
    const double a = std::atan2(cy - y3, x3 - cx);
    double b = std::atan2(cy - y4, x4 - cx);
    if (b <= a) b += 2.0 * std::numbers::pi;
    platform::Punkt vorher{};
    for (int i = 0; i <= 12; ++i) {
        const double t = a + (b - a) * i / 12.0;
        const platform::Punkt p{platform::RoundPix(cx + rx * std::cos(t)), platform::RoundPix(cy - ry * std::sin(t))};
        if (i > 0) marken_.Strecke(vorher, p);
        vorher = p;
    }
    ziel_.Bogen(l, o, r, u, x3, y3, x4, y4);
}

void TStreckenMitschrift::Polygon(const std::vector<platform::Punkt>& p)
{
    for (std::size_t i = 0; i < p.size(); ++i) marken_.Strecke(p[i], p[(i + 1) % p.size()]);
    ziel_.Polygon(p);
}

void TStreckenMitschrift::Rechteck(int l, int o, int r, int u)
{
    marken_.Strecke({l, o}, {r - 1, o});
    marken_.Strecke({r - 1, o}, {r - 1, u - 1});
    marken_.Strecke({r - 1, u - 1}, {l, u - 1});
    marken_.Strecke({l, u - 1}, {l, o});
    ziel_.Rechteck(l, o, r, u);
}

TWertmarke GedrehteWertmarke(const platform::Canvas& c, platform::Punkt p, double winkel, std::string text, int v,
                             int h, const TAusweichrichtung& richtung, double gewicht)
{
    TWertmarke m;
    m.p = p;
    m.winkel = winkel;
    m.text = std::move(text);
    m.vAusrichtung = v;
    m.hAusrichtung = h;
    m.farbe = c.AktStift().farbe;
    m.breite = c.AktStift().breite;
    m.schrift = c.AktSchrift();
    m.richtung = richtung;
    m.gewicht = gewicht;
    return m;
}

void TStreckenMitschrift::Text(int x, int y, std::string_view text)
{
    // The box of the text: its extent unturned, placed by the alignment and turned about the
    // point by the font's angle.
    if (marken_.Platziert() && text.find_first_not_of(' ') != std::string_view::npos) {
        platform::Schrift s = ziel_.AktSchrift();
        const int winkel = s.winkel;
        s.winkel = 0;
        ziel_.SetzeSchrift(s);
        const platform::Groesse g = ziel_.TextGroesse(text);
        s.winkel = winkel;
        ziel_.SetzeSchrift(s);
        marken_.Kasten(TextRahmen(x, y, g, ausrichtung_, winkel));
    }
    ziel_.Text(x, y, text);
}

} // namespace rahmex
