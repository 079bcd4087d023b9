/*
 * Builds a sample model and writes it as the byte string of a model file of the version asked for.
 * Beispiel fills the records; Packe appends them section by section to a Packer and lets the
 * version number decide which sections and fields go out. On the way it notes the byte offsets of
 * section starts, counts and a few single fields, so that tests can cut or patch the finished
 * bytes. Both functions need the same version number, because the sample's content depends on it.
 * PackeBeschriftungen packs the separate annotation file in the same manner.
 */
#include "AltDateiGenerator.h"

#include <bit>
#include <cstring>

namespace rahmex::test::alt {

namespace {

struct Packer {
    std::string b;

    void U8(std::uint8_t v) { b.push_back(static_cast<char>(v)); }
    // The cast to unsigned makes the shifts well defined for negative values. The low byte goes
    // first on any machine: 0x0141FD90 becomes 90 FD 41 01.
    void I32(std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void F64(double v)
    {
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    // string[n]: length byte, n bytes of which the unused ones are filled with 'x'
    void Text(const std::string& s, std::size_t n)
    {
        // s must not be longer than n, or n - s.size() wraps round to a huge unsigned count and
        // append throws. "LFK" in a field of 40 gives the byte 3, three letters and 37 fill bytes,
        // 41 bytes in all.
        U8(static_cast<std::uint8_t>(s.size()));
        b += s;
        b.append(n - s.size(), 'x');
    }
    std::size_t Pos() const { return b.size(); }
};

} // namespace

Modell Beispiel(int v)
{
    Modell m;
    m.Bezeichnung = "Altes Modell \xE4";
    m.Knoten = {{0.0, 0.0, 1e16, 1e16, 0.0, 0.0, 1, 2, 2, 0, 0.3, 0.4},
                {4.0, 3.0, 0.0, 0.0, 0.0, 30.0, 0, 0, 0, 0, 0.0, 0.0}};
    // The bar runs from node 0 at (0, 0) to node 1 at (4, 3), so its length is exactly 5.
    StabSatz s{0, 0, 0, 1, {1, 1, 1}, {1, 1, 0}, 1, {}};
    s.Lasten.push_back({0, 1, 2.0, 0.5, 1.0, -1.0});
    s.Lasten.push_back({1, 12, -7.0, 3.0, 2.0, 0.0});
    if (v >= 108) s.Lasten.push_back({1, 41, 0.0, 0.0, 1.5, 0.0});
    m.Staebe.push_back(s);

    QuerschnittSatz q{};
    // The long name has 66 characters and would not fit the field of 40 that Packe uses before
    // version 111.
    q.Name = v >= 111 ? "Rechteckquerschnitt mit einem Namen von mehr als vierzig Zeichen \xFC" : "Rechteck 30/50";
    q.Typ = 1;
    q.Werte = {1000.0, 2000.0, 3000.0, 0.3, 0.5, 0.04, 0.05, 1.0, 2.0, 3.0};
    q.MaterialBeton = 0;
    q.MaterialStahl = 0;
    q.TypR = 1;
    q.eps = {-3.5, -2.0, 4.0, 0.0, 1.0}; // eps[3] = 4 · eps[5]: stored the other way round
    q.Sektra2Name = "QS.qsk";
    q.BzgPktSektra2 = 2;
    q.BzgPktR = 3;
    for (int i = 0; i < 50; ++i) q.ExtraVar[static_cast<std::size_t>(i)] = i + 1.5;
    q.ExtraVar[3] = 0.0; // ExtraVar[4] = 0 stands for 1E12
    m.Querschnitte.push_back(q);

    // The 3 load steps here and in Kurz go with four Werte and four Marken in each history below.
    // Packe writes no length for those arrays, so the numbers have to be changed together.
    m.Voll = {8, 0.4, 0.01, 3, 2, 21, 41, 0, 22, 3e-8, 3, 14, 2, 0.03, 0.4, 5e5, 1, 0, 2};
    m.Kurz = {7, 3, 11, 0.02, 1e-7, 1e5, 3, 9};
    m.Verlaeufe = {{2, {0.0, 50.0, 100.0, 100.0}, {1, 1, 0, 1}}, {1, {0.0, 30.0, 60.0, 100.0}, {1, 0, 0, 1}}};
    // A second history is in the file from version 106 on; older files hold one at most, so the
    // reference must stay 0 there. The fourth flag byte gets the same number because it is the
    // reference before 104.
    const std::int32_t lv = v >= 106 ? 1 : 0;
    m.Lastfaelle = {{"", 0, 0, 0, 0, 0}, {"Lastfall \xE4", 0, 1, 1, static_cast<std::uint8_t>(lv), lv}};
    m.KombiAnzahl100 = 1;
    m.Kombis = {{"LFK", 1, 0, 1, {1}, {1.35}}};
    m.Knotenlasten = {{"Knotenlast", 1, 2, 1, -10.0}};

    BaustoffSatz b1{"Beton C25", 1, 0x55, 2, {}, 0, 0, {}, {}};
    for (int i = 1; i <= 20; ++i) b1.Daten.push_back(-0.5 * i);
    // These three replace the first values of the loop. The test derives EModul from them: |-3.5 /
    // -2.0 · -14000| = 24500.
    b1.Daten[0] = -3.5;
    b1.Daten[1] = -2.0;
    b1.Daten[2] = -14000.0;
    for (int i = 0; i < 10; ++i) b1.MWB[static_cast<std::size_t>(i)] = 0.1 * (i + 1);
    BaustoffSatz b2{"Tabelle", 0, 0, 4, {}, 3, 1, {{{-2.0, -400.0}}, {{0.0, 0.0}}, {{2.0, 400.0}}}, {}};
    m.Baustoffe = {b1, b2};

    FederSatz f{"Drehfeder", 5000.0, 2500.0, 0, 0, {}, 1, 1};
    for (int i = 0; i < 50; ++i) f.Paare[static_cast<std::size_t>(i)] = {0.001 * (i + 1), 5.0 * (i + 1)};
    if (v >= 108) m.Federn = {f};
    return m;
}

// An offset is taken just before its value is appended, so it points to the value's first byte.
// The head takes 4 + 4 + 101 = 109 bytes, which is therefore the first entry of Grenzen. A version
// below 100, such as 99, gets the layout of 100.
Datei Packe(int v, const Modell& m)
{
    Packer p;
    Datei d;
    p.I32(m.Kennung);
    p.I32(v);
    p.Text(m.Bezeichnung, 100);
    auto grenze = [&] { d.Grenzen.push_back(p.Pos()); };
    // The loads of a bar and the load cases of a combination are counted through here too.
    // KombiAnzahl100 and pAnz are written without it and so do not appear in Zaehler.
    auto zaehler = [&](std::size_t n) {
        d.Zaehler.push_back(p.Pos());
        p.I32(static_cast<std::int32_t>(n));
    };

    grenze(); // 1. nodes: 80 bytes, 64 before version 102
    zaehler(m.Knoten.size());
    for (const auto& k : m.Knoten) {
        for (double x : {k.x, k.y, k.xS, k.yS, k.rS, k.alpha}) p.F64(x);
        for (std::int32_t x : {k.Lagertyp, k.xT, k.yT, k.rT}) p.I32(x);
        if (v >= 102) {
            p.F64(k.ABreiteX);
            p.F64(k.ABreiteY);
        }
    }

    grenze(); // 2. bars: 48 bytes, 44 before version 109; then 40 bytes per load
    zaehler(m.Staebe.size());
    for (const auto& s : m.Staebe) {
        p.I32(s.QNrA);
        p.I32(s.QNrE);
        // 0 can mean "not set yet" because offset 0 belongs to Kennung. In version 111 the bars
        // start at 109 + 4 + 2 · 80 = 273, and KnA of the first bar lies at 273 + 4 + 8 = 285.
        if (!d.ErsterKnA) d.ErsterKnA = p.Pos();
        p.I32(s.KnA);
        p.I32(s.KnE);
        for (std::int32_t t : s.TypAnf) p.I32(t);
        for (std::int32_t t : s.TypEnd) p.I32(t);
        if (v >= 109) p.I32(s.StabTyp);
        zaehler(s.Lasten.size());
        for (const auto& l : s.Lasten) {
            p.I32(l.Lastfall);
            p.I32(l.Typ);
            for (double x : {l.Wert1, l.Wert2, l.xAnfg, l.xEnde}) p.F64(x);
        }
    }

    grenze(); // 3. sections
    zaehler(m.Querschnitte.size());
    for (const auto& q : m.Querschnitte) {
        p.Text(q.Name, v >= 111 ? 100 : 40);
        p.I32(q.Typ);
        for (double x : q.Werte) p.F64(x);
        p.I32(q.MaterialBeton);
        p.I32(q.MaterialStahl);
        p.I32(q.TypR);
        for (double e : q.eps) p.F64(e);
        p.Text(q.Sektra2Name, 255);
        p.I32(q.BzgPktSektra2);
        p.I32(q.BzgPktR);
        // With this step a section record takes 441 bytes up to version 104, 601 from 105, 841
        // from 110 and, with the longer name, 901 in 111.
        const int extra = v >= 110 ? 50 : v >= 105 ? 20 : 0;
        for (int i = 0; i < extra; ++i) p.F64(q.ExtraVar[static_cast<std::size_t>(i)]);
    }

    grenze(); // 4. criteria: 208 bytes from 107, 44 bytes from 101, absent in 100
    const KriterienVoll& k = m.Voll;
    if (v >= 107) {
        p.I32(k.MinTeil);
        p.F64(k.LTeil);
        p.F64(k.MinTeilnachVerf);
        for (std::int32_t x : {k.VouteTeil, k.Verf, k.Steigung, k.MaxVerfeinerung, k.StabExtrapolation, k.AnzItUeb})
            p.I32(x);
        p.F64(k.KonvergenzUe);
        d.AnzLastschritte = p.Pos();
        for (std::int32_t x : {k.AnzLastschritte, k.AnzItLS, k.AbbruchIteration}) p.I32(x);
        for (double x : {k.KonvergenzFE1, k.KonvergenzFE2, k.Divergenz}) p.F64(x);
        // The filler is not zero, so a reader that takes these bytes for real fields gets values
        // that stand out.
        for (int i = 0; i < 10; ++i) p.F64(9.75); // reserved
        for (std::int32_t x : {k.LVSchwinden, k.LVVorspannung, k.LVKriechen}) p.I32(x);
        for (int i = 0; i < 7; ++i) p.I32(77); // reserved
    } else if (v >= 101) {
        const KriterienKurz& c = m.Kurz;
        for (std::int32_t x : {c.MinTeil, c.Verf, c.AnzItUeb}) p.I32(x);
        for (double x : {c.KonvergenzFE1, c.KonvergenzUe, c.Divergenz}) p.F64(x);
        d.AnzLastschritte = p.Pos();
        p.I32(c.AnzLastschritte);
        p.I32(c.AnzItLS);
    }

    // In version 100 sections 4 and 5 write nothing, so Grenzen then holds the same offset three
    // times running.
    grenze(); // 5. load histories: counted from 106, one without count from 101
    auto verlauf = [&](const VerlaufSatz& h) {
        p.I32(h.Typ);
        for (double x : h.Werte) p.F64(x);
        for (std::int32_t x : h.Marken) p.I32(x);
    };
    if (v >= 106) {
        zaehler(m.Verlaeufe.size());
        for (const auto& h : m.Verlaeufe) verlauf(h);
    } else if (v >= 101) {
        // front() needs at least one history in the model.
        verlauf(m.Verlaeufe.front());
    }

    grenze(); // 6. load cases: 49 bytes, 45 before 104
    zaehler(m.Lastfaelle.size());
    for (const auto& lf : m.Lastfaelle) {
        p.Text(lf.Name, 40);
        for (std::uint8_t f : {lf.Anzeige, lf.Belegt, lf.Berechnet, lf.Vierter}) p.U8(f);
        if (v >= 104) p.I32(lf.Lastverlauf);
    }

    grenze(); // 7. combinations: version 100 has the count only
    if (v >= 101) {
        zaehler(m.Kombis.size());
        for (const auto& c : m.Kombis) {
            p.Text(c.Name, 40);
            for (std::uint8_t f : {c.Anzeige, c.Belegt, c.Berechnet, static_cast<std::uint8_t>(c.Name.size())})
                p.U8(f);
            zaehler(c.LF.size());
            for (std::int32_t x : c.LF) p.I32(x);
            for (double x : c.Faktoren) p.F64(x);
        }
    } else {
        p.I32(m.KombiAnzahl100);
    }

    if (v >= 101) { // 8. nodal loads, 61 bytes
        grenze();
        zaehler(m.Knotenlasten.size());
        for (const auto& n : m.Knotenlasten) {
            p.Text(n.Kommentar, 40);
            for (std::int32_t x : {n.Lastfall, n.Typ, n.KnNr}) p.I32(x);
            p.F64(n.Wert1);
        }
    }
    if (v >= 103) { // 9. materials
        grenze();
        zaehler(m.Baustoffe.size());
        for (const auto& b : m.Baustoffe) {
            p.Text(b.Name, 40);
            p.U8(b.Beton);
            p.U8(b.OhneBedeutung);
            p.I32(b.Typ);
            if (b.Typ == 4) {
                if (!d.pAnz) d.pAnz = p.Pos();
                // pAnz goes out as given while the points follow by the size of Punkte, so whoever
                // changes one must change the other to keep the record consistent. With three
                // points the record takes 183 bytes.
                p.I32(b.pAnz);
                p.I32(b.Spline);
                for (const auto& pt : b.Punkte) {
                    p.F64(pt[0]);
                    p.F64(pt[1]);
                }
            } else {
                for (double x : b.Daten) p.F64(x);
            }
            for (double x : b.MWB) p.F64(x);
        }
    }
    if (v >= 108) { // 10. spring laws, 873 bytes
        grenze();
        zaehler(m.Federn.size());
        for (const auto& f : m.Federn) {
            p.Text(f.Name, 40);
            p.F64(f.FederD);
            p.F64(f.FederZ);
            p.I32(f.Typ);
            p.I32(f.AnzWerte);
            // The 50 pairs go out whatever AnzWerte says; the sample has AnzWerte 0 and still
            // fills them.
            for (const auto& pr : f.Paare) {
                p.F64(pr[0]);
                p.F64(pr[1]);
            }
            p.I32(f.Spiegeln);
            p.I32(f.Benutzt);
        }
    }
    // The end offset must be noted before the bytes are moved out of the packer.
    grenze();
    d.Bytes = std::move(p.b);
    return d;
}

std::string PackeBeschriftungen(const std::vector<BeschriftungSatz>& liste)
{
    Packer p;
    p.I32(static_cast<std::int32_t>(liste.size()));
    for (const auto& b : liste) {
        p.I32(b.Typ);
        p.I32(b.AnzPunkte);
        // Six points are written whatever AnzPunkte says, so a record has 225 bytes and a wrong
        // AnzPunkte does not shift the records after it.
        for (const auto& pt : b.Punkte) {
            p.F64(pt[0]);
            p.F64(pt[1]);
        }
        p.Text(b.Text, 100);
        for (std::int32_t e : b.Eigenschaften) p.I32(e);
    }
    return p.b;
}

} // namespace rahmex::test::alt
