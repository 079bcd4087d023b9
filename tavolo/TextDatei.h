#pragma once

#include <string>

// Line breaks of the text windows: their texts hold CR LF between lines.
namespace tavolo {

// Text file bytes to a window's text: UTF-8 (else Windows-1252), lines joined with CR LF,
// no line break after the last line.
std::string TextDateiZuText(const std::string& bytes);

// Every LF that does not follow a CR becomes CR LF; lone CRs and all else stay.
std::string WandleZeilenenden(const std::string& text);

} // namespace tavolo
