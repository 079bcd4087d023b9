/*
 * Builds a sample model in the global lists and offers the means to compare models after writing
 * and reading. The builder functions also fill fields that do not go into the file, and the
 * NurGespeichert functions return a copy in which just the stored fields are taken over and the
 * rest keep their defaults. Comparing a model that was read with such a copy shows both lost
 * fields and fields stored by mistake. BaueVollesModell appends without clearing the lists, so its
 * indices refer to the sample entries only when the lists were empty before.
 */
#include "ModellBeispiel.h"

#include <gtest/gtest.h>

#include <tuple>

#include "platform/core/SchreiberLE.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/ModellSchreiber.h"

namespace rahmex::test {

namespace {

// The values are derived from n to tell the nodes apart: n = 2 gives xS 102, yS 202, alpha 17 and
// Lagertyp 2. The index used by bars and node loads comes from the order of the calls, not from n.
void Knoten(double x, double y, int n)
{
    TKnoten& k = KnotenListe.Add();
    k.xReal = x;
    k.yReal = y;
    k.xS = 100.0 + n;
    k.yS = 200.0 + n;
    k.rS = 1e16;
    k.alpha = 15.0 + n;
    k.Lagertyp = n % 4;
    k.xT = 1;
    k.yT = 2;
    k.rT = n;
    k.ABreiteX = 0.1 * (n + 1);
    k.ABreiteY = 0.2 * (n + 1);
    // not stored
    k.xPix = 10 + n;
    // Screen positions and results get values other than zero; left at their defaults they could
    // not reveal that they had been stored.
    k.yPix = 20 + n;
    k.xT2 = 1;
    k.wX = 0.001;
    k.phiR2 = -0.002;
    k.AnzStX = 3;
    k.Selected = true;
}

// Adds a load to the bar's Last1F list. The load case is given by number and need not exist yet.
TBelastung& Last(TStab& s, int lastfall, int typ, double w1, double w2, double xa, double xe)
{
    TBelastung& b = s.Last1F.Add();
    b.Lastfall = lastfall;
    b.Typ = typ;
    b.Wert1 = w1;
    b.Wert2 = w2;
    b.xAnfg = xa;
    b.xEnde = xe;
    b.Kommentar = "Kommentar " + std::to_string(typ);
    b.Selected = true;
    b.x1Pix = 5;
    b.y4bPix = 7;
    return b;
}

// Node and cross-section arguments are indices into the global lists. The length is passed in, not
// computed, and must fit the node coordinates.
TStab& Stab(int a, int e, int qa, int qe, double l)
{
    TStab& s = NeuerStab(StabListe);
    s.KnA = a;
    s.KnE = e;
    s.QNrA = qa;
    s.QNrE = qe;
    s.TypAnf[1] = 1;
    s.TypAnf[2] = 1;
    s.TypAnf[3] = a;
    s.TypEnd[1] = 1;
    s.TypEnd[2] = 0;
    s.TypEnd[3] = 1;
    // Gives 1 for the bar ending at node 1 and 2 for the one ending at node 2.
    s.StabTyp = e % 3;
    s.LGes = l;
    s.Selected = true;
    s.NachbA = 4;
    s.Nx = 12.0;
    s.Last2F.Add().Typ = 3; // a kind that no bar solution makes
    return s;
}

// Most stiffness values scale with typ, so cross-sections of different types cannot be confused.
TQuerschnitt& Querschnitt(const std::string& name, int typ)
{
    TQuerschnitt& q = QSListe.Add();
    q.Name = name;
    q.Typ = typ;
    q.EI = 1000.0 * typ;
    q.GA = 2000.0 * typ;
    q.EA = 3000.0 * typ;
    q.Breite = 0.3;
    q.Hoehe = 0.5 + typ * 0.1;
    q.d1 = 0.04;
    q.d2 = 0.05;
    q.As1 = 12.5;
    q.As2 = 6.3;
    q.AsSeite = 1.1;
    // Indices into the material list: 1 is the concrete C30/37 and 0 the steel S235, which ties
    // these lines to the order in Baustoffe.
    q.MaterialBeton = 1;
    q.MaterialStahl = 0;
    q.TypR = typ + 1;
    q.eps[1] = -3.5;
    q.eps[2] = -2.0;
    q.eps[3] = 5.0;
    q.eps[4] = 3.0;
    q.eps[5] = 10.0;
    q.Sektra2Name = typ == 3 ? "Querschnitte/Hohlkasten.qsk" : "";
    q.BzgPktSektra2 = typ;
    q.BzgPktR = 2;
    // Entries count from 1; entry 33 would get 16.5 + typ and is reset right after the loop.
    for (int i = 1; i <= 50; ++i) q.ExtraVar[i] = i * 0.5 + typ;
    q.ExtraVar[33] = 0.0; // no further material references
    // not stored
    q.v = 4;
    q.EI_p = 1.5;
    q.vEps0 = -0.1;
    q.Sektra2Nr = 9;
    q.Benutzt = true;
    q.zo = 0.2;
    return q;
}

// Fills fields that NurGespeichert leaves at their defaults, so a material that was read must not
// show these values.
void Unterlegt(sektra2::TMaterial& m)
{
    for (int i = 1; i <= 7; ++i) m.k[static_cast<std::size_t>(i)] = 0.25 * i;
    for (std::size_t i = 0; i < 101; ++i) {
        m.pb[i] = 1.0 + static_cast<double>(i);
        m.Area[i] = 2.0;
    }
    m.EpsV = 0.7;
    m.EpsU[1] = -3.5;
    m.AnzahlU = 1;
    m.AnzahlLG = 5;
}

// The material laws are spread over the entries because the stored fields depend on the law. New
// entries belong at the end, as the cross-sections refer to indices 0 and 1.
void Baustoffe()
{
    sektra2::TMaterial& m1 = BaustoffListe.Add();
    m1.Name = "S235";
    m1.Typ = sektra2::Materialgesetz::Linear;
    m1.EModul = 210000.0;
    for (int i = 1; i <= 10; ++i) m1.MWB[static_cast<std::size_t>(i)] = i * 0.1;
    m1.PRL[1] = 9.0; // not stored for this law
    Unterlegt(m1);

    sektra2::TMaterial& m2 = BaustoffListe.Add();
    // The umlaut and the ß bring the character encoding of names into the comparison.
    m2.Name = "C30/37 Größtkorn";
    m2.Typ = sektra2::Materialgesetz::ParabelRechteck;
    m2.Beton = true;
    for (int i = 1; i <= 20; ++i) m2.PRL[static_cast<std::size_t>(i)] = -i * 0.75;
    // These three replace the loop's values and have to match EModul, which the reader derives
    // again: 3.5 / 2.0 · 17000 = 29750. A different number here would no longer agree after
    // reading.
    m2.PRL[1] = -3.5;
    m2.PRL[2] = -2.0;
    m2.PRL[3] = -17000.0;
    m2.EModul = 29750.0; // |PRL1 / PRL2 · PRL3|
    for (int i = 1; i <= 10; ++i) m2.MWB[static_cast<std::size_t>(i)] = -i * 0.2;
    Unterlegt(m2);

    sektra2::TMaterial& m3 = BaustoffListe.Add();
    m3.Name = "Tabelle";
    m3.Typ = sektra2::Materialgesetz::Tabelle;
    // Three points use the indices 0 to 2; unlike PRL or MWB, px and py count from 0.
    m3.pAnz = 3;
    m3.Spline = 1;
    m3.px[0] = -5.0;
    m3.px[1] = 0.0;
    m3.px[2] = 5.0;
    m3.py[0] = -300.0;
    m3.py[1] = 0.0;
    m3.py[2] = 300.0;
    m3.px[3] = 99.0; // beyond the table: not stored
    m3.EModul = 2.0; // not stored for this law; its lowest byte is 0 like the written one
    Unterlegt(m3);

    sektra2::TMaterial& m4 = BaustoffListe.Add();
    m4.Name = "Beton nichtlinear";
    m4.Typ = sektra2::Materialgesetz::BetonEC2;
    m4.Beton = true;
    for (int i = 1; i <= 20; ++i) m4.PEC2[static_cast<std::size_t>(i)] = i * 1.25;
    // Peak strain in compression: with k = PEC2[4] = 5 the law's denominator stays positive
    // there, as the model check requires.
    m4.PEC2[2] = -2.5;
    m4.EModul = 4.0;
    Unterlegt(m4);

    sektra2::TMaterial& m5 = BaustoffListe.Add();
    m5.Name = "ohne Gesetz";
    // No branch in NurGespeichert fits this type, so EModul is not expected back, while name, type
    // and MWB are.
    m5.Typ = 7; // no law
    m5.EModul = 8.0;
    m5.MWB[10] = 3.0;
}

void Federn()
{
    TFeder& f1 = FederListe.Add();
    f1.Name = "Feder linear";
    f1.FederD = 1000.0;
    f1.FederZ = 500.0;
    f1.Typ = FederTyp::Linear;
    f1.AnzWerte = 0;
    f1.Spiegeln = 1;
    f1.Benutzt = 1;
    // All 50 pairs are filled although AnzWerte is 0, so the arrays can be checked apart from the
    // count.
    for (int i = 1; i <= 50; ++i) {
        f1.WerteWeg[i] = i * 0.001;
        f1.WerteKraft[i] = i * 2.0;
    }
    TFeder& f2 = FederListe.Add();
    f2.Name = "Polygon";
    f2.Typ = FederTyp::Tabelle;
    f2.AnzWerte = 3;
    f2.WerteWeg[1] = -0.01;
    f2.WerteWeg[2] = 0.0;
    f2.WerteWeg[3] = 0.02;
    f2.WerteKraft[1] = -50.0;
    f2.WerteKraft[3] = 80.0;
    // Lies far beyond the three used values; a writer that stopped at AnzWerte would lose it.
    f2.WerteKraft[50] = 1.0;
    f2.Benutzt = 1;
}

void Beschriftungen()
{
    // One label with two points and one with six, the highest index the loop below fills. All six
    // points are set in both, so the first also has values beyond AnzPunkte.
    for (int n : {2, 6}) {
        TBeschriftung& b = BeschriftungsListe.Add();
        b.Typ = n;
        b.AnzPunkte = n;
        for (int i = 1; i <= 6; ++i) {
            b.xR[i] = i * 1.5 + n;
            b.yR[i] = -i * 0.5;
            b.xI[i] = i; // not stored
            b.yI[i] = -i;
        }
        b.txt = n == 2 ? "Schnitt A–A" : "Maße in m";
        for (int i = 1; i <= 5; ++i) b.Eigenschaften[i] = i * n;
        b.Selected = true;
    }
}

} // namespace

// Fills the lists in an order in which the final check finds everything it needs. References
// between entries are plain indices or numbers, so bars may name load cases that are added later.
void BaueVollesModell()
{
    SystemBezeichnung = "Halle Süd, Rahmen 3";
    // The nodes form a right angle with legs of 4 and 3, matching the bar lengths passed below.
    Knoten(0.0, 0.0, 0);
    Knoten(4.0, 0.0, 1);
    Knoten(4.0, 3.0, 2);

    Querschnitt("Rechteck 30/50", QSTyp::Linear);
    Querschnitt("Stahlbeton 30/60", QSTyp::Stahlbeton);
    // A name of 100 characters tests that long texts survive.
    Querschnitt(std::string(100, 'Q'), QSTyp::Sektra2Datei);
    Querschnitt("Bemessung", QSTyp::Bemessung);

    Baustoffe();
    Federn();

    TStab& s0 = Stab(0, 1, 0, 1, 4.0);
    Last(s0, 1, Lastart::LinienlastLokalY, -10.0, 1.5, 0.5, -1.0);
    Last(s0, 2, Lastart::EinzelkraftGlobalY, 25.0, -40.0, 2.0, 0.0);
    Last(s0, 0, Lastart::Wegfeder, 1.0, 0.0, 1.0, 0.0);
    Last(s0, 2, Lastart::Vordehnung, 0.2, 0.01, 0.0, 4.0);
    TStab& s1 = Stab(1, 2, 2, 3, 3.0);
    Last(s1, 0, Lastart::Bettung, 0.0, 0.0, 0.0, 1.0);
    Last(s1, 1, Lastart::EinzelkraftGlobalSchraeg, 7.5, 30.0, 1.0, 0.0);
    Last(s1, 1, Lastart::Moment, -3.0, 0.0, 1.5, 0.0);

    TBerechnungsparameter& p = Berechnungsparameter;
    p.MinTeil = 12;
    p.LTeil = 0.25;
    p.MinTeilnachVerf = 0.003;
    p.VouteTeil = 3;
    p.Verf = 2;
    p.Steigung = 25;
    p.MaxVerfeinerung = 50;
    p.SteigungKehrwert = 0.04; // not stored
    p.AnzItUeb = 30;
    p.KonvergenzUe = 2e-8;
    p.StabExtrapolation = 1;
    p.AnzLastschritte = 4;
    p.AnzItLS = 17;
    p.AbbruchIteration = 5;
    p.KonvergenzFE1 = 0.02;
    p.KonvergenzFE2 = 0.6;
    p.Divergenz = 2e6;
    p.LVSchwinden = 1;
    p.LVVorspannung = 0;
    p.LVKriechen = 2;

    for (int t : {1, 3}) {
        TLastverlauf& h = LastverlaufListe.Add();
        h.LastschrittTyp = t;
        // For t = 3 the steps are 0, 30, 60, 90 and 100; for t = 1 they are 0, 10, 20, 30 and 100.
        h.Lastschritte = {0.0, 10.0 * t, 20.0 * t, 30.0 * t, 100.0};
        h.LastschrittF = {1, 0, t, 0, 1};
        h.Benutzt = true; // not stored
    }

    const char* namen[] = {"", "Eigengewicht", "Verkehr äöü"};
    for (int i = 0; i < 3; ++i) {
        TLastfall& lf = LastfallListe.Add();
        lf.Name = namen[i];
        lf.Anzeige = true;
        lf.Berechnet = i == 1;
        // Gives 0, 1, 0, which are valid indices for the two load curves above.
        lf.Lastverlauf = i % 2;
        lf.RFaktor = 1.35; // not stored
        lf.AktLastfaktor = 0.5;
        lf.AlterLastfaktor = 0.25;
    }

    TLFKombi& k1 = LFKombiListe.Add();
    k1.Name = "Kombi 1";
    // The number of cases is set before the lists are assigned and has to agree with their length.
    k1.SetzeAnzLF(2);
    k1.LF = {1, 2};
    k1.LF_F = {1.35, 1.5};
    TLFKombi& k2 = LFKombiListe.Add();
    k2.Name = "Wind";
    k2.Berechnet = true;
    k2.SetzeAnzLF(1);
    k2.LF = {2};
    k2.LF_F = {1.0};

    TKnotenlast& n1 = KnotenlastListe.Add();
    n1.Kommentar = "Knotenlast A";
    n1.Lastfall = 1;
    n1.Typ = KnotenlastArt::KraftX;
    n1.KnNr = 2;
    n1.Wert1 = 12.5;
    n1.Selected = true;
    n1.x2Pix = 3;
    TKnotenlast& n2 = KnotenlastListe.Add();
    n2.Kommentar = "Verdrehung";
    n2.Lastfall = 2;
    n2.Typ = KnotenlastArt::Verdrehung;
    n2.KnNr = 0;
    n2.Wert1 = -0.5;

    Beschriftungen();
    // Must come last, because it derives Belegt from the loads and combinations, and Belegt is
    // stored. The combinations name no case above 2, so the three cases suffice.
    PruefeLastfallBelegung();
}

// Both tie lists are matched by position. Two swapped fields of the same type would compile
// unnoticed, and a newly stored field has to be added on both sides.
TKnoten NurGespeichert(const TKnoten& k)
{
    TKnoten e;
    std::tie(e.xReal, e.yReal, e.xS, e.yS, e.rS, e.alpha, e.Lagertyp, e.xT, e.yT, e.rT, e.ABreiteX, e.ABreiteY) =
        std::tie(k.xReal, k.yReal, k.xS, k.yS, k.rS, k.alpha, k.Lagertyp, k.xT, k.yT, k.rT, k.ABreiteX, k.ABreiteY);
    return e;
}

// Kommentar is left out for bar loads, whereas the version for node loads keeps it.
TBelastung NurGespeichert(const TBelastung& b)
{
    TBelastung e;
    std::tie(e.Lastfall, e.Typ, e.Wert1, e.Wert2, e.xAnfg, e.xEnde) =
        std::tie(b.Lastfall, b.Typ, b.Wert1, b.Wert2, b.xAnfg, b.xEnde);
    return e;
}

TQuerschnitt NurGespeichert(const TQuerschnitt& q)
{
    TQuerschnitt e;
    std::tie(e.Name, e.Typ, e.EI, e.GA, e.EA, e.Breite, e.Hoehe, e.d1, e.d2, e.As1, e.As2, e.AsSeite) =
        std::tie(q.Name, q.Typ, q.EI, q.GA, q.EA, q.Breite, q.Hoehe, q.d1, q.d2, q.As1, q.As2, q.AsSeite);
    std::tie(e.MaterialBeton, e.MaterialStahl, e.TypR, e.eps, e.Sektra2Name, e.BzgPktSektra2, e.BzgPktR, e.ExtraVar) =
        std::tie(q.MaterialBeton, q.MaterialStahl, q.TypR, q.eps, q.Sektra2Name, q.BzgPktSektra2, q.BzgPktR, q.ExtraVar);
    return e;
}

// Belegt belongs to the stored fields, but RFaktor and the two load factors do not.
TLastfall NurGespeichert(const TLastfall& lf)
{
    TLastfall e;
    std::tie(e.Name, e.Anzeige, e.Belegt, e.Berechnet, e.Lastverlauf) =
        std::tie(lf.Name, lf.Anzeige, lf.Belegt, lf.Berechnet, lf.Lastverlauf);
    return e;
}

TKnotenlast NurGespeichert(const TKnotenlast& k)
{
    TKnotenlast e;
    std::tie(e.Kommentar, e.Lastfall, e.Typ, e.KnNr, e.Wert1) = std::tie(k.Kommentar, k.Lastfall, k.Typ, k.KnNr, k.Wert1);
    return e;
}

// The point arrays are taken over whole, not just up to AnzPunkte; xI and yI are dropped.
TBeschriftung NurGespeichert(const TBeschriftung& b)
{
    TBeschriftung e;
    std::tie(e.Typ, e.AnzPunkte, e.xR, e.yR, e.txt, e.Eigenschaften) =
        std::tie(b.Typ, b.AnzPunkte, b.xR, b.yR, b.txt, b.Eigenschaften);
    return e;
}

// Name, Beton, Typ and MWB are kept for any law, the other fields only where the law uses them.
sektra2::TMaterial NurGespeichert(const sektra2::TMaterial& m)
{
    sektra2::TMaterial e;
    e.Name = m.Name;
    e.Beton = m.Beton;
    e.Typ = m.Typ;
    e.MWB = m.MWB;
    using namespace sektra2::Materialgesetz;
    if (m.Typ == Linear || m.Typ == ParabelRechteck) e.EModul = m.EModul; // type 2: derived from PRL by the reader
    if (m.Typ == ParabelRechteck) e.PRL = m.PRL;
    if (m.Typ == BetonEC2) e.PEC2 = m.PEC2;
    if (m.Typ == Tabelle) {
        e.pAnz = m.pAnz;
        e.Spline = m.Spline;
        // Stops at pAnz, so px[3] = 99 of the sample table is not expected back. The cast requires
        // pAnz not to be negative.
        for (std::size_t i = 0; i < static_cast<std::size_t>(m.pAnz); ++i) {
            e.px[i] = m.px[i];
            e.py[i] = m.py[i];
        }
    }
    return e;
}

// Compares exactly, without a tolerance, and includes derived fields such as pb and Area. The
// tuples hold only references to a and b, so nothing is copied; a new field takes part only once
// it is listed here.
bool Gleich(const sektra2::TMaterial& a, const sektra2::TMaterial& b)
{
    auto felder = [](const sektra2::TMaterial& m) {
        return std::tie(m.Name, m.Typ, m.Beton, m.EModul, m.k, m.PRL, m.MWB, m.PEC2, m.px, m.py, m.pb, m.pc, m.pd,
                        m.AreaS, m.Area, m.pAnz, m.Spline, m.EpsV, m.EpsU, m.AnzahlU, m.AnzahlLG);
    };
    return felder(a) == felder(b);
}

// EXPECT lets the remaining fields be checked after a mismatch. For the loads only their number is
// compared, so a caller must check their contents separately.
void ErwarteStabfelder(const TStab& ist, const TStab& soll)
{
    EXPECT_EQ(ist.KnA, soll.KnA);
    EXPECT_EQ(ist.KnE, soll.KnE);
    EXPECT_EQ(ist.QNrA, soll.QNrA);
    EXPECT_EQ(ist.QNrE, soll.QNrE);
    EXPECT_EQ(ist.TypAnf, soll.TypAnf);
    EXPECT_EQ(ist.TypEnd, soll.TypEnd);
    EXPECT_EQ(ist.StabTyp, soll.StabTyp);
    EXPECT_EQ(ist.LGes, soll.LGes);
    EXPECT_EQ(ist.Last1F.Count(), soll.Last1F.Count());
}

// Writes the current global model to memory as a fingerprint: equal bytes mean an equal stored
// state, while changes to fields that are not stored go unseen. The labels have a writer of their
// own and are appended, otherwise changes to them would be missed.
std::vector<std::uint8_t> Modellbytes()
{
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), SystemBezeichnung);
    SchreibeBeschriftungen(w, BeschriftungsListe);
    return w.Nimm();
}

} // namespace rahmex::test
