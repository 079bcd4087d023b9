/*
 * Runs the rxcalc program twice per language on the example frame, without and with --report, and
 * compares the two outputs. The report must be appended behind unchanged results, so the plain
 * output has to be an exact prefix of the longer one. RXCALC and BEISPIEL are macros holding the
 * paths of program and input.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include <unistd.h>

namespace {

// Standard output of rxcalc with the given options on the example frame.
std::string Ausgabe(const std::string& optionen)
{
    // The process id keeps test processes that run in parallel from overwriting each other's
    // output.
    const std::string aus = "/tmp/rxcalc_bericht_" + std::to_string(::getpid()) + ".txt";
    const std::string befehl =
        std::string("\"") + RXCALC + "\" " + optionen + " \"" + BEISPIEL + "\" > \"" + aus + "\" 2> /dev/null";
    EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
    std::ifstream f(aus, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    std::remove(aus.c_str());
    return t.str();
}

class RxcalcBericht : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {};

TEST_P(RxcalcBericht, FolgtDenErgebnissen)
{
    const auto [sprache, summe] = GetParam();
    const std::string ohne = Ausgabe(std::string("--lang ") + sprache);
    const std::string mit = Ausgabe(std::string("--lang ") + sprache + " --report");
    ASSERT_EQ(ohne.rfind("status: converged\n", 0), 0u);
    // Must hold before the report is cut off below, since substr throws when its start lies beyond
    // the end.
    ASSERT_GT(mit.size(), ohne.size());
    EXPECT_EQ(mit.substr(0, ohne.size()), ohne); // the results, then the report
    const std::string bericht = mit.substr(ohne.size());
    EXPECT_NE(bericht.find(std::string(summe) + "\r\n"), std::string::npos);
    EXPECT_NE(bericht.find("\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, RxcalcBericht,
                         ::testing::Values(std::make_tuple("de", "Summe über alle globalen Auflagerreaktionen"),
                                           std::make_tuple("en", "Sum of all global reaction forces")));

} // namespace
