/*
 * Checks a section file by computing moment-curvature lines for a series of normal forces and
 * reporting those where the moment falls. CheckQuerschnitt reads the file into the global file
 * lists, takes over its strain limits, prepares the working section and moves it to its ideal
 * centroid. Each line then passes through FallendeSeiten, and its normal force goes into the list
 * of the side concerned. CheckMeldung turns the two lists into the message, and the chart with the
 * lines follows it.
 */
#include "sektra2/engine/CheckQuerschnitt.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/KurvenAusgabe.h"
#include "sektra2/engine/Sektra2MkLinie.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

namespace sektra2 {

void HaengeNormalkraftAn(std::string& Liste, int& Anzahl, double N)
{
    ++Anzahl;
    // The entry counter decides the separator: entries 1 to 6 are followed by a slash, the 7th by
    // a line break, and the 8th starts the new row.
    Liste += ZahlZuTextSprache(2, 1, N) + " kN" + (Anzahl % 7 == 0 ? std::string(CRLF) : std::string(" / "));
}

std::string CheckMeldung(const std::string& Positiv, const std::string& Negativ)
{
    if (Positiv.empty() && Negativ.empty())
        return SprachText("Mk-Linien in allen Bereichen streng monoton steigend!",
                          "Mk-graphs in all sections strictly monotonically increasing!");
    std::string p, n;
    if (!Positiv.empty())
        p = SprachText("Fallende Bereiche im positiven Teil der Mk-Linien gefunden bei folgenden Normalkräften:",
                       "Falling sections in the positive part of the Mk-graphs found with the following axial forces:") +
            CRLF + CRLF + Positiv;
    if (!Negativ.empty())
        n = SprachText("Fallende Bereiche im negativen Teil der Mk-Linien gefunden bei folgenden Normalkräften:",
                       "Falling sections in the negative part of the Mk-graphs found with the following axial forces:") +
            CRLF + CRLF + Negativ;
    return p + CRLF + CRLF + n;
}

// The moment before the drop decides the side: 0, 10, 8 marks the positive one and -8, -10 the
// negative one. A drop from 2 to -1 counts as positive. Both flags can be set by one line.
void FallendeSeiten(const std::vector<double>& Mges, bool& positiv, bool& negativ)
{
    positiv = negativ = false;
    // Written as h + 1 < size, because size() - 1 would wrap around for an empty list.
    for (std::size_t h = 0; h + 1 < Mges.size(); ++h)
        if (Mges[h + 1] < Mges[h]) (Mges[h] >= 0.0 ? positiv : negativ) = true;
}

} // namespace sektra2

using namespace sektra2;

void CheckQuerschnitt(const char* FileName)
{
    MaxIterationen = 50;
    // The file's limits replace the global ones during the check. The local object puts the old
    // values back on every exit, including the early return, and its indices must match the order
    // of this array.
    const double grenzen[5] = {EpsBetonDruck, EpsBetonZentrisch, EpsStahlZug, EpsStahlDruck, EpsBetonZug};
    struct Zurueck {
        const double* g;
        ~Zurueck()
        {
            EpsBetonDruck = g[0];
            EpsBetonZentrisch = g[1];
            EpsStahlZug = g[2];
            EpsStahlDruck = g[3];
            EpsBetonZug = g[4];
        }
    } zurueck{grenzen};

    EinAusgabeDatei = FileName != nullptr ? FileName : "";
    ErzeugeDateiListen();
    // The suitability test runs only after a successful read. Both failures still have to release
    // the file lists.
    if (!LeseQuerschnittsdatei() ||
        !QuerschnittBerechenbar(DateiQuerschnitt, EinAusgabeDatei, Maengelfolge::Berechnung)) {
        GibDateiListenFrei();
        return;
    }
    EpsBetonDruck = DateiParameterReal[1];
    EpsBetonZentrisch = DateiParameterReal[2];
    EpsStahlZug = DateiParameterReal[3];
    EpsStahlDruck = DateiParameterReal[8];
    EpsBetonZug = DateiParameterReal[9];
    // Has to come before the release on the next line, because it prepares the section that was
    // read from the file.
    BereiteDateiQuerschnittVor();
    GibDateiListenFrei();

    std::vector<int> Beton, Stahl;
    int AnzStahl = 0, AnzBeton = 0;
    TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton);
    double ys = 0.0, zs = 0.0;
    // The ideal centroid becomes the origin before the force limits and lines are computed, so
    // that they share one reference point.
    SchwerpunktRechnung(ys, zs, LastBezug::Ideell);
    VerschiebeQuerschnitt(ys, zs);
    const ZentrischeKraefte g = ZentrischeGrenzen(Stahl, AnzStahl);

    constexpr int Linien = 29, Punkte = 201;
    DiagrammAuftrag d;
    d.Art = DiagrammArt::MkLinien;
    std::string pos, neg;
    int anzPos = 0, anzNeg = 0;
    for (int i = 0; i < Linien; ++i) {
        // 29 lines have 28 intervals. With ND = -2000 and NZ = 500 the forces run from -1900 to
        // 475 in steps of about 84.8. The factor 0.95 keeps the lines off the centric limits
        // themselves.
        const double N = 0.95 * g.ND + i * (0.95 * g.NZ - 0.95 * g.ND) / 28.0;
        const MkPunkte p = MkLinienPunkte(Punkte, N, 0.0, g, Beton, Stahl, AnzBeton, AnzStahl, nullptr);
        bool fp = false, fn = false;
        FallendeSeiten(p.Mges, fp, fn);
        if (fp) HaengeNormalkraftAn(pos, anzPos, N);
        if (fn) HaengeNormalkraftAn(neg, anzNeg, N);
        // The points of the lines are joined end to end in X and Y; the count added to d.Punkte
        // for each line marks where the next one begins.
        d.X.insert(d.X.end(), p.kges.begin(), p.kges.end());
        d.Y.insert(d.Y.end(), p.Mges.begin(), p.Mges.end());
        d.Punkte.push_back(Punkte);
        d.Breiten.push_back(1);
        d.Farben.push_back(0xFF0000);
    }
    platform::MessageDlg(CheckMeldung(pos, neg), platform::MsgTyp::Information, platform::Knopf::OK);
    d.Hoehe = 2000;
    d.Breite = 2800;
    d.Rand = 24;
    d.TextX = "k in 1/1000 m";
    d.TextY = "M in kNm";
    d.Titel = SprachText("Mk-Linien für N = ", "Mk-Graphs for N = ") + ZahlZuTextSprache(2, 1, 0.95 * g.ND) + " bis " +
              ZahlZuTextSprache(2, 1, 0.95 * g.NZ) + " kN";
    Kurvenausgabe().ZeigeDiagramm(d);
}
