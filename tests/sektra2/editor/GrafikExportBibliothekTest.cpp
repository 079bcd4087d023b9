#include <gtest/gtest.h>

#include <dlfcn.h>

#include "platform/core/Picture.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Get_Sektra2_Grafik resolved from the built libsektra2 by its C name, as the frame program binds it.
namespace {

using GrafikFn = std::uint8_t (*)(const char*, platform::Picture*, std::int32_t, std::int32_t, std::int32_t, double*,
                                  double*, double*, double*, double*);

TEST(Sektra2Bibliothek, GrafikExportLiestBeschaedigteDateiLeise)
{
    void* h = dlopen(SEKTRA2_BIBLIOTHEK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto f = reinterpret_cast<GrafikFn>(dlsym(h, "Get_Sektra2_Grafik"));
    ASSERT_NE(f, nullptr);
    const std::string pfad =
        (std::filesystem::temp_directory_path() / ("sektra2-bib-" + std::to_string(::getpid()) + ".qsk")).string();
    std::ofstream(pfad, std::ios::binary) << "kein Querschnitt";
    platform::Picture mf;
    double zo = 0, zu = 0, d1 = 0, d2 = 0, ac = 0;
    EXPECT_EQ(f(pfad.c_str(), &mf, 200, 150, 8, &zo, &zu, &d1, &d2, &ac), 0);
    EXPECT_EQ(f(nullptr, &mf, 200, 150, 8, &zo, &zu, &d1, &d2, &ac), 0);
    EXPECT_TRUE(mf.Befehle().empty());
    std::remove(pfad.c_str());
    dlclose(h);
}

} // namespace
