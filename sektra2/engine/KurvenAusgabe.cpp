/*
 * Keeps the process-wide receiver to which the curve routines hand their charts and nets, at first
 * one that drops them, and offers helpers for legends and file names.
 */
#include "sektra2/engine/KurvenAusgabe.h"

#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

namespace {

class VerwerfendeKurvenSenke : public KurvenSenke {
public:
    void ZeigeDiagramm(const DiagrammAuftrag&) override {}
    void ZeigeNetz(const Netz3D&) override {}
};

VerwerfendeKurvenSenke verwerfend;
// Not owned: a receiver that is set has to live until it is replaced.
KurvenSenke* aktuell = &verwerfend;

} // namespace

KurvenSenke& Kurvenausgabe() { return *aktuell; }

KurvenSenke* SetzeKurvenausgabe(KurvenSenke* senke)
{
    KurvenSenke* vorher = aktuell;
    // Null falls back to the dropping receiver, so Kurvenausgabe() can dereference without a
    // check.
    aktuell = senke != nullptr ? senke : &verwerfend;
    return vorher;
}

void ZeichneLegende(platform::Canvas& c, const std::vector<LegendenText>& legende)
{
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    for (const LegendenText& t : legende) {
        platform::Schrift s = c.AktSchrift();
        s.groesse = t.Schriftgroesse;
        s.farbe = t.Farbe;
        c.SetzeSchrift(s);
        c.Text(t.x, t.y, t.Text);
    }
}

std::string DateiNameOhneOrdner()
{
    // The last separator of either kind decides: a/b\c.x gives c.x.
    const auto p = QuerschnittDateiName.find_last_of("/\\");
    return p == std::string::npos ? QuerschnittDateiName : QuerschnittDateiName.substr(p + 1);
}

} // namespace sektra2
