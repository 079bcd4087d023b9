/*
 * Creates the material and assistant windows by form name and connects the material-law editor
 * with its helpers. BaueMaterialUndAssistenten() gives a form its window and its language hook;
 * VerbindeMaterialEditor() later finds the finished windows in the register, so they must exist by
 * then. TrenneMaterialEditor() takes the editor out again.
 */
#include "sektra2/editor/gui/Eingabebefehle.h"

#include "platform/qt/FormRegister.h"
#include "sektra2/editor/Materialgesetzbild.h"
#include "sektra2/editor/Sektra2Materialliste.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TAuswahlMat.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TMaterialTabelle.h"
#include "sektra2/editor/gui/TMitwirkungBeton.h"
#include "sektra2/editor/gui/TNeuMaterial.h"
#include "sektra2/editor/gui/TProfile.h"
#include "sektra2/editor/gui/TfrmSchleuderbeton.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/gui/Textausgabe.h"

namespace sektra2 {

namespace {

// For windows with a default constructor; the returned pointer serves the language hook.
template <class W>
W* Baue(platform::Formular& f)
{
    auto* w = new W;
    f.SetzeFenster(w, true);
    return w;
}

} // namespace

// Returns false for an unknown name and leaves the form untouched. The language hooks hold the
// bare window pointer, so they must not run once the window is gone.
bool BaueMaterialUndAssistenten(platform::Formular& f)
{
    const std::string& n = f.Name();
    if (n == "TAuswahlMat") {
        auto* w = new TAuswahlMat(EditorAuswahlMat());
        f.SetzeFenster(w, true);
        f.Sprache = [w] { w->WechselSprache(SpracheEnglisch); };
    } else if (n == "TMaterialTabelle") {
        auto* w = new TMaterialTabelle(EditorMaterialTabelle());
        f.SetzeFenster(w, true);
        f.Sprache = [w] { w->WechselSprache(SpracheEnglisch); };
    } else if (n == "TNeuMaterial") {
        auto* w = Baue<TNeuMaterial>(f);
        f.Sprache = [w] { w->WechselSprache(SpracheEnglisch); };
    } else if (n == "TMitwirkungBeton") {
        auto* w = new TMitwirkungBeton(true);
        f.SetzeFenster(w, true);
        f.Sprache = [w] { w->WechselSprache(SpracheEnglisch); };
    } else if (n == "TProfile") {
        auto* w = Baue<TProfile>(f);
        f.Sprache = [w] { w->WechselSprache(); };
    } else if (n == "TfrmSchleuderbeton") {
        auto* w = Baue<TfrmSchleuderbeton>(f);
        f.Sprache = [w] { w->WechselSprache(); };
    } else {
        return false;
    }
    return true;
}

void VerbindeMaterialEditor(platform::FormRegister& formulare)
{
    const platform::Formular* f = formulare.Suche("TNeuMaterial");
    auto* editor = f ? qobject_cast<TNeuMaterial*>(f->Fenster()) : nullptr;
    // Without the editor window nothing is connected; a missing TMitwirkungBeton merely skips that
    // one link.
    if (!editor) return;
    if (const platform::Formular* m = formulare.Suche("TMitwirkungBeton"))
        editor->SetzeMitwirkung(qobject_cast<TMitwirkungBeton*>(m->Fenster()));
    // The text window is looked up at each call, so it may be absent.
    editor->WertetabellenAusgabe = [](const std::string& titel, const std::string& text) {
        if (auto* t = TextausgabeFenster()) t->ShowNewText(titel, text);
    };
    editor->Anleitung = [] {
        if (TGraphEingabe* e = GraphEingabe()) e->HilfethemenClick();
    };
    // Limits and diagram settings are read anew for each edit. The function holds the bare editor
    // pointer, hence the need for TrenneMaterialEditor() before the window is destroyed.
    SetzeMaterialEditor([editor](TMaterial& m) {
        NeuMaterialRahmen r;
        r.Grenzen = AktuelleDehnungsgrenzen();
        r.Bild = EditorDiagrammparameter();
        return editor->Bearbeite(m, r);
    });
}

void TrenneMaterialEditor() { SetzeMaterialEditor(nullptr); }

} // namespace sektra2
