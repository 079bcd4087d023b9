/*
 * Maintains the list of spring laws and keeps the bar loads pointing at the right entries. Loads
 * refer to a law by its index in FederListe, stored as a Double, so deleting or exchanging laws
 * has to renumber those references in the same step. JedeFederReferenz is the one walk over them,
 * shared by the used marks, the deletion and the exchange. FederBildKurven only reads the laws and
 * turns a selection into curves for drawing.
 */
#include "rahmex/input/Federliste.h"

#include <cmath>

#include "platform/core/Dialoge.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

namespace {

// Rounds instead of truncating, so an index held as 2.9999999 still means law 3.
int Nr(double v) { return static_cast<int>(std::nearbyint(v)); }

// Every law reference of every bar load, passed to f as a reference to its Double.
template <class F>
void JedeFederReferenz(F&& f)
{
    for (int s = 0; s < StabListe.Count(); ++s) {
        auto& lasten = StabListe[s].Last1F;
        for (int i = 0; i < lasten.Count(); ++i) {
            TBelastung& b = lasten[i];
            if (b.Typ == Lastart::Wegfeder || b.Typ == Lastart::Drehfeder) {
                f(b.Wert1);
            } else if (b.Typ == Lastart::Bettung) {
                // A bedding keeps its begin and end laws in xAnfg and xEnde, which hold positions
                // for single springs.
                f(b.xAnfg);
                f(b.xEnde);
            }
        }
    }
}

} // namespace

std::string NeuerFederName(int anzahl)
{
    const std::string n = (anzahl > 9 ? "" : "0") + std::to_string(anzahl);
    return SprachText("Feder ", "Spring ") + n;
}

void BerechneFederBenutzt()
{
    for (int i = 0; i < FederListe.Count(); ++i) FederListe[i].Benutzt = 0;
    JedeFederReferenz([](double& r) {
        const int k = Nr(r);
        // References outside the list, such as -1 for no law, mark nothing.
        if (k >= 0 && k < FederListe.Count()) FederListe[k].Benutzt = 1;
    });
}

std::vector<std::string> FederListenZeilen()
{
    std::vector<std::string> z;
    for (int i = 0; i < FederListe.Count(); ++i) {
        const TFeder& f = FederListe[i];
        // The marks are those of the last BerechneFederBenutzt call. The kind texts all have 12
        // characters, so the names line up in a fixed-width font.
        z.push_back(IntZuTextBreite(i + 1, 2) + (f.Benutzt == 1 ? " * " : "   ") +
                    (f.Typ != FederTyp::Linear ? SprachText("nichtlin. - ", "non-lin.  - ") : std::string("lin-el.   - ")) + f.Name);
    }
    return z;
}

TFeder& NeueFeder()
{
    TFeder& f = FederListe.Add();
    f.AnzWerte = 0;
    // The new law is already counted here, so the first one becomes number 01.
    f.Name = NeuerFederName(FederListe.Count());
    f.WerteWeg.Fuelle(0);
    f.WerteKraft.Fuelle(0);
    f.Spiegeln = 1;
    f.Typ = FederTyp::Linear;
    return f;
}

TFeder& KopiereFeder(int k)
{
    // Copied by value before Add, so the source does not depend on where the growing list keeps
    // its elements.
    const TFeder kopie = FederListe[k];
    TFeder& f = FederListe.Add();
    f = kopie;
    return f;
}

bool LoescheFeder(int k)
{
    SystemGeaendert(SprachText("Feder löschen", "Delete Spring"));
    BerechneFederBenutzt(); // a copy may still carry the used mark of its source
    if (FederListe[k].Benutzt == 1) {
        platform::MessageDlg(SprachText("Die ausgewählte Feder wird im System benutzt und kann daher nicht gelöscht werden !",
                                        "The selected spring is used for the system. Not possible to delete !"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // No reference equals k at this point, so only the higher ones move down: after deleting law
    // 2, a reference to 5 becomes 4.
    JedeFederReferenz([k](double& r) {
        if (Nr(r) > k) r = Nr(r) - 1;
    });
    FederListe.Delete(k);
    return true;
}

void TauscheFedern(int k, int j)
{
    SystemGeaendert(SprachText("Feder verschieben", "Move spring"));
    FederListe.Exchange(k, j);
    JedeFederReferenz([k, j](double& r) {
        // The else matters: a second independent test would turn a reference just changed from k
        // to j back into k.
        if (Nr(r) == k) r = j;
        else if (Nr(r) == j) r = k;
    });
}

std::vector<ScharKurve> FederBildKurven(const std::vector<int>& auswahl)
{
    // Starting at 0 keeps the origin inside the range of the picture.
    double xmin = 0, xmax = 0;
    for (int k : auswahl) {
        const TFeder& f = FederListe[k];
        if (f.Typ != FederTyp::Tabelle) continue;
        for (int i = 1; i <= f.AnzWerte && i <= MaxFederWerte; ++i) {
            xmin = std::min(xmin, f.WerteWeg[i]);
            xmax = std::max(xmax, f.WerteWeg[i]);
        }
    }
    // A one-sided range is mirrored: 0 to 0.05 becomes -0.05 to 0.05. Without any table
    // deformation the range is -0.1 to 0.1.
    if (xmin == 0) xmin = -xmax;
    if (xmax == 0) xmax = -xmin;
    if (xmin == 0) {
        xmin = -0.1;
        xmax = 0.1;
    }
    std::vector<ScharKurve> kurven;
    int c = 0;
    for (int k : auswahl) {
        const TFeder& f = FederListe[k];
        ScharKurve kurve;
        if (f.Typ == FederTyp::Tabelle) {
            for (int i = 1; i <= f.AnzWerte && i <= MaxFederWerte; ++i) {
                kurve.W.push_back(f.WerteWeg[i]);
                kurve.F.push_back(f.WerteKraft[i]);
            }
        } else {
            // A linear law has no points of its own and is drawn across the common range, with
            // FederD as slope below zero and FederZ above.
            kurve.W = {xmin, 0, xmax};
            kurve.F = {xmin * f.FederD, 0, xmax * f.FederZ};
        }
        kurve.Name = f.Name;
        // Six pens are used in turn, so the seventh curve looks like the first.
        kurve.Breite = IntEinstellungen[EinstPos::Stiftbreite1 + c % 6];
        kurve.Farbe = static_cast<unsigned>(IntEinstellungen[EinstPos::Stiftfarbe1 + c % 6]);
        kurven.push_back(std::move(kurve));
        ++c;
    }
    return kurven;
}

} // namespace rahmex
