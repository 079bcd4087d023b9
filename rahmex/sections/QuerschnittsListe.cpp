/*
 * Maintains the model's section list together with the bars' references to it. Bars hold list
 * positions in QNrA and QNrE, so deleting, moving and sorting also hand a mapping from old to new
 * position to Umnummerieren; without it bars would end up on another section. New, copied and
 * imported sections are appended, which leaves existing positions valid. The used marks in the
 * rows are as fresh as the last run of AktualisiereListe.
 */
#include "rahmex/sections/QuerschnittsListe.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <system_error>

#include "platform/core/Dialoge.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/sections/Sektra2Datei.h"
#include "sektra2/engine/Bezugspunkte.h"

namespace rahmex {

namespace {

// The labels are padded to 13 characters so that the names behind them line up in a fixed-pitch
// list; an unknown type gives no label.
std::string Typtext(int typ)
{
    switch (typ) {
    case QSTyp::Linear: return "Lin-Elast  - ";
    case QSTyp::Stahlbeton: return SprachText("Nicht-Lin. - ", "Non-Linear - ");
    case QSTyp::Sektra2Datei: return "Sektra2    - ";
    case QSTyp::Bemessung: return SprachText("Bemessung  - ", "Design     - ");
    case QSTyp::SchleuderbetonTemp: return "SB Heißbem.- ";
    case QSTyp::Schleuderbeton: return "SB normal  - ";
    case QSTyp::MkLinie: return SprachText("M-k-Linie  - ", "M-k-Curve  - ");
    default: return "";
    }
}

// Changes ASCII letters only. Bytes of multi-byte UTF-8 characters pass unchanged, so names
// differing in the case of an umlaut still count as different.
std::string Gross(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// UTF-8 to UTF-16 code units (invalid bytes count as one unit each).
std::u16string Utf16(const std::string& s)
{
    std::u16string r;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t c = b;
        std::size_t n = 1;
        if (b >= 0xF0) {
            n = 4;
            c = b & 0x07;
        } else if (b >= 0xE0) {
            n = 3;
            c = b & 0x0F;
        } else if (b >= 0xC0) {
            n = 2;
            c = b & 0x1F;
        }
        // A sequence cut off by the end of the string falls back to its single lead byte, which
        // keeps the loop below from reading past the end.
        if (i + n > s.size()) {
            n = 1;
            c = b;
        }
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        // Characters beyond the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600,
        // giving 0xD83D and 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            r.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            r.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            r.push_back(static_cast<char16_t>(c));
        }
        i += n;
    }
    return r;
}

// Every bar reference r becomes neu(r).
template <class F>
void Umnummerieren(F&& neu)
{
    // The mapping is applied once to each end and sees the old position, so an exchange of two
    // positions can be passed as one mapping.
    for (auto& s : StabListe) {
        s->QNrA = neu(s->QNrA);
        s->QNrE = neu(s->QNrE);
    }
}

} // namespace

std::string QuerschnittsZeile(int i)
{
    const TQuerschnitt& q = QSListe[i];
    return IntZuTextBreite(i + 1, 2) + (q.Benutzt ? " * " : "   ") + Typtext(q.Typ) + q.Name;
}

std::vector<std::string> AktualisiereListe()
{
    // A bar with the same section at both ends counts twice, which does no harm because only "more
    // than zero" matters. References outside the list are skipped.
    std::vector<int> anzahl(static_cast<std::size_t>(QSListe.Count()), 0);
    for (const auto& s : StabListe)
        for (int r : {s->QNrA, s->QNrE})
            if (QSListe.Gueltig(r)) ++anzahl[static_cast<std::size_t>(r)];
    std::vector<std::string> zeilen;
    for (int i = 0; i < QSListe.Count(); ++i) {
        // Must be set before the row is built, since QuerschnittsZeile reads it for the mark.
        QSListe[i].Benutzt = anzahl[static_cast<std::size_t>(i)] > 0;
        zeilen.push_back(QuerschnittsZeile(i));
    }
    return zeilen;
}

void SetzeNeuenQuerschnitt(TQuerschnitt& q, int position)
{
    // Clears the object first, so fields not set below have their type's defaults.
    q = TQuerschnitt{};
    int typ = IntEinstellungen[EinstPos::NeuerQuerschnittsTyp];
    if (typ < QSTyp::Linear || typ > QSTyp::Schleuderbeton) typ = QSTyp::Linear;
    q.Typ = typ;
    q.TypR = Bewehrungsart::Einseitig;
    q.ExtraVar[13] = 0.3;
    q.ExtraVar[14] = 4.0;
    q.ExtraVar[QSForm::Slot] = typ == QSTyp::SchleuderbetonTemp ? SBForm::Kreis : QSForm::Rechteck;
    q.ExtraVar[23] = 0.2;
    q.eps[1] = -3.5;
    q.eps[2] = -2.0;
    q.eps[3] = 25.0;
    q.eps[4] = -5.0;
    q.eps[5] = 100.0;
    q.GA = GAUnbegrenzt;
    q.ExtraVar[4] = GAUnbegrenzt;
    // The first concrete and, below, the first non-concrete material of the list are preset; if
    // there is none, the index keeps its default.
    for (int i = 0; i < BaustoffListe.Count(); ++i)
        if (BaustoffListe[i].Beton) {
            q.MaterialBeton = i;
            break;
        }
    for (int i = 0; i < BaustoffListe.Count(); ++i)
        if (!BaustoffListe[i].Beton) {
            q.MaterialStahl = i;
            break;
        }
    // Names count from 1 and are padded to two digits: position 8 gives "09", position 9 gives
    // "10".
    const int n = position + 1;
    q.Name = SprachText("Querschnitt ", "Section ") + (n < 10 ? "0" : "") + std::to_string(n);
}

int NeuerQuerschnitt()
{
    const int position = QSListe.Count();
    SetzeNeuenQuerschnitt(QSListe.Add(), position);
    return position;
}

int NeueKopie(int quelle)
{
    // Without a valid source a section with the defaults is appended instead, so the caller gets a
    // usable position either way.
    if (!QSListe.Gueltig(quelle)) return NeuerQuerschnitt();
    QSListe.Add(std::make_unique<TQuerschnitt>(QSListe[quelle]));
    return QSListe.Count() - 1;
}

void EntferneNeuenQuerschnitt(int position)
{
    // No reference is renumbered here, so the position should be that of a fresh section at the
    // end of the list which no bar uses yet.
    if (QSListe.Gueltig(position)) QSListe.Delete(position);
}

bool LoescheQuerschnitte(const std::vector<int>& auswahl)
{
    if (auswahl.empty()) return false;
    if (platform::MessageDlg(SprachText("Möchten Sie die ausgewählten Querschnitte löschen?",
                                        "Delete selected cross-sections?"),
                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
        return false;
    SystemGeaendert(SprachText("Querschnitt löschen", "Delete cross-sections"));
    // One used section blocks the whole selection; the check runs to its end before the first
    // deletion, so nothing is half removed.
    for (const auto& s : StabListe)
        for (int k : auswahl)
            if (s->QNrA == k || s->QNrE == k) {
                platform::MessageDlg(SprachText("Ein oder mehrere der markierten Querschnitte werden benutzt !" + CRLF +
                                                    "Löschen nicht möglich !",
                                                "One or more selected cross-sections are used in the model !" + CRLF +
                                                    "It is not possible to delete these cross-sections!"),
                                     platform::MsgTyp::Fehler, platform::Knopf::OK);
                return false;
            }
    std::vector<int> sortiert = auswahl;
    std::sort(sortiert.begin(), sortiert.end());
    // A position listed twice would otherwise delete the section that moved up into the gap.
    sortiert.erase(std::unique(sortiert.begin(), sortiert.end()), sortiert.end());
    // Going from the highest position down keeps the remaining ones valid. With 1 and 3 selected,
    // 3 goes first, and a bar on section 4 is renumbered to 3 and then to 2.
    for (auto it = sortiert.rbegin(); it != sortiert.rend(); ++it) {
        const int k = *it;
        if (!QSListe.Gueltig(k)) continue;
        QSListe.Delete(k);
        Umnummerieren([k](int r) { return r == k ? -1 : (r > k ? r - 1 : r); });
    }
    return true;
}

int VerschiebeQuerschnitt(int i, int richtung)
{
    const int j = i + richtung;
    if (!QSListe.Gueltig(i) || !QSListe.Gueltig(j) || i == j) return -1;
    QSListe.Exchange(i, j);
    // Both directions are handled in one pass; two passes, i to j and then j to i, would put all
    // these bars on the same section.
    Umnummerieren([i, j](int r) { return r == i ? j : (r == j ? i : r); });
    MarkiereGeaendert();
    return j;
}

void SortiereQuerschnitte()
{
    const int n = QSListe.Count();
    std::vector<std::u16string> namen;
    // Converted once in advance, so the comparisons during sorting need no conversion.
    for (int i = 0; i < n; ++i) namen.push_back(Utf16(QSListe[i].Name));
    std::vector<int> reihe(static_cast<std::size_t>(n));
    std::iota(reihe.begin(), reihe.end(), 0);
    std::stable_sort(reihe.begin(), reihe.end(), [&namen](int a, int b) {
        return namen[static_cast<std::size_t>(a)] < namen[static_cast<std::size_t>(b)];
    });
    std::vector<int> neuePosition(static_cast<std::size_t>(n));
    // Inverts the order: reihe lists old positions by new place, the bars need the new place of an
    // old position. From {2, 0, 1} comes {1, 2, 0}.
    for (int k = 0; k < n; ++k) neuePosition[static_cast<std::size_t>(reihe[static_cast<std::size_t>(k)])] = k;
    Umnummerieren([&neuePosition, n](int r) { return r >= 0 && r < n ? neuePosition[static_cast<std::size_t>(r)] : r; });
    // The sections are taken out from the front, so alt[k] is the one formerly at k; ownership
    // passes through alt back into the list.
    std::vector<std::unique_ptr<TQuerschnitt>> alt;
    while (!QSListe.Leer()) alt.push_back(QSListe.Entnehmen(0));
    for (int k : reihe) QSListe.Add(std::move(alt[static_cast<std::size_t>(k)]));
    MarkiereGeaendert();
}

bool NeuerDateiQuerschnitt(const std::string& datei)
{
    // The comparison ignores ASCII case, so "A.qsk" and "a.qsk" count as the same file.
    for (const auto& q : QSListe)
        if (q->Typ == QSTyp::Sektra2Datei && Gross(q->Sektra2Name) == Gross(datei)) return false;
    TQuerschnitt& q = QSListe.Add();
    // Drops the last four characters as the extension; a shorter file name gives an empty section
    // name.
    q.Name = platform::ErsteZeichen(datei.size() >= 4 ? datei.substr(0, datei.size() - 4) : std::string(), 40);
    q.Sektra2Name = datei;
    q.BzgPktSektra2 = sektra2::Ladebezug::Polygone;
    q.Typ = QSTyp::Sektra2Datei;
    q.ExtraVar[4] = GAUnbegrenzt;
    return true;
}

std::vector<std::string> Querschnittsdateien(const std::string& ordner, bool mitRahmexBaustoffen)
{
    std::vector<std::string> namen;
    // With the error code a missing or unreadable folder gives an empty result instead of an
    // exception; an error on the way ends the search with the names found so far.
    std::error_code f;
    std::filesystem::directory_iterator it(ordner.empty() ? "." : ordner, f), ende;
    for (; !f && it != ende; it.increment(f)) {
        const std::string name = it->path().filename().string();
        const std::string g = Gross(name);
        if (g.size() < 4 || g.substr(g.size() - 4) != ".QSK") continue;
        // The material libraries share the extension of the section files and have to be left out
        // by name.
        if (g == "BAUSTOFFE.QSK" || g == "STANDARD-BAUSTOFFE.QSK") continue;
        if (!mitRahmexBaustoffen && g == "RAHMEX-BAUSTOFFE.QSK") continue;
        namen.push_back(name);
    }
    return namen;
}

std::vector<std::string> ImportiereDateiQuerschnitte()
{
    SystemGeaendert(SprachText("Sektra2-Querschnitt einlesen", "Open Sektra2-cross-section"));
    std::vector<std::string> beschaedigt;
    for (const std::string& datei : Querschnittsdateien(DatenVerzeichnis, false)) {
        // A file already in the list is skipped without being read. A newly added section stays in
        // the list even when its file is unreadable; it is just reported.
        if (!NeuerDateiQuerschnitt(datei) || Sektra2DateiLesbar(QuerschnittsdateiPfad(DatenVerzeichnis, datei)))
            continue;
        const std::string& name = QSListe[QSListe.Count() - 1].Name;
        beschaedigt.push_back(SprachText("Die Datei " + datei + " des Querschnitts " + name +
                                             " ist beschädigt oder stammt nicht von diesem Programm.",
                                         "The file " + datei + " of the section " + name +
                                             " is damaged or is not saved with Sektra2."));
    }
    return beschaedigt;
}

void MarkiereGeaendert()
{
    AenderungsStatus = platform::Aenderung::NachAenderung(AenderungsStatus);
    Fenster().SpeichernAktiv(true);
}

} // namespace rahmex
