/*
 * Keeps the check boxes of the import dialog consistent and turns them into the selection for the
 * import. Klick changes one box and then lets Abhaengigkeiten adjust the others; the constructor
 * runs the same rules once for the starting state. Importiere reads the boxes through Auswahl at
 * the moment of the call.
 */
#include "rahmex/input/ImportZustand.h"

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

struct BoxText {
    const char* name;
    const char* text;
};

// The enum value is the index into this table, so its rows must keep the order of ImportBox.
constexpr std::array<BoxText, ImportBoxAnzahl> Texte{{
    {"CheckBaustoff", "Baustoffe"},
    {"CheckQuerschnitt", "Querschnitte"},
    {"CheckFeder", "Federn"},
    {"CheckLF", "Lastfälle"},
    {"CheckLFK", "Lastfallkombinationen"},
    {"CheckKnoten", "Knoten"},
    {"CheckKnotenlast", "Knotenlast"},
    {"CheckStab", "Stäbe"},
    {"CheckStabLast", "Stablast + Federn"},
}};

} // namespace

ImportZustand::ImportZustand()
{
    // Abhaengigkeiten never enables this box and Klick ignores disabled ones, so it stays checked.
    B(ImportBox::LFK).Frei = false;
    Abhaengigkeiten();
}

const char* ImportZustand::Name(ImportBox b) { return Texte[static_cast<std::size_t>(b)].name; }

const char* ImportZustand::Text(ImportBox b) { return Texte[static_cast<std::size_t>(b)].text; }

void ImportZustand::Klick(ImportBox b, bool an)
{
    if (!Box(b).Frei) return;
    B(b).An = an;
    Abhaengigkeiten();
}

void ImportZustand::Abhaengigkeiten()
{
    // The order of the three blocks matters: bars may switch nodes on, nodes decide on nodal
    // loads, and the loads decide on the load cases. Clearing the bars frees the four boxes but
    // leaves them checked.
    const bool staebe = Box(ImportBox::Stab).An;
    for (ImportBox b : {ImportBox::Baustoff, ImportBox::Querschnitt, ImportBox::Feder, ImportBox::Knoten}) {
        if (staebe) B(b).An = true;
        B(b).Frei = !staebe;
    }
    B(ImportBox::StabLast).Frei = staebe;
    if (!staebe) B(ImportBox::StabLast).An = false;

    const bool knoten = Box(ImportBox::Knoten).An;
    B(ImportBox::Knotenlast).Frei = knoten;
    if (!knoten) B(ImportBox::Knotenlast).An = false;

    const bool lasten = Box(ImportBox::Knotenlast).An || Box(ImportBox::StabLast).An || Box(ImportBox::LFK).An;
    if (lasten) B(ImportBox::LF).An = true;
    B(ImportBox::LF).Frei = !lasten;
}

ImportAuswahl ImportZustand::Auswahl() const
{
    auto an = [this](ImportBox b) { return Box(b).An; };
    ImportAuswahl a;
    a.Baustoffe = an(ImportBox::Baustoff);
    a.Querschnitte = an(ImportBox::Querschnitt);
    a.Federn = an(ImportBox::Feder);
    a.Lastfaelle = an(ImportBox::LF);
    a.Kombinationen = an(ImportBox::LFK);
    a.Knoten = an(ImportBox::Knoten);
    a.Knotenlasten = an(ImportBox::Knotenlast);
    a.Staebe = an(ImportBox::Stab);
    a.Stablasten = an(ImportBox::StabLast);
    return a;
}

void ImportZustand::Oeffnen(platform::DateiDialog& dialog)
{
    // Cancelling keeps the name entered before.
    if (dialog.Execute()) Datei = dialog.FileName;
}

bool ImportZustand::Importiere()
{
    const std::string name = platform::Trimme(Datei);
    if (name.empty()) return false;
    ImportiereDatensatz(name, Auswahl(), TextZuZahl(DX), TextZuZahl(DY));
    return true;
}

} // namespace rahmex
