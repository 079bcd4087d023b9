// The label table drawn as the program draws it: the results drawing painted by the program's Qt
// canvas on an image of the drawing area, every text measured there, turned texts by the box of
// their turned extent. Besides the table: every bar's own value in the moment drawing of a dense
// frame, and the text block's clear ground after a wheel zoom.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/qt/QtCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ansichtsbefehle.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ErgebnisVerlauf.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Textblock.h"
#include "tests/platform/qt/BildHilfen.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Wertetabelle.h"

namespace rahmex::test {
namespace {

// A recording canvas that also paints every call through the program's Qt canvas on an image of
// the drawing area, and measures the texts there.
class QtBild : public platform::RecordingCanvas {
public:
    QtBild(int breite, int hoehe) : bild(testhilfe::NeuesBild(breite, hoehe)), maler_(&bild), qt_(maler_) {}

    void SetzeStift(const platform::Stift& s) override { RecordingCanvas::SetzeStift(s), qt_.SetzeStift(s); }
    void SetzeBuerste(const platform::Buerste& b) override { RecordingCanvas::SetzeBuerste(b), qt_.SetzeBuerste(b); }
    void SetzeSchrift(const platform::Schrift& s) override { RecordingCanvas::SetzeSchrift(s), qt_.SetzeSchrift(s); }
    void SetzeTextAusrichtung(platform::TextAusrichtung a) override
    {
        RecordingCanvas::SetzeTextAusrichtung(a), qt_.SetzeTextAusrichtung(a);
    }
    void SetzeTextHintergrund(bool deckend, platform::Farbe f) override
    {
        RecordingCanvas::SetzeTextHintergrund(deckend, f), qt_.SetzeTextHintergrund(deckend, f);
    }
    void Linie(int x1, int y1, int x2, int y2) override
    {
        RecordingCanvas::Linie(x1, y1, x2, y2), qt_.Linie(x1, y1, x2, y2);
    }
    void Polylinie(const std::vector<platform::Punkt>& p) override { RecordingCanvas::Polylinie(p), qt_.Polylinie(p); }
    void Polygon(const std::vector<platform::Punkt>& p) override { RecordingCanvas::Polygon(p), qt_.Polygon(p); }
    void Rechteck(int l, int o, int r, int u) override { RecordingCanvas::Rechteck(l, o, r, u), qt_.Rechteck(l, o, r, u); }
    void Ellipse(int l, int o, int r, int u) override { RecordingCanvas::Ellipse(l, o, r, u), qt_.Ellipse(l, o, r, u); }
    void Bogen(int l, int o, int r, int u, int x3, int y3, int x4, int y4) override
    {
        RecordingCanvas::Bogen(l, o, r, u, x3, y3, x4, y4), qt_.Bogen(l, o, r, u, x3, y3, x4, y4);
    }
    void Pixel(int x, int y, platform::Farbe f) override { RecordingCanvas::Pixel(x, y, f), qt_.Pixel(x, y, f); }
    void Text(int x, int y, std::string_view text) override { RecordingCanvas::Text(x, y, text), qt_.Text(x, y, text); }
    platform::Groesse TextGroesse(std::string_view text) const override { return qt_.TextGroesse(text); }
    int PixelProZoll() const override { return qt_.PixelProZoll(); }

    QImage bild;

private:
    QPainter maler_;
    platform::QtCanvas qt_;
};

// The drawing area as the main window has it: drawn on an image through Qt, its texts measured
// as the main window's drawing area measures them.
class QtZeichenflaeche : public Zeichenflaeche {
public:
    QtZeichenflaeche(int breite, int hoehe) : Zeichenflaeche(breite, hoehe, std::make_unique<QtBild>(breite, hoehe)) {}

    platform::Groesse TextGroesse(const platform::Schrift& s, std::string_view text) const override
    {
        QImage bild(1, 1, QImage::Format_RGB32);
        QPainter p(&bild);
        platform::QtCanvas c(p);
        c.SetzeSchrift(s);
        return c.TextGroesse(text);
    }
    const QImage& Bild() const { return static_cast<const QtBild&>(bild).bild; }
};

class QtErgebnisBild : public ::testing::Test {
protected:
    void SetUp() override { FrischesProgramm(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
        ErgebnisOptionen = {};
    }
};

class QtWerteImBild : public QtErgebnisBild, public ::testing::WithParamInterface<std::tuple<Rahmen, Flaeche, Groesse>> {};

TEST_P(QtWerteImBild, JederWertGanzImAusschnitt)
{
    const auto& [rahmen, flaeche, groesse] = GetParam();
    rahmen.baue();
    ASSERT_TRUE(RechneModell());
    QtZeichenflaeche f(flaeche.breite, flaeche.hoehe);
    ZeigeErgebnis(f, groesse.groesse);
    PruefeTexte(f);
}

INSTANTIATE_TEST_SUITE_P(Rahmen, QtWerteImBild,
                         ::testing::Combine(::testing::ValuesIn(KleineRahmen()), ::testing::ValuesIn(KleineFlaechen()),
                                            ::testing::ValuesIn(Groessen())),
                         [](const auto& i) {
                             const Flaeche& f = std::get<1>(i.param);
                             return std::string(std::get<0>(i.param).name) + "_" + std::to_string(f.breite) + "x" +
                                    std::to_string(f.hoehe) + "_" + std::get<2>(i.param).name;
                         });

class QtGrosseRahmen : public QtErgebnisBild, public ::testing::WithParamInterface<Rahmen> {};

// The storey frames of the drawing's benchmark in both areas, every quantity: the reactions
// too, written clear of each other and of the bar numbers beside their supports.
TEST_P(QtGrosseRahmen, MarkenBeiIhremPunkt)
{
    GetParam().baue();
    ASSERT_TRUE(RechneModell());
    for (const Flaeche& a : GrosseFlaechen())
        for (const Groesse& g : Groessen()) {
            SCOPED_TRACE(std::to_string(a.breite) + "x" + std::to_string(a.hoehe) + " " + g.name);
            QtZeichenflaeche f(a.breite, a.hoehe);
            ZeigeErgebnis(f, g.groesse);
            PruefeTexte(f);
            EXPECT_FALSE(f.bilanz.geschrieben.empty());
        }
}

INSTANTIATE_TEST_SUITE_P(Geschossrahmen, QtGrosseRahmen, ::testing::ValuesIn(DichteRahmen()),
                         [](const auto& i) { return std::string(i.param.name); });

// The first moment drawing of the 10 × 9 frame, maximised: every beam has the label of its
// largest span moment (the extreme of its diagram between its ends, by the bar's own results)
// at a point over its span, and every column a label of its own.
TEST_F(QtErgebnisBild, JederStabMitSeinemWert)
{
    Geschossrahmen10x9();
    ASSERT_TRUE(RechneModell());
    QtZeichenflaeche f(1600, 1000);
    ZeigeErgebnis(f, Ergebnisgroesse::Biegemoment);
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        const TKnoten &a = KnotenListe[s.KnA], &e = KnotenListe[s.KnE];
        const TErgVektor& v = ErgVektorListe[i];
        const int links = std::min(a.xPix, e.xPix), rechts = std::max(a.xPix, e.xPix);
        const int oben = std::min(a.yPix, e.yPix), unten = std::max(a.yPix, e.yPix);
        const bool riegel = a.yReal == e.yReal;
        auto bei = [&](const TMarkenbilanz::Geschrieben& m, const std::string& text) {
            if (!text.empty() && m.text != text) return false;
            return riegel ? m.p.x > links && m.p.x < rechts : m.p.y > oben && m.p.y < unten;
        };
        std::string text;
        if (riegel) {
            double feld = v.My[1];
            for (int j = 1; j + 1 < v.Anzahl; ++j) feld = std::max(feld, v.My[static_cast<std::size_t>(j)]);
            text = Werttext(feld);
        }
        EXPECT_TRUE(std::any_of(f.bilanz.geschrieben.begin(), f.bilanz.geschrieben.end(),
                                [&](const TMarkenbilanz::Geschrieben& m) { return bei(m, text); }))
            << (riegel ? "beam " : "column ") << i + 1 << ' ' << text;
    }
}

// Four wheel steps forward over (480, 480) in the moment drawing of the 10 × 9 frame, maximised:
// the text block keeps a clear ground, its rows only its blue text on the background (no column,
// diagram or bar number through it).
TEST_F(QtErgebnisBild, TextblockNachRadzoomFrei)
{
    Geschossrahmen10x9();
    ASSERT_TRUE(RechneModell());
    const int w = 1600, h = 1000;
    QtZeichenflaeche f(w, h);
    ZeigeErgebnis(f, Ergebnisgroesse::Biegemoment);
    for (int i = 0; i < 4; ++i) {
        AusschnittFest = 1;
        ZoomeMitFaktor(f.bild, 0, 0, RadSchritt(Ausschnitt, 480, 480, w, h, true), w, h);
    }
    f.ZeichneNeu();
    const TErgebnisText titel = ErgebnisText(Ergebnisgroesse::Biegemoment);
    TTextRahmen block{w, h, 0, 0};
    int zeilen = 0;
    for (const platform::Zeichenbefehl& t : Befehle(f.bild, platform::Zeichenbefehl::Art::Text)) {
        if (t.schrift.farbe != platform::clBlue || t.text.empty()) continue;
        if (t.text != BelastungsTitel && t.text != LFKombiTitel && t.text.rfind(titel.Titel, 0) != 0 &&
            t.text != AusgelasseneWerteText(f.bilanz.ausgelassen))
            continue;
        ++zeilen;
        const TTextRahmen r = TextRahmen(t.z[0], t.z[1], f.TextGroesse(t.schrift, t.text), t.ausrichtung, 0);
        block = {std::min(block.links, r.links), std::min(block.oben, r.oben), std::max(block.rechts, r.rechts),
                 std::max(block.unten, r.unten)};
    }
    ASSERT_GE(zeilen, 2);
    const QImage& b = f.Bild();
    int fremd = 0;
    for (int y = std::max(block.oben, 0); y < std::min(block.unten, h); ++y)
        for (int x = std::max(block.links, 0); x < std::min(block.rechts, w); ++x) {
            const QColor p = b.pixelColor(x, y);
            fremd += !(p.red() == p.green() && p.blue() == 255);
        }
    EXPECT_EQ(fremd, 0) << "in " << block.links << ',' << block.oben << " - " << block.rechts << ',' << block.unten;
}

} // namespace
} // namespace rahmex::test
