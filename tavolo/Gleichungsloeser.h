#pragma once

#include "tavolo/TavoloExport.h"

#include <cstdint>

extern "C" {

// Solves A·X = R (A row by row, n·n) by Gaussian elimination without row exchange.
// A and R are overwritten. Result: 0 solved, 1 a numeric fault occurred, 2 singular.
TAVOLO_EXPORT std::int32_t SolveMatrixGauss(double* A, double* X, double* R, std::int32_t n);

}
