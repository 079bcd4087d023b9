#pragma once

// Marks the functions of the shared object that holds the process's dialog sink.
#define PLATFORM_DIALOGPLATZ_EXPORT __attribute__((visibility("default")))

namespace platform {

class DialogSink;

// The one place of the dialog sink in the process. It lives in a shared object of its own
// (libplatform_dialoge), so that the program and every shared library, each of which carries
// its own copy of platform_core, ask the same sink.
PLATFORM_DIALOGPLATZ_EXPORT DialogSink* GesetzteDialoge();
// Puts a sink in the place (nullptr empties it); returns the one there before.
PLATFORM_DIALOGPLATZ_EXPORT DialogSink* TauscheDialoge(DialogSink* sink);

} // namespace platform
