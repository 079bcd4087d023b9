/*
 * Copies the prepared load-case entries and their preselection into a combo box.
 */
#include "rahmex/input/gui/LastfallBoxFuellen.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace rahmex {

void FuelleLastfallBox(QComboBox& box, LastfallBoxArt art)
{
    const LastfallBox inhalt = FuelleLastfallBox(art);
    // Without the blocker, clearing and refilling would emit currentIndexChanged to connected
    // handlers.
    const QSignalBlocker sperre(&box);
    box.clear();
    for (const std::string& e : inhalt.Eintraege) box.addItem(QString::fromStdString(e));
    box.setCurrentIndex(inhalt.Auswahl);
}

} // namespace rahmex
