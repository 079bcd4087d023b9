#pragma once

#include "tavolo/Definitionen.h"
#include "tavolo/TavoloExport.h"

#include <cstdint>

// Listing exports of the utility library. They are part of the exported interface but have
// no effect and no result: each returns at once without reading its arguments.
extern "C" {

// Square matrix of Doubles with two Integers describing it.
TAVOLO_EXPORT void ShowMatrixQ(const double* matrix, std::int32_t a, std::int32_t b);
// Matrix of Doubles with three Integers describing it.
TAVOLO_EXPORT void ShowMatrixB(const double* matrix, std::int32_t a, std::int32_t b, std::int32_t c);
TAVOLO_EXPORT void ShowStaebe(const tavolo::TStabSatz* staebe, std::int32_t anzahl);
TAVOLO_EXPORT void ShowPunkte(const tavolo::TPunktSatz* punkte, std::int32_t anzahl);
TAVOLO_EXPORT void ShowDreiecke(const tavolo::TDreieckSatz* dreiecke, std::int32_t anzahl);

}
