#pragma once

#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/TSektra2Querschnitt.h"

// The working section of the calculation service: a loaded section, or a blend of two for a
// haunch, with the time-dependent factors applied.
namespace sektra2 {

// Time-dependent factors on the working section: tension reduction a, creep c, prestress
// factor v, shrinkage s (mm/m). Changes the concrete compression limits too.
void SkaliereArbeitsquerschnitt(Rechenkontext& k, double a, double c, double v, double s);

// Copy_KSektra2_to_RTemp and Copy_KSektra2_to_RTemp_Voutung into the working section of k.
void KopiereGeladenenQuerschnitt(Rechenkontext& k, const TSektra2Querschnitt& q, double fEpsS, double fVordehnung,
                                 double fZeit);
void KopiereVoutenQuerschnitt(Rechenkontext& k, const TSektra2Querschnitt& q1, const TSektra2Querschnitt& q2,
                              double xL, double fEpsS, double fVordehnung, double fZeit);
// The same for loaded sections by index; false for a bad index.
bool KopiereGeladenenQuerschnitt(Rechenkontext& k, int Index, double fEpsS, double fVordehnung, double fZeit);
bool KopiereVoutenQuerschnitt(Rechenkontext& k, int Index1, int Index2, double xL, double fEpsS, double fVordehnung,
                              double fZeit);

} // namespace sektra2
