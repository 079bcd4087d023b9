/*
 * Reads, checks, takes over and writes a model file together with its annotation file.
 * LiesModellDatei fetches the bytes under a lock and LiesModellDaten turns them into a checked
 * GelesenesModell, all without touching the global model; only UebernimmModell copies the result
 * there. SchreibeSystemDatei goes the other way and saves both files as one step.
 * UngeleseneBeschriftungsdatei links the two directions: it remembers an annotation file that
 * could not be taken, so that a later save does not delete it.
 */
#include "rahmex/model/ModellDatei.h"

#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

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
    // The version is stored in hundredths: 112 becomes 1.12.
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

// Only a view: the string must stay alive and unchanged as long as the span is in use.
std::span<const std::uint8_t> Bytes(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Criteria and load history of a new model: what versions without them keep.
void NeueModellBasis(ModellPuffer& m)
{
    m.Parameter = {};
    // The settings have to be in place before the load history, whose length comes from
    // AnzLastschritte.
    UebernehmeBerechnungskriterien(m.Parameter, IntEinstellungen, RealEinstellungen);
    StandardLastverlauf(m.Lastverlaeufe.Add(), m.Parameter.AnzLastschritte);
}

// The annotations of the annotation file, when they can be read and pass their check; otherwise
// none, with the reason recorded in g.
void LiesBeschriftungsdaten(std::span<const std::uint8_t> bytes, GelesenesModell& g)
{
    platform::LeserLE l(bytes);
    const bool gelesen = LiesBeschriftungen(l, g.Modell.Beschriftungen);
    // Checked only after a complete read. If the read itself fails, the fault list stays empty and
    // the message gives just the general reason.
    if (gelesen) g.Beschriftungsfehler = PruefeBeschriftungen(g.Modell.Beschriftungen);
    if (gelesen && g.Beschriftungsfehler.empty()) {
        g.MitBeschriftungsdatei = true;
        return;
    }
    // A failed read may have left some annotations behind; they go too, so the model gets all of
    // them or none.
    g.Modell.Beschriftungen.Clear();
    g.Beschriftungsgrund = SprachText("sie ist beschädigt", "it is damaged");
}

// The model opens without the annotations of its annotation file: which file and why.
void MeldeUngeleseneBeschriftungen(const GelesenesModell& g)
{
    const std::string kurz = platform::DateiNameOhneOrdner(g.Beschriftungsdatei);
    const std::string fehler = g.Beschriftungsfehler.empty() ? "" : "\r\n" + PruefZeilen(g.Beschriftungsfehler);
    platform::MessageDlg(
        SprachText("Die Beschriftungsdatei " + kurz + " kann nicht gelesen werden: " + g.Beschriftungsgrund + "." +
                       "\r\n" + fehler + "\r\n" +
                       "Das Modell wird ohne Beschriftungen geöffnet; die Beschriftungsdatei bleibt, wie sie ist.",
                   "The annotation file " + kurz + " can not be read: " + g.Beschriftungsgrund + "." + "\r\n" +
                       fehler + "\r\n" +
                       "The model is opened without annotations; the annotation file is left as it is."),
        platform::MsgTyp::Warnung, platform::Knopf::OK);
}

// The model opens with loads whose positions the calculation does not take as stored: which and
// what the calculation does with them.
void MeldeLastpositionen(const std::string& kurz, const std::vector<std::string>& lasten)
{
    platform::MessageDlg(SprachText("Die Datei " + kurz + " enthält Lasten, die nicht ganz auf ihrem Stab liegen:" +
                                        "\r\n\r\n" + PruefZeilen(lasten) + "\r\n" + "Die Lasten bleiben, wie sie sind.",
                                    "The file " + kurz + " holds loads that do not lie wholly on their beam:" +
                                        "\r\n\r\n" + PruefZeilen(lasten) + "\r\n" + "The loads are left as they are."),
                         platform::MsgTyp::Warnung, platform::Knopf::OK);
}

} // namespace

bool LiesModellDatei(const std::string& name, GelesenesModell& g)
{
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    if (!ModellDateiDa(name)) return false;
    // The pair as one save left it: read under the folder's lock, which the saves hold alone.
    const std::string modell = platform::Verknuepfungsziel(name);
    const std::string pfade[] = {modell, BeschriftungsDateiName(modell)};
    std::string inhalt, b, grund, grundBeschriftung;
    bool mitBeschriftung = false;
    {
        // The lock lasts only to the end of this block, so no message box is shown while it still
        // holds up a save.
        const platform::Speichersperre sperre(pfade, platform::Sperrart::Geteilt);
        std::error_code fehler;
        // This form reports an error through `fehler` instead of throwing; the annotation file
        // then counts as absent.
        mitBeschriftung = std::filesystem::exists(pfade[1], fehler);
        grund = LiesDateiBytes(pfade[0], inhalt);
        if (grund.empty() && mitBeschriftung) grundBeschriftung = LiesDateiBytes(pfade[1], b);
    }
    if (!grund.empty()) {
        DateiFehlerbox(NichtLesbar(kurz, grund));
        return false;
    }
    // An annotation file that exists but could not be read is passed on as if there were none, and
    // the model still opens.
    const bool beschriftung = mitBeschriftung && grundBeschriftung.empty();
    if (!LiesModellDaten(Bytes(inhalt), beschriftung ? std::optional(Bytes(b)) : std::nullopt, kurz, g)) return false;
    if (!g.Lastpositionen.empty()) MeldeLastpositionen(kurz, g.Lastpositionen);
    // Has to follow LiesModellDaten, which clears Beschriftungsgrund at its start.
    if (!grundBeschriftung.empty()) g.Beschriftungsgrund = grundBeschriftung;
    if (!g.Beschriftungsgrund.empty()) {
        // This path is what later saves compare with, to recognise the file that must not be
        // replaced unasked.
        g.Beschriftungsdatei = pfade[1];
        MeldeUngeleseneBeschriftungen(g);
    }
    return true;
}

bool LiesModellDaten(std::span<const std::uint8_t> modell, std::optional<std::span<const std::uint8_t>> beschriftung,
                     const std::string& kurz, GelesenesModell& g)
{
    // Everything in g is reset first, so an object used before carries nothing over from an
    // earlier file.
    g.Modell.Ziel().Leeren();
    g.Info = {};
    g.MitBeschriftungsdatei = false;
    g.Beschriftungsgrund.clear();
    g.Beschriftungsfehler.clear();
    g.Beschriftungsdatei.clear();
    g.Lastpositionen.clear();
    // Filled in before reading, so that parts which an older file version lacks keep these values.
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

    if (beschriftung) LiesBeschriftungsdaten(*beschriftung, g);

    // Filling up the load cases is skipped when this test fails. PruefeModell still runs to name
    // the faults, and the file is refused even if it finds none.
    const bool kombinationen = KombinationenImRahmen(g.Modell);
    if (kombinationen) PruefeLastfallBelegung(g.Modell.Ziel());
    // Comes after the load cases have been filled up, so a combination naming a load case that the
    // file lacks finds an empty one.
    const std::vector<std::string> fehler = PruefeModell(g.Modell.Bezug());
    if (!fehler.empty() || !kombinationen) {
        MeldeLesefehler(fehler);
        return false;
    }
    // These are hints only and do not affect the result.
    g.Lastpositionen = Lastpositionshinweise(g.Modell.Bezug());
    return true;
}

void UebernimmModell(GelesenesModell& g, const std::string& name)
{
    // Replaced with every model taken over: it becomes empty when the annotations were read or
    // there were none, which ends the protection of an earlier file.
    UngeleseneBeschriftungsdatei = g.Beschriftungsdatei;
    UebertrageModell(g.Modell, GlobalesModellZiel());
    SystemBezeichnung = g.Info.Bezeichnung;
    SetzeArbeitsbezuegeNachLaden();
    Fenster().SetzeLastMaxima(g.Info.MaxEinzellast, g.Info.MaxLinienlast);

    PruefeLastfallBelegung();
    AenderungsStatus = platform::Aenderung::Gespeichert;
    Fenster().SpeichernAktiv(false);
    Fenster().SetzeTitel("Rahmex - " + platform::DateiNameOhneOrdner(name));
    // Uses SystemDateiName and not `name`, so the caller must have set the global beforehand.
    MerkeLetzteDatei();
    PruefeLastfallBelegung();
    if (LastfallFensterOffen) Fenster().AktualisiereLastfallFenster();
    ErgebnisDateiName = ErgebnisDateiNameZu(name);
    // Annotations just loaded are made visible; otherwise the user's setting stays as it is.
    if (g.MitBeschriftungsdatei) IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 1;
}

bool LeseSystemDatei(const std::string& name)
{
    GelesenesModell g;
    if (!LiesModellDatei(name, g)) return false;
    UebernimmModell(g, name);
    return true;
}

// Leaves AenderungsStatus and the caption alone; SpeichereSystem updates them after success. That
// is why a backup does not make a changed model count as saved.
bool SchreibeSystemDatei(const std::string& name, std::string* fehler)
{
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), SystemBezeichnung);
    platform::SchreiberLE b;
    if (!BeschriftungsListe.Leer()) SchreibeBeschriftungen(b, BeschriftungsListe);
    // Both files or neither: without annotations an old annotation file goes, unless it could not
    // be read when the model was opened. Through a link both go beside the file it points to.
    using Bytes = std::optional<std::span<const std::uint8_t>>;
    const std::string modell = platform::Verknuepfungsziel(name);
    const std::string beschriftung = BeschriftungsDateiName(modell);
    const bool ungelesen = beschriftung == UngeleseneBeschriftungsdatei;
    // The unread file is kept only while there are no annotations to put in its place.
    const bool behalten = ungelesen && BeschriftungsListe.Leer();
    // An entry without data stands for a file to be removed. The spans point into w and b, which
    // therefore have to live until the save is done.
    const platform::DateiZiel paar[] = {
        {modell, Bytes(w.Daten())}, {beschriftung, BeschriftungsListe.Leer() ? Bytes() : Bytes(b.Daten())}};
    // With annotations both files are written; without them the old annotation file is removed. If
    // it is to be kept, only the first entry is passed on and the save does not touch it.
    if (!platform::SpeichereAtomar(std::span(paar).first(behalten ? 1 : 2), fehler)) return false;
    // The file now holds the current annotations, so the next save needs no question. After a
    // failed save the mark stays.
    if (ungelesen && !behalten) UngeleseneBeschriftungsdatei.clear();
    return true;
}

// The backup gets an annotation file of its own beside it, by the same rules as a normal save.
bool SchreibeSicherheitskopie() { return SchreibeSystemDatei(SicherheitskopieName()); }

} // namespace rahmex
