#pragma once

#include <cstdint>

#define VIREO_EXPORT __attribute__((visibility("default")))

// The 3-D net viewer. SHOW3D copies the data and opens a non-modal window with the net, the axis
// lines and their values; it returns at once (0), or refuses bad counts or indices with a
// message and returns −1. The third array is not used. Needs the caller's QApplication.
// VIREOSPRACHE sets the language of the messages: English when not 0, else German (the start).
extern "C" {
VIREO_EXPORT std::int32_t SHOW3D(std::int32_t anzPunkte, std::int32_t anzAchsen, std::int32_t anzDritte,
                                 std::int32_t anzVierecke, const double* punkte, const std::int32_t* achsen,
                                 const void* dritte, const std::int32_t* vierecke);
VIREO_EXPORT void VIREOSPRACHE(std::int32_t englisch);
}
