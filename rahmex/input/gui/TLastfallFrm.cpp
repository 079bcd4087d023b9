/*
 * Shows the load cases and combinations in a small tool window beside the main window and turns
 * the user's choice there into the state that is drawn. The member inhalt_ holds what is
 * displayed: model functions fill or change it, ZeigeInhalt() copies it into the widgets, and a
 * redraw of the main picture usually follows. While the widgets are being filled, fuellen_ keeps
 * their selection signals from being taken for user input. Renaming happens in an edit field laid
 * over the window, with its keys and loss of focus handled in eventFilter().
 */
#include "rahmex/input/gui/TLastfallFrm.h"

#include <QAction>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Platzregel.h"
#include "platform/qt/Fensterplatz.h"
#include "rahmex/input/Lastfallbearbeitung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Owns the one window; LastfallFrm() creates it on demand and EntferneLastfallFrm() destroys it.
std::unique_ptr<TLastfallFrm> instanzLastfallFrm;

// Null both when no form of that name is registered and when the form has no window yet, so
// callers have to test the result.
QWidget* FensterVon(const char* name)
{
    const platform::Formular* f = Formulare().Suche(name);
    return f ? f->Fenster() : nullptr;
}

// Runs a command of the main window.
void HauptBefehl(const char* name)
{
    // A missing window, an unknown action name or a disabled action ends silently. Keys and
    // buttons here thus obey the same enabled state as the main window's own commands.
    if (QWidget* h = FensterVon("TGraphEingabe"))
        if (auto* a = h->findChild<QAction*>(name); a && a->isEnabled()) a->trigger();
}

// The object name serves for lookup; visible text and hints are set by the constructor and
// WechselSprache().
QToolButton* Knopf(const char* name, QWidget* eltern)
{
    auto* b = new QToolButton(eltern);
    b->setObjectName(name);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// A tool window over the main window, not over everything: the program's modal dialogs go above it.
TLastfallFrm::TLastfallFrm(QWidget* eltern) : QWidget(eltern, Qt::Tool)
{
    setObjectName("LastfallFrm");
    setAttribute(Qt::WA_AlwaysShowToolTips); // its speed buttons' hints, also beside the active main window
    setMinimumSize(300, 150);
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    labelLFK_ = new QLabel(this);
    labelLFK_->setObjectName("LabelLFK");
    btnEcke_ = Knopf("BtnEcke", this);
    btnEcke_->setText("^");
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName("Splitter1");
    listeLF_ = new QListWidget(splitter_);
    listeLF_->setObjectName("ListboxLF");
    listeLF_->setSelectionMode(QAbstractItemView::MultiSelection);
    listeLFK_ = new QListWidget(splitter_);
    listeLFK_->setObjectName("ListBoxLFK");
    listeLFK_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Dragging the splitter stops at the minimum widths below instead of folding a list away
    // completely.
    splitter_->setChildrenCollapsible(false);
    listeLF_->setMinimumWidth(70);
    // The load-case list keeps at least 70 pixels, the combination list about 125.
    listeLFK_->setMinimumWidth(120);
    splitter_->setSizes({170, 130});
    // This label and the edit field after it are in no layout. They stay hidden until Umbenennen()
    // positions them by hand over the other widgets.
    labelLF_ = new QLabel(this);
    labelLF_->setObjectName("LabelLF");
    labelLF_->hide();
    editLF_ = new QLineEdit(this);
    editLF_->setObjectName("EditLF");
    editLF_->setMaxLength(40);
    editLF_->hide();
    btnAlles_ = Knopf("BtnAlles", this);
    btnAlles_->setText("+");
    btnNix_ = Knopf("BtnNix", this);
    btnNix_->setText("-");
    btnNeu_ = Knopf("BtnNeu", this);
    btnNeu_->setText("*");
    btnDelLF_ = Knopf("BtnDelLF", this);
    btnDelLF_->setText("x");
    btnStart_ = Knopf("BtnStartRechnung", this);

    auto* oben = new QHBoxLayout;
    oben->addWidget(label1_);
    oben->addWidget(labelLFK_, 1);
    oben->addWidget(btnEcke_);
    auto* unten = new QHBoxLayout;
    for (QToolButton* b : {btnAlles_, btnNix_, btnNeu_, btnDelLF_}) unten->addWidget(b);
    unten->addStretch(1);
    unten->addWidget(btnStart_);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(4, 4, 4, 4);
    aussen->addLayout(oben);
    aussen->addWidget(splitter_, 1);
    aussen->addLayout(unten);

    // itemSelectionChanged also fires when code changes the marks. Without the test, each refill
    // by ZeigeInhalt() would call ListboxLFClick(), which calls ZeigeInhalt() again.
    connect(listeLF_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fuellen_) ListboxLFClick();
    });
    // itemClicked needs no such guard, because filling the list in code does not emit it.
    connect(listeLFK_, &QListWidget::itemClicked, this, [this] { ListBoxLFKClick(); });
    connect(listeLFK_, &QListWidget::itemDoubleClicked, this, [] {
        if (platform::Formular* f = Formulare().Suche("TLFKombiFrm")) f->ZeigeModal();
    });
    connect(listeLF_, &QListWidget::itemDoubleClicked, this, [this] { Umbenennen(); });
    connect(btnAlles_, &QToolButton::clicked, this, [this] { BtnAllesClick(); });
    connect(btnNix_, &QToolButton::clicked, this, [this] { BtnNixClick(); });
    connect(btnNeu_, &QToolButton::clicked, this, [this] { BtnNeuClick(); });
    connect(btnDelLF_, &QToolButton::clicked, this, [this] { BtnDelLFClick(); });
    connect(btnEcke_, &QToolButton::clicked, this, [this] { BtnEckeClick(); });
    connect(btnStart_, &QToolButton::clicked, this, [] { HauptBefehl("BerechnungKMatrix1"); });
    // The filter sees keys and focus changes before these children do: Enter and F2 in the
    // load-case list, leaving the combination list, and Enter, Escape or leaving the field while
    // renaming.
    listeLF_->installEventFilter(this);
    listeLFK_->installEventFilter(this);
    editLF_->installEventFilter(this);
    resize(320, 220);
    WechselSprache();
}

void TLastfallFrm::WechselSprache()
{
    // The entries and the chosen combination's label (which the results' load titles read too).
    BeschrifteLastfallFenster(inhalt_);
    // Comes before the captions because it also writes the label; the general heading set further
    // down for an empty LabelLFKText would otherwise be overwritten.
    ZeigeInhalt();
    setWindowTitle(Q(SprachText("Lastfälle / Lastfallkombinationen", "Loadcases / Loadcase-combination")));
    label1_->setText(Q(SprachText("Lastfälle", "Loadcases")));
    if (LabelLFKText.empty()) labelLFK_->setText(Q(SprachText("Lastfallkombinationen", "Loadcase-combination")));
    btnStart_->setText(Q(SprachText("Rechnung starten (F9)", "Start Calculation (F9)")));
    btnAlles_->setToolTip(Q(SprachText("Alle Lastfälle markieren", "Select all loadcases")));
    btnNix_->setToolTip(Q(SprachText("Alle Lastfälle demarkieren", "Unselect all loadcases")));
    btnEcke_->setToolTip(Q(SprachText(". . . ab in die Ecke", "move window to the top-right corner")));
    btnStart_->setToolTip(Q(SprachText("Startet Rechnung mit aktuell markierten Lastfällen bzw. Lastfallkombinationen",
                                       "Start calculation with selected loadcases resp. Loadcase-combination")));
    btnNeu_->setToolTip(Q(SprachText("Neuen Lastfall erzeugen", "Create new loadcase")));
    btnDelLF_->setToolTip(Q(SprachText("Markierte leere Lastfälle löschen", "Delete selected and empty loadcases")));
}

// Rebuilds both lists from inhalt_. Gewaehlt must have at least as many elements as Lastfaelle,
// since both are read with the same index.
void TLastfallFrm::ZeigeInhalt()
{
    fuellen_ = true;
    // clear() loses the current row, so it is saved and restored if it still exists: with row 3
    // current and three entries left, 3 < 3 fails and no row is current. NoUpdate keeps the marks
    // just taken from Gewaehlt.
    const int aktLF = listeLF_->currentRow();
    listeLF_->clear();
    for (std::size_t i = 0; i < inhalt_.Lastfaelle.size(); ++i) {
        listeLF_->addItem(Q(inhalt_.Lastfaelle[i]));
        listeLF_->item(static_cast<int>(i))->setSelected(inhalt_.Gewaehlt[i]);
    }
    if (aktLF >= 0 && aktLF < listeLF_->count())
        listeLF_->setCurrentRow(aktLF, QItemSelectionModel::NoUpdate);
    listeLFK_->clear();
    for (const std::string& k : inhalt_.Kombis) listeLFK_->addItem(Q(k));
    // Although the list allows several marks, at most the one active combination is marked after a
    // refill; an AktKombi of -1 leaves none.
    if (inhalt_.AktKombi >= 0 && inhalt_.AktKombi < listeLFK_->count()) {
        listeLFK_->setCurrentRow(inhalt_.AktKombi, QItemSelectionModel::NoUpdate);
        listeLFK_->item(inhalt_.AktKombi)->setSelected(true);
    }
    // The flag is a plain bool, not a counter: a caller that wants it set beyond this method has
    // to set it again, as BtnNeuClick() does.
    fuellen_ = false;
    ZeigeLabel();
}

// Text and emphasis both come from inhalt_. The style sheet is reset to empty when the emphasis
// ends, or the blue would remain.
void TLastfallFrm::ZeigeLabel()
{
    labelLFK_->setText(Q(inhalt_.LabelLFK));
    QFont f = labelLFK_->font();
    f.setBold(inhalt_.LabelHervorgehoben);
    labelLFK_->setFont(f);
    labelLFK_->setStyleSheet(inhalt_.LabelHervorgehoben ? "color: blue;" : "");
}

// With koordinaten the screen coordinates are recomputed before drawing, so the new picture uses
// them; without it the existing ones are reused.
void TLastfallFrm::Neuzeichnen(bool koordinaten)
{
    if (koordinaten) Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
}

// Discards inhalt_ and reads it anew from the model. The picture is redrawn here if a combination
// is active; callers that need a redraw in the other case ask for it themselves.
void TLastfallFrm::AktualisiereLastfallFenster()
{
    inhalt_ = LastfallFensterFuellen();
    ZeigeInhalt();
    if (inhalt_.AktKombi >= 0) Neuzeichnen(true);
}

// Passes the whole selection, not just the clicked row: with the first and third of three rows
// marked, gewaehlt is {true, false, true}. inhalt_ is passed along and displayed afterwards, then
// the menus and the picture follow.
void TLastfallFrm::ListboxLFClick()
{
    std::vector<bool> gewaehlt;
    for (int i = 0; i < listeLF_->count(); ++i) gewaehlt.push_back(listeLF_->item(i)->isSelected());
    const int aktuell = listeLF_->currentItem() ? listeLF_->currentRow() : -1;
    WaehleLastfaelle(gewaehlt, aktuell, inhalt_);
    ZeigeInhalt();
    Fenster().AktualisiereAuswahlMenues();
    Neuzeichnen(true);
}

// Uses the current row, not the marks. The refill then marks whatever inhalt_ names as active, so
// marks left from earlier clicks vanish.
void TLastfallFrm::ListBoxLFKClick()
{
    const int k = listeLFK_->currentRow();
    if (k < 0) return;
    WaehleKombination(k, inhalt_);
    ZeigeInhalt();
    Neuzeichnen(true);
}

// Called by eventFilter() when the combination list loses the keyboard focus; rewrites the entries
// in inhalt_ and shows them.
void TLastfallFrm::ListBoxLFKExit()
{
    SchreibeLastfallEintraege(inhalt_);
    ZeigeInhalt();
}

// The change is made in the model first and then read back, so the list shows what was stored
// there.
void TLastfallFrm::BtnAllesClick()
{
    AlleLastfaelle(true);
    AktualisiereLastfallFenster();
    Neuzeichnen(false);
}

void TLastfallFrm::BtnNixClick()
{
    AlleLastfaelle(false);
    AktualisiereLastfallFenster();
    Neuzeichnen(false);
}

void TLastfallFrm::BtnNeuClick()
{
    // n is the load-case number, counted from 1, so the new entry is in row n - 1; load case 4 is
    // in row 3.
    const int n = NeuerLastfallImFenster();
    inhalt_ = LastfallFensterFuellen();
    ZeigeInhalt();
    // Marking the new row would otherwise count as a choice by the user and run ListboxLFClick().
    // The row must be current before Umbenennen(), which takes its load case from there.
    fuellen_ = true;
    listeLF_->setCurrentRow(n - 1, QItemSelectionModel::NoUpdate);
    listeLF_->item(n - 1)->setSelected(true);
    fuellen_ = false;
    Umbenennen();
}

void TLastfallFrm::BtnDelLFClick()
{
    LoescheMarkierteLastfaelle();
    AktualisiereLastfallFenster();
    Neuzeichnen(true);
}

// Row e belongs to LastfallListe[e + 1]. No current row, or one beyond the list, leaves the window
// as it is.
void TLastfallFrm::Umbenennen()
{
    const int e = listeLF_->currentRow();
    if (e < 0 || e + 1 >= LastfallListe.Count()) return;
    // The label takes x from 2 to 38 and the field begins at 38. In a window 320 wide the field is
    // 320 - 54 = 266 wide, ends at 304 and leaves 16 at the right.
    editLF_->setGeometry(38, labelLFK_->geometry().bottom() + 4, width() - 54, editLF_->sizeHint().height());
    editLF_->setText(Q(LastfallListe[e + 1].Name));
    labelLF_->setText(Q(SprachText("LF ", "LC ") + std::to_string(e + 1)));
    labelLF_->setGeometry(2, editLF_->y(), 36, editLF_->height());
    for (QToolButton* b : {btnAlles_, btnNix_, btnNeu_, btnDelLF_, btnStart_}) b->hide();
    // The shared label text is emptied before the caption is fetched again, and the emphasis goes
    // with it while the name is edited.
    LabelLFKText.clear();
    inhalt_.LabelLFK = LabelLFKBeschriftung();
    inhalt_.LabelHervorgehoben = false;
    ZeigeLabel();
    labelLF_->show();
    editLF_->show();
    // Siblings overlap in stacking order, so both must be raised above the splitter to be visible.
    editLF_->raise();
    labelLF_->raise();
    editLF_->setFocus();
}

// Can run twice for one edit: moving the focus to the list sends the field a FocusOut, which
// already calls this before the key handler does. It just hides and shows widgets, so a repeat
// changes nothing.
void TLastfallFrm::UmbenennenEnde()
{
    editLF_->hide();
    labelLF_->hide();
    for (QToolButton* b : {btnAlles_, btnNix_, btnNeu_, btnDelLF_, btnStart_}) b->show();
}

void TLastfallFrm::BtnEckeClick() { Platziere(); }

// At the main window's right edge, below its menu and tool bars: its title bar's buttons and
// its tools stay uncovered; there again whenever the main window or its bars move, till the user
// moves it.
void TLastfallFrm::Platziere()
{
    QWidget* haupt = FensterVon("TGraphEingabe");
    if (!haupt) return;
    const QRect h = platform::Rahmen(*haupt);
    const QRect schirm = platform::VerfuegbarerBereich(*this);
    // The right edge is limited to the screen: a main window ending at 2000 on a screen ending at
    // 1919 gives 1919. If the main window begins beyond this screen's right edge, it lies on
    // another one, and its own edge is kept.
    const int rechts = h.left() <= schirm.right() ? std::min(h.right(), schirm.right()) : h.right();
    platform::PlatziereFensterRechts(*this, QPoint(rechts, std::max(platform::UnterDenLeisten(*haupt).y(), schirm.top())));
    platform::Begleite(*this, {haupt}, [this] { Platziere(); });
}

void TLastfallFrm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A restore by the window system must neither move the window nor reload the lists.
    if (e->spontaneous()) return;
    platform::UeberHauptfenster(*this, FensterVon("TGraphEingabe"));
    // At the main window's corner; where the user left it once moved.
    platform::PlatziereNachRegel(*this, [this] { Platziere(); });
    AktualisiereLastfallFenster();
}

void TLastfallFrm::keyPressEvent(QKeyEvent* e)
{
    // While a name is being typed, keypad plus or minus and F9 must not zoom or start a
    // calculation.
    if (editLF_->isVisible()) return QWidget::keyPressEvent(e);
    if (e->key() == Qt::Key_F9 && e->modifiers() == Qt::NoModifier) {
        HauptBefehl("BerechnungKMatrix1"); // F9 as in the main window
        return;
    }
    // Qt sets this modifier for keys of the numeric block, so the same characters typed on the
    // main keyboard do not trigger the zoom commands.
    const bool block = e->modifiers() & Qt::KeypadModifier;
    if (block && e->key() == Qt::Key_Asterisk)
        HauptBefehl("BtnZoomAll");
    else if (block && e->key() == Qt::Key_Plus)
        HauptBefehl("BtnZoomIn");
    else if (block && e->key() == Qt::Key_Minus)
        HauptBefehl("BtnZoomOut");
    else if (block && e->key() == Qt::Key_Slash)
        Fenster().NeuZeichnen();
    else if (e->key() == Qt::Key_F5)
        AktualisiereLastfallFenster();
    else
        QWidget::keyPressEvent(e);
}

bool TLastfallFrm::eventFilter(QObject* o, QEvent* e)
{
    if (o == listeLF_ && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_F2 || taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // Returning true swallows the key, so the list does not act on it as well.
            Umbenennen();
            return true;
        }
    }
    if (o == listeLFK_ && e->type() == QEvent::FocusOut) ListBoxLFKExit();
    if (o == editLF_ && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // Row 0 is load case 1. The name is stored first, then the entries are rewritten and
            // shown, and last the focus goes back to the list, which closes the field.
            const int n = listeLF_->currentRow() + 1;
            BenenneLastfall(n, editLF_->text().toStdString());
            SchreibeLastfallEintraege(inhalt_);
            ZeigeInhalt();
            listeLF_->setFocus();
            UmbenennenEnde();
            return true;
        }
        // The typed text is dropped, since it was never passed to BenenneLastfall(). Leaving the
        // field in another way, handled below, drops it too.
        if (taste == Qt::Key_Escape) {
            listeLF_->setFocus();
            UmbenennenEnde();
            return true;
        }
    }
    if (o == editLF_ && e->type() == QEvent::FocusOut) UmbenennenEnde();
    // Events not consumed above, the focus changes included, continue to the widget itself.
    return QWidget::eventFilter(o, e);
}

TLastfallFrm& LastfallFrm()
{
    if (!instanzLastfallFrm) instanzLastfallFrm = std::make_unique<TLastfallFrm>();
    return *instanzLastfallFrm;
}

// Any reference from LastfallFrm() is invalid from here on; the next call creates a new window
// with an empty inhalt_.
void EntferneLastfallFrm() { instanzLastfallFrm.reset(); }

} // namespace rahmex
