// The values of the results drawing of a storey frame after a calculation, as the view draws
// them: each whole inside the drawing, at every joint each value written once, and no value over
// another, over a node number or struck through by a line of the drawing (one over lines stands
// on a white ground). The deformed shape after F9 starts at the magnification it had before the
// results drawing fitted its view to its values.
#include "RechnungFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>

#include "platform/qt/QtCanvas.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "tests/gui/Mitschrift.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

using Kasten = testhilfe::Mitschrift::Kasten;

// The line passes through the box shrunk by two pixels and a half (its blanks and leading) (sampled every half pixel).
bool Durchgestrichen(const Kasten& k, const testhilfe::Mitschrift::Strecke& s)
{
    const double l = k.links + 2.5, r = k.rechts - 2.5, o = k.oben + 2.5, u = k.unten - 2.5;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const int n = std::max(1, static_cast<int>(2.0 * std::hypot(dx, dy)));
    for (int i = 0; i <= n; ++i) {
        const double x = s.a.x + dx * i / n, y = s.a.y + dy * i / n;
        if (x > l && x < r && y > o && y < u) return true;
    }
    return false;
}

// The whole model as the main window's view of w × h draws it, kept as the PNG artefact `datei`:
// what was written and drawn.
struct Zeichnung {
    std::vector<Kasten> texte;
    std::vector<testhilfe::Mitschrift::Strecke> strecken;
};

Zeichnung ZeichneAlsArtefakt(int w, int h, const std::string& datei)
{
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    platform::QtCanvas c(p);
    testhilfe::Mitschrift m(c);
    ZeichneSystem(m, 0, 0, w, h);
    p.end();
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(bild.save(QString(ARTEFAKTE) + "/" + QString::fromStdString(datei)));
    return {m.Beschriftet(), m.strecken};
}

// The text lies whole inside the drawing of w × h.
bool Ganz(const Kasten& k, int w, int h) { return k.links >= 0 && k.oben >= 0 && k.rechts <= w && k.unten <= h; }

struct Groesse {
    const char* knopf;
    const char* bild;
};

// The program started with a storey frame of `geschosse` × `felder`.
template <int geschosse, int felder>
class Rahmenrechnung : public RechnungsTest {
protected:
    std::string Modell() override { return SchreibeGeschossrahmen(geschosse, felder); }
};

class Gelenkwerte : public Rahmenrechnung<2, 2>, public ::testing::WithParamInterface<Groesse> {};

// M.y, V.z, N.x and the deformed shape with the node displacements.
TEST_P(Gelenkwerte, JederWertLesbar)
{
    ASSERT_TRUE(Rechne());
    TErgGlobalFrm& w = ErgGlobalFrm();
    for (const char* k : {"CheckX", "CheckY", "CheckP"})
        if (auto* b = w.findChild<QAbstractButton*>(k)) b->setChecked(true);
    w.Element<QRadioButton>(GetParam().knopf)->click();
    QApplication::processEvents();

    const int breite = fenster->PaintBreite(), hoehe = fenster->PaintHoehe();
    const Zeichnung z = ZeichneAlsArtefakt(breite, hoehe, GetParam().bild);

    // The values and node numbers; the axis letters of the origin stand where they stand.
    std::vector<Kasten> texte;
    for (const Kasten& k : z.texte)
        if (k.text != "x" && k.text != "y") texte.push_back(k);
    ASSERT_GT(texte.size(), 12u);   // the node numbers and the values
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // Whole in the view that follows the model: no value cut at the drawing's edge.
        EXPECT_TRUE(Ganz(texte[i], breite, hoehe))
            << '"' << texte[i].text << "\" cut at the edge: " << texte[i].links << ',' << texte[i].oben << " - "
            << texte[i].rechts << ',' << texte[i].unten;
        for (std::size_t j = i + 1; j < texte.size(); ++j) {
            EXPECT_FALSE(texte[i].Ueberdeckt(texte[j], 2.0)) << '"' << texte[i].text << "\" over \"" << texte[j].text << '"';
            // The same value twice at one joint.
            if (texte[i].text == texte[j].text) {
                const double d = std::hypot((texte[i].links + texte[i].rechts - texte[j].links - texte[j].rechts) / 2,
                                            (texte[i].oben + texte[i].unten - texte[j].oben - texte[j].unten) / 2);
                EXPECT_GT(d, 60.0) << '"' << texte[i].text << "\" twice";
            }
        }
        // The bars' own labels (number and section) lie on their bars; a value with no place clear
        // of the lines near its point stands over them on its white ground.
        if (std::regex_match(texte[i].text, std::regex(" *[0-9]+ \\([0-9/]+\\) *")) || texte[i].deckend) continue;
        for (const auto& s : z.strecken)
            EXPECT_FALSE(Durchgestrichen(texte[i], s))
                << '"' << texte[i].text << "\" struck through by " << s.a.x << ',' << s.a.y << " - " << s.b.x << ','
                << s.b.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Geschossrahmen, Gelenkwerte,
                         ::testing::Values(Groesse{"CheckMy", "gelenkwerte_my.png"},
                                           Groesse{"CheckQz", "gelenkwerte_qz.png"},
                                           Groesse{"CheckNx", "gelenkwerte_nx.png"},
                                           Groesse{"CheckW", "gelenkwerte_verformung.png"}),
                         [](const auto& i) { return std::string(i.param.knopf); });

using BeispielWerte = RechnungsTest;

// The shipped example after F9 in the view the program opened it in: the moment at the frame's
// corner (-38.3179 kNm) and every other value lie whole inside the drawing.
TEST_F(BeispielWerte, EckmomentImAusschnitt)
{
    ASSERT_TRUE(Rechne());
    ErgGlobalFrm().Element<QRadioButton>("CheckMy")->click();
    QApplication::processEvents();
    const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
    bool eck = false;
    for (const Kasten& k : ZeichneAlsArtefakt(w, h, "beispiel_my.png").texte) {
        eck = eck || k.text.find("-38.3179") != std::string::npos;
        EXPECT_TRUE(Ganz(k, w, h))
            << '"' << k.text << "\" cut at the edge";
    }
    EXPECT_TRUE(eck) << "the corner moment is written";
}

// F9, then the deformed shape: it starts where its largest displacement shows at the scale of
// the model itself, whatever room the moment drawing shown first made for its values; the frame
// and its values whole in the view.
TEST_F(BeispielWerte, VerformungWieVorDerEinpassung)
{
    ASSERT_TRUE(Rechne());
    ErgGlobalFrm().Element<QRadioButton>("CheckW")->click();
    QApplication::processEvents();
    const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
    EXPECT_DOUBLE_EQ(Zeichenparameter.VerformungsFaktor, SichtbarerVerformungsFaktor(w, h));
    const double pixel = GroessteVerschiebungskomponente() * Zeichenparameter.VerformungsFaktor / Ausschnitt.MeterProPixelX;
    EXPECT_GT(pixel, 12.0);
    EXPECT_LT(pixel, 40.0);
    for (const Kasten& k : ZeichneAlsArtefakt(w, h, "beispiel_verformung.png").texte)
        EXPECT_TRUE(Ganz(k, w, h)) << '"' << k.text << "\" cut at the edge";
}

using Rahmen2x2 = Rahmenrechnung<2, 2>;

TEST_F(Rahmen2x2, VerformungWieVorDerEinpassung)
{
    ASSERT_TRUE(Rechne());
    ErgGlobalFrm().Element<QRadioButton>("CheckW")->click();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Zeichenparameter.VerformungsFaktor, SichtbarerVerformungsFaktor(fenster->PaintBreite(), fenster->PaintHoehe()));
}

using Rahmen10x9 = Rahmenrechnung<10, 9>;

// The moments of a ten-storey frame of nine bays in the view the program opens after F9: the
// values that find room near their points, whole and clear of each other; the others counted in
// the legend.
TEST_F(Rahmen10x9, MomenteImErstenBild)
{
    ASSERT_TRUE(Rechne());
    ErgGlobalFrm().Element<QRadioButton>("CheckMy")->click();
    QApplication::processEvents();
    const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
    const Zeichnung z = ZeichneAlsArtefakt(w, h, "geschossrahmen_10x9_my.png");
    const std::regex wert(" *-?[0-9]+(\\.[0-9]+)? *");
    std::vector<Kasten> werte;
    bool legende = false;
    for (const Kasten& k : z.texte) {
        EXPECT_TRUE(Ganz(k, w, h)) << '"' << k.text << "\" cut at the edge";
        legende = legende || k.text.find("values not labelled") != std::string::npos;
        if (std::regex_match(k.text, wert)) werte.push_back(k);
    }
    EXPECT_GT(werte.size(), 40u);
    EXPECT_TRUE(legende);
    for (std::size_t i = 0; i < werte.size(); ++i)
        for (std::size_t j = i + 1; j < werte.size(); ++j)
            EXPECT_FALSE(werte[i].Ueberdeckt(werte[j], 2.0)) << '"' << werte[i].text << "\" over \"" << werte[j].text << '"';
}

} // namespace
} // namespace rahmex::test
