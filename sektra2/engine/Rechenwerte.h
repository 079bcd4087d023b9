#pragma once

namespace sektra2 {

// Record of the current section analysis: given forces in, strain plane and its values out.
// All fields are Doubles in this order.
struct TRechenwerte {
    double N = 0.0;              // given forces, kN and kNm
    double My = 0.0;
    double Mz = 0.0;
    double NGefunden = 0.0;      // resultants of the plane found
    double MyGefunden = 0.0;
    double MzGefunden = 0.0;
    double Frei1 = 0.0;          // not used by the iterations
    double Frei2 = 0.0;
    double Frei3 = 0.0;
    double Nulllinienwinkel = 0.0;  // degrees
    double yAchsenabschnitt = 0.0;  // −eps0/ky of the zero-strain line, 1e10 for ky = 0
    double zAchsenabschnitt = 0.0;  // −eps0/kz, 1e10 for kz = 0
    double eps0 = 0.0;           // strain plane, mm/m and mm/m per m
    double ky = 0.0;
    double kz = 0.0;
    double BetonMin = 0.0;       // extreme strains of the plane
    double BetonMax = 0.0;
    double StahlMax = 0.0;
};

// Stores plane, zero-line angle (degrees) and both intercepts in the record.
void SpeichereEbene(TRechenwerte& Werte, double eps0, double ky, double kz, double winkelGrad);

} // namespace sektra2
