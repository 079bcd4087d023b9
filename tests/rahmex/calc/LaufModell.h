#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/Laufanzeige.h"
#include "rahmex/calc/QuerschnittsAufbau.h"
#include "rahmex/calc/Rechenmodell.h"
#include "rahmex/calc/Rechnung.h"

namespace rahmex::test {

// Stand-in of the cross-section library for whole runs: a linear section law (EI, EA), the
// linear values of the sections as they are, and result services with fixed answers; logs the
// working sections and the designs.
class Laufbibliothek : public QuerschnittsAufbau {
public:
    double EI = 1e4, EA = 1e6;
    double Gamma = 2.0;                      // answer of the safety service
    double Spannung[4] = {-1.0, 2.0, -3.0, 4.0};
    bool BemessungGelingt = true;
    double AsProMoment = 0.1;                // design: As = AsProMoment·|M| (cm²)
    std::function<bool(const Schrittfaktoren&)> LinearGelingt; // LineareSteifigkeit; true when empty
    std::vector<int> Arbeitsquerschnitte;
    std::vector<std::string> Bemessungen;    // "nrA nrE M"

    bool ArbeitsquerschnittSetzen(int nr, double fS, double fV, double fK) override;
    bool Steifigkeit(int, int, Sektra2Steifigkeit& w, double, double, double, double, const TVektor40&) override;
    bool Sicherheit(int nr, double N, double M, double& gamma, Gammastart& start) override;
    bool Spannungen(int nr, double N, double M, double eps0, double kz, int modus, double s[4]) override;
    bool Bemessung(int nrA, int nrE, double N, double M, double xRel, double rhoMin, double rhoMax, double Ac,
                   Sektra2Bemessung& b) override;
    void LadeEinstellungen() override {}
    void LeereQuerschnitte() override {}
    int BaueRechteck(const RechteckAufbau&, double&, double&) override { return -1; }
    int BauePlattenbalken(const RechteckAufbau&, double&, double&) override { return -1; }
    int BaueKreis(const KreisAufbau&) override { return -1; }
    int BaueKreisSB(const KreisSBAufbau&) override { return -1; }
    int BaueSchleuderbeton(const SchleuderbetonAufbau&) override { return -1; }
    int LadeDatei(const std::string&, int, const Zeitwerte&, double&, double&) override { return -1; }
    bool LineareSteifigkeit(int nr, TQuerschnitt& q) override;
    bool VouteVertraeglich(int, int, int) override { return true; }
    bool VouteSteifigkeit(int, int, int&, const Schrittfaktoren&, TVektor40&) override { return true; }

private:
    Schrittfaktoren faktoren_;
};

// Records what a run shows on the progress window; `BeiText` may act on a label (set a request,
// throw an error), `BeiBalken` on a position of the bar.
class Anzeigeprotokoll : public Laufanzeige {
public:
    std::vector<std::string> Ereignisse;
    std::vector<double> Residuen;
    int Marken = 0;
    std::function<void(Anzeigefeld, const std::string&)> BeiText;
    std::function<void(int position)> BeiBalken;

    void Start() override { Ereignisse.push_back("Start"); }
    void Text(Anzeigefeld f, const std::string& t) override;
    void Balken(int position, int maximum) override;
    void ResiduumEintragen(double S) override { Residuen.push_back(S); }
    void LastschrittMarkieren() override { ++Marken; }
    void Stabiteration(const std::string& a, const std::string& b, const std::string& c) override;
    // The texts shown in field f, in order.
    std::vector<std::string> Texte(Anzeigefeld f) const;
};

// A frame model of its own for the calculation run (no globals): default criteria and
// settings, load case 0 and load case 1 computed with factor 1, the linear load history over
// N steps, scripted message boxes, the stand-in library.
struct LaufModell {
    platform::Sammlung<TKnoten> Knoten;
    platform::Sammlung<TStab> Staebe;
    platform::Sammlung<TQuerschnitt> Querschnitte;
    platform::Sammlung<TKnotenlast> Knotenlasten;
    platform::Sammlung<TLastfall> Lastfaelle;
    platform::Sammlung<TLastverlauf> Lastverlaeufe;
    platform::Sammlung<TFeder> Federn;
    TBerechnungsparameter Parameter;
    IntEinstellungsFeld Einstellungen{};
    platform::Sammlung<TErgVektor> ErgVektoren;
    platform::Sammlung<TZwischenpunkt> Zwischenpunkte;
    platform::Sammlung<TZwischenStab> Zwischenstaebe;
    ErgebnisMaximaFeld Maxima{};
    std::string Warnungen;
    int AktSektra2Nr = -1;
    bool FehlerAlle = false;
    std::atomic<bool> Abbrechen{false}, Stoppen{false};
    platform::ScriptedDialogs Dialoge;
    platform::DialogeUmleitung Umleitung{Dialoge};
    Laufbibliothek Bibliothek;
    Anzeigeprotokoll Anzeige;

    explicit LaufModell(int anzLastschritte = 1);
    Rechenmodell Modell();

    int NeuerKnoten(double x, double y, bool fest = false);
    int Linear(double EI, double EA = 1e6, double GA = 1e14);
    TStab& Stab(int a, int e, int q, Feld1<int, 3> anf = {{1, 1, 1}}, Feld1<int, 3> end = {{1, 1, 1}});
    TKnotenlast& Knotenlast(int knoten, int typ, double wert, int lastfall = 1);
    TBelastung& Stablast(int stab, int typ, double w1, double w2 = 0.0, double xa = 0.0, double xe = -1.0, int lastfall = 1);
    // Cantilever of length L (EI) from a clamped node 0 to node 1 with a tip load P downwards.
    void Kragarm(double L = 4.0, double EI = 2e4, double P = 10.0);

    // What the system check does for the run: the prescribed-displacement marks, the factors of
    // step 1, Init of every bar. True when every bar passed.
    bool Vorbereiten();
    // Vorbereiten and the run.
    Laufergebnis Rechne();
    // The messages shown so far.
    std::vector<std::string> Texte() const { return Dialoge.Texte(); }
};

} // namespace rahmex::test
