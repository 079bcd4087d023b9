/*
 * Appends chosen parts of a second model file to the model in memory. The file is first read and
 * checked in a separate ModellPuffer, so a rejected file never reaches the global model. Uebernimm
 * then has an Anhaenger move the items across and rewrite the positions stored in them, because
 * bars, loads, sections and combinations refer to other items by index. ImportiereDatensatz wraps
 * this in an undo step before and node merging and redrawing after; ImportiereSystemDatei does the
 * import alone.
 */
#include "rahmex/model/ModellImport.h"

#include <span>
#include <vector>

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/ErgebnisseVerwerfen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/MaterialVerweise.h"
#include "rahmex/model/ModellDateiFormat.h"
#include "rahmex/model/ModellDateiOeffnen.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/ModellPruefung.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/model/Stablaenge.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/model/VereinigeKnoten.h"

namespace rahmex {

namespace {

void Versionsfehler(const std::string& name, std::int32_t version)
{
    // The file stores the version as a whole number of hundredths, so 108 is shown as 1.08.
    const std::string v = ZahlZuText(2, 1, version / 100.0);
    DateiFehlerbox(SprachText(
        "Die Rahmex-Datei\r\n       " + name + "\r\n" + "liegt in der Datei-Version " + v +
            " vor und kann nicht importiert werden." + "\r\n" +
            "Die vorliegende Version von Rahmex kann nur Datei-Version 1.11 lesen." + "\r\n\r\n" +
            "Bitte die Datei normal öffnen und wieder speichern. Falls verfügbar," + "\r\n" +
            "laden Sie bitte eine neuere Version von Rahmex von der Internetseite des Herstellers herunter.",
        "The Rahmex-File\r\n       " + name + "\r\n" + "was saved in file-version " + v + " and is not readable." +
            "\r\n" + "The current used version of Rahmex can open file-version 1.11 only." + "\r\n\r\n" +
            "Please open the file in normal mode and save. If available, please download" + "\r\n" +
            "a newer version of Rahmex from the maker's web site."));
}

// Moves every item of `von` for which `nimm` (called with the item and its position) answers
// true to the end of `nach`; the others are dropped.
template <class T, class Nimm>
void Verschiebe(platform::Sammlung<T>& von, platform::Sammlung<T>& nach, Nimm nimm)
{
    // Items are taken from the back, so A, B, C lands here as C, B, A. The reverse walk below
    // restores the order and counts i from 0, which makes i the item's position in the file.
    // Renumbering by a fixed offset relies on that order. `von` is empty afterwards, whatever was
    // chosen.
    std::vector<std::unique_ptr<T>> items;
    while (!von.Leer()) items.push_back(von.Entnehmen(von.Count() - 1));
    int i = 0;
    for (auto it = items.rbegin(); it != items.rend(); ++it, ++i)
        if (nimm(**it, i)) nach.Add(std::move(*it));
}

template <class T>
void VerschiebeAlle(platform::Sammlung<T>& von, platform::Sammlung<T>& nach, bool gewaehlt)
{
    Verschiebe(von, nach, [gewaehlt](T&, int) { return gewaehlt; });
}

// The renumbering of one import.
class Anhaenger {
public:
    // The target's counts are taken before anything is appended, as they are the offsets for the
    // moved items. An Anhaenger therefore serves one import only; a second run would use outdated
    // offsets.
    Anhaenger(ModellPuffer& q, const ModellZiel& z, const ImportAuswahl& a)
        : q_(q), z_(z), a_(a.Vollstaendig()), Mq_(z.Querschnitte.Count()), Mf_(z.Federn.Count()),
          Mk_(z.Knoten.Count()), lf0Bleibt_(z.Lastfaelle.Leer()),
          lfVerschiebung_(z.Lastfaelle.Leer() ? 0 : z.Lastfaelle.Count() - 1)
    {
    }

    void Alles(double dx, double dy)
    {
        // The order matters: Baustoffe() reads the sections while they still hold file positions
        // and fills the table that Querschnitte() needs, and Staebe() computes lengths from nodes
        // that must already be in the target.
        Baustoffe();
        Querschnitte();
        VerschiebeAlle(q_.Federn, z_.Federn, a_.Federn);
        Lastfaelle();
        Kombinationen();
        Knoten(dx, dy);
        Knotenlasten();
        Staebe();
    }

private:
    // With 4 load cases in the target (0 to 3) the shift is 3, so case 1 of the file becomes 4,
    // the first free position.
    int Lastfall(int lf) const { return lf == 0 ? 0 : lf + lfVerschiebung_; }

    // Every material of the file when materials are chosen, else those that the imported
    // sections refer to; baustoffNeu_ holds their new positions.
    void Baustoffe()
    {
        const int n = q_.Baustoffe.Count();
        std::vector<bool> noetig(static_cast<std::size_t>(n), a_.Baustoffe);
        if (a_.Querschnitte)
            for (const auto& q : q_.Querschnitte)
                for (const MaterialVerweis& v : MaterialVerweise(*q)) {
                    // A reference outside the file's list marks nothing here, and Querschnitte()
                    // leaves it unchanged by the same test.
                    const int pos = VerweisPosition(*q, v);
                    if (pos >= 0 && pos < n) noetig[static_cast<std::size_t>(pos)] = true;
                }
        // With 2 materials in the target and 0 and 2 needed out of 3, the table becomes 2,
        // KeinePosition, 3. A moved section never meets KeinePosition, since its materials were
        // marked above.
        baustoffNeu_.assign(static_cast<std::size_t>(n), KeinePosition);
        int neu = z_.Baustoffe.Count();
        for (int i = 0; i < n; ++i)
            if (noetig[static_cast<std::size_t>(i)]) baustoffNeu_[static_cast<std::size_t>(i)] = neu++;
        Verschiebe(q_.Baustoffe, z_.Baustoffe, [&](sektra2::TMaterial&, int i) { return noetig[static_cast<std::size_t>(i)]; });
    }

    void Querschnitte()
    {
        const int n = static_cast<int>(baustoffNeu_.size());
        Verschiebe(q_.Querschnitte, z_.Querschnitte, [&](TQuerschnitt& q, int) {
            if (!a_.Querschnitte) return false;
            for (const MaterialVerweis& v : MaterialVerweise(q)) {
                const int pos = VerweisPosition(q, v);
                if (pos >= 0 && pos < n) SetzeVerweisPosition(q, v, baustoffNeu_[static_cast<std::size_t>(pos)]);
            }
            return true;
        });
    }

    void Lastfaelle()
    {
        Verschiebe(q_.Lastfaelle, z_.Lastfaelle, [&](TLastfall& lf, int i) {
            // Skipping case 0 is what the - 1 in lfVerschiebung_ accounts for; the two must change
            // together.
            if (!a_.Lastfaelle || (i == 0 && !lf0Bleibt_)) return false;
            lf.Anzeige = true;
            // Load histories are not among the parts moved, so an index from the file would point
            // into the target's own list.
            lf.Lastverlauf = 0;
            return true;
        });
    }

    void Kombinationen()
    {
        Verschiebe(q_.LFKombis, z_.LFKombis, [&](TLFKombi& k, int) {
            if (!a_.Kombinationen) return false;
            for (int& lf : k.LF) lf = Lastfall(lf);
            k.Anzeige = false;
            return true;
        });
    }

    void Knoten(double dx, double dy)
    {
        Verschiebe(q_.Knoten, z_.Knoten, [&](TKnoten& k, int) {
            k.xReal += dx;
            k.yReal += dy;
            return a_.Knoten;
        });
    }

    void Knotenlasten()
    {
        Verschiebe(q_.Knotenlasten, z_.Knotenlasten, [&](TKnotenlast& k, int) {
            k.Lastfall = Lastfall(k.Lastfall);
            // A plain offset is enough because nodes are moved all together and in order, and
            // Vollstaendig() permits nodal loads only along with nodes.
            k.KnNr += Mk_;
            return a_.Knotenlasten;
        });
    }

    void Staebe()
    {
        Verschiebe(q_.Staebe, z_.Staebe, [&](TStab& s, int) {
            if (!a_.Staebe) return false;
            s.QNrA += Mq_;
            s.QNrE += Mq_;
            s.KnA += Mk_;
            s.KnE += Mk_;
            // Needs the shifted KnA and KnE from above, as it looks the nodes up in the target's
            // list.
            SetLength(s, z_.Knoten);
            if (!a_.Stablasten) s.Last1F.Clear();
            for (auto& b : s.Last1F) Stablast(*b);
            return true;
        });
    }

    void Stablast(TBelastung& b) const
    {
        if (!b.IstFederOderBettung()) {
            b.Lastfall = Lastfall(b.Lastfall);
            return;
        }
        // Springs and beddings belong to no load case and keep 0. Their fields hold spring law
        // positions instead: a bedding has one in xAnfg and one in xEnde, a spring has its own in
        // Wert1.
        b.Lastfall = 0;
        if (b.Typ == Lastart::Bettung) {
            b.xAnfg += Mf_;
            b.xEnde += Mf_;
        } else {
            b.Wert1 += Mf_;
        }
    }

    ModellPuffer& q_;
    const ModellZiel& z_;
    const ImportAuswahl a_;
    const int Mq_, Mf_, Mk_;
    const bool lf0Bleibt_;
    const int lfVerschiebung_;
    std::vector<int> baustoffNeu_;
};

// The global steps after the file was read.
void Uebernimm(ModellPuffer& p, const LeseInfo& info, const ImportAuswahl& auswahl, double dx, double dy)
{
    ImportBezeichnung = info.Bezeichnung;
    ImportBerechnungsparameter = p.Parameter;
    Fenster().SetzeLastMaxima(info.MaxEinzellast, info.MaxLinienlast);
    HaengeModellAn(p, GlobalesModellZiel(), auswahl, dx, dy);
    // The new bars and nodes have no results; those of the old ones no longer describe the model.
    if (ErgebnisseVorhanden) VerwirfErgebnisse();
    PruefeLastfallBelegung();
    AenderungsStatus = platform::Aenderung::NachAenderung(AenderungsStatus);
    Fenster().SpeichernAktiv(true);
    PruefeLastfallBelegung();
    if (LastfallFensterOffen) Fenster().AktualisiereLastfallFenster();
}

} // namespace

ImportAuswahl ImportAuswahl::Vollstaendig() const
{
    ImportAuswahl r = *this;
    // Bars are settled first, because they switch nodes on before nodal loads are tested. Load
    // cases come last, so loads just switched off do not bring them in: bar loads chosen without
    // bars add no load cases.
    if (r.Staebe)
        r.Knoten = r.Querschnitte = r.Baustoffe = r.Federn = true;
    else
        r.Stablasten = false;
    if (!r.Knoten) r.Knotenlasten = false;
    if (r.Knotenlasten || r.Stablasten || r.Kombinationen) r.Lastfaelle = true;
    return r;
}

bool LiesImportDatei(const std::string& name, ModellPuffer& m, LeseInfo& info)
{
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    std::string inhalt;
    if (!OeffneModellDatei(name, inhalt)) return false;
    // Empties the buffer, so that the file's items start at position 0 and their stored references
    // fit.
    m.Ziel().Leeren();
    platform::LeserLE l(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(inhalt.data()),
                                                      inhalt.size()));
    const LeseStatus status = LiesModell(l, m, info);
    if (status == LeseStatus::FalscheKennung) {
        MeldeFremdeDatei(kurz);
        return false;
    }
    // Tested before the general read error, so that a file from a newer version, which the reader
    // refuses with a status of its own, gets the version message instead of being called faulty.
    if (info.Version != ModellDateiFormat::Version) {
        Versionsfehler(kurz, info.Version);
        return false;
    }
    if (status != LeseStatus::Ok || !KombinationenImRahmen(m)) {
        MeldeLesefehler();
        return false;
    }
    PruefeLastfallBelegung(m.Ziel());
    if (const std::vector<std::string> fehler = PruefeModell(m.Bezug()); !fehler.empty()) {
        MeldeLesefehler(fehler);
        return false;
    }
    return true;
}

void HaengeModellAn(ModellPuffer& quelle, const ModellZiel& ziel, const ImportAuswahl& auswahl, double dx, double dy)
{
    // `quelle` is used up by this: its lists of these parts are empty afterwards, including those
    // not chosen.
    Anhaenger(quelle, ziel, auswahl).Alles(dx, dy);
}

bool ImportiereSystemDatei(const std::string& name, const ImportAuswahl& auswahl, double dx, double dy)
{
    ModellPuffer p;
    LeseInfo info;
    if (!LiesImportDatei(name, p, info)) return false;
    Uebernimm(p, info, auswahl, dx, dy);
    return true;
}

bool ImportiereDatensatz(const std::string& name, const ImportAuswahl& auswahl, double dx, double dy)
{
    ModellPuffer p;
    LeseInfo info;
    if (!LiesImportDatei(name, p, info)) return false;
    // Placed after the successful read and before the first change, so the undo step holds the
    // model without the import.
    SystemGeaendert(SprachText("Datensatz importieren", "Import external file"));
    Uebernimm(p, info, auswahl, dx, dy);
    // Runs once the bars carry their final node numbers; the view is fitted afterwards and drawn
    // last.
    VereinigeKnoten();
    AusschnittFest = 0;
    Fenster().ZoomeGesamtsystem();
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    return true;
}

} // namespace rahmex
