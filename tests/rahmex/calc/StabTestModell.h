#pragma once

#include <atomic>
#include <string>

#include "platform/core/Dialoge.h"
#include "platform/core/Sammlung.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/calc/StabUmgebung.h"

namespace rahmex::test {

// A small frame model of its own for the bar element, with default criteria and settings,
// load case 0 computed with factor 1, and scripted message boxes.
struct StabTestModell {
    platform::Sammlung<TKnoten> Knoten;
    platform::Sammlung<TStab> Staebe;
    platform::Sammlung<TQuerschnitt> Querschnitte;
    platform::Sammlung<TFeder> Federn;
    platform::Sammlung<TLastfall> Lastfaelle;
    TBerechnungsparameter Parameter;
    IntEinstellungsFeld Einstellungen{};
    std::string Warnungen;
    int AktSektra2Nr = -1;
    std::atomic<bool> Abbrechen{false}, Stoppen{false};
    Rechenlauf Lauf{Warnungen, AktSektra2Nr, Abbrechen, Stoppen};
    platform::ScriptedDialogs Dialoge;
    platform::DialogeUmleitung Umleitung{Dialoge};

    StabTestModell();
    StabUmgebung Umgebung();

    int NeuerKnoten(double x, double y);
    int LinearerQuerschnitt(double EI, double GA, double EA);
    // Bar from node a to node e with section q; ends held in all directions unless given.
    TStab& NeuerStab(int a, int e, int q, Feld1<int, 3> anf = {{1, 1, 1}}, Feld1<int, 3> end = {{1, 1, 1}});
    // Bar between two new nodes, the start node created first.
    TStab& StabZwischen(double xa, double ya, double xe, double ye, int q, Feld1<int, 3> anf = {{1, 1, 1}},
                        Feld1<int, 3> end = {{1, 1, 1}});
    int LinearesFedergesetz(double k);
    TBelastung& Last(TStab& s, int typ, double w1, double w2, double xa, double xe, int lastfall = 0);

    // Init of bar i; true when it passed.
    bool Init(int i);
    // Tangent matrix and end forces of bar i for the current node displacements.
    void Matrix(int i, TMatrix6x6& M, TVektor6& F);
    // One integration of bar i from start forces N, Q, M (kN, kNm) and no start displacement,
    // with the base state and two unit states; the end stays in the bar's record.
    void Integriere(int i, double N, double Q, double M);
};

// Newton iteration of the node equilibrium of one bar: the degrees of freedom marked in
// frei (3 per node: start node 1..3, end node 4..6) move under the external nodal forces P
// (global, acting on the nodes); returns the largest remaining unbalance.
double LoeseKnoten(StabTestModell& m, int stab, const Feld1<bool, 6>& frei, const TVektor6& P, int schritte = 30);

} // namespace rahmex::test
