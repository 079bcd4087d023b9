/*
 * Recomputes, for one load step, the stiffness of the marked library sections and then the
 * polynomials of the marked haunched bars. SetLinStiffnessV has the library write into sections
 * and bars in place. A failed section goes through MessageDlgHauptThread, whose answer decides
 * whether the run goes on.
 */
#include "rahmex/calc/ZeitabhaengigeSteifigkeit.h"

#include "platform/core/Dispatcher.h"
#include "rahmex/calc/QuerschnittsAufbau.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/calc/SystemPruefungTexte.h"

namespace rahmex {

int MessageDlgHauptThread(const std::string& text, platform::MsgTyp typ, unsigned knoepfe)
{
    int antwort = platform::mrNone;
    // The lambda writes a local by reference, which holds only because Aufrufen returns after the
    // box is answered.
    platform::HauptThread().Aufrufen([&] { antwort = platform::MessageDlg(text, typ, knoepfe); });
    return antwort;
}

bool SetLinStiffnessV(platform::Sammlung<TQuerschnitt>& querschnitte, platform::Sammlung<TStab>& staebe,
                      const Schrittfaktoren& f, bool& fehlerAlle, QuerschnittsAufbau& bibliothek)
{
    for (auto& zeiger : querschnitte) {
        TQuerschnitt& q = *zeiger;
        if (!IstBibliotheksTyp(q.Typ) || q.v != 1 || !q.Benutzt) continue;
        bibliothek.ArbeitsquerschnittSetzen(q.Sektra2Nr, f.FaktorSchwinden, f.FaktorVorspannung, f.FaktorKriechen);
        // The library is asked first, so with fehlerAlle set the stiffness is still computed and
        // only the question falls away.
        if (!bibliothek.LineareSteifigkeit(q.Sektra2Nr, q) && !fehlerAlle) {
            const int antwort = MessageDlgHauptThread(SteifigkeitsFrage(q, f), platform::MsgTyp::Fehler,
                                                      platform::Knopf::Ja | platform::Knopf::Nein | platform::Knopf::Alle);
            // No leaves at once, before the later sections and the haunches are recomputed.
            if (antwort == platform::mrNo) return false;
            if (antwort == platform::mrAll) fehlerAlle = true;
        }
        q.v = 1; // stays marked for the next steps, whatever the library found
    }
    for (auto& zeiger : staebe) {
        TStab& s = *zeiger;
        if (s.v != 1 || s.QNrA == s.QNrE) continue;
        bibliothek.VouteSteifigkeit(querschnitte[s.QNrA].Sektra2Nr, querschnitte[s.QNrE].Sektra2Nr, s.v, f,
                                    s.PolynomVoute);
    }
    return true;
}

} // namespace rahmex
