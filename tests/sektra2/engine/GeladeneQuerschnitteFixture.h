#pragma once

#include "DienstTestHilfen.h"

#include "sektra2/engine/QuerschnittsDatei.h"

#include <array>
#include <string>

namespace diensttest {

// Sections written to files in the fixture's folder and loaded by the calculation service.
class GeladeneQuerschnitte : public DienstFixture {
protected:
    // Writes the section q (with the standard parameter block) to a file and returns its path.
    std::string SchreibeDatei(const std::string& name, sektra2::QuerschnittsListen& q)
    {
        std::string titel;
        std::array<double, 21> r{};
        std::array<int, 21> n{};
        r[1] = -3.5;
        r[2] = -2.0;
        r[3] = 25.0;
        r[8] = -5.0;
        r[9] = 100.0;
        q.Last.Add();
        const auto bytes = sektra2::SchreibeQuerschnitt({q, titel, r, n});
        testdatei::SchreibeBytes(Datei(name), bytes);
        return Datei(name);
    }

    int Lade(const std::string& pfad, int bzg, double& zo, double& zu)
    {
        return Load_Sektra2_to_KSektra2(pfad.c_str(), bzg, 0.0, 0.0, 0.0, &zo, &zu);
    }
};

} // namespace diensttest
