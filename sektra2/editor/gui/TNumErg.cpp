#include "sektra2/editor/gui/TNumErg.h"

#include "platform/qt/Fensterbesitz.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Platzregel.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/NumErgTexte.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QWindow>

#include <filesystem>

namespace sektra2 {

namespace {

constexpr Aktionstext Ergebnistexte[] = {
    {"mn_schliessen", "Schließen", "Close"},
    {"Extras1", "Extras", "Extra"},
    {"Schrift1", "Schrift . . .", "Font . . ."},
    {"ExtraFEnster1", "In extra Fenster kopieren", "Copy text to extra window"},
    {"Kopieren1", "In Zwischenablage Kopieren", "Copy to clipboard"},
    {"mn_Vordergrund", "Immer im Vordergrund", "Stay always on top"},
    {"Ergebnisse1", "Anzeige", "Show"},
    {"CheckSpannungen", "Spannungen Max/Min", "Stresses max/min"},
    {"CheckLegende", "Legende", "Lettering"},
    {"CheckBaustoffe", "Baustoffkennwerte", "Material values"},
};

} // namespace

TNumErg::TNumErg(QWidget* eltern) : QMainWindow(eltern)
{
    setObjectName("NumErg");
    resize(534, 148 + 24);
    ErgAusgabe = new QPlainTextEdit(this);
    ErgAusgabe->setObjectName("ErgAusgabe");
    ErgAusgabe->setReadOnly(true);
    ErgAusgabe->setLineWrapMode(QPlainTextEdit::NoWrap);
    ErgAusgabe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f("Courier New", 8);
    f.setStyleHint(QFont::Monospace);
    ErgAusgabe->setFont(f);
    setCentralWidget(ErgAusgabe);

    auto aktion = [this](QMenu* m, const char* name) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        if (m) m->addAction(a);
        else menuBar()->addAction(a);
        return a;
    };
    connect(aktion(nullptr, "mn_schliessen"), &QAction::triggered, this, &QWidget::close);
    QMenu* extras = menuBar()->addMenu(QString());
    extras->menuAction()->setObjectName("Extras1");
    connect(aktion(extras, "Schrift1"), &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont neu = QFontDialog::getFont(&ok, ErgAusgabe->font(), this);
        if (ok) ErgAusgabe->setFont(neu);
    });
    connect(aktion(extras, "ExtraFEnster1"), &QAction::triggered, this, &TNumErg::ExtraFEnster1Click);
    connect(aktion(extras, "Kopieren1"), &QAction::triggered, this, &TNumErg::Kopieren1Click);
    mn_Vordergrund = aktion(extras, "mn_Vordergrund");
    mn_Vordergrund->setCheckable(true);
    mn_Vordergrund->setChecked(true);
    connect(mn_Vordergrund, &QAction::toggled, this, [this](bool oben) { Vordergrund(oben); });
    QMenu* anzeige = menuBar()->addMenu(QString());
    anzeige->menuAction()->setObjectName("Ergebnisse1");
    CheckSpannungen = aktion(anzeige, "CheckSpannungen");
    CheckLegende = aktion(anzeige, "CheckLegende");
    CheckBaustoffe = aktion(anzeige, "CheckBaustoffe");
    for (QAction* a : {CheckSpannungen, CheckLegende, CheckBaustoffe}) a->setCheckable(true);
    NumErgSchalter = {};
    CheckSpannungen->setChecked(NumErgSchalter.Spannungen);
    CheckLegende->setChecked(NumErgSchalter.Legende);
    CheckBaustoffe->setChecked(NumErgSchalter.Baustoffe);
    connect(CheckSpannungen, &QAction::toggled, this, [](bool b) { NumErgSchalter.Spannungen = b; });
    connect(CheckLegende, &QAction::toggled, this, [](bool b) { NumErgSchalter.Legende = b; });
    connect(CheckBaustoffe, &QAction::toggled, this, [](bool b) { NumErgSchalter.Baustoffe = b; });
    WechselSprache();
}

// In front: a window of the editor, kept above it but below its dialogs and message boxes (never
// above every window). Else a plain window the editor may cover; while the editor runs modally
// it stays the editor's (a window of no one would wait for the editor), as a plain window, which
// the window manager keeps in front of nothing.
void TNumErg::Vordergrund(bool oben)
{
    QWidget* editor = EditorHauptfenster();
    if (oben) {
        if (!editor) return;
        if (parentWidget() == editor || platform::Darunter(*this) == editor)
            platform::SetzeFensterartVor(*this, Qt::Tool, editor);
        else
            platform::GehoertZu(*this, *editor);
        return;
    }
    platform::SetzeFensterartVor(*this, Qt::Window, ModalGeoeffnet ? editor : nullptr);
}

// Shown at the top right corner of the editor's working area (below its menu and tool bars,
// clear of its title bar's buttons) where the editor stands now, its frame inside the screen;
// where the user moved it, there.
void TNumErg::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        platform::PlatziereNachRegel(*this, [this] { platform::PlatziereFensterRechts(*this, platform::Arbeitsflaeche(*this).topRight()); });
    QMainWindow::showEvent(e);
}

void TNumErg::WechselSprache()
{
    // The last analysis's text as it was made in the other language.
    if (!text_.deutsch.empty() || !text_.englisch.empty()) ErgAusgabe->setPlainText(Q(text_.Text()));
    setWindowTitle(Q(SprachText("Numerische Ergebnisse", "Numerical Results")));
    for (const Aktionstext& b : Ergebnistexte) {
        const QString s = Q(SprachText(b.de, b.en));
        if (auto* a = findChild<QAction*>(b.name)) a->setText(s);
        for (QAction* m : menuBar()->actions())
            if (m->objectName() == b.name) m->setText(s);
    }
}

void TNumErg::SetzeText(const Zweisprachig& text)
{
    text_ = text;
    ErgAusgabe->setPlainText(Q(text_.Text()));
}

std::string TNumErg::Text() const { return ErgAusgabe->toPlainText().toStdString(); }

void TNumErg::ExtraFEnster1Click()
{
    Textausgabe().ShowNewText(InBeidenSprachen([] {
                                  return SprachText("Ergebnisausgabe", "Numerical Results") + " - " +
                                         std::filesystem::path(QuerschnittDateiName).filename().string();
                              }),
                              Text());
}

void TNumErg::Kopieren1Click() { QApplication::clipboard()->setText(ErgAusgabe->toPlainText()); }

void TNumErg::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

} // namespace sektra2
