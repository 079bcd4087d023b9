#include "platform/qt/Platzregel.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include "platform/qt/Fensterplatz.h"

namespace platform {

namespace {

// Notes whether the user moved the window since the program placed it by its rule: its frame was
// moved away from where the rule put it while it was shown, to a place the program never set.
// Far, not just off: the window manager may set a window a few pixels off the place asked for
// (its border, its title bar's height). A place the program set, also one the window system
// answers late, is never the user's; nor one the window takes while hidden (the window manager
// withdrawing it).
class Platzhueter : public QObject {
public:
    explicit Platzhueter(QWidget& w) : QObject(&w)
    {
        setObjectName(Name);
        w.installEventFilter(this);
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
        if (o == parent() && e->type() == QEvent::Move && Fenster().isVisible()) Pruefe();
        return false;
    }

private:
    // How far the window manager may set a window off the place asked for.
    static constexpr int Spiel = 16;

    QWidget& Fenster() const { return static_cast<QWidget&>(*parent()); }
    void Pruefe()
    {
        if (!platziert_ || VomProgrammGesetzt(Fenster())) return;
        const QPoint d = Rahmen(Fenster()).topLeft() - platz_;
        if (std::max(std::abs(d.x()), std::abs(d.y())) > Spiel) vomBenutzer_ = true;
    }

    QPoint platz_;
    bool platziert_ = false;
    bool vomBenutzer_ = false;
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
