/*
 * Runs an editor window for one plain text, of which several can be open side by side. The widget
 * holds the live text; a command reads it with Inhalt(), hands it to zustand_ or a conversion
 * function and puts a result back with SetzeText(). Programmed writes fire textChanged like typing
 * does, so Neu1Click() and ffnen1Click() set the change mark after the write. The title bar is a
 * copy of zustand_.Caption and needs ZeigeCaption() after a command that can alter it. Offsets
 * exchanged with the search functions count bytes in Inhalt(), not document positions.
 */
#include "tavolo/gui/TTextausgabe.h"

#include "platform/core/Dialoge.h"
#include "platform/qt/EditorText.h"
#include "platform/qt/Fensterbesitz.h"
#include "platform/qt/QtDateiDialog.h"
#include "platform/qt/QtTexte.h"
#include "platform/qt/Suchdialog.h"
#include "tavolo/Textsuche.h"
#include "tavolo/gui/Drucken.h"
#include "tavolo/gui/Fenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tavolo {

namespace {

// A QPointer turns null by itself when its window is destroyed, which matters here because the
// windows delete themselves on closing.
QPointer<TTextausgabe> letztes;

} // namespace

TTextausgabe::TTextausgabe(QWidget* eltern) : QMainWindow(eltern)
{
    setObjectName("Textausgabe");
    // An accepted close destroys the object, so it has to be created with new, and a pointer kept
    // elsewhere dangles afterwards unless it is a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Editor");
    resize(560, 420);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("TextBox");
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setTabChangesFocus(false);
    text_->setFont(QFont("Courier New", 8));
    text_->installEventFilter(this);   // the window sees keys before the edit
    setCentralWidget(text_);
    // The flag selects the kind of dialog: false for finding, true for replacing. Both are
    // children of this window and are destroyed with it.
    finden_ = new platform::Suchdialog(false, this);
    finden_->setObjectName("FindDialog");
    ersetzen_ = new platform::Suchdialog(true, this);
    ersetzen_->setObjectName("ReplaceDialog");
    // The commands dereference OpenDialog and SaveDialog without a test, so a replacement put in
    // from outside must not be null.
    OpenDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Oeffnen, this);
    SaveDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern, this);
    FontDialog = platform::QtSchriftwahl(this);
    // Runs for typed changes and for text set by the program alike; whoever loads a text must
    // correct the mark afterwards.
    connect(text_, &QPlainTextEdit::textChanged, this, [this] { zustand_.TextGeaendert(); });
    connect(finden_, &platform::Suchdialog::Weitersuchen, this, &TTextausgabe::FindDialogFind);
    connect(ersetzen_, &platform::Suchdialog::Weitersuchen, this, &TTextausgabe::ReplaceDialogFind);
    connect(ersetzen_, &platform::Suchdialog::Ersetzen, this, [this] { ReplaceDialogReplace(false); });
    connect(ersetzen_, &platform::Suchdialog::AllesErsetzen, this, [this] { ReplaceDialogReplace(true); });
    BaueMenue();
}

TTextausgabe::~TTextausgabe() = default;

// The returned pointer is borrowed: the window belongs to itself and is gone once the user closes
// it.
TTextausgabe* TTextausgabe::ShowText(const std::string& titel, const std::string& text)
{
    auto* t = new TTextausgabe;   // deletes itself when closed
    platform::GehoertZumOeffnendenFenster(*t);
    PlatziereKaskade(*t);
    t->show();
    // The state takes title and text first and returns what the edit is to show; ZeigeCaption()
    // reads the caption from that same state and so has to follow.
    t->SetzeText(t->zustand_.ShowText(titel, text));
    t->ZeigeCaption();
    letztes = t;
    return t;
}

TTextausgabe* TTextausgabe::Letztes() { return letztes; }

// The object name given to an action is the key that Aktion() searches by, so renaming one breaks
// the lookup while the menu still looks right.
void TTextausgabe::BaueMenue()
{
    auto eintrag = [this](QMenu* m, const char* name, const char* text, auto f, QKeySequence k = {}) {
        QAction* a = m->addAction(platform::Q(text));
        a->setObjectName(name);
        a->setShortcut(k);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    QMenu* datei = menuBar()->addMenu("Datei");
    eintrag(datei, "Neu1", "Neu", [this] { Neu1Click(); });
    eintrag(datei, "ffnen1", "Öffnen", [this] { ffnen1Click(); });
    eintrag(datei, "mn_Save", "Speichern", [this] { mn_SaveClick(); });
    eintrag(datei, "mn_SaveAs", "Speichern Als", [this] { mn_SaveAsClick(); });
    eintrag(datei, "mn_Print", "Drucken", [this] { mn_PrintClick(); });
    datei->addSeparator();
    eintrag(datei, "mn_Ende", "Ende", [this] { close(); });
    QMenu* bearbeiten = menuBar()->addMenu("Bearbeiten");
    QAction* cut = eintrag(bearbeiten, "mn_Cut", "Ausschneiden", [this] { text_->cut(); });
    QAction* copy = eintrag(bearbeiten, "mn_Copy", "Kopieren", [this] { text_->copy(); });
    QAction* paste = eintrag(bearbeiten, "mn_Paste", "Einfügen", [this] { text_->paste(); });
    // Unlike cut() this leaves the clipboard alone, and without a selection it removes nothing.
    QAction* del = eintrag(
        bearbeiten, "mn_Del", "Löschen", [this] { text_->textCursor().removeSelectedText(); },
        QKeySequence(Qt::Key_Delete));
    bearbeiten->addSeparator();
    // Ignores the selection. toPlainText() separates lines with a bare LF, whereas Inhalt() uses
    // CR LF.
    eintrag(bearbeiten, "mn_CopyAll", "Alles kopieren",
            [this] { QApplication::clipboard()->setText(text_->toPlainText()); });
    eintrag(bearbeiten, "mn_SelectAll", "Alles markieren", [this] { text_->selectAll(); }, QKeySequence("Ctrl+A"));
    // The states are worked out when the menu opens, not on each change of selection or clipboard.
    // The action pointers are captured by value because these locals are gone by the time the
    // handler runs.
    connect(bearbeiten, &QMenu::aboutToShow, this, [=, this] {
        const bool auswahl = text_->textCursor().hasSelection();
        cut->setEnabled(auswahl);
        copy->setEnabled(auswahl);
        del->setEnabled(auswahl);
        paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    });
    QMenu* extras = menuBar()->addMenu("Extras");
    eintrag(extras, "mn_Search", "Suchen . . .", [this] { finden_->show(); });
    eintrag(extras, "mn_SearchAgain", "Weitersuchen", [this] { mn_SearchAgainClick(); }, QKeySequence(Qt::Key_F3));
    eintrag(extras, "Ersetzen1", "Ersetzen . . .", [this] { ersetzen_->show(); });
    extras->addSeparator();
    eintrag(extras, "mn_Font", "Schrift . . .", [this] { mn_FontClick(); });
    extras->addSeparator();
    eintrag(extras, "Excelkonform1", "Excel konform", [this] { Excelkonform1Click(); });
    eintrag(extras, "ExcelkonformmitTab1", "Excel konform mit Tab", [this] { ExcelkonformmitTab1Click(); });
    QAction* info = menuBar()->addAction(platform::Q("Info . . ."));
    info->setObjectName("mn_Help");
    connect(info, &QAction::triggered, this, [this] { mn_HelpClick(); });
}

// Null when no action has that name.
QAction* TTextausgabe::Aktion(const char* objektName) const { return findChild<QAction*>(objektName); }

std::string TTextausgabe::Inhalt() const { return platform::EditorInhalt(*text_); }

void TTextausgabe::SetzeText(const std::string& text) { platform::SetzeEditorInhalt(*text_, text); }

void TTextausgabe::ZeigeCaption() { setWindowTitle(QString::fromStdString(zustand_.Caption)); }

void TTextausgabe::Neu1Click()
{
    // On false the old text, its change mark and the title bar stay as they are.
    if (!zustand_.Neu(Inhalt(), *SaveDialog)) return;
    text_->clear();
    // Must follow clear(), whose textChanged signal runs TextGeaendert() and would otherwise have
    // the last word on the mark.
    zustand_.Geaendert = 2;
    ZeigeCaption();
}

void TTextausgabe::ffnen1Click()
{
    const auto text = zustand_.Oeffnen(Inhalt(), *OpenDialog, *SaveDialog);
    // An empty optional means there is nothing to load. An empty string is still a loaded text and
    // replaces the old one.
    if (!text) return;
    SetzeText(*text);
    // Takes back the change that SetzeText() has just reported through textChanged.
    zustand_.Geaendert = 0;
    ZeigeCaption();
}

void TTextausgabe::mn_SaveClick()
{
    zustand_.Speichern(Inhalt(), *SaveDialog);
    ZeigeCaption();
}

void TTextausgabe::mn_SaveAsClick()
{
    zustand_.SpeichernAls(Inhalt(), *SaveDialog);
    ZeigeCaption();
}

void TTextausgabe::mn_PrintClick()
{
    std::string text;
    // Each block gets CR LF, the last one too: the lines a and b become "a\r\nb\r\n", and an empty
    // edit, which still has one block, gives "\r\n".
    for (QTextBlock b = text_->document()->begin(); b.isValid(); b = b.next()) text += b.text().toStdString() + "\r\n";
    DruckeText(text, windowTitle().toStdString(), this);
    // Changing the window flags hides a window in Qt, so show() has to follow. The window stays on
    // top from the first print on.
    platform::SetzeFensterart(*this, windowFlags() | Qt::WindowStaysOnTopHint);
    show();
}

void TTextausgabe::mn_FontClick()
{
    platform::WaehleSchrift(*text_, FontDialog);
}

// Start, length and hit are byte offsets into Inhalt(), where a line break takes two bytes: in
// "a\r\nb" the b is at 3, though the document counts it at 2. Without a hit the selection stays
// and no message appears.
void TTextausgabe::Suche(const std::string& muster, bool grossKlein, bool abwaerts)
{
    const auto k = TextfensterZustand::Suchen(Inhalt(), platform::AuswahlStart(*text_),
                                              platform::AuswahlLaenge(*text_), muster, grossKlein, abwaerts);
    if (!k) return;
    platform::WaehleBytes(*text_, *k, muster.size());
    raise();
    activateWindow();
}

void TTextausgabe::FindDialogFind() { Suche(finden_->Suchtext(), finden_->GrossKlein(), finden_->Abwaerts()); }

void TTextausgabe::mn_SearchAgainClick() { FindDialogFind(); }

// Searches downwards whatever the dialog says, and returns the focus to the edit even without a
// hit.
void TTextausgabe::ReplaceDialogFind()
{
    Suche(ersetzen_->Suchtext(), ersetzen_->GrossKlein(), true);
    text_->setFocus();
}

void TTextausgabe::ReplaceDialogReplace(bool alle)
{
    const std::string suche = ersetzen_->Suchtext();
    if (suche.empty()) return;
    const bool gk = ersetzen_->GrossKlein();
    const std::size_t start = platform::AuswahlStart(*text_), laenge = platform::AuswahlLaenge(*text_);
    if (alle) {
        // Start and length of the selection were read before this point because SetzeText()
        // replaces the document and with it the selection.
        const auto neu = TextfensterZustand::ErsetzeAlle(Inhalt(), start, laenge, suche, ersetzen_->Ersatz(), gk);
        if (neu) SetzeText(*neu);
        platform::WaehleBytes(*text_, start + laenge + 1, 0);
        return;
    }
    // Replaces only a selection that matches the search text. With nothing fitting selected, the
    // first click just finds the next hit and the second one replaces it.
    if (AuswahlPasst(Inhalt().substr(start, laenge), suche, gk))
        text_->textCursor().insertText(QString::fromStdString(ersetzen_->Ersatz()));
    platform::WaehleBytes(*text_, start + suche.size(), 0);
    ReplaceDialogFind();
}

void TTextausgabe::Excelkonform1Click()
{
    // Override cursors form a stack, so each set needs its restore; a return between the two would
    // leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetzeText(ExcelKonform(Inhalt()));
    QApplication::restoreOverrideCursor();
}

void TTextausgabe::ExcelkonformmitTab1Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetzeText(ExcelKonformMitTab(Inhalt()));
    QApplication::restoreOverrideCursor();
}

void TTextausgabe::mn_HelpClick()
{
    platform::MessageDlg(TextfensterZustand::InfoText(), platform::MsgTyp::Information, platform::Knopf::OK);
}

void TTextausgabe::closeEvent(QCloseEvent* e)
{
    // The change question before the text is lost (also for "Ende" and Esc).
    if (!zustand_.DarfSchliessen(Inhalt(), *SaveDialog)) {
        // The state had the save dialog in hand, so the caption is refreshed even though the
        // window stays open.
        ZeigeCaption();
        e->ignore();
        return;
    }
    e->accept();
}

bool TTextausgabe::eventFilter(QObject* o, QEvent* e)
{
    // Returning true keeps the Escape key from the edit. close() goes through closeEvent(), so the
    // question about changes is still asked.
    if (o == text_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

} // namespace tavolo
