#pragma once

#include <array>

#include "rahmex/input/Lastdialoge.h"

// The object names of the load dialogs' kind and direction buttons, one per entry of their tables,
// shared by the dialog that places a load and the one that edits it.
// A button's caption (x and y by turns) and place (one row or column pair per two buttons) follow
// its entry's position; another caption or place is set in the two windows: TNeuLinienlast.cpp and
// TEigenschaftenLinLastFrm.cpp for a line load, TNeuBelastung.cpp and TEigenschaftenEinLastFrm.cpp
// for a point force, whose arrow also stands in the dialogs' sketch
// (rahmex/input/Einzellastskizze.cpp).
namespace rahmex {

inline constexpr std::array LinienrichtungNamen{"CheckLx", "CheckLy", "CheckGx", "CheckGy", "CheckGxp", "CheckGyp"};
static_assert(LinienrichtungNamen.size() == LinienrichtungTyp.size(), "one name per direction button");

inline constexpr std::array KraftrichtungNamen{"CheckLx", "CheckLy", "CheckGx", "CheckGy", "CheckWL", "CheckWG"};
static_assert(KraftrichtungNamen.size() == KraftrichtungTyp.size(), "one name per direction button");

inline constexpr std::array EinzellastArtNamen{"CheckEinzelkraft", "CheckBiegemoment", "CheckVerdrehung"};
static_assert(EinzellastArtNamen.size() == EinzellastArten.size(), "one name per kind button");

} // namespace rahmex
