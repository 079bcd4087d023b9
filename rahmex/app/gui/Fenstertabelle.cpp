/*
 * Declares the program's windows in one constant table and hands it to the platform layer, which
 * builds, translates and frees them from its rows. Most rows take their functions from small
 * templates over a window's accessor; lambdas stand where an accessor needs the main window or the
 * language method has another name. Row order is creation order, and the main window has to stay
 * first. In the language column 1 to 55 occur once each, while 0 marks the six rows without a
 * language method. ErzeugeFenster needs the main window to exist; EntferneFenster runs after it is
 * gone.
 */
#include "rahmex/app/gui/Fenstertabelle.h"

#include <array>

#include "platform/qt/FormRegister.h"
#include "rahmex/input/gui/TEigengewichtFrm.h"
#include "rahmex/input/gui/TEigenschaftenEinLastFrm.h"
#include "rahmex/input/gui/TEigenschaftenFedern.h"
#include "rahmex/input/gui/TEigenschaftenKnoten.h"
#include "rahmex/input/gui/TEigenschaftenLinLastFrm.h"
#include "rahmex/input/gui/TEigenschaftenStab.h"
#include "rahmex/input/gui/TElastBettung.h"
#include "rahmex/input/gui/TErddruckAssistentFrm.h"
#include "rahmex/input/gui/TErddruckFrm.h"
#include "rahmex/input/gui/TFederFrm.h"
#include "rahmex/input/gui/TFrmImport.h"
#include "rahmex/input/gui/TFrmKopiereLast.h"
#include "rahmex/input/gui/TImportDXF.h"
#include "rahmex/input/gui/TKurvenscharFrm.h"
#include "rahmex/input/gui/TLFKombiFrm.h"
#include "rahmex/input/gui/TLastfallFrm.h"
#include "rahmex/input/gui/TNeuBelastung.h"
#include "rahmex/input/gui/TNeuFeder.h"
#include "rahmex/input/gui/TNeuKnoten.h"
#include "rahmex/input/gui/TNeuKnotenlastFrm.h"
#include "rahmex/input/gui/TNeuLinienlast.h"
#include "rahmex/input/gui/TNeuStab.h"
#include "rahmex/input/gui/TParabel.h"
#include "rahmex/input/gui/TSystemInfo.h"
#include "rahmex/input/gui/Transformfenster.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TDrucken.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/output/gui/TFrmFortschritt.h"
#include "rahmex/output/gui/TGrafErgFrm.h"
#include "rahmex/output/gui/TLastWegDiagramm.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/output/gui/TextDrucken.h"
#include "rahmex/sections/gui/Materialfenster.h"
#include "rahmex/sections/gui/Materialauswahl.h"
#include "rahmex/sections/gui/TGrenzdehnung.h"
#include "rahmex/sections/gui/TProfileFrm.h"
#include "rahmex/sections/gui/TQuerschnittAnderung.h"
#include "rahmex/sections/gui/TQuerschnittFrm.h"
#include "rahmex/sections/gui/TQuerschnittsListe.h"
#include "rahmex/sections/gui/TQuerschnittsformen.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/TAnsicht.h"
#include "rahmex/shell/gui/TBerechnungskriterien.h"
#include "rahmex/shell/gui/TBeschriftungEGFrm.h"
#include "rahmex/shell/gui/TBeschriftungFrm.h"
#include "rahmex/shell/gui/TFrmSelect.h"
#include "rahmex/shell/gui/TGespeicherteErg.h"
#include "rahmex/shell/gui/TInfoFrm.h"
#include "rahmex/shell/gui/TLastInkrementFrm.h"
#include "tavolo/gui/TPVWDruckFrm.h"

namespace rahmex {

namespace {

// A window built by its accessor, and its language method `WechselSprache`.
template <auto hole>
QWidget* FensterVon(TGraphEingabe&)
{
    // The accessor is a template argument, so each window gets its own function with nothing
    // captured. It has to return a reference to an object that outlives the call, because the
    // address is passed on. The row does not own the window; its freeing function deals with that.
    // The main window goes unused here, so accessors that need it, Drucken1(h) and
    // BeschriftungFrm(h), have lambdas in the table.
    return &hole();
}

// Reaches the window through its accessor and not through the QWidget* it is handed, because
// WechselSprache belongs to the concrete class and would otherwise need a cast.
// QuerschnittAnderung and Textausgabe name their method differently, and Drucken1 and
// BeschriftungFrm take an argument, so their rows carry lambdas of the same signature.
template <auto hole>
void SpracheVon(TGraphEingabe&, QWidget*)
{
    hole().WechselSprache();
}

// The section library's windows take the program's language as an argument.
template <auto hole>
void ProgrammspracheVon(TGraphEingabe&, QWidget*)
{
    // Reads SpracheEnglisch at the moment of the call, so the flag must already hold the new
    // language when the switch reaches these rows. Four rows use this form: TAuswahlMat,
    // TMaterialTabelle, TMitwirkungBeton and TNeuMaterial. They also share one freeing function,
    // EntferneMaterialfenster.
    hole().WechselSprache(SpracheEnglisch);
}

// Name, place in the language switch, window, language method, freeing, show and close hooks.
const std::array<Fenstereintrag, 61> tabelle{{
    {"TGraphEingabe", 23, [](TGraphEingabe& h) -> QWidget* { return &h; }, [](TGraphEingabe& h, QWidget*) { h.SetzeSpracheHauptfenster(); }, nullptr},
    {"TInfoFrm", 0, FensterVon<InfoFrm>, nullptr, EntferneInfoFrm},
    {"TNeuKnoten", 36, FensterVon<NeuKnoten>, SpracheVon<NeuKnoten>, EntferneNeuKnoten},
    {"TNeuStab", 38, FensterVon<NeuStab>, SpracheVon<NeuStab>, EntferneNeuStab},
    {"TNeuBelastung", 32, FensterVon<NeuBelastung>, SpracheVon<NeuBelastung>, EntferneNeuBelastung},
    {"TAuswahlMat", 3, FensterVon<AuswahlMat>, ProgrammspracheVon<AuswahlMat>, EntferneMaterialfenster},
    {"TDrucken1", 6, [](TGraphEingabe& h) -> QWidget* { return &Drucken1(h); }, [](TGraphEingabe& h, QWidget*) { Drucken1(h).WechselSprache(); }, EntferneDruckfenster},
    {"TMaterialTabelle", 30, FensterVon<MaterialTabelle>, ProgrammspracheVon<MaterialTabelle>, EntferneMaterialfenster},
    {"TMitwirkungBeton", 31, FensterVon<MitwirkungBeton>, ProgrammspracheVon<MitwirkungBeton>, EntferneMaterialfenster},
    {"TNeuMaterial", 13, FensterVon<NeuMaterial>, ProgrammspracheVon<NeuMaterial>, EntferneMaterialfenster},
    {"TRotieren", 45, FensterVon<Rotieren>, SpracheVon<Rotieren>, EntferneTransformfenster},
    {"TSpiegeln", 47, FensterVon<Spiegeln>, SpracheVon<Spiegeln>, EntferneTransformfenster},
    {"TSchieben", 49, FensterVon<Schieben>, SpracheVon<Schieben>, EntferneTransformfenster},
    {"TQuerschnittFrm", 43, FensterVon<QuerschnittFrm>, SpracheVon<QuerschnittFrm>, EntferneQuerschnittFrm},
    {"TFrmFortschritt", 21, FensterVon<FrmFortschritt>, SpracheVon<FrmFortschritt>, EntferneFrmFortschritt},
    {"TEigenschaftenStab", 15, FensterVon<EigenschaftenStab>, SpracheVon<EigenschaftenStab>, EntferneEigenschaftenStab},
    {"TEigenschaftenKnoten", 11, FensterVon<EigenschaftenKnoten>, SpracheVon<EigenschaftenKnoten>, EntferneKnotenEigenschaftsfenster},
    {"TNeuLinienlast", 37, FensterVon<NeuLinienlast>, SpracheVon<NeuLinienlast>, EntferneNeuLinienlast},
    {"TSystemInfo", 48, FensterVon<SystemInfo>, SpracheVon<SystemInfo>, EntferneSystemInfo},
    {"TGrenzdehnung", 25, FensterVon<Grenzdehnung>, SpracheVon<Grenzdehnung>, EntferneGrenzdehnung},
    {"TBerechnungskriterien", 4, FensterVon<Berechnungskriterien>, SpracheVon<Berechnungskriterien>, EntferneBerechnungskriterien},
    {"TLastInkrementFrm", 27, FensterVon<LastInkrementFrm>, SpracheVon<LastInkrementFrm>, EntferneLastInkrementFrm},
    {"TLastfallFrm", 26, FensterVon<LastfallFrm>, SpracheVon<LastfallFrm>, EntferneLastfallFrm, [] { LastfallFensterOffen = true; }, [] { LastfallFensterOffen = false; }},
    {"TLFKombiFrm", 29, FensterVon<LFKombiFrm>, SpracheVon<LFKombiFrm>, EntferneLFKombiFrm},
    {"TGrafErgFrm", 24, FensterVon<GrafErgFrm>, SpracheVon<GrafErgFrm>, EntferneGrafErgFrm},
    {"TAnsicht", 1, FensterVon<Ansicht>, SpracheVon<Ansicht>, EntferneAnsicht},
    {"TEigenschaftenLinLastFrm", 12, FensterVon<EigenschaftenLinLastFrm>, SpracheVon<EigenschaftenLinLastFrm>, EntferneLinienlastEigenschaften},
    {"TErgGlobalFrm", 19, FensterVon<ErgGlobalFrm>, SpracheVon<ErgGlobalFrm>, EntferneErgGlobalFrm},
    {"TNeuKnotenlastFrm", 35, FensterVon<NeuKnotenlastFrm>, SpracheVon<NeuKnotenlastFrm>, EntferneNeuKnotenlastFrm},
    {"TNumErg", 39, [](TGraphEingabe& h) -> QWidget* {
         // NumErg() takes no argument, so the main window is set here, before the caller gets hold
         // of the window. The pointer is borrowed: the main window stays owned by the unique_ptr
         // that ErzeugeProgrammfenster returns.
         NumErg().SetzeBezug(&h);
         return &NumErg();
     }, SpracheVon<NumErg>, EntferneNumErg},
    {"TEigenschaftenTempFrm", 16, FensterVon<EigenschaftenTempFrm>, SpracheVon<EigenschaftenTempFrm>, EntferneLinienlastEigenschaften},
    {"TEigenschaftenEinLastFrm", 7, FensterVon<EigenschaftenEinLastFrm>, SpracheVon<EigenschaftenEinLastFrm>, EntferneEinzellastEigenschaften},
    {"TEigenschaftenKnotenLast", 9, FensterVon<EigenschaftenKnotenLast>, SpracheVon<EigenschaftenKnotenLast>, EntferneEinzellastEigenschaften},
    {"TEigenschaftenKnotenWeg", 10, FensterVon<EigenschaftenKnotenWeg>, SpracheVon<EigenschaftenKnotenWeg>, EntferneEinzellastEigenschaften},
    {"TElastBettung", 17, FensterVon<ElastBettung>, SpracheVon<ElastBettung>, EntferneElastBettung},
    {"TLastWegDiagramm", 28, FensterVon<LastWegDiagramm>, SpracheVon<LastWegDiagramm>, EntferneLastWegDiagramm},
    {"TGespeicherteErg", 22, FensterVon<GespeicherteErg>, SpracheVon<GespeicherteErg>, EntferneGespeicherteErg,
     [] { GespeicherteErgZustand = ErgSpeicherFenster::Gezeigt; }, [] { GespeicherteErgZustand = ErgSpeicherFenster::Geschlossen; }},
    {"TFrmAuflagerbreite", 2, FensterVon<FrmAuflagerbreite>, SpracheVon<FrmAuflagerbreite>, EntferneKnotenEigenschaftsfenster},
    {"TFrmSelect", 46, FensterVon<FrmSelect>, SpracheVon<FrmSelect>, EntferneFrmSelect},
    {"TParabel", 40, FensterVon<Parabel>, SpracheVon<Parabel>, EntferneParabel},
    {"TQuerkraftDatenFrm", 0, nullptr, nullptr, nullptr},
    {"TDrucken2", 5, FensterVon<Drucken2>, SpracheVon<Drucken2>, EntferneDruckfenster},
    {"TFederFrm", 20, FensterVon<FederFrm>, SpracheVon<FederFrm>, EntferneFederFrm},
    {"TNeuFeder", 34, FensterVon<NeuFeder>, SpracheVon<NeuFeder>, EntferneNeuFeder},
    {"TEigenschaftenFedern", 8, FensterVon<EigenschaftenFedern>, SpracheVon<EigenschaftenFedern>, EntferneFederEigenschaften},
    {"TEigenschaftenElastBettung", 33, FensterVon<EigenschaftenElastBettung>, SpracheVon<EigenschaftenElastBettung>, EntferneFederEigenschaften},
    {"TQuerschnittsformen", 44, FensterVon<Querschnittsformen>, SpracheVon<Querschnittsformen>, EntferneQuerschnittsformen},
    {"TQuerschnittAnderung", 41, FensterVon<QuerschnittAnderung>, [](TGraphEingabe&, QWidget*) { QuerschnittAnderung().WechseSprache(); }, EntferneQuerschnittAnderung},
    {"TTextausgabe", 50, FensterVon<Textausgabe>, [](TGraphEingabe&, QWidget*) { Textausgabe().ChangeSprache_Textausgabe(); }, EntferneTextausgabe},
    {"TFrmImport", 0, FensterVon<FrmImport>, nullptr, EntferneFrmImport},
    {"TErddruckFrm", 18, FensterVon<ErddruckFrm>, SpracheVon<ErddruckFrm>, EntferneErddruckFrm},
    {"TQuerschnittsListe", 42, FensterVon<QuerschnittsListe>, SpracheVon<QuerschnittsListe>, EntferneQuerschnittsListe},
    {"TPVWDruckFrm", 0, FensterVon<PVWDruckFrm>, nullptr, EntfernePVWDruckFrm},
    {"TEigengewichtFrm", 14, FensterVon<EigengewichtFrm>, SpracheVon<EigengewichtFrm>, EntferneEigengewichtFrm},
    {"TKurvenscharFrm", 51, FensterVon<KurvenscharFrm>, SpracheVon<KurvenscharFrm>, EntferneKurvenscharFrm},
    {"TFrmKopiereLast", 0, FensterVon<FrmKopiereLast>, nullptr, EntferneFrmKopiereLast},
    {"TBeschriftungFrm", 54, [](TGraphEingabe& h) -> QWidget* { return &BeschriftungFrm(h); }, [](TGraphEingabe& h, QWidget*) { BeschriftungFrm(h).WechselSprache(); }, EntferneBeschriftungFrm, [] { MiniCADOffen = true; }, [] { MiniCADOffen = false; }},
    {"TBeschriftungEGFrm", 55, FensterVon<BeschriftungEGFrm>, SpracheVon<BeschriftungEGFrm>, EntferneBeschriftungEGFrm},
    {"TErddruckAssistentFrm", 0, FensterVon<ErddruckAssistentFrm>, nullptr, EntferneErddruckAssistentFrm},
    {"TImportDXF", 53, FensterVon<ImportDXF>, SpracheVon<ImportDXF>, EntferneImportDXF},
    {"TProfileFrm", 52, FensterVon<ProfileFrm>, SpracheVon<ProfileFrm>, EntferneProfileFrm},
}};

} // namespace

// The span points into the constant table, so it stays valid for the whole run without a copy.
// ErzeugeProgrammfenster takes the main window's name from front(), so no row may be put ahead of
// it. A new row also needs the array size raised: 62 initialisers for 61 places do not compile,
// while a size set too high leaves default rows without a name at the end.
std::span<const Fenstereintrag> Fenstertabelle() { return tabelle; }

// Expects a register that was emptied and then given the main window's entry, as
// ErzeugeProgrammfenster does before it constructs `haupt`. Commands that depend on these windows
// are refreshed by the caller afterwards, with AktualisiereBefehle.
void ErzeugeFenster(TGraphEingabe& haupt)
{
    // The assignment replaces whatever order was stored before instead of adding to it, so a
    // second build does not list the windows twice. GibProgrammfensterFrei clears the order again
    // when the windows go.
    Sprachreihenfolge() = platform::BaueFenster(Formulare(), Fenstertabelle(), haupt, false);
}

// The main window's row has nullptr for freeing because its unique_ptr owns it, and
// TQuerkraftDatenFrm has neither builder nor freeing function. Windows that are freed together
// name the same function, for example EntferneEinzellastEigenschaften in three rows.
// GibProgrammfensterFrei has also called EntferneDruckfenster and EntferneBeschriftungFrm earlier,
// so a freeing function has to cope with a window that is already gone.
void EntferneFenster() { platform::EntferneFenster(Fenstertabelle()); }

} // namespace rahmex
