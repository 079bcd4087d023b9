#include "rahmex/output/Lasttitel.h"

#include <cmath>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/Lastfallkombination.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

std::string Lastliste(std::string& name, int& anzahl)
{
    std::string l;
    name.clear();
    anzahl = 0;
    for (int i = 1; i < LastfallListe.Count(); ++i) {
        const TLastfall& lf = LastfallListe[i];
        if (!lf.Berechnet) continue;
        const double f = lf.RFaktor;
        if (anzahl > 0)
            l += f >= 0.0 ? " + " : " - ";
        else if (f < 0.0)
            l += " - ";
        if (std::fabs(std::fabs(f) - 1.0) > 1e-6) l += ZahlZuText(4, 1, std::fabs(f)) + "*";
        l += SprachText("LF", "LC") + std::to_string(i);
        name = platform::Trimme(lf.Name);
        ++anzahl;
    }
    return l;
}

void LastTitelRechnung()
{
    std::string name;
    int anzahl = 0;
    std::string l = Lastliste(name, anzahl);
    if (anzahl == 1 && !name.empty()) l += " (" + name + ")";
    BelastungsTitel = SprachText("Belastung aus den Lastfällen: ", "Loadcases: ") + l;
    LFKombiTitel.clear();
    for (int k = 0; k < LFKombiListe.Count(); ++k)
        if (LFKombiListe[k].Berechnet) {
            LFKombiTitel = KombiLabelText(k + 1, LFKombiListe[k]);
            break;
        }
}

void LastTitelKurz()
{
    std::string name;
    int anzahl = 0;
    std::string l = Lastliste(name, anzahl);
    const std::string kombi = platform::Trimme(LFKombiTitel);
    if (anzahl == 1 && !name.empty())
        l += " (" + name + ")";
    else if (!kombi.empty())
        l += " (" + kombi + ")";
    BelastungKurz = l;
}

} // namespace rahmex
