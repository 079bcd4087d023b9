#pragma once

#include <QUrl>

#include <vector>

namespace platform {

// Holder of the desktop's link handler (web and mail links): the system's, or a test double.
class VerweisOeffner {
public:
    virtual ~VerweisOeffner() = default;
    // Opens the link with the desktop's handler; false when that failed.
    virtual bool Oeffne(const QUrl& verweis);
};

// Test double: keeps every link it was given.
class RecordingVerweisOeffner : public VerweisOeffner {
public:
    bool Oeffne(const QUrl& verweis) override
    {
        Verweise.push_back(verweis);
        return true;
    }
    std::vector<QUrl> Verweise;
};

// The holder in use (the desktop's unless set); SetzeVerweisOeffner returns the previous one,
// nullptr goes back to the desktop's.
VerweisOeffner& AktVerweisOeffner();
VerweisOeffner* SetzeVerweisOeffner(VerweisOeffner* oeffner);

} // namespace platform
