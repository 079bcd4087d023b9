#include "gui/WmPruefung.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>

#include <sys/types.h>

namespace testhilfe {

HalteFenstermanager::HalteFenstermanager()
{
    const char* pid = std::getenv("PROJEKT_WM_PID");
    const int p = pid ? std::atoi(pid) : 0;
    if (p > 0 && ::kill(pid_t(p), SIGSTOP) == 0) pid_ = p;
}

HalteFenstermanager::~HalteFenstermanager()
{
    if (pid_ > 0) ::kill(pid_t(pid_), SIGCONT);
}

::testing::AssertionResult WmPruefung::WmBereit() const
{
    if (!x.Verbunden()) return ::testing::AssertionFailure() << "no X server";
    if (!x.FenstermanagerLaeuft()) return ::testing::AssertionFailure() << "no window manager";
    return ::testing::AssertionSuccess();
}

int WmPruefung::Leisten(const QMainWindow& haupt) { return haupt.centralWidget()->mapToGlobal(QPoint(0, 0)).y(); }

::testing::AssertionResult WmPruefung::UnterDenLeisten(const QWidget& w, const QMainWindow& haupt) const
{
    auto liegtRichtig = [&] {
        const QRect r = x.Rahmen(XFenster(w));
        return x.Bildschirm().contains(r) && r.top() >= Leisten(haupt);
    };
    if (WarteBis(liegtRichtig)) return ::testing::AssertionSuccess();
    const QRect r = x.Rahmen(XFenster(w));
    if (!x.Bildschirm().contains(r))
        return ::testing::AssertionFailure() << "frame at " << r.left() << ", " << r.top() << " off the screen";
    return ::testing::AssertionFailure() << "frame top " << r.top() << " above the bars' end " << Leisten(haupt);
}

::testing::AssertionResult WmPruefung::VorDem(const QWidget& w, QWidget& besitzer) const
{
    if (x.TransientFuer(XFenster(w)) != XFenster(besitzer))
        return ::testing::AssertionFailure() << "not transient for " << besitzer.objectName().toStdString();
    besitzer.raise();
    besitzer.activateWindow();
    if (!WarteBis([&] { return x.Ueber(XFenster(w), XFenster(besitzer)); }))
        return ::testing::AssertionFailure() << "behind " << besitzer.objectName().toStdString();
    return ::testing::AssertionSuccess();
}

std::set<QWidget*> WmPruefung::SichtbareFenster()
{
    std::set<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) s.insert(w);
    return s;
}

std::vector<QWidget*> WmPruefung::Beiwerke(const QWidget& haupt)
{
    std::vector<QWidget*> v;
    for (QWidget* w : SichtbareFenster())
        if (w != &haupt) v.push_back(w);
    return v;
}

bool WmPruefung::GerahmtWieGesetzt(const std::vector<QWidget*>& fenster) const
{
    for (QWidget* w : fenster)
        if (!x.Gerahmt(XFenster(*w)) || x.Rahmen(XFenster(*w)) != w->frameGeometry()) return false;
    return true;
}

std::vector<QPointer<QWidget>> WmPruefung::NeueFenster(const std::set<QWidget*>& vorher)
{
    std::vector<QPointer<QWidget>> neu;
    for (QWidget* w : SichtbareFenster())
        if (!vorher.count(w)) neu.emplace_back(w);
    return neu;
}

QWidget* WmPruefung::GezeigtesBild()
{
    QWidget* bild = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
    return bild;
}

} // namespace testhilfe
