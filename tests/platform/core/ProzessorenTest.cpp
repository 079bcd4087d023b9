// The CPUs a process may use: its affinity, bounded by the CPU quota of its cgroup, read from a
// cgroup tree and a membership list that the tests write.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Affinitaet.h"
#include "platform/core/Prozessoren.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder of the test's own, removed at its end.
class Ordner {
public:
    explicit Ordner(const std::string& name)
        : pfad_(fs::temp_directory_path() / ("prozessoren_" + std::to_string(::getpid()) + "_" + name))
    {
        fs::remove_all(pfad_);
        fs::create_directories(pfad_ / "cgroup");
    }
    ~Ordner() { fs::remove_all(pfad_); }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
    fs::path Wurzel() const { return pfad_ / "cgroup"; }
    fs::path Liste() const { return pfad_ / "liste"; }
    // A file below the cgroup root and the membership list.
    void Schreibe(const std::vector<std::pair<std::string, std::string>>& dateien, const std::string& liste) const
    {
        for (const auto& [name, text] : dateien) {
            const fs::path p = Wurzel() / name;
            fs::create_directories(p.parent_path());
            std::ofstream(p) << text;
        }
        std::ofstream(Liste()) << liste;
    }

private:
    fs::path pfad_;
};

struct Quotenfall {
    const char* name;
    std::vector<std::pair<std::string, std::string>> dateien; // below the root: path, text
    std::string liste;                                         // /proc/self/cgroup
    double quote;
};

void PrintTo(const Quotenfall& f, std::ostream* os) { *os << f.name; }

const Quotenfall Quotenfaelle[] = {
    {"V2_ohne_Quote", {{"cgroup.controllers", "cpu io memory\n"}, {"a/b/cpu.max", "max 100000\n"}}, "0::/a/b\n", 0.0},
    {"V2_anderthalb", {{"cgroup.controllers", "cpu\n"}, {"a/b/cpu.max", "150000 100000\n"}}, "0::/a/b\n", 1.5},
    // The smallest quota on the way up counts.
    {"V2_Eltern_kleiner",
     {{"cgroup.controllers", "cpu\n"}, {"a/cpu.max", "50000 100000\n"}, {"a/b/cpu.max", "400000 100000\n"}},
     "0::/a/b\n",
     0.5},
    {"V2_Kind_kleiner",
     {{"cgroup.controllers", "cpu\n"}, {"a/cpu.max", "800000 100000\n"}, {"a/b/cpu.max", "300000 100000\n"}},
     "0::/a/b/\n",
     3.0},
    // A container with a cgroup namespace: its cgroup is the root it sees.
    {"V2_Namensraum", {{"cgroup.controllers", "cpu\n"}, {"cpu.max", "200000 100000\n"}}, "0::/\n", 2.0},
    // A container without one: the host's path is not mounted there; its root holds the quota.
    {"V2_Pfad_nicht_eingehaengt", {{"cgroup.controllers", "cpu\n"}, {"cpu.max", "300000 50000\n"}}, "0::/docker/4f2a\n", 6.0},
    {"V2_ausserhalb", {{"cgroup.controllers", "cpu\n"}, {"cpu.max", "100000 100000\n"}}, "0::/../../a\n", 1.0},
    // Hybrid: v1 folders, the unified tree beside them.
    {"V2_hybrid", {{"unified/cgroup.controllers", "\n"}, {"unified/a/cpu.max", "200000 100000\n"}}, "0::/a\n", 2.0},
    {"V1_cpu_cpuacct",
     {{"cpu,cpuacct/d/x/cpu.cfs_quota_us", "250000\n"}, {"cpu,cpuacct/d/x/cpu.cfs_period_us", "100000\n"}},
     "12:memory:/d/x\n4:cpu,cpuacct:/d/x\n0::/\n",
     2.5},
    {"V1_ohne_Quote",
     {{"cpu,cpuacct/d/cpu.cfs_quota_us", "-1\n"}, {"cpu,cpuacct/d/cpu.cfs_period_us", "100000\n"}},
     "4:cpu,cpuacct:/d\n",
     0.0},
    // The controllers' folder under another name, reached by "cpu".
    {"V1_Ordner_cpu", {{"cpu/d/cpu.cfs_quota_us", "100000\n"}, {"cpu/d/cpu.cfs_period_us", "100000\n"}}, "4:cpuacct,cpu:/d\n", 1.0},
    // Not the cpu controller.
    {"V1_cpuset", {{"cpuset/d/cpu.cfs_quota_us", "100000\n"}, {"cpuset/d/cpu.cfs_period_us", "100000\n"}}, "3:cpuset:/d\n", 0.0},
    {"Unlesbar",
     {{"cgroup.controllers", "cpu\n"}, {"a/cpu.max", "viel 100000\n"}, {"a/b/cpu.max", "100000 0\n"}},
     "0::/a/b\nkaputt\n",
     0.0},
    {"Ohne_Dateien", {}, "", 0.0},
};

class Quoten : public ::testing::TestWithParam<Quotenfall> {};

TEST_P(Quoten, AusDemBaum)
{
    const Ordner o(GetParam().name);
    o.Schreibe(GetParam().dateien, GetParam().liste);
    EXPECT_DOUBLE_EQ(CgroupQuote(o.Wurzel(), o.Liste()), GetParam().quote);
}

INSTANTIATE_TEST_SUITE_P(Cgroup, Quoten, ::testing::ValuesIn(Quotenfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Prozessoren, OhneListeNichtGelesen)
{
    EXPECT_EQ(CgroupQuote("/gibt/es/nicht", "/gibt/es/auch/nicht"), 0.0);
}

// Restricted to one CPU, the thread may use one, whatever the machine has.
TEST(Prozessoren, EineCpuDerAffinitaet)
{
    const Ordner o("eine");
    o.Schreibe({}, "");
    const Affinitaet eine(1);
    ASSERT_TRUE(eine.Gesetzt());
    EXPECT_EQ(AffinitaetsProzessoren(), 1);
    EXPECT_EQ(NutzbareProzessoren(o.Wurzel(), o.Liste()), 1);
}

// Two CPUs of the affinity under quotas of half a CPU, one and a half, four and none.
TEST(Prozessoren, AffinitaetUndQuote)
{
    const Affinitaet zwei(2);
    if (!zwei.Gesetzt()) GTEST_SKIP() << "the process may use fewer than two CPUs";
    EXPECT_EQ(AffinitaetsProzessoren(), 2);
    const std::pair<const char*, int> faelle[] = {{"50000 100000", 1}, {"150000 100000", 2}, {"400000 100000", 2}, {"max 100000", 2}};
    for (const auto& [cpuMax, erwartet] : faelle) {
        const Ordner o("zwei");
        o.Schreibe({{"cgroup.controllers", "cpu\n"}, {"p/cpu.max", cpuMax}}, "0::/p\n");
        EXPECT_EQ(NutzbareProzessoren(o.Wurzel(), o.Liste()), erwartet) << cpuMax;
    }
}

// The affinity is given back.
TEST(Prozessoren, AffinitaetZurueck)
{
    const int vorher = AffinitaetsProzessoren();
    ASSERT_GT(vorher, 0);
    {
        const Affinitaet eine(1);
    }
    EXPECT_EQ(AffinitaetsProzessoren(), vorher);
}

} // namespace
} // namespace platform
