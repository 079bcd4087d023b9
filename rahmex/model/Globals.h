#pragma once

// Global state of the frame program, defined once in Globals.cpp.
namespace rahmex {

// Language of the user interface: false German, true English.
extern bool SpracheEnglisch;

} // namespace rahmex
