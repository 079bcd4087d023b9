#pragma once

#include "tavolo/Textdokumente.h"

namespace rahmex {

// The titled texts and stored pictures of the output windows, shared with the section library.
using tavolo::TMetaFileArray;
using tavolo::TTextString;

} // namespace rahmex
