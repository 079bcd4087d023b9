#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <initializer_list>
#include <string>

#include "gui/MausTreiber.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/FormRegister.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2Globals.h"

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

// The screen's available area with the windows drawn on it in the given order (back to front),
// each under a grey title bar with its title, saved as a PNG of the build's artefacts.
inline bool SpeichereBildschirm(std::initializer_list<QWidget*> fenster, const QRect& schirm, const char* datei)
{
    QImage bild(schirm.size(), QImage::Format_RGB32);
    bild.fill(QColor(0, 96, 128));
    {
        QPainter p(&bild);
        for (QWidget* w : fenster) {
            const QRect r = w->geometry().translated(-schirm.topLeft());
            p.fillRect(r.adjusted(-1, -18, 1, 1), QColor(80, 80, 80));
            p.setPen(Qt::white);
            p.drawText(r.adjusted(4, -16, 0, 0).topLeft() + QPoint(0, 12), w->windowTitle());
            p.drawPixmap(r.topLeft(), w->grab());
        }
    }
    QDir().mkpath(ARTEFAKTE);
    return bild.save(QString(ARTEFAKTE) + "/" + datei);
}

// The library's windows in a temporary program folder with scripted message boxes; a test makes
// the windows (or the editor's modal start does), they are freed after it.
class BibliotheksFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        platform::SetzeProgrammOrdner(ordner_.path().toStdString() + "/");
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
    }
    void TearDown() override
    {
        if (FensterErzeugt) GibFensterFrei();
        SetzeEditorZurueck();
        SetzeSektra2Zurueck();
        platform::SetzeProgrammOrdner("");
    }
    std::string Datei(const char* name) const { return ordner_.filePath(name).toStdString(); }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};

private:
    QTemporaryDir ordner_;
};

} // namespace sektra2::test
