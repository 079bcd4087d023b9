/*
 * Turns keys, wheel steps and double clicks into commands of the main window. Tastenvorschau sorts
 * the events: wheel steps go to FormMouseWheel, keys go to the text box while it has the focus and
 * otherwise through Tastendruck to FormKeyDown, where Tastenbefehl picks the command by key and
 * current mode. Commands that change the view work on the shared Ausschnitt and then draw again.
 * ZeichnePanBild shifts the same Ausschnitt for a moment to fill PB2, and must leave it as it was.
 */
#include "rahmex/shell/gui/GraphEingabe.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>

#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/Ansichtsbefehle.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/MiniCADFenster.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Ansichtswerkzeuge.h"
#include "rahmex/shell/Tastenbefehle.h"
#include "rahmex/shell/ZeichneSystem.h"

// Keys, mouse wheel and double clicks of the main window, the text box of the Mini-CAD text
// tool, and the snapshot of the pan tool.
namespace rahmex {

namespace {

TTaste Taste(int key)
{
    switch (key) {
    case Qt::Key_Escape: return TTaste::Escape;
    case Qt::Key_Left: return TTaste::Links;
    case Qt::Key_Right: return TTaste::Rechts;
    case Qt::Key_Up: return TTaste::Hoch;
    case Qt::Key_Down: return TTaste::Runter;
    case Qt::Key_Delete: return TTaste::Entfernen;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TTaste::Eingabe;
    case Qt::Key_F12: return TTaste::F12;
    case Qt::Key_Asterisk: return TTaste::Stern;
    case Qt::Key_Plus: return TTaste::Plus;
    case Qt::Key_Minus: return TTaste::Minus;
    case Qt::Key_Slash: return TTaste::Schraegstrich;
    case Qt::Key_F: return TTaste::F;
    case Qt::Key_N: return TTaste::N;
    case Qt::Key_O: return TTaste::O;
    case Qt::Key_S: return TTaste::S;
    default: return TTaste::Sonstige;
    }
}

// Taste merges Return and the keypad's Enter into one value; the keypad flag is passed on
// separately, so the two can still be told apart.
TTastendruck Tastendruck(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers();
    return {Taste(e.key()), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier),
            m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::KeypadModifier)};
}

bool IstEingabe(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

// Returns true when the event has been used up here, false when it should take its normal way.
bool TGraphEingabe::Tastenvorschau(QObject* o, QEvent* e)
{
    const QEvent::Type art = e->type();
    if (art == QEvent::MouseButtonDblClick && o->isWidgetType() && leiste_ && leiste_->isAncestorOf(static_cast<QWidget*>(o))) {
        for (const char* n : {"Schieben", "Spiegeln", "Rotate"}) {
            // The button is found through its action: a double click on the widget of BtnRotate
            // triggers mn_Rotate. Other widgets of the tool bar fall through to false.
            if (leiste_->widgetForAction(Aktion(std::string("Btn") + n)) != o) continue;
            Aktion(std::string("mn_") + n)->trigger();
            return true;
        }
        return false;
    }
    if (art != QEvent::KeyPress && art != QEvent::Wheel) return false;
    // Keys and wheel steps in other windows, dialogs included, are left to them.
    if (!o->isWidgetType() || static_cast<QWidget*>(o)->window() != this) return false;

    if (art == QEvent::Wheel) {
        const auto* rad = static_cast<QWheelEvent*>(e);
        // The horizontal angle counts only when the vertical one is 0, as with a wheel tilted
        // sideways.
        const int delta = rad->angleDelta().y() != 0 ? rad->angleDelta().y() : rad->angleDelta().x();
        FormMouseWheel(rad->globalPosition().toPoint(), delta > 0);
        return true;
    }
    const auto* taste = static_cast<QKeyEvent*>(e);
    // Must come before FormKeyDown, or letters and Delete typed into the text would act as
    // commands on the model.
    if (EditBeschriftung->hasFocus()) {
        // The text box keeps its keys; Esc and Enter end the text.
        if (o != EditBeschriftung) return false;
        if (taste->key() == Qt::Key_Escape || IstEingabe(taste->key())) {
            EditBeschriftungTaste(taste->key() != Qt::Key_Escape);
            return true;
        }
        return false;
    }
    return FormKeyDown(Tastendruck(*taste));
}

bool TGraphEingabe::FormKeyDown(const TTastendruck& t)
{
    // Set before the lookup, so the flag is also kept when the key gives no command and the method
    // returns false.
    if (NurStrg(t)) StrgGedrueckt = true;
    switch (Tastenbefehl(t, Bearbeitungsmodus)) {
    case TTastenbefehl::Keiner: return false;
    case TTastenbefehl::Screenshot:
        if (Aktion("BtnScreenshot")->isEnabled()) {
            Druecke("BtnScreenshot");
            BtnScreenshotClick();
        }
        break;
    case TTastenbefehl::Neu: Aktion("mn_Neu")->trigger(); break;
    case TTastenbefehl::Oeffnen: Aktion("Oeffnen")->trigger(); break;
    case TTastenbefehl::Speichern: Aktion("Speichern")->trigger(); break;
    case TTastenbefehl::Abbrechen: Abbrechen(); break;
    case TTastenbefehl::Links: PfeilTaste(-1, 0); break;
    case TTastenbefehl::Rechts: PfeilTaste(1, 0); break;
    case TTastenbefehl::Hoch: PfeilTaste(0, 1); break;
    case TTastenbefehl::Runter: PfeilTaste(0, -1); break;
    case TTastenbefehl::Loeschen: Aktion("mn_Delete")->trigger(); break;
    case TTastenbefehl::ZoomAlles: BtnZoomAllClick(); break;
    case TTastenbefehl::ZoomEin: BtnZoomInClick(); break;
    case TTastenbefehl::ZoomAus: BtnZoomOutClick(); break;
    case TTastenbefehl::NeuZeichnen: NeuZeichnen(); break;
    case TTastenbefehl::MiniCAD: Aktion("MiniCAD1")->trigger(); break;
    case TTastenbefehl::Eigenschaften: Aktion("mn_Eigen")->trigger(); break;
    case TTastenbefehl::PolygonSchliessen:
        if (TMiniCADFenster* m = MiniCADFenster()) m->CreatePolygon();
        break;
    }
    // A recognised command uses up the key even if nothing came of it, for example with
    // BtnScreenshot disabled or no Mini-CAD window there.
    return true;
}

void TGraphEingabe::Abbrechen()
{
    // Relies on the order of the mode constants: those up to Auswahl have nothing to cancel, those
    // from Auswahlfenster on need a repaint.
    if (Bearbeitungsmodus <= Modus::Auswahl) return;
    if (Bearbeitungsmodus == Modus::Screenshot) {
        // The screenshot tool's cross lines, drawn once more inverting.
        platform::Canvas& c = Paint->Leinwand();
        // The lines are erased only if they hit the same pixels, so LetztPixX and LetztPixY must
        // still hold the last drawn position. The pen belongs to the shared canvas and is
        // restored.
        const platform::Stift vorher = c.AktStift();
        c.SetzeStift({platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::NotMerge});
        c.Linie(0, LetztPixY, PaintBreite(), LetztPixY);
        c.Linie(LetztPixX, 0, LetztPixX, PaintHoehe());
        c.SetzeStift(vorher);
    }
    if (IstMiniCADModus(Bearbeitungsmodus)) {
        if (TMiniCADFenster* m = MiniCADFenster()) m->FensterReset();
        NeuZeichnen();
    }
    // A drag shows inverted feedback (rubber band, preview, moved pan picture): the repaint
    // wipes it out.
    if (Bearbeitungsmodus >= Modus::Auswahlfenster) NeuZeichnen();
    // Changed only now, because the tests above still need the old mode.
    Bearbeitungsmodus = Modus::Auswahl;
    SetzePaintCursor(0);
    Druecke("BtnSelect");
    QCursor::setPos(QCursor::pos() + QPoint(1, 1));
    Fenster().AktualisiereLastfallFenster();
}

void TGraphEingabe::PfeilTaste(int dx, int dy)
{
    PfeilSchritt(Ausschnitt, dx, dy, PaintBreite(), PaintHoehe());
    // Marks the view as chosen by the user: DeckfensterGeaendert then no longer fits the whole
    // system into the window.
    AusschnittFest = 1;
    // The step is already in Ausschnitt; factor 1.0 draws it without changing the scale.
    ZoomeMitFaktor(Paint->Leinwand(), 0, 0, 1.0, PaintBreite(), PaintHoehe());
}

void TGraphEingabe::FormMouseWheel(QPoint global, bool vorwaerts)
{
    // Checked before AusschnittFest is set, so a refused step leaves the view as it was. Zooming
    // out is not limited here.
    if (vorwaerts && MaximalerZoomX(Ausschnitt)) {
        MeldeMaximalenZoom();
        return;
    }
    AusschnittFest = 1;
    // The point under the mouse in the drawing area (also over the frame or the tool bar).
    const QPoint p = Paint->mapFromGlobal(global);
    const double faktor = RadSchritt(Ausschnitt, p.x(), p.y(), PaintBreite(), PaintHoehe(), vorwaerts);
    ZoomeMitFaktor(Paint->Leinwand(), 0, 0, faktor, PaintBreite(), PaintHoehe());
}

void TGraphEingabe::PaintDblClick()
{
    if (AuswahlMenues() > 0 && Aktion("mn_Eigen")->isEnabled()) {
        Aktion("mn_Eigen")->trigger();
        MausklickIgnorieren = true;
    }
    // Independent of the selection above: in mode Flaeche the double click closes the polygon,
    // like the key command PolygonSchliessen.
    if (Bearbeitungsmodus == Modus::Flaeche)
        if (TMiniCADFenster* m = MiniCADFenster()) m->CreatePolygon();
}

void TGraphEingabe::EditBeschriftungTaste(bool eingabe)
{
    TMiniCADFenster* m = MiniCADFenster();
    if (!eingabe) {
        EditBeschriftung->hide();
        if (m) m->FensterReset();
        return;
    }
    // If no label could be made, the field stays open with its text and the mode goes on.
    if (!m || !ErzeugeTextBeschriftung(EditBeschriftung->text().toStdString(), *m)) return;
    EditBeschriftung->hide();
    m->FensterReset();
    // The new label needs its screen coordinates before it can be drawn.
    rahmex::BerechneBildschirmKoordinaten();
    NeuZeichnen();
}

// groesse is a point size and must be greater than 0, as QFont requires.
void TGraphEingabe::ZeigeTextfeld(int x, int y, int groesse)
{
    QFont schrift = EditBeschriftung->font();
    schrift.setPointSize(groesse);
    EditBeschriftung->setFont(schrift);
    // The width follows the main window's font, not groesse: 9 points give 270 pixels. pointSize()
    // is -1 for a font set in pixels, hence the lower bound of 1.
    EditBeschriftung->setFixedWidth(30 * std::max(font().pointSize(), 1));
    // Needed before the move, which uses the new height: with y 200 and a height of 24 the top
    // edge lies at 176.
    EditBeschriftung->adjustSize();
    // The field is a child of the drawing area: its bottom edge on the point.
    EditBeschriftung->move(x - 2, y - EditBeschriftung->height());
    EditBeschriftung->show();
    // With the focus here, Tastenvorschau sends the keys to the text instead of the commands.
    EditBeschriftung->setFocus();
}

// Fills PB2 with the view plus a margin on each side, so that ZeigePanBild has something to show
// when the view is dragged.
void TGraphEingabe::ZeichnePanBild()
{
    const int w = PaintBreite(), h = PaintHoehe();
    // The image grows but never shrinks, each dimension by itself: a view 800 wide with a margin
    // of 100 needs 1000 columns, and a later view of 600 keeps them.
    if (PB2.width() < w + 2 * PanRandX || PB2.height() < h + 2 * PanRandY)
        PB2 = QImage(std::max(PB2.width(), w + 2 * PanRandX), std::max(PB2.height(), h + 2 * PanRandY),
                     QImage::Format_RGB32);
    PB2.fill(Qt::white);
    // Moves the origin by the margin for this drawing only. The stored screen coordinates depend
    // on it, so they are computed after the shift and again after it is undone; otherwise later
    // drawing and picking would be off by the margin.
    Ausschnitt.UrsprungPixX -= PanRandX;
    Ausschnitt.UrsprungPixY += PanRandY;
    rahmex::BerechneBildschirmKoordinaten();
    {
        // The block ends the painter before PB2 is used elsewhere.
        QPainter maler(&PB2);
        platform::QtCanvas c(maler);
        ZeichneHauptansicht(c, PanRandX, PanRandY, w + PanRandX, h + PanRandY);
    }
    Ausschnitt.UrsprungPixX += PanRandX;
    Ausschnitt.UrsprungPixY -= PanRandY;
    rahmex::BerechneBildschirmKoordinaten();
}

} // namespace rahmex
