#pragma once

#include <span>

class QWidget;

namespace rahmex {

class TGraphEingabe;

// One window of the frame program, declared once: its name in the register, how it is built,
// its language method and how it is freed.
struct Fenstereintrag {
    const char* name;
    // Place in the language switch, counted from 1; 0: the window has no language method.
    int sprachstelle;
    // Builds the window (or returns it when it is built); nullptr: a window not built yet.
    QWidget* (*fenster)(TGraphEingabe& haupt);
    // The language method; nullptr with a place: an empty method.
    void (*sprache)(TGraphEingabe& haupt);
    // Frees the window after the message loop (several entries may name one function).
    void (*entferne)();
    // Run when the window is shown and when it is closed (empty: the window keeps its own flag).
    void (*beimZeigen)() = nullptr;
    void (*beimSchliessen)() = nullptr;
};

// The program's windows in their creation order, the main window first (61).
std::span<const Fenstereintrag> Fenstertabelle();

// Fills the window register from the table: an entry for each window (the main window's entry
// exists already), then in the table's order each window with its language method and hooks,
// and the language switch's order.
void ErzeugeFenster(TGraphEingabe& haupt);
// Frees the windows of the table (after their entries are gone).
void EntferneFenster();

} // namespace rahmex
