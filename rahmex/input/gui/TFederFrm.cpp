/*
 * Keeps a list widget in step with the springs in the global FederListe and starts the dialogs
 * that change them. Row k of the widget stands for index k of FederListe, so the handlers hand the
 * current row straight to the model functions. New, copy and edit set AktFeder first and then open
 * the modal editor through ZeigeEditor. After a change AusgabeFedern rebuilds the rows and sets
 * AktFeder back to the current row. The picture works on the selected rows instead and changes
 * nothing in the model.
 */
#include "rahmex/input/gui/TFederFrm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "platform/core/Picture.h"
#include "platform/core/Win1252.h"
#include "rahmex/input/Federeditor.h"
#include "rahmex/input/Federliste.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/input/gui/TElastBettung.h"
#include "rahmex/input/gui/TKurvenscharFrm.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "tavolo/Fensterexporte.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Sole owner of the dialog, which has no Qt parent. A widget has to be destroyed while the
// QApplication still exists, so EntferneFederFrm must run before that ends instead of leaving it
// to static destruction.
std::unique_ptr<TFederFrm> instanzFederFrm;

QPushButton* Knopf(const char* name, QWidget* eltern, const QString& text = {})
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, and Return would click one of them. Here Return
    // belongs to keyPressEvent, which opens the editor.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFederFrm::TFederFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("FederFrm");
    liste_ = new QListWidget(this);
    liste_->setObjectName("ListeFedern");
    // Several rows can be selected for the picture, while edit, copy and delete use the one
    // current row. Selection and current row are therefore two separate things in the handlers.
    liste_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste_->setFont(QFont("Courier New"));
    liste_->setMinimumWidth(360);
    btnNeu_ = Knopf("BtnNeu", this);
    btnNeu2_ = Knopf("BtnNeu2", this, "+");
    btnNeu2_->setToolTip("Neue Feder, auf Basis der markierten Feder");
    btnBearbeiten_ = Knopf("BtnBearbeiten", this);
    btnDel_ = Knopf("BtnDel", this);
    btnAssistent_ = Knopf("BitBtn1", this, "Assistent");
    btnBild_ = Knopf("BtnBild", this);
    btnUp_ = Knopf("BtnUp", this, "▲");
    btnDown_ = Knopf("BtnDown", this, "▼");
    btnUp_->setEnabled(false);
    btnDown_->setEnabled(false);
    btnClose_ = Knopf("BtnClose", this);
    auto* rechts = new QVBoxLayout;
    for (QPushButton* b : {btnNeu_, btnNeu2_, btnBearbeiten_, btnDel_, btnAssistent_, btnBild_, btnUp_, btnDown_})
        rechts->addWidget(b);
    rechts->addStretch();
    rechts->addWidget(btnClose_);
    auto* aussen = new QHBoxLayout(this);
    aussen->addWidget(liste_, 1);
    aussen->addLayout(rechts);

    connect(btnNeu_, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    connect(btnNeu2_, &QPushButton::clicked, this, [this] { BtnNeu2Click(); });
    connect(btnBearbeiten_, &QPushButton::clicked, this, [this] { BtnBearbeitenClick(); });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { BtnBearbeitenClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { BtnDelClick(); });
    connect(btnUp_, &QPushButton::clicked, this, [this] { BtnUpClick(); });
    connect(btnDown_, &QPushButton::clicked, this, [this] { BtnDownClick(); });
    connect(btnAssistent_, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(btnBild_, &QPushButton::clicked, this, [this] { BtnBildClick(); });
    connect(btnClose_, &QPushButton::clicked, this, [this] {
        close();
        NeuZeichnen();
    });
    // Fires on mouse and keyboard selection alike, so the move buttons also follow the arrow keys.
    connect(liste_, &QListWidget::itemSelectionChanged, this, [this] { ListeFedernClick(); });
    WechselSprache();
}

void TFederFrm::WechselSprache()
{
    setWindowTitle(T("Liste aller Federn", "Table of springs"));
    btnNeu_->setText(T(" Neu", " New"));
    btnDel_->setText(T("Löschen", "Delete"));
    btnBearbeiten_->setText(T("Bearbeiten", "Edit"));
    btnClose_->setText(T("Schließen", "Close"));
    btnBild_->setText(T("Bild", "Graph"));
    btnUp_->setToolTip(T("Eintrag verschieben", "Shift item upwards"));
    btnDown_->setToolTip(T("Eintrag verschieben", "Shift item downwards"));
}

// Rebuilds the rows from the model and keeps the current row by its number, not by its spring. If
// row 2 of 5 is deleted, row 2 stays current and now shows the following spring; if row 4 is
// deleted, 4 is no longer below the new count of 4 and row 0 is taken.
void TFederFrm::AusgabeFedern()
{
    int alt = liste_->currentRow();
    if (alt < 0) alt = 0;
    // Clearing and refilling would otherwise call ListeFedernClick on half-built rows. As that
    // handler stays silent here, the move buttons are set at the end of this method.
    const QSignalBlocker sperre(liste_);
    liste_->clear();
    if (FederListe.Count() == 0) return;
    for (const std::string& z : FederListenZeilen()) liste_->addItem(QString::fromStdString(z));
    if (alt >= liste_->count()) alt = 0;
    liste_->setCurrentRow(alt);
    liste_->item(alt)->setSelected(true);
    // The global index must match the row shown, also after an editor run that had set it to a new
    // spring.
    AktFeder = alt;
    btnUp_->setEnabled(FederListe.Count() >= 2);
    btnDown_->setEnabled(FederListe.Count() >= 2);
}

void TFederFrm::ListeFedernClick()
{
    // Moving needs exactly one selected row and a second spring to swap with. The first and last
    // row are not singled out here; Verschiebe ignores a step over the edge.
    const bool eins = liste_->selectedItems().size() == 1 && FederListe.Count() >= 2;
    btnUp_->setEnabled(eins);
    btnDown_->setEnabled(eins);
}

// Opens the shared editor with tag 1 for a new or copied spring and tag 0 for an existing one.
// AktFeder has to be set by the caller beforehand. exec blocks until the editor closes, so the tag
// is reset and the rows are rebuilt only after the user has finished.
void TFederFrm::ZeigeEditor(int tag)
{
    TElastBettung& e = ElastBettung();
    e.Tag = tag;
    e.exec();
    e.Tag = 0;
    AusgabeFedern();
}

void TFederFrm::BtnNeuClick()
{
    NeueFeder();
    // The new spring is expected at the end of the list, so the last index is the one to edit.
    AktFeder = FederListe.Count() - 1;
    ZeigeEditor(1);
}

void TFederFrm::BtnNeu2Click()
{
    const int k = liste_->currentRow();
    // The current row is -1 when the list widget is empty, and that must not reach the model as an
    // index.
    if (k < 0 || FederListe.Count() == 0) return;
    KopiereFeder(k);
    AktFeder = FederListe.Count() - 1;
    ZeigeEditor(1);
}

void TFederFrm::BtnBearbeitenClick()
{
    const int k = liste_->currentRow();
    if (k < 0 || FederListe.Count() == 0) return;
    AktFeder = k;
    ZeigeEditor(0);
}

void TFederFrm::BtnDelClick()
{
    const int k = liste_->currentRow();
    if (k < 0 || FederListe.Count() == 0) return;
    // A false result leaves the rows and the selection as they are.
    if (LoescheFeder(k)) AusgabeFedern();
}

// Swaps the current spring with its neighbour: row 2 with direction -1 swaps with row 1. A target
// below 0 or past the last spring ends the call without a change.
void TFederFrm::Verschiebe(int richtung)
{
    const int k = liste_->currentRow();
    if (k < 0 || liste_->selectedItems().size() != 1) return;
    const int j = k + richtung;
    if (j < 0 || j >= FederListe.Count()) return;
    TauscheFedern(k, j);
    // Must come before AusgabeFedern, which reads the current row to decide what to select and
    // what AktFeder becomes. Without it the selection would stay at the old place and not follow
    // the moved spring.
    liste_->setCurrentRow(j);
    AusgabeFedern();
    // AusgabeFedern selected the row with signals blocked. Clearing and selecting again outside
    // the block lets ListeFedernClick set the move buttons.
    liste_->clearSelection();
    liste_->item(j)->setSelected(true);
}

void TFederFrm::BtnUpClick() { Verschiebe(-1); }
void TFederFrm::BtnDownClick() { Verschiebe(1); }

void TFederFrm::BitBtn1Click()
{
    // The assistant appends its springs to FederListe itself, so the rows only need rebuilding
    // afterwards.
    KurvenscharFrm().exec();
    AusgabeFedern();
}

void TFederFrm::BtnBildClick()
{
    // Collected from top to bottom, so the curves follow the list order and not the order in which
    // the rows were clicked.
    std::vector<int> auswahl;
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->isSelected()) auswahl.push_back(i);
    if (auswahl.empty()) return;
    const std::vector<ScharKurve> kurven = FederBildKurven(auswahl);
    std::vector<double> x, y;
    std::vector<std::int32_t> punkte, breiten, farben, nummern;
    std::vector<std::uint8_t> namen;
    // The chart call takes flat arrays: the points of all curves lie one after another and punkte
    // tells where each curve ends. Two curves with 3 and 5 points give 8 values in x and y and {3,
    // 5} in punkte. kurven[c] is paired with auswahl[c], so both must keep the same order.
    for (std::size_t c = 0; c < kurven.size(); ++c) {
        x.insert(x.end(), kurven[c].W.begin(), kurven[c].W.end());
        y.insert(y.end(), kurven[c].F.begin(), kurven[c].F.end());
        punkte.push_back(static_cast<std::int32_t>(kurven[c].W.size()));
        breiten.push_back(kurven[c].Breite);
        farben.push_back(static_cast<std::int32_t>(kurven[c].Farbe));
        nummern.push_back(auswahl[c] + 1);
        // Names go over as records of 41 bytes: a length byte, then 40 characters filled up with
        // zeros. "Sand" becomes 4, its four letters and 36 zeros. The conversion comes before the
        // cut because Windows-1252 has one byte per character, so no character is split at 40.
        std::string n = platform::Utf8ZuW1252(kurven[c].Name).substr(0, 40);
        namen.push_back(static_cast<std::uint8_t>(n.size()));
        n.resize(40, '\0');
        namen.insert(namen.end(), n.begin(), n.end());
    }
    platform::Picture* bild = nullptr;
    ShowWerteXY3(&bild, x.data(), y.data(), punkte.data(), breiten.data(), farben.data(), nummern.data(), namen.data(),
                 static_cast<std::int32_t>(kurven.size()), IntEinstellungen[EinstPos::BildHoehe],
                 IntEinstellungen[EinstPos::BildBreite], IntEinstellungen[EinstPos::BildSchriftgroesse], "Weg in [m]",
                 "Kraft in [kN]", 0, 0);
    // The picture comes back as a raw pointer and is owned here from now on. If none was
    // delivered, the pointer is still null and no window opens.
    std::unique_ptr<platform::Picture> halter(bild);
    if (halter) ShowMetaFileFuer("Federkennlinien", halter.get(), SystemDateiName.c_str());
}

void TFederFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window; the list and its selection should survive those.
    if (e->spontaneous()) return;
    // Placed only on the first showing, so a position chosen by the user later is kept.
    if (erstesZeigen_) PlatziereAmHauptfenster(*this);
    erstesZeigen_ = false;
    // Emptying the widget also drops the old current row, so AusgabeFedern starts at the first
    // spring on each opening. With no springs the widget simply stays empty.
    liste_->clear();
    if (FederListe.Count() == 0) return;
    BerechneFederBenutzt();
    AusgabeFedern();
}

void TFederFrm::keyPressEvent(QKeyEvent* e)
{
    // Key_Enter is the key on the number pad. Both are taken before QDialog sees them; other keys,
    // such as Escape for closing, go on to the base class.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        BtnBearbeitenClick();
        return;
    }
    if (e->key() == Qt::Key_Delete) {
        BtnDelClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

TFederFrm& FederFrm()
{
    if (!instanzFederFrm) instanzFederFrm = std::make_unique<TFederFrm>();
    return *instanzFederFrm;
}

// References obtained from FederFrm() are invalid after this; the next call builds a new dialog.
void EntferneFederFrm() { instanzFederFrm.reset(); }

} // namespace rahmex
