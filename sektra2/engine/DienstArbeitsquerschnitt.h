#pragma once

// The working section of the calculation service: a loaded section, or a blend of two for a
// haunch, with the time-dependent factors applied.
namespace sektra2 {

// Time-dependent factors on the working section: tension reduction a, creep c, prestress
// factor v, shrinkage s (mm/m). Changes EpsBetonDruck and EpsBetonZentrisch too.
void SkaliereArbeitsquerschnitt(double a, double c, double v, double s);

// Copy_KSektra2_to_RTemp and Copy_KSektra2_to_RTemp_Voutung.
bool KopiereGeladenenQuerschnitt(int Index, double fEpsS, double fVordehnung, double fZeit);
bool KopiereVoutenQuerschnitt(int Index1, int Index2, double xL, double fEpsS, double fVordehnung, double fZeit);

} // namespace sektra2
