#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

// Cores of the polygon-properties dialog TQueEigen and the point-properties dialog TKnKoord.
namespace sektra2 {

// Marker of a prestrain value in which the edited items differ (each keeps its own).
inline constexpr double Unterschiedlich = std::numeric_limits<double>::infinity();

// ---- TQueEigen ----
struct QueEigenZeile {
    std::string Pkt;   // column 1: point index, or " neu" / " new"
    std::string Y, Z;
};
struct QueEigenEingabe {
    std::optional<int> Polygonart; // of the checked button ("Aussparung", "Querschnitt"); none: neither
    int MatNr = -1;                // -1 no material chosen
    std::vector<QueEigenZeile> Zeilen;   // single polygon only: the grid rows (without the closing row)
    // The rows as showing filled them in: a coordinate typed as shown keeps its value bit for bit.
    std::vector<QueEigenZeile> Gezeigt{};
};
// What showing fills in: indices of the marked polygons, the common kind (none when they differ)
// and material (−1 when they differ) and the prestrain values (Unterschiedlich where they
// differ), the grid rows.
struct QueEigenAnzeige {
    std::vector<int> Polygone;
    std::string Titel;
    std::optional<int> Polygonart;
    int MatNr = -1;
    double Eps0 = 0.0, ky = 0.0, kz = 0.0;
    std::vector<QueEigenZeile> Zeilen;
};
QueEigenAnzeige QueEigenZeigen();
// Grid rows: room for one more row (at most 100 points); the rows after removing one.
bool QueEigenEinfuegen(std::vector<QueEigenZeile>& zeilen, int zeile, bool unterhalb);
void QueEigenEntfernen(std::vector<QueEigenZeile>& zeilen, int zeile);
// Clipboard text of the marked polygons' corners.
std::string QueEigenKopierText();
std::vector<std::string> PruefeQueEigen(const QueEigenEingabe& e);
// OK: check, one undo step, the change (VordehnungEps0/Ky/Kz finite ones written) with the
// recess polygons and groups of holes that follow a changed solid one (NimmAussparungenMit).
// False when refused.
bool QueEigenAnwenden(const QueEigenEingabe& e);

// ---- TKnKoord ----
// The kind of a point: a plain polygon point (group 0) or a bar of a reinforcement group.
enum class Punktarten { Polygonpunkt, Bewehrungspunkt };
struct KnKoordEingabe {
    std::string PktY, PktZ;   // blank keeps each point's own value
    std::optional<Punktarten> Punktart; // of the checked button; none: neither (mixed points)
    std::string QueFlaeche;
    int BewGr = 0;            // 0 no group chosen
    int MatNr = -1;
    // The diameter (mm) and the total area (cm²) as typed: the area follows them; each is refused
    // as the area is where it holds no number (blank where an initializer leaves them out).
    std::string QueDurchm{}, QueGesamt{};
};
struct KnKoordAnzeige {
    std::string Titel;
    // The diameter belongs to the area; both blank where the points' areas differ. The total is
    // the sum of the areas, blank where the points' materials differ.
    std::string PktY, PktZ, QueFlaeche, QueDurchm, QueGesamt;
    int Anzahl = 0;           // the selected points
    std::optional<Punktarten> Punktart; // the common kind; none when they differ
    int BewGr = 0;
    int MatNr = -1;
    double Eps0 = 0.0, ky = 0.0, kz = 0.0;
};
KnKoordAnzeige KnKoordZeigen();
// The area per bar of a typed total area over the selected points (6 decimals).
std::string FlaecheAusGesamt(const std::string& gesamt, int anzahl);
// The total area of a typed area over the selected points, as the total is shown (2 decimals); a
// blank area keeps each point's own, and so the total `gezeigt` at showing; blank for no number.
std::string GesamtAusFlaeche(const std::string& flaeche, int anzahl, const std::string& gezeigt);
std::vector<std::string> PruefeKnKoord(const KnKoordEingabe& e);
bool KnKoordAnwenden(const KnKoordEingabe& e);
// Apply and recompute: the first use since showing records one undo step (the flag remembers
// it); the prestrain values are not written; group 0 keeps no material. False when refused.
bool KnKoordRechnen(const KnKoordEingabe& e, bool& aufgezeichnet);

} // namespace sektra2
