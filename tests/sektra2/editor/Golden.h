/*
 * Gives tests an assertion that compares a generated text with a stored reference and, on a
 * mismatch, quotes both texts around the first differing byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

// Byte-exact comparison of a text with a stored file below TESTDATEN/sektra2/editor. With the
// environment variable SEKTRA2_GOLDEN_SCHREIBEN set the file is written instead.
namespace sektra2::test {

inline ::testing::AssertionResult WieGolden(const std::string& text, const std::string& name)
{
    const std::string pfad = std::string(TESTDATEN) + "/sektra2/editor/" + name;
    if (std::getenv("SEKTRA2_GOLDEN_SCHREIBEN") != nullptr) {
        std::ofstream(pfad, std::ios::binary) << text;
        return ::testing::AssertionSuccess();
    }
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return ::testing::AssertionFailure() << "missing " << pfad;
    const std::string soll{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (soll == text) return ::testing::AssertionSuccess();
    // If one text is a prefix of the other, i stops at the shorter length, so a missing tail is
    // reported where the shorter text ends.
    std::size_t i = 0;
    while (i < soll.size() && i < text.size() && soll[i] == text[i]) ++i;
    // Since i never exceeds either length, both substr calls stay in range; i = 100 quotes from
    // byte 20.
    return ::testing::AssertionFailure() << name << " differs at byte " << i << ":\n--- expected\n"
                                         << soll.substr(i > 80 ? i - 80 : 0, 200) << "\n--- got\n"
                                         << text.substr(i > 80 ? i - 80 : 0, 200);
}

} // namespace sektra2::test
