#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/core/Zeilenende.h"

// Text and number routines of the frame program: language choice, typed text to numbers,
// numbers to texts for dialogs, drawings, reports and files, and a few numeric helpers.
// Texts are UTF-8. ZahlZuText and its fixed-width forms treat magnitudes below 1E-12 (and
// NaN) as zero; no routine shows a negative zero. In German mode (SpracheEnglisch false) the
// first '.' becomes ',', except in ZahlZuText5 and the scaled forms of ZahlZuTextSkaliert.
namespace rahmex {

using platform::CRLF;

// Conversion error of TextZuInt for a text that is not an integer; what() is the conversion
// message in the current language ("'<text>' ist kein gültiger Integerwert" /
// "'<text>' is not a valid integer value"), Text() the trimmed text.
// Callers that show the message: every command and dialog handler that reads an integer
// field (dialog OK handlers, assistants, editing and result windows, print set-up) lets it
// pass to the program's top-level handler, which shows what() in an error box and leaves the
// command where it stopped. Callers that catch it without showing it: the settings reader
// (falls back to the defaults) and the reader of load-case combinations (shows its own text).
class KonvertierungsFehler : public std::runtime_error {
public:
    explicit KonvertierungsFehler(const std::string& text);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The English text when SpracheEnglisch is set, else the German text.
std::string SprachText(const std::string& deutsch, const std::string& englisch);

// Typed text to a number: the first ',' counts as '.'; lenient (leading number part, else 0).
double TextZuZahl(const std::string& text);
// Typed text to an integer: empty (after trimming) gives 0; throws KonvertierungsFehler.
std::int32_t TextZuInt(const std::string& text);

// Free width with d decimals; kuerzen = 1 drops trailing zeros and point, otherwise a
// blank stands in front of non-negative values.
std::string ZahlZuText(std::int32_t dezimalen, std::int32_t kuerzen, double wert);
// At most 14 characters, right-aligned; exponent form when even 0 decimals do not fit.
std::string ZahlZuText14(double wert);
// At most 10 characters, trimmed; "####" when even 0 decimals do not fit.
std::string ZahlZuText10(double wert);
// At most 10 characters, right-aligned; exponent form when even 0 decimals do not fit.
std::string ZahlZuText10Exp(double wert);
// Compact form of at most 5 characters plus sign, trimmed; always a decimal point.
std::string ZahlZuText5(double wert);
// Exactly `breite` characters (widths from 4): fewer decimals, then "####".
std::string ZahlZuTextFest(std::int32_t breite, std::int32_t dezimalen, double wert);
// Decimals adapted to the magnitude, e-9/e-6/e-3 forms for small values; always a point.
std::string ZahlZuTextSkaliert(std::int32_t dezimalen, std::int32_t kuerzen, double wert);
// Integer right-aligned in `breite` characters; longer texts stay whole.
std::string IntZuTextBreite(std::int32_t wert, std::int32_t breite);

// Replaces every occurrence of `gesucht` by `ersatz` (ersatz must not contain gesucht).
void ErsetzeText(std::string& text, const std::string& gesucht, const std::string& ersatz);
// First number of a line separated by a blank or tab; the line keeps the trimmed rest.
double ErsteZahlAusZeile(std::string& zeile);

// Linear interpolation through (x1, y1), (x2, y2) at x.
double Interpoliere(double x1, double y1, double x2, double y2, double x);
// basis ^ exponent as exp(exponent·ln(basis)); 0 for basis 0 and a positive exponent.
double Potenz(double basis, double exponent);
// 1 for values of 0 or more, else -1.
std::int32_t VorzeichenVon(double wert);
// Area, centroid depth from the top and moment of inertia of three rectangles stacked
// from the top (rectangle 1 on top).
void DreiRechteckWerte(double& flaeche, double& schwerpunkt, double& traegheit, double b1, double h1,
                       double b2, double h2, double b3, double h3);
// Previous slot of the 32-slot undo ring.
std::int32_t VorigerUndoIndex(std::int32_t slot);

} // namespace rahmex
