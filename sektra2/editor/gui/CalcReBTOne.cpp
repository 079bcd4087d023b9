// The carbon-fibre rectangle export: builds the section in the editor, computes its strain
// state and returns stresses, resultants, the report and a picture.
#include "platform/core/Dialoge.h"
#include "platform/core/Picture.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/CarbonRechteck.h"
#include "sektra2/editor/Dateibefehle.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Sektra2Fensterexporte.h"
#include "sektra2/editor/Querschnittsbild.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cstdint>
#include <string>

namespace sektra2 {

namespace {

// Keeps the report alive after the call returns, because the caller receives only a pointer to its
// characters. The next successful calculation overwrites it, so a caller that needs the text
// longer has to copy it.
std::string berichtCarbon;

// The edited section may be replaced: unchanged, or the user lets its changes go.
bool DarVerwerfen()
{
    // An unchanged section is given up without a question. Otherwise only an explicit Yes counts,
    // and any other way of leaving the dialog keeps the section.
    if (!platform::Aenderung::IstGeaendert(AenderungsStatus)) return true;
    return platform::MessageDlg(SprachText("Der bearbeitete Querschnitt wurde geändert.\r\n"
                                           "Sollen die Änderungen verworfen werden?",
                                           "The edited cross-section has been changed.\r\n"
                                           "Should the changes be discarded?"),
                                platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) == platform::mrYes;
}

} // namespace

} // namespace sektra2

// Works in a fixed order: check pointers and values, get permission to replace the edited section,
// build and calculate, then show, draw and copy out the results. Each early return comes before
// the first write to an output, so the caller's variables then keep what they held.
extern "C" void Calc_Re_BTOne(double b, double h, double Vordehnung, double EModulCarbon, double EModulBeton, double fc, double EpsC,
              double N, double My, double Mz, std::int32_t AnzahlFasern, std::int32_t Modus, const double* FaserY,
              const double* FaserZ, const double* FaserA, double* SpannungFasern, double* SpannungEcken,
              double* NGefunden, double* MyGefunden, double* MzGefunden, double* Sicherheit, std::uint8_t* Ergebnis,
              const char** Text, void* Bild)
{
    using namespace sektra2;
    // With a count of zero or less, the four fibre arrays are not touched and may be null.
    const bool fasern = AnzahlFasern > 0;
    if (!SpannungEcken || !NGefunden || !MyGefunden || !MzGefunden || !Sicherheit || !Ergebnis || !Text ||
        (fasern && (!FaserY || !FaserZ || !FaserA || !SpannungFasern)))
        return;
    // An empty string means the values are accepted; otherwise it holds the complaints to show,
    // and the edited section remains as it is.
    const std::string klagen = PruefeCarbonEingabe(b, h, EModulCarbon, EModulBeton, fc, EpsC, AnzahlFasern);
    if (!klagen.empty()) {
        platform::MessageDlg(klagen + "\r\nAbbruch der Berechnung!", platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    if (!FensterErzeugt) ErzeugeFenster();
    // Has to be asked before BaueCarbonRechteck, which replaces the edited section.
    if (!DarVerwerfen()) return;
    *Ergebnis = 0;
    CarbonEingabe e;
    e.b = b;
    e.h = h;
    e.Vordehnung = Vordehnung;
    e.EModulCarbon = EModulCarbon;
    e.EModulBeton = EModulBeton;
    e.fc = fc;
    e.EpsC = EpsC;
    e.N = N;
    e.My = My;
    e.Mz = Mz;
    if (fasern) {
        // The caller's arrays are copied, each with AnzahlFasern elements. Without fibres the
        // vectors stay empty, and their size of 0 is what CarbonErgebnisse receives below.
        e.FaserY.assign(FaserY, FaserY + AnzahlFasern);
        e.FaserZ.assign(FaserZ, FaserZ + AnzahlFasern);
        e.FaserA.assign(FaserA, FaserA + AnzahlFasern);
    }
    BaueCarbonRechteck(e);
    RechneDehnungszustand();
    // Blocks until the user closes the editor and then frees the windows, so the code after it
    // must not count on one. The results are collected only after this.
    if (Modus == 2) ZeigeEditorModal();
    // The picture is optional and null skips it. The cast is unchecked, so the pointer must really
    // be a platform::Picture.
    if (auto* bild = static_cast<platform::Picture*>(Bild)) {
        double flaeche = 0.0;
        ZeichneQuerschnittMetafile(*bild, bild->Breite(), bild->Hoehe(), 12, true, EditorQuerschnitt, flaeche);
        PixelRechnen();
    }
    const CarbonErgebnis r = CarbonErgebnisse(e.FaserY.size());
    *Ergebnis = r.Gefunden ? 1 : 0;
    *Sicherheit = r.Sicherheit;
    // r is local, so a pointer into r.Text would be invalid after the return; hence the copy.
    berichtCarbon = r.Text;
    *Text = berichtCarbon.c_str();
    *NGefunden = r.NGefunden;
    *MyGefunden = r.MyGefunden;
    *MzGefunden = r.MzGefunden;
    // The caller's array must hold as many values as there are fibres, and SpannungEcken must hold
    // four.
    for (std::size_t i = 0; i < r.SpannungFasern.size(); ++i) SpannungFasern[i] = r.SpannungFasern[i];
    for (std::size_t k = 0; k < 4; ++k) SpannungEcken[k] = r.SpannungEcken[k];
    // Saving comes last, so the caller's outputs are already filled whatever happens in the
    // dialog.
    if (Modus == 1)
        if (TGraphEingabe* g = GraphEingabe()) BefehlSpeichernAls(*g->SaveDlg);
}
