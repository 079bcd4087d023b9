/*
 * Loads the built shared library at run time and calls its drawing export through a function
 * pointer, as a foreign program would. One test feeds it an unreadable file and a null path,
 * another a valid section written by the engine's writer, and the last checks that two print
 * symbols resolve. The file tests put the process id into the temporary file name, so that
 * parallel runs do not overwrite each other's input.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "Sektra2QuerschnittsAufbau.h"
#include "platform/core/Picture.h"
#include "sektra2/engine/QuerschnittsDatei.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Get_Sektra2_Grafik resolved from the built libsektra2 by its C name, as the frame program binds it.
// The test's own static engine lives beside the library's; with hidden visibility neither sees
// the other's globals.
namespace {

using GrafikFn = std::uint8_t (*)(const char*, platform::Picture*, std::int32_t, std::int32_t, std::int32_t, double*,
                                  double*, double*, double*, double*);

TEST(Sektra2Bibliothek, GrafikExportLiestBeschaedigteDateiLeise)
{
    // RTLD_NOW resolves the library's undefined functions at load, so a missing dependency fails
    // here with the dlerror text and not in a later call.
    void* h = dlopen(SEKTRA2_BIBLIOTHEK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto f = reinterpret_cast<GrafikFn>(dlsym(h, "Get_Sektra2_Grafik"));
    ASSERT_NE(f, nullptr);
    const std::string pfad =
        (std::filesystem::temp_directory_path() / ("sektra2-bib-" + std::to_string(::getpid()) + ".qsk")).string();
    // The temporary stream is closed at the end of the statement, so the text is on file before
    // the library opens it.
    std::ofstream(pfad, std::ios::binary) << "kein Querschnitt";
    platform::Picture mf;
    double zo = 0, zu = 0, d1 = 0, d2 = 0, ac = 0;
    EXPECT_EQ(f(pfad.c_str(), &mf, 200, 150, 8, &zo, &zu, &d1, &d2, &ac), 0);
    EXPECT_EQ(f(nullptr, &mf, 200, 150, 8, &zo, &zu, &d1, &d2, &ac), 0);
    EXPECT_TRUE(mf.Befehle().empty());
    std::remove(pfad.c_str());
    dlclose(h);
}

TEST(Sektra2Bibliothek, GrafikExportEinerDateiMitStaeben)
{
    // Concrete 0.3 × 0.5 with two bars of group 1, written by the engine's writer.
    sektra2::QuerschnittsListen q;
    sektra2::TMaterial beton = testmat::Linear(30000.0);
    beton.Beton = true;
    const int b = testquer::Material(q, beton);
    const int s = testquer::Material(q, testmat::Linear(200000.0));
    testquer::Rechteck(q, b, -0.15, 0.0, 0.15, 0.5);
    // The first group takes index 0 and has no material; the steel group therefore gets index 1,
    // which the two points below name in their last argument.
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, s);
    testquer::Punkt(q, 0.1, 0.45, 3.14, 1);
    testquer::Punkt(q, -0.1, 0.04, 2.01, 1);
    std::string titel = "Test";
    std::array<double, 21> r{};
    std::array<int, 21> i{};
    const auto bytes = sektra2::SchreibeQuerschnitt(sektra2::DateiInhalt{q, titel, r, i});
    const std::string pfad =
        (std::filesystem::temp_directory_path() / ("sektra2-bib2-" + std::to_string(::getpid()) + ".qsk")).string();
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    void* h = dlopen(SEKTRA2_BIBLIOTHEK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto f = reinterpret_cast<GrafikFn>(dlsym(h, "Get_Sektra2_Grafik"));
    ASSERT_NE(f, nullptr);
    platform::Picture mf;
    double zo = 0, zu = 0, d1 = 0, d2 = 0, ac = 0;
    EXPECT_EQ(f(pfad.c_str(), &mf, 300, 200, 8, &zo, &zu, &d1, &d2, &ac), 1);
    // The edges are measured from the rectangle's centroid at z = 0.25: 0 − 0.25 and 0.5 − 0.25.
    // The bar distances are 0.5 − 0.45 = 0.05 and 0.04 − 0 = 0.04, and the area is 0.3 · 0.5 =
    // 0.15.
    EXPECT_NEAR(zo, -0.25, 1e-12);
    EXPECT_NEAR(zu, 0.25, 1e-12);
    EXPECT_NEAR(d1, 0.05, 1e-12);
    EXPECT_NEAR(d2, 0.04, 1e-12);
    EXPECT_NEAR(ac, 0.15, 1e-12);
    EXPECT_FALSE(mf.Befehle().empty());
    std::remove(pfad.c_str());
    dlclose(h);
}

} // namespace

namespace {

// The print functions are exported by their C names.
TEST(Sektra2Bibliothek, DruckfunktionenExportiert)
{
    void* h = dlopen(SEKTRA2_BIBLIOTHEK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    EXPECT_NE(dlsym(h, "DruckeText"), nullptr);
    EXPECT_NE(dlsym(h, "DruckeMetaFile"), nullptr);
    dlclose(h);
}

} // namespace
