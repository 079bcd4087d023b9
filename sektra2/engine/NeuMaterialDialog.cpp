/*
 * Moves a material between the text fields of a dialog and the numeric model, checks it, and
 * produces the value table and clipboard text. Fields show stresses in N/mm², while the model
 * holds them multiplied by 1000. Reading converts the fields, corrects signs both in the model and
 * in the fields, and collects all errors instead of stopping at the first. Acceptance therefore
 * reads into a trial material first and touches the real one only when the error list is empty.
 * The field arrays count from 1, whereas the point arrays of the model count from 0.
 */
#include "sektra2/engine/NeuMaterialDialog.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/FestKomma.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/engine/EC2Polstelle.h"

namespace sektra2 {

namespace G = Materialgesetz;
using platform::CRLF;

namespace {

// Turns NaN and rounding residue into a plain 0 for display. Infinite values pass through.
double OhneWinzig(double x) { return std::fabs(x) < 1E-12 || std::isnan(x) ? 0.0 : x; }

std::string Komma(std::string s, bool englisch)
{
    if (!englisch) {
        const auto p = s.find('.');
        if (p != std::string::npos) s[p] = ',';
    }
    return s;
}

// At most 10 characters, right-aligned; the exponent form when even 0 decimals do not fit.
std::string Zahl10Exp(double x, bool englisch)
{
    x = OhneWinzig(x);
    std::optional<std::string> s = platform::FestKommaPassend(x, 10, 8);
    // A value such as -1E-10 is above the limit of OhneWinzig but rounds to zero at eight decimals
    // and would otherwise keep its minus sign.
    if (s) platform::OhneNegativeNull(*s);
    return Komma(s ? *s : platform::FestKommaMitExponent(x, 10, 7, 4), englisch);
}

std::string Zahl6(double x, bool englisch) { return DialogZahl(6, 1, x, englisch); }
std::string Zahl8(double x, bool englisch) { return DialogZahl(8, 1, x, englisch); }
double Z(const std::string& s) { return platform::LiesZahlMitKomma(s); }
// Clamped before the cast because converting a double outside the int range is undefined. NaN and
// infinity give 0.
int Trunc(double x) { return static_cast<int>(std::isfinite(x) ? std::clamp(std::trunc(x), -1e9, 1e9) : 0.0); }

// Indices of the stresses among the PR values, which need the factor 1000. The tension values lie
// 10 above their compression counterparts.
bool IstSpannung(int f) { return f == 1 || f == 4 || f == 11 || f == 14; }

// Sorts by strain and moves the stress along with it. The sort is stable, so points of equal
// strain keep the order in which they were entered.
void Sortiere(TMaterial& m)
{
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < m.pAnz; ++i) p.emplace_back(m.px[static_cast<std::size_t>(i)], m.py[static_cast<std::size_t>(i)]);
    std::stable_sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < m.pAnz; ++i) {
        m.px[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i)].first;
        m.py[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i)].second;
    }
}

} // namespace

void MaterialAusgabe(const TMaterial& m, MaterialDialog& d)
{
    const bool en = d.Englisch;
    // Off while the fields are being filled and set from PRL[20] after them.
    // VereinfachteDefinition does nothing as long as it is off.
    d.Vereinfacht = false;
    d.Beschreibung = m.Name;
    d.EModul = Zahl6(m.EModul, en);
    for (int f : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
        d.PR[static_cast<std::size_t>(f)] = Zahl6(IstSpannung(f) ? m.PRL[static_cast<std::size_t>(f)] / 1000.0
                                                                 : m.PRL[static_cast<std::size_t>(f)], en);
    d.Vereinfacht = m.PRL[20] == 1.0;
    // MaterialEinlesen can add the origin to a full table and so reach PunktZeilen + 1 points; the
    // clamp keeps the count within the rows of the dialog.
    const int n = std::clamp(m.pAnz, 0, PunktZeilen);
    for (int r = 1; r <= PunktZeilen; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        d.Eps[static_cast<std::size_t>(r)] = r <= n ? Zahl6(m.px[i], en) : "";
        d.Sig[static_cast<std::size_t>(r)] = r <= n ? Zahl6(m.py[i] / 1000.0, en) : "";
    }
    d.Spline = m.Spline != 0;
    d.EC2_Sigma = Zahl6(m.PEC2[1] / 1000.0, en);
    d.EC2_Eps = Zahl6(m.PEC2[2], en);
    d.EC2_E = Zahl6(m.PEC2[3], en);
    d.EC2_SigmaZ = Zahl6(m.PEC2[11] / 1000.0, en);
    d.EC2_EpsZ = Zahl6(m.PEC2[12], en);
    d.EC2_ExpZ = Zahl6(m.PEC2[13], en);
    // Without a law neither kind is selected, and MaterialEinlesen reports an error until one is
    // chosen.
    if (m.Typ != G::Keines) {
        d.Beton = m.Beton;
        d.Stahl = !m.Beton;
    } else {
        d.Beton = d.Stahl = false;
    }
    switch (m.Typ) {
    case G::ParabelRechteck: d.Seite = G::ParabelRechteck; break;
    case G::Tabelle: d.Seite = G::Tabelle; break;
    case G::BetonEC2: d.Seite = G::BetonEC2; break;
    default: d.Seite = G::Linear; break;
    }
    d.MWB1 = m.MWB[1];
    d.MWB2 = m.MWB[2];
    d.MWB3 = m.MWB[3];
    d.MWB4 = m.MWB[4];
}

// Writes to m even when errors are returned, so the caller must discard m in that case. The MWB
// values are not read here; both callers copy them afterwards.
std::vector<std::string> MaterialEinlesen(MaterialDialog& d, TMaterial& m)
{
    const bool en = d.Englisch;
    const auto T = [en](const std::string& deutsch, const std::string& english) { return DialogText(en, deutsch, english); };
    std::vector<std::string> fehler;
    m.Name = platform::ErsteZeichen(platform::Trimme(d.Beschreibung), 40);
    m.EModul = Z(d.EModul);
    for (int f : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
        m.PRL[static_cast<std::size_t>(f)] = Z(d.PR[static_cast<std::size_t>(f)]) * (IstSpannung(f) ? 1000.0 : 1.0);
    m.PRL[20] = d.Vereinfacht ? 1.0 : 0.0;

    // Signs: compression values negative, tension values positive; changed fields show them.
    for (int f : {1, 2, 4, 5, 11, 12, 14, 15}) {
        double& w = m.PRL[static_cast<std::size_t>(f)];
        if ((f < 10 && w > 0.0) || (f > 10 && w < 0.0)) {
            w = -w;
            d.PR[static_cast<std::size_t>(f)] = Zahl8(IstSpannung(f) ? w / 1000.0 : w, en);
        }
    }

    // Point table: rows up to the last one holding a value; the origin joins when missing.
    m.pAnz = 0;
    // Searches from the bottom, so a row of zeros above the last filled one still counts as a
    // point.
    for (int r = PunktZeilen; r >= 1; --r)
        if (Z(d.Eps[static_cast<std::size_t>(r)]) != 0.0 || Z(d.Sig[static_cast<std::size_t>(r)]) != 0.0) {
            m.pAnz = r;
            break;
        }
    m.px.fill(0.0);
    m.py.fill(0.0);
    if (m.pAnz > 0) {
        bool ursprung = false;
        for (int r = 1; r <= m.pAnz; ++r) {
            const auto i = static_cast<std::size_t>(r - 1);
            m.px[i] = Z(d.Eps[static_cast<std::size_t>(r)]);
            // The sign entered for the stress is ignored and taken from the strain: eps -2 with
            // sigma 20 becomes -20000.
            const double s = std::fabs(Z(d.Sig[static_cast<std::size_t>(r)]) * 1000.0);
            m.py[i] = m.px[i] >= 0.0 ? s : -s;
            if (m.px[i] == 0.0 && m.py[i] == 0.0) ursprung = true;
        }
        // With all rows filled and no origin among them this gives PunktZeilen + 1 points, so px
        // and py need room for one more than the dialog has rows.
        if (!ursprung) ++m.pAnz;  // the point after the last one is (0, 0)
        Sortiere(m);
        // Checked for the table law alone. After sorting, equal strains are neighbours, and
        // running backwards means that a removal does not shift points still to be visited.
        if (d.Seite == G::Tabelle)
            for (int i = m.pAnz - 2; i >= 0; --i) {
                const auto k = static_cast<std::size_t>(i);
                if (m.px[k] != m.px[k + 1]) continue;
                // Two stresses at one strain leave the law undefined there and are an error,
                // whereas an exact duplicate is simply removed.
                if (m.py[k] != m.py[k + 1]) {
                    const std::string e = DialogZahl(4, 1, m.px[k], en);
                    fehler.push_back(T("Polygon ist nicht eindeutig bei eps = " + e + " mm/m",
                                                "Polygon is not clearly defined at eps = " + e + " mm/m") +
                                     CRLF);
                } else {
                    // Closes the gap: with i = 1 and five points, points 3 and 4 move to 2 and 3,
                    // then the count drops to 4 and slot 4 is cleared.
                    for (int j = i + 1; j < m.pAnz - 1; ++j) {
                        m.px[static_cast<std::size_t>(j)] = m.px[static_cast<std::size_t>(j + 1)];
                        m.py[static_cast<std::size_t>(j)] = m.py[static_cast<std::size_t>(j + 1)];
                    }
                    --m.pAnz;
                    m.px[static_cast<std::size_t>(m.pAnz)] = m.py[static_cast<std::size_t>(m.pAnz)] = 0.0;
                }
            }
    }
    m.Spline = d.Spline ? 1 : 0;

    // Compression peak and its strain are forced negative and the modulus positive, whatever sign
    // was entered. The tension values below are taken as entered.
    m.PEC2[1] = -std::fabs(Z(d.EC2_Sigma) * 1000.0);
    m.PEC2[2] = -std::fabs(Z(d.EC2_Eps));
    m.PEC2[3] = std::fabs(Z(d.EC2_E));
    // The factors for stress in the model and strain in mm/m cancel, so no conversion is needed:
    // 1.1 * 33000 * -2.2 / -38000 is about 2.10. A stress of zero would divide by zero and gives
    // 0.
    m.PEC2[4] = std::fabs(m.PEC2[1]) > 1e-9 ? 1.1 * m.PEC2[3] * m.PEC2[2] / m.PEC2[1] : 0.0;
    m.PEC2[11] = Z(d.EC2_SigmaZ) * 1000.0;
    m.PEC2[12] = Z(d.EC2_EpsZ);
    m.PEC2[13] = Z(d.EC2_ExpZ);

    m.Typ = d.Seite;
    m.Beton = d.Beton;
    // Replaces the modulus read from the field above. AnfangsModul receives the whole material, so
    // the law values and the type are set first.
    m.EModul = AnfangsModul(m);

    if (!d.Stahl && !d.Beton)
        fehler.push_back(T("Materialart (Stahl / Beton) muss gewählt werden!",
                                    "Please select type of material (Steel / Concrete) !") +
                         CRLF);
    // Written as a negation so that NaN is rejected too.
    if (!(m.EModul > 0.0))
        fehler.push_back(T("E-Modul am Koordinatenursprung im Druckbereich muss größer als Null sein!",
                                    "E-Modulus at origin has to be larger then Zero !") +
                         CRLF);
    if (m.Typ == G::Tabelle && m.pAnz == 0)
        fehler.push_back(T("Es wurde kein Polygon eingegeben!", "Definition of Polygon not found!"));
    if (m.Typ == G::BetonEC2) {
        // The compression strain limit passed to the check depends on the kind of material.
        const TabellenBefund t = PruefeEC2Nenner(m, m.Beton ? d.Grenzen.BetonDruck : d.Grenzen.StahlDruck);
        if (!t.Ok())
            fehler.push_back(T("Baustoff " + m.Name + ": " + t.Deutsch + "!",
                                        "Material " + m.Name + ": " + t.Englisch + "!") +
                             CRLF);
    }
    if (m.Typ == G::ParabelRechteck) {
        const auto& p = m.PRL;
        // The second branch has the slope (f2 - f) / (e2 - e), which does not exist for equal
        // strains.
        if (p[5] == p[2])
            fehler.push_back(T("Gleiche Dehnung von eps.y und eps2 im Druckbereich nicht erlaubt!",
                                        "Please choose different values for eps.y and eps2 for compression!") +
                             CRLF);
        // Stress and strain in tension must be both zero (no tension) or both given. A stress of
        // 500 with strain 0 is refused.
        if ((p[11] == 0.0) != (p[12] == 0.0) && p[11] + p[12] > 0.0)
            fehler.push_back(T("Zugbereich nicht richtig definiert.", "Tension not defined correct.") + CRLF);
        // Equal strains are allowed when there is no tension stress, since both are then usually
        // 0.
        if (p[15] == p[12] && p[11] > 0.0)
            fehler.push_back(T("Gleiche Dehnung von eps.y und eps2 im Zugbereich nicht erlaubt!",
                                        "Please choose different values for eps.y and eps2 for tension!") +
                             CRLF);
    }
    return fehler;
}

std::string MaterialFehlertext(const std::vector<std::string>& fehler, bool englisch)
{
    std::string t = DialogText(englisch, "Fehler in der Materialeingabe", "Error for material-data") + CRLF;
    for (const auto& f : fehler) t += f;
    return t;
}

// Starts from an empty material, so nothing of an earlier trial remains. An empty result means
// success, and just then is probe prepared with the limits; after an error it is partly filled.
std::string MaterialProbe(MaterialDialog& d, TMaterial& probe)
{
    probe = TMaterial{};
    const auto fehler = MaterialEinlesen(d, probe);
    if (!fehler.empty()) return MaterialFehlertext(fehler, d.Englisch);
    probe.MWB[1] = d.MWB1;
    probe.MWB[2] = d.MWB2;
    probe.MWB[3] = d.MWB3;
    probe.MWB[4] = d.MWB4;
    BereiteMaterialVor(probe, d.Grenzen);
    return {};
}

// m is untouched if the input is refused, although the fields in d may already show corrected
// signs. m receives the input values but is not passed to BereiteMaterialVor here.
std::string MaterialUebernehmen(MaterialDialog& d, TMaterial& m)
{
    TMaterial probe;
    std::string fehler = MaterialProbe(d, probe);
    if (!fehler.empty()) return fehler;
    // The errors of this second reading are not looked at, because the same fields have just
    // passed the trial.
    MaterialEinlesen(d, m);
    m.MWB[1] = d.MWB1;
    m.MWB[2] = d.MWB2;
    m.MWB[3] = d.MWB3;
    m.MWB[4] = d.MWB4;
    return {};
}

// Derives the second branch and the tension side from the basic compression values and the tension
// strain. It changes fields alone; the model follows with the next reading.
void VereinfachteDefinition(MaterialDialog& d)
{
    if (!d.Vereinfacht) return;
    const bool en = d.Englisch;
    auto& p = d.PR;
    // Equal stresses at both strains make the second branch horizontal.
    p[4] = p[1];
    const double b = std::fabs(Z(p[2]));
    if (d.Beton)
        p[5] = b < 3.5 ? std::string("-3.5") : Zahl8(Trunc((b + 0.51) * 2.0), en);
    else
        p[5] = Zahl8(-std::max(5, Trunc(2.0 * b + 0.51)), en);
    p[13] = p[3];
    // Puts the tension point on the line through the origin and the compression point: -500 at
    // -2.5 and a tension strain of 2 give 400. A compression strain of 0 would divide by zero, so
    // the field then stays as it is.
    if (Z(p[2]) != 0.0) p[11] = Zahl8(Z(p[1]) * Z(p[12]) / Z(p[2]), en);
    p[14] = p[11];
    const double e = Z(p[12]);
    p[15] = Zahl8(d.Beton ? Trunc((e + 0.51) * 2.0) : std::max(5, Trunc(2.0 * e + 0.51)), en);
}

// Returns the slope at the origin and that of the second branch. For f = -20, e = -2 and n = 2 the
// first is 2 * -20 * 1000 / -2 = 20000; with f2 equal to f the second is 0. A zero divisor gives
// the text for undefined instead.
std::pair<std::string, std::string> PRModuln(const MaterialDialog& d, bool zug)
{
    const std::size_t o = zug ? 10 : 0;
    const double f = Z(d.PR[o + 1]), e = Z(d.PR[o + 2]), n = Z(d.PR[o + 3]), f2 = Z(d.PR[o + 4]), e2 = Z(d.PR[o + 5]);
    const std::string nd = DialogText(d.Englisch, "nicht def.", "not def.");
    return {e == 0.0 ? nd : platform::Trimme(DialogZahl(0, 1, n * f * 1000.0 / e, d.Englisch)),
            e2 == e ? nd : platform::Trimme(DialogZahl(0, 1, (f2 - f) / (e2 - e) * 1000.0, d.Englisch))};
}

std::string WertetabelleTitel(bool englisch) { return DialogText(englisch, WertetabelleTitelDe(), "Table sigma - eps"); }

std::vector<WertetabellenZeile> WertetabelleWerte(const TMaterial& m, double von, double bis, int n)
{
    if (bis < von) std::swap(von, bis);
    // Both limits 0 stand for the range of the material itself, from the last entry of EpsU to the
    // first, counted from 1. The check on AnzahlU keeps the index inside the array.
    if (von == 0.0 && bis == 0.0 && m.AnzahlU >= 1 && m.AnzahlU < static_cast<int>(m.EpsU.size())) {
        von = m.EpsU[static_cast<std::size_t>(m.AnzahlU)];
        bis = m.EpsU[1];
    }
    // Prevents a division by zero below. n counts intervals, so there are n + 1 rows: -3 to 1 with
    // n = 4 gives -3, -2, -1, 0 and 1.
    n = std::max(1, n);
    std::vector<WertetabellenZeile> zeilen;
    zeilen.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        WertetabellenZeile z;
        z.Eps = von + (bis - von) * i / n;
        // The engine's stress of the law, without the tension factor.
        z.Sigma = m.Sigma(z.Eps, 1.0);
        // Backward difference over 1e-5 mm/m. Stress in the model's unit divided by mm/m is
        // already N/mm², so the moduli need no factor, unlike Sigma in the table.
        z.ETan = (z.Sigma - m.Sigma(z.Eps - 1e-5, 1.0)) / 1e-5;
        // The secant modulus has no value at strain 0; Wertetabelle prints a dash there instead of
        // this 0.
        z.E0 = z.Eps != 0.0 ? z.Sigma / z.Eps : 0.0;
        zeilen.push_back(z);
    }
    return zeilen;
}

std::string Wertetabelle(const TMaterial& m, double von, double bis, int n, bool englisch)
{
    std::string t = platform::ErsteZeichen("Material: " + m.Name, 50);
    t += (m.Beton ? DialogText(englisch, "  (Beton)", "  (Concrete)") : DialogText(englisch, "  (Stahl)", "  (Steel)")) + CRLF + CRLF;
    t += " Nr |     eps    |   Sigma    |    E.tan   |    E.0     " + CRLF;
    t += "    |    mm/m    |   N/mm²    |    N/mm²   |    N/mm²   " + CRLF;
    t += "----+------------+------------+------------+------------" + CRLF;
    const std::vector<WertetabellenZeile> zeilen = WertetabelleWerte(m, von, bis, n);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const WertetabellenZeile& z = zeilen[i];
        const int nr = static_cast<int>(i) + 1;
        // Only every tenth row shows its number; the others get three blanks to keep the columns
        // in line.
        t += nr % 10 == 0 ? (nr < 100 ? " " + std::to_string(nr) : std::to_string(nr)) : std::string("   ");
        t += " | " + Zahl10Exp(z.Eps, englisch) + " | " + Zahl10Exp(z.Sigma / 1000.0, englisch) + " | " +
             Zahl10Exp(z.ETan, englisch);
        t += z.Eps != 0.0 ? " | " + Zahl10Exp(z.E0, englisch) : std::string(" |     -    ");
        t += CRLF;
    }
    return t;
}

void LoeschePunkte(MaterialDialog& d)
{
    for (int r = 1; r <= PunktZeilen; ++r) d.Eps[static_cast<std::size_t>(r)] = d.Sig[static_cast<std::size_t>(r)] = "";
}

// Replaces the whole table with pasted text, one point per line. Empty text leaves the table alone
// and returns false; otherwise the old points are cleared before anything is read.
bool FuegePunkteEin(MaterialDialog& d, const std::string& text)
{
    if (text.empty()) return false;
    LoeschePunkte(d);
    std::vector<std::string> zeilen;
    std::string z;
    for (char c : text) {
        if (c == '\n') {
            zeilen.push_back(z);
            z.clear();
        } else if (c != '\r') {
            z += c;
        }
    }
    // Keeps a last line that does not end in a line break.
    if (!z.empty()) zeilen.push_back(z);
    // Lines beyond the rows of the dialog are dropped. Blank lines use up a row, so points keep
    // their position.
    for (std::size_t k = 0; k < zeilen.size() && k < PunktZeilen; ++k) {
        std::string s = platform::Trimme(zeilen[k]);
        // Any character that cannot belong to a number becomes a blank, which turns tabs and
        // semicolons into separators.
        for (char& c : s)
            if (!(c == '+' || c == ',' || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 'E' || c == 'e')) c = ' ';
        s = platform::Trimme(s);
        const auto r = k + 1;
        const auto b = s.find(' ');
        // A single number in a line is taken as the stress and leaves the strain empty. With two,
        // as in "-2,0 20", the first is the strain and the rest the stress.
        if (b == std::string::npos) {
            d.Eps[r] = "";
            d.Sig[r] = s;
        } else {
            d.Eps[r] = s.substr(0, b);
            d.Sig[r] = platform::Trimme(s.substr(b));
        }
    }
    return true;
}

std::string KopierePunkte(const MaterialDialog& d)
{
    std::string t;
    for (int r = 1; r <= PunktZeilen; ++r) {
        const std::string e = platform::Trimme(d.Eps[static_cast<std::size_t>(r)]);
        const std::string s = platform::Trimme(d.Sig[static_cast<std::size_t>(r)]);
        // Rows without any entry are left out; if one of the two is missing, 0 is written so that
        // FuegePunkteEin does not take the remaining number for a stress.
        if (e.empty() && s.empty()) continue;
        t += (e.empty() ? "0" : e) + "\t" + (s.empty() ? "0" : s) + CRLF;
    }
    if (!d.Englisch) platform::ErsetzeAlle(t, ".", ",");
    return t;
}

// Compression and tension fields of the same quantity share one label. An unknown field gives an
// empty view; the others point to literals and stay valid.
std::string_view ZeilenLabel(std::string_view feld)
{
    struct Zeile {
        std::string_view feld, label;
    };
    static constexpr Zeile zeilen[] = {
        {"txtSigmaD", "Label10"},  {"txtSigmaZ", "Label10"},  {"txtEpsD", "Label7"},   {"txtEpsZ", "Label7"},
        {"txtExpD", "Label3"},     {"txtExpZ", "Label3"},     {"txtSigma2D", "Label4"}, {"txtSigma2Z", "Label4"},
        {"txtEps2D", "Label13"},   {"txtEps2Z", "Label13"},
    };
    for (const Zeile& z : zeilen)
        if (z.feld == feld) return z.label;
    return {};
}

int NeuMaterialHilfethema(int seite)
{
    static constexpr int thema[] = {81, 82, 84, 83};
    // The order of the topics follows the page index, with 84 before 83; other pages get the
    // general number 28.
    return seite >= 0 && seite < 4 ? thema[seite] : 28;
}

std::string DialogZahl(int dezimalen, int kuerzen, double wert, bool englisch)
{
    return Komma(platform::FestKommaFrei(OhneWinzig(wert), dezimalen, kuerzen), englisch);
}

} // namespace sektra2
