/*
 * Sets up the section library's material list for this program and owns the one instance. The
 * variant carries captions, size and callbacks, and through these the window reads and changes
 * BaustoffListe. AuswahlMat builds the window on first use, and after EntferneAuswahlMat the next
 * call builds a new one.
 */
#include "rahmex/sections/gui/RahmexTAuswahlMat.h"

#include <QApplication>

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/Materialliste.h"
#include "rahmex/sections/gui/MaterialgesetzBild.h"
#include "rahmex/sections/gui/Materialfenster.h"

namespace rahmex {

namespace {

std::unique_ptr<TAuswahlMat> instanzRahmexTAuswahlMat;

// Searches the top-level widgets by object name; null means the main window does not exist.
const QWidget* Hauptfenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "GraphEingabe") return w;
    return nullptr;
}

} // namespace

sektra2::AuswahlMatVariante ProgrammAuswahlMat()
{
    sektra2::AuswahlMatVariante v;
    v.Modal = true;
    v.Hoehe = 380;
    v.BildVorImport = false;
    v.KnoepfeAutoDefault = true;
    v.TitelEn = "Table of Materials";
    v.NeuEn = "New";
    v.BildEn = "   Picture";
    v.ImportEn = "Pre-defined Table";
    v.HochEn = "Shift item upwards";
    v.RunterEn = "Shift item downwards";
    v.Zeilen = [] { return Materialzeilen(); };
    v.Leer = [] { return BaustoffListe.Leer(); };
    v.Bearbeite = [](int zeile) {
        // A negative row stands for a new material and leaves AktMaterial unchanged. The result is
        // true only when the editor's Tag is 0, that is after OK.
        if (zeile >= 0) AktMaterial = BaustoffListe.Zeiger(zeile);
        return BearbeiteProgrammMaterial(zeile) == 0;
    };
    v.Loesche = [](const std::vector<int>& zeilen) { return LoescheMaterialien(zeilen); };
    v.Verschiebe = [](int zeile, int richtung) { return VerschiebeMaterial(zeile, richtung); };
    v.Bild = [](const std::vector<int>& zeilen) {
        // Turns row numbers into one flag per material: with 4 materials, rows 1 and 3 give 0, 1,
        // 0, 1. The rows must be below Count, as the index is not checked.
        std::vector<int> wahl(static_cast<std::size_t>(BaustoffListe.Count()), 0);
        for (int i : zeilen) wahl[static_cast<std::size_t>(i)] = 1;
        ZeigeMaterialgesetz(wahl);
    };
    v.Importiere = [] { MaterialTabelle().exec(); };
    v.Aktuell = [](int zeile) { AktMaterial = BaustoffListe.Zeiger(zeile); };
    v.Platziere = [](QWidget& w) {
        if (const QWidget* h = Hauptfenster()) {
            const QPoint p = platform::Rahmen(*h).topLeft();
            // Coordinates below 3 become 2, so a corner at (-8, 40) is placed at (2, 40).
            platform::PlatziereFenster(w, QPoint(p.x() < 3 ? 2 : p.x(), p.y() < 3 ? 2 : p.y()));
        } else {
            platform::HalteImBereich(w);
        }
    };
    return v;
}

TAuswahlMat& AuswahlMat()
{
    if (!instanzRahmexTAuswahlMat) {
        instanzRahmexTAuswahlMat = std::make_unique<TAuswahlMat>(ProgrammAuswahlMat());
        instanzRahmexTAuswahlMat->WechselSprache(SpracheEnglisch);
    }
    return *instanzRahmexTAuswahlMat;
}

void EntferneAuswahlMat() { instanzRahmexTAuswahlMat.reset(); }

} // namespace rahmex
