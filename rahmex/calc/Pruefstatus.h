#pragma once

namespace rahmex {

// Outcome of one step of the system check: passed, failed (the check goes on and ends with
// False), or stopped (the check ends at once with False).
enum class Pruefstatus { Gut, Fehler, Abbruch };

// Collects the outcome of the steps: Weiter is false once a step stopped the check.
struct Pruefergebnis {
    bool ok = true;
    bool Weiter(Pruefstatus s)
    {
        if (s != Pruefstatus::Gut) ok = false;
        return s != Pruefstatus::Abbruch;
    }
};

} // namespace rahmex
