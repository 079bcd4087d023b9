/*
 * Carries the calculation criteria between dialog texts and the model, the settings and the stored
 * defaults. Two tables tie each number field and most check boxes to their targets, so showing and
 * reading run over the same entries. Taking over and storing defaults both go through
 * LiesKriterien first and touch nothing unless every field passes. The rest derives small display
 * texts from typed values.
 */
#include "rahmex/calc/KriterienEingabe.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/Eingabefelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Kriteriengrenzen.h"
#include "rahmex/model/Kriteriennamen.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {
namespace {

namespace G = KriterienGrenzen;
using E = KriterienEingabe;
using P = TBerechnungsparameter;

// One number field of the dialog: its text, the criterion it sets, the name its faults give
// (the caption beside it) and its range. Integer fields set `ganz`, the others `zahl`.
struct Feld {
    std::string E::*text;
    // In each entry of the table below exactly one of `ganz` and `zahl` is set; the loops test
    // `ganz` and otherwise use `zahl` without a check.
    int P::*ganz;
    double P::*zahl;
    Kriteriumsname name;
    Kriteriumsgrenze grenze;
    bool aufAb; // set by an up-down button, which holds only values of the range
};

namespace N = KriterienNamen;

// In the order of the pages.
const Feld Felder[] = {
    {&E::MinTeil, &P::MinTeil, nullptr, N::MinTeil, G::MinTeil, true},
    {&E::LTeil, nullptr, &P::LTeil, N::LTeil, G::LTeil, false},
    {&E::MinTeilnachVerf, nullptr, &P::MinTeilnachVerf, N::MinTeilnachVerf, G::MinTeilnachVerf, false},
    {&E::VouteTeil, &P::VouteTeil, nullptr, N::VouteTeil, G::VouteTeil, true},
    {&E::Verf, &P::Verf, nullptr, N::Verf, G::Verf, true},
    {&E::Steigung, &P::Steigung, nullptr, N::Steigung, G::Steigung, true},
    {&E::MaxVerfeinerung, &P::MaxVerfeinerung, nullptr, N::MaxVerfeinerung, G::MaxVerfeinerung, true},
    {&E::AnzItUeb, &P::AnzItUeb, nullptr, N::AnzItUeb, G::AnzItUeb, true},
    {&E::KonvergenzUe, nullptr, &P::KonvergenzUe, N::KonvergenzUe, G::KonvergenzUe, false},
    {&E::AnzLastschritte, &P::AnzLastschritte, nullptr, N::AnzLastschritte, G::AnzLastschritte, false},
    {&E::AnzItLS, &P::AnzItLS, nullptr, N::AnzItLS, G::AnzItLS, false},
    {&E::KonvergenzFE1, nullptr, &P::KonvergenzFE1, N::KonvergenzFE1, G::KonvergenzFE1, false},
    {&E::KonvergenzFE2, nullptr, &P::KonvergenzFE2, N::KonvergenzFE2, G::KonvergenzFE2, false},
    {&E::Divergenz, nullptr, &P::Divergenz, N::Divergenz, G::Divergenz, false},
};

// A check box and the settings position it shows (1 = checked).
struct Schalter {
    bool E::*box;
    int position;
};

// Holds the boxes whose setting is 1 when checked. The two damping boxes are stored inverted and
// the stress choice is shown for any nonzero value, so these are handled separately.
const Schalter Schalterliste[] = {
    {&E::Protokoll, EinstPos::Protokoll},
    {&E::Knotenkraefte, EinstPos::ProtokollKnotenkraefte},
    {&E::Knotenwege, EinstPos::ProtokollKnotenwege},
    {&E::MaxErr, EinstPos::ProtokollMaxErr},
    {&E::Extrapolation, EinstPos::ProtokollExtrapolation},
    {&E::LokalK, EinstPos::ProtokollLokalK},
    {&E::IterUebertragung, EinstPos::ProtokollUebertragung},
    {&E::NumErgebnisse, EinstPos::NumErgebnisse},
    {&E::GrafErgebnisse, EinstPos::GrafErgebnisse},
    {&E::LetztesErgebnis, EinstPos::LetztesErgebnisNachAbbruch},
};

void Fehlerbox(const std::vector<std::string>& fehler)
{
    platform::MessageDlg(KriterienFehlermeldung(fehler), platform::MsgTyp::Fehler, platform::Knopf::OK);
}

} // namespace

KriterienEingabe ZeigeKriterien(const TBerechnungsparameter& p, const IntEinstellungsFeld& ie)
{
    KriterienEingabe e;
    for (const Feld& f : Felder) {
        if (f.ganz) {
            const int w = p.*f.ganz;
            // An up-down field shows the nearest limit for a model value outside its range, and OK
            // then stores that limit. Other fields show the value as it is, so a value out of
            // range reaches the check when the dialog is read.
            e.*f.text = std::to_string(f.aufAb ? std::clamp(w, static_cast<int>(f.grenze.unten),
                                                            static_cast<int>(f.grenze.oben))
                                               : w);
        } else {
            e.*f.text = ZahlZuText(8, 1, p.*f.zahl);
        }
    }
    e.Parabel = p.StabExtrapolation != 0;
    // The setting holds "damping off", the box "damping on": 0 in the settings gives a checked
    // box, and UebernehmeKriterien turns it back the same way.
    e.StabDaempfung = ie[EinstPos::StabDaempfungAus] == 0;
    e.FEDaempfung = ie[EinstPos::FEDaempfungAus] == 0;
    e.SpannungenVerschmiert = ie[EinstPos::SpannungenVerschmiert] != 0;
    for (const Schalter& s : Schalterliste) e.*s.box = ie[s.position] == 1;
    return e;
}

std::optional<TBerechnungsparameter> LiesKriterien(const KriterienEingabe& e, const TBerechnungsparameter& basis,
                                                   std::vector<std::string>& fehler)
{
    fehler.clear();
    // Starting from `basis` keeps the criteria that have no field in the dialog; those that have
    // one are overwritten below.
    TBerechnungsparameter p = basis;
    for (const Feld& f : Felder) {
        const std::string name = f.name.Text();
        std::string zeile;
        if (f.ganz) {
            // A field that yields no value leaves the `basis` value in p. That does no harm as
            // long as the reader fills `zeile` at a fault, because one such line makes the whole
            // result empty below.
            if (const auto w = LiesGanzzahlFeld(name, e.*f.text, f.grenze, zeile)) p.*f.ganz = *w;
        } else {
            if (const auto w = LiesZahlFeld(name, e.*f.text, f.grenze, zeile)) p.*f.zahl = *w;
        }
        if (!zeile.empty()) fehler.push_back(zeile);
    }
    // Tested after the loop and not inside it, so that the user sees the faults of all fields at
    // once.
    if (!fehler.empty()) return std::nullopt;
    p.StabExtrapolation = e.Parabel ? 1 : 0;
    p.AbbruchIteration = 0;
    return p;
}

std::string KriterienFehlermeldung(const std::vector<std::string>& fehler)
{
    return Fehlerliste(SprachText("Die Berechnungskriterien wurden nicht übernommen:",
                                  "The criteria for calculation were not taken over:"),
                       fehler);
}

bool UebernehmeKriterien(const KriterienEingabe& e)
{
    std::vector<std::string> fehler;
    const auto neu = LiesKriterien(e, Berechnungsparameter, fehler);
    if (!neu) {
        Fehlerbox(fehler);
        return false;
    }
    // The undo step must be recorded before the first change to the model, and after the check, so
    // that a refused input leaves no undo step behind.
    SystemGeaendert(SprachText("Ändern der Berechnungskriterien", "Change of criteria for calculation"));
    // Compares with the old number and therefore has to run before the parameters are replaced.
    // With an unchanged number the histories keep their size and are just recomputed below.
    if (neu->AnzLastschritte != Berechnungsparameter.AnzLastschritte)
        DimensioniereLastverlaeufe(LastverlaufListe, neu->AnzLastschritte);
    Berechnungsparameter = *neu;
    BerechneLastverlaeufe(LastverlaufListe, Berechnungsparameter.AnzLastschritte);

    IntEinstellungsFeld& ie = IntEinstellungen;
    ie[EinstPos::StabDaempfungAus] = e.StabDaempfung ? 0 : 1;
    ie[EinstPos::FEDaempfungAus] = e.FEDaempfung ? 0 : 1;
    for (const Schalter& s : Schalterliste) ie[s.position] = e.*s.box ? 1 : 0;
    ie[EinstPos::SpannungenVerschmiert] = e.SpannungenVerschmiert ? 1 : 0;
    return true;
}

bool SpeichereKriterienVorgaben(const KriterienEingabe& e)
{
    std::vector<std::string> fehler;
    // The model's criteria serve as the basis and are not written; the result goes into the
    // settings alone.
    const auto p = LiesKriterien(e, Berechnungsparameter, fehler);
    if (!p) {
        Fehlerbox(fehler);
        return false;
    }
    IntEinstellungsFeld& ie = IntEinstellungen;
    RealEinstellungsFeld& re = RealEinstellungen;
    ie[EinstPos::MinTeil] = p->MinTeil;
    re[EinstPos::LTeil] = p->LTeil;
    re[EinstPos::MinTeilnachVerf] = p->MinTeilnachVerf;
    ie[EinstPos::VouteTeil] = p->VouteTeil;
    ie[EinstPos::Verf] = p->Verf;
    ie[EinstPos::Steigung] = p->Steigung;
    ie[EinstPos::MaxVerfeinerung] = p->MaxVerfeinerung;
    ie[EinstPos::StabExtrapolation] = p->StabExtrapolation;
    ie[EinstPos::AnzItUeb] = p->AnzItUeb;
    re[EinstPos::KonvergenzUe] = p->KonvergenzUe;
    ie[EinstPos::AnzLastschritte] = p->AnzLastschritte;
    ie[EinstPos::AnzItLS] = p->AnzItLS;
    ie[EinstPos::AbbruchIteration] = 0;
    re[EinstPos::KonvergenzFE1] = p->KonvergenzFE1;
    re[EinstPos::KonvergenzFE2] = p->KonvergenzFE2;
    re[EinstPos::Divergenz] = p->Divergenz;
    platform::MessageDlg(SprachText("Diese Werte werden beim Beenden des Programmes in der INI-Datei\r\n"
                                    "gespeichert und sind damit die voreingestellten Berechnungskriterien\r\n"
                                    "für neue Rahmex-Dateien.",
                                    "These values will be saved in the INI-file and will be used for\r\n"
                                    "new Rahmex-files"),
                         platform::MsgTyp::Information, platform::Knopf::OK);
    return true;
}

AnzahlLastschritteAnzeige AnzahlLastschritteGeaendert(const std::string& text)
{
    // The initial state, no replacement and button off, is also the answer for a text that is not
    // a number.
    AnzahlLastschritteAnzeige a;
    const std::string t = platform::Trimme(text);
    std::int64_t n = 0;
    // An empty field counts as 0, which turns the button off without putting a text into the field
    // while the user is typing.
    if (!t.empty()) {
        const auto w = platform::LiesGanzzahl(t);
        if (!w) return a;
        n = *w;
    }
    // "-5" gives the replacement "5" with the button on, "-1" gives "1" with the button off, since
    // the sign is removed before the number is tested.
    if (n < 0) {
        n = -n;
        a.ersatz = std::to_string(n);
    }
    a.verlaufKnopf = n != 0 && n != 1;
    return a;
}

std::string TheoretischerFehler(int m, bool beimZeigen)
{
    // m = 20 gives 100 / 20 = 5 percent. For m below 1 a dash stands in place of the number, which
    // also avoids the division by zero.
    const std::string wert = m >= 1 ? ZahlZuText(3, 1, 100.0 / m) : std::string("-");
    return SprachText("Theoretischer Fehler 1/m = ", beimZeigen ? "Theoretic Error 1/m = " : "Theoretical Error 1/m = ") +
           wert + " %";
}

} // namespace rahmex
