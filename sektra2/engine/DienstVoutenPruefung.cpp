#include "platform/core/Dialoge.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"
#include "sektra2/engine/TextAusgabe.h"
#include "sektra2/engine/VoutenPaarung.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sektra2 {

namespace {

std::string Name(const QuerschnittsListen& q, int matNr)
{
    const TMaterial* m = q.Material.Zeiger(matNr);
    return m != nullptr ? m->Name : std::string();
}

// The line of an item (deNr, enNr: "Polygon Nr. k" or "Bewehrungsgruppe k") whose material pair p
// (VergleicheBaustoffe) is one of one type that the blend would not end in: another material, or
// the same under another number. True for the latter.
bool Baustoffzeile(Baustoffpaar p, const QuerschnittsListen& a, int ma, const QuerschnittsListen& b, int mb,
                   const std::string& deNr, const std::string& enNr, const Voutenzeile& zeile)
{
    if (p == Baustoffpaar::AndereNummer) {
        const std::string name = Name(a, ma), na = std::to_string(ma + 1), nb = std::to_string(mb + 1);
        zeile(deNr + " besteht in Querschnitt 1 und 2 aus demselben Baustoff " + name +
                  ", aber unter anderen Nummern (Baustoff Nr. " + na + " / Nr. " + nb + ").",
              enNr + " is made of the same material " + name + " in section 1 and 2, but under other numbers (material No. " +
                  na + " / No. " + nb + ").");
        return true;
    }
    if (p == Baustoffpaar::AndererBaustoff) {
        const std::string na = Name(a, ma), nb = Name(b, mb);
        const bool gleichBenannt = na == nb;
        zeile(deNr + " besitzt in Querschnitt 1 und 2 unterschiedliche Baustoffe (" + na + " / " + nb +
                  (gleichBenannt ? ", gleich benannt, aber mit anderen Werten" : "") + ").",
              enNr + " is defined with different materials in section 1 and 2 (" + na + " / " + nb +
                  (gleichBenannt ? ", named alike but of other values" : "") + ").");
    }
    return false;
}

// Whether material i of x stands by value under another number in y.
bool Verschoben(const QuerschnittsListen& x, int i, const QuerschnittsListen& y)
{
    for (int j = 0; j < y.Material.Count(); ++j)
        if (j != i && GleicherBaustoff(x.Material[i], y.Material[j])) return true;
    return false;
}

// Anzahl := the bars of each group: a recess takes its polygon's material, not its group's.
void ZaehleStaebe(QuerschnittsListen& q)
{
    for (auto& b : q.BewGr) b->Anzahl = 0;
    for (const auto& p : q.Pkt)
        if (p->BewGr >= 1 && p->Flaeche > 0.0)
            if (TBewGr* b = q.BewGr.Zeiger(p->BewGr)) ++b->Anzahl;
}

// Where a recess point lies in polygon pa at the start and pb at the end: the blend moves it from
// the one to the other, and it takes off the same where pa and pb are of one class at both ends
// (as where it lies on the joint of a flange and a web whose order by size turns along the haunch).
void Aussparungen(const QuerschnittsListen& a, const QuerschnittsListen& b, const Voutenzeile& zeile)
{
    const std::vector<Loch> la = Loecher(a), lb = Loecher(b);
    const int polygone = std::min(a.Gruppe.Count(), b.Gruppe.Count());
    for (int i = 0; i < a.Pkt.Count(); ++i) {
        const int pa = la[static_cast<std::size_t>(i)].Polygon, pb = lb[static_cast<std::size_t>(i)].Polygon;
        if (pa < 0 || pb < 0 || pa == pb || pa >= polygone || pb >= polygone) continue;
        const bool anfang = !GleicheKlasse(a, pa, pb), ende = !GleicheKlasse(b, pa, pb);
        if (!anfang && !ende) continue;
        const std::string wo = anfang && ende ? "1 und 2" : (anfang ? "1" : "2");
        const std::string where = anfang && ende ? "1 and 2" : (anfang ? "1" : "2");
        const std::string nr = std::to_string(i), na = std::to_string(pa + 1), nb = std::to_string(pb + 1);
        zeile("Die Aussparung Punkt " + nr + " liegt in Querschnitt 1 in Polygon " + na + ", in Querschnitt 2 in Polygon " +
                  nb + "; diese tragen in Querschnitt " + wo + " unterschiedliche Baustoffe oder Vordehnungen.",
              "The recess point No. " + nr + " lies in polygon " + na + " in section 1 and in polygon " + nb +
                  " in section 2, which carry different materials or prestrains in section " + where + ".");
    }
}

// One line per incompatibility of the two end sections.
std::string VergleicheQuerschnitte(QuerschnittsListen& a, QuerschnittsListen& b)
{
    std::string z;
    const Voutenzeile zeile = [&z](const std::string& deutsch, const std::string& englisch) {
        z += SprachText(deutsch, englisch) + CRLF;
    };
    bool andereNummer = false;
    if (a.Gruppe.Count() != b.Gruppe.Count())
        zeile("Unterschiedliche Anzahl an Polygonen!", "Different numbers of polygons!");
    for (int i = 0; i < a.Gruppe.Count() && i < b.Gruppe.Count(); ++i) {
        const std::string nr = std::to_string(i), k = std::to_string(i + 1);
        if (a.Gruppe[i].NrPkt[0] != b.Gruppe[i].NrPkt[0])
            zeile("Polygon " + nr + " besitzt unterschiedliche Anzahl von Punkten in Querschnitt 1 und 2.",
                  "Polygon " + nr + " is defined with different numbers of points in section 1 and 2.");
        const int ma = a.Gruppe[i].MatNr, mb = b.Gruppe[i].MatNr;
        const Baustoffpaar p = VergleicheBaustoffe(a, ma, b, mb);
        if (p == Baustoffpaar::AndererTyp)
            zeile("Polygon " + nr + " besitzt unterschiedliche Typen von Baustoffen in Querschnitt 1 und 2.",
                  "Polygon " + nr + " is defined with different material-types in section 1 and 2.");
        andereNummer |= Baustoffzeile(p, a, ma, b, mb, "Polygon Nr. " + k, "Polygon No. " + k, zeile);
    }
    VergleicheVoutenPolygone(a, b, zeile);
    if (a.Pkt.Count() != b.Pkt.Count()) zeile("Unterschiedliche Anzahl an Punkten!", "Different number of points!");
    ZaehleStaebe(a);
    ZaehleStaebe(b);
    for (int i = 0; i < a.Pkt.Count() && i < b.Pkt.Count(); ++i)
        if (a.Pkt[i].BewGr != b.Pkt[i].BewGr)
            zeile("Unterschiedliche Zugehörigkeit von Punkt " + std::to_string(i) + " zu Bewehrungsgruppen!",
                  "Different reinforcement group of point No. " + std::to_string(i));
    if (a.Pkt.Count() == b.Pkt.Count()) Aussparungen(a, b, zeile);
    if (a.BewGr.Count() != b.BewGr.Count())
        zeile("Unterschiedliche Anzahl an Bewehrungsgruppen!", "Different number of reinforcement groups!");
    for (int i = 1; i < a.BewGr.Count() && i < b.BewGr.Count(); ++i) {
        const TBewGr& ga = a.BewGr[i];
        const TBewGr& gb = b.BewGr[i];
        if (ga.Anzahl == 0 || gb.Anzahl == 0) continue;
        const std::string nr = std::to_string(i);
        const Baustoffpaar p = VergleicheBaustoffe(a, ga.MatNr, b, gb.MatNr);
        if (p == Baustoffpaar::AndererTyp)
            zeile("Bewehrungsgruppe " + nr + " besitzt unterschiedliche Typen von Baustoffen in Querschnitt 1 und 2.",
                  "Reinforcement group " + nr + " is defined with different material types in section 1 and 2.");
        andereNummer |= Baustoffzeile(p, a, ga.MatNr, b, gb.MatNr, "Bewehrungsgruppe " + nr, "Reinforcement group " + nr,
                                      zeile);
    }
    // The materials the items take are compared above by value, wherever they stand in the lists;
    // the lists themselves below, where the blend mixes the materials of one number. Their counts
    // do not matter: the blend mixes the numbers both hold, and an item whose number the end lacks
    // is named above.
    if (andereNummer)
        zeile("Querschnitt 2 führt die Baustoffe von Querschnitt 1 in anderer Reihenfolge; die Voute paart die Baustoffe "
              "nach ihrer Nummer.",
              "Section 2 lists the materials of section 1 in another order; the haunch pairs the materials by their "
              "number.");
    for (int i = 0; i < a.Material.Count() && i < b.Material.Count(); ++i) {
        const TMaterial& ma = a.Material[i];
        const TMaterial& mb = b.Material[i];
        const std::string nr = std::to_string(i);
        if (ma.Typ != mb.Typ) {
            // A material moved to another number is named by the items that take it.
            if (!Verschoben(a, i, b) && !Verschoben(b, i, a))
                zeile("Der Typ von Baustoff " + nr + " stimmt in Querschnitt 1 und 2 nicht überein!",
                      "Material No. " + nr + " with a different definition in section 1 and 2!");
        } else if (ma.Typ == Materialgesetz::Tabelle && ma.pAnz != mb.pAnz)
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
