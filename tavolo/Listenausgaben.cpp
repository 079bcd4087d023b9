/*
 * Gives the exported listing functions empty bodies; the parameters are unnamed because nothing
 * reads them, so null pointers are accepted.
 */
#include "tavolo/Listenausgaben.h"

extern "C" {

void ShowMatrixQ(const double*, std::int32_t, std::int32_t) {}

void ShowMatrixB(const double*, std::int32_t, std::int32_t, std::int32_t) {}

void ShowStaebe(const tavolo::TStabSatz*, std::int32_t) {}

void ShowPunkte(const tavolo::TPunktSatz*, std::int32_t) {}

void ShowDreiecke(const tavolo::TDreieckSatz*, std::int32_t) {}

}
