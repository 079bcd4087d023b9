/*
 * Fills a two-page dialog from two shared lists, LFKombiListe for the combinations and
 * LastfallListe for the load cases, and passes edits back to them. The button handlers read the
 * current or marked rows and the edit fields, call an editing function of the input module, then
 * rebuild the list widgets and set the current row afresh. Row k of the first page is entry k of
 * LFKombiListe, but row e of the second is entry e + 1 of LastfallListe, because its entry 0 is
 * not shown. Showing the dialog reloads both pages, and hiding it lets the load-case window pick
 * up the changes.
 */
#include "rahmex/input/gui/TLFKombiFrm.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

#include "platform/core/TextUmwandlung.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/Lastfallbearbeitung.h"
#include "rahmex/input/Lastfallkombination.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using platform::Schaltknopf;

// Sole owner of the window, which is created without a Qt parent; empty until LFKombiFrm() is
// first called and again after EntferneLFKombiFrm().
std::unique_ptr<TLFKombiFrm> instanzLFKombiFrm;

// Multi-selection lets a click toggle one row without unmarking the others, so several entries can
// be marked at once. The list belongs to eltern, which deletes it.
QListWidget* Liste(const char* name, QWidget* eltern)
{
    auto* l = new QListWidget(eltern);
    l->setObjectName(name);
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return l;
}

// Zero-based rows in ascending order, whichever order they were clicked in: with rows 2 and 0
// marked the result is {0, 2}. Nothing marked gives an empty vector. The marked rows are
// independent of the current row that most handlers use.
std::vector<int> Markiert(const QListWidget* l)
{
    std::vector<int> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) r.push_back(i);
    return r;
}

} // namespace

// Builds the widgets without captions; WechselSprache() at the end supplies them. Every widget
// hangs below the dialog in Qt's parent tree, so none is deleted by hand.
TLFKombiFrm::TLFKombiFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("LFKombiFrm");
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName("PageControl1");
    seite1_ = new QWidget;
    seite1_->setObjectName("TabSheet1");
    seite2_ = new QWidget;
    seite2_->setObjectName("TabSheet2");
    // The pages were created without a parent; addTab hands them to the tab widget, which then
    // owns them.
    seiten_->addTab(seite1_, QString());
    seiten_->addTab(seite2_, QString());

    labelLFK_ = new QLabel(seite1_);
    labelName_ = new QLabel(seite1_);
    listeLFK_ = Liste("ListBoxLFK", seite1_);
    editLFK_ = new QLineEdit(seite1_);
    editLFK_->setObjectName("EditLFK");
    editLFKName_ = new QLineEdit(seite1_);
    editLFKName_->setObjectName("EditLFKName");
    // Caps typed text and text set by the program alike at 40 characters.
    editLFKName_->setMaxLength(40);
    btnNeu_ = Schaltknopf("BtnNeu", seite1_);
    btnDel_ = Schaltknopf("BtnDel", seite1_);
    btnOK_ = Schaltknopf("BtnOK", seite1_);
    btnSchliessen_ = Schaltknopf("BtnSchliessen", seite1_);
    btnUp2_ = Schaltknopf("BtnUp2", seite1_);
    btnUp2_->setText("▲");
    btnDown2_ = Schaltknopf("BtnDown2", seite1_);
    btnDown2_->setText("▼");
    auto* g1 = new QGridLayout(seite1_);
    g1->addWidget(listeLFK_, 0, 0, 1, 4);
    auto* pfeile1 = new QVBoxLayout;
    pfeile1->addWidget(btnUp2_);
    pfeile1->addWidget(btnDown2_);
    pfeile1->addStretch(1);
    g1->addLayout(pfeile1, 0, 4);
    g1->addWidget(labelLFK_, 1, 0);
    g1->addWidget(editLFK_, 1, 1, 1, 3);
    g1->addWidget(labelName_, 2, 0);
    g1->addWidget(editLFKName_, 2, 1, 1, 3);
    g1->addWidget(btnNeu_, 3, 0);
    g1->addWidget(btnDel_, 3, 1);
    g1->addWidget(btnOK_, 3, 2);
    g1->addWidget(btnSchliessen_, 3, 3);

    labelLF_ = new QLabel(seite2_);
    listeLF_ = Liste("ListBoxLF", seite2_);
    editLF_ = new QLineEdit(seite2_);
    editLF_->setObjectName("EditLF");
    editLF_->setMaxLength(40);
    btnNeuLF_ = Schaltknopf("BtnNeuLF", seite2_);
    btnDelLF_ = Schaltknopf("BtnDelLF", seite2_);
    btnOKLF_ = Schaltknopf("BtnOKLF", seite2_);
    btnEscLF_ = Schaltknopf("BtnEscLF", seite2_);
    btnUp_ = Schaltknopf("BtnUp", seite2_);
    btnUp_->setText("▲");
    btnDown_ = Schaltknopf("BtnDown", seite2_);
    btnDown_->setText("▼");
    auto* g2 = new QGridLayout(seite2_);
    g2->addWidget(listeLF_, 0, 0, 1, 4);
    auto* pfeile2 = new QVBoxLayout;
    pfeile2->addWidget(btnUp_);
    pfeile2->addWidget(btnDown_);
    pfeile2->addStretch(1);
    g2->addLayout(pfeile2, 0, 4);
    g2->addWidget(labelLF_, 1, 0);
    g2->addWidget(editLF_, 1, 1, 1, 3);
    g2->addWidget(btnNeuLF_, 2, 0);
    g2->addWidget(btnDelLF_, 2, 1);
    g2->addWidget(btnOKLF_, 2, 2);
    g2->addWidget(btnEscLF_, 2, 3);

    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(seiten_);

    // itemClicked comes from the user's mouse alone, so refilling a list or setting its current
    // row in code does not run the click handlers.
    connect(listeLFK_, &QListWidget::itemClicked, this, [this] { ListBoxLFKClick(); });
    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { BtnDelClick(); });
    connect(btnNeu_, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    connect(btnUp2_, &QPushButton::clicked, this, [this] { BtnUp2Click(); });
    connect(btnDown2_, &QPushButton::clicked, this, [this] { BtnDown2Click(); });
    connect(btnSchliessen_, &QPushButton::clicked, this, [this] { BtnSchliessenClick(); });
    connect(listeLF_, &QListWidget::itemClicked, this, [this] { ListBoxLFClick(); });
    connect(btnOKLF_, &QPushButton::clicked, this, [this] { BtnOKLFClick(); });
    connect(btnNeuLF_, &QPushButton::clicked, this, [this] { BtnNeuLFClick(); });
    connect(btnDelLF_, &QPushButton::clicked, this, [this] { BtnDelLFClick(); });
    connect(btnUp_, &QPushButton::clicked, this, [this] { BtnUpClick(); });
    connect(btnDown_, &QPushButton::clicked, this, [this] { BtnDownClick(); });
    connect(btnEscLF_, &QPushButton::clicked, this, [this] { BtnSchliessenClick(); });
    // The expression field shows upper case; after "Neue LFK" the first key switches back to it.
    connect(editLFK_, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText would leave the cursor at the end. Typing "l" in front of "1+L2" puts it at 1;
        // without restoring that, it would jump to 5 in "L1+L2". textEdited is not emitted by
        // setText, so this handler does not call itself.
        const int pos = editLFK_->cursorPosition();
        editLFK_->setText(t.toUpper());
        editLFK_->setCursorPosition(pos);
    });
    // The Enter key presses the dialog's default button, so the default has to follow the visible
    // page; otherwise Enter on the load-case page would apply a combination.
    connect(seiten_, &QTabWidget::currentChanged, this, [this](int s) {
        btnOK_->setDefault(s == 0);
        btnOKLF_->setDefault(s == 1);
    });
    btnOK_->setDefault(true);
    resize(520, 360);
    // Has to come after all widgets exist, since it sets captions on both pages without null
    // checks.
    WechselSprache();
}

// Can be repeated at any time after construction. It sets captions and hints but leaves the list
// entries alone; these are rebuilt by the two Aktualisiere methods.
void TLFKombiFrm::WechselSprache()
{
    setWindowTitle(Q(SprachText("Lastfallkombinationen / Lastfälle", "Loadcase-combinations / Loadcases")));
    seiten_->setTabText(0, Q(SprachText("Lastfallkombinationen", "Loadcase-Combination")));
    seiten_->setTabText(1, Q(SprachText("Lastfälle", "Loadcases")));
    labelLFK_->setText(Q(SprachText("LFK:", "LCC:")));
    labelName_->setText(Q(SprachText("Bezeichnung:", "Name:")));
    labelLF_->setText(Q(SprachText("Bezeichnung:", "Name:")));
    btnNeu_->setText(Q(SprachText("Neue LFK", "New LCC")));
    btnNeuLF_->setText(Q(SprachText("Neuer LF", "New LC")));
    for (QPushButton* b : {btnDel_, btnDelLF_}) b->setText(Q(SprachText("Löschen", "Delete")));
    for (QPushButton* b : {btnOK_, btnOKLF_}) b->setText(Q(SprachText("Übernehmen", "Apply")));
    for (QPushButton* b : {btnSchliessen_, btnEscLF_}) b->setText(Q(SprachText("Schließen", "Close")));
    editLFKName_->setToolTip(Q(SprachText("Bezeichnung, z.B. Gebrauchszustand, Grenzzustand der Tragfähigkeit",
                                          "Name, Description")));
    btnUp2_->setToolTip(Q(SprachText("Lastfallkombi nach oben verschieben", "Shift LCC upwards")));
    btnDown2_->setToolTip(Q(SprachText("Lastfallkombi nach unten verschieben", "Shift LCC downwards")));
    btnUp_->setToolTip(Q(SprachText("Lastfall nach oben verschieben", "Shift Loadcase upwards")));
    btnDown_->setToolTip(Q(SprachText("Lastfall nach unten verschieben", "Shift Loadcase downwards")));
}

// Runs the check of the load-case assignment before the entries are formed. Rows count from 0, the
// numbers in the entries from 1, so LFKombiListe[0] is shown as number 1. clear() drops the marks
// and the current row, which callers must set again if they need them. LabelLFKText is shared with
// the load-case window, whose chosen-combination label is thereby reset.
void TLFKombiFrm::AktualisiereLFKombiListe()
{
    PruefeLastfallBelegung();
    listeLFK_->clear();
    LabelLFKText.clear();
    for (int k = 0; k < LFKombiListe.Count(); ++k) listeLFK_->addItem(Q(KombiEditorEintrag(k + 1, LFKombiListe[k])));
}

// Empty names are filled in before the entries are read from the list. The loop starts at 1 to
// leave out entry 0, so a Count() of 3 gives two rows.
void TLFKombiFrm::AktualisiereLFListe()
{
    listeLF_->clear();
    BenenneLeereLastfaelle();
    for (int n = 1; n < LastfallListe.Count(); ++n) listeLF_->addItem(Q(LastfallEditorEintrag(n, LastfallListe[n])));
    // Count() includes the hidden entry 0, so more than 2 means at least two load cases: the last
    // remaining one cannot be deleted with this button.
    btnDelLF_->setEnabled(LastfallListe.Count() > 2);
}

// Leaves no current combination, so that the next BtnOKClick() passes -1 instead of the index of
// the entry edited before.
void TLFKombiFrm::KombiFelderLeeren()
{
    listeLFK_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    listeLFK_->setCurrentItem(nullptr);
    editLFK_->clear();
    editLFKName_->clear();
    editLFK_->setFocus();
}

// Makes k the current row and the single marked one. NoUpdate moves the current row without
// touching the marks, which are then set explicitly. For a row outside the list item() returns
// null and nothing is marked.
void TLFKombiFrm::SetzeKombiAktuell(int k)
{
    listeLFK_->clearSelection();
    listeLFK_->setCurrentRow(k, QItemSelectionModel::NoUpdate);
    if (QListWidgetItem* i = listeLFK_->item(k)) i->setSelected(true);
}

void TLFKombiFrm::SetzeLFAktuell(int e)
{
    listeLF_->clearSelection();
    listeLF_->setCurrentRow(e, QItemSelectionModel::NoUpdate);
    if (QListWidgetItem* i = listeLF_->item(e)) i->setSelected(true);
}

// Loads the clicked combination into the fields; with no valid row they keep their text. The
// arrows need at least two entries to be of use, and the ends of the list are handled in their own
// handlers.
void TLFKombiFrm::ListBoxLFKClick()
{
    const int k = listeLFK_->currentRow();
    if (LFKombiListe.Gueltig(k)) {
        editLFK_->setText(Q(platform::Trimme(TermText(LFKombiListe[k], "L"))));
        editLFKName_->setText(Q(platform::Trimme(LFKombiListe[k].Name)));
    }
    editLFK_->setFocus();
    const bool zwei = listeLFK_->count() >= 2;
    btnUp2_->setEnabled(zwei);
    btnDown2_->setEnabled(zwei);
}

void TLFKombiFrm::BtnOKClick()
{
    // Taken before the call, because refilling the list later loses the current row. -1 stands for
    // no current entry.
    const int aktuell = listeLFK_->currentItem() ? listeLFK_->currentRow() : -1;
    const KombiErgebnis e =
        WendeKombinationAn(aktuell, editLFK_->text().toStdString(), editLFKName_->text().toStdString());
    // With any other result the lists and both fields stay as they are, so the user can correct
    // the expression instead of typing it again.
    if (e == KombiErgebnis::Uebernommen) {
        AktualisiereLFKombiListe();
        AktualisiereLFListe();
        KombiFelderLeeren();
    }
    editLFK_->setFocus();
}

// Works on all marked rows, not on the current one, and hands them over in one call: deleting them
// singly would shift the indices of the rows behind.
void TLFKombiFrm::BtnDelClick()
{
    LoescheKombinationen(Markiert(listeLFK_));
    AktualisiereLFKombiListe();
    KombiFelderLeeren();
}

// The list is refilled before the new entry is made current, since row k does not exist in the
// widget until then. The prompt is ordinary text in the field and keeps its mixed case, because
// setText does not trigger the upper-case conversion.
void TLFKombiFrm::BtnNeuClick()
{
    const int k = NeueKombination();
    AktualisiereLFKombiListe();
    SetzeKombiAktuell(k);
    btnOK_->setDefault(true);
    editLFK_->setText(Q(SprachText("Bitte LFK eingeben", "Please enter Loadcase-combination")));
    editLFKName_->setText(Q(LFKombiListe[k].Name));
    editLFK_->setFocus();
}

// Row 0 and a missing current entry (-1) both end here without a change. The row returned by the
// move is marked again after the refill, so repeated clicks carry the same combination further up.
void TLFKombiFrm::BtnUp2Click()
{
    const int k = listeLFK_->currentItem() ? listeLFK_->currentRow() : -1;
    if (k <= 0) return;
    const int neu = VerschiebeLFKombi(k, -1);
    AktualisiereLFKombiListe();
    SetzeKombiAktuell(neu);
}

// The last row cannot go down: with three entries row 2 is refused, as 2 + 1 >= 3.
void TLFKombiFrm::BtnDown2Click()
{
    const int k = listeLFK_->currentItem() ? listeLFK_->currentRow() : -1;
    if (k < 0 || k + 1 >= listeLFK_->count()) return;
    const int neu = VerschiebeLFKombi(k, 1);
    AktualisiereLFKombiListe();
    SetzeKombiAktuell(neu);
}

// Row e shows LastfallListe[e + 1]. Without a current row e is -1, which would address the hidden
// entry 0; the test e >= 0 keeps its name out of the field.
void TLFKombiFrm::ListBoxLFClick()
{
    const int e = listeLF_->currentRow();
    if (LastfallListe.Gueltig(e + 1) && e >= 0) editLF_->setText(Q(LastfallListe[e + 1].Name));
    const bool zwei = listeLF_->count() >= 2;
    btnUp_->setEnabled(zwei);
    btnDown_->setEnabled(zwei);
}

// The list is rebuilt and the field emptied whatever the call did; clearing the current row makes
// the next click on the button pass -1 unless an entry is picked first.
void TLFKombiFrm::BtnOKLFClick()
{
    const int aktuell = listeLF_->currentItem() ? listeLF_->currentRow() : -1;
    WendeLastfallNamenAn(aktuell, editLF_->text().toStdString());
    AktualisiereLFListe();
    listeLF_->setCurrentItem(nullptr);
    editLF_->clear();
}

// e is a row, not a load-case number, hence e + 1 for the name; the load-case window's counterpart
// returns the number instead. The name goes into the field for immediate overtyping.
void TLFKombiFrm::BtnNeuLFClick()
{
    const int e = NeuerLastfallImEditor();
    AktualisiereLFListe();
    SetzeLFAktuell(e);
    editLF_->setText(Q(LastfallListe[e + 1].Name));
    editLF_->setFocus();
}

// Deletes the current load case alone, even if several are marked. n is the index in
// LastfallListe, so row 0 gives 1, and 0 means none is current. Both pages are rebuilt, and
// neither keeps a current row.
void TLFKombiFrm::BtnDelLFClick()
{
    const int n = listeLF_->currentItem() ? listeLF_->currentRow() + 1 : 0;
    LoescheLastfallImEditor(n);
    AktualisiereLFListe();
    AktualisiereLFKombiListe();
    listeLF_->setCurrentItem(nullptr);
    listeLFK_->setCurrentItem(nullptr);
    editLF_->clear();
}

// Load cases move by row, as the combinations do, but the combination page is rebuilt as well,
// since its entries must reflect the new order of load cases.
void TLFKombiFrm::BtnUpClick()
{
    const int e = listeLF_->currentItem() ? listeLF_->currentRow() : -1;
    if (e <= 0) return;
    const int neu = VerschiebeLastfall(e, -1);
    AktualisiereLFListe();
    SetzeLFAktuell(neu);
    AktualisiereLFKombiListe();
}

// The same bounds as for combinations: no current row or the last row leaves the order alone.
void TLFKombiFrm::BtnDownClick()
{
    const int e = listeLF_->currentItem() ? listeLF_->currentRow() : -1;
    if (e < 0 || e + 1 >= listeLF_->count()) return;
    const int neu = VerschiebeLastfall(e, 1);
    AktualisiereLFListe();
    SetzeLFAktuell(neu);
    AktualisiereLFKombiListe();
}

// close() hides the dialog first, so hideEvent() has already updated the load-case window when the
// coordinates are recalculated and the picture is drawn from them.
void TLFKombiFrm::BtnSchliessenClick()
{
    close();
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
}

void TLFKombiFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window; placing and refilling then would discard the user's position and current entry.
    if (e->spontaneous()) return;
    if (const platform::Formular* f = Formulare().Suche("TGraphEingabe"); f && f->Fenster())
        platform::PlatziereFenster(*this, Arbeitsecke(*f->Fenster()));
    // The lists may have changed while the dialog was hidden, so both are reloaded at each
    // opening. The arrows stay disabled until a click on an entry enables them.
    AktualisiereLFKombiListe();
    AktualisiereLFListe();
    listeLFK_->setCurrentItem(nullptr);
    listeLF_->setCurrentItem(nullptr);
    btnUp_->setEnabled(false);
    btnDown_->setEnabled(false);
    btnUp2_->setEnabled(false);
    btnDown2_->setEnabled(false);
}

void TLFKombiFrm::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Minimising also arrives here as a spontaneous event and is left out; the load-case window is
    // updated when the dialog is really hidden.
    if (!e->spontaneous()) Fenster().AktualisiereLastfallFenster();
}

TLFKombiFrm& LFKombiFrm()
{
    if (!instanzLFKombiFrm) instanzLFKombiFrm = std::make_unique<TLFKombiFrm>();
    return *instanzLFKombiFrm;
}

// References obtained from LFKombiFrm() dangle afterwards; a later call builds a new window. As
// with any widget, this must happen before the QApplication ends.
void EntferneLFKombiFrm() { instanzLFKombiFrm.reset(); }

} // namespace rahmex
