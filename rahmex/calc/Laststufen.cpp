/*
 * Manages the load histories of the model: their number of steps, shapes, single values, and which
 * load cases and effects follow which history. A Laststufen object holds just the selected history
 * and step, while the data lie in the global lists and parameters. Zeigen must run first, because
 * it sets the selection and brings stored indexes into range. The changing methods follow one
 * pattern: refuse invalid input, record an undo step, change the data, and recompute the histories
 * where their values are concerned.
 */
#include "rahmex/calc/Laststufen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/Eingabefelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {
namespace {

// Pads to two digits: 3 becomes "03", 12 stays "12".
std::string Nummer(int k) { return (k <= 9 ? "0" : "") + std::to_string(k); }

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

void Fehlermeldung(const std::string& zeile)
{
    platform::MessageDlg(zeile, platform::MsgTyp::Fehler, platform::Knopf::OK);
}

std::string AnzahlName() { return SprachText("Anzahl Laststufen", "No. of loadsteps"); }

} // namespace

std::string VerlaufName(int k) { return SprachText("LV ", "LP ") + Nummer(k); }

std::string LastfallName(int k) { return SprachText("LF ", "LC ") + Nummer(k); }

bool SetzeAnzahlLastschritte(const std::string& text)
{
    std::string fehler;
    const auto n = LiesGanzzahlFeld(AnzahlName(), text, KriterienGrenzen::AnzLastschritte, fehler);
    if (!n) {
        Fehlermeldung(fehler);
        return false;
    }
    TBerechnungsparameter& p = Berechnungsparameter;
    // An unchanged number leaves before the undo step, so that confirming the field without a
    // change does not fill the undo list.
    if (*n == p.AnzLastschritte) return true;
    SystemGeaendert(SprachText("Ändern der Anzahl der Lastschritte", "Change number of loadsteps"));
    p.AnzLastschritte = *n;
    // The histories must have their new size before they are recomputed for it.
    DimensioniereLastverlaeufe(LastverlaufListe, *n);
    BerechneLastverlaeufe(LastverlaufListe, *n);
    return true;
}

int Laststufen::Anzahl() const { return Berechnungsparameter.AnzLastschritte; }

void Laststufen::Aendere(const std::string& de, const std::string& en) { SystemGeaendert(SprachText(de, en)); }

void Laststufen::Auswahl()
{
    if (!LastverlaufListe.Gueltig(verlauf_)) verlauf_ = 0;
    AktLastverlauf = LastverlaufListe.Zeiger(verlauf_);
}

void Laststufen::Zeigen()
{
    verlauf_ = 0;
    Auswahl();
    BerechneLastverlaeufe(LastverlaufListe, Anzahl());
    schritt_ = 1;
    // For a positive number of steps this lies beyond the last one, so it matches no real step
    // until WaehleSchritt stores a previous one.
    vorher_ = 2 * Anzahl();
    TBerechnungsparameter& p = Berechnungsparameter;
    const int n = LastverlaufListe.Count();
    if (p.LVSchwinden < 0 || p.LVSchwinden >= n) p.LVSchwinden = 0;
    if (p.LVVorspannung < 0 || p.LVVorspannung >= n) p.LVVorspannung = 0;
    // Creep allows n itself, unlike the two above: 0 means "100%" and k stands for history k − 1,
    // as in the list of KriechenNamen. With 3 histories 0 to 3 are valid here, 0 to 2 there.
    if (p.LVKriechen < 0 || p.LVKriechen > n) p.LVKriechen = 0;
}

int Laststufen::Form() const
{
    const TLastverlauf* h = LastverlaufListe.Zeiger(verlauf_);
    const int form = h ? h->LastschrittTyp : Verlaufsform::Linear;
    // A stored shape outside the known range is shown as linear; the history itself is not
    // changed.
    return form >= Verlaufsform::Linear && form <= Verlaufsform::Sinus ? form : Verlaufsform::Linear;
}

std::vector<std::string> Laststufen::VerlaufNamen() const
{
    std::vector<std::string> namen;
    for (int k = 1; k <= LastverlaufListe.Count(); ++k) namen.push_back(VerlaufName(k));
    return namen;
}

std::vector<std::string> Laststufen::KriechenNamen() const
{
    std::vector<std::string> namen{SprachText("zu 100%", "with 100%")};
    for (const std::string& n : VerlaufNamen()) namen.push_back(n);
    return namen;
}

std::vector<int> Laststufen::ZugehoerigeLastfaelle() const
{
    std::vector<int> k;
    // Load case 0 is left out here, and Dazu and Weg refuse it as well.
    for (int i = 1; i < LastfallListe.Count(); ++i)
        if (LastfallListe[i].Lastverlauf == verlauf_) k.push_back(i);
    return k;
}

std::vector<int> Laststufen::AndereLastfaelle() const
{
    std::vector<int> k;
    for (int i = 1; i < LastfallListe.Count(); ++i)
        if (LastfallListe[i].Lastverlauf != verlauf_) k.push_back(i);
    return k;
}

bool Laststufen::VerlaufLoeschbar() const { return LastverlaufListe.Count() > 1; }

bool Laststufen::WertEingabe() const
{
    const TLastverlauf* h = LastverlaufListe.Zeiger(verlauf_);
    return h && h->LastschrittTyp == Verlaufsform::Benutzerdefiniert;
}

std::string Laststufen::FaktorText() const
{
    const TLastverlauf* h = LastverlaufListe.Zeiger(verlauf_);
    if (!h || schritt_ < 0 || Z(schritt_) >= h->Lastschritte.size()) return {};
    return ZahlZuText(6, 1, h->Lastschritte[Z(schritt_)]);
}

void Laststufen::WaehleVerlauf(int i)
{
    if (!LastverlaufListe.Gueltig(i)) return;
    verlauf_ = i;
    Auswahl();
}

void Laststufen::SetzeForm(int form)
{
    TLastverlauf* h = LastverlaufListe.Zeiger(verlauf_);
    if (!h || form < Verlaufsform::Linear || form > Verlaufsform::Sinus) return;
    if (h->LastschrittTyp != form) {
        Aendere("Ändern der Form eines Lastverlaufs", "Change of the shape of a loadpath");
        h->LastschrittTyp = form;
    }
    // Runs even when the shape was already set; in that case there is no undo step.
    BerechneLastverlaeufe(LastverlaufListe, Anzahl());
}

bool Laststufen::WaehleSchritt(int s)
{
    // The inner maximum keeps the upper limit from falling below the lower one when there are no
    // steps, which std::clamp does not permit.
    s = std::clamp(s, 1, std::max(Anzahl(), 1));
    if (s == schritt_) return false;
    vorher_ = schritt_;
    schritt_ = s;
    return true;
}

int Laststufen::SchrittBeiX(int x, int breite) const
{
    // Step 0 lies at x = 11 and the last step at x = breite − 13. With breite = 224 and 10 steps,
    // x = 111 gives 100 / 200 · 10 = 5. A width of 24 divides by zero and ends in step 1 through
    // the next line.
    const double t = static_cast<double>(x - 11) / (breite - 24) * Anzahl();
    if (!std::isfinite(t)) return 1;
    return static_cast<int>(std::clamp(std::nearbyint(t), 1.0, static_cast<double>(std::max(Anzahl(), 1))));
}

bool Laststufen::SetzeWert(const std::string& text)
{
    TLastverlauf* h = LastverlaufListe.Zeiger(verlauf_);
    if (!h || !WertEingabe() || Z(schritt_) >= h->Lastschritte.size()) return false;
    const auto w = LiesEingabeZahl(text);
    if (!w) {
        Fehlermeldung(SprachText("Last in % vom max. Wert: \"" + text + "\" ist keine Zahl",
                                 "Load in % of max. value: \"" + text + "\" is not a number"));
        return false;
    }
    Aendere("Ändern eines Lastverlaufs", "Change of a loadpath");
    h->Lastschritte[Z(schritt_)] = *w;
    // Value and mark are both set before the histories are recomputed, so that the recomputation
    // finds the step marked as entered.
    h->LastschrittF[Z(schritt_)] = 1;
    BerechneLastverlaeufe(LastverlaufListe, Anzahl());
    return true;
}

void Laststufen::LoescheMarke()
{
    TLastverlauf* h = LastverlaufListe.Zeiger(verlauf_);
    if (!h || !MarkeLoeschbar() || Z(schritt_) >= h->LastschrittF.size()) return;
    Aendere("Ändern eines Lastverlaufs", "Change of a loadpath");
    // Clears just the mark; the value stays until the recomputation deals with the step as
    // unmarked.
    h->LastschrittF[Z(schritt_)] = 0;
    BerechneLastverlaeufe(LastverlaufListe, Anzahl());
}

void Laststufen::NeuerVerlauf()
{
    Aendere("Neuer Lastverlauf", "New loadpath");
    TLastverlauf& h = LastverlaufListe.Add();
    StandardLastverlauf(h, Anzahl());
    BerechneLastverlaeufe(LastverlaufListe, Anzahl());
    // The new history was appended, so the last index selects it.
    WaehleVerlauf(LastverlaufListe.Count() - 1);
}

bool Laststufen::LoescheVerlauf()
{
    const int i = verlauf_;
    if (!VerlaufLoeschbar() || !LastverlaufListe.Gueltig(i)) return false;
    Aendere("Löschen eines Lastverlaufs", "Delete a loadpath");
    // Indexes must follow the shift of the list. Deleting history 2 of 0 to 3 sends its load cases
    // to 0 and turns 3 into 2.
    for (auto& lf : LastfallListe) {
        if (lf->Lastverlauf == i)
            lf->Lastverlauf = 0;
        else if (lf->Lastverlauf > i)
            --lf->Lastverlauf;
    }
    TBerechnungsparameter& p = Berechnungsparameter;
    for (int* index : {&p.LVSchwinden, &p.LVVorspannung, &p.LVKriechen})
        if (*index > i) --*index;
    // The global pointer may refer to the history about to be deleted, so it is cleared first;
    // Zeigen then sets it to the first remaining one.
    AktLastverlauf = nullptr;
    LastverlaufListe.Delete(i);
    Zeigen();
    return true;
}

void Laststufen::Dazu(int k)
{
    if (!LastfallListe.Gueltig(k) || k == 0 || LastfallListe[k].Lastverlauf == verlauf_) return;
    Aendere("Zuordnen eines Lastfalls", "Assign a loadcase");
    LastfallListe[k].Lastverlauf = verlauf_;
}

void Laststufen::Weg(int k)
{
    // Taking a load case away means giving it back to history 0. A case already there has nowhere
    // to go, so nothing happens and no undo step is recorded.
    if (!LastfallListe.Gueltig(k) || k == 0 || LastfallListe[k].Lastverlauf == 0) return;
    Aendere("Zuordnen eines Lastfalls", "Assign a loadcase");
    LastfallListe[k].Lastverlauf = 0;
}

void Laststufen::SetzeIndizes(int schwinden, int vorspannung, int kriechen)
{
    TBerechnungsparameter& p = Berechnungsparameter;
    // One negative index, such as that of a list without a selection, rejects all three values
    // together.
    if (schwinden < 0 || vorspannung < 0 || kriechen < 0) return;
    if (p.LVSchwinden == schwinden && p.LVVorspannung == vorspannung && p.LVKriechen == kriechen) return;
    Aendere("Lastverläufe für Schwinden, Vorspannung und Kriechen", "Loadpaths of shrinkage, prestress and creep");
    p.LVSchwinden = schwinden;
    p.LVVorspannung = vorspannung;
    p.LVKriechen = kriechen;
}

} // namespace rahmex
