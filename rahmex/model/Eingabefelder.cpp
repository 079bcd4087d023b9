#include "rahmex/model/Eingabefelder.h"

#include <cmath>
#include <limits>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

std::string Grenztext(double w) { return ZahlZuText(8, 1, w); }

std::string Bereichsfehler(const std::string& name, const std::string& text, const Kriteriumsgrenze& g)
{
    if (g.untenAusgeschlossen)
        return SprachText(name + ": " + text + " muss größer als " + Grenztext(g.unten) + " und höchstens " +
                              Grenztext(g.oben) + " sein",
                          name + ": " + text + " must be greater than " + Grenztext(g.unten) + " and at most " +
                              Grenztext(g.oben));
    return SprachText(name + ": " + text + " liegt nicht zwischen " + Grenztext(g.unten) + " und " + Grenztext(g.oben),
                      name + ": " + text + " is not between " + Grenztext(g.unten) + " and " + Grenztext(g.oben));
}

} // namespace

std::optional<double> LiesEingabeZahl(const std::string& text)
{
    std::string s = platform::Trimme(text);
    if (const auto k = s.find(','); k != std::string::npos) s[k] = '.';
    const auto w = platform::LiesZahlStreng(s);
    if (!w || std::fabs(*w) > std::numeric_limits<double>::max()) return std::nullopt;
    return static_cast<double>(*w);
}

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

} // namespace rahmex
