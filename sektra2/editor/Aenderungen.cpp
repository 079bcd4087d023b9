/*
 * Keeps earlier states of the section for undo and redo and resets the editor for a new section.
 * The states lie in a ring of slots: UndoZaehler counts the changes recorded, UndoZurueck how many
 * of them are undone at present, and their difference, wrapped to the ring, is the slot of the
 * state shown. Recording a change discards the undone ones. Each step also updates the switches
 * and hint texts and reports them through callbacks.
 */
#include "sektra2/editor/Aenderungen.h"

#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cstdlib>

namespace sektra2 {

namespace {

// Slots in the ring; one of them holds the state from which the first undo started.
constexpr int RueckgaengigMax = UndoSlotAnzahl - 1;

// Wraps a count to a slot. The second modulo is needed because % keeps the sign in C++: -1 becomes
// UndoSlotAnzahl - 1 and not a negative index.
int Slot(int n) { return ((n % UndoSlotAnzahl) + UndoSlotAnzahl) % UndoSlotAnzahl; }

void Melde()
{
    if (EditorHaken.SchalterGeaendert) EditorHaken.SchalterGeaendert();
}

// Callbacks may be unset, and calling an empty std::function throws.
void Aufruf(const std::function<void()>& f)
{
    if (f) f();
}

// A polygon being drawn (the last group) belongs to no snapshot: an undo drops it and ends the
// polygon tool, so that no later click adds corners to a finished polygon of the restored lists.
void BeendePolygonInArbeit()
{
    constexpr int zweiter = Werkzeuge::NeuesPolygon + Werkzeuge::ZweiterSchritt;
    const auto beende = [](int& w) {
        if (w == Werkzeuge::NeuesPolygon || w == zweiter) w = Werkzeuge::Auswahl;
    };
    if (PolygonInArbeit && !GruppenListe.Leer()) GruppenListe.Delete(GruppenListe.Count() - 1);
    PolygonInArbeit = false;
    beende(Werkzeug);
    beende(WerkzeugAlt);
}

// The lists have just been replaced, so pixel positions and the index of the current load case are
// worked out anew before the callbacks use them.
void NachSchritt()
{
    PixelRechnen();
    AktLastfallNr = LastListe.IndexOf(AktLast);
    Aufruf(EditorRueckrufe.SetzeLastfaelle);
    Aufruf(EditorHaken.NeuZeichnen);
}

} // namespace

// The number has to stay at the front, because UebersetzeHinweise reads it back from the text.
std::string RueckgaengigHinweis(int anzahl)
{
    return std::to_string(anzahl) + SprachText(" x Rückgängig", " x Undo");
}

std::string WiederherstellenHinweis(int anzahl)
{
    return std::to_string(anzahl) + SprachText(" x Wiederherstellen", " x Redo");
}

// Takes the counts from the old hints, as they are not worked out again here: "3 x Rückgängig"
// gives 3 and becomes "3 x Undo". A text without a leading number gives 0.
void UebersetzeHinweise()
{
    const auto zahl = [](const std::string& h) { return static_cast<int>(std::strtol(h.c_str(), nullptr, 10)); };
    Schalter.HinweisRueckgaengig = RueckgaengigHinweis(zahl(Schalter.HinweisRueckgaengig));
    Schalter.HinweisWiederherstellen = WiederherstellenHinweis(zahl(Schalter.HinweisWiederherstellen));
    Melde();
}

// Has to be called before the section is changed, because it saves the state to which the next
// undo returns. Called afterwards, that undo would bring back the changed state itself.
void QuerschnittGeaendert()
{
    AenderungsStatus = platform::Aenderung::NachAenderung(AenderungsStatus);
    Schalter.Speichern = true;
    Schalter.Rueckgaengig = true;
    Schalter.Wiederherstellen = false;
    if (AenderungsStatus == platform::Aenderung::Geaendert) Schalter.NeuLaden = true;
    // Drops the undone changes. With 5 recorded and 2 undone the count falls to 3, the present
    // state goes to slot 3 and the count becomes 4.
    if (UndoZurueck > 0) UndoZaehler -= UndoZurueck;
    SpeichereUndoStand(Slot(UndoZaehler));
    ++UndoZaehler;
    UndoZurueck = 0;
    Schalter.HinweisRueckgaengig =
        RueckgaengigHinweis(UndoZaehler <= RueckgaengigMax ? Slot(UndoZaehler - UndoZurueck) : RueckgaengigMax);
    Schalter.HinweisWiederherstellen = WiederherstellenHinweis(0);
    Melde();
}

void Rueckgaengig()
{
    // Stops when all recorded changes are undone or when a further step would reach the slot that
    // holds the newest state.
    if (UndoZurueck >= RueckgaengigMax || UndoZurueck >= UndoZaehler) return;
    // Comes before the saving below, so that the unfinished polygon does not get into the state
    // kept for redo.
    BeendePolygonInArbeit();
    // Only the first undo saves the present state, as no change has recorded it yet; redo needs it
    // for its last step.
    if (UndoZurueck == 0) SpeichereUndoStand(Slot(UndoZaehler));
    ++UndoZurueck;
    if (UndoZurueck >= RueckgaengigMax || UndoZurueck == UndoZaehler) Schalter.Rueckgaengig = false;
    HoleUndoStand(Slot(UndoZaehler - UndoZurueck));
    Schalter.Wiederherstellen = true;
    const int rest = Slot(UndoZaehler - UndoZurueck);
    if (rest == 0)
        Schalter.HinweisRueckgaengig = RueckgaengigHinweis(0);
    else
        Schalter.HinweisRueckgaengig =
            RueckgaengigHinweis(UndoZaehler <= RueckgaengigMax ? rest : RueckgaengigMax - UndoZurueck);
    Schalter.HinweisWiederherstellen = WiederherstellenHinweis(UndoZurueck);
    NachSchritt();
    Melde();
}

void Wiederherstellen()
{
    if (UndoZurueck <= 0) return;
    BeendePolygonInArbeit();
    // Goes one state forward. After 5 changes and 3 undos this leaves 2 undone and loads slot 3;
    // the hints then offer 3 undos and 2 redos.
    --UndoZurueck;
    if (UndoZurueck == 0) Schalter.Wiederherstellen = false;
    HoleUndoStand(Slot(UndoZaehler - UndoZurueck));
    Schalter.Rueckgaengig = true;
    Schalter.HinweisRueckgaengig = RueckgaengigHinweis(
        UndoZaehler <= RueckgaengigMax ? Slot(UndoZaehler - UndoZurueck) : RueckgaengigMax - UndoZurueck);
    Schalter.HinweisWiederherstellen = WiederherstellenHinweis(UndoZurueck > 0 ? UndoZurueck : 0);
    NachSchritt();
    Melde();
}

void NeuerQuerschnitt()
{
    StrgGedrueckt = false;
    Werkzeug = Werkzeuge::Auswahl;
    PolygonInArbeit = false;
    Ansicht.AusschnittFixiert = 0;
    // With both counts at 0 undo and redo return at once, so no state of the old section can come
    // back.
    UndoZaehler = 0;
    UndoZurueck = 0;

    UndoStaende.Leeren();
    Schalter.Rueckgaengig = false;
    Schalter.Wiederherstellen = false;
    Schalter.HinweisRueckgaengig = RueckgaengigHinweis(0);
    Schalter.HinweisWiederherstellen = WiederherstellenHinweis(0);

    QuerschnittDateiName = "noname.qsk";
    AenderungsStatus = platform::Aenderung::Neu;
    Schalter.NeuLaden = false;   // a new section has no file to go back to
    if (EditorRueckrufe.SetzeTitel)
        EditorRueckrufe.SetzeTitel(EditorTitel(QuerschnittDateiName));
    Systemtitel.clear();

    MaxIterationen = 50;
    EpsBetonDruck = StandardParameter[1];
    EpsBetonZentrisch = StandardParameter[2];
    EpsBetonZug = StandardParameter[3];
    EpsStahlZug = StandardParameter[4];
    EpsStahlDruck = StandardParameter[5];
    BewehrungMin = StandardParameter[6];
    BewehrungMax = StandardParameter[7];

    AnzahlKopien = 1;
    ErgebnisVorhanden = false;
    DehnungInteraktiv = false;
    ErgebnisAktuell = false;
    Aufruf(EditorHaken.InteraktivAus);
    MaterialWahl = -1;
    PolyNeuWerte.Ecken.clear();   // a refused drawing's corners name points of the old section

    EditorQuerschnitt.Leeren();
    PktListe2.Clear();
    LastListe2.Clear();
    LastListe3.Clear();
    SelPunkte.clear();
    // These pointers refer to elements of the old section and must not outlive it.
    AktPkt = nullptr;
    AktGruppe = nullptr;
    AktBewGr = nullptr;
    AktBaustoff = nullptr;

    // A new section starts with one load case, so AktLast points to an entry from the beginning.
    AktLast = &LastListe.Add();
    AktLast->BzgPkt = LastBezug::Polygone;
    AktLastfallNr = 0;
    // Two reinforcement groups are set up in advance, with -1 as material number and a strain
    // plane of zero.
    for (int i = 0; i < 2; ++i) {
        TBewGr& g = BewGrListe.Add();
        g.MatNr = -1;
        g.Eps0 = g.ky = g.kz = 0.0;
    }

    Aufruf(EditorRueckrufe.AktualisiereSchalter);
    SchleuderbetonMaterialAktuell = 0;
    Melde();
}

} // namespace sektra2
