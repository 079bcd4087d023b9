#pragma once

namespace rahmex {

// Reduction factors of reinforcing and prestressing steel at elevated temperature, each a
// column over the temperatures 20, 100, 200, … 1200 °C.
enum class StahlSpalte {
    FsyWarm,    // reinforcing steel, hot-rolled: fsy,θ / fyk
    FsyKalt,    // reinforcing steel, cold-worked: fsy,θ / fyk
    FspWarm,    // reinforcing steel, hot-rolled: fsp,θ / fyk
    FspKalt,    // reinforcing steel, cold-worked: fsp,θ / fyk
    EsWarm,     // reinforcing steel, hot-rolled: Es,θ / Es
    EsKalt,     // reinforcing steel, cold-worked: Es,θ / Es
    FpyKlasseA, // prestressing steel, cold-drawn wires and strands, class A: fpy,θ / (β·fpk)
    FpyKlasseB, // the same, class B
    Fpp,        // prestressing steel, cold-drawn: fpp,θ / (β·fpk)
    Ep,         // prestressing steel, cold-drawn: Ep,θ / Ep
};

// Number of table temperatures.
inline constexpr int AnzahlStahlTemperaturen = 13;

// Table temperature i (0 … 12) in °C.
double StahlTabellenTemperatur(int i);
// Factor of the column at table temperature i (0 … 12).
double StahlTabellenWert(StahlSpalte spalte, int i);
// Factor of the column at T, T clamped to 20 … 1200 °C, linear between the table points (the
// first interval that holds T).
double StahlReduktion(StahlSpalte spalte, double T);

} // namespace rahmex
