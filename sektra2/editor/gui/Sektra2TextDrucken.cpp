/*
 * Turns a text into pages and hands them to the page preview window. TextDrucken looks up that
 * window first, fills a page frame from the program's globals and the info window, lets tavolo lay
 * out the pages and passes them on as plain pointers.
 */
#include "sektra2/editor/gui/Sektra2TextDrucken.h"

#include <QDate>
#include <QLabel>

#include <vector>

#include "platform/core/Dialoge.h"
#include "platform/qt/QtSprache.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TInfoFrm.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/TextDruckseiten.h"
#include "tavolo/gui/BildAbspielen.h"
#include "tavolo/gui/TPVWDruckFrm.h"

namespace sektra2 {

namespace {

// The download page on the page frame.
const char* const Webadresse = "www.rahmex.de";

std::string DateiTeil(const std::string& pfad)
{
    // Both separators count, so "a/b\c.txt" gives "c.txt"; a name without one comes back whole.
    const auto p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

} // namespace

tavolo::TPVWDruckFrm* PVWDruckFrm()
{
    const platform::Formular* f = Formulare().Suche("TPVWDruckFrm");
    // The cast yields nullptr when the form's window has another class, so callers need only one
    // null test.
    return f ? dynamic_cast<tavolo::TPVWDruckFrm*>(f->Fenster()) : nullptr;
}

void TextDrucken(const std::string& titel, const std::string& text)
{
    tavolo::TPVWDruckFrm* vorschau = PVWDruckFrm();
    if (!vorschau) return;
    tavolo::Seitenrahmen r;
    r.programm = "Sektra2";
    r.programmGroesse = 33;
    // Without the info window the frame's version keeps its initial value.
    if (TInfoFrm* info = InfoFrm())
        r.version = info->Label4->text().toStdString() + SprachText(" vom ", " from ") + info->LabelDatum->text().toStdString();
    r.datum = platform::DatumText(QDate::currentDate(), SpracheEnglisch);
    r.webadresse = Webadresse;
    r.dateiName = QuerschnittDateiName;
    r.rechterTitel = Systemtitel;
    r.englisch = SpracheEnglisch;
    r.textmass = tavolo::BildschirmTextmass();
    const auto seiten = tavolo::TextDruckseiten(titel, text, r, tavolo::BibliothekTextBereich(text));
    if (seiten.empty()) {
        platform::ShowMessage(SprachText("Der Text ist leer, es wird nichts gedruckt.", "The text is empty, nothing is printed."));
        return;
    }
    std::vector<const platform::Picture*> liste;
    // These pointers borrow the pages that seiten holds, so seiten has to outlive the preview
    // call.
    for (const auto& s : seiten) liste.push_back(s.get());
    vorschau->PVW_ShowMetaFile(liste, SpracheEnglisch, "Sektra2: " + DateiTeil(QuerschnittDateiName));
}

} // namespace sektra2
