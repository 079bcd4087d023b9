/*
 * Gives the property dialogs their common field logic, the walk over the selected bar loads and
 * the checks of typed load positions. PruefePositionen collects fault lines without changing a
 * load; it calls PruefeHinterStabende for starts beyond the bar and compares start and end itself.
 * Both look at the selected loads as they would stand after OK, taking a position that was not
 * typed from the load. AktualisiereNachLasten belongs after the loads have been written.
 */
#include "rahmex/input/Eigenschaftsfelder.h"

#include <utility>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/LastfallAuswahl.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastposition.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/Stablaenge.h"
#include "rahmex/shell/LastSkalierung.h"

namespace rahmex {

// A field the user has emptied counts as not filled, so the position checks then use the load's
// own value.
bool TFeld::Gefuellt() const { return Geaendert && !platform::Trimme(Text).empty(); }

double TFeld::Zahl() const { return TextZuZahl(platform::Trimme(Text)); }

std::string EigenschaftsZahl(double wert) { return ZahlZuText(8, 1, wert); }

std::string MitStueckzahl(const std::string& deutsch, const std::string& englisch, int anzahl)
{
    return SprachText(deutsch, englisch) + " (" + std::to_string(anzahl) + SprachText(" Stk.)", " Pcs.)");
}

std::vector<std::string> LastfallEintraegeEigenschaft() { return FuelleLastfallBox(LastfallBoxArt::Eigenschaft).Eintraege; }

int NeuerLastfallEigenschaft(bool aktuell)
{
    TLastfall& lf = LastfallListe.Add();
    lf.Anzeige = true;
    AktLastfall = &lf;
    // The new load case is the last element, so its number is the count less one: with 3 elements
    // before, it becomes number 3.
    const int nr = LastfallListe.Count() - 1;
    if (aktuell) AktLastfallNr = nr;
    return nr;
}

void FuerAusgewaehlteLasten(bool (*gruppe)(int typ), const std::function<void(TStab&, TBelastung&)>& f)
{
    for (int i = 0; i < StabListe.Count(); ++i) {
        TStab& s = StabListe[i];
        for (int j = 0; j < s.Last1F.Count(); ++j) {
            TBelastung& b = s.Last1F[j];
            // The callback gets the stored objects themselves, so it may change a load in place.
            // It must not add or remove bars or loads: removing one would move the next into its
            // index and the loop would miss it.
            if (b.Selected && gruppe(b.Typ)) f(s, b);
        }
    }
}

void AktualisiereNachLasten()
{
    LastSkalierung();
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    Fenster().AktualisiereLastfallFenster();
}

std::vector<std::string> PruefePositionen(bool (*gruppe)(int typ), const Positionsfeld& anfang,
                                          const Positionsfeld* ende)
{
    std::vector<std::string> fehler;
    // The fault lines quote the typed text, while the checks use Wert, which can differ from it
    // after the dialog's corrections.
    const std::string a = platform::Trimme(anfang.Feld.Text);
    if (anfang.Feld.Gefuellt() && VorStabanfang(anfang.Wert))
        fehler.push_back(SprachText(anfang.Name + ": " + a + " liegt vor dem Stabanfang (kleiner als 0)",
                                    anfang.Name + ": " + a + " lies before the beam start (less than 0)"));
    // Without an end field the check stops here, so a start beyond the bar's end is not reported
    // by this call.
    if (!ende || !(anfang.Feld.Gefuellt() || ende->Feld.Gefuellt())) return fehler;
    for (std::string& f : PruefeHinterStabende(gruppe, anfang)) fehler.push_back(std::move(f));
    const std::string e = platform::Trimme(ende->Feld.Text);
    // With both positions typed, each load would get the same pair, so one comparison and at most
    // one line replace the loop over the loads.
    if (anfang.Feld.Gefuellt() && ende->Feld.Gefuellt()) {
        if (EndeVorAnfang(anfang.Wert, ende->Wert))
            fehler.push_back(SprachText(ende->Name + ": " + e + " liegt vor " + anfang.Name + " = " + a,
                                        ende->Name + ": " + e + " lies before " + anfang.Name + " = " + a));
        return fehler;
    }
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        for (int j = 0; j < s.Last1F.Count(); ++j) {
            const TBelastung& b = s.Last1F[j];
            if (!b.Selected || !gruppe(b.Typ)) continue;
            // Exactly one position is typed here; the other comes from the load. With an end typed
            // as 2 and a load starting at 3, the pair is xa = 3 and xe = 2, and each load at fault
            // gets its own line.
            const double xa = anfang.Feld.Gefuellt() ? anfang.Wert : b.xAnfg;
            const double xe = ende->Feld.Gefuellt() ? ende->Wert : b.xEnde;
            if (!EndeVorAnfang(xa, xe)) continue;
            // Bars are named by their list index, loads by index plus one: the first load of
            // StabListe[4] reads as bar 4, load 1.
            const std::string de = " m von Stab " + std::to_string(i) + ", Last " + std::to_string(j + 1);
            const std::string en = " m of beam " + std::to_string(i) + ", load " + std::to_string(j + 1);
            const std::string ea = EigenschaftsZahl(xa), ee = EigenschaftsZahl(xe);
            if (ende->Feld.Gefuellt())
                fehler.push_back(SprachText(ende->Name + ": " + e + " liegt vor dem Lastanfang x = " + ea + de,
                                            ende->Name + ": " + e + " lies before the load start x = " + ea + en));
            else
                fehler.push_back(SprachText(anfang.Name + ": " + a + " liegt hinter dem Lastende x = " + ee + de,
                                            anfang.Name + ": " + a + " lies beyond the load end x = " + ee + en));
        }
    }
    return fehler;
}

std::vector<std::string> PruefeHinterStabende(bool (*gruppe)(int typ), const Positionsfeld& anfang)
{
    std::vector<std::string> fehler;
    if (!anfang.Feld.Gefuellt()) return fehler;
    const std::string feld = anfang.Name + ": " + platform::Trimme(anfang.Feld.Text);
    FuerAusgewaehlteLasten(gruppe, [&](TStab& s, TBelastung& b) {
        // Without two valid end nodes the bar has no length to compare with, so its loads are
        // passed over.
        if (!KnotenListe.Gueltig(s.KnA) || !KnotenListe.Gueltig(s.KnE)) return;
        const double l = Stablaenge(s, KnotenListe);
        // A temporary load carries the typed start with the load's own kind and end, so
        // LageAufStab can judge the new position while the stored load stays as it is.
        TBelastung lage;
        lage.Typ = b.Typ;
        lage.xAnfg = anfang.Wert;
        lage.xEnde = b.xEnde;
        if (!LageAufStab(lage, l).AnfangDahinter) return;
        // The visitor passes no indices, so they are looked up from the addresses; this needs
        // references to the list elements, not copies.
        const int i = StabListe.IndexOf(&s), j = s.Last1F.IndexOf(&b);
        const std::string stab = std::to_string(i) + " (" + EigenschaftsZahl(l) + " m), ", last = std::to_string(j + 1);
        fehler.push_back(SprachText(feld + " liegt hinter dem Ende von Stab " + stab + "Last " + last,
                                    feld + " lies beyond the end of beam " + stab + "load " + last));
    });
    return fehler;
}

} // namespace rahmex
