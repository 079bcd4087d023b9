/*
 * Computes closed curves of M.y against M.z for a fixed axial force by turning the angle alpha
 * through a full circle and iterating a strain plane for each angle. A run first prepares the
 * section and its axial force limits, then one routine fills the moment arrays and the text table
 * together. The text goes to the text window before the same arrays go to the curve receiver as a
 * chart. A set of forces shares one preparation and one pair of arrays, in which each force owns a
 * block of equal length. Exceptions derived from std::exception end in a message and do not reach
 * the caller.
 */
#include "sektra2/engine/MyMzLinie.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IterationNormalkraft.h"
#include "sektra2/engine/Sektra2MkLinie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <cmath>
#include <exception>

namespace sektra2 {

namespace {

std::string E(double w) { return ZahlZuText10Exp(w); }

// Section data that all points of a run share. It is built inside the try blocks, so that an
// exception during preparation is reported like one from the iteration.
struct Vorbereitung {
    std::vector<int> Beton, Stahl;
    int AnzStahl = 0, AnzBeton = 0;
    ZentrischeKraefte Grenzen;
    Vorbereitung()
    {
        // The order is fixed: the index lists are taken from the prepared section, and the axial
        // limits need the finished steel list with its count.
        BereiteQuerschnittVor();
        TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton);
        Grenzen = ZentrischeGrenzen(Stahl, AnzStahl);
    }
};

std::string Kopf(bool schar)
{
    // The ten columns match the row built in Linie, so a change of width or order has to be made
    // in both places. The two variants differ in the English caption of the last column alone.
    return SprachText(" NR |     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z |       DKZ |   alpha.K | Anz Sp  ",
                      schar ? " No.|     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z |       DKZ |   alpha.K | No.iter."
                            : " No.|     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z |       DKZ |   alpha.K | No.Iter.") +
           CRLF + "----+-----------+-----------+-----------+-----------+-----------+-----------+-----------+-----------|---------" +
           CRLF;
}

// Points of one line into My, Mz from index start (Anzahl + 1 with the closing point); rows to T;
// returns the sum of the stress integrations.
long Linie(const Vorbereitung& v, int Anzahl, double N, std::vector<double>& My, std::vector<double>& Mz,
           std::size_t start, std::string& T, int& erledigt, int maximum, const Fortschritt& fortschritt)
{
    long summe = 0;
    // Declared outside the loop and not reset, so a value that the iteration leaves here goes into
    // the call for the next angle.
    double dkz = 0.0;
    for (int i = 0; i < Anzahl; ++i) {
        // The full circle is divided by Anzahl, so the last angle stays one step short of it. With
        // Anzahl = 4 the angles are 0, 1.5708, 3.1416 and 4.7124.
        const double alpha = i * 6.283185307 / Anzahl;
        EbeneMitKraeften e;
        const int n = IteriereDKZ(dkz, e, v.Beton, N, v.Grenzen.ND, v.Grenzen.NZ, alpha, v.Stahl, v.AnzBeton,
                                  v.AnzStahl);
        summe += n;
        // start moves the line to its own block, which lets a single line (start 0) and a set
        // share this routine.
        My[start + static_cast<std::size_t>(i)] = e.My;
        Mz[start + static_cast<std::size_t>(i)] = e.Mz;
        // The index is padded to three places to stand under the four-character NR column: 7 gives
        // two blanks, 42 one and 100 none.
        T += (i < 10 ? " " : "") + std::string(i < 100 ? " " : "") + std::to_string(i) + " |" + E(e.eps0) + " |" +
             E(e.ky) + " |" + E(e.kz) + " |" + E(e.N) + " |" + E(e.My) + " |" + E(e.Mz) + " |" + E(dkz) + " |" +
             E(alpha) + " |   " + std::to_string(n) + CRLF;
        // The callback may be empty. erledigt belongs to the caller, so in a set the count runs on
        // from one line to the next instead of starting again at 1.
        if (fortschritt) fortschritt(++erledigt, maximum);
    }
    // The closing point is copied, not iterated, so the curve ends exactly where it began. The
    // block must therefore have room for Anzahl + 1 values.
    My[start + static_cast<std::size_t>(Anzahl)] = My[start];
    Mz[start + static_cast<std::size_t>(Anzahl)] = Mz[start];
    return summe;
}

// Has to run before the arrays are sized: a count such as -5 would turn into a huge size when
// converted to size_t.
bool AnzahlGueltig(int Anzahl)
{
    if (Anzahl >= 2) return true;
    platform::MessageDlg(SprachText("Die M.y-M.z-Linie braucht mindestens 2 Punkte.",
                                    "The M.y-M.z-graph needs at least 2 points."),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

void MeldeAusnahme(const std::exception& e)
{
    platform::MessageDlg(SprachText("Bei der Berechnung der M.y-M.z-Linie trat ein Fehler auf: ",
                                    "An error occurred in the calculation of the M.y-M.z-graph: ") +
                             e.what(),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
}

} // namespace

std::int32_t MyMzFarbe(int j)
{
    // Outside the 40 defined colours the result is one fixed blue, since red sits in the lowest
    // byte.
    if (j < 0 || j >= 40) return 0xFF0000;
    // Eight groups of five shades: b selects the group and r the brightness step. For j = 7, b = 1
    // and r = 2 give 2 * 0x2002 + 0x5000 = 0x9004. As r is at most 4, no channel exceeds 0xD0 and
    // none carries into its neighbour.
    const int b = j / 5, r = j % 5;
    static constexpr std::int32_t schritt[8] = {0x200020, 0x2002, 0x202000, 0x200020,
                                                0x202000, 0x202020, 0x2020,   0x202000};
    static constexpr std::int32_t basis[8] = {0x50, 0x5000, 0x500000, 0x500000, 0x5000, 0x500000, 0x50, 0x505000};
    return r * schritt[b] + basis[b];
}

// An axial force outside the limits ends in the text window with the valid range and without a
// chart.
void BerechneMyMzLinie(int Anzahl, double N, const Fortschritt& fortschritt)
{
    if (!AnzahlGueltig(Anzahl)) return;
    try {
        Vorbereitung v;
        const Zweisprachig titel{"M.y-M.z-Linie", "M.y-M.z-Graph"};
        // ND is the lower and NZ the upper limit. A force equal to one of them is still
        // calculated.
        if (N < v.Grenzen.ND || N > v.Grenzen.NZ) {
            Textausgabe().ShowNewText(
                titel, SprachText("Normalkraft von N = ", "Axial force of N = ") + ZahlZuText(4, 1, N) +
                           SprachText(" kN liegt nicht im gültigen Bereich zwischen ",
                                      " kN is out of the valid range between ") +
                           ZahlZuText(4, 1, v.Grenzen.ND) + SprachText(" kN und ", " kN and ") +
                           ZahlZuText(4, 1, v.Grenzen.NZ) + " kN." + CRLF +
                           SprachText("Abbruch der Berechnung der My-Mz-Linie.",
                                      "Cancel of the calculation of My-Mz-Graph.") +
                           CRLF);
            return;
        }
        std::string T = SprachText("M.y - M.z - Linie für Normalkraft N.x = ", "M.y - M.z - Graph for axial force N.x = ") +
                        ZahlZuText(4, 1, N) + " kN" + CRLF;
        std::string bezug;
        BezugspunktText(bezug, BezugspunktY, BezugspunktZ);
        T += bezug + CRLF + CRLF + Kopf(false);
        // One place more than Anzahl, for the closing point that Linie appends.
        const auto A = static_cast<std::size_t>(Anzahl) + 1;
        std::vector<double> My(A, 0.0), Mz(A, 0.0);
        int erledigt = 0;
        const long summe = Linie(v, Anzahl, N, My, Mz, 0, T, erledigt, Anzahl, fortschritt);
        T += CRLF + SprachText("   Anzahl der Spannungsintegrationen = ", "   Number of stress integration / iteration = ") +
             std::to_string(summe) + CRLF;
        Textausgabe().ShowNewText(titel, SprachText("Datei: ", "File: ") + DateiNameOhneOrdner() + CRLF + T);

        DiagrammAuftrag d;
        d.Art = DiagrammArt::XY;
        d.Fenstertitel = InBeidenSprachen(
            [&] { return SprachText("M.y - M.z-Linie für N = ", "M.y - M.z - Graph for N = ") + ZahlZuTextSprache(2, 1, N); });
        // Taken from the window title, which therefore has to be set first.
        d.Titel = d.Fenstertitel.Text();
        d.X = My;
        d.Y = Mz;
        // Counts the closing point too and so matches the length of X and Y.
        d.Punkte = {Anzahl + 1};
        d.Breiten = {Einstellungen[EditorPos::Linienbreite1]};
        d.Farben = {Einstellungen[EditorPos::Materialfarbe1]};
        d.Hoehe = Einstellungen[EditorPos::BildHoehe];
        d.Breite = Einstellungen[EditorPos::BildBreite];
        d.Rand = Einstellungen[EditorPos::Schriftgroesse];
        d.TextX = "M.y in kNm";
        d.TextY = "M.z in kNm";
        Kurvenausgabe().ZeigeDiagramm(d);
    } catch (const std::exception& e) {
        MeldeAusnahme(e);
    }
}

// Forces outside the limits do not stop the run; they get a note in the text while the others are
// calculated. An empty list returns without a message.
void BerechneMyMzLinienSchar(const std::vector<double>& NWerte, int Anzahl, const Fortschritt& fortschritt)
{
    if (NWerte.empty() || !AnzahlGueltig(Anzahl)) return;
    try {
        Vorbereitung v;
        const int AnzN = static_cast<int>(NWerte.size());
        const auto A = static_cast<std::size_t>(Anzahl) + 1;
        // One block of Anzahl + 1 values per force, lying one after the other. With Anzahl = 36
        // the line j = 2 starts at index 74.
        std::vector<double> My(A * NWerte.size(), 0.0), Mz(A * NWerte.size(), 0.0);
        std::string T;
        bool verschoben = false;
        std::string bezug;
        int erledigt = 0;
        for (int j = 0; j < AnzN; ++j) {
            const double N = NWerte[static_cast<std::size_t>(j)];
            T += CRLF + SprachText("M.y - M.z - Linie für Normalkraft N.x = ", "M.y - M.z - Graph for axial force N.x = ") +
                 ZahlZuText(4, 1, N) + " kN" + CRLF;
            if (N < v.Grenzen.ND || N > v.Grenzen.NZ) {
                T += SprachText("   Normalkraft von N = ", "   Axial force of N = ") + ZahlZuText(4, 1, N) +
                     SprachText(" kN liegt nicht im gültigen Bereich zwischen ", " kN is out of the valid range between ") +
                     ZahlZuText(4, 1, v.Grenzen.ND) + SprachText(" kN und ", " kN and ") +
                     ZahlZuText(4, 1, v.Grenzen.NZ) + " kN." + CRLF +
                     SprachText("   Abbruch der Berechnung der M.y-M.z-Linie.",
                                "   Cancel of the calculation of M.y-M.z-Graph.") +
                     CRLF;
                // The block of a skipped force stays filled with zeros, so the offsets, colours
                // and legend entries of the later lines still follow the index in NWerte.
                continue;
            }
            // The reference point text is fetched once, at the first force within the limits, and
            // reused for the later ones.
            if (!verschoben) {
                BezugspunktText(bezug, BezugspunktY, BezugspunktZ);
                verschoben = true;
            }
            T += bezug + CRLF + CRLF + Kopf(true);
            // The progress maximum covers the points of all forces. The returned number of
            // integrations is not listed for a set.
            Linie(v, Anzahl, N, My, Mz, A * static_cast<std::size_t>(j), T, erledigt, Anzahl * AnzN, fortschritt);
        }
        Textausgabe().ShowNewText(Zweisprachig{"M.y-M.z-Linie", "M.y-M.z-Graph"},
                                  SprachText("Datei: ", "File: ") + DateiNameOhneOrdner() + CRLF + T);

        DiagrammAuftrag d;
        d.Art = DiagrammArt::XY2;
        // Names the first and last force in the order given, which need not be the smallest and
        // largest.
        d.Titel = SprachText("M.y - M.z-Linie für N = ", "M.y - M.z-Graph for N = ") +
                  ZahlZuTextSprache(2, 1, NWerte.front()) +
                  SprachText(" kN bis ", " kN to ") + ZahlZuTextSprache(2, 1, NWerte.back()) + " kN";
        d.X = My;
        d.Y = Mz;
        d.Hoehe = Einstellungen[EditorPos::BildHoehe];
        d.Breite = Einstellungen[EditorPos::BildBreite];
        d.Rand = Einstellungen[EditorPos::Schriftgroesse];
        d.TextX = "M.y in kNm";
        d.TextY = "M.z in kNm";
        d.Spiegeln = 1;
        for (int j = 0; j < AnzN; ++j) {
            // Every line has the same number of points, including skipped ones, because the
            // receiver gets X and Y as one continuous array.
            d.Punkte.push_back(Anzahl + 1);
            d.Breiten.push_back(2);
            d.Farben.push_back(MyMzFarbe(j));
            // The offset grows by 1.4 font sizes per line: with Rand = 20 and j = 3 it is 84 + 5 =
            // 89, and the next value is 18. The colour repeats that of the curve, so the two stay
            // matched.
            d.Legende.push_back({8, static_cast<int>(std::nearbyint(j * 1.4 * d.Rand + 5)),
                                 static_cast<int>(std::nearbyint(0.9 * d.Rand)),
                                 static_cast<platform::Farbe>(MyMzFarbe(j)),
                                 "N = " + ZahlZuTextSprache(3, 1, NWerte[static_cast<std::size_t>(j)]) + " kN"});
        }
        Kurvenausgabe().ZeigeDiagramm(d);
    } catch (const std::exception& e) {
        MeldeAusnahme(e);
    }
}

} // namespace sektra2
