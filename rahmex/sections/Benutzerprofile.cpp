/*
 * Reads the user's section profiles from a text file into a list, grouped by heading lines, and
 * prepares them for selection and display. Groups are numbered from 1 in file order, and that
 * number in ProfilGruppe links a profile to its group name.
 */
#include "rahmex/sections/Benutzerprofile.h"

#include <fstream>
#include <iterator>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/TProfile.h"
#include "tavolo/TextDatei.h"

namespace rahmex {

std::vector<std::string> LiesBenutzerprofile(const std::string& text, platform::Sammlung<TProfile>& liste)
{
    std::vector<std::string> gruppen;
    std::size_t a = 0;
    while (a <= text.size()) {
        std::size_t e = text.find('\n', a);
        if (e == std::string::npos) e = text.size();
        std::string z = platform::Trimme(text.substr(a, e - a));
        a = e + 1;
        // Empty lines and lines starting with // are skipped.
        if (z.empty() || z.rfind("//", 0) == 0) {
            if (e >= text.size()) break;
            continue;
        }
        if (z[0] == '#') {
            gruppen.push_back(platform::Trimme(z.substr(1)));
        } else {
            // Profiles before the first heading get a default group, so the group number is at
            // least 1.
            if (gruppen.empty()) gruppen.push_back("Profilgruppe 1");
            TProfile& p = liste.Add();
            // The numbers are taken from z one after another, so this order is the column order in
            // the file; what is left of z becomes the name.
            for (double* w : {&p.A_ges, &p.A_Steg, &p.I_yy, &p.W_oben, &p.W_unten, &p.E_Modul, &p.Wichte})
                *w = ErsteZahlAusZeile(z);
            p.Name = platform::ErsteZeichen(z, 100);
            p.ProfilGruppe = static_cast<int>(gruppen.size());
        }
        if (e >= text.size()) break;
    }
    return gruppen;
}

std::vector<std::string> LeseBenutzerprofile()
{
    // Cleared before opening, so a file that cannot be read leaves an empty list, not the old
    // profiles.
    ProfilListe.Clear();
    std::ifstream f(ProgrammVerzeichnis + "Profile2.txt", std::ios::binary);
    if (!f) return {};
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    return LiesBenutzerprofile(tavolo::TextDateiZuText(bytes), ProfilListe);
}

double ProfilFaktor(const std::string& text)
{
    const double f = TextZuZahl(text);
    // A factor of 0 would wipe out all scaled values, so 1 is used.
    return f == 0.0 ? 1.0 : f;
}

std::vector<std::string> ProfilZeilenDerGruppe(const platform::Sammlung<TProfile>& liste, int gruppe)
{
    std::vector<std::string> z;
    for (const auto& p : liste)
        if (p->ProfilGruppe == gruppe) z.push_back(std::to_string(z.size() + 1) + " - " + p->Name);
    return z;
}

int ProfilPosition(const platform::Sammlung<TProfile>& liste, int gruppe, int k)
{
    int n = 0;
    // n counts only matches, as && evaluates it after the group test. Groups 1, 2, 2 with gruppe 2
    // and k = 1 give index 2.
    for (int i = 0; i < liste.Count(); ++i)
        if (liste[i].ProfilGruppe == gruppe && n++ == k) return i;
    return -1;
}

namespace {

std::string T(double w) { return ZahlZuText(12, 1, w); }

} // namespace

ProfilTexte ProfilAnzeige(const TProfile& p, double f)
{
    // The factor scales the cross-section values; E_Modul and Wichte do not depend on it.
    return {T(p.A_ges * f), T(p.A_Steg * f), T(p.I_yy * f), T(p.W_oben * f), T(p.W_unten * f),
            T(p.E_Modul),   T(p.Wichte),     p.Name};
}

ProfilTexte ProfilFuerEditor(const TProfile& p, double f)
{
    // The divisors are powers of 100 matching the length dimension: squared for areas, cubed for
    // W, fourth power for I_yy.
    return {T(p.A_ges / 1e4 * f), T(p.A_Steg / 1e4 * f), T(p.I_yy / 1e8 * f), T(p.W_oben / 1e6 * f),
            T(p.W_unten / 1e6 * f), T(p.E_Modul), T(p.Wichte), p.Name};
}

} // namespace rahmex
