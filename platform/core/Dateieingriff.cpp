/*
 * Keeps one process-wide hook that file steps ask before they act; a non-zero answer also goes
 * into errno.
 */
#include "platform/core/Dateieingriff.h"

#include <cerrno>

namespace platform {

namespace {

Dateieingriff& Gesetzt()
{
    // Built on first use, so it is ready even during static initialisation.
    static Dateieingriff eingriff;
    return eingriff;
}

} // namespace

void SetzeDateieingriff(Dateieingriff eingriff) { Gesetzt() = std::move(eingriff); }

int Eingriff(Dateischritt schritt, const std::string& pfad)
{
    const Dateieingriff& e = Gesetzt();
    if (!e) return 0;
    const int fehler = e(schritt, pfad);
    if (fehler != 0) errno = fehler;
    return fehler;
}

} // namespace platform
