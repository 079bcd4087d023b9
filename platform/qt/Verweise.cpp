/*
 * Opens links through a replaceable opener, with the static desktop as the fallback while none is
 * set.
 */
#include "platform/qt/Verweise.h"

#include <QDesktopServices>

namespace platform {

namespace {

VerweisOeffner desktop;
VerweisOeffner* aktuellerOeffner = nullptr;

} // namespace

bool VerweisOeffner::Oeffne(const QUrl& verweis) { return QDesktopServices::openUrl(verweis); }

VerweisOeffner& AktVerweisOeffner() { return aktuellerOeffner ? *aktuellerOeffner : desktop; }

VerweisOeffner* SetzeVerweisOeffner(VerweisOeffner* oeffner)
{
    // The opener is not owned and must stay alive until it is replaced.
    VerweisOeffner* vorher = aktuellerOeffner;
    aktuellerOeffner = oeffner;
    return vorher;
}

} // namespace platform
