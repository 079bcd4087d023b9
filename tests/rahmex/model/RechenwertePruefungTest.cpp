// The values the system check refuses before a calculation: sections that cannot be, laws
// the library does not know, absurd magnitudes and EC2 laws that give tension in compression,
// also where a haunch blends two of them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ModellFixture.h"
#include "rahmex/model/ModellPruefung.h"

namespace rahmex::test::rechenwerte {
namespace {

// A sound model: three nodes, two bars on a reinforced-concrete rectangle 0.3 × 0.5 m of linear
// concrete and steel (section 1, "R 30/50"), a line load, a nodal load, load cases 0 and 1.
void BaueRahmen()
{
    for (int i = 0; i < 3; ++i) KnotenListe.Add().xReal = i * 2.0;
    for (int i = 0; i < 2; ++i) {
        TStab& s = NeuerStab(StabListe);
        s.KnA = i;
        s.KnE = i + 1;
        s.TypAnf = s.TypEnd = {{1, 1, 1}};
    }
    auto last = std::make_unique<TBelastung>();
    last->Lastfall = 1;
    last->Typ = Lastart::LinienlastGlobalY;
    last->Wert1 = -10.0;
    last->xEnde = -1.0;
    StabListe[0].Last1F.Add(std::move(last));
    for (const bool beton : {true, false}) {
        sektra2::TMaterial& m = BaustoffListe.Add();
        m.Name = beton ? "Beton" : "Stahl";
        m.Typ = sektra2::Materialgesetz::Linear;
        m.Beton = beton;
        m.EModul = beton ? 30000.0 : 200000.0;
    }
    TQuerschnitt& q = QSListe.Add();
    q.Name = "R 30/50";
    q.Typ = QSTyp::Stahlbeton;
    q.ExtraVar[QSForm::Slot] = QSForm::Rechteck;
    q.Breite = 0.3;
    q.Hoehe = 0.5;
    q.d1 = q.d2 = 0.05;
    q.As1 = q.As2 = 5.0;
    q.TypR = 2;
    q.MaterialBeton = 0;
    q.MaterialStahl = 1;
    q.eps[1] = -3.5;
    q.eps[2] = -2.0;
    q.eps[3] = 25.0;
    q.eps[4] = -5.0;
    q.eps[5] = 100.0;
    TKnotenlast& k = KnotenlastListe.Add();
    k.KnNr = 2;
    k.Lastfall = 1;
    k.Typ = KnotenlastArt::KraftY;
    k.Wert1 = 10.0;
    for (int i = 0; i < 2; ++i) LastfallListe.Add().Anzeige = i > 0;
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    UebernehmeBerechnungskriterien(Berechnungsparameter, IntEinstellungen, RealEinstellungen);
    StandardLastverlauf(LastverlaufListe.Add(), Berechnungsparameter.AnzLastschritte);
}

TQuerschnitt& Q() { return QSListe[0]; }

// Section 1 becomes a design rectangle b × h with two-sided reinforcement.
void Bemessung(double b, double h)
{
    TQuerschnitt& q = Q();
    q.Typ = QSTyp::Bemessung;
    q.Breite = q.Hoehe = 0.0;
    q.ExtraVar[16] = b;
    q.ExtraVar[17] = h;
}

// Material nr becomes an EC2 law of f.c = 30 N/mm² with eps.c1 and k as given.
void EC2(int nr, double epsC1, double k, const std::string& name)
{
    sektra2::TMaterial& m = BaustoffListe[nr];
    m.Name = name;
    m.Typ = sektra2::Materialgesetz::BetonEC2;
    m.PEC2[1] = -30000.0;
    m.PEC2[2] = epsC1;
    m.PEC2[4] = k;
}

// Bar 1 becomes a haunch from section 1 to a copy "R 30/50 b" whose concrete is material 3: the
// EC2 law "C-A" of k = 2, eps.c1 = −1.75 ‰ with the concrete limit −3.4 ‰ at the start, the law
// "C-B" of k = 4, eps.c1 = −2.5 ‰ with the limit grenzeB at the end.
void Voute(double grenzeB)
{
    TQuerschnitt& b = QSListe.Add();
    b = QSListe[0];
    b.Name = "R 30/50 b";
    b.MaterialBeton = 2;
    BaustoffListe.Add() = BaustoffListe[0];
    StabListe[1].QNrE = 1;
    EC2(0, -1.75, 2.0, "C-A");
    EC2(2, -2.5, 4.0, "C-B");
    QSListe[0].eps[1] = -3.4;
    b.eps[1] = grenzeB;
}

// Section 1 becomes a T-beam: flange 1.0 × 0.2 m, web 0.3 × 0.4 m, edge distances d1, d2.
void Plattenbalken(double d1, double d2)
{
    TQuerschnitt& q = Q();
    q.ExtraVar[QSForm::Slot] = QSForm::Plattenbalken;
    q.Breite = 1.0;
    q.Hoehe = 0.2;
    q.ExtraVar[18] = 0.3;
    q.ExtraVar[19] = 0.4;
    q.d1 = d1;
    q.d2 = d2;
}

struct Fall {
    const char* name;
    void (*aendere)();
    // The one expected fault ("" for none); '*' stands for any text (a value whose digits do
    // not matter here).
    const char* deutsch;
    const char* englisch;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// True when text t matches the pattern with '*' wildcards.
bool Passt(const std::string& t, const std::string& muster)
{
    std::size_t pos = 0, von = 0;
    bool erstes = true;
    while (true) {
        const std::size_t stern = muster.find('*', von);
        const std::string stueck = muster.substr(von, stern == std::string::npos ? std::string::npos : stern - von);
        if (stern == std::string::npos)
            return t.size() >= pos + stueck.size() && t.compare(t.size() - stueck.size(), stueck.size(), stueck) == 0;
        const std::size_t f = erstes ? (t.compare(0, stueck.size(), stueck) == 0 ? 0 : std::string::npos)
                                     : t.find(stueck, pos);
        if (f == std::string::npos) return false;
        pos = f + stueck.size();
        von = stern + 1;
        erstes = false;
    }
}

class Rechenwertpruefung : public ModellTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(Rechenwertpruefung, MeldetGenauDenEinenFehler)
{
    BaueRahmen();
    GetParam().aendere();
    PruefUmfang umfang;
    umfang.Rechenwerte = true;
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        const std::vector<std::string> fehler = PruefeModell(GlobalesModell(), umfang);
        const std::string soll = englisch ? GetParam().englisch : GetParam().deutsch;
        std::string alle;
        for (const std::string& f : fehler) alle += f + "\n";
        if (soll.empty()) {
            EXPECT_TRUE(fehler.empty()) << alle;
        } else {
            ASSERT_EQ(fehler.size(), 1u) << alle;
            EXPECT_TRUE(Passt(fehler[0], soll)) << fehler[0] << "\n" << soll;
        }
    }
}

auto Name = [](const auto& i) { return std::string(i.param.name); };

// Reinforced-concrete sections that cannot be, and the ones that can.
const Fall Querschnitte[] = {
    {"Gesund", [] {}, "", ""},
    {"OhneUntereBewehrung", [] { Q().As1 = 0.0; }, "", ""},
    {"RandabstaendeUeberDieHoehe",
     [] { Q().d1 = Q().d2 = 0.3; },
     "Querschnitt 1 (R 30/50): die Randabstände d1 + d2 = 0,6 m sind größer als die Höhe von 0,5 m.",
     "Cross-section 1 (R 30/50): the edge distances d1 + d2 = 0.6 m are greater than the height of 0.5 m."},
    // Both layers at one height: the library moves them apart.
    {"RandabstaendeGleichDerHoehe", [] { Q().d1 = Q().d2 = 0.25; }, "", ""},
    {"RandabstandNegativ", [] { Q().d1 = -0.01; },
     "Querschnitt 1 (R 30/50): Randabstand d1 = -0,01 m liegt nicht zwischen 0 und 100 m.",
     "Cross-section 1 (R 30/50): edge distance d1 = -0.01 m is not between 0 and 100 m."},
    {"HoeheWinzig", [] { Q().Hoehe = 1e-300; },
     "Querschnitt 1 (R 30/50): Höhe = * m liegt nicht zwischen 0,01 und 100 m.",
     "Cross-section 1 (R 30/50): height = * m is not between 0.01 and 100 m."},
    // Too small for ten decimals: written with an exponent, not as 0.
    {"HoeheWinzigMitExponent", [] { Q().Hoehe = 1e-300; },
     "Querschnitt 1 (R 30/50): Höhe = 1e-300 m liegt nicht zwischen 0,01 und 100 m.",
     "Cross-section 1 (R 30/50): height = 1e-300 m is not between 0.01 and 100 m."},
    {"BreiteWinzigMitExponent", [] { Q().Breite = 2.5e-11; },
     "Querschnitt 1 (R 30/50): Breite = 2,5e-11 m liegt nicht zwischen 0,01 und 100 m.",
     "Cross-section 1 (R 30/50): width = 2.5e-11 m is not between 0.01 and 100 m."},
    // A reinforced-concrete section without shape code (every file before version 105) is the
    // rectangle it is built as, its code rounded as the build rounds it.
    {"OhneFormcodeRechteck", [] { Q().ExtraVar[QSForm::Slot] = QSForm::Steifigkeiten; }, "", ""},
    {"FormcodeGerundetNull", [] { Q().ExtraVar[QSForm::Slot] = 0.4; }, "", ""},
    {"OhneFormcodeRandabstaendeUeberDieHoehe",
     [] {
         Q().ExtraVar[QSForm::Slot] = QSForm::Steifigkeiten;
         Q().d1 = Q().d2 = 0.3;
     },
     "Querschnitt 1 (R 30/50): die Randabstände d1 + d2 = 0,6 m sind größer als die Höhe von 0,5 m.",
     "Cross-section 1 (R 30/50): the edge distances d1 + d2 = 0.6 m are greater than the height of 0.5 m."},
    {"FormcodeVier", [] { Q().ExtraVar[QSForm::Slot] = 4.0; },
     "Querschnitt 1 (R 30/50): unbekannte Querschnittsform 4.", "Cross-section 1 (R 30/50): unknown shape 4."},
    {"FormcodeNegativ", [] { Q().ExtraVar[QSForm::Slot] = -1.0; },
     "Querschnitt 1 (R 30/50): unbekannte Querschnittsform -1.", "Cross-section 1 (R 30/50): unknown shape -1."},
    {"BreiteUnterDemMindestmass", [] { Q().Breite = 0.005; },
     "Querschnitt 1 (R 30/50): Breite = 0,005 m liegt nicht zwischen 0,01 und 100 m.",
     "Cross-section 1 (R 30/50): width = 0.005 m is not between 0.01 and 100 m."},
    {"HoeheRiesig", [] { Q().Hoehe = 1e300; },
     "Querschnitt 1 (R 30/50): Höhe = * m liegt nicht zwischen 0,01 und 100 m.",
     "Cross-section 1 (R 30/50): height = * m is not between 0.01 and 100 m."},
    {"AussparungGroesserAlsDerQuerschnitt",
     [] {
         Q().ExtraVar[18] = 0.3;
         Q().ExtraVar[19] = 0.2;
     },
     "Querschnitt 1 (R 30/50): die Aussparung 0,3 x 0,2 m liegt nicht innerhalb des Querschnitts.",
     "Cross-section 1 (R 30/50): the recess 0.3 x 0.2 m is not inside the cross-section."},
    {"AussparungInnen",
     [] {
         Q().ExtraVar[18] = 0.1;
         Q().ExtraVar[19] = 0.2;
     },
     "", ""},
    // Flange 0.2 m and web 0.4 m: the bars lie within 0.6 m.
    {"PlattenbalkenGesund", [] { Plattenbalken(0.3, 0.25); }, "", ""},
    {"PlattenbalkenRandabstaende", [] { Plattenbalken(0.3, 0.35); },
     "Querschnitt 1 (R 30/50): die Randabstände d1 + d2 = 0,65 m sind größer als die Höhe von 0,6 m.",
     "Cross-section 1 (R 30/50): the edge distances d1 + d2 = 0.65 m are greater than the height of 0.6 m."},
    {"RingRandabstandUeberDieWand",
     [] {
         Q().ExtraVar[QSForm::Slot] = QSForm::Kreis;
         Q().ExtraVar[18] = 0.2;
         Q().d1 = 0.15;
     },
     "Querschnitt 1 (R 30/50): der Randabstand d1 = 0,15 m ist größer als die Wanddicke von 0,1 m.",
     "Cross-section 1 (R 30/50): the edge distance d1 = 0.15 m is greater than the wall thickness of 0.1 m."},
    {"RingInnenradiusGleichDemRadius",
     [] {
         Q().ExtraVar[QSForm::Slot] = QSForm::Kreis;
         Q().ExtraVar[18] = 0.3;
     },
     "Querschnitt 1 (R 30/50): der Innenradius 0,3 m ist nicht kleiner als der Radius von 0,3 m.",
     "Cross-section 1 (R 30/50): the inner radius 0.3 m is not less than the radius of 0.3 m."},
    // A design section keeps its shape in ExtraVar[16..19].
    {"BemessungGesund", [] { Bemessung(0.3, 0.5); }, "", ""},
    {"BemessungRandabstaendeUeberDieHoehe",
     [] {
         Bemessung(0.3, 0.5);
         Q().d1 = 0.3;
         Q().d2 = 0.25;
     },
     "Querschnitt 1 (R 30/50): die Randabstände d1 + d2 = 0,55 m sind größer als die Höhe von 0,5 m.",
     "Cross-section 1 (R 30/50): the edge distances d1 + d2 = 0.55 m are greater than the height of 0.5 m."},
    {"BemessungHoeheWinzig", [] { Bemessung(0.3, 1e-300); },
     "Querschnitt 1 (R 30/50): Höhe = * m liegt nicht zwischen 0,01 und 100 m.",
     "Cross-section 1 (R 30/50): height = * m is not between 0.01 and 100 m."},
    // The strains the library builds the section with: the prestrain of the bars, shrinkage and
    // creep, and the prestrain of a group of a spun-concrete section.
    {"VordehnungUnendlich", [] { Q().ExtraVar[7] = HUGE_VAL; },
     "Querschnitt 1 (R 30/50): Vordehnung Eps.V = inf ist keine endliche Zahl.",
     "Cross-section 1 (R 30/50): prestrain Eps.V = inf is not a finite number."},
    {"VordehnungMinusUnendlich", [] { Q().ExtraVar[7] = -HUGE_VAL; },
     "Querschnitt 1 (R 30/50): Vordehnung Eps.V = -inf ist keine endliche Zahl.",
     "Cross-section 1 (R 30/50): prestrain Eps.V = -inf is not a finite number."},
    {"VordehnungRiesig", [] { Q().ExtraVar[7] = 1e300; },
     "Querschnitt 1 (R 30/50): Vordehnung Eps.V = * liegt nicht zwischen -1000000000 und 1000000000.",
     "Cross-section 1 (R 30/50): prestrain Eps.V = * is not between -1000000000 and 1000000000."},
    {"VordehnungSpannstahl", [] { Q().ExtraVar[7] = 6.5; }, "", ""},
    {"SchwinddehnungNaN", [] { Q().ExtraVar[2] = std::nan(""); },
     "Querschnitt 1 (R 30/50): Schwinddehnung Eps.S = NaN ist keine endliche Zahl.",
     "Cross-section 1 (R 30/50): shrinkage strain Eps.S = NaN is not a finite number."},
    {"KriechzahlUnendlich", [] { Q().ExtraVar[3] = HUGE_VAL; },
     "Querschnitt 1 (R 30/50): Kriechzahl phi.eff = inf ist keine endliche Zahl.",
     "Cross-section 1 (R 30/50): creep coefficient phi.eff = inf is not a finite number."},
    {"SchleuderbetonGruppeUnendlich",
     [] {
         Q().Typ = QSTyp::Schleuderbeton;
         Q().ExtraVar[30] = -HUGE_VAL;
     },
     "Querschnitt 1 (R 30/50): Gruppe 2: Vordehnung Eps.V = -inf ist keine endliche Zahl.",
     "Cross-section 1 (R 30/50): group 2: prestrain Eps.V = -inf is not a finite number."},
};

INSTANTIATE_TEST_SUITE_P(Querschnitte, Rechenwertpruefung, ::testing::ValuesIn(Querschnitte), Name);

// Laws the library does not know and magnitudes far beyond any frame.
const Fall Werte[] = {
    {"Gesetz99", [] { BaustoffListe[0].Typ = 99; },
     "Baustoff 1 (Beton): unbekanntes Materialgesetz 99 (1, 2, 4 oder 16), benutzt von Querschnitt 1 (R 30/50).",
     "Material 1 (Beton): unknown material law 99 (1, 2, 4 or 16), used by cross-section 1 (R 30/50)."},
    {"GesetzKeines", [] { BaustoffListe[1].Typ = sektra2::Materialgesetz::Keines; },
     "Baustoff 2 (Stahl): unbekanntes Materialgesetz 0 (1, 2, 4 oder 16), benutzt von Querschnitt 1 (R 30/50).",
     "Material 2 (Stahl): unknown material law 0 (1, 2, 4 or 16), used by cross-section 1 (R 30/50)."},
    {"GesetzPolynom", [] { BaustoffListe[1].Typ = sektra2::Materialgesetz::Polynom; },
     "Baustoff 2 (Stahl): unbekanntes Materialgesetz 8 (1, 2, 4 oder 16), benutzt von Querschnitt 1 (R 30/50).",
     "Material 2 (Stahl): unknown material law 8 (1, 2, 4 or 16), used by cross-section 1 (R 30/50)."},
    {"UnbenutzterBaustoffOhneGesetz", [] { BaustoffListe.Add().Typ = 99; }, "", ""},
    {"KoordinateRiesig", [] { KnotenListe[1].xReal = 1e300; },
     "Knoten 1: x = * liegt nicht zwischen -1000000 und 1000000.",
     "Node 1: x = * is not between -1000000 and 1000000."},
    {"KoordinateUeberDerGrenze", [] { KnotenListe[2].yReal = -1.5e6; },
     "Knoten 2: y = -1500000 liegt nicht zwischen -1000000 und 1000000.",
     "Node 2: y = -1500000 is not between -1000000 and 1000000."},
    {"KoordinateAnDerGrenze", [] { KnotenListe[2].yReal = 1e6; }, "", ""},
    {"KnotenlastRiesig", [] { KnotenlastListe[0].Wert1 = 1e200; },
     "Knotenlast 1: Wert = * liegt nicht zwischen -1000000000 und 1000000000.",
     "Nodal load 1: value = * is not between -1000000000 and 1000000000."},
    {"StablastUeberDerGrenze", [] { StabListe[0].Last1F[0].Wert1 = -2e9; },
     "Stab 0, Last 1: Lastwert = -2000000000 liegt nicht zwischen -1000000000 und 1000000000.",
     "Beam 0, load 1: load value = -2000000000 is not between -1000000000 and 1000000000."},
    // A stretch that ends before it starts, as older versions stored a typed end: the element would
    // turn the load round. Up to the bar end (a negative end) and a point of zero length are sound.
    {"LinienlastEndeVorDemAnfang",
     [] {
         StabListe[0].Last1F[0].xAnfg = 1.5;
         StabListe[0].Last1F[0].xEnde = 0.5;
     },
     "Stab 0, Last 1: das Lastende x = 0,5 m liegt vor dem Lastanfang x = 1,5 m.",
     "Beam 0, load 1: the load end x = 0.5 m lies before the load start x = 1.5 m."},
    {"VordehnungEndeVorDemAnfang",
     [] {
         StabListe[0].Last1F[0].Typ = Lastart::Vordehnung;
         StabListe[0].Last1F[0].xAnfg = 1.0;
         StabListe[0].Last1F[0].xEnde = 0.0;
     },
     "Stab 0, Last 1: das Lastende x = 0 m liegt vor dem Lastanfang x = 1 m.",
     "Beam 0, load 1: the load end x = 0 m lies before the load start x = 1 m."},
    {"LinienlastBisZumStabende", [] { StabListe[0].Last1F[0].xAnfg = 1.5; }, "", ""},
    {"LinienlastOhneLaenge",
     [] {
         StabListe[0].Last1F[0].xAnfg = 1.5;
         StabListe[0].Last1F[0].xEnde = 1.5;
     },
     "", ""},
    // A point load's second position is no end.
    {"EinzellastMitKleinererZweiterPosition",
     [] {
         StabListe[0].Last1F[0].Typ = Lastart::EinzelkraftGlobalY;
         StabListe[0].Last1F[0].xAnfg = 1.5;
         StabListe[0].Last1F[0].xEnde = 0.5;
     },
     "", ""},
    // A rigid support is a spring of 1E16.
    {"StarresLager", [] { KnotenListe[0].yS = 1e16; }, "", ""},
    {"FederkonstanteRiesig", [] { KnotenListe[0].xS = 1e25; },
     "Knoten 0: Federkonstante x = * liegt nicht zwischen * und *.",
     "Node 0: spring constant x = * is not between * and *."},
    {"LastfallfaktorRiesig", [] { LastfallListe[1].RFaktor = 1e7; },
     "Lastfall 1: Faktor = 10000000 liegt nicht zwischen -1000000 und 1000000.",
     "Load case 1: factor = 10000000 is not between -1000000 and 1000000."},
    {"LastverlaufRiesig", [] { LastverlaufListe[0].Lastschritte[2] = 1e250; },
     "Lastverlauf 1: Laststufe 2 = * liegt nicht zwischen -1000000 und 1000000.",
     "Load history 1: load step 2 = * is not between -1000000 and 1000000."},
};

INSTANTIATE_TEST_SUITE_P(Werte, Rechenwertpruefung, ::testing::ValuesIn(Werte), Name);

// EC2 laws: η = eps / eps.c1, the stress f.c·(k·η − η²)/(1 + (k − 2)·η) changes its sign at
// η = k, before its pole at η = 1/(2 − k) (k < 2), and is positive beyond it.
const Fall EC2Gesetze[] = {
    // k = 1.4, eps.c1 = −2.2: sign at −3.08 ‰, pole at −3.667 ‰, beyond the limit of −3.5 ‰.
    {"VorzeichenwechselVorDerGrenze", [] { EC2(0, -2.2, 1.4, "C30"); },
     "Querschnitt 1 (R 30/50): Baustoff 1 (C30): die Spannung des Gesetzes nach EC2 wechselt bei eps = -3,08 mm/m "
     "das Vorzeichen (positive Spannung im Druckbereich), vor der Bruchdehnung von -3,5 mm/m.",
     "Cross-section 1 (R 30/50): material 1 (C30): the stress of the EC2 law changes its sign at eps = -3.08 mm/m "
     "(positive stress in compression), before the ultimate strain of -3.5 mm/m."},
    // k = 1.7: sign at −3.74 ‰.
    {"VorzeichenwechselHinterDerGrenze", [] { EC2(0, -2.2, 1.7, "C30"); }, "", ""},
    {"VorzeichenwechselVorDerStahlgrenze",
     [] {
         EC2(1, -2.2, 1.7, "S EC2");
         BaustoffListe[1].Beton = false;
     },
     "Querschnitt 1 (R 30/50): Baustoff 2 (S EC2): die Spannung des Gesetzes nach EC2 wechselt bei eps = -3,74 mm/m "
     "das Vorzeichen (positive Spannung im Druckbereich), vor der Bruchdehnung von -5 mm/m.",
     "Cross-section 1 (R 30/50): material 2 (S EC2): the stress of the EC2 law changes its sign at eps = -3.74 mm/m "
     "(positive stress in compression), before the ultimate strain of -5 mm/m."},
    // No pole for k ≥ 2, but the sign still changes: k = 3, eps.c1 = −1 at −3 ‰.
    {"OhnePolMitVorzeichenwechsel", [] { EC2(0, -1.0, 3.0, "C30"); },
     "Querschnitt 1 (R 30/50): Baustoff 1 (C30): die Spannung des Gesetzes nach EC2 wechselt bei eps = -3 mm/m "
     "das Vorzeichen (positive Spannung im Druckbereich), vor der Bruchdehnung von -3,5 mm/m.",
     "Cross-section 1 (R 30/50): material 1 (C30): the stress of the EC2 law changes its sign at eps = -3 mm/m "
     "(positive stress in compression), before the ultimate strain of -3.5 mm/m."},
    // End A: k = 2, eps.c1 = −1.75 (sign at −3.5 ‰) with the limit −3.4 ‰; end B: k = 4,
    // eps.c1 = −2.5 (sign at −10 ‰) with −9.5 ‰. Along the bar k·eps.c1 = −(2 + 2x)(1.75 + 0.75x)
    // falls slower than the limit −(3.4 + 6.1x) between x = 0.106 and 0.627: at x = 0.11 the
    // sign changes at −4.068 ‰, before −4.071 ‰.
    {"VouteMitGrenzenVerschiedenerQuerschnitte", [] { Voute(-9.5); },
     "Stab 1, Voute von Querschnitt 1 (R 30/50) zu 2 (R 30/50 b): Baustoff 1 (C-A) gemischt mit 3 (C-B) bei x/L = 0,11: "
     "die Spannung des Gesetzes nach EC2 wechselt bei eps = -4,068 mm/m das Vorzeichen (positive Spannung im "
     "Druckbereich), vor der Bruchdehnung von -4,071 mm/m.",
     "Beam 1, haunch from cross-section 1 (R 30/50) to 2 (R 30/50 b): material 1 (C-A) blended with 3 (C-B) at x/L = "
     "0.11: the stress of the EC2 law changes its sign at eps = -4.068 mm/m (positive stress in compression), before "
     "the ultimate strain of -4.071 mm/m."},
    // With −9.1746 ‰ at end B, k·eps.c1 − eps.u = −0.1 + 0.7746·x − 1.5·x² is positive only
    // between its roots x = 0.257 and 0.2594 (product 0.1/1.5, sum 0.7746/1.5), between two
    // hundredths of the bar: found halfway between the roots (x = 0.7746/3 = 0.2582, where
    // k·eps.c1 = −4.8910009 and eps.u = −4.8910017), its two strains told apart.
    {"VouteMitSchmalemFenster", [] { Voute(-9.1746); },
     "Stab 1, Voute von Querschnitt 1 (R 30/50) zu 2 (R 30/50 b): Baustoff 1 (C-A) gemischt mit 3 (C-B) bei x/L = "
     "0,2582: die Spannung des Gesetzes nach EC2 wechselt bei eps = -4,891001 mm/m das Vorzeichen (positive Spannung "
     "im Druckbereich), vor der Bruchdehnung von -4,891002 mm/m.",
     "Beam 1, haunch from cross-section 1 (R 30/50) to 2 (R 30/50 b): material 1 (C-A) blended with 3 (C-B) at x/L = "
     "0.2582: the stress of the EC2 law changes its sign at eps = -4.891001 mm/m (positive stress in compression), "
     "before the ultimate strain of -4.891002 mm/m."},
    // Just outside: k·eps.c1 − eps.u has no root (−9.17 ‰: 0.77² < 0.6).
    {"VouteOhneFenster", [] { Voute(-9.17); }, "", ""},
    // The same laws with one limit −3.4 ‰: k·|eps.c1| ≥ 3.5 everywhere.
    {"VouteMitGleichenGrenzen", [] { Voute(-3.4); }, "", ""},
};

INSTANTIATE_TEST_SUITE_P(EC2, Rechenwertpruefung, ::testing::ValuesIn(EC2Gesetze), Name);

} // namespace
} // namespace rahmex::test::rechenwerte
