/*
 * Warns about cross-sections in use for which no edge stresses can be given, naming each once even
 * if many bars share it.
 */
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/calc/SystemPruefungSchritte.h"
#include "rahmex/calc/SystemPruefungTexte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Randspannungen.h"

// Warning of the system check on linear sections whose shape values give no edge stresses.
namespace rahmex {

Pruefstatus PruefeRandspannungen()
{
    // One flag for each section, so unused sections are passed over. Invalid numbers are skipped,
    // since PruefeStabQuerschnitte reports those bars.
    std::vector<bool> benutzt(static_cast<std::size_t>(QSListe.Count()), false);
    for (const auto& s : StabListe)
        for (int nr : {s->QNrA, s->QNrE})
            if (QSListe.Gueltig(nr)) benutzt[static_cast<std::size_t>(nr)] = true;
    std::vector<int> ohne;
    // Sections are shown counting from 1, while the list index starts at 0: index 4 appears as 5.
    for (int i = 0; i < QSListe.Count(); ++i)
        if (benutzt[static_cast<std::size_t>(i)] && !HatRandspannungen(QSListe[i])) ohne.push_back(i + 1);
    if (ohne.empty()) return Pruefstatus::Gut;
    const std::string liste = "          " + NummernListe(ohne);
    platform::MessageDlg(
        SprachText("Bei folgenden Querschnitten ist ein Widerstandsmoment oder ein Randabstand 0:" + CRLF + CRLF +
                       liste + CRLF + CRLF + "Ihre Randspannungen werden nicht ermittelt (Anzeige \"" + KeineSpannung +
                       "\").",
                   "The following cross-sections have a section modulus or an edge distance of 0:" + CRLF + CRLF +
                       liste + CRLF + CRLF + "Their edge stresses are not calculated (shown as \"" + KeineSpannung +
                       "\")."),
        platform::MsgTyp::Warnung, platform::Knopf::OK);
    // Gut in both cases, because missing edge stresses do not prevent the calculation.
    return Pruefstatus::Gut;
}

} // namespace rahmex
