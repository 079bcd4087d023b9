/*
 * Brings line ends into the CR LF form, either while decoding file bytes or for text already
 * decoded.
 */
#include "tavolo/TextDatei.h"

#include "platform/core/Win1252.h"

namespace tavolo {

std::string TextDateiZuText(const std::string& bytes)
{
    const std::string t = platform::TextDateiZuUtf8(bytes);
    std::string r;
    std::size_t p = 0;
    while (p < t.size()) {
        std::size_t e = t.find_first_of("\r\n", p);
        if (e == std::string::npos) {
            r.append(t, p, std::string::npos);
            break;
        }
        r.append(t, p, e - p);
        // CR LF counts as one break, as does a lone CR or LF.
        if (t[e] == '\r' && e + 1 < t.size() && t[e + 1] == '\n') ++e;
        p = e + 1;
        // Added only if more text follows: "a\n" becomes "a", but "a\n\n" keeps one break.
        if (p < t.size()) r += "\r\n";
    }
    return r;
}

std::string WandleZeilenenden(const std::string& text)
{
    std::string r;
    r.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks back in the source, so an existing CR LF is not doubled.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) r += '\r';
        r += text[i];
    }
    return r;
}

} // namespace tavolo
