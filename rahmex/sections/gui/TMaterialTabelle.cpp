/*
 * Modal dialog that shows the lines of the material table and imports the ones the user marks.
 * Each showing refills the list from MaterialTabellenZeilen, and OK or a double click passes the
 * marked row numbers to ImportiereMaterialien. A row number is the link between list and table, so
 * the list must keep the order it was filled in: sorting or filtering it would import other
 * materials than those marked. One instance serves the whole program, created on first use and
 * kept until it is removed explicitly.
 */
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "platform/core/Dialoge.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Materialliste.h"
#include "rahmex/sections/gui/RahmexTAuswahlMat.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Sole owner of the dialog. Empty until MaterialTabelle() is first called and again after
// EntferneMaterialTabelle().
std::unique_ptr<TMaterialTabelle> instanzMaterialTabelle;

// Joins the lines with CRLF after each one, the last included: {"a", "b"} becomes a CRLF b CRLF.
// The caller sets the line breaks of the message by how it splits its strings.
std::string Zeilen(std::initializer_list<const char*> z)
{
    std::string t;
    for (const char* s : z) t += std::string(s) + CRLF;
    return t;
}

} // namespace

// Builds the controls without any text; WechselSprache at the end fills in the captions and
// therefore needs all labels and buttons to exist. The list stays empty until showEvent.
TMaterialTabelle::TMaterialTabelle(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("MaterialTabelle");
    setModal(true);
    resize(560, 480);
    l1_ = new QLabel(this);
    // font() gives the label's current font, so only the weight changes; the copy has no effect
    // until setFont hands it back.
    QFont fett = l1_->font();
    fett.setBold(true);
    l1_->setFont(fett);
    l2_ = new QLabel(this);
    l3_ = new QLabel(this);
    l4_ = new QLabel(this);
    // Without word wrap the long sentences would dictate the minimum width of the dialog.
    for (QLabel* l : {l1_, l2_, l3_, l4_}) l->setWordWrap(true);
    info_ = new QPushButton("?", this);
    info_->setObjectName("BtnInfo");
    liste_ = new QListWidget(this);
    liste_->setObjectName("ListeMaterial");
    // Several rows can be marked with Ctrl or Shift, which is why BtnOKClick collects a vector
    // instead of using the current row.
    liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Fixed-pitch font, so that columns padded with blanks stand below each other.
    liste_->setFont(QFont("Courier New"));
    ok_ = new QPushButton(this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnEsc");
    auto* v = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    auto* texte = new QVBoxLayout;
    for (QLabel* l : {l1_, l2_, l3_, l4_}) texte->addWidget(l);
    kopf->addLayout(texte, 1);
    kopf->addWidget(info_);
    v->addLayout(kopf);
    v->addWidget(liste_, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(ok_);
    unten->addWidget(esc_);
    v->addLayout(unten);
    connect(ok_, &QPushButton::clicked, this, &TMaterialTabelle::BtnOKClick);
    // Takes the same path as OK, so it imports the rows selected at that moment and closes the
    // dialog.
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { BtnOKClick(); });
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    connect(info_, &QPushButton::clicked, this, &TMaterialTabelle::BtnInfoClick);
    WechselSprache();
}

// Sets the captions again in the current language and can be called at any time. The list rows are
// not touched here; they are fetched anew at the next showing.
void TMaterialTabelle::WechselSprache()
{
    setWindowTitle(Q(SprachText("Import von Baustoffen", "Import of Materials")));
    l1_->setText(Q(SprachText("Beachten Sie bitte, für welche Zwecke Sie die Baustoffe verwenden wollen, z.B.:",
                              "Please consider for which type of calculation you have to use which properties:")));
    l2_->setText(Q(SprachText("Bemessung im Grenzzustand der Tragfähigkeit => Bemessungswerte",
                              "Design for Ultimate Limit State (ULS) => Design-Values")));
    l3_->setText(Q(SprachText("Ermittlung der Verformungen (Mk-Linie) oder genaue Nachweise im Gebrauchszustand => Mittelwerte",
                              "Calculation of deformations (MK-Curve) or other calculations for Serviceability => Mean Values")));
    l4_->setText(Q(SprachText("Rechnung nach alter DIN 1045 (88) => entsprechende Baustoffe für Beton und Bewehrung",
                              "Calculation according to old DIN 1045 (88) => old values for concrete + reinforcement")));
    ok_->setText(Q(SprachText("Übernehmen", "Import")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
}

// Prepares the reused dialog for a new showing: position, then fresh rows with no selection.
void TMaterialTabelle::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example when the window is restored
    // after being minimised. Going on would discard the user's selection and move the window.
    if (e->spontaneous()) return;
    move(AuswahlMat().pos());
    // The instance survives closing, so without clear() the second showing would append the table
    // again and the row numbers would run past its end.
    liste_->clear();
    for (const std::string& z : MaterialTabellenZeilen()) liste_->addItem(Q(z));
}

void TMaterialTabelle::BtnOKClick()
{
    // currentRow() is -1 while no row is current; the dialog then stays open and imports nothing.
    if (liste_->currentRow() < 0) return;
    std::vector<int> zeilen;
    // Walking the rows from the top yields ascending numbers whatever the order of the clicks:
    // rows marked as 7, 2, 5 are passed as 2, 5, 7.
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->isSelected()) zeilen.push_back(i);
    ImportiereMaterialien(zeilen);
    // Closes only after the import, so a caller waiting for the dialog finds the materials already
    // processed.
    accept();
}

// Explains which material values suit which kind of calculation. Both languages are put together
// on each click and SprachText picks one, so a change of content has to be made in both lists.
void TMaterialTabelle::BtnInfoClick()
{
    const std::string de = Zeilen({
        "Da an dieser Stelle die meisten Anwenderfehler auftreten, möchte ich",
        "noch einmal eindringlich darauf hinweisen, die korrekte Verwendung der",
        "Baustoffkennwerte zu beachten. Als Anhaltspunkt kann folgende Einteilung", "dienen:", "",
        "- Bemessung im Grenzzustand der Tragfähigkeit nach der neuen DIN 1045-1", "  => Bemessungswerte", "",
        "- Verformungsberechnung nach der neuen DIN 1045-1 bzw. nach dem EC2",
        "  => Mittelwerte (Bezeichnung als: Mittel f Verformung)", "",
        "- genaue Nachweise im Gebrauchszustand (Rissbreite, Ermüdung, Spannungs-", "  begrenzung etc.)",
        "  => Mittelwerte, hier jedoch noch die Betonzugspannung f.ct zu Null setzen,",
        "        da die Rechnung für diese Nachweise direkt im Riss erfolgt", "",
        "- Bemessung nach der alten DIN 1045 (88)",
        "  => entsprechend bezeichnete Baustoffe, darauf achten, dass sowohl der",
        "        Beton als auch die Bewehrung der alten DIN 1045 (88) entsprechen", "",
        "Kontrollieren Sie bitte die benutzten Baustoffeigenschaften auf ihre aktuelle",
        "Gültigkeit. Im Rahmen der derzeitigen Harmonisierung der europäischen",
        "Normung und wiederholten Fehlerberichtigung der DIN 1045-1 kann es ohne",
        "weiteres vorkommen, dass sich die zu verwendenden Baustoffkennwerte mal", "wieder geändert haben.", "",
        "Je nachdem, welche Art der Rechnung Sie durchführen, welche Baustoffe",
        "(z.B. Festigkeitsklasse) Sie nutzen und nach welcher Norm Sie rechnen,",
        "müssen Sie außerdem noch die Grenzdehnungen setzen (Menü Eingabe", "=> Grenzdehnung) !"});
    const std::string en = Zeilen({
        "Due to the fact, that most errors occur by choosing material properties,",
        "the author of this program wants to point out the different properties",
        "for different calculations. As a guideline following may be used:", "",
        "- Design for the ultimate limit state according to DIN 1045-1", "  => Design values (german: Bemessungswerte)", "",
        "- Calculation of deformation according to new DIN 1045-1 or EC2",
        "  => Mean values (german: Mittel f Verformung)", "",
        "- Calculation for Serviceability Limit State (crack width, fatigue,", "  limit of stresses etc.)",
        "  => mean values as before, but with f.ct = 0 N/mm²", "        (calculation has to be done at crack´s position)", "",
        "- design according to old DIN 1045 (88)", "  => materials in the table are marked with \"DIN 1045 (88)\"", "",
        "Please check the material properties, if the values are still valid!",
        "Due to the harmonisation of European Codes it may be possible,", "that these values may change without notice!", "",
        "Depending on the type of calculation, the chosen concrete and the",
        "chosen code of practice, you have to check the ultimate strains to !",
        "Menue \"Definition\" => \"Cross-section\" => \"Reinforced Concr.\" etc."});
    platform::MessageDlg(SprachText(de, en), platform::MsgTyp::Information, platform::Knopf::OK);
}

// Creates the dialog on first call, since a widget cannot exist before the QApplication. It has no
// parent, so the unique_ptr alone deletes it; the reference is valid until
// EntferneMaterialTabelle.
TMaterialTabelle& MaterialTabelle()
{
    if (!instanzMaterialTabelle) instanzMaterialTabelle = std::make_unique<TMaterialTabelle>();
    return *instanzMaterialTabelle;
}

// Has to run while the QApplication still exists; otherwise the static pointer would destroy the
// widget after it. Does nothing if the dialog was never created, and a later MaterialTabelle()
// builds a new one.
void EntferneMaterialTabelle() { instanzMaterialTabelle.reset(); }

} // namespace rahmex
