#pragma once

#include <cerrno>
#include <functional>
#include <poll.h>
#include <unistd.h>

// A point where another program (a child process) stops until the test lets it go on. Made
// before the child is forked; the child calls Halte() where it is to stop, the parent
// WarteAufHalt() and then Weiter().
class Haltepunkt {
public:
    Haltepunkt()
    {
        if (::pipe(halt_) != 0 || ::pipe(weiter_) != 0) halt_[0] = halt_[1] = weiter_[0] = weiter_[1] = -1;
    }
    ~Haltepunkt()
    {
        for (int fd : {halt_[0], halt_[1], weiter_[0], weiter_[1]})
            if (fd >= 0) ::close(fd);
    }
    Haltepunkt(const Haltepunkt&) = delete;
    Haltepunkt& operator=(const Haltepunkt&) = delete;

    // In the child: says it stands here and waits until the parent lets it go on.
    void Halte()
    {
        [[maybe_unused]] const ssize_t n = ::write(halt_[1], "h", 1);
        char c;
        while (::read(weiter_[0], &c, 1) < 0 && errno == EINTR) {
        }
    }

    // In the parent: true once the child stands at the point, false when `beendet` says that it
    // ended without.
    bool WarteAufHalt(const std::function<bool()>& beendet)
    {
        for (;;) {
            pollfd p{halt_[0], POLLIN, 0};
            if (::poll(&p, 1, 1) == 1) {
                char c;
                if (::read(halt_[0], &c, 1) == 1) return true;
            }
            if (beendet()) return false;
        }
    }

    // In the parent: lets the child go on from one halt.
    void Weiter() { [[maybe_unused]] const ssize_t n = ::write(weiter_[1], "w", 1); }

private:
    int halt_[2] = {-1, -1};
    int weiter_[2] = {-1, -1};
};
