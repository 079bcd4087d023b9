/*
 * Tests the scripted file dialog and the path helpers. The dialog takes its answers from a queue
 * filled beforehand, one per Execute, and logs its properties at every call. The path helpers are
 * checked on plain strings and then on a real file in a temporary folder.
 */
#include "platform/core/DateiDialog.h"
#include "platform/core/Dateipfade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace platform;

TEST(DateiDialog, SkriptAntwortetUndProtokolliertDieEigenschaften)
{
    ScriptedDateiDialog d(DateiDialogArt::Oeffnen);
    d.Filter = "Rahmex-Dateien (*.rxm)|*.rxm";
    d.DefaultExt = "*.rxm";
    d.InitialDir = "/daten/";
    d.FileName = "alt.rxm";
    d.Waehle("/daten/neu.rxm");
    d.Abbrechen();
    EXPECT_TRUE(d.Execute());
    EXPECT_EQ(d.FileName, "/daten/neu.rxm");
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(d.FileName, "/daten/neu.rxm"); // kept when cancelled
    EXPECT_FALSE(d.Execute());              // nothing queued: cancelled
    ASSERT_EQ(d.Aufrufe().size(), 3u);
    // The log holds the properties as they were before the answer was applied, hence the old name
    // here and the chosen one in the second entry.
    EXPECT_EQ(d.Aufrufe()[0].FileName, "alt.rxm");
    EXPECT_EQ(d.Aufrufe()[0].InitialDir, "/daten/");
    EXPECT_EQ(d.Aufrufe()[1].FileName, "/daten/neu.rxm");
    EXPECT_TRUE(d.AlleAntwortenVerbraucht());
    EXPECT_EQ(d.Art, DateiDialogArt::Oeffnen);
}

TEST(Dateipfade, NameUndOrdner)
{
    EXPECT_EQ(DateiNameOhneOrdner("/a/b/c.rxm"), "c.rxm");
    EXPECT_EQ(DateiNameOhneOrdner("c.rxm"), "c.rxm");
    EXPECT_EQ(OrdnerVon("/a/b/c.rxm"), "/a/b/");
    EXPECT_EQ(OrdnerVon("c.rxm"), "");
    // The folder keeps its trailing slash, so folder plus name gives the full path again.
    EXPECT_EQ(OrdnerVon("/c.rxm"), "/");
}

TEST(Dateipfade, ExistenzSchreibschutzUndLoeschen)
{
    namespace fs = std::filesystem;
    // The process id keeps parallel test runs out of each other's folder.
    const fs::path ordner = fs::temp_directory_path() / ("platform_pfade_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const std::string datei = (ordner / "a.txt").string();
    EXPECT_FALSE(DateiExistiert(datei));
    EXPECT_FALSE(DateiExistiert(ordner.string())); // a folder is no file
    EXPECT_FALSE(IstSchreibgeschuetzt(datei));
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next check.
    std::ofstream(datei) << "x";
    EXPECT_TRUE(DateiExistiert(datei));
    EXPECT_FALSE(IstSchreibgeschuetzt(datei));
    // Replaces the whole permission set, which drops the owner's write bit.
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(IstSchreibgeschuetzt(datei));
    EXPECT_TRUE(HebeSchreibschutzAuf(datei));
    EXPECT_FALSE(IstSchreibgeschuetzt(datei));
    EXPECT_TRUE(LoescheDatei(datei));
    EXPECT_FALSE(DateiExistiert(datei));
    EXPECT_TRUE(LoescheDatei(datei)); // gone is gone
    fs::remove_all(ordner);
}

} // namespace
