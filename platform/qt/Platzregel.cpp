#include "platform/qt/Platzregel.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include "platform/qt/Fenstermanager.h"
#include "platform/qt/Fensterplatz.h"

namespace platform {

namespace {

// Notes whether the user moved the window since the program placed it by its rule: its frame was
// moved away from where the rule put it while it was shown, to a place the program never set.
// Far, not just off: the window manager may set a window a few pixels off the place asked for
// (its border, its title bar's height). A place the program set, also one the window system
// answers late, is never the user's; nor one the window takes while hidden (the window manager
// withdrawing it) or that the window system reports before the window manager shows it (its
// place before it took the program's, while mapping the window).
class Platzhueter : public QObject {
public:
    explicit Platzhueter(QWidget& w) : QObject(&w)
    {
        setObjectName(Name);
        w.installEventFilter(this);
        if (w.isVisible()) Gezeigt();
    }
    static constexpr const char* Name = "Platzhueter";

    bool VomBenutzer() const { return vomBenutzer_; }
    void VomProgramm()
    {
        platz_ = Rahmen(Fenster()).topLeft();
        platziert_ = true;
        vomBenutzer_ = false;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != parent()) return false;
        if (e->type() == QEvent::Show) Gezeigt();
        if (e->type() == QEvent::Move && Fenster().isVisible() && (verwaltet_ || !e->spontaneous())) Pruefe();
        return false;
    }

private:
    // How far the window manager may set a window off the place asked for.
    static constexpr int Spiel = 16;

    QWidget& Fenster() const { return static_cast<QWidget&>(*parent()); }
    void Gezeigt()
    {
        const int zeigen = ++zeigen_;
        verwaltet_ = false;
        NachVerwaltung(Fenster(), *this, [this, zeigen] {
            if (zeigen == zeigen_) verwaltet_ = true;
        });
    }
    void Pruefe()
    {
        if (!platziert_ || VomProgrammGesetzt(Fenster())) return;
        const QPoint d = Rahmen(Fenster()).topLeft() - platz_;
        if (std::max(std::abs(d.x()), std::abs(d.y())) > Spiel) vomBenutzer_ = true;
    }

    QPoint platz_;
    bool platziert_ = false;
    bool vomBenutzer_ = false;
    bool verwaltet_ = false;   // shown by the window manager since the window was last shown
    int zeigen_ = 0;           // its showings: the wait of an earlier one counts no more
};

Platzhueter& Hueter(QWidget& w)
{
    auto* h = w.findChild<Platzhueter*>(Platzhueter::Name, Qt::FindDirectChildrenOnly);
    return h ? *h : *new Platzhueter(w);   // owned by the window
}

} // namespace

void PlatziereNachRegel(QWidget& w, const std::function<void()>& regel)
{
    Platzhueter& h = Hueter(w);
    if (h.VomBenutzer()) {
        HalteImBereich(w);
        return;
    }
    regel();
    h.VomProgramm();
}

void VomProgrammPlatziert(QWidget& w) { Hueter(w).VomProgramm(); }

} // namespace platform
