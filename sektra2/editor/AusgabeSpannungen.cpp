/*
 * Finds the largest and smallest stress of each polygon and each reinforcement group and appends
 * them in N/mm². The three public functions share one routine and differ in their indents alone.
 * Strains come from row 5 of ErgebnisWerte plus the prestrain, so that row must be filled
 * beforehand.
 */
#include "sektra2/editor/AusgabeSpannungen.h"

#include "sektra2/editor/Berichtsgruppen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <algorithm>

namespace sektra2 {

namespace {

// Heading and line starts of one variant; the blanks in front are its indent.
struct Layout {
    std::string Kopf;
    std::string Polygon;
    std::string Gruppe;
};

// Prestrain and section plane are added before the point is put in, as in the result reports.
double Dehnung(double y, double z, double eps0, double ky, double kz)
{
    const auto& e = ErgebnisWerte[5];
    return (e[1] + eps0) + (e[2] + ky) * y + (e[3] + kz) * z;
}

void Zeile(std::string& Text, const std::string& label, int nr, double max, double min, const std::string& name)
{
    Text += label + IntZuTextBreite(nr, 2) + "  Sigma.Max =" + ZahlZuText10Exp(max) + "  Sigma.Min =" +
            ZahlZuText10Exp(min) + "  (" + name + ")" + CRLF;
}

void Spannungen(std::string& Text, const Layout& l)
{
    Text += l.Kopf + CRLF;
    for (int i = 0; i < RGruppeF.Count(); ++i) {
        const TGruppe& g = RGruppeF[i];
        const TMaterial* m = RMaterialF.Zeiger(g.MatNr);
        // Start values far outside real stresses, so the first corner replaces both: -12 followed
        // by 3 leaves max = 3 and min = -12.
        double max = -1e30, min = 1e30;
        for (int k = 1; k <= g.AnzahlEcken(); ++k) {
            const TPkt* p = RPktF.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
            if (p == nullptr || m == nullptr) continue;
            const double s = m->Sigma(Dehnung(p->yReal, p->zReal, g.Eps0, g.ky, g.kz)) / 1000.0;
            max = std::max(max, s);
            min = std::min(min, s);
        }
        Zeile(Text, l.Polygon, i + 1, max, min, m ? m->Name : std::string());
    }
    for (const Berichtsgruppe& g : Berichtsgruppen()) {
        double max = -1e30, min = 1e30;
        for (const Berichtspunkt& b : g.Punkte) {
            // Each point is taken with its own material and values, so a hole counts with those of
            // its polygon.
            if (b.Werte == nullptr || b.Material == nullptr) continue;
            const TPkt& p = RPktF[b.Nr];
            const double s = b.Material->Sigma(Dehnung(p.yReal, p.zReal, b.Werte->Eps0, b.Werte->ky, b.Werte->kz)) / 1000.0;
            max = std::max(max, s);
            min = std::min(min, s);
        }
        Zeile(Text, l.Gruppe, g.Nr, max, min, g.Material ? g.Material->Name : std::string());
        // Indented by the label plus the two places of the number, which puts the note below the
        // text after it.
        Text += AussparungsHinweis(g.Polygone, std::string(l.Gruppe.size() + 2, ' '));
    }
    Text += CRLF;
}

std::string Kopf() { return SprachText("Spannungen im Querschnitt in [N/mm²]:", "Stress in cross-section in [N/mm²]:"); }

} // namespace

void AusgabeSpannungen(std::string& Text)
{
    Spannungen(Text, {Kopf(), " Polygon ", SprachText(" Bew-Gr. ", " Reinforc.Gr. ")});
}

void AusgabeSpannungenRe(std::string& Text)
{
    Spannungen(Text, {Kopf(), "     Polygon ", SprachText("     Bew-Gr. ", "     Reinforc.Gr. ")});
}

void AusgabeSpannungenLF(std::string& Text)
{
    Spannungen(Text, {"   " + Kopf(), "      Polygon ", SprachText("      Bew-Gr. ", "      Reinforc.Gr. ")});
}

} // namespace sektra2
