#pragma once

#include "tavolo/TavoloExport.h"

#include <cstdint>

extern "C" {

// Natural cubic spline through (X[i], Y[i]): S(x) = Y[j] + B[j]·t + C[j]·t² + D[j]·t³, t = x − X[j].
TAVOLO_EXPORT void GetSpline(const double* X, const double* Y, double* B, double* C, double* D, std::int32_t n);
// Value of that spline at x (A = the ordinates).
TAVOLO_EXPORT double GetSplineValue(const double* X, const double* A, const double* B, const double* C,
                                    const double* D, std::int32_t n, double x);
}
