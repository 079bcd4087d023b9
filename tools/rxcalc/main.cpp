// rxcalc: headless calculation of a model file.
//   rxcalc [--lang de|en] <model file>
#include <iostream>
#include <string>

#include "Rxcalc.h"

int main(int argc, char** argv)
{
    bool englisch = false;
    std::string datei;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lang" && i + 1 < argc) {
            const std::string l = argv[++i];
            if (l != "de" && l != "en") datei.clear(), i = argc;
            englisch = l == "en";
        } else if (datei.empty() && !a.empty() && a[0] != '-') {
            datei = a;
        } else {
            datei.clear();
            break;
        }
    }
    if (datei.empty()) {
        std::cerr << "usage: rxcalc [--lang de|en] <model file>\n";
        return 1;
    }
    return rxcalc::Rechne(datei, englisch, std::cout, std::cerr);
}
