#include "rahmex/shell/gui/Fensterliste.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "rahmex/model/Globals.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

namespace {

constexpr std::array<const char*, 61> fenster{
    "TGraphEingabe", "TInfoFrm", "TNeuKnoten", "TNeuStab", "TNeuBelastung", "TAuswahlMat", "TDrucken1",
    "TMaterialTabelle", "TMitwirkungBeton", "TNeuMaterial", "TRotieren", "TSpiegeln", "TSchieben",
    "TQuerschnittFrm", "TFrmFortschritt", "TEigenschaftenStab", "TEigenschaftenKnoten", "TNeuLinienlast",
    "TSystemInfo", "TGrenzdehnung", "TBerechnungskriterien", "TLastInkrementFrm", "TLastfallFrm", "TLFKombiFrm",
    "TGrafErgFrm", "TAnsicht", "TEigenschaftenLinLastFrm", "TErgGlobalFrm", "TNeuKnotenlastFrm", "TNumErg",
    "TEigenschaftenTempFrm", "TEigenschaftenEinLastFrm", "TEigenschaftenKnotenLast", "TEigenschaftenKnotenWeg",
    "TElastBettung", "TLastWegDiagramm", "TGespeicherteErg", "TFrmAuflagerbreite", "TFrmSelect", "TParabel",
    "TQuerkraftDatenFrm", "TDrucken2", "TFederFrm", "TNeuFeder", "TEigenschaftenFedern",
    "TEigenschaftenElastBettung", "TQuerschnittsformen", "TQuerschnittAnderung", "TTextausgabe", "TFrmImport",
    "TErddruckFrm", "TQuerschnittsListe", "TPVWDruckFrm", "TEigengewichtFrm", "TKurvenscharFrm", "TFrmKopiereLast",
    "TBeschriftungFrm", "TBeschriftungEGFrm", "TErddruckAssistentFrm", "TImportDXF", "TProfileFrm"};

constexpr std::array<const char*, 53> sprache{
    "TAnsicht", "TFrmAuflagerbreite", "TAuswahlMat", "TBerechnungskriterien", "TDrucken2", "TDrucken1",
    "TEigenschaftenEinLastFrm", "TEigenschaftenFedern", "TEigenschaftenKnotenLast", "TEigenschaftenKnotenWeg",
    "TEigenschaftenKnoten", "TEigenschaftenLinLastFrm", "TNeuMaterial", "TEigengewichtFrm", "TEigenschaftenStab",
    "TEigenschaftenTempFrm", "TElastBettung", "TErddruckFrm", "TErgGlobalFrm", "TFederFrm", "TFrmFortschritt",
    "TGespeicherteErg", "TGraphEingabe", "TGrafErgFrm", "TGrenzdehnung", "TLastfallFrm", "TLastInkrementFrm",
    "TLastWegDiagramm", "TLFKombiFrm", "TMaterialTabelle", "TMitwirkungBeton", "TNeuBelastung",
    "TEigenschaftenElastBettung", "TNeuFeder", "TNeuKnotenlastFrm", "TNeuKnoten", "TNeuLinienlast", "TNeuStab",
    "TNumErg", "TParabel", "TQuerschnittAnderung", "TQuerschnittsListe", "TQuerschnittFrm", "TQuerschnittsformen",
    "TRotieren", "TFrmSelect", "TSpiegeln", "TSystemInfo", "TSchieben", "TTextausgabe", "TKurvenscharFrm",
    "TProfileFrm", "TImportDXF"};

bool HatSprachmethode(std::string_view name)
{
    return std::find(sprache.begin(), sprache.end(), name) != sprache.end();
}

platform::FormRegister formulare;

} // namespace

std::span<const char* const> Fensterreihenfolge() { return fenster; }

std::span<const char* const> Sprachreihenfolge() { return sprache; }

platform::FormRegister& Formulare() { return formulare; }

void ErzeugeFenster()
{
    for (std::size_t i = 1; i < fenster.size(); ++i) {
        platform::Formular& f = formulare.Erzeuge(fenster[i]);
        if (HatSprachmethode(fenster[i])) f.Sprache = [] {};
    }
    platform::Formular& lastfaelle = *formulare.Suche("TLastfallFrm");
    lastfaelle.BeimZeigen = [] { LastfallFensterOffen = true; };
    lastfaelle.BeimSchliessen = [] { LastfallFensterOffen = false; };
    platform::Formular& ergebnisse = *formulare.Suche("TErgGlobalFrm");
    ergebnisse.BeimZeigen = [] { ErgebnisFensterOffen = true; };
    ergebnisse.BeimSchliessen = [] {
        ErgebnisFensterOffen = false;
        NeuZeichnen();
    };
    platform::Formular& miniCad = *formulare.Suche("TBeschriftungFrm");
    miniCad.BeimZeigen = [] { MiniCADOffen = true; };
    miniCad.BeimSchliessen = [] { MiniCADOffen = false; };
    platform::Formular& gespeichert = *formulare.Suche("TGespeicherteErg");
    gespeichert.BeimZeigen = [] { GespeicherteErgZustand = 2; };
    gespeichert.BeimSchliessen = [] { GespeicherteErgZustand = 0; };
}

} // namespace rahmex
