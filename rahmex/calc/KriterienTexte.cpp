/*
 * Hands out three fixed explanations, each built from a German and an English version given to
 * SprachText. The functions take no input, share no state and can be called in any order. The line
 * breaks are written by hand as \r\n inside the literals, and neighbouring literals join without a
 * separator, so a new line of text needs its own break at the end.
 */
#include "rahmex/calc/KriterienEingabe.h"

#include "rahmex/model/HilfsFunctions.h"

// Texts of the information buttons of the calculation criteria dialog.
namespace rahmex {

// The share 1/m named here is the one TheoretischerFehler shows as a percentage: the recommended m
// = 20 gives 5 %, the value the text takes as its example, and m = 30 gives about 3.3 %.
std::string FormelInfo()
{
    // The recommended ranges for m and N are plain text and not taken from the limits the dialog
    // checks against. Whoever changes a recommendation has to change it in both language versions,
    // and a changed limit does not show up here by itself.
    return SprachText("Während der Rechnung wird das Verhältnis der Biegesteifigkeiten zwischen\r\n"
                      "zwei aufeinander folgenden Stababschnitten kontrolliert. Ist die Änderung\r\n"
                      "größer als 1/m, wird der Stab an dieser Stelle feiner geteilt.\r\n"
                      "\r\n"
                      "Bei großen Änderungen erfolgt eine Verfeinerung der Stabteilung nach\r\n"
                      "beschriebener Formel. Empfohlene Werte für m liegen bei m = 20 bis 30.\r\n"
                      "Die maximale Verfeinerung N sollte bei N = 30 bis 50 liegen. Noch feinere\r\n"
                      "Teilungen erhöhen die Genauigkeit nur unwesentlich, verbrauchen aber\r\n"
                      "sehr viel Rechenzeit.\r\n"
                      "Ein Fehler bei der Biegesteifigkeit von z.B. 5% bedeutet nicht, dass das\r\n"
                      "Endergebnis (Schnittgrößen etc. auch um 5% falsch ist! Im Normalfall\r\n"
                      "ist die Genauigkeit der Endergebnisse bedeutend höher!",
                      "During a calculation the ratio of bending stiffness between two adjacent\r\n"
                      "beam-segments will be checked. If the change is bigger then 1/m the beam\r\n"
                      "will be split into finer segments according to the written formula.\r\n"
                      "\r\n"
                      "Recommended values for m are between 20 - 30. The maximum refinement should\r\n"
                      "be 30 - 50. Higher values for N will not increase accuracy but calculation-time\r\n"
                      "An error of 5% in bending-stiffness does not mean, that the final results\r\n"
                      "(moments, deformations etc.) will have an error of 5%. In normal cases the\r\n"
                      "accuracy is much higher!");
}

// Explains the cost of the logging boxes, which ZeigeKriterien and UebernehmeKriterien carry from
// and to the settings as 0 or 1. The text merely advises: taking over the criteria neither limits
// how many of these boxes are checked nor asks back, so the warning about computing time is given
// here and not there.
std::string ProtokollInfo()
{
    return SprachText("Mit dem Umfang der Ausgabe von FEM-Zwischenergebnisse kann der\r\n"
                      "Zeitaufwand für eine Berechnung erheblich steigen.\r\n"
                      "Im Normalfall sollten deshalb keine numerischen Zwischenergebnisse\r\n"
                      "ausgegeben werden, insbesondere bei Systemen mit vielen Stäben und\r\n"
                      "Knoten. Nur für den Fall, dass während der Rechnung Konvergenz-\r\n"
                      "Probleme oder z.B. eine singuläre Steifigkeitsmatrix auftritt, kann ein\r\n"
                      "detaillierter Blick auf die Zwischenergebnisse helfen, dass Problem\r\n"
                      "zu lösen.\r\n",
                      "With interim results for all iteration-steps the needed time for\r\n"
                      "a calculation will increase strongly.\r\n"
                      "For normal calculations it is recommended not to use these interim\r\n"
                      "results, especially for systems with a lot of nodes and beams.\r\n"
                      "Only if there are problems with convergence or a singular K-matrix\r\n"
                      "then it may be helpful to watch all interim results in detail to\r\n"
                      "solve the problem.");
}

// Explains the choice kept in SpannungenVerschmiert: false stands for stresses directly in the
// crack, without concrete tension, true for stresses with smeared cracks, which are mean values.
// The text promises that the choice affects the stress output after the frame calculation and
// leaves internal forces, stiffnesses, curvatures and strains alone. Code that let the setting act
// on the calculation itself would make this promise false.
std::string SpannungsInfo()
{
    return SprachText("Nach Abschluss der eigentlichen Stabwerksberechnung werden für\r\n"
                      "die Ergebnisdarstellung die Spannungen im Querschnitt unter der\r\n"
                      "jeweiligen Beanspruchung (Nx / My) in einer nachgeschalteten\r\n"
                      "Querschnittberechnung ermittelt.\r\n"
                      "\r\n"
                      "Dabei können die Spannungen einerseits im Riss berechnet werden,\r\n"
                      "also ohne Betonzugspannungen. Diese Werte sind für weitere\r\n"
                      "Nachweise vor allem im Gebrauchszustand nützlich: Begrenzung\r\n"
                      "der Druckspannungen beim Beton, Ermittlung der Zugspannungen\r\n"
                      "in der Bewehrung zur Beschränkung der Rissbreite etc.\r\n"
                      "\r\n"
                      "Als zweite Möglichkeit können die Spannungen ausgegeben werden,\r\n"
                      "wie sie sich auch während der Stabwerksrechnung unter Ansatz der\r\n"
                      "versteifenden Mitwirkung des Betons in der gerissenen Betonzug-\r\n"
                      "zone ergeben. Dabei werden die Risse im Beton verschmiert betrach-\r\n"
                      "tet. Die hier berechneten Werte stellen damit keine wirklich vorhan-\r\n"
                      "denen Spannungen dar, sondern eine Art Mittelwert, um das mittlere\r\n"
                      "Verformungsverhalten des Stahlbetons abbilden zu können.\r\n"
                      "\r\n"
                      "Unabhängig von dieser Wahl werden während der Stabwerksbe-\r\n"
                      "rechnung für die Schnittgrößen- und Verformungsermittlung bei\r\n"
                      "Eingabe der entsprechenden Werte für die Betonzugzone die Risse\r\n"
                      "immer verschmiert betrachtet. Die Ergebnisse der Schnittgrößen,\r\n"
                      "der Steifigkeiten, Verkrümmung oder Dehnung sind von dieser\r\n"
                      "Auswahl deshalb nicht betroffen!",
                      "Sorry, not translated now.");
}

} // namespace rahmex
