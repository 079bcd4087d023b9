#include "rahmex/model/ModellDatei.h"

#include <optional>
#include <span>

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/LetzteDateien.h"
#include "rahmex/model/ModellDateiFormat.h"
#include "rahmex/model/ModellDateiOeffnen.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/ModellPruefung.h"
#include "rahmex/model/ModellSchreiber.h"

namespace rahmex {

namespace {

void Versionsfehler(const std::string& name, std::int32_t version)
{
    const std::string v = ZahlZuText(2, 1, version / 100.0);
    DateiFehlerbox(SprachText("Die Rahmex-Datei\r\n       " + name + "\r\n" + "liegt in der Datei-Version " + v +
                                  " vor und kann nicht gelesen werden." + "\r\n" +
                                  "Die vorliegende Version von Rahmex kann bis Datei-Version 1.11 lesen." + "\r\n\r\n" +
                                  "Bitte laden Sie eine neuere Version von Rahmex von der Internetseite des "
                                  "Herstellers herunter.",
                              "The Rahmex-File\r\n       " + name + "\r\n" + "was saved in file-version " + v +
                                  " and is not readable." + "\r\n" +
                                  "The current used version of Rahmex can open till file-version 1.11 only." +
                                  "\r\n\r\n" + "Please download a newer version of Rahmex from the maker's web site."));
}

std::span<const std::uint8_t> Bytes(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Criteria and load history of a new model: what versions without them keep.
void NeueModellBasis(ModellPuffer& m)
{
    m.Parameter = {};
    UebernehmeBerechnungskriterien(m.Parameter, IntEinstellungen, RealEinstellungen);
    StandardLastverlauf(m.Lastverlaeufe.Add(), m.Parameter.AnzLastschritte);
}

} // namespace

bool LiesModellDatei(const std::string& name, GelesenesModell& g)
{
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    if (!ModellDateiDa(name)) return false;
    // The pair as one save left it: read under the folder's lock, which the saves hold alone.
    const std::string modell = platform::Verknuepfungsziel(name);
    const std::string pfade[] = {modell, BeschriftungsDateiName(modell)};
    std::string inhalt, b;
    bool gelesen = false, mitBeschriftung = false;
    {
        const platform::Speichersperre sperre(pfade, platform::Sperrart::Geteilt);
        mitBeschriftung = platform::DateiExistiert(pfade[1]);
        gelesen = LiesDateiBytes(pfade[0], inhalt) && (!mitBeschriftung || LiesDateiBytes(pfade[1], b));
    }
    if (!gelesen) {
        MeldeLesefehler();
        return false;
    }
    return LiesModellDaten(Bytes(inhalt), mitBeschriftung ? std::optional(Bytes(b)) : std::nullopt, kurz, g);
}

bool LiesModellDaten(std::span<const std::uint8_t> modell, std::optional<std::span<const std::uint8_t>> beschriftung,
                     const std::string& kurz, GelesenesModell& g)
{
    g.Modell.Ziel().Leeren();
    g.Info = {};
    g.MitBeschriftungsdatei = false;
    NeueModellBasis(g.Modell);
    platform::LeserLE l(modell);
    switch (LiesModell(l, g.Modell, g.Info)) {
    case LeseStatus::Ok:
        break;
    case LeseStatus::FalscheKennung:
        MeldeFremdeDatei(kurz);
        return false;
    case LeseStatus::ZuNeueVersion:
        Versionsfehler(kurz, g.Info.Version);
        return false;
    case LeseStatus::Lesefehler:
        // The reader stops at criteria that it cannot use (the load-step count sizes what follows).
        MeldeLesefehler(PruefeKriterien(g.Modell.Bezug()));
        return false;
    }

    if (beschriftung) {
        g.MitBeschriftungsdatei = true;
        platform::LeserLE lb(*beschriftung);
        if (!LiesBeschriftungen(lb, g.Modell.Beschriftungen)) {
            MeldeLesefehler();
            return false;
        }
    }

    const bool kombinationen = KombinationenImRahmen(g.Modell);
    if (kombinationen) PruefeLastfallBelegung(g.Modell.Ziel());
    const std::vector<std::string> fehler = PruefeModell(g.Modell.Bezug());
    if (!fehler.empty() || !kombinationen) {
        MeldeLesefehler(fehler);
        return false;
    }
    return true;
}

void UebernimmModell(GelesenesModell& g, const std::string& name)
{
    UebertrageModell(g.Modell, GlobalesModellZiel());
    SystemBezeichnung = g.Info.Bezeichnung;
    SetzeArbeitsbezuegeNachLaden();
    Fenster().SetzeLastMaxima(g.Info.MaxEinzellast, g.Info.MaxLinienlast);

    PruefeLastfallBelegung();
    AenderungsStatus = platform::Aenderung::Gespeichert;
    Fenster().SpeichernAktiv(false);
    Fenster().SetzeTitel("Rahmex - " + platform::DateiNameOhneOrdner(name));
    MerkeLetzteDatei();
    PruefeLastfallBelegung();
    if (LastfallFensterOffen) Fenster().AktualisiereLastfallFenster();
    ErgebnisDateiName = ErgebnisDateiNameZu(name);
    if (g.MitBeschriftungsdatei) IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 1;
}

bool LeseSystemDatei(const std::string& name)
{
    GelesenesModell g;
    if (!LiesModellDatei(name, g)) return false;
    UebernimmModell(g, name);
    return true;
}

bool SchreibeSystemDatei(const std::string& name, std::string* fehler)
{
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), SystemBezeichnung);
    platform::SchreiberLE b;
    if (!BeschriftungsListe.Leer()) SchreibeBeschriftungen(b, BeschriftungsListe);
    // Both files or neither: without annotations an old annotation file goes. Through a link
    // both go beside the file it points to.
    using Bytes = std::optional<std::span<const std::uint8_t>>;
    const std::string modell = platform::Verknuepfungsziel(name);
    const platform::DateiZiel paar[] = {
        {modell, Bytes(w.Daten())},
        {BeschriftungsDateiName(modell), BeschriftungsListe.Leer() ? Bytes() : Bytes(b.Daten())}};
    return platform::SpeichereAtomar(paar, fehler);
}

bool SchreibeSicherheitskopie() { return SchreibeSystemDatei(SicherheitskopieName()); }

} // namespace rahmex
