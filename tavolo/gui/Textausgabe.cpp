/*
 * Shows a list of texts in one window, with a combo box to switch between them and an editor for
 * the current one. The texts live in zustand_, and the editor holds only a working copy. Commands
 * that switch or save therefore call UebernimmEditor() first, and those that change the list
 * redraw with ZeigeZustand(). The window object outlives closing: closeEvent() empties it and
 * ShowNewText() opens it again. Labels depend on the language and are redone by
 * ChangeSprache_Textausgabe(), while showEvent() and the start place functions decide where the
 * window stands.
 */
#include "tavolo/gui/Textausgabe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/Dialoge.h"
#include "platform/qt/EditorText.h"
#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Platzregel.h"
#include "platform/qt/QtDateiDialog.h"
#include "platform/qt/QtTexte.h"
#include "platform/qt/Suchdialog.h"
#include "tavolo/Textsuche.h"
#include "tavolo/gui/Fenster.h"

namespace tavolo::ausgabe {
TTextausgabe::TTextausgabe(platform::Sammlung<TTextString>& texte, std::function<bool()> englisch, QWidget* eltern)
    : QMainWindow(eltern), englisch_(std::move(englisch)), zustand_(texte)
{
    setObjectName("Textausgabe");
    // A window like the others: brought to the front with each new text, never kept above the
    // progress window or the drawing.
    move(0, 79);
    resize(640, 480);
    auto* mitte = new QWidget(this);
    auto* v = new QVBoxLayout(mitte);
    v->setContentsMargins(0, 0, 0, 0);
    auto* oben = new QHBoxLayout;
    titel_ = new QComboBox(mitte);
    titel_->setObjectName("ComboBoxTitel");
    loeschen_ = new QToolButton(mitte);
    loeschen_->setObjectName("BtnDelete");
    loeschen_->setText("X");
    oben->addWidget(titel_, 1);
    oben->addWidget(loeschen_);
    v->addLayout(oben);
    editor_ = new QPlainTextEdit(mitte);
    editor_->setObjectName("TextBox");
    editor_->setFont(QFont("Courier New", 10));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    v->addWidget(editor_, 1);
    setCentralWidget(mitte);
    finden_ = new platform::Suchdialog(false, this, Englisch());
    ersetzen_ = new platform::Suchdialog(true, this, Englisch());
    // Oeffnen(), SpeichernAls() and the language change use both dialogs without a null test, so a
    // replacement must be a real object.
    OpenDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Oeffnen, this);
    SaveDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern, this);
    FontDialog = platform::QtSchriftwahl(this);

    // Reports only that something changed, not the new text; that is fetched later by
    // UebernimmEditor(). fuellen_ keeps programmed filling from counting as an edit.
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        if (!fuellen_) zustand_.Geaendert();
    });
    // activated comes only from the user's choice, not from setCurrentIndex(), so refilling the
    // box in ZeigeZustand() does not lead back into Waehle().
    connect(titel_, &QComboBox::activated, this, [this](int i) { Waehle(i); });
    connect(loeschen_, &QToolButton::clicked, this, &TTextausgabe::Loeschen);
    connect(finden_, &platform::Suchdialog::Weitersuchen, this, &TTextausgabe::SucheText);
    connect(ersetzen_, &platform::Suchdialog::Weitersuchen, this, [this] {
        SucheWeiter();
        editor_->setFocus();
    });
    connect(ersetzen_, &platform::Suchdialog::Ersetzen, this, [this] { Ersetzen(false); });
    connect(ersetzen_, &platform::Suchdialog::AllesErsetzen, this, [this] { Ersetzen(true); });
    BaueMenue();
    // Supplies what is still missing above: the caption, the tooltip and the filters of the file
    // dialogs.
    ChangeSprache_Textausgabe();
}

TTextausgabe::~TTextausgabe() = default;

void TTextausgabe::BaueMenue()
{
    // The menus of the last language go with their actions (clear() only takes them off the bar).
    const QList<QMenu*> alt = menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    menuBar()->clear();
    // Without this each language change would leave another set of menus behind, with the same
    // object names as the new ones.
    qDeleteAll(alt);
    // Only the label depends on the language. The object name is the same in both, so an action
    // can be found by name after a switch too.
    auto add = [this](QMenu* m, const char* name, const char* de, const char* en, auto f, QKeySequence k = {}) {
        QAction* a = m->addAction(platform::Q(T(de, en)));
        a->setObjectName(name);
        a->setShortcut(k);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    // Names both the menu and the action that stands for it in the bar, so a search for either
    // type finds it.
    auto menue = [this](const char* name, const char* de, const char* en) {
        QMenu* m = menuBar()->addMenu(platform::Q(T(de, en)));
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    QMenu* datei = menue("mn_File", "Datei", "File");
    add(datei, "Neu1", "Neu", "New", [this] { Neu(); });
    add(datei, "ffnen1", "Öffnen", "Open", [this] { Oeffnen(); });
    add(datei, "mn_Save", "Speichern", "Save", [this] { Speichern(); });
    add(datei, "mn_SaveAs", "Speichern Als", "Save as", [this] { SpeichernAls(); });
    add(datei, "mn_Print", "Drucken", "Print", [this] { Drucken(); });
    add(datei, "mn_Ende", "Ende", "Exit", [this] { close(); });
    QMenu* bearbeiten = menue("mn_Edit", "Bearbeiten", "Edit");
    QAction* cut = add(bearbeiten, "mn_Cut", "Ausschneiden", "Cut", [this] { editor_->cut(); });
    QAction* copy = add(bearbeiten, "mn_Copy", "Kopieren", "Copy", [this] { editor_->copy(); }, QKeySequence("Ctrl+C"));
    QAction* paste = add(bearbeiten, "mn_Paste", "Einfügen", "Paste", [this] { editor_->paste(); });
    QAction* del = add(bearbeiten, "mn_Del", "Löschen", "Delete", [this] { editor_->textCursor().removeSelectedText(); },
                       QKeySequence(Qt::Key_Delete));
    add(bearbeiten, "mn_CopyAll", "Alles kopieren", "Copy all",
        [this] { QApplication::clipboard()->setText(editor_->toPlainText()); });
    add(bearbeiten, "mn_SelectAll", "Alles markieren", "Select all", [this] { editor_->selectAll(); },
        QKeySequence("Ctrl+A"));
    // The captured actions belong to this very menu. Its deletion ends the connection as well, so
    // a rebuild leaves no handler with stale pointers.
    connect(bearbeiten, &QMenu::aboutToShow, this, [=, this] {
        const bool auswahl = editor_->textCursor().hasSelection();
        cut->setEnabled(auswahl);
        copy->setEnabled(auswahl);
        del->setEnabled(auswahl);
        paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    });
    QMenu* extras = menue("Extras1", "Extras", "Extra");
    add(extras, "mn_Search", "Suchen . . .", "Search . . .", [this] { finden_->show(); });
    add(extras, "mn_SearchAgain", "Weitersuchen", "Search again", [this] { SucheText(); }, QKeySequence(Qt::Key_F3));
    add(extras, "Ersetzen1", "Ersetzen . . .", "Replace . . .", [this] { ersetzen_->show(); });
    add(extras, "mn_Font", "Schrift . . .", "Font . . .", [this] { Schrift(); });
    add(extras, "Excelkonform1", "Excel konform", "Text for Excel", [this] { ExcelKonformKlick(false); });
    add(extras, "ExcelkonformmitTab1", "Excel konform mit Tab", "Text for Excel with tabulator",
        [this] { ExcelKonformKlick(true); });
}

void TTextausgabe::Drucken()
{
    // Without a print function the command does nothing.
    if (!TextDrucken) return;
    const auto titel = zustand_.Titel();
    const int nr = zustand_.AktuellNr();
    // A current number outside the list, such as -1 for no text, prints under an empty title.
    TextDrucken(nr >= 0 && nr < static_cast<int>(titel.size()) ? titel[static_cast<std::size_t>(nr)] : std::string(), Inhalt());
}

// The state has to learn the language before its titles and caption are read, otherwise the old
// wording would be shown again.
void TTextausgabe::ChangeSprache_Textausgabe()
{
    BaueMenue();
    // A shown text keeps its title in the caption, in the new language where it was named in
    // both; an empty window is the bare "Text-Editor".
    zustand_.Sprache(Englisch());
    const std::vector<std::string> titel = zustand_.Titel();
    // Renames the entries in place instead of refilling the box, which keeps the selection and the
    // editor's text. The double bound covers a box and a list of different length.
    for (int i = 0; i < titel_->count() && i < static_cast<int>(titel.size()); ++i)
        titel_->setItemText(i, platform::Q(titel[static_cast<std::size_t>(i)]));
    if (zustand_.AktuellNr() < 0) zustand_.SetzeCaption("Text-Editor");
    setWindowTitle(platform::Q(zustand_.Caption()));
    loeschen_->setToolTip(platform::Q(T("Text löschen", "Delete Text")));
    const std::string filter =
        T("Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*", "Textfile (*.txt)|*.txt|All Files (*.*)|*.*");
    for (auto* d : {OpenDialog.get(), SaveDialog.get()}) {
        d->Filter = filter;
        d->DefaultExt = "*.txt";
    }
    finden_->Sprache(Englisch());
    ersetzen_->Sprache(Englisch());
}

std::string TTextausgabe::Inhalt() const { return platform::EditorInhalt(*editor_); }

// Has to run while the edited text is still the current one, before zustand_ moves to another.
void TTextausgabe::UebernimmEditor() { zustand_.UebernimmEditor(Inhalt()); }

// Rebuilds box, editor and caption from the state and overwrites the editor, so edits not yet
// taken over are lost.
void TTextausgabe::ZeigeZustand()
{
    // setPlainText() fires textChanged; without the flag, merely showing a text would mark it as
    // changed.
    fuellen_ = true;
    titel_->clear();
    for (const auto& t : zustand_.Titel()) titel_->addItem(platform::Q(t));
    // With no current text the number is negative; -1 leaves the box without a selection.
    titel_->setCurrentIndex(zustand_.AktuellNr());
    editor_->setPlainText(platform::OhneCr(zustand_.Inhalt()));
    fuellen_ = false;
    setWindowTitle(platform::Q(zustand_.Caption()));
}

// A title without an English form goes on with an empty one.
void TTextausgabe::ShowNewText(const std::string& titel, const std::string& s1) { ShowNewText(titel, {}, s1); }

void TTextausgabe::ShowNewText(const std::string& titel, const std::string& titelEnglisch, const std::string& s1)
{
    UebernimmEditor();
    zustand_.Sprache(Englisch());
    zustand_.ShowNewText(titel, s1, titelEnglisch);
    ZeigeZustand();
    // Has to be read before show(), after which it would be true in any case. A window that was
    // hidden gets its place in showEvent() instead.
    const bool offen = isVisible();
    show();
    // Only a window that was already open is moved here: into the cascade if that is wanted and it
    // is not the last one there, otherwise back to the start place when its top left corner lies
    // outside the work area.
    if (offen && NeuerTextInDieKaskade && !ZuletztInDerKaskade(*this)) {
        PlatziereKaskade(*this);
        platform::VomProgrammPlatziert(*this);
    } else if (offen && !platform::Arbeitsflaeche(*this).contains(platform::Rahmen(*this).topLeft())) {
        // Its owner moved away from it meanwhile.
        ZumStartplatz();
    }
    raise();
}

void TTextausgabe::Waehle(int nr)
{
    // Edits are stored under the old number first; after zustand_.Waehle() another text is
    // current.
    UebernimmEditor();
    zustand_.Waehle(nr);
    ZeigeZustand();
}

void TTextausgabe::Neu()
{
    ShowNewText("noname.txt",
                T("Hier könnte ihre Werbung stehen ;-)", "Here you could place your product-info ;-)"));
}

void TTextausgabe::Oeffnen()
{
    // A cancelled dialog leaves before anything is touched.
    if (!OpenDialog->Execute()) return;
    UebernimmEditor();
    // After a failed read the view is not redrawn, so the editor keeps showing what it had.
    if (!zustand_.Oeffne(OpenDialog->FileName)) {
        platform::MessageDlg(T("Datei kann nicht gelesen werden: ", "Cannot read the file: ") +
                                 OpenDialog->FileName,
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    ZeigeZustand();
}

void TTextausgabe::Speichern()
{
    // A text that cannot be saved under its present name takes the way through the dialog.
    if (zustand_.BrauchtSpeichernAls()) return SpeichernAls();
    // This test can come before UebernimmEditor() because textChanged has already reported each
    // edit to the state.
    if (zustand_.GeaendertText() != 1) return;
    UebernimmEditor();
    std::string fehler;
    if (!zustand_.SpeichereUnter(zustand_.DateiNameText(), &fehler))
        platform::MessageDlg(fehler, platform::MsgTyp::Fehler, platform::Knopf::OK);
}

void TTextausgabe::SpeichernAls()
{
    // An empty file name counts as cancelled.
    if (!SaveDialog->Execute() || SaveDialog->FileName.empty()) return;
    UebernimmEditor();
    std::string fehler;
    if (!zustand_.SpeichereUnter(SaveDialog->FileName, &fehler)) {
        platform::MessageDlg(fehler, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    // Reached only after a successful save, so a failed one leaves the old caption.
    setWindowTitle(platform::Q(SaveDialog->FileName));
}

// When Loesche() returns false the view is redrawn before hiding, so that the deleted text is not
// still there at the next opening. hide() does not pass through closeEvent(), so no question is
// asked.
void TTextausgabe::Loeschen()
{
    if (!zustand_.Loesche()) {
        ZeigeZustand();
        hide();
        return;
    }
    ZeigeZustand();
}

void TTextausgabe::ExcelKonformKlick(bool mitTab)
{
    // Override cursors are stacked, so this needs exactly one restoreOverrideCursor() on the way
    // out.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string t = mitTab ? ExcelKonformMitTab(Inhalt(), Englisch())
                                 : ExcelKonform(Inhalt(), Englisch());
    editor_->setPlainText(platform::OhneCr(t)); // counts as a change
    QApplication::restoreOverrideCursor();
}

void TTextausgabe::Schrift() { platform::WaehleSchrift(*editor_, FontDialog); }

std::size_t TTextausgabe::AuswahlStart() const { return platform::AuswahlStart(*editor_); }

std::size_t TTextausgabe::AuswahlLaenge() const { return platform::AuswahlLaenge(*editor_); }

// Selects a byte range in the editor; the overload with one int switches to another text.
void TTextausgabe::Waehle(std::size_t start, std::size_t laenge) { platform::WaehleBytes(*editor_, start, laenge); }

void TTextausgabe::Suche(const std::string& muster, bool grossKlein, bool abwaerts)
{
    if (muster.empty()) return;
    // The namespace is needed: inside the class the plain name finds the member SucheText(), which
    // hides the free function.
    const auto k = tavolo::SucheText(Inhalt(), AuswahlStart(), AuswahlLaenge(), muster, grossKlein, abwaerts);
    if (!k) {
        platform::MessageDlg(NichtGefundenMeldung(muster, grossKlein, Englisch()),
                             platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    }
    // A hit has the length of the search text, so its start is all the search has to return.
    Waehle(*k, muster.size());
    show();
    activateWindow();
}

void TTextausgabe::SucheText() { Suche(finden_->Suchtext(), finden_->GrossKlein(), finden_->Abwaerts()); }

// The replace dialog searches downwards only.
void TTextausgabe::SucheWeiter() { Suche(ersetzen_->Suchtext(), ersetzen_->GrossKlein(), true); }

void TTextausgabe::Ersetzen(bool alle)
{
    const std::string suche = ersetzen_->Suchtext();
    if (suche.empty()) return;
    const bool gk = ersetzen_->GrossKlein();
    // Read before the text changes, since setPlainText() drops the selection.
    const std::size_t p0 = AuswahlStart(), n = AuswahlLaenge();
    if (alle) {
        int anzahl = 0;
        const std::string neu =
            tavolo::ErsetzeAlleHinterAuswahl(Inhalt(), p0, n, suche, ersetzen_->Ersatz(), gk, anzahl);
        // Without a replacement the editor is left alone; setPlainText() would clear the undo
        // history and count as a change.
        if (anzahl > 0) editor_->setPlainText(platform::OhneCr(neu));
        // Puts the cursor one byte behind the old selection, but not past the end: start 4 and
        // length 3 give 8, which becomes 6 in a text of 6 bytes.
        Waehle(std::min(p0 + n + 1, neu.size()), 0);
        platform::MessageDlg(ErsetzungsMeldung(anzahl, suche, gk, Englisch()),
                             platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    }
    // Only a selection that matches the search text is replaced, so a first click may just find
    // the hit that the second one replaces.
    if (tavolo::AuswahlPasst(Inhalt().substr(p0, n), suche, gk))
        editor_->textCursor().insertText(platform::Q(ersetzen_->Ersatz()));
    // A shorter replacement at the end makes the limit necessary: 5 bytes at offset 10 of a
    // 15-byte text replaced by 1 leave 11, so 15 becomes 11.
    Waehle(std::min(p0 + suche.size(), Inhalt().size()), 0);
    SucheWeiter();
}

// At its start place where its owner stands now, each time it opens or takes a new text, till
// the user moves it.
void TTextausgabe::ZumStartplatz()
{
    // Without a Startplatz function the window stays where it is. AmStartplatz() calls that
    // function untested and relies on this check.
    if (Startplatz) platform::PlatziereNachRegel(*this, [this] { AmStartplatz(); });
}

// There again whenever its owner moves or its bars change, till the user moves it.
void TTextausgabe::AmStartplatz()
{
    platform::PlatziereFenster(*this, Startplatz());
    // Startplatz() is asked afresh on each call, so the place follows the owner. An unset Besitzer
    // and one that returns null both leave the window unattached.
    if (QWidget* b = Besitzer ? Besitzer() : nullptr) platform::Begleite(*this, {b}, [this] { AmStartplatz(); });
}

void TTextausgabe::showEvent(QShowEvent* e)
{
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; placing it again then would undo the user's position.
    if (!e->spontaneous()) {
        ZumStartplatz();
        // Comes after ZumStartplatz() because that can move the window.
        platform::HalteImBereich(*this);
        if (Besitzer) platform::UeberHauptfenster(*this, Besitzer());
        // A chart opened with the report goes beside it, not over its title bar.
        KaskadeNach(*this);
    }
    QMainWindow::showEvent(e);
}

void TTextausgabe::closeEvent(QCloseEvent* e)
{
    // Takes over the last edits first, so that the check for unsaved changes sees them.
    UebernimmEditor();
    // The question appears only when there are unsaved changes, and any answer but yes keeps the
    // window open.
    if (zustand_.HatUngespeicherteAenderungen() &&
        platform::MessageDlg(T("Geänderte Texte verwerfen?", "Discard the changed texts?"),
                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes) {
        e->ignore();
        return;
    }
    // The window object is kept for the next opening, so state and view are both reset here.
    zustand_.Schliesse();
    ZeigeZustand();
    e->accept();
}

// Reached when the focused widget leaves the key unhandled. close() still goes through the
// question in closeEvent().
void TTextausgabe::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}


} // namespace tavolo::ausgabe
