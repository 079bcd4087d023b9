#pragma once

#include <array>
#include <string_view>

// The library's windows: the order in which CreateFenster creates them and the order of their
// language methods at a language switch.
namespace sektra2 {

inline constexpr std::array<std::string_view, 43> FensterReihenfolge{
    "TAnsicht",        "TAuswahlMat",      "TBelastung",     "TDrucken1",          "TDrucken2",
    "TFrmTitel",       "TInfoFrm",         "TGraphEingabe",  "TKnKoord",           "TKreisNeu",
    "TMaterialTabelle", "TMN3D",           "TNeuMaterial",   "TNeuKnoten",         "TNumErg",
    "TTextausgabe",    "TPVWDruckFrm",     "TfrmSchleuderbeton", "TImportDXF",     "TParameter",
    "TPolyNeu",        "TProfile",         "TQueEigen",      "TQuerschnitt",       "TRechteck",
    "TRotieren",       "TSchieben",        "TSelektieren",   "TSpannung3D",        "TSpiegeln",
    "TSteuerung3D",    "TSteuerungMN",     "TBemessung",     "TSpResultanten",     "TMitwirkungBeton",
    "TVordehnung",     "TMNLinieFrm",      "TMyMzLinieFrm",  "TMkLinie",           "TNEpsLinie",
    "TNeuKnotenListe", "TModellstuetze",   "TBelastungListe",
};

// Language methods in switch order; TMN3D only gets its caption there, TModellstuetze stays
// German.
inline constexpr std::array<std::string_view, 42> SprachReihenfolge{
    "TAnsicht",      "TAuswahlMat",     "TBelastungListe", "TBelastung",   "TBemessung",    "TPVWDruckFrm",
    "TDrucken2",     "TDrucken1",       "TImportDXF",      "TInfoFrm",     "TGraphEingabe", "TKnKoord",
    "TMaterialTabelle", "TMitwirkungBeton", "TMkLinie",    "TMN3D",        "TMyMzLinieFrm", "TNEpsLinie",
    "TNeuKnotenListe", "TNeuKnoten",    "TKreisNeu",       "TNeuMaterial", "TPolyNeu",      "TMNLinieFrm",
    "TNumErg",       "TParameter",      "TProfile",        "TQueEigen",    "TQuerschnitt",  "TRechteck",
    "TRotieren",     "TSpiegeln",       "TfrmSchleuderbeton", "TSelektieren", "TSpannung3D", "TSpResultanten",
    "TSteuerung3D",  "TSteuerungMN",    "TTextausgabe",    "TFrmTitel",    "TSchieben",     "TVordehnung",
};

} // namespace sektra2
