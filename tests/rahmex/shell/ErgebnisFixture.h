#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/shell/ErgebnisOptionen.h"

namespace rahmex::test {

// Bars with results at fixed pixel positions, the program's default settings, labels with a
// font whose cross shift is 10 pixels (ErgebnisSchriftgroesse 30) and four decimals.
class ErgebnisTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        StandardEinstellungen();
        SetzeStandardFarben();
        IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = 30;
        Zeichenparameter.DiagrammPixel.fill(80);
        Zeichenparameter.DiagrammFarbe2 = platform::clGreen;
        QSListe.Add().Typ = QSTyp::Linear;
    }

    static TKnoten& K(double x, double y, int px, int py)
    {
        TKnoten& k = Knoten(x, y);
        k.xPix = px;
        k.yPix = py;
        return k;
    }
    // A bar from node a to node e with its length and, in the same place of ErgVektorListe,
    // results at the positions x with `feld` set to w.
    static TStab& Stab(int a, int e, const std::vector<double>& x = {}, DArray TErgVektor::*feld = nullptr,
                       const std::vector<double>& w = {})
    {
        TStab& s = NeuerStab(StabListe);
        s.KnA = a;
        s.KnE = e;
        for (int i = 1; i <= 3; ++i) s.TypAnf[i] = s.TypEnd[i] = 1;
        s.LGes = std::hypot(KnotenListe[e].xReal - KnotenListe[a].xReal, KnotenListe[e].yReal - KnotenListe[a].yReal);
        if (feld) {
            TErgVektor& v = ErgVektorListe.Add();
            v.SetzeAnzahl(static_cast<int>(x.size()));
            v.x = x;
            v.*feld = w;
        }
        return s;
    }

    // The texts drawn, each with the state in force.
    static std::vector<platform::Zeichenbefehl> Texte(const platform::RecordingCanvas& c)
    {
        return Befehle(c, platform::Zeichenbefehl::Art::Text);
    }
    static std::vector<platform::Zeichenbefehl> Zuege(const platform::RecordingCanvas& c)
    {
        return Befehle(c, platform::Zeichenbefehl::Art::Polylinie);
    }
    // The first text t, or nullptr.
    static const platform::Zeichenbefehl* TextMit(const std::vector<platform::Zeichenbefehl>& texte,
                                                  const std::string& t)
    {
        for (const auto& b : texte)
            if (b.text == t) return &b;
        return nullptr;
    }
    // A value label as drawn: blanks around " " + value.
    static std::string Label(const std::string& wert) { return "  " + wert + " "; }
};

} // namespace rahmex::test
