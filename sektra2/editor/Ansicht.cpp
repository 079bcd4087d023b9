/*
 * Maps the section's coordinates to pixels of the drawing area and keeps the visible window, the
 * scales and the grid step in the shared Ansicht. On the screen y runs to the left and z
 * downwards. A change of view sets the window and the scales first, then the origin derived from
 * them, and then refreshes the range text, the cached pixels of the points and the grid step.
 * Later steps read what earlier ones wrote, so the order has to stay.
 */
#include "sektra2/editor/Ansicht.h"

#include "platform/core/Pixel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

// Puts BereichYMax at the left edge and BereichZMin at the top. With 0.01 m per pixel and a window
// of -1 to 1 m, UrsprungPixY is 100 and UrsprungPixZ is -100, so y = 1 and z = -1 both land on
// pixel 0.
void SetzeUrsprung(EditorAnsicht& a)
{
    a.UrsprungPixY = platform::TruncPix(a.BereichYMax / a.MeterProPixelY);
    a.UrsprungPixZ = platform::TruncPix(a.BereichZMin / a.MeterProPixelZ);
}

void ZeigeBereich()
{
    if (EditorHaken.ZeigeBereich) EditorHaken.ZeigeBereich(BereichText());
}

// Window of spans dy, dz about (yc, zc).
void SetzeFenster(EditorAnsicht& a, double yc, double zc, double dy, double dz)
{
    a.BereichYMin = yc - dy / 2.0;
    a.BereichYMax = a.BereichYMin + dy;
    a.BereichZMin = zc - dz / 2.0;
    a.BereichZMax = a.BereichZMin + dz;
}

} // namespace

namespace {

// A pixel far off the canvas held within ±2^30, where the offsets of what is drawn about it (a
// mark, a label, a bar's radius) still add up within an int.
int Gehalten(long long pixel) { return static_cast<int>(std::clamp(pixel, -(1LL << 30), 1LL << 30)); }

} // namespace

int PixelY(const EditorAnsicht& a, double y)
{
    // Widened to 64 bits, because the difference of two large pixel numbers can leave the range of
    // int before Gehalten limits it.
    return Gehalten(static_cast<long long>(a.UrsprungPixY) - platform::TruncPix(y / a.MeterProPixelY));
}

int PixelZ(const EditorAnsicht& a, double z)
{
    return Gehalten(static_cast<long long>(platform::TruncPix(z / a.MeterProPixelZ)) - a.UrsprungPixZ);
}
// Undoes PixelY to within one pixel, since the truncated fraction is lost.
double WeltY(const EditorAnsicht& a, int x) { return (a.UrsprungPixY - x) * a.MeterProPixelY; }
double WeltZ(const EditorAnsicht& a, int y) { return (y + a.UrsprungPixZ) * a.MeterProPixelZ; }

void PixelRechnen()
{
    for (auto& p : PktListe) {
        p->yPix = PixelY(Ansicht, p->yReal);
        p->zPix = PixelZ(Ansicht, p->zReal);
    }
}

// The window is stored with its margin, so a second call without AusschnittFixiert adds another 10
// %; ZoomAlles therefore measures the points anew before it calls this.
void AnsichtAnpassen(int breite, int hoehe)
{
    EditorAnsicht& a = Ansicht;
    a.ZeichenBreite = std::max(1, breite);
    a.ZeichenHoehe = std::max(1, hoehe);
    double dz = a.BereichZMax - a.BereichZMin;
    double dy = a.BereichYMax - a.BereichYMin;
    if (a.AusschnittFixiert == 0) {
        dz *= 1.1;
        dy *= 1.1;
    }
    const double yc = (a.BereichYMax + a.BereichYMin) / 2.0;
    const double zc = (a.BereichZMax + a.BereichZMin) / 2.0;
    // A single point, or points on a line parallel to an axis, have no extent; 2 m keeps the scale
    // from becoming 0.
    if (dy == 0.0) dy = 2.0;
    if (dz == 0.0) dz = 2.0;
    a.MeterProPixelY = dy / a.ZeichenBreite;
    a.MeterProPixelZ = dz / a.ZeichenHoehe;
    // The coarser scale serves both directions, so nothing of the window is cut off and the other
    // span grows. Spans of 2.2 x 1.1 m on 800 x 600 pixels give 0.00275 and 0.00183 m per pixel;
    // 0.00275 wins and dz becomes 1.65 m.
    if (a.MeterProPixelZ > a.MeterProPixelY) {
        dy = a.ZeichenBreite * a.MeterProPixelZ;
        a.MeterProPixelY = dy / a.ZeichenBreite;
    } else {
        dz = a.ZeichenHoehe * a.MeterProPixelY;
        a.MeterProPixelZ = dz / a.ZeichenHoehe;
    }
    SetzeFenster(a, yc, zc, dy, dz);
    SetzeUrsprung(a);
    ZeigeBereich();
    PixelRechnen();
    RasterRechnen();
}

void ZoomAlles(int breite, int hoehe)
{
    EditorAnsicht& a = Ansicht;
    if (PktListe.Leer()) {
        a.BereichYMin = a.BereichZMin = -1.0;
        a.BereichYMax = a.BereichZMax = 1.0;
    } else {
        // Starting from the first point and not from 0 keeps the window tight when the section
        // lies away from the origin.
        a.BereichYMin = a.BereichYMax = PktListe[0].yReal;
        a.BereichZMin = a.BereichZMax = PktListe[0].zReal;
        for (const auto& p : PktListe) {
            a.BereichYMin = std::min(a.BereichYMin, p->yReal);
            a.BereichYMax = std::max(a.BereichYMax, p->yReal);
            a.BereichZMin = std::min(a.BereichZMin, p->zReal);
            a.BereichZMax = std::max(a.BereichZMax, p->zReal);
        }
    }
    AnsichtAnpassen(breite, hoehe);
}

// Values below 1 zoom in: 0.5 turns -1 to 1 m into -0.5 to 0.5 m. The factor must be greater than
// 0, as the scales serve as divisors.
void ZoomFaktor(double faktor)
{
    EditorAnsicht& a = Ansicht;
    const double dy = (a.BereichYMax - a.BereichYMin) * faktor;
    const double dz = (a.BereichZMax - a.BereichZMin) * faktor;
    SetzeFenster(a, (a.BereichYMax + a.BereichYMin) / 2.0, (a.BereichZMax + a.BereichZMin) / 2.0, dy, dz);
    a.MeterProPixelY = dy / a.ZeichenBreite;
    a.MeterProPixelZ = dz / a.ZeichenHoehe;
    SetzeUrsprung(a);
    ZeigeBereich();
    PixelRechnen();
    RasterRechnen();
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

void AnsichtMassstabHalten(int breite, int hoehe)
{
    EditorAnsicht& a = Ansicht;
    a.ZeichenBreite = std::max(1, breite);
    a.ZeichenHoehe = std::max(1, hoehe);
    SetzeFenster(a, (a.BereichYMax + a.BereichYMin) / 2.0, (a.BereichZMax + a.BereichZMin) / 2.0,
                 a.ZeichenBreite * a.MeterProPixelY, a.ZeichenHoehe * a.MeterProPixelZ);
    SetzeUrsprung(a);
    ZeigeBereich();
    PixelRechnen();
}

void AnsichtGroesseGeaendert(int breite, int hoehe)
{
    if (Ansicht.AusschnittFixiert != 0)
        AnsichtMassstabHalten(breite, hoehe);
    else
        ZoomAlles(breite, hoehe);
    // Needed for the branch with the fixed scale, as AnsichtMassstabHalten leaves the grid step
    // alone.
    RasterRechnen();
}

// A width of 800 pixels with a minimum distance of 20 gives n = 41; a window of 2.2 m then aims at
// 0.0537 m and the step becomes 0.1 m.
void RasterRechnen()
{
    EditorAnsicht& a = Ansicht;
    const int minAbstand = std::max(1, Einstellungen[EditorPos::RasterMinAbstand]);
    const int n = a.ZeichenBreite / minAbstand + 1;
    const double ziel = (a.BereichYMax - a.BereichYMin) / n;
    double w = 0.001;
    // 0.001, 0.002, 0.005, 0.01, … up to the first step not below the target.
    while (w < ziel) {
        // Each factor applies only while the step is still too small, so the loop can also stop
        // within a decade, at 2 or 5.
        if (ziel > w) w *= 2.0;
        if (ziel > w) w *= 2.5;
        if (ziel > w) w *= 2.0;
    }
    if (w < Rastergroesse / 100.0) w = Rastergroesse / 100.0;
    a.Rasterweite = w;
}

// With a step of 0.05, the value 0.13 is 2.6 steps, rounded to 3, and becomes 0.15; -0.13 becomes
// -0.15.
double RasterFang(double x)
{
    if (Einstellungen[EditorPos::RasterFangen] != 1) return x;
    const double r = Ansicht.Rasterweite;
    if (r <= 0.0) return x;
    // Half away from zero; a place beyond the integers a double tells apart, or no number, stays.
    const double n = x / r;
    // The negated comparison also catches NaN, for which the comparison itself is false.
    if (!(std::fabs(n) < 0x1p52)) return x;
    return std::trunc(n + (n >= 0.0 ? 0.5 : -0.5)) * r;
}

std::string BereichText()
{
    const EditorAnsicht& a = Ansicht;
    return SprachText("Wertebereich  y = [ ", "Range  y = [ ") + ZahlZuTextSprache(3, 0, a.BereichYMin) + " / " +
           ZahlZuTextSprache(3, 0, a.BereichYMax) + " ]  " + "z = [ " + ZahlZuTextSprache(3, 0, a.BereichZMin) + " / " +
           ZahlZuTextSprache(3, 0, a.BereichZMax) + " ]";
}

} // namespace sektra2
