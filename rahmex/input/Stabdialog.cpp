/*
 * Turns the choices of the bar dialog into bars, either from a typed list of node pairs or by
 * arming the bar chain for the mouse. SetzeStab is the common last step that writes sections,
 * type, hinges and length into a bar, and StabZwischen finds a bar that already joins two nodes,
 * so that it is changed and not doubled. ErzeugeStaebeAusListe and StarteStabkette check their
 * input before they record the undo step, so a refused input leaves the model as it was.
 * Kompatibilitaet stands apart: it changes nothing and only words the hint on how two different
 * end sections go together.
 */
#include "rahmex/input/Stabdialog.h"

#include <cctype>
#include <cmath>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex {

// Shared with the mouse handling: StarteStabkette fills it, and StabzugKlick reads the choices and
// keeps the chain end in it from click to click.
StabketteEingabe StabketteFelder;

namespace {

// The indices count from 1. The first two entries stay connected in either case; a hinge releases
// only the third.
void SetzeEnde(Feld1<int, 3>& typ, bool gelenk)
{
    typ[1] = 1;
    typ[2] = 1;
    typ[3] = gelenk ? 0 : 1;
}

// The cast is needed because std::isdigit is undefined for negative values, which a plain char can
// have for umlauts.
bool Ziffer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The form is stored as a floating-point number; rounding keeps a value such as 2.9999 from being
// read as 2.
int Form(const TQuerschnitt& q) { return static_cast<int>(std::lround(q.ExtraVar[QSForm::Slot])); }

// Only the whole thousands count: 12300 and 12800 both give "12", 13100 gives "13".
std::string Anzahl1000(double wert) { return std::to_string(static_cast<long long>(std::trunc(wert / 1000.0))); }

} // namespace

// KnA and KnE must be set beforehand. If one of them is not a valid node, the length keeps its
// former value while everything else is still written.
void SetzeStab(TStab& s, const StabEingabe& e)
{
    s.QNrA = e.QNrA;
    s.QNrE = e.QNrE;
    s.StabTyp = e.StabTyp;
    SetzeEnde(s.TypAnf, e.GelenkAnfang);
    SetzeEnde(s.TypEnd, e.GelenkEnde);
    if (KnotenListe.Gueltig(s.KnA) && KnotenListe.Gueltig(s.KnE)) {
        const TKnoten& a = KnotenListe[s.KnA];
        const TKnoten& b = KnotenListe[s.KnE];
        s.LGes = std::hypot(b.xReal - a.xReal, b.yReal - a.yReal);
    }
}

// The direction does not matter, so 3–7 is also found as 7–3. The first match counts, and −1 means
// there is none.
int StabZwischen(int a, int b)
{
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        if ((s.KnA == a && s.KnE == b) || (s.KnA == b && s.KnE == a)) return i;
    }
    return -1;
}

// Every character that is not a digit separates numbers, apart from the cases that spoil the line.
// "3-7", "3 - 7" and "1, 2" are pairs; "1,2" counts as a decimal number and "3 -7" as holding a
// negative one, so both are rejected. Blank lines are dropped without being reported, rejected
// ones are returned in trimmed form.
StabPaarListe LiesStabListe(const std::vector<std::string>& zeilen)
{
    StabPaarListe r;
    for (const std::string& zeile : zeilen) {
        const std::string z = platform::Trimme(zeile);
        if (z.empty()) continue;
        std::vector<long long> zahlen;
        bool gut = true;
        for (std::size_t p = 0; p < z.size() && gut;) {
            if (!Ziffer(z[p])) {
                // A point or comma between digits makes a decimal number.
                if ((z[p] == '.' || z[p] == ',') && p > 0 && p + 1 < z.size() && Ziffer(z[p - 1]) && Ziffer(z[p + 1]))
                    gut = false;
                // So does a sign that is not a separator between two numbers.
                if ((z[p] == '-' || z[p] == '+') && p + 1 < z.size() && Ziffer(z[p + 1]) && (p == 0 || !Ziffer(z[p - 1])))
                    gut = false;
                ++p;
                continue;
            }
            std::size_t q = p;
            long long wert = 0;
            while (q < z.size() && Ziffer(z[q])) {
                wert = wert * 10 + (z[q] - '0');
                if (wert > 2147483647LL) gut = false;
                ++q;
            }
            zahlen.push_back(wert);
            p = q;
        }
        // Exactly two numbers make a pair; whether such nodes exist is left to the caller.
        if (gut && zahlen.size() == 2)
            r.Paare.push_back({static_cast<int>(zahlen[0]), static_cast<int>(zahlen[1])});
        else
            r.Verworfen.push_back(z);
    }
    return r;
}

bool ErzeugeStaebeAusListe(const std::vector<std::string>& zeilen, const StabEingabe& e)
{
    bool etwas = false;
    for (const std::string& z : zeilen)
        if (!platform::Trimme(z).empty()) etwas = true;
    if (!etwas) {
        platform::MessageDlg(SprachText("Keine Anfangs- und Endknoten definiert", "No start and end-nodes defined"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    if (e.QNrA < 0 || e.QNrE < 0) {
        platform::MessageDlg(SprachText("Sie haben keinen Querschnitt gewählt !", "Please choose a cross-section !"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // Recorded once and before the first bar is touched, so the whole list is a single undo step.
    SystemGeaendert(SprachText("Stäbe mittels Liste erzeugen", "Create beams with list"));
    const StabPaarListe liste = LiesStabListe(zeilen);
    for (const auto& [a, b] : liste.Paare) {
        // Equal or unknown node numbers are passed over without a message. Numbers count from 0,
        // so with 5 nodes the highest valid one is 4; negative ones cannot occur, as LiesStabListe
        // rejects signs.
        if (a == b || a >= KnotenListe.Count() || b >= KnotenListe.Count()) continue;
        const int vorhanden = StabZwischen(a, b);
        TStab& s = vorhanden >= 0 ? StabListe[vorhanden] : NeuerStab(StabListe);
        // The nodes are also written to an existing bar, so its start and end follow the line and
        // the start section lands at the first number. If "1 2" and "2 1" are both listed, one bar
        // from 2 to 1 remains.
        s.KnA = a;
        s.KnE = b;
        SetzeStab(s, e);
    }
    if (!liste.Verworfen.empty()) {
        std::string text = SprachText("Diese Zeilen sind keine zwei Knotennummern und wurden übergangen:",
                                      "These lines are not two node numbers and were skipped:");
        for (const std::string& z : liste.Verworfen) text += CRLF + z;
        platform::MessageDlg(text, platform::MsgTyp::Warnung, platform::Knopf::OK);
    }
    return true;
}

bool StarteStabkette(const StabEingabe& e)
{
    if (e.QNrA < 0 || e.QNrE < 0) {
        platform::MessageDlg(SprachText("Sie haben keinen Querschnitt gewählt !", "Please choose a cross-section"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    SystemGeaendert(SprachText("Stab erzeugen", "Create new beam"));
    AktQuerschnittNr = e.QNrA;
    // The −1 starts a new chain, so the first click picks a node without joining it to the end of
    // an earlier chain.
    StabketteFelder = {e, -1};
    Bearbeitungsmodus = Modus::Stabkette;
    return true;
}

std::string QuerschnittEintrag(int nr, const TQuerschnitt& q) { return std::to_string(nr) + " - " + q.Name; }

// Chooses the hint by section type first and then by form. Equal sections give an empty hint, and
// types without a case of their own give back the text shown so far. Both flags are set when the
// sections do not match, only the first for rolled profiles, and neither for the ordinary
// interpolation hints.
VoutenHinweis Kompatibilitaet(const TQuerschnitt& a, const TQuerschnitt& b, bool gleich, const std::string& bisher)
{
    VoutenHinweis h;
    if (gleich) return h;
    const VoutenHinweis anders{
        SprachText("Unterschiedlicher Typ Anfangs- und Endquerschnitt!", "Different type of cross-section at start and end"),
        true, true};
    auto blau = [](const char* de, const char* en) { return VoutenHinweis{SprachText(de, en), false, false}; };
    if (a.Typ != b.Typ) return anders;
    switch (a.Typ) {
    case QSTyp::Linear:
        // Differing forms are still allowed for linear sections, since the stiffnesses themselves
        // are interpolated. Past this point both forms are equal, so looking at a alone is enough.
        if (Form(a) != Form(b))
            return blau("Lin-Elast., lineare Interpolation für EI / GA / EA", "Lin-Elast., linear interpolation of EI / GA / EA");
        switch (Form(a)) {
        case QSForm::Rechteck:
            return blau("Rechteck Lin-Elast., lineare Interpolation mit b / h",
                        "Rectangle Lin-Elast., linear interpolation for b / h");
        case QSForm::Kreis:
            return blau("Kreis(ring) Lin-Elast., lineare Interpolation mit r / t",
                        "Circle(ring) Lin-Elast., linear interpolation for r / t");
        case QSForm::Plattenbalken:
            return blau("Plattenbalken Lin-El., lin. Interpolat. mit b1/h1/b2/h2",
                        "T-Beam Lin-Elast., lin. Interpolation for b1/h1/b2/h2");
        case QSForm::Walzprofil:
            return {SprachText("I-Profil Lin-Elast., lineare Interpolation mit EI, EA, GA",
                               "I-Profil Lin-Elast., linear interpolation with EI, EA, GA"),
                    true, false};
        default:
            return {bisher, false, false};
        }
    case QSTyp::Stahlbeton:
        if (a.TypR != b.TypR || Form(a) != Form(b)) return anders;
        return blau("Anfangs- und Endquerschnitt gleicher Typ Stahlbeton", "Cross-section at start and end: Reinf. Concrete");
    case QSTyp::Sektra2Datei:
        return blau("Anfangs- und Endquerschnitt jeweils Typ Sektra2", "Cross-section at start and end: Sektra2");
    case QSTyp::Bemessung:
        if (a.TypR != b.TypR || Form(a) != Form(b)) return anders;
        return blau("Anfangs- und Endquerschnitt gleicher Typ Bemessung", "Cross-section at start and end: Design");
    case QSTyp::SchleuderbetonTemp:
        if (EntpackeSB(a).Ringe != EntpackeSB(b).Ringe)
            h = {SprachText("Ring-Einteilung unterschiedlich!", "Different definition of rings!"), true, true};
        // Checked after the rings and written to the same h, so if both differ the text about the
        // bars is the one returned. If both agree, h is still empty.
        if (Anzahl1000(a.As1) != Anzahl1000(b.As1) || Anzahl1000(a.As2) != Anzahl1000(b.As2))
            h = {SprachText("Anzahl Bewehrungsstäbe unterschiedlich!", "Number of reinforcement bars different!"), true,
                 true};
        return h;
    default:
        return {bisher, false, false};
    }
}

} // namespace rahmex
