/*
 * Gives the file tests a disposable folder, raw byte access to files and a section that exercises
 * the record kinds of the format. The fixture resets the library's global state around each test
 * and points its paths into the folder, so a test names files through Datei() and leaves nothing
 * behind in the library. FuelleBeispiel fills an Inhalt in memory, whose Ziel() passes the same
 * members on as a DateiInhalt.
 */
#pragma once

#include "platform/core/Dialoge.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Helpers of the file tests: a temporary folder, a fixture with a clean library state and
// scripted dialogs, and a sample section with every record kind.
namespace testdatei {

class TempOrdner {
public:
    TempOrdner()
    {
        std::string vorlage = (std::filesystem::temp_directory_path() / "sektra2-test-XXXXXX").string();
        // mkdtemp replaces the six X in place, which is why the template is a writable string; the
        // folder exists once the call succeeds.
        if (!::mkdtemp(vorlage.data())) throw std::runtime_error("mkdtemp");
        // The closing slash lets callers append a file name directly.
        pfad_ = vorlage + "/";
    }
    ~TempOrdner()
    {
        std::error_code f;
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor.
        std::filesystem::remove_all(pfad_, f);
    }
    // A copy would delete the same folder a second time, while the first owner may still use it.
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    const std::string& Pfad() const { return pfad_; }

private:
    std::string pfad_;
};

inline void SchreibeBytes(const std::string& pfad, const std::vector<std::uint8_t>& b)
{
    // Binary mode keeps every byte as given, without conversion of line ends; the same holds for
    // the text writer below, so the caller supplies "\r\n" where needed.
    std::ofstream f(pfad, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

inline void SchreibeText(const std::string& pfad, const std::string& text)
{
    std::ofstream f(pfad, std::ios::binary);
    f << text;
}

inline std::vector<std::uint8_t> LiesBytes(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    // A file that cannot be opened gives an empty vector, the same as an empty file.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Clean library state, ProgrammPfad in a temporary folder, answers from a queue.
class DateiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first so that it cannot overwrite the two paths set after it.
        sektra2::SetzeSektra2Zurueck();
        sektra2::ProgrammPfad = ordner.Pfad();
        sektra2::IniDateiName = ordner.Pfad() + "Sektra2.INI";
    }
    // Runs before the members are destroyed, so the folder still exists during the reset.
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }

    std::string Datei(const std::string& name) const { return ordner.Pfad() + name; }

    TempOrdner ordner;
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

// Own storage for a section file's contents.
struct Inhalt {
    sektra2::QuerschnittsListen Listen;
    std::string Titel;
    // Filled from index 1 on; FuelleBeispiel leaves entry 0 of both arrays at zero.
    std::array<double, 21> Real{};
    std::array<int, 21> Int{};
    sektra2::DateiInhalt Ziel() { return {Listen, Titel, Real, Int}; }
};

// A section with every record kind: two polygons (solid and recess, with prestrain), four
// corners and three bars in groups 1 and 2, one trailing group without bars, materials of
// types 1, 2, 4, 8 and 16 (with tension stiffening), two load cases and a parameter block.
inline void FuelleBeispiel(Inhalt& q)
{
    using namespace sektra2;
    auto& s = q.Listen;
    // The umlaut and the en dash are not ASCII and take several bytes in UTF-8, so the title also
    // exercises the character encoding.
    q.Titel = "Stütze Achse B/3 – Beispiel";
    // Points 0 to 3 run round the outer rectangle, points 4 to 7 round the recess in the opposite
    // sense; the bars follow as points 8 to 10.
    const double ecken[8][2] = {{-0.2, -0.3}, {0.2, -0.3}, {0.2, 0.3}, {-0.2, 0.3},
                                {-0.05, -0.1}, {-0.05, 0.1}, {0.05, 0.1}, {0.05, -0.1}};
    for (const auto& e : ecken) {
        auto& p = s.Pkt.Add();
        p.yReal = e[0];
        p.zReal = e[1];
    }
    // Columns are y, z, area and group number.
    const double staebe[3][4] = {{-0.15, 0.25, 3.14, 1}, {0.15, 0.25, 3.14, 1}, {0.0, -0.25, 2.01, 2}};
    for (const auto& st : staebe) {
        auto& p = s.Pkt.Add();
        p.yReal = st[0];
        p.zReal = st[1];
        p.Flaeche = st[2];
        p.BewGr = static_cast<int>(st[3]);
    }
    auto& g1 = s.Gruppe.Add();
    g1.MatNr = 1;
    g1.Polygonart = 1;
    // NrPkt[0] holds the number of corners and entries 1 to 4 the point numbers, which count from
    // 0: here 0 to 3, for the recess k + 3 = 4 to 7.
    g1.NrPkt[0] = 4;
    for (int k = 1; k <= 4; ++k) g1.NrPkt[static_cast<std::size_t>(k)] = k - 1;
    g1.Schliessen();
    g1.Eps0 = -0.1;
    g1.ky = 0.01;
    g1.kz = -0.02;
    auto& g2 = s.Gruppe.Add();
    g2.MatNr = 1;
    g2.Polygonart = 0;
    g2.NrPkt[0] = 4;
    for (int k = 1; k <= 4; ++k) g2.NrPkt[static_cast<std::size_t>(k)] = k + 3;
    g2.Schliessen();
    // The recess carries the values of the polygon it is cut from.
    g2.Eps0 = g1.Eps0;
    g2.ky = g1.ky;
    g2.kz = g1.kz;

    // Takes index 0, so that the groups with bars are numbered from 1, as the bars' BewGr expects.
    s.BewGr.Add().MatNr = -1;
    auto& b1 = s.BewGr.Add();
    b1.MatNr = 2;
    b1.Eps0 = 0.5;
    auto& b2 = s.BewGr.Add();
    b2.MatNr = 4;
    b2.ky = 0.3;
    b2.kz = 0.4;
    s.BewGr.Add().MatNr = 2;  // no bars: dropped by the writer

    auto& lin = s.Material.Add();
    lin.Name = "Linear E=30000";
    lin.Typ = Materialgesetz::Linear;
    lin.EModul = 30000.0;
    auto& pr = s.Material.Add();
    pr.Name = "C30/37 Bemessung";
    pr.Typ = Materialgesetz::ParabelRechteck;
    pr.Beton = true;
    const double prl[21] = {0, -17000, -2, 2, -17000, -3.5, 0, 0, 0, 0, 0, 2900, 0.1, 1.5, 2900, 5.1};
    for (int i = 1; i <= 15; ++i) pr.PRL[static_cast<std::size_t>(i)] = prl[i];
    // Initial slope of the parabola, stress over strain times exponent: |−17000 / −2 · 2| = 17000.
    pr.EModul = std::fabs(pr.PRL[1] / pr.PRL[2] * pr.PRL[3]);
    // Ten different values, 0.25 to 2.5, so an exchanged or shifted entry shows up in a
    // comparison.
    for (int i = 1; i <= 10; ++i) pr.MWB[static_cast<std::size_t>(i)] = 0.25 * i;
    auto& tab = s.Material.Add();
    tab.Name = "Polygonzug Stahl";
    tab.Typ = Materialgesetz::Tabelle;
    // Has to match the number of px/py pairs filled below.
    tab.pAnz = 3;
    tab.Spline = 1;
    const double px[3] = {-2.0, 0.0, 2.0}, py[3] = {-400000.0, 0.0, 400000.0};
    for (std::size_t i = 0; i < 3; ++i) {
        tab.px[i] = px[i];
        tab.py[i] = py[i];
    }
    auto& poly = s.Material.Add();
    poly.Name = "Polynom";
    poly.Typ = Materialgesetz::Polynom;
    auto& ec2 = s.Material.Add();
    ec2.Name = "C30/37 Mittel f Verformung";
    ec2.Typ = Materialgesetz::BetonEC2;
    ec2.Beton = true;
    const double pec[21] = {0, -38000, -2.2, 33000, 2.1, 0, 0, 0, 0, 0, 0, 2900, 0.0879, 1.0};
    for (int i = 1; i <= 13; ++i) ec2.PEC2[static_cast<std::size_t>(i)] = pec[i];
    ec2.MWB[1] = 2.5;
    ec2.MWB[2] = 1.0;
    ec2.MWB[3] = 0.0879;

    auto& l1 = s.Last.Add();
    l1.N = -1500.0;
    l1.My = 120.5;
    l1.Mz = -30.25;
    l1.BzgPkt = 2;
    auto& l2 = s.Last.Add();
    l2.N = 10.0;
    // Reference 4 relates the forces to a freely chosen point, so this load case carries
    // coordinates as well.
    l2.BzgPkt = 4;
    l2.BzgPkty = 0.1;
    l2.BzgPktz = -0.05;

    const double real[10] = {0, -3.5, -2.0, 25.0, 10.0, 0.1, 1.0, 1.0, -5.0, 100.0};
    for (std::size_t i = 1; i <= 9; ++i) q.Real[i] = real[i];
    q.Int[1] = 1;
    q.Int[2] = 1;
    q.Int[3] = 10;
    q.Int[4] = 1;
}

} // namespace testdatei
