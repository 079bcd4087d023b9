/*
 * Carries out the reinforcement design for the choices made in its dialog. BemessungVorbereiten
 * puts the groups in order, the load case lines and the start row fill the list, and
 * FuehreBemessungAus turns the choice into group numbers, designs each chosen load case and lets
 * the one with the largest steel area govern. The work runs through the global lists and result
 * values, so a snapshot is taken before the first load case and given back when no case governs or
 * the new areas are refused. Section areas change after that point.
 */
#include "sektra2/analyses/Bemessungsdialog.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Lastbezug.h"
#include "sektra2/editor/NumErgTexte.h"
#include "sektra2/engine/Bemessung.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IterationDehnungszustand.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sektra2 {

namespace {

std::string F(double x, int d) { return ZahlZuText(d, 0, x); }
std::string T(double x, int d) { return ZahlZuText(d, 1, x); }
std::string E(double x) { return ZahlZuText10Exp(x); }
std::string Strich(int n, char c = '-') { return std::string(static_cast<std::size_t>(n), c); }

void Fehler(const std::string& t) { platform::MessageDlg(t, platform::MsgTyp::Fehler, platform::Knopf::OK); }

// Compares with exact zero, so one small component is enough to make a load case count as loaded.
bool Leer(const TLast& l) { return l.N == 0.0 && l.My == 0.0 && l.Mz == 0.0; }

std::string Trim(std::string s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// A whole number as typed (blanks around allowed); false for anything else.
bool GanzeZahl(const std::string& text, int& wert)
{
    const std::string s = Trim(text);
    const char* a = s.data();
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over.
    if (!s.empty() && *a == '+') ++a;
    const auto [p, ec] = std::from_chars(a, s.data() + s.size(), wert);
    // The number must reach the end of the text: "3a" is refused, and so is a value too large for
    // int.
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Counts in PktListe itself and so does not depend on Anzahl, which is correct just after
// BemessungVorbereiten.
int Stabanzahl(int g)
{
    int n = 0;
    for (const auto& p : PktListe) n += p->BewGr == g ? 1 : 0;
    return n;
}

// At least two blanks when shorter than 6 characters, one when 5 characters long.
std::string Breite6(std::string s)
{
    // The loop adds two blanks at most: "3.14" becomes "  3.14", "12.57" becomes " 12.57", and
    // longer numbers stay as they are.
    for (int i = 0; i < 2 && s.size() < 6; ++i) s = " " + s;
    return s;
}

// The line brings its own line end, so the caller can append the result unchecked even when
// another reference kind yields an empty text.
std::string Bezugspunktzeile(const TLast& l)
{
    switch (l.BzgPkt) {
    case LastBezug::Polygone:
        return SprachText("   Bezugspunkt: Ideeller Schwerpunkt der Polygone",
                          "   Reference point: Ideal centre of gravity of polygons") + CRLF;
    case LastBezug::Ideell:
        return SprachText("   Bezugspunkt: Ideeller Schwerpunkt (Beton + Bewehrung)",
                          "   Reference point: Ideal centre of gravity of concrete + reinforcement") + CRLF;
    case LastBezug::Ursprung:
        return SprachText("   Bezugspunkt: Nullpunkt Koordinatensystem", "   Reference point: Origin of coordinate system") +
               CRLF;
    case LastBezug::Punkt:
        return SprachText("   Bezugspunkt: bei (y/z) = (", "   Reference point: at (y/z) = (") + F(l.BzgPkty, 3) + " / " +
               F(l.BzgPktz, 3) + ")" + CRLF;
    default: return {};
    }
}

std::string Legende()
{
    const std::string s = Strich(77) + CRLF;
    return SprachText("Legende der numerischen Ergebnisse:", "Caption of the numerical results:") + CRLF + s +
           SprachText("   alpha.0   = Winkel der Verkrümmungsrichtung", "   alpha.0   = angle of direction of curvature") + CRLF +
           SprachText("   y.0 / z.0 = Schnittpunkte der Dehnungsnulllinie mit den Koordinatenachsen",
                      "   y.0 / z.0 = intersection of strain-zero-line with coordinate axes") + CRLF +
           SprachText("   eps.0     = Dehnung im Koordinatenursprung", "   eps.0     = strain at origin of coordinate system") +
           CRLF +
           SprachText("   deps/dy, deps/dz = Verkrümmung in y- und in z-Richtung",
                      "   deps/dy, deps/dz = curvature in y- and in z-direction") + CRLF +
           SprachText("   eps.2b    = Betondehnung auf der Druckseite", "   eps.2b    = strain of concrete at compression side") +
           CRLF +
           SprachText("   eps.1b    = Betondehnung auf der Zugseite", "   eps.1b    = strain of concrete at tension side") + CRLF +
           SprachText("   eps.1s    = Stahldehnung auf der Zugseite", "   eps.1s    = strain of steel at tension side") + CRLF + s;
}

// The result state that a design without a governing load case gives back.
struct Zustand {
    // The member initialisers read the globals, so creating the object takes the snapshot. AktLast
    // is kept as a pointer; the load case behind it is not copied.
    std::array<std::array<double, 4>, 7> Werte = ErgebnisWerte;
    double Gamma = Sicherheitsfaktor, BY = BezugspunktY, BZ = BezugspunktZ;
    TLast* Last = AktLast;
    // AktLastfallNr, the zero line and the result flags are not part of the snapshot, because
    // FuehreBemessungAus sets them after its last call of Zurueck.
    void Zurueck() const
    {
        ErgebnisWerte = Werte;
        Sicherheitsfaktor = Gamma;
        BezugspunktY = BY;
        BezugspunktZ = BZ;
        AktLast = Last;
    }
};

} // namespace

// Recounts the points of each group, then deletes groups without points from the end of the list.
// Groups 0 and 1 stay in any case, and so does an empty group with a filled one behind it:
// deleting it would shift the numbers that the points hold in BewGr.
void BemessungVorbereiten()
{
    for (int g = 0; g < BewGrListe.Count(); ++g) BewGrListe[g].Anzahl = 0;
    for (const auto& p : PktListe)
        if (TBewGr* g = BewGrListe.Zeiger(p->BewGr)) ++g->Anzahl;
    while (BewGrListe.Count() > 2 && BewGrListe[BewGrListe.Count() - 1].Anzahl == 0) BewGrListe.Delete(BewGrListe.Count() - 1);
}

std::vector<std::string> BemessungLastfallZeilen()
{
    std::vector<std::string> z;
    for (int k = 1; k <= LastListe.Count(); ++k) {
        const TLast& l = LastListe[k - 1];
        // The star goes by address, so two load cases with equal forces are still told apart. The
        // printed number k counts from 1, the list from 0.
        std::string s = (&l == AktLast ? "*" : " ") + IntZuTextBreite(k, 3);
        if (!Leer(l)) s += "  " + T(l.N, 1) + "/" + F(l.My, 1) + "/" + F(l.Mz, 1);
        else s += SprachText("  leer", "  empty");
        z.push_back(s);
    }
    return z;
}

int BemessungStartzeile()
{
    // A pointer that is not in LastListe is treated like no current load case: the first row is
    // chosen.
    const int i = AktLast ? LastListe.IndexOf(AktLast) : -1;
    return i < 0 ? 0 : i;
}

// Takes the leading number off Text and returns it, then drops everything up to the next digit or
// minus sign. "3, 5-7" returns 3 and leaves "5-7". Without a leading digit the result is 0, which
// is no designable group.
int LeseGruppennummer(std::string& Text)
{
    Text = Trim(Text) + " ";
    std::size_t n = 0;
    while (n < Text.size() && std::isdigit(static_cast<unsigned char>(Text[n]))) ++n;
    int wert = 0;
    // A number too large for int leaves wert at 0, but its digits are still removed below, so the
    // caller's loop moves on.
    if (n > 0) std::from_chars(Text.data(), Text.data() + n, wert);
    Text.erase(0, n);
    // Stopping at the minus sign lets the caller recognise a range.
    std::size_t a = 0;
    while (a < Text.size() && !std::isdigit(static_cast<unsigned char>(Text[a])) && Text[a] != '-') ++a;
    Text = Trim(Text.substr(a));
    return wert;
}

// Reads a list such as "1, 3-5" into ascending group numbers without duplicates. c is the number
// of groups, so with c = 5 this example gives 1, 3 and 4; group 0 is never returned.
std::vector<int> GruppenAusListe(const std::string& text, int c)
{
    std::vector<bool> markiert(static_cast<std::size_t>(std::max(c, 1)), false);
    std::string rest = Trim(text);
    while (!rest.empty()) {
        const std::size_t vorher = rest.size();
        const int a = LeseGruppennummer(rest);
        // A single number is a range of length one. In "-3" the start reads as 0, so groups 1 to 3
        // are marked.
        int b = a;
        if (!rest.empty() && rest[0] == '-') {
            rest.erase(0, 1);
            b = LeseGruppennummer(rest);
        }
        // Both ends are clipped to 1 and c - 1, which keeps the index inside markiert; a reversed
        // range such as "7-5" marks nothing.
        for (int g = std::max(1, a); g <= std::min(c - 1, b); ++g) markiert[static_cast<std::size_t>(g)] = true;
        // Ends the loop when a pass has taken nothing off the text, so that it cannot run forever.
        if (rest.size() >= vorher) break;
    }
    std::vector<int> l;
    for (int g = 1; g < c; ++g)
        if (markiert[static_cast<std::size_t>(g)]) l.push_back(g);
    return l;
}

BemessungsAusgang FuehreBemessungAus(const BemessungsEingabe& e, BemessungsBericht* bericht)
{
    // Group 0 counts here but takes no part in the design: the usable numbers are 1 to c - 1.
    const int c = BewGrListe.Count();
    std::vector<int> gruppen;
    using Wahl = BemessungsEingabe::Gruppenwahl;
    if (e.Wahl == Wahl::Alle) {
        if (c <= 1) {
            Fehler(SprachText("Keine zu bemessende Bewehrungsgruppe vorhanden!", "No Reinforcement group available"));
            return BemessungsAusgang::Geschlossen;
        }
        for (int g = 1; g < c; ++g) gruppen.push_back(g);
    } else if (e.Wahl == Wahl::VonBis) {
        int von = 0, bis = 0;
        const bool zahlen = GanzeZahl(e.Von, von) && GanzeZahl(e.Bis, bis);
        // The upper end is clipped before the check. With c = 5, "3" to "9" becomes 3 to 4, while
        // "5" to "9" ends up as 5 to 4 and is refused.
        bis = std::min(bis, c - 1);
        if (!zahlen || bis < von || von < 1) {
            Fehler(SprachText("Nummern der Bewehrungsgruppen stimmen nicht!", "Reinforcement group numbers are incorrect!"));
            return BemessungsAusgang::EingabeFalsch;
        }
        int punkte = 0;
        for (int g = von; g <= bis; ++g) punkte += Stabanzahl(g);
        // One point in the whole range is enough, so empty groups inside it stay selected; the
        // typed list below drops them one by one.
        if (punkte == 0) {
            Fehler(von == bis ? SprachText("Ausgewählte Bewehrungsgruppe enthält keine Punkte!",
                                           "Selected reinforcement group does not contain any points!")
                              : SprachText("Ausgewählte Bewehrungsgruppen enthalten keine Punkte!",
                                           "Selected reinforcement groups do not contain any points!"));
            return BemessungsAusgang::EingabeFalsch;
        }
        for (int g = von; g <= bis; ++g) gruppen.push_back(g);
    } else {
        for (int g : GruppenAusListe(e.Gruppen, c))
            if (Stabanzahl(g) > 0) gruppen.push_back(g);
        if (gruppen.empty()) {
            Fehler(SprachText("Ausgewählte Bewehrungsgruppen enthalten keine Punkte !",
                              "Selected reinforcement groups do not contain any points!"));
            return BemessungsAusgang::EingabeFalsch;
        }
    }
    // One flag per point, set when its group is designed. The flags later index the trial copy and
    // RPktF as well, so these lists must hold the points in the order of PktListe.
    std::vector<char> flagge(static_cast<std::size_t>(PktListe.Count()), 0);
    for (int i = 0; i < PktListe.Count(); ++i)
        flagge[static_cast<std::size_t>(i)] =
            std::find(gruppen.begin(), gruppen.end(), PktListe[i].BewGr) != gruppen.end() ? 1 : 0;

    // Load case numbers count from 1. Numbers outside the list and empty load cases are dropped
    // without a message; an error follows if none is left.
    std::vector<int> lastfaelle;
    for (int k : e.Lastfaelle)
        if (LastListe.Gueltig(k - 1) && !Leer(LastListe[k - 1])) lastfaelle.push_back(k);
    const int W = static_cast<int>(lastfaelle.size());
    std::string nummern;
    for (int g : gruppen) nummern += (nummern.empty() ? "" : ", ") + std::to_string(g);
    if (W < 1) {
        Fehler(SprachText("Es wurde ein leerer Lastfall ausgewählt !", "The chosen load case is empty !"));
        return BemessungsAusgang::Geschlossen;
    }

    // Must stand before the loop, which overwrites AktLast, the result values and the safety
    // factor for every load case.
    const Zustand vorher;
    const int anzahl = static_cast<int>(gruppen.size());
    std::string bloecke;
    double groesste = 0.0, faktorK = 0.0;
    int K = 0;
    for (int k : lastfaelle) {
        // Set before LastAufUrsprung, which gets no argument and has to find its load case through
        // the globals.
        AktLast = &LastListe[k - 1];
        const TLast& l = *AktLast;
        bloecke += SprachText("* Lastfall ", "* Loadcase ") + std::to_string(k) + " *" + CRLF + Strich(77) + CRLF;
        bloecke += "   N.x = " + F(l.N, 3) + " kN / M.y = " + F(l.My, 3) + " kNm / M.z = " + F(l.Mz, 3) + " kNm" + CRLF;
        bloecke += Bezugspunktzeile(l) + "   " + Strich(74) + CRLF;
        LastAufUrsprung();
        TRechenwerte w = ErgebnisAlsRechenwerte();
        double faktor = 0.0;
        const bool ok = Bemesse(w, faktor, Sicherheitsfaktor, anzahl, gruppen);
        // Written back before ok is tested; the result lines below read ErgebnisWerte, not w.
        SetzeErgebnisWerte(w);
        if (!ok) {
            bloecke += SprachText("Abbruch der Iteration, Bemessung war nicht erfolgreich !",
                                  "Iteration is canceled, the design was not successful") + CRLF + CRLF;
            // A failed load case keeps its message in the listing but cannot govern, since the
            // area comparison is skipped.
            continue;
        }
        const double gamma = Sicherheitsfaktor;
        const std::string mengen = SprachText("   Damit ergeben sich folgende Bewehrungsmengen:",
                                              "   This leads to following amounts of reinforcement:") + CRLF;
        // The safety factor picks the wording: within 0.0001 of 1 the reinforcement fits the load,
        // 1.25 means that the minimum reinforcement governs, and 0.87 that even the maximum is not
        // enough.
        if (std::abs(gamma - 1.0) <= 1e-4)
            bloecke += SprachText("   Die Bemessung ergibt folgende Bewehrungsmengen:",
                                  "   The design results in the following amounts of reinforcement:") + CRLF;
        else if (gamma > 1.0001)
            bloecke += SprachText("   Die gewählte Mindestbewehrung ist maßgebend !",
                                  "   The chosen minimum reinforcement is determining !") + CRLF +
                       SprachText("   Die Sicherheit beträgt dafür  gamma = ", "   The resulting safety factor is  gamma = ") +
                       F(gamma, 4) + "." + CRLF + mengen;
        else
            bloecke += SprachText("   Tragfähigkeit ist selbst für das gewählte maximale Bewehrungsverhältnis nicht gegeben!",
                                  "   Bearing capacity is not fulfilled for the maximum amount of reinforcement !") + CRLF +
                       SprachText("   Die Sicherheit beträgt nur  gamma =", "   The resulting safety factor is  gamma =") +
                       F(gamma, 4) + "." + CRLF + mengen;
        double summe = 0.0;
        bool beton = false;
        for (int g = 1; g < c; ++g) {
            // Points of designed groups count with the factor of this load case, the others with
            // their present area. Four designed bars of 3.00 cm² at factor 1.5 give 18.00 cm².
            double a = 0.0;
            for (int i = 0; i < PktListe.Count(); ++i)
                if (PktListe[i].BewGr == g) a += (flagge[static_cast<std::size_t>(i)] ? faktor : 1.0) * PktListe[i].Flaeche;
            if (a == 0.0) continue;
            const TMaterial* m = BaustoffListe.Zeiger(BewGrListe[g].MatNr);
            // A group whose material is not found is counted as steel and printed without a name.
            const bool istBeton = m && m->Beton;
            bloecke += (istBeton ? SprachText("    * Gruppe ", "    * Group ") : SprachText("      Gruppe ", "      Group ")) +
                       std::to_string(g) + ":  A.s =" + Breite6(T(a, 2)) + " cm²   (" + (m ? m->Name : std::string()) + ")" + CRLF;
            // Concrete points just trigger the footnote; they stay out of summe and so have no
            // influence on which load case governs.
            if (istBeton) beton = true;
            else summe += a;
        }
        // With c = 2 there is a single group besides group 0, and a total would repeat its line.
        if (c > 2) {
            bloecke += "      " + Strich(26) + CRLF + SprachText("      Gesamt     A.s =", "      Total      A.s =") +
                       Breite6(F(summe, 2)) + " cm²" + CRLF;
            if (beton)
                bloecke += SprachText("    * Punkte aus Beton werden bei Summation nicht berücksichtigt.",
                                      "    * Points with concrete material are not considered for summation.") + CRLF;
        }
        // The comparison is strict: of two equal sums the load case that comes first governs, and
        // a sum of 0 never does, which leaves K at 0.
        if (summe > groesste) {
            groesste = summe;
            K = k;
            faktorK = faktor;
        }
        // Has to run before the forces are printed, because the text names BezugspunktY and
        // BezugspunktZ as the point they are related to.
        ResultanteAufBezugspunkt();
        const auto& r2 = ErgebnisWerte[2];
        const auto& r5 = ErgebnisWerte[5];
        const auto& r6 = ErgebnisWerte[6];
        bloecke += "   " + Strich(74) + CRLF +
                   SprachText("   Numerische Ergebnisse (Dehnungszustand):",
                              "   Numerical results (stress and strain-distribution):") + CRLF;
        bloecke += "      N        = " + E(r2[1]) + "    M.y      = " + E(r2[2]) + "    M.z      = " + E(r2[3]) + CRLF;
        bloecke += SprachText("      Schnittgrößen sind auf den Punkt (", "      Forces related to point (") +
                   F(BezugspunktY, 4) + "/" + F(BezugspunktZ, 4) + SprachText(") bezogen.", ")") + CRLF;
        bloecke += NulllinienZeile("      ", true) + CRLF;
        bloecke += "      eps.0    = " + E(r5[1]) + "    deps/dy  = " + E(r5[2]) + "    deps/dz  = " + E(r5[3]) + CRLF;
        bloecke += "      eps.2b   = " + E(r6[1]) + "    eps.1b   = " + E(r6[2]) + "    eps.1s   = " + E(r6[3]) + CRLF;
        bloecke += Strich(77) + CRLF + CRLF + CRLF;
    }

    std::string text = SprachText("Bemessung des Querschnitts für die Bewehrungsgruppen: ",
                                  "Design of cross section for following reinforcement groups: ") + nummern + CRLF;
    if (K > 0) {
        if (W > 1) {
            text += SprachText("Maßgebender Lastfall mit der größten Bewehrungsmenge:",
                               "Determining load case with highest amount of reinforcement:") + CRLF;
            const std::string kopf = SprachText("* Lastfall ", "* Loadcase ") + std::to_string(K) + " *";
            const auto p = bloecke.find(kopf + CRLF);
            // The addition goes between the heading and its line break, so the line reads "*
            // Loadcase 2 * determining loadcase *".
            if (p != std::string::npos)
                bloecke.insert(p + kopf.size(), SprachText(" maßgebender Lastfall *", " determining loadcase *"));
        }
        text += SprachText("   Lastfall ", "   Loadcase ") + std::to_string(K) + SprachText(":   A.s.ges = ", ":   A.s.tot = ") +
                T(groesste, 2) + " cm²" + CRLF + CRLF;
    }
    text += bloecke + Legende();
    const Zweisprachig titel{"Bemessung", "Design of Reinforcement"};
    // Filled before the outcome is decided, so the caller gets the listing even when no load case
    // governs; K and the factor are then 0. The early returns above leave bericht untouched.
    if (bericht) *bericht = {titel.Text(), text, faktorK, K};

    if (K == 0) {
        // No load case governs: nothing is applied.
        vorher.Zurueck();
        Fehler(SprachText("Kein Lastfall ist maßgebend: keine Bemessung war erfolgreich oder keine Bewehrung ist nötig. "
                          "Der Querschnitt bleibt unverändert.",
                          "No load case is determining: no design was successful or no reinforcement is needed. "
                          "The cross section stays unchanged."));
        // The listing is still offered here, as it shows for each load case how its design ended.
        if (e.NumErg) Textausgabe().ShowNewText(titel, text);
        return BemessungsAusgang::OhneMassgebenden;
    }

    if (e.FlaecheAendern) {
        // The areas taken over, tried on a copy: recesses of a designed group grown beyond their
        // polygon, a bar beyond the bound are refused; the dialog stays open.
        QuerschnittsListen probe;
        KopiereEditorQuerschnitt(probe);
        // Same flags and same factor as in the real change below, so the check sees exactly the
        // areas that would be taken over.
        for (int i = 0; i < probe.Pkt.Count(); ++i)
            if (flagge[static_cast<std::size_t>(i)]) probe.Pkt[i].Flaeche *= faktorK;
        // PktListe has not been changed yet, so a refusal needs no more than the snapshot to undo
        // the design.
        if (MeldeFehler(NeueRechenmaengel(probe))) {
            vorher.Zurueck();
            return BemessungsAusgang::EingabeFalsch;
        }
    }
    // From here on nothing is taken back: both calls of Zurueck lie above.
    QuerschnittGeaendert();
    if (e.FlaecheAendern)
        for (int i = 0; i < PktListe.Count(); ++i)
            if (flagge[static_cast<std::size_t>(i)]) PktListe[i].Flaeche *= faktorK;
    // The factor goes straight into the areas of RPktF, and BemFaktor is set to 1. This happens
    // even without FlaecheAendern, when the areas in PktListe keep their values.
    for (int g = 1; g < RBewGrF.Count(); ++g) RBewGrF[g].BemFaktor = 1.0;
    // Bounded by both lists, because flagge has one entry per point of PktListe.
    for (int i = 0; i < RPktF.Count() && i < PktListe.Count(); ++i)
        if (flagge[static_cast<std::size_t>(i)]) RPktF[i].Flaeche *= faktorK;

    // After the loop AktLast still points to the last load case designed, not to the governing
    // one. AktLastfallNr counts from 0: K = 3 gives 2.
    AktLast = &LastListe[K - 1];
    AktLastfallNr = K - 1;
    const TLast& l = *AktLast;
    std::string info = (W > 1 ? SprachText("Maßgebender ", "Determining ") : std::string()) +
                       SprachText("Lastfall ", "Loadcase ") + std::to_string(K) + CRLF + "N.x = " + F(l.N, 3) +
                       " kN / M.y = " + F(l.My, 3) + " kNm / M.z = " + F(l.Mz, 3) + " kNm" + CRLF + CRLF;
    // A factor of exactly 1 is worded as an increase. German needs its verb after the number, so
    // the closing words are empty in English.
    info += (faktorK >= 1.0 ? SprachText("Die Bewehrung muss für diese Belastung mit dem Faktor",
                                         "The reinforcement has to be increased for this load with a factor of")
                            : SprachText("Die Bewehrung kann für diese Belastung mit dem Faktor",
                                         "The reinforcement can be reduced for this load with a factor of")) +
            CRLF + CRLF + std::string(10, ' ') + E(faktorK) + CRLF + CRLF +
            (faktorK >= 1.0 ? SprachText("erhöht werden.", "") : SprachText("reduziert werden.", "")) + CRLF;
    if (e.FlaecheAendern)
        info += SprachText("Die Bewehrungsfläche wird automatisch angepasst.", "The reinforcement area is adjusted automatically.");
    platform::MessageDlg(info, platform::MsgTyp::Information, platform::Knopf::OK);

    // ErgebnisWerte still holds the state of the last load case in the loop. The strain state is
    // therefore iterated again for the governing one, in the same order: load to the origin,
    // iteration, write back, resultants to the reference point.
    LastAufUrsprung();
    TRechenwerte w = ErgebnisAlsRechenwerte();
    const bool ok = IteriereDehnungszustand(w);
    SetzeErgebnisWerte(w);
    ResultanteAufBezugspunkt();
    // Read after the new state has been written back; earlier the values would belong to another
    // load case.
    NulllinieY0 = ErgebnisWerte[4][2];
    NulllinieZ0 = ErgebnisWerte[4][3];
    if (ok) {
        ErgebnisAktuell = true;
        ErgebnisVorhanden = true;
        ErgebnisArt = ErgebnisArten::Bemessung;
        if (EditorHaken.NumErgText) EditorHaken.NumErgText(InBeidenSprachen([&] { return Ergebnis04Text(faktorK); }));
    } else {
        // A strain state that did not converge is not shown as the result.
        ErgebnisAktuell = false;
        ErgebnisVorhanden = false;
        if (EditorHaken.NumErgSchliessen) EditorHaken.NumErgSchliessen();
        Fehler(SprachText("Der Dehnungszustand des bemessenen Querschnitts war nicht konvergent; es wird kein Ergebnis angezeigt.",
                          "The strain distribution of the designed cross section did not converge; no result is shown."));
    }
    // Redrawn with or without convergence, since the current load case has changed and the areas
    // may have too. The outcome is Bemessen in both cases.
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    if (e.NumErg) Textausgabe().ShowNewText(titel, text);
    return BemessungsAusgang::Bemessen;
}

} // namespace sektra2
