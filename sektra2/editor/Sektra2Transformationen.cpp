/*
 * Computes and applies moves, rotations and mirrorings of the selected points, and previews them.
 * Rotation and mirroring go through the working copies in PktListe2: entry k belongs to
 * SelPunkte[k], is worked out from the untouched point and is then either appended as a new point
 * or written back. The move dialog changes PktListe directly and uses PktListe2 only for its
 * preview. Each OK function first tests its input on a probe section, then records the undo step,
 * then changes the lists and finally resets selection and tool.
 */
#include "sektra2/editor/Sektra2Transformationen.h"

#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Zeichnung.h"
#include "platform/core/Dialoge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace sektra2 {

namespace {

constexpr double Grad = std::numbers::pi / 180.0;

// With a black pen NotMerge yields the inverted background, so drawing the same cross a second
// time restores the picture.
void Vorschaustift(platform::Canvas& c)
{
    c.SetzeStift(platform::Stift{platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::NotMerge});
}

void Normalstift(platform::Canvas& c)
{
    c.SetzeStift(platform::Stift{platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
}

// Moves working copy i to (y, z) and, with a canvas, erases its old cross and draws the new one.
void SetzeKopie(platform::Canvas* c, int i, YZ p)
{
    TPkt& k = PktListe2[i];
    // Erasing works only with the preview pen set and with yPix, zPix still at the place of the
    // last cross, hence before the new position is stored.
    if (c) ZeichneMarkierung(*c, k.yPix, k.zPix);
    k.yReal = p.y;
    k.zReal = p.z;
    k.yPix = PixelY(Ansicht, p.y);
    k.zPix = PixelZ(Ansicht, p.z);
    if (c) ZeichneMarkierung(*c, k.yPix, k.zPix);
}

// Sets working copy k to f(position of the k-th selected point). The input is the point in
// PktListe and not the last preview, so repeated calls do not add up. An invalid index is skipped
// without shifting the copies after it.
template <class F>
void JedeKopie(platform::Canvas* c, F&& f)
{
    if (c) Vorschaustift(*c);
    const int m = std::min(static_cast<int>(SelPunkte.size()), PktListe2.Count());
    for (int k = 0; k < m; ++k) {
        const int i = SelPunkte[static_cast<std::size_t>(k)];
        if (!PktListe.Gueltig(i)) continue;
        const TPkt& p = PktListe[i];
        SetzeKopie(c, k, f(YZ{p.yReal, p.zReal}));
    }
    if (c) Normalstift(*c);
}

// Joins the faults, one per line, into a single error box.
void Fehler(const std::vector<std::string>& f)
{
    std::string text;
    for (const auto& s : f) text += s + "\r\n";
    platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
}

// Appends one new point per working copy (its position and area, the group of its point).
void HaengeKopienAn(platform::Canvas* c)
{
    const int m = std::min(static_cast<int>(SelPunkte.size()), PktListe2.Count());
    for (int k = 0; k < m; ++k) {
        const TPkt& quelle = PktListe[SelPunkte[static_cast<std::size_t>(k)]];
        const TPkt& kopie = PktListe2[k];
        TPkt& p = PktListe.Add();
        p.yReal = kopie.yReal;
        p.zReal = kopie.zReal;
        // Area and group come from the selected point; the working copy supplies only the
        // position.
        p.Flaeche = quelle.Flaeche;
        p.BewGr = quelle.BewGr;
        p.yPix = PixelY(Ansicht, p.yReal);
        p.zPix = PixelZ(Ansicht, p.zReal);
        if (c) ZeichnePunkt(*c, PktListe.Count() - 1);
    }
}

// Every selected point takes the position of its working copy.
void UebernimmKopien()
{
    const int m = std::min(static_cast<int>(SelPunkte.size()), PktListe2.Count());
    for (int k = 0; k < m; ++k) {
        TPkt& p = PktListe[SelPunkte[static_cast<std::size_t>(k)]];
        p.yReal = PktListe2[k].yReal;
        p.zReal = PktListe2[k].zReal;
        p.yPix = PixelY(Ansicht, p.yReal);
        p.zPix = PixelZ(Ansicht, p.zReal);
    }
}

// Closing step of a change in place: the results no longer count as present and the view is
// redrawn.
void Ende()
{
    ErgebnisVorhanden = false;
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

void Beende()
{
    Werkzeug = Werkzeuge::Auswahl;
    if (EditorHaken.AuswahlWerkzeug) EditorHaken.AuswahlWerkzeug();
}

// PktListe2 := one working copy per selected point (the area of its point).
void FuelleArbeitskopien()
{
    ErzeugeHilfspunkte(static_cast<int>(SelPunkte.size()));
    for (int k = 0; k < static_cast<int>(SelPunkte.size()); ++k)
        if (PktListe.Gueltig(SelPunkte[static_cast<std::size_t>(k)]))
            PktListe2[k].Flaeche = PktListe[SelPunkte[static_cast<std::size_t>(k)]].Flaeche;
}

} // namespace

// With the centre at (0, 0) and theta = 90°, (1, 0) goes to (0, 1), so a positive angle turns the
// y axis towards the z axis.
YZ RotierePunkt(YZ p, double yc, double zc, double theta)
{
    const double c = std::cos(theta), s = std::sin(theta);
    return {yc + c * (p.y - yc) - s * (p.z - zc), zc + s * (p.y - yc) + c * (p.z - zc)};
}

YZ SpieglePunkt(YZ p, double ya, double za, double theta)
{
    const double s = std::sin(theta), c = std::cos(theta);
    // (h, g) is the point of the axis nearest to the origin; any point on the axis would serve as
    // the fixed point. Axis through (0, 1) with theta 0: h = 0, g = 1, and (2, 3) goes to (2, 1 −
    // 2) = (2, −1).
    const double h = ya * s * s - za * s * c;
    const double g = za * c * c - ya * s * c;
    const double c2 = std::cos(2.0 * theta), s2 = std::sin(2.0 * theta);
    return {h + c2 * (p.y - h) + s2 * (p.z - g), g + s2 * (p.y - h) - c2 * (p.z - g)};
}

void RotiereAuswahl(platform::Canvas* c, double yc, double zc, double theta)
{
    JedeKopie(c, [&](YZ p) { return RotierePunkt(p, yc, zc, theta); });
}

void SpiegleAuswahl(platform::Canvas* c, double ya, double za, double theta)
{
    JedeKopie(c, [&](YZ p) { return SpieglePunkt(p, ya, za, theta); });
}

void VerschiebeAuswahlVorschau(platform::Canvas& c, double dy, double dz)
{
    const int m = static_cast<int>(SelPunkte.size());
    // Also keeps the division by m below from a zero divisor.
    if (m == 0) return;
    Vorschaustift(c);
    // Only the copies that PktListe2 holds are walked.
    const int kopien = std::min(AnzahlKopien, PktListe2.Count() / m);
    for (int i = 0; i < kopien; ++i)
        for (int k = 0; k < m; ++k) {
            const int q = SelPunkte[static_cast<std::size_t>(k)];
            if (!PktListe.Gueltig(q)) continue;
            const TPkt& p = PktListe[q];
            // PktListe2 holds the copies in blocks of m: with m = 3, copy i = 1 of point k = 2 is
            // entry 5 and lies at P + 2·(dy, dz).
            SetzeKopie(&c, i * m + k, YZ{p.yReal + (i + 1) * dy, p.zReal + (i + 1) * dz});
        }
    Normalstift(c);
}

int LeseAnzahlKopien(const std::string& text)
{
    std::size_t a = text.find_first_not_of(' ');
    std::size_t b = text.find_last_not_of(' ');
    if (a == std::string::npos) return -1;
    const std::string t = text.substr(a, b - a + 1);
    char* ende = nullptr;
    const long n = std::strtol(t.c_str(), &ende, 10);
    // The whole text must be consumed, so "2.5" and "3x" give −1. The upper bound of 10000 also
    // catches numbers too large for strtol, which returns the limit of long for them.
    if (*ende != '\0' || n < 1 || n > 10000) return -1;
    return static_cast<int>(n);
}

namespace {

const std::string& AnzahlFehler()
{
    static const std::string de = "Die Anzahl der Kopien muss eine ganze Zahl ab 1 sein!";
    static const std::string en = "The number of copies must be a whole number of at least 1!";
    return SpracheEnglisch ? en : de;
}

} // namespace

namespace {

// What the section would hold after the points went to ziel(point, copy) that no analysis can
// calculate and it does not hold now.
std::vector<std::string> NachDerBewegung(int kopien, const std::function<YZ(YZ, int)>& ziel)
{
    // The move is carried out on a copy of the lists, so the edited section stays as it is
    // whatever the result.
    QuerschnittsListen probe;
    KopiereEditorQuerschnitt(probe);
    BewegeInProbe(probe, kopien, ziel);
    return NeueRechenmaengel(probe);
}

} // namespace

std::vector<std::string> PruefeSchieben(const SchiebenEingabe& e)
{
    std::vector<std::string> f;
    // The count field is read only when copying; a move in place passes 0 and an unreadable count
    // there does no harm.
    const int kopien = e.Kopieren ? LeseAnzahlKopien(e.AnzKopien) : 0;
    if (kopien < 0) {
        f.push_back(AnzahlFehler());
        return f;
    }
    const double dy = TextZuZahl(e.NachY) - TextZuZahl(e.VonY);
    const double dz = TextZuZahl(e.NachZ) - TextZuZahl(e.VonZ);
    return NachDerBewegung(kopien, [&](YZ p, int c) { return YZ{p.y + c * dy, p.z + c * dz}; });
}

std::vector<std::string> PruefeRotieren(const RotierenEingabe& e)
{
    std::vector<std::string> f;
    const int kopien = e.Kopieren ? LeseAnzahlKopien(e.AnzKopien) : 0;
    if (kopien < 0) {
        f.push_back(AnzahlFehler());
        return f;
    }
    const double yc = TextZuZahl(e.PktY), zc = TextZuZahl(e.PktZ), w = TextZuZahl(e.Winkel) * Grad;
    // Copy c is turned by c times the angle: 30° with three copies gives 30°, 60° and 90°.
    return NachDerBewegung(kopien, [&](YZ p, int c) { return RotierePunkt(p, yc, zc, c * w); });
}

std::vector<std::string> PruefeSpiegeln(const SpiegelnEingabe& e)
{
    const double ya = TextZuZahl(e.PktY), za = TextZuZahl(e.PktZ), w = TextZuZahl(e.Winkel) * Grad;
    // One copy at most, since mirroring twice about the same axis leads back to the start.
    return NachDerBewegung(e.Kopieren ? 1 : 0, [&](YZ p, int) { return SpieglePunkt(p, ya, za, w); });
}

bool SchiebeAuswahl(const SchiebenEingabe& e)
{
    // Tested before anything is recorded, so refused input leaves neither an undo step nor a
    // changed list.
    if (const auto f = PruefeSchieben(e); !f.empty()) {
        Fehler(f);
        return false;
    }
    QuerschnittGeaendert();
    ErgebnisAktuell = false;
    const double dy = TextZuZahl(e.NachY) - TextZuZahl(e.VonY);
    const double dz = TextZuZahl(e.NachZ) - TextZuZahl(e.VonZ);
    if (e.Kopieren) {
        // KopiereAuswahlPolygone takes no argument; the number of copies is set in this global
        // before the call and put back to 1 after it.
        AnzahlKopien = LeseAnzahlKopien(e.AnzKopien);
        // The outer loop runs over the copies, so the new points lie in blocks in selection order:
        // with m selected points, copy c of the k-th (k from 0) is at old count + (c − 1)·m + k.
        // DreheAuswahl builds the same order.
        for (int c = 1; c <= AnzahlKopien; ++c)
            for (int i : SelPunkte) {
                // Held by value, so the source does not depend on what Add does to the list.
                const TPkt q = PktListe[i];
                TPkt& p = PktListe.Add();
                p.yReal = q.yReal + c * dy;
                p.zReal = q.zReal + c * dz;
                p.Flaeche = q.Flaeche;
                p.BewGr = q.BewGr;
                p.yPix = PixelY(Ansicht, p.yReal);
                p.zPix = PixelZ(Ansicht, p.zReal);
            }
        KopiereAuswahlPolygone();
        AnzahlKopien = 1;
        if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    } else {
        for (int i : SelPunkte) {
            TPkt& p = PktListe[i];
            p.yReal += dy;
            p.zReal += dz;
            p.yPix = PixelY(Ansicht, p.yReal);
            p.zPix = PixelZ(Ansicht, p.zReal);
        }
        // Asked before Werkzeug is set back further down. The single-move tool gives up its point
        // and the polygon marks; otherwise the earlier selection returns.
        if (Werkzeug == Werkzeuge::PunkteSchieben + Werkzeuge::ZweiterSchritt) {
            SelPunkte.clear();
            for (auto& g : GruppenListe) g->QueMark = false;
        } else {
            SelPunkte = SelPunkteAlt;
        }
        Ende();
    }
    // The single-move tool goes back to its first step, ready for the next point; otherwise the
    // selection tool takes over.
    if (Werkzeug == Werkzeuge::PunkteSchieben + Werkzeuge::ZweiterSchritt)
        Werkzeug = Werkzeuge::PunkteSchieben;
    else
        Beende();
    return true;
}

bool DreheAuswahl(const RotierenEingabe& e)
{
    if (const auto f = PruefeRotieren(e); !f.empty()) {
        Fehler(f);
        return false;
    }
    QuerschnittGeaendert();
    ErgebnisAktuell = false;
    const double yc = TextZuZahl(e.PktY), zc = TextZuZahl(e.PktZ), w = TextZuZahl(e.Winkel) * Grad;
    // Needed before RotiereAuswahl, which handles no more points than PktListe2 has entries.
    FuelleArbeitskopien();
    if (e.Kopieren) {
        const int anzahl = LeseAnzahlKopien(e.AnzKopien);
        for (int c = 1; c <= anzahl; ++c) {
            // The same working copies are used for each angle: every pass overwrites them from the
            // original points and appends the result before the next one.
            RotiereAuswahl(nullptr, yc, zc, c * w);
            HaengeKopienAn(nullptr);
        }
        AnzahlKopien = anzahl;
        KopiereAuswahlPolygone();
        // Reset, so that the next move preview walks only the working copies that exist.
        AnzahlKopien = 1;
        if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    } else {
        RotiereAuswahl(nullptr, yc, zc, w);
        // Must come before SelPunkte is replaced, because working copy k is matched to its point
        // through SelPunkte[k].
        UebernimmKopien();
        SelPunkte = SelPunkteAlt;
        Ende();
    }
    Beende();
    return true;
}

bool SpiegleAuswahlOK(const SpiegelnEingabe& e)
{
    if (const auto f = PruefeSpiegeln(e); !f.empty()) {
        Fehler(f);
        return false;
    }
    QuerschnittGeaendert();
    ErgebnisAktuell = false;
    // Same sequence as in DreheAuswahl: fill the working copies, transform them, then append them
    // or write them back.
    FuelleArbeitskopien();
    SpiegleAuswahl(nullptr, TextZuZahl(e.PktY), TextZuZahl(e.PktZ), TextZuZahl(e.Winkel) * Grad);
    if (e.Kopieren) {
        AnzahlKopien = 1;
        HaengeKopienAn(nullptr);
        KopiereAuswahlPolygone();
        if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    } else {
        UebernimmKopien();
        SelPunkte = SelPunkteAlt;
        Ende();
    }
    Beende();
    return true;
}

} // namespace sektra2
