#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <unistd.h>

// True when /proc/locks names the process `pid` in a flock line that waits (marked "->") or,
// with `wartend` false, in one it holds.
inline bool FlockZeile(pid_t pid, bool wartend)
{
    std::ifstream locks("/proc/locks");
    const std::string gesucht = std::to_string(pid);
    for (std::string zeile; std::getline(locks, zeile);) {
        if ((zeile.find("->") != std::string::npos) != wartend || zeile.find("FLOCK") == std::string::npos) continue;
        std::istringstream w(zeile);
        for (std::string t; w >> t;)
            if (t == gesucht) return true;
    }
    return false;
}

// True when a flock request of the process `pid` waits.
inline bool SperreWartet(pid_t pid = ::getpid()) { return FlockZeile(pid, true); }

// True when the process `pid` holds a flock lock.
inline bool SperreGehalten(pid_t pid = ::getpid()) { return FlockZeile(pid, false); }
