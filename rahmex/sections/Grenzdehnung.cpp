/*
 * Checks the limit-strain texts and lets the dialog return to earlier values. The dialog works
 * directly on the caller's Grenzdehnungsfelder, which must outlive it. Oeffnen has to run before
 * editing, because Schliessen overwrites the fields from the snapshot, and only Oeffnen and an
 * accepted Ok renew that snapshot.
 */
#include "rahmex/sections/Grenzdehnung.h"

#include <cmath>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

double Z(const std::string& t) { return TextZuZahl(t); }

void Fehler(std::string& t, const char* deutsch, const char* englisch) { t += SprachText(deutsch, englisch) + CRLF; }

} // namespace

std::string GrenzdehnungsFehler(const Grenzdehnungsfelder& f)
{
    std::string t;
    const double cu = Z(f.Eps[1]), cuz = Z(f.Eps[2]), su = Z(f.Eps[3]);
    const double mi = Z(f.MinBew), ma = Z(f.MaxBew);
    if (cu > 0)
        Fehler(t, "Beton: Druckspannung muss kleiner sein als Null!",
               "Concrete: Ultimate compression strain must be negative and smaller then Zero!");
    if (cuz > 0)
        Fehler(t, "Beton: zentrische Druckspannung muss kleiner sein als Null!",
               "Concrete: centric compression strain must be negative and smaller then Zero!");
    // Compression is negative, so the ultimate strain must be the lower number: -3.5 with -2
    // passes, -2 with -3.5 is reported. Equal values pass.
    if (cu > cuz)
        Fehler(t, "Beton: zentr. Druckspannung muss betragsmäßig kleiner sein als die max. Druckspannung!",
               "Concrete: The absolute value of centric compression strain must be smaller then the ultimate strain "
               "for concrete!");
    if (su < 0)
        Fehler(t, "Stahl: Zugspannung muss größer sein als Null!", "Steel: Ultimate tensile strain must be larger then Zero!");
    if (mi < 0)
        Fehler(t, "Mindestbewehrung muss größer als Null sein!", "Min. reinforcement must be larger then Zero!");
    if (ma < 0)
        Fehler(t, "Maximale Bewehrung muss größer als Null sein!", "Max. reinforcement must be larger then Zero!");
    if (mi > ma)
        Fehler(t, "Mindestbewehrung muss kleiner als die max. Bewehrung sein!",
               "Min. reinforcement must be smaller then max. reinforcement!");
    return t;
}

std::string GrenzdehnungsMeldung(const std::string& fehler)
{
    return SprachText("Korrigieren Sie bitte folgende Eingabewerte:", "Please correct following values:") + CRLF + CRLF +
           fehler;
}

std::string BetonzugAusStahlzug(const std::string& epsZugS)
{
    // The sign is dropped: 2.5 and -2.5 both give 10.
    return ZahlZuText(4, 1, std::fabs(4.0 * Z(epsZugS)));
}

void Grenzdehnungsdialog::Merke()
{
    // Slots 1 to 5 hold the strains, 6 and 7 the reinforcement ratios; Schliessen reads them back
    // in the same order.
    for (int i = 1; i <= 5; ++i) schnappschuss_[i] = Z(felder_.Eps[i]);
    schnappschuss_[6] = Z(felder_.MinBew);
    schnappschuss_[7] = Z(felder_.MaxBew);
}

void Grenzdehnungsdialog::Oeffnen()
{
    zugBeton_ = false;
    Merke();
}

void Grenzdehnungsdialog::StahlzugGeaendert(const std::string& text)
{
    felder_.Eps[3] = text;
    // While the switch is off, the concrete tension follows each change of the steel strain and a
    // value typed there is replaced.
    if (!zugBeton_) felder_.Eps[5] = BetonzugAusStahlzug(text);
}

std::string Grenzdehnungsdialog::Ok()
{
    std::string f = GrenzdehnungsFehler(felder_);
    // On a fault the old snapshot stays, so closing afterwards discards the rejected input.
    if (f.empty()) Merke();
    return f;
}

void Grenzdehnungsdialog::Schliessen()
{
    // The fields get the numbers formatted anew, so typed text comes back normalised to at most 8
    // decimals.
    for (int i = 1; i <= 5; ++i) felder_.Eps[i] = ZahlZuText(8, 1, schnappschuss_[i]);
    felder_.MinBew = ZahlZuText(8, 1, schnappschuss_[6]);
    felder_.MaxBew = ZahlZuText(8, 1, schnappschuss_[7]);
}

} // namespace rahmex
