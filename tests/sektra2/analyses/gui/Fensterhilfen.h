#pragma once

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "gui/MausTreiber.h"
#include "platform/qt/FormRegister.h"
#include "sektra2/editor/gui/Bibliothek.h"

// What the tests of the windows beside the section editor ask of a window, as a user meets it.
namespace sektra2::test {

// Whether the user can reach the window: enabled and not blocked by a modal window (Qt lets a
// modal window block every window but itself and its own windows).
inline bool Bedienbar(const QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled()) return false;
    QWindow* fenster = w->window()->windowHandle();
    QWindow* modal = QGuiApplication::modalWindow();
    return !modal || modal == fenster || (fenster && modal->isAncestorOf(fenster, QWindow::IncludeTransients));
}

// A left click in the middle of the widget.
inline void KlickeAuf(QWidget* w)
{
    const QPoint p = w->rect().center();
    testhilfe::MausTreiber(*w).Druecken(p).Loslassen(p);
}

// The library's window registered under `name`.
inline QWidget* Fenster(const char* name)
{
    const platform::Formular* f = Formulare().Suche(name);
    return f ? f->Fenster() : nullptr;
}

} // namespace sektra2::test
