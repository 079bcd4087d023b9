#pragma once

#include <string>

namespace rahmex {

// A user-defined steel profile (read from "Profile2.txt").
struct TProfile {
    std::string Name;         // up to 100 characters
    double A_ges = 0.0, A_Steg = 0.0, I_yy = 0.0, W_oben = 0.0, W_unten = 0.0, E_Modul = 0.0, Wichte = 0.0;
    int ProfilGruppe = 0;

    bool operator==(const TProfile&) const = default;
};

} // namespace rahmex
