#include "rahmex/model/DXFLeser.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

constexpr std::uintmax_t MaxDateiGroesse = 256u * 1024u * 1024u;
constexpr std::string_view BinaerKennung = "AutoCAD Binary DXF";

struct Paar {
    int Code = 0;
    std::string Wert;   // trimmed
    int Zeile = 0;      // line of the group code
};

struct Beschaedigt {
    int Zeile;
};

// The group-code/value pairs of the text, one pair ahead at most.
class Paare {
public:
    explicit Paare(std::string_view text)
    {
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        std::size_t a = 0;
        while (a <= text.size()) {
            const std::size_t e = text.find('\n', a);
            zeilen_.push_back(platform::Trimme(text.substr(a, e == std::string_view::npos ? e : e - a)));
            if (e == std::string_view::npos) break;
            a = e + 1;
        }
    }

    // The next pair; none at the end of the text. A code that is no integer or a code without
    // its value is damage.
    std::optional<Paar> Naechstes()
    {
        if (zurueck_) {
            std::optional<Paar> p = std::move(zurueck_);
            zurueck_.reset();
            return p;
        }
        while (i_ < zeilen_.size() && zeilen_[i_].empty() && i_ + 1 == zeilen_.size()) ++i_; // final line break
        if (i_ >= zeilen_.size()) return std::nullopt;
        const int zeile = static_cast<int>(i_) + 1;
        const auto code = platform::LiesGanzzahl(zeilen_[i_]);
        if (!code || i_ + 1 >= zeilen_.size()) throw Beschaedigt{zeile};
        Paar p{*code, zeilen_[i_ + 1], zeile};
        i_ += 2;
        return p;
    }
    void Zurueck(Paar p) { zurueck_ = std::move(p); }
    int Zeilen() const { return static_cast<int>(zeilen_.size()); }

private:
    std::vector<std::string> zeilen_;
    std::size_t i_ = 0;
    std::optional<Paar> zurueck_;
};

double Zahl(const Paar& p, double grenze)
{
    const auto w = platform::LiesZahlStreng(p.Wert);
    if (!w) throw Beschaedigt{p.Zeile + 1};
    const double d = static_cast<double>(*w);
    if (!std::isfinite(d) || std::fabs(d) > grenze) throw Beschaedigt{p.Zeile + 1};
    return d;
}

int Ganzzahl(const Paar& p)
{
    const auto w = platform::LiesGanzzahl(p.Wert);
    if (!w) throw Beschaedigt{p.Zeile + 1};
    return *w;
}

bool Ist(const std::string& wert, std::string_view name)
{
    if (wert.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(wert[i])) != name[i]) return false;
    return true;
}

struct Scheitel {
    double x = 0.0, y = 0.0, bulge = 0.0;
};

// One LWPOLYLINE after its entity line, up to the next entity.
void Polylinie(Paare& paare, int zeile, DXFPunkte& p)
{
    int anzahl = -1;
    bool geschlossen = false;
    std::vector<Scheitel> s;
    std::optional<Paar> x;  // an x waiting for its y
    while (auto paar = paare.Naechstes()) {
        if (paar->Code == 0) {
            paare.Zurueck(std::move(*paar));
            break;
        }
        switch (paar->Code) {
        case 90:
            anzahl = Ganzzahl(*paar);
            if (anzahl < 0) throw Beschaedigt{paar->Zeile + 1};
            break;
        case 70:
            geschlossen = (Ganzzahl(*paar) & 1) != 0;
            break;
        case 10:
            if (x) throw Beschaedigt{paar->Zeile};
            x = std::move(*paar);
            break;
        case 20:
            if (!x) throw Beschaedigt{paar->Zeile};
            s.push_back({Zahl(*x, MaxDXFKoordinate), Zahl(*paar, MaxDXFKoordinate), 0.0});
            x.reset();
            break;
        case 42:
            if (x || s.empty()) throw Beschaedigt{paar->Zeile};
            s.back().bulge = Zahl(*paar, std::numeric_limits<double>::infinity());
            break;
        default:
            break;
        }
    }
    if (x) throw Beschaedigt{x->Zeile};
    if (anzahl < 0 || static_cast<std::size_t>(anzahl) != s.size()) throw Beschaedigt{zeile};
    if (s.empty()) return;

    auto segment = [&](const Scheitel& a, const Scheitel& e) {
        p.Neu(e.x, e.y);
        p.Verbinden[p.Verbinden.size() - 2] = 1;
        if (a.bulge != 0.0) BogenAlsPolygon(p, MaxBogenSehnen, a.x, a.y, e.x, e.y, BogenWinkel(a.bulge));
    };
    p.Neu(s[0].x, s[0].y);
    for (std::size_t i = 1; i < s.size(); ++i) segment(s[i - 1], s[i]);
    if (geschlossen && s.size() >= 2) segment(s.back(), s.front());
}

DXFPunkte LiesPaare(Paare& paare)
{
    DXFPunkte p;
    bool entities = false;
    int abschnitt = 0;   // line of the open section, 0 none
    while (auto paar = paare.Naechstes()) {
        if (paar->Code != 0) continue;
        if (Ist(paar->Wert, "EOF")) {
            if (abschnitt != 0) throw Beschaedigt{abschnitt};
            return p;
        }
        if (Ist(paar->Wert, "SECTION")) {
            if (abschnitt != 0) throw Beschaedigt{paar->Zeile};
            const auto name = paare.Naechstes();
            if (!name || name->Code != 2) throw Beschaedigt{paar->Zeile + 2};
            abschnitt = paar->Zeile;
            entities = Ist(name->Wert, "ENTITIES");
        } else if (Ist(paar->Wert, "ENDSEC")) {
            if (abschnitt == 0) throw Beschaedigt{paar->Zeile};
            abschnitt = 0;
            entities = false;
        } else if (entities && Ist(paar->Wert, "LWPOLYLINE")) {
            Polylinie(paare, paar->Zeile, p);
        }
    }
    throw Beschaedigt{paare.Zeilen()};
}

void Fehlerbox(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

} // namespace

DXFLesung LiesDXF(std::string_view inhalt)
{
    DXFLesung r;
    if (inhalt.starts_with(BinaerKennung)) {
        r.Fehler = DXFFehler::Binaer;
        return r;
    }
    Paare paare(inhalt);
    try {
        r.Punkte = LiesPaare(paare);
    } catch (const Beschaedigt& b) {
        r.Fehler = DXFFehler::Beschaedigt;
        r.Zeile = b.Zeile;
        r.Punkte.Leeren();
    }
    return r;
}

bool LeseDXFDatei(const std::string& name, DXFPunkte& p)
{
    p.Leeren();
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(name, fehler);
    std::string inhalt;
    if (fehler || groesse > MaxDateiGroesse || !platform::LiesDatei(name, inhalt)) {
        Fehlerbox(SprachText("Fehler beim Lesen der Datei!", "Error while reading the file"));
        return false;
    }
    DXFLesung r = LiesDXF(inhalt);
    switch (r.Fehler) {
    case DXFFehler::Keiner:
        p = std::move(r.Punkte);
        return true;
    case DXFFehler::Binaer:
        Fehlerbox(SprachText("Die Datei " + kurz + " ist eine binäre DXF-Datei. Bitte speichern Sie die Zeichnung "
                             "als ASCII-DXF-Datei.",
                             "The file " + kurz + " is a binary DXF-file. Please save the drawing as ASCII DXF-file."));
        return false;
    case DXFFehler::Beschaedigt:
        Fehlerbox(SprachText("Die DXF-Datei " + kurz + " ist beschädigt (Zeile " + std::to_string(r.Zeile) + ").",
                             "The DXF-file " + kurz + " is damaged (line " + std::to_string(r.Zeile) + ")."));
        return false;
    }
    return false;
}

} // namespace rahmex
