#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/WeiterCanvas.h"
#include "rahmex/shell/Beschriftungsplatz.h"
#include "rahmex/shell/Figurnaehe.h"
#include "rahmex/shell/Zeichenkontext.h"

namespace rahmex {

// Another form of a turned label: its point, angle and WertTextGedreht's codes.
struct TWertform {
    platform::Punkt p;
    double winkel = 0.0;
    int v = 0, h = 0;
};

// A value label of the results drawing waiting to be written: as WertTextGedreht takes it
// (gedreht) or as a plain text with its top left corner at the point, in the pen colour and font
// it was given, with the points it may stand at besides its own, the other forms it may take
// where neither finds room (a turned label), the ways it may move, the figures it labels (away
// from its own place it stands nearer the point it describes, or one of them, than any other
// figure), the bar whose diagram it labels and its weight (the magnitude of its value: where not
// all labels of a round find room, the lesser stay out).
struct TWertmarke {
    platform::Punkt p;
    std::vector<platform::Punkt> andere;
    std::vector<TWertform> formen;
    std::vector<int> eigner;   // figures (TWertmarken::Eigner); none: no figure asked
    double winkel = 0.0;
    std::string text;
    int vAusrichtung = 0, hAusrichtung = 0;   // WertTextGedreht's codes V (across) and H (along)
    bool gedreht = true;
    platform::Farbe farbe = 0;
    int breite = 1;
    platform::Schrift schrift;
    TWertschrift wertschrift;   // a turned label's font (set by Sammle)
    TAusweichrichtung richtung;
    int knoten = -1;   // the node a plain text belongs to (written once per node)
    int stab = -1;     // the bar whose diagram it labels (-1: none)
    std::vector<platform::Punkt> bezug;   // the points it describes, where not its point
    bool feldwert = false;   // an extreme inside the bar's span, where a reader looks for its value
    double gewicht = 0.0;
};

// A turned label at p in the canvas's current pen and font.
TWertmarke GedrehteWertmarke(const platform::Canvas& c, platform::Punkt p, double winkel, std::string text, int v,
                             int h, const TAusweichrichtung& richtung, double gewicht);

// What a drawing did with its value labels: each label written, with its point (at its own
// place its point, elsewhere the point it describes: its bezug, else the one of its points it
// moved from), the box it took and whether it stands over lines (on a white ground), and how many
// found no room.
struct TMarkenbilanz {
    struct Geschrieben {
        platform::Punkt p;
        TTextRahmen rahmen;
        std::string text;
        bool hinterlegt = false;
        std::vector<int> eigner;   // the figures it labels
    };
    std::vector<Geschrieben> geschrieben;
    int ausgelassen = 0;
    long long besuchteLinien = 0;   // the lines the questions of nearness looked at
};

// What a drawing does with its value labels: places them among its lines and texts, takes only
// their room (Spielraeume), or leaves them out (the last two for measuring the drawing).
enum class Markenart { Platzieren, NurRaum, Ohne };

// The value labels of one drawing of the model: the parts of the drawing given it in their
// context (TZeichenkontext::marken) hand their labels and lines to it instead of writing the
// labels among the lines.
// Schreibe writes them one after another, each at the nearest place within its reach
// (Reichweite: about its height) clear of the lines, the node numbers, the other texts and the
// labels before it, else clear of the texts on a white ground over the lines; a label that finds
// no such place is left out, so that no value stands over another text or away from its point.
// The order is the reader's: labels of no bar, then every bar's values inside its span, then the
// values at bar ends, each heaviest first; where that leaves out a few (at most a tenth) and
// writing every bar's first label (its values inside the span before those at its ends, the
// heavier first) before any bar's second leaves fewer out, that order is taken instead.
// A label that repeats one at the same point (the bars meeting at a joint write the same value
// there) and a second text of a node are left out too, without being counted.
class TWertmarken {
public:
    // In the view and labels' size of `kontext`.
    explicit TWertmarken(Markenart art = Markenart::Platzieren, const TZeichenkontext& kontext = {});
    TWertmarken(const TWertmarken&) = delete;
    TWertmarken& operator=(const TWertmarken&) = delete;

    bool Platziert() const { return art_ == Markenart::Platzieren; }
    // Labels are wanted: a drawing formats them and hands them over (Sammle).
    bool Gesucht() const { return art_ != Markenart::Ohne; }
    // The figure the lines drawn from now on belong to: a bar (its number), a support's reactions
    // (Lagerfigur) or a spring's on a bar (NeueFigur); KeineFigur for lines of none (labels keep
    // clear of them but need not stand nearer their own figure than them).
    // The turned labels handed over from now on while it is a support's or a spring's label that
    // figure and the figures `auch`, unless they name their own (a bar's values name theirs).
    void Eigner(int figur, std::span<const int> auch = {})
    {
        eigner_ = figur;
        auch_.assign(auch.begin(), auch.end());
    }
    int Figur() const { return eigner_; }
    static constexpr int KeineFigur = rahmex::KeineFigur;
    static int Lagerfigur(int knoten) { return -2 - knoten; }
    int NeueFigur() { return Lagerfigur(KnotenListeAnzahl() + weitere_++); }
    void Strecke(platform::Punkt a, platform::Punkt b)
    {
        if (!Platziert()) return;
        hindernisse_.strecken.emplace_back(a, b);
        figurVon_.push_back(eigner_);
    }
    void Kasten(const TTextRahmen& r)
    {
        if (Platziert()) hindernisse_.kaesten.push_back(r);
    }
    void Sammle(TWertmarke m);
    int Anzahl() const { return static_cast<int>(marken_.size()); }
    // The bars with an end at the node, by number (made at the first question).
    std::span<const int> StaebeAm(int knoten);
    // Writes the labels, each whole inside the pixels of `flaeche` (the drawing's area, edges
    // included); a label with no place within its reach whole inside it is not written: counted
    // as left out where its bar's axis passes through the area, else not the drawing's.
    TMarkenbilanz Schreibe(platform::Canvas& c, const TTextRahmen& flaeche);
    // The room of each label: the boxes it may take at its points and within its reach, measured
    // in its font on c (for the extent of the drawing, without placing the labels).
    std::vector<TTextRahmen> Spielraeume(platform::Canvas& c) const;

private:
    // A label's box at its point, its room and whether a place within its reach lies whole
    // inside the area `flaeche`.
    struct TRaum {
        TTextRahmen eigen, raum;
        bool erreichbar = false;
    };
    std::vector<TRaum> Raeume(platform::Canvas& c, const TTextRahmen& flaeche) const;

    static int KnotenListeAnzahl();
    // Whether the axis of the bar passes through the area.
    bool StabGesehen(int stab, const TTextRahmen& flaeche) const;

    Markenart art_;
    TZeichenkontext kontext_;
    THindernisse hindernisse_;
    std::vector<int> figurVon_;   // the figure of each line
    int eigner_ = KeineFigur, weitere_ = 0;
    std::vector<int> auch_;
    std::vector<TWertmarke> marken_;
    std::vector<int> staebeAnfang_, staebeAm_;   // the bars of node k: staebeAm_[staebeAnfang_[k] … staebeAnfang_[k + 1] − 1]
};

// Labels are written or collected in the drawing of `kontext`: false while it is measured without
// them.
bool MarkenGesucht(const TZeichenkontext& kontext);

// A canvas that draws on another one and hands every line it draws and the box of every text it
// writes to the labels as obstacles.
class TStreckenMitschrift : public platform::WeiterCanvas {
public:
    TStreckenMitschrift(platform::Canvas& ziel, TWertmarken& marken) : WeiterCanvas(ziel), marken_(marken) {}

    void SetzeTextAusrichtung(platform::TextAusrichtung a) override
    {
        ausrichtung_ = a;
        ziel_.SetzeTextAusrichtung(a);
    }
    void Linie(int x1, int y1, int x2, int y2) override;
    void Polylinie(const std::vector<platform::Punkt>& p) override;
    void Polygon(const std::vector<platform::Punkt>& p) override;
    void Rechteck(int l, int o, int r, int u) override;
    void Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4) override;
    void Text(int x, int y, std::string_view text) override;

private:
    TWertmarken& marken_;
    platform::TextAusrichtung ausrichtung_;
};

} // namespace rahmex
