/*
 * Marks the sections that bars refer to and writes them as a coloured list growing upwards from
 * the lower edge. One pass over the bars collects use and selection, then a pass over the sections
 * in falling order writes the rows, so the highest number stands at the bottom.
 */
#include "rahmex/shell/QuerschnittLegende.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"

namespace rahmex {

namespace {

} // namespace

void ZeichneQuerschnittLegende(platform::Canvas& c, int links, int /*oben*/, int /*rechts*/, int unten)
{
    // Leaving here keeps the Benutzt marks of the previous run.
    if (IntEinstellungen[EinstPos::Querschnittsnamen] == 0) return;
    const int n = QSListe.Count();
    for (auto& q : QSListe) q->Benutzt = false;
    std::vector<bool> ausgewaehlt(static_cast<std::size_t>(n), false);
    for (const auto& s : StabListe)
        for (int nr : {s->QNrA, s->QNrE}) {
            // Bars may hold numbers outside the list; these are passed over, as they index two
            // arrays.
            if (nr < 0 || nr >= n) continue;
            QSListe[nr].Benutzt = true;
            if (s->Selected) ausgewaehlt[static_cast<std::size_t>(nr)] = true;
        }

    const int lineal = IntEinstellungen[EinstPos::Randmassstab], schrift = IntEinstellungen[EinstPos::Schriftgroesse];
    int x = links + platform::TruncPix(lineal * 2.5 * schrift);
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear});
    const int h = c.TextGroesse("Sy").cy;
    const int hoch = platform::TruncPix(static_cast<double>(lineal) * schrift * 2.6);
    int w = 0, k = 0;
    for (int i = n - 1; i >= 0; --i) {
        const TQuerschnitt& q = QSListe[i];
        if (!q.Benutzt) continue;
        ++k;
        w = std::max(w, c.TextGroesse(q.Name).cx);
        platform::Schrift s = c.AktSchrift();
        s.farbe = ausgewaehlt[static_cast<std::size_t>(i)] ? platform::clRed : platform::clBlue;
        c.SetzeSchrift(s);
        c.Text(x + h / 2, unten - k * h - 5 - hoch, std::to_string(i + 1) + " - " + q.Name);
        // The next column starts when the 12-pixel rows reach the top.
        if (unten - 12 * k - 5 < 10) {
            // With unten = 100 a column ends at its eighth row, since 100 − 96 − 5 is below 10.
            x += w + h;
            w = 0;
            k = 0;
        }
    }
}

} // namespace rahmex
