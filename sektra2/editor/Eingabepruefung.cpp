/*
 * Reads strictly typed whole numbers and shows the faults collected by a dialog check in one
 * message box.
 */
#include "sektra2/editor/Eingabepruefung.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Zeilenende.h"

#include <cctype>

namespace sektra2 {

bool GanzeZahl(const std::string& text, int& n)
{
    const std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    if (a == std::string::npos) return false;
    const std::string t = text.substr(a, b - a + 1);
    const std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // Refuses a lone sign. Nine digits give at most 999999999, so std::stoi below stays within a
    // 32-bit int.
    if (i == t.size() || t.size() - i > 9) return false;
    for (std::size_t k = i; k < t.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(t[k]))) return false;
    n = std::stoi(t);
    return true;
}

void ZeigeFehler(const std::vector<std::string>& fehler)
{
    std::string text;
    // The line break goes between messages, not after the last.
    for (const std::string& z : fehler) text += (text.empty() ? "" : platform::CRLF) + z;
    platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
}

} // namespace sektra2
