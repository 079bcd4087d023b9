/*
 * Builds a column section from the dialog's input and either loads it with the column moments or
 * designs its reinforcement. Both entry points calculate the column values first, refuse
 * unsuitable input, and only then rebuild the global point, group and load lists. The design is a
 * loop, because the moments depend on K2 while K2 depends on the steel area the design returns.
 * Results travel two ways: through the editor's globals, such as the current load case and the
 * result rows, and through the report and label texts in the caller's result.
 */
#include "sektra2/analyses/Stuetzenbemessung.h"

#include "sektra2/analyses/BaustoffeMSV.h"
#include "sektra2/analyses/Stuetzenquerschnitt.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Lastbezug.h"
#include "sektra2/editor/NumErgTexte.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Bemessung.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace sektra2 {

using platform::CRLF;

namespace {

const std::string& NL = CRLF;
std::string F(double x, int d) { return ZahlZuText(d, 0, x); }
std::string T(double x, int d) { return ZahlZuText(d, 1, x); }

// False for the editor's own section, whatever the two bar switches hold.
bool MitStaeben(const ModellstuetzenEingabe& e)
{
    return (e.Form == MSVForm::Rechteck && e.RechteckStaebe) || (e.Form == MSVForm::Kreis && e.KreisStaebe);
}
// Any form but the circle yields the rectangle's count, so the number means something only where
// MitStaeben is true.
int Stabzahl(const ModellstuetzenEingabe& e) { return e.Form == MSVForm::Kreis ? e.KreisAnzahl : e.RechteckAnzahl; }

// Steps 2 to 6 of both buttons: the section and its materials (not for the editor's section).
void BaueQuerschnitt(const ModellstuetzenEingabe& e, const MSVBaustoffe& b)
{
    if (e.Form != MSVForm::Sektra2) {
        PktListe.Clear();
        GruppenListe.Clear();
        // These pointers and the selection refer to entries of the lists just cleared and must not
        // outlive them.
        AktPkt = nullptr;
        AktGruppe = nullptr;
        SelPunkte.clear();
        if (e.Form == MSVForm::Rechteck) {
            // Adding 1 to a smeared arrangement selects its variant with single bars, so the
            // constants have to keep each such pair adjacent.
            const int anordnung = (e.R4 ? R4Verschmiert : R2Verschmiert) + (e.RechteckStaebe ? 1 : 0);
            ErzeugeStuetzenQuerschnitt(anordnung, e.RechteckAnzahl, TextZuZahl(e.Breite), TextZuZahl(e.Hoehe),
                                       TextZuZahl(e.D12), TextZuZahl(e.DBu), std::abs(TextZuZahl(e.RDi)));
        } else {
            // Smeared reinforcement of a circle is passed on as 32 points instead of a bar count.
            ErzeugeKreisQuerschnitt(e.KreisStaebe ? e.KreisAnzahl : 32, std::abs(TextZuZahl(e.DA)),
                                    std::abs(TextZuZahl(e.DI)), TextZuZahl(e.D12K), TextZuZahl(e.DBuK));
        }
        ErzeugeStuetzenBaustoffe(e, b);
    }
    // From here on the steps apply to the editor's own section too.
    PolygoneOrientieren();
    if (LastListe.Leer()) LastListe.Add();
    // Both callers write their forces through AktLast, so it must point into the list; a missing
    // or stale pointer falls back to the first load case.
    if (!AktLast || LastListe.IndexOf(AktLast) < 0) AktLast = &LastListe[0];
    AktLastfallNr = LastListe.IndexOf(AktLast);
}

// Every refusal of the input, one a line; empty when the section can be built.
std::string Eingabefehler(const ModellstuetzenEingabe& e)
{
    std::string f = PruefeStabanzahl(e);
    if (const std::string a = PruefeAussparung(e); !a.empty()) f += (f.empty() ? "" : NL) + a;
    return f;
}

// A bound for the screen, cut down to 0.01 mm so that the value shown is taken.
std::string Schranke(double wert) { return ZahlZuTextSprache(5, 1, std::floor(wert * 1e5 + 1e-6) / 1e5); }
std::string Laenge(double wert) { return ZahlZuTextSprache(5, 1, wert); }

// The second-order part is added to the first-order moment, with mmin as the lower bound: K2 =
// 0.8, e2 = 0.05 m, N = -1000 kN and m0ma = 30 kNm give 40 + 30 = 70 kNm. When the bound governs,
// mmin comes back unchanged, and the design relies on this when it compares with ==.
double Moment(double mmin, double K2, double e2, double N, double m0ma) { return std::max(mmin, std::abs(K2 * e2 * N) + m0ma); }

std::string Vorschlag(const MSVWerte& w, int n, double flaeche, double* vorhanden = nullptr)
{
    const double ds = WaehleStabdurchmesser(w, flaeche / n);
    // The diameter is in mm and ds / 20 is the radius in cm, so the area comes out in cm²: 8 bars
    // of 20 mm give 8 · π · 1² = 25.13.
    const double A = n * std::numbers::pi * (ds / 20.0) * (ds / 20.0);
    if (vorhanden) *vorhanden = A;
    return NL + "   Vorschlag: " + std::to_string(n) + " x D" + F(ds, 0) + " mm mit vorhanden As = " + F(A, 2) + " cm²";
}

} // namespace

std::string PruefeStabanzahl(const ModellstuetzenEingabe& e)
{
    // Smeared reinforcement has no bar count to check.
    if (!MitStaeben(e) || e.Form == MSVForm::Sektra2) return {};
    const int mindest = MindestStabanzahl(e.Form == MSVForm::Kreis);
    if (Stabzahl(e) >= mindest) return {};
    return "Die Anzahl der Bewehrungsstäbe muss mindestens " + std::to_string(mindest) + " betragen!";
}

std::string PruefeAussparung(const ModellstuetzenEingabe& e)
{
    if (e.Form == MSVForm::Rechteck) {
        const double b = TextZuZahl(e.Breite), h = TextZuZahl(e.Hoehe), dbu = TextZuZahl(e.DBu);
        const double di = std::abs(TextZuZahl(e.RDi)), groesste = GroessteAussparungRechteck(b, h, dbu);
        // Zero means no recess and passes without regard to the core.
        if (di == 0.0 || PasstInDenKern(di, groesste)) return {};
        const std::string kern = "b − 2·d.bü = " + Laenge(std::abs(b - 2.0 * dbu)) + " m, h − 2·d.bü = " +
                                 Laenge(std::abs(h - 2.0 * dbu)) + " m";
        return SprachText("Die Aussparung d.i = " + Laenge(di) + " m passt nicht in den Kern " + kern +
                              ": als 32-Eck gleicher Fläche darf d.i höchstens " + Schranke(groesste) + " m betragen!",
                          "The recess d.i = " + Laenge(di) + " m does not fit in the core " + kern +
                              ": as a 32-gon of equal area, d.i may be at most " + Schranke(groesste) + " m!");
    }
    if (e.Form == MSVForm::Kreis) {
        // The signs of the diameters are ignored here just as in BaueQuerschnitt, so the check
        // sees the dimensions that get built.
        const double da = std::abs(TextZuZahl(e.DA)), dbu = TextZuZahl(e.DBuK), di = std::abs(TextZuZahl(e.DI));
        const double groesste = GroessteAussparungKreis(da, dbu);
        if (di == 0.0 || PasstInDenKern(di, groesste)) return {};
        return SprachText("Die Aussparung d.i = " + Laenge(di) + " m passt nicht in den Kern: d.i darf höchstens d.a − "
                              "2·d.bü = " + Schranke(groesste) + " m betragen!",
                          "The recess d.i = " + Laenge(di) + " m does not fit in the core: d.i may be at most d.a − "
                              "2·d.bü = " + Schranke(groesste) + " m!");
    }
    // The editor's own section is accepted without a recess check.
    return {};
}

// Sets up the section and the load case without designing it. The result r is filled even when the
// input is refused and false is returned.
bool QuerschnittUndLastfall(const ModellstuetzenEingabe& e, const MSVBaustoffe& b, ModellstuetzenErgebnis& r)
{
    r = BerechneModellstuetze(e, b);
    if (const std::string f = Eingabefehler(e); !f.empty()) {
        platform::MessageDlg(f, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // Called only once the input has passed, so a refusal does not reach the rebuilding of the
    // section.
    QuerschnittGeaendert();
    BaueQuerschnitt(e, b);
    BereiteMaterialienVor();
    const MSVWerte& w = r.Werte;
    // Uses K2 as the column calculation delivered it; the iteration belongs to BemesseStuetze.
    AktLast->My = Moment(w.MminY, w.K2, w.E2Y, w.Nx, w.M0MaY);
    AktLast->Mz = Moment(w.MminZ, w.K2, w.E2Z, w.Nx, w.M0MaZ);
    AktLast->N = w.Nx;
    // An earlier result belongs to the previous section and load, so it is marked as no longer
    // valid.
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    return true;
}

// Designs the reinforcement, repeating with an updated K2 until it settles, then writes the report
// and labels. After a refusal the returned value has Ausgefuehrt not set, though r already holds
// the column values.
MSVBemessung BemesseStuetze(const ModellstuetzenEingabe& e, const MSVBaustoffe& b, ModellstuetzenErgebnis& r)
{
    MSVBemessung m;
    r = BerechneModellstuetze(e, b);
    if (const std::string f = Eingabefehler(e); !f.empty()) {
        platform::MessageDlg(f, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return m;
    }
    m.Ausgefuehrt = true;
    // A reference into r, so the updated K2 and the report text reach the caller.
    MSVWerte& w = r.Werte;
    QuerschnittGeaendert();
    BaueQuerschnitt(e, b);
    AktLast->N = w.Nx;

    // K2 acts only through the eccentricities e2, and it is recalculated only for a negative,
    // compressive axial force; otherwise one design is enough.
    const bool iteration = (w.E2Y != 0.0 || w.E2Z != 0.0) && AktLast->N < 0.0;
    // The counter rises before it is tested: a limit of 10 allows at most 9 passes when iterating,
    // while a start at 100 ends after the first pass for limits up to 101.
    int j = iteration ? 1 : 100;
    std::string D = iteration ? "Iteration für Querschnittsbemessung" + NL : std::string();
    w.K2Alt = 1.0;
    std::vector<int> gruppen;
    if (e.Form == MSVForm::Sektra2) {
        // Group 0 is left out, in line with the scaling below, which touches only points with
        // BewGr above 0.
        for (int g = 1; g < BewGrListe.Count(); ++g) gruppen.push_back(g);
    } else {
        gruppen.push_back(1);
    }
    std::string hinweis;
    double faktor = 0, AsTot = 0;
    while (true) {
        ++j;
        ++m.Durchgaenge;
        // Kept before w.K2 is replaced further down, so that the final texts name the K2 belonging
        // to the moments.
        m.K2 = w.K2;
        AktLast->My = Moment(w.MminY, w.K2, w.E2Y, w.Nx, w.M0MaY);
        AktLast->Mz = Moment(w.MminZ, w.K2, w.E2Z, w.Nx, w.M0MaZ);
        LastAufUrsprung();
        TRechenwerte rw = ErgebnisAlsRechenwerte();
        faktor = 0.0;
        Bemesse(rw, faktor, Sicherheitsfaktor, static_cast<int>(gruppen.size()), gruppen);
        SetzeErgebnisWerte(rw);
        AsTot = 0.0;
        for (int i = 0; i < PktListe.Count(); ++i)
            if (PktListe[i].BewGr > 0) {
                // The scaling accumulates over the passes, as each one starts from the areas the
                // last one left: 20 cm² times 1.5 is 30, and times 1.1 in the next pass is 33.
                PktListe[i].Flaeche *= faktor;
                AsTot += PktListe[i].Flaeche;
                // The working point is scaled along with the edited one so that the two do not
                // drift apart; an index without a working point is skipped.
                if (RPktF.Gueltig(i)) RPktF[i].Flaeche *= faktor;
            }
        // Above 0.9999 the required safety counts as reached, with a little room for rounding.
        // Otherwise AsTot is no basis for a new K2.
        if (Sicherheitsfaktor > 0.9999 && AktLast->N < 0.0) {
            if (iteration)
                D += "   K2 =" + F(w.K2, 4) + "   e2,y =" + F(w.K2 * w.E2Y, 3) + " m    M.y,ges =" + F(AktLast->My, 3) +
                     " kNm" + NL + "                 e2,z =" + F(w.K2 * w.E2Z, 3) + " m    M.z,ges =" +
                     F(AktLast->Mz, 3) + " kNm" + NL;
            // The old value is saved first, because the stopping test measures the change between
            // the two: 0.620 after 0.625 is a step of 0.005 and ends the loop.
            w.K2Alt = w.K2;
            w.K2 = BerechneK2(w, AsTot, &hinweis);
            if (std::abs(w.K2Alt - w.K2) < 0.01 && w.K2 < 1.0)
                D += "   K2 =" + F(w.K2, 4) + "   neuer Wert für K2 => Iteration beendet" + NL + NL;
        }
        // Stops at the pass limit, at a K2 change below 0.01, when the minimum moments govern in
        // both directions, or when the safety is not reached and another pass would not help. The
        // moments then still belong to m.K2, not to the K2 just calculated.
        if (j >= e.K2Durchgaenge || std::abs(w.K2Alt - w.K2) < 0.01 ||
            (w.MminY == AktLast->My && w.MminZ == AktLast->Mz) || Sicherheitsfaktor < 0.9999)
            break;
    }
    if (!hinweis.empty()) D += hinweis + NL;
    const double My = AktLast->My, Mz = AktLast->Mz;
    if ((w.E2Y != 0.0 || w.E2Z != 0.0) && Sicherheitsfaktor > 0.9999) {
        D += "   Endgültige Beanspruchung im Grenzzustand der Stützentragfähigkeit:" + NL + "   N.x =" + F(AktLast->N, 3) +
             " kN / M.y =" + F(My, 3) + " kNm / M.z =" + F(Mz, 3) + " kNm" + NL;
        r.My = F(My, 3);
        r.Mz = F(Mz, 3);
        // Exact equality works because Moment returns the bound itself; the test for a positive
        // value keeps the note away from a zero moment.
        if (w.MminY == My && My > 0.0) {
            D += "   Mindestmoment für My wurde maßgebend !" + NL;
            r.Y.MminLabel = "Mindestmoment für My wurde maßgebend !";
        }
        if (w.MminZ == Mz && Mz > 0.0) {
            D += "   Mindestmoment für Mz wurde maßgebend !" + NL;
            r.Z.MminLabel = "Mindestmoment für Mz wurde maßgebend !";
        }
        // The K2 with which these moments were computed.
        r.Y.Einwirkungen = "K2 =" + F(m.K2, 4) + "  M.y.ges = " + T(My, 2) + " kNm";
        r.Z.Einwirkungen = "K2 =" + F(m.K2, 4) + "  M.z.ges = " + T(Mz, 2) + " kNm";
    }
    w.Bericht += D;
    ResultanteAufBezugspunkt();
    // Row 4 holds the zero line's axis intersections in columns 2 and 3; they are read after the
    // resultant step and once the last pass has written its values.
    NulllinieY0 = ErgebnisWerte[4][2];
    NulllinieZ0 = ErgebnisWerte[4][3];
    ErgebnisVorhanden = true;
    ErgebnisAktuell = true;
    ErgebnisArt = ErgebnisArten::Bemessung;
    if (EditorHaken.NumErgText) EditorHaken.NumErgText(InBeidenSprachen([&] { return Ergebnis04Text(faktor); }));

    // Result text.
    std::string R;
    // The area used for the ratio below: the calculated one, unless a bar suggestion replaces it
    // with the area of the chosen bars.
    double A = AsTot;
    const bool mitStaeben = MitStaeben(e);
    const int n = Stabzahl(e);
    if (Sicherheitsfaktor > 0.9999) {
        R = "   As.tot =" + F(AsTot, 2) + " cm²";
        if (e.Form == MSVForm::Sektra2)
            R += NL + "   (vorherige Bewehrung mit Faktor" + F(faktor, 3) + (faktor > 1.0 ? " vergrößert)" : " verkleinert)");
        else if (mitStaeben)
            R += Vorschlag(w, n, std::max(w.AsMin, AsTot), &A);
        r.LabelBewehrung = R;
    } else {
        r.LabelBewehrung = "  Mit As =" + F(AsTot, 2) + " cm² beträgt die Sicherheit nur g =" + F(Sicherheitsfaktor, 4) +
                           " !" + NL + "  Die Tragfähigkeit ist nicht erbracht !!!";
        m.Rot = true;
        R.clear();
    }
    // With A in cm² and Ac in m², dividing by 100 · Ac gives per cent: 25.13 cm² on 0.16 m² is
    // 1.57 %. A zero concrete area yields 0 instead of a division.
    R += NL + "   Bewehrungsverhältnis As / Ac = " + F(w.FlaecheAc > 0.0 ? A / (w.FlaecheAc * 100.0) : 0.0, 2) + " %" + NL;
    R += e.Netto ? "   Aussparungen im Beton hinter der Bewehrung wurden berücksichtigt (Nettofläche)" + NL
                 : "   Achtung: Aussparungen im Beton hinter der Bewehrung wurden NICHT berücksichtigt (Bruttofläche)" + NL;
    R = NL + "Erforderliche Bewehrung" + NL + R;
    // A safety other than 1 means the design ran into a limit of the reinforcement ratio: above 1
    // the minimum ratio governed, below 1 even the maximum was not enough.
    if (std::abs(Sicherheitsfaktor - 1.0) > 0.0001) {
        R += "   Der Querschnitt besitzt mit As =" + F(AsTot, 2) + " cm² eine Sicherheit von gamma =" + F(Sicherheitsfaktor, 4) +
             "." + NL;
        R += Sicherheitsfaktor > 1.0
                 ? "   Das gewählte Mindesbewehrungsverhältnis wurde maßgebend." + NL
                 : "   Die Bemessung konnte nicht ordnungsgemäß durchgeführt werden, da selbst für das gewählte " + NL +
                       "   maximale Bewehrungsverhältnis die geforderte Tragfähigkeit nicht erreicht wurde." + NL;
    }
    w.Bericht += R;
    if (w.AsMin > AsTot) {
        std::string t = "Mindestbewehrung ist maßgebend mit As =" + F(w.AsMin, 2) + " cm²" + NL;
        // No target for the area is passed here, so the ratio already written to the report keeps
        // its basis.
        if (mitStaeben) t += Vorschlag(w, n, w.AsMin);
        w.Bericht += NL + t;
    } else {
        w.Bericht += NL + "   Mindestbewehrung ist nicht maßgebend.";
    }
    m.Faktor = faktor;
    m.AsTot = AsTot;
    return m;
}

} // namespace sektra2
