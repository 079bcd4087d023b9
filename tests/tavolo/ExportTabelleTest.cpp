#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <string>

// Resolves the export table of the built libtavolo by name, as the other deliverables bind it.
namespace {

struct Export {
    int ordinal;
    const char* name;     // as declared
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
    {50, "SolveMatrixGauss", "SolveMatrixGauss"},
    {51, "GetSpline", "GetSpline"},
    {52, "GetSplineValue", "GetSplineValue"},
};

class Bibliothek : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle_ = dlopen(TAVOLO_BIBLIOTHEK, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
    }
    void TearDown() override
    {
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
}

TEST_F(Bibliothek, AufrufUeberDieGebundenenNamen)
{
    using Int2Str = std::string (*)(std::int32_t, std::int32_t);
    using RealToStr2 = std::string (*)(double, std::int32_t);
    using RealToStr = std::string (*)(double, std::int32_t, std::int32_t);
    using StrToReal = long double (*)(const std::string&);
    using SolveMatrixGauss = std::int32_t (*)(double*, double*, double*, std::int32_t);
    using ShowStaebe = void (*)(const void*, std::int32_t);

    auto int2Str = reinterpret_cast<Int2Str>(Symbol(exporte[0].symbol));
    auto realToStr2 = reinterpret_cast<RealToStr2>(Symbol(exporte[1].symbol));
    auto realToStr = reinterpret_cast<RealToStr>(Symbol(exporte[2].symbol));
    auto strToReal = reinterpret_cast<StrToReal>(Symbol(exporte[3].symbol));
    auto showStaebe = reinterpret_cast<ShowStaebe>(Symbol("ShowStaebe"));
    auto solve = reinterpret_cast<SolveMatrixGauss>(Symbol("SolveMatrixGauss"));
    ASSERT_TRUE(int2Str && realToStr2 && realToStr && strToReal && showStaebe && solve);

    EXPECT_EQ(int2Str(42, 5), "   42");
    EXPECT_EQ(realToStr2(3.14159, 7), "3,14159");
    EXPECT_EQ(realToStr(-2, 1, 0), "-2.0");
    EXPECT_EQ(strToReal(" 1,5 "), 1.5L);
    showStaebe(nullptr, 3);

    double a[1] = {4}, x[1] = {0}, r[1] = {2};
    EXPECT_EQ(solve(a, x, r, 1), 0);
    EXPECT_DOUBLE_EQ(x[0], 0.5);
}

// Helpers linked into the library stay hidden.
TEST_F(Bibliothek, InterneRoutinenNichtSichtbar)
{
    EXPECT_EQ(Symbol("_ZN8platform9FestKommaB5cxx11Edii"), nullptr);
}

} // namespace
