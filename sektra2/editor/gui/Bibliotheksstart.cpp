// Only in libsektra2: what the library registers when it loads. Its message boxes go to the
// one dialog sink of the process, which the host sets (platform/core/Dialogplatz.h).
#include "sektra2/analyses/gui/TDrucken.h"
#include "tavolo/Fensterexporte.h"

namespace {

[[maybe_unused]] const bool angemeldet = [] {
    // The utility library's text window and viewer print through the library's print dialogs.
    RegistriereDruckfunktionen(&DruckeText, &DruckeMetaFileFuer);
    return true;
}();

} // namespace
