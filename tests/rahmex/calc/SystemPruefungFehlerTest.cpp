// One model per fault that the system check knows, with its message in German and English.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "PruefModell.h"
#include "rahmex/calc/SystemPruefung.h"

namespace rahmex::test {
namespace {

using platform::Knopf::JaNein;
using platform::Knopf::OK;
using platform::MsgTyp;
namespace M = Modell;

// One row of the table below: a model with a single fault and what the user must be shown for it.
// The defaults describe the common case, an error box with an OK button and no scripted answer, so
// a row names the last three members just where its box asks a question.
struct Fall {
    // Becomes the last part of the gtest name, so it must be unique in the table and consist of
    // ASCII letters, digits or underscores; a duplicate or a space would break the registration of
    // the suite.
    const char* name;
    // A plain function pointer, so the lambdas of the table can't capture anything. It runs twice
    // per test, once for each language, and must build the complete model each time. The library
    // argument is there for faults that do not lie in the model but in the building of a section.
    void (*baue)(PruefBibliothek&);
    // Both texts are compared as a whole, including \r\n, indentation and blanks before
    // punctuation. Numbers follow the language as well: 0.6 is expected as 0,6 in German and as
    // 0.6 in English.
    const char* deutsch;
    const char* englisch;
    // Type and buttons are compared on the box whose text matches, not on other boxes that may
    // appear beside it.
    MsgTyp typ = MsgTyp::Fehler;
    unsigned knoepfe = OK;
    int antwort = platform::mrNone; // answer to the box, default when none
};

// Reinforced-concrete rectangle (type 2) on the beam of the frame.
TQuerschnitt& Stahlbeton(const std::string& name, bool nurBeton = false)
{
    // M::Rahmen() has to run before this function, because beam 1 must exist when its section
    // numbers are set at the end.
    TQuerschnitt& q = M::Querschnitt(QSTyp::Stahlbeton, name);
    // Concrete is added before steel. That order is visible in the expected texts, where the
    // concrete is material 1 and the steel material 2.
    q.MaterialBeton = M::Baustoff(true);
    // With nurBeton the reinforcement gets a concrete material too, which gives the section
    // without any steel that the row NurBeton needs.
    q.MaterialStahl = M::Baustoff(nurBeton);
    // Element 15 selects the shape: 1 is the rectangle, 2 the circle, and 7 is used below as a
    // shape that does not exist.
    q.ExtraVar[15] = 1;
    q.Breite = 0.3;
    q.Hoehe = 0.5;
    // Together the edge distances take 0.1 m of the 0.5 m height, so the section is valid until a
    // row changes one of its values.
    q.d1 = q.d2 = 0.05;
    q.As1 = q.As2 = 5.0;
    // The new section is the last in the list. Setting it at both ends puts it to use without
    // making the beam a haunch. The frame brings one section of its own, so this one has index 1
    // and appears as cross-section 2 in the messages.
    StabListe[1].QNrA = StabListe[1].QNrE = QSListe.Count() - 1;
    return q;
}

// Counterpart of Stahlbeton for the other section types: it sets no materials, shape or
// reinforcement. Rows that need more reach the section as QSListe[1], since the frame's own
// section is index 0. Here too the frame must be built first.
void AufDemRiegel(int typ, const std::string& name)
{
    M::Querschnitt(typ, name);
    StabListe[1].QNrA = StabListe[1].QNrE = QSListe.Count() - 1;
}

// The message of the model check with one faulty value.
#define MODELLWERT(de, en)                                                                                       \
    "Das Modell enthält ungültige Verweise, Anzahlen oder Werte:\r\n\r\n   " de                                \
    "\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",                                                      \
        "The model contains invalid references, counts or values:\r\n\r\n   " en                               \
        "\r\n\r\nThe calculation can not be performed!"

// Each row builds the same valid frame and then spoils it. The frame has nodes 0 to 3 and beams 0
// to 2, with columns of 3 m and a beam of 4 m. Messages count nodes and beams from 0 like the
// lists, but cross-sections, materials, springs, loads and load histories from 1. MODELLWERT
// expands to two initialisers, the German and the English text, and so fills both members; it
// suits model check messages with a single line, while rows with other boxes or several lines
// spell their texts out.
const Fall faelle[] = {
    {"StahlbetonHoeheNull", [](PruefBibliothek&) { M::Rahmen(); Stahlbeton("SB").Hoehe = 0.0; },
     MODELLWERT("Querschnitt 2 (SB): Höhe = 0 m ist nicht positiv.", "Cross-section 2 (SB): height = 0 m is not positive.")},
    {"StahlbetonHoeheNegativ", [](PruefBibliothek&) { M::Rahmen(); Stahlbeton("SB").Hoehe = -1.0; },
     MODELLWERT("Querschnitt 2 (SB): Höhe = -1 m ist nicht positiv.", "Cross-section 2 (SB): height = -1 m is not positive.")},
    {"StahlbetonKreisOhneRadius",
     [](PruefBibliothek&) {
         // The frame comes first, as Stahlbeton writes to beam 1.
         M::Rahmen();
         TQuerschnitt& q = Stahlbeton("SB");
         q.ExtraVar[15] = 2;
         // For a circle the width holds the radius, so this zero is what the message reports as
         // radius. If the zero height were reported as well, the box would have a second line and
         // the comparison would fail.
         q.Breite = 0.0;
         q.Hoehe = 0.0; // not used by a circle
     },
     MODELLWERT("Querschnitt 2 (SB): Radius = 0 m ist nicht positiv.", "Cross-section 2 (SB): radius = 0 m is not positive.")},
    {"StahlbetonUnbekannteForm", [](PruefBibliothek&) { M::Rahmen(); Stahlbeton("SB").ExtraVar[15] = 7; },
     MODELLWERT("Querschnitt 2 (SB): unbekannte Querschnittsform 7.", "Cross-section 2 (SB): unknown shape 7.")},
    {"StahlbetonRandabstaendeUeberDieHoehe",
     [](PruefBibliothek&) {
         M::Rahmen();
         TQuerschnitt& q = Stahlbeton("SB");
         // Either distance alone would fit into the height of 0.5 m. It is the sum of 0.3 + 0.3 =
         // 0.6 m that breaks the rule.
         q.d1 = 0.3;
         q.d2 = 0.3;
     },
     MODELLWERT("Querschnitt 2 (SB): die Randabstände d1 + d2 = 0,6 m sind größer als die Höhe von 0,5 m.",
                "Cross-section 2 (SB): the edge distances d1 + d2 = 0.6 m are greater than the height of 0.5 m.")},
    {"StahlbetonHoeheUnterDemMindestmass", [](PruefBibliothek&) { M::Rahmen(); Stahlbeton("SB").Hoehe = 0.001; },
     MODELLWERT("Querschnitt 2 (SB): Höhe = 0,001 m liegt nicht zwischen 0,01 und 100 m.",
                "Cross-section 2 (SB): height = 0.001 m is not between 0.01 and 100 m.")},
    {"UnbekanntesMaterialgesetz",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Stahlbeton returns the section, whose MaterialStahl is the index 1 of the steel just
         // added. The message shows it as material 2 and also names the section that uses it, so
         // the user finds the way from the material back to the model.
         BaustoffListe[Stahlbeton("SB").MaterialStahl].Typ = 99;
     },
     MODELLWERT("Baustoff 2 (Stahl): unbekanntes Materialgesetz 99 (1, 2, 4 oder 16), benutzt von Querschnitt 2 (SB).",
                "Material 2 (Stahl): unknown material law 99 (1, 2, 4 or 16), used by cross-section 2 (SB).")},
    {"KnotenlastUeberDerGrenze",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Five times the bound of 1e9, yet finite, so the range is reported. The same load with
         // an infinite value gets a different text in KnotenlastUnendlich. The number is written
         // out in full here, while 1e300 in StablastRiesig keeps its exponent.
         M::Knotenlast(1, KnotenlastArt::KraftX, 5e9);
     },
     MODELLWERT("Knotenlast 1: Wert = 5000000000 liegt nicht zwischen -1000000000 und 1000000000.",
                "Nodal load 1: value = 5000000000 is not between -1000000000 and 1000000000.")},
    // k = 1.4, eps.c1 = −2.2 ‰: tension from −3.08 ‰ on, the pole only at −3.667 ‰.
    {"EC2ZugImDruckbereich",
     [](PruefBibliothek&) {
         M::Rahmen();
         sektra2::TMaterial& b = BaustoffListe[Stahlbeton("SB").MaterialBeton];
         // The name is set because the message quotes it in brackets behind the material number.
         b.Name = "C30";
         b.Typ = sektra2::Materialgesetz::BetonEC2;
         b.PEC2[1] = -30000.0;
         // The strain at peak stress in per mille, negative for compression. The EC2 stress is
         // proportional to k·n - n² with n = eps / eps.c1, so it returns to zero at n = k, which
         // is eps = 1.4 · -2.2 = -3.08.
         b.PEC2[2] = -2.2;
         // The value is chosen so that the change of sign lies before the ultimate strain of -3.5.
         // The denominator 1 + (k - 2)·n = 1 - 0.6·n vanishes later, at n = 1.667, so a check that
         // looked just for the pole would not notice this material.
         b.PEC2[4] = 1.4;
     },
     MODELLWERT("Querschnitt 2 (SB): Baustoff 1 (C30): die Spannung des Gesetzes nach EC2 wechselt bei eps = -3,08 mm/m "
                "das Vorzeichen (positive Spannung im Druckbereich), vor der Bruchdehnung von -3,5 mm/m.",
                "Cross-section 2 (SB): material 1 (C30): the stress of the EC2 law changes its sign at eps = -3.08 mm/m "
                "(positive stress in compression), before the ultimate strain of -3.5 mm/m.")},
    {"BewehrungNaN", [](PruefBibliothek&) { M::Rahmen(); Stahlbeton("SB").As1 = std::nan(""); },
     MODELLWERT("Querschnitt 2 (SB): Bewehrung As1 = NaN cm² ist negativ oder keine Zahl.",
                "Cross-section 2 (SB): reinforcement As1 = NaN cm² is negative or not a number.")},
    {"BewehrungNegativ", [](PruefBibliothek&) { M::Rahmen(); Stahlbeton("SB").As2 = -5.0; },
     MODELLWERT("Querschnitt 2 (SB): Bewehrung As2 = -5 cm² ist negativ oder keine Zahl.",
                "Cross-section 2 (SB): reinforcement As2 = -5 cm² is negative or not a number.")},
    {"UnbekannteBewehrungsanordnung", [](PruefBibliothek&) { M::Rahmen(); Stahlbeton("SB").TypR = 3; },
     MODELLWERT("Querschnitt 2 (SB): unbekannte Bewehrungsanordnung 3 (R1 = 1, R2 = 2 oder R4 = 4).",
                "Cross-section 2 (SB): unknown reinforcement arrangement 3 (R1 = 1, R2 = 2 or R4 = 4).")},
    {"VordehnungUnendlich", [](PruefBibliothek&) { M::Rahmen(); Stahlbeton("SB").ExtraVar[7] = -HUGE_VAL; },
     MODELLWERT("Querschnitt 2 (SB): Vordehnung Eps.V = -inf ist keine endliche Zahl.",
                "Cross-section 2 (SB): prestrain Eps.V = -inf is not a finite number.")},
    {"StablastNaN",
     [](PruefBibliothek&) {
         M::Rahmen();
         // NaN compares false with any bound, so a test of the form "below minimum or above
         // maximum" would let it pass. The expected text shows that it must be recognised as not
         // finite instead.
         M::Last(StabListe[1], Lastart::LinienlastGlobalY, std::nan(""), 0.0, 0.0, -1.0);
     },
     MODELLWERT("Stab 1, Last 1: Lastwert = NaN ist keine endliche Zahl.",
                "Beam 1, load 1: load value = NaN is not a finite number.")},
    {"KnotenlastUnendlich",
     [](PruefBibliothek&) {
         M::Rahmen();
         // HUGE_VAL is infinity with IEEE numbers. It must be reported as not finite, although it
         // also lies above the upper bound of 1e9 that KnotenlastUeberDerGrenze tests.
         M::Knotenlast(1, KnotenlastArt::KraftX, HUGE_VAL);
     },
     MODELLWERT("Knotenlast 1: Wert = inf ist keine endliche Zahl.", "Nodal load 1: value = inf is not a finite number.")},
    {"AuflagerwinkelNaN", [](PruefBibliothek&) { M::Rahmen(); KnotenListe[0].alpha = std::nan(""); },
     MODELLWERT("Knoten 0: Auflagerwinkel alpha = NaN ist keine endliche Zahl.",
                "Node 0: support angle alpha = NaN is not a finite number.")},
    {"FederkonstanteUnendlich", [](PruefBibliothek&) { M::Rahmen(); KnotenListe[3].rS = -HUGE_VAL; },
     MODELLWERT("Knoten 3: Drehfederkonstante = -inf ist keine endliche Zahl.",
                "Node 3: rotational spring constant = -inf is not a finite number.")},
    {"FedergesetzNaN",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The row attaches the spring law to no node and no beam. It is reported all the same, so
         // the check goes through the list of laws and not just through those in use.
         FederListe.Add().FederZ = std::nan("");
     },
     MODELLWERT("Feder 1: Federkonstante Zug = NaN ist keine endliche Zahl.",
                "Spring 1: constant under tension = NaN is not a finite number.")},
    {"LastverlaufNaN", [](PruefBibliothek&) { M::Rahmen(); LastverlaufListe[0].Lastschritte[3] = std::nan(""); },
     MODELLWERT("Lastverlauf 1: Laststufe 3 = NaN ist keine endliche Zahl.",
                "Load history 1: load step 3 = NaN is not a finite number.")},
    {"AnzItUebNull", [](PruefBibliothek&) { M::Rahmen(); Berechnungsparameter.AnzItUeb = 0; },
     MODELLWERT("Das Berechnungskriterium \"maximale Anzahl Stab-Iterationen\" = 0 ist kleiner als 1.",
                "The calculation criterion \"max. Number of Beam-Iteration\" = 0 is less than 1.")},
    {"ParabelRechteckOhneModul",
     [](PruefBibliothek&) {
         M::Rahmen();
         sektra2::TMaterial& b = BaustoffListe[Stahlbeton("SB").MaterialBeton];
         b.Name = "C-PR";
         b.Typ = sektra2::Materialgesetz::ParabelRechteck;
         // Stresses are stored with a factor of 1000 to the displayed unit: -20000 here is shown
         // as -20 N/mm².
         b.PRL[1] = -20000.0;
         // The initial slope of the parabola is n · stress / strain, here 2 · -20 / 0. Without a
         // strain at yielding there is no modulus of elasticity, and the message lists all three
         // values because they act together.
         b.PRL[2] = 0.0;
         b.PRL[3] = 2.0;
     },
     MODELLWERT("Baustoff 1 (C-PR): Parabel-Rechteck-Gesetz, Druck: \"Spannung bei Erreichen der Fließgrenze\" = "
                "-20 N/mm², \"Dehnung bei Erreichen der Fließgrenze\" = 0 mm/m, \"Exponent n (bestimmt die Völligkeit "
                "der Parabel)\" = 2 ergibt keinen E-Modul.",
                "Material 1 (C-PR): parabola-rectangle law, compression: \"Stress at the beginning of yielding\" = "
                "-20 N/mm², \"Strain at the beginning of yielding\" = 0 mm/m, \"Exponent n (defines shape of "
                "parabola)\" = 2 gives no modulus of elasticity.")},
    {"QuerschnittsdateiMitPfad",
     [](PruefBibliothek&) {
         M::Rahmen();
         AufDemRiegel(QSTyp::Sektra2Datei, "Datei");
         // The name contains folders, and a section file may be given by its plain name in the
         // data folder only. The expected text is that of the model check, not the "does not
         // exist" of QuerschnittsdateiFehlt, so the form of the name is judged and not the
         // presence of a file.
         QSListe[1].Sektra2Name = "../../etc/passwd";
     },
     MODELLWERT("Querschnitt 2 (Datei): der Dateiname \"../../etc/passwd\" ist kein reiner Dateiname im Datenverzeichnis.",
                "Cross-section 2 (Datei): the file name \"../../etc/passwd\" is not a plain file name in the data folder.")},
    {"UngueltigerKnoten",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The frame ends at node 3, so index 9 points to nothing. Start node and sections of the
         // beam stay valid and add no further line.
         StabListe[0].KnE = 9;
     },
     "Das Modell enthält ungültige Verweise, Anzahlen oder Werte:\r\n\r\n   Stab 0: Endknoten 9 existiert nicht.\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The model contains invalid references, counts or values:\r\n\r\n   Beam 0: end node 9 does not exist.\r\n\r\n"
     "The calculation can not be performed!"},
    {"FehlendeBaustoffe",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Stahlbeton would supply valid materials, so the section is made directly. The row gives
         // it to no beam, and its references are checked nevertheless.
         TQuerschnitt& q = M::Querschnitt(QSTyp::Stahlbeton, "SB");
         // Indices 3 and 4 are expected as materials 4 and 5. Both faults stand in one box, which
         // shows that the model check collects its findings before it reports them.
         q.MaterialBeton = 3;
         q.MaterialStahl = 4;
     },
     "Das Modell enthält ungültige Verweise, Anzahlen oder Werte:\r\n\r\n   Querschnitt 2: Baustoff 4 existiert nicht.\r\n"
     "   Querschnitt 2: Baustoff 5 existiert nicht.\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The model contains invalid references, counts or values:\r\n\r\n   Cross-section 2: material 4 does not exist.\r\n"
     "   Cross-section 2: material 5 does not exist.\r\n\r\nThe calculation can not be performed!"},
    {"FedergesetzMitEinemPunkt",
     [](PruefBibliothek&) {
         M::Rahmen();
         TFeder& f = FederListe.Add();
         f.Typ = FederTyp::Tabelle;
         // One point defines no line, so a tabulated law needs at least two pairs. The upper end
         // of the range is 50.
         f.AnzWerte = 1;
     },
     "Das Modell enthält ungültige Verweise, Anzahlen oder Werte:\r\n\r\n"
     "   Feder 1: 1 Wertepaare liegen nicht zwischen 2 und 50.\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The model contains invalid references, counts or values:\r\n\r\n"
     "   Spring 1: 1 pairs of values are not between 2 and 50.\r\n\r\nThe calculation can not be performed!"},
    {"MinTeilOhneObergrenze",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The largest 32-bit int, far above the bound of 128. Too large a value is reported by
         // the model check, while too small a value of the same parameter appears in the box about
         // subdivision, see NegativeMindestteilung.
         Berechnungsparameter.MinTeil = 2147483647;
     },
     "Das Modell enthält ungültige Verweise, Anzahlen oder Werte:\r\n\r\n"
     "   Das Berechnungskriterium \"minimale Stabteilung zu Beginn der Rechnung\" = 2147483647 ist größer als 128.\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The model contains invalid references, counts or values:\r\n\r\n"
     "   The calculation criterion \"min. Subdivision of Beam at Begin of Calculation\" = 2147483647 is greater than 128.\r\n\r\n"
     "The calculation can not be performed!"},
    {"TabelleMitFallenderDehnung",
     [](PruefBibliothek&) {
         M::Rahmen();
         TQuerschnitt& q = Stahlbeton("SB");
         sektra2::TMaterial& b = BaustoffListe[q.MaterialBeton];
         b.Name = "C-Tabelle";
         b.Typ = sektra2::Materialgesetz::Tabelle;
         // The count has to agree with the length of both lists below.
         b.pAnz = 3;
         // The step from -2 to 0 ascends, the one from 0 to -1 does not. The message names the
         // later point of the pair, counted from 1, hence point 3.
         b.px = {-2.0, 0.0, -1.0};
         b.py = {-20.0, 0.0, 5.0};
     },
     "Das Modell enthält ungültige Verweise, Anzahlen oder Werte:\r\n\r\n"
     "   Baustoff 1 (C-Tabelle): die Dehnungen der Punkttabelle steigen bei Punkt 3 nicht an.\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The model contains invalid references, counts or values:\r\n\r\n"
     "   Material 1 (C-Tabelle): the strains of the point table do not ascend at point 3.\r\n\r\n"
     "The calculation can not be performed!"},
    {"AnfangsgroesseZuKlein",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Half of the smallest permitted segment size. The unit and the bound in the text belong
         // to the box about subdivision, which is separate from the model check.
         Berechnungsparameter.LTeil = 0.0005;
     },
     "Die Stäbe können mit diesen Berechnungsparametern nicht unterteilt werden:\r\n\r\n"
     "    max. anfängliche Größe der Stababschnitte = 0,0005 m (mindestens 0,001)\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The beams can not be subdivided with these calculation parameters:\r\n\r\n"
     "    max. Size of Beam-Sub-Elements = 0.0005 m (at least 0.001)\r\n\r\n"
     "The calculation can not be performed!"},
    // A segment size far below the bound is named as it is, and no count of segments is made from it.
    {"AnfangsgroesseWinzig",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Dividing the 4 m beam by this size would give 4e300 segments, which no integer type can
         // hold. The bound therefore has to be tested before a count is formed.
         Berechnungsparameter.LTeil = 1e-300;
     },
     "Die Stäbe können mit diesen Berechnungsparametern nicht unterteilt werden:\r\n\r\n"
     "    max. anfängliche Größe der Stababschnitte = 1e-300 m (mindestens 0,001)\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The beams can not be subdivided with these calculation parameters:\r\n\r\n"
     "    max. Size of Beam-Sub-Elements = 1e-300 m (at least 0.001)\r\n\r\n"
     "The calculation can not be performed!"},
    {"AnfangsgroesseNaN",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Expected in the same box as a size that is too small, unlike the infinite size further
         // down, which the model check reports as greater than 1000 m. A plain "smaller than
         // 0.001" would be false for NaN.
         Berechnungsparameter.LTeil = std::nan("");
     },
     "Die Stäbe können mit diesen Berechnungsparametern nicht unterteilt werden:\r\n\r\n"
     "    max. anfängliche Größe der Stababschnitte = NaN m (mindestens 0,001)\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The beams can not be subdivided with these calculation parameters:\r\n\r\n"
     "    max. Size of Beam-Sub-Elements = NaN m (at least 0.001)\r\n\r\n"
     "The calculation can not be performed!"},
    {"AnfangsgroesseUnendlich", [](PruefBibliothek&) { M::Rahmen(); Berechnungsparameter.LTeil = HUGE_VAL; },
     MODELLWERT("Das Berechnungskriterium \"max. anfängliche Größe der Stababschnitte\" = inf m ist größer als 1000 m.",
                "The calculation criterion \"max. Size of Beam-Sub-Elements\" = inf m is greater than 1000 m.")},
    {"KonvergenzgrenzeNaN", [](PruefBibliothek&) { M::Rahmen(); Berechnungsparameter.KonvergenzUe = std::nan(""); },
     MODELLWERT("Das Berechnungskriterium \"konvergent für Abstand kleiner als\" = NaN m ist nicht positiv.",
                "The calculation criterion \"convergent for Error smaller than\" = NaN m is not positive.")},
    {"KraftgrenzeWinzigNegativ",
     [](PruefBibliothek&) { M::Rahmen(); Berechnungsparameter.KonvergenzFE1 = -1e-300; },
     MODELLWERT("Das Berechnungskriterium \"konvergent für Kraft kleiner als\" = -1e-300 ist nicht positiv.",
                "The calculation criterion \"Convergent for Error smaller\" = -1e-300 is not positive.")},
    {"StablastRiesig",
     [](PruefBibliothek&) {
         // The frame is built first because the load goes to its beam 1.
         M::Rahmen();
         // Finite, so the text is that of the range and not of the infinite value. The number must
         // come out as 1e300 and not as a row of three hundred digits.
         M::Last(StabListe[1], Lastart::LinienlastGlobalY, 1e300, 0.0, 0.0, -1.0);
     },
     MODELLWERT("Stab 1, Last 1: Lastwert = 1e300 liegt nicht zwischen -1000000000 und 1000000000.",
                "Beam 1, load 1: load value = 1e300 is not between -1000000000 and 1000000000.")},
    // A frame of 450 km columns and a 600 km beam lies inside the coordinate bound, but its bars
    // would start with 900000 and 1200000 sub-steps of 0.5 m each.
    {"RahmenRiesig",
     [](PruefBibliothek&) {
         M::Rahmen();
         for (auto& k : KnotenListe) {
             // Both coordinates are scaled alike, so the columns grow from 3 m to 450000 m and the
             // beam from 4 m to 600000 m. With segments of 0.5 m that makes 900000 and 1200000.
             // All three beams exceed 5000 and are listed in one box.
             k->xReal *= 150000.0;
             k->yReal *= 150000.0;
         }
     },
     "Folgende Stäbe haben mehr als 5000 Stababschnitte:\r\n\r\n"
     "    Stab 0: L = 450000 m, 900000 Abschnitte von höchstens 0,5 m\r\n"
     "    Stab 1: L = 600000 m, 1200000 Abschnitte von höchstens 0,5 m\r\n"
     "    Stab 2: L = 450000 m, 900000 Abschnitte von höchstens 0,5 m\r\n\r\n"
     "Bitte vergrößern Sie \"max. anfängliche Größe der Stababschnitte\" in den Berechnungskriterien.\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The following beams have more than 5000 segments:\r\n\r\n"
     "    beam 0: L = 450000 m, 900000 segments of at most 0.5 m\r\n"
     "    beam 1: L = 600000 m, 1200000 segments of at most 0.5 m\r\n"
     "    beam 2: L = 450000 m, 900000 segments of at most 0.5 m\r\n\r\n"
     "Please enlarge \"max. Size of Beam-Sub-Elements\" in the calculation criteria.\r\n\r\n"
     "The calculation can not be performed!"},
    // The 4 m beam as a haunch in segments of 1 mm, refined eight times at once: 32000.
    {"VouteInFeinenAbschnitten",
     [](PruefBibliothek&) {
         M::Rahmen();
         // A second linear section at the end alone makes the beam a haunch. It is of the same
         // type as the one at the start, so the rule against mixed types is not touched.
         StabListe[1].QNrE = M::Linear(2e4);
         // Exactly the smallest size allowed, so the box about subdivision stays away. The 3 m
         // columns get 3000 segments, remain below 5000 and are not listed.
         Berechnungsparameter.LTeil = 0.001;
         // The beam alone would have 4 / 0.001 = 4000 segments and pass. The factor for haunches
         // turns them into 32000, so the row fails if the check leaves the factor out.
         Berechnungsparameter.VouteTeil = 8;
     },
     "Folgende Stäbe haben mehr als 5000 Stababschnitte:\r\n\r\n"
     "    Stab 1: L = 4 m, 32000 Abschnitte von höchstens 0,001 m\r\n\r\n"
     "Bitte vergrößern Sie \"max. anfängliche Größe der Stababschnitte\" in den Berechnungskriterien.\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The following beams have more than 5000 segments:\r\n\r\n"
     "    beam 1: L = 4 m, 32000 segments of at most 0.001 m\r\n\r\n"
     "Please enlarge \"max. Size of Beam-Sub-Elements\" in the calculation criteria.\r\n\r\n"
     "The calculation can not be performed!"},
    {"KeineTeilung",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The frame has no haunch here, but the factor is checked regardless of whether a beam
         // uses it.
         Berechnungsparameter.VouteTeil = 0;
     },
     "Die Stäbe können mit diesen Berechnungsparametern nicht unterteilt werden:\r\n\r\n"
     "    Bei Voutung:  Sofortige Verfeinerung mit Faktor = 0 (mindestens 1)\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The beams can not be subdivided with these calculation parameters:\r\n\r\n"
     "    Haunch: additional Subdivision with Factor = 0 (at least 1)\r\n\r\nThe calculation can not be performed!"},
    {"NegativeVerfeinerung",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Zero is permitted for this factor, in contrast to the neighbouring parameters with a
         // minimum of 1, so the first faulty integer is -1.
         Berechnungsparameter.Verf = -1;
     },
     "Die Stäbe können mit diesen Berechnungsparametern nicht unterteilt werden:\r\n\r\n"
     "    Bei Bedarf Verfeinerung der Teilung mit Faktor = -1 (mindestens 0)\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The beams can not be subdivided with these calculation parameters:\r\n\r\n"
     "    If needed, additional subdivision with Factor = -1 (at least 0)\r\n\r\nThe calculation can not be performed!"},
    {"SteigungNull",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The message shows this parameter under the label "m" of the formula.
         Berechnungsparameter.Steigung = 0;
     },
     "Die Stäbe können mit diesen Berechnungsparametern nicht unterteilt werden:\r\n\r\n"
     "    Formel: m = 0 (mindestens 1)\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The beams can not be subdivided with these calculation parameters:\r\n\r\n"
     "    Formula: m = 0 (at least 1)\r\n\r\nThe calculation can not be performed!"},
    {"NegativeMindestteilung",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The lower bound of MinTeil belongs to the box about subdivision; the upper bound is
         // tested in MinTeilOhneObergrenze with another text.
         Berechnungsparameter.MinTeil = -3;
     },
     "Die Stäbe können mit diesen Berechnungsparametern nicht unterteilt werden:\r\n\r\n"
     "    minimale Stabteilung zu Beginn der Rechnung = -3 (mindestens 1)\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The beams can not be subdivided with these calculation parameters:\r\n\r\n"
     "    min. Subdivision of Beam at Begin of Calculation = -3 (at least 1)\r\n\r\nThe calculation can not be performed!"},
    {"FreierKnoten",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The new node gets index 4 and no beam, so nothing holds it in x, y or phi and all three
         // appear in brackets. The box offers to select the nodes, hence the Yes and No buttons.
         M::Knoten(9, 9);
     },
     "Das System enthält Knoten, bei denen mindestens ein Freiheitsgrad (x/y/phi)\r\nnicht festgehalten ist. "
     "Die Berechnung kann daher nicht durchgeführt werden.\r\n\r\n   Knoten 4 ( x / y / phi )\r\n\r\n"
     "Sollen diese Knoten markiert werden?",
     "The system contains nodes wich are not supported at least at one DOF (degree of freedom).\r\n"
     "Therefore the calculation is stopped.\r\n\r\n   Node 4 ( x / y / phi )\r\n\r\nSelect the respective nodes?",
     MsgTyp::Fehler, JaNein},
    {"GedrehtesAuflagerMitBreite",
     [](PruefBibliothek&) {
         M::Rahmen();
         KnotenListe[3].alpha = 30.0;
         // The width is set along with the angle because the message objects to the combination of
         // the two at one support.
         KnotenListe[3].ABreiteX = 0.2;
     },
     "Knoten 3 besitzt ein gedrehtes Auflager, an dem eine Auflagerbreite berücksichtigt\r\n"
     "werden soll. Dies ist in der vorliegenden Version nicht möglich!",
     "Node(s) 3 is/are defined with a rotated support and a support-width.\r\n"
     "In the current Rahmex-version this is not implemented !"},
    {"StabOhneQuerschnitt",
     [](PruefBibliothek&) {
         M::Rahmen();
         // -1 stands for "no section" and leads to a box of its own, not to the one about invalid
         // references. The start keeps its section, so one missing end is enough.
         StabListe[1].QNrE = -1;
     },
     "Berechnung kann nicht durchgeführt werden,\r\nda folgenden Stäben kein Querschnitt zugehordnet ist:\r\n\r\n"
     "         1\r\n\r\nSollen die Stäbe markiert werden?",
     "Calculation can not start, because a cross-section\r\nis not defined for the following beams:\r\n\r\n"
     "         1\r\n\r\nDo you want to select these beams ?",
     MsgTyp::Fehler, JaNein},
    {"StabDerLaengeNull",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The beam starts and ends at node 1. It is appended behind the three of the frame and
         // therefore reported as beam 3.
         M::Stab(1, 1, 0);
     },
     "Folgende Stäbe haben die Länge null, da Anfangs- und Endknoten zusammenfallen:\r\n\r\n         3\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The following beams have zero length, because start and end node coincide:\r\n\r\n         3\r\n\r\n"
     "The calculation can not be performed!"},
    {"DoppelteLasten",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Two identical rounds give the beam and the node one repeated load each. Both findings
         // are expected in a single box, beams before nodes. This box is a question and not an
         // error, so the row scripts the answer No, and CheckSystem must then return false.
         for (int i = 0; i < 2; ++i) {
             M::Last(StabListe[1], Lastart::LinienlastLokalY, 5.0, 0.5, 0.0, -1.0);
             M::Knotenlast(1, KnotenlastArt::KraftX, 2.5);
         }
     },
     "Folgende Lasten wurden im gleichen Lastfall mehrfach aufgebracht:\r\nStab 1\r\n"
     "   Lastfall 1   Linienlast f = 5 kN/m  fS = 0,5 kN/m/m\r\n\r\n"
     "Knoten 1    Lastfall 1   Kraft in x-Richtung   F.x = 2,5 kN\r\n\r\n"
     "Soll die Berechnung trotzdem durchgeführt werden?",
     "Following loads were defined several times in the same loadcase:\r\nBeam 1\r\n"
     "   Loadcase 1   line load  f = 5 kN/m  fS = 0.5 kN/m/m\r\n\r\n"
     "Node 1    Loadcase 1   Load in x-direction   F.x = 2.5 kN\r\n\r\nNevertheless start calculation?",
     MsgTyp::Information, JaNein, platform::mrNo},
    {"FachwerkstabMitLast",
     [](PruefBibliothek&) {
         M::Rahmen();
         StabListe[1].StabTyp = StabArt::NurZug;
         // The load is the fault here. The beam keeps the linear section of the frame at both
         // ends, so the rules about haunches and non-linear sections for such beams stay out of
         // play.
         M::Last(StabListe[1], Lastart::LinienlastLokalY, 5.0, 0.0, 0.0, -1.0);
     },
     "Für Druck- und Zugstäbe darf keine Belastung, keine Feder sowie keine elastische Bettung aufgebracht werden.\r\n"
     "Ausschließlich eine Vordehnung (z.B. Vorspannung bei Spanngliedern) auf gesamter Stablänge darf aufgebracht "
     "werden\r\n\r\nFolgende Stäbe müssen daher geändert werden:\r\n\r\n          1",
     "Truss-beams for tension / compression only must be defined without any external load, spring or elastic "
     "bedding. As an exception a pre-strain may be defined (e.g. pretension of tendons).\r\n\r\n"
     "Please check following beams:\r\n\r\n          1"},
    {"FachwerkstabGevoutet",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Becomes section index 1, which is used for the end of the beam below. It is linear like
         // the first one, so the text about haunches is expected and not the one about non-linear
         // sections.
         M::Linear(2e4, 1e12, 2e6, "L2");
         StabListe[1].StabTyp = StabArt::NurDruck;
         StabListe[1].QNrE = 1;
     },
     "Für Druck- und Zugstäbe darf momentan kein veränderlicher\r\nQuerschnitt (Voute) definiert werden.\r\n\r\n"
     "Folgende Stäbe müssen daher geändert werden:\r\n\r\n          1",
     "Truss-beams for tension / compression only can not be defined with\r\nchanging cross-section in the current "
     "version of Rahmex.\r\n\r\nPlease check following beams:\r\n\r\n          1"},
    {"FachwerkstabNichtlinear",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Sits at both ends of the beam, which keeps the haunch rule out, and no load is applied,
         // so that the non-linear section is the one thing wrong with the truss beam.
         Stahlbeton("SB");
         StabListe[1].StabTyp = StabArt::NurZug;
     },
     "Für Druck- und Zugstäbe darf momentan nur ein linear-elastischer Querschnitt definiert werden, jedoch kein "
     "nichtlinearer.\r\n\r\nFolgende Stäbe müssen daher geändert werden:\r\n\r\n          1",
     "Truss-beams for tension / compression only can not be defined with\r\nnon-linear cross-section in the current "
     "version of Rahmex.\r\n\r\nPlease check following beams:\r\n\r\n          1"},
    {"NurBeton",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The second argument replaces the steel by concrete. Polygon and reinforcement then both
         // consist of concrete, which the message describes.
         Stahlbeton("SB", true);
     },
     "Beim Querschnitt SB besteht sowohl das Polygon als auch die Bewehrung aus Beton !\r\n"
     "Es muss jedoch mindestens einmal Stahl benutzt werden!\r\n\r\nDie Berechnung kann nicht durchgeführt werden !",
     "The cross-section SB consists of of concrete only!\r\nThere have to be at least one times steel in it!\r\n\r\n"
     "The calculation will be stopped !"},
    {"AufbauGescheitert",
     [](PruefBibliothek& b) {
         M::Rahmen();
         Stahlbeton("SB");
         // The model is valid; the failure is caused in the test library. That way the message can
         // be tested without a section that really can't be built.
         b.ScheiternderAufbau = 0;
     },
     "Der Datensatz vom Querschnitt SB konnte nicht erzeugt werden !",
     "The internal file for cross-section SB could not be created !"},
    {"BemessungsaufbauGescheitert",
     [](PruefBibliothek& b) {
         M::Rahmen();
         TQuerschnitt& q = Stahlbeton("B4");
         // Starts from the concrete section and changes its type afterwards, so materials, edge
         // distances and reinforcement are already filled in.
         q.Typ = QSTyp::Bemessung;
         // A design section takes its shape from elements 16 and 17, here 0.3 and 0.5 like the
         // width and height that Stahlbeton set.
         q.ExtraVar[16] = 0.3; // the design shape
         q.ExtraVar[17] = 0.5;
         // The linear stiffnesses, which Stahlbeton does not set, are given positive values.
         q.EI = 1e4;
         q.GA = 1e12;
         q.EA = 1e6;
         q.TypR = 2;
         // Same failure as in AufbauGescheitert. The German texts are identical apart from the
         // name, but the English one says "record" here and "file" there, so the two cases need
         // separate rows.
         b.ScheiternderAufbau = 0;
     },
     "Der Datensatz vom Querschnitt B4 konnte nicht erzeugt werden !",
     "The internal record for cross-section B4 could not be created !"},
    {"QuerschnittsdateiFehlt",
     [](PruefBibliothek&) {
         M::Rahmen();
         AufDemRiegel(QSTyp::Sektra2Datei, "Datei");
         // A plain name without folders, so the rule tested by QuerschnittsdateiMitPfad is met and
         // the search for the file decides.
         QSListe[1].Sektra2Name = "fehlt.qsk";
         // The folder below the temporary directory is not created by this row, so no file can be
         // found in it as long as nobody else creates it. The slash at the end belongs to the
         // value.
         DatenVerzeichnis = (std::filesystem::temp_directory_path() / "rahmex_keine_dateien/").string();
     },
     "Sektra2-Querschnitt (Datei fehlt.qsk) existiert nicht!", "Sektra2-Section (file fehlt.qsk) does not exist!"},
    {"SteifigkeitFalsch",
     [](PruefBibliothek& b) {
         M::Rahmen();
         Stahlbeton("SB").ExtraVar[3] = 2.0;
         // Another fault that comes from the test library. The text fixes the rounding to two
         // decimals, such as 333.33 and 2666.67, with trailing zeros dropped as in 300. The box
         // asks whether to go on; the scripted No must end the check with false.
         b.SteifigkeitScheitert = true;
     },
     "Die Steifigkeitswerte des gering beanspruchten Querschnitts wurden falsch ermittelt!\r\n    SB\r\n\r\n"
     "    Faktor für Schwinden = 10 %\r\n    Faktor für Vorspannung = 10 %\r\n    Faktor für Kriechen = 100 %\r\n\r\n"
     "    EI.neg = 300 kNm²\r\n    EI.pos = 333,33 kNm²\r\n    EA.neg = 2666,67 kN\r\n    EA.pos = 3333,33 kN\r\n\r\n"
     "Soll trotzdem weiter gerechnet werden?",
     "Error during calculation of stiffness of the small loaded cross-section !\r\n    SB\r\n\r\n"
     "    Factor for Shrinkage = 10 %\r\n    Factor for Prestrain = 10 %\r\n    Factor for creep     = 100 %\r\n\r\n"
     "    EI.neg = 300 kNm²\r\n    EI.pos = 333.33 kNm²\r\n    EA.neg = 2666.67 kN\r\n    EA.pos = 3333.33 kN\r\n\r\n"
     "Anyhow, go on with calculation ?",
     MsgTyp::Fehler, JaNein, platform::mrNo},
    {"SchleuderbetonUnterBrandNichtErzeugt",
     [](PruefBibliothek& b) {
         M::Rahmen();
         AufDemRiegel(QSTyp::SchleuderbetonTemp, "SBT");
         // For this type TypR is the number of temperature rings, while for reinforced concrete it
         // is the arrangement of the bars. One ring is valid, so the model check passes and the
         // failing build is reached.
         QSListe[1].TypR = 1;
         b.ScheiternderAufbau = 0;
     },
     "Der Datensatz vom Querschnitt SBT konnte nicht erzeugt werden !",
     "The internal file for cross-section SBT could not be created !"},
    {"SchleuderbetonNeunRinge",
     [](PruefBibliothek&) {
         M::Rahmen();
         AufDemRiegel(QSTyp::SchleuderbetonTemp, "SBT");
         // One more than the permitted eight rings. The model check reports it, and no build has
         // to fail for that.
         QSListe[1].TypR = 9;
     },
     "Das Modell enthält ungültige Verweise, Anzahlen oder Werte:\r\n\r\n"
     "   Querschnitt 2: 9 Temperaturringe liegen nicht zwischen 1 und 8.\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The model contains invalid references, counts or values:\r\n\r\n"
     "   Cross-section 2: 9 temperature rings are not between 1 and 8.\r\n\r\n"
     "The calculation can not be performed!"},
    {"MkLinie",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The type has a constant of its own but can't be calculated. The message shows its
         // number 7.
         AufDemRiegel(QSTyp::MkLinie, "MK");
     },
     "Der Querschnitt MK hat den Typ 7, der nicht berechnet werden kann!\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The cross-section MK is of type 7, which can not be calculated!\r\n\r\nThe calculation can not be performed!"},
    {"UnbekannterTyp",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Given as a bare number; it must end in the same box as MkLinie, with 12 in place of 7.
         AufDemRiegel(12, "X");
     },
     "Der Querschnitt X hat den Typ 12, der nicht berechnet werden kann!\r\n\r\n"
     "Die Berechnung kann nicht durchgeführt werden!",
     "The cross-section X is of type 12, which can not be calculated!\r\n\r\nThe calculation can not be performed!"},
    {"SchubsteifigkeitNull",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Section 0 is the frame's own. One stiffness is spoiled, but the message lists all three
         // with their values, so the frame's defaults for EI and EA are part of the expected text.
         QSListe[0].GA = 0.0;
         QSListe[0].Name = "L0";
     },
     "Beim Querschnitt L0 sind nicht alle linearen Steifigkeiten größer als null:\r\n\r\n    EI = 10000 kNm²\r\n"
     "    GA = 0 kN\r\n    EA = 1000000 kN\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The cross-section L0 has linear stiffnesses that are not all greater than zero:\r\n\r\n    EI = 10000 kNm²\r\n"
     "    GA = 0 kN\r\n    EA = 1000000 kN\r\n\r\nThe calculation can not be performed!"},
    {"BiegesteifigkeitNaN",
     [](PruefBibliothek&) {
         M::Rahmen();
         QSListe[0].EI = std::nan("");
         QSListe[0].GA = 5000.0;
         // Minus infinity is not positive either, yet the wording speaks just of finite numbers.
         // The longer wording is reserved for a mix with a finite value that is not positive, see
         // BiegesteifigkeitUnendlichDehnsteifigkeitNull. GA is finite and positive here.
         QSListe[0].EA = -HUGE_VAL;
         QSListe[0].Name = "L0";
     },
     "Beim Querschnitt L0 sind nicht alle linearen Steifigkeiten endliche Zahlen:\r\n\r\n    EI = NaN kNm²\r\n"
     "    GA = 5000 kN\r\n    EA = -inf kN\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The cross-section L0 has linear stiffnesses that are not all finite numbers:\r\n\r\n    EI = NaN kNm²\r\n"
     "    GA = 5000 kN\r\n    EA = -inf kN\r\n\r\nThe calculation can not be performed!"},
    {"BiegesteifigkeitUnendlich",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The other two stiffnesses keep the values of the frame. GA = 1e12 is expected written
         // out with all its zeros.
         QSListe[0].EI = HUGE_VAL;
         QSListe[0].Name = "L0";
     },
     "Beim Querschnitt L0 sind nicht alle linearen Steifigkeiten endliche Zahlen:\r\n\r\n    EI = inf kNm²\r\n"
     "    GA = 1000000000000 kN\r\n    EA = 1000000 kN\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The cross-section L0 has linear stiffnesses that are not all finite numbers:\r\n\r\n    EI = inf kNm²\r\n"
     "    GA = 1000000000000 kN\r\n    EA = 1000000 kN\r\n\r\nThe calculation can not be performed!"},
    {"BiegesteifigkeitUnendlichDehnsteifigkeitNull",
     [](PruefBibliothek&) {
         M::Rahmen();
         QSListe[0].EI = HUGE_VAL;
         // Together with the infinite EI both rules are broken by different values, which calls
         // for the combined wording "finite numbers greater than zero".
         QSListe[0].EA = 0.0;
         QSListe[0].Name = "L0";
     },
     "Beim Querschnitt L0 sind nicht alle linearen Steifigkeiten endliche Zahlen größer als null:\r\n\r\n"
     "    EI = inf kNm²\r\n    GA = 1000000000000 kN\r\n    EA = 0 kN\r\n\r\nDie Berechnung kann nicht durchgeführt werden!",
     "The cross-section L0 has linear stiffnesses that are not all finite numbers greater than zero:\r\n\r\n"
     "    EI = inf kNm²\r\n    GA = 1000000000000 kN\r\n    EA = 0 kN\r\n\r\nThe calculation can not be performed!"},
    {"VouteMitVerschiedenenTypen",
     [](PruefBibliothek&) {
         M::Rahmen();
         Stahlbeton("SB");
         // Stahlbeton has set both ends to the new section. Returning the start to the linear
         // section 0 leaves a haunch between two types, which can't be interpolated.
         StabListe[1].QNrA = 0;
     },
     "Bei Stab 1 werden bei einer Voute zwei unterschiedliche Querschnittstypen benutzt!\r\n"
     "Eine Voutung kann jedoch nur mit zwei Querschnitten gleichen Typs konstruiert werden.\r\n\r\n"
     "Die Rechnung kann nicht durchgeführt werden!",
     "Beam No 1 is defined with two cross-sections of a different type !\r\n"
     "Please choose cross-section of the same type !\r\n\r\nThe calculation will be stopped!"},
    {"EinFreiheitsgradMitZweiWegen",
     [](PruefBibliothek&) {
         M::Rahmen();
         // The two values differ, so these are not repeated loads as in DoppelteLasten, but two
         // contradicting displacements of one degree of freedom. The text is the singular form.
         M::Knotenlast(1, KnotenlastArt::VerschiebungX, 2.0);
         M::Knotenlast(1, KnotenlastArt::VerschiebungX, 3.0);
     },
     "Es gibt einen Freiheitsgrad, an dem mehr\r\nals eine Weggröße als Belastung angreift!\r\n\r\n"
     "      Knoten 1   FG 1\r\n",
     "There is a DOF with more then one displacement load:\r\n\r\n      Node   1   DoF 1\r\n"},
    {"DreiFreiheitsgradeMitZweiWegen",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Two rounds give each of three degrees of freedom two displacements. They are applied in
         // the order node 2 y, node 1 phi, node 1 x, but expected as 1/1, 1/3, 2/2, so the output
         // must be sorted by node and then by degree of freedom. The text is the plural form with
         // the count.
         for (double w : {1.0, 2.0}) {
             M::Knotenlast(2, KnotenlastArt::VerschiebungY, w);
             M::Knotenlast(1, KnotenlastArt::Verdrehung, w);
             M::Knotenlast(1, KnotenlastArt::VerschiebungX, w);
         }
     },
     "Es gibt 3 Freiheitsgrade, an denen mehr\r\nals eine Weggröße als Belastung angreift!\r\n\r\n"
     "      Knoten 1   FG 1\r\n      Knoten 1   FG 3\r\n      Knoten 2   FG 2\r\n",
     "There are 3 degree of freedom with more then one displacement load\r\n\r\n"
     "      Node   1   DoF 1\r\n      Node   1   DoF 3\r\n      Node   2   DoF 2\r\n"},
    {"StabVerschieblich",
     [](PruefBibliothek&) {
         M::Rahmen();
         // Start and end get the same pattern, so the direction that one end leaves free is not
         // held by the other end either, and the beam can slide as a whole.
         StabListe[1].TypAnf = {{0, 1, 1}};
         StabListe[1].TypEnd = {{0, 1, 1}};
     },
     "Der Stab ist horizontal und/oder vertikal verschieblich!\r\nDie Berechnung wird abgebrochen.",
     "The beam is not supported in horizontal or vertical direction!\r\nCalculation is aborted."},
};
#undef MODELLWERT

// The model lives in global lists and parameters, so the fixture holds no data itself and has the
// one duty of cleaning up.
class Fehlerfall : public ::testing::TestWithParam<Fall> {
protected:
    // Runs after a failed test as well, so a spoiled model or the English setting doesn't leak
    // into tests that follow in the same process.
    void TearDown() override { SetzeGlobalsZurueck(); }
};

// Builds the faulty model of one row, runs the check with recorded dialogs and looks for the
// expected box, first in German and then in English.
TEST_P(Fehlerfall, MeldungInBeidenSprachen)
{
    const Fall& f = GetParam();
    for (bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "English" : "Deutsch");
        // The fresh model comes before the builder in each pass. Otherwise the second pass would
        // add another frame to the first, and the numbers in the messages would no longer fit.
        NeuesPruefmodell();
        SpracheEnglisch = englisch;
        // Created anew for each pass, so a failure requested by the builder ends with the pass.
        PruefBibliothek bib;
        MarkierungsProtokoll markierung;
        platform::ScriptedDialogs dialoge;
        // Declared after the dialogs it refers to and therefore destroyed before them, so the
        // redirection never outlives its target.
        platform::DialogeUmleitung umleitung(dialoge);
        // The answer has to be queued before the check runs, because the box appears inside
        // CheckSystem.
        if (f.antwort != platform::mrNone) dialoge.Antworte(f.antwort);
        f.baue(bib);

        // An EXPECT and not an ASSERT: if the result is wrong, the texts are still compared and
        // the other language is still tested.
        EXPECT_FALSE(CheckSystem(bib, markierung));
        // Turned into a std::string, so the comparison below is one of contents.
        const std::string erwartet = englisch ? f.englisch : f.deutsch;
        bool gefunden = false;
        // The expected box may be one of several, at any position. The loop doesn't stop at a
        // match, so type and buttons are checked on each box with this text.
        for (const auto& e : dialoge.Protokoll())
            if (e.text == erwartet) {
                gefunden = true;
                EXPECT_EQ(e.typ, f.typ);
                EXPECT_EQ(e.knoepfe, f.knoepfe);
            }
        // On a miss the recorded texts are printed, since a single differing blank or line break
        // is enough to fail.
        EXPECT_TRUE(gefunden) << "shown:\n" << ::testing::PrintToString(dialoge.Texte());
        // Fails if a scripted answer is left over, which means that the question it was meant for
        // was not asked.
        EXPECT_TRUE(dialoge.AlleAntwortenVerbraucht());
    }
}

// Makes one test of each row. The generator returns the row's name, so a failure shows the case by
// name and not by its index in the table.
INSTANTIATE_TEST_SUITE_P(SystemPruefung, Fehlerfall, ::testing::ValuesIn(faelle),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
