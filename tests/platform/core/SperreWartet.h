#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <unistd.h>

// True when a flock request of the process `pid` waits (/proc/locks marks waiters "->", each
// with the process id).
inline bool SperreWartet(pid_t pid = ::getpid())
{
    std::ifstream locks("/proc/locks");
    const std::string gesucht = std::to_string(pid);
    for (std::string zeile; std::getline(locks, zeile);) {
        if (zeile.find("->") == std::string::npos || zeile.find("FLOCK") == std::string::npos) continue;
        std::istringstream w(zeile);
        for (std::string t; w >> t;)
            if (t == gesucht) return true;
    }
    return false;
}
