/*
 * Turns the bytes of a section file into lists, title and parameter block, and back.
 * LiesQuerschnitt branches on the leading mark: the older format goes to its own reader, the
 * current one is read block by block, then checked, and only then are its polygons oriented.
 * SchreibeQuerschnitt emits the same blocks in the same order, so a change on one side needs the
 * other. LeseQuerschnittsdatei and SchreibeQuerschnittsdatei connect both to EinAusgabeDatei and
 * the transfer globals; these lists must be emptied before a read, because records of the current
 * format are appended.
 */
#include "sektra2/engine/QuerschnittsDatei.h"

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/EC2Polstelle.h"
#include "sektra2/engine/Grenzwerte.h"
#include "sektra2/engine/Punkttabelle.h"
#include "sektra2/engine/TextAusgabe.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <memory>

namespace sektra2 {

namespace {

constexpr std::size_t TitelFeld = 65;

LeseBefund Fehler(Lesefehler f)
{
    LeseBefund b;
    b.Status = LeseStatus::Fehler;
    b.Fehler = std::move(f);
    return b;
}

Lesefehler AnzahlFehler(const char* deutsch, const char* englisch, std::int32_t n)
{
    return {std::string("Ungültige Anzahl ") + deutsch + ": " + std::to_string(n),
            std::string("Invalid number of ") + englisch + ": " + std::to_string(n)};
}

// Reads a count and checks it against what the remaining bytes can hold.
bool LiesAnzahl(platform::LeserLE& l, std::size_t minGroesse, const char* deutsch, const char* englisch,
                std::int32_t& n, Lesefehler& f)
{
    if (!l.I32(n)) {
        f = DateiendeFehler();
        return false;
    }
    // Dividing the rest instead of multiplying n rules out an overflow. With 100 bytes left and at
    // least 30 per record, a count of 3 passes and 4 is refused before a single record is
    // allocated.
    if (n < 0 || static_cast<std::size_t>(n) > l.Rest() / minGroesse) {
        f = AnzahlFehler(deutsch, englisch, n);
        return false;
    }
    return true;
}

// Reads n records of one kind, appending each complete record to the list.
template <class T, class LiesSatz>
bool LiesBlock(platform::LeserLE& l, platform::Sammlung<T>& liste, std::size_t minGroesse, const char* deutsch,
               const char* englisch, Lesefehler& f, LiesSatz lies)
{
    std::int32_t n = 0;
    if (!LiesAnzahl(l, minGroesse, deutsch, englisch, n, f)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        auto satz = std::make_unique<T>();
        // A record that breaks off is released with its unique_ptr; the complete ones before it
        // stay in the list. The reason must come from lies, which sets f through its capture.
        if (!lies(*satz)) return false;
        liste.Add(std::move(satz));
    }
    return true;
}

// The index as the file holds it plus one: wide enough for every 32-bit value.
Lesefehler IndexFehler(const std::string& deutsch, const std::string& englisch, long long index)
{
    return {deutsch + " " + std::to_string(index) + " existiert nicht",
            englisch + " " + std::to_string(index) + " does not exist"};
}

} // namespace

// Indices count from 0 in memory. Messages add 1 for polygons, points and materials, while
// reinforcement groups are reported by their index as it stands, since group 0 is a regular entry.
// The check stops at the first fault and leaves the lists unchanged.
bool PruefeIndizes(const QuerschnittsListen& q, Lesefehler& f)
{
    const int nPkt = q.Pkt.Count();
    const int nGr = q.BewGr.Count();
    const int nMat = q.Material.Count();
    for (int i = 0; i < q.Gruppe.Count(); ++i) {
        const auto& g = q.Gruppe[i];
        const std::string de = "Polygon " + std::to_string(i + 1) + ": ";
        const std::string en = "Polygon " + std::to_string(i + 1) + ": ";
        if (g.MatNr < 0 || g.MatNr >= nMat) {
            f = IndexFehler(de + "Baustoff", en + "material", g.MatNr + 1LL);
            return false;
        }
        // NrPkt[0] is no corner, so the corners run from 1 to AnzahlEcken().
        for (int k = 1; k <= g.AnzahlEcken(); ++k) {
            const int p = g.NrPkt[static_cast<std::size_t>(k)];
            if (p < 0 || p >= nPkt) {
                f = IndexFehler(de + "Punkt", en + "point", p + 1LL);
                return false;
            }
        }
    }
    for (int i = 0; i < nPkt; ++i) {
        const int b = q.Pkt[i].BewGr;
        if (b < 0 || b >= nGr) {
            f = IndexFehler("Punkt " + std::to_string(i + 1) + ": Bewehrungsgruppe",
                            "Point " + std::to_string(i + 1) + ": reinforcement group", b);
            return false;
        }
    }
    for (int i = 0; i < nGr; ++i) {
        const int m = q.BewGr[i].MatNr;
        // A group may carry -1, meaning no material; a polygon may not.
        if (m < -1 || m >= nMat) {
            f = IndexFehler("Bewehrungsgruppe " + std::to_string(i) + ": Baustoff",
                            "Reinforcement group " + std::to_string(i) + ": material", m + 1LL);
            return false;
        }
    }
    return true;
}

// The block is used from index 1. The slots are not consecutive: 1 to 3 hold two concrete limits
// and the tensile steel limit, 8 and 9 the compressive steel and tensile concrete limit.
Grenzwerte DateiGrenzen(const std::array<double, 21>& parameterReal)
{
    Grenzwerte g;
    g.BetonDruck = parameterReal[1];
    g.BetonZentrisch = parameterReal[2];
    g.StahlZug = parameterReal[3];
    g.StahlDruck = parameterReal[8];
    g.BetonZug = parameterReal[9];
    PruefeDehnungsgrenzen(g);
    return g;
}

bool PruefeBaustoffe(const QuerschnittsListen& q, const Grenzwerte& g, Lesefehler& f)
{
    for (int i = 0; i < q.Material.Count(); ++i) {
        const TMaterial& m = q.Material[i];
        // An empty finding counts as sound, so a material of another law passes without a check.
        TabellenBefund t;
        if (m.Typ == Materialgesetz::Tabelle) t = PruefePunkttabelle(m);
        // The denominator is examined up to the compression limit of the material's own kind, so
        // the result depends on the limits passed in as well as on the material.
        if (m.Typ == Materialgesetz::BetonEC2) t = PruefeEC2Nenner(m, m.Beton ? g.BetonDruck : g.StahlDruck);
        if (t.Ok()) continue;
        const std::string nr = std::to_string(i + 1) + " (" + m.Name + "): ";
        f = {"Baustoff " + nr + t.Deutsch, "Material " + nr + t.Englisch};
        return false;
    }
    return true;
}

// The members are references, so whatever is read through this object lands directly in the
// globals.
DateiInhalt DateiTransfer()
{
    return {DateiQuerschnitt, DateiTitel, DateiParameterReal, DateiParameterInt};
}

// Each early return carries a status of its own: a foreign mark and a version that is too new are
// not reported as read errors, so the caller can word its message accordingly. Version is set for
// the current format on success and on NeueVersion.
LeseBefund LiesQuerschnitt(std::span<const std::uint8_t> daten, const DateiInhalt& q)
{
    platform::LeserLE l(daten);
    std::int32_t marke = 0;
    if (!l.I32(marke)) return Fehler(DateiendeFehler());
    // The older reader gets all the bytes again, because it reads the mark itself.
    if (marke == QskMarkeAlt) return LiesAltesFormat(daten, q);
    if (marke != QskMarke) {
        LeseBefund b;
        b.Status = LeseStatus::FremdeDatei;
        return b;
    }
    std::int32_t v = 0;
    if (!l.I32(v)) return Fehler(DateiendeFehler());
    if (v >= QskVersionGrenze) {
        LeseBefund b;
        b.Status = LeseStatus::NeueVersion;
        b.Version = v;
        return b;
    }
    Lesefehler f;
    // The title occupies 66 bytes, one for the length and 65 for the characters. Testing the rest
    // first separates a file that is cut short from an invalid title.
    if (l.Rest() < 1 + TitelFeld) return Fehler(DateiendeFehler());
    if (!l.KurzText(q.Titel, TitelFeld)) return Fehler({"Ungültiger Titel", "Invalid title"});

    auto& s = q.Listen;
    // The chain follows the order of the blocks in the file and stops at the first failure, with
    // the reason in f. Record sizes depend on v, so the minimum sizes and the record readers must
    // be given the same version.
    const bool ok =
        LiesBlock(l, s.Gruppe, MinGroessePolygon(v), "Polygone", "polygons", f,
                  [&](TGruppe& g) { return Lies(l, g, v, f); }) &&
        LiesBlock(l, s.Pkt, MinGroessePunkt(), "Punkte", "points", f, [&](TPkt& p) { return Lies(l, p, f); }) &&
        LiesBlock(l, s.BewGr, MinGroesseGruppe(v), "Bewehrungsgruppen", "reinforcement groups", f,
                  [&](TBewGr& b) { return Lies(l, b, v, f); }) &&
        LiesBlock(l, s.Material, MinGroesseMaterial(v), "Baustoffe", "materials", f,
                  [&](TMaterial& m) { return Lies(l, m, v, f); }) &&
        LiesBlock(l, s.Last, MinGroesseLast(), "Lastfälle", "load cases", f, [&](TLast& a) { return Lies(l, a, f); });
    if (!ok) return Fehler(f);
    for (int i = 1; i <= 20; ++i)
        if (!l.F64(q.ParameterReal[static_cast<std::size_t>(i)])) return Fehler(DateiendeFehler());
    for (int i = 1; i <= 20; ++i)
        if (!l.I32(q.ParameterInt[static_cast<std::size_t>(i)])) return Fehler(DateiendeFehler());
    // Points, groups and materials follow the polygons in the file, so indices can be checked only
    // once all lists are read. The material check also needs the strain limits from the parameter
    // block. Both come before the polygons are oriented with the help of the point list.
    if (!PruefeIndizes(s, f) || !PruefeBaustoffe(s, DateiGrenzen(q.ParameterReal), f)) return Fehler(f);
    PolygoneOrientieren(s.Gruppe, s.Pkt);
    LeseBefund b;
    b.Version = v;
    return b;
}

// Deleting only from the end keeps the group index stored in each point valid. With bar counts 4,
// 2, 0, 1, 0 the last group goes, while the empty group 2 stays because group 3 behind it is in
// use. Groups 0 and 1 are kept even when empty.
void ZaehleGruppen(QuerschnittsListen& q)
{
    for (auto& b : q.BewGr) b->Anzahl = 0;
    for (const auto& p : q.Pkt)
        if (auto* b = q.BewGr.Zeiger(p->BewGr)) ++b->Anzahl;
    while (q.BewGr.Count() > 2 && q.BewGr[q.BewGr.Count() - 1].Anzahl == 0) q.BewGr.Delete(q.BewGr.Count() - 1);
}

// Not a pure conversion: recounting may drop groups from the caller's lists. The points are all
// written, including those of an omitted polygon, so the point indices of the remaining polygons
// still hold.
std::vector<std::uint8_t> SchreibeQuerschnitt(const DateiInhalt& q)
{
    auto& s = q.Listen;
    ZaehleGruppen(s);
    platform::SchreiberLE w;
    w.I32(QskMarke);
    w.I32(QskVersion);
    w.KurzText(q.Titel, TitelFeld);
    // A polygon of fewer than 3 corners (one still being drawn) has no area and would make the
    // file unreadable: it is left out.
    const auto vollstaendig = [](const TGruppe& g) { return g.AnzahlEcken() >= 3; };
    // The count must use the same condition as the loop below; otherwise a reader would take
    // polygon bytes for the next block or the reverse.
    w.I32(static_cast<std::int32_t>(std::count_if(s.Gruppe.begin(), s.Gruppe.end(),
                                                  [&](const auto& g) { return vollstaendig(*g); })));
    for (const auto& g : s.Gruppe)
        if (vollstaendig(*g)) Schreibe(w, *g);
    w.I32(s.Pkt.Count());
    for (const auto& p : s.Pkt) Schreibe(w, *p);
    w.I32(s.BewGr.Count());
    for (const auto& b : s.BewGr) Schreibe(w, *b);
    w.I32(s.Material.Count());
    for (const auto& m : s.Material) Schreibe(w, *m);
    w.I32(s.Last.Count());
    for (const auto& a : s.Last) Schreibe(w, *a);
    for (int i = 1; i <= 20; ++i) w.F64(q.ParameterReal[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= 20; ++i) w.I32(q.ParameterInt[static_cast<std::size_t>(i)]);
    return w.Nimm();
}

void ErzeugeDateiListen() { DateiQuerschnitt.Leeren(); }
void GibDateiListenFrei() { DateiQuerschnitt.Leeren(); }

// Does not empty the transfer lists, neither before reading nor after a failure, so a false result
// may leave part of a section in them.
bool LeseQuerschnittsdatei()
{
    const std::string name = platform::DateiNameOhneOrdner(EinAusgabeDatei);
    // Returns false so that each failing path can show its message and leave in one statement.
    auto fehlerBox = [](const std::string& text) {
        platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    };
    if (!platform::DateiExistiert(EinAusgabeDatei))
        return fehlerBox(SprachText("Die Datei " + name + " wurde nicht gefunden.",
                                    "The file " + name + " was not found."));
    std::string bytes;
    LeseBefund b;
    if (platform::LiesDatei(EinAusgabeDatei, bytes)) {
        b = LiesQuerschnitt({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, DateiTransfer());
    } else {
        // A file that exists but cannot be read takes the same path as a faulty one, so both end
        // in the common message below.
        b.Status = LeseStatus::Fehler;
        b.Fehler = {"Die Datei kann nicht geöffnet werden", "The file cannot be opened"};
    }
    switch (b.Status) {
    case LeseStatus::Ok: return true;
    case LeseStatus::FremdeDatei:
        return fehlerBox(SprachText("Die Datei " + name + " ist beschädigt" + CRLF +
                                        "oder stammt nicht von diesem Programm." + CRLF + CRLF,
                                    "The file " + name + " is damaged" + CRLF + "or is not saved with Sektra2." +
                                        CRLF + CRLF));
    case LeseStatus::NeueVersion: {
        // The version is split at the hundreds: 203 is shown as 2.3 and 210 as 2.10.
        const std::string nr = std::to_string(b.Version / 100) + "." + std::to_string(b.Version % 100);
        return fehlerBox(SprachText("Die vorliegende Sektra2-Datei " + name + " wurde in der" + CRLF + "Dateiversion " +
                                        nr + " gespeichert und kann nicht gelesen werden." + CRLF,
                                    "The Sektra2-file " + name + " was saved with" + CRLF + "file-version " + nr +
                                        " and can not be opened." + CRLF));
    }
    case LeseStatus::Fehler: break;
    }
    const std::string englisch = b.AltesFormat ? "The file " + name + " could not read properly."
                                               : "Reading the file " + name + " an error occurred.";
    return fehlerBox(SprachText("Die Datei " + name + " konnte nicht korrekt gelesen werden." + CRLF +
                                    "Folgender Fehler trat auf: " + CRLF + b.Fehler.Deutsch,
                                englisch + CRLF + "Error code: " + CRLF + b.Fehler.Englisch));
}

bool SchreibeQuerschnittsdatei(std::string* fehler)
{
    // All bytes are ready before the file is touched. The recount of the groups affects the
    // transfer lists even if saving then fails.
    const auto bytes = SchreibeQuerschnitt(DateiTransfer());
    return platform::SpeichereAtomar(EinAusgabeDatei, std::span<const std::uint8_t>(bytes), fehler);
}

} // namespace sektra2
