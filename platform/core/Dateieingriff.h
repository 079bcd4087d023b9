#pragma once

#include <functional>
#include <string>

// A seam in the file steps that fail only for reasons a test cannot bring about as every user
// (root writes into read-only folders and removes what it likes) or not at a moment of its
// choosing (another program between two steps): when set, each step below asks it first, and an
// error number it returns makes the step fail with that error.
namespace platform {

enum class Dateischritt {
    Anlegen,   // a save creates its temporary file beside the target
    Ersetzen,  // a save puts a target in place (rename or removal)
    Entfernen, // LoescheDatei
    Lesen,     // a reader opens a file it reads in parts (the results file)
};

// Gets the step and the file; returns 0 to let it go on, else the errno it fails with.
using Dateieingriff = std::function<int(Dateischritt schritt, const std::string& pfad)>;

// Sets the seam for the process (an empty function removes it); not while other threads work on files.
void SetzeDateieingriff(Dateieingriff eingriff);

// 0 when the step goes on; else errno is set to the error returned and returned.
int Eingriff(Dateischritt schritt, const std::string& pfad);

// Sets a seam for its lifetime.
class GesetzterEingriff {
public:
    explicit GesetzterEingriff(Dateieingriff eingriff) { SetzeDateieingriff(std::move(eingriff)); }
    ~GesetzterEingriff() { SetzeDateieingriff({}); }
    GesetzterEingriff(const GesetzterEingriff&) = delete;
    GesetzterEingriff& operator=(const GesetzterEingriff&) = delete;
};

} // namespace platform
