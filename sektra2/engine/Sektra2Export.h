#pragma once

// Marks a function of the cross-section library as exported from libsektra2.
#define SEKTRA2_EXPORT __attribute__((visibility("default")))
