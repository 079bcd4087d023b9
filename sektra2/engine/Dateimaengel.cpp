#include "sektra2/engine/Dateimaengel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "sektra2/engine/Aussparungsbilanz.h"
#include "sektra2/engine/Gesetzwerte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/StabPolygone.h"
#include "sektra2/engine/TextAusgabe.h"

namespace sektra2 {

namespace {

// A value as the line of its language writes it: a decimal comma in German.
std::string Wert(double w, bool englisch)
{
    if (std::isnan(w)) return "NaN";
    if (std::isinf(w)) return w > 0.0 ? "inf" : "-inf";
    // What ten decimals would write as 0 in the exponent form, so that the line reads true.
    if (w != 0.0 && std::fabs(w) < 1e-6) {
        std::array<char, 32> b{};
        std::snprintf(b.data(), b.size(), "%.6g", w);
        std::string t = b.data();
        if (!englisch) std::replace(t.begin(), t.end(), '.', ',');
        return t;
    }
    return ZahlZuTextIn(englisch, 10, 1, w);
}

// Collects the lines of the faults of one file.
class Maengel {
public:
    // "<item>: <name> = <value> <unit> ist keine endliche Zahl." or "… liegt nicht zwischen -g und g <unit>."
    void Begrenzt(const std::string& de, const std::string& en, const char* nameDe, const char* nameEn,
                  const char* einheit, double w, double g)
    {
        if (const std::string t = Grenzfehler(false, nameDe, einheit, w, g); !t.empty())
            Zeile(de + ": " + t, en + ": " + Grenzfehler(true, nameEn, einheit, w, g));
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

// The coordinates of every corner of a polygon and every point of a reinforcement group beyond
// ±grenze and, for a calculation, the area of every such point.
void Punktmaengel(const QuerschnittsListen& q, Maengel& z, double grenze, bool flaeche)
{
    std::vector<char> ecke(static_cast<std::size_t>(q.Pkt.Count()), 0);
    for (const auto& g : q.Gruppe)
        for (int k = 1; k <= g->AnzahlEcken(); ++k)
            if (const int p = g->NrPkt[static_cast<std::size_t>(k)]; q.Pkt.Gueltig(p)) ecke[static_cast<std::size_t>(p)] = 1;
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const TPkt& p = q.Pkt[i];
        const bool stab = p.BewGr > 0;
        if (!stab && !ecke[static_cast<std::size_t>(i)]) continue;
        const std::string nr = std::to_string(i);
        const std::string de = stab ? "Stab (Punkt Nr. " + nr + ")" : "Punkt Nr. " + nr;
        const std::string en = stab ? "Bar (point No. " + nr + ")" : "Point No. " + nr;
        z.Begrenzt(de, en, "y", "y", " m", p.yReal, grenze);
        z.Begrenzt(de, en, "z", "z", " m", p.zReal, grenze);
        if (stab && flaeche) z.Begrenzt(de, en, "Fläche", "area", " cm²", p.Flaeche, MaxStabflaeche);
    }
}

double EckenFlaeche(const QuerschnittsListen& q, const TGruppe& g) { return EckenWerte(q, g).A; }

// "1", "1 und 2", "1, 2 und 3" (the numbers counted from 1) in the given language.
std::string Aufzaehlung(const std::vector<int>& nummern, bool englisch)
{
    std::string liste;
    for (std::size_t i = 0; i < nummern.size(); ++i)
        liste += (i == 0 ? "" : i + 1 == nummern.size() ? (englisch ? " and " : " und ") : ", ") +
                 std::to_string(nummern[i] + 1);
    return liste;
}

// The box of the faults: its heading names the file or the edited section, its last line what
// follows.
void MaengelMeldung(const std::string& datei, const std::string& zeilen, Maengelfolge folge)
{
    const std::string nl = CRLF;
    const std::string name = platform::DateiNameOhneOrdner(datei);
    const bool analyse = folge == Maengelfolge::Analyse;
    const std::string kopfDe = analyse ? "Der bearbeitete Querschnitt " + name : "Die Querschnittsdatei " + name;
    const std::string kopfEn = analyse ? "The edited cross-section " + name : "The cross-section file " + name;
    const bool geoeffnet = folge == Maengelfolge::Geoeffnet;
    platform::MessageDlg(
        SprachText(kopfDe + " enthält Werte, die nicht berechnet werden können:" + nl + nl + zeilen + nl +
                       (geoeffnet ? "Die Datei wird geöffnet, damit sie korrigiert werden können. Bis dahin kann "
                                    "nicht gerechnet werden."
                                  : "Die Berechnung kann nicht durchgeführt werden!"),
                   kopfEn + " holds values that can not be calculated:" + nl + nl + zeilen + nl +
                       (geoeffnet ? "The file is opened so that they can be corrected. Until then nothing can be "
                                    "calculated."
                                  : "The calculation can not be performed!")),
        geoeffnet ? platform::MsgTyp::Warnung : platform::MsgTyp::Fehler, platform::Knopf::OK);
}

} // namespace

std::string Grenzfehler(bool englisch, const std::string& name, const char* einheit, double w, double g)
{
    if (std::isfinite(w) && std::fabs(w) <= g) return {};
    const std::string wert = name + " = " + Wert(w, englisch) + einheit;
    if (!std::isfinite(w)) return wert + (englisch ? " is no finite number" : " ist keine endliche Zahl");
    return wert + (englisch ? " is not between " : " liegt nicht zwischen ") + Wert(-g, englisch) +
           (englisch ? " and " : " und ") + Wert(g, englisch) + einheit;
}

std::vector<std::string> Vordehnungsfehler(double eps0, double ky, double kz)
{
    const bool en = SpracheEnglisch;
    std::vector<std::string> f;
    for (std::string t : {Grenzfehler(en, en ? "prestrain eps.0" : "Vordehnung eps.0", " mm/m", eps0, MaxVordehnung),
                          Grenzfehler(en, en ? "precurvature k.y" : "Vorkrümmung k.y", " mm/m/m", ky, MaxVorkruemmung),
                          Grenzfehler(en, en ? "precurvature k.z" : "Vorkrümmung k.z", " mm/m/m", kz, MaxVorkruemmung)})
        if (!t.empty()) f.push_back(std::move(t));
    return f;
}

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
    Maengel z;
    Punktmaengel(q, z, MaxDateiKoordinate, true);
    for (int i = 0; i < q.Gruppe.Count(); ++i) {
        const std::string nr = std::to_string(i + 1);
        // The integrators would take any other kind as solid, the layers as a recess.
        if (const int art = q.Gruppe[i].Polygonart; art != Polygonarten::Voll && art != Polygonarten::Aussparung) {
            const std::string a = std::to_string(art);
            z.Zeile("Polygon Nr. " + nr + ": Polygonart = " + a + " ist weder 1 (Querschnitt) noch 0 (Aussparung)",
                    "Polygon No. " + nr + ": polygon kind = " + a + " is neither 1 (cross-section) nor 0 (recess)");
        }
        z.Vordehnung("Polygon Nr. " + nr, "Polygon No. " + nr, q.Gruppe[i]);
    }
    // A group that holds no point carries nothing, and no dialog reaches it.
    std::vector<char> belegt(static_cast<std::size_t>(q.BewGr.Count()), 0);
    for (const auto& p : q.Pkt)
        if (q.BewGr.Gueltig(p->BewGr)) belegt[static_cast<std::size_t>(p->BewGr)] = 1;
    for (int i = 1; i < q.BewGr.Count(); ++i) {
        if (!belegt[static_cast<std::size_t>(i)]) continue;
        const std::string nr = std::to_string(i);
        z.Vordehnung("Bewehrungsgruppe " + nr, "Reinforcement group " + nr, q.BewGr[i]);
    }
    return std::move(z).Zeilen();
}

std::string KeineAussparung(bool englisch, int punkt, double flaeche, const Loch& loch)
{
    const std::string nr = std::to_string(punkt);
    const std::string kopf = englisch ? "Bar (point No. " + nr + "): area = " + Wert(flaeche, true) +
                                            " cm² is not greater than 0 and "
                                      : "Stab (Punkt Nr. " + nr + "): Fläche = " + Wert(flaeche, false) +
                                            " cm² ist nicht größer als 0 und ";
    switch (loch.Lage) {
    case Lochlage::AusserhalbPolygon:
        return kopf + (englisch ? "lies in no polygon (no recess)" : "liegt in keinem Polygon (keine Aussparung)");
    case Lochlage::InAussparung:
        return kopf + (englisch ? "lies inside a recess (no material there)"
                                : "liegt in einer Aussparung (kein Baustoff dort)");
    case Lochlage::Mehrdeutig: {
        const std::string liste = Aufzaehlung(loch.Polygone, englisch);
        return kopf + (englisch ? "lies in polygons No. " + liste +
                                      " of different materials or prestrains, none of which fits its group (ambiguous "
                                      "recess)"
                                : "liegt in den Polygonen Nr. " + liste +
                                      " verschiedener Baustoffe oder Vordehnungen, von denen keines zu seiner Gruppe "
                                      "passt (Aussparung mehrdeutig)");
    }
    case Lochlage::ImPolygon: break;
    }
    return kopf + (englisch ? "no recess in the section (within a polygon, of concrete or of the polygon's material)"
                            : "keine Aussparung im Querschnitt (in einem Polygon, aus Beton oder dem Baustoff des "
                              "Polygons)");
}

namespace {

// "Polygon Nr. k: Aussparungen = a cm² sind größer als seine Fläche = f cm²" (k counted from 1;
// "… Fläche ohne Aussparungspolygone …" where netto).
std::string ZuGrosseAussparungen(bool englisch, int polygon, double aussparungen, double flaeche, bool netto)
{
    const std::string nr = std::to_string(polygon + 1);
    return englisch ? "Polygon No. " + nr + ": recesses = " + Wert(aussparungen, true) + " cm² are larger than its area" +
                          (netto ? " less its recess polygons" : "") + " = " + Wert(flaeche, true) + " cm²"
                    : "Polygon Nr. " + nr + ": Aussparungen = " + Wert(aussparungen, false) +
                          " cm² sind größer als seine Fläche" + (netto ? " ohne Aussparungspolygone" : "") + " = " +
                          Wert(flaeche, false) + " cm²";
}

// Whether a point of negative area of a group of material gruppenMatNr is a recess the library
// calculates with, a hole in the polygon that covers it: its group of concrete or of that
// polygon's material (it takes off the polygon's material and prestrain, whatever its group holds).
bool TraegtAussparung(const QuerschnittsListen& q, int gruppenMatNr, int polygon)
{
    const TMaterial* m = q.Material.Zeiger(gruppenMatNr);
    return m != nullptr && q.Gruppe.Gueltig(polygon) && (m->Beton || gruppenMatNr == q.Gruppe[polygon].MatNr);
}

// A polygon's material and, where it has one, its prestrain plane: "(C45, Vordehnung eps.0 = 0,5 mm/m,
// k.y = 0, k.z = 0 mm/m/m)".
std::string Polygonwerte(const QuerschnittsListen& q, const TGruppe& g, bool englisch)
{
    const TMaterial* m = q.Material.Zeiger(g.MatNr);
    std::string t = "(" + (m != nullptr && !m->Name.empty() ? m->Name
                                                             : (englisch ? "material No. " : "Baustoff Nr. ") +
                                                                   std::to_string(g.MatNr + 1));
    if (g.Eps0 != 0.0 || g.ky != 0.0 || g.kz != 0.0)
        t += (englisch ? ", prestrain eps.0 = " : ", Vordehnung eps.0 = ") + Wert(g.Eps0, englisch) + " mm/m, k.y = " +
             Wert(g.ky, englisch) + ", k.z = " + Wert(g.kz, englisch) + " mm/m/m";
    return t + ")";
}

// "Aussparungspolygon Nr. k (…) liegt nicht ganz in Polygonen seines Baustoffs und seiner Vordehnung:
// bei y = …, z = … liegt Polygon Nr. j (…)": what a recess polygon would take off where nothing of
// its values lies, and what lies there (of other values: of its own nothing is left there).
std::string FreieAussparung(const QuerschnittsListen& q, const Polygonschichten& s, int polygon, double y,
                            double z, bool englisch)
{
    std::vector<int> dort;
    bool umschlossen = false;
    s.Deckende(y, z, dort, umschlossen);
    std::erase_if(dort, [&](int p) { return s.Klasse(p) == s.Klasse(polygon); });
    std::string was;
    for (std::size_t i = 0; i < dort.size(); ++i)
        was += (i == 0 ? (englisch ? "polygon No. " : "Polygon Nr. ") : ", ") + std::to_string(dort[i] + 1) + " " +
               Polygonwerte(q, q.Gruppe[dort[i]], englisch);
    if (dort.empty()) was = englisch ? "no material" : "kein Baustoff";
    auto mm = [](double w) { return std::round(w * 1e4) / 1e4; };
    const std::string nr = std::to_string(polygon + 1), werte = Polygonwerte(q, q.Gruppe[polygon], englisch);
    const std::string ort = "y = " + Wert(mm(y), englisch) + " m, z = " + Wert(mm(z), englisch) + " m";
    return englisch ? "Recess polygon No. " + nr + " " + werte +
                          " does not lie wholly in polygons of its material and prestrain: at " + ort + " lies " + was
                    : "Aussparungspolygon Nr. " + nr + " " + werte +
                          " liegt nicht ganz in Polygonen seines Baustoffs und seiner Vordehnung: bei " + ort +
                          " liegt " + was;
}

// "Polygon Nr. k (…) wird vom Aussparungspolygon Nr. j seines Baustoffs und seiner Vordehnung ganz
// abgezogen: von ihm bleibt kein Baustoff": a solid polygon that the recess polygons of its values
// take off wholly (a hole where nothing of it is), and those recess polygons.
std::string GanzAbgezogen(const QuerschnittsListen& q, int polygon, const std::vector<int>& aussparungen,
                          bool englisch)
{
    const std::string nr = std::to_string(polygon + 1), werte = Polygonwerte(q, q.Gruppe[polygon], englisch);
    const std::string liste = Aufzaehlung(aussparungen, englisch);
    const bool mehrere = aussparungen.size() > 1;
    return englisch ? "Polygon No. " + nr + " " + werte + " is wholly taken off by recess polygon" +
                          (mehrere ? "s" : "") + " No. " + liste +
                          " of its material and prestrain: no material of it is left"
                    : "Polygon Nr. " + nr + " " + werte + " wird " +
                          (mehrere ? "von den Aussparungspolygonen" : "vom Aussparungspolygon") + " Nr. " + liste +
                          " seines Baustoffs und seiner Vordehnung ganz abgezogen: von ihm bleibt kein Baustoff";
}

// A count (not negative) with its thousands marked, as the line of its language writes it: 200.000 or 200,000.
std::string Tausender(std::int64_t n, bool englisch)
{
    std::string t = std::to_string(n);
    for (std::size_t i = t.size(); i > 3; i -= 3) t.insert(i - 3, 1, englisch ? ',' : '.');
    return t;
}

// "Aussparungspolygon Nr. k (…) liegt über zu vielen sich kreuzenden Kanten …": a recess polygon
// whose balance the bound of crossings left undecided.
std::string ZuVieleKreuzungen(const QuerschnittsListen& q, int polygon, std::int64_t grenze, bool englisch)
{
    const std::string nr = std::to_string(polygon + 1), werte = Polygonwerte(q, q.Gruppe[polygon], englisch);
    const std::string mehr = Tausender(grenze, englisch);
    return englisch ? "Recess polygon No. " + nr + " " + werte + " lies over too many crossing edges (more than " +
                          mehr + " crossings in the section) to check what it takes off: please split polygons "
                                 "that cross themselves or each other so often into simple polygons"
                    : "Aussparungspolygon Nr. " + nr + " " + werte +
                          " liegt über zu vielen sich kreuzenden Kanten (mehr als " + mehr +
                          " Kreuzungen im Querschnitt), um zu prüfen, was es abzieht: Polygone, die sich selbst "
                          "oder einander so oft kreuzen, bitte in einfache Polygone zerlegen";
}

// Every point of negative area of q that is no recess the library calculates with goes to keine(i,
// lage); returns the area each polygon loses to its recesses (cm²).
template <class F>
std::vector<double> PruefeAussparungen(const QuerschnittsListen& q, const Polygonschichten& s, F&& keine)
{
    std::vector<double> entnommen(static_cast<std::size_t>(q.Gruppe.Count()), 0.0);
    const std::vector<Loch> loch = Loecher(q, s);
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const TPkt& p = q.Pkt[i];
        // Beyond its bound or no number: named by Geometriemaengel.
        if (p.BewGr <= 0 || !(p.Flaeche < 0.0) || p.Flaeche < -MaxStabflaeche || !std::isfinite(p.yReal) ||
            !std::isfinite(p.zReal))
            continue;
        const Loch& l = loch[static_cast<std::size_t>(i)];
        const TBewGr* b = q.BewGr.Zeiger(p.BewGr);
        if (b != nullptr && TraegtAussparung(q, b->MatNr, l.Polygon)) {
            entnommen[static_cast<std::size_t>(l.Polygon)] -= p.Flaeche;
            continue;
        }
        keine(i, l);
    }
    return entnommen;
}

} // namespace

std::vector<int> AussparungenOhneBaustoff(const QuerschnittsListen& q)
{
    std::vector<int> punkte;
    PruefeAussparungen(q, Polygonschichten(q), [&](int i, const Loch& l) {
        if (l.Lage == Lochlage::InAussparung || l.Lage == Lochlage::AusserhalbPolygon) punkte.push_back(i);
    });
    return punkte;
}

std::string Aussparungsmaengel(const QuerschnittsListen& q, std::int64_t maxKreuzungen)
{
    Maengel z;
    const Polygonschichten schichten(q);
    const Aussparungsbilanz bilanz = BilanzDerAussparungen(q, schichten, maxKreuzungen);
    // What is left of a solid polygon thinner than the tolerance along its outline is nothing.
    const auto n = static_cast<std::size_t>(q.Gruppe.Count());
    std::vector<double> saum(n);
    for (std::size_t k = 0; k < n; ++k) saum[k] = Saum(q, q.Gruppe[static_cast<int>(k)]);
    std::vector<std::vector<int>> abziehende(n);
    for (const Aussparungsbilanz::Abzug& a : bilanz.Abzuege) {
        const auto v = static_cast<std::size_t>(a.Polygon);
        if (a.Flaeche > saum[static_cast<std::size_t>(a.Aussparung)] &&
            bilanz.Abgezogen[v] >= std::fabs(EckenFlaeche(q, q.Gruppe[a.Polygon])) - saum[v])
            abziehende[v].push_back(a.Aussparung);
    }
    for (int i = 0; i < q.Gruppe.Count(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!abziehende[k].empty())
            z.Zeile(GanzAbgezogen(q, i, abziehende[k], false), GanzAbgezogen(q, i, abziehende[k], true));
        if (std::binary_search(bilanz.Unentschieden.begin(), bilanz.Unentschieden.end(), i)) {
            z.Zeile(ZuVieleKreuzungen(q, i, maxKreuzungen, false), ZuVieleKreuzungen(q, i, maxKreuzungen, true));
            continue;
        }
        // A free part is one where a recess polygon reaches beyond the tolerance: more than the
        // rounding of its outline and of the solid's (a corner typed to 7 decimals through a
        // circle's corners) can make, a point of it farther than the tolerance from its sides.
        if (IstVoll(q, q.Gruppe[i]) || !(bilanz.FreiAbstand[k] > Lagetoleranz)) continue;
        z.Zeile(FreieAussparung(q, schichten, i, bilanz.FreiY[k], bilanz.FreiZ[k], false),
                FreieAussparung(q, schichten, i, bilanz.FreiY[k], bilanz.FreiZ[k], true));
    }
    const std::vector<double> entnommen = PruefeAussparungen(q, schichten, [&](int i, const Loch& l) {
        const double a = q.Pkt[i].Flaeche;
        z.Zeile(KeineAussparung(false, i, a, l), KeineAussparung(true, i, a, l));
    });
    for (int i = 0; i < q.Gruppe.Count(); ++i) {
        const double aus = entnommen[static_cast<std::size_t>(i)];
        if (aus == 0.0) continue;
        const double abzug = bilanz.Abgezogen[static_cast<std::size_t>(i)];
        const double flaeche = std::max(std::fabs(EckenFlaeche(q, q.Gruppe[i])) - abzug, 0.0) * 1e4;
        if (aus > flaeche * (1.0 + 1e-12))
            z.Zeile(ZuGrosseAussparungen(false, i, aus, flaeche, abzug > 0.0),
                    ZuGrosseAussparungen(true, i, aus, flaeche, abzug > 0.0));
    }
    return std::move(z).Zeilen();
}

std::string Rechenmaengel(const QuerschnittsListen& q)
{
    return Baustoffmaengel(q) + Geometriemaengel(q) + Aussparungsmaengel(q);
}

std::string Anzeigemaengel(const QuerschnittsListen& q)
{
    Maengel z;
    Punktmaengel(q, z, HUGE_VAL, false);
    return std::move(z).Zeilen();
}

bool QuerschnittBerechenbar(const QuerschnittsListen& q, const std::string& datei, Maengelfolge folge)
{
    const std::string zeilen = Rechenmaengel(q);
    if (zeilen.empty()) return true;
    MaengelMeldung(datei, zeilen, folge);
    return false;
}

bool QuerschnittDarstellbar(const QuerschnittsListen& q, const std::string& datei)
{
    const std::string zeilen = Anzeigemaengel(q);
    if (zeilen.empty()) return true;
    const std::string nl = CRLF;
    const std::string name = platform::DateiNameOhneOrdner(datei);
    platform::MessageDlg(SprachText("Die Querschnittsdatei " + name + " enthält Werte, die nicht dargestellt werden können:" +
                                        nl + nl + zeilen + nl + "Die Datei kann nicht geöffnet werden!",
                                    "The cross-section file " + name + " holds values that can not be shown:" + nl + nl +
                                        zeilen + nl + "The file can not be opened!"),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

} // namespace sektra2
