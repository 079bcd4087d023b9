/*
 * Shows a list of materials with buttons and keys to work on it, but holds no material itself.
 * Each operation goes through a callback of the variant v_, and an unset callback makes the
 * operation do nothing. After a change the rows are fetched again by AktualisiereMaterialliste,
 * which drops the selection, so the handlers restore it with Waehle. EditorAuswahlMat supplies the
 * callbacks that tie the window to BaustoffListe.
 */
#include "sektra2/editor/gui/TAuswahlMat.h"

#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Materialgesetzbild.h"
#include "sektra2/editor/Sektra2Materialliste.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/Fensterexporte.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace sektra2 {

namespace {

// Goes by row, so the result is ascending whatever the order of the clicks.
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
    // Both orders must hold the same eight names, since the code below looks the buttons up by
    // name.
    const char* const bildZuerst[] = {"BtnNeu", "BtnBearbeiten", "BtnDelete", "BtnUp", "BtnDown", "BtnBild", "BtnBaustoffeImport", "BtnClose"};
    const char* const importZuerst[] = {"BtnNeu", "BtnBearbeiten", "BtnDelete", "BtnUp", "BtnDown", "BtnBaustoffeImport", "BtnBild", "BtnClose"};
    for (const char* n : v_.BildVorImport ? bildZuerst : importZuerst) {
        auto* k = new QPushButton(this);
        k->setObjectName(n);
        if (!v_.KnoepfeAutoDefault) k->setAutoDefault(false);
        knoepfe_.push_back(k);
        // The stretch before the last button takes up the free height and pushes it to the bottom.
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

// Returns null for an unknown name. The callers in this class use the result unchecked, so a
// renamed button must be renamed everywhere.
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
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. Placing and refilling then would move the window and lose the selection.
    if (e->spontaneous()) return;
    if (v_.Platziere) v_.Platziere(*this);
    AktualisiereMaterialliste();
}

void TAuswahlMat::AktualisiereMaterialliste()
{
    liste_->clear();
    if (v_.Zeilen)
        for (const std::string& z : v_.Zeilen()) liste_->addItem(Q(z));
    // Without a Leer callback the list counts as empty, and edit and delete stay disabled.
    const bool leer = !v_.Leer || v_.Leer();
    Knopf("BtnBearbeiten")->setEnabled(!leer);
    Knopf("BtnDelete")->setEnabled(!leer);
    Freigaben();
}

// Rows outside the list are skipped, so a selection remembered before a refill may be passed in
// even if the list has become shorter.
void TAuswahlMat::Waehle(const std::vector<int>& zeilen)
{
    liste_->clearSelection();
    for (int z : zeilen)
        if (z >= 0 && z < liste_->count()) {
            liste_->item(z)->setSelected(true);
            // The Select flag adds the row to the selection; the plain call would deselect the
            // rows chosen before it.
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

// Row -1 asks for a new material, which is expected at the end: if 4 rows become 5, row 4 is
// selected.
void TAuswahlMat::BtnNeuClick()
{
    const bool neu = v_.Bearbeite && v_.Bearbeite(-1);
    AktualisiereMaterialliste();
    if (neu) Waehle({liste_->count() - 1});
}

// Runs the editor once for each selected row. The copy of the selection is needed because the
// refill clears it.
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
    // A negative result means that nothing moved, so list and selection stay as they are.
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
    // Closes first, so the callback runs when the window is no longer in view.
    close();
    if (v_.Geschlossen) v_.Geschlossen();
}

// Returning true keeps the handled keys from the list, where N would otherwise start the search by
// first letter. With no current row the keys pass through.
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
        // Turns row numbers into one flag per material: rows 1 and 3 of 4 give 0, 1, 0, 1. The
        // rows must therefore be valid indices of BaustoffListe.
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
        // Redraws only in the interactive strain mode and only if a redraw hook is set.
        if (DehnungInteraktiv && EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    };
    return v;
}

} // namespace sektra2
