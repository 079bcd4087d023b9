/*
 * Supplies do-nothing bodies for the window calls and keeps the pointer to the window in use.
 * Fenster() falls back to one shared silent window while none is set, so callers need no null
 * test.
 */
#include "rahmex/model/ModellFenster.h"

namespace rahmex {

ModellFenster::ModellFenster() = default;

void ModellFenster::SetzeTitel(const std::string&) {}
void ModellFenster::SpeichernAktiv(bool) {}
void ModellFenster::RueckgaengigKnopf(bool, const std::string&) {}
void ModellFenster::WiederherstellenKnopf(bool, const std::string&) {}
void ModellFenster::ErgebnisMenuesAus() {}
void ModellFenster::AktualisiereAuswahlMenues() {}
void ModellFenster::SchliesseModellFenster() {}
void ModellFenster::SetzeErgebnisseZurueck() {}
void ModellFenster::AktualisiereLastfallFenster() {}
void ModellFenster::SetzeLastMaxima(double, double) {}
void ModellFenster::ZoomeGesamtsystem() {}
void ModellFenster::BerechneBildschirmKoordinaten() {}
void ModellFenster::NeuZeichnen() {}
void ModellFenster::ZeigeLetzteDateien(const std::array<DateiMenueEintrag, 6>&, bool) {}

namespace {

ModellFenster& StilleFenster()
{
    static ModellFenster f;
    return f;
}

ModellFenster* aktuell = nullptr;

} // namespace

ModellFenster& Fenster() { return aktuell ? *aktuell : StilleFenster(); }

// The pointer does not own the window: whoever sets one must replace it before destroying it, and
// can pass the returned value back to restore the earlier state.
ModellFenster* SetzeFenster(ModellFenster* fenster)
{
    ModellFenster* vorher = aktuell;
    aktuell = fenster;
    return vorher;
}

} // namespace rahmex
