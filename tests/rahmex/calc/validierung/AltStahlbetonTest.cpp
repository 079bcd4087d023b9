// Model files of every version with a reinforced-concrete section that has no shape code (files
// before version 105 store none, so every such section reads 0): the section is the rectangle,
// the model calculates, and its cantilever turns by the closed form of the section's linear
// bending stiffness. The files are packed byte by byte, independent of the program's writer.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "../../model/AltDateiGenerator.h"
#include "RechenModell.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/ModellZiel.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

// Rectangle 0.3 × 0.5 m, 10 cm² 0.05 m from both faces, linear concrete and steel; a cantilever
// of 3 m under an end moment of 50 kNm.
constexpr double b = 0.3, h = 0.5, d = 0.05, As = 10.0, Ec = 30000.0, Es = 200000.0;
constexpr double L = 3.0, M = 50.0;

alt::BaustoffSatz Linear(const std::string& name, bool beton, double E)
{
    return {name, static_cast<std::uint8_t>(beton), 0, sektra2::Materialgesetz::Linear, {E}, 0, 0, {}, {}};
}

// The cantilever as an old file holds it: the criteria and the history of a new model.
alt::Modell Kragarm(double form)
{
    Rahmen::NeuesModell(1);
    const TBerechnungsparameter& p = Berechnungsparameter;
    alt::Modell m;
    m.Bezeichnung = "Kragarm";
    m.Knoten = {{0.0, 0.0, 1e16, 1e16, 1e16, 0.0, 0, 1, 1, 1, 0.0, 0.0},
                {L, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0.0, 0.0}};
    alt::StabSatz s{0, 0, 0, 1, {1, 1, 1}, {1, 1, 1}, 0, {}};
    s.Lasten.push_back({1, Lastart::Moment, M, 0.0, L, 0.0});
    m.Staebe.push_back(s);

    alt::QuerschnittSatz q{};
    q.Name = "Stahlbeton";
    q.Typ = QSTyp::Stahlbeton;
    q.Werte = {0.0, 0.0, 0.0, b, h, d, d, As, As, 0.0};
    q.MaterialBeton = 0;
    q.MaterialStahl = 1;
    q.TypR = Bewehrungsart::Beidseitig;
    q.eps = {-3.5, -2.0, 25.0, -5.0, 100.0};
    q.ExtraVar[15 - 1] = form; // stored from version 105 on
    m.Querschnitte.push_back(q);

    m.Voll = {p.MinTeil,          p.LTeil,       p.MinTeilnachVerf,  p.VouteTeil,   p.Verf,
              p.Steigung,         p.MaxVerfeinerung, p.StabExtrapolation, p.AnzItUeb, p.KonvergenzUe,
              p.AnzLastschritte,  p.AnzItLS,     p.AbbruchIteration, p.KonvergenzFE1, p.KonvergenzFE2,
              p.Divergenz,        p.LVSchwinden, p.LVVorspannung,    p.LVKriechen};
    m.Kurz = {p.MinTeil, p.Verf, p.AnzItUeb, p.KonvergenzFE1, p.KonvergenzUe, p.Divergenz, p.AnzLastschritte, p.AnzItLS};
    const TLastverlauf& h0 = LastverlaufListe[0];
    m.Verlaeufe = {{h0.LastschrittTyp, h0.Lastschritte, {h0.LastschrittF.begin(), h0.LastschrittF.end()}}};
    m.Lastfaelle = {{"", 0, 0, 0, 0, 0}, {"Last", 1, 1, 1, 0, 0}};
    m.Baustoffe = {Linear("Beton", true, Ec), Linear("Stahl", false, Es)};
    return m;
}

// EI (kNm²) of the rectangle with its bars, the concrete net of the bars when the library's
// settings ask for it.
double EI()
{
    const double as = 2.0 * As / 1e4, z = h / 2.0 - d;
    const double Is = as * z * z, Ic = b * h * h * h / 12.0;
    const bool netto = sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] == 1;
    return Ec * 1000.0 * (netto ? Ic - Is : Ic) + Es * 1000.0 * Is;
}

struct Fall {
    const char* name;
    int version;
    double form; // the stored shape code (none before version 105)
};

class AltStahlbeton : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
    }
};

TEST_P(AltStahlbeton, RechnetAlsRechteck)
{
    const Fall& f = GetParam();
    const std::string datei = Testordner(std::string("alt_") + f.name) + "kragarm.rxm";
    {
        std::ofstream o(datei, std::ios::binary);
        o << alt::Packe(f.version, Kragarm(f.form)).Bytes;
    }
    Rahmen::NeuesModell(1);
    GelesenesModell g;
    ASSERT_TRUE(LiesModellDatei(datei, g));
    UebertrageModell(g.Modell, GlobalesModellZiel());
    SetzeArbeitsbezuegeNachLaden();
    PruefeLastfallBelegung();
    ASSERT_EQ(QSListe.Count(), 1);
    EXPECT_EQ(QSListe[0].ExtraVar[15], f.version >= 105 ? f.form : 0.0);
    const TQuerschnitt vorher = QSListe[0];

    std::vector<std::string> meldungen;
    const Ergebnisse e = RechneImProzess(&meldungen);
    ASSERT_EQ(e.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    // The end turns by M·L/EI (mrad), the section keeps its stored code.
    EXPECT_NEAR(std::abs(e.Knoten[1][2]) / (M * L / EI() * 1000.0), 1.0, 2e-3);
    EXPECT_EQ(QSListe[0].ExtraVar[15], vorher.ExtraVar[15]);
}

// Materials are stored from version 103 on: older files hold no reinforced-concrete section
// that reads (its materials would not exist).
const Fall Faelle[] = {
    {"V103", 103, 0.0}, {"V104", 104, 0.0}, {"V105", 105, 0.0}, {"V106", 106, 0.0}, {"V107", 107, 0.0},
    {"V108", 108, 0.0}, {"V109", 109, 0.0}, {"V110", 110, 0.0}, {"V111", 111, 0.0},
    {"V111Gerundet", 111, 0.3},  // rounds to 0: the rectangle as well
    {"V111Rechteck", 111, 1.0},
};

INSTANTIATE_TEST_SUITE_P(JedeVersion, AltStahlbeton, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
