/*
 * Turns user commands into a tool, a cursor, a set of working copies or a dialog. The commands
 * share the global selection SelPunkte: PolygonpunkteAuswaehlen enlarges it by the points of
 * marked polygons, and what follows depends on whether it is then empty. SelPunkteAlt holds the
 * selection from before the enlargement, which the properties commands put back. Window effects go
 * through the hooks in MausHaken and through ZeigeDialogModal, so the code here touches no window
 * itself.
 */
#include "sektra2/editor/Werkzeugbefehle.h"

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Befehle.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2 {

namespace {

namespace W = Werkzeuge;

void SetzeCursor(int n)
{
    // Calling an empty std::function throws, so a hook that is not set is skipped.
    if (MausHaken.Cursor) MausHaken.Cursor(n);
}

void Knopf(int werkzeug)
{
    if (MausHaken.WerkzeugKnopf) MausHaken.WerkzeugKnopf(werkzeug);
}

int CursorVon(int werkzeug)
{
    switch (werkzeug) {
    case W::Spiegeln: return Cursor::Spiegeln;
    case W::Drehen: return Cursor::RotMitt;
    default: return Cursor::Schieben;
    }
}

const char* DialogVon(int werkzeug)
{
    switch (werkzeug) {
    case W::Spiegeln: return "TSpiegeln";
    case W::Drehen: return "TRotieren";
    default: return "TSchieben";
    }
}

bool PolygonMarkiert()
{
    for (const auto& g : GruppenListe)
        if (g->QueMark) return true;
    return false;
}

} // namespace

void StarteTransformation(int werkzeug)
{
    PolygonpunkteAuswaehlen();
    SetzeWerkzeug(werkzeug);
    // The count has to be read after the enlargement, or the points added from marked polygons
    // would get no working copy.
    ErzeugeHilfspunkte(static_cast<int>(SelPunkte.size()));
    SetzeCursor(CursorVon(werkzeug));
}

void StarteEinzelnSchieben()
{
    PolygonpunkteAuswaehlen();
    SetzeWerkzeug(W::PunkteSchieben);
    SetzeCursor(Cursor::Schieben);
}

void KontextSchieben()
{
    Knopf(W::Schieben);
    PolygonpunkteAuswaehlen();
    if (SelPunkte.empty()) {
        SetzeWerkzeug(W::PunkteSchieben);
    } else {
        SetzeWerkzeug(W::Schieben);
        ErzeugeHilfspunkte(static_cast<int>(SelPunkte.size()));
    }
    SetzeCursor(Cursor::Schieben);
}

void MenueTransformation(int werkzeug)
{
    Knopf(werkzeug);
    PolygonpunkteAuswaehlen();
    if (werkzeug == W::Schieben && SelPunkte.empty()) {
        SetzeWerkzeug(W::PunkteSchieben);
        SetzeCursor(Cursor::Schieben);
        return;
    }
    // Mirror and rotate get here even with an empty selection, and then ask for zero working
    // copies before their dialog is shown; only the move has the fallback above.
    ErzeugeHilfspunkte(static_cast<int>(SelPunkte.size()));
    ZeigeDialogModal(DialogVon(werkzeug));
}

void Eigenschaften(bool nachErweiterung)
{
    // Without an enlargement just before, SelPunkteAlt may be from an older one.
    if (nachErweiterung) SelPunkte = SelPunkteAlt;
    else SelPunkteAlt = SelPunkte;
    SetzeWerkzeug(W::Auswahl);
    if (PolygonMarkiert()) ZeigeDialogModal("TQueEigen");
    // Tested on the selection as put back: with a marked polygon of four corners and no single
    // point selected, the enlarged selection held four points but this one is empty, so only the
    // polygon dialog is shown.
    if (!SelPunkte.empty()) ZeigeDialogModal("TKnKoord");
}

void DoppelklickZeichenflaeche()
{
    PolygonpunkteAuswaehlen();
    if (!SelPunkte.empty()) {
        Eigenschaften(true);
        NachDoppelklick = true;
    }
    // Needed on both paths: it undoes the enlargement when no dialog was due, and drops changes
    // made to SelPunkte during the dialogs.
    SelPunkte = SelPunkteAlt;
}

void TransformationsdialogBeiAuswahl(int werkzeug)
{
    if (!SelPunkte.empty()) ZeigeDialogModal(DialogVon(werkzeug));
}

void ImportiereDXF()
{
    if (BaustoffListe.Leer()) {
        platform::MessageDlg(SprachText("Bitte definieren Sie zuerst ein Material zum Erstellen von Polygonen!",
                                        "Please create a material for definition of polygons first!"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    ZeigeDialogModal("TImportDXF");
}

int HilfeKontextFuerWerkzeug(int werkzeug, int bisher)
{
    // A tool's second step has the help of its first.
    switch (werkzeug >= W::ZweiterSchritt ? werkzeug - W::ZweiterSchritt : werkzeug) {
    case W::Auswahl: return 1;
    case W::ZoomFenster:
    case W::AnsichtSchieben: return 42;
    case W::Schieben:
    case W::Spiegeln:
    case W::Drehen:
    case W::PunkteSchieben:
    // The switch compares reduced numbers, so this label is reduced by the same amount.
    case W::Bezugspunkt - W::ZweiterSchritt: return 43;
    case W::NeuesPolygon:
    case W::Kreis:
    case W::Rechteck: return 24;
    case W::NeuerPunkt: return 23;
    case W::Abstand:
    case W::Winkel: return 60;
    default: return bisher;
    }
}

bool OeffneHilfe(const std::function<bool(const std::string& datei)>& oeffne)
{
    const std::string datei = HilfeDatei();
    // The order matters: the opener is called only for an existing file and a set callback, and
    // its own false also leads to the message.
    if (platform::DateiExistiert(datei) && oeffne && oeffne(datei)) return true;
    platform::MessageDlg(SprachText("Die Anleitung \"" + datei + "\" kann nicht geöffnet werden.",
                                    "The manual \"" + datei + "\" cannot be opened."),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

} // namespace sektra2
