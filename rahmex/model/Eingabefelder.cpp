/*
 * Turns typed dialog text into checked numbers, or into fault lines that name the field. The
 * single-field readers trim, convert and then test the range, stopping at the first fault. The
 * list checks collect the faults of all their fields or lines first, and EingabenGueltig shows
 * them in a single box, so the user sees everything at once. A caller takes values over only after
 * a result of true.
 */
#include "rahmex/model/Eingabefelder.h"

#include <limits>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "platform/core/Zeilenende.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

using platform::CRLF;

namespace {

std::string Grenztext(double w) { return ZahlZuText(8, 1, w); }

std::string Bereichsfehler(const std::string& name, const std::string& text, const Kriteriumsgrenze& g)
{
    // An excluded lower limit needs its own wording: for limits 0 and 5, "between 0 and 5" would
    // suggest that 0 itself is allowed.
    if (g.untenAusgeschlossen)
        return SprachText(name + ": " + text + " muss größer als " + Grenztext(g.unten) + " und höchstens " +
                              Grenztext(g.oben) + " sein",
                          name + ": " + text + " must be greater than " + Grenztext(g.unten) + " and at most " +
                              Grenztext(g.oben));
    return SprachText(name + ": " + text + " liegt nicht zwischen " + Grenztext(g.unten) + " und " + Grenztext(g.oben),
                      name + ": " + text + " is not between " + Grenztext(g.unten) + " and " + Grenztext(g.oben));
}

} // namespace

// `fehler` is written only on a fault and left as it was on success, so the returned optional
// decides, not whether the text is empty.
std::optional<int> LiesGanzzahlFeld(const std::string& name, const std::string& text, const Kriteriumsgrenze& g,
                                    std::string& fehler)
{
    const std::string t = platform::Trimme(text);
    const auto w = platform::LiesGanzzahl(t);
    if (!w) {
        fehler = SprachText(name + ": \"" + t + "\" ist keine ganze Zahl", name + ": \"" + t + "\" is not an integer");
        return std::nullopt;
    }
    if (!g.Erlaubt(*w)) {
        fehler = Bereichsfehler(name, t, g);
        return std::nullopt;
    }
    return *w;
}

std::optional<double> LiesZahlFeld(const std::string& name, const std::string& text, const Kriteriumsgrenze& g,
                                   std::string& fehler)
{
    const std::string t = platform::Trimme(text);
    const auto w = LiesEingabeZahl(t);
    if (!w) {
        fehler = SprachText(name + ": \"" + t + "\" ist keine Zahl", name + ": \"" + t + "\" is not a number");
        return std::nullopt;
    }
    if (!g.Erlaubt(*w)) {
        fehler = Bereichsfehler(name, t, g);
        return std::nullopt;
    }
    return *w;
}

// Counts bracket depth and keeps only characters at depth 0: "&Breite (b) [cm]:" leaves "Breite"
// once the colon and blanks are cut. The two bracket kinds are not told apart, a closing bracket
// without an opening one stays in the text, and an unclosed one drops the rest of the label.
std::string FeldnameAusBeschriftung(const std::string& beschriftung)
{
    std::string s;
    int klammer = 0;
    for (const char c : beschriftung) {
        if (c == '[' || c == '(') ++klammer;
        else if ((c == ']' || c == ')') && klammer > 0) --klammer;
        else if (klammer == 0 && c != '&') s += c;
    }
    s = platform::Trimme(s);
    while (!s.empty() && (s.back() == '=' || s.back() == ':')) s = platform::Trimme(s.substr(0, s.size() - 1));
    return s;
}

std::vector<std::string> PruefeZahlfelder(const std::vector<Zahlfeld>& felder)
{
    // The limits span all finite doubles, because this check asks whether the text is a number and
    // not whether it suits the field.
    constexpr Kriteriumsgrenze alle{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    std::vector<std::string> fehler;
    for (const Zahlfeld& f : felder) {
        if (f.LeerErlaubt && platform::Trimme(f.Text).empty()) continue;
        std::string zeile;
        if (!LiesZahlFeld(f.Name, f.Text, alle, zeile)) fehler.push_back(zeile);
    }
    return fehler;
}

std::vector<std::string> PruefeZahlzeilen(const std::vector<std::string>& zeilen, std::size_t spalten)
{
    std::vector<std::string> fehler;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string z = platform::Trimme(zeilen[i]);
        if (z.empty()) continue;
        const auto w = LiesZahlzeile(z);
        if (w && w->size() == spalten) continue;
        const std::string nr = std::to_string(i + 1), n = std::to_string(spalten);
        fehler.push_back(SprachText("Zeile " + nr + ": \"" + z + "\" sind nicht " + n + " Zahlen",
                                    "Line " + nr + ": \"" + z + "\" is not " + n + " numbers"));
    }
    return fehler;
}

bool ZahlzeilenGueltig(const std::vector<std::string>& zeilen, std::size_t spalten)
{
    return EingabenGueltig(PruefeZahlzeilen(zeilen, spalten));
}

std::string Fehlerliste(const std::string& kopf, const std::vector<std::string>& fehler)
{
    std::string text = kopf + CRLF + CRLF;
    for (const std::string& f : fehler) text += "   " + f + CRLF;
    return text;
}

bool ZahlfelderGueltig(const std::vector<Zahlfeld>& felder) { return EingabenGueltig(PruefeZahlfelder(felder)); }

bool EingabenGueltig(const std::vector<std::string>& fehler)
{
    if (fehler.empty()) return true;
    platform::MessageDlg(Fehlerliste(SprachText("Die Eingaben wurden nicht übernommen:", "The input was not taken over:"),
                                     fehler),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

} // namespace rahmex
