#include "sektra2/engine/UndoSpeicher.h"

#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace sektra2 {

namespace {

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
    for (const auto& item : quelle) cursor = &ziel.Add(std::make_unique<T>(*item));
}

// Copies elements 0..n of a selection (n bounded to the array).
void KopiereAuswahl(const PunktAuswahl& quelle, PunktAuswahl& ziel)
{
    const int n = quelle[0];
    if (n < 0) return;
    const auto ende = static_cast<std::ptrdiff_t>(std::min(n, MaxAuswahl)) + 1;
    std::copy(quelle.begin(), quelle.begin() + ende, ziel.begin());
}

} // namespace

void ErzeugeUndoSpeicher() { UndoStaende.Leeren(); }

void SpeichereUndoStand(int s)
{
    const std::size_t i = Slot(s);
    auto& stand = UndoStaende.Staende[i];
    stand.Leeren();
    // The editor's cursors run over the source lists and end on their last items.
    for (auto& g : GruppenListe) {
        stand.Gruppe.Add(std::make_unique<TGruppe>(*g));
        AktGruppe = g.get();
    }
    for (auto& p : PktListe) {
        stand.Pkt.Add(std::make_unique<TPkt>(*p));
        AktPkt = p.get();
    }
    for (auto& b : BewGrListe) {
        stand.BewGr.Add(std::make_unique<TBewGr>(*b));
        AktBewGr = b.get();
    }
    for (auto& m : BaustoffListe) {
        stand.Material.Add(std::make_unique<TMaterial>(*m));
        AktBaustoff = m.get();
    }
    UndoStaende.LastIndex[i] = LastListe.IndexOf(AktLast);
    for (const auto& l : LastListe) stand.Last.Add(std::make_unique<TLast>(*l));
    AktLast = LastListe.Zeiger(UndoStaende.LastIndex[i]);
    KopiereAuswahl(SelPunkte, UndoStaende.Auswahl[i]);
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
    Kopiere(stand.Material, BaustoffListe, AktBaustoff);
    Kopiere(stand.Last, LastListe, AktLast);
    AktLast = LastListe.Zeiger(UndoStaende.LastIndex[i]);
    KopiereAuswahl(UndoStaende.Auswahl[i], SelPunkte);
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
}

} // namespace sektra2
