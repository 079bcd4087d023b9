/*
 * Checks where the program looks for its files and where it may write them. The program folder is
 * the real one or an override, and writing falls back to the user's configuration folder when it
 * isn't writable. Folders are returned with a trailing slash, so file names can be appended
 * directly.
 */
#include "platform/core/Programmordner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace platform;
namespace fs = std::filesystem;

TEST(Programmordner, OrdnerDesProgrammsOderGesetzt)
{
    const std::string echt = ProgrammOrdner();
    ASSERT_FALSE(echt.empty());
    EXPECT_EQ(echt.back(), '/');
    // Ties the test to the build: a file of this name must lie beside the running program.
    EXPECT_TRUE(fs::exists(echt + "test_platform_dateien"));
    SetzeProgrammOrdner("/opt/rahmex");
    EXPECT_EQ(ProgrammOrdner(), "/opt/rahmex/");
    SetzeProgrammOrdner("");
    EXPECT_EQ(ProgrammOrdner(), echt);
}

TEST(Programmordner, BeschreibbarOderKonfigurationsordner)
{
    // The process id keeps test runs at the same time apart.
    const fs::path basis = fs::temp_directory_path() / ("platform_ordner_" + std::to_string(::getpid()));
    fs::create_directories(basis / "programm");
    const std::string programm = (basis / "programm").string() + "/";
    EXPECT_TRUE(OrdnerBeschreibbar(programm));
    EXPECT_TRUE(fs::is_empty(basis / "programm")); // the probe leaves nothing behind
    EXPECT_FALSE(OrdnerBeschreibbar(programm + "fehlt/"));
    EXPECT_EQ(SchreibOrdner(programm, "rahmex"), programm);

    ::setenv("XDG_CONFIG_HOME", (basis / "xdg").string().c_str(), 1);
    EXPECT_EQ(KonfigurationsOrdner("rahmex"), (basis / "xdg").string() + "/rahmex/");
    EXPECT_EQ(SchreibOrdner(programm + "fehlt/", "rahmex"), (basis / "xdg").string() + "/rahmex/");
    // The fallback folder exists once SchreibOrdner has returned it.
    EXPECT_TRUE(fs::is_directory(basis / "xdg" / "rahmex"));
    ::unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(KonfigurationsOrdner("rahmex"), std::string(home) + "/.config/rahmex/");
    }
    fs::remove_all(basis);
}

} // namespace
