/*
 * Splits typed or pasted table text into numbers and cells, and reports text that does not hold
 * the expected numbers. The reading functions are lenient: characters that cannot belong to a
 * number become blanks, and the rest is split at blanks. The Pruefe functions look at the text as
 * typed and append messages to a list, so they have to run before reading if mistyped text is to
 * be refused.
 */
#include "sektra2/editor/Eingabetabellen.h"

#include "platform/core/TextUmwandlung.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

namespace sektra2 {

std::string Getrimmt(const std::string& s)
{
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

std::string NurZahlzeichen(const std::string& s)
{
    std::string t = s;
    for (char& c : t) {
        const bool bleibt = (c >= '0' && c <= '9') || c == '+' || c == ',' || c == '-' || c == '.' || c == 'E' ||
                            c == 'e';
        // Replaced, not removed, so that a separator still separates: "1;2" becomes "1 2", not
        // "12".
        if (!bleibt) c = ' ';
    }
    return t;
}

std::optional<std::pair<double, double>> LeseTabellenzeile(const std::string& zeile)
{
    std::string s = Getrimmt(zeile);
    if (s.size() > 255) s.resize(255);
    s = Getrimmt(NurZahlzeichen(s));
    if (s.empty()) return std::nullopt;
    const std::size_t b = s.find(' ');
    // A single number is taken as the second value of the pair: "5" gives 5 there, and the first
    // comes from empty text.
    if (b == std::string::npos) return std::make_pair(TextZuZahl(""), TextZuZahl(s));
    return std::make_pair(TextZuZahl(s.substr(0, b + 1)), TextZuZahl(Getrimmt(s.substr(b))));
}

namespace {

// CR, LF and CR LF each end one line. Empty lines inside the text are kept, so indices match the
// line numbers in messages; a line break at the very end adds no further line.
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::string akt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            z.push_back(akt);
            akt.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            akt += c;
        }
    }
    if (!akt.empty()) z.push_back(akt);
    return z;
}

} // namespace

std::string Zahlfehler(const std::string& ort, const std::string& text, bool leerErlaubt)
{
    const std::string t = Getrimmt(text);
    if (t.empty()) return leerErlaubt ? std::string() : SprachText(ort + ": kein Wert", ort + ": no value");
    // An empty result means there is no fault.
    if (platform::LiesEingabeZahl(t)) return {};
    return SprachText(ort + ": \"" + t + "\" ist keine Zahl", ort + ": \"" + t + "\" is not a number");
}

void PruefeZahl(std::vector<std::string>& fehler, const std::string& ort, const std::string& text, bool leerErlaubt)
{
    if (std::string f = Zahlfehler(ort, text, leerErlaubt); !f.empty()) fehler.push_back(std::move(f));
}

void PruefeGrenze(std::vector<std::string>& fehler, const std::string& name, const std::string& text,
                  const char* einheit, double g)
{
    const std::string t = Getrimmt(text);
    // Blank or unreadable text is left to PruefeZahl, so that it is not reported twice.
    if (t.empty() || !platform::LiesEingabeZahl(t)) return;
    if (std::string f = Grenzfehler(SpracheEnglisch, name, einheit, TextZuZahl(t), g); !f.empty())
        fehler.push_back(f + "!");
}

std::vector<std::string> PruefeFreieTabelle(const std::string& text)
{
    std::vector<std::string> fehler;
    const std::vector<std::string> z = Zeilen(text);
    for (std::size_t i = 0; i < z.size(); ++i) {
        const std::string t = Getrimmt(z[i]);
        if (t.empty()) continue;
        const auto w = platform::LiesZahlzeile(t);
        // Exactly two numbers are accepted; one or three make the line a fault.
        if (w && w->size() == 2) continue;
        const std::string nr = std::to_string(i + 1);
        fehler.push_back(SprachText("Zeile " + nr + ": \"" + t + "\" sind nicht zwei Zahlen y z",
                                    "Line " + nr + ": \"" + t + "\" is not two numbers y z"));
    }
    return fehler;
}

std::vector<std::string> PruefePunktzellen(const std::vector<std::pair<std::string, std::string>>& zellen)
{
    std::vector<std::string> fehler;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        const auto& [y, z] = zellen[i];
        // A wholly blank row is unused. With one cell filled, the blank other one is a fault.
        if (Getrimmt(y).empty() && Getrimmt(z).empty()) continue;
        const std::string zeile = SprachText("Zeile ", "Row ") + std::to_string(i + 1);
        PruefeZahl(fehler, zeile + ", y", y, false);
        PruefeZahl(fehler, zeile + ", z", z, false);
    }
    return fehler;
}

std::vector<std::pair<double, double>> LeseFreieTabelle(const std::string& text)
{
    std::vector<std::pair<double, double>> p;
    for (const auto& z : Zeilen(text))
        if (auto w = LeseTabellenzeile(z)) p.push_back(*w);
    return p;
}

LastZeile ZerlegeLastzeile(const std::string& zeile)
{
    LastZeile z;
    // The added blank makes every find below succeed, even once the text is used up; the remaining
    // cells then come out empty.
    std::string rest = Getrimmt(NurZahlzeichen(Getrimmt(zeile))) + " ";
    for (std::size_t k = 0; k < 5; ++k) {
        const std::size_t b = rest.find(' ');
        z[k] = rest.substr(0, b);
        rest = Getrimmt(rest.substr(b)) + " ";
    }
    // The sixth cell takes whatever is left: "1 2 3 4 5 6 7" puts "6 7" here, while "1 2 3" leaves
    // the last three cells empty.
    z[5] = Getrimmt(rest);
    return z;
}

std::vector<LastZeile> ZerlegeLasttext(const std::string& text, int zeilen)
{
    std::vector<LastZeile> r;
    for (const auto& z : Zeilen(text)) {
        // Further lines are dropped. Empty lines count towards the limit, as each yields a row of
        // empty cells.
        if (static_cast<int>(r.size()) >= zeilen) break;
        r.push_back(ZerlegeLastzeile(z));
    }
    return r;
}

std::string LasttabelleText(const std::vector<LastZeile>& zeilen)
{
    std::string text;
    for (const auto& z : zeilen) {
        bool etwas = false;
        for (const auto& c : z) etwas = etwas || !Getrimmt(c).empty();
        // Blank rows are left out, but a blank cell in a used row becomes "0" so that the columns
        // stay in place.
        if (!etwas) continue;
        for (std::size_t k = 0; k < z.size(); ++k) {
            const std::string c = Getrimmt(z[k]);
            text += c.empty() ? "0" : c;
            text += k + 1 < z.size() ? "\t" : "\r\n";
        }
    }
    // Runs over the finished text, so decimals carry a comma whichever language is set: "1.5"
    // leaves as "1,5".
    ErsetzeText(text, ".", ",");
    return text;
}

} // namespace sektra2
