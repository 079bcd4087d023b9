/*
 * Turns the global model into the texts of the info dialog and takes the edited description back.
 * SystemInfoAnzeige joins the counts with their words in the current language, picks the file
 * names and the folder by whether the model has a file name, and hands the folder to
 * TeileVerzeichnis. Folder lengths are measured in characters, not bytes, because a path may hold
 * umlauts.
 */
#include "rahmex/input/SystemInfo.h"

#include <algorithm>

#include "platform/core/Dateipfade.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/Textlaenge.h"

namespace rahmex {

namespace {

std::string Zahl(int n, const char* de, const char* en) { return std::to_string(n) + SprachText(de, en); }

// Characters (code points) of a UTF-8 text.
std::size_t Zeichenzahl(const std::string& s)
{
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped: "ä" is C3 A4, where A4 & C0 gives
    // 80, so it counts once.
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

void TeileVerzeichnis(const std::string& ordner, std::string& zeile1, std::string& zeile2, std::string& hinweis)
{
    // The last character is cut without a look at it, so a non-empty folder must end in its
    // separator.
    const std::string o = ordner.empty() ? ordner : ordner.substr(0, ordner.size() - 1);
    hinweis.clear();
    if (Zeichenzahl(o) < 49) {
        zeile1 = o;
        zeile2.clear();
        return;
    }
    zeile1 = ErsteZeichen(o, 50);
    // The offset is the byte size of the first line. 80 characters are split into 50 and 30 and
    // `hinweis` stays empty; with 120 the rest is 70 and `hinweis` gets the folder.
    zeile2 = o.substr(zeile1.size());
    if (Zeichenzahl(zeile2) > 50) hinweis = o;
}

TSystemInfoAnzeige SystemInfoAnzeige()
{
    TSystemInfoAnzeige a;
    a.Bezeichnung = SystemBezeichnung;
    // Last1F also holds springs and bedding, so its entries are tested one by one instead of
    // adding up list sizes.
    int stablasten = 0;
    for (const auto& s : StabListe)
        for (const auto& l : s->Last1F)
            if (IstLast(l->Typ)) ++stablasten;
    a.Knoten = Zahl(KnotenListe.Count(), " Knoten", " Nodes");
    a.Staebe = Zahl(StabListe.Count(), " Stäbe", " Beams");
    a.Baustoffe = Zahl(BaustoffListe.Count(), " Baustoffe", " Materials");
    a.Querschnitte = Zahl(QSListe.Count(), " Querschnitte", " Cross-sections");
    a.Federn = Zahl(FederListe.Count(), " Federn", " Springs");
    a.KnLasten = Zahl(KnotenlastListe.Count(), " Knotenlasten", " Nodal forces");
    a.Stablasten = Zahl(stablasten, " Stablasten", " Loads at beams");
    // One entry is left out of the count, and an empty list gives 0 instead of −1.
    a.LF = Zahl(std::max(LastfallListe.Count() - 1, 0), " Lastfälle", " Loadcases");
    a.LFK = Zahl(LFKombiListe.Count(), " Lastfallkombinationen", " Loadcase-Combinations");
    std::string ordner;
    a.ErgDatei = SprachText("keine Ergebnisse gespeichert", "no saved results");
    if (!SystemDateiName.empty()) {
        a.Dateiname = platform::DateiNameOhneOrdner(SystemDateiName);
        ordner = platform::OrdnerVon(SystemDateiName);
        const std::string erg = ErgebnisDateiNameZu(SystemDateiName);
        if (platform::DateiExistiert(erg)) a.ErgDatei = platform::DateiNameOhneOrdner(erg);
    } else {
        a.Dateiname = SprachText("noname.rxm  -  Datei nicht gespeichert!", "noname.rxm  -  File not saved!");
        ordner = ProgrammVerzeichnis;
    }
    TeileVerzeichnis(ordner, a.Verzeichnis1, a.Verzeichnis2, a.Hinweis);
    return a;
}

void UebernehmeSystemInfo(const std::string& bezeichnung)
{
    AenderungsStatus = platform::Aenderung::NachAenderung(AenderungsStatus);
    Fenster().SpeichernAktiv(true);
    SystemBezeichnung = ErsteZeichen(bezeichnung, 100);
}

} // namespace rahmex
