/*
 * Builds a section in the global transfer lists and then turns them into a file or a loaded
 * section. The adding functions return the index of the new entry, and polygons, points and groups
 * refer to other entries by such numbers. The order is Beginne, the adding calls, Abschluss, then
 * either Speichere or one of the loaders. Both ways free the lists, so the next section has to
 * start with Beginne again.
 */
#include "sektra2/engine/BauerHilfen.h"

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/QuerschnittsBauer.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"
#include "sektra2/engine/TextAusgabe.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace sektra2 {

// A regular n-gon with corner radius R has the area n·R²·sin(π/n)·cos(π/n); setting this equal to
// π·r² gives R. For n = 4 the product of sine and cosine is 0.5, so R = 1.2533·r. n must be at
// least 3.
double KreisEckenRadius(double r, int n)
{
    const double w = std::numbers::pi / n;
    return r * std::sqrt(std::numbers::pi / (n * std::sin(w) * std::cos(w)));
}

namespace bau {

void Beginne()
{
    ErzeugeDateiListen();
    DateiTitel.clear();
    DateiParameterReal.fill(0.0);
    DateiParameterInt.fill(0);
    // Takes index 0, the default group of Punkt, so the first group a builder adds gets number 1;
    // builders rely on this.
    Gruppe(-1, 0.0);
}

int Punkt(double y, double z, double flaeche, int gruppe)
{
    TPkt& p = DPktF.Add();
    p.yReal = y;
    p.zReal = z;
    p.Flaeche = flaeche;
    p.BewGr = gruppe;
    return DPktF.Count() - 1;
}

int Polygon(int matNr, int polygonart, const std::vector<int>& ecken, double eps0)
{
    TGruppe& g = DGruppeF.Add();
    g.MatNr = matNr;
    g.Polygonart = polygonart;
    g.Eps0 = eps0;
    int n = 0;
    // Corners start at index 1 because NrPkt[0] holds their count; those beyond MaxEcken are
    // dropped.
    for (int e : ecken)
        if (n < MaxEcken) g.NrPkt[static_cast<std::size_t>(++n)] = e;
    g.NrPkt[0] = n;
    g.Schliessen();
    return DGruppeF.Count() - 1;
}

int Gruppe(int matNr, double eps0)
{
    TBewGr& b = DBewGrF.Add();
    b.MatNr = matNr;
    b.Eps0 = eps0;
    b.BemFaktor = 1.0;
    return DBewGrF.Count() - 1;
}

int Material(const TMaterial& m)
{
    DMaterialF.Add(std::make_unique<TMaterial>(m));
    return DMaterialF.Count() - 1;
}

std::vector<int> KreisEcken(double r, int n)
{
    std::vector<int> ecken;
    const double R = KreisEckenRadius(r, n);
    for (int i = 0; i < n; ++i) {
        const double w = 2.0 * std::numbers::pi * i / n;
        ecken.push_back(Punkt(R * std::cos(w), R * std::sin(w)));
    }
    return ecken;
}

// flaeche is the total of the circle, shared out evenly: 20 on 10 bars gives 2 each. With n = 0
// nothing is added or divided.
void Stabkreis(double r, int n, double flaeche, int gruppe)
{
    for (int i = 0; i < n; ++i) {
        const double w = 2.0 * std::numbers::pi * i / n;
        Punkt(r * std::cos(w), r * std::sin(w), flaeche / n, gruppe);
    }
}

int Gerade(int n) { return n % 2 != 0 ? n + 1 : n; }

void Abschluss(double Eps1, double Eps2, double Eps3, double Eps8, double Eps9)
{
    TLast& l = DLastF.Add();
    l.BzgPkt = LastBezug::Polygone;
    auto& r = DateiParameterReal;
    r.fill(0.0);
    r[1] = Eps1;
    r[2] = Eps2;
    r[3] = Eps3;
    r[4] = 8.0;
    r[5] = 0.5;
    r[6] = 0.5;
    r[7] = 5.0;
    r[8] = Eps8;
    r[9] = Eps9;
    auto& n = DateiParameterInt;
    n.fill(0);
    n[1] = 0;
    n[2] = 1;
    n[3] = 10;
    n[4] = 1;
    PolygoneOrientierenRechnung();
}

int Speichere(const std::string& FileName)
{
    EinAusgabeDatei = FileName;
    std::string fehler;
    const bool ok = SchreibeQuerschnittsdatei(&fehler);
    // Freed after a failed write too, so another attempt needs the section built anew.
    GibDateiListenFrei();
    if (ok) return 0;
    const std::string name = platform::DateiNameOhneOrdner(FileName);
    platform::MessageDlg(SprachText("Die Datei " + name + " konnte nicht gespeichert werden." + CRLF + fehler,
                                    "The file " + name + " could not be saved." + CRLF + fehler),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return -1;
}

namespace {

int Fertig(TSektra2Querschnitt& q, int index, double EpsS, double phi, double AbminderungFct)
{
    if (!PruefeGeladenenQuerschnitt(index)) {
        GibDateiListenFrei();
        // The entry the loader added is still the last one here; q refers to it and must not be
        // used after this call.
        EntferneLetztenQuerschnitt();
        return -1;
    }
    q.EpsS = EpsS;
    q.phi = phi;
    q.AbminderungFct = AbminderungFct;
    GibDateiListenFrei();
    return index;
}

} // namespace

int LadeMitBezugspunkt(int BzgPkt, double zOben, double hoehe, double EpsS, double phi, double AbminderungFct,
                       double* zo, double* zu)
{
    TSektra2Querschnitt& q = NeuerQuerschnittEintrag();
    const int index = KSektra2.Count() - 1;
    BereiteDateiQuerschnittVor();
    TeileStahlBeton(q.PBeton, q.PStahl, q.AnzStahl, q.AnzBeton);
    // Both stay zero for any other BzgPkt, which leaves the section where it was built.
    double ys = 0.0, zs = 0.0;
    if (BzgPkt == Ladebezug::Polygone) {
        SchwerpunktRechnung(ys, zs, LastBezug::Polygone);
    } else if (BzgPkt == Ladebezug::Ideell) {
        if (Einstellungen[EditorPos::NettoBetonflaeche] == 1) BestimmeStabPolygoneRechnung();
        SchwerpunktRechnung(ys, zs, LastBezug::Ideell);
    }
    VerschiebeListen(DateiQuerschnitt, ys, zs);
    const double oben = zOben - zs;
    // Set before the check in Fertig, so zo and zu are written even when −1 is returned. With
    // zOben = −0.2, hoehe = 0.6 and zs = 0.05 they become −0.25 and 0.35.
    if (zo != nullptr) *zo = oben;
    if (zu != nullptr) *zu = hoehe + oben;
    q.BPktY = 0.0;
    q.BPktZ = 0.0;
    return Fertig(q, index, EpsS, phi, AbminderungFct);
}

int LadeZentriert(double EpsS, double phi, double AbminderungFct)
{
    TSektra2Querschnitt& q = NeuerQuerschnittEintrag();
    const int index = KSektra2.Count() - 1;
    BereiteDateiQuerschnittVor();
    TeileStahlBeton(q.PBeton, q.PStahl, q.AnzStahl, q.AnzBeton);
    q.BPktY = 0.0;
    q.BPktZ = 0.0;
    return Fertig(q, index, EpsS, phi, AbminderungFct);
}

} // namespace bau

} // namespace sektra2
