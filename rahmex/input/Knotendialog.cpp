/*
 * Creates nodes with their supports, either one at a time from two coordinate texts or many from
 * table lines. Both paths turn the dialog's LagerEingabe into node values through SetzeLager and
 * look for a node at the same point with GleicherKnoten. They record the undo step before they
 * touch KnotenListe. They differ on a match: the single node asks first, the table overwrites at
 * once.
 */
#include "rahmex/input/Knotendialog.h"

#include <cctype>
#include <cmath>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Eingabefelder.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex {

KnotenMausEingabe KnotenMausFelder;

namespace {

constexpr double Nahe = 1e-6;

struct Richtung {
    const char* de;
    const char* en;
};
constexpr std::array<Richtung, 3> Warnungen{{
    {"Negative Steifigkeit in x-Richtung!", "Negative stiffness in x-direction!"},
    {"Negative Steifigkeit in y-Richtung!", "Negative stiffness in y-direction!"},
    {"Negative Steifigkeit bei Verdrehung!", "Negative stiffness for rotation!"},
}};

} // namespace

void SetzeLagertyp(LagerEingabe& l, int typ)
{
    l.Lagertyp = typ;
    if (typ == Lagerart::Benutzerdefiniert) return;
    const bool fest = typ == Lagerart::Fest || typ == Lagerart::Gelenkig;
    for (int r = 0; r < 3; ++r) {
        // Directions 0 and 1 are rigid for both supported types, and rotation just for Fest.
        // Gelenkig therefore gives "1E16", "1E16", "0".
        const bool f = fest && (r < 2 || typ == Lagerart::Fest);
        l.Fest[static_cast<std::size_t>(r)] = f;
        l.Steifigkeit[static_cast<std::size_t>(r)] = f ? "1E16" : "0";
    }
    l.Winkel = "0";
}

void SetzeFest(LagerEingabe& l, int richtung, bool fest)
{
    l.Fest[static_cast<std::size_t>(richtung)] = fest;
    l.Steifigkeit[static_cast<std::size_t>(richtung)] = fest ? "1E16" : "0";
}

// This is more than a query: it also resets the angle text when both displacements are rigid, so
// calling it can change the input.
bool WinkelFrei(LagerEingabe& l)
{
    if (l.Fest[0] && l.Fest[1]) {
        l.Winkel = "0";
        return false;
    }
    return true;
}

std::string SetzeLager(TKnoten& k, const LagerEingabe& l, bool tabelle)
{
    std::string warnung;
    k.Lagertyp = l.Lagertyp;
    std::array<int*, 3> t{&k.xT, &k.yT, &k.rT};
    std::array<double*, 3> s{&k.xS, &k.yS, &k.rS};
    for (std::size_t r = 0; r < 3; ++r) {
        // A ticked box overrules the text: the stiffness becomes Strafsteifigkeit whatever was
        // typed.
        if (l.Fest[r]) {
            *t[r] = Lagerwirkung::Starr;
            *s[r] = Strafsteifigkeit;
            continue;
        }
        double wert = TextZuZahl(l.Steifigkeit[r]);
        // The table makes -500 a spring of 500. On the single page -500 stays in the node, its
        // condition becomes Frei and a warning line is added.
        if (tabelle) wert = std::fabs(wert);
        *s[r] = wert;
        *t[r] = wert > 0.0 ? Lagerwirkung::Feder : Lagerwirkung::Frei;
        if (wert < 0.0) warnung += SprachText(Warnungen[r].de, Warnungen[r].en) + CRLF;
    }
    k.alpha = TextZuZahl(l.Winkel);
    return warnung;
}

// The limit lets a caller leave out a node it has just appended. The distance is tested per axis,
// so the match area is a square rather than a circle.
int GleicherKnoten(double x, double y, int anzahl)
{
    for (int i = 0; i < anzahl && i < KnotenListe.Count(); ++i)
        if (std::fabs(KnotenListe[i].xReal - x) < Nahe && std::fabs(KnotenListe[i].yReal - y) < Nahe) return i;
    return -1;
}

bool ErzeugeEinzelknoten(const std::string& x, const std::string& y, const LagerEingabe& lager)
{
    // The count before adding is also the position of the new node, which the search and the
    // deletion further down rely on.
    const int n = KnotenListe.Count();
    SystemGeaendert(SprachText("Knoten erzeugen (Nr. ", "Create node (No. ") + std::to_string(n) + ")");
    IntEinstellungen[EinstPos::Knotenkreuz] = 1;
    TKnoten& k = KnotenListe.Add();
    if (KnotenListe.Count() < 3) Fenster().AktualisiereAuswahlMenues();
    k.xReal = TextZuZahl(x);
    k.yReal = TextZuZahl(y);
    const std::string warnung = SetzeLager(k, lager, false);
    k.xPix = Ausschnitt.PixX(k.xReal);
    k.yPix = Ausschnitt.PixY(k.yReal);
    if (!warnung.empty()) platform::MessageDlg(warnung, platform::MsgTyp::Warnung, platform::Knopf::OK);
    // Searching just the first n nodes keeps the new node, at position n, from matching itself.
    const int gleich = GleicherKnoten(k.xReal, k.yReal, n);
    if (gleich >= 0) {
        const std::string frage =
            SprachText("Achtung, an diesem Punkt existiert bereits Knoten Nr. " + std::to_string(gleich) + CRLF +
                           "Sollen die Eigenschaften des vorhandenen Knotens durch" + CRLF +
                           "die Eigenschaften des neuen Knotens ersetzt werden?",
                       "Attention, at this coordinates another node still exists with node-No. " +
                           std::to_string(gleich) + CRLF + "Overwrite this node with the new properties?");
        // The copy has to come before the deletion, because k refers to the appended entry. That
        // entry is removed whether the answer is yes or no, so the count returns to n.
        if (platform::MessageDlg(frage, platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) == platform::mrYes)
            KnotenListe[gleich] = k;
        KnotenListe.Delete(n);
    }
    NeuZeichnen();
    return gleich < 0;
}

std::vector<std::array<double, 2>> LiesKnotenTabelle(const std::vector<std::string>& zeilen)
{
    std::vector<std::array<double, 2>> r;
    for (std::string z : zeilen) {
        // Characters that cannot belong to a number become blanks and so act as separators: "1,5;
        // 2,0" turns into "1,5  2,0" and yields 1.5 and 2.0. The cast to unsigned char is needed
        // because isdigit is undefined for negative values, which umlauts can give.
        for (char& c : z) {
            const bool bleibt = std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == ',' || c == '-' ||
                                c == '.' || c == 'E' || c == 'e';
            if (!bleibt) c = ' ';
        }
        z = platform::Trimme(z);
        if (z.empty()) continue;
        const std::size_t blank = z.find(' ');
        // A line with a single number leaves the x text empty and uses the number as y.
        const std::string x = blank == std::string::npos ? std::string() : z.substr(0, blank);
        const std::string y = blank == std::string::npos ? z : platform::Trimme(z.substr(blank + 1));
        r.push_back({TextZuZahl(x), TextZuZahl(y)});
    }
    return r;
}

bool ErzeugeKnotenAusTabelle(const std::vector<std::string>& zeilen, const LagerEingabe& lager)
{
    bool etwas = false;
    for (const std::string& z : zeilen)
        if (!platform::Trimme(z).empty()) etwas = true;
    if (!etwas) {
        platform::MessageDlg(SprachText("Keine Knoten definiert", "Definition for new nodes not found!"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // Both checks come before the undo step, so a rejected table leaves no trace in the model or
    // the undo list.
    if (!ZahlzeilenGueltig(zeilen, 2)) return false;
    SystemGeaendert(SprachText("Knoten mittels Liste erzeugen", "Create nodes with list"));
    IntEinstellungen[EinstPos::Knotenkreuz] = 1;
    for (const auto& p : LiesKnotenTabelle(zeilen)) {
        TKnoten neu;
        neu.xReal = p[0];
        neu.yReal = p[1];
        SetzeLager(neu, lager, true);
        // The new node is not in the list yet, so the whole list can be searched. Nodes from
        // earlier lines are included: if two lines name the same point, the later one replaces the
        // earlier.
        const int gleich = GleicherKnoten(neu.xReal, neu.yReal, KnotenListe.Count());
        if (gleich >= 0)
            KnotenListe[gleich] = neu;
        else
            KnotenListe.Add() = neu;
    }
    // The nodes were added without pixel positions, so these are computed for the whole window
    // once after the loop.
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    return true;
}

} // namespace rahmex
