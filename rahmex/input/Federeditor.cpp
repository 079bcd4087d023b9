/*
 * Carries one spring law between its model record and the text fields of an editor, and draws the
 * law from those fields. The picture is built from the typed texts and not from the stored law, so
 * input shows before it is saved. Saving and drawing put the table in order through the same two
 * calls, and thus the drawn points match what a save would store. AktFeder names the list entry in
 * work and tells which one goes when a new law is discarded.
 */
#include "rahmex/input/Federeditor.h"

#include <cmath>

#include "platform/core/Dialoge.h"
#include "rahmex/input/Federschar.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/XYDiagramm.h"

namespace rahmex {

int AktFeder = -1;

FederEditorEingabe LadeFederEingabe(const TFeder& f)
{
    FederEditorEingabe e;
    e.Name = f.Name;
    e.D = ZahlZuText(8, 1, f.FederD);
    e.Z = ZahlZuText(8, 1, f.FederZ);
    e.Spiegeln = f.Spiegeln != 0;
    e.LinearSeite = f.Typ == FederTyp::Linear;
    // The law's arrays start at 1 and the editor's table at 0, hence the shift by one.
    for (int i = 1; i <= f.AnzWerte && i <= MaxFederWerte; ++i) {
        e.Tabelle.Weg[i - 1] = ZahlZuText(8, 1, f.WerteWeg[i]);
        e.Tabelle.Kraft[i - 1] = ZahlZuText(8, 1, f.WerteKraft[i]);
    }
    return e;
}

bool SpeichereFederEingabe(TFeder& f, const FederEditorEingabe& e)
{
    SystemGeaendert(SprachText("Feder erzeugen oder ändern", "Create or change spring-definition"));
    f.Typ = e.LinearSeite ? FederTyp::Linear : FederTyp::Tabelle;
    f.Name = FederName40(e.Name);
    f.FederD = std::fabs(TextZuZahl(e.D));
    f.FederZ = std::fabs(TextZuZahl(e.Z));
    f.Spiegeln = e.Spiegeln ? 1 : 0;
    FederWerte w{}, k{};
    LiesFederTabelle(e.Tabelle, w, k);
    // The force array comes first here, whereas LiesFederTabelle takes the displacements first.
    f.AnzWerte = OrdneFederkennlinie(k, w, FederZeilen);
    // Rows past AnzWerte are set to 0 so that nothing remains of a longer earlier table.
    for (int i = 0; i < FederZeilen; ++i) {
        f.WerteWeg[i + 1] = i < f.AnzWerte ? w[i] : 0;
        f.WerteKraft[i + 1] = i < f.AnzWerte ? k[i] : 0;
    }
    // A linear law needs one stiffness other than 0, a table at least two points to form a line.
    // The fields are already in the law when false is returned.
    const bool ohne = f.Typ == FederTyp::Linear ? (f.FederD == 0 && f.FederZ == 0) : f.AnzWerte < 2;
    if (ohne)
        platform::MessageDlg(SprachText("Sowohl die Druck als auch die Zugsteifigkeit ist Null!",
                                        "Positive as well as negative stiffness is Zero !"),
                             platform::MsgTyp::Information, platform::Knopf::OK);
    return !ohne;
}

void VerwirfFederEingabe(bool neueFeder)
{
    // Only a law created for this edit is deleted; an existing one stays and AktFeder keeps
    // pointing to it.
    if (neueFeder && AktFeder >= 0 && AktFeder < FederListe.Count()) FederListe.Delete(AktFeder);
    if (neueFeder) AktFeder = -1;
}

void FederBildPunkte(const FederEditorEingabe& e, std::vector<double>& w, std::vector<double>& f)
{
    w.clear();
    f.clear();
    if (e.LinearSeite) {
        const double d = std::fabs(TextZuZahl(e.D)), z = std::fabs(TextZuZahl(e.Z));
        // Unit displacements make the forces equal the stiffnesses: D = 1000 and Z = 0 give −1000,
        // 0, 0.
        w = {-1, 0, 1};
        f = {-d, 0, z};
        return;
    }
    FederWerte ww{}, ff{};
    LiesFederTabelle(e.Tabelle, ww, ff);
    const int n = OrdneFederkennlinie(ff, ww, FederZeilen);
    if (n >= 2) {
        // Each end is extended by half its neighbouring segment, which needs two points. With (0,
        // 0) and (0.01, 10) the line runs from (−0.005, −5) to (0.015, 15).
        w.push_back(ww[0] + (ww[0] - ww[1]) * 0.5);
        f.push_back(ff[0] + (ff[0] - ff[1]) * 0.5);
    }
    for (int i = 0; i < n; ++i) {
        w.push_back(ww[i]);
        f.push_back(ff[i]);
    }
    if (n >= 2) {
        w.push_back(ww[n - 1] + (ww[n - 1] - ww[n - 2]) * 0.5);
        f.push_back(ff[n - 1] + (ff[n - 1] - ff[n - 2]) * 0.5);
    }
}

void ZeichneFederkennlinie(platform::Canvas& c, const FederEditorEingabe& e, int breite, int hoehe, bool bildfeld)
{
    std::vector<double> w, f;
    FederBildPunkte(e, w, f);
    // The height is passed before the width here, the reverse of this function's own parameters.
    ZeichneXYDiagramm(c, w.data(), f.data(), static_cast<int>(w.size()), IntEinstellungen[EinstPos::Stiftbreite1],
                      static_cast<unsigned>(IntEinstellungen[EinstPos::Stiftfarbe1]), hoehe, breite,
                      bildfeld ? 8 : IntEinstellungen[EinstPos::BildSchriftgroesse],
                      SprachText("Verformung [m oder rad]", "Deformation [m or rad]"),
                      SprachText("Belastung [kN oder kNm]", "Load [kN or kNm]"), 0);
    if (bildfeld) ZeichneRahmen(c, breite, hoehe, false);
}

} // namespace rahmex
