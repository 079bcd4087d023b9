/*
 * Fills the editor's Results menu with the analysis commands and opens their windows. The windows
 * are found by name in the register at the moment of use, and a command whose window is unknown or
 * not yet built quietly shows nothing. Each handler first runs a readiness check or, for the
 * interaction surface, the computation itself, and goes on only if that succeeds. The object names
 * of the actions tie everything together: enabling and captions both look the actions up by them.
 */
#include "sektra2/analyses/gui/AnalysenFenster.h"

#include "platform/qt/FormRegister.h"
#include "sektra2/analyses/AnalyseBefehle.h"
#include "sektra2/analyses/gui/TBemessung.h"
#include "sektra2/analyses/gui/TMN3D.h"
#include "sektra2/analyses/gui/TSpannung3D.h"
#include "sektra2/analyses/gui/TQuerschnitt.h"
#include "sektra2/analyses/gui/TSpResultanten.h"
#include "sektra2/editor/Befehle.h"
#include "sektra2/editor/Geometriepruefung.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace sektra2 {

namespace {

// Returns nullptr for an unknown name and also when the registered window is of another class, so
// callers must test the result.
template <class F>
F* Fenster(const char* name)
{
    const platform::Formular* f = Formulare().Suche(name);
    return f ? qobject_cast<F*>(f->Fenster()) : nullptr;
}

void Modal(const char* name)
{
    if (platform::Formular* f = Formulare().Suche(name); f && f->Gebaut()) f->ZeigeModal();
}

void Interaktion(bool optimiert)
{
    // Override cursors form a stack, so this call needs exactly one restore. Catching every
    // exception below makes sure the restore is reached, whether the computation succeeds,
    // declines or throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (InteraktionsBefehl(optimiert)) {
            if (TNumErg* n = NumErg()) n->show();
            // An open view shows the new surface at once.
            if (TMN3D* m = MN3D(); m && m->isVisible()) m->LadeFlaeche();
            // The view stands before its panel, so it is shown first. When InteraktionsBefehl
            // returns false, no window is opened or refreshed.
            for (const char* name : {"TMN3D", "TSteuerungMN"})
                if (platform::Formular* f = Formulare().Suche(name); f && f->Gebaut()) f->Zeige();
        }
    } catch (...) {
    }
    QApplication::restoreOverrideCursor();
}

// Each name must equal the object name given in VerbindeAnalysenBefehle; a row that matches no
// action has no effect, and an action without a row stays without a caption. The & marks the
// menu's access key.
constexpr Aktionstext Analysetexte[] = {
    {"mn_Dehnung3D", "Spannungsbild 3D", "Stress distribution in 3D"},
    {"mn_Querschnittswerte", "Querschnittswerte", "Cross-section properties"},
    {"mn_SpResult", "Spannungsresultierende", "Stress resultant"},
    {"mn_Bemessung", "&Bemessung", "Design of reinforcement"},
    {"mn_NM3D", "Interaktion N / M.y / M.z", "Interaction N / My / Mz"},
    {"Abstndeoptimiert1", "Abstände optimiert", "Graph optimized"},
    {"AbstndewieDKZ1", "Abstände wie DKZ", "Graph according DKZ"},
    {"mn_MkLinie", "M/k-Linie", "M/k-Graph"},
    {"mn_MNLinie", "M/N-Linie", "M/N-Graph"},
    {"mn_MyMzLinie", "My/Mz-Linie", "My/Mz-Graph"},
    {"mn_NEpsLinie", "N/eps-Linie", "N/eps-Graph"},
};

} // namespace

// These accessors search the register on each call instead of keeping a pointer, so nothing here
// outlives a destroyed window.
TBemessung* Bemessung() { return Fenster<TBemessung>("TBemessung"); }
TQuerschnitt* Querschnitt() { return Fenster<TQuerschnitt>("TQuerschnitt"); }
TSpResultanten* SpResultanten() { return Fenster<TSpResultanten>("TSpResultanten"); }
TMN3D* MN3D() { return Fenster<TMN3D>("TMN3D"); }
TSteuerungMN* SteuerungMN() { return Fenster<TSteuerungMN>("TSteuerungMN"); }
TSpannung3D* Spannung3D() { return Fenster<TSpannung3D>("TSpannung3D"); }
TSteuerung3D* Steuerung3D() { return Fenster<TSteuerung3D>("TSteuerung3D"); }

// Meant to run once per editor, since each call creates a new set of actions and connections.
void VerbindeAnalysenBefehle(TGraphEingabe& editor, QMenu* erg)
{
    // The action belongs to the editor, which destroys it and through which it can be found by
    // name. One with a key is also added to the editor itself, so that R, B and M work in its
    // window without the menu being open.
    auto neu = [&](QWidget* ziel, const char* name, QKeySequence taste, auto&& f) {
        auto* a = new QAction(&editor);
        a->setObjectName(name);
        if (ziel) ziel->addAction(a);
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            a->setShortcutContext(Qt::WindowShortcut);
            editor.addAction(a);
        }
        QObject::connect(a, &QAction::triggered, &editor, f);
        return a;
    };
    erg->addSeparator();
    neu(erg, "mn_Dehnung3D", {}, [] {
        if (!WerteBerechenbar()) return;
        TSpannung3D* s = Spannung3D();
        // The view is set up before it is shown and drawn only afterwards, once it is known to be
        // visible.
        if (s) s->Einrichten();
        for (const char* name : {"TSpannung3D", "TSteuerung3D"})
            if (platform::Formular* f = Formulare().Suche(name); f && f->Gebaut()) f->Zeige();
        if (s && s->isVisible()) s->Zeichne();
    });
    neu(erg, "mn_Querschnittswerte", {}, [] {
        if (!WerteBerechenbar()) return;
        // The geometry warning does not decide anything: the window opens after it in any case.
        WarneGeometrie();
        Modal("TQuerschnitt");
    });
    neu(erg, "mn_SpResult", QKeySequence(Qt::Key_R), [] {
        if (MaterialienBereit()) Modal("TSpResultanten");
    });
    neu(erg, "mn_Bemessung", QKeySequence(Qt::Key_B), [] {
        if (BemessungBereit()) Modal("TBemessung");
    });
    auto* nm = new QMenu(erg);
    // The submenu's own action is not created by neu, so it is named here for the caption table.
    // It hangs below erg in the object tree, so erg must itself be a descendant of the editor for
    // the caption search to reach it.
    QAction* untermenue = erg->addMenu(nm);
    untermenue->setObjectName("mn_NM3D");
    neu(nm, "Abstndeoptimiert1", {}, [] { Interaktion(true); });
    neu(nm, "AbstndewieDKZ1", {}, [] { Interaktion(false); });
    neu(erg, "mn_MkLinie", QKeySequence(Qt::Key_M), [] {
        if (MaterialienBereit()) Modal("TMkLinie");
    });
    neu(erg, "mn_MNLinie", {}, [] {
        if (MaterialienBereit()) Modal("TMNLinieFrm");
    });
    neu(erg, "mn_MyMzLinie", {}, [] {
        if (MaterialienBereit()) Modal("TMyMzLinieFrm");
    });
    neu(erg, "mn_NEpsLinie", {}, [] {
        if (WerteBerechenbar()) Modal("TNEpsLinie");
    });
    // The enabled state is refreshed only when the menu opens. A shortcut can fire between two
    // openings, after the section has changed, which is why the handlers make their own checks.
    QObject::connect(erg, &QMenu::aboutToShow, &editor, [&editor, untermenue] {
        const bool an = AktuellerMenueZustand().Ergebnisbefehle;
        for (const char* n : {"mn_Querschnittswerte", "mn_SpResult", "mn_Bemessung", "Abstndeoptimiert1", "AbstndewieDKZ1", "mn_MkLinie",
                              "mn_MNLinie", "mn_MyMzLinie", "mn_NEpsLinie"})
            if (QAction* a = editor.Aktion(n)) a->setEnabled(an);
        untermenue->setEnabled(an);
        // The 3D stress view has a further condition besides the one shared by the other result
        // commands.
        if (QAction* a = editor.Aktion("mn_Dehnung3D")) a->setEnabled(an && AktuellerMenueZustand().Dehnung3D);
    });
    // Must come last: neu creates the actions without text, and the caption search finds only
    // those that already exist.
    BeschrifteAnalysenBefehle(editor);
}

// Can be called again after a change of language, as it only replaces texts.
void BeschrifteAnalysenBefehle(TGraphEingabe& editor)
{
    for (const Aktionstext& b : Analysetexte) {
        const QString s = Q(SprachText(b.de, b.en));
        for (QAction* a : editor.findChildren<QAction*>(b.name)) a->setText(s);
    }
}

} // namespace sektra2
