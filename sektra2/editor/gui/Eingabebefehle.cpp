#include "sektra2/editor/gui/Eingabebefehle.h"

#include "platform/qt/FormRegister.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TAuswahlMat.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TProfile.h"
#include "sektra2/editor/gui/TfrmSchleuderbeton.h"
#include "sektra2/engine/HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace sektra2 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

struct Eintrag {
    const char* name;
    const char* fenster;
    const char* de;
    const char* en;
};
constexpr Eintrag Befehle[] = {
    {"mn_IProfile", "TProfile", "Komplette Querschnitte", "Assistant for cross-sections"},
    {"mn_Schleuderbeton", "TfrmSchleuderbeton", "Schleuderbetonstützen", "Spun concrete columns"},
    {"mn_Material", "TAuswahlMat", "&Baustoffe", "Materials"},
};

QMenu* Eingabemenue(TGraphEingabe& e, bool& neu)
{
    neu = false;
    for (QAction* a : e.menuBar()->actions())
        if (a->objectName() == "Eingabe1" && a->menu()) return a->menu();
    auto* m = new QMenu(&e);
    m->menuAction()->setObjectName("Eingabe1");
    QAction* vor = nullptr;
    for (QAction* a : e.menuBar()->actions())
        if (a->objectName() == "Ergebnisse21") vor = a;
    e.menuBar()->insertMenu(vor, m);
    neu = true;
    return m;
}

void Beschrifte()
{
    TGraphEingabe* e = GraphEingabe();
    if (!e) return;
    for (const Eintrag& b : Befehle)
        if (QAction* a = e->Aktion(b.name)) a->setText(Q(SprachText(b.de, b.en)));
    for (QAction* a : e->menuBar()->actions())
        if (a->objectName() == "Eingabe1" && a->property("vonMaterialbefehlen").toBool())
            a->setText(Q(SprachText("E&ingabe", "&Data Input")));
}

template <class W>
W* Baue(platform::Formular& f)
{
    auto* w = new W;
    f.SetzeFenster(w, true);
    return w;
}

} // namespace

bool BaueMaterialUndAssistenten(platform::Formular& f)
{
    const std::string& n = f.Name();
    if (n == "TAuswahlMat") {
        auto* w = Baue<TAuswahlMat>(f);
        f.Sprache = [w] {
            w->WechselSprache();
            Beschrifte();
        };
    } else if (n == "TMaterialTabelle") {
        auto* w = Baue<TMaterialTabelle>(f);
        f.Sprache = [w] { w->WechselSprache(); };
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

void VerbindeMaterialUndAssistenten()
{
    TGraphEingabe* e = GraphEingabe();
    if (!e) return;
    bool neu = false;
    QMenu* m = Eingabemenue(*e, neu);
    m->menuAction()->setProperty("vonMaterialbefehlen", neu);
    m->addSeparator();
    for (const Eintrag& b : Befehle) {
        if (std::string(b.name) == "mn_Material") m->addSeparator();
        auto* a = new QAction(m);
        a->setObjectName(b.name);
        m->addAction(a);
        const std::string fenster = b.fenster;
        QObject::connect(a, &QAction::triggered, e, [fenster] {
            if (platform::Formular* f = Formulare().Suche(fenster)) f->ZeigeModal();
        });
    }
    const auto freigabe = [e] {
        if (QAction* a = e->Aktion("mn_IProfile")) a->setEnabled(ProfileGeladen);
    };
    QObject::connect(m, &QMenu::aboutToShow, e, freigabe);
    freigabe();
    Beschrifte();
}

} // namespace sektra2
