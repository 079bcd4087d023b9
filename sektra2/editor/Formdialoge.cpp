/*
 * Checks the typed values of the rectangle and circle dialogs and builds the shape as a solid
 * polygon, a recess or a set of reinforcement bars. Both Anwenden functions take the same path:
 * check the text, compute the corners, try the shape on a copy of the section, ask about a zero
 * area, and only then take the undo step and change the editor's section. A refusal on the way
 * returns false before the section is touched. The Anbieten functions use the same corners to
 * propose values for a recess.
 */
#include "sektra2/editor/Formdialoge.h"

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/DoppeltesPolygon.h"
#include "sektra2/editor/Eingabetabellen.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <numbers>

namespace sektra2 {

namespace {

// Calling an empty std::function throws, so a hook that is not set is passed over.
void Aufruf(const std::function<void()>& f)
{
    if (f) f();
}

// A group number equal to the count is allowed and means a new group, which ErzeugeForm appends.
// With a count of 3, numbers 1 to 3 pass, 3 being the new one; 0 and 4 are refused.
std::vector<std::string> Grundpruefung(int matNr, Formmodus modus, int bewGr)
{
    std::vector<std::string> f;
    if (!IstMaterial(matNr)) f.push_back(KeinMaterialText());
    if (modus == Formmodus::Bewehrung && (bewGr < 1 || bewGr > BewGrListe.Count()))
        f.push_back(SprachText("Die Bewehrungsgruppe " + std::to_string(bewGr) + " gibt es nicht!",
                               "Reinforcement group " + std::to_string(bewGr) + " does not exist!"));
    return f;
}

bool FlaecheNullFrage(const std::string& zweiteZeile)
{
    return platform::MessageDlg(SprachText("Sie haben die Bewehrungsfläche zu Null gewählt !\r",
                                           "You have chosen the reinforcement area to be zero!\r") +
                                    zweiteZeile,
                                platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) == platform::mrYes;
}

// Appends the corners to q as points and, for a polygon, the polygon over them; sets the group.
void ErzeugeForm(QuerschnittsListen& q, const std::vector<YZ>& ecken, Formmodus modus, double flaeche, int bewGr,
                 int matNr)
{
    // Taken before the points are added, because the polygon is entered first and refers to points
    // that follow. With 10 points present and 4 corners, NrPkt[0] becomes 4 and NrPkt[1] to
    // NrPkt[4] become 10 to 13. The caller has to keep the corner count within MaxEcken.
    const int erster = q.Pkt.Count();
    if (modus != Formmodus::Bewehrung) {
        TGruppe& g = q.Gruppe.Add();
        g.MatNr = matNr;
        g.Polygonart = modus == Formmodus::Querschnitt ? Polygonarten::Voll : Polygonarten::Aussparung;
        g.Eps0 = VordehnungEps0;
        g.ky = VordehnungKy;
        g.kz = VordehnungKz;
        g.NrPkt[0] = static_cast<int>(ecken.size());
        for (std::size_t k = 0; k < ecken.size(); ++k) g.NrPkt[k + 1] = erster + static_cast<int>(k);
        g.Schliessen();
    }
    for (const YZ& e : ecken) {
        TPkt& p = q.Pkt.Add();
        p.yReal = e.y;
        p.zReal = e.z;
        p.yPix = PixelY(Ansicht, e.y);
        p.zPix = PixelZ(Ansicht, e.z);
        if (modus == Formmodus::Bewehrung) {
            p.Flaeche = flaeche;
            p.BewGr = bewGr;
        }
    }
    if (modus == Formmodus::Bewehrung) {
        // Makes the index used next valid when the number is that of the new group.
        if (bewGr == q.BewGr.Count()) q.BewGr.Add();
        TBewGr& g = q.BewGr[bewGr];
        // Material and prestrain belong to the group, so for an existing group they change for the
        // bars already in it too.
        g.MatNr = matNr;
        g.Eps0 = VordehnungEps0;
        g.ky = VordehnungKy;
        g.kz = VordehnungKz;
    }
}

// The faults the shape would add to the section (a duct over recesses, a recess outside, …), in
// the check's words.
std::vector<std::string> PruefeForm(const std::vector<YZ>& ecken, Formmodus modus, double flaeche, int bewGr, int matNr)
{
    QuerschnittsListen probe;
    KopiereEditorQuerschnitt(probe);
    // The same routine as for the real shape, so the check sees exactly what would be made; even a
    // new group is added to the copy only.
    ErzeugeForm(probe, ecken, modus, flaeche, bewGr, matNr);
    return NeueRechenmaengel(probe);
}

// The shape in the editor's section after one undo step.
void ErzeugeForm(const std::vector<YZ>& ecken, Formmodus modus, double flaeche, int bewGr, int matNr)
{
    // Has to come before the first change, so that the undo step holds the section without the
    // shape.
    QuerschnittGeaendert();
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    MaterialWahl = matNr;
    ErzeugeForm(EditorQuerschnitt, ecken, modus, flaeche, bewGr, matNr);
    // The pointer is taken only now, as the group may have been appended just before.
    if (modus == Formmodus::Bewehrung) AktBewGr = &BewGrListe[bewGr];
    else PruefeDoppeltesPolygon();
}

void Fertig()
{
    Aufruf(EditorHaken.NeuZeichnen);
    // EingabeMausHoch reads a tool that has left its second step as success.
    Werkzeug = Werkzeuge::Auswahl;
    Aufruf(EditorHaken.AuswahlWerkzeug);
}

} // namespace

// For example 1.234567 becomes 123456.7, then 123457, then 1.23457.
double AufFuenfStellen(double x) { return std::nearbyint(x * 100000.0) / 100000.0; }

// The order runs round the outline, so neighbours share an edge: (0, 0) and (2, 1) give (0, 0),
// (2, 0), (2, 1), (0, 1).
std::vector<YZ> RechteckEcken(double y1, double z1, double y2, double z2)
{
    return {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}};
}

std::vector<std::string> PruefeRechteck(const RechteckDialogEingabe& e)
{
    std::vector<std::string> f;
    PruefeZahl(f, "y1", e.Y1, false);
    PruefeZahl(f, "z1", e.Z1, false);
    PruefeZahl(f, "y2", e.Y2, false);
    PruefeZahl(f, "z2", e.Z2, false);
    for (std::string& g : Grundpruefung(e.MatNr, e.Modus, e.BewGr)) f.push_back(std::move(g));
    return f;
}

void RechteckAnbieten(RechteckDialogEingabe& e)
{
    if (e.Modus != Formmodus::Aussparung) return;
    const auto y1 = platform::LiesEingabeZahl(e.Y1), z1 = platform::LiesEingabeZahl(e.Z1);
    const auto y2 = platform::LiesEingabeZahl(e.Y2), z2 = platform::LiesEingabeZahl(e.Z2);
    // A field that holds no number yet ends the offer silently; the message is left to the check
    // on OK.
    if (!y1 || !z1 || !y2 || !z2) return;
    // Rounded as in RechteckAnwenden, so the offer is made for the corners that will be built.
    BieteAussparungswerteAn(RechteckEcken(AufFuenfStellen(*y1), AufFuenfStellen(*z1), AufFuenfStellen(*y2),
                                          AufFuenfStellen(*z2)),
                            e.MatNr, e.Gewaehlt);
}

bool RechteckAnwenden(const RechteckDialogEingabe& e)
{
    if (MeldeFehler(PruefeRechteck(e))) return false;
    const double y1 = AufFuenfStellen(TextZuZahl(e.Y1)), z1 = AufFuenfStellen(TextZuZahl(e.Z1));
    const double y2 = AufFuenfStellen(TextZuZahl(e.Y2)), z2 = AufFuenfStellen(TextZuZahl(e.Z2));
    const double a = AufFuenfStellen(TextZuZahl(e.QueFlaeche));
    const bool stab = e.Modus == Formmodus::Bewehrung;
    if (stab && a < 0.0)
        platform::MessageDlg(SprachText("Die Bewehrungsfläche ist kleiner Null !", "The reinforcement area is smaller zero !"),
                             platform::MsgTyp::Information, platform::Knopf::OK);
    // The exact comparison works because both sides are rounded: 1.000001 and 1.000004 both become
    // 1 and count as a zero edge.
    if (y1 == y2 || z1 == z2) {
        // From a mouse tool no message: the tool shows the dialog again.
        if (!e.VonMaus && Werkzeug == Werkzeuge::Auswahl)
            platform::Dialoge().MessageBox(
                SprachText("Ein Rechteck mit der Kantenlänge Null kann nicht erzeugt werden!",
                           "A rectangle with an edge length of zero cannot be created!"),
                SprachText("Abbruch: Rechteck erzeugen", "Cancel of creating rectangle"), platform::MB::ICONWARNING);
        return false;
    }
    const std::vector<YZ> ecken = RechteckEcken(y1, z1, y2, z2);
    // Tried before the question about the zero area, so that nobody confirms a shape that is then
    // refused.
    if (MeldeFehler(PruefeForm(ecken, e.Modus, a, e.BewGr, e.MatNr))) return false;
    if (stab && a == 0.0 &&
        !FlaecheNullFrage(SprachText("\nWollen Sie die Punkte trotzdem generieren?",
                                     "\nDo you want to generate the points anyway?")))
        return false;
    ErzeugeForm(ecken, e.Modus, a, e.BewGr, e.MatNr);
    Fertig();
    return true;
}

// A regular polygon with corner radius R has the area n·R²·sin(π/n)·cos(π/n); set equal to π·r²
// this gives R. For r = 1 and n = 4 it is √(π/2), about 1.2533. Needs n of at least 3, as the
// divisor vanishes for 1 and 2.
double KreisEckradius(double r, int n, bool flaechengleich)
{
    if (!flaechengleich) return r;
    const double w = std::numbers::pi / n;
    return r * std::sqrt(std::numbers::pi / (n * std::sin(w) * std::cos(w)));
}

// Starts one step on and ends at the full turn: n = 4, R = 1 about the origin gives (1, 0), (0,
// -1), (-1, 0), (0, 1).
std::vector<YZ> KreisEcken(double yc, double zc, double R, int n)
{
    std::vector<YZ> e;
    for (int i = 1; i <= n; ++i) {
        const double t = 2.0 * std::numbers::pi * i / n;
        e.push_back({yc + R * std::sin(t), zc + R * std::cos(t)});
    }
    return e;
}

namespace {

// Limits the value before the cast, since converting a double outside the range of int is
// undefined. "16.9" gives 16; infinity or NaN gives 1000000 and so fails as too many corners.
int LeseAnzahl(const std::string& t)
{
    const double n = std::trunc(TextZuZahl(t));
    if (!std::isfinite(n) || n > 1e6) return 1000000;
    if (n < -1e6) return -1000000;
    return static_cast<int>(n);
}

void KreisWarnung(const std::string& text, bool vonMaus)
{
    if (!vonMaus && Werkzeug == Werkzeuge::Auswahl)
        platform::Dialoge().MessageBox(text, "Abbruch: Kreis erzeugen", platform::MB::ICONWARNING);
}

} // namespace

std::vector<std::string> PruefeKreis(const KreisDialogEingabe& e)
{
    std::vector<std::string> f;
    PruefeZahl(f, "y", e.Y, false);
    PruefeZahl(f, "z", e.Z, false);
    PruefeZahl(f, "Radius", e.Radius, false);
    // Only a readable number is compared, so text that is no number is reported once, by
    // PruefeZahl. Zero passes here and is refused in KreisAnwenden.
    if (const auto r = platform::LiesEingabeZahl(e.Radius); r && *r < 0.0)
        f.push_back(SprachText("Radius: " + Getrimmt(e.Radius) + " ist kleiner als Null",
                               "Radius: " + Getrimmt(e.Radius) + " is less than zero"));
    for (std::string& g : Grundpruefung(e.MatNr, e.Modus, e.BewGr)) f.push_back(std::move(g));
    return f;
}

void KreisAnbieten(KreisDialogEingabe& e)
{
    if (e.Modus != Formmodus::Aussparung) return;
    const auto y = platform::LiesEingabeZahl(e.Y), z = platform::LiesEingabeZahl(e.Z);
    const auto r = platform::LiesEingabeZahl(e.Radius);
    const int n = LeseAnzahl(e.AnzPkt);
    // The count is tested before KreisEckradius divides by it.
    if (!y || !z || !r || *r <= 0.0 || n < 3 || n > MaxEcken) return;
    BieteAussparungswerteAn(KreisEcken(*y, *z, KreisEckradius(*r, n, e.Flaechengleich), n), e.MatNr, e.Gewaehlt);
}

bool KreisAnwenden(const KreisDialogEingabe& e)
{
    if (MeldeFehler(PruefeKreis(e))) return false;
    // The count is checked before anything is computed with it.
    const int n = LeseAnzahl(e.AnzPkt);
    if (n > MaxEcken) {
        KreisWarnung("Ein Querschnitt kann maximal aus 100 Punkte bestehen!", e.VonMaus);
        return false;
    }
    if (n < 3) {
        KreisWarnung("Ein Querschnitt muß mindestens aus 3 Punkte bestehen!", e.VonMaus);
        return false;
    }
    const double R = KreisEckradius(TextZuZahl(e.Radius), n, e.Flaechengleich);
    const double yc = TextZuZahl(e.Y), zc = TextZuZahl(e.Z), a = TextZuZahl(e.QueFlaeche);
    const bool stab = e.Modus == Formmodus::Bewehrung;
    if (stab && a < 0.0)
        platform::MessageDlg("Die Bewehrungsfläche ist kleiner Null !", platform::MsgTyp::Information, platform::Knopf::OK);
    // The factor for equal area is positive, so R is zero only for a zero radius. Unlike the
    // rectangle's corners, the values are not rounded here.
    if (R == 0.0) {
        KreisWarnung("Ein Kreis mit Radius Null kann nicht erzeugt werden!", e.VonMaus);
        return false;
    }
    const std::vector<YZ> ecken = KreisEcken(yc, zc, R, n);
    if (MeldeFehler(PruefeForm(ecken, e.Modus, a, e.BewGr, e.MatNr))) return false;
    if (stab && a == 0.0 &&
        platform::MessageDlg("Sie haben die Bewehrungsfläche zu Null gewählt !\rWollen Sie die Punkte trotzdem generieren?",
                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
        return false;
    ErzeugeForm(ecken, e.Modus, a, e.BewGr, e.MatNr);
    Fertig();
    return true;
}

// The text is cut to its decimals, so going there and back can change the last digit: a diameter
// of 0.12345679 has the radius 0.061728395, one decimal too long.
std::string DurchmesserAusRadius(const std::string& radius)
{
    return ZahlZuTextSprache(8, 1, 2.0 * TextZuZahl(radius));
}
std::string RadiusAusDurchmesser(const std::string& durchmesser)
{
    return ZahlZuTextSprache(8, 1, TextZuZahl(durchmesser) / 2.0);
}

} // namespace sektra2
