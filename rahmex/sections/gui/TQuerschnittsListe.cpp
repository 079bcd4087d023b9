/*
 * List window for the sections in QSListe, with buttons that create, copy, edit, delete, move,
 * sort, import and check them. List rows and positions in QSListe run in parallel, so a row number
 * is passed straight on as a position; after a change to the model, AktualisiereListe rebuilds the
 * rows and Waehle marks the wanted ones again. Editing goes through OeffneEditor, whose result
 * tells whether a newly created section has to be taken out again. The arrow buttons follow the
 * selection through Freigaben.
 */
#include "rahmex/sections/gui/TQuerschnittsListe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/FormRegister.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/QuerschnittsListe.h"
#include "rahmex/sections/gui/TQuerschnittAnderung.h"
#include "rahmex/sections/gui/TQuerschnittFrm.h"
#include "sektra2/engine/CheckQuerschnitt.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::unique_ptr<TQuerschnittsListe> instanzQuerschnittsListe;

} // namespace

TQuerschnittsListe::TQuerschnittsListe(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("QuerschnittsListe");
    setModal(true);
    resize(560, 420);
    liste_ = new QListWidget(this);
    liste_->setObjectName("ListeQuerschnitte");
    liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste_->setFont(QFont("Courier New"));
    // The filter sees key presses before the list does; otherwise N would go to the list's own
    // search by typing.
    liste_->installEventFilter(this);

    auto* rechts = new QVBoxLayout;
    // These names are also the lookup keys for Knopf(), and their order is the order in the
    // column. BtnClose has to stay last, as the stretch inserted before it pushes it to the bottom
    // edge.
    const char* namen[] = {"BtnNeu", "BtnNeuKopie", "BtnBearbeiten", "BtnDel", "BtnUp", "BtnDown",
                           "BtnSektra2", "BtnSort", "BtnAnderung", "BtnTestSektra2", "BtnClose"};
    for (const char* n : namen) {
        auto* k = new QPushButton(this);
        k->setObjectName(n);
        knoepfe_.push_back(k);
        if (std::string(n) == "BtnClose") rechts->addStretch(1);
        rechts->addWidget(k);
    }
    Knopf("BtnSektra2")->setText("Import");
    Knopf("BtnSort")->setText("abc . . .");
    Knopf("BtnTestSektra2")->setText("Check");
    Knopf("BtnNeuKopie")->setText("+ . . .");
    Knopf("BtnUp")->setText("\u25B2");
    Knopf("BtnDown")->setText("\u25BC");
    Knopf("BtnAnderung")->setText("Eps.S, Phi . . .");
    Knopf("BtnUp")->setEnabled(false);
    Knopf("BtnDown")->setEnabled(false);
    auto* h = new QHBoxLayout(this);
    h->addWidget(liste_, 1);
    h->addLayout(rechts);

    using L = TQuerschnittsListe;
    const std::pair<const char*, void (L::*)()> aktionen[] = {
        {"BtnNeu", &L::BtnNeuClick},       {"BtnNeuKopie", &L::BtnNeuKopieClick}, {"BtnBearbeiten", &L::BtnBearbeitenClick},
        {"BtnDel", &L::BtnDelClick},       {"BtnUp", &L::BtnUpClick},             {"BtnDown", &L::BtnDownClick},
        {"BtnSort", &L::BtnSortClick},     {"BtnSektra2", &L::BtnSektra2Click},   {"BtnTestSektra2", &L::BtnTestSektra2Click},
        {"BtnAnderung", &L::BtnAnderungClick}};
    for (const auto& [n, f] : aktionen) connect(Knopf(n), &QPushButton::clicked, this, f);
    connect(Knopf("BtnClose"), &QPushButton::clicked, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemSelectionChanged, this, [this] { Freigaben(); });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { BtnBearbeitenClick(); });
    WechselSprache();
}

// Returns null for a name not in the column; callers use the result directly, so the spelling must
// match the list in the constructor.
QPushButton* TQuerschnittsListe::Knopf(const char* name) const
{
    for (QPushButton* k : knoepfe_)
        if (k->objectName() == name) return k;
    return nullptr;
}

// Gives ascending row numbers whatever the order of clicking: marking row 3 and then row 1 yields
// {1, 3}.
std::vector<int> TQuerschnittsListe::Auswahl() const
{
    std::vector<int> a;
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->isSelected()) a.push_back(i);
    return a;
}

void TQuerschnittsListe::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    if (const QWidget* h = platform::HauptfensterVon(*this))
        platform::PlatziereFenster(*this, Arbeitsecke(*h) + QPoint(4, 4));
    else
        platform::HalteImBereich(*this);
    AktualisiereListe();
}

void TQuerschnittsListe::AktualisiereListe()
{
    // Clearing also drops the selection, hence the Waehle calls that follow in several handlers.
    liste_->clear();
    // The qualified call reaches the free function that supplies the row texts; the unqualified
    // name would be this method.
    for (const std::string& z : rahmex::AktualisiereListe()) liste_->addItem(Q(z));
    Freigaben();
}

void TQuerschnittsListe::Waehle(const std::vector<int>& zeilen)
{
    liste_->clearSelection();
    for (int z : zeilen)
        if (z >= 0 && z < liste_->count()) {
            liste_->item(z)->setSelected(true);
            // The Select flag adds the row instead of replacing the selection, so {1, 3} leaves
            // both marked and row 3 current, which is the row BtnNeuKopieClick copies.
            liste_->setCurrentRow(z, QItemSelectionModel::Select);
        }
    Freigaben();
}

void TQuerschnittsListe::Freigaben()
{
    const bool eine = Auswahl().size() == 1 && QSListe.Count() > 1;
    Knopf("BtnUp")->setEnabled(eine);
    Knopf("BtnDown")->setEnabled(eine);
}

int TQuerschnittsListe::OeffneEditor(int position)
{
    TQuerschnittFrm& editor = QuerschnittFrm();
    // The position must be set before exec(), since the editor loads its section when shown. The
    // result is 0 for OK and 1 for cancel.
    editor.SetzeQuerschnitt(position);
    editor.exec();
    return editor.Tag();
}

void TQuerschnittsListe::BtnNeuClick()
{
    // The section enters QSListe before the editor opens, as the editor works on list positions; a
    // cancel therefore has to remove it again.
    const int p = NeuerQuerschnitt();
    if (OeffneEditor(p) == 1) {
        EntferneNeuenQuerschnitt(p);
        AktualisiereListe();
        return;
    }
    AktualisiereListe();
    Waehle({liste_->count() - 1});
}

void TQuerschnittsListe::BtnNeuKopieClick()
{
    // Copies the current row, which can differ from the marked rows. Without one, or with an empty
    // list, an ordinary new section is created instead.
    const int quelle = liste_->currentRow();
    if (quelle < 0 || QSListe.Leer()) {
        BtnNeuClick();
        return;
    }
    const int p = NeueKopie(quelle);
    if (OeffneEditor(p) == 1) {
        EntferneNeuenQuerschnitt(p);
        // The rows have not been rebuilt since the copy was made, so its removal leaves nothing to
        // refresh.
        return;
    }
    AktualisiereListe();
    Waehle({liste_->count() - 1});
}

void TQuerschnittsListe::BtnBearbeitenClick()
{
    // The selection is copied first because a rebuild clears it. With {1, 3, 4}, cancelling 1 and
    // confirming 3 ends the run: 4 is not opened, and 1 and 3 are marked afterwards.
    const std::vector<int> auswahl = Auswahl();
    std::vector<int> geoeffnet;
    for (int p : auswahl) {
        geoeffnet.push_back(p);
        // A confirmed edit rebuilds the rows; the run ends there.
        if (OeffneEditor(p) == 0) {
            AktualisiereListe();
            break;
        }
    }
    Waehle(geoeffnet);
}

void TQuerschnittsListe::BtnDelClick()
{
    if (LoescheQuerschnitte(Auswahl())) AktualisiereListe();
}

void TQuerschnittsListe::BtnUpClick()
{
    const std::vector<int> a = Auswahl();
    if (a.size() != 1) return;
    // A negative result means no move took place. Marking the returned position lets repeated
    // clicks carry the same section further up.
    const int neu = VerschiebeQuerschnitt(a[0], -1);
    if (neu < 0) return;
    AktualisiereListe();
    Waehle({neu});
}

void TQuerschnittsListe::BtnDownClick()
{
    const std::vector<int> a = Auswahl();
    if (a.size() != 1) return;
    const int neu = VerschiebeQuerschnitt(a[0], +1);
    if (neu < 0) return;
    AktualisiereListe();
    Waehle({neu});
}

void TQuerschnittsListe::BtnSortClick()
{
    SortiereQuerschnitte();
    AktualisiereListe();
}

void TQuerschnittsListe::BtnSektra2Click()
{
    const std::vector<std::string> beschaedigt = ImportiereDateiQuerschnitte();
    // Refreshed before the warning and even when files were reported damaged, so the list is
    // already up to date behind the message.
    AktualisiereListe();
    if (beschaedigt.empty()) return;
    std::string text;
    for (const std::string& z : beschaedigt) text += z + "\r\n";
    platform::MessageDlg(text, platform::MsgTyp::Warnung, platform::Knopf::OK);
}

void TQuerschnittsListe::BtnTestSektra2Click()
{
    // Marked sections of other types, and those whose file yields an empty path, are passed over
    // without a message.
    for (int p : Auswahl())
        if (QSListe.Gueltig(p) && QSListe[p].Typ == QSTyp::Sektra2Datei)
            if (const std::string pfad = QuerschnittsdateiPfad(DatenVerzeichnis, QSListe[p].Sektra2Name); !pfad.empty())
                CheckQuerschnitt(pfad.c_str());
}

void TQuerschnittsListe::BtnAnderungClick()
{
    const std::vector<int> a = Auswahl();
    if (a.empty()) return;
    QuerschnittAnderung().SetzeAuswahl(a);
    QuerschnittAnderung().exec();
}

bool TQuerschnittsListe::eventFilter(QObject* o, QEvent* e)
{
    // Without a current row the keys go on to normal handling. Returning true stops the list from
    // acting on the same press a second time.
    if (o == liste_ && e->type() == QEvent::KeyPress && liste_->currentRow() >= 0) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: BtnBearbeitenClick(); return true;
        case Qt::Key_Delete: BtnDelClick(); return true;
        case Qt::Key_N: BtnNeuClick(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TQuerschnittsListe::WechselSprache()
{
    setWindowTitle(Q(SprachText("Liste aller Querschnitte", "Table of Cross-Sections")));
    Knopf("BtnNeu")->setText(Q(SprachText("Neu", "New")));
    Knopf("BtnNeu")->setToolTip(Q(SprachText("Erzeugt einen neuen Querschnitt", "Add new cross-section")));
    Knopf("BtnNeuKopie")->setToolTip(Q(SprachText("Neuer Querschnitt mit Werten des markierten Querschnitts",
                                                  "Add new cross-section with values of selected section")));
    Knopf("BtnBearbeiten")->setText(Q(SprachText("Bearbeiten", "Edit")));
    Knopf("BtnBearbeiten")->setToolTip(Q(SprachText("Bearbeiten des markierten Querschnitts", "Edit selected cross-section")));
    Knopf("BtnDel")->setText(Q(SprachText("Löschen", "Delete")));
    Knopf("BtnDel")->setToolTip(Q(SprachText("Löschen der markierten Querschnitte", "Delete selected cross-sections")));
    Knopf("BtnClose")->setText(Q(SprachText("Schließen", "Close")));
    Knopf("BtnSektra2")->setToolTip(Q(SprachText("Import aller Sektra2-Querschnitte aus dem Projektverzeichnis",
                                                 "Import of all Sektra2-cross-sections from project directory")));
    Knopf("BtnSort")->setToolTip(Q(SprachText("Sortiert die Querschnitte alphabetisch",
                                              "Sort cross-sections in alphabetical order")));
    Knopf("BtnAnderung")->setToolTip(Q(SprachText("Änderung von Eps.S, Phi, Fct, GA für nichtlineare Querschnitte",
                                                  "Change of Eps.S, Phi, f.ct, GA for nonlinear cross-sections")));
    Knopf("BtnTestSektra2")->setToolTip(Q(SprachText("Berechnet Mk-Linien-Schar zur Kontrolle negativer Tangentensteifigkeiten",
                                                     "Calculation of Mk-Curve to check negative values of tangent bending stiffness")));
    Knopf("BtnUp")->setToolTip(Q(SprachText("Eintrag nach oben verschieben", "Shift up")));
    Knopf("BtnDown")->setToolTip(Q(SprachText("Eintrag nach unten verschieben", "Shift down")));
    // Skipped in the constructor, where the window is not yet visible; showEvent fills the rows
    // later.
    if (isVisible()) AktualisiereListe();
}

TQuerschnittsListe& QuerschnittsListe()
{
    if (!instanzQuerschnittsListe) instanzQuerschnittsListe = std::make_unique<TQuerschnittsListe>();
    return *instanzQuerschnittsListe;
}

// Closing the list merely hides it, and reopening uses the same instance; this call is what frees
// it.
void EntferneQuerschnittsListe() { instanzQuerschnittsListe.reset(); }

} // namespace rahmex
