/*
 * Loads the built libtavolo at run time and works only through the names it exports. Each test
 * opens the library in SetUp, looks up symbols, casts them to function pointers and closes it
 * again in TearDown, so no pointer may outlive its test. Besides the presence of every name, the
 * tests call a few routines to prove the argument lists, check who owns a created picture, and
 * make sure that an internal helper cannot be found.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>

#include "platform/core/Picture.h"

#include <cstdint>
#include <memory>
#include <string>

// Resolves the export table of the built libtavolo by name, as the other deliverables bind it.
namespace {

// Only symbol is looked up; ordinal and name serve the failure message. The first four entries of
// the table are also fetched by position in a later test, so their order must stay.
struct Export {
    int ordinal;
    const char* name;     // as declared
    // The C++ names contain the string type of libstdc++'s newer ABI (the cxx11 parts). A build
    // with the older string ABI or another standard library exports different symbols.
    const char* symbol;   // as the shared library exports it
};

// Exports with plain arguments keep their names; those passing the library's string type are
// C++ functions of namespace tavolo.
const Export exporte[] = {
    {10, "tavolo::Int2Str", "_ZN6tavolo7Int2StrB5cxx11Eii"},
    {11, "tavolo::RealToStr2", "_ZN6tavolo10RealToStr2B5cxx11Edi"},
    {12, "tavolo::RealToStr", "_ZN6tavolo9RealToStrB5cxx11Edii"},
    {13, "tavolo::StrToReal", "_ZN6tavolo9StrToRealERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"},
    {20, "ShowMatrixQ", "ShowMatrixQ"},
    {21, "ShowMatrixB", "ShowMatrixB"},
    {22, "ShowStaebe", "ShowStaebe"},
    {23, "ShowPunkte", "ShowPunkte"},
    {24, "ShowDreiecke", "ShowDreiecke"},
    {30, "ShowWerteXY", "ShowWerteXY"},
    {31, "ShowWerteXY2", "ShowWerteXY2"},
    {32, "ShowWerteXY3", "ShowWerteXY3"},
    {33, "ShowWerteMkLinien", "ShowWerteMkLinien"},
    {50, "SolveMatrixGauss", "SolveMatrixGauss"},
    {51, "GetSpline", "GetSpline"},
    {52, "GetSplineValue", "GetSplineValue"},
    {1, "ShowText", "ShowText"},
    {2, "ShowMetaFile", "ShowMetaFile"},
};

class Bibliothek : public ::testing::Test {
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves everything here, so an undefined reference fails in SetUp and not at
        // the first call. RTLD_LOCAL keeps the symbols out of the global scope.
        handle_ = dlopen(TAVOLO_BIBLIOTHEK, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
    }
    void TearDown() override
    {
        // TearDown runs even when the assertion in SetUp has failed, and then there is no handle
        // to close.
        if (handle_) dlclose(handle_);
    }
    void* Symbol(const char* name) { return dlsym(handle_, name); }

    void* handle_ = nullptr;
};

TEST_F(Bibliothek, JederNameDerExporttabelle)
{
    for (const auto& e : exporte) {
        EXPECT_NE(Symbol(e.symbol), nullptr) << e.ordinal << " " << e.name << ": " << dlerror();
    }
    // The registration of the section library's print functions (no ordinal of its own).
    EXPECT_NE(Symbol("RegistriereDruckfunktionen"), nullptr);
}

TEST_F(Bibliothek, AufrufUeberDieGebundenenNamen)
{
    using Int2Str = std::string (*)(std::int32_t, std::int32_t);
    using RealToStr2 = std::string (*)(double, std::int32_t);
    using RealToStr = std::string (*)(double, std::int32_t, std::int32_t);
    using StrToReal = long double (*)(const std::string&);
    using SolveMatrixGauss = std::int32_t (*)(double*, double*, double*, std::int32_t);
    using ShowStaebe = void (*)(const void*, std::int32_t);

    // The cast checks nothing: the types declared above must agree with the library's signatures,
    // or the call itself is undefined.
    auto int2Str = reinterpret_cast<Int2Str>(Symbol(exporte[0].symbol));
    auto realToStr2 = reinterpret_cast<RealToStr2>(Symbol(exporte[1].symbol));
    auto realToStr = reinterpret_cast<RealToStr>(Symbol(exporte[2].symbol));
    auto strToReal = reinterpret_cast<StrToReal>(Symbol(exporte[3].symbol));
    auto showStaebe = reinterpret_cast<ShowStaebe>(Symbol("ShowStaebe"));
    auto solve = reinterpret_cast<SolveMatrixGauss>(Symbol("SolveMatrixGauss"));
    ASSERT_TRUE(int2Str && realToStr2 && realToStr && strToReal && showStaebe && solve);

    EXPECT_EQ(int2Str(42, 5), "   42");
    // This routine writes a decimal comma, while RealToStr below writes a point. StrToReal accepts
    // the comma and surrounding blanks.
    EXPECT_EQ(realToStr2(3.14159, 7), "3,14159");
    EXPECT_EQ(realToStr(-2, 1, 0), "-2.0");
    EXPECT_EQ(strToReal(" 1,5 "), 1.5L);
    // A null array with a count of 3 must return without reading; a crash here would end the test
    // program.
    showStaebe(nullptr, 3);

    double a[1] = {4}, x[1] = {0}, r[1] = {2};
    EXPECT_EQ(solve(a, x, r, 1), 0);
    EXPECT_DOUBLE_EQ(x[0], 0.5);
}

using ShowWerteXY2 = void (*)(platform::Picture**, const double*, double*, const std::int32_t*, const std::int32_t*,
                              const std::int32_t*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                              const char*, const char*, std::int32_t, std::int32_t, const char*);
using ShowWerteXY3 = void (*)(platform::Picture**, const double*, double*, const std::int32_t*, const std::int32_t*,
                              const std::int32_t*, const std::int32_t*, const std::uint8_t*, std::int32_t,
                              std::int32_t, std::int32_t, std::int32_t, const char*, const char*, std::int32_t,
                              std::int32_t);

TEST_F(Bibliothek, DiagrammeOhneKurvenSpiegelnUndBestehendesBild)
{
    auto xy2 = reinterpret_cast<ShowWerteXY2>(Symbol("ShowWerteXY2"));
    ASSERT_NE(xy2, nullptr);
    // The curves lie one behind the other: punkte = {3, 2} gives the first three values to curve
    // one and the last two to curve two.
    double x[] = {0, 1, 2, 0, 5};
    double y[] = {1, 2, 3, -1, -2};
    const std::int32_t punkte[] = {3, 2}, breiten[] = {1, 2}, farben[] = {0xFF, 0xFF00};

    // No curves: nothing is created, the reference and Y stay.
    platform::Picture* bild = reinterpret_cast<platform::Picture*>(0x1);
    xy2(&bild, x, y, punkte, breiten, farben, 0, 300, 400, 10, "x", "y", 1, 0, "T");
    EXPECT_EQ(bild, reinterpret_cast<platform::Picture*>(0x1));
    EXPECT_EQ(y[0], 1);

    // Mirrored twice: the caller's values come back.
    bild = nullptr;
    // Height comes before width in the argument list. The 1 after the axis texts mirrors Y in
    // place, so y[4] turns from −2 to 2 and the caller sees it.
    xy2(&bild, x, y, punkte, breiten, farben, 2, 300, 400, 10, "x", "y", 1, 0, "T");
    std::unique_ptr<platform::Picture> erstes(bild);
    EXPECT_EQ(y[4], 2);
    // The 0 before the title asks for a new picture, although bild still points to the first. Were
    // that one reused, two owners would delete the same object.
    xy2(&bild, x, y, punkte, breiten, farben, 2, 300, 400, 10, "x", "y", 1, 0, "T");
    std::unique_ptr<platform::Picture> zweites(bild);
    EXPECT_EQ(y[4], -2);
    EXPECT_EQ(y[0], 1);
    EXPECT_FALSE(erstes->Befehle().empty());

    // Into the caller's picture: the same object, size and content replaced.
    platform::Picture eigenes(10, 10);
    eigenes.Linie(0, 0, 5, 5);
    platform::Picture* p = &eigenes;
    xy2(&p, x, y, punkte, breiten, farben, 2, 200, 250, 10, "x", "y", 0, 1, "");
    EXPECT_EQ(p, &eigenes);
    EXPECT_EQ(eigenes.Breite(), 250);
    EXPECT_EQ(eigenes.Hoehe(), 200);
    // The line drawn beforehand would still be first if the new commands had been appended.
    EXPECT_NE(eigenes.Befehle().front().art, platform::Zeichenbefehl::Art::Linie);

    // XY3 with the names as short strings of 41 bytes.
    auto xy3 = reinterpret_cast<ShowWerteXY3>(Symbol("ShowWerteXY3"));
    ASSERT_NE(xy3, nullptr);
    // Each name takes 41 bytes, a length byte followed by up to 40 characters, so the second one
    // starts at byte 41.
    std::uint8_t namen[82] = {};
    namen[0] = 5;
    std::memcpy(namen + 1, "Feder", 5);
    namen[41] = 3;
    std::memcpy(namen + 42, "Lag", 3);
    const std::int32_t nummern[] = {1, 2};
    bild = nullptr;
    xy3(&bild, x, y, punkte, breiten, farben, nummern, namen, 2, 300, 400, 10, "u", "F", 0, 0);
    std::unique_ptr<platform::Picture> drittes(bild);
    ASSERT_NE(bild, nullptr);
    int gefunden = 0;
    for (const auto& b : bild->Befehle()) gefunden += b.text == "Feder" || b.text == "Lag";
    EXPECT_EQ(gefunden, 2);
}

// Helpers linked into the library stay hidden.
TEST_F(Bibliothek, InterneRoutinenNichtSichtbar)
{
    // The lookup goes through the library's handle, so a copy of the helper linked into the test
    // program cannot produce a false hit.
    EXPECT_EQ(Symbol("_ZN8platform9FestKommaB5cxx11Edii"), nullptr);
}

} // namespace
