/*
 * Wires the commands of menus, tool bar and popup menu, decides when they are enabled, and carries
 * out many of them. An action is enabled when its rule in regeln_ is true and its target in ziele_
 * is available; Freigabe joins the two, and AktualisiereBefehle repeats this for the wired
 * commands when targets have changed. Window commands go through ZeigeFenster. Tool commands set
 * Bearbeitungsmodus and the cursor and leave the work to the mouse handlers of the drawing area.
 * Pressing a button by code does not run its command, so the methods set mode and button
 * separately.
 */
#include "rahmex/shell/gui/GraphEingabe.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QMenu>
#include <QToolBar>

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/CursorTabelle.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/model/VereinigeKnoten.h"
#include "rahmex/shell/Ansichtsbefehle.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Befehlsfreigabe.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/MiniCADFenster.h"
#include "rahmex/shell/SektraEditor.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Stabbefehle.h"

// The commands of the main window's menus, tool bar and popup menu, and their enabled state.
namespace rahmex {

namespace {

// Whether a window is modal belongs to the command and not to the window: TGrafErgFrm opens
// modeless from mn_ErgGrafEinzel but modal from PM_StabErg.
struct TFensterBefehl {
    const char* name;
    const char* fenster;
    bool modal;
};

// Commands that only show a window of the program.
constexpr TFensterBefehl fensterBefehle[] = {
    {"BtnDruck", "TDrucken1", false},
    {"mn_GraphikDrucken", "TDrucken1", false},
    {"MiniCAD1", "TBeschriftungFrm", false},
    {"BtnPunkt", "TNeuKnoten", true},
    {"mn_Knoten", "TNeuKnoten", true},
    {"BtnStabzug", "TNeuStab", true},
    {"mn_Stabzug", "TNeuStab", true},
    {"BtnKnotenlast", "TNeuKnotenlastFrm", true},
    {"mn_Knotenlast", "TNeuKnotenlastFrm", true},
    {"BtnBelastung", "TNeuBelastung", true},
    {"mn_Einzellast", "TNeuBelastung", true},
    {"BtnLinienlast", "TNeuLinienlast", true},
    {"mn_Linienlast", "TNeuLinienlast", true},
    {"BtnFeder", "TNeuFeder", true},
    {"mn_FederAufStab", "TNeuFeder", true},
    {"ImportiereDatensatz1", "TFrmImport", true},
    {"Selektieren1", "TFrmSelect", false},
    {"ParabelErzeugen", "TParabel", true},
    {"mn_AssistentLinienlasten", "TErddruckFrm", true},
    {"mn_AssistentEigengewicht", "TEigengewichtFrm", true},
    {"mn_AssistentErddruck", "TErddruckAssistentFrm", true},
    {"mn_LFKombi", "TLFKombiFrm", true},
    {"mn_Baustoffe", "TAuswahlMat", true},
    {"mn_Querschnitte", "TQuerschnittsListe", true},
    {"mn_NichtlineareFedern", "TFederFrm", true},
    {"mn_Parameter", "TBerechnungskriterien", true},
    {"Laststufen1", "TLastInkrementFrm", true},
    {"mn_Systeminfo", "TSystemInfo", true},
    {"mn_AnzeigeLF", "TLastfallFrm", false},
    {"Einstellungen1", "TAnsicht", true},
    {"Ansicht1", "TAnsicht", true},
    {"mn_ErgNum", "TNumErg", true},
    {"mn_ErgGrafEinzel", "TGrafErgFrm", false},
    {"mn_ErgGrafGesamt", "TErgGlobalFrm", false},
    {"mn_Info", "TInfoFrm", true},
    {"PM_StabErg", "TGrafErgFrm", true},
    {"PM_CopyLoad", "TFrmKopiereLast", true},
};

} // namespace

// Runs once, after the controls are built. Rules that should differ from "allowed" must be in
// regeln_ before the matching Verbinde or VerbindeFenster call, which otherwise takes true.
void TGraphEingabe::VerbindeBefehle()
{
    using G = TGraphEingabe;
    Verbinde("BtnNeu", &G::mn_NeuClick);
    Verbinde("mn_Neu", &G::mn_NeuClick);
    Verbinde("BtnOpen", &G::OeffnenClick);
    Verbinde("Oeffnen", &G::OeffnenClick);
    Verbinde("BtnSave", &G::SpeichernClick);
    Verbinde("Speichern", &G::SpeichernClick);
    Verbinde("SpeichernAls", &G::SpeichernAlsClick);
    Verbinde("mn_Ende", &G::mn_EndeClick);
    Verbinde("BtnSelect", &G::BtnSelectClick);
    Verbinde("BtnZoomAll", &G::BtnZoomAllClick);
    Verbinde("BtnZoomIn", &G::BtnZoomInClick);
    Verbinde("BtnZoomOut", &G::BtnZoomOutClick);
    Verbinde("BtnRueckgaengig", &G::BtnRueckgaengigClick);
    Verbinde("BtnWiederherstellen", &G::BtnWiederherstellenClick);
    Verbinde("BackupDateiffnen1", &G::BackupDateiffnen1Click);
    Verbinde("Hilfethemen1", &G::Hilfethemen1Click);
    Verbinde("BtnSprache", &G::BtnSpracheClick);
    // The calculation needs its progress window; deleting results is on only while there are any.
    Verbinde("BerechnungKMatrix1", &G::BerechnungKMatrix1Click, Ziel::Fenster, "TFrmFortschritt");
    // Copies the present state of the flag. When results appear or vanish later, Freigabe has to
    // be called with the new value.
    regeln_["mn_DelErgebnis"] = ErgebnisseVorhanden;
    Verbinde("mn_DelErgebnis", &G::mn_DelErgebnisClick);
    Verbinde("LadenSpeichernlschen1", &G::LadenSpeichernlschen1Click);
    regeln_["mn_LastWegDiag"] = ErgebnisseVorhanden;
    Verbinde("mn_LastWegDiag", &G::mn_LastWegDiagClick, Ziel::Fenster, "TLastWegDiagramm");
    Verbinde("mn_Eingabedaten", &G::mn_EingabedatenClick);

    // Tools that the mouse handlers of the drawing area carry on.
    Verbinde("BtnZoom", &G::BtnZoomClick, Ziel::Maus);
    // Ziel::Maus keeps these tools disabled until the drawing area has a mouse handler, since
    // without one the mode would have no effect.
    Verbinde("BtnZoomMove", &G::BtnZoomMoveClick, Ziel::Maus);
    Verbinde("BtnScreenshot", &G::BtnScreenshotClick, Ziel::Maus);
    Verbinde("Abstand1", &G::Abstand1Click, Ziel::Maus);
    Verbinde("Winkel1", &G::Winkel1Click, Ziel::Maus);
    Verbinde("BtnSchieben", &G::BtnSchiebenClick, Ziel::Maus);
    Verbinde("BtnSpiegeln", &G::BtnSpiegelnClick, Ziel::Maus);
    Verbinde("BtnRotate", &G::BtnRotateClick, Ziel::Maus);

    // Commands with a window of their own.
    Verbinde("mn_Schieben", &G::mn_SchiebenClick, Ziel::Fenster, "TSchieben");
    Verbinde("PM_Schieben", &G::PM_SchiebenClick, Ziel::Fenster, "TSchieben");
    Verbinde("mn_Spiegeln", &G::mn_SpiegelnClick, Ziel::Fenster, "TSpiegeln");
    Verbinde("PM_Spiegeln", &G::mn_SpiegelnClick, Ziel::Fenster, "TSpiegeln");
    Verbinde("mn_Rotate", &G::mn_RotateClick, Ziel::Fenster, "TRotieren");
    Verbinde("PM_Rotate", &G::mn_RotateClick, Ziel::Fenster, "TRotieren");
    Verbinde("BtnBeschriftung", &G::BtnBeschriftungClick, Ziel::Fenster, "TBeschriftungFrm");
    Verbinde("ImportDXF1", &G::ImportDXF1Click, Ziel::Fenster, "TImportDXF");
    // Commands on the selection, enabled as it says (AktualisiereAuswahlMenues).
    for (const char* n : {"pm_Schnittpunkt", "PM_FlipStab", "PM_InsKnoten", "mn_Eigen", "PM_Eigen", "BtnEigen",
                          "mn_Delete", "PM_Delete"})
        regeln_[n] = false;
    // The false rules entered above keep these commands disabled until AuswahlMenues has judged
    // the selection.
    Verbinde("pm_Schnittpunkt", &G::pm_SchnittpunktClick);
    Verbinde("PM_FlipStab", &G::PM_FlipStabClick);
    Verbinde("PM_InsKnoten", &G::PM_InsKnotenClick);
    for (const char* n : {"mn_Eigen", "PM_Eigen", "BtnEigen"}) Verbinde(n, &G::mn_EigenClick);
    for (const char* n : {"mn_Delete", "PM_Delete"}) Verbinde(n, &G::mn_DeleteClick);
    Verbinde("Sektra2starten1", &G::Sektra2starten1Click, Ziel::Sektra);
    Verbinde("BtnSektra2", &G::Sektra2starten1Click, Ziel::Sektra);
    // Set before the loop below, because VerbindeFenster reads the rules as it wires these three.
    for (const char* n : {"mn_ErgNum", "mn_ErgGrafEinzel", "mn_ErgGrafGesamt"}) regeln_[n] = ErgebnisseVorhanden;
    for (const TFensterBefehl& b : fensterBefehle) VerbindeFenster(b.name, b.fenster, b.modal);

    // A double click on the move, mirror and rotate buttons runs the menu command.
    for (const char* n : {"BtnSchieben", "BtnSpiegeln", "BtnRotate"})
        if (QWidget* w = leiste_->widgetForAction(Aktion(n))) w->installEventFilter(this);
    // The tool pressed before the Mini-CAD button, which is released again after showing its window.
    for (QAction* a : gruppe1_->actions())
        connect(a, &QAction::toggled, this, [this, a](bool an) {
            // Reacts to toggled, so tools pressed by Druecke count as well as clicks. Releases are
            // ignored, and so is the Mini-CAD button itself, or BtnBeschriftungClick would return
            // to the button it wants to leave.
            if (an && a != Aktion("BtnBeschriftung")) letzterKnopf_ = a;
        });
}

// --- Enabled state --------------------------------------------------------------------------

bool TGraphEingabe::FensterGebaut(const std::string& name) const
{
    // An unknown name and a window not yet built give the same answer, false.
    const platform::Formular* f = Formulare().Suche(name);
    return f && f->Gebaut();
}

bool TGraphEingabe::Verfuegbar(const std::string& name) const
{
    // A command that was not wired has no entry here and so stays disabled, whatever its rule
    // says.
    const auto i = ziele_.find(name);
    if (i == ziele_.end()) return false;
    switch (i->second.art) {
    case Ziel::Immer: return true;
    case Ziel::Fenster: return FensterGebaut(i->second.fenster);
    case Ziel::Maus: return static_cast<bool>(Paint->OnMouseDown);
    case Ziel::Sektra: return static_cast<bool>(SektraMODAL());
    }
    return false;
}

void TGraphEingabe::Freigabe(const std::string& name, bool an)
{
    // The rule is remembered even if the target is missing. With mn_LastWegDiag set to true before
    // TLastWegDiagramm is built, the action stays disabled, and a later AktualisiereBefehle
    // enables it without a new decision.
    regeln_[name] = an;
    if (QAction* a = Aktion(name)) a->setEnabled(an && Verfuegbar(name));
    // A submenu is enabled while one of its entries is.
    if (QMenu* export1 = Menue("Export1")) {
        // Worked out again on each call, as the action just changed may be one of the submenu's
        // entries.
        bool eines = false;
        for (const QAction* a : export1->actions()) eines = eines || a->isEnabled();
        export1->menuAction()->setEnabled(eines);
    }
}

void TGraphEingabe::AktualisiereBefehle()
{
    // Freigabe writes to regeln_ but not to ziele_, so the map can be walked while it is called.
    for (const auto& [name, ziel] : ziele_) Freigabe(name, regeln_.count(name) ? regeln_[name] : true);
}

int TGraphEingabe::AuswahlMenues()
{
    // The decision is made by AuswahlFreigabe; this method applies it to the actions by name and
    // hands its result number on to the caller.
    const TAuswahlFreigabe f = AuswahlFreigabe();
    for (const TFreigabe& b : f.befehle) Freigabe(b.name, b.an);
    // Replaces the caption given by SetzeTexte, so after a change of language this method has to
    // run again.
    Aktion("PM_StabErg")->setText(QString::fromStdString(f.stabErgebnisTitel));
    if (TMiniCADFenster* m = MiniCADFenster()) {
        // The order buttons are switched on whenever annotations are selected, but switched off
        // only while MiniCADOffen is set; otherwise they keep their state.
        if (f.annotationen)
            m->ReihenfolgeKnoepfe(true);
        else if (MiniCADOffen)
            m->ReihenfolgeKnoepfe(false);
    }
    return f.ergebnis;
}

void TGraphEingabe::AktualisiereAuswahlMenues() { AuswahlMenues(); }

void TGraphEingabe::Eingabe1Click()
{
    // Runs just before the menu opens, so its entries match the model at that moment.
    for (const TFreigabe& b : EingabeMenueFreigabe()) Freigabe(b.name, b.an);
}

// --- Windows ----------------------------------------------------------------------------------

void TGraphEingabe::ZeigeFenster(const std::string& name, bool modal)
{
    // Returns without a message if the window is missing. Callers get no result and cannot tell.
    platform::Formular* f = Formulare().Suche(name);
    if (!f || !f->Gebaut()) return;
    // Placed before it is shown, because exec below does not return until the dialog closes.
    if (name == "TLastInkrementFrm")
        platform::PlatziereFenster(*f->Fenster(), Arbeitsecke(*this));
    // Only a QDialog can be run modally. Another kind of window is shown modeless even with modal
    // true, and the caller then carries on at once.
    auto* dialog = qobject_cast<QDialog*>(f->Fenster());
    if (modal && dialog)
        dialog->exec();
    else
        f->Zeige();
}

// Emits toggled but not triggered: the group releases the other tool and letzterKnopf_ is updated,
// while the button's own command does not run.
void TGraphEingabe::Druecke(const std::string& knopf) { Aktion(knopf)->setChecked(true); }

void TGraphEingabe::BtnBeschriftungClick()
{
    // Shown modeless, so the call returns at once and the former tool is pressed again while the
    // window is still open. BtnSelect stands in if no tool was recorded.
    ZeigeFenster("TBeschriftungFrm", false);
    (letzterKnopf_ ? letzterKnopf_ : Aktion("BtnSelect"))->setChecked(true);
}

void TGraphEingabe::mn_SchiebenClick()
{
    Druecke("BtnSchieben");
    // The enabled state of the mirror button chooses the way of moving: enabled opens the window,
    // disabled starts dragging with the mouse. A changed rule for BtnSpiegeln therefore also
    // changes the move commands.
    if (Aktion("BtnSpiegeln")->isEnabled()) {
        // Set before the window opens, so that no earlier mouse tool is still active once it
        // closes.
        Bearbeitungsmodus = Modus::Auswahl;
        ZeigeFenster("TSchieben", true);
    } else {
        Bearbeitungsmodus = Modus::Ziehen;
        SetzePaintCursor(31);
    }
}

void TGraphEingabe::PM_SchiebenClick()
{
    // Unlike mn_SchiebenClick, this leaves the mode as it is when the window opens. Otherwise
    // BtnSchiebenClick makes the same test again and ends in Modus::Ziehen with cursor 31.
    Druecke("BtnSchieben");
    if (Aktion("BtnSpiegeln")->isEnabled())
        ZeigeFenster("TSchieben", true);
    else
        BtnSchiebenClick();
}

void TGraphEingabe::mn_SpiegelnClick()
{
    // Shows the button as pressed without entering Modus::Spiegeln; the window takes the place of
    // the mouse tool.
    Druecke("BtnSpiegeln");
    ZeigeFenster("TSpiegeln", true);
}

void TGraphEingabe::mn_RotateClick()
{
    Druecke("BtnRotate");
    ZeigeFenster("TRotieren", true);
}

void TGraphEingabe::ImportDXF1Click()
{
    // Imported lines become beams, which need a cross section, so the import is refused while the
    // list is empty.
    if (QSListe.Leer()) {
        platform::MessageDlg(SprachText("Bitte definieren Sie zuerst einen Querschnitt für das Erstellen von Stäben!",
                                        "Please define a cross section for creating beams first!"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    ZeigeFenster("TImportDXF", true);
    // Relies on the window being modal: the nodes are joined and the view fitted after it has
    // closed. Both also happen if it was cancelled, as ZeigeFenster reports no result.
    VereinigeKnoten();
    BtnZoomAllClick();
}

void TGraphEingabe::pm_SchnittpunktClick() { SchnittpunktAusgewaehlterStaebe(); }

void TGraphEingabe::Sektra2starten1Click()
{
    // The first call fetches the editor's entry function, which may be empty; the second pair of
    // brackets below runs it.
    if (!SektraMODAL()) return;
    // The main window and its results window stay as they are behind the modal editor: a main
    // window minimised meanwhile would come back unmaximised under an X window manager (Qt
    // hands the window system only the minimised state, which drops the maximised one).
    SektraMODAL()();
}

void TGraphEingabe::BackupDateiffnen1Click() { OeffneSicherheitskopie(); }

void TGraphEingabe::Hilfethemen1Click()
{
    // The file name is appended without a separator, so the folder must end in one.
    const std::string datei = platform::ProgrammOrdner() + "Anleitung_Rahmex.pdf";
    // Tested from left to right: the file exists, an opener is set, and the opener reports
    // success. If one of them fails, the same message follows.
    if (platform::DateiExistiert(datei) && OeffneDokument && OeffneDokument(datei)) return;
    platform::MessageDlg(SprachText("Die Anleitung \"" + datei + "\" kann nicht geöffnet werden.",
                                    "The manual \"" + datei + "\" cannot be opened."),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
}

// --- Tools ------------------------------------------------------------------------------------

void TGraphEingabe::MerkeModus()
{
    // Must run before the new mode and cursor are set, or it would store the new tool instead of
    // the one to remember.
    VorigerModus = Bearbeitungsmodus;
    VorigerCursor = PaintCursor();
}

void TGraphEingabe::BtnZoomClick()
{
    // At the largest zoom the tool is not started: the button goes back to BtnSelect and the mode
    // stays unchanged.
    if (MaximalerZoomY(Ausschnitt)) {
        MeldeMaximalenZoom();
        Druecke("BtnSelect");
        return;
    }
    // Panning has already stored the mode before it. Going from Modus::Abstand to panning and then
    // to the zoom window keeps Abstand and cursor 32 as the remembered pair, not the pan tool.
    if (Bearbeitungsmodus != Modus::BildSchieben) MerkeModus();
    AusschnittFest = 1;
    Bearbeitungsmodus = Modus::Zoomfenster;
    SetzePaintCursor(21);
}

void TGraphEingabe::BtnZoomMoveClick()
{
    // A second press ends panning. It goes to Modus::Auswahl with cursor 0 and not to the
    // remembered mode.
    if (Bearbeitungsmodus == Modus::BildSchieben) {
        Aktion("BtnZoomMove")->setChecked(false);
        Druecke("BtnSelect");
        Bearbeitungsmodus = Modus::Auswahl;
        SetzePaintCursor(0);
        return;
    }
    // The counterpart of the test in BtnZoomClick: coming from the zoom window, the mode stored
    // there is kept.
    if (Bearbeitungsmodus != Modus::Zoomfenster) MerkeModus();
    Bearbeitungsmodus = Modus::BildSchieben;
    SetzePaintCursor(platform::crHandPoint);
    ZeichnePanBild();
}

void TGraphEingabe::BtnScreenshotClick()
{
    if (Bearbeitungsmodus != Modus::BildSchieben) MerkeModus();
    AusschnittFest = 1;
    Bearbeitungsmodus = Modus::Screenshot;
    SetzePaintCursor(41);
    // Pixels of the drawing area count from 0, so -1 marks that there is no last position yet and
    // clears one left from an earlier use.
    LetztPixX = -1;
    LetztPixY = -1;
}

void TGraphEingabe::Abstand1Click()
{
    // A menu command without a tool button: the pressed button stays as it was, although the mode
    // has changed.
    Bearbeitungsmodus = Modus::Abstand;
    SetzePaintCursor(32);
}

void TGraphEingabe::Winkel1Click()
{
    Bearbeitungsmodus = Modus::Winkel;
    // Starts again at 1, so an angle measurement left unfinished is not continued.
    MessKnotenNr = 1;
    SetzePaintCursor(33);
}

void TGraphEingabe::BtnSchiebenClick()
{
    // Same test as in mn_SchiebenClick. The cursor is 31 in both modes, so it does not show which
    // one is active.
    Bearbeitungsmodus = Aktion("BtnSpiegeln")->isEnabled() ? Modus::Schieben : Modus::Ziehen;
    SetzePaintCursor(31);
}

void TGraphEingabe::BtnSpiegelnClick()
{
    // Sets the mode for the mouse; the window for mirroring is reached by the menu command or a
    // double click on the button.
    Bearbeitungsmodus = Modus::Spiegeln;
    SetzePaintCursor(22);
}

void TGraphEingabe::BtnRotateClick()
{
    Bearbeitungsmodus = Modus::Rotieren;
    SetzePaintCursor(25);
}

} // namespace rahmex
