/*
 * Supplies the vector and matrix arithmetic from which the views build their projections. Because
 * points are column vectors, a product applies its right factor first, and a chain such as
 * projection * view * shift reads from right to left. Anwenden returns the coordinates before the
 * perspective division; a caller using Frustum has to fetch w and divide by it.
 */
#pragma once

#include <array>
#include <cmath>

// Small 3-D vectors and 4×4 matrices (row-major, column vectors) for the software 3-D views.
namespace sektra2 {

struct Vek3 {
    double x = 0, y = 0, z = 0;
    Vek3 operator+(const Vek3& b) const { return {x + b.x, y + b.y, z + b.z}; }
    Vek3 operator-(const Vek3& b) const { return {x - b.x, y - b.y, z - b.z}; }
    Vek3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double Laenge() const { return std::sqrt(x * x + y * y + z * z); }
};
inline double Punktprodukt(const Vek3& a, const Vek3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vek3 Kreuzprodukt(const Vek3& a, const Vek3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

using Matrix4 = std::array<double, 16>;

inline Matrix4 Einheitsmatrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }
inline Matrix4 operator*(const Matrix4& a, const Matrix4& b)
{
    // Starts from zeros because the loops accumulate into it.
    Matrix4 m{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) m[static_cast<std::size_t>(i * 4 + j)] += a[static_cast<std::size_t>(i * 4 + k)] * b[static_cast<std::size_t>(k * 4 + j)];
    return m;
}
inline Matrix4 Skalierung(double sx, double sy, double sz) { return {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1}; }
inline Matrix4 Verschiebung(double tx, double ty, double tz) { return {1, 0, 0, tx, 0, 1, 0, ty, 0, 0, 1, tz, 0, 0, 0, 1}; }
// Rotations by the right-hand rule about the x, y and z axis (radians).
inline Matrix4 DrehungX(double w)
{
    const double c = std::cos(w), s = std::sin(w);
    return {1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1};
}
inline Matrix4 DrehungY(double w)
{
    const double c = std::cos(w), s = std::sin(w);
    return {c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1};
}
inline Matrix4 DrehungZ(double w)
{
    const double c = std::cos(w), s = std::sin(w);
    return {c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}
// A perspective frustum as glFrustum sets it.
inline Matrix4 Frustum(double l, double r, double u, double o, double n, double f)
{
    // The last row makes w = -z, so the camera looks along negative z and w is positive only in
    // front of it. After division the near plane lies at -1 and the far plane at 1.
    return {2 * n / (r - l), 0, (r + l) / (r - l), 0, 0, 2 * n / (o - u), (o + u) / (o - u), 0,
            0, 0, -(f + n) / (f - n), -2 * f * n / (f - n), 0, 0, -1, 0};
}
// m·(p, 1); w gets the fourth component.
inline Vek3 Anwenden(const Matrix4& m, const Vek3& p, double* w = nullptr)
{
    const double x = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    const double y = m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7];
    const double z = m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11];
    // For the rotations, scalings and shifts above w is 1, so callers may leave the pointer out.
    if (w) *w = m[12] * p.x + m[13] * p.y + m[14] * p.z + m[15];
    return {x, y, z};
}

} // namespace sektra2
