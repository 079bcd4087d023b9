// rxcalc: headless calculation of a model file.
//   rxcalc [--lang de|en] [--report] <model file>
#include <iostream>
#include <string>

#include "Rxcalc.h"

// An empty `datei` doubles as the error mark: an unknown option, a second file name, a missing or
// unknown language all end in the usage text and exit code 1.
int main(int argc, char** argv)
{
    bool englisch = false;
    bool bericht = false;
    std::string datei;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lang" && i + 1 < argc) {
            const std::string l = argv[++i];
            // Setting i to argc ends the loop, so a later file name cannot fill `datei` again.
            if (l != "de" && l != "en") datei.clear(), i = argc;
            englisch = l == "en";
        } else if (a == "--report") {
            bericht = true;
        } else if (datei.empty() && !a.empty() && a[0] != '-') {
            datei = a;
        } else {
            datei.clear();
            break;
        }
    }
    if (datei.empty()) {
        std::cerr << "usage: rxcalc [--lang de|en] [--report] <model file>\n";
        return 1;
    }
    return rxcalc::Rechne(datei, englisch, bericht, std::cout, std::cerr);
}
