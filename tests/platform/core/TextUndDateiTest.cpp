/*
 * Converts short texts between UTF-8 and Windows-1252 and checks how a file's encoding is
 * recognised: bytes that are not valid UTF-8 are read as Windows-1252.
 */
#include "platform/core/Win1252.h"

#include <gtest/gtest.h>


namespace {

using namespace platform;

TEST(Win1252, Umwandlung)
{
    struct Fall { const char* utf8; const char* w1252; };
    const Fall faelle[] = {
        {"abc", "abc"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF"},   // äöüß
        {"\xE2\x82\xAC", "\x80"},                                  // €
        {"\xC2\xB2", "\xB2"},                                      // ²
        {"\xCE\xB1", "?"},                                         // α is not in the code page
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Utf8ZuW1252(f.utf8), f.w1252) << f.utf8;
        // A question mark replaces a character the code page lacks, so the way back cannot restore
        // it.
        if (std::string(f.w1252) != "?") {
            EXPECT_EQ(W1252ZuUtf8(f.w1252), f.utf8);
        }
    }
    // The literal is split because the b would otherwise count as another hex digit of the escape.
    EXPECT_EQ(Utf8ZuW1252("a\xFF" "b"), "a?b");   // invalid UTF-8
}

TEST(Win1252, TextdateiErkennung)
{
    EXPECT_TRUE(IstUtf8("Tr\xC3\xA4ger"));
    EXPECT_FALSE(IstUtf8("Tr\xE4ger"));
    EXPECT_FALSE(IstUtf8("\xC3"));
    EXPECT_FALSE(IstUtf8("\xC0\x80"));   // overlong
    EXPECT_EQ(TextDateiZuUtf8("Tr\xE4ger"), "Tr\xC3\xA4ger");
    EXPECT_EQ(TextDateiZuUtf8("\xEF\xBB\xBFTr\xC3\xA4ger"), "Tr\xC3\xA4ger");
}

} // namespace
