#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>
#include <vector>

class QMoveEvent;
class QTimer;
class QWidget;

namespace rahmex {

// Tells the user's drag of a main window from the program's own moves and the window manager's
// placement, and runs `einpassen` (which fits the window's drawing) once a drag has come to rest
// and once the window manager shows the window. A step of a drag is a move the window system
// reports of a window that is shown, not maximised, placed by the window manager and fitted since,
// to a place the program did not set, its size kept. A child of the window.
class THauptfensterzug : public QObject {
public:
    THauptfensterzug(QWidget& fenster, std::function<void()> einpassen);

    // Whether the move `e` of the window is a step of the user's drag: then the rest begins anew.
    // `geplant`: a fit is pending, which takes the move with it.
    bool Schritt(const QMoveEvent& e, bool geplant);
    // A drag whose rest has not come yet.
    bool Zieht() const;
    // The window's drawing was fitted to where it lies now.
    void Eingepasst();

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget& Fenster() const;
    bool VomProgramm(QPoint p) const;

    std::function<void()> einpassen_;
    QTimer* ruhe_ = nullptr;           // restarted by each step, runs out once the window rests
    std::vector<QPoint> programm_;     // the last client positions the program set
    QSize groesse_;                    // the size its last resize told
    int zeigen_ = 0;                   // counts the showings, so that a late answer is dropped
    bool verwaltet_ = false;           // placed by the window manager since shown
    bool eingepasst_ = false;          // fitted since then
};

} // namespace rahmex
