/*
 * Sets up the program's material selection window and its import table on top of the two reusable
 * sektra2 windows. Each window is described by a variant holding sizes, English texts and
 * callbacks, and the callbacks connect it to BaustoffListe, AktMaterial and the material functions
 * of the program. Both windows are created on first use, kept as single instances and dropped by
 * their Entferne function. The selection window opens the import table, which in turn takes its
 * position from the selection window.
 */
#include "rahmex/sections/gui/Materialauswahl.h"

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

// Both owners stay empty until the accessor functions below fill them.
std::unique_ptr<TAuswahlMat> instanzMaterialauswahl;
std::unique_ptr<TMaterialTabelle> instanzMaterialTabelle;

} // namespace

// The callbacks capture nothing and read the global list when called, so the variant stays valid
// while materials are added, moved or deleted.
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
    // AktMaterial is set before the editing starts; a negative row names no existing material and
    // leaves it alone. A result of 0 from BearbeiteProgrammMaterial is reported to the window as
    // true.
    v.Bearbeite = [](int zeile) {
        if (zeile >= 0) AktMaterial = BaustoffListe.Zeiger(zeile);
        return BearbeiteProgrammMaterial(zeile) == 0;
    };
    v.Loesche = [](const std::vector<int>& zeilen) { return LoescheMaterialien(zeilen); };
    v.Verschiebe = [](int zeile, int richtung) { return VerschiebeMaterial(zeile, richtung); };
    v.Bild = [](const std::vector<int>& zeilen) {
        // Turns the selected rows into one flag per material: rows 1 and 3 of four materials give
        // 0, 1, 0, 1. The rows must be positions in the current list, since they index the vector
        // directly.
        std::vector<int> wahl(static_cast<std::size_t>(BaustoffListe.Count()), 0);
        for (int i : zeilen) wahl[static_cast<std::size_t>(i)] = 1;
        ZeigeMaterialgesetz(wahl);
    };
    // The table is fetched only when the import is asked for, so it is not built along with this
    // window. exec() returns after it has been closed.
    v.Importiere = [] { MaterialTabelle().exec(); };
    // Keeps AktMaterial pointing at the entry of the current row, for code that works with the
    // selected material.
    v.Aktuell = [](int zeile) { AktMaterial = BaustoffListe.Zeiger(zeile); };
    v.Platziere = [](QWidget& w) {
        if (const QWidget* h = platform::HauptfensterVon(w)) {
            // Below the main window's menu and tool bars, which stay uncovered.
            const QPoint p = platform::UnterDenLeisten(*h);
            // Coordinates below 3 are replaced by 2, which keeps a small gap to the screen origin:
            // (0, 60) becomes (2, 60).
            platform::PlatziereFenster(w, QPoint(p.x() < 3 ? 2 : p.x(), p.y() < 3 ? 2 : p.y()));
            // Shown over the main window, which its windows (the material picture) pass to.
            platform::UeberHauptfenster(w, h);
        } else {
            // Without a main window there is nothing to align with, so the window is only kept
            // within the available area.
            platform::HalteImBereich(w);
        }
    };
    return v;
}

// The language is applied once, at creation. After a change of SpracheEnglisch this function alone
// does not switch an existing window; one created anew after EntferneAuswahlMat takes the current
// setting.
TAuswahlMat& AuswahlMat()
{
    if (!instanzMaterialauswahl) {
        instanzMaterialauswahl = std::make_unique<TAuswahlMat>(ProgrammAuswahlMat());
        instanzMaterialauswahl->WechselSprache(SpracheEnglisch);
    }
    return *instanzMaterialauswahl;
}

// Destroys the window, so a reference obtained earlier from AuswahlMat must not be used
// afterwards. Calling it without a window does nothing.
void EntferneAuswahlMat() { instanzMaterialauswahl.reset(); }

// Like the selection window's variant, it fetches its rows and imports through callbacks that hold
// no state of their own.
sektra2::MaterialTabelleVariante ProgrammMaterialTabelle()
{
    sektra2::MaterialTabelleVariante v;
    v.InfoNebenHinweisen = true;
    v.Modal = true;
    v.Breite = 560;
    v.Hoehe = 480;
    v.NurMindestgroesse = false;
    v.TitelEn = "Import of Materials";
    v.OKEn = "Import";
    v.HinweiseEn = {"Please consider for which type of calculation you have to use which properties:",
                    "Design for Ultimate Limit State (ULS) => Design-Values",
                    "Calculation of deformations (MK-Curve) or other calculations for Serviceability => Mean Values",
                    "Calculation according to old DIN 1045 (88) => old values for concrete + reinforcement"};
    v.InfoDeNorm = "DIN 1045-1";
    v.InfoDeGueltigkeit = {"Gültigkeit. Im Rahmen der derzeitigen Harmonisierung der europäischen",
                           "Normung und wiederholten Fehlerberichtigung der DIN 1045-1 kann es ohne",
                           "weiteres vorkommen, dass sich die zu verwendenden Baustoffkennwerte mal",
                           "wieder geändert haben."};
    v.InfoZeilenendeAmSchluss = true;
    v.InfoEn = {
        "Due to the fact, that most errors occur by choosing material properties,",
        "the author of this program wants to point out the different properties",
        "for different calculations. As a guideline following may be used:", "",
        "- Design for the ultimate limit state according to DIN 1045-1", "  => Design values (german: Bemessungswerte)", "",
        "- Calculation of deformation according to new DIN 1045-1 or EC2",
        "  => Mean values (german: Mittel f Verformung)", "",
        "- Calculation for Serviceability Limit State (crack width, fatigue,", "  limit of stresses etc.)",
        "  => mean values as before, but with f.ct = 0 N/mm²", "        (calculation has to be done at crack´s position)", "",
        "- design according to old DIN 1045 (88)", "  => materials in the table are marked with \"DIN 1045 (88)\"", "",
        "Please check the material properties, if the values are still valid!",
        "Due to the harmonisation of European Codes it may be possible,", "that these values may change without notice!", "",
        "Depending on the type of calculation, the chosen concrete and the",
        "chosen code of practice, you have to check the ultimate strains to !",
        "Menue \"Definition\" => \"Cross-section\" => \"Reinforced Concr.\" etc."};
    v.Zeilen = [] { return MaterialTabellenZeilen(); };
    // Reports true to the window in each case, as no result of ImportiereMaterialien is evaluated.
    v.Importiere = [](const std::vector<int>& zeilen) {
        ImportiereMaterialien(zeilen);
        return true;
    };
    // Opens the table exactly over the selection window. AuswahlMat() would create that window if
    // it did not exist yet.
    v.Platziere = [](QWidget& w) { w.move(AuswahlMat().pos()); };
    return v;
}

// Same pattern as AuswahlMat: built on first use with the language valid at that moment, then
// reused until it is removed.
TMaterialTabelle& MaterialTabelle()
{
    if (!instanzMaterialTabelle) {
        instanzMaterialTabelle = std::make_unique<TMaterialTabelle>(ProgrammMaterialTabelle());
        instanzMaterialTabelle->WechselSprache(SpracheEnglisch);
    }
    return *instanzMaterialTabelle;
}

// The next call of MaterialTabelle builds a fresh window; references to the old one end here.
void EntferneMaterialTabelle() { instanzMaterialTabelle.reset(); }

} // namespace rahmex
