// Results file "*.erg" of a model of three nodes and two bars: the check, the list of sets,
// loading, renaming and deleting sets, then write → read → write of a set.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "FuzzHilfen.h"
#include "rahmex/model/ErgebnisDatei.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/SatzKennung.h"

namespace {

constexpr int MaxGeladeneSaetze = 4;

void Modell()
{
    rahmex::SetzeGlobalsZurueck();
    for (int i = 0; i < 3; ++i) rahmex::KnotenListe.Add().xReal = 2.0 * i;
    for (int i = 0; i < 2; ++i) {
        rahmex::TStab& s = rahmex::NeuerStab(rahmex::StabListe);
        s.KnA = i;
        s.KnE = i + 1;
    }
    rahmex::ErgebnisDateiName = fuzz::Arbeitsordner() + "fuzz.erg";
}

// The current results as the only set of a new file; its bytes.
std::string AlsNeueDatei(const rahmex::TSavedErg& titel)
{
    std::filesystem::remove(rahmex::ErgebnisDateiName);
    rahmex::ErgSpeicherListe.Clear();
    rahmex::ErgSpeicherListe.Add(std::make_unique<rahmex::TSavedErg>(titel));
    fuzz::Erwarte(rahmex::SpeichereErgebnis(), "loaded results are stored");
    return fuzz::LiesDatei(rahmex::ErgebnisDateiName);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    rahmex::ErzeugeModellListen();
    // The identities of stored sets in a fixed order: a run does the same on every machine.
    static rahmex::FesteSatzKennungen kennungen;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Modell();
    fuzz::SchreibeDatei(rahmex::ErgebnisDateiName, {daten, groesse});
    if (!rahmex::PruefeErgebnisDatei()) return 0;
    fuzz::Erwarte(rahmex::LeseErgebnisListe(), "a checked file gives its list of sets");
    const int saetze = rahmex::ErgSpeicherListe.Count();
    for (int n = 0; n < saetze && n < MaxGeladeneSaetze; ++n)
        fuzz::Erwarte(rahmex::LadeErgebnis(n), "every set of a checked file loads");
    if (saetze >= 2) {
        fuzz::Erwarte(rahmex::UmbenenneErgebnis(), "a checked file is rewritten with its titles");
        fuzz::Erwarte(rahmex::LoescheErgebnis(1), "a set of a checked file is deleted");
        fuzz::Erwarte(rahmex::PruefeErgebnisDatei(), "the rewritten file fits the model");
    }
    if (saetze == 0) return 0;
    fuzz::Erwarte(rahmex::LadeErgebnis(0), "the first set loads");
    const rahmex::TSavedErg gelesen = rahmex::ErgSpeicherListe[0];
    const std::string erste = AlsNeueDatei(gelesen);
    fuzz::Erwarte(rahmex::LadeErgebnis(0), "a stored set loads");
    // with the identity its first store gave it
    const rahmex::TSavedErg titel = rahmex::ErgSpeicherListe[0];
    fuzz::Erwarte(AlsNeueDatei(titel) == erste, "write, read, write gives the same bytes");
    return 0;
}
