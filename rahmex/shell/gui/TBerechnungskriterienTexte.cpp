/*
 * Switches the captions of the calculation criteria dialog between German and English. A static
 * table pairs the object names of widgets with both texts; the language method walks it, picks one
 * text per row, finds the widget by name and passes the text to the setter that fits its kind.
 * Table and object names must therefore agree. Afterwards the parts of the dialog that depend on
 * the captions are adjusted.
 */
#include "rahmex/shell/gui/TBerechnungskriterien.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <string>
#include <vector>

#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Kriteriennamen.h"

// Language method of the calculation criteria dialog.
namespace rahmex {
namespace {

// The texts are std::string because some are put together at run time with runs of blanks.
struct Beschriftung {
    const char* name;
    std::string de;
    std::string en;
    // True sends the text to the tool tip and leaves the widget's face alone, as for BtnFormel and
    // BitBtn1.
    bool hinweis;
};

// "window" is the window's caption; pages by the name of their widget.
const std::vector<Beschriftung>& Beschriftungen()
{
    namespace N = KriterienNamen;
    // Built on the first call and kept, so later switches only read it. The runs of blanks inside
    // Label3, Label4 and Label10 are gaps for edits; changing the words or the count moves the
    // gap.
    static const std::vector<Beschriftung> tabelle{
    {"window", "Parameter / Berechnungskriterien", "Parameter / Criteria for Calculation", false},
    {"TabSheet1", "Übertragung 1", "Reduced Matrix Meth.", false},
    {"GroupBox2", "Teilung der Stababschnitte ", "", false},
    {"Label5", N::MinTeil.de, N::MinTeil.en, false},
    {"Label6", N::VouteTeil.de, N::VouteTeil.en, false},
    {"BtnFormel", "Info zur Formel", "Info to Formula", true},
    {"Label16", "Formel zur Berechnung der neuen Zwischenteilung T", "Formula for Calculation of Subdivision T", false},
    {"Label17", "bzw. max. anfängliche Größe der Stababschnitte", "resp. max. Size of Beam-Sub-Elements", false},
    {"Label18", N::Verf.de, N::Verf.en, false},
    {"Label19", N::MinTeilnachVerf.de, N::MinTeilnachVerf.en, false},
    {"TabSheet2", "Übertragung 2", "Reduced M.M.(2)", false},
    {"GroupBox3", " Stab-Iterationen ", "Beam-Iteration", false},
    {"Label2", N::AnzItUeb.de, N::AnzItUeb.en, false},
    {"Label1", N::KonvergenzUe.de, N::KonvergenzUe.en, false},
    {"CheckDamp01", "Automatische Dämpfung beim Übertragungsverfahren durchführen", "Automatic damping for Reduced Matrix Method", false},
    {"GroupBox7", " Extrapolation der Stabanfangswerte für nächste Iteration ", "Extrapolation for next Loadstep", false},
    {"CheckStabExtrapolation1", "Ursprungs-Sekante", "Secant (from Origin)", false},
    {"CheckStabExtrapolation2", "quadratische Parabel", "Quadratic Parabola", false},
    {"TabSheet3", "FEM-Lösung", "FEM", false},
    {"GroupBox4", " Iterationen ", " Iteration ", false},
    {"Label7", N::AnzItLS.de, N::AnzItLS.en, false},
    {"Label8", N::AnzLastschritte.de, N::AnzLastschritte.en, false},
    {"BtnArtLastInkr", "Lastverlauf . . .", "Load-Increments", false},
    {"CheckDamp02", "Automatische Dämpfung bei FEM-Lösung durchführen", "Automatic Damping of FEM-Solution", false},
    {"GroupBox1", " Konvergenz / Divergenz ", " Convergence / Divergence ", false},
    {"Label3", std::string("konvergent für Kraft kleiner als") + std::string(37, ' ') + "kN bzw. kNm", std::string("Convergent for Error smaller") + std::string(41, ' ') + "kN resp. kNm", false},
    {"Label4", std::string("divergent für Kraft größer als") + std::string(41, ' ') + "kN bzw. kNm", std::string("Divergent for Error larger than") + std::string(37, ' ') + "kN resp. kNm", false},
    {"Label10", std::string("bei Zwischenerg. kleiner als") + std::string(42, ' ') + "kN bzw. kNm", std::string("For interim Result smaller than") + std::string(37, ' ') + "kN resp. kNm", false},
    {"TabSheet4", "Ergebnisse", "Results", false},
    {"GroupBox5", " Ergebnisausgabe nach der Rechnung ", " Display Results after Calculation ", false},
    {"BtnNumErgAuswahl", "Auswahl num. Ergebnisse . . .", "Type of numerical Results . . .", false},
    {"CheckNumErg", "Numerische Ergebnisse", "Numerical Results", false},
    {"CheckGraErg", "Grafische Ergebnisse", "Graphic Results", false},
    {"CheckFEMAbbruch", "Bei Abbruch der Rechnung letztes Ergebnis darstellen", "After cancellation of Calculation display last Results", false},
    {"GroupBox8", " Nachträgliche Ermittlung der Spannungen bei Stahlbetonquerschnitten ", " Calculation of Stress for reinforced Concrete-Sections ", false},
    {"Label9", "Spannungen direkt im Riss (ohne Betonzugspannungen), z.B. für Spannungsnachweise im Beton, in der Bewehrung, Rissbreite etc.", "Stresses direct at crack (without tensile stress of concrete), e.g. for calculation of crack width or limitation of stress", false},
    {"Label11", "Spannungen aus der Stabwerks- berechnung mit verschmierten Rissen zur Berücksichtigung der versteifenden Mitwirkung der gerissenen Betonzugzone", "Stress of beam-calculation with smeared cracks to consider the tension stiffening effect of cracked concrete zone", false},
    {"BtnInfo2", " Info ", "Info", false},
    {"TabSheet5", "Protokollierung", "Protocol", false},
    {"GroupBox6", std::string(58, ' '), "", false},
    {"BtnInfo", " Info ", " Info ", false},
    {"Label12", "Übertragungsverfahren, Ergebnisse für jeden Stab", "Reduced Matrix Method, Results for every beam", false},
    {"Label13", "FE-Methode (Weggrößenverfahren)", "FE-Method", false},
    {"Label20", "Maximale nicht im Gleichgewicht stehende Kraft, anhand dieses Wertes wird auf Konvergenz oder Divergenz geprüft", "Maximum unbalanced load, with this value convergence or divergence is checked", false},
    {"CheckKV", "Kräftevektor für Knoten", "Vector of nodal forces", false},
    {"CheckVV", "Verschiebungsvektor für Knoten", "Vector of nodal displacements", false},
    {"CheckMUL", "Maximum Unbalanced Load", "Maximum Unbalanced Load", false},
    {"CheckExtrapolation", "Extrapolierte Startwerte für nächsten Lastschritt", "Extrapolated start-values for next loadstep", false},
    {"CheckLokalK", "Lokale Steifigkeitsmatrix für jeden Stab", "Local stiffness-matrix for every beam", false},
    {"CheckIterUebertrg", "Iteration beim Übertragungsverfahren", "Iteration of reduced matrix method", false},
    {"CheckProtokoll", "Zwischenergebnisse anzeigen", "Display interim results", false},
    {"BtnEsc", "Abbrechen", "Cancel", false},
    {"BitBtn1", "Speichert diese Werte in der INI-Datei", "Save settings in INI-file", true},
    };
    return tabelle;
}

} // namespace

// Can be called repeatedly, since nothing is derived from the caption shown at the moment. The
// widgets must already exist: seiten_ and protokoll_ are used without a check.
void TBerechnungskriterien::WechselSprache()
{
    for (const Beschriftung& b : Beschriftungen()) {
        const QString text = QString::fromStdString(SprachText(b.de, b.en));
        const QString name = QString::fromLatin1(b.name);
        // The dialog is not among its own children, so findChild could not reach it.
        if (name == "window") {
            setWindowTitle(text);
            continue;
        }
        QWidget* w = findChild<QWidget*>(name);
        // A row whose name matches no widget is passed over without a message; a renamed widget
        // would just keep its old caption.
        if (!w) continue;
        // The order of the tests matters. Tool tip rows come first, or a button would get the hint
        // as its face. A page has its caption in the tab bar, and indexOf gives -1 for a widget
        // that is no page. TabSheet3, as a page, gets an index of 0 or more, so its text goes to
        // the tab. Push buttons, check boxes and radio buttons share the QAbstractButton branch; a
        // widget of another kind stays unchanged.
        if (b.hinweis)
            w->setToolTip(text);
        else if (const int seite = seiten_->indexOf(w); seite >= 0)
            seiten_->setTabText(seite, text);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(text);
        else if (auto* k = qobject_cast<QAbstractButton*>(w))
            k->setText(text);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(text);
    }
    // Fits the check box to its caption, whose length can differ after the switch.
    protokoll_->adjustSize();
    // A language switch edits no field, so the handler is called directly.
    EditSteigungChange();
    // Must follow the loop, because the edits sit on gaps in the captions just set. For Label3 the
    // gap starts after 32 characters and is 37 blanks wide in German, after 28 and 41 wide in
    // English.
    LegeEditsAuf();
}

} // namespace rahmex
