#pragma once

#include <vector>

// Free places for the labels of the editor's drawing: every label drawn registers its box; a
// label whose box meets one already placed moves on in its direction until it is free.
namespace sektra2 {

struct Beschriftungsbox {
    int links = 0, oben = 0, rechts = 0, unten = 0;   // right and bottom exclusive
    bool Ueberlappt(const Beschriftungsbox& b) const
    {
        return links < b.rechts && b.links < rechts && oben < b.unten && b.oben < unten;
    }
};

class Beschriftungsplan {
public:
    void Leeren() { boxen_.clear(); }
    // Vertical shift that frees box (richtung +1 down, −1 up); the shifted box is registered.
    int Platziere(const Beschriftungsbox& box, int richtung);
    const std::vector<Beschriftungsbox>& Boxen() const { return boxen_; }

private:
    std::vector<Beschriftungsbox> boxen_;
};

// The labels of the section drawing, emptied at each repaint.
extern Beschriftungsplan Beschriftungen;

} // namespace sektra2
