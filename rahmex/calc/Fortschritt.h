#pragma once

#include <string>

namespace rahmex {

// Receives the progress texts of the calculation on the calculation thread; an implementation
// hands them to the progress window on the main thread (it must not block the caller).
class Fortschritt {
public:
    virtual ~Fortschritt() = default;
    // Texts of the bar iterations: total count, current bar, elapsed time
    // (LabelGesAnzIt, LabStab, LabelZeit).
    virtual void Stabiteration(const std::string& gesamtanzahl, const std::string& stab,
                               const std::string& zeit) = 0;
};

} // namespace rahmex
