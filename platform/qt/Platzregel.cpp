#include "platform/qt/Platzregel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Fensterplatz.h"

namespace platform {

void PlatziereNachRegel(QWidget& w, const std::function<void()>& regel)
{
    if (VomBenutzerVerschoben(w)) {
        HalteImBereich(w);
        return;
    }
    regel();
    NachRegelPlatziert(w);
}

void VomProgrammPlatziert(QWidget& w) { NachRegelPlatziert(w); }

namespace {

// Sent to a main window when a window others stand beside (PlatzGeben) was placed anew. One number
// for every copy of this code in the program (a shared library links its own), not one registered
// by each.
constexpr QEvent::Type Platzgeberzug = QEvent::Type(QEvent::User + 0x706c);

// Watches the windows `w` stands beside and places it again by its rule once per turn of the
// event loop in which one of them changed, after the layouts of that turn.
class Begleiter : public QObject {
public:
    explicit Begleiter(QWidget& w) : QObject(&w) { setObjectName(Name); }
    static constexpr const char* Name = "Begleiter";

    void Setze(std::initializer_list<QWidget*> vorbilder, std::function<void()> platziere)
    {
        for (const QPointer<QWidget>& b : beobachtet_)
            if (b) b->removeEventFilter(this);
        beobachtet_.clear();
        for (QWidget* v : vorbilder) {
            if (!v) continue;
            Beobachte(*v);
            // Its bars changing height move the working area only.
            if (const auto* m = qobject_cast<const QMainWindow*>(v); m && m->centralWidget()) Beobachte(*m->centralWidget());
        }
        platziere_ = std::move(platziere);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide || t == QEvent::WindowStateChange ||
            t == Platzgeberzug)
            Plane();
        return false;
    }

private:
    QWidget& Fenster() const { return static_cast<QWidget&>(*parent()); }
    void Beobachte(QWidget& v)
    {
        v.installEventFilter(this);
        beobachtet_.emplace_back(&v);
    }
    void Plane()
    {
        if (geplant_ || VomBenutzerVerschoben(Fenster())) return;
        geplant_ = true;
        QTimer::singleShot(0, this, [this] {
            geplant_ = false;
            if (Fenster().isVisible() && !VomBenutzerVerschoben(Fenster()) && platziere_) platziere_();
        });
    }

    std::vector<QPointer<QWidget>> beobachtet_;
    std::function<void()> platziere_;
    bool geplant_ = false;
};

// Tells the followers of a main window that the window they stand beside stands elsewhere, unless
// the user moved it there.
class Platzgeber : public QObject {
public:
    explicit Platzgeber(QWidget& w) : QObject(&w)
    {
        setObjectName(Name);
        w.installEventFilter(this);
    }
    static constexpr const char* Name = "Platzgeber";
    QPointer<QWidget> haupt;

    // Asked after the turn of the event loop: while the program places it, its place is not yet
    // the rule's.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && !geplant_) {
            geplant_ = true;
            QTimer::singleShot(0, this, [this] {
                geplant_ = false;
                Melde();
            });
        }
        return false;
    }
    void Melde()
    {
        const QWidget& w = static_cast<QWidget&>(*parent());
        // Its own rule, run again by the notice, ends here: nothing changed.
        if (!haupt || !w.isVisible() || VomBenutzerVerschoben(w) || w.geometry() == gemeldet_) return;
        gemeldet_ = w.geometry();
        QEvent zug(Platzgeberzug);
        QCoreApplication::sendEvent(haupt, &zug);
    }

private:
    QRect gemeldet_;
    bool geplant_ = false;
};

} // namespace

void PlatzGeben(QWidget& w, QWidget& haupt)
{
    auto* g = w.findChild<Platzgeber*>(Platzgeber::Name, Qt::FindDirectChildrenOnly);
    if (!g) g = new Platzgeber(w);   // owned by the window
    g->haupt = &haupt;
    g->Melde();   // placed by its rule just now
}

void Begleite(QWidget& w, std::initializer_list<QWidget*> vorbilder, std::function<void()> platziere)
{
    auto* b = w.findChild<Begleiter*>(Begleiter::Name, Qt::FindDirectChildrenOnly);
    if (!b) b = new Begleiter(w);   // owned by the window
    b->Setze(vorbilder, std::move(platziere));
    NachRegelPlatziert(w);
}

bool FolgtNochDerRegel(const QWidget& w)
{
    return w.findChild<const Begleiter*>(Begleiter::Name, Qt::FindDirectChildrenOnly) && !VomBenutzerVerschoben(w);
}

} // namespace platform
