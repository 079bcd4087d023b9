#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/qt/FormRegister.h"

class QWidget;

// A program's window table: one row per window, and the start and end that walk it.
namespace platform {

// One window, declared once: its name in the register, its place in the language switch, how it
// is built, its language method, how it is freed and its show and close hooks. `K` is what the
// windows are built over (the frame program's main window, the library's register).
template <class K>
struct Fensterzeile {
    const char* name;
    // Place in the language switch, counted from 1; 0: the window has no language method.
    int sprachstelle;
    // Builds the window (or returns it when it is built); nullptr: a window not built yet.
    QWidget* (*fenster)(K& k);
    // The language method, given the entry's window (nullptr when it has none); nullptr with a
    // place: an empty method.
    void (*sprache)(K& k, QWidget* w);
    // Frees the window after the message loop (several rows may name one function); nullptr:
    // nothing to free, or the register owns the window.
    void (*entferne)() = nullptr;
    // Run when the window is shown and when it is closed (empty: the window keeps its own flag).
    void (*beimZeigen)() = nullptr;
    void (*beimSchliessen)() = nullptr;
};

// The faults of a table: a name twice, places of the language switch that do not run 1, 2, ...
// without gap or double, a language method without a place, a window not built with a language
// method of its own. Empty for a sound table.
template <class K>
std::vector<std::string> Tabellenfehler(std::span<const Fensterzeile<K>> tabelle)
{
    std::vector<std::string> fehler;
    std::vector<std::string> namen;
    std::vector<int> stellen;
    for (const Fensterzeile<K>& z : tabelle) {
        if (std::ranges::find(namen, z.name) != namen.end()) fehler.push_back(std::string(z.name) + ": twice");
        namen.emplace_back(z.name);
        if (z.sprachstelle > 0) stellen.push_back(z.sprachstelle);
        if (z.sprache && z.sprachstelle <= 0) fehler.push_back(std::string(z.name) + ": language method without a place");
        if (!z.fenster && z.sprache) fehler.push_back(std::string(z.name) + ": language method of a window not built");
    }
    std::ranges::sort(stellen);
    for (std::size_t i = 0; i < stellen.size(); ++i)
        if (stellen[i] != static_cast<int>(i) + 1) {
            fehler.push_back("language places do not run 1.." + std::to_string(stellen.size()));
            break;
        }
    return fehler;
}

// Fills the register from the table: an entry for each row that has none yet, then in the
// table's order each window with its language method and hooks (with `besitzen` the entries own
// the windows). Returns the names in the order of the language switch.
template <class K>
std::vector<std::string> BaueFenster(FormRegister& formulare, std::span<const Fensterzeile<K>> tabelle, K& k, bool besitzen)
{
    for (const Fensterzeile<K>& z : tabelle)
        if (!formulare.Suche(z.name)) formulare.Erzeuge(z.name);
    std::vector<const Fensterzeile<K>*> folge;
    for (const Fensterzeile<K>& z : tabelle) {
        Formular& f = *formulare.Suche(z.name);
        if (z.beimZeigen) f.BeimZeigen = z.beimZeigen;
        if (z.beimSchliessen) f.BeimSchliessen = z.beimSchliessen;
        if (z.fenster) f.SetzeFenster(z.fenster(k), besitzen);
        if (z.sprache)
            f.Sprache = [sprache = z.sprache, &k, &f] { sprache(k, f.Fenster()); };
        else if (z.sprachstelle > 0)
            f.Sprache = [] {};
        if (z.sprachstelle > 0) folge.push_back(&z);
    }
    std::ranges::sort(folge, {}, &Fensterzeile<K>::sprachstelle);
    std::vector<std::string> namen;
    for (const Fensterzeile<K>* z : folge) namen.emplace_back(z->name);
    return namen;
}

// Frees the windows of the table, each freeing function once.
template <class K>
void EntferneFenster(std::span<const Fensterzeile<K>> tabelle)
{
    std::vector<void (*)()> erledigt;
    for (const Fensterzeile<K>& z : tabelle) {
        if (!z.entferne || std::ranges::find(erledigt, z.entferne) != erledigt.end()) continue;
        z.entferne();
        erledigt.push_back(z.entferne);
    }
}

} // namespace platform
