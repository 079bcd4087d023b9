/*
 * Checks that HaengeKopienAn appends copies of one collection's items to another in order, hands
 * each copy to an optional callback, and leaves the source and the earlier items alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Sammlung.h"

namespace {

struct Eintrag {
    std::string name;
    int markiert = 0;
};

TEST(Sammlung, KopienWerdenInDerReihenfolgeAngehaengtUndSindUnabhaengig)
{
    platform::Sammlung<Eintrag> quelle, ziel;
    quelle.Add().name = "a";
    quelle.Add().name = "b";
    ziel.Add().name = "vorher";

    std::vector<const Eintrag*> gereicht;
    platform::HaengeKopienAn(quelle, ziel, [&gereicht](Eintrag& e) {
        e.markiert = 1;
        gereicht.push_back(&e);
    });

    ASSERT_EQ(ziel.Count(), 3);
    EXPECT_EQ(ziel[0].name, "vorher");
    EXPECT_EQ(ziel[0].markiert, 0);
    EXPECT_EQ(ziel[1].name, "a");
    EXPECT_EQ(ziel[2].name, "b");
    // The callback gets the stored items themselves, not temporaries, and their addresses still
    // hold after later items were appended.
    EXPECT_EQ(gereicht, (std::vector<const Eintrag*>{&ziel[1], &ziel[2]}));
    // The source keeps its items untouched.
    ASSERT_EQ(quelle.Count(), 2);
    EXPECT_EQ(quelle[0].markiert, 0);
    EXPECT_NE(&quelle[0], &ziel[1]);

    // An empty source adds nothing, and the callback may be left out.
    platform::HaengeKopienAn(platform::Sammlung<Eintrag>{}, ziel);
    EXPECT_EQ(ziel.Count(), 3);
    platform::HaengeKopienAn(quelle, ziel);
    ASSERT_EQ(ziel.Count(), 5);
    EXPECT_EQ(ziel[4].name, "b");
    EXPECT_EQ(ziel[4].markiert, 0);
}

} // namespace
