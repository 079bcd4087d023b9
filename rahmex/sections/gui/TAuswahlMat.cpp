/*
 * Shows the model's materials as rows of a list and turns buttons, keys and double clicks into
 * operations on BaustoffListe. The list widget is only a view: after a change it is refilled from
 * Materialzeilen, and the handlers that need a selection set it again. Row numbers double as
 * positions in BaustoffListe, so the two must stay in step. One instance is built on first use and
 * refilled whenever the program shows it.
 */
#include "rahmex/sections/gui/TAuswahlMat.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Materialliste.h"
#include "rahmex/sections/gui/MaterialgesetzBild.h"
#include "rahmex/sections/gui/Materialfenster.h"

namespace rahmex {

namespace {

std::unique_ptr<TAuswahlMat> instanz;

QString Q(const std::string& s) { return QString::fromStdString(s); }

const QWidget* Hauptfenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "GraphEingabe") return w;
    return nullptr;
}

} // namespace

TAuswahlMat::TAuswahlMat(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("AuswahlMat");
    setModal(true);
    resize(520, 380);
    liste_ = new QListWidget(this);
    liste_->setObjectName("MaterialListe");
    liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste_->setFont(QFont("Courier New"));
    // Lets eventFilter see the key presses before the list handles them.
    liste_->installEventFilter(this);
    auto* rechts = new QVBoxLayout;
    // The order of the names is the order of the buttons from top to bottom. The object names are
    // also the keys by which Knopf finds them.
    for (const char* n : {"BtnNeu", "BtnBearbeiten", "BtnDelete", "BtnUp", "BtnDown", "BtnBaustoffeImport", "BtnBild", "BtnClose"}) {
        auto* k = new QPushButton(this);
        k->setObjectName(n);
        knoepfe_.push_back(k);
        // The stretch goes in before the close button and pushes it to the bottom edge.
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
        {"BtnBaustoffeImport", &A::BtnBaustoffeImportClick}};
    for (const auto& [n, f] : aktionen) connect(Knopf(n), &QPushButton::clicked, this, f);
    connect(Knopf("BtnClose"), &QPushButton::clicked, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemSelectionChanged, this, [this] { Freigaben(); });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { BtnBearbeitenClick(); });
    // Must come after the buttons exist, because WechselSprache uses the results of Knopf without
    // a null check.
    WechselSprache();
}

// Returns null for an unknown name, so callers that use the result directly must pass one of the
// names from the constructor.
QPushButton* TAuswahlMat::Knopf(const char* name) const
{
    for (QPushButton* k : knoepfe_)
        if (k->objectName() == name) return k;
    return nullptr;
}

// Collects the selected rows in ascending order, whatever order they were clicked in.
std::vector<int> TAuswahlMat::Auswahl() const
{
    std::vector<int> a;
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->isSelected()) a.push_back(i);
    return a;
}

void TAuswahlMat::WechselSprache()
{
    setWindowTitle(Q(SprachText("Liste der Baustoffe", "Table of Materials")));
    Knopf("BtnNeu")->setText(Q(SprachText(" Neu", "New")));
    Knopf("BtnBearbeiten")->setText(Q(SprachText("Bearbeiten", "Edit")));
    Knopf("BtnDelete")->setText(Q(SprachText("Löschen", "Delete")));
    Knopf("BtnClose")->setText(Q(SprachText("Schließen", "Close")));
    Knopf("BtnBaustoffeImport")->setText(Q(SprachText("Baustofftabelle", "Pre-defined Table")));
    Knopf("BtnBild")->setText(Q(SprachText("   Bild", "   Picture")));
    Knopf("BtnUp")->setToolTip(Q(SprachText("Eintrag verschieben", "Shift item upwards")));
    Knopf("BtnDown")->setToolTip(Q(SprachText("Eintrag verschieben", "Shift item downwards")));
}

void TAuswahlMat::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for instance on restoring a minimised
    // window; position, rows and selection then stay as they are.
    if (e->spontaneous()) return;
    if (const QWidget* h = Hauptfenster()) {
        const QPoint p = platform::Rahmen(*h).topLeft();
        platform::PlatziereFenster(*this, QPoint(p.x() < 3 ? 2 : p.x(), p.y() < 3 ? 2 : p.y()));
    } else {
        platform::HalteImBereich(*this);
    }
    // The instance survives closing, so the rows are read again in case the materials changed in
    // the meantime.
    AktualisiereMaterialliste();
}

void TAuswahlMat::AktualisiereMaterialliste()
{
    // Clearing also drops the selection; callers that want to keep it call Waehle afterwards.
    liste_->clear();
    for (const std::string& z : Materialzeilen()) liste_->addItem(Q(z));
    // Editing and deleting depend on whether there are materials, not on the selection, so their
    // handlers must cope with an empty one.
    Knopf("BtnBearbeiten")->setEnabled(!BaustoffListe.Leer());
    Knopf("BtnDelete")->setEnabled(!BaustoffListe.Leer());
    Freigaben();
}

void TAuswahlMat::Waehle(const std::vector<int>& zeilen)
{
    liste_->clearSelection();
    for (int z : zeilen)
        if (z >= 0 && z < liste_->count()) {
            liste_->item(z)->setSelected(true);
            // The Select flag adds the row instead of replacing the selection, so several rows can
            // stay selected; the last valid one becomes current.
            liste_->setCurrentRow(z, QItemSelectionModel::Select);
        }
    Freigaben();
}

void TAuswahlMat::Freigaben()
{
    // Moving is defined for a single row only, so none or several selected rows disable both
    // arrows.
    const bool eine = Auswahl().size() == 1;
    Knopf("BtnUp")->setEnabled(eine);
    Knopf("BtnDown")->setEnabled(eine);
}

void TAuswahlMat::BtnNeuClick()
{
    const int tag = BearbeiteProgrammMaterial(-1);
    AktualisiereMaterialliste();
    // A stored new material is appended, hence the last row; after Cancel nothing is selected.
    if (tag == 0) Waehle({liste_->count() - 1});
}

void TAuswahlMat::BtnBearbeitenClick()
{
    const std::vector<int> auswahl = Auswahl();
    if (auswahl.empty()) return;
    // The selected materials are edited one after another, and Cancel in one does not end the
    // series.
    for (int p : auswahl) {
        AktMaterial = BaustoffListe.Zeiger(p);
        BearbeiteProgrammMaterial(p);
    }
    AktualisiereMaterialliste();
    Waehle(auswahl);
}

void TAuswahlMat::BtnDeleteClick()
{
    if (LoescheMaterialien(Auswahl())) AktualisiereMaterialliste();
}

// Moves the single selected material, with -1 for up and 1 for down. A negative result from
// VerschiebeMaterial leaves the list as it is; otherwise the result is the new row, which is
// selected so that repeated clicks move the same material on.
void TAuswahlMat::Verschiebe(int richtung)
{
    const std::vector<int> a = Auswahl();
    if (a.size() != 1) return;
    const int neu = VerschiebeMaterial(a[0], richtung);
    if (neu < 0) return;
    AktualisiereMaterialliste();
    Waehle({neu});
}

void TAuswahlMat::BtnUpClick() { Verschiebe(-1); }
void TAuswahlMat::BtnDownClick() { Verschiebe(1); }

void TAuswahlMat::BtnBildClick()
{
    const std::vector<int> a = Auswahl();
    if (a.empty()) return;
    // One flag per material: rows 0 and 2 of 3 give 1, 0, 1.
    std::vector<int> wahl(static_cast<std::size_t>(BaustoffListe.Count()), 0);
    for (int i : a) wahl[static_cast<std::size_t>(i)] = 1;
    ZeigeMaterialgesetz(wahl);
}

void TAuswahlMat::BtnBaustoffeImportClick()
{
    MaterialTabelle().exec();
    AktualisiereMaterialliste();
}

bool TAuswahlMat::eventFilter(QObject* o, QEvent* e)
{
    // The keys act only while a row is current. That row sets AktMaterial, whereas the edit and
    // delete handlers work on the selected rows.
    if (o == liste_ && e->type() == QEvent::KeyPress && liste_->currentRow() >= 0) {
        AktMaterial = BaustoffListe.Zeiger(liste_->currentRow());
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Return:
        // Returning true consumes the key, so Return does not go on to the dialog's default
        // button.
        case Qt::Key_Enter: BtnBearbeitenClick(); return true;
        case Qt::Key_Delete: BtnDeleteClick(); return true;
        case Qt::Key_N: BtnNeuClick(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(o, e);
}

TAuswahlMat& AuswahlMat()
{
    if (!instanz) instanz = std::make_unique<TAuswahlMat>();
    return *instanz;
}

void EntferneAuswahlMat() { instanz.reset(); }

} // namespace rahmex
