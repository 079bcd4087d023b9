/*
 * Runs one model file through loading, checking and calculation without a user and prints the
 * results as text. Rechne works on the global model: it resets the globals, fills them from the
 * file, calculates, and then SchreibeErgebnisse reads the results back from them. Message boxes
 * raised on the way are answered automatically and logged. Numbers take a fast integer path in
 * SchreibeZahl and fall back to the C++ library where that path cannot settle the rounding.
 */
#include "Rxcalc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/output/Lasttitel.h"
#include "rahmex/output/NumErgebnisse.h"

namespace rxcalc {
namespace {

// Answers every message with its default button and writes its text to the stream.
class Standardantworten : public platform::DialogSink {
public:
    explicit Standardantworten(std::ostream& aus) : aus_(aus) {}
    int MessageDlg(const std::string& text, platform::MsgTyp, unsigned knoepfe) override
    {
        Schreibe(text);
        return platform::StandardAntwort(knoepfe);
    }
    int MessageBox(const std::string& text, const std::string& titel, unsigned flags) override
    {
        Schreibe(titel.empty() ? text : titel + ": " + text);
        return platform::StandardAntwort(platform::KnoepfeVonMB(flags));
    }
    void ShowMessage(const std::string& text) override { Schreibe(text); }
    // Returning false declines the input; the caller's string is left as it was.
    bool InputQuery(const std::string& titel, const std::string& frage, std::string&) override
    {
        Schreibe(titel + ": " + frage);
        return false;
    }

private:
    void Schreibe(std::string text)
    {
        rahmex::ErsetzeText(text, "\r\n", "\n");
        aus_ << text << "\n\n";
    }
    std::ostream& aus_;
};

const char* Status(rahmex::Laufende e)
{
    switch (e) {
    case rahmex::Laufende::Konvergiert: return "status: converged";
    case rahmex::Laufende::Fehler: return "status: failed";
    default: return "status: not converged";
    }
}

// "%#.10g" through the C++ library: exact in every case.
char* SchreibeZahlGenau(char* p, double wert)
{
    char* ende = std::to_chars(p, p + 32, wert, std::chars_format::general, 10).ptr;
    // "%g" drops the trailing zeros and the point that '#' keeps: ten significant digits again.
    char* e = std::find(p, ende, 'e');
    char exponent[8];
    const auto nExponent = static_cast<std::size_t>(ende - e);
    std::copy(e, ende, exponent);
    ende = e;
    int ziffern = 0;
    bool begonnen = false;
    for (const char* q = p; q < ende; ++q) {
        if (*q < '0' || *q > '9') continue;
        // Leading zeros do not count as significant: "0.5" has one digit and gets nine zeros,
        // giving 0.5000000000.
        begonnen = begonnen || *q != '0';
        if (begonnen) ++ziffern;
    }
    if (std::find(p, ende, '.') == ende) *ende++ = '.';
    for (int i = std::max(ziffern, 1); i < 10; ++i) *ende++ = '0';
    return std::copy(exponent, exponent + nExponent, ende);
}

// The ten digits of |wert| as an integer m in [1e9, 1e10) and its decimal exponent, by one
// correctly rounded scaling with an exact power of ten; false where that cannot decide the
// rounding (near a tie, or beyond the exact powers).
bool ZehnZiffern(double wert, std::uint64_t& m, int& exponent)
{
    static constexpr double P[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // log10(2) · the binary exponent: the decimal one or one less.
    int e2 = 0;
    // frexp returns a fraction in [0.5, 1), so the binary exponent is e2 - 1. For 1000, e2 is 10
    // and the estimate is floor(9 · 0.30103) = 2; the loop then finds n = 1e10 and corrects it to
    // 3.
    std::frexp(wert, &e2);
    exponent = static_cast<int>(std::floor((e2 - 1) * 0.30102999566398120));
    for (int versuch = 0; versuch < 3; ++versuch) {
        const int k = 9 - exponent;
        // 1e22 is the largest power of ten a double holds exactly. A larger one would bring in a
        // second rounding error, so such values go to the exact path.
        if (k > 22 || k < -22) return false;
        const double n = k >= 0 ? wert * P[k] : wert / P[-k];
        if (n < 1e9) {
            --exponent;
            continue;
        }
        if (n >= 1e10) {
            ++exponent;
            continue;
        }
        const double r = std::floor(n);
        // The scaling is off by at most half a unit in the last place of n (< 1e-6).
        if (std::fabs(n - r - 0.5) < 1e-5) return false;
        m = static_cast<std::uint64_t>(r) + (n - r > 0.5 ? 1 : 0);
        // Rounding up can carry into an eleventh digit: 9.99999999996 scales to 9999999999.96 and
        // rounds to 1e10, which becomes 1000000000 with exponent 1, printed as 10.00000000.
        if (m == 10000000000u) {
            m = 1000000000u;
            ++exponent;
        }
        return true;
    }
    return false;
}

// Writes `wert` as printf's "%#.10g" from `p` (room for 32 characters) and returns the end.
char* SchreibeZahl(char* p, double wert)
{
    if (!std::isfinite(wert)) {
        const std::string_view t = std::isnan(wert) ? "nan" : (wert > 0 ? "inf" : "-inf");
        return std::copy(t.begin(), t.end(), p);
    }
    wert += 0.0;
    // Negative zero compares equal as well and is printed without a sign. Zero must stop here
    // because it has no decimal exponent to scale by.
    if (wert == 0.0) {
        const std::string_view t = "0.000000000";
        return std::copy(t.begin(), t.end(), p);
    }
    std::uint64_t m = 0;
    int exponent = 0;
    if (!ZehnZiffern(std::fabs(wert), m, exponent)) return SchreibeZahlGenau(p, wert);
    static constexpr char Paare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    char z[10];
    // Splits m into digit pairs from the right: 1234567890 puts "90" at z + 8, then "78" at z + 6,
    // down to "12" at z.
    for (int i = 8; i >= 0; i -= 2, m /= 100) std::copy_n(Paare + 2 * (m % 100), 2, z + i);
    if (wert < 0) *p++ = '-';
    // The rule of %g with precision 10: scientific form below 1e-4 and from 1e10 on. 1.5e12
    // becomes 1.500000000e+12.
    if (exponent < -4 || exponent >= 10) {
        *p++ = z[0];
        *p++ = '.';
        p = std::copy(z + 1, z + 10, p);
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        const int betrag = std::abs(exponent);
        // The exponent has at least two digits, as in printf. The range accepted by ZehnZiffern
        // keeps it from needing three.
        if (betrag < 10) *p++ = '0';
        return std::to_chars(p, p + 4, betrag).ptr;
    }
    if (exponent >= 0) {
        // The point follows exponent + 1 digits: 1234.5 has exponent 3 and becomes 1234.500000.
        p = std::copy(z, z + exponent + 1, p);
        *p++ = '.';
        return std::copy(z + exponent + 1, z + 10, p);
    }
    *p++ = '0';
    *p++ = '.';
    // Zeros between the point and the first significant digit: 0.00125 has exponent -3, so two
    // zeros are followed by 1250000000.
    p = std::fill_n(p, -exponent - 1, '0');
    return std::copy(z, z + 10, p);
}

// One output line built in place and written at once.
class Zeile {
public:
    Zeile& operator<<(std::string_view t)
    {
        ende_ = std::copy(t.begin(), t.end(), ende_);
        return *this;
    }
    Zeile& operator<<(int i)
    {
        ende_ = std::to_chars(ende_, ende_ + 16, i).ptr;
        return *this;
    }
    // Puts its own space in front of the number; text and integers get none, which is why the
    // labels end in a space.
    Zeile& operator<<(double w)
    {
        *ende_++ = ' ';
        ende_ = SchreibeZahl(ende_, w);
        return *this;
    }
    void SchreibeIn(std::ostream& aus)
    {
        *ende_++ = '\n';
        aus.write(text_, ende_ - text_);
        ende_ = text_;
    }

private:
    char text_[256];
    // Points into this object's own text_, so pass a Zeile by reference: a copy would go on
    // writing into the buffer of its source.
    char* ende_ = text_;
};

} // namespace

void SchreibeErgebnisse(std::ostream& aus)
{
    using namespace rahmex;
    Zeile z;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        z << "node " << i << (k.wX + k.wX2) * 1000.0 << (k.wY + k.wY2) * 1000.0 << (k.phiR + k.phiR2) * 1000.0;
        z.SchreibeIn(aus);
    }
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        // Unsupported nodes are skipped but i still counts them, so a reaction carries the same
        // node number as the node line above.
        if (!IstGelagert(k)) continue;
        const Auflagerreaktion r = Auflagerkraft(k);
        z << "reaction " << i << r.Fx << r.Fy << r.M;
        z.SchreibeIn(aus);
    }
    for (int i = 0; i < ErgVektorListe.Count(); ++i) {
        const TErgVektor& e = ErgVektorListe[i];
        // One line per result point, so the bar number repeats for e.Anzahl lines.
        for (std::size_t f = 0; f < static_cast<std::size_t>(e.Anzahl); ++f) {
            z << "bar " << i << e.x[f] << e.Nx[f] << e.Qz[f] << e.My[f];
            z.SchreibeIn(aus);
        }
    }
}

std::string Zahl(double wert)
{
    // The longest number, such as -1.234567890e+308, has 17 characters. The string is built from
    // the returned end, so no terminator is needed.
    char text[32];
    return std::string(text, SchreibeZahl(text, wert));
}

int Rechne(const std::string& modelldatei, bool englisch, std::ostream& aus, std::ostream& meldungen)
{
    return Rechne(modelldatei, englisch, false, aus, meldungen);
}

int Rechne(const std::string& modelldatei, bool englisch, bool bericht, std::ostream& aus, std::ostream& meldungen)
{
    using namespace rahmex;
    Standardantworten antworten(meldungen);
    // Declared after `antworten` and therefore destroyed before it, so the redirection does not
    // outlive the object it refers to. Both must exist before the first call that may raise a
    // message.
    platform::DialogeUmleitung umleitung(antworten);

    // The model and its results live in globals that outlast a call, so each run starts by
    // clearing them.
    SetzeGlobalsZurueck();
    ProgrammVerzeichnis = platform::ProgrammOrdner();
    StandardEinstellungen();
    // Set after the reset and the defaults, so the argument decides the language whatever those
    // two leave behind.
    SpracheEnglisch = englisch;

    GelesenesModell g;
    if (!LiesModellDatei(modelldatei, g)) {
        aus << "status: failed\n";
        return 1;
    }
    UebertrageModell(g.Modell, GlobalesModellZiel());
    SystemBezeichnung = g.Info.Bezeichnung;
    SetzeArbeitsbezuegeNachLaden();
    PruefeLastfallBelegung();
    SystemDateiName = modelldatei;
    DatenVerzeichnis = platform::OrdnerVon(modelldatei);

    if (StabListe.Leer()) {
        platform::MessageDlg(SprachText("Es ist kein System zum Rechnen definiert!", "No system defined for calculation!"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        aus << "status: refused\n";
        return 1;
    }
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);

    Sektra2Bibliothek bibliothek;
    KeineMarkierung markierung;
    if (!CheckSystem(bibliothek, markierung)) {
        aus << "status: refused\n";
        return 1;
    }
    const Laufergebnis e = RechneGlobalesModell(bibliothek);
    aus << Status(e.Ende) << '\n';
    // A run without results (an error before any converged step) leaves nothing worth printing.
    if (e.MitErgebnissen) SchreibeErgebnisse(aus);
    if (bericht && e.Erfolgreich) {
        LastTitelRechnung();
        LastTitelKurz();
        aus << NumErgebnisText(NumErgAuswahlAus(IntEinstellungen), IntEinstellungen[EinstPos::SpannungenVerschmiert]);
    }
    return e.Ende == Laufende::Konvergiert ? 0 : 1;
}

} // namespace rxcalc
