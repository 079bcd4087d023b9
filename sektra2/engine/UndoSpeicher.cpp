#include "sektra2/engine/UndoSpeicher.h"

#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace sektra2 {

namespace {

// The calculation parameters of each slot: an undo brings back the limits shown with the section.
std::array<Grenzwerte, UndoSlotAnzahl> SlotGrenzen{};
std::array<int, UndoSlotAnzahl> SlotIterationen = [] {
    std::array<int, UndoSlotAnzahl> a{};
    a.fill(50);
    return a;
}();

std::size_t Slot(int s)
{
    if (s < 0 || s >= UndoSlotAnzahl) throw std::out_of_range("Undo-Slot " + std::to_string(s) + " außerhalb 0..64");
    return static_cast<std::size_t>(s);
}

// Copies every item of quelle to the end of ziel; cursor ends on the last copy (unchanged
// for an empty list).
template <class T>
void Kopiere(const platform::Sammlung<T>& quelle, platform::Sammlung<T>& ziel, T*& cursor)
{
    platform::HaengeKopienAn(quelle, ziel, [&cursor](T& kopie) { cursor = &kopie; });
}

// Copies every item of liste to the end of ziel; cursor ends on the last item of liste
// (unchanged for an empty list).
template <class T>
void Sichere(platform::Sammlung<T>& liste, platform::Sammlung<T>& ziel, T*& cursor)
{
    platform::HaengeKopienAn(liste, ziel);
    if (!liste.Leer()) cursor = &liste[liste.Count() - 1];
}

} // namespace

void ErzeugeUndoSpeicher() { UndoStaende.Leeren(); }

void SpeichereUndoStand(int s)
{
    const std::size_t i = Slot(s);
    auto& stand = UndoStaende.Staende[i];
    stand.Leeren();
    // The editor's cursors end on the last items of the source lists.
    Sichere(GruppenListe, stand.Gruppe, AktGruppe);
    Sichere(PktListe, stand.Pkt, AktPkt);
    Sichere(BewGrListe, stand.BewGr, AktBewGr);
    Sichere(EditorBaustoffListe, stand.Material, AktBaustoff);
    UndoStaende.LastIndex[i] = LastListe.IndexOf(AktLast);
    platform::HaengeKopienAn(LastListe, stand.Last);
    AktLast = LastListe.Zeiger(UndoStaende.LastIndex[i]);
    UndoStaende.Auswahl[i] = SelPunkte;
    SlotGrenzen[i] = ArbeitsStand.Grenzen;
    SlotIterationen[i] = MaxIterationen;
}

void HoleUndoStand(int s)
{
    const std::size_t i = Slot(s);
    const auto& stand = UndoStaende.Staende[i];
    EditorQuerschnitt.Leeren();
    AktGruppe = nullptr;
    AktPkt = nullptr;
    AktBewGr = nullptr;
    AktBaustoff = nullptr;
    AktLast = nullptr;
    Kopiere(stand.Gruppe, GruppenListe, AktGruppe);
    Kopiere(stand.Pkt, PktListe, AktPkt);
    Kopiere(stand.BewGr, BewGrListe, AktBewGr);
    Kopiere(stand.Material, EditorBaustoffListe, AktBaustoff);
    Kopiere(stand.Last, LastListe, AktLast);
    // The editor always has a current load case: the slot's, else the first.
    AktLast = LastListe.Zeiger(UndoStaende.LastIndex[i]);
    if (AktLast == nullptr) AktLast = LastListe.Zeiger(0);
    SelPunkte = UndoStaende.Auswahl[i];
    ArbeitsStand.Grenzen = SlotGrenzen[i];
    MaxIterationen = SlotIterationen[i];
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
}

} // namespace sektra2
