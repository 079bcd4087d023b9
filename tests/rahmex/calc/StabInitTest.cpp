#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "StabTestModell.h"
#include "rahmex/calc/DreheVektor.h"
#include "rahmex/calc/Federgesetz.h"

namespace rahmex::test {
namespace {

using platform::ScriptedDialogs;

struct Lagerung {
    const char* name;
    Feld1<int, 3> anf, end;
    int meldungen; // expected error boxes
};

class Init : public ::testing::TestWithParam<Lagerung> {};

// Directions 1 or 2 free at both ends, or fewer than three held directions, stop the run.
TEST_P(Init, PrueftDieLagerung)
{
    const Lagerung f = GetParam();
    StabTestModell m;
    m.StabZwischen(0, 0, 3, 0, m.LinearerQuerschnitt(1e4, 1e12, 1e6), f.anf, f.end);
    EXPECT_EQ(m.Init(0), f.meldungen == 0);
    const auto texte = m.Dialoge.Texte();
    ASSERT_EQ(static_cast<int>(texte.size()), f.meldungen);
    for (const auto& e : m.Dialoge.Protokoll()) EXPECT_EQ(e.typ, platform::MsgTyp::Fehler);
    if (f.meldungen == 2) {
        EXPECT_EQ(texte[0], "Der Stab ist horizontal und/oder vertikal verschieblich!\r\nDie Berechnung wird abgebrochen.");
        EXPECT_EQ(texte[1], "Der Stab muss mindestens statisch bestimmt gelagert sein!\r\nDie Berechnung wird abgebrochen.");
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Init,
                         ::testing::Values(Lagerung{"eingespannt", {{1, 1, 1}}, {{1, 1, 1}}, 0},
                                           Lagerung{"Kragarm", {{1, 1, 1}}, {{0, 0, 0}}, 0},
                                           Lagerung{"Pendel", {{1, 1, 0}}, {{1, 1, 0}}, 0},
                                           Lagerung{"querverschieblich", {{1, 0, 1}}, {{1, 0, 1}}, 1},
                                           Lagerung{"zweiGehalten", {{1, 1, 0}}, {{0, 0, 0}}, 1},
                                           Lagerung{"beides", {{1, 0, 0}}, {{1, 0, 0}}, 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Init, GeometrieUndStartwerte)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(1, 5, 4, 1, m.LinearerQuerschnitt(2e4, 5e5, 1e6));
    s.WertA[2] = 7;
    ASSERT_TRUE(m.Init(0));
    EXPECT_DOUBLE_EQ(s.LGes, 5.0);
    EXPECT_DOUBLE_EQ(s.WertA[7], -3.0);
    EXPECT_DOUBLE_EQ(s.WertA[8], 4.0);
    EXPECT_DOUBLE_EQ(s.WertA[2], 0.0);
    EXPECT_DOUBLE_EQ(s.phiA[1], std::atan2(-4.0, 3.0));
    EXPECT_DOUBLE_EQ(s.phiE[2], s.phiA[1]);
    EXPECT_DOUBLE_EQ(s.F_EI, 1 / 2e4);
    EXPECT_DOUBLE_EQ(s.F_GA, 1 / 5e5);
    EXPECT_DOUBLE_EQ(s.DeltaA[5], 1e-6);
    EXPECT_EQ(s.TeilungVerbessernI, 1);
    // no load items: one segment of Trunc(L/d) + 1 sub-steps, d = min(LTeil 0.5, L/MinTeil 16)
    ASSERT_EQ(s.TeilAnz.size(), 1u);
    EXPECT_EQ(s.TeilAnz[0], static_cast<int>(5.0 / 0.3125) + 1);
    EXPECT_DOUBLE_EQ(s.TeilDX[0] * s.TeilAnz[0], 5.0);
}

// The refinements allowed per run come from the model's criteria, not from the defaults for
// new models in the settings.
TEST(Init, VerfeinerungenAusDenBerechnungskriterien)
{
    for (auto [verf, einstellung] : {std::pair{3, 1}, std::pair{0, 2}}) {
        StabTestModell m;
        m.Parameter.Verf = verf;
        m.Einstellungen[EinstPos::Verf] = einstellung;
        TStab& s = m.StabZwischen(0, 0, 2, 0, m.LinearerQuerschnitt(2e4, 5e5, 1e6));
        ASSERT_TRUE(m.Init(0));
        EXPECT_EQ(s.TeilungVerbessernI, verf);
    }
}

TEST(Init, BibliotheksquerschnittOhneSchubsteifigkeit)
{
    StabTestModell m;
    TQuerschnitt& q = m.Querschnitte.Add();
    q.Typ = QSTyp::Stahlbeton;
    q.EI_p = q.EI_n = 1e4;
    TStab& s = m.StabZwischen(0, 0, 2, 0, 0);
    ASSERT_TRUE(m.Init(0));
    EXPECT_EQ(q.ExtraVar[4], 0.0); // the section keeps "not given"
    EXPECT_EQ(s.F_EI, 0.0);
    EXPECT_EQ(s.F_GA, 1e-12);
}

// The load table: line loads from the bar start to a negative end act to the bar end; a
// start beyond the bar end acts at the end and the load keeps it; items are sorted stably by
// position.
TEST(Lastelemente, LinienlastenPunktlastenUndSortierung)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, 0, 4, m.LinearerQuerschnitt(1e4, 1e12, 1e6));
    TLastfall& lf = m.Lastfaelle.Add();
    lf.Berechnet = true;
    lf.RFaktor = 2.0;
    m.Last(s, Lastart::LinienlastLokalY, 3.0, 0.5, 1.0, -1.0, 1);   // local across, to the end
    m.Last(s, Lastart::EinzelkraftGlobalX, 5.0, 0.0, 1.0, 0.0, 1);  // same position as the line load
    TBelastung& weit = m.Last(s, Lastart::Moment, 4.0, 0.0, 9.0, 0.0, 1);
    m.Last(s, Lastart::EinzelkraftLokalY, 0.0, 6.0, 2.0, 0.0, 1);
    ASSERT_TRUE(m.Init(0));
    EXPECT_DOUBLE_EQ(weit.xAnfg, 9.0);
    ASSERT_EQ(s.Last2F.Count(), 7);
    // bar angle 90°: local z = global −x
    const auto& e = s.Last2F;
    EXPECT_EQ(e[0].Typ, LastelementArt::LinienlastX);
    EXPECT_NEAR(e[0].Wert1, -6.0, 1e-12);  // q0 = 3·2 turned by 90°
    EXPECT_NEAR(e[0].Wert2, -1.0, 1e-12);
    EXPECT_EQ(e[1].Typ, LastelementArt::LinienlastZ);
    EXPECT_EQ(e[2].Typ, LastelementArt::Einzelkraft); // created after the line load at the same x
    EXPECT_DOUBLE_EQ(e[2].Wert1, 10.0);
    EXPECT_EQ(e[3].Typ, LastelementArt::Einzelkraft); // kind 12 at 2 m: (0, −12) turned by 90° = (12, 0)
    EXPECT_NEAR(e[3].Wert1, 12.0, 1e-12);
    EXPECT_NEAR(e[3].Wert2, 0.0, 1e-12);
    EXPECT_EQ(e[4].Typ, LastelementArt::LinienlastX); // end of the line load at 4 m: −(q1·L + q0)
    EXPECT_NEAR(e[4].Wert1, -(-1.0 * 3.0 - 6.0), 1e-12);
    EXPECT_EQ(e[5].Typ, LastelementArt::LinienlastZ);
    EXPECT_EQ(e[6].Typ, LastelementArt::Moment);
    EXPECT_DOUBLE_EQ(e[6].x, 4.0);
    for (int i = 1; i < e.Count(); ++i) EXPECT_LE(e[i - 1].x, e[i].x);
    // segments end at the items: two empty segments where items share a position
    EXPECT_EQ(s.TeilAnz[1], 0);
    EXPECT_EQ(s.TeilAnz[5], 0);
}

// Point loads listed in any order come out sorted by position, those at one position in the
// order they were listed (their value tells them apart); the bar then solves to the same end
// forces as with the loads listed from the start.
struct Lastreihenfolge {
    const char* name;
    std::vector<double> x; // position of load k (value k + 1)
};

class Sortierung : public ::testing::TestWithParam<Lastreihenfolge> {};

TEST_P(Sortierung, NachOrtStabilUndWieAufsteigend)
{
    const std::vector<double>& xs = GetParam().x;
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, 5, 0, m.LinearerQuerschnitt(2e4, 5e5, 1e6));
    for (std::size_t k = 0; k < xs.size(); ++k)
        m.Last(s, Lastart::EinzelkraftGlobalY, 0.0, static_cast<double>(k + 1), xs[k], 0.0, 0);
    ASSERT_TRUE(m.Init(0));
    ASSERT_EQ(s.Last2F.Count(), static_cast<int>(xs.size()));
    std::vector<std::size_t> erwartet(xs.size());
    for (std::size_t k = 0; k < xs.size(); ++k) erwartet[k] = k;
    std::stable_sort(erwartet.begin(), erwartet.end(), [&](std::size_t a, std::size_t b) { return xs[a] < xs[b]; });
    for (int i = 0; i < s.Last2F.Count(); ++i) {
        const std::size_t k = erwartet[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(s.Last2F[i].x, xs[k]) << i;
        EXPECT_DOUBLE_EQ(s.Last2F[i].Wert2, static_cast<double>(k + 1)) << i;
    }

    // the same loads listed by position
    StabTestModell r;
    TStab& t = r.StabZwischen(0, 0, 5, 0, r.LinearerQuerschnitt(2e4, 5e5, 1e6));
    for (std::size_t k : erwartet) r.Last(t, Lastart::EinzelkraftGlobalY, 0.0, static_cast<double>(k + 1), xs[k], 0.0, 0);
    ASSERT_TRUE(r.Init(0));
    for (StabTestModell* p : {&m, &r}) {
        p->Knoten[1].wY = -2e-3;
        p->Knoten[1].phiR = 1e-3;
    }
    TMatrix6x6 M, N;
    TVektor6 F, G;
    m.Matrix(0, M, F);
    r.Matrix(0, N, G);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(F[i], G[i]) << i;
    double summe = 0.0;
    for (std::size_t k = 0; k < xs.size(); ++k) summe += static_cast<double>(k + 1);
    EXPECT_NEAR(std::abs(F[2] + F[5]), summe, 1e-6 * summe); // vertical equilibrium of the bar
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Sortierung,
    ::testing::Values(Lastreihenfolge{"aufsteigend", {0.5, 1.0, 2.0, 3.5, 4.5}},
                      Lastreihenfolge{"absteigend", {4.5, 3.5, 2.0, 1.0, 0.5}},
                      Lastreihenfolge{"gemischt", {2.0, 4.5, 0.5, 3.5, 1.0, 2.5, 0.0, 5.0}},
                      Lastreihenfolge{"gleicheOrte", {3.0, 1.0, 3.0, 1.0, 2.0, 3.0, 0.0, 1.0}}),
    [](const ::testing::TestParamInfo<Lastreihenfolge>& i) { return std::string(i.param.name); });

TEST(Lastelemente, NichtBerechneterLastfallBleibtAussen)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, 4, 0, m.LinearerQuerschnitt(1e4, 1e12, 1e6));
    m.Lastfaelle.Add().Berechnet = false;
    m.Last(s, Lastart::Moment, 4.0, 0.0, 1.0, 0.0, 1);
    ASSERT_TRUE(m.Init(0));
    EXPECT_EQ(s.Last2F.Count(), 0);
}

// Every kind of the load groups gives the bar its load items, so a kind entered in its group is
// calculated. On a bar from (0, 0) to (3, 4), 5 m long: a line load of 10 kN/m from 1 m to the bar
// end jumps at 1 m and at 5 m, by 10 kN/m per metre of the bar, a projected one by 10 kN/m times
// the share of the bar's extent across its direction (its height, 4 of 5 m, across x; its plan
// length, 3 of 5 m, across y); a point load is one item at 1 m; a force of 10 kN in any direction
// gives an item of 10 kN.
TEST(Lastelemente, JedeArtDerLastgruppen)
{
    auto elemente = [](int typ) {
        StabTestModell m;
        TStab& s = m.StabZwischen(0, 0, 3, 4, m.LinearerQuerschnitt(1e4, 1e12, 1e6));
        TLastfall& lf = m.Lastfaelle.Add();
        lf.Berechnet = true;
        lf.RFaktor = 1.0;
        const bool wert2 = IstKraftInWert2(typ);
        m.Last(s, typ, wert2 ? 0.0 : 10.0, wert2 ? 10.0 : IstSchraegkraft(typ) ? 30.0 : 0.0, 1.0, -1.0, 1);
        EXPECT_TRUE(m.Init(0)) << typ;
        std::vector<TBelastungR> e;
        for (const auto& x : s.Last2F) e.push_back(*x);
        return e;
    };
    for (int t : Lastgruppe::Linienlasten) {
        const auto e = elemente(t);
        EXPECT_FALSE(e.empty()) << t;
        if (e.empty()) continue;
        double qx = 0.0, qz = 0.0; // the ordinate at 1 m, per metre of the bar
        for (const TBelastungR& x : e) {
            EXPECT_TRUE(x.Typ == LastelementArt::LinienlastX || x.Typ == LastelementArt::LinienlastZ) << t;
            if (x.x == 1.0) (x.Typ == LastelementArt::LinienlastX ? qx : qz) += x.Wert1;
        }
        EXPECT_EQ(e.front().x, 1.0) << t;
        EXPECT_EQ(e.back().x, 5.0) << t;
        double anteil = 1.0;
        for (const ProjizierteArt& a : Lastgruppe::ProjizierteLinienlasten)
            if (a.Typ == t) anteil = a.Quer == Globalachse::X ? 4.0 / 5.0 : 3.0 / 5.0;
        EXPECT_NEAR(std::hypot(qx, qz), 10.0 * anteil, 1e-12) << t;
    }
    for (int t : Lastgruppe::Einzelkraefte) {
        const auto e = elemente(t);
        EXPECT_EQ(e.size(), 1u) << t;
        if (e.size() != 1) continue;
        EXPECT_EQ(e[0].Typ, LastelementArt::Einzelkraft) << t;
        EXPECT_NEAR(std::hypot(e[0].Wert1, e[0].Wert2), 10.0, 1e-12) << t;
        EXPECT_EQ(e[0].x, 1.0) << t;
    }
    for (int t : Lastgruppe::Drehlasten) {
        const auto e = elemente(t);
        EXPECT_EQ(e.size(), 1u) << t;
        if (e.size() != 1) continue;
        EXPECT_TRUE(e[0].Typ == LastelementArt::Moment || e[0].Typ == LastelementArt::Knick) << t;
        EXPECT_EQ(e[0].x, 1.0) << t;
    }
}

TEST(Lastelemente, BettungMitSicherheitNullRechnetMitEins)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, 4, 0, m.LinearerQuerschnitt(1e4, 1e12, 1e6));
    const int f0 = m.LinearesFedergesetz(1e3), f1 = m.LinearesFedergesetz(4e3);
    TBelastung& b = m.Last(s, Lastart::Bettung, 0.0, 90.0, f0, f1);
    ASSERT_TRUE(m.Init(0));
    EXPECT_EQ(b.Wert1, 0.0); // the load keeps the factor as entered
    EXPECT_EQ(s.BettungGamma, 1.0);
    EXPECT_EQ(s.BettgNrA, 0);
    EXPECT_EQ(s.BettgNrE, 1);
    EXPECT_NEAR(s.BettungAlpha, 3.14159265358979 / 2, 1e-12);
    EXPECT_TRUE(s.Gebettet);
    EXPECT_TRUE(s.Gefedert);
    EXPECT_EQ(s.Last2F.Count(), 0);
    // sub-steps at most a tenth of the elastic length (4·EI/k)^(1/4) of the softer law
    EXPECT_LE(s.TeilDX[0], std::pow(4 * 1e4 / 1e3, 0.25) / 10);
}

// Support widths: items at the start and end of a horizontal bar and the width counters;
// a bar shorter than half the width fails with the message.
TEST(Lastelemente, Auflagerbreiten)
{
    StabTestModell m;
    const int a = m.NeuerKnoten(0, 0), e = m.NeuerKnoten(3, 0);
    m.Knoten[a].ABreiteY = 0.4;
    m.Knoten[e].ABreiteY = 0.6;
    TStab& s = m.NeuerStab(a, e, m.LinearerQuerschnitt(1e4, 1e12, 1e6));
    ASSERT_TRUE(m.Init(0));
    ASSERT_EQ(s.Last2F.Count(), 6);
    using namespace LastelementArt;
    const int typ[] = {BreiteAnfangH1, BreiteAnfangKraft, BreiteAnfangH2, BreiteEndeH1, BreiteEndeH2, BreiteEndeKraft};
    const double x[] = {0, 0, 0.2, 2.7, 3, 3};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.Last2F[i].Typ, typ[i]) << i;
        EXPECT_DOUBLE_EQ(s.Last2F[i].x, x[i]) << i;
    }
    EXPECT_EQ(m.Knoten[a].AnzStY, 1);
    EXPECT_EQ(m.Knoten[e].AnzStY, 1);

    StabTestModell k;
    const int a2 = k.NeuerKnoten(0, 0), e2 = k.NeuerKnoten(0, 0.2);
    k.Knoten[a2].ABreiteX = 0.5;
    k.NeuerStab(a2, e2, k.LinearerQuerschnitt(1e4, 1e12, 1e6));
    k.NeuerStab(a2, e2, 0);
    EXPECT_FALSE(k.Init(1));
    ASSERT_EQ(k.Dialoge.Texte().size(), 1u);
    EXPECT_EQ(k.Dialoge.Texte()[0], "Bei Knoten 0 ist der angeschlossene Stab 1 zu \r\nkurz für die definierte "
                                    "Auflagerbreite!\r\nDie Rechnung wird abgebrochen.");
}

TEST(Teilung, GevouteterStabUndVerfeinerung)
{
    StabTestModell m;
    m.Parameter.VouteTeil = 2;
    TStab& s = m.StabZwischen(0, 0, 8, 0, m.LinearerQuerschnitt(1e4, 1e12, 1e6));
    s.QNrE = m.LinearerQuerschnitt(2e4, 1e12, 1e6);
    ASSERT_TRUE(m.Init(0));
    EXPECT_EQ(s.TeilAnz[0], static_cast<int>(8.0 / 0.25) + 1); // d = 0.5 / 2
}

TEST(Federgesetz, LinearUndPolygon)
{
    platform::Sammlung<TFeder> f;
    TFeder& lin = f.Add();
    lin.FederD = 100;
    lin.FederZ = 10;
    EXPECT_DOUBLE_EQ(FederKraft(f, 0, -0.5), -50);
    EXPECT_DOUBLE_EQ(FederKraft(f, 0, 0.5), 5);
    TFeder& poly = f.Add();
    poly.Typ = FederTyp::Tabelle;
    poly.AnzWerte = 3;
    poly.WerteWeg[1] = -1;
    poly.WerteKraft[1] = -10;
    poly.WerteWeg[2] = 0;
    poly.WerteKraft[2] = 0;
    poly.WerteWeg[3] = 2;
    poly.WerteKraft[3] = 4;
    EXPECT_DOUBLE_EQ(FederKraft(f, 1, -0.5), -5);
    EXPECT_DOUBLE_EQ(FederKraft(f, 1, 1.0), 2);
    EXPECT_DOUBLE_EQ(FederKraft(f, 1, -3.0), -30); // first segment extended
    EXPECT_DOUBLE_EQ(FederKraft(f, 1, 4.0), 8);    // last segment extended
    EXPECT_THROW(FederKraft(f, 2, 0.0), std::out_of_range);
    // bedding blended from start to end, divided by the safety factor
    EXPECT_DOUBLE_EQ(BettungsKraft(f, 0, 0, 2.0, 0.7, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(BettungsKraft(f, 0, 1, 2.0, 0.25, 1.0), 0.75 * 5 + 0.25 * 1);
}

TEST(Gleichung3, ElimininationMitNullpivotReparatur)
{
    // a11 = 0: row 2 is added to row 1
    const double A[3][3] = {{0, 2, 1}, {1, 1, 0}, {2, 0, 3}};
    const double x0[3] = {1, -2, 3};
    double b[3];
    for (int i = 0; i < 3; ++i) b[i] = A[i][0] * x0[0] + A[i][1] * x0[1] + A[i][2] * x0[2];
    double x[3];
    ASSERT_TRUE(LoeseGleichung3(A, b, x));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], x0[i], 1e-12);
    // a zero column cannot be repaired
    const double S[3][3] = {{1, 0, 1}, {2, 0, 1}, {3, 0, 5}};
    EXPECT_FALSE(LoeseGleichung3(S, b, x));
}

TEST(DreheVektor, GegenDenUhrzeigersinn)
{
    double x = 1, y = 0;
    DreheVektor(x, y, 3.14159265358979323846 / 2);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);
    EXPECT_DOUBLE_EQ(InterpoliereLinear(1.5, 4, 2, 2, 1), 3);
}

// The series of a small turn stay within one unit in the last place of std::cos and std::sin,
// on both sides of where they take over and for turns far below it.
TEST(DreheVektor, KleineDrehungWieCosUndSin)
{
    const double grenze = 0.0009765625;
    for (const double w : {0.0, 1e-300, 1e-12, 3.7e-8, 1.234e-5, 2.5e-4, 6.1e-4, std::nextafter(grenze, 0.0), grenze,
                           1.5e-3, 0.3, 2.0}) {
        for (const double v : {w, -w}) {
            double c = 0.0, s = 0.0;
            KleineDrehung(v, c, s);
            EXPECT_LE(std::fabs(c - std::cos(v)), std::fabs(std::nextafter(std::cos(v), 0.0) - std::cos(v))) << v;
            const double sv = std::sin(v);
            EXPECT_LE(std::fabs(s - sv), sv == 0.0 ? 0.0 : std::fabs(std::nextafter(sv, 0.0) - sv)) << v;
        }
    }
}

} // namespace
} // namespace rahmex::test
