#pragma once

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/core/SperreWartet.h"

// Another program: a child process with a copy of this one that runs `arbeit` once told to
// (Los) and hands back the text it returns. It is forked before the parent takes a lock, so
// that it inherits none.
class Kindprozess {
public:
    explicit Kindprozess(const std::function<std::string()>& arbeit)
    {
        int los[2], aus[2];
        if (::pipe(los) != 0 || ::pipe(aus) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(los[1]);
            ::close(aus[0]);
            char c;
            while (::read(los[0], &c, 1) < 0 && errno == EINTR) {
            }
            const std::string text = arbeit();
            for (std::size_t n = 0; n < text.size();) {
                const ssize_t k = ::write(aus[1], text.data() + n, text.size() - n);
                if (k <= 0) break;
                n += static_cast<std::size_t>(k);
            }
            ::_exit(0);
        }
        ::close(los[0]);
        ::close(aus[1]);
        los_ = los[1];
        aus_ = aus[0];
    }
    ~Kindprozess()
    {
        Los();
        Ende();
    }
    Kindprozess(const Kindprozess&) = delete;
    Kindprozess& operator=(const Kindprozess&) = delete;

    bool Laeuft() const { return pid_ > 0; }

    void Los()
    {
        if (los_ < 0) return;
        [[maybe_unused]] const ssize_t n = ::write(los_, "l", 1);
        ::close(los_);
        los_ = -1;
    }

    // After Los: true once the child waits for a lock, false when it ended without waiting.
    bool WartetAufSperre()
    {
        while (!Beendet()) {
            if (SperreWartet(pid_)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // The child's text after it ended ("<abgebrochen>" when it died).
    std::string Ende()
    {
        std::string text;
        if (aus_ >= 0) {
            char puffer[4096];
            for (ssize_t n; (n = ::read(aus_, puffer, sizeof puffer)) != 0;) {
                if (n < 0) {
                    if (errno == EINTR) continue;
                    break;
                }
                text.append(puffer, static_cast<std::size_t>(n));
            }
            ::close(aus_);
            aus_ = -1;
        }
        while (pid_ > 0 && !Beendet()) {
            int status = 0;
            if (::waitpid(pid_, &status, 0) == pid_) {
                status_ = status;
                beendet_ = true;
            }
        }
        return beendet_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0 ? text : "<abgebrochen>";
    }

    // True once the child ended.
    bool Beendet()
    {
        if (beendet_ || pid_ <= 0) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            beendet_ = true;
        }
        return beendet_;
    }

    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int los_ = -1, aus_ = -1;
    int status_ = 0;
    bool beendet_ = false;
};
