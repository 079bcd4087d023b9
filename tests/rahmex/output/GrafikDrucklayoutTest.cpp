/*
 * Checks how the printed page of a graphic is laid out: settings and printer geometry go through
 * PruefeDrucklayout, which yields either a layout in pixels or a message, and that layout feeds
 * the rectangles, frame bars, legends and header and footer texts. The geometry tests compare
 * plain numbers, while the drawing tests let the code write to a RecordingCanvas and search its
 * recorded commands. Model, results, language and view are globals, so the fixture resets them
 * before and after each test. Several tests change one settings object or global step by step, so
 * the order of their statements matters.
 */
#include <gtest/gtest.h>

#include "rahmex/model/Globals.h"
#include "rahmex/output/GrafikDrucklayout.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/output/GrafikDruck.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {
namespace {

// A printable area of 20 × 28.7 cm at 100 pixels per cm.
DruckerGeometrie Papier()
{
    DruckerGeometrie g;
    g.breiteCm = 20;
    g.hoeheCm = 28.7;
    g.breitePixel = 2000;
    g.hoehePixel = 2870;
    g.grundmass = 40;
    return g;
}

// The print area of that paper with a margin of 1 cm, as PruefeDrucklayout gives it.
Drucklayout Seitenlayout()
{
    Drucklayout l;
    l.links = 50;
    l.oben = 50;
    l.breite = 1900;
    l.hoehe = 2770;
    l.grundmass = 40;
    return l;
}

class GrafikDrucklayoutTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

// The margin is text and is read with a decimal comma or a point. At 100 pixels per cm the left
// and top offsets of 50 leave 2000 − 2·50 = 1900 and 2870 − 2·50 = 2770.
TEST_F(GrafikDrucklayoutTest, RandAnSeite)
{
    GrafikDruckEinstellungen e;
    e.seitenNr = 7;
    const auto r = PruefeDrucklayout(e, Papier());
    // A rejected setting leaves the layout empty and fills the message instead, so the test must
    // stop here before it reads through r.layout.
    ASSERT_TRUE(r.layout);
    EXPECT_EQ(r.layout->links, 50);
    EXPECT_EQ(r.layout->oben, 50);
    EXPECT_EQ(r.layout->breite, 1900);
    EXPECT_EQ(r.layout->hoehe, 2770);
    EXPECT_EQ(r.layout->strichbreite, 2);
    EXPECT_EQ(r.layout->seitenNr, 7);
    e.rand = "0,4";
    EXPECT_EQ(PruefeDrucklayout(e, Papier()).meldung, "Der Rand muß größer als 0,5 cm sein !");
    // The limit itself is accepted: 0.5 passes where 0,4 failed.
    e.rand = "0.5";
    EXPECT_TRUE(PruefeDrucklayout(e, Papier()).layout);
    // Twice 11 cm is more than the 20 cm of paper width, so nothing would be left to print on.
    e.rand = "11";
    EXPECT_EQ(PruefeDrucklayout(e, Papier()).meldung, "Der Rand wurde zu groß gewählt !");
}

// With anSeite off the graphic has its own size, and without a given distance it is centred: (2000
// − 1500) / 2 = 250 from the left and (2870 − 1000) / 2 = 935 from the top.
TEST_F(GrafikDrucklayoutTest, GroesseInCm)
{
    GrafikDruckEinstellungen e;
    e.anSeite = false;
    const auto r = PruefeDrucklayout(e, Papier());
    ASSERT_TRUE(r.layout);
    EXPECT_EQ(r.layout->links, 250);
    EXPECT_EQ(r.layout->oben, 935);
    EXPECT_EQ(r.layout->breite, 1500);
    EXPECT_EQ(r.layout->hoehe, 1000);
    // Only the last failed test speaks.
    e.grX = "0";
    e.vonLinks = true;
    // Two settings are wrong now, the zero width and a distance of 25 cm on 20 cm of paper; the
    // later check of the distance replaces the message about the size.
    e.abstandX = "25";
    EXPECT_EQ(PruefeDrucklayout(e, Papier()).meldung, "Der Rand von links wurde zu groß gewählt !");
    e.grX = "30";
    e.vonLinks = false;
    EXPECT_EQ(PruefeDrucklayout(e, Papier()).meldung,
              "Die Grafik passt in der von Ihnen\r\ngewählten Größe nicht auf das Papier !");
    // 10 cm fits again, so only the top distance of 0,2 cm is left to complain about, this time in
    // English.
    e.grX = "10";
    e.vonOben = true;
    e.abstandY = "0,2";
    SpracheEnglisch = true;
    EXPECT_EQ(PruefeDrucklayout(e, Papier()).meldung, "Margin top to small !");
}

TEST_F(GrafikDrucklayoutTest, DruckerbeschriftungenDerEinrichtung)
{
    EXPECT_EQ(DruckbereichText(20.0, 28.7), "Bedruckbarer Bereich: 20 x 28,7 cm");
    EXPECT_EQ(AufloesungText(600, 300), "Auflösung: 600 x 300 dpi");
    SpracheEnglisch = true;
    // Sizes are rounded to one decimal and a trailing zero is dropped: 19.96 gives 20 and 28.74
    // gives 28.7.
    EXPECT_EQ(DruckbereichText(19.96, 28.74), "Printable area: 20 x 28.7 cm");
    EXPECT_EQ(AufloesungText(1200, 1200), "Resolution: 1200 x 1200 dpi");
    EXPECT_EQ(Versionszeile("14.12.2026 01:30"), "Version 3.00 from 14.12.2026 01:30");
    // The English line cuts the German "Uhr" off the time stamp; the German line below keeps it.
    EXPECT_EQ(Versionszeile("14.12.2026 01:30 Uhr"), "Version 3.00 from 14.12.2026 01:30");
    SpracheEnglisch = false;
    EXPECT_EQ(Versionszeile("14.12.2026 01:30"), "Version 3.00 vom 14.12.2026 01:30");
    EXPECT_EQ(Versionszeile("14.12.2026 01:30 Uhr"), "Version 3.00 vom 14.12.2026 01:30 Uhr");
}

// The bars come in the order left, top, right, bottom, each 3 pixels thick and given as x, y,
// width, height in view pixels.
TEST_F(GrafikDrucklayoutTest, RahmenbalkenBreitUndHoch)
{
    Drucklayout l;
    l.grundmass = 40;          // header and footer: trunc(8.825·40) = 353
    l.breite = 2000;
    l.hoehe = 1353;            // graphic 2000 × 1000: wider than a 800 × 600 view
    auto b = Druckrahmenbalken(l, 800, 600);
    // 2000 × 1000 shrinks by 800 / 2000 = 0.4 to 800 × 400, so the bottom bar starts at 400 − 3 =
    // 397.
    EXPECT_EQ(b[0], (Rechteck{0, 0, 3, 400}));
    EXPECT_EQ(b[1], (Rechteck{0, 0, 800, 3}));
    EXPECT_EQ(b[2], (Rechteck{797, 0, 3, 400}));
    EXPECT_EQ(b[3], (Rechteck{0, 397, 800, 3}));
    l.breite = 500;            // 500 × 1000: the left part over the full height
    b = Druckrahmenbalken(l, 800, 600);
    EXPECT_EQ(b[0], (Rechteck{0, 0, 3, 600}));
    EXPECT_EQ(b[1], (Rechteck{0, 0, 300, 3}));
    // 500 × 1000 shrinks by 600 / 1000 = 0.6 to 300 × 600. The right bar begins at 300, just past
    // the picture and still inside the wider view, whereas the bottom bar stays within the height
    // at 597.
    EXPECT_EQ(b[2], (Rechteck{300, 0, 3, 600}));
    EXPECT_EQ(b[3], (Rechteck{0, 597, 300, 3}));
    // A view that follows the model is printed whole, fitted anew into the page.
    b = Druckrahmenbalken(l, 800, 600, true);
    EXPECT_EQ(b[2], (Rechteck{797, 0, 3, 600}));
    EXPECT_EQ(b[3], (Rechteck{0, 597, 800, 3}));
}

TEST_F(GrafikDrucklayoutTest, GrafikrechteckUndBild)
{
    Drucklayout l = Seitenlayout();
    const Rechteck g = Grafikrechteck(l);
    // The header takes 213 pixels below the top edge at 50, and the footer 140 above the bottom
    // edge at 50 + 2770 = 2820. Together they are the 353 pixels that the frame bar test subtracts
    // for the same grundmass.
    EXPECT_EQ(g, (Rechteck{50, 263, 1900, 2820 - 140 - 263}));
    EXPECT_EQ(Ansichtsbild({0, 0, 2000, 1000}, 800, 600), (Rechteck{0, 0, 800, 400}));
    EXPECT_EQ(Ansichtsbild({0, 0, 500, 1000}, 800, 600), (Rechteck{0, 0, 300, 600}));
}

// Fitted to the page the whole view is printed: the picture is the graphic's proportions around
// the view (as wide as the view for a tall page, as high for a wide one) and the frame bars lie
// at the view's edges.
TEST_F(GrafikDrucklayoutTest, AnSeiteGanzeAnsicht)
{
    Drucklayout l = Seitenlayout();
    const Rechteck g = Grafikrechteck(l);   // 1900 × 2417, taller than an 800 × 600 view
    // The full view width sets the scale: 800 · 2417 / 1900 = 1017.7, rounded to 1018. The outline
    // may exceed the view, unlike Ansichtsbild, which stays inside it.
    EXPECT_EQ(Ansichtsumriss(g, 800, 600), (Rechteck{0, 0, 800, 1018}));
    EXPECT_EQ(Ansichtsumriss({0, 0, 2000, 1000}, 800, 600), (Rechteck{0, 0, 1200, 600}));
    // Without anSeite the picture is the part of the view that has the graphic's proportions, here
    // about 472 × 600.
    EXPECT_EQ(Druckbild(l, 800, 600), Ansichtsbild(g, 800, 600));
    l.anSeite = true;
    EXPECT_EQ(Druckbild(l, 800, 600), (Rechteck{0, 0, 800, 1018}));
    const auto b = Druckrahmenbalken(l, 800, 600);
    EXPECT_EQ(b[2], (Rechteck{797, 0, 3, 600}));
    EXPECT_EQ(b[3], (Rechteck{0, 597, 800, 3}));
    GrafikDruckEinstellungen e;
    EXPECT_TRUE(PruefeDrucklayout(e, Papier()).layout->anSeite);
    e.anSeite = false;
    EXPECT_FALSE(PruefeDrucklayout(e, Papier()).layout->anSeite);
}

// The legends are written in the drawing's font, upright and left-aligned whatever the canvas
// was left with, the section legend at the lower left, the combination label at the lower right.
TEST_F(GrafikDrucklayoutTest, LegendenInDerSchriftDerZeichnung)
{
    StandardEinstellungen();
    // The section legend needs a bar that uses the section, and the bar needs two nodes to refer
    // to by index.
    TQuerschnitt& q = QSListe.Add();
    q.Name = "HEA 240";
    KnotenListe.Add();
    KnotenListe.Add();
    TStab& s = NeuerStab(StabListe);
    s.KnA = 0;
    s.KnE = 1;
    LFKombiTitel = "LFK 1: GZT";
    ErgebnisAnzeige = 3;
    platform::RecordingCanvas c;
    platform::Schrift riesig;
    // A huge, turned font and a right-bottom alignment are set first, so legends that merely
    // inherited the canvas state would fail below.
    riesig.groesse = 72;
    riesig.winkel = 900;
    c.SetzeSchrift(riesig);
    c.SetzeTextAusrichtung({platform::HAusrichtung::Rechts, platform::VAusrichtung::Unten});
    DruckeLegenden(c, 800, 600);
    platform::Schrift schrift;
    // Starts from an alignment that differs from the expected default, so the comparison cannot
    // pass by the initial value alone.
    platform::TextAusrichtung ausrichtung{platform::HAusrichtung::Mitte, platform::VAusrichtung::Grundlinie};
    int texte = 0;
    // Replays the recording in order: font and alignment commands update the current state, and
    // each text is judged by the state in force when it was written.
    for (const auto& b : c.Befehle()) {
        if (b.art == platform::Zeichenbefehl::Art::Schrift) schrift = b.schrift;
        if (b.art == platform::Zeichenbefehl::Art::Ausrichtung) ausrichtung = b.ausrichtung;
        if (b.art != platform::Zeichenbefehl::Art::Text) continue;
        ++texte;
        EXPECT_EQ(schrift.groesse, IntEinstellungen[EinstPos::Schriftgroesse]) << b.text;
        EXPECT_EQ(schrift.winkel, 0) << b.text;
        EXPECT_EQ(ausrichtung, platform::TextAusrichtung{}) << b.text;
        EXPECT_GT(b.z[1], 500) << b.text;
        if (b.text == "1 - HEA 240") EXPECT_LT(b.z[0], 100);
        if (b.text == "LFK 1: GZT") {
            EXPECT_GT(b.z[0], 600);
            EXPECT_EQ(schrift.farbe, platform::clBlue);
        }
    }
    // Without this count the checks in the loop would pass even if no legend had been written.
    EXPECT_EQ(texte, 2);
}

TEST_F(GrafikDrucklayoutTest, Fusszeilen)
{
    EXPECT_EQ(FusszeileLastfaelle(), "");
    // Entry 0 is no user load case; LF1 is the entry at index 1.
    LastfallListe.Add();
    for (const char* n : {"Eigengewicht", "Wind", "Schnee"}) LastfallListe.Add().Name = n;
    for (int k = 1; k <= 3; ++k) LastfallListe[k].Anzeige = true;
    EXPECT_EQ(FusszeileLastfaelle(), "Dargestellte Lastfälle:  LF1, LF2, LF3");
    // With a single load case left its name is added in brackets, while several are listed by
    // number alone.
    LastfallListe[1].Anzeige = LastfallListe[3].Anzeige = false;
    EXPECT_EQ(FusszeileLastfaelle(), "Dargestellte Lastfälle:  LF2 (Wind)");
    // Display 8 prints no minimum and maximum although they are passed in; displays 3 and 11 do,
    // and a non-empty last argument is appended after a comma.
    EXPECT_EQ(FusszeileErgebnis(8, "Verformung", -1, 1, 2, ""), "Ergebnisse: Verformung");
    EXPECT_EQ(FusszeileErgebnis(3, "Moment", -12.5, 7.25, 2, ""), "Ergebnisse: Moment (min = -12,5 / max = 7,25)");
    EXPECT_EQ(FusszeileErgebnis(11, "Auflager", 0, 10, 1, "Summe V = 10"),
              "Ergebnisse: Auflager (min = 0 / max = 10), Summe V = 10");
}

// Compares whole texts, not parts, so a search for "LF1" is not satisfied by a longer line that
// contains it.
bool HatText(const platform::RecordingCanvas& c, const std::string& text)
{
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text && b.text == text) return true;
    return false;
}

TEST_F(GrafikDrucklayoutTest, KopfUndFussMitUndOhneErgebnis)
{
    LastfallListe.Add();
    LastfallListe.Add().Name = "Eigengewicht";
    LastfallListe[1].Anzeige = true;
    SystemDateiName = "/daten/Rahmen.rxm";
    SystemBezeichnung = "Halle";
    Drucklayout l;
    l.links = 50; l.oben = 50; l.breite = 1900; l.hoehe = 2770; l.grundmass = 40; l.seitenNr = 7;
    GrafikDruckTexte t{"13.12.2026", "Version 1.0", "Momente"};
    platform::RecordingCanvas ohne;
    DruckKopf(ohne, l, 2000, 2870, t);
    EXPECT_TRUE(HatText(ohne, "Seite: 7"));
    EXPECT_TRUE(HatText(ohne, "Rahmex"));
    EXPECT_TRUE(HatText(ohne, "Dargestellte Lastfälle:  LF1 (Eigengewicht)"));
    EXPECT_TRUE(HatText(ohne, "Datei: Rahmen.rxm"));
    EXPECT_TRUE(HatText(ohne, "Halle"));
    // From here a result is displayed: the footer shows its range and BelastungsTitel in place of
    // the list of displayed load cases.
    ErgebnisAnzeige = 3;
    ErgebnisMin = -2;
    ErgebnisMax = 4.5;
    IntEinstellungen[67] = 2;
    BelastungsTitel = "LF1";
    platform::RecordingCanvas mit;
    DruckKopf(mit, l, 2000, 2870, t);
    EXPECT_TRUE(HatText(mit, "Ergebnisse: Momente (min = -2 / max = 4,5)"));
    EXPECT_TRUE(HatText(mit, "LF1"));
    EXPECT_FALSE(HatText(mit, "Dargestellte Lastfälle:  LF1 (Eigengewicht)"));
    // The main window's view stays as it was afterwards.
    const TAusschnitt ansicht = Ausschnitt;
    platform::RecordingCanvas seite;
    DruckeGrafikSeite(seite, l, 2000, 2870, 800, 600, t);
    EXPECT_TRUE(Ausschnitt == ansicht);
}

} // namespace
} // namespace rahmex
