#pragma once

#include <string>
#include <vector>

#include "platform/core/Sammlung.h"

// The user's own profiles of "Profile2.txt": groups opened by "#" lines, one profile per line
// with seven section values and a name.
namespace rahmex {

struct TProfile;

// Reads the text into `liste` (appending) and gives the group names in file order.
std::vector<std::string> LiesBenutzerprofile(const std::string& text, platform::Sammlung<TProfile>& liste);
// Reads ProgrammVerzeichnis + "Profile2.txt" into ProfilListe (emptied first); the group names.
std::vector<std::string> LeseBenutzerprofile();

// The factor of the dialog's text; 0 (or a text that gives 0) counts as 1.
double ProfilFaktor(const std::string& text);
// Rows "n - Name" of the profiles of group `gruppe` (from 1), in file order.
std::vector<std::string> ProfilZeilenDerGruppe(const platform::Sammlung<TProfile>& liste, int gruppe);
// Position in the list of the k-th profile (from 0) of the group, −1 when there is none.
int ProfilPosition(const platform::Sammlung<TProfile>& liste, int gruppe, int k);

// The values the dialog shows and hands to the editor, as texts (12 decimals, trimmed): the
// section values scaled by the factor, modulus and unit weight as they are.
struct ProfilTexte {
    std::string A0, AS, I, Wo, Wu; // dialog: cm², cm⁴, cm³; editor: m², m⁴, m³
    std::string E, Gamma, Name;
};
ProfilTexte ProfilAnzeige(const TProfile& p, double faktor);
ProfilTexte ProfilFuerEditor(const TProfile& p, double faktor);

} // namespace rahmex
