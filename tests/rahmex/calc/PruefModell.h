#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModellBausteine.h"
#include "PruefBibliothek.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {

// Builders of small models in the global model for the system check.
namespace Modell {
// A node; `fest` holds it in x, y and rotation.
int Knoten(double x, double y, bool fest = false);
// A linear section (type 1, shape code 0).
int Linear(double EI = 1e4, double GA = 1e12, double EA = 1e6, const std::string& name = "Linear");
// A section of the given type with the default limit strains.
TQuerschnitt& Querschnitt(int typ, const std::string& name);
// A material; concrete or steel.
int Baustoff(bool beton);
using Bausteine::Knotenlast;
using Bausteine::Last;
using Bausteine::Stab;
// A portal frame that passes the check: two clamped columns and a beam, section 0 (linear).
void Rahmen();
} // namespace Modell

// Puts the global model back to a new model: default criteria and history, load cases 0 and 1
// computed with factor 1, German.
void NeuesPruefmodell();

// A new model (load cases 0 and 1 computed with factor 1, default criteria and history),
// scripted message boxes, the stand-in library and a marking log.
class SystemPruefungTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    bool Pruefe();
    std::vector<std::string> Texte() const { return dialoge.Texte(); }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    PruefBibliothek bib;
    MarkierungsProtokoll markierung;
};

} // namespace rahmex::test
