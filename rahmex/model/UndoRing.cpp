/*
 * Keeps undo and redo as a ring of whole-model snapshots, with UndoPosition, UndoAnzahl and
 * RedoAnzahl as shared state. A change stores the model as it was before; undo and redo move the
 * position and copy that slot back into the global model. The model after the latest change is in
 * no slot, so the first undo stores it as well, and the last redo gives that slot free again. The
 * counters also feed the hints of the two buttons.
 */
#include "rahmex/model/UndoRing.h"

#include <algorithm>

#include "rahmex/model/ErgebnisseVerwerfen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/Schnappschuss.h"
#include "rahmex/model/Textlaenge.h"

namespace rahmex {

namespace {

// One less than the slots: the first undo needs a slot for the current model besides the steps.
constexpr int MaxSchritte = UndoSlots - 1;
constexpr std::size_t BeschreibungLaenge = 100;

int NaechsterUndoIndex(int slot) { return slot >= UndoSlots - 1 ? 0 : slot + 1; }

const std::string& Beschreibung(int slot) { return UndoRing[static_cast<std::size_t>(slot)].Beschreibung; }

std::string RueckgaengigHinweis()
{
    return std::to_string(UndoAnzahl) + SprachText(" x Rückgängig: ", " x Undo: ") +
           Beschreibung(VorigerUndoIndex(UndoPosition));
}

std::string WiederherstellenHinweis()
{
    // The slot in use describes the change that followed its snapshot, which is the one a redo
    // repeats.
    return std::to_string(RedoAnzahl) + SprachText(" x Wiederherstellen: ", " x Redo: ") + Beschreibung(UndoPosition);
}

void RueckgaengigAus() { Fenster().RueckgaengigKnopf(false, SprachText("0 x Rückgängig", "0 x Undo")); }
void WiederherstellenAus() { Fenster().WiederherstellenKnopf(false, SprachText("0 x Wiederherstellen", "0 x Redo")); }

} // namespace

void SystemGeaendert(const std::string& beschreibung)
{
    AenderungsStatus = platform::Aenderung::NachAenderung(AenderungsStatus);
    Fenster().SpeichernAktiv(true);
    SpeichereUndoSchritt(beschreibung);
}

void SpeichereUndoSchritt(const std::string& beschreibung)
{
    // The snapshot is taken first, so a model that cannot be copied leaves the ring as it was.
    ModellPuffer schnappschuss;
    if (!KopiereModell(GlobalesModell(), schnappschuss.Ziel())) return;

    // With redo steps pending, UndoPosition is the slot last restored, so the new step overwrites
    // it and the later slots are given up. After LeereUndoRing the first step goes from 31 to slot
    // 0.
    if (RedoAnzahl == 0) UndoPosition = NaechsterUndoIndex(UndoPosition);
    UndoAnzahl = std::min(UndoAnzahl + 1, MaxSchritte);
    RedoAnzahl = 0;
    WiederherstellenAus();
    TUndoSchritt& slot = UndoRing[static_cast<std::size_t>(UndoPosition)];
    slot.Beschreibung = ErsteZeichen(beschreibung, BeschreibungLaenge);
    Fenster().RueckgaengigKnopf(true, std::to_string(UndoAnzahl) + SprachText(" x Rückgängig: ", " x Undo: ") +
                                          slot.Beschreibung);
    UebertrageModell(schnappschuss, UndoSlotZiel(slot));
}

void StelleUndoSchrittHer()
{
    const TUndoSchritt& slot = UndoRing[static_cast<std::size_t>(UndoPosition)];
    if (!KopiereModell(UndoSlotBezug(slot), GlobalesModellZiel())) return;
    // A snapshot keeps no results of its bars: results of the replaced model describe other bars.
    if (ErgebnisseVorhanden) VerwirfErgebnisse();
    SetzeArbeitsbezuegeNachLaden();
    AenderungsStatus = platform::Aenderung::NachAenderung(AenderungsStatus);
    Fenster().SpeichernAktiv(true);
    Fenster().AktualisiereLastfallFenster();
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
}

bool Rueckgaengig()
{
    if (UndoAnzahl <= 0) return false;
    if (RedoAnzahl == 0) {
        // After two changes in slots 0 and 1 this puts the current model in slot 2 and UndoAnzahl
        // at 3; minus 2 leaves 1, and the step back to slot 1 restores the state before the second
        // change.
        SpeichereUndoSchritt("Original");
        UndoAnzahl -= 2;
    } else {
        UndoAnzahl -= 1;
    }
    UndoAnzahl = std::max(UndoAnzahl, 0);
    UndoPosition = VorigerUndoIndex(UndoPosition);
    RedoAnzahl = std::min(RedoAnzahl + 1, MaxSchritte);
    Fenster().WiederherstellenKnopf(true, WiederherstellenHinweis());
    if (UndoAnzahl > 0)
        Fenster().RueckgaengigKnopf(true, RueckgaengigHinweis());
    else
        RueckgaengigAus();
    StelleUndoSchrittHer();
    return true;
}

bool Wiederherstellen()
{
    if (RedoAnzahl <= 0) return false;
    UndoAnzahl = std::min(UndoAnzahl + 1, MaxSchritte);
    UndoPosition = NaechsterUndoIndex(UndoPosition);
    Fenster().RueckgaengigKnopf(true, RueckgaengigHinweis());
    RedoAnzahl -= 1;
    if (RedoAnzahl == 0)
        WiederherstellenAus();
    else
        Fenster().WiederherstellenKnopf(true, WiederherstellenHinweis());
    StelleUndoSchrittHer();
    // The last redo has restored the model stored by the first undo. Stepping back lets the next
    // change or undo write over that slot instead of behind it.
    if (RedoAnzahl == 0) UndoPosition = VorigerUndoIndex(UndoPosition);
    return true;
}

void LeereUndoRing()
{
    UndoAnzahl = 0;
    RedoAnzahl = 0;
    UndoPosition = UndoSlots - 1;
    RueckgaengigAus();
    WiederherstellenAus();
}

} // namespace rahmex
