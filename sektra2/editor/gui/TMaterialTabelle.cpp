/*
 * Lets the user pick rows from a material library and hands their indices to an import function.
 * The window knows nothing of the library: the rows, the import, the placement and the differing
 * texts come from the MaterialTabelleVariante it takes over in the constructor. Showing the window
 * places it and fills the list, OK or a double click passes the selected rows on, and the result
 * decides whether it closes. EditorMaterialTabelle at the end builds the variant that ties this to
 * the section editor's library.
 */
#include "sektra2/editor/gui/TMaterialTabelle.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "sektra2/editor/Sektra2Materialliste.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/QtTexte.h"

namespace sektra2 {

TMaterialTabelle::TMaterialTabelle(MaterialTabelleVariante variante, QWidget* eltern)
    : QDialog(eltern), v_(std::move(variante))
{
    setObjectName("MaterialTabelle");
    setModal(v_.Modal);
    // A minimum size stops the user from shrinking the window below it, while resize only gives a
    // starting size that can be changed both ways.
    if (v_.NurMindestgroesse)
        setMinimumSize(v_.Breite, v_.Hoehe);
    else
        resize(v_.Breite, v_.Hoehe);
    for (QLabel*& l : hinweise_) {
        l = new QLabel(this);
        l->setWordWrap(v_.InfoNebenHinweisen);
    }
    info_ = new QPushButton("?", this);
    info_->setObjectName("BtnInfo");
    liste_ = new QListWidget(this);
    liste_->setObjectName("ListeMaterial");
    // Several rows can be marked with Shift and Ctrl; BtnOKClick collects them all.
    liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste_->setFont(QFont("Courier New"));
    ok_ = new QPushButton(this);
    ok_->setObjectName("BtnOK");
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnEsc");

    auto* v = new QVBoxLayout(this);
    auto* texte = new QVBoxLayout;
    for (QLabel* l : hinweise_) texte->addWidget(l);
    auto* unten = new QHBoxLayout;
    if (v_.InfoNebenHinweisen) {
        QFont fett = hinweise_[0]->font();
        fett.setBold(true);
        hinweise_[0]->setFont(fett);
        auto* kopf = new QHBoxLayout;
        kopf->addLayout(texte, 1);
        kopf->addWidget(info_);
        v->addLayout(kopf);
        ok_->setDefault(true);
    } else {
        v->addLayout(texte);
        // Push buttons in a QDialog are auto-default, so Enter could press one of them, even the
        // info button. Switching that off leaves Enter without a button in this layout.
        for (QPushButton* b : {info_, ok_, esc_}) b->setAutoDefault(false);
        // Added before the stretch below, which keeps it on the left while OK and Cancel move to
        // the right.
        unten->addWidget(info_);
    }
    v->addWidget(liste_, 1);
    unten->addStretch(1);
    unten->addWidget(ok_);
    unten->addWidget(esc_);
    v->addLayout(unten);
    connect(ok_, &QPushButton::clicked, this, &TMaterialTabelle::BtnOKClick);
    connect(info_, &QPushButton::clicked, this, &TMaterialTabelle::BtnInfoClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { BtnOKClick(); });
    // The captions start in German; a caller that wants English calls WechselSprache(true)
    // afterwards. It has to follow the creation of the labels and buttons, whose texts it sets.
    WechselSprache(false);
}

void TMaterialTabelle::WechselSprache(bool englisch)
{
    // Kept for BtnInfoClick, which builds its text only when the button is pressed.
    englisch_ = englisch;
    const auto T = [englisch](const char* deutsch, const std::string& english) {
        return Q(englisch ? english : std::string(deutsch));
    };
    // The order must match HinweiseEn and the labels, because one index serves all three: i = 1 is
    // the hint on the ultimate limit state in both languages. A further hint needs an entry in
    // each array.
    static const char* const hinweise[] = {
        "Beachten Sie bitte, für welche Zwecke Sie die Baustoffe verwenden wollen, z.B.:",
        "Bemessung im Grenzzustand der Tragfähigkeit => Bemessungswerte",
        "Ermittlung der Verformungen (Mk-Linie) oder genaue Nachweise im Gebrauchszustand => Mittelwerte",
        "Rechnung nach alter DIN 1045 (88) => entsprechende Baustoffe für Beton und Bewehrung"};
    setWindowTitle(T("Import von Baustoffen", v_.TitelEn));
    for (std::size_t i = 0; i < hinweise_.size(); ++i) hinweise_[i]->setText(T(hinweise[i], v_.HinweiseEn[i]));
    ok_->setText(T("Übernehmen", v_.OKEn));
    esc_->setText(T("Abbrechen", "Cancel"));
}

void TMaterialTabelle::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Going on would move the window and refill the list, which would lose the user's
    // selection.
    if (e->spontaneous()) return;
    if (v_.Platziere) v_.Platziere(*this);
    // The list is rebuilt whenever the program shows the window, so changes in the library appear
    // without a new dialog. Without a Zeilen function it stays empty.
    liste_->clear();
    if (v_.Zeilen)
        for (const std::string& z : v_.Zeilen()) liste_->addItem(Q(z));
}

// Does nothing while there is no current row, as in an empty list. The rows handed on come from
// the selection, not from the current row, in ascending order and counted from 0: with the second
// and fifth entries marked the import gets {1, 4}. These indices refer to the list as filled in
// showEvent, so the library must keep its order while the window is open.
void TMaterialTabelle::BtnOKClick()
{
    if (liste_->currentRow() < 0) return;
    std::vector<int> zeilen;
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->isSelected()) zeilen.push_back(i);
    // Without an import function the dialog simply accepts. If the import returns false, the
    // window stays open with its selection, so the user can choose again.
    if (!v_.Importiere || v_.Importiere(zeilen)) accept();
}

// Starts from the variant's English lines and replaces them all for German. The German text is put
// together from fixed lines, InfoDeNorm and InfoDeGueltigkeit, so a variant that leaves InfoEn
// empty has no English text.
std::string TMaterialTabelle::Infotext(bool englisch) const
{
    std::vector<std::string> zeilen = v_.InfoEn;
    if (!englisch) {
        zeilen = {"Da an dieser Stelle die meisten Anwenderfehler auftreten, möchte ich",
                  "noch einmal eindringlich darauf hinweisen, die korrekte Verwendung der",
                  "Baustoffkennwerte zu beachten. Als Anhaltspunkt kann folgende Einteilung", "dienen:", "",
                  "- Bemessung im Grenzzustand der Tragfähigkeit nach der neuen " + v_.InfoDeNorm, "  => Bemessungswerte", "",
                  "- Verformungsberechnung nach der neuen DIN 1045-1 bzw. nach dem EC2",
                  "  => Mittelwerte (Bezeichnung als: Mittel f Verformung)", "",
                  "- genaue Nachweise im Gebrauchszustand (Rissbreite, Ermüdung, Spannungs-", "  begrenzung etc.)",
                  "  => Mittelwerte, hier jedoch noch die Betonzugspannung f.ct zu Null setzen,",
                  "        da die Rechnung für diese Nachweise direkt im Riss erfolgt", "",
                  "- Bemessung nach der alten DIN 1045 (88)",
                  "  => entsprechend bezeichnete Baustoffe, darauf achten, dass sowohl der",
                  "        Beton als auch die Bewehrung der alten DIN 1045 (88) entsprechen", ""};
        // The sentence runs on in InfoDeGueltigkeit, whose first line therefore has to continue it
        // after "aktuelle".
        zeilen.push_back("Kontrollieren Sie bitte die benutzten Baustoffeigenschaften auf ihre aktuelle");
        zeilen.insert(zeilen.end(), v_.InfoDeGueltigkeit.begin(), v_.InfoDeGueltigkeit.end());
        zeilen.insert(zeilen.end(), {"", "Je nachdem, welche Art der Rechnung Sie durchführen, welche Baustoffe",
                                     "(z.B. Festigkeitsklasse) Sie nutzen und nach welcher Norm Sie rechnen,",
                                     "müssen Sie außerdem noch die Grenzdehnungen setzen (Menü Eingabe",
                                     "=> Grenzdehnung) !"});
    }
    std::string text;
    // Line breaks stand between the lines, and after the last one only if the variant asks for it:
    // three lines give two breaks, or three with InfoZeilenendeAmSchluss.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        text += zeilen[i] + (i + 1 < zeilen.size() || v_.InfoZeilenendeAmSchluss ? "\r\n" : "");
    return text;
}

void TMaterialTabelle::BtnInfoClick()
{
    platform::MessageDlg(Infotext(englisch_), platform::MsgTyp::Information, platform::Knopf::OK);
}

// Layout, size and captions keep the defaults of the struct, so the window is not modal and can't
// become smaller than 574 x 300.
MaterialTabelleVariante EditorMaterialTabelle()
{
    MaterialTabelleVariante v;
    v.InfoDeGueltigkeit = {"Gültigkeit. Im Rahmen der laufenden Harmonisierung der europäischen",
                           "Normung und wiederholten Fehlerberichtigung der DIN 1045-1 kann es ohne",
                           "weiteres vorkommen, dass sich die zu verwendenden Baustoffkennwerte", "ändern."};
    v.InfoEn = {
        "Since this is where most of the user errors occur, I would like to",
        "emphasize once again that the correct use of the material parameters",
        "must be observed. The following classification can serve as a guide:", "",
        "- Design of cross section according to EC2 / new DIN 1045-1", "  => Design-values", "",
        "- Calculation of deformation according to EC2 / new DIN 1045-1",
        "  => Average values (named as: Mittel f Verformung)", "",
        "- Calculation for serviceability limit state (crack width, fatigue,", "  limitation of stress etc.))",
        "  => average values, but changed with f.ct = 0 for concrete, because",
        "        the calculation for this design-proof is made directly in the crack", "",
        "- Design of cross section according to old DIN 1045 (88)",
        "  => use the predefined and named materials from the table for the",
        "        concrete as well as for the reinforcement", "",
        "Please check the used material properties for their current validity.",
        "As part of the current harmonization of European standardization and",
        "repeated correction of errors in DIN 1045-1 / EC2, it can easily happen",
        "that the material parameters to be used have changed again.", "",
        "Depending on which type of calculation you are doing, which materials",
        "(e.g. strength class) you are using and which standard you are calculating,",
        "you must also set the limit strains (Menu Input => ultimate strain)."};
    // Called at each filling of the list, not once here, so it returns the library's entries as
    // they are at that moment.
    v.Zeilen = [] { return BibliothekEintraege(); };
    v.Importiere = [](const std::vector<int>& zeilen) { return ImportiereMaterialien(zeilen); };
    // Puts the window at the top left corner of the TAuswahlMat window's frame. If that form is
    // not registered or has no window yet, the position is left alone.
    v.Platziere = [](QWidget& w) {
        if (const platform::Formular* f = Formulare().Suche("TAuswahlMat"); f && f->Fenster())
            platform::PlatziereFenster(w, platform::Rahmen(*f->Fenster()).topLeft());
    };
    return v;
}

} // namespace sektra2
