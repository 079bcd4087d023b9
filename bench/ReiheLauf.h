// One calculation run of the model in the globals for the frame sweeps: its end, the balance of
// the reactions against the applied loads, the messages, the CPU time and the largest displacement.
// Environment: REIHE_LANG the whole first message, REIHE_PROTOKOLL=file the calculation log (with
// REIHE_UEBERTRAGUNG the bars' passes), REIHE_FE1 a smaller final limit with 40 iterations.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/model/Globals.h"

namespace bench {

struct Reihenlauf {
    std::string ende;
    int schritt = 0;          // load step in which the run ended
    double unbalanced = 0.0;  // largest unbalanced load of the last evaluation, kN
    double dFx = 0.0, dFy = 0.0; // reactions against the loads, kN
    double cpu = 0.0;
    int meldungen = 0;
    int stabwarnungen = 0; // messages of bars without their own solution
    std::string erste;
    double wMax = 0.0; // largest displacement of a node, mm
};

inline const char* Endename(rahmex::Laufende e)
{
    using rahmex::Laufende;
    switch (e) {
    case Laufende::Konvergiert: return "converged";
    case Laufende::NichtKonvergiert: return "not-converged";
    case Laufende::Gestoppt: return "stopped";
    case Laufende::Abgebrochen: return "cancelled";
    case Laufende::Divergent: return "divergent";
    case Laufende::Testabbruch: return "test-limit";
    case Laufende::Steifigkeitsabbruch: return "stiffness";
    case Laufende::Fehler: break;
    }
    return "failed";
}

// Check and calculation on one thread, every message answered by its default; Fx and Fy are
// the sums of the applied loads that the reactions balance.
inline Reihenlauf RechneReihenlauf(double Fx, double Fy)
{
    using namespace rahmex;
    if (std::getenv("REIHE_PROTOKOLL") != nullptr) {
        IntEinstellungen[EinstPos::Protokoll] = 1;
        IntEinstellungen[EinstPos::ProtokollMaxErr] = 1;
        if (std::getenv("REIHE_UEBERTRAGUNG") != nullptr) IntEinstellungen[EinstPos::ProtokollUebertragung] = 1;
        if (const char* g = std::getenv("REIHE_FE1")) {
            Berechnungsparameter.KonvergenzFE1 = std::atof(g);
            Berechnungsparameter.AnzItLS = 40;
        }
    }
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    Sektra2Bibliothek bib;
    KeineMarkierung markierung;
    Reihenlauf l;
    if (!CheckSystem(bib, markierung)) {
        l.ende = "refused";
        return l;
    }
    const std::clock_t t0 = std::clock();
    const Laufergebnis e = RechneGlobalesModell(bib, nullptr, 1);
    l.cpu = double(std::clock() - t0) / CLOCKS_PER_SEC;
    if (const char* datei = std::getenv("REIHE_PROTOKOLL")) {
        if (std::FILE* d = std::fopen(datei, "w")) {
            std::fputs(RechenProtokoll.c_str(), d);
            std::fclose(d);
        }
    }
    l.ende = Endename(e.Ende);
    l.schritt = e.Lastschritt;
    l.unbalanced = e.MaxUnbalanced;
    double fx = 0.0, fy = 0.0;
    for (int k = 0; k < KnotenListe.Count(); ++k) {
        const TKnoten& n = KnotenListe[k];
        l.wMax = std::max(l.wMax, 1000.0 * std::hypot(n.wX + n.wX2, n.wY + n.wY2));
        if (!IstGelagert(n)) continue;
        const Auflagerreaktion a = Auflagerkraft(n);
        fx += a.Fx;
        fy += a.Fy;
    }
    l.dFx = std::abs(std::abs(fx) - std::abs(Fx));
    l.dFy = std::abs(std::abs(fy) - std::abs(Fy));
    const auto texte = dialoge.Texte();
    l.meldungen = static_cast<int>(texte.size());
    for (const std::string& t : texte)
        if (t.find("Die Berechnung eines oder mehrerer St") != std::string::npos ||
            t.find("The calculation of one or more beams") != std::string::npos)
            ++l.stabwarnungen;
    if (!texte.empty()) {
        l.erste = std::getenv("REIHE_LANG") ? texte.front() : texte.front().substr(0, 60);
        for (char& c : l.erste)
            if (c == '\n' || c == '\r') c = ' ';
    }
    return l;
}

} // namespace bench
