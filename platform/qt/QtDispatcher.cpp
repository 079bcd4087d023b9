/*
 * Hands calls over to the thread ziel_ lives in, as functors invoked on that object, either queued
 * or waited for.
 */
#include "platform/qt/QtDispatcher.h"

#include <QMetaObject>
#include <QThread>

#include <exception>

namespace platform {

bool QtDispatcher::ImHauptThread() const
{
    return QThread::currentThread() == ziel_.thread();
}

void QtDispatcher::Post(std::function<void()> f)
{
    QMetaObject::invokeMethod(&ziel_, std::move(f), Qt::QueuedConnection);
}

void QtDispatcher::Aufrufen(const std::function<void()>& f)
{
    // A blocking queued call to the own thread would deadlock, so f runs directly here.
    if (ImHauptThread()) {
        f();
        return;
    }
    std::exception_ptr fehler;
    QMetaObject::invokeMethod(
        &ziel_,
        [&f, &fehler] {
            // The exception is caught here because it must not pass through Qt's event loop.
            try {
                f();
            } catch (...) {
                fehler = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (fehler) std::rethrow_exception(fehler);
}

} // namespace platform
