/*
 * Builds the text rows of the model's materials and of the library, and changes the model's list
 * by deleting, moving and importing. Sections refer to materials by position in BaustoffListe, so
 * a deletion or an exchange must be followed at once by Umnummerieren, or sections would point to
 * the wrong material. Appending needs no renumbering, because existing positions stay.
 */
#include "rahmex/sections/Materialliste.h"

#include <algorithm>
#include <memory>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/MaterialVerweise.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/sections/MaterialDialog.h"
#include "rahmex/sections/Materialgesetz.h"
#include "rahmex/sections/QuerschnittsListe.h"
#include "sektra2/engine/EC2Polstelle.h"

namespace rahmex {

namespace G = sektra2::Materialgesetz;
using sektra2::TMaterial;

namespace {

// The labels are padded to 14 characters in both languages so that the names behind them line up;
// an unknown law gives no label.
std::string Gesetztext(int typ, bool tabelle)
{
    switch (typ) {
    case G::Linear: return "Lin.-Elast. - ";
    case G::ParabelRechteck:
        return SprachText("PR-Diagramm - ", tabelle ? "PR-Diagram  - " : "PR-Diagramme- ");
    case G::Tabelle: return SprachText("Polygonzug  - ", "Polygon     - ");
    case G::Polynom: return "Polynom     - ";
    case G::BetonEC2: return SprachText("Parabel EC2 - ", "Parabola EC2- ");
    default: return "";
    }
}

// Every reference r that counts becomes neu(r).
template <class F>
void Umnummerieren(F&& neu)
{
    // neu sees each reference once, with its old value, so an exchange of two positions cannot
    // turn a reference back.
    for (auto& q : QSListe)
        for (const auto& v : MaterialVerweise(*q)) {
            const int r = VerweisPosition(*q, v);
            const int n = neu(r);
            if (n != r) SetzeVerweisPosition(*q, v, n);
        }
}

bool Benutzt(int k)
{
    for (const auto& q : QSListe)
        for (const auto& v : MaterialVerweise(*q))
            if (VerweisPosition(*q, v) == k) return true;
    return false;
}

} // namespace

bool IstTrennzeile(const TMaterial& m) { return m.Name == std::string(40, '-'); }

std::vector<bool> BenutzteMaterialien()
{
    std::vector<bool> b(static_cast<std::size_t>(BaustoffListe.Count()), false);
    for (const auto& q : QSListe)
        for (const auto& v : MaterialVerweise(*q)) {
            const int r = VerweisPosition(*q, v);
            // A reference that names no material of the list is passed over; without the check it
            // would index outside the flags.
            if (BaustoffListe.Gueltig(r)) b[static_cast<std::size_t>(r)] = true;
        }
    return b;
}

std::vector<std::string> Materialzeilen()
{
    const auto benutzt = BenutzteMaterialien();
    std::vector<std::string> z;
    for (int i = 0; i < BaustoffListe.Count(); ++i) {
        const TMaterial& m = BaustoffListe[i];
        // Shows positions from 1 on. The 14 minus signs of a dividing row take the place of the
        // equally wide law label.
        z.push_back(IntZuTextBreite(i + 1, 2) + " " + (benutzt[static_cast<std::size_t>(i)] ? "* " : "  ") +
                    (IstTrennzeile(m) ? std::string(14, '-') : Gesetztext(m.Typ, false)) + m.Name);
    }
    return z;
}

std::vector<std::string> MaterialTabellenZeilen()
{
    std::vector<std::string> z;
    for (const auto& m : BaustoffBibliothek) {
        if (IstTrennzeile(*m))
            z.push_back(std::string(16, '-') + m->Name);
        else
            z.push_back(std::string(m->Beton ? "  " : "s ") + Gesetztext(m->Typ, true) + m->Name);
    }
    return z;
}

TMaterial NeuesMaterial()
{
    TMaterial m;
    m.MWB[1] = 2.5;
    m.MWB[2] = 1.0;
    m.MWB[3] = 0.0;
    return m;
}

bool LoescheMaterialien(const std::vector<int>& auswahl)
{
    if (auswahl.empty()) return false;
    if (platform::MessageDlg(SprachText("Wollen Sie die ausgewählten Baustoffe löschen?",
                                        "Do you want to delete selected items?"),
                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
        return false;
    // One undo step covers the whole selection, and it is recorded before the first material goes.
    SystemGeaendert(SprachText("Löschen von Baustoffen", "Delete materials"));
    std::vector<int> sortiert = auswahl;
    std::sort(sortiert.begin(), sortiert.end());
    // A position given twice must go only once: after deleting 3, a second 3 would hit the former
    // 4.
    sortiert.erase(std::unique(sortiert.begin(), sortiert.end()), sortiert.end());
    // Runs from the highest position down, because a deletion shifts only the positions above it.
    // With 1 and 3 selected, 3 goes first and 1 still names the same material.
    for (auto it = sortiert.rbegin(); it != sortiert.rend(); ++it) {
        const int k = *it;
        if (!BaustoffListe.Gueltig(k)) continue;
        // Looks at the references as they stand now, already renumbered by earlier deletions of
        // this loop.
        if (Benutzt(k)) {
            const std::string n = BaustoffListe[k].Name;
            platform::ShowMessage(SprachText("Material " + CRLF + "     " + n + CRLF + " wird verwendet und kann nicht gelöscht werden!",
                                             "Material " + CRLF + "     " + n + CRLF + " is used and can not be deleted!"));
            continue;
        }
        // Cleared before the deletion, since AktMaterial would otherwise point to a material that
        // is gone.
        if (AktMaterial == BaustoffListe.Zeiger(k)) AktMaterial = nullptr;
        BaustoffListe.Delete(k);
        // No reference equals k here, because Benutzt has ruled that out; with k = 3 a reference 5
        // becomes 4 and 2 stays.
        Umnummerieren([k](int r) { return r > k ? r - 1 : r; });
    }
    return true;
}

int VerschiebeMaterial(int i, int richtung)
{
    const int j = i + richtung;
    if (!BaustoffListe.Gueltig(i) || !BaustoffListe.Gueltig(j) || i == j) return -1;
    BaustoffListe.Exchange(i, j);
    // Moving 2 up gives j = 1: references to 2 become 1, those to 1 become 2, others stay.
    Umnummerieren([i, j](int r) { return r == i ? j : (r == j ? i : r); });
    MarkiereGeaendert();
    return j;
}

void ImportiereMaterialien(const std::vector<int>& zeilen)
{
    // The library's file may have had other limits: an EC2 law whose denominator vanishes before
    // the program's ultimate compressive strain is not taken.
    const sektra2::Dehnungsgrenzen g = ProgrammDehnungsgrenzen();
    std::string abgelehnt;
    for (int z : zeilen) {
        if (!BaustoffBibliothek.Gueltig(z)) continue;
        const TMaterial& quelle = BaustoffBibliothek[z];
        // The limit follows the kind of material, concrete or steel. A rejected row is skipped
        // before the undo step, so it leaves no trace in the model.
        if (const sektra2::TabellenBefund t = sektra2::PruefeEC2Nenner(quelle, quelle.Beton ? g.BetonDruck : g.StahlDruck);
            !t.Ok()) {
            abgelehnt += SprachText("Baustoff " + quelle.Name + ": " + t.Deutsch + "!",
                                    "Material " + quelle.Name + ": " + t.Englisch + "!") +
                         CRLF;
            continue;
        }
        SystemGeaendert(SprachText("Baustoff aus Tabelle importiert", "Import Material"));
        TMaterial& m = BaustoffListe.Add(std::make_unique<TMaterial>(quelle));
        // Set on the copy in the model; the library's material is not changed.
        m.EModul = AnfangsModul(m);
    }
    // The refusals are gathered and shown in one message after the loop, so that they do not
    // interrupt the import of the other rows.
    if (!abgelehnt.empty()) platform::MessageDlg(abgelehnt, platform::MsgTyp::Fehler, platform::Knopf::OK);
}

} // namespace rahmex
