/*
 * Reads a section file into the store KSektra2 and makes it the working section, returning its
 * index or -1. The file is read into global transfer lists, checked, moved to the chosen reference
 * point and measured for its edges, then stored and copied to the working section, on which a
 * symmetry check runs. These steps share global state and depend on their order. The exported
 * function wraps them and takes back the store entries of a failed load.
 */
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/TextAusgabe.h"

#include <cmath>
#include <string>
#include <vector>

namespace sektra2 {

namespace {

// Frees the file-transfer lists on every way out.
struct DateiListenFreigabe {
    // Creates the lists before reading starts, so the object has to be the first step of a load.
    DateiListenFreigabe() { ErzeugeDateiListen(); }
    ~DateiListenFreigabe() { GibDateiListenFrei(); }
    DateiListenFreigabe(const DateiListenFreigabe&) = delete;
    DateiListenFreigabe& operator=(const DateiListenFreigabe&) = delete;
};

void KeinStahlMeldung(const std::string& FileName)
{
    const std::string nl = CRLF;
    platform::MessageDlg(
        SprachText("Beim Sektra2-Querschnitt in der Datei" + nl + nl + "   " + FileName + nl + nl +
                       "besteht sowohl das Polygon als auch die Bewehrung aus Beton !" + nl +
                       "Es muss jedoch mindestens einmal Stahl benutzt werden!" + nl + nl +
                       "Die Berechnung kann nicht durchgeführt werden !",
                   "For the following Sektra2-file an error occurred:" + nl + nl + "   " + FileName + nl + nl +
                       "The polygon as well as the reinforcement are defined as concrete !" + nl +
                       "At least one item has to be defined as steel !" + nl + nl +
                       "The calculation cannot be performed !"),
        platform::MsgTyp::Fehler, platform::Knopf::OK);
}

// One line per strain plane under which the working section has a moment Mz.
std::string Symmetriefehler(Rechenkontext& k, const TSektra2Querschnitt& q)
{
    struct Fall {
        double eps0, kz;
        const char* deutsch;
        const char* englisch;
    };
    // Strains and curvatures are tried with both signs because a material may respond differently
    // in tension and compression. ky stays 0, so a section symmetric to the z-axis must give Mz =
    // 0 in all four cases.
    static constexpr Fall faelle[] = {
        {0.01, 0.0, " kNm bei eps.0 = 0.01 mm/m!", " kNm at eps.0 = 0.01 mm/m!"},
        {-0.01, 0.0, " kNm bei eps.0 = -0.01 mm/m!", " kNm at eps.0 = -0.01 mm/m!"},
        {0.0, 0.01, " kNm bei k.z = 0.01 mm/m/m!", " kNm at k.z = 0.01 mm/m/m!"},
        {0.0, -0.01, " kNm bei k.z = -0.01 mm/m/m!", " kNm at k.z = -0.01 mm/m/m!"},
    };
    std::string zeilen;
    for (const Fall& f : faelle) {
        double N = 0.0, My = 0.0, Mz = 0.0;
        ResultantenAusDehnung(k, N, My, Mz, f.eps0, 0.0, f.kz, q.PStahl, q.AnzStahl);
        // Smaller moments count as rounding of the summation. The returned text stays empty if no
        // case exceeds this bound, which the caller reads as symmetric.
        if (std::fabs(Mz) > 1e-4)
            zeilen += "          Mz = " + ZahlZuText(4, 1, Mz) + SprachText(f.deutsch, f.englisch) + CRLF;
    }
    return zeilen;
}

bool WeiterTrotzAsymmetrie(const std::string& FileName, const std::string& zeilen)
{
    const std::string nl = CRLF;
    const std::string name = platform::DateiNameOhneOrdner(FileName);
    const std::string text =
        SprachText("Der Sektra2-Querschnitt " + nl + nl + "          " + name + nl + nl +
                       "ist nicht symmetrisch zur z-Achse." + nl + "Folgende Bedingungen wurden verletzt:" + nl + nl +
                       zeilen + nl + "Soll trotzdem weiter gerechnet werden?" + nl +
                       "(Die Ergebnisse sind dann möglicherweise falsch!)",
                   "The cross-section of Sektra2-file" + nl + nl + "          " + name + nl + nl +
                       "is not symmetric according to the z-axis." + nl + "Following condition is not fulfilled:" +
                       nl + nl + zeilen + nl + "Should Rahmex continue to calculate?" + nl +
                       "(The results might be wrong or inaccurate!)");
    return platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::JaNein) == platform::mrYes;
}

// Returns the index of the new entry or -1. Failures after NeuerQuerschnittEintrag leave the entry
// in the store; the exported caller removes it.
int LadeQuerschnitt(const std::string& FileName, int BzgPkt, double EpsS, double phi, double AbminderungFct,
                    double& zo, double& zu)
{
    DateiListenFreigabe freigabe;
    // LeseQuerschnittsdatei takes no argument and finds the file name through this global.
    EinAusgabeDatei = FileName;
    if (!LeseQuerschnittsdatei()) return -1;
    if (!QuerschnittBerechenbar(DateiQuerschnitt, FileName, Maengelfolge::Berechnung)) return -1;

    TSektra2Querschnitt& q = NeuerQuerschnittEintrag();
    // The new entry is the last one, so its index is the count less one.
    const int index = KSektra2.Count() - 1;
    BereiteDateiQuerschnittVor();
    q.EpsS = EpsS;
    q.phi = phi;
    q.AbminderungFct = AbminderungFct;
    TeileStahlBeton(q.PBeton, q.PStahl, q.AnzStahl, q.AnzBeton);
    if (q.AnzStahl == 0) {
        KeinStahlMeldung(FileName);
        return -1;
    }

    // Any other value of BzgPkt keeps the origin of the file as reference point.
    double ys = 0.0, zs = 0.0;
    if (BzgPkt == Ladebezug::Polygone) SchwerpunktRechnung(ys, zs, LastBezug::Polygone);
    else if (BzgPkt == Ladebezug::Ideell) SchwerpunktRechnung(ys, zs, LastBezug::Ideell);
    q.BPktY = ys;
    q.BPktZ = zs;
    VerschiebeListen(DateiQuerschnitt, q.BPktY, q.BPktZ);
    // The coordinates now count from the reference point, so its own position becomes 0; keeping
    // the old values would describe the shift twice.
    q.BPktY = 0.0;
    q.BPktZ = 0.0;

    // zo ends as the smallest and zu as the largest zReal, measured from the reference point
    // because the lists have been moved. The start values give way to the first point found.
    zo = 1e20;
    zu = -1e20;
    auto randpunkte = [&](const std::vector<int>& liste, int anzahl) {
        for (int k = 0; k < anzahl; ++k) {
            // Indices without a point in the transfer list are passed over.
            if (const TPkt* p = DPktF.Zeiger(liste[static_cast<std::size_t>(k)])) {
                zo = std::min(zo, p->zReal);
                zu = std::max(zu, p->zReal);
            }
        }
    };
    randpunkte(q.PStahl, q.AnzStahl);
    randpunkte(q.PBeton, q.AnzBeton);

    if (!PruefeGeladenenQuerschnitt(index)) return -1;
    // From here the transfer lists are gone and the edge search could no longer run. The
    // destructor of freigabe calls this a second time, so it has to tolerate lists already freed.
    GibDateiListenFrei();
    if (Copy_KSektra2_to_RTemp(index, 1.0, 1.0, 1.0) != 1) return -1;

    // The check integrates over the working section, so the copy above has to come first.
    Rechenkontext k = GlobalerRechenkontext();
    const std::string zeilen = Symmetriefehler(k, q);
    // An asymmetric section is accepted if the user agrees; the answer No counts as a failed load.
    if (zeilen.empty() || WeiterTrotzAsymmetrie(FileName, zeilen)) return index;
    return -1;
}

} // namespace

} // namespace sektra2

extern "C" std::int32_t Load_Sektra2_to_KSektra2(const char* FileName, std::int32_t BzgPkt, double EpsS, double phi,
                                                 double AbminderungFct, double* zo, double* zu)
{
    using namespace sektra2;
    // Remembered so that a failure removes just the entries added by this call.
    const int vorher = KSektra2.Count();
    double o = 0.0, u = 0.0;
    const int index = LadeQuerschnitt(FileName != nullptr ? FileName : "", BzgPkt, EpsS, phi, AbminderungFct, o, u);
    // Both outputs are optional and are written after a failure too: 0 if the load ended before
    // the edges were searched, otherwise the edges found.
    if (zo != nullptr) *zo = o;
    if (zu != nullptr) *zu = u;
    // A failed load leaves nothing in the store.
    if (index < 0)
        while (KSektra2.Count() > vorher) EntferneLetztenQuerschnitt();
    return index;
}
