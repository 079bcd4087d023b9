#pragma once

namespace rahmex {

// Hooks of the main window through which the system check marks faulty nodes and bars in the
// drawing; the check sets Selected itself and asks for the redraw here.
class MarkierungsZiel {
public:
    virtual ~MarkierungsZiel() = default;
    // Clears Selected of every node, bar, bar load, nodal load and annotation and redraws them.
    virtual void AuswahlAufheben() = 0;
    // Redraws node nr (red when it is selected).
    virtual void ZeichneKnoten(int nr) = 0;
    // Redraws bar nr with its result diagram (red when it is selected).
    virtual void ZeichneStabErgebnis(int nr) = 0;
};

// Marks nothing (runs without a drawing, e.g. the headless calculation driver).
class KeineMarkierung : public MarkierungsZiel {
public:
    void AuswahlAufheben() override {}
    void ZeichneKnoten(int) override {}
    void ZeichneStabErgebnis(int) override {}
};

} // namespace rahmex
