#include "Rxcalc.h"

#include <cmath>
#include <algorithm>
#include <charconv>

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

void Ergebnisse(std::ostream& aus)
{
    using namespace rahmex;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        aus << "node " << i << ' ' << Zahl((k.wX + k.wX2) * 1000.0) << ' ' << Zahl((k.wY + k.wY2) * 1000.0) << ' '
            << Zahl((k.phiR + k.phiR2) * 1000.0) << '\n';
    }
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        if (!IstGelagert(k)) continue;
        const Auflagerreaktion r = Auflagerkraft(k);
        aus << "reaction " << i << ' ' << Zahl(r.Fx) << ' ' << Zahl(r.Fy) << ' ' << Zahl(r.M) << '\n';
    }
    for (int i = 0; i < ErgVektorListe.Count(); ++i) {
        const TErgVektor& e = ErgVektorListe[i];
        for (std::size_t f = 0; f < static_cast<std::size_t>(e.Anzahl); ++f)
            aus << "bar " << i << ' ' << Zahl(e.x[f]) << ' ' << Zahl(e.Nx[f]) << ' ' << Zahl(e.Qz[f]) << ' '
                << Zahl(e.My[f]) << '\n';
    }
}

} // namespace

std::string Zahl(double wert)
{
    if (!std::isfinite(wert)) return std::isnan(wert) ? "nan" : (wert > 0 ? "inf" : "-inf");
    // As printf's "%#.10g": ten significant digits, trailing zeros and the point kept.
    wert += 0.0;
    char text[64];
    char* ende = std::to_chars(text, text + sizeof text, wert, std::chars_format::scientific, 9).ptr;
    const char* e = std::find(text, ende, 'e') + 1;
    int exponent = 0;
    std::from_chars(*e == '+' ? e + 1 : e, ende, exponent);
    if (exponent < -4 || exponent >= 10) return std::string(text, ende);
    ende = std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, 9 - exponent).ptr;
    std::string zahl(text, ende);
    if (zahl.find('.') == std::string::npos) zahl += '.';
    return zahl;
}

int Rechne(const std::string& modelldatei, bool englisch, std::ostream& aus, std::ostream& meldungen)
{
    return Rechne(modelldatei, englisch, false, aus, meldungen);
}

int Rechne(const std::string& modelldatei, bool englisch, bool bericht, std::ostream& aus, std::ostream& meldungen)
{
    using namespace rahmex;
    Standardantworten antworten(meldungen);
    platform::DialogeUmleitung umleitung(antworten);

    SetzeGlobalsZurueck();
    ProgrammVerzeichnis = platform::ProgrammOrdner();
    StandardEinstellungen();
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
    if (e.MitErgebnissen) Ergebnisse(aus);
    if (bericht && e.Erfolgreich) {
        LastTitelRechnung();
        LastTitelKurz();
        aus << NumErgebnisText(NumErgAuswahlAus(IntEinstellungen), IntEinstellungen[EinstPos::SpannungenVerschmiert]);
    }
    return e.Ende == Laufende::Konvergiert ? 0 : 1;
}

} // namespace rxcalc
