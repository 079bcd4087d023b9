/*
 * Applies up to four entered values to the ExtraVar slots of the selected sections. The inputs are
 * handled one after another and independently: a blank text is skipped, another is converted,
 * checked against its own limit and then either written to the selection or answered with a
 * message.
 */
#include "rahmex/sections/Schnellaenderung.h"

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

namespace {

void Schreibe(const std::vector<int>& auswahl, int slot, double wert)
{
    // Positions not valid in QSListe are passed over; the remaining sections still get the value.
    for (int i : auswahl)
        if (QSListe.Gueltig(i)) QSListe[i].ExtraVar[slot] = wert;
}

void Fehler(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

} // namespace

void Schnellaenderung(const SchnellaenderungsEingabe& e, const std::vector<int>& auswahl)
{
    // Comes before the first write, so that the undo step holds the old values.
    SystemGeaendert(SprachText("Schnelländerung der zeitabhängigen Querschnittseigenschaften",
                               "Change of time-dependent material-properties"));
    // Blankness is tested on the text, because an entered 0 is a value to write and must stay
    // distinct from no entry.
    if (!platform::Trimme(e.EpsS).empty()) {
        const double w = TextZuZahl(e.EpsS);
        bool schreiben = true;
        // Zero and negative values are written without a question, a positive one only after Yes.
        if (w > 0.0)
            schreiben =
                platform::MessageDlg(
                    SprachText("Hinweis: Die Schwindvordehnung SOLLTE negativ definiert werden," + CRLF +
                                   "da sie intern als Druckvordehnung auf den Stahl aufgebracht wird." + CRLF + CRLF +
                                   "Soll die Dehnung Eps.S trotzdem wie eingegeben (positiv) auf die Querschnitte "
                                   "aufgebracht werden?",
                               "Remark: The value for shrinkage should be negative !" + CRLF + CRLF +
                                   "Do you really want to apply a value positive value for shrinkage ?"),
                    platform::MsgTyp::Information, platform::Knopf::JaNein) == platform::mrYes;
        if (schreiben) Schreibe(auswahl, 2, w);
    }
    if (!platform::Trimme(e.Phi).empty()) {
        const double w = TextZuZahl(e.Phi);
        if (w < 0.0)
            Fehler(SprachText("Kriechbeiwert kleiner als Null nicht möglich !", "Value for creep must be larger than Zero!"));
        else
            Schreibe(auswahl, 3, w);
    }
    if (!platform::Trimme(e.Fcteff).empty()) {
        // The percentage is stored as a reduction: 30 % gives 1 - 0.3 = 0.7, 100 % gives 0 and 0 %
        // gives 1.
        const double p = TextZuZahl(e.Fcteff);
        if (p < 0.0)
            Fehler(SprachText("Werte für wirksame Zugfestigkeit kleiner als 0 % sind nicht zulässig !",
                              "Value for reduction of tensile strength must be larger than Zero !"));
        else
            Schreibe(auswahl, 6, 1.0 - p / 100.0);
    }
    if (!platform::Trimme(e.GA).empty()) {
        const double w = TextZuZahl(e.GA);
        // Zero is refused here, unlike for creep; the negated comparison also refuses NaN.
        if (!(w > 0.0))
            Fehler(SprachText("Schubsteifigkeit von " + e.GA + " kN nicht möglich !",
                              "Shear stiffness of " + e.GA + " kN not possible !"));
        else
            Schreibe(auswahl, 4, w);
    }
}

} // namespace rahmex
