/*
 * Spreads a load given as a table of ordinates over the selected bars. The text lines become pairs
 * of coordinate z and load w, the table is closed with zero ordinates on both sides, and each
 * selected bar is then cut against the table's segments, which yields one linearly varying load
 * per segment it meets. z is y for horizontal load directions and x for the others. The cutting
 * relies on ascending z, which is established and checked beforehand; the diagram uses the same
 * table in the order it was entered.
 */
#include "rahmex/input/Linienlastassistent.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/Canvas.h"
#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/model/Eingabefelder.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/XYDiagramm.h"

namespace rahmex {

namespace {

constexpr std::string_view Zahlzeichen = "+,-.0123456789Ee";

// The coordinate of a point in the direction's axis.
double Koordinate(Lastrichtung r, double x, double y) { return IstHorizontal(r) ? y : x; }

void Fehler(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

} // namespace

std::vector<Ordinate> LiesOrdinaten(const std::vector<std::string>& zeilen)
{
    std::vector<Ordinate> t;
    for (const std::string& roh : zeilen) {
        std::string z = platform::Trimme(roh);
        // Characters that cannot be part of a number act as separators, be they tabs, semicolons
        // or units: "2; 12 kN" is read as z = 2 and w = 12. A line with a single number has no
        // blank left after trimming and is skipped.
        for (char& c : z)
            if (Zahlzeichen.find(c) == std::string_view::npos) c = ' ';
        z = platform::Trimme(z);
        const std::size_t blank = z.find(' ');
        if (z.empty() || blank == std::string::npos) continue;
        t.push_back({TextZuZahl(z.substr(0, blank)), TextZuZahl(platform::Trimme(z.substr(blank)))});
    }
    return t;
}

Stabbereich MarkierterBereich(Lastrichtung r)
{
    // Without a selected bar that has a valid node, the start values of the range are returned as
    // they are.
    Stabbereich b;
    for (const auto& s : StabListe) {
        if (!s->Selected) continue;
        for (int k : {s->KnA, s->KnE}) {
            if (!KnotenListe.Gueltig(k)) continue;
            const double z = Koordinate(r, KnotenListe[k].xReal, KnotenListe[k].yReal);
            b.amin = std::min(b.amin, z);
            b.bmax = std::max(b.bmax, z);
        }
    }
    return b;
}

// Puts a zero ordinate at each end of the table and another at least 1 beyond it, or at the edge
// of the range if that is further out. (2, 10), (5, 4) with the range 0 to 8 becomes (0, 0), (2,
// 0), (2, 10), (5, 4), (5, 0), (8, 0). The equal z values describe the jump of the load. A falling
// table is extended the other way round and reversed on request.
std::vector<Ordinate> ErweitereOrdinaten(const std::vector<Ordinate>& t, Stabbereich b, bool umkehren)
{
    if (t.empty()) return {};
    const double z0 = t.front().z, zi = t.back().z;
    std::vector<Ordinate> e;
    e.reserve(t.size() + 4);
    const bool steigend = zi >= z0;
    e.push_back({steigend ? std::min(z0 - 1.0, b.amin) : std::max(z0 + 1.0, b.bmax), 0.0});
    e.push_back({z0, 0.0});
    e.insert(e.end(), t.begin(), t.end());
    e.push_back({zi, 0.0});
    e.push_back({steigend ? std::max(zi + 1.0, b.bmax) : std::min(zi - 1.0, b.amin), 0.0});
    if (!steigend && umkehren) std::reverse(e.begin(), e.end());
    return e;
}

std::vector<TBelastung> SchneideOrdinaten(const std::vector<Ordinate>& t, const Stabstrecke& s, Lastrichtung r)
{
    std::vector<TBelastung> lasten;
    const double za = Koordinate(r, s.xa, s.ya), ze = Koordinate(r, s.xe, s.ye);
    // A bar at right angles to the axis covers no stretch of z and gets no load; this also keeps
    // the scale below from dividing by zero.
    if (za == ze) return lasten;
    // A bar parallel to the axis has its full length as projection and takes the global kind, an
    // inclined one the projected kind.
    const bool vertikal = s.xa == s.xe, horizontal = s.ya == s.ye;
    int typ = 0;
    if (IstHorizontal(r))
        typ = vertikal ? Lastart::LinienlastGlobalX : Lastart::LinienlastProjektionX;
    else
        typ = horizontal ? Lastart::LinienlastGlobalY : Lastart::LinienlastProjektionY;
    const bool negieren = r == Lastrichtung::VonLinks || r == Lastrichtung::VonUnten;
    // The length from the end nodes: the stored one of a bar without loads may be stale.
    const double laenge = std::hypot(s.xe - s.xa, s.ye - s.ya);
    // Bar length per unit of z: a bar from (0, 0) to (3, 4) has 5/3 for a load over x and 5/4 for
    // one over y.
    const double massstab = laenge / std::fabs(za - ze);
    const double lo = std::min(za, ze), hi = std::max(za, ze);
    for (std::size_t j = 0; j + 1 < t.size(); ++j) {
        const Ordinate a = t[j], b = t[j + 1];
        // Skips jumps, which would divide by zero in the slope, segments that lie beside the bar,
        // and those without load. The comparisons expect a.z < b.z, hence the ascending order of
        // t.
        if (a.z == b.z || b.z < lo || a.z > hi || (a.w == 0.0 && b.w == 0.0)) continue;
        // Per unit of z and deliberately not scaled, as projected kinds measure the gradient on
        // the projected length.
        const double steigung = (b.w - a.w) / (b.z - a.z);
        double start = 0.0, ende = -1.0;
        TBelastung l;
        l.Typ = typ;
        // Positions count from the bar's start node. With za = 0, ze = 4 and a segment (1, 10) to
        // (3, 20), the load starts at 1 with the value 10, rises by 5 per unit and ends at 3. An
        // end of −1 means up to the end of the bar.
        if (ze > za) {
            start = std::max(a.z - za, 0.0);
            l.Wert1 = Interpoliere(a.z, a.w, b.z, b.w, za + start);
            l.Wert2 = steigung;
            ende = b.z >= ze ? -1.0 : b.z - za;
            // The segment touches the bar in its end node alone, which would give a load of no
            // length.
            if (za + start == ze) continue;
        } else {
            // The bar runs against z, so the segment is entered at b and the slope changes sign:
            // with za = 4 and ze = 0 the same segment starts at 1 with 20, falls by 5 per unit and
            // ends at 3.
            start = std::max(za - b.z, 0.0);
            l.Wert1 = Interpoliere(a.z, a.w, b.z, b.w, za - start);
            l.Wert2 = -steigung;
            ende = a.z <= ze ? -1.0 : za - a.z;
            if (za - start == ze) continue;
        }
        // Here the segment touches the bar in its start node alone.
        if (ende == 0.0) continue;
        l.xAnfg = start * massstab;
        // The marker −1 must stay as it is; real ends are converted to lengths along the bar.
        l.xEnde = ende > 0.0 ? ende * massstab : ende;
        if (negieren) {
            l.Wert1 = -l.Wert1;
            l.Wert2 = -l.Wert2;
        }
        lasten.push_back(l);
    }
    return lasten;
}

bool ErzeugeVeraenderlicheLinienlasten(const LinienlastAssistentEingabe& e)
{
    if (!ZahlzeilenGueltig(e.Zeilen, 2)) return false;
    const std::vector<Ordinate> tabelle = LiesOrdinaten(e.Zeilen);
    if (tabelle.size() < 2) {
        Fehler(SprachText("Bitte geben Sie mindestens zwei Wertepaare an !", "Please enter at least 2 pair of variates !"));
        return false;
    }
    const std::vector<Ordinate> t = ErweitereOrdinaten(tabelle, MarkierterBereich(e.Richtung), true);
    // Falling tables were already turned round, so this finds those that change direction midway.
    // Equal neighbours pass, as they stand for jumps.
    for (std::size_t j = 1; j < t.size(); ++j)
        if (t[j].z < t[j - 1].z) {
            Fehler(SprachText("Kontrollieren Sie bitte die korrekten Tiefen z !", "Please check the correct depth z !"));
            return false;
        }
    if (const std::string lf = LastfallPruefen(e.LastfallEintrag); !lf.empty()) {
        Fehler(lf);
        return false;
    }
    // Everything that can refuse the input lies above, so a cancelled run leaves no undo step and
    // no partial loads.
    SystemGeaendert(SprachText("Assistent Linienlast", "Assistent line-load"));
    for (const auto& s : StabListe) {
        if (!s->Selected || !KnotenListe.Gueltig(s->KnA) || !KnotenListe.Gueltig(s->KnE)) continue;
        const TKnoten& a = KnotenListe[s->KnA];
        const TKnoten& b = KnotenListe[s->KnE];
        const std::vector<TBelastung> neu = SchneideOrdinaten(t, {a.xReal, a.yReal, b.xReal, b.yReal}, e.Richtung);
        // The stored length may be stale on a bar that had no loads, so it is renewed as soon as
        // the bar receives some.
        if (!neu.empty()) s->LGes = std::hypot(b.xReal - a.xReal, b.yReal - a.yReal);
        for (TBelastung l : neu) {
            // The list entry counts from 0, load cases from 1.
            l.Lastfall = e.LastfallEintrag + 1;
            s->Last1F.Add() = l;
        }
    }
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    return true;
}

std::string OrdinatenTitel(Lastrichtung r)
{
    if (IstHorizontal(r)) return SprachText("y [m] / Belastung [kN/m]", "y [m] / line-load [kN/m]");
    return SprachText("x [m] / Belastung [kN/m]", "x [m] / line-load [kN/m]");
}

void ZeichneOrdinaten(platform::Canvas& c, const std::vector<Ordinate>& punkte, Lastrichtung r, int breite, int hoehe)
{
    std::vector<double> z, w;
    for (const Ordinate& p : punkte) {
        z.push_back(p.z);
        w.push_back(p.w);
    }
    const std::string last = SprachText("Linienlast [kN/m]", "line load [kN/m]");
    const int n = static_cast<int>(punkte.size());
    const int stift = IntEinstellungen[EinstPos::Stiftbreite1];
    const auto farbe = static_cast<platform::Farbe>(IntEinstellungen[EinstPos::Stiftfarbe1]);
    // For horizontal loads z is a height, so the axes are exchanged and the load is drawn sideways
    // against y.
    if (IstHorizontal(r))
        ZeichneXYDiagramm(c, w.data(), z.data(), n, stift, farbe, hoehe, breite, 8, last, "y [m]", 0);
    else
        ZeichneXYDiagramm(c, z.data(), w.data(), n, stift, farbe, hoehe, breite, 8, "x [m]", last, 0);
    ZeichneRahmen(c, breite, hoehe, false);
}

void ZeichneOrdinatenDiagramm(platform::Canvas& c, const LinienlastAssistentEingabe& e, int breite, int hoehe)
{
    const std::vector<Ordinate> t = LiesOrdinaten(e.Zeilen);
    // With fewer than two pairs a single default point is passed, so that the diagram does not
    // receive an empty array.
    if (t.size() < 2)
        ZeichneOrdinaten(c, {Ordinate{}}, e.Richtung, breite, hoehe);
    else
        ZeichneOrdinaten(c, ErweitereOrdinaten(t, MarkierterBereich(e.Richtung), false), e.Richtung, breite, hoehe);
}

} // namespace rahmex
