/*
 * Turns canvas calls into a list of commands that can be compared, printed or replayed. Each call
 * passes through Neu, which appends one entry with its coordinates and text; setters then fill
 * their own fields in that entry. Pen, brush and font are also kept as current state, because the
 * getters and the text measurement need them without searching the list. Leeren empties the list
 * but leaves this state alone.
 */
#include "platform/core/RecordingCanvas.h"

#include "platform/core/Pixel.h"

#include <sstream>

namespace platform {

// Counts the bytes that are not continuation bytes (10xxxxxx): "ä" is C3 A4 and counts as 1. The
// text is not checked for valid UTF-8.
std::size_t Utf8Laenge(std::string_view s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The new entry is at befehle_.back() when this returns, and the setters rely on that to add their
// values. Fields that the call does not use keep their defaults, so comparing two entries with ==
// stays meaningful.
void RecordingCanvas::Neu(Zeichenbefehl::Art art, std::vector<int> z, std::string text)
{
    Zeichenbefehl b;
    b.art = art;
    b.z = std::move(z);
    b.text = std::move(text);
    befehle_.push_back(std::move(b));
}

void RecordingCanvas::SetzeStift(const Stift& s)
{
    stift_ = s;
    Neu(Zeichenbefehl::Art::Stift, {});
    befehle_.back().stift = s;
}

void RecordingCanvas::SetzeBuerste(const Buerste& b)
{
    buerste_ = b;
    Neu(Zeichenbefehl::Art::Buerste, {});
    befehle_.back().buerste = b;
}

void RecordingCanvas::SetzeSchrift(const Schrift& s)
{
    schrift_ = s;
    Neu(Zeichenbefehl::Art::Schrift, {});
    befehle_.back().schrift = s;
}

// Alignment, like the text background, lives only in the list; no current value is kept, and the
// text estimate does not depend on it.
void RecordingCanvas::SetzeTextAusrichtung(TextAusrichtung a)
{
    Neu(Zeichenbefehl::Art::Ausrichtung, {});
    befehle_.back().ausrichtung = a;
}

void RecordingCanvas::SetzeTextHintergrund(bool deckend, Farbe farbe)
{
    Neu(Zeichenbefehl::Art::TextHintergrund, {});
    befehle_.back().deckend = deckend;
    befehle_.back().farbe = farbe;
}

void RecordingCanvas::Linie(int x1, int y1, int x2, int y2)
{
    Neu(Zeichenbefehl::Art::Linie, {x1, y1, x2, y2});
}

// Lays points out as x, y, x, y; Picture::Abspielen reads them back in pairs, so both must keep
// this order.
static std::vector<int> Flach(const std::vector<Punkt>& p)
{
    std::vector<int> z;
    z.reserve(p.size() * 2);
    for (const auto& q : p) {
        z.push_back(q.x);
        z.push_back(q.y);
    }
    return z;
}

void RecordingCanvas::Polylinie(const std::vector<Punkt>& p) { Neu(Zeichenbefehl::Art::Polylinie, Flach(p)); }
void RecordingCanvas::Polygon(const std::vector<Punkt>& p) { Neu(Zeichenbefehl::Art::Polygon, Flach(p)); }
void RecordingCanvas::Rechteck(int l, int o, int r, int u) { Neu(Zeichenbefehl::Art::Rechteck, {l, o, r, u}); }
void RecordingCanvas::Ellipse(int l, int o, int r, int u) { Neu(Zeichenbefehl::Art::Ellipse, {l, o, r, u}); }

void RecordingCanvas::Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4)
{
    Neu(Zeichenbefehl::Art::Bogen, {l, o, r, u, x3, y3, x4, y4});
}

void RecordingCanvas::Pixel(int x, int y, Farbe f)
{
    Neu(Zeichenbefehl::Art::Pixel, {x, y});
    befehle_.back().farbe = f;
}

void RecordingCanvas::Text(int x, int y, std::string_view text)
{
    // The view is copied into a string because the entry can outlive the caller's text.
    Neu(Zeichenbefehl::Art::Text, {x, y}, std::string(text));
}

// The font size counts in points, 72 to the inch: size 12 at 96 pixels per inch gives em = 16, so
// five characters are 44 wide and 18 high (18.4 rounded) before the font's angle is applied. The
// width depends only on the number of code points, not on which they are.
Groesse GeschaetzteTextGroesse(const Schrift& schrift, int ppz, std::string_view text)
{
    // Average glyph of a sans-serif font: about 0.55 em wide, line 1.15 em high.
    const double em = schrift.groesse * ppz / 72.0;
    const int w = RoundPix(0.55 * em * static_cast<double>(Utf8Laenge(text)));
    const int h = RoundPix(1.15 * em);
    return GedrehteGroesse(w, h, schrift.winkel);
}

Groesse RecordingCanvas::TextGroesse(std::string_view text) const
{
    return GeschaetzteTextGroesse(schrift_, PixelProZoll(), text);
}

std::string RecordingCanvas::Protokoll() const
{
    // Indexed by the value of Art, so the names must stay in the order of that enum, and a new
    // kind needs its name at the same place.
    static const char* const namen[] = {"Stift", "Buerste", "Schrift", "Ausrichtung", "TextHintergrund",
                                        "Linie", "Polylinie", "Polygon", "Rechteck", "Ellipse", "Bogen",
                                        "Pixel", "Text"};
    std::ostringstream o;
    for (const auto& b : befehle_) {
        o << namen[static_cast<int>(b.art)];
        switch (b.art) {
        case Zeichenbefehl::Art::Stift:
            o << ' ' << b.stift.farbe << ' ' << b.stift.breite << ' ' << int(b.stift.stil) << ' '
              << int(b.stift.modus);
            break;
        case Zeichenbefehl::Art::Buerste: o << ' ' << b.buerste.farbe << ' ' << int(b.buerste.stil); break;
        case Zeichenbefehl::Art::Schrift:
            o << ' ' << b.schrift.name << ' ' << b.schrift.groesse << ' ' << b.schrift.winkel;
            break;
        default: break;
        }
        // Coordinates and text follow for every kind, so Linie(0, 0, 10, 5) prints "Linie 0 0 10
        // 5". Ausrichtung and TextHintergrund have neither and print their name alone.
        for (int v : b.z) o << ' ' << v;
        if (!b.text.empty()) o << " \"" << b.text << '"';
        o << '\n';
    }
    return o.str();
}

} // namespace platform
