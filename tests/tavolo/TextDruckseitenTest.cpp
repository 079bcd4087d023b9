#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/RecordingCanvas.h"
#include "tavolo/TextDruckseiten.h"

namespace tavolo {
namespace {

using platform::Zeichenbefehl;

struct Gezeichnet {
    int x, y;
    std::string text;
    int groesse;
    bool fett;
};

// The texts drawn on the canvas with the font in force.
std::vector<Gezeichnet> Texte(const platform::RecordingCanvas& c)
{
    std::vector<Gezeichnet> t;
    platform::Schrift s;
    for (const auto& b : c.Befehle()) {
        if (b.art == Zeichenbefehl::Art::Schrift) s = b.schrift;
        if (b.art == Zeichenbefehl::Art::Text) t.push_back({b.z[0], b.z[1], b.text, s.groesse, s.fett});
    }
    return t;
}

int Spalte(int x, int groesse = 14) { return static_cast<int>(std::lround((x - 100) / Zeichenbreite(groesse))); }

std::vector<Gezeichnet> Zeile(const std::string& zeile)
{
    platform::RecordingCanvas c;
    std::string rest = zeile;
    int y = 170;
    TextAufSeiten(c, rest, y, {});
    return Texte(c);
}

TEST(TextDruckseiten, ErsteSpalteFettEingerueckteZeileNicht)
{
    const auto fett = Zeile("Knoten");
    ASSERT_EQ(fett.size(), 1u);
    EXPECT_TRUE(fett[0].fett);
    EXPECT_EQ(fett[0].text, "Knoten ");
    EXPECT_FALSE(Zeile(" Knoten")[0].fett);
    EXPECT_FALSE(Zeile("-----")[0].fett);
}

TEST(TextDruckseiten, IndexTiefgestelltPunktBleibtBeiZahlUndDatei)
{
    // A.s,ges: A, then s,ges lowered by 8 in size 11, the rest after the columns of ".s,ges".
    const auto a = Zeile(" A.s,ges = 1.5 cm");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].text, " A");
    EXPECT_EQ(a[1].text, "s,ges");
    EXPECT_EQ(a[1].y, 178);
    EXPECT_EQ(a[1].groesse, 11);
    EXPECT_EQ(Spalte(a[1].x), 2);
    EXPECT_EQ(a[2].text, " = 1.5 cm ");   // the point of 1.5 parts nothing
    EXPECT_EQ(Spalte(a[2].x), 8);
    // 1.5 keeps its point (digit before), Datei.txt too (file extension), A. B too (blank after),
    // an abbreviation too (its own point at the end).
    for (const std::string s : {"1.5 m", "Datei.txt", "A. B", "Reinforc.Gr."}) {
        std::string alles;
        for (const auto& g : Zeile(" " + s)) alles += g.text;
        EXPECT_EQ(alles, " " + s + " ") << s;
    }
    const auto e = Zeile(" E.cm) x");
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[1].text, "cm");
    EXPECT_EQ(e[2].text, ")");
    EXPECT_EQ(e[2].x, 140);   // closes on the index: 100 + 2 · 11.2 + 2 · 8.8
    EXPECT_EQ(e[3].text, " x ");
    EXPECT_EQ(Spalte(e[3].x), 6);   // where the blank after ")" stood
}

// A Greek letter ends where its token ended, so the index follows the letter without a gap;
// what comes after the index keeps its column, so the listing's columns stay aligned.
TEST(TextDruckseiten, IndexFolgtDemSymbolOhneLuecke)
{
    const auto s = Zeile(" Schwinden eps.s = 0,3");
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1].text, "ε");
    EXPECT_EQ(Spalte(s[1].x), 13);   // the last of the token's columns 11 to 13
    EXPECT_EQ(s[2].text, "s");
    EXPECT_EQ(s[2].groesse, 11);
    EXPECT_EQ(Spalte(s[2].x), 14);   // right after ε, where the point stood
    EXPECT_EQ(s[3].text, " = 0,3 ");
    EXPECT_EQ(Spalte(s[3].x), 16);   // where the blank after "eps.s" stood
    const auto c = Zeile(" sigma.c,max");
    ASSERT_GE(c.size(), 3u);
    EXPECT_EQ(c[1].text, "σ");
    EXPECT_EQ(c[2].text, "c,max");
    EXPECT_EQ(Spalte(c[2].x), Spalte(c[1].x) + 1);
    // Without a symbol the index stands where the point stood, as before.
    const auto a = Zeile(" A.s = 2");
    ASSERT_GE(a.size(), 2u);
    EXPECT_EQ(Spalte(a[1].x), 2);
}

// The material listing's strength line, laid out by hand (columns of 11.2 units in size 14,
// the index in size 11 with 8.8): the letters close up on their indices and brackets, the
// columns they leave free stand before σ and after ")", and "=" keeps its column 17:
// "       σc (fc)  = 30.000 N/mm²".
TEST(TextDruckseiten, ListingZeileMitSigmaUndIndizes)
{
    const auto t = Zeile("   Sigma.c (f.c) = 30.000 N/mm²");
    struct Soll {
        int x, y;
        std::string text;
        int groesse;
    };
    const std::vector<Soll> soll{
        {100, 170, "   ", 14},
        {178, 170, "σ", 14},                  // 100 + (3 + 4) · 11.2 = 178.4
        {190, 178, "c", 11},                  // 178.4 + 11.2 = 189.6, column 8 of the point
        {212, 170, " (f", 14},                // column 10
        {246, 178, "c", 11},                  // after "(f": 100 + 13 · 11.2 = 245.6
        {254, 170, ")", 14},                  // 245.6 + 8.8 = 254.4
        {279, 170, " = 30.000 N/mm² ", 14},   // column 16, where the blank after ")" stood
    };
    ASSERT_EQ(t.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(t[i].text, soll[i].text) << i;
        EXPECT_EQ(t[i].x, soll[i].x) << i;
        EXPECT_EQ(t[i].y, soll[i].y) << i;
        EXPECT_EQ(t[i].groesse, soll[i].groesse) << i;
    }
}

// The listing's heading names the model file: the name is written in one piece, unchanged, so
// no gap opens where the font's widths differ from the columns, and a point inside the name
// (a digit before it, or a letter before and the extension after it) is never an index.
TEST(TextDruckseiten, DateinameInEinemStueck)
{
    for (const std::string name : {"Rahmen2x2.rxm", "Halle A.2x.rxm", "Stütze B.1.RXM", "Bericht v1.2.txt"}) {
        const std::string zeile = "Rahmex Eingabedaten für: " + name;
        const auto t = Zeile(zeile);
        ASSERT_EQ(t.size(), 1u) << name;
        EXPECT_EQ(t[0].text, zeile + " ");
        EXPECT_TRUE(t[0].fett);
    }
    // A word that is no file name keeps its index.
    const auto a = Zeile(" A.2x.abc");
    ASSERT_GE(a.size(), 2u);
    EXPECT_EQ(a[1].text, "2x.abc");
    EXPECT_EQ(a[1].groesse, 11);
}

// Texts drawn for one piece, in drawing order.
std::vector<Gezeichnet> Symbole(const std::string& s)
{
    platform::RecordingCanvas c;
    TextMitSymbolen(c, 100, 0, ZuCodepunkten(s), Zeichenbreite(14));
    return Texte(c);
}

std::string Verbunden(const std::vector<Gezeichnet>& t)
{
    std::string r;
    for (const auto& g : t) r += g.text + "|";
    return r;
}

TEST(TextDruckseiten, ZeichenErsetzungen)
{
    // Checked pieces with their columns.
    auto t = Symbole("x EPS = 2*EPS");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(Verbunden(t), "x |ε| = 2*|ε|");
    EXPECT_EQ(Spalte(t[1].x), 4);   // in the last of the three columns of EPS
    EXPECT_EQ(Spalte(t[2].x), 5);   // the rest keeps the three columns of EPS
    EXPECT_EQ(Spalte(t[3].x), 12);
    EXPECT_EQ(Verbunden(Symbole("EPS = 2*EPS")), "EPS = 2*EPS|");
    EXPECT_EQ(Verbunden(Symbole("x phi")), "x |φ|");
    EXPECT_EQ(Verbunden(Symbole("ALPHA")), "ALPHA|");
    EXPECT_EQ(Verbunden(Symbole("n x D 12")), "n |x ⌀ |12|");
    EXPECT_EQ(Verbunden(Symbole("n X D 12")), "n X D 12|");
    EXPECT_EQ(Verbunden(Symbole("A: D 10")), "A|: ⌀ |10|");
    EXPECT_EQ(Verbunden(Symbole(" DELTAF")), " |Δ|F|");
    EXPECT_EQ(Verbunden(Symbole(" k/DY")), " k/|Δ|Y|");
    EXPECT_EQ(Verbunden(Symbole(" DEPS")), " |Δε|");
}

TEST(TextDruckseiten, UmbruchNachDemLeerzeichenInSpalte60)
{
    std::string lang(200, 'a');
    lang[59] = ' ';
    platform::RecordingCanvas c;
    std::string rest = lang;
    int y = 170;
    TextAufSeiten(c, rest, y, {});
    const auto t = Texte(c);
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0].text, lang.substr(0, 60) + " ");
    EXPECT_TRUE(t[0].fett);
    EXPECT_EQ(t[1].text.substr(0, 4), "   a");
    EXPECT_FALSE(t[1].fett);
    EXPECT_EQ(t[1].y, 194);
    std::string alles;
    for (std::size_t i = 1; i < t.size(); ++i) alles += t[i].text;
    // Nothing is lost: 140 characters after the blank, each continuation with three blanks.
    std::size_t a = 0;
    for (char z : alles) a += z == 'a';
    EXPECT_EQ(a, 140u);
}

TEST(TextDruckseiten, PolygonTabelleBeginntNeueSeite)
{
    std::string text;
    for (int i = 0; i < 59; ++i) text += " Zeile\r\n";
    text += " Polygon Nr  1\r\n (1/2)\r\n";
    const auto seiten = TextDruckseiten("Titel", text, {});
    ASSERT_EQ(seiten.size(), 2u);
    const auto zweite = Texte(*seiten[1]);
    bool oben = false;
    for (const auto& g : zweite) oben = oben || (g.y == 170 && g.text.find("Polygon Nr") != std::string::npos);
    EXPECT_TRUE(oben);
    // With room left the table stays on the page.
    std::string kurz = " Zeile\r\n Polygon Nr  1\r\n";
    EXPECT_EQ(TextDruckseiten("Titel", kurz, {}).size(), 1u);
}

TEST(TextDruckseiten, SeitenUndRahmen)
{
    EXPECT_TRUE(TextDruckseiten("Titel", "", {}).empty());
    Seitenrahmen r;
    r.datum = "13.12.2026";
    r.dateiName = "/daten/Rahmen.rxm";
    const auto eine = TextDruckseiten("Liste", "nur eine Zeile", r);
    ASSERT_EQ(eine.size(), 1u);
    EXPECT_EQ(eine[0]->Breite(), 1240);
    EXPECT_EQ(eine[0]->Hoehe(), 1754);
    const auto t = Texte(*eine[0]);
    auto hat = [&](const std::string& s, int x, int y) {
        for (const auto& g : t)
            if (g.text == s && (x < 0 || g.x == x) && g.y == y) return true;
        return false;
    };
    EXPECT_TRUE(hat("Seite: 1", -1, 78));
    EXPECT_TRUE(hat("Rahmex", 86, 30));
    EXPECT_TRUE(hat("Liste", 91, 1652));
    EXPECT_TRUE(hat("Datei: Rahmen.rxm", 91, 1689));
    EXPECT_TRUE(hat("nur eine Zeile ", 100, 170));
    // 66 lines of 24 units fill pages from 170 to below 1600: 60 lines a page.
    std::string viele;
    for (int i = 0; i < 61; ++i) viele += "z\r\n";
    EXPECT_EQ(TextDruckseiten("T", viele, r).size(), 2u);
}

TEST(TextDruckseiten, SeitenkastenWaechstMitDerSeitenzahl)
{
    // The box left edge is the vertical line from y 30 to 154 right of the program name.
    auto kante = [](int seite, const std::string& datum) {
        platform::RecordingCanvas c;
        Seitenrahmen r;
        r.datum = datum;
        ZeichneSeitenrahmen(c, seite, "T", r);
        for (const auto& b : c.Befehle())
            if (b.art == Zeichenbefehl::Art::Linie && b.z[1] == 30 && b.z[3] == 154) return b.z[0];
        return -1;
    };
    EXPECT_LT(kante(123456789, "1.1.27"), kante(1, "1.1.27"));
    EXPECT_LT(kante(1, "Sonntag, 13. Dezember 2026 und mehr"), kante(1, "1.1.27"));
}

TEST(TextDruckseiten, BibliothekTextgroesseNachZeilenlaenge)
{
    struct Fall { int laenge; int groesse, zeilenhoehe; };
    const Fall faelle[] = {{100, 14, 24}, {101, 13, 22}, {110, 13, 22}, {111, 11, 18}, {122, 11, 18}, {123, 10, 16}};
    for (const Fall& f : faelle) {
        const TextBereich b = BibliothekTextBereich("kurz\r\n" + std::string(static_cast<std::size_t>(f.laenge), 'a') + "\r\n");
        EXPECT_EQ(b.textgroesse, f.groesse) << f.laenge;
        EXPECT_EQ(b.zeilenhoehe, f.zeilenhoehe) << f.laenge;
        EXPECT_EQ(b.links, 90);
        EXPECT_EQ(b.rechts, 1190);
        EXPECT_EQ(b.indexgroesse, 10);
    }
    // The smallest applicable size wins; a last line without a line break is not measured.
    EXPECT_EQ(BibliothekTextBereich(std::string(105, 'a') + "\r\n" + std::string(130, 'b') + "\r\n").textgroesse, 10);
    EXPECT_EQ(BibliothekTextBereich("a\r\n" + std::string(130, 'b')).textgroesse, 14);
}

TEST(TextDruckseiten, BibliothekZeichenErsetzungen)
{
    auto symbole = [](const std::string& s) {
        platform::RecordingCanvas c;
        TextMitSymbolen(c, 100, 0, ZuCodepunkten(s), Zeichenbreite(14), true);
        return Texte(c);
    };
    // EPSILON: seven letters replaced, the rest follows after the three columns of EPS.
    const auto e = symbole("x EPSILON = 1");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(Verbunden(e), "x |ε| = 1|");
    EXPECT_EQ(Spalte(e[2].x), 5);
    // No MUE and no DELTAF in the library's list.
    EXPECT_EQ(Verbunden(symbole("x MUE")), "x MUE|");
    EXPECT_EQ(Verbunden(symbole(" DELTAF")), " DELTAF|");
    EXPECT_EQ(Verbunden(symbole("x PHI")), "x |φ|");
    EXPECT_EQ(Verbunden(Symbole("x EPSILON")), "x |ε|ILON|");
}

TEST(TextDruckseiten, BibliothekSeitenrahmen)
{
    Seitenrahmen r;
    r.programm = "Sektra2";
    r.programmGroesse = 33;
    r.dateiName = "/q/Stuetze.qsk";
    r.rechterTitel = "Projekt Stuetze";
    platform::RecordingCanvas c;
    ZeichneSeitenrahmen(c, 1, "T", r);
    const auto t = Texte(c);
    bool name = false, titel = false;
    for (const auto& g : t) {
        name = name || (g.text == "Sektra2" && g.groesse == 33 && g.fett && g.x == 86);
        titel = titel || (g.text == "Projekt Stuetze" && g.y == 1689 && g.x + c.TextGroesse("Projekt Stuetze").cx == 1199);
    }
    EXPECT_TRUE(name);
    EXPECT_TRUE(titel);
    // Text from x = 90 in the library's area.
    const auto seiten = TextDruckseiten("T", " Zeile\r\n", r, BibliothekTextBereich(" Zeile\r\n"));
    ASSERT_EQ(seiten.size(), 1u);
    bool zeile = false;
    for (const auto& g : Texte(*seiten[0])) zeile = zeile || (g.text == " Zeile " && g.x == 90 && g.y == 170);
    EXPECT_TRUE(zeile);
}

} // namespace
} // namespace tavolo
