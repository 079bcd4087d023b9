/*
 * Loads two cursors under numbers and looks them up again by number.
 */
#include "platform/qt/CursorTabelle.h"

#include <gtest/gtest.h>

namespace {

TEST(CursorTabelle, NummernUndPfeil)
{
    platform::CursorTabelle t;
    t.Lade(21, "ZOOMIN");
    t.Lade(35, "LASTINKR");
    EXPECT_EQ(t.Anzahl(), 2);
    EXPECT_TRUE(t.Geladen(21));
    EXPECT_FALSE(t.Geladen(26));
    EXPECT_EQ(t.Ressource(35), "LASTINKR");
    EXPECT_EQ(t.Ressource(26), "");
    EXPECT_EQ(t.Cursor(21).shape(), Qt::BitmapCursor);
    EXPECT_EQ(t.Cursor(21).hotSpot(), QPoint(7, 7));
    EXPECT_FALSE(t.Cursor(21).pixmap().isNull());
    // A number that was not loaded yields the arrow, just as its resource name above is empty.
    EXPECT_EQ(t.Cursor(0).shape(), Qt::ArrowCursor);
    EXPECT_EQ(t.Cursor(26).shape(), Qt::ArrowCursor);
}

} // namespace
