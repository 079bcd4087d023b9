#include "sektra2/editor/gui/Bibliothek.h"

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Platzregel.h"
#include "platform/qt/QtSprache.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Sektra2Fensterexporte.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/editor/gui/Bibliotheksfenster.h"
#include "sektra2/editor/gui/Dialogzugriff.h"
#include "sektra2/editor/gui/Eingabebefehle.h"
#include "sektra2/editor/gui/TFrmTitel.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TInfoFrm.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/engine/Gastsprache.h"
#include "sektra2/engine/KurvenAusgabe.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"
#include "tavolo/gui/Textausgabe.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <string>
#include <vector>

namespace sektra2 {

namespace {

platform::FormRegister formulare;
std::vector<std::string> sprachfolge;   // names in the order of the language switch

void SchalteSpracheUm();

// The engine's texts go to the library's text window.
class FensterTextSenke : public TextSenke {
public:
    void ShowNewText(const std::string& titel, const std::string& text) override
    {
        if (auto* t = TextausgabeFenster()) t->ShowNewText(titel, text);
    }
    void ShowNewText(const Zweisprachig& titel, const std::string& text) override
    {
        if (auto* t = TextausgabeFenster()) t->ShowNewText(titel.deutsch, titel.englisch, text);
    }
};
FensterTextSenke fensterSenke;
TextSenke* vorherigeSenke = nullptr;
bool senkeGesetzt = false;
bool qtEnglischVorher = true;   // Qt's language before the windows, given back when they go

template <class F>
F* Fenster(const char* name)
{
    const platform::Formular* f = formulare.Suche(name);
    return f ? qobject_cast<F*>(f->Fenster()) : nullptr;
}

} // namespace

platform::FormRegister& Formulare() { return formulare; }

TGraphEingabe* GraphEingabe() { return Fenster<TGraphEingabe>("TGraphEingabe"); }
QWidget* EditorHauptfenster() { return GraphEingabe(); }

namespace {

// Keeps a window's size as the user leaves it when it is hidden (showing it again would fit it
// to its size hint once more).
class Groessengedaechtnis : public QObject {
public:
    explicit Groessengedaechtnis(QWidget& w) : QObject(&w)
    {
        setObjectName("Groessengedaechtnis");
        w.installEventFilter(this);
    }
    bool Bekannt() const { return bekannt_; }
    QSize Groesse() const { return groesse_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !e->spontaneous())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) {
                groesse_ = w->size();
                bekannt_ = true;
            }
        return false;
    }

private:
    bool bekannt_ = false;
    QSize groesse_;
};

} // namespace

void PlatziereAmEditor(QWidget& w, int mindestens)
{
    QWidget* editor = EditorHauptfenster();
    if (!editor) return;
    auto* groesse = w.findChild<Groessengedaechtnis*>("Groessengedaechtnis", Qt::FindDirectChildrenOnly);
    if (!groesse) groesse = new Groessengedaechtnis(w);   // owned by the window
    if (groesse->Bekannt()) w.resize(groesse->Groesse());
    // Inside the editor below its menu and tool bars, which stay to be seen and reached, where
    // the editor stands now; where the user moved it, there.
    platform::PlatziereNachRegel(w, [&w, editor, mindestens] {
        const QPoint ecke = platform::UnterDenLeisten(*editor);
        platform::PlatziereFenster(w, QPoint(std::max(mindestens, ecke.x()), std::max(mindestens, ecke.y())));
    });
    platform::UeberHauptfenster(w, editor);
}

TInfoFrm* InfoFrm() { return Fenster<TInfoFrm>("TInfoFrm"); }
TFrmTitel* FrmTitel() { return Fenster<TFrmTitel>("TFrmTitel"); }
TNumErg* NumErg() { return Fenster<TNumErg>("TNumErg"); }
tavolo::ausgabe::TTextausgabe* TextausgabeFenster() { return Fenster<tavolo::ausgabe::TTextausgabe>("TTextausgabe"); }

void ErzeugeFenster()
{
    if (!FensterErzeugt) qtEnglischVorher = platform::QtSpracheEnglisch();
    FensterErzeugt = true;
    formulare.Leeren();
    if (!senkeGesetzt) {
        vorherigeSenke = SetzeTextausgabe(&fensterSenke);
        senkeGesetzt = true;
    }
    VerbindeDialogzugriff();
    // Every window is built in German (also those before the editor, whose creation sets it) and
    // switched below: not in the language the last run ended with.
    SpracheEnglisch = false;
    sprachfolge = platform::BaueFenster(formulare, Fenstertabelle(), formulare, true);
    // The material list and the section dialogs edit a material in the library's own editor.
    VerbindeMaterialEditor(formulare);
    // The tool buttons follow the dialogs that now exist.
    if (TGraphEingabe* e = GraphEingabe()) e->ZeigeWerkzeugknoepfe();
    // The input dialogs show each other as the mouse tools do.
    DialogHaken.Zeige = [](const std::string& name) { ZeigeDialogModal(name); };
    Dialogzugriff.VerschiebeVorschau = [](platform::Canvas& c, double dy, double dz) { VerschiebeAuswahlVorschau(c, dy, dz); };
    Dialogzugriff.RotiereVorschau = [](platform::Canvas& c, double w) {
        RotiereAuswahl(&c, TextZuZahl(DialogText("TRotieren", "PktY")), TextZuZahl(DialogText("TRotieren", "PktZ")), w);
    };
    Dialogzugriff.SpiegleVorschau = [](platform::Canvas& c, double w) {
        SpiegleAuswahl(&c, TextZuZahl(DialogText("TSpiegeln", "PktY")), TextZuZahl(DialogText("TSpiegeln", "PktZ")), w);
    };
    // The host's language when a host opens the editor, else the stored one.
    SpracheEnglisch = false;
    const bool englisch = Gastsprache().Englisch ? Gastsprache().Englisch() : Einstellungen[EditorPos::Englisch] != 0;
    if (englisch) SchalteSpracheUm();
    else platform::SetzeQtSprache(false);
}

void GibFensterFrei()
{
    TrenneMaterialEditor();
    formulare.Leeren();
    sprachfolge.clear();
    Dialogzugriff = {};
    DialogHaken.Zeige = nullptr;
    if (FensterErzeugt) platform::SetzeQtSprache(qtEnglischVorher);
    FensterErzeugt = false;
    if (senkeGesetzt) {
        SetzeTextausgabe(vorherigeSenke);
        senkeGesetzt = false;
    }
}

namespace {

// The flip alone, without telling the host.
void SchalteSpracheUm()
{
    SpracheEnglisch = !SpracheEnglisch;
    Einstellungen[EditorPos::Englisch] = SpracheEnglisch ? 1 : 0;
    // Qt's own texts of the library's windows (message-box captions and buttons) as well.
    platform::SetzeQtSprache(SpracheEnglisch);
    formulare.WechsleSprache(sprachfolge);
    // The open chart viewers whose captions were named in both languages.
    const std::vector<Zweisprachig> titel = Kurvenausgabe().Fenstertitel();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != "MetaFileForm") continue;
        const std::string t = w->windowTitle().toStdString();
        for (const Zweisprachig& z : titel)
            if (t == z.deutsch || t == z.englisch) {
                w->setWindowTitle(QString::fromStdString(z.Text()));
                break;
            }
    }
}

} // namespace

void WechsleSprache()
{
    SchalteSpracheUm();
    if (Gastsprache().Gewechselt) Gastsprache().Gewechselt(SpracheEnglisch);
}

void ZeigeEditor()
{
    if (!FensterErzeugt) ErzeugeFenster();
    ModalGeoeffnet = false;
    TGraphEingabe* e = GraphEingabe();
    if (!e) return;
    if (e->windowState() & Qt::WindowMinimized)
        e->setWindowState((e->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    formulare.Suche("TGraphEingabe")->Zeige();
}

void ZeigeEditorModal()
{
    if (!FensterErzeugt) ErzeugeFenster();
    ModalGeoeffnet = true;
    // The host's other windows are disabled while the editor runs.
    std::vector<QPointer<QWidget>> gesperrt;
    const QWidget* editor = EditorHauptfenster();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        bool eigenes = false;
        for (const auto& f : formulare.Alle()) eigenes = eigenes || f->Fenster() == w;
        if (eigenes || w == editor || !w->isVisible() || !w->isEnabled()) continue;
        w->setEnabled(false);
        gesperrt.emplace_back(w);
    }
    if (platform::Formular* f = formulare.Suche("TGraphEingabe")) f->ZeigeModal();
    for (const auto& w : gesperrt)
        if (w) w->setEnabled(true);
    GibFensterFrei();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

} // namespace sektra2

extern "C" {

void Sektra() { sektra2::ZeigeEditor(); }
void SektraMODAL() { sektra2::ZeigeEditorModal(); }
void CreateFenster() { sektra2::ErzeugeFenster(); }

}
