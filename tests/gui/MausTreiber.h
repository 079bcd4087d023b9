#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QWidget>

namespace testhilfe {

// Sends mouse events straight to a widget, as the window system would: a move carries the
// buttons held since their press, a release clears its button.
class MausTreiber {
public:
    explicit MausTreiber(QWidget& ziel) : ziel_(ziel) {}

    MausTreiber& Druecken(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        gehalten_ |= b;
        return Sende(QEvent::MouseButtonPress, p, b, m);
    }
    MausTreiber& Bewegen(QPoint p, Qt::KeyboardModifiers m = {})
    {
        return Sende(QEvent::MouseMove, p, Qt::NoButton, m);
    }
    MausTreiber& Loslassen(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        gehalten_ &= ~Qt::MouseButtons(b);
        return Sende(QEvent::MouseButtonRelease, p, b, m);
    }
    // Press, release, double click, release: the sequence of a real double click.
    MausTreiber& Doppelklick(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        Druecken(p, b, m).Loslassen(p, b, m);
        gehalten_ |= b;
        Sende(QEvent::MouseButtonDblClick, p, b, m);
        return Loslassen(p, b, m);
    }
    // Press at von, `schritte` moves on the straight way to nach, release there.
    MausTreiber& Ziehen(QPoint von, QPoint nach, int schritte = 4, Qt::MouseButton b = Qt::LeftButton,
                        Qt::KeyboardModifiers m = {})
    {
        Druecken(von, b, m);
        for (int i = 1; i <= schritte; ++i) Bewegen(von + (nach - von) * i / schritte, m);
        return Loslassen(nach, b, m);
    }
    // Wheel turn by `rasten` notches of 120 (positive away from the user).
    MausTreiber& Rad(QPoint p, int rasten, Qt::KeyboardModifiers m = {})
    {
        QWheelEvent e(QPointF(p), QPointF(ziel_.mapToGlobal(p)), QPoint(), QPoint(0, 120 * rasten), gehalten_, m,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&ziel_, &e);
        return *this;
    }

    Qt::MouseButtons Gehalten() const { return gehalten_; }

private:
    MausTreiber& Sende(QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m)
    {
        QMouseEvent e(t, QPointF(p), QPointF(ziel_.mapToGlobal(p)), b, gehalten_, m,
                      QPointingDevice::primaryPointingDevice());
        QApplication::sendEvent(&ziel_, &e);
        return *this;
    }

    QWidget& ziel_;
    Qt::MouseButtons gehalten_;
};

} // namespace testhilfe
