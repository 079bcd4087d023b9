#pragma once

#include <sched.h>

// Restricts the calling thread to the first `anzahl` CPUs of its affinity while it lives, and
// gives back the old affinity at its end. Gesetzt(): false where the thread has fewer CPUs or the
// mask could not be set.
class Affinitaet {
public:
    explicit Affinitaet(int anzahl)
    {
        CPU_ZERO(&alt_);
        if (sched_getaffinity(0, sizeof alt_, &alt_) != 0) return;
        gelesen_ = true;
        cpu_set_t neu;
        CPU_ZERO(&neu);
        int n = 0;
        for (int c = 0; c < CPU_SETSIZE && n < anzahl; ++c)
            if (CPU_ISSET(c, &alt_)) CPU_SET(c, &neu), ++n;
        gesetzt_ = n == anzahl && sched_setaffinity(0, sizeof neu, &neu) == 0;
    }
    ~Affinitaet()
    {
        if (gelesen_) sched_setaffinity(0, sizeof alt_, &alt_);
    }
    Affinitaet(const Affinitaet&) = delete;
    Affinitaet& operator=(const Affinitaet&) = delete;
    bool Gesetzt() const { return gesetzt_; }

private:
    cpu_set_t alt_;
    bool gelesen_ = false, gesetzt_ = false;
};
