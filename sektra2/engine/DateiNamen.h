#pragma once

#include <string>

namespace sektra2 {

// The file name without its folder (everything after the last '/').
std::string NameOhneOrdner(const std::string& pfad);
// The folder with its trailing '/' (empty when the path has none).
std::string OrdnerVon(const std::string& pfad);
// True for an existing regular file.
bool DateiExistiert(const std::string& pfad);

// "\r\n", the line break of the message texts.
inline const std::string CRLF = "\r\n";

} // namespace sektra2
