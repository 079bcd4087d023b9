#include "rahmex/input/Eigenschaftsfelder.h"

#include "platform/core/TextUmwandlung.h"
#include "rahmex/input/LastfallAuswahl.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/LastSkalierung.h"

namespace rahmex {

bool TFeld::Gefuellt() const { return Geaendert && !platform::Trimme(Text).empty(); }

double TFeld::Zahl() const { return TextZuZahl(platform::Trimme(Text)); }

std::string EigenschaftsZahl(double wert) { return ZahlZuText(8, 1, wert); }

std::string MitStueckzahl(const std::string& deutsch, const std::string& englisch, int anzahl)
{
    return SprachText(deutsch, englisch) + " (" + std::to_string(anzahl) + SprachText(" Stk.)", " Pcs.)");
}

std::vector<std::string> LastfallEintraegeEigenschaft() { return FuelleLastfallBox(LastfallBoxArt::Eigenschaft).Eintraege; }

int NeuerLastfallEigenschaft(bool aktuell)
{
    TLastfall& lf = LastfallListe.Add();
    lf.Anzeige = true;
    AktLastfall = &lf;
    const int nr = LastfallListe.Count() - 1;
    if (aktuell) AktLastfallNr = nr;
    return nr;
}

void FuerAusgewaehlteLasten(bool (*gruppe)(int typ), const std::function<void(TStab&, TBelastung&)>& f)
{
    for (int i = 0; i < StabListe.Count(); ++i) {
        TStab& s = StabListe[i];
        for (int j = 0; j < s.Last1F.Count(); ++j) {
            TBelastung& b = s.Last1F[j];
            if (b.Selected && gruppe(b.Typ)) f(s, b);
        }
    }
}

void AktualisiereNachLasten()
{
    LastSkalierung();
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    Fenster().AktualisiereLastfallFenster();
}

} // namespace rahmex
