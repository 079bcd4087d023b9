#include "platform/qt/Platzregel.h"

#include <QEvent>
#include <QWidget>

#include "platform/qt/Fensterplatz.h"

namespace platform {

namespace {

// Notes whether the user moved the window since the program placed it: a window that no
// longer stands where the last placement put it was moved by the user (a placement of the
// program keeps it where it stands, so it does not make the place the program's).
class Platzhueter : public QObject {
public:
    explicit Platzhueter(QWidget& w) : QObject(&w)
    {
        setObjectName(Name);
        w.installEventFilter(this);
    }
    static constexpr const char* Name = "Platzhueter";

    bool VomBenutzer()
    {
        Pruefe();
        return vomBenutzer_;
    }
    void VomProgramm()
    {
        platziert_ = true;
        vomBenutzer_ = false;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == parent() && e->type() == QEvent::Hide && !e->spontaneous()) Pruefe();
        return false;
    }

private:
    void Pruefe()
    {
        if (platziert_ && !Platzauftrag(static_cast<QWidget&>(*parent())).isValid()) vomBenutzer_ = true;
    }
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
