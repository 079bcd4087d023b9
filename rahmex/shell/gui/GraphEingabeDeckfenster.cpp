#include "rahmex/shell/gui/GraphEingabe.h"

#include <QEvent>
#include <QMoveEvent>
#include <QTimer>

#include <array>

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/FormRegister.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex {

namespace {

// The windows that stay open beside the drawing while the results are read.
constexpr std::array<const char*, 3> Deckfenster{"TErgGlobalFrm", "TLastfallFrm", "TGespeicherteErg"};

} // namespace

void TGraphEingabe::BeobachteDeckfenster()
{
    deckfenster_.clear();
    for (const char* n : Deckfenster)
        if (platform::Formular* f = Formulare().Suche(n); f && f->Gebaut()) {
            f->Fenster()->installEventFilter(this);
            deckfenster_.emplace_back(f->Fenster());
        }
}

std::vector<TPixelFlaeche> TGraphEingabe::Verdeckt() const
{
    std::vector<TPixelFlaeche> v;
    if (!Paint || !isVisible()) return v;
    const QPoint ursprung = Paint->mapToGlobal(QPoint(0, 0));
    for (const QPointer<QWidget>& w : deckfenster_) {
        if (!w || !w->isVisible() || w->isMinimized()) continue;
        const QRect r = platform::Rahmen(*w).translated(-ursprung);
        const TPixelFlaeche f{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        if (!f.Leer()) v.push_back(f);
    }
    return v;
}

std::vector<TPixelFlaeche> TGraphEingabe::VerdeckteFlaechen()
{
    verdecktBeimEinpassen_ = Verdeckt();
    return verdecktBeimEinpassen_;
}

bool TGraphEingabe::DeckfensterEreignis(QObject* o, const QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::Show && t != QEvent::Hide && t != QEvent::Move && t != QEvent::Resize) return false;
    for (const QPointer<QWidget>& w : deckfenster_)
        if (w == o) return true;
    return false;
}

void TGraphEingabe::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    DeckfensterGeaendert();
}

void TGraphEingabe::DeckfensterGeaendert()
{
    // Once per turn of the event loop, however many of the windows moved in it.
    if (einpassenGeplant_) return;
    einpassenGeplant_ = true;
    QTimer::singleShot(0, this, [this] {
        einpassenGeplant_ = false;
        if (!isVisible() || Verdeckt() == verdecktBeimEinpassen_) return;
        // A view the user chose stays; the model follows only a view that fits it. Either way the
        // value labels are placed anew, clear of the windows where they stand now.
        if (AusschnittFest == 0)
            rahmex::ZoomeGesamtsystem(0, 0, PaintBreite(), PaintHoehe());
        else
            verdecktBeimEinpassen_ = Verdeckt();
        // Drawn at once: the drawing and the stored positions stay one.
        NeuZeichnen();
        Paint->repaint();
    });
}

} // namespace rahmex
