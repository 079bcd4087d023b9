#include "sektra2/editor/gui/TAuswahlMat.h"

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Materialgesetzbild.h"
#include "sektra2/editor/Sektra2Materialliste.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/Fensterexporte.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace sektra2 {

namespace {

std::vector<int> Ausgewaehlt(const QListWidget& l)
{
    std::vector<int> a;
    for (int i = 0; i < l.count(); ++i)
        if (l.item(i)->isSelected()) a.push_back(i);
    return a;
}

} // namespace

TAuswahlMat::TAuswahlMat(AuswahlMatVariante variante, QWidget* eltern) : QDialog(eltern), v_(std::move(variante))
{
    setObjectName("AuswahlMat");
    setModal(v_.Modal);
    resize(520, v_.Hoehe);
    liste_ = new QListWidget(this);
    liste_->setObjectName("MaterialListe");
    liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste_->setFont(QFont("Courier New"));
    liste_->installEventFilter(this);
    auto* rechts = new QVBoxLayout;
    const char* const bildZuerst[] = {"BtnNeu", "BtnBearbeiten", "BtnDelete", "BtnUp", "BtnDown", "BtnBild", "BtnBaustoffeImport", "BtnClose"};
    const char* const importZuerst[] = {"BtnNeu", "BtnBearbeiten", "BtnDelete", "BtnUp", "BtnDown", "BtnBaustoffeImport", "BtnBild", "BtnClose"};
    for (const char* n : v_.BildVorImport ? bildZuerst : importZuerst) {
        auto* k = new QPushButton(this);
        k->setObjectName(n);
        if (!v_.KnoepfeAutoDefault) k->setAutoDefault(false);
        knoepfe_.push_back(k);
        if (std::string(n) == "BtnClose") rechts->addStretch(1);
        rechts->addWidget(k);
    }
    Knopf("BtnUp")->setText("\u25B2");
    Knopf("BtnDown")->setText("\u25BC");
    Knopf("BtnUp")->setEnabled(false);
    Knopf("BtnDown")->setEnabled(false);
    auto* h = new QHBoxLayout(this);
    h->addWidget(liste_, 1);
    h->addLayout(rechts);
    using A = TAuswahlMat;
    const std::pair<const char*, void (A::*)()> aktionen[] = {
        {"BtnNeu", &A::BtnNeuClick},   {"BtnBearbeiten", &A::BtnBearbeitenClick}, {"BtnDelete", &A::BtnDeleteClick},
        {"BtnUp", &A::BtnUpClick},     {"BtnDown", &A::BtnDownClick},             {"BtnBild", &A::BtnBildClick},
        {"BtnBaustoffeImport", &A::BtnBaustoffeImportClick}, {"BtnClose", &A::BtnCloseClick}};
    for (const auto& [n, f] : aktionen) connect(Knopf(n), &QPushButton::clicked, this, f);
    connect(liste_, &QListWidget::itemSelectionChanged, this, [this] { Freigaben(); });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { BtnBearbeitenClick(); });
    WechselSprache(false);
}

QPushButton* TAuswahlMat::Knopf(const char* name) const
{
    for (QPushButton* k : knoepfe_)
        if (k->objectName() == name) return k;
    return nullptr;
}

std::vector<int> TAuswahlMat::Auswahl() const { return Ausgewaehlt(*liste_); }

void TAuswahlMat::WechselSprache(bool englisch)
{
    const auto T = [englisch](const char* deutsch, const std::string& english) {
        return Q(englisch ? english : std::string(deutsch));
    };
    setWindowTitle(T("Liste der Baustoffe", v_.TitelEn));
    Knopf("BtnNeu")->setText(T(" Neu", v_.NeuEn));
    Knopf("BtnBearbeiten")->setText(T("Bearbeiten", "Edit"));
    Knopf("BtnDelete")->setText(T("Löschen", "Delete"));
    Knopf("BtnBild")->setText(T("   Bild", v_.BildEn));
    Knopf("BtnBaustoffeImport")->setText(T("Baustofftabelle", v_.ImportEn));
    Knopf("BtnClose")->setText(T("Schließen", "Close"));
    Knopf("BtnUp")->setToolTip(T("Eintrag verschieben", v_.HochEn));
    Knopf("BtnDown")->setToolTip(T("Eintrag verschieben", v_.RunterEn));
}

void TAuswahlMat::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    if (v_.Platziere) v_.Platziere(*this);
    AktualisiereMaterialliste();
}

void TAuswahlMat::AktualisiereMaterialliste()
{
    liste_->clear();
    if (v_.Zeilen)
        for (const std::string& z : v_.Zeilen()) liste_->addItem(Q(z));
    const bool leer = !v_.Leer || v_.Leer();
    Knopf("BtnBearbeiten")->setEnabled(!leer);
    Knopf("BtnDelete")->setEnabled(!leer);
    Freigaben();
}

void TAuswahlMat::Waehle(const std::vector<int>& zeilen)
{
    liste_->clearSelection();
    for (int z : zeilen)
        if (z >= 0 && z < liste_->count()) {
            liste_->item(z)->setSelected(true);
            liste_->setCurrentRow(z, QItemSelectionModel::Select);
        }
    Freigaben();
}

void TAuswahlMat::Freigaben()
{
    const bool eine = Auswahl().size() == 1;
    Knopf("BtnUp")->setEnabled(eine);
    Knopf("BtnDown")->setEnabled(eine);
}

void TAuswahlMat::BtnNeuClick()
{
    const bool neu = v_.Bearbeite && v_.Bearbeite(-1);
    AktualisiereMaterialliste();
    if (neu) Waehle({liste_->count() - 1});
}

void TAuswahlMat::BtnBearbeitenClick()
{
    const std::vector<int> a = Auswahl();
    if (a.empty() || !v_.Bearbeite) return;
    for (int p : a) v_.Bearbeite(p);
    AktualisiereMaterialliste();
    Waehle(a);
}

void TAuswahlMat::BtnDeleteClick()
{
    if (v_.Loesche && v_.Loesche(Auswahl())) AktualisiereMaterialliste();
}

void TAuswahlMat::Verschiebe(int richtung)
{
    const std::vector<int> a = Auswahl();
    if (a.size() != 1 || !v_.Verschiebe) return;
    const int neu = v_.Verschiebe(a[0], richtung);
    if (neu < 0) return;
    AktualisiereMaterialliste();
    Waehle({neu});
}

void TAuswahlMat::BtnUpClick() { Verschiebe(-1); }
void TAuswahlMat::BtnDownClick() { Verschiebe(1); }

void TAuswahlMat::BtnBildClick()
{
    const std::vector<int> a = Auswahl();
    if (a.empty() || !v_.Bild) return;
    v_.Bild(a);
}

void TAuswahlMat::BtnBaustoffeImportClick()
{
    if (v_.Importiere) v_.Importiere();
    AktualisiereMaterialliste();
}

void TAuswahlMat::BtnCloseClick()
{
    close();
    if (v_.Geschlossen) v_.Geschlossen();
}

bool TAuswahlMat::eventFilter(QObject* o, QEvent* e)
{
    if (o == liste_ && e->type() == QEvent::KeyPress && liste_->currentRow() >= 0) {
        if (v_.Aktuell) v_.Aktuell(liste_->currentRow());
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: BtnBearbeitenClick(); return true;
        case Qt::Key_Delete: BtnDeleteClick(); return true;
        case Qt::Key_N: BtnNeuClick(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(o, e);
}

AuswahlMatVariante EditorAuswahlMat()
{
    AuswahlMatVariante v;
    v.TitelEn = "List of Materials";
    v.NeuEn = " New";
    v.BildEn = "   Graphic";
    v.ImportEn = "Table of Materials";
    v.HochEn = v.RunterEn = "Shift material";
    v.Zeilen = [] { return MaterialEintraege(); };
    v.Leer = [] { return BaustoffListe.Leer(); };
    v.Bearbeite = [](int zeile) { return BearbeiteMaterial(zeile); };
    v.Loesche = [](const std::vector<int>& zeilen) { return LoescheMaterialien(zeilen); };
    v.Verschiebe = [](int zeile, int richtung) { return VerschiebeMaterial(zeile, richtung); };
    v.Bild = [](const std::vector<int>& zeilen) {
        std::vector<int> flags(static_cast<std::size_t>(BaustoffListe.Count()), 0);
        for (int i : zeilen) flags[static_cast<std::size_t>(i)] = 1;
        const platform::Picture bild = ZeichneMaterialgesetz(flags);
        ShowMetaFile("Material", &bild);
    };
    v.Importiere = [] {
        if (platform::Formular* f = Formulare().Suche("TMaterialTabelle")) f->ZeigeModal();
    };
    v.Aktuell = [](int zeile) { AktBaustoff = BaustoffListe.Zeiger(zeile); };
    v.Platziere = [](QWidget& w) { PlatziereAmEditor(w); };
    v.Geschlossen = [] {
        if (DehnungInteraktiv && EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    };
    return v;
}

TMaterialTabelle::TMaterialTabelle(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("MaterialTabelle");
    setMinimumSize(574, 300);
    auto* v = new QVBoxLayout(this);
    for (QLabel*& l : hinweise_) {
        l = new QLabel(this);
        v->addWidget(l);
    }
    liste_ = new QListWidget(this);
    liste_->setObjectName("ListeMaterial");
    liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste_->setFont(QFont("Courier New"));
    v->addWidget(liste_, 1);
    auto* k = new QHBoxLayout;
    info_ = new QPushButton("?", this);
    info_->setObjectName("BtnInfo");
    ok_ = new QPushButton(this);
    ok_->setObjectName("BtnOK");
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnEsc");
    for (QPushButton* b : {info_, ok_, esc_}) b->setAutoDefault(false);
    k->addWidget(info_);
    k->addStretch(1);
    k->addWidget(ok_);
    k->addWidget(esc_);
    v->addLayout(k);
    connect(ok_, &QPushButton::clicked, this, &TMaterialTabelle::BtnOKClick);
    connect(info_, &QPushButton::clicked, this, &TMaterialTabelle::BtnInfoClick);
    connect(esc_, &QPushButton::clicked, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { BtnOKClick(); });
    WechselSprache();
}

void TMaterialTabelle::WechselSprache()
{
    setWindowTitle(Q(SprachText("Import von Baustoffen", "Import of materials")));
    hinweise_[0]->setText(Q(SprachText("Beachten Sie bitte, für welche Zwecke Sie die Baustoffe verwenden wollen, z.B.:",
                                       "Please note the purposes for which you want to use the materials, e.g.")));
    hinweise_[1]->setText(Q(SprachText("Bemessung im Grenzzustand der Tragfähigkeit => Bemessungswerte",
                                       "Design for ultimate limit state => Design-values")));
    hinweise_[2]->setText(Q(SprachText(
        "Ermittlung der Verformungen (Mk-Linie) oder genaue Nachweise im Gebrauchszustand => Mittelwerte",
        "Calculation of deformations (Mk-graph) or design for serviceablility  => mean values")));
    hinweise_[3]->setText(Q(SprachText(
        "Rechnung nach alter DIN 1045 (88) => entsprechende Baustoffe für Beton und Bewehrung",
        "Calculation according to old DIN 1045 (88) => appropriate  materials for concrete + reinforcement")));
    ok_->setText(Q(SprachText("Übernehmen", "Apply")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
}

void TMaterialTabelle::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    if (const platform::Formular* f = Formulare().Suche("TAuswahlMat"); f && f->Fenster())
        platform::PlatziereFenster(*this, platform::Rahmen(*f->Fenster()).topLeft());
    liste_->clear();
    for (const std::string& z : BibliothekEintraege()) liste_->addItem(Q(z));
}

void TMaterialTabelle::BtnOKClick()
{
    if (liste_->currentRow() < 0) return;
    if (ImportiereMaterialien(Ausgewaehlt(*liste_))) accept();
}

void TMaterialTabelle::BtnInfoClick()
{
    static const char* const de[] = {
        "Da an dieser Stelle die meisten Anwenderfehler auftreten, möchte ich",
        "noch einmal eindringlich darauf hinweisen, die korrekte Verwendung der",
        "Baustoffkennwerte zu beachten. Als Anhaltspunkt kann folgende Einteilung", "dienen:", "",
        "- Bemessung im Grenzzustand der Tragfähigkeit nach der neuen DIN 1045-1/EC2", "  => Bemessungswerte", "",
        "- Verformungsberechnung nach der neuen DIN 1045-1 bzw. nach dem EC2",
        "  => Mittelwerte (Bezeichnung als: Mittel f Verformung)", "",
        "- genaue Nachweise im Gebrauchszustand (Rissbreite, Ermüdung, Spannungs-", "  begrenzung etc.)",
        "  => Mittelwerte, hier jedoch noch die Betonzugspannung f.ct zu Null setzen,",
        "        da die Rechnung für diese Nachweise direkt im Riss erfolgt", "",
        "- Bemessung nach der alten DIN 1045 (88)",
        "  => entsprechend bezeichnete Baustoffe, darauf achten, dass sowohl der",
        "        Beton als auch die Bewehrung der alten DIN 1045 (88) entsprechen", "",
        "Kontrollieren Sie bitte die benutzten Baustoffeigenschaften auf ihre aktuelle",
        "Gültigkeit. Im Rahmen der laufenden Harmonisierung der europäischen",
        "Normung und wiederholten Fehlerberichtigung der DIN 1045-1 kann es ohne",
        "weiteres vorkommen, dass sich die zu verwendenden Baustoffkennwerte", "ändern.", "",
        "Je nachdem, welche Art der Rechnung Sie durchführen, welche Baustoffe",
        "(z.B. Festigkeitsklasse) Sie nutzen und nach welcher Norm Sie rechnen,",
        "müssen Sie außerdem noch die Grenzdehnungen setzen (Menü Eingabe", "=> Grenzdehnung) !"};
    static const char* const en[] = {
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
    std::string text;
    const auto haenge = [&text](const auto& zeilen) {
        for (const char* z : zeilen) text += (text.empty() ? "" : "\r\n") + std::string(z);
    };
    if (SpracheEnglisch)
        haenge(en);
    else
        haenge(de);
    platform::MessageDlg(text, platform::MsgTyp::Information, platform::Knopf::OK);
}

} // namespace sektra2
