/*
 * Moves the calculation parameters between the global variables and the text fields of the dialog,
 * and checks them on the way back. ParameterZeigen fills the fields, the presets and
 * BetonZugAusStahl change only field texts, and no global is written until the user confirms. Both
 * confirming functions go through CheckGrenzdehnungen first, then record the change, then store
 * the values. ParameterAlsStandard additionally copies the stored values to the defaults.
 */
#include "sektra2/editor/Parameterdialog.h"

#include "platform/core/Dialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/engine/EC2Polstelle.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2 {

namespace {

std::string Zahl8(double x) { return ZahlZuTextSprache(8, 1, x); }

// Checks nothing except the iteration count, so CheckGrenzdehnungen must have accepted the same
// input before.
void Uebernimm(const ParameterEingabe& e)
{
    // Values outside the range are pulled to its ends without a message: 3 becomes 10 and 500
    // becomes 300.
    MaxIterationen = std::clamp(e.MaxIterationen, 10, 300);
    BewehrungMin = TextZuZahl(e.Edit3);
    BewehrungMax = TextZuZahl(e.Edit4);
    EpsBetonDruck = TextZuZahl(e.Edit5);
    EpsBetonZentrisch = TextZuZahl(e.Edit6);
    // The field numbers do not follow the order of the quantities: concrete tension is Edit9,
    // while Edit7 and Edit8 belong to the steel.
    EpsBetonZug = TextZuZahl(e.Edit9);
    EpsStahlZug = TextZuZahl(e.Edit7);
    EpsStahlDruck = TextZuZahl(e.Edit8);
}

} // namespace

ParameterEingabe ParameterZeigen()
{
    // The values travel as text, so confirming an unchanged dialog stores them as rounded to the
    // shown decimals.
    ParameterEingabe e;
    e.MaxIterationen = MaxIterationen;
    e.Edit3 = Zahl8(BewehrungMin);
    e.Edit4 = Zahl8(BewehrungMax);
    e.Edit5 = Zahl8(EpsBetonDruck);
    e.Edit6 = Zahl8(EpsBetonZentrisch);
    e.Edit7 = Zahl8(EpsStahlZug);
    e.Edit8 = Zahl8(EpsStahlDruck);
    e.Edit9 = Zahl8(EpsBetonZug);
    return e;
}

// The absolute value keeps the concrete limit positive even if the steel strain was typed with a
// minus sign: both 25 and -25 give 100.
std::string BetonZugAusStahl(const std::string& edit7) { return Zahl8(std::fabs(4.0 * TextZuZahl(edit7))); }

// The argument is a copy whose iteration count and reinforcement ratios pass through untouched;
// only the five strain limits are replaced. Edit9 is four times Edit7 (4 × 5 = 20), so
// BetonZugFrageNoetig does not ask after this preset.
ParameterEingabe ParameterDIN1045(ParameterEingabe e)
{
    e.Edit5 = "-3,5";
    e.Edit6 = "-2,0";
    e.Edit7 = "5,0";
    e.Edit8 = "-5,0";
    e.Edit9 = "20,0";
    return e;
}

ParameterEingabe ParameterEC2(ParameterEingabe e)
{
    // Here too the concrete tensile limit is four times the steel limit, 4 × 25 = 100. The two
    // compressive concrete limits are those of the DIN 1045 preset; higher concrete classes need
    // the values listed in EC2Hinweis, which the user has to enter by hand.
    e.Edit5 = "-3,5";
    e.Edit6 = "-2,0";
    e.Edit7 = "25,0";
    e.Edit8 = "-5,0";
    e.Edit9 = "100,0";
    return e;
}

std::string DIN1045Hinweis()
{
    return SprachText("Beachten Sie bitte den vom Dehnungszustand abhängigen\r\nSicherheitsbeiwert gamma in der alten "
                      "DIN 1045 (88) !\r\n\r\nLesen Sie dazu bitte auch in der Hilfe den Abschnitt 6.8.",
                      "Please note the global safety factor gamma according\r\nto the old DIN 1045 (88), which depends "
                      "on the state\r\nof elongation! Please also read the section in the help\r\nin chapter 6.8.");
}

std::string EC2Hinweis()
{
    const bool en = SpracheEnglisch;
    const std::string z = en ? "centr" : "zentr";
    std::string t = en ? "For concrete class C 55/67 and higher according to EC2\r\nother ultimate strains have to be used "
                         "(in mm/m):\r\n\r\n"
                       : "Ab der Betonklasse C 55/67 gelten gemäß EC2 andere\r\nGrenzdehnungen für den Beton (jeweils in "
                         "mm/m):\r\n\r\n";
    // Each row holds the class, the ultimate strain and the centric strain. The figures are text
    // for display and are not written to the input fields.
    const char* zeilen[6][3] = {{"   C 55/67       ", "-3,1", "-2,2"}, {"   C 60/75       ", "-2,9", "-2,3"},
                                {"   C 70/85       ", "-2,7", "-2,4"}, {"   C 80/95       ", "-2,6", "-2,5"},
                                {"   C 90/105     ", "-2,6", "-2,6"},  {"   C 100/115   ", "-2,6", "-2,6"}};
    for (int i = 0; i < 6; ++i) {
        // The break goes before every row but the first, so the text ends without an empty line.
        if (i) t += "\r\n";
        t += std::string(zeilen[i][0]) + "eps.u = " + zeilen[i][1] + "     eps." + z + " = " + zeilen[i][2];
    }
    return t;
}

// The tests do not stop at the first fault, so the user sees all of them in one go. The concrete
// tensile strain is not tested here; BetonZugFrageNoetig deals with it.
std::vector<std::string> PruefeGrenzdehnungen(const ParameterEingabe& e)
{
    std::vector<std::string> f;
    const double e5 = TextZuZahl(e.Edit5), e6 = TextZuZahl(e.Edit6), e7 = TextZuZahl(e.Edit7),
                 e8 = TextZuZahl(e.Edit8);
    // Compressive strains are negative, so "not larger in magnitude" means e6 >= e5: -2.0 against
    // -3.5 passes, -4.0 against -3.5 is refused. Equal values pass, as the highest EC2 classes
    // need with -2.6 for both.
    if (e6 < e5)
        f.push_back(SprachText("Die max. zentrische Druckdehnung vom Beton muss betragsmäßig kleiner oder gleich der max. "
                               "Druckdehnung sein!",
                               "The max. centric concrete strain must be less than or equal to the max. compressive strain!"));
    if (e5 >= 0.0)
        f.push_back(SprachText("Die max. Druckdehnung vom Beton muss negativ sein!",
                               "The max. compressive strain of concrete must be negative!"));
    if (e6 >= 0.0)
        f.push_back(SprachText("Die max. zentrische Druckdehnung muss negativ sein!",
                               "The max. centric compressive strain of concrete must be negative!"));
    if (e8 >= 0.0)
        f.push_back(SprachText("Die max. Druckdehnung für Stahl muss negativ sein!",
                               "The max. compressive strain of steel must be negative!"));
    if (e7 <= 0.0)
        f.push_back(SprachText("Die max. Zugdehnung für Stahl muss positiv sein!",
                               "The max. tensile strain of steel must be positive!"));
    // The laws of the section are prepared with the new limits: an EC2 law whose denominator
    // vanishes before them would give an infinite stress (and a file that is not read back).
    if (e5 < 0.0 && e8 < 0.0)
        for (const auto& m : BaustoffListe) {
            // Concrete is tested up to its ultimate strain, every other material up to the
            // compressive steel strain. Both have to be negative first; otherwise the sign fault
            // is already in the list.
            const TabellenBefund t = PruefeEC2Nenner(*m, m->Beton ? e5 : e8);
            if (!t.Ok())
                f.push_back(SprachText("Baustoff " + m->Name + ": " + t.Deutsch + "!",
                                       "Material " + m->Name + ": " + t.Englisch + "!"));
        }
    const double mn = TextZuZahl(e.Edit3), mx = TextZuZahl(e.Edit4);
    if (mn < 0.0)
        f.push_back(SprachText("Das min. Bewehrungsverhältnis darf nicht negativ sein!",
                               "The min. ratio of reinforcement must not be negative!"));
    // Equal ratios are refused as well. Together with the test above, an accepted maximum is
    // always greater than zero.
    if (mn >= mx)
        f.push_back(SprachText("Das min. Bewehrungsverhältnis muss kleiner als das max. sein!",
                               "The min. ratio of reinforcement must be less than the max. ratio!"));
    return f;
}

// The factor lies just under 4 so that rounding does not raise the question for an exact fourfold
// value: 25 gives 99.99975, which is below 100. A concrete limit of 99 would raise it.
bool BetonZugFrageNoetig(const ParameterEingabe& e) { return 3.99999 * TextZuZahl(e.Edit7) > TextZuZahl(e.Edit9); }

std::string BetonZugFrage()
{
    return SprachText(
        "Die max. Zugdehnung für den Beton ist nur ein Hilfswert in der Rechnung\r\n(verhindert unendlich große "
        "Verkrümmungen bei einigen Querschnittsdefinitionen).\r\nDiese Dehnung sollte deshalb immer um z.B. einen "
        "Faktor 4 größer gewählt\r\nwerden als die max. Zugdehnung der Bewehrung.\r\n\r\nSollen die Werte trotzdem "
        "übernommen werden?",
        "The max. tensile strain for the concrete is only an auxiliary value in\r\nthe calculation (prevents infinitely "
        "large curvatures in some cross-section\r\ndefinitions). This steel strain should therefore always be e.g. "
        "chosen a\r\nfactor of 4 larger.\r\n\r\nShould the user values be accepted anyway?");
}

// Faults block the input outright, and the question appears only when there are none. It is a
// warning the user may override.
bool CheckGrenzdehnungen(const ParameterEingabe& e)
{
    const auto f = PruefeGrenzdehnungen(e);
    if (!f.empty()) {
        std::string t;
        for (const auto& s : f) t += s + "\r\n";
        platform::MessageDlg(t, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // Any answer other than Yes counts as a refusal, including closing the box.
    if (BetonZugFrageNoetig(e))
        return platform::MessageDlg(BetonZugFrage(), platform::MsgTyp::Information, platform::Knopf::JaNein) ==
               platform::mrYes;
    return true;
}

bool ParameterOK(const ParameterEingabe& e, bool aufgezeichnet)
{
    if (!CheckGrenzdehnungen(e)) return false;
    // The change is recorded before the globals are overwritten, so the undo step holds the old
    // parameters. The other way round, undo would bring back the new ones.
    if (!aufgezeichnet) QuerschnittGeaendert();
    Uebernimm(e);
    return true;
}

bool ParameterAlsStandard(const ParameterEingabe& e, bool aufgezeichnet)
{
    if (!CheckGrenzdehnungen(e)) return false;
    // The section's parameters change: marked and recorded like any change.
    if (!aufgezeichnet) QuerschnittGeaendert();
    Uebernimm(e);
    // The defaults are copied from the globals, so Uebernimm has to run first. The order differs
    // from that of the fields, entries start at index 1, and the iteration count is not among
    // them.
    StandardParameter[1] = EpsBetonDruck;
    StandardParameter[2] = EpsBetonZentrisch;
    StandardParameter[3] = EpsBetonZug;
    StandardParameter[4] = EpsStahlZug;
    StandardParameter[5] = EpsStahlDruck;
    StandardParameter[6] = BewehrungMin;
    StandardParameter[7] = BewehrungMax;
    return true;
}

} // namespace sektra2
