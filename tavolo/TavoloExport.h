#pragma once

// Marks a function of the utility library as exported from libtavolo.
#define TAVOLO_EXPORT __attribute__((visibility("default")))
