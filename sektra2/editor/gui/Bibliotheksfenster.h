#pragma once

#include <span>

#include "platform/qt/Fensterzeile.h"

// The library's window table: one row per window, in creation order.
namespace sektra2 {

// A window of the library, built over the library's register (the register owns it).
using Bibliotheksfenster = platform::Fensterzeile<platform::FormRegister>;

// The library's 43 windows in their creation order, the places of the language switch in the rows.
std::span<const Bibliotheksfenster> Fenstertabelle();

} // namespace sektra2
