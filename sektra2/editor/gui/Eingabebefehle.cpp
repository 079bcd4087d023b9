#include "sektra2/editor/gui/Eingabebefehle.h"

#include "platform/qt/FormRegister.h"
#include "sektra2/editor/gui/TAuswahlMat.h"
#include "sektra2/editor/gui/Sektra2TProfile.h"
#include "sektra2/editor/gui/TfrmSchleuderbeton.h"

namespace sektra2 {

namespace {

template <class W>
W* Baue(platform::Formular& f)
{
    auto* w = new W;
    f.SetzeFenster(w, true);
    return w;
}

} // namespace

bool BaueMaterialUndAssistenten(platform::Formular& f)
{
    const std::string& n = f.Name();
    if (n == "TAuswahlMat") {
        auto* w = Baue<TAuswahlMat>(f);
        f.Sprache = [w] { w->WechselSprache(); };
    } else if (n == "TMaterialTabelle") {
        auto* w = Baue<TMaterialTabelle>(f);
        f.Sprache = [w] { w->WechselSprache(); };
    } else if (n == "TProfile") {
        auto* w = Baue<TProfile>(f);
        f.Sprache = [w] { w->WechselSprache(); };
    } else if (n == "TfrmSchleuderbeton") {
        auto* w = Baue<TfrmSchleuderbeton>(f);
        f.Sprache = [w] { w->WechselSprache(); };
    } else {
        return false;
    }
    return true;
}

} // namespace sektra2
