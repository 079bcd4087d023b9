/*
 * Exercises the building of windows from a table: rows with a name, a place, a builder and
 * optional language, removal, show and close functions become entries of a FormRegister. Builders
 * and language functions append to one Protokoll, so whole call logs are compared, order included.
 * Row order governs building, while the place numbers govern the list of names that BaueFenster
 * returns and WechsleSprache then takes. Removal, show and close functions get no log and work on
 * file-level counters instead.
 */
#include "platform/qt/Fensterzeile.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

namespace {

using platform::FormRegister;

// What the rows of the test tables are built over: a log of the calls.
struct Protokoll {
    std::vector<std::string> zeilen;
};
using Zeile = platform::Fensterzeile<Protokoll>;

template <const char* name>
QWidget* Baue(Protokoll& p)
{
    p.zeilen.push_back(std::string("baue ") + name);
    auto* w = new QWidget;
    w->setObjectName(name);
    return w;
}

template <const char* name>
void Sprache(Protokoll& p, QWidget* w)
{
    // The suffix appears when w is null or is not the widget Baue named, so a language call with
    // the wrong window fails the log comparison.
    p.zeilen.push_back(std::string("sprache ") + name + (w && w->objectName() == name ? "" : " ohne Fenster"));
}

int entfernt = 0;
void Entferne() { ++entfernt; }
int gezeigt = 0;

// Named arrays, because a string literal cannot be a template argument.
constexpr char A[] = "A";
constexpr char B[] = "B";
constexpr char C[] = "C";
constexpr char D[] = "D";

// The places differ from the row order: C 1, D 2, A 3, while 0 leaves B without one. D holds a
// place but has no builder.
const std::array<Zeile, 4> tabelle{{
    {A, 3, Baue<A>, Sprache<A>, Entferne},
    {B, 0, Baue<B>, nullptr, Entferne},
    {C, 1, Baue<C>, nullptr, nullptr, [] { ++gezeigt; }, [] { --gezeigt; }},
    {D, 2, nullptr, nullptr},
}};

TEST(Fensterzeile, BautInDerTabellenfolgeUndSprichtInDerStellenfolge)
{
    FormRegister r;
    r.Erzeuge("C");   // an entry made before keeps its place
    Protokoll p;
    const std::vector<std::string> folge = platform::BaueFenster(r, std::span<const Zeile>(tabelle), p, true);
    EXPECT_EQ(folge, (std::vector<std::string>{"C", "D", "A"}));
    ASSERT_EQ(r.Anzahl(), 4);
    EXPECT_EQ(r.Alle()[0]->Name(), "C");
    EXPECT_EQ(r.Alle()[1]->Name(), "A");
    EXPECT_EQ(p.zeilen, (std::vector<std::string>{"baue A", "baue B", "baue C"}));
    EXPECT_FALSE(r.Suche("D")->Gebaut());
    // Language methods: A's own, empty ones for the places of C and D, none for B.
    EXPECT_TRUE(r.Suche("A")->Sprache && r.Suche("C")->Sprache && r.Suche("D")->Sprache);
    EXPECT_FALSE(r.Suche("B")->Sprache);
    p.zeilen.clear();
    r.WechsleSprache(folge);
    EXPECT_EQ(p.zeilen, (std::vector<std::string>{"sprache A"}));
    // The hooks of C follow showing and closing.
    r.Suche("C")->Zeige();
    EXPECT_EQ(gezeigt, 1);
    r.Suche("C")->Schliesse();
    EXPECT_EQ(gezeigt, 0);
    // The register owns the windows it was given.
    QPointer<QWidget> a = r.Suche("A")->Fenster();
    r.Leeren();
    EXPECT_TRUE(a.isNull());
}

TEST(Fensterzeile, EntferntJedeFunktionEinmal)
{
    // The counter outlives a single test, so it starts afresh here.
    entfernt = 0;
    platform::EntferneFenster(std::span<const Zeile>(tabelle));
    // Rows A and B both name Entferne, C and D none, so one call per distinct function gives 1,
    // not 2.
    EXPECT_EQ(entfernt, 1);
}

TEST(Fensterzeile, TabellenfehlerWerdenGemeldet)
{
    struct Fall {
        const char* was;
        std::array<Zeile, 2> tabelle;
        std::size_t fehler;
    };
    const Fall faelle[] = {
        {"sound", {{{A, 1, Baue<A>, Sprache<A>}, {B, 0, Baue<B>, nullptr}}}, 0},
        {"empty places only", {{{A, 2, nullptr, nullptr}, {B, 1, Baue<B>, nullptr}}}, 0},
        {"name twice", {{{A, 1, Baue<A>, Sprache<A>}, {A, 0, Baue<A>, nullptr}}}, 1},
        {"place twice", {{{A, 1, Baue<A>, Sprache<A>}, {B, 1, Baue<B>, nullptr}}}, 1},
        {"gap in places", {{{A, 1, Baue<A>, Sprache<A>}, {B, 3, Baue<B>, nullptr}}}, 1},
        {"language without place", {{{A, 0, Baue<A>, Sprache<A>}, {B, 1, Baue<B>, nullptr}}}, 1},
        {"language of a window not built", {{{A, 1, nullptr, Sprache<A>}, {B, 0, Baue<B>, nullptr}}}, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(platform::Tabellenfehler(std::span<const Zeile>(f.tabelle)).size(), f.fehler) << f.was;
}

} // namespace
