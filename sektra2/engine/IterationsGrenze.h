#pragma once

#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

// Sets the library's MaxIterationen, which the entry points hand to their context, for the
// lifetime of the object and restores it on every way out.
class IterationsGrenze {
public:
    explicit IterationsGrenze(int anzahl) : vorher_(MaxIterationen) { MaxIterationen = anzahl; }
    ~IterationsGrenze() { MaxIterationen = vorher_; }
    IterationsGrenze(const IterationsGrenze&) = delete;
    IterationsGrenze& operator=(const IterationsGrenze&) = delete;

private:
    int vorher_;
};

} // namespace sektra2
