#include "sektra2/editor/gui/Bibliothek.h"

#include "platform/qt/Fensterbesitz.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/QtSprache.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Sektra2Fensterexporte.h"
#include "sektra2/editor/Sektra2Fensterliste.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/editor/gui/Dialogzugriff.h"
#include "sektra2/editor/gui/Eingabebefehle.h"
#include "sektra2/editor/gui/TAnsicht.h"
#include "sektra2/editor/gui/TFrmTitel.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/editor/gui/TImportDXF.h"
#include "sektra2/editor/gui/TInfoFrm.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/editor/gui/Eigenschaftsfenster.h"
#include "sektra2/editor/gui/Lastparameterfenster.h"
#include "sektra2/editor/gui/Punktformdialoge.h"
#include "sektra2/editor/gui/Sektra2Transformdialoge.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/engine/Gastsprache.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"
#include "sektra2/editor/gui/Sektra2TextDrucken.h"
#include "tavolo/gui/TPVWDruckFrm.h"
#include "tavolo/gui/Textausgabe.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <string>
#include <vector>

namespace sektra2 {

namespace {

platform::FormRegister formulare;

void SchalteSpracheUm();

// The engine's texts go to the library's text window.
class FensterTextSenke : public TextSenke {
public:
    void ShowNewText(const std::string& titel, const std::string& text) override
    {
        if (auto* t = TextausgabeFenster()) t->ShowNewText(titel, text);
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

template <class D>
bool BaueDialog(platform::Formular& f, const char* name)
{
    if (f.Name() != name) return false;
    auto* w = new D;
    f.SetzeFenster(w, true);
    f.Sprache = [w] { w->WechselSprache(); };
    return true;
}

// The input dialogs of the editor.
bool BaueEingabedialog(platform::Formular& f)
{
    return BaueDialog<TKnKoord>(f, "TKnKoord") || BaueDialog<TKreisNeu>(f, "TKreisNeu") ||
           BaueDialog<TNeuKnoten>(f, "TNeuKnoten") || BaueDialog<TParameter>(f, "TParameter") ||
           BaueDialog<TPolyNeu>(f, "TPolyNeu") || BaueDialog<TQueEigen>(f, "TQueEigen") ||
           BaueDialog<TRechteck>(f, "TRechteck") || BaueDialog<TRotieren>(f, "TRotieren") ||
           BaueDialog<TSchieben>(f, "TSchieben") || BaueDialog<TSelektieren>(f, "TSelektieren") ||
           BaueDialog<TSpiegeln>(f, "TSpiegeln") || BaueDialog<TVordehnung>(f, "TVordehnung") ||
           BaueDialog<TNeuKnotenListe>(f, "TNeuKnotenListe") || BaueDialog<TBelastung>(f, "TBelastung") ||
           BaueDialog<TBelastungListe>(f, "TBelastungListe") || BaueDialog<TImportDXF>(f, "TImportDXF") ||
           BaueDialog<TAnsicht>(f, "TAnsicht");
}

// Creates the widget of a window that exists in this build; the others stay empty entries.
void Baue(platform::Formular& f)
{
    const std::string& n = f.Name();
    if (BaueAnalysenFenster(f)) return;
    if (BaueMaterialUndAssistenten(f)) return;
    if (BaueEingabedialog(f)) return;
    if (n == "TInfoFrm") {
        auto* w = new TInfoFrm;
        f.SetzeFenster(w, true);
        f.Sprache = [w] { w->WechselSprache(); };
    } else if (n == "TFrmTitel") {
        auto* w = new TFrmTitel;
        f.SetzeFenster(w, true);
        f.Sprache = [w] { w->WechselSprache(); };
    } else if (n == "TGraphEingabe") {
        auto* w = new TGraphEingabe;
        f.SetzeFenster(w, true);
        f.Sprache = [w] { w->WechselSprache(); };
    } else if (n == "TTextausgabe") {
        auto* w = new tavolo::ausgabe::TTextausgabe(TextListe, [] { return SpracheEnglisch; });
        // The library's text window is slightly larger, with a light-blue title list.
        w->resize(w->width() + 24, w->height() + 24);
        QPalette hellblau = w->TitelListe()->palette();
        for (QPalette::ColorRole r : {QPalette::Base, QPalette::Button}) hellblau.setColor(r, QColor(166, 202, 240));
        w->TitelListe()->setPalette(hellblau);
        f.SetzeFenster(w, true);
        f.Sprache = [w] { w->ChangeSprache_Textausgabe(); };
        w->TextDrucken = [](const std::string& titel, const std::string& text) { TextDrucken(titel, text); };
    } else if (n == "TPVWDruckFrm") {
        auto* w = new tavolo::TPVWDruckFrm(nullptr, tavolo::VorschauVariante::Sektra2);
        f.SetzeFenster(w, true);
        f.Sprache = [w] { w->WechselSprache(SpracheEnglisch); };
    } else if (n == "TNumErg") {
        auto* w = new TNumErg;
        f.SetzeFenster(w, true);
        f.Sprache = [w] { w->WechselSprache(); };
        // The analyses replace its text (CR LF lines shown as lines) and close it on failure.
        EditorHaken.NumErgText = [w](const std::string& t) {
            std::string s = t;
            ErsetzeText(s, "\r\n", "\n");
            w->SetzeText(s);
        };
        EditorHaken.NumErgSchliessen = [w] { w->close(); };
    }
}

} // namespace

void (*BeimErzeugenDerFenster)() = nullptr;

platform::FormRegister& Formulare() { return formulare; }

TGraphEingabe* GraphEingabe() { return Fenster<TGraphEingabe>("TGraphEingabe"); }
QWidget* EditorHauptfenster() { return GraphEingabe(); }

namespace {

// Keeps a window's frame corner and size as the user leaves them when it is hidden (showing it
// again would fit it to its size hint once more).
class Platzgedaechtnis : public QObject {
public:
    explicit Platzgedaechtnis(QWidget& w) : QObject(&w)
    {
        setObjectName("Platzgedaechtnis");
        w.installEventFilter(this);
    }
    bool Bekannt() const { return bekannt_; }
    QPoint Ecke() const { return ecke_; }
    QSize Groesse() const { return groesse_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !e->spontaneous())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) {
                ecke_ = platform::Rahmen(*w).topLeft();
                groesse_ = w->size();
                bekannt_ = true;
            }
        return false;
    }

private:
    bool bekannt_ = false;
    QPoint ecke_;
    QSize groesse_;
};

} // namespace

void PlatziereAmEditor(QWidget& w, int mindestens)
{
    QWidget* editor = EditorHauptfenster();
    if (!editor) return;
    auto* platz = dynamic_cast<Platzgedaechtnis*>(w.findChild<QObject*>("Platzgedaechtnis", Qt::FindDirectChildrenOnly));
    if (platz && platz->Bekannt()) {
        // Shown again: where and as large as the user left it, kept inside the screen.
        w.resize(platz->Groesse());
        platform::PlatziereFenster(w, platz->Ecke());
    } else if (!platz) {
        const QRect r = platform::Rahmen(*editor);
        platform::PlatziereFenster(w, QPoint(std::max(mindestens, r.left()), std::max(mindestens, r.top())));
        new Platzgedaechtnis(w);   // owned by the window
    }
    platform::UeberHauptfenster(w, editor);
}

TInfoFrm* InfoFrm() { return Fenster<TInfoFrm>("TInfoFrm"); }
TFrmTitel* FrmTitel() { return Fenster<TFrmTitel>("TFrmTitel"); }
TNumErg* NumErg() { return Fenster<TNumErg>("TNumErg"); }
tavolo::ausgabe::TTextausgabe* TextausgabeFenster() { return Fenster<tavolo::ausgabe::TTextausgabe>("TTextausgabe"); }

void ErzeugeFenster()
{
    if (BeimErzeugenDerFenster) BeimErzeugenDerFenster();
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
    for (std::string_view name : FensterReihenfolge) Baue(formulare.Erzeuge(std::string(name)));
    // The material list and the section dialogs edit a material in the library's own editor.
    VerbindeMaterialEditor(formulare);
    // The output windows belong to the editor: a modal editor blocks the host, not them.
    if (TGraphEingabe* e = GraphEingabe())
        for (const char* name : {"TMN3D", "TSteuerungMN", "TSpannung3D", "TSteuerung3D", "TNumErg", "TTextausgabe", "TPVWDruckFrm"})
            if (const platform::Formular* f = formulare.Suche(name); f && f->Fenster()) platform::GehoertZu(*f->Fenster(), *e);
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
    std::vector<std::string> reihenfolge(SprachReihenfolge.begin(), SprachReihenfolge.end());
    formulare.WechsleSprache(reihenfolge);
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
