#pragma once

#include <string>

// Contents of the system-info dialog: the counts of the global model, its file and folder,
// and taking over the edited description.
namespace rahmex {

struct TSystemInfoAnzeige {
    std::string Bezeichnung;
    std::string Knoten, Staebe, Baustoffe, Querschnitte, Federn, KnLasten, Stablasten, LF, LFK;
    std::string Dateiname, Verzeichnis1, Verzeichnis2, ErgDatei;
    std::string Hinweis;   // the whole folder when it needs more than two lines, else empty
};

// The dialog's labels for the global model in the current language.
TSystemInfoAnzeige SystemInfoAnzeige();
// The folder on two lines (without its trailing separator): split after character 50 unless it
// is shorter than 49; `hinweis` gets the whole folder when the rest is longer than 50.
void TeileVerzeichnis(const std::string& ordner, std::string& zeile1, std::string& zeile2, std::string& hinweis);
// OK: the model counts as changed, saving is enabled, the description is taken (100 characters).
void UebernehmeSystemInfo(const std::string& bezeichnung);

} // namespace rahmex
