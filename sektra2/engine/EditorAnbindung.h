#pragma once

#include <array>
#include <functional>
#include <string>

namespace sektra2 {

// The four recent-file items of the editor's file menu: item k (1..4) with its caption.
struct DateiMenue {
    std::array<bool, 5> Sichtbar{};          // [1..4]
    std::array<std::string, 5> Beschriftung; // [1..4], "&k - " + name
    bool TrennerSichtbar = false;            // separator above the items
};

// What the file routines ask of the editor window; an empty entry does nothing, so the
// routines also run without a window (tests, the frame program).
struct EditorAnbindung {
    std::function<void(const DateiMenue&)> ZeigeDateiMenue;
    std::function<void(const std::string&)> SetzeTitel;      // window caption
    std::function<void()> SetzeLastfaelle;                    // refill the load-case box
    std::function<void()> AktualisiereSchalter;              // buttons and menus by state
    std::function<void()> SchleuderbetonMaterialVeraltet;    // clear the wizard's up-to-date flag
    std::function<void()> LoescheBildDateiname;              // file name of the bitmap save dialog
};

} // namespace sektra2
