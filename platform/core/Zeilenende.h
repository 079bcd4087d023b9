#pragma once

#include <string>

namespace platform {

// Line break of the texts the programs write (messages, logs, reports, text files).
inline const std::string CRLF{"\r\n"};

} // namespace platform
