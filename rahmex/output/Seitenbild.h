#pragma once

#include <string_view>
#include <utility>

#include "platform/core/Picture.h"
#include "tavolo/TextDruckseiten.h"

namespace rahmex {

// A picture whose texts are measured as the surface it is played onto writes them (the fonts' own
// widths), so that what is placed by its texts' extents, the value labels among them, fits there.
// Without a measure, the picture's estimate.
class TSeitenbild : public platform::Picture {
public:
    TSeitenbild(int breite, int hoehe, tavolo::Textmass mass) : Picture(breite, hoehe), mass_(std::move(mass)) {}

    platform::Groesse TextGroesse(std::string_view text) const override
    {
        return mass_ ? mass_(AktSchrift(), text) : Picture::TextGroesse(text);
    }

private:
    tavolo::Textmass mass_;
};

} // namespace rahmex
