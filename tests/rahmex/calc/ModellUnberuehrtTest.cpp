// A calculation reads the model and writes only results: the model file written after a run
// holds the same bytes as the one written before it, for every load kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LaufModell.h"
#include "PruefModell.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/ModellSchreiber.h"

namespace rahmex::test {
namespace {

std::vector<std::uint8_t> Modelldatei()
{
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), "Modell");
    return w.Daten();
}

int Federgesetz(double k)
{
    TFeder& f = FederListe.Add();
    f.Name = "Feder";
    f.FederD = f.FederZ = k;
    return FederListe.Count() - 1;
}

struct Fall {
    const char* name;
    int typ;         // bar load kind; 0: nodal load
    int knotenTyp;   // nodal load kind
    double w1, w2, xa, xe;
};

// Values as a dialog leaves them: a bedding factor of 0 stands for 1, a line load with no end
// runs to the end.
const Fall Faelle[] = {
    {"LinienlastLokalX", Lastart::LinienlastLokalX, 0, 2.0, 0.5, 0.5, -1.0},
    {"LinienlastLokalY", Lastart::LinienlastLokalY, 0, -3.0, 0.0, 0.0, 2.0},
    {"LinienlastGlobalX", Lastart::LinienlastGlobalX, 0, 1.0, 0.0, 0.0, -1.0},
    {"LinienlastGlobalY", Lastart::LinienlastGlobalY, 0, -4.0, 0.2, 1.0, 3.0},
    {"LinienlastProjektionX", Lastart::LinienlastProjektionX, 0, 1.5, 0.0, 0.0, -1.0},
    {"LinienlastProjektionY", Lastart::LinienlastProjektionY, 0, -2.5, 0.0, 0.0, -1.0},
    {"EinzelkraftLokalX", Lastart::EinzelkraftLokalX, 0, 3.0, 1.0, 1.0, 0.0},
    {"EinzelkraftLokalY", Lastart::EinzelkraftLokalY, 0, 1.0, 3.0, 2.0, 0.0},
    {"EinzelkraftGlobalX", Lastart::EinzelkraftGlobalX, 0, 3.0, 0.0, 1.0, 0.0},
    {"EinzelkraftGlobalY", Lastart::EinzelkraftGlobalY, 0, 0.0, -3.0, 2.0, 0.0},
    {"EinzelkraftLokalSchraeg", Lastart::EinzelkraftLokalSchraeg, 0, 3.0, 30.0, 1.0, 0.0},
    {"EinzelkraftGlobalSchraeg", Lastart::EinzelkraftGlobalSchraeg, 0, 3.0, 60.0, 1.0, 0.0},
    {"Moment", Lastart::Moment, 0, 5.0, 0.0, 2.0, 0.0},
    {"Verdrehung", Lastart::Verdrehung, 0, 1.0, 0.0, 2.0, 0.0},
    {"Vordehnung", Lastart::Vordehnung, 0, 0.1, 0.5, 0.0, -1.0},
    {"Wegfeder", Lastart::Wegfeder, 0, 0.0, 30.0, 2.0, 0.0},
    {"Drehfeder", Lastart::Drehfeder, 0, 0.0, 0.0, 2.0, 0.0},
    {"BettungFaktorNull", Lastart::Bettung, 0, 0.0, 90.0, 0.0, 0.0},
    {"BettungFaktorZwei", Lastart::Bettung, 0, 2.0, 90.0, 0.0, 0.0},
    {"KnotenKraftX", 0, KnotenlastArt::KraftX, 8.0, 0.0, 0.0, 0.0},
    {"KnotenKraftY", 0, KnotenlastArt::KraftY, -8.0, 0.0, 0.0, 0.0},
    {"KnotenMoment", 0, KnotenlastArt::Moment, 4.0, 0.0, 0.0, 0.0},
    {"KnotenVerschiebungX", 0, KnotenlastArt::VerschiebungX, 2.0, 0.0, 0.0, 0.0},
    {"KnotenVerschiebungY", 0, KnotenlastArt::VerschiebungY, -1.0, 0.0, 0.0, 0.0},
    {"KnotenVerdrehung", 0, KnotenlastArt::Verdrehung, 1.0, 0.0, 0.0, 0.0},
};

class ModellUnberuehrt : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override { NeuesPruefmodell(); }
    void TearDown() override { SetzeGlobalsZurueck(); }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_P(ModellUnberuehrt, DateiNachDerRechnungGleich)
{
    const Fall& f = GetParam();
    Modell::Rahmen();
    // Springs and bedding belong to load case 0 and name spring laws.
    if (IstFederOderBettung(f.typ)) {
        const int weich = Federgesetz(1e3), hart = Federgesetz(4e3);
        if (f.typ == Lastart::Bettung)
            Modell::Last(StabListe[1], f.typ, f.w1, f.w2, weich, hart, 0);
        else
            Modell::Last(StabListe[1], f.typ, weich, f.w2, f.xa, f.xe, 0);
    } else if (f.typ != 0) {
        Modell::Last(StabListe[1], f.typ, f.w1, f.w2, f.xa, f.xe);
    } else {
        Modell::Knotenlast(1, f.knotenTyp, f.w1);
    }
    // Another load of every run, so that the frame always carries something.
    Modell::Last(StabListe[0], Lastart::LinienlastGlobalX, 1.0, 0.0, 0.0, -1.0);
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
    const std::vector<std::uint8_t> vorher = Modelldatei();
    // The current load case and history of the dialogs.
    AktLastfall = &LastfallListe[0];
    AktLastverlauf = nullptr;

    Laufbibliothek bib;
    KeineMarkierung markierung;
    ASSERT_TRUE(CheckSystem(bib, markierung)) << ::testing::PrintToString(dialoge.Texte());
    const Laufergebnis e = RechneGlobalesModell(bib);
    ASSERT_TRUE(e.MitErgebnissen) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_TRUE(Modelldatei() == vorher);
    EXPECT_EQ(AktLastfall, &LastfallListe[0]);
    EXPECT_EQ(AktLastverlauf, nullptr);
    // A second run over the same model answers as the first did.
    const std::vector<std::uint8_t> nachErster = Modelldatei();
    ASSERT_TRUE(CheckSystem(bib, markierung));
    RechneGlobalesModell(bib);
    EXPECT_TRUE(Modelldatei() == nachErster);
}

INSTANTIATE_TEST_SUITE_P(JedeLastart, ModellUnberuehrt, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
