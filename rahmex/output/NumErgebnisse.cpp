#include "rahmex/output/NumErgebnisse.h"

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

NumErgAuswahl NumErgAuswahlAus(const IntEinstellungsFeld& s)
{
    NumErgAuswahl a;
    a.Verformungen = s[41] == 1;
    a.Reaktionen = s[42] == 1;
    a.Stab = s[70] == 1;
    a.Qz = s[71] == 1;
    a.GA = s[72] == 1;
    a.Nx = s[73] == 1;
    a.E0 = s[74] == 1;
    a.EA = s[75] == 1;
    a.My = s[76] == 1;
    a.Kz = s[77] == 1;
    a.EI = s[78] == 1;
    a.RG = s[79] == 1;
    a.EB = s[43] == 1;
    a.ES = s[44] == 1;
    a.As = s[45] == 1;
    a.Max = s[46] == 1;
    return a;
}

void SpeichereNumErgAuswahl(NumErgAuswahl& a, IntEinstellungsFeld& s)
{
    auto b = [](bool x) { return x ? 1 : 0; };
    s[41] = b(a.Verformungen);
    s[42] = b(a.Reaktionen);
    s[71] = b(a.Qz);
    s[72] = b(a.GA);
    s[73] = b(a.Nx);
    s[74] = b(a.E0);
    s[75] = b(a.EA);
    s[76] = b(a.My);
    s[77] = b(a.Kz);
    s[78] = b(a.EI);
    s[79] = b(a.RG);
    s[43] = b(a.EB);
    s[44] = b(a.ES);
    s[45] = b(a.As);
    s[46] = b(a.Max);
    int summe = 0;
    for (int i = 71; i <= 79; ++i) summe += s[i];
    for (int i = 43; i <= 45; ++i) summe += s[i];
    if (summe == 0) a.Stab = false;
    s[70] = b(a.Stab);
}

std::string NumErgebnisTitel() { return SprachText("Numerische Ergebnisse", "Numerical Results"); }

std::string NumErgebnisText(const NumErgAuswahl& a, int einstellung107)
{
    std::string t = BelastungsTitel + "\r\n\r\n";
    if (IntEinstellungen[41] == 1) t += NumErgKnoten();
    if (IntEinstellungen[42] == 1) t += NumErgReaktionen();
    if (a.Stab) t = NumErgStaebe(a, std::move(t));
    if (a.Stab && a.ES) {
        if (einstellung107 == 0)
            t += SprachText(" Die Randspannungen für Stahlbetonquerschnitte wurden im Riss ermittelt (f.ct = 0).",
                            " Stresses for reinforced concrete are calculated for the cracked section (f.ct = 0).") +
                 "\r\n";
        else
            t += SprachText(" Die Randspannungen für Stahlbetonquerschnitte wurden entsprechend\r\n"
                            " einer Rechnung mit verschmierten Rissen ermittelt.",
                            "Stresses for reinforced concrete are calculated with the model\r\nof smeared cracks") +
                 "\r\n";
    }
    if (a.Stab && a.Max) t += NumErgZusammenfassung(a);
    return t;
}

} // namespace rahmex
