/*
 * Connects the section windows with their entries in the form register and frees them again. An
 * entry is looked up by name; if it is found, it receives the window's address and a callback for
 * changing the language, otherwise that window is skipped. Because the entries hold addresses,
 * they must be gone before EntferneQuerschnittsfenster runs.
 */
#include "rahmex/sections/gui/Querschnittsfenster.h"

#include "platform/qt/FormRegister.h"
#include "rahmex/sections/gui/TGrenzdehnung.h"
#include "rahmex/sections/gui/TProfileFrm.h"
#include "rahmex/sections/gui/TQuerschnittAnderung.h"
#include "rahmex/sections/gui/TQuerschnittFrm.h"
#include "rahmex/sections/gui/TQuerschnittsListe.h"
#include "rahmex/sections/gui/TQuerschnittsformen.h"

namespace rahmex {

void ErzeugeQuerschnittsfenster(platform::FormRegister& formulare)
{
    // QuerschnittFrm() is called only if the entry exists, and the same holds for the blocks
    // below.
    if (platform::Formular* f = formulare.Suche("TQuerschnittFrm")) {
        f->SetzeFenster(&QuerschnittFrm(), false);
        // The callback captures nothing and asks the accessor for the window at each call.
        f->Sprache = [] { QuerschnittFrm().WechselSprache(); };
    }
    if (platform::Formular* f = formulare.Suche("TGrenzdehnung")) {
        f->SetzeFenster(&Grenzdehnung(), false);
        f->Sprache = [] { Grenzdehnung().WechselSprache(); };
    }
    if (platform::Formular* f = formulare.Suche("TProfileFrm")) {
        f->SetzeFenster(&ProfileFrm(), false);
        f->Sprache = [] { ProfileFrm().WechselSprache(); };
    }
    if (platform::Formular* f = formulare.Suche("TQuerschnittAnderung")) {
        f->SetzeFenster(&QuerschnittAnderung(), false);
        f->Sprache = [] { QuerschnittAnderung().WechseSprache(); };
    }
    if (platform::Formular* f = formulare.Suche("TQuerschnittsListe")) {
        f->SetzeFenster(&QuerschnittsListe(), false);
        f->Sprache = [] { QuerschnittsListe().WechselSprache(); };
    }
    // The stiffness input aid: created with the others, shown by no command.
    if (platform::Formular* f = formulare.Suche("TQuerschnittsformen")) {
        f->SetzeFenster(&Querschnittsformen(), false);
        f->Sprache = [] { Querschnittsformen().WechselSprache(); };
    }
}

void EntferneQuerschnittsfenster()
{
    // This reverses the order of registration, except that QuerschnittFrm goes before
    // Grenzdehnung.
    EntferneQuerschnittsformen();
    EntferneQuerschnittsListe();
    EntferneQuerschnittAnderung();
    EntferneProfileFrm();
    EntferneQuerschnittFrm();
    EntferneGrenzdehnung();
}

} // namespace rahmex
