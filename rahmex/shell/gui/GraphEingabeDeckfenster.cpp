#include "rahmex/shell/gui/GraphEingabe.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/Stapelfolge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/gui/Hauptfensterzug.h"

namespace rahmex {

namespace {

// Whether the shown window `w` lies over the main window's drawing as long as the user reads it: a
// window of the program, a tool or dialog that is not modal (menus, tool tips and modal dialogs
// come and go).
bool LiegtUeberDerZeichnung(const QWidget& w)
{
    const Qt::WindowType art = w.windowType();
    if (art != Qt::Window && art != Qt::Dialog && art != Qt::Tool) return false;
    return w.isVisible() && !w.isMinimized() && w.windowModality() == Qt::NonModal;
}

// Tells the main window when one of the program's windows is shown, hidden, moved or resized.
class Deckwaechter : public QObject {
public:
    explicit Deckwaechter(TGraphEingabe& haupt) : QObject(&haupt), haupt_(haupt) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t == QEvent::Show || t == QEvent::Hide || t == QEvent::Move || t == QEvent::Resize ||
             t == QEvent::WindowStateChange) &&
            o != &haupt_ && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            haupt_.DeckfensterGeaendert();
        return false;
    }

private:
    TGraphEingabe& haupt_;
};

} // namespace

void TGraphEingabe::BeobachteDeckfenster()
{
    if (deckwaechter_) return;
    deckwaechter_ = new Deckwaechter(*this);   // owned by the main window
    qApp->installEventFilter(deckwaechter_);
    // A window the main window was raised over (a click into the drawing) covers nothing till it
    // is raised again.
    platform::BeiStapelaenderung(*deckwaechter_, [this] { DeckfensterGeaendert(); });
}

std::vector<TPixelFlaeche> TGraphEingabe::Verdeckt() const
{
    std::vector<TPixelFlaeche> v;
    if (!Paint || !isVisible()) return v;
    const QPoint ursprung = Paint->mapToGlobal(QPoint(0, 0));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !LiegtUeberDerZeichnung(*w)) continue;
        // Behind the main window, where the window manager tells its stacking.
        if (platform::LiegtUeber(*this, *w).value_or(false)) continue;
        const QRect r = platform::Rahmen(*w).translated(-ursprung);
        const TPixelFlaeche f{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        if (!f.Leer()) v.push_back(f);
    }
    // What lies beyond every screen is not seen either.
    std::vector<TPixelFlaeche> schirme;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect r = s->availableGeometry().translated(-ursprung);
        schirme.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    }
    for (const TPixelFlaeche& f : FreieFlaechen(PaintBreite(), PaintHoehe(), schirme)) v.push_back(f);
    return v;
}

TPixelFlaeche TGraphEingabe::SichtbarerTeil() const
{
    TPixelFlaeche t{0, 0, PaintBreite(), PaintHoehe()};
    if (!Paint || !isVisible()) return t;
    const QRect bereich(Paint->mapToGlobal(QPoint(0, 0)), QSize(PaintBreite(), PaintHoehe()));
    QRect sichtbar;
    for (const QScreen* s : QGuiApplication::screens()) sichtbar |= s->availableGeometry() & bereich;
    if (sichtbar.isEmpty()) return t;
    sichtbar.translate(-bereich.topLeft());
    return {sichtbar.left(), sichtbar.top(), sichtbar.right() + 1, sichtbar.bottom() + 1};
}

std::vector<TPixelFlaeche> TGraphEingabe::VerdeckteFlaechen()
{
    verdecktBeimEinpassen_ = Verdeckt();
    return verdecktBeimEinpassen_;
}

void TGraphEingabe::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    // Dragged, the window moves at every step and what lies beyond the screen changes with each:
    // the drawing follows once the window has come to rest.
    if (zug_ && zug_->Schritt(*e, einpassenGeplant_)) return;
    DeckfensterGeaendert();
}

void TGraphEingabe::DeckfensterGeaendert()
{
    // Once per turn of the event loop, however many of the windows moved in it.
    if (einpassenGeplant_) return;
    einpassenGeplant_ = true;
    QTimer::singleShot(0, this, [this] {
        einpassenGeplant_ = false;
        // The windows beside it follow a drag step by step: the drawing waits for its rest.
        if (!isVisible() || (zug_ && zug_->Zieht())) return;
        if (Verdeckt() == verdecktBeimEinpassen_) {
            if (zug_) zug_->Eingepasst();
            return;
        }
        // A view the user chose stays; the model follows only a view that fits it. Either way the
        // value labels are placed anew, clear of the windows where they stand now.
        if (AusschnittFest == 0)
            rahmex::ZoomeGesamtsystem(0, 0, PaintBreite(), PaintHoehe());
        else
            verdecktBeimEinpassen_ = Verdeckt();
        // Drawn at once: the drawing and the stored positions stay one.
        NeuZeichnen();
        Paint->repaint();
        if (zug_) zug_->Eingepasst();
    });
}

} // namespace rahmex
