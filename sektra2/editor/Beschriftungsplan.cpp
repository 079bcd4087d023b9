#include "sektra2/editor/Beschriftungsplan.h"

namespace sektra2 {

Beschriftungsplan Beschriftungen;

int Beschriftungsplan::Platziere(const Beschriftungsbox& box, int richtung)
{
    const int s = richtung < 0 ? -1 : 1;
    Beschriftungsbox b = box;
    // Each step jumps past the box met; a bound keeps a crowded picture finite.
    for (std::size_t schritt = 0; schritt <= boxen_.size(); ++schritt) {
        const Beschriftungsbox* getroffen = nullptr;
        for (const auto& x : boxen_)
            if (b.Ueberlappt(x)) {
                getroffen = &x;
                break;
            }
        if (getroffen == nullptr) break;
        const int d = s > 0 ? getroffen->unten - b.oben : getroffen->oben - b.unten;
        b.oben += d;
        b.unten += d;
    }
    boxen_.push_back(b);
    return b.oben - box.oben;
}

} // namespace sektra2
