#include "rahmex/shell/gui/Hauptfensterzug.h"

#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "platform/qt/Fenstermanager.h"

namespace rahmex {

namespace {

// How long the window rests after a step before it counts as come to rest (a drag's steps come
// far closer).
constexpr int RuheMs = 200;
// How many of the program's own positions are kept (the window system answers them in turn).
constexpr std::size_t MaxProgrammPlaetze = 8;

} // namespace

THauptfensterzug::THauptfensterzug(QWidget& fenster, std::function<void()> einpassen)
    : QObject(&fenster), einpassen_(std::move(einpassen))
{
    ruhe_ = new QTimer(this);
    ruhe_->setObjectName("ZugRuhe");
    ruhe_->setSingleShot(true);
    ruhe_->setInterval(RuheMs);
    connect(ruhe_, &QTimer::timeout, this, [this] { einpassen_(); });
    fenster.installEventFilter(this);
}

QWidget& THauptfensterzug::Fenster() const { return static_cast<QWidget&>(*parent()); }

bool THauptfensterzug::VomProgramm(QPoint p) const
{
    return std::find(programm_.begin(), programm_.end(), p) != programm_.end();
}

bool THauptfensterzug::Schritt(const QMoveEvent& e, bool geplant)
{
    const QWidget& w = Fenster();
    const QPoint p = w.geometry().topLeft();
    if (!e.spontaneous()) {
        if (programm_.size() == MaxProgrammPlaetze) programm_.erase(programm_.begin());
        programm_.push_back(p);
        return false;
    }
    // A drag moves the window and keeps its size (a new size is told after the move).
    const bool gleicheGroesse = w.size() == groesse_;
    const bool schritt = w.isVisible() && !(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
                         gleicheGroesse && verwaltet_ && eingepasst_ && !VomProgramm(p) && (!geplant || ruhe_->isActive());
    if (schritt) ruhe_->start();
    return schritt;
}

bool THauptfensterzug::Zieht() const { return ruhe_->isActive(); }

void THauptfensterzug::Eingepasst() { eingepasst_ = verwaltet_; }

bool THauptfensterzug::eventFilter(QObject* o, QEvent* e)
{
    if (o != parent()) return false;
    if (e->type() == QEvent::Resize) groesse_ = static_cast<QResizeEvent*>(e)->size();
    if (e->type() == QEvent::Show && !e->spontaneous()) {
        // The places the window system reports count as the user's once the window manager shows
        // the window and the drawing was fitted after that.
        const int zeigen = ++zeigen_;
        verwaltet_ = eingepasst_ = false;
        programm_.clear();
        platform::NachVerwaltung(Fenster(), *this, [this, zeigen] {
            if (zeigen != zeigen_) return;
            // Fitted again: the window manager may tell its showing after the window's first
            // places, and a fit before it counts for no drag.
            verwaltet_ = true;
            einpassen_();
        });
    } else if (e->type() == QEvent::Hide && !e->spontaneous()) {
        ++zeigen_;
        verwaltet_ = eingepasst_ = false;
        ruhe_->stop();
    }
    return false;
}

} // namespace rahmex
