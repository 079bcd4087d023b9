/*
 * Builds the message texts of the reinforcement design in the current language. The four messages
 * about a load case start with the line from Lastfall, followed by a blank line and the finding;
 * the two about a missing area and an error stand alone. The functions only return strings, and
 * the design code decides which one is shown and with which icon.
 */
#include "sektra2/engine/BemessungMeldungen.h"

#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/TextAusgabe.h"

namespace sektra2::bemessung {

namespace {

// Shared by both minimum messages. The value is already in percent, the same figure that the
// design divides by 100, so it is printed without conversion.
std::string MinimumZeile(double BewehrungMin)
{
    return SprachText("Das gewählte Mindestbewehrungsverhältnis von ",
                      "The chosen minimum amount of reinforcement of ") +
           ZahlZuTextSprache(3, 1, BewehrungMin) + SprachText("% ist maßgebend!", "% is determining!");
}

} // namespace

// Units and axis names are the same in both languages; only the leading word is translated.
std::string Lastfall(const TRechenwerte& Werte)
{
    return SprachText("Lastfall N.x = ", "Loadcase N.x = ") + ZahlZuTextSprache(2, 0, Werte.N) + " kN / M.y = " +
           ZahlZuTextSprache(2, 0, Werte.My) + " kNm / M.z = " + ZahlZuTextSprache(2, 0, Werte.Mz) + " kNm";
}

std::string MinimumMassgebend(const TRechenwerte& Werte, double gamma, double BewehrungMin)
{
    return Lastfall(Werte) + CRLF + CRLF + MinimumZeile(BewehrungMin) + CRLF +
           SprachText("Der Sicherheitsfaktor beträgt dafür gamma = ",
                      "The safety factor for this min. reinforcement is  gamma = ") +
           ZahlZuTextSprache(4, 1, gamma) + ".";
}

// Takes no γ, because the design sets a fixed value for a load case without forces and the text
// says that none can be calculated.
std::string MinimumOhneLast(const TRechenwerte& Werte, double BewehrungMin)
{
    return Lastfall(Werte) + CRLF + CRLF + MinimumZeile(BewehrungMin) + CRLF +
           SprachText("Schnittgrößen sind Null, Sicherheitsfaktor kann nicht bestimmt werden!",
                      "Forces are zero, the safety factor cannot be calculated!");
}

// The design uses this text when γ at the maximum is below 1 but not 0; the case 0 goes to
// KeinNachweisBeimMaximum.
std::string MaximumReichtNicht(const TRechenwerte& Werte, double gamma, double BewehrungMax)
{
    return Lastfall(Werte) + CRLF + CRLF +
           SprachText("Sicherheit ist selbst für das gewählte maximale Bewehrungsverhältnis von ",
                      "Even for the maximum chosen amount of reinforcement of ") +
           ZahlZuTextSprache(3, 1, BewehrungMax) +
           SprachText(" % nicht erbracht.", " % the bearing capacity is not sufficient.") + CRLF +
           SprachText("Der Sicherheitsfaktor beträgt dafür gamma = ", "The resulting safety factor is gamma = ") +
           ZahlZuTextSprache(4, 1, gamma) + ".";
}

std::string KeinNachweisBeimMaximum(const TRechenwerte& Werte)
{
    // Starting from a std::string makes each + a string concatenation. The line break falls inside
    // the German sentence, so both halves must be changed together.
    const std::string de = std::string("Für das maximale Bewehrungsverhältnis konnte kein Sicherheitsnachweis "
                                       "durchgeführt") +
                           CRLF + "werden. Die Bemessung des Querschnitts wird deshalb abgebrochen.";
    const std::string en =
        std::string("For the maximum amount of reinforcement the calculation of safety factor was stopped.") + CRLF +
        "The design of the reinforcement for the cross-section is canceled.";
    return Lastfall(Werte) + CRLF + CRLF + SprachText(de, en);
}

// Also shown for a tiny area: the design's threshold is 1e-8 m², which is 0.0001 cm².
std::string FlaecheNull()
{
    return SprachText("Die zu bemessende Bewehrung hat die Fläche Null!",
                      "The reinforcement which shall be designed for has an area of Zero! ");
}

std::string Fehler()
{
    return SprachText("Bei der Bemessung trat ein Fehler auf!",
                      "During the iteration for the design of the cross-section an error occurred!");
}

} // namespace sektra2::bemessung
