/*
 * Checks the texts typed into the three load dialogs and, when they hold, arms the mouse mode that
 * places the load. Each start function runs its field check and the load-case check, shows the
 * faults together, and either stops there or goes on to a shared arming step. Arming records the
 * undo step, sets mode and current load case and refreshes the view; the fields are then copied to
 * the globals read at later clicks. Cancelling returns to the selection mode and leaves those
 * fields and the current load case as they are.
 */
#include "rahmex/input/Lastdialoge.h"

#include "platform/core/Dialoge.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/LastSkalierung.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

EinzellastEingabe EinzellastFelder;
LinienlastEingabe LinienlastFelder;
KnotenlastEingabe KnotenlastFelder;

namespace {

std::string Zeile(const std::string& text) { return text + CRLF; }

// Start below 0 becomes "0", end below 0 becomes "-1"; true when a given end does not lie
// beyond the start.
bool PositionFalsch(std::string& xa, std::string& xe)
{
    // The texts themselves are rewritten, so the dialog's fields carry the correction even when
    // another fault stops the arming.
    if (TextZuZahl(xa) < 0.0) xa = "0";
    if (TextZuZahl(xe) < 0.0) xe = "-1";
    const double a = TextZuZahl(xa), b = TextZuZahl(xe);
    // An end of -1 passes whatever the start is, as it stands for the bar end. Start 3 with end 2
    // is a fault, and so is start 2 with end 2, which leaves no length; start 3 with end -5
    // passes, its end having become -1.
    return b >= 0.0 && !(a < b);
}

// The single-load and nodal-load dialogs show one line, or their lines joined by CR LF.
std::string Verbinde(const std::string& a, const std::string& b)
{
    // With one text empty the other stands alone, without a stray line break; two empty texts stay
    // empty, so Melde shows no box.
    if (a.empty() || b.empty()) return a + b;
    return a + CRLF + b;
}

// Shows the collected faults; true when there were any.
bool Melde(const std::string& text)
{
    if (text.empty()) return false;
    platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
    return true;
}

void Arme(int modus, int eintrag, const std::string& de, const std::string& en)
{
    // The undo step comes before the changes to mode, current load case and display flag.
    SystemGeaendert(SprachText(de, en));
    Bearbeitungsmodus = modus;
    AktLastfallNr = eintrag + 1;
    // The loads to be placed are drawn as they come: their case is shown, and the legend of the
    // shown cases and the load-case window name it (also a case just made in the dialog).
    if (TLastfall* lf = LastfallListe.Zeiger(AktLastfallNr)) lf->Anzeige = true;
    Fenster().AktualisiereLastfallFenster();
    NeuZeichnen();
}

} // namespace

std::string LastfallPruefen(int eintrag)
{
    // With load cases 0, 1 and 2 the count is 3, so entries 0 and 1 pass and entry 2 is refused.
    if (eintrag >= 0 && eintrag + 1 < LastfallListe.Count()) return {};
    return SprachText("Bitte wählen Sie einen Lastfall aus !", "Please choose a load case !");
}

void SetzeLastdialogeZurueck()
{
    // Empty braces bring back the member initialisers, for the line load an end of "-1" and the
    // global y direction, not zeros.
    EinzellastFelder = {};
    LinienlastFelder = {};
    KnotenlastFelder = {};
}

void SetzeBalkenEnde(LinienlastEingabe& e, bool prestrainSeite, bool ticked)
{
    bool& ende = prestrainSeite ? e.BalkenEnde2 : e.BalkenEnde;
    std::string& xe = prestrainSeite ? e.Xe2 : e.Xe;
    ende = ticked;
    // Start 2 gives end 2, which PositionFalsch refuses, so after clearing the box a different end
    // has to be typed.
    xe = ticked ? "-1" : (prestrainSeite ? e.Xa2 : e.Xa);
}

std::string PruefeEinzellast(EinzellastEingabe& e)
{
    std::string m;
    if (TextZuZahl(e.Wert) == 0.0) m = SprachText("Keine Belastung eingegeben !", "Please enter a load !");
    if (TextZuZahl(e.X) < 0.0) e.X = "0";
    return m;
}

std::string PruefeLinienlast(LinienlastEingabe& e)
{
    std::string m;
    // Only the active page is checked and corrected; faulty texts on the other page do not stop
    // the arming.
    if (e.Seite == LinienlastSeite::Linienlast) {
        // One of the two parts is enough: constant 0 with gradient 2 is a load.
        if (TextZuZahl(e.FF) == 0.0 && TextZuZahl(e.FS) == 0.0)
            m += Zeile(SprachText("Keine Belastung eingegeben !", "Please enter load"));
        if (PositionFalsch(e.Xa, e.Xe))
            m += Zeile(SprachText("Koordinate x falsch eingegeben !", "Coordinate x is wrong !"));
    } else {
        if (TextZuZahl(e.Eps0) == 0.0 && TextZuZahl(e.K) == 0.0)
            m += Zeile(SprachText("Keine Vordehnung / Vorkrümmung eingegeben !",
                                  "Please enter pre-stress or pre-curvature !"));
        if (PositionFalsch(e.Xa2, e.Xe2))
            m += Zeile(SprachText("Koordinate x falsch eingegeben !", "Coordinate x is wrong"));
    }
    return m;
}

std::string PruefeKnotenlast(const KnotenlastEingabe& e)
{
    if (e.Kraft && TextZuZahl(e.WertK) == 0.0)
        return SprachText("Geben sie bitte eine Belastung ein !", "Please enter a load !");
    if (!e.Kraft && TextZuZahl(e.WertW) == 0.0)
        return SprachText("Geben sie bitte eine Verformung ein !", "Please enter a deformation");
    return {};
}

bool StarteEinzellast(EinzellastEingabe& e, int lastfallEintrag)
{
    if (Melde(Verbinde(PruefeEinzellast(e), LastfallPruefen(lastfallEintrag)))) return false;
    Arme(Modus::Einzellast, lastfallEintrag, "Einzellast auf Stab erzeugen", "Create single load at beam");
    // Copied after the check, so a position corrected to "0" is what the mouse mode reads.
    EinzellastFelder = e;
    return true;
}

bool StarteLinienlast(LinienlastEingabe& e, int lastfallEintrag)
{
    const std::string lastfall = LastfallPruefen(lastfallEintrag);
    // An empty load-case message must not pass through Zeile: its CR LF alone would count as text
    // and open an error box without a fault.
    if (Melde(PruefeLinienlast(e) + (lastfall.empty() ? lastfall : Zeile(lastfall)))) return false;
    Arme(Modus::Linienlast, lastfallEintrag, "Linienlast für einen Stab erzeugen", "Create line-load for beam");
    LinienlastFelder = e;
    return true;
}

bool StarteKnotenlast(const KnotenlastEingabe& e, int lastfallEintrag)
{
    if (Melde(Verbinde(PruefeKnotenlast(e), LastfallPruefen(lastfallEintrag)))) return false;
    Arme(Modus::Knotenlast, lastfallEintrag, "Knotenlast erzeugen", "Create a nodal force");
    KnotenlastFelder = e;
    return true;
}

int EinzellastCursor() { return 29; }

int LinienlastCursor(const LinienlastEingabe& e) { return e.Seite == LinienlastSeite::Linienlast ? 34 : 36; }

int KnotenlastCursor(const KnotenlastEingabe& e)
{
    switch (e.Kraft ? e.ArtK : e.ArtW) {
    case 0: return 39;
    case 1: return 37;
    default: return 40;
    }
}

void BeendeLastplatzierung()
{
    Bearbeitungsmodus = Modus::Auswahl;
    LastSkalierung();
    NeuZeichnen();
    Fenster().AktualisiereLastfallFenster();
}

std::string InfoVorzeichen()
{
    return SprachText("Die Vorzeichen wurden wie folgt definiert:" + CRLF + CRLF +
                          "Positive Vordehnung = Verlängerung des Balkens" + CRLF +
                          "Positive Verkrümmung = Wirkung wie positives Biegemoment",
                      "The algebraic sign was defined as follows:" + CRLF + CRLF +
                          "Positive Pre-stress = Elongation of beam" + CRLF +
                          "Positive Pre-curvature = Deformation like positive bending moment");
}

std::string InfoProjektion()
{
    // The last figure rests on the projected length: 5 + 2 * 10 = 25, where the true length of
    // 14.142 would give about 33.28.
    return SprachText("Bei projizierten Linienlasten wird der Gradient auf die" + CRLF +
                          "projizierte und nicht auf die reale Stablänge bezogen !" + CRLF + CRLF +
                          "Beispiel: Stab im Raum unter 45° mit L = 14,142 m" + CRLF +
                          "              projizierte Länge L.p = 10 m" + CRLF +
                          "              Last am Stabanfang p = 5 kN/m" + CRLF +
                          "              Gradient = 2 kN/m/m" + CRLF +
                          "              Last am Stabende = 5 + 2 * 10 m = 25 kN/m",
                      "For projected line-loads the gradient will be referred to" + CRLF +
                          "the projected length and not to the true beam-length !" + CRLF + CRLF +
                          "Example: Beam with 45° with L = 14.142 m" + CRLF +
                          "               projected length L.p = 10 m" + CRLF +
                          "               Load at beginning p = 5 kN/m" + CRLF +
                          "               Gradient = 2 kN/m/m" + CRLF +
                          "               Load at beams´s end = 5 + 2 * 10 m = 25 kN/m");
}

} // namespace rahmex
