/*
 * Builds whole families of spring laws, either as p-y curves interpolated between a start and an
 * end input or as parabolic laws from a table of texts. Both calculations return curves for
 * drawing and, in the same order, laws for the spring list. Table laws pass through
 * Tabellengesetz, which brings the points into normal form and cuts the name. The remaining
 * functions supply the table's starting rows and exchange its cells with the clipboard as
 * tab-separated text.
 */
#include "rahmex/input/Federschar.h"

#include <algorithm>
#include <cmath>

#include "rahmex/input/Federkennlinie.h"
#include "rahmex/input/Parabelfeder.h"
#include "platform/core/Canvas.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

// The n points must fit into the FederZeilen slots of the work arrays. AnzWerte can end up smaller
// than n, because ordering drops points with the same deformation.
TFeder Tabellengesetz(const std::string& name, const double* w, const double* f, int n)
{
    TFeder g;
    g.Name = FederName40(name);
    g.Typ = FederTyp::Tabelle;
    FederWerte ww{}, ff{};
    for (int i = 0; i < n; ++i) {
        ww[i] = w[i];
        ff[i] = f[i];
    }
    g.AnzWerte = OrdneFederkennlinie(ff, ww, n);
    for (int i = 0; i < g.AnzWerte; ++i) {
        // The value tables of TFeder count from 1, the work arrays from 0.
        g.WerteWeg[i + 1] = ww[i];
        g.WerteKraft[i + 1] = ff[i];
    }
    return g;
}

std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

} // namespace

unsigned ScharFarbe(int j)
{
    // Five shades per hue, with j / 5 choosing the hue: curve 12 has k = 2, a = 144, b = 64 and
    // becomes RGB(0, 64, 144). From curve 40 on all are plain blue.
    const int k = j % 5, a = 80 + 32 * k, b = 32 * k;
    switch (j / 5) {
    case 0: return platform::RGB(a, 0, b);
    case 1: return platform::RGB(2 * k, a, 0);
    case 2: return platform::RGB(0, b, a);
    case 3: return platform::RGB(b, 0, a);
    case 4: return platform::RGB(0, a, b);
    case 5: return platform::RGB(b, b, a);
    case 6: return platform::RGB(a, b, 0);
    case 7: return platform::RGB(0, a, a);
    default: return platform::RGB(0, 0, 255);
    }
}

std::string FederName40(const std::string& name)
{
    std::size_t zeichen = 0, i = 0;
    for (; i < name.size(); ++i) {
        // UTF-8 continuation bytes are not counted, so "ü" is one character and the cut falls
        // before a lead byte, never inside a character.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (zeichen == 40) break;
        ++zeichen;
    }
    return name.substr(0, i);
}

PYSchar BerechnePYSchar(const PYScharEingabe& e)
{
    PYSchar s;
    std::string zaehlfehler;
    int n = 2;
    try {
        n = TextZuInt(e.Anzahl);
    } catch (const KonvertierungsFehler&) {
        zaehlfehler = SprachText("Anzahl Federn muss eine ganze Zahl sein!", "Number of springs has to be a whole number!") +
                      CRLF;
        // A valid count is still needed for the differences below, which are filled in even when
        // the result is an error.
        n = ScharMinKurven;
    }
    // At least two curves also keeps the divisor n - 1 from becoming zero.
    n = std::clamp(n, ScharMinKurven, ScharMaxKurven);
    s.Anzahl = n;
    const PYEingabe& a = e.Anfang;
    PYEingabe b = e.Ende;
    // The switches cannot be interpolated, so the end input takes over those of the start.
    b.Sand = a.Sand;
    b.UnterWasser = a.UnterWasser;
    b.Zyklisch = a.Zyklisch;
    auto delta = [n](double v1, double v2) { return ZahlZuText(4, 0, (v2 - v1) / (n - 1)); };
    s.DeltaZ = delta(a.Z, b.Z);
    s.DeltaD = delta(a.D, b.D);
    s.DeltaGamma = delta(a.Gamma, b.Gamma);
    s.DeltaPhi = delta(a.Phi, b.Phi);
    s.DeltaW = delta(a.YMax, b.YMax);
    // The text of an unreadable count is appended to the input errors, so the user sees all of
    // them at once.
    const std::string fehler = PruefePYSchar(a, b) + zaehlfehler;
    if (!fehler.empty()) {
        s.Fehler = true;
        s.Protokoll = SprachText("Die Berechnung kann nicht durchgeführt werden:", "Calculation can not be performed!") +
                      CRLF + CRLF + fehler;
        return s;
    }
    s.Protokoll = PYScharKopf(a);
    for (int j = 0; j < n; ++j) {
        // Runs from the start value at j = 0 to the end value at j = n - 1: depths 0 to 6 with
        // four curves give 0, 2, 4 and 6.
        auto lin = [&](double v1, double v2) { return v1 + (v2 - v1) / (n - 1) * j; };
        // Values that are not interpolated keep those of the start input.
        PYEingabe c = a;
        c.D = lin(a.D, b.D);
        c.Phi = lin(a.Phi, b.Phi);
        c.Gamma = lin(a.Gamma, b.Gamma);
        c.Z = lin(a.Z, b.Z);
        c.YMax = lin(a.YMax, b.YMax);
        const PYKurve k = BerechnePYKurve(c, true);
        s.Protokoll += PYScharBlock(j + 1, c, k);
        // Overwritten in each pass, so the last curve's depth remains.
        s.ZR = SprachText("Einflusstiefe z.R = ", "Depth z.R = ") + ZahlZuText(2, 1, k.ZR) + " m";
        std::array<double, PYPunkteSymmetrisch> y{}, p{};
        PYSymmetrisch(k, y, p);
        ScharKurve kurve;
        kurve.W.assign(y.begin(), y.end());
        kurve.F.assign(p.begin(), p.end());
        kurve.Farbe = ScharFarbe(j);
        s.Kurven.push_back(std::move(kurve));
        // Sand at depth zero gets a linear law of stiffness 1 in place of a table, while its
        // calculated curve is still drawn. The exact comparison works for the first curve because
        // lin returns the start value unchanged at j = 0.
        if (c.Sand && c.Z == 0) {
            TFeder g;
            g.Name = "p-y Sand z = " + SprachText("0,0", "0.0") + " m";
            g.FederD = g.FederZ = 1;
            g.Typ = FederTyp::Linear;
            g.Spiegeln = 1;
            s.Gesetze.push_back(g);
        } else {
            s.Gesetze.push_back(Tabellengesetz(PYNameSchar(c), y.data(), p.data(), PYPunkteSymmetrisch));
        }
    }
    return s;
}

ParabelScharTabelle ParabelScharStandard()
{
    ParabelScharTabelle t;
    // Rows belong together in pairs, one for each branch of a law; the name stands in the first
    // row of a pair.
    t.Zeilen[0] = {"Sand NN -10 m", "50", "5000", "2"};
    t.Zeilen[1] = {"", "100", "7500", "2"};
    t.Zeilen[2] = {"Sand NN -12 m", "75", "7500", SprachText("1,5", "1.5")};
    t.Zeilen[3] = {"", "150", "10000", "3"};
    return t;
}

ParabelSchar BerechneParabelSchar(const ParabelScharTabelle& t)
{
    ParabelSchar s;
    for (int i = 0; i < 25; ++i) {
        // With Identisch one row serves both branches; otherwise law i takes rows 2i and 2i + 1,
        // so law 3 reads rows 6 and 7.
        const int rc = t.Identisch ? i : 2 * i, rt = t.Identisch ? i : 2 * i + 1;
        auto ast = [&](int r) {
            // Signs typed in the table are dropped; the branch is decided by the row, not by the
            // sign.
            return ParabelAst{std::fabs(TextZuZahl(t.Zeilen[r][1])), std::fabs(TextZuZahl(t.Zeilen[r][2])),
                              std::fabs(TextZuZahl(t.Zeilen[r][3]))};
        };
        ParabelAst c = ast(rc), z = ast(rt);
        // One complete branch is enough for a law. Empty rows read as 0 and are skipped.
        if (!(c.F * c.W * c.N > 0 || z.F * z.W * z.N > 0)) continue;
        if (t.Steifigkeit) {
            // The third column holds the initial stiffness here and is converted into the final
            // deformation: force 50, stiffness 5000 and exponent 2 give 50 / 5000 * 2 = 0.02.
            c.W = c.W > 0 ? c.F / c.W * c.N : 0;
            z.W = z.W > 0 ? z.F / z.W * z.N : 0;
        }
        std::array<double, ParabelPunkte> w{}, f{};
        ParabelPunkteBerechnen(c, z, w, f);
        // Counts the curves made so far, so skipped rows do not use up a colour.
        const int j = static_cast<int>(s.Kurven.size());
        ScharKurve k;
        k.W.assign(w.begin(), w.end());
        k.F.assign(f.begin(), f.end());
        k.Farbe = ScharFarbe(j);
        k.Name = t.Zeilen[rc][0];
        s.Kurven.push_back(k);
        s.Gesetze.push_back(Tabellengesetz(k.Name, w.data(), f.data(), ParabelPunkte));
    }
    return s;
}

std::string ParabelScharAlsText(const ParabelScharTabelle& t, const std::array<std::array<std::string, 5>, 2>& titel,
                                const std::array<std::string, 50>& zeilentitel)
{
    std::string rows;
    for (int r = 0; r < 50; ++r) {
        const auto& z = t.Zeilen[r];
        if (Trim(z[0]).empty() && Trim(z[1]).empty() && Trim(z[2]).empty() && Trim(z[3]).empty()) continue;
        auto null = [](const std::string& s) { return Trim(s).empty() ? std::string("0") : s; };
        // Empty cells are filled with a blank or "0", which gives every line five columns.
        rows += zeilentitel[r] + "\t" + (Trim(z[0]).empty() ? std::string(" ") : z[0]) + "\t" + null(z[1]) + "\t" +
                null(z[2]) + "\t" + null(z[3]) + CRLF;
    }
    // Without data the title rows are left out too, and the caller receives an empty text.
    if (rows.empty()) return {};
    std::string text;
    for (const auto& zeile : titel) {
        for (int k = 0; k < 5; ++k) text += (k ? "\t" : "") + zeile[k];
        text += CRLF;
    }
    text += rows;
    if (SprachText("d", "e") == "d") ErsetzeText(text, ".", ",");
    return text;
}

bool ParabelScharAusText(ParabelScharTabelle& t, const std::string& text)
{
    if (text.empty()) return false;
    for (auto& z : t.Zeilen) z = {};
    std::size_t a = 0;
    // Lines after the 50th are ignored, and rows without a line stay cleared.
    for (int i = 0; i < 50 && a < text.size(); ++i) {
        std::size_t e = text.find('\n', a);
        if (e == std::string::npos) e = text.size();
        std::string rest = text.substr(a, e - a);
        if (!rest.empty() && rest.back() == '\r') rest.pop_back();
        a = e + 1;
        for (int k = 0; k < 4; ++k) {
            const auto tab = rest.find('\t');
            // The last column of a line has no tab behind it; cells to its right stay empty, and
            // columns after the fourth are dropped.
            if (tab == std::string::npos) {
                t.Zeilen[i][k] = Trim(rest);
                break;
            }
            t.Zeilen[i][k] = Trim(rest.substr(0, tab));
            rest = rest.substr(tab + 1);
        }
    }
    return true;
}

} // namespace rahmex
