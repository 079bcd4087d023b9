/*
 * Keeps a list of texts and one editor buffer in step. The shown entry lives in the editor fields,
 * and its copy in the list is out of date until TextEinlesen writes it back; TextAusgeben loads
 * the other way. A change of entry therefore stores first, then moves aktuellNr_, then loads. The
 * list belongs to the caller and is held by reference.
 */
#include "tavolo/TextListeZustand.h"

#include <algorithm>

#include "platform/core/AtomarSpeichern.h"
#include "tavolo/TextDatei.h"

namespace tavolo {

void TextListeZustand::ShowNewText(const std::string& titel, const std::string& s, const std::string& titelEnglisch)
{
    TTextString& t = liste_.Add();
    t.s = s;
    t.Titel = titel;
    t.TitelEnglisch = titelEnglisch;
    t.DateiName = "noname.txt";
    t.Gespeichert = 2;
    // Stores the entry shown so far, so it has to run before aktuellNr_ moves; with -1, when
    // nothing is shown, it does nothing.
    TextEinlesen(aktuellNr_);
    aktuellNr_ = liste_.Count() - 1;
    TextAusgeben(aktuellNr_);
}

void TextListeZustand::TextEinlesen(int nr)
{
    if (!liste_.Gueltig(nr)) return;
    liste_[nr].s = inhalt_;
    liste_[nr].Gespeichert = geaendertText_;
    liste_[nr].DateiName = dateiNameText_;
}

void TextListeZustand::TextAusgeben(int nr)
{
    if (!liste_.Gueltig(nr)) return;
    inhalt_ = liste_[nr].s;
    geaendertText_ = liste_[nr].Gespeichert;
    dateiNameText_ = liste_[nr].DateiName;
    caption_ = "Texteditor: " + TitelVon(nr);
}

void TextListeZustand::Sprache(bool englisch)
{
    englisch_ = englisch;
    if (liste_.Gueltig(aktuellNr_)) caption_ = "Texteditor: " + TitelVon(aktuellNr_);
}

const std::string& TextListeZustand::TitelVon(int nr) const
{
    const TTextString& t = liste_[nr];
    return englisch_ && !t.TitelEnglisch.empty() ? t.TitelEnglisch : t.Titel;
}

void TextListeZustand::Waehle(int nr)
{
    TextEinlesen(aktuellNr_);
    aktuellNr_ = nr;
    TextAusgeben(nr);
}

bool TextListeZustand::Loesche()
{
    if (liste_.Gueltig(aktuellNr_)) liste_.Delete(aktuellNr_);
    if (liste_.Count() == 0) {
        Schliesse();
        return false;
    }
    // The entry behind the removed one takes over its number. If the last of three was removed,
    // min(2, 1) shows entry 1.
    aktuellNr_ = std::min(aktuellNr_, liste_.Count() - 1);
    TextAusgeben(aktuellNr_);
    return true;
}

void TextListeZustand::Schliesse()
{
    liste_.Clear();
    inhalt_.clear();
    caption_ = "Texteditor";
    // Were the old number 0 kept, the next ShowNewText would write the emptied editor over the
    // entry it had just added.
    aktuellNr_ = -1;
    geaendertText_ = 2;
    dateiNameText_.clear();
}

void TextListeZustand::Geaendert()
{
    if (geaendertText_ % 2 == 0) ++geaendertText_;
}

void TextListeZustand::SetzeInhalt(const std::string& s)
{
    inhalt_ = s;
    Geaendert();
}

bool TextListeZustand::Oeffne(const std::string& pfad)
{
    std::string bytes;
    if (!platform::LiesDatei(pfad, bytes)) return false;
    TTextString& t = liste_.Add();
    t.DateiName = pfad;
    t.s = tavolo::TextDateiZuText(bytes);
    t.Gespeichert = 0;
    const auto trenner = pfad.find_last_of('/');
    t.Titel = trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
    Waehle(liste_.Count() - 1);
    return true;
}

bool TextListeZustand::SpeichereUnter(const std::string& pfad, std::string* fehler)
{
    if (pfad.empty()) return false;
    if (!platform::SpeichereAtomar(pfad, std::string_view(inhalt_), fehler)) return false;
    // Only the editor fields change here; the list entry receives them with the next TextEinlesen.
    dateiNameText_ = pfad;
    geaendertText_ = 0;
    return true;
}

bool TextListeZustand::HatUngespeicherteAenderungen() const
{
    if (aktuellNr_ >= 0 && geaendertText_ % 2 == 1) return true;
    // The shown entry is left out because its state in the list may be out of date; the editor's
    // state was tested above.
    for (int i = 0; i < liste_.Count(); ++i)
        if (i != aktuellNr_ && liste_[i].Gespeichert % 2 == 1) return true;
    return false;
}

std::vector<std::string> TextListeZustand::Titel() const
{
    std::vector<std::string> t;
    for (int i = 0; i < liste_.Count(); ++i) t.push_back(TitelVon(i));
    return t;
}

} // namespace tavolo
