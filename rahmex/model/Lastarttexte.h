#pragma once

// The captions of the bar-load kinds in the texts that name them one by one: the status panel's
// description of a picked load and the input listing. A new kind of an existing group gets its
// row here; the texts add its values by its group.
namespace rahmex {

struct LastartText {
    int Typ;
    const char* InfoDe;  // status panel (StablastInfoText), before its values
    const char* InfoEn;
    const char* ListeDe; // input listing, before its values
    const char* ListeEn;
};

// The row of a bar-load kind, nullptr for a kind without one (springs, bedding, unknown kinds).
const LastartText* TexteDerLastart(int typ);

} // namespace rahmex
