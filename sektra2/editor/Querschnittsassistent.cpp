#include "sektra2/editor/Querschnittsassistent.h"

#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/DoppeltesPolygon.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Eingabepruefung.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <memory>
#include <utility>

namespace sektra2 {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double ZweiPi = 6.283185307;

using Ecke = std::pair<double, double>;

double Zahl(const std::string& s) { return TextZuZahl(s); }

void Zaehle(std::vector<std::string>& f, const std::string& s, int von, int bis, int& n)
{
    if (!GanzeZahl(s, n) || n < von || n > bis)
        f.push_back(SprachText("Die Anzahl \"" + s + "\" muss eine ganze Zahl von " + std::to_string(von) + " bis " +
                                   std::to_string(bis) + " sein !",
                               "The number \"" + s + "\" must be a whole number from " + std::to_string(von) + " to " +
                                   std::to_string(bis) + " !"));
}

void Material(std::vector<std::string>& f, std::initializer_list<int> m)
{
    for (int i : m)
        if (!BaustoffListe.Gueltig(i)) {
            f.push_back(SprachText("Sie haben kein Material ausgewählt !", "Please choose a material first !"));
            return;
        }
}

std::string Abmessungsfehler()
{
    return SprachText("Querschnittsabmessungen müssen größer als Null sein !", "Dimensions must be larger than Zero !");
}

void Polygon(QuerschnittsListen& q, const std::vector<Ecke>& ecken, int mat, bool aussparung, bool umgekehrt = false)
{
    auto g = std::make_unique<TGruppe>();
    g->MatNr = mat;
    g->Polygonart = aussparung ? Polygonarten::Aussparung : Polygonarten::Voll;
    const int n = std::min(static_cast<int>(ecken.size()), MaxEcken);
    const int erster = q.Pkt.Count();
    for (int i = 0; i < n; ++i) {
        TPkt& p = q.Pkt.Add();
        p.yReal = ecken[static_cast<std::size_t>(i)].first;
        p.zReal = ecken[static_cast<std::size_t>(i)].second;
    }
    g->NrPkt[0] = n;
    for (int i = 0; i < n; ++i) g->NrPkt[static_cast<std::size_t>(i) + 1] = umgekehrt ? erster + n - 1 - i : erster + i;
    g->Schliessen();
    q.Gruppe.Add(std::move(g));
}

std::vector<Ecke> Kreis(double yc, double zc, double radius, int n)
{
    std::vector<Ecke> e;
    for (int j = 0; j < n; ++j)
        e.emplace_back(yc + radius * std::cos(ZweiPi * j / n), zc + radius * std::sin(ZweiPi * j / n));
    return e;
}

std::vector<Ecke> Rechteck(double b, double h)
{
    return {{b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, -h / 2}, {b / 2, -h / 2}};
}

// Rectangle with corners rounded by ra (8 points per corner).
std::vector<Ecke> RundesRechteck(double b, double h, double ra)
{
    if (ra == 0.0) return Rechteck(b, h);
    const double cy = b / 2 - ra, cz = h / 2 - ra, rho = FlaechengleichFaktor(32) * ra;
    std::vector<Ecke> e;
    const auto ecke = [&](double sy, double sz, bool absteigend) {
        for (int k = 0; k < 8; ++k) {
            const int j = absteigend ? 7 - k : k;
            const double psi = j * Pi / 2 / 7;
            double y = sy * (cy + rho * std::sin(psi)), z = sz * (cz + rho * std::cos(psi));
            if (j == 0) z = sz * h / 2;
            if (j == 7) y = sy * b / 2;
            e.emplace_back(y, z);
        }
    };
    ecke(1, 1, true);
    ecke(-1, 1, false);
    ecke(-1, -1, true);
    ecke(1, -1, false);
    return e;
}

// The largest outer corner radius of a hollow section that keeps its inner corners in the outer
// ones. RundesRechteck makes a corner of radius r a homothetic image of every other about its
// centre; with D = Ra − Ri, the inner corner's centre lies D − t further out in y and in z than
// the outer one's, so the inner polygon stays behind each outer chord with normal n (at g·Ra from
// the outer centre) where (D − t)(n.y + n.z) ≤ g·D. The chord across the diagonal binds: g =
// k·cos(π/28), n.y + n.z = √2, so D ≤ t·√2 / (√2 − g) ≈ 3.389·t (the true arcs: (2 + √2)·t).
double HohlprofilFaktor()
{
    return std::sqrt(2.0) / (std::sqrt(2.0) - FlaechengleichFaktor(32) * std::cos(Pi / 28));
}

// A bound for the screen, cut down to 0.01 mm so that the value shown is taken.
std::string Schranke(double wert)
{
    return ZahlZuTextSprache(5, 1, std::floor(wert * 1e5 + 1e-6) / 1e5);
}

void Gruppe1(QuerschnittsListen& q, int stahl)
{
    while (q.BewGr.Count() < 2) q.BewGr.Add();
    TBewGr& g = q.BewGr[1];
    g.MatNr = stahl;
    g.Eps0 = g.ky = g.kz = 0.0;
}

const std::array<int, 7>* Profilzeile(const IProfilEingabe& e)
{
    const std::vector<int> z = ZeilenDesProfiltyps(e.Typ);
    if (e.Groesse < 0 || e.Groesse >= static_cast<int>(z.size())) return nullptr;
    return &ProfilTabelle[static_cast<std::size_t>(z[static_cast<std::size_t>(e.Groesse)])];
}

} // namespace

double FlaechengleichFaktor(int n)
{
    return std::sqrt(Pi / (n * std::sin(Pi / n) * std::cos(Pi / n)));
}

void HohlprofilRadien(const std::string& t, std::string& ra, std::string& ri)
{
    ra = ZahlZuTextSprache(5, 1, 1.5 * Zahl(t));
    ri = ZahlZuTextSprache(5, 1, 1.0 * Zahl(t));
}

// The profile types are the groups of ProfilGruppenStart[1..7].
constexpr int AnzahlProfiltypen = 6;

std::vector<int> ZeilenDesProfiltyps(int typ)
{
    std::vector<int> z;
    if (typ < 0 || typ >= AnzahlProfiltypen) return z;
    const auto k = static_cast<std::size_t>(typ) + 1;
    for (int r = ProfilGruppenStart[k]; r < ProfilGruppenStart[k + 1] && r <= ProfilAnzahl; ++r)
        if (r >= 1) z.push_back(r);
    return z;
}

std::string ProfilAbmessungen(int zeile)
{
    if (zeile < 1 || zeile > ProfilAnzahl) return {};
    const auto& r = ProfilTabelle[static_cast<std::size_t>(zeile)];
    return SprachText("Breite x Höhe = ", "Width x Height = ") + std::to_string(r[3]) + " x " + std::to_string(r[2]);
}

int IndexBetonMaterial(int n)
{
    for (int i = 0; i < BaustoffListe.Count(); ++i)
        if (BaustoffListe[i].Beton && n-- == 0) return i;
    return -1;
}

int IndexStahlMaterial(int n)
{
    for (int i = 0; i < BaustoffListe.Count(); ++i)
        if (!BaustoffListe[i].Beton && n-- == 0) return i;
    return -1;
}

void NeuerBewehrungsstab(double flaeche, double y, double z) { NeuerBewehrungsstab(EditorQuerschnitt, flaeche, y, z); }

void NeuerBewehrungsstab(QuerschnittsListen& q, double flaeche, double y, double z)
{
    TPkt& p = q.Pkt.Add();
    p.yReal = y;
    p.zReal = z;
    p.Flaeche = flaeche;
    p.BewGr = 1;
}

void VerschmierteBewehrung(int n, double y1, double z1, double y2, double z2, double as)
{
    VerschmierteBewehrung(EditorQuerschnitt, n, y1, z1, y2, z2, as);
}

void VerschmierteBewehrung(QuerschnittsListen& q, int n, double y1, double z1, double y2, double z2, double as)
{
    if (n <= 0) return;
    if (n % 2 == 1) ++n;
    const int m = n / 2;
    double s = 0.0;
    for (int i = 1; i <= m; ++i) s += (i - 0.5) * (i - 0.5);
    const double f = std::sqrt(n / (24.0 * s));
    const double sy = (y2 - y1) * f, sz = (z2 - z1) * f;
    const double ym = (y1 + y2) / 2, zm = (z1 + z2) / 2;
    for (int i = m; i > -m; --i) NeuerBewehrungsstab(q, as / n, ym + (i - 0.5) * sy, zm + (i - 0.5) * sz);
}

std::vector<std::string> Pruefe(const IProfilEingabe& e)
{
    std::vector<std::string> f;
    Material(f, {e.Material});
    if (!Profilzeile(e)) f.push_back(SprachText("Kein Profil ausgewählt !", "No profile chosen !"));
    return f;
}

std::vector<std::string> Pruefe(const RechteckEingabe& e)
{
    std::vector<std::string> f;
    Material(f, {e.Beton, e.Stahl});
    if (Zahl(e.Breite) == 0.0 || Zahl(e.Hoehe) == 0.0) f.push_back(Abmessungsfehler());
    return f;
}

std::vector<std::string> Pruefe(const StuetzeEingabe& e)
{
    std::vector<std::string> f;
    Material(f, {e.Beton, e.Stahl});
    if (Zahl(e.Breite) == 0.0 || Zahl(e.Hoehe) == 0.0) f.push_back(Abmessungsfehler());
    if (!e.Verschmiert) {
        int n = 0;
        Zaehle(f, e.Durchmesser, 1, 100, n);
        Zaehle(f, e.Anzahl, 4, 100, n);
    }
    return f;
}

std::vector<std::string> Pruefe(const KreisEingabe& e)
{
    std::vector<std::string> f;
    Material(f, {e.Beton, e.Stahl});
    if (Zahl(e.Radius) == 0.0) f.push_back(SprachText("Radius muss größer als Null sein !", "Radius must be larger than Zero !"));
    int n = 0;
    Zaehle(f, e.Anzahl, 6, 100, n);
    if (!e.MitFlaeche) Zaehle(f, e.Durchmesser, 1, 100, n);
    return f;
}

std::vector<std::string> Pruefe(const RechteckRundEingabe& e)
{
    std::vector<std::string> f;
    Material(f, {e.Material});
    const double b = Zahl(e.b), h = Zahl(e.h), t = Zahl(e.t), ra = Zahl(e.Ra), ri = Zahl(e.Ri);
    if (b <= 0.0 || h <= 0.0 || t < 0.0) {
        f.push_back(Abmessungsfehler());
        return f;
    }
    const double bi = std::max(0.0, b - 2 * t), hi = std::max(0.0, h - 2 * t);
    const bool innen = t > 0.0 && bi * hi > 0.0;
    if (ra < 0.0 || ra > std::min(b, h) / 2 || (innen && (ri < 0.0 || ri > std::min(bi, hi) / 2))) {
        f.push_back(SprachText("Die Eckradien müssen zwischen Null und der halben Seitenlänge liegen !",
                               "Corner radii must lie between zero and half the side length !"));
        return f;
    }
    const double grenze = ri + HohlprofilFaktor() * t;
    if (innen && ra > 0.0 && ra > grenze * (1.0 + 1e-12)) {
        const std::string faktor = ZahlZuTextSprache(3, 1, HohlprofilFaktor());
        f.push_back(SprachText("Die Innenecken reichen aus den Außenecken heraus: der Eckradius außen darf höchstens "
                               "Eckradius innen + " + faktor + " · Wanddicke t = " + Schranke(grenze) + " m sein !",
                               "The inner corners reach outside the outer corners: the outer corner radius may be at "
                               "most the inner corner radius + " + faktor + " · wall thickness t = " + Schranke(grenze) +
                                   " m !"));
    }
    return f;
}

std::vector<std::string> Pruefe(const RohrEingabe& e)
{
    std::vector<std::string> f;
    Material(f, {e.Material});
    if (Zahl(e.D) == 0.0) f.push_back(SprachText("Durchmesser muss größer als Null sein !", "Diameter must be larger than Zero !"));
    int n = 0;
    if (!GanzeZahl(e.Anzahl, n))
        f.push_back(SprachText("Die Anzahl der Polygonpunkte muss eine ganze Zahl sein !",
                               "The number of points must be a whole number !"));
    return f;
}

void CreateIProfil(const IProfilEingabe& e) { CreateIProfil(EditorQuerschnitt, e); }

void CreateIProfil(QuerschnittsListen& q, const IProfilEingabe& e)
{
    const auto* zeile = Profilzeile(e);
    if (!zeile) return;
    const auto& r = *zeile;
    const double h = r[2] / 1000.0, b = r[3] / 1000.0, tw = r[4] / 10000.0, tf = r[5] / 10000.0, rr = r[6] / 1000.0;
    const double y0 = Zahl(e.Y), z0 = Zahl(e.Z);
    constexpr double f[6] = {1, 1.01036021, 1.01036021, 1.01036021, 1.01036021, 1};
    const auto phi = [](int i) { return i * Pi / 10; };
    const Ecke c1{y0 + tw / 2 + rr, z0 - h / 2 + tf + rr}, c2{y0 + tw / 2 + rr, z0 + h / 2 - tf - rr};
    const Ecke c3{y0 - tw / 2 - rr, z0 + h / 2 - tf - rr}, c4{y0 - tw / 2 - rr, z0 - h / 2 + tf + rr};
    std::vector<Ecke> p{{y0 - b / 2, z0 - h / 2}, {y0 + b / 2, z0 - h / 2}, {y0 + b / 2, z0 - h / 2 + tf}};
    for (int i = 0; i <= 5; ++i)
        p.emplace_back(c1.first - rr * f[i] * std::sin(phi(i)), c1.second - rr * f[i] * std::cos(phi(i)));
    for (int i = 0; i <= 5; ++i)
        p.emplace_back(c2.first - rr * f[i] * std::cos(phi(i)), c2.second + rr * f[i] * std::sin(phi(i)));
    p.insert(p.end(), {{y0 + b / 2, z0 + h / 2 - tf}, {y0 + b / 2, z0 + h / 2}, {y0 - b / 2, z0 + h / 2}, {y0 - b / 2, z0 + h / 2 - tf}});
    for (int i = 5; i >= 0; --i)
        p.emplace_back(c3.first + rr * f[i] * std::cos(phi(i)), c3.second + rr * f[i] * std::sin(phi(i)));
    for (int i = 5; i >= 0; --i)
        p.emplace_back(c4.first + rr * f[i] * std::sin(phi(i)), c4.second - rr * f[i] * std::cos(phi(i)));
    p.emplace_back(y0 - b / 2, z0 - h / 2 + tf);
    Polygon(q, p, e.Material, e.Aussparung, e.Aussparung);
}

void CreateRechteck(const RechteckEingabe& e) { CreateRechteck(EditorQuerschnitt, e); }

void CreateRechteck(QuerschnittsListen& q, const RechteckEingabe& e)
{
    const double b2 = std::fabs(Zahl(e.Breite)) / 2, h2 = std::fabs(Zahl(e.Hoehe)) / 2;
    const double d1 = std::fabs(Zahl(e.D1)), d2 = std::fabs(Zahl(e.D2));
    const double as1 = std::fabs(Zahl(e.As1)), as2 = e.Lage >= 2 ? std::fabs(Zahl(e.As2)) : 0.0;
    const double seite = e.Lage == 4 ? std::fabs(Zahl(e.AsSeite)) : 0.0;
    Polygon(q, Rechteck(2 * b2, 2 * h2), e.Beton, false);
    Gruppe1(q, e.Stahl);
    if (as1 > 0) VerschmierteBewehrung(q, 10, b2 - d1, h2 - d1, d1 - b2, h2 - d1, as1);
    if (as2 > 0) VerschmierteBewehrung(q, 10, b2 - d2, d2 - h2, d2 - b2, d2 - h2, as2);
    if (seite > 0) {
        VerschmierteBewehrung(q, 10, b2 - d1, h2 - d1, b2 - d2, d2 - h2, seite / 2);
        VerschmierteBewehrung(q, 10, d1 - b2, h2 - d1, d2 - b2, d2 - h2, seite / 2);
    }
}

void CreateStuetze(const StuetzeEingabe& e) { CreateStuetze(EditorQuerschnitt, e); }

void CreateStuetze(QuerschnittsListen& q, const StuetzeEingabe& e)
{
    const double b2 = std::fabs(Zahl(e.Breite)) / 2, h2 = std::fabs(Zahl(e.Hoehe)) / 2, d = std::fabs(Zahl(e.D));
    const double a = b2 - d, c = h2 - d;
    Polygon(q, Rechteck(2 * b2, 2 * h2), e.Beton, false);
    Gruppe1(q, e.Stahl);
    if (e.Verschmiert) {
        const double as = std::fabs(Zahl(e.AsTot));
        if (as <= 0.0) return;
        if (e.Lage == 4) {
            VerschmierteBewehrung(q, 10, a, c, -a, c, as / 4);
            VerschmierteBewehrung(q, 10, a, c, a, -c, as / 4);
            VerschmierteBewehrung(q, 10, a, -c, -a, -c, as / 4);
            VerschmierteBewehrung(q, 10, -a, c, -a, -c, as / 4);
        } else {
            VerschmierteBewehrung(q, 10, a, c, -a, c, as / 2);
            VerschmierteBewehrung(q, 10, a, -c, -a, -c, as / 2);
        }
        return;
    }
    int dm = 0, n = 0;
    GanzeZahl(e.Durchmesser, dm);
    GanzeZahl(e.Anzahl, n);
    const double fl = Pi * dm * dm / 400.0;
    if (e.Lage == 4) {
        const int je = n / 4;
        for (int zeile : {1, -1})
            for (int j = 0; j <= je; ++j) NeuerBewehrungsstab(q, fl, a - j * 2 * a / je, zeile * c);
        if (n > 7)
            for (int seite : {1, -1})
                for (int j = 1; j < je; ++j) NeuerBewehrungsstab(q, fl, seite * a, c - j * 2 * c / je);
    } else {
        const int m = n / 2;
        for (int zeile : {1, -1})
            for (int j = 0; j < m; ++j) NeuerBewehrungsstab(q, fl, a - j * 2 * a / (m - 1), zeile * c);
    }
}

void CreateKreis(const KreisEingabe& e) { CreateKreis(EditorQuerschnitt, e); }

void CreateKreis(QuerschnittsListen& q, const KreisEingabe& e)
{
    const double r = std::fabs(Zahl(e.Radius)), ri = std::fabs(Zahl(e.RadiusI)), d1 = Zahl(e.dK);
    int n = 0, dm = 0;
    GanzeZahl(e.Anzahl, n);
    GanzeZahl(e.Durchmesser, dm);
    const double as = e.MitFlaeche ? std::fabs(Zahl(e.AsK)) : n * Pi * (dm / 20.0) * (dm / 20.0);
    const double k = FlaechengleichFaktor(32);
    Polygon(q, Kreis(0, 0, k * r, 32), e.Beton, false);
    if (k * ri > 0.0 && k * ri < k * r) Polygon(q, Kreis(0, 0, k * ri, 32), e.Beton, true);
    Gruppe1(q, e.Stahl);
    if (n <= 0 || as <= 0.0) return;
    for (int j = 0; j < n; ++j)
        NeuerBewehrungsstab(q, as / n, (r - d1) * std::cos(ZweiPi * j / n), (r - d1) * std::sin(ZweiPi * j / n));
}

void CreateRechteckRund(const RechteckRundEingabe& e) { CreateRechteckRund(EditorQuerschnitt, e); }

void CreateRechteckRund(QuerschnittsListen& q, const RechteckRundEingabe& e)
{
    const double b = Zahl(e.b), h = Zahl(e.h), t = Zahl(e.t);
    Polygon(q, RundesRechteck(b, h, Zahl(e.Ra)), e.Material, false);
    if (t > 0.0) {
        const double bi = std::max(0.0, b - 2 * t), hi = std::max(0.0, h - 2 * t);
        if (bi * hi > 0.0) Polygon(q, RundesRechteck(bi, hi, Zahl(e.Ri)), e.Material, true);
    }
}

void CreateStahlrohr(const RohrEingabe& e) { CreateStahlrohr(EditorQuerschnitt, e); }

void CreateStahlrohr(QuerschnittsListen& q, const RohrEingabe& e)
{
    const double r = std::fabs(Zahl(e.D)) / 2, t = std::fabs(Zahl(e.t)), y = Zahl(e.Y), z = Zahl(e.Z);
    int n = 36;
    GanzeZahl(e.Anzahl, n);
    n = std::clamp(n, 8, 100);
    const double k = FlaechengleichFaktor(n);
    Polygon(q, Kreis(y, z, k * r, n), e.Material, false);
    if (t > 0.0) Polygon(q, Kreis(y, z, k * (r - t), n), e.Material, true);
}

namespace {
void Baue(QuerschnittsListen& q, const IProfilEingabe& e) { CreateIProfil(q, e); }
void Baue(QuerschnittsListen& q, const RechteckEingabe& e) { CreateRechteck(q, e); }
void Baue(QuerschnittsListen& q, const StuetzeEingabe& e) { CreateStuetze(q, e); }
void Baue(QuerschnittsListen& q, const KreisEingabe& e) { CreateKreis(q, e); }
void Baue(QuerschnittsListen& q, const RechteckRundEingabe& e) { CreateRechteckRund(q, e); }
void Baue(QuerschnittsListen& q, const RohrEingabe& e) { CreateStahlrohr(q, e); }
} // namespace

template <class Eingabe>
bool AssistentOK(const Eingabe& e)
{
    std::vector<std::string> f = Pruefe(e);
    if (f.empty()) {
        // Added to the section: a hollow over recesses, group 1 turned to steel under recesses.
        QuerschnittsListen probe;
        KopiereEditorQuerschnitt(probe);
        Baue(probe, e);
        f = NeueRechenmaengel(probe);
    }
    if (!f.empty()) {
        ZeigeFehler(f);
        return false;
    }
    QuerschnittGeaendert();
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    Baue(EditorQuerschnitt, e);
    PolygoneOrientieren();
    PruefeDoppeltesPolygon();
    PixelRechnen();
    if (!Ansicht.AusschnittFixiert) ZoomAlles(Ansicht.ZeichenBreite, Ansicht.ZeichenHoehe);
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    return true;
}

template bool AssistentOK(const IProfilEingabe&);
template bool AssistentOK(const RechteckEingabe&);
template bool AssistentOK(const StuetzeEingabe&);
template bool AssistentOK(const KreisEingabe&);
template bool AssistentOK(const RechteckRundEingabe&);
template bool AssistentOK(const RohrEingabe&);

} // namespace sektra2
