#include "sektra2/editor/gui/Eingabebefehle.h"

#include "platform/qt/FormRegister.h"
#include "sektra2/editor/Materialgesetzbild.h"
#include "sektra2/editor/Sektra2Materialliste.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TMitwirkungBeton.h"
#include "sektra2/editor/gui/TNeuMaterial.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/gui/Textausgabe.h"

namespace sektra2 {

void VerbindeMaterialEditor(platform::FormRegister& formulare)
{
    const platform::Formular* f = formulare.Suche("TNeuMaterial");
    auto* editor = f ? qobject_cast<TNeuMaterial*>(f->Fenster()) : nullptr;
    if (!editor) return;
    if (const platform::Formular* m = formulare.Suche("TMitwirkungBeton"))
        editor->SetzeMitwirkung(qobject_cast<TMitwirkungBeton*>(m->Fenster()));
    editor->WertetabellenAusgabe = [](const std::string& titel, const std::string& text) {
        if (auto* t = TextausgabeFenster()) t->ShowNewText(titel, text);
    };
    editor->Anleitung = [] {
        if (TGraphEingabe* e = GraphEingabe()) e->HilfethemenClick();
    };
    SetzeMaterialEditor([editor](TMaterial& m) {
        NeuMaterialRahmen r;
        r.Grenzen = AktuelleDehnungsgrenzen();
        r.Bild = EditorDiagrammparameter();
        return editor->Bearbeite(m, r);
    });
}

void TrenneMaterialEditor() { SetzeMaterialEditor(nullptr); }

} // namespace sektra2
