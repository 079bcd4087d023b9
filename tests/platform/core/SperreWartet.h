#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// True when a flock request of this process waits (/proc/locks marks waiters "->", each with the
// process id).
inline bool SperreWartet()
{
    std::ifstream locks("/proc/locks");
    const std::string pid = std::to_string(::getpid());
    for (std::string zeile; std::getline(locks, zeile);) {
        if (zeile.find("->") == std::string::npos || zeile.find("FLOCK") == std::string::npos) continue;
        std::istringstream w(zeile);
        for (std::string t; w >> t;)
            if (t == pid) return true;
    }
    return false;
}
