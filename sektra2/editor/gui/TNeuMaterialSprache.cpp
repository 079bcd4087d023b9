// Captions and hints of the material dialog in the current language.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "sektra2/editor/gui/TNeuMaterial.h"
#include "sektra2/editor/gui/QtTexte.h"

namespace sektra2 {

// Sets the captions and hints again in the chosen language and leaves the contents of the input
// fields as they stand. It can run at any time after the controls exist; the constructor calls it
// once with German. Captions that read the same in both languages, such as OK, the sigma button
// and the grid headers, are set in the constructor and do not appear here.
void TNeuMaterial::WechselSprache(bool englisch)
{
    // Has to come first, because Sp chooses between the two texts by this member and not by the
    // parameter.
    englisch_ = englisch;
    // Finds a label by its object name and skips a name that does not exist, so a misspelt name
    // shows up as a caption that stays empty. Knopf and Feld are used without such a check, and a
    // wrong name there would dereference a null pointer.
    auto L = [this](const char* name, const std::string& de, const std::string& en) {
        if (auto* l = findChild<QLabel*>(name)) l->setText(Q(Sp(de, en)));
    };
    setWindowTitle(Q(Sp("Definition Baustoffeigenschaften", "Definition of Materials")));
    Knopf("BtnWertetabelleONOFF")->setText(Q(Sp("Wertetabelle", "Create Table")));
    Knopf("BtnEsc")->setText(Q(Sp("Abbrechen", "Cancel")));
    Knopf("BtnBild")->setText(Q(Sp("Bild", "Picture")));
    stahl_->setText(Q(Sp("Stahl", "Steel")));
    beton_->setText(Q(Sp("Beton", "Concrete")));
    seiten_->setTabText(0, Q(Sp("Lin-Elast.", "Lin.-Elast.")));
    // Index 2 is left out on purpose of the text, not of the page: "Polygon / Spline" serves both
    // languages and was given when the page was added. The indexes follow the order of the addTab
    // calls.
    seiten_->setTabText(1, Q(Sp("Parabel-Recht.", "Parab.-Rect.")));
    seiten_->setTabText(3, Q(Sp("Parabel (EC2)", "Parabola (EC2)")));
    L("Label5", "E-Modul                           N/mm²", "E-Modulus                       N/mm²");
    L("Label23", "Linear-Elastisch ohne Begrenzung, Hooke'sches Gesetz voll gültig", "Linear-elastic without limitation");
    L("Label2", "Vereinfachte Parabel nach DIN 1045 (neu), zweiter Abschnitt waagerecht oder linear veränderlich",
      "Simplified parabola according to DIN 1045 (new), second branch horizontal or linear");
    // These seven captions describe the rows of both groups at once, compression and tension.
    // Their meaning depends on the position the constructor gives them: Label8 stands beside the
    // calculated EModulKS fields and Label24 beside E2ModulKS.
    L("Label10", "Spannung bei Erreichen der Fließgrenze in N/mm²", "Stress at the beginning of yielding in N/mm²");
    L("Label7", "Dehnung bei Erreichen der Fließgrenze in mm/m", "Strain at the beginning of yielding in mm/m");
    L("Label3", "Exponent n (bestimmt die Völligkeit der Parabel)", "Exponent n (defines shape of parabola)");
    L("Label8", "E-Modul im KS-Ursprung in [N/mm²]", "E-Modulus at origin in N/mm²");
    L("Label4", "Spannung Sigma.2", "Stress Sigma.2");
    L("Label13", "Dehnung eps.2", "Strain eps.2");
    L("Label24", "E-Modul im 2. Abschnitt in [N/mm²]", "E-Modulus for 2nd branch in N/mm²");
    masQue_->setText(Q(Sp("Vereinfachte Definition", "Simplified definition")));
    druck_->setTitle(Q(Sp(" Druck ", " Compression ")));
    druckP_->setTitle(Q(Sp(" Druck ", " Compression ")));
    zug_->setTitle(Q(Sp(" Zug ", " Tension ")));
    zugP_->setTitle(Q(Sp(" Zug ", " Tension ")));
    L("Label9", "Parabel nach EC2 bzw. DIN 1045 (neu) zur nicht- linearen Schnittgrößen- ermittlung",
      "Parabola acc. to EC2 resp. DIN 1045 (new) for nonlinear calculation of deformations and inner forces");
    // The runs of spaces push the unit towards the right edge of the caption, and wrapping is off
    // for the captions of these value rows. A changed wording needs its spaces adjusted in that
    // language, or the units no longer line up.
    L("Label11", "E-Modul E.c                                                  N/mm²",
      "E-Modulus E.c                                              N/mm²");
    L("Label12", "Spannung f.c                                                N/mm²",
      "Sigma f.c                                                      N/mm²");
    L("Label14", "Dehnung eps.c1                                           mm/m",
      "Strain eps.c1                                                mm/m");
    Knopf("SpeedButton1")->setToolTip(Q(Sp("Informationen zum Materialgesetz Parabel nach EC2",
                                                   "Information to material-type Parabola acc. to EC2")));
    // The factor in this caption is the one the constructor's connection uses for txtEModulPtan; a
    // change of one needs a change of the other.
    L("Label28", "Tangentenmodul im Ur- sprung E       = 1,1 * E.c =", "Tangent-Modulus in origin            E       = 1.1 * E.c =");
    Feld("txtEModulPtan")->setToolTip(Q(Sp("resultierender Tangentenmodul im Ursprung", "resulting tangent-modulus in origin")));
    L("Label17", "Exponent k (bestimmt die Völligkeit der Parabel)", "Exponent k (defines shape of parabola)");
    Knopf("BtnZugspannung")->setToolTip(Q(Sp("Informationen zur versteifenden Mitwirkung des Betons auf Zug",
                                                     "Information to tension stiffening effect")));
    L("LabelMWB", "Rechnung im Riss, Betonzugspannung = 0", "Calculation within the crack, f.ct = 0");
    L("Label1", "Dehnungen in [mm/m]", "Strain in [mm/m]");
    L("Label6", "Spannungen in [N/mm²]", "Stress in [N/mm²]");
    spline_->setText(Q(Sp("Spline-Interpolation durch die Punkte", "Spline-interpolation")));
    Knopf("BtnInsert")->setText(Q(Sp("Einfügen", "Insert")));
    Knopf("BtnInsert")->setToolTip(Q(Sp("Fügt Daten aus der Zwischenablage in die Tabelle ein (z.B. aus Excel)",
                                                "Inserts data from clipboard into the table")));
    Knopf("BtnCopy")->setText(Q(Sp("Kopieren", "Copy")));
    Knopf("BtnCopy")->setToolTip(Q(Sp("Kopiert die Daten in die Zwischenablage (Excel-konform mit Komma und Tabulator)",
                                              "Copy data to clipboard")));
    Knopf("BtnDelete")->setText(Q(Sp("Löschen", "Delete")));
    Knopf("BtnDelete")->setToolTip(Q(Sp("Löscht alle Tabellenfelder", "Delete the table")));
    gruppeWerte_->setTitle(Q(Sp(" Wertetabelle ", "Create Table")));
    L("Label20", "von                       [mm/m]", "from                      [mm/m]");
    L("Label21", "bis                         [mm/m]", "to                          [mm/m]");
    L("Label22", "Anzahl", "Number");
    Knopf("BtnWertetabelle")->setText(Q(Sp("Erstellen", "Create")));
    // The same German sentence serves two labels: Label19 on the parabola-rectangle page and
    // Label18 on the EC2 page. The English texts differ in length.
    L("Label19", "Mitwirkung der ge- rissenen Betonzug- zone", "Tension stiffening effect");
    L("Label18", "Mitwirkung der ge- rissenen Betonzug- zone", "Tension stiffening effect in the cracked tension zone of concrete");
    // The caption of the name field depends on the page as well as on the language, so it is not
    // set through L. This call builds it anew for the current page and needs the new value of
    // englisch_.
    SeiteGewechselt();
}

} // namespace sektra2
