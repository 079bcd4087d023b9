/*
 * Checks the model validator by building one small model, changing it in one place and comparing
 * the returned texts word for word in German and English. PruefeModell must report faults that
 * keep a model from being used, while Lastpositionshinweise names load positions the model may
 * keep and says what the calculation does with them. Table rows supply a change and its two
 * expected texts; the parameterized tests build the model first and then apply the change, because
 * the changes address list entries by index. Model and language are global state shared by
 * helpers, rows and tests. The later tests cover several faults at once, the wider scope of the
 * system check, and a model held outside the globals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ModellFixture.h"
#include "rahmex/model/ModellPruefung.h"
#include "rahmex/model/SchleuderbetonWerte.h"

namespace rahmex::test {
namespace {

// What the values mean depends on the type. A line load has its start and end in xa and xe, and xe
// = -1 stands for the bar's end. Wegfeder and Drehfeder carry a zero-based index into FederListe
// in w1 and their position in xa. A Bettung has no positions: there xa and xe are the spring
// indices at its two ends.
TBelastung Last(int lastfall, int typ, double w1, double w2, double xa, double xe)
{
    TBelastung b;
    b.Lastfall = lastfall;
    b.Typ = typ;
    b.Wert1 = w1;
    b.Wert2 = w2;
    b.xAnfg = xa;
    b.xEnde = xe;
    return b;
}

// A small sound model: three nodes, two bars with loads, springs and bedding, a reinforced
// concrete section, two materials, load cases 0 to 2, one history, a combination.
void BaueModell()
{
    // The nodes stand at x = 0, 2 and 4, so both bars are 2 m long. The limits "0 bis 2 m" in the
    // expected texts come from this spacing, so changing it breaks those rows.
    for (int i = 0; i < 3; ++i) KnotenListe.Add().xReal = i * 2.0;
    for (int i = 0; i < 2; ++i) {
        // Bar i joins nodes i and i + 1. Node and bar numbers appear in the texts as stored, so
        // KnE = 3 is reported as node 3, the first one beyond the three nodes 0 to 2.
        TStab& s = NeuerStab(StabListe);
        s.KnA = i;
        s.KnE = i + 1;
        // Section numbers are stored from 0 but reported from 1: QNrE = 1 is reported as
        // cross-section 2, as the list holds one section.
        s.QNrA = s.QNrE = 0;
        s.TypAnf = s.TypEnd = {{1, 1, 1}};
    }
    // The tables address these loads by their place in Last1F, and the texts count them from 1.
    // Inserting or reordering a load therefore shifts both the changes and the expected texts.
    // Without an end of its own (-1) this line load runs to the end of the bar.
    StabListe[0].Last1F.Add(std::make_unique<TBelastung>(Last(1, Lastart::LinienlastGlobalY, -10, 0, 0, -1)));
    // The 1 is the index of the second spring. It is stored as a floating-point value and rounded
    // to the nearest index: 1.4 still means spring 2 and is accepted, while 2 is reported as the
    // missing spring 3.
    StabListe[0].Last1F.Add(std::make_unique<TBelastung>(Last(0, Lastart::Wegfeder, 1, 90, 1.0, 0)));
    StabListe[0].Last1F.Add(std::make_unique<TBelastung>(Last(0, Lastart::Drehfeder, 0, 0, 0.5, 0)));
    // The bedding runs from spring index 0 to spring index 1, that is springs 1 and 2. An xEnde of
    // 7 is therefore reported as the missing spring 8, not as a position beyond the 2 m bar.
    StabListe[1].Last1F.Add(std::make_unique<TBelastung>(Last(0, Lastart::Bettung, 1, 90, 0, 1)));
    StabListe[1].Last1F.Add(std::make_unique<TBelastung>(Last(2, Lastart::Moment, 5, 0, 1.0, 0)));

    // The section refers to its materials by zero-based index, so the loop below must add the
    // concrete first and the steel second. What the helpers and texts call material 2 is
    // BaustoffListe[1], the steel.
    TQuerschnitt& q = QSListe.Add();
    q.Typ = QSTyp::Stahlbeton;
    q.MaterialBeton = 0;
    q.MaterialStahl = 1;
    for (const bool beton : {true, false}) {
        sektra2::TMaterial& m = BaustoffListe.Add();
        m.Beton = beton;
        m.Typ = sektra2::Materialgesetz::Linear;
        m.EModul = beton ? 30000.0 : 200000.0;
    }

    // The load sits on the last node, 2, and in load case 1; both are stored as they are reported.
    KnotenlastListe.Add().KnNr = 2;
    KnotenlastListe[0].Lastfall = 1;
    KnotenlastListe[0].Typ = KnotenlastArt::KraftY;
    // Load case 0 must exist even where no load uses it; without it the validator reports it as
    // missing. Load cases are numbered from 0 in the texts too, so 3 is the first that does not
    // exist.
    for (int i = 0; i < 3; ++i) LastfallListe.Add().Anzeige = i > 0;
    TLFKombi& k = LFKombiListe.Add();
    // The count and the two tables must agree. A count of 3 with tables of two entries is a fault
    // of its own, which gives both table lengths.
    k.SetzeAnzLF(2);
    k.LF = {1, 2};
    k.LF_F = {1.35, 1.5};

    // The order matters: the settings are filled, then taken over into Berechnungsparameter, and
    // the history is then made for the AnzLastschritte found there. The 11 values and 11 flags the
    // history rows expect follow from that count. A row that sets the count itself out of range,
    // to 0 or 32001, expects just that one fault and no second one about the history's length.
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    UebernehmeBerechnungskriterien(Berechnungsparameter, IntEinstellungen, RealEinstellungen);
    StandardLastverlauf(LastverlaufListe.Add(), Berechnungsparameter.AnzLastschritte);

    // The number of points allowed depends on the spring's type. The linear spring may have 0 to
    // 50 pairs of values, so it needs none here; the polygon needs 2 to 50, so it fails with a
    // single one.
    FederListe.Add().FederD = 100; // linear
    TFeder& p = FederListe.Add();  // polygon of three points
    p.Typ = FederTyp::Tabelle;
    p.AnzWerte = 3;
    BeschriftungsListe.Add().AnzPunkte = 2;
}

// A type-5 section with valid packed values in place of the reinforced concrete one.
void MacheTyp5()
{
    // Needs BaueModell first, since it replaces the section already at index 0. Assigning a fresh
    // TQuerschnitt drops the old material indices before PackeSB stores the selection, because
    // type 5 uses the same fields for packed values with another meaning.
    TQuerschnitt& q = QSListe[0];
    q = TQuerschnitt{};
    q.Typ = QSTyp::SchleuderbetonTemp;
    SBAuswahl a;
    a.BetonKlasse = 6;
    a.Lage[1] = {0, 1, 16, 11};
    // Bar sizes 11 here and 6 in layer 2 are accepted, while the rows below that use 12 and 7 are
    // refused, so both layers sit right at the last size allowed.
    a.Lage[2] = {1, 0, 8, 6};
    a.BrandDauer = 6;
    a.Ringe = 8;
    PackeSB(q, a);
}

// Makes material 2 a type-4 law with the given points (strain, stress).
void Tabelle(std::initializer_list<std::pair<double, double>> punkte)
{
    // Acts on the second material, so the texts begin with "Baustoff 2 (Tabelle)". The points are
    // stored in the order given, without sorting, which lets a row pass strains that descend. Only
    // the first pAnz entries are set; a list must not be longer than the 101 points the validator
    // allows.
    sektra2::TMaterial& m = BaustoffListe[1];
    m.Name = "Tabelle";
    m.Typ = sektra2::Materialgesetz::Tabelle;
    m.pAnz = static_cast<int>(punkte.size());
    std::size_t i = 0;
    for (const auto& [x, y] : punkte) {
        m.px[i] = x;
        m.py[i++] = y;
    }
}

// Material 2 becomes an EC2 law of f.c = 38 N/mm², eps.c1 = −2.2 ‰ and modulus e, k as the
// material dialog sets it.
void EC2(double e, bool beton = true)
{
    // `beton` decides which limit of the program the pole of the law is compared with: -3.5 mm/m
    // for concrete, -5 mm/m for steel. With e = 22000 the pole lies at -3.673 mm/m, so the same
    // law passes as concrete and is a fault as steel.
    sektra2::TMaterial& m = BaustoffListe[1];
    m.Name = "C30 EC2";
    m.Typ = sektra2::Materialgesetz::BetonEC2;
    m.Beton = beton;
    m.PEC2[1] = -38000;
    m.PEC2[2] = -2.2;
    m.PEC2[3] = e;
    // The stress is stored 1000 times its value in N/mm² and the strain in ‰, so the two factors
    // of 1000 cancel, as do the two minus signs. For e = 20000 this gives 1.1 · 20000 · 2.2 /
    // 38000 = 1.274.
    m.PEC2[4] = 1.1 * m.PEC2[3] * m.PEC2[2] / m.PEC2[1];
}

// One row of a table. `aendere` is a plain function pointer, so the lambdas cannot capture
// anything and work on the global lists. `name` becomes part of the test's name, where GoogleTest
// accepts only letters, digits and underscores, and no duplicates.
struct Fall {
    const char* name;
    void (*aendere)();
    const char* deutsch; // expected fault, "" for none
    const char* englisch;
};

// Each row with texts must cause exactly one fault; a row with empty texts pins down a value that
// has to stay accepted. Nodes, bars and load cases are reported as stored, but sections,
// materials, springs, histories and the loads themselves count from 1. The history for creep is an
// exception in storage: LVKriechen = 1 already means the first history, whereas LVSchwinden and
// LVVorspannung are zero-based, so there 1 is the missing second one.
const Fall Faelle[] = {
    {"Gesund", [] {}, "", ""},
    {"EndknotenHaengt", [] { StabListe[1].KnE = 3; }, "Stab 1: Endknoten 3 existiert nicht.",
     "Beam 1: end node 3 does not exist."},
    {"AnfangsknotenNegativ", [] { StabListe[0].KnA = -1; }, "Stab 0: Anfangsknoten -1 existiert nicht.",
     "Beam 0: start node -1 does not exist."},
    {"EndquerschnittFehlt", [] { StabListe[1].QNrE = 1; }, "Stab 1: Endquerschnitt 2 existiert nicht.",
     "Beam 1: end cross-section 2 does not exist."},
    {"StablastLastfall", [] { StabListe[0].Last1F[0].Lastfall = 3; },
     "Stab 0, Last 1: Lastfall 3 existiert nicht.", "Beam 0, load 1: load case 3 does not exist."},
    {"WegfederJenseitsDerListe", [] { StabListe[0].Last1F[1].Wert1 = 2; },
     "Stab 0, Last 2: Feder-Nr 3 existiert nicht.", "Beam 0, load 2: spring No 3 does not exist."},
    {"DrehfederNegativ", [] { StabListe[0].Last1F[2].Wert1 = -1; },
     "Stab 0, Last 3: Feder-Nr 0 existiert nicht.", "Beam 0, load 3: spring No 0 does not exist."},
    {"BettungEndeJenseitsDerListe", [] { StabListe[1].Last1F[0].xEnde = 7; },
     "Stab 1, Last 1: Feder-Nr 8 existiert nicht.", "Beam 1, load 1: spring No 8 does not exist."},
    {"BettungAnfangKeineZahl", [] { StabListe[1].Last1F[0].xAnfg = std::nan(""); },
     "Stab 1, Last 1: Feder-Nr ? existiert nicht.", "Beam 1, load 1: spring No ? does not exist."},
    {"FederNrWirdGerundet", [] { StabListe[0].Last1F[1].Wert1 = 1.4; }, "", ""},
    {"KnotenlastKnoten", [] { KnotenlastListe[0].KnNr = 9; }, "Knotenlast 1: Knoten 9 existiert nicht.",
     "Nodal load 1: node 9 does not exist."},
    {"KnotenlastLastfall", [] { KnotenlastListe[0].Lastfall = -1; },
     "Knotenlast 1: Lastfall -1 existiert nicht.", "Nodal load 1: load case -1 does not exist."},
    {"LastfallVerlauf", [] { LastfallListe[1].Lastverlauf = 1; },
     "Lastfall 1: Lastverlauf 2 existiert nicht.", "Load case 1: load history 2 does not exist."},
    {"KombiLastfall", [] { LFKombiListe[0].LF[1] = 4; }, "LFK 1: Lastfall 4 existiert nicht.",
     "LCC 1: load case 4 does not exist."},
    {"KombiTabellen", [] { LFKombiListe[0].AnzLF = 3; },
     "LFK 1: 3 Lastfälle, aber Tabellen mit 2 und 2 Einträgen.",
     "LCC 1: 3 load cases, but tables with 2 and 2 entries."},
    {"VerlaufLaenge", [] { LastverlaufListe[0].Lastschritte.resize(5); },
     "Lastverlauf 1: 5 Laststufenwerte statt 11.", "Load history 1: 5 load-step values instead of 11."},
    {"VerlaufMarken", [] { LastverlaufListe[0].LastschrittF.resize(12); },
     "Lastverlauf 1: 12 Laststufenmarken statt 11.", "Load history 1: 12 load-step flags instead of 11."},
    {"KeineLaststufen", [] { Berechnungsparameter.AnzLastschritte = 0; },
     "Die Anzahl der Laststufen 0 liegt nicht zwischen 1 und 32000.",
     "The number of load steps 0 is not between 1 and 32000."},
    {"ZuVieleLaststufen", [] { Berechnungsparameter.AnzLastschritte = 32001; },
     "Die Anzahl der Laststufen 32001 liegt nicht zwischen 1 und 32000.",
     "The number of load steps 32001 is not between 1 and 32000."},
    {"KeineIterationen", [] { Berechnungsparameter.AnzItLS = 0; },
     "Die Anzahl der Iterationen je Laststufe 0 ist kleiner als 1.",
     "The number of iterations per load step 0 is less than 1."},
    {"KonvergenzNull", [] { Berechnungsparameter.KonvergenzFE1 = 0.0; },
     "Das Berechnungskriterium \"konvergent für Kraft kleiner als\" = 0 ist nicht positiv.",
     "The calculation criterion \"Convergent for Error smaller\" = 0 is not positive."},
    {"DivergenzKeineZahl", [] { Berechnungsparameter.Divergenz = std::nan(""); },
     "Das Berechnungskriterium \"divergent für Kraft größer als\" = NaN ist nicht positiv.",
     "The calculation criterion \"Divergent for Error larger than\" = NaN is not positive."},
    {"SchwindenVerlauf", [] { Berechnungsparameter.LVSchwinden = -1; },
     "Der Lastverlauf 0 für das Schwinden existiert nicht.", "The load history 0 for shrinkage does not exist."},
    {"VorspannungVerlauf", [] { Berechnungsparameter.LVVorspannung = 1; },
     "Der Lastverlauf 2 für die Vorspannung existiert nicht.",
     "The load history 2 for prestress does not exist."},
    {"KriechenErsterVerlauf", [] { Berechnungsparameter.LVKriechen = 1; }, "", ""},
    {"KriechenVerlauf", [] { Berechnungsparameter.LVKriechen = 2; },
     "Der Lastverlauf 2 für das Kriechen existiert nicht.", "The load history 2 for creep does not exist."},
    {"PolygonfederEinPunkt", [] { FederListe[1].AnzWerte = 1; },
     "Feder 2: 1 Wertepaare liegen nicht zwischen 2 und 50.",
     "Spring 2: 1 pairs of values are not between 2 and 50."},
    {"LineareFederZuVieleWerte", [] { FederListe[0].AnzWerte = 51; },
     "Feder 1: 51 Wertepaare liegen nicht zwischen 0 und 50.",
     "Spring 1: 51 pairs of values are not between 0 and 50."},
    {"QuerschnittStahl", [] { QSListe[0].MaterialStahl = 2; }, "Querschnitt 1: Baustoff 3 existiert nicht.",
     "Cross-section 1: material 3 does not exist."},
    {"GrenzzustandZaehlt",
     [] {
         // Slot 34 holds a zero-based material index that counts only while slot 33 is set. With
         // the 1 here, index 5 is reported as material 6; the next row leaves slot 33 alone and
         // expects the same index to be ignored.
         QSListe[0].ExtraVar[33] = 1;
         QSListe[0].ExtraVar[34] = 5;
     },
     "Querschnitt 1: Baustoff 6 existiert nicht.", "Cross-section 1: material 6 does not exist."},
    {"GrenzzustandZaehltNicht", [] { QSListe[0].ExtraVar[34] = 5; }, "", ""},
    {"LinearOhneBaustoff",
     [] {
         // A linear section takes no material from the list, so an index of 9 with two materials
         // is no fault.
         QSListe[0].Typ = QSTyp::Linear;
         QSListe[0].MaterialBeton = 9;
     },
     "", ""},
    {"Typ6GruppeOhneBaustoff",
     [] {
         // In a type-6 section -1 in a group's material slot means the group has no material, so
         // it must not be reported as a missing one.
         QSListe[0].Typ = QSTyp::Schleuderbeton;
         QSListe[0].ExtraVar[16] = -1;
     },
     "", ""},
    {"Typ6GruppeBaustoff",
     [] {
         // Counterpart to the row above: an index of 0 or more is looked up, and 2 is the first
         // beyond the two materials, reported as material 3.
         QSListe[0].Typ = QSTyp::Schleuderbeton;
         QSListe[0].ExtraVar[36] = 2;
     },
     "Querschnitt 1: Baustoff 3 existiert nicht.", "Cross-section 1: material 3 does not exist."},
    {"Typ5Gesund", [] { MacheTyp5(); }, "", ""},
    {"Typ5Ringe",
     [] {
         // TypR packs the fire duration in the thousands and the number of rings in the rest: 6009
         // keeps the duration 6 that MacheTyp5 chose and raises the rings from 8 to 9.
         MacheTyp5();
         QSListe[0].TypR = 6009;
     },
     "Querschnitt 1: 9 Temperaturringe liegen nicht zwischen 1 und 8.",
     "Cross-section 1: 9 temperature rings are not between 1 and 8."},
    {"Typ5Branddauer",
     [] {
         // The reverse of the row before: 7001 carries a permitted ring count of 1, so the
         // duration 7 is the single fault.
         MacheTyp5();
         QSListe[0].TypR = 7001;
     },
     "Querschnitt 1: unbekannte Branddauer 7.", "Cross-section 1: unknown fire duration 7."},
    {"Typ5StabgroesseBetonstahl",
     [] {
         // The bar size is the remainder after the thousands: 16012 keeps the 16 of layer 1 and
         // moves the size from 11 to 12, one past the table.
         MacheTyp5();
         QSListe[0].As1 = 16012;
     },
     "Querschnitt 1: Stabgröße 12 der Lage 1 liegt außerhalb der Tabelle.",
     "Cross-section 1: bar size 12 of layer 1 is outside the table."},
    {"Typ5StabgroesseLitze",
     [] {
         // Layer 2 is packed the same way but has a shorter table: 8007 has size 7, which is
         // refused here although layer 1 accepts 11.
         MacheTyp5();
         QSListe[0].As2 = 8007;
     },
     "Querschnitt 1: Stabgröße 7 der Lage 2 liegt außerhalb der Tabelle.",
     "Cross-section 1: bar size 7 of layer 2 is outside the table."},
    {"Typ5Stahlsorte",
     [] {
         // For type 5 this field is no index into BaustoffListe. The thousands give the steel kind
         // of layer 2, so 2000 is kind 2 there, and the remainder 0 leaves layer 1 without a
         // fault.
         MacheTyp5();
         QSListe[0].MaterialStahl = 2000;
     },
     "Querschnitt 1: unbekannte Stahlsorte 2 der Lage 2.", "Cross-section 1: unknown steel kind 2 of layer 2."},
    {"Typ5Betonklasse",
     [] {
         // Here the field is a concrete class. The expected text names class 7, not a missing
         // material 8, so type 5 must not go through the material lookup of the other sections.
         MacheTyp5();
         QSListe[0].MaterialBeton = 7;
     },
     "Querschnitt 1: unbekannte Betonklasse 7.", "Cross-section 1: unknown concrete class 7."},
    {"Typ5Walzung",
     [] {
         MacheTyp5();
         QSListe[0].ExtraVar[21] = 2;
     },
     "Querschnitt 1: unbekannte Herstellungsart 2 der Lage 1.",
     "Cross-section 1: unknown manufacturing variant 2 of layer 1."},
    {"KnotenlastArt77", [] { KnotenlastListe[0].Typ = 77; }, "Knotenlast 1: unbekannte Lastart 77.",
     "Nodal load 1: unknown load type 77."},
    {"StablastArt99", [] { StabListe[1].Last1F[1].Typ = 99; }, "Stab 1, Last 2: unbekannte Lastart 99.",
     "Beam 1, load 2: unknown load type 99."},
    // Beyond the bar's end, as a node moved after the load was placed leaves it: no fault.
    {"EinzellastHinterDemStab", [] { StabListe[1].Last1F[1].xAnfg = 99; }, "", ""},
    {"LastpositionKeineZahl", [] { StabListe[1].Last1F[1].xAnfg = std::nan(""); },
     "Stab 1, Last 2: die Lastposition x = NaN m liegt nicht auf dem Stab (0 bis 2 m).",
     "Beam 1, load 2: the load position x = NaN m is not on the beam (0 to 2 m)."},
    {"LastpositionUnendlich", [] { StabListe[1].Last1F[1].xAnfg = HUGE_VAL; },
     "Stab 1, Last 2: die Lastposition x = inf m liegt nicht auf dem Stab (0 bis 2 m).",
     "Beam 1, load 2: the load position x = inf m is not on the beam (0 to 2 m)."},
    // Before the bar's start or ending before the start, as older versions stored typed positions:
    // the file opens, named by Lastpositionshinweise (and the end refused by the calculation's check).
    {"FederVorDemStab", [] { StabListe[0].Last1F[1].xAnfg = -0.5; }, "", ""},
    {"LastAmStabende", [] { StabListe[1].Last1F[1].xAnfg = 2.0 + 1e-7; }, "", ""},
    {"LinienlastEndeHinterDemStab", [] { StabListe[0].Last1F[0].xEnde = 3; }, "", ""},
    {"LinienlastEndeUnendlich", [] { StabListe[0].Last1F[0].xEnde = HUGE_VAL; },
     "Stab 0, Last 1: das Lastende x = inf m liegt nicht zwischen Lastanfang und Stabende (0 bis 2 m).",
     "Beam 0, load 1: the load end x = inf m is not between the load start and the beam end (0 to 2 m)."},
    {"LinienlastEndeVorDemAnfang",
     [] {
         // Both positions lie on the 2 m bar, so just their order is unusual. The validator lets
         // it pass; the same values appear in HinterStabenden, where the notice is expected.
         StabListe[0].Last1F[0].xAnfg = 1.5;
         StabListe[0].Last1F[0].xEnde = 0.5;
     },
     "", ""},
    {"LinienlastBisZumEnde", [] { StabListe[0].Last1F[0].xEnde = -1; }, "", ""},
    {"Lagertyp99", [] { KnotenListe[1].Lagertyp = 99; }, "Knoten 1: unbekannter Lagertyp 99.",
     "Node 1: unknown support type 99."},
    {"Stabtyp5", [] { StabListe[1].StabTyp = 5; }, "Stab 1: unbekannter Stabtyp 5.", "Beam 1: unknown beam type 5."},
    {"Verf7", [] { Berechnungsparameter.Verf = 7; },
     "Das Berechnungskriterium \"Bei Bedarf Verfeinerung der Teilung mit Faktor\" = 7 ist größer als 6.",
     "The calculation criterion \"If needed, additional subdivision with Factor\" = 7 is greater than 6."},
    {"MinTeilRiesig", [] { Berechnungsparameter.MinTeil = 2147483647; },
     "Das Berechnungskriterium \"minimale Stabteilung zu Beginn der Rechnung\" = 2147483647 ist größer als 128.",
     "The calculation criterion \"min. Subdivision of Beam at Begin of Calculation\" = 2147483647 is greater than 128."},
    {"MinTeilNullWirdErsetzt", [] { Berechnungsparameter.MinTeil = 0; }, "", ""},
    {"LTeilZuGross", [] { Berechnungsparameter.LTeil = 1000.5; },
     "Das Berechnungskriterium \"max. anfängliche Größe der Stababschnitte\" = 1000,5 m ist größer als 1000 m.",
     "The calculation criterion \"max. Size of Beam-Sub-Elements\" = 1000.5 m is greater than 1000 m."},
    {"ZuVieleIterationen", [] { Berechnungsparameter.AnzItLS = 10001; },
     "Das Berechnungskriterium \"Anzahl der Iterationen pro Laststufe\" = 10001 ist größer als 10000.",
     "The calculation criterion \"Number of Iteration per Loadstep\" = 10001 is greater than 10000."},
    {"ZuVieleStabiterationen", [] { Berechnungsparameter.AnzItUeb = 201; },
     "Das Berechnungskriterium \"maximale Anzahl Stab-Iterationen\" = 201 ist größer als 200.",
     "The calculation criterion \"max. Number of Beam-Iteration\" = 201 is greater than 200."},
    {"StabiterationenUnterDemDialog", [] { Berechnungsparameter.AnzItUeb = 5; }, "", ""},
    {"DivergenzZuGross", [] { Berechnungsparameter.Divergenz = 1e13; },
     "Das Berechnungskriterium \"divergent für Kraft größer als\" = 10000000000000 ist größer als 1000000000000.",
     "The calculation criterion \"Divergent for Error larger than\" = 10000000000000 is greater than 1000000000000."},
    {"VerfeinerungZuGross", [] { Berechnungsparameter.MinTeilnachVerf = 1000.5; },
     "Das Berechnungskriterium \"min. Größe der Abschnitte nach Verfeinerung\" = 1000,5 m ist größer als 1000 m.",
     "The calculation criterion \"min Size of Sub-Elements after Subdivision\" = 1000.5 m is greater than 1000 m."},
    {"KonvergenzUeZuGross", [] { Berechnungsparameter.KonvergenzUe = 2.0; },
     "Das Berechnungskriterium \"konvergent für Abstand kleiner als\" = 2 m ist größer als 1 m.",
     "The calculation criterion \"convergent for Error smaller than\" = 2 m is greater than 1 m."},
    {"TabelleGesund", [] { Tabelle({{-3.5, -20}, {-2, -20}, {0, 0}, {5, 0.5}}); }, "", ""},
    {"TabelleEinPunkt", [] { Tabelle({{0, 0}}); },
     "Baustoff 2 (Tabelle): die Punkttabelle hat 1 Punkte (zulässig sind 2 bis 101).",
     "Material 2 (Tabelle): the point table has 1 points (2 to 101 allowed)."},
    {"TabelleAbsteigend", [] { Tabelle({{-2, -20}, {0, 0}, {-1, 5}}); },
     "Baustoff 2 (Tabelle): die Dehnungen der Punkttabelle steigen bei Punkt 3 nicht an.",
     "Material 2 (Tabelle): the strains of the point table do not ascend at point 3."},
    {"TabelleKeineZahl", [] { Tabelle({{-2, -20}, {0, std::nan("")}}); },
     "Baustoff 2 (Tabelle): Punkt 2 der Punkttabelle ist keine endliche Zahl.",
     "Material 2 (Tabelle): point 2 of the point table is no finite number."},
    {"TabelleSpannungFaelltAufNull", [] { Tabelle({{-3.5, -20}, {-2, 0}, {0, 0}, {5, 1}}); },
     "Baustoff 2 (Tabelle): die Punkttabelle hat keine Anfangssteifigkeit (kein Punkt (0, 0) nach einem Punkt mit "
     "positivem Sekantenmodul).",
     "Material 2 (Tabelle): the point table has no initial stiffness (no point (0, 0) after a point of positive "
     "secant modulus)."},
    {"TabelleOhneNullpunkt", [] { Tabelle({{-2, -20}, {1, 5}}); },
     "Baustoff 2 (Tabelle): die Punkttabelle hat keine Anfangssteifigkeit (kein Punkt (0, 0) nach einem Punkt mit "
     "positivem Sekantenmodul).",
     "Material 2 (Tabelle): the point table has no initial stiffness (no point (0, 0) after a point of positive "
     "secant modulus)."},
    {"EC2Gesund", [] { EC2(33000); }, "", ""},
    // k = 1.274: the denominator 1 + (k − 2)·η vanishes at −2.2 / (2 − k) = −3.029 ‰.
    {"EC2PolVorDerBruchdehnung", [] { EC2(20000); },
     "Baustoff 2 (C30 EC2): der Nenner des Gesetzes nach EC2 wird bei eps = -3,029 mm/m Null, vor der Bruchdehnung "
     "von -3,5 mm/m.",
     "Material 2 (C30 EC2): the denominator of the EC2 law is zero at eps = -3.029 mm/m, before the ultimate strain "
     "of -3.5 mm/m."},
    // k = 1.401, pole at −3.673 ‰: beyond the concrete limit, inside the steel limit of −5 ‰.
    {"EC2PolHinterDerBruchdehnung", [] { EC2(22000); }, "", ""},
    {"EC2PolVorDerStahlgrenze", [] { EC2(22000, false); },
     "Baustoff 2 (C30 EC2): der Nenner des Gesetzes nach EC2 wird bei eps = -3,673 mm/m Null, vor der Bruchdehnung "
     "von -5 mm/m.",
     "Material 2 (C30 EC2): the denominator of the EC2 law is zero at eps = -3.673 mm/m, before the ultimate strain "
     "of -5 mm/m."},
    {"BeschriftungOhnePunkte", [] { BeschriftungsListe[0].AnzPunkte = 0; },
     "Beschriftung 1: 0 Punkte liegen nicht zwischen 1 und 6.",
     "Annotation 1: 0 points are not between 1 and 6."},
    {"BeschriftungSiebenPunkte", [] { BeschriftungsListe[0].AnzPunkte = 7; },
     "Beschriftung 1: 7 Punkte liegen nicht zwischen 1 und 6.",
     "Annotation 1: 7 points are not between 1 and 6."},
};

class Modellpruefung : public ModellTest, public ::testing::WithParamInterface<Fall> {};

// Comparing with a vector of exactly one text also catches follow-up faults: a change that set off
// a second message would fail its row.
TEST_P(Modellpruefung, MeldetGenauDenEinenFehler)
{
    // The model has to stand before the change is applied, because the change reaches into entries
    // such as StabListe[1].Last1F[0]. Both languages are then checked on the same model.
    BaueModell();
    GetParam().aendere();
    for (bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        const std::vector<std::string> fehler = PruefeModell(GlobalesModell());
        const std::string soll = englisch ? GetParam().englisch : GetParam().deutsch;
        // Calling front() on an empty list is avoided, since GoogleTest evaluates the streamed
        // message only when the expectation fails, and then there is at least one fault to show.
        if (soll.empty())
            EXPECT_TRUE(fehler.empty()) << fehler.front();
        else
            EXPECT_EQ(fehler, std::vector<std::string>{soll});
    }
}

// The row's name replaces the running number in the test name, so a failing row can be found and
// run by name.
INSTANTIATE_TEST_SUITE_P(Faelle, Modellpruefung, ::testing::ValuesIn(Faelle),
                         [](const auto& i) { return std::string(i.param.name); });

// Loads beyond their bar's end, as a bar shortened by moving a node leaves them, and loads before
// its start or ending before they start, as older versions stored typed positions: named with what
// the calculation does with them.
const Fall HinterStabenden[] = {
    {"AlleAufIhremStab", [] {}, "", ""},
    {"AmStabendeInDerToleranz", [] { StabListe[1].Last1F[1].xAnfg = 2.0 + 1e-7; }, "", ""},
    {"LinienlastEnde", [] { StabListe[0].Last1F[0].xEnde = 3; },
     "Stab 0, Last 1: das Lastende x = 3 m liegt hinter dem Stabende (2 m); die Berechnung nimmt sie bis zum "
     "Stabende.",
     "Beam 0, load 1: the load end x = 3 m lies beyond the beam end (2 m); the calculation takes it up to the beam end."},
    {"VordehnungEnde",
     [] {
         // Turning the line load into a Vordehnung keeps its start at 0 and shows that both types
         // share the same wording for an end beyond the bar.
         StabListe[0].Last1F[0].Typ = Lastart::Vordehnung;
         StabListe[0].Last1F[0].xEnde = 2.5;
     },
     "Stab 0, Last 1: das Lastende x = 2,5 m liegt hinter dem Stabende (2 m); die Berechnung nimmt sie bis zum "
     "Stabende.",
     "Beam 0, load 1: the load end x = 2.5 m lies beyond the beam end (2 m); the calculation takes it up to the beam "
     "end."},
    {"LinienlastGanzDahinter",
     [] {
         // Start and end both lie beyond the 2 m, yet one notice is expected: a load that is left
         // out altogether needs no further word about its end. The next row gets the same text
         // with the end still at -1, which must not be taken for an end before the start.
         StabListe[0].Last1F[0].xAnfg = 2.5;
         StabListe[0].Last1F[0].xEnde = 3;
     },
     "Stab 0, Last 1: der Lastanfang x = 2,5 m liegt hinter dem Stabende (2 m); die Berechnung lässt sie weg.",
     "Beam 0, load 1: the load start x = 2.5 m lies beyond the beam end (2 m); the calculation leaves it out."},
    {"LinienlastBisZumEndeVonDahinter", [] { StabListe[0].Last1F[0].xAnfg = 2.5; },
     "Stab 0, Last 1: der Lastanfang x = 2,5 m liegt hinter dem Stabende (2 m); die Berechnung lässt sie weg.",
     "Beam 0, load 1: the load start x = 2.5 m lies beyond the beam end (2 m); the calculation leaves it out."},
    {"Wegfeder", [] { StabListe[0].Last1F[1].xAnfg = 2.5; },
     "Stab 0, Last 2: die Lastposition x = 2,5 m liegt hinter dem Stabende (2 m); die Berechnung setzt sie an das "
     "Stabende.",
     "Beam 0, load 2: the load position x = 2.5 m lies beyond the beam end (2 m); the calculation applies it at the "
     "beam end."},
    {"FederVorDemStab", [] { StabListe[0].Last1F[1].xAnfg = -0.5; },
     "Stab 0, Last 2: die Lastposition x = -0,5 m liegt vor dem Stabanfang; die Berechnung setzt sie an den "
     "Stabanfang.",
     "Beam 0, load 2: the load position x = -0.5 m lies before the beam start; the calculation applies it at the "
     "beam start."},
    {"AmStabanfangInDerToleranz", [] { StabListe[0].Last1F[1].xAnfg = -1e-7; }, "", ""},
    {"VordehnungVorDemStab",
     [] {
         // The end is still -1 as well, and there it means the bar's end, not the position x = -1.
         // Hence the notice about the start alone.
         StabListe[0].Last1F[0].Typ = Lastart::Vordehnung;
         StabListe[0].Last1F[0].xAnfg = -1;
     },
     "Stab 0, Last 1: der Lastanfang x = -1 m liegt vor dem Stabanfang; die Berechnung lässt sie am Stabanfang "
     "beginnen.",
     "Beam 0, load 1: the load start x = -1 m lies before the beam start; the calculation starts it at the beam "
     "start."},
    {"LinienlastEndeVorDemAnfang",
     [] {
         // Neither position is off the bar; the notice comes from the order alone. It is the one
         // kind in this table that announces a refusal by the calculation instead of an
         // adjustment.
         StabListe[0].Last1F[0].xAnfg = 1.5;
         StabListe[0].Last1F[0].xEnde = 0.5;
     },
     "Stab 0, Last 1: das Lastende x = 0,5 m liegt vor dem Lastanfang x = 1,5 m; die Berechnung lehnt das Modell ab, "
     "bis die Last berichtigt ist.",
     "Beam 0, load 1: the load end x = 0.5 m lies before the load start x = 1.5 m; the calculation refuses the model "
     "until the load is corrected."},
    // Both beyond the end, the end before the start: the refusal is what counts.
    {"VordehnungDahinterUndVertauscht",
     [] {
         // The positions of LinienlastGanzDahinter the other way round. A start beyond the bar's
         // end would otherwise give the notice that the load is left out, so this row fixes which
         // of the two texts wins.
         StabListe[0].Last1F[0].Typ = Lastart::Vordehnung;
         StabListe[0].Last1F[0].xAnfg = 3;
         StabListe[0].Last1F[0].xEnde = 2.5;
     },
     "Stab 0, Last 1: das Lastende x = 2,5 m liegt vor dem Lastanfang x = 3 m; die Berechnung lehnt das Modell ab, "
     "bis die Last berichtigt ist.",
     "Beam 0, load 1: the load end x = 2.5 m lies before the load start x = 3 m; the calculation refuses the model "
     "until the load is corrected."},
    // Node 2 moved to x = 2.5: bar 1 is 0.5 m long; the bedding's spring laws 1 and 2 are no positions.
    {"StabVerkuerzt", [] { KnotenListe[2].xReal = 2.5; },
     "Stab 1, Last 2: die Lastposition x = 1 m liegt hinter dem Stabende (0,5 m); die Berechnung setzt sie an das "
     "Stabende.",
     "Beam 1, load 2: the load position x = 1 m lies beyond the beam end (0.5 m); the calculation applies it at the "
     "beam end."},
};

// Uses the same row type as Modellpruefung, but the texts are notices here, not faults. Deviations
// of 1e-7 m at either end of the bar give no notice, so rounding in stored positions stays
// unmentioned.
class LastenHinterStabende : public ModellTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(LastenHinterStabende, WerdenMitIhrerWirkungGenannt)
{
    BaueModell();
    GetParam().aendere();
    // Checked for each row before the notices: none of these positions may count as a fault, or a
    // file containing it could no longer be opened.
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty()) << PruefeModell(GlobalesModell()).front();
    for (bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        const std::string soll = englisch ? GetParam().englisch : GetParam().deutsch;
        const std::vector<std::string> texte = Lastpositionshinweise(GlobalesModell());
        // An empty expected text means no notice at all, so it has to become an empty vector and
        // not a vector holding one empty string.
        EXPECT_EQ(texte, soll.empty() ? std::vector<std::string>{} : std::vector<std::string>{soll});
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, LastenHinterStabende, ::testing::ValuesIn(HinterStabenden),
                         [](const auto& i) { return std::string(i.param.name); });

using ModellpruefungGesamt = ModellTest;

// Apart from the criteria and one history the model is empty, and the missing load case must be
// the single fault: having no nodes, bars or sections is not reported.
TEST_F(ModellpruefungGesamt, FehlenderLastfallNull)
{
    // The criteria and the history are filled in so that no out-of-range value among them adds a
    // fault to the one expected.
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    UebernehmeBerechnungskriterien(Berechnungsparameter, IntEinstellungen, RealEinstellungen);
    StandardLastverlauf(LastverlaufListe.Add(), Berechnungsparameter.AnzLastschritte);
    EXPECT_EQ(PruefeModell(GlobalesModell()), std::vector<std::string>{"Der Lastfall 0 fehlt."});
    SpracheEnglisch = true;
    EXPECT_EQ(PruefeModell(GlobalesModell()), std::vector<std::string>{"Load case 0 is missing."});
}

// The nine faults are the missing load case 0, five bar loads (three on bar 0, two on bar 1), one
// nodal load and the two entries of the combination. Adding a load to BaueModell changes this
// number.
TEST_F(ModellpruefungGesamt, FehlenderLastfallNullMitLastenMeldetAlleVerweise)
{
    BaueModell();
    LastfallListe.Clear();
    const std::vector<std::string> fehler = PruefeModell(GlobalesModell());
    // load case 0 missing, then every load and combination entry that names a load case
    ASSERT_EQ(fehler.size(), 9u);
    // The missing load case comes before the references to it, and these begin with the first load
    // of bar 0.
    EXPECT_EQ(fehler.front(), "Der Lastfall 0 fehlt.");
    EXPECT_EQ(fehler[1], "Stab 0, Last 1: Lastfall 1 existiert nicht.");
}

// The values only a calculation needs are the system check's: a file with them still opens, so
// that the user can mend them; with the scope of the system check each is named.
TEST_F(ModellpruefungGesamt, RechenwerteNurImUmfangDerSystempruefung)
{
    BaueModell();
    // For a line load Wert1 is the load's size, which only a calculation needs. For a spring the
    // same field is an index, and a value that is no number would be a fault even without the
    // wider scope.
    StabListe[0].Last1F[0].Wert1 = std::nan("");
    KnotenListe[1].yS = HUGE_VAL;
    QSListe[0].Hoehe = 0.0;   // type 2 without shape code: a rectangle, of no width either
    Berechnungsparameter.AnzItUeb = 0;
    // With the default scope none of the four values may be reported.
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty());
    PruefUmfang umfang;
    umfang.Rechenwerte = true;
    const std::vector<std::string> fehler = PruefeModell(GlobalesModell(), umfang);
    // Four changes give five texts, because the width was not set either. The order is the
    // validator's own, not that of the assignments above: criteria, nodes, bar loads, then
    // sections, with the width before the height.
    EXPECT_EQ(fehler, (std::vector<std::string>{"Das Berechnungskriterium \"maximale Anzahl Stab-Iterationen\" = 0 ist kleiner als 1.",
                                                "Knoten 1: Federkonstante y = inf ist keine endliche Zahl.",
                                                "Stab 0, Last 1: Lastwert = NaN ist keine endliche Zahl.",
                                                "Querschnitt 1 (): Breite = 0 m ist nicht positiv.",
                                                "Querschnitt 1 (): Höhe = 0 m ist nicht positiv."}));
}

// The library prepares the laws of a section with the section's own ultimate strains: the
// system check refuses an EC2 law whose denominator vanishes before them, naming the section,
// the material and the strain of the pole, and one whose stress changes its sign before them
// (at eps = k·eps.c1, always before the pole). f.c = 38 N/mm², eps.c1 = −2.2 ‰,
// k = 1.1·E.c·2.2/38: E.c = 22000 gives k = 1.4011, the sign change at −3.082 ‰ and the pole at
// −2.2 / (2 − k) = −3.673 ‰; E.c = 26000 gives k = 1.6558, −3.643 ‰ and the pole at −6.391 ‰
// (beyond the program's steel limit of −5 ‰); E.c = 33000 gives k = 2.1016, no pole and the
// sign change at −4.623 ‰.
TEST_F(ModellpruefungGesamt, EC2PolVorDerBruchdehnungDesQuerschnitts)
{
    // Hides the Fall of the tables above within this test. `pol` and `bruch` are the strains as
    // the English text prints them, rounded to three decimals, while `grenze` is the number put
    // into the section.
    struct Fall {
        const char* name;
        double e;            // modulus E.c of the law
        bool betonGesetz;    // the law is the section's concrete (else its steel)
        double grenze;       // the section's own limit: eps[1] for concrete, eps[4] for steel
        bool benutzt;        // a bar uses the section
        const char* pol;     // strain of the pole or the sign change; "" for no fault
        const char* bruch;
        bool wechsel = false; // the stress changes its sign before the limit (else the pole is named)
    };
    // The rows move the limit past the two critical strains. With E.c = 22000 these are -3.082 and
    // -3.673: a limit of -3.0 gives no fault, -3.5 names the sign change, and -4.0 takes in both
    // but expects the pole alone. The steel rows use 26000, because the pole of 22000 would
    // already lie before the program's steel limit of -5 and be reported for the material itself.
    const Fall faelle[] = {
        {"Beton_Grenze_vor_Pol", 22000.0, true, -3.5, true, "-3.082", "-3.5", true},
        {"Beton_Grenze_vor_Vorzeichenwechsel", 22000.0, true, -3.0, true, "", ""},
        {"Beton_Grenze_hinter_Pol", 22000.0, true, -4.0, true, "-3.673", "-4"},
        // eps[1] = 0 is repaired to −3.5 as the library repairs it.
        {"Beton_Grenze_0", 22000.0, true, 0.0, true, "-3.082", "-3.5", true},
        {"Beton_unbenutzt", 22000.0, true, -4.0, false, "", ""},
        {"Beton_steif", 33000.0, true, -10.0, true, "-4.623", "-10", true},
        {"Beton_steif_Grenze_vor_Vorzeichenwechsel", 33000.0, true, -4.5, true, "", ""},
        {"Stahl_Grenze_vor_Pol", 26000.0, false, -5.0, true, "-3.643", "-5", true},
        {"Stahl_Grenze_vor_Vorzeichenwechsel", 26000.0, false, -3.6, true, "", ""},
        {"Stahl_Grenze_hinter_Pol", 26000.0, false, -8.0, true, "-6.391", "-8"},
        // eps[4] = 0 takes the negative steel tension limit, as the library repairs it.
        {"Stahl_Grenze_0_aus_Zuggrenze", 26000.0, false, 0.0, true, "-6.391", "-25"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // All rows run inside one test, and BaueModell appends to the lists. Without this reset,
        // index 0 would still be the section and material of the first row.
        SetzeGlobalsZurueck();
        BaueModell();
        TQuerschnitt& q = QSListe[0];
        q.Name = "R 30/50";
        // The wider scope also checks the dimensions, so the section gets a shape, a width and a
        // height; otherwise their faults would join the one expected.
        q.ExtraVar[QSForm::Slot] = QSForm::Rechteck;
        q.Breite = 0.3;
        q.Hoehe = 0.5;
        q.eps[1] = -3.5;
        q.eps[2] = -2.0;
        q.eps[3] = 25.0;
        q.eps[4] = -5.0;
        q.eps[5] = 100.0;
        // Overwrites one of the limits set above, so this must come after them. The 25.0 in eps[3]
        // matters for the row with a steel limit of 0, which then works with -25 and finds the
        // pole at -6.391 before it.
        q.eps[f.betonGesetz ? 1 : 4] = f.grenze;
        // BaueModell gave the section material 0 as its concrete and material 1 as its steel, so
        // the index chooses which role the law plays. The texts print it as nr + 1.
        const int nr = f.betonGesetz ? 0 : 1;
        sektra2::TMaterial& m = BaustoffListe[nr];
        m.Name = "C30 EC2";
        m.Typ = sektra2::Materialgesetz::BetonEC2;
        // Must match the role, since it selects the program's limit for the material check: -3.5
        // or -5 mm/m. The moduli are chosen so that the pole lies beyond that limit, which the
        // expectation below without the wider scope relies on.
        m.Beton = f.betonGesetz;
        m.PEC2[1] = -38000;
        m.PEC2[2] = -2.2;
        m.PEC2[3] = f.e;
        m.PEC2[4] = 1.1 * m.PEC2[3] * m.PEC2[2] / m.PEC2[1];
        // Both bars move to a new linear section at index 1. The first section stays in the list
        // with a limit of -4.0 that is a fault in the row above, and must go unreported because no
        // bar uses it.
        if (!f.benutzt) {
            QSListe.Add().Typ = QSTyp::Linear;
            for (auto& s : StabListe) s->QNrA = s->QNrE = 1;
        }
        // A file with it still opens, so that the limit can be mended.
        EXPECT_TRUE(PruefeModell(GlobalesModell()).empty());
        PruefUmfang umfang;
        umfang.Rechenwerte = true;
        const std::string b = std::to_string(nr + 1);
        // The German line writes the strains with a decimal comma.
        auto komma = [](std::string s) {
            // Applied to the numbers alone, not to the finished sentence, whose closing full stop
            // would become a comma too. A limit such as "-4" passes through unchanged.
            std::replace(s.begin(), s.end(), '.', ',');
            return s;
        };
        // `wechsel` chooses between the sentence about the sign change and the one about the pole.
        // Rows without a fault build this text as well but do not use it.
        const std::string deutsch =
            std::string("Querschnitt 1 (R 30/50): Baustoff ") + b + " (C30 EC2): " +
            (f.wechsel ? std::string("die Spannung des Gesetzes nach EC2 wechselt bei eps = ") + komma(f.pol) +
                             " mm/m das Vorzeichen (positive Spannung im Druckbereich), vor der Bruchdehnung von " +
                             komma(f.bruch) + " mm/m."
                       : std::string("der Nenner des Gesetzes nach EC2 wird bei eps = ") + komma(f.pol) +
                             " mm/m Null, vor der Bruchdehnung von " + komma(f.bruch) + " mm/m.");
        const std::string englisch =
            std::string("Cross-section 1 (R 30/50): material ") + b + " (C30 EC2): " +
            (f.wechsel ? std::string("the stress of the EC2 law changes its sign at eps = ") + f.pol +
                             " mm/m (positive stress in compression), before the ultimate strain of " + f.bruch +
                             " mm/m."
                       : std::string("the denominator of the EC2 law is zero at eps = ") + f.pol +
                             " mm/m, before the ultimate strain of " + f.bruch + " mm/m.");
        for (const bool en : {false, true}) {
            SpracheEnglisch = en;
            const std::vector<std::string> fehler = PruefeModell(GlobalesModell(), umfang);
            // An empty `pol` marks a row without a fault; any other row expects exactly one text,
            // so naming both the sign change and the pole would fail.
            if (*f.pol == '\0')
                EXPECT_TRUE(fehler.empty()) << fehler.front();
            else
                EXPECT_EQ(fehler, std::vector<std::string>{en ? englisch : deutsch});
        }
        // The loop above ends in English; setting German again lets the next row start as the
        // first one did.
        SpracheEnglisch = false;
    }
}

// A law whose pole lies before the program's own limit is named once, with the materials.
TEST_F(ModellpruefungGesamt, EC2PolVorDerProgrammgrenzeNurEinmal)
{
    BaueModell();
    TQuerschnitt& q = QSListe[0];
    q.ExtraVar[QSForm::Slot] = QSForm::Rechteck;
    q.Breite = 0.3;
    q.Hoehe = 0.5;
    // The section's limit of -4.0 lies beyond the program's -3.5, and the pole at -3.029 lies
    // before both, so the section check would have a reason to report it too. The single expected
    // text names the material and the -3.5, which shows that the second report is suppressed.
    q.eps[1] = -4.0;
    sektra2::TMaterial& m = BaustoffListe[0];
    m.Name = "C30 EC2";
    m.Typ = sektra2::Materialgesetz::BetonEC2;
    m.PEC2[1] = -38000;
    m.PEC2[2] = -2.2;
    m.PEC2[3] = 20000;
    m.PEC2[4] = 1.1 * m.PEC2[3] * m.PEC2[2] / m.PEC2[1];
    PruefUmfang umfang;
    umfang.Rechenwerte = true;
    EXPECT_EQ(PruefeModell(GlobalesModell(), umfang),
              std::vector<std::string>{"Baustoff 1 (C30 EC2): der Nenner des Gesetzes nach EC2 wird bei eps = -3,029 "
                                       "mm/m Null, vor der Bruchdehnung von -3,5 mm/m."});
}

// Checking goes on after a fault: both ends of bar 0 and then the load of bar 1 are reported, in
// model order. With its nodes missing, bar 0 has no length to compare positions with, and its
// loads must add no further fault.
TEST_F(ModellpruefungGesamt, JederFehlerEinText)
{
    BaueModell();
    StabListe[0].KnA = 7;
    StabListe[0].KnE = 8;
    StabListe[1].Last1F[0].xEnde = 2;
    const std::vector<std::string> fehler = PruefeModell(GlobalesModell());
    EXPECT_EQ(fehler, (std::vector<std::string>{"Stab 0: Anfangsknoten 7 existiert nicht.",
                                                "Stab 0: Endknoten 8 existiert nicht.",
                                                "Stab 1, Last 1: Feder-Nr 3 existiert nicht."}));
}

// Uses TEST instead of the fixture, because the model lives in a local object and the global lists
// play no part.
TEST(ModellpruefungBezug, PrueftAuchEinenFremdenModellstand)
{
    // The validator works on any set of collections, for instance an undo slot.
    TUndoSchritt s;
    // An undo slot starts without the defaults that BaueModell takes from the settings, so load
    // case 0 and the criteria the validator wants at least 1 or positive are set by hand. The
    // history is made for the same single load step, or its length would be a fault.
    s.Lastfaelle.Add();
    s.Berechnungsparameter.AnzLastschritte = 1;
    s.Berechnungsparameter.AnzItLS = 1;
    s.Berechnungsparameter.MaxVerfeinerung = s.Berechnungsparameter.AnzItUeb = 1;
    s.Berechnungsparameter.KonvergenzUe = s.Berechnungsparameter.KonvergenzFE1 = 1;
    s.Berechnungsparameter.KonvergenzFE2 = s.Berechnungsparameter.Divergenz = 1;
    StandardLastverlauf(s.Lastverlaeufe.Add(), 1);
    TStab& st = NeuerStab(s.Staebe);
    // With one node in the list only node 0 exists, so the end node 1 is the one fault. The
    // section added below is there for the bar to refer to.
    st.KnE = 1;
    s.Knoten.Add();
    s.Querschnitte.Add();
    // The collections are matched by position, so their order here has to follow ModellBezug.
    const ModellBezug m{s.Knoten,        s.Staebe,   s.Querschnitte, s.Knotenlasten,
                        s.Lastfaelle,    s.LFKombis, s.Lastverlaeufe, s.Federn,
                        s.Baustoffe,     s.Beschriftungen, s.Berechnungsparameter};
    EXPECT_EQ(PruefeModell(m), std::vector<std::string>{"Stab 0: Endknoten 1 existiert nicht."});
}

} // namespace
} // namespace rahmex::test
