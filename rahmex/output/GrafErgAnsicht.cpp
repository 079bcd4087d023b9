/*
 * Holds the state of the one-bar view and hands the global model, results and settings to the
 * drawing and text functions. The bar number indexes StabListe and ErgVektorListe alike; Ergebnis
 * checks it against both, and drawing, pointer and the table of all values start from there.
 * Zeichne records the strip count that AlleWerte passes on, so that table follows the last drawing
 * that produced strips.
 */
#include "rahmex/output/GrafErgAnsicht.h"

#include <algorithm>
#include <array>
#include <utility>

#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"

namespace rahmex {

namespace {

using G = StabGroesse;

// One table serves loading and saving, so a pair added here is kept in both directions.
constexpr std::array<std::pair<G, int>, 10> behalten{{{G::Q, EinstPos::KurveQ},
                                                      {G::GA, EinstPos::KurveGA},
                                                      {G::N, EinstPos::KurveN},
                                                      {G::Eps0, EinstPos::KurveEps0},
                                                      {G::EA, EinstPos::KurveEA},
                                                      {G::M, EinstPos::KurveM},
                                                      {G::K, EinstPos::KurveK},
                                                      {G::EI, EinstPos::KurveEI},
                                                      {G::Phi, EinstPos::KurvePhi},
                                                      {G::EB, EinstPos::KurveEB}}};

} // namespace

void GrafErgAnsicht::LadeEinstellungen(const IntEinstellungsFeld& s)
{
    // Only exactly 1 counts as checked; a stored 2 loads as unchecked and is saved again as 0.
    for (const auto& [g, pos] : behalten) Auswahl.Setze(g, s[pos] == 1);
}

void GrafErgAnsicht::SpeichereEinstellungen(IntEinstellungsFeld& s) const
{
    for (const auto& [g, pos] : behalten) s[pos] = Auswahl.An(g) ? 1 : 0;
}

void GrafErgAnsicht::FormShow()
{
    CursorX = CursorVorher = -1;
    stabNr_ = 0;
    for (int i = 0; i < StabListe.Count(); ++i)
        if (StabListe[i].Selected) {
            stabNr_ = i;
            break;
        }
}

// The inner max keeps the upper limit at 0 for an empty model, because std::clamp needs limits in
// order. With 5 bars, 9 becomes 4.
void GrafErgAnsicht::WaehleStab(int nr) { stabNr_ = std::clamp(nr, 0, std::max(StabAnzahl() - 1, 0)); }

int GrafErgAnsicht::StabAnzahl() const { return StabListe.Count(); }

const TErgVektor* GrafErgAnsicht::Ergebnis() const
{
    // The lists need not be equally long, so both are tested. The pointer refers into the global
    // list and is fetched anew for each use, not kept.
    if (stabNr_ < 0 || stabNr_ >= ErgVektorListe.Count() || stabNr_ >= StabListe.Count()) return nullptr;
    return &ErgVektorListe[stabNr_];
}

Verformungswerte GrafErgAnsicht::Verformungen() const
{
    const TErgVektor* e = Ergebnis();
    if (e == nullptr) return {};
    const TStab& s = StabListe[stabNr_];
    const int n = KnotenListe.Count();
    // Node numbers are tested before they index KnotenListe; an invalid end gives default values,
    // just as missing results do.
    if (s.KnA < 0 || s.KnA >= n || s.KnE < 0 || s.KnE >= n) return {};
    return BerechneVerformungen(*e, s, KnotenListe[s.KnA], KnotenListe[s.KnE]);
}

void GrafErgAnsicht::Zeichne(platform::Canvas& c, int W, int H)
{
    if (Laedt) return;
    const Verformungswerte v = Verformungen();
    const int n = ZeichneStabErgebnisse(c, W, H, Auswahl, stabNr_, Ergebnis(), v);
    // Nothing drawn: Striche keeps its earlier count and no cursor line appears.
    if (n == 0) return;
    Striche = n;
    if (CursorX != -1) ZeichneCursorlinie(c, CursorX, H);
}

platform::Picture GrafErgAnsicht::Bild(int W, int H)
{
    platform::Picture bild(W, H);
    // The cursor is taken away for this drawing, so the copy has no cursor line, and put back
    // afterwards.
    const int x = CursorX;
    CursorX = -1;
    Zeichne(bild, W, H);
    CursorX = x;
    return bild;
}

std::optional<GrafErgAnsicht::Zeigerwert> GrafErgAnsicht::Zeiger(platform::Canvas& c, int X, int W, int H)
{
    const TErgVektor* e = Ergebnis();
    if (e == nullptr || !StabErgebnisHinweis(stabNr_, e).empty()) return std::nullopt;
    // The smaller of the two counts keeps the raw pointer passed below from being read past the
    // vector's end.
    const int anzahl = std::min(e->Anzahl, static_cast<int>(e->x.size()));
    Zeigerwert z;
    z.Station = StationUnterZeiger(e->x.data(), anzahl, X, W);
    z.Spalte = CursorSpalte(e->x.data(), anzahl, z.Station, W);
    z.Text = StationsText(Auswahl, *e, Verformungen(), z.Station);
    // The previous column is drawn over once more before the new line. After FormShow or Loslassen
    // it is −1, and only the new line is drawn.
    if (CursorVorher != -1) ZeichneCursorlinie(c, CursorVorher, H);
    ZeichneCursorlinie(c, z.Spalte, H);
    CursorX = CursorVorher = z.Spalte;
    return z;
}

void GrafErgAnsicht::Loslassen() { CursorX = CursorVorher = -1; }

std::string GrafErgAnsicht::MaxMin() const
{
    // The upper limit is enough: stabNr_ starts at 0, and FormShow and WaehleStab never make it
    // negative.
    if (stabNr_ >= StabListe.Count()) return {};
    return MaxMinText(Auswahl, StabListe[stabNr_], stabNr_, BelastungsTitel,
                      IntEinstellungen[EinstPos::SpannungenVerschmiert]);
}

std::string GrafErgAnsicht::AlleWerte() const
{
    const TErgVektor* e = Ergebnis();
    if (e == nullptr) return {};
    return AlleWerteText(Auswahl, *e, Verformungen(), Striche, Titel(), BelastungsTitel,
                         IntEinstellungen[EinstPos::SpannungenVerschmiert]);
}

} // namespace rahmex
