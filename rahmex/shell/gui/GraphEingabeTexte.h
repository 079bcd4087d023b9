#pragma once

#include <span>

namespace rahmex {

// A fixed text of the main window: the tool-bar hint or the caption of a control. The design
// text is the German text the window is built with; the language method writes `deutsch`
// (nullptr: the design text) or `englisch`; without an English text the language method
// leaves the control alone.
struct THauptfensterText {
    const char* name;
    bool hinweis;   // a tool-bar hint, else a caption
    const char* entwurf;
    const char* deutsch;
    const char* englisch;
};

std::span<const THauptfensterText> HauptfensterTexte();

// Titles and filters of the four file dialogs, German design / method and English.
struct TDialogText {
    const char* name;
    const char* titelEntwurf;
    const char* titelDeutsch;
    const char* titelEnglisch;
    const char* filterDeutsch;
    const char* filterEnglisch;
    const char* standardEndung;
};

std::span<const TDialogText> DateiDialogTexte();

} // namespace rahmex
