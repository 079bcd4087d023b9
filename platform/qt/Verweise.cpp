#include "platform/qt/Verweise.h"

#include <QDesktopServices>

namespace platform {

namespace {

VerweisOeffner desktop;
VerweisOeffner* aktuell = nullptr;

} // namespace

bool VerweisOeffner::Oeffne(const QUrl& verweis) { return QDesktopServices::openUrl(verweis); }

VerweisOeffner& AktVerweisOeffner() { return aktuell ? *aktuell : desktop; }

VerweisOeffner* SetzeVerweisOeffner(VerweisOeffner* oeffner)
{
    VerweisOeffner* vorher = aktuell;
    aktuell = oeffner;
    return vorher;
}

} // namespace platform
