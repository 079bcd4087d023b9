/*
 * Routes texts to one program-wide receiver, swapped through a plain pointer that starts on a
 * discarding one.
 */
#include "sektra2/engine/TextAusgabe.h"

namespace sektra2 {

namespace {

class VerwerfendeTextSenke : public TextSenke {
public:
    using TextSenke::ShowNewText;
    void ShowNewText(const std::string&, const std::string&) override {}
};

VerwerfendeTextSenke verwerfend;
TextSenke* aktuell = &verwerfend;

} // namespace

TextSenke& Textausgabe() { return *aktuell; }

TextSenke* SetzeTextausgabe(TextSenke* senke)
{
    TextSenke* vorher = aktuell;
    // Not owned: senke must stay alive until another receiver is set.
    aktuell = senke != nullptr ? senke : &verwerfend;
    return vorher;
}

void AufzeichnendeTextSenke::ShowNewText(const std::string& Titel, const std::string& Text)
{
    // Keeps copies, in order of arrival.
    dokumente_.push_back({Titel, Text});
}

} // namespace sektra2
