#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <functional>

#include "platform/qt/PaintSurface.h"

// Typing, finding children, deferred steps and pictures in the GUI tests of the section windows.
namespace rahmex::test {

// Types the text into the widget key by key (replacing what is selected).
inline void Tippe(QWidget* w, const QString& text)
{
    w->setFocus();
    for (const QChar ch : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &los);
    }
}

inline void Ersetze(QLineEdit* e, const QString& text)
{
    e->selectAll();
    Tippe(e, text);
}

inline void Taste(QWidget* w, int taste, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent druck(QEvent::KeyPress, taste, mod);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, mod);
    QApplication::sendEvent(w, &los);
}

template <class T>
T* Kind(QWidget* w, const char* name)
{
    T* k = w->findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name;
    return k;
}

inline void Spaeter(std::function<void()> schritte) { QTimer::singleShot(0, std::move(schritte)); }

inline int Anzahl(const QImage& b, QRgb farbe)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) == farbe;
    return n;
}

// The surface's picture after a fresh drawing.
inline QImage Bild(platform::PaintSurface* pb)
{
    pb->NeuZeichnen();
    return pb->Puffer().copy(0, 0, pb->width(), pb->height());
}

} // namespace rahmex::test
