/*
 * Turns a text into printed pages and shows them in the preview window. TextDrucken fills the page
 * frame from the program's globals, has the pages laid out, and passes them to the one preview
 * that PVWDruckFrm() creates on first use.
 */
#include "rahmex/output/gui/TextDrucken.h"

#include <QDate>

#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/QtSprache.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/GrafikDrucklayout.h"
#include "rahmex/shell/ShellZustand.h"
#include "tavolo/TextDruckseiten.h"
#include "tavolo/gui/BildAbspielen.h"
#include "tavolo/gui/TPVWDruckFrm.h"

namespace rahmex {

namespace {

std::unique_ptr<tavolo::TPVWDruckFrm> instanzextDrucken;

const char* const Webadresse = "www.rahmex.de";

// Cuts after the last slash or backslash: "bau/halle.dat" gives "halle.dat". A name without either
// is returned whole.
std::string DateiTeil(const std::string& pfad)
{
    const auto p = pfad.find_last_of("/\\");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

} // namespace

tavolo::TPVWDruckFrm& PVWDruckFrm()
{
    if (!instanzextDrucken) instanzextDrucken = std::make_unique<tavolo::TPVWDruckFrm>();
    return *instanzextDrucken;
}

void EntfernePVWDruckFrm() { instanzextDrucken.reset(); }

void TextDrucken(const std::string& titel, const std::string& text)
{
    tavolo::Seitenrahmen r;
    r.version = Versionszeile(ProgrammDatum);
    r.datum = platform::DatumText(QDate::currentDate(), SpracheEnglisch);
    r.webadresse = Webadresse;
    r.dateiName = SystemDateiName;
    r.englisch = SpracheEnglisch;
    r.textmass = tavolo::BildschirmTextmass();
    const auto seiten = tavolo::TextDruckseiten(titel, text, r);
    // No pages means no text to print; the user is told and the preview is not opened.
    if (seiten.empty()) {
        platform::ShowMessage(SprachText("Der Text ist leer, es wird nichts gedruckt.", "The text is empty, nothing is printed."));
        return;
    }
    // The list only borrows the pictures. They belong to seiten, which must outlive the call
    // below.
    std::vector<const platform::Picture*> liste;
    for (const auto& s : seiten) liste.push_back(s.get());
    PVWDruckFrm().PVW_ShowMetaFile(liste, SpracheEnglisch, "Rahmex: " + DateiTeil(SystemDateiName));
}

} // namespace rahmex
