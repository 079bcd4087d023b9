// Recesses drawn in a section opened from its file: each takes the material and prestrain of the
// solid it is drawn in, a refused drawing comes back in its dialog with what was drawn, and no
// preview stays on the drawing.
#include "EingabeFensterFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/MausTreiber.h"
#include "platform/core/DateiDialog.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Eigenschaftsfenster.h"
#include "sektra2/editor/gui/Punktformdialoge.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sektra2::test {
namespace {

constexpr int BetonC25 = 0, BetonC30 = 1;

// Message boxes over the drawing have it repainted, as a window over it does; then answered by the
// script.
class UeberDerZeichnung : public platform::DialogSink {
public:
    UeberDerZeichnung(platform::DialogSink& ziel, platform::PaintSurface& flaeche) : ziel_(ziel), flaeche_(flaeche) {}
    int MessageDlg(const std::string& text, platform::MsgTyp typ, unsigned knoepfe) override
    {
        flaeche_.NeuZeichnen();
        return ziel_.MessageDlg(text, typ, knoepfe);
    }
    int MessageBox(const std::string& text, const std::string& titel, unsigned flags) override
    {
        flaeche_.NeuZeichnen();
        return ziel_.MessageBox(text, titel, flags);
    }
    void ShowMessage(const std::string& text) override
    {
        flaeche_.NeuZeichnen();
        ziel_.ShowMessage(text);
    }
    bool InputQuery(const std::string& titel, const std::string& frage, std::string& wert) override
    {
        return ziel_.InputQuery(titel, frage, wert);
    }

private:
    platform::DialogSink& ziel_;
    platform::PaintSurface& flaeche_;
};

class AussparungZeichnen : public EingabeFenster {
protected:
    // The file: the materials C25/30 and C30/37, a block of C25/30 (y 0.3 .. 0.6, z ±0.2), beside it
    // a block of C30/37 (y ±0.3, z ±0.2, polygon 2) and loose points at (±0.1, −0.1), (±0.1, 0.1) and
    // (±0.1, 0.3) (points 8 to 13), written by the editor and opened.
    void OeffneBloecke()
    {
        Betonsorten();
        Polygon(BetonC25, Polygonarten::Voll, {{0.3, -0.2}, {0.6, -0.2}, {0.6, 0.2}, {0.3, 0.2}});
        Polygon(BetonC30, Polygonarten::Voll, {{-0.3, -0.2}, {0.3, -0.2}, {0.3, 0.2}, {-0.3, 0.2}});
        for (double z : {-0.1, 0.1, 0.3})
            for (double y : {-0.1, 0.1}) {
                TPkt& p = PktListe.Add();
                p.yReal = y;
                p.zReal = z;
            }
        Oeffne();
    }
    // The section of the lists written by the editor, a new one, the file opened again.
    void Oeffne()
    {
        const std::string datei = ordner_.path().toStdString() + "/Querschnitt.qsk";
        QuerschnittDateiName = datei;
        ASSERT_TRUE(SpeichereQuerschnitt());
        const int gruppen = GruppenListe.Count();
        e->Aktion("mn_Neu")->trigger();
        ASSERT_EQ(GruppenListe.Count(), 0);
        auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
        oeffnen->Waehle(datei);
        e->OpenDlg = std::move(oeffnen);
        e->Aktion("Oeffnen")->trigger();
        ASSERT_EQ(GruppenListe.Count(), gruppen);
        ASSERT_EQ(MaterialWahl, -1);   // what the user last chose is forgotten
        Ausschnitt(-0.7, 0.7, -0.7, 0.7);
        dialoge.Leeren();
    }
    // The materials C25/30 and C30/37 alone.
    static void Betonsorten()
    {
        BaustoffListe.Clear();
        for (const char* name : {"C25/30", "C30/37"}) {
            TMaterial& m = BaustoffListe.Add();
            m.Name = name;
            m.Typ = 1;
            m.EModul = 30e6;
            m.Beton = true;
        }
    }
    // A polygon over new points at these places, of the prestrain (eps0, ky, 0).
    static void Polygon(int mat, int art, std::initializer_list<std::pair<double, double>> ecken, double eps0 = 0.0,
                        double ky = 0.0)
    {
        TGruppe& g = GruppenListe.Add();
        g.MatNr = mat;
        g.Polygonart = art;
        g.Eps0 = eps0;
        g.ky = ky;
        for (auto [y, z] : ecken) {
            g.NrPkt[static_cast<std::size_t>(++g.NrPkt[0])] = PktListe.Count();
            TPkt& p = PktListe.Add();
            p.yReal = y;
            p.zReal = z;
        }
        g.Schliessen();
    }
    // The drawing as painted afresh.
    QImage Zeichnung()
    {
        e->Paint1->NeuZeichnen();
        return e->Paint1->Puffer();
    }
    // Clicks on the points at these places with the polygon tool, the first again at the end.
    void KlickePolygon(const std::vector<std::pair<double, double>>& ecken)
    {
        testhilfe::MausTreiber maus(*e->Paint1);
        for (std::size_t k = 0; k <= ecken.size(); ++k) {
            const QPoint p = Pixel(ecken[k % ecken.size()].first, ecken[k % ecken.size()].second);
            maus.Druecken(p).Loslassen(p);
        }
    }
    // The last polygon: a recess of the material with a corner at each of these places (in any
    // order: the editor orients its polygons).
    static void ErwarteAussparung(int mat, const std::vector<std::pair<double, double>>& ecken, double tol = 1e-9)
    {
        const TGruppe& g = GruppenListe[GruppenListe.Count() - 1];
        EXPECT_EQ(g.Polygonart, Polygonarten::Aussparung);
        EXPECT_EQ(g.MatNr, mat);
        ASSERT_EQ(g.AnzahlEcken(), static_cast<int>(ecken.size()));
        for (const auto& [y, z] : ecken) {
            bool da = false;
            for (int k = 1; k <= g.AnzahlEcken(); ++k) {
                const TPkt& p = PktListe[g.NrPkt[static_cast<std::size_t>(k)]];
                da = da || (std::fabs(p.yReal - y) <= tol && std::fabs(p.zReal - z) <= tol);
            }
            EXPECT_TRUE(da) << "no corner at (" << y << ", " << z << ")";
        }
    }
    // A material picked by the user in a material box.
    static void Waehle(QComboBox* box, int i)
    {
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // A pixel of the view, in metres.
    static double Pixelweite() { return std::max(Ansicht.MeterProPixelY, Ansicht.MeterProPixelZ); }

private:
    QTemporaryDir ordner_;
};

// The polygon tool: the dialog shows a valid material, the first block's; a recess clicked in the
// block of C30/37 is made of C30/37.
TEST_F(AussparungZeichnen, PolygonMitDerMausImBetonDerStelle)
{
    OeffneBloecke();
    TPolyNeu* d = Dialog<TPolyNeu>("TPolyNeu");
    d->show();
    EXPECT_EQ(d->MatAusw->currentText().toStdString(), "1 - C25/30");
    EXPECT_FALSE(d->LabelEcken->isVisible());
    d->AuswAussp->click();
    d->BtnNeuPoly->click();
    KlickePolygon({{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}});
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    EXPECT_EQ(gezeigt, std::vector<std::string>{});
    ASSERT_EQ(GruppenListe.Count(), 3);
    ErwarteAussparung(BetonC30, {{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}});
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
}

// A material the user chose that does not lie there: the closing is refused in the check's words,
// the dialog comes back with the drawn corners and the chosen material, and the drawing shows no
// line of it; the C30/37 chosen then makes the drawn polygon. In German and English.
TEST_F(AussparungZeichnen, VerweigertesPolygonKommtMitSeinenEckenZurueck)
{
    OeffneBloecke();
    const QImage vorher = Zeichnung();
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "englisch" : "deutsch");
        if (SpracheEnglisch != englisch) e->BtnSpracheClick();
        TPolyNeu* d = Dialog<TPolyNeu>("TPolyNeu");
        d->show();
        Waehle(d->MatAusw, BetonC25);
        d->AuswAussp->click();
        d->BtnNeuPoly->click();
        gezeigt.clear();
        dialoge.Leeren();
        KlickePolygon({{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}});
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        EXPECT_EQ(dialoge.Texte()[0].rfind(englisch ? "Recess polygon No. 3 (C25/30) does not lie wholly"
                                                    : "Aussparungspolygon Nr. 3 (C25/30) liegt nicht ganz",
                                           0),
                  0u)
            << dialoge.Texte()[0];
        EXPECT_EQ(GruppenListe.Count(), 2);
        EXPECT_EQ(gezeigt, std::vector<std::string>{"TPolyNeu"});
        EXPECT_TRUE(Zeichnung() == vorher);
        d->show();
        EXPECT_EQ(d->MatAusw->currentIndex(), BetonC25);
        EXPECT_TRUE(d->AuswAussp->isChecked());
        EXPECT_TRUE(d->LabelEcken->isVisible());
        EXPECT_EQ(d->LabelEcken->text().toStdString(), englisch ? "Drawn polygon, 4 corners: points 8, 9, 11, 10"
                                                                : "Gezeichnetes Polygon, 4 Ecken: Punkte 8, 9, 11, 10");
        EXPECT_EQ(d->BtnNeuPoly->text().toStdString(), englisch ? "Create drawn polygon" : "Gezeichnetes Polygon erzeugen");
        if (!englisch) {
            d->btn_esc->click();   // Cancel drops the drawing
            d->show();
            EXPECT_FALSE(d->LabelEcken->isVisible());
            EXPECT_EQ(d->BtnNeuPoly->text().toStdString(), "Polygon mit Maus erzeugen");
            d->btn_esc->click();
            continue;
        }
        dialoge.Leeren();
        Waehle(d->MatAusw, BetonC30);
        d->BtnNeuPoly->click();
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
        EXPECT_FALSE(d->isVisible());
        ASSERT_EQ(GruppenListe.Count(), 3);
        ErwarteAussparung(BetonC30, {{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}});
    }
    e->BtnSpracheClick();
}

// The rectangle dialog shows a valid material; a recess drawn with the mouse in the C30/37 is made
// of it; one drawn partly beyond the section is refused, and its dialog comes back with the drawn
// corners and the material of the place; no preview stays on the drawing, though the message over it
// had it repainted, nor after Cancel; the corner typed anew makes it.
TEST_F(AussparungZeichnen, RechteckMitDerMaus)
{
    OeffneBloecke();
    UeberDerZeichnung ueber(dialoge, *e->Paint1);
    platform::DialogeUmleitung umleitung2{ueber};
    TRechteck* d = Dialog<TRechteck>("TRechteck");
    d->show();
    EXPECT_EQ(d->Panel->MatAusw->currentText().toStdString(), "1 - C25/30");
    d->WahlAus->click();
    d->BtnRechteck->click();
    testhilfe::MausTreiber(*e->Paint1).Ziehen(Pixel(-0.2, -0.15), Pixel(-0.12, -0.05));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    EXPECT_EQ(gezeigt, std::vector<std::string>{});
    ASSERT_EQ(GruppenListe.Count(), 3);
    const double px = Pixelweite();
    ErwarteAussparung(BetonC30, {{-0.2, -0.15}, {-0.12, -0.15}, {-0.12, -0.05}, {-0.2, -0.05}}, px);

    // Partly beyond the block (z up to 0.3): refused.
    const QImage vorher = Zeichnung();
    d->show();
    d->WahlAus->click();
    d->BtnRechteck->click();
    dialoge.Leeren();
    testhilfe::MausTreiber(*e->Paint1).Ziehen(Pixel(0.1, -0.1), Pixel(0.2, 0.3));
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0].rfind("Aussparungspolygon Nr. 4 (C30/37) liegt nicht ganz", 0), 0u) << dialoge.Texte()[0];
    EXPECT_EQ(GruppenListe.Count(), 3);
    EXPECT_EQ(gezeigt, std::vector<std::string>{"TRechteck"});
    EXPECT_TRUE(e->Paint1->Puffer() == vorher) << "the preview stays";
    d->show();
    const std::pair<QLineEdit*, double> felder[] = {
        {d->Y1_Koord, 0.1}, {d->Z1_Koord, -0.1}, {d->Y2_Koord, 0.2}, {d->Z2_Koord, 0.3}};
    for (const auto& [feld, wert] : felder) EXPECT_NEAR(TextZuZahl(feld->text().toStdString()), wert, px);
    EXPECT_EQ(d->Panel->MatAusw->currentIndex(), BetonC30);
    EXPECT_TRUE(d->WahlAus->isChecked());
    d->btn_esc->click();
    EXPECT_TRUE(e->Paint1->Puffer() == vorher) << "the preview stays";

    // Drawn again and the corner typed within the block.
    d->show();
    d->WahlAus->click();
    d->BtnRechteck->click();
    testhilfe::MausTreiber(*e->Paint1).Ziehen(Pixel(0.1, -0.1), Pixel(0.2, 0.3));
    d->show();
    dialoge.Leeren();
    d->Z2_Koord->setText("0,15");
    d->BtnOK->click();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    EXPECT_FALSE(d->isVisible());
    ASSERT_EQ(GruppenListe.Count(), 4);
    ErwarteAussparung(BetonC30, {{0.1, -0.1}, {0.2, -0.1}, {0.2, 0.15}, {0.1, 0.15}}, px);
}

// A circle dragged with the mouse beyond the block: refused, its dialog comes back with the drawn
// centre and radius and the material of the place, no preview left; a smaller radius makes it.
TEST_F(AussparungZeichnen, KreisMitDerMausKommtZurueck)
{
    OeffneBloecke();
    UeberDerZeichnung ueber(dialoge, *e->Paint1);
    platform::DialogeUmleitung umleitung2{ueber};
    const QImage vorher = Zeichnung();
    TKreisNeu* d = Dialog<TKreisNeu>("TKreisNeu");
    d->show();
    EXPECT_EQ(d->Panel->MatAusw->currentIndex(), BetonC25);
    d->WahlAus->click();
    d->BtnKreis->click();
    testhilfe::MausTreiber(*e->Paint1).Ziehen(Pixel(0.0, 0.0), Pixel(0.0, 0.3));
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0].rfind("Aussparungspolygon Nr. 3 (C30/37) liegt nicht ganz", 0), 0u) << dialoge.Texte()[0];
    EXPECT_EQ(GruppenListe.Count(), 2);
    EXPECT_EQ(gezeigt, std::vector<std::string>{"TKreisNeu"});
    EXPECT_TRUE(e->Paint1->Puffer() == vorher) << "the preview stays";
    d->show();
    const double px = Pixelweite();
    EXPECT_NEAR(TextZuZahl(d->Y_Koord->text().toStdString()), 0.0, px);
    EXPECT_NEAR(TextZuZahl(d->Z_Koord->text().toStdString()), 0.0, px);
    EXPECT_NEAR(TextZuZahl(d->Radius->text().toStdString()), 0.3, 2 * px);
    EXPECT_EQ(d->Panel->MatAusw->currentIndex(), BetonC30);
    dialoge.Leeren();
    d->Radius->setText("0,15");
    d->BtnOK->click();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    ASSERT_EQ(GruppenListe.Count(), 3);
    EXPECT_EQ(GruppenListe[2].MatNr, BetonC30);
    EXPECT_EQ(GruppenListe[2].Polygonart, Polygonarten::Aussparung);
}

// Typed into the rectangle, the circle and the point list, a recess in the C30/37 is made of it,
// though each dialog showed the C25/30; a material chosen in the dialog stays chosen and is refused.
TEST_F(AussparungZeichnen, GetippteAussparungenImBetonDerStelle)
{
    struct Fall {
        const char* name;
        std::function<TEingabeDialog*(bool waehle)> gib;   // shown, typed, the material chosen or not
        std::function<void(TEingabeDialog*)> ok;
    };
    const Fall faelle[] = {
        {"Rechteck",
         [](bool waehle) -> TEingabeDialog* {
             auto* d = Dialog<TRechteck>("TRechteck");
             d->show();
             d->WahlAus->click();
             if (waehle) Waehle(d->Panel->MatAusw, BetonC25);
             for (auto [f, t] : {std::pair{d->Y1_Koord, "-0,1"}, {d->Z1_Koord, "-0,1"}, {d->Y2_Koord, "0,1"},
                                 {d->Z2_Koord, "0,1"}})
                 f->setText(t);
             EXPECT_EQ(d->Panel->MatAusw->currentIndex(), waehle ? BetonC25 : BetonC30);   // offered as typed
             return d;
         },
         [](TEingabeDialog* d) { static_cast<TRechteck*>(d)->BtnOK->click(); }},
        {"Kreis",
         [](bool waehle) -> TEingabeDialog* {
             auto* d = Dialog<TKreisNeu>("TKreisNeu");
             d->show();
             d->WahlAus->click();
             if (waehle) Waehle(d->Panel->MatAusw, BetonC25);
             d->Y_Koord->setText("0");
             d->Z_Koord->setText("0");
             d->Radius->setText("0,1");
             return d;
         },
         [](TEingabeDialog* d) { static_cast<TKreisNeu*>(d)->BtnOK->click(); }},
        {"Punktliste",
         [](bool waehle) -> TEingabeDialog* {
             auto* d = Dialog<TNeuKnotenListe>("TNeuKnotenListe");
             d->show();
             d->CheckPktArt[1]->click();
             d->Polygontyp[1]->click();
             if (waehle) Waehle(d->Panel->MatAusw, BetonC25);
             d->TxtKnoten->setPlainText("-0.1 -0.1\n0.1 -0.1\n0.1 0.1\n-0.1 0.1\n");
             return d;
         },
         [](TEingabeDialog* d) { static_cast<TNeuKnotenListe*>(d)->BtnOK->click(); }},
    };
    OeffneBloecke();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MaterialWahl = BetonC25;
        const int vorher = GruppenListe.Count();
        dialoge.Leeren();
        TEingabeDialog* d = f.gib(true);
        f.ok(d);
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        EXPECT_NE(dialoge.Texte()[0].find("(C25/30) liegt nicht ganz"), std::string::npos) << dialoge.Texte()[0];
        EXPECT_TRUE(d->isVisible());
        d->hide();
        EXPECT_EQ(GruppenListe.Count(), vorher);

        dialoge.Leeren();
        d = f.gib(false);
        f.ok(d);
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
        EXPECT_FALSE(d->isVisible());
        ASSERT_EQ(GruppenListe.Count(), vorher + 1);
        EXPECT_EQ(GruppenListe[vorher].MatNr, BetonC30);
        EXPECT_EQ(GruppenListe[vorher].Polygonart, Polygonarten::Aussparung);
        e->Aktion("BtnRueckgaengig")->trigger();
        ASSERT_EQ(GruppenListe.Count(), vorher);
    }
}

// A ring of C30/37 prestrained by eps.0 = 0.5 mm/m, k.y = 0.2 mm/m/m: the rectangle typed in its
// wall is offered the ring's material and prestrain (the prestrain dialog shows them) and made with
// them; drawn with the mouse likewise.
TEST_F(AussparungZeichnen, RechteckImVorgedehntenRing)
{
    Betonsorten();
    for (auto [h, art] : {std::pair{0.3, Polygonarten::Voll}, {0.18, Polygonarten::Aussparung}})
        Polygon(BetonC30, art, {{-h, -h}, {h, -h}, {h, h}, {-h, h}}, 0.5, 0.2);
    Oeffne();
    TRechteck* d = Dialog<TRechteck>("TRechteck");
    MaterialWahl = BetonC25;
    d->show();
    EXPECT_EQ(VordehnungEps0, 0.0);
    d->WahlAus->click();
    for (auto [f, t] : {std::pair{d->Y1_Koord, "0,2"}, {d->Z1_Koord, "-0,05"}, {d->Y2_Koord, "0,26"}, {d->Z2_Koord, "0,05"}})
        f->setText(t);
    EXPECT_EQ(d->Panel->MatAusw->currentIndex(), BetonC30);
    TVordehnung* v = Dialog<TVordehnung>("TVordehnung");
    d->Panel->BtnVordehnung->click();
    EXPECT_EQ(gezeigt, std::vector<std::string>{"TVordehnung"});
    v->show();
    EXPECT_EQ(v->txtEps0->text().toStdString(), "0,5");
    EXPECT_EQ(v->txtky->text().toStdString(), "0,2");
    EXPECT_EQ(v->txtkz->text().toStdString(), "0");
    v->hide();
    d->BtnOK->click();
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    ASSERT_EQ(GruppenListe.Count(), 3);
    EXPECT_EQ(GruppenListe[2].MatNr, BetonC30);
    EXPECT_EQ(GruppenListe[2].Eps0, 0.5);
    EXPECT_EQ(GruppenListe[2].ky, 0.2);

    // With the mouse, the dialog showing prestrain 0 as it starts.
    d->show();
    EXPECT_EQ(VordehnungEps0, 0.0);
    d->WahlAus->click();
    d->BtnRechteck->click();
    testhilfe::MausTreiber(*e->Paint1).Ziehen(Pixel(-0.26, -0.05), Pixel(-0.2, 0.05));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    ASSERT_EQ(GruppenListe.Count(), 4);
    EXPECT_EQ(GruppenListe[3].MatNr, BetonC30);
    EXPECT_EQ(GruppenListe[3].Eps0, 0.5);
    EXPECT_EQ(GruppenListe[3].ky, 0.2);
}

// Every way out of a drawing leaves no line of it: Esc on a polygon with two corners clicked and on
// a rectangle being dragged, another tool chosen while a polygon is drawn.
TEST_F(AussparungZeichnen, JederWegAusDemWerkzeugLoeschtDieVorschau)
{
    OeffneBloecke();
    const QImage vorher = Zeichnung();
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"Esc", [this] { Taste(Qt::Key_Escape); }},
        {"Auswahl", [this] { e->Aktion("BtnSelect")->trigger(); }},
    };
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        TPolyNeu* p = Dialog<TPolyNeu>("TPolyNeu");
        p->show();
        p->AuswAussp->click();
        p->BtnNeuPoly->click();
        testhilfe::MausTreiber maus(*e->Paint1);
        for (auto [y, z] : {std::pair{-0.1, -0.1}, {0.1, -0.1}}) maus.Druecken(Pixel(y, z)).Loslassen(Pixel(y, z));
        maus.Bewegen(Pixel(0.05, 0.05));
        ASSERT_FALSE(e->Paint1->Puffer() == vorher);
        weg();
        EXPECT_EQ(GruppenListe.Count(), 2);
        EXPECT_TRUE(e->Paint1->Puffer() == vorher);
    }
    TRechteck* d = Dialog<TRechteck>("TRechteck");
    d->show();
    d->WahlAus->click();
    d->BtnRechteck->click();
    testhilfe::MausTreiber maus(*e->Paint1);
    maus.Druecken(Pixel(-0.1, -0.1)).Bewegen(Pixel(0.0, 0.0)).Bewegen(Pixel(0.1, 0.1));
    ASSERT_FALSE(e->Paint1->Puffer() == vorher);
    Taste(Qt::Key_Escape);
    EXPECT_TRUE(e->Paint1->Puffer() == vorher);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    maus.Loslassen(Pixel(0.1, 0.1));
    EXPECT_EQ(GruppenListe.Count(), 2);
    EXPECT_TRUE(e->Paint1->Puffer() == vorher);
}

} // namespace
} // namespace sektra2::test
