#include "platform/core/Dialoge.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"
#include "sektra2/engine/TextAusgabe.h"

#include <optional>
#include <string>
#include <vector>

namespace sektra2 {

namespace {

int MaterialTyp(const QuerschnittsListen& q, int matNr)
{
    const TMaterial* m = q.Material.Zeiger(matNr);
    return m != nullptr ? m->Typ : -1;
}

// Two materials of one type under different numbers ("name a / name b"): the blend keeps the
// start's number, so the end would calculate with the start's material. Nothing where the numbers
// agree or the types differ (the type line names the item then).
std::optional<std::string> AndereBaustoffe(const QuerschnittsListen& a, int matA, const QuerschnittsListen& b,
                                           int matB)
{
    const TMaterial* ma = a.Material.Zeiger(matA);
    const TMaterial* mb = b.Material.Zeiger(matB);
    if (ma == nullptr || mb == nullptr || matA == matB || ma->Typ != mb->Typ) return std::nullopt;
    return ma->Name + " / " + mb->Name;
}

// Anzahl := the bars of each group: a recess takes its polygon's material, not its group's.
void ZaehleStaebe(QuerschnittsListen& q)
{
    for (auto& b : q.BewGr) b->Anzahl = 0;
    for (const auto& p : q.Pkt)
        if (p->BewGr >= 1 && p->Flaeche > 0.0)
            if (TBewGr* b = q.BewGr.Zeiger(p->BewGr)) ++b->Anzahl;
}

// One line per incompatibility of the two end sections.
std::string VergleicheQuerschnitte(QuerschnittsListen& a, QuerschnittsListen& b)
{
    std::string z;
    auto zeile = [&z](const std::string& deutsch, const std::string& englisch) {
        z += SprachText(deutsch, englisch) + CRLF;
    };
    if (a.Gruppe.Count() != b.Gruppe.Count())
        zeile("Unterschiedliche Anzahl an Polygonen!", "Different numbers of polygons!");
    for (int i = 0; i < a.Gruppe.Count() && i < b.Gruppe.Count(); ++i) {
        const std::string nr = std::to_string(i);
        if (a.Gruppe[i].NrPkt[0] != b.Gruppe[i].NrPkt[0])
            zeile("Polygon " + nr + " besitzt unterschiedliche Anzahl von Punkten in Querschnitt 1 und 2.",
                  "Polygon " + nr + " is defined with different numbers of points in section 1 and 2.");
        if (MaterialTyp(a, a.Gruppe[i].MatNr) != MaterialTyp(b, b.Gruppe[i].MatNr))
            zeile("Polygon " + nr + " besitzt unterschiedliche Typen von Baustoffen in Querschnitt 1 und 2.",
                  "Polygon " + nr + " is defined with different material-types in section 1 and 2.");
        if (const auto namen = AndereBaustoffe(a, a.Gruppe[i].MatNr, b, b.Gruppe[i].MatNr)) {
            const std::string k = std::to_string(i + 1);
            zeile("Polygon Nr. " + k + " besitzt in Querschnitt 1 und 2 unterschiedliche Baustoffe (" + *namen + ").",
                  "Polygon No. " + k + " is defined with different materials in section 1 and 2 (" + *namen + ").");
        }
    }
    if (a.Pkt.Count() != b.Pkt.Count()) zeile("Unterschiedliche Anzahl an Punkten!", "Different number of points!");
    ZaehleStaebe(a);
    ZaehleStaebe(b);
    for (int i = 0; i < a.Pkt.Count() && i < b.Pkt.Count(); ++i)
        if (a.Pkt[i].BewGr != b.Pkt[i].BewGr)
            zeile("Unterschiedliche Zugehörigkeit von Punkt " + std::to_string(i) + " zu Bewehrungsgruppen!",
                  "Different reinforcement group of point No. " + std::to_string(i));
    if (a.Pkt.Count() == b.Pkt.Count()) {
        const std::vector<Loch> la = Loecher(a, Polygonschichten(a)), lb = Loecher(b, Polygonschichten(b));
        for (int i = 0; i < a.Pkt.Count(); ++i) {
            const int pa = la[static_cast<std::size_t>(i)].Polygon, pb = lb[static_cast<std::size_t>(i)].Polygon;
            if (pa >= 0 && pb >= 0 && pa != pb)
                zeile("Die Aussparung Punkt " + std::to_string(i) + " liegt in Querschnitt 1 in Polygon " +
                          std::to_string(pa + 1) + ", in Querschnitt 2 in Polygon " + std::to_string(pb + 1) + ".",
                      "The recess point No. " + std::to_string(i) + " lies in polygon " + std::to_string(pa + 1) +
                          " in section 1 and in polygon " + std::to_string(pb + 1) + " in section 2.");
        }
    }
    if (a.BewGr.Count() != b.BewGr.Count())
        zeile("Unterschiedliche Anzahl an Bewehrungsgruppen!", "Different number of reinforcement groups!");
    for (int i = 1; i < a.BewGr.Count() && i < b.BewGr.Count(); ++i) {
        const TBewGr& ga = a.BewGr[i];
        const TBewGr& gb = b.BewGr[i];
        if (ga.Anzahl == 0 || gb.Anzahl == 0) continue;
        if (MaterialTyp(a, ga.MatNr) != MaterialTyp(b, gb.MatNr))
            zeile("Bewehrungsgruppe " + std::to_string(i) +
                      " besitzt unterschiedliche Typen von Baustoffen in Querschnitt 1 und 2.",
                  "Reinforcement group " + std::to_string(i) +
                      " is defined with different material types in section 1 and 2.");
        if (const auto namen = AndereBaustoffe(a, ga.MatNr, b, gb.MatNr))
            zeile("Bewehrungsgruppe " + std::to_string(i) +
                      " besitzt in Querschnitt 1 und 2 unterschiedliche Baustoffe (" + *namen + ").",
                  "Reinforcement group " + std::to_string(i) +
                      " is defined with different materials in section 1 and 2 (" + *namen + ").");
    }
    if (a.Material.Count() != b.Material.Count())
        zeile("Unterschiedliche Anzahl an Baustoffen!", "Different numbers of materials!");
    for (int i = 0; i < a.Material.Count() && i < b.Material.Count(); ++i) {
        const TMaterial& ma = a.Material[i];
        const TMaterial& mb = b.Material[i];
        const std::string nr = std::to_string(i);
        if (ma.Typ != mb.Typ)
            zeile("Der Typ von Baustoff " + nr + " stimmt in Querschnitt 1 und 2 nicht überein!",
                  "Material No. " + nr + " with a different definition in section 1 and 2!");
        else if (ma.Typ == Materialgesetz::Tabelle && ma.pAnz != mb.pAnz)
            // Point tables are blended point by point.
            zeile("Die Wertetabelle von Baustoff " + nr +
                      " hat in Querschnitt 1 und 2 unterschiedlich viele Punkte!",
                  "The point table of material No. " + nr + " has different numbers of points in section 1 and 2!");
    }
    return z;
}

} // namespace

} // namespace sektra2

extern "C" std::uint8_t CheckSektra2Voute(std::int32_t Index1, std::int32_t Index2, std::int32_t StabNr)
{
    using namespace sektra2;
    const int anzahl = KSektra2.Count();
    std::string z;
    auto zeile = [&z](const std::string& deutsch, const std::string& englisch) {
        z += SprachText(deutsch, englisch) + CRLF;
    };
    if (Index1 >= anzahl)
        zeile("Sektra2-Index für Querschnitt am Stabanfang zu groß.",
              "Index for Sektra2-section too large at beginning of beam.");
    if (Index2 >= anzahl)
        zeile("Sektra2-Index für Querschnitt am Stabende zu groß.",
              "Index for Sektra2-section too large at the end of beam.");
    if (Index1 < 0)
        zeile("Sektra2-Querschnitt am Stabanfang nicht definiert.",
              "Sektra2-section not defined at the beginning of the beam.");
    if (Index2 < 0)
        zeile("Sektra2-Querschnitt am Stabende nicht definiert.", "Sektra2-section not defined at the end of the beam.");
    if (z.empty()) z = VergleicheQuerschnitte(KSektra2[Index1].Listen, KSektra2[Index2].Listen);
    if (z.empty()) return 1;

    const std::string nr = std::to_string(StabNr);
    const std::string text =
        SprachText("Bei Stab " + nr + " sind bei der Kontrolle der Sektra2-Querschnitte Fehler aufgetreten.",
                   "For beam No. " + nr + " the Sektra2-section is not correctly defined.") +
        CRLF +
        SprachText("Anfangs- und Endquerschnitt des gevouteten Stabes sind nicht kompatibel:",
                   "Cross-section at the beginning and at the end of the beam are not compatible:") +
        CRLF + CRLF + z + CRLF +
        SprachText("Die Berechnung kann nicht durchgeführt werden!", "The calculation can not be performed!");
    platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
    return 0;
}
