/*
 * Feeds mouse input from MausTreiber into a shown PaintSurface and compares the callbacks that
 * arrive. Mitschrift turns each callback into a line with its kind, position and bracketed state
 * letters, so one vector comparison covers values and order alike. The Maus fixture shows the
 * surface and connects the log before each test. The driver remembers held buttons between calls,
 * and later moves and releases report them.
 */
#include "gui/MausTreiber.h"
#include "platform/qt/PaintSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testhilfe::MausTreiber;

namespace {

// Records every callback of a drawing area as one line.
struct Mitschrift {
    std::vector<std::string> zeilen;

    static std::string Text(const char* art, const MausEreignis& m, bool mitKnopf)
    {
        std::string s = std::string(art) + " " + std::to_string(m.x) + "," + std::to_string(m.y);
        if (mitKnopf) s += m.knopf == MausKnopf::Links ? " L" : m.knopf == MausKnopf::Rechts ? " R" : " M";
        s += " [";
        // The order of this list fixes the order of the letters, whatever was pressed first: Ctrl
        // with the right and middle buttons always reads [Crm].
        const std::pair<unsigned, const char*> namen[] = {{Umschalt::Shift, "S"}, {Umschalt::Alt, "A"},
                                                          {Umschalt::Ctrl, "C"},  {Umschalt::Links, "l"},
                                                          {Umschalt::Rechts, "r"}, {Umschalt::Mitte, "m"},
                                                          {Umschalt::Doppel, "d"}};
        for (auto [bit, n] : namen)
            if (m.umschalt & bit) s += n;
        return s + "]";
    }

    // The callbacks capture this, so the Mitschrift must stay in place and alive while the surface
    // delivers events.
    void Verbinde(PaintSurface& f)
    {
        f.OnMouseDown = [this](const MausEreignis& m) { zeilen.push_back(Text("down", m, true)); };
        f.OnMouseMove = [this](const MausEreignis& m) { zeilen.push_back(Text("move", m, false)); };
        f.OnMouseUp = [this](const MausEreignis& m) { zeilen.push_back(Text("up", m, true)); };
        f.OnDblClick = [this](const MausEreignis& m) { zeilen.push_back(Text("dbl", m, true)); };
        f.OnMouseWheel = [this](const RadEreignis& r) {
            // A wheel event carries no button; Links only fills the field, and false keeps it out
            // of the text.
            zeilen.push_back(Text("wheel", {MausKnopf::Links, r.umschalt, r.x, r.y}, false) + " " +
                             std::to_string(r.delta));
        };
    }
};

class Maus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Large enough that the points used in the tests lie inside the surface.
        f.resize(200, 200);
        f.show();
        m.Verbinde(f);
    }
    PaintSurface f;
    Mitschrift m;
};

using Zeilen = std::vector<std::string>;

} // namespace

TEST_F(Maus, ZiehenMitGehaltenemKnopf)
{
    // Four steps over a distance of 40 by 80 give moves of 10 by 20, the last one on the end
    // point. The release no longer counts its own button, hence the empty brackets.
    MausTreiber(f).Ziehen({10, 20}, {50, 100}, 4);
    EXPECT_EQ(m.zeilen, (Zeilen{"down 10,20 L [l]", "move 20,40 [l]", "move 30,60 [l]", "move 40,80 [l]",
                                "move 50,100 [l]", "up 50,100 L []"}));
}

TEST_F(Maus, RechterKnopfMitStrgUndBewegungOhneKnopf)
{
    MausTreiber t(f);
    t.Bewegen({5, 5});
    t.Druecken({7, 8}, Qt::RightButton, Qt::ControlModifier);
    t.Druecken({7, 8}, Qt::MiddleButton, Qt::ControlModifier);
    EXPECT_EQ(t.Gehalten(), Qt::RightButton | Qt::MiddleButton);
    t.Bewegen({9, 9}, Qt::ControlModifier);
    t.Loslassen({9, 9}, Qt::RightButton, Qt::ControlModifier);
    // No modifier is passed here, so the C disappears together with the m.
    t.Loslassen({9, 9}, Qt::MiddleButton);
    EXPECT_EQ(m.zeilen, (Zeilen{"move 5,5 []", "down 7,8 R [Cr]", "down 7,8 M [Crm]", "move 9,9 [Crm]",
                                "up 9,9 R [Cm]", "up 9,9 M []"}));
}

TEST_F(Maus, DoppelklickWieDieVcl)
{
    // The second press arrives as dbl and then down, both with the d flag; the release after it
    // has lost the flag.
    MausTreiber(f).Doppelklick({30, 40});
    EXPECT_EQ(m.zeilen, (Zeilen{"down 30,40 L [l]", "up 30,40 L []", "dbl 30,40 L [ld]", "down 30,40 L [ld]",
                                "up 30,40 L []"}));
}

TEST_F(Maus, MausradMitUmschalt)
{
    // One notch counts 120, so 2 gives 240 and -1 gives -120. Shift applies to the first call
    // alone.
    MausTreiber(f).Rad({60, 70}, 2, Qt::ShiftModifier).Rad({60, 70}, -1);
    EXPECT_EQ(m.zeilen, (Zeilen{"wheel 60,70 [S] 240", "wheel 60,70 [] -120"}));
}
