/*
 * Maintains the section's materials in BaustoffListe: editing, deleting, reordering and importing
 * them from BaustoffBibliothek, and building the text rows for both lists. Polygons and
 * reinforcement groups refer to a material by its position, so deleting or swapping entries must
 * be followed by Umnummerieren. Editing runs on a copy in the editor installed by
 * SetzeMaterialEditor and reaches the list through SpeichereMaterial. Edits, deletions and imports
 * call QuerschnittGeaendert before they touch the list and ErgebnisUngueltig afterwards, while a
 * swap does neither.
 */
#include "sektra2/editor/Sektra2Materialliste.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Zeilenende.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/EC2Polstelle.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

namespace sektra2 {

namespace G = Materialgesetz;
using platform::CRLF;

namespace {

// Every polygon and group reference r becomes neu(r).
template <class F>
void Umnummerieren(F&& neu)
{
    // Each reference is mapped once from its old value, so neu can describe a swap without undoing
    // itself.
    for (auto& g : GruppenListe) g->MatNr = neu(g->MatNr);
    for (auto& b : BewGrListe) b->MatNr = neu(b->MatNr);
}

// Used by any polygon or group, group 0 included (the question before a deletion).
bool IrgendwoBenutzt(int k)
{
    for (const auto& g : GruppenListe)
        if (g->MatNr == k) return true;
    for (const auto& b : BewGrListe)
        if (b->MatNr == k) return true;
    return false;
}

// A repaint is asked for only when a result was there to lose, and not while DehnungInteraktiv is
// on.
void ErgebnisUngueltig()
{
    ErgebnisAktuell = false;
    if (ErgebnisVorhanden) {
        ErgebnisVorhanden = false;
        if (!DehnungInteraktiv && EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    }
}

std::string Gross(std::string s)
{
    // The cast is needed because toupper is undefined for negative values, which bytes above 127
    // are where char is signed.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A local static is built on first use, so the editor can be installed regardless of the
// initialization order of other globals. It is empty until SetzeMaterialEditor is called.
MaterialEditor& Editor()
{
    static MaterialEditor e;
    return e;
}

} // namespace

void SetzeMaterialEditor(MaterialEditor editor)
{
    Editor() = std::move(editor);
    // The dialogs' "Bearbeiten" buttons open the same editor.
    if (Editor())
        DialogHaken.BaustoffBearbeiten = [](int position) { BearbeiteMaterial(position); };
    else
        DialogHaken.BaustoffBearbeiten = nullptr;
}

// A negative position means a new material. The editor works on the copy m, so cancelling leaves
// the list unchanged. Separator rows cannot be edited, and a new material is stored only if
// NeuesMaterialBehalten accepts it.
bool BearbeiteMaterial(int position)
{
    if (!Editor()) return false;
    if (position >= 0 && (!BaustoffListe.Gueltig(position) || IstTrennmaterial(BaustoffListe[position]))) return false;
    TMaterial m = position >= 0 ? BaustoffListe[position] : NeuesMaterial();
    AktBaustoff = position >= 0 ? BaustoffListe.Zeiger(position) : nullptr;
    if (!Editor()(m)) return false;
    if (position < 0 && !NeuesMaterialBehalten(m)) return false;
    return SpeichereMaterial(m, position);
}

// A separator is recognised only by its name of exactly 40 hyphens, so such a row still takes up a
// position and counts in the numbering.
bool IstTrennmaterial(const TMaterial& m) { return m.Name == std::string(40, '-'); }

// The prefixes are padded to 14 characters in both languages so that the names line up;
// MaterialEintraege puts 14 hyphens in that place for a separator. A new text must keep this
// width.
std::string Gesetzpraefix(int typ)
{
    switch (typ) {
    case G::Linear: return "Lin.-Elast. - ";
    case G::ParabelRechteck: return SprachText("PR-Diagramm - ", "PR-Diagram  - ");
    case G::Tabelle: return SprachText("Polygonzug  - ", "Polygone    - ");
    case G::Polynom: return SprachText("Polynom     - ", "Polynomial  - ");
    case G::BetonEC2: return SprachText("Parabel EC2 - ", "Parabola EC2- ");
    default: return "";
    }
}

std::vector<bool> MaterialBenutzt()
{
    std::vector<bool> b(static_cast<std::size_t>(BaustoffListe.Count()), false);
    const auto setze = [&b](int k) {
        // References that name no material, such as the -1 left by a deletion, are passed over.
        if (BaustoffListe.Gueltig(k)) b[static_cast<std::size_t>(k)] = true;
    };
    for (const auto& g : GruppenListe) setze(g->MatNr);
    // Group 0 gets no mark here, although LoescheMaterialien does ask before deleting a material
    // that only group 0 uses.
    for (int i = 1; i < BewGrListe.Count(); ++i) setze(BewGrListe[i].MatNr);
    return b;
}

std::vector<std::string> MaterialEintraege()
{
    const std::vector<bool> benutzt = MaterialBenutzt();
    std::vector<std::string> z;
    for (int i = 0; i < BaustoffListe.Count(); ++i) {
        const TMaterial& m = BaustoffListe[i];
        z.push_back(IntZuTextBreite(i + 1, 2) + (benutzt[static_cast<std::size_t>(i)] ? " * " : "   ") +
                    (IstTrennmaterial(m) ? std::string(14, '-') : Gesetzpraefix(m.Typ)) + m.Name);
    }
    return z;
}

std::vector<std::string> BibliothekEintraege()
{
    std::vector<std::string> z;
    // The 16 hyphens cover the two-character mark and the 14-character prefix of an ordinary row.
    for (const auto& m : BaustoffBibliothek)
        z.push_back(IstTrennmaterial(*m) ? std::string(16, '-') + m->Name
                                         : std::string(m->Beton ? "  " : "s ") + Gesetzpraefix(m->Typ) + m->Name);
    return z;
}

TMaterial NeuesMaterial()
{
    TMaterial m;
    m.MWB[1] = 2.5;
    m.MWB[2] = 1.0;
    m.MWB[3] = 0.11;
    m.MWB[4] = 0.0;
    return m;
}

// A material without a modulus is kept only if its name contains "pseudo" in any case: "Pseudo 1"
// with EModul 0 stays.
bool NeuesMaterialBehalten(const TMaterial& m)
{
    return m.EModul != 0.0 || Gross(m.Name).find("PSEUDO") != std::string::npos;
}

bool SpeichereMaterial(const TMaterial& m, int position)
{
    // Tested before QuerschnittGeaendert, so a bad position leaves no undo step behind.
    if (position >= 0 && !BaustoffListe.Gueltig(position)) return false;
    QuerschnittGeaendert();
    if (position < 0)
        BaustoffListe.Add(std::make_unique<TMaterial>(m));
    else
        BaustoffListe[position] = m;
    ErgebnisUngueltig();
    SchleuderbetonMaterialAktuell = 0;
    return true;
}

bool LoescheMaterialien(const std::vector<int>& auswahl)
{
    std::vector<int> a;
    for (int i : auswahl)
        if (BaustoffListe.Gueltig(i)) a.push_back(i);
    // Duplicates have to go: after the first deletion the same number would name the following
    // material.
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    if (a.empty()) return false;
    if (LoeschOptionen[1] == 1 &&
        platform::MessageDlg(SprachText("Wollen Sie die ausgewählten Materialien löschen?",
                                        "Do you want to delete the selected materials?"),
                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
        return false;
    QuerschnittGeaendert();
    SchleuderbetonMaterialAktuell = 0;
    // Deleting from the highest position down keeps the remaining numbers valid. For 1 and 3,
    // entry 3 goes first and 1 still names the same material; the other way round, old 3 would
    // have moved to 2.
    for (auto it = a.rbegin(); it != a.rend(); ++it) {
        const int k = *it;
        // This question comes for each used material even when the general confirmation is
        // switched off. Declining it skips that material only, and the function still returns
        // true.
        if (IrgendwoBenutzt(k)) {
            const std::string& n = BaustoffListe[k].Name;
            if (platform::MessageDlg(SprachText("Achtung, das Material " + n + " wird benutzt!" + CRLF + CRLF +
                                                    "Wollen Sie es wirklich löschen?",
                                                "Attention, the material " + n + " is used!" + CRLF + CRLF +
                                                    "Do you really want to delete it?"),
                                     platform::MsgTyp::Warnung, platform::Knopf::JaNein) != platform::mrYes)
                continue;
        }
        // Compared while the entry still exists, so that AktBaustoff is not left pointing at a
        // deleted material.
        if (AktBaustoff == BaustoffListe.Zeiger(k)) AktBaustoff = nullptr;
        BaustoffListe.Delete(k);
        // With k = 2, a reference 2 becomes -1, 3 becomes 2 and 1 stays.
        Umnummerieren([k](int r) { return r == k ? -1 : (r > k ? r - 1 : r); });
    }
    ErgebnisUngueltig();
    return true;
}

// Returns the new position, or -1 when nothing was moved. For i = 2 and richtung -1 the entries 2
// and 1 change places, and so do references 2 and 1. Polygons and groups thus keep their material,
// and the results are left standing.
int VerschiebeMaterial(int i, int richtung)
{
    const int j = i + richtung;
    if (richtung == 0 || !BaustoffListe.Gueltig(i) || !BaustoffListe.Gueltig(j)) return -1;
    BaustoffListe.Exchange(i, j);
    Umnummerieren([i, j](int r) { return r == i ? j : (r == j ? i : r); });
    SchleuderbetonMaterialAktuell = 0;
    // The order is part of the file: the section is changed, without an undo step.
    AenderungsStatus = platform::Aenderung::NachAenderung(AenderungsStatus);
    Schalter.Speichern = true;
    if (AenderungsStatus == platform::Aenderung::Geaendert) Schalter.NeuLaden = true;
    if (EditorHaken.SchalterGeaendert) EditorHaken.SchalterGeaendert();
    return j;
}

// Each chosen row is tested, compared by name with the section's materials and then appended or
// written over its namesakes. A row listed twice meets its own first copy and raises the question
// again. False means cancelled; materials taken before that stay in the list.
bool ImportiereMaterialien(const std::vector<int>& zeilen)
{
    SchleuderbetonMaterialAktuell = 0;
    bool alle = false;
    // The library's file may have had other limits: an EC2 law whose denominator vanishes before
    // the section's ultimate compressive strain is not taken.
    std::string abgelehnt;
    // Refusals are collected and shown in one message, on cancelling as well as at the end.
    const auto melde = [&abgelehnt] {
        if (!abgelehnt.empty()) platform::MessageDlg(abgelehnt, platform::MsgTyp::Fehler, platform::Knopf::OK);
    };
    for (int z : zeilen) {
        if (!BaustoffBibliothek.Gueltig(z)) continue;
        const TMaterial& quelle = BaustoffBibliothek[z];
        // The limit depends on the kind of material: EpsBetonDruck for concrete, EpsStahlDruck
        // otherwise.
        if (const TabellenBefund t = PruefeEC2Nenner(quelle, quelle.Beton ? EpsBetonDruck : EpsStahlDruck); !t.Ok()) {
            abgelehnt += SprachText("Baustoff " + quelle.Name + ": " + t.Deutsch + "!",
                                    "Material " + quelle.Name + ": " + t.Englisch + "!") +
                         CRLF;
            continue;
        }
        std::vector<int> ersetzen;
        bool nehmen = true;
        // Several entries may share the name, and each is asked about. A single No ends the search
        // and drops the library material altogether, even if another entry was already marked for
        // replacement.
        for (int i = BaustoffListe.Count() - 1; i >= 0 && nehmen; --i) {
            if (BaustoffListe[i].Name != quelle.Name) continue;
            int antwort = platform::mrYes;
            if (!alle)
                antwort = platform::MessageDlg(
                    SprachText("Das Material " + quelle.Name + " ist bereits vorhanden." + CRLF + CRLF +
                                   "Soll dieses Material bzw. alle bereits vorhandenen" + CRLF +
                                   "Materialien überschrieben werden?",
                               "The material " + quelle.Name + " already exists." + CRLF + CRLF +
                                   "Overwrite this material with the new one?"),
                    platform::MsgTyp::Bestaetigung, platform::Knopf::Ja | platform::Knopf::Nein |
                                                        platform::Knopf::Abbrechen | platform::Knopf::Alle);
            if (antwort == platform::mrCancel) {
                melde();
                return false;
            }
            // The answer holds for the remaining rows too, so later namesakes are replaced without
            // a question.
            if (antwort == platform::mrAll) alle = true;
            if (antwort == platform::mrYes || antwort == platform::mrAll)
                ersetzen.push_back(i);
            else
                nehmen = false;
        }
        if (!nehmen) continue;
        QuerschnittGeaendert();
        TMaterial kopie = quelle;
        // The modulus is taken from AnfangsModul for the copied law, not from the value stored in
        // the library.
        kopie.EModul = AnfangsModul(kopie);
        if (ersetzen.empty())
            BaustoffListe.Add(std::make_unique<TMaterial>(kopie));
        else
            for (int i : ersetzen) BaustoffListe[i] = kopie;
        ErgebnisUngueltig();
    }
    melde();
    return true;
}

} // namespace sektra2
