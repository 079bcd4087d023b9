/*
 * Translates the report's check boxes between the integer settings and NumErgAuswahl, and joins
 * the parts of the report into one text. NumErgebnisText chooses deformations and reactions from
 * the global IntEinstellungen but the bar parts from the choice passed in, so the two have to
 * agree when it is called.
 */
#include "rahmex/output/NumErgebnisse.h"

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

// Only the value 1 counts as ticked; any other number reads as false.
NumErgAuswahl NumErgAuswahlAus(const IntEinstellungsFeld& s)
{
    using namespace EinstPos;
    NumErgAuswahl a;
    a.Verformungen = s[NumVerformungen] == 1;
    a.Reaktionen = s[NumReaktionen] == 1;
    a.Stab = s[NumStab] == 1;
    a.Qz = s[NumQz] == 1;
    a.GA = s[NumGA] == 1;
    a.Nx = s[NumNx] == 1;
    a.E0 = s[NumE0] == 1;
    a.EA = s[NumEA] == 1;
    a.My = s[NumMy] == 1;
    a.Kz = s[NumKz] == 1;
    a.EI = s[NumEI] == 1;
    a.RG = s[NumRG] == 1;
    a.EB = s[NumBettung] == 1;
    a.ES = s[NumSpannungen] == 1;
    a.As = s[NumBewehrung] == 1;
    a.Max = s[NumMaxima] == 1;
    return a;
}

void SpeichereNumErgAuswahl(NumErgAuswahl& a, IntEinstellungsFeld& s)
{
    using namespace EinstPos;
    auto b = [](bool x) { return x ? 1 : 0; };
    s[NumVerformungen] = b(a.Verformungen);
    s[NumReaktionen] = b(a.Reaktionen);
    s[NumQz] = b(a.Qz);
    s[NumGA] = b(a.GA);
    s[NumNx] = b(a.Nx);
    s[NumE0] = b(a.E0);
    s[NumEA] = b(a.EA);
    s[NumMy] = b(a.My);
    s[NumKz] = b(a.Kz);
    s[NumEI] = b(a.EI);
    s[NumRG] = b(a.RG);
    s[NumBettung] = b(a.EB);
    s[NumSpannungen] = b(a.ES);
    s[NumBewehrung] = b(a.As);
    s[NumMaxima] = b(a.Max);
    int summe = 0;
    // Adds up the boxes of the bar quantities, which relies on NumQz to NumRG and NumBettung to
    // NumBewehrung being unbroken runs of positions. NumMaxima is left out: with Max alone ticked
    // the sum is 0, Stab turns false and the report has neither bar table nor summary.
    for (int i = NumQz; i <= NumRG; ++i) summe += s[i];
    for (int i = NumBettung; i <= NumBewehrung; ++i) summe += s[i];
    if (summe == 0) a.Stab = false;
    // Written last because the sum above may have cleared a.Stab.
    s[NumStab] = b(a.Stab);
}

std::string NumErgebnisTitel() { return SprachText("Numerische Ergebnisse", "Numerical Results"); }

std::string Spannungshinweis(int verschmiert)
{
    if (verschmiert == 0)
        return SprachText(" Die Randspannungen für Stahlbetonquerschnitte wurden im Riss ermittelt (f.ct = 0).",
                          " Stresses for reinforced concrete are calculated for the cracked section (f.ct = 0).") +
               "\r\n";
    return SprachText(" Die Randspannungen für Stahlbetonquerschnitte wurden entsprechend\r\n"
                      " einer Rechnung mit verschmierten Rissen ermittelt.",
                      "Stresses for reinforced concrete are calculated with the model\r\nof smeared cracks") +
           "\r\n";
}

std::string NumErgebnisText(const NumErgAuswahl& a, int verschmiert)
{
    std::string t = BelastungsTitel + "\r\n\r\n";
    if (IntEinstellungen[EinstPos::NumVerformungen] == 1) t += NumErgKnoten();
    if (IntEinstellungen[EinstPos::NumReaktionen] == 1) t += NumErgReaktionen();
    // The text so far is moved in and comes back extended.
    if (a.Stab) t = NumErgStaebe(a, std::move(t));
    if (a.Stab && a.ES) t += Spannungshinweis(verschmiert);
    if (a.Stab && a.Max) t += NumErgZusammenfassung(a);
    return t;
}

} // namespace rahmex
