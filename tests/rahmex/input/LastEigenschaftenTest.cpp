// Line-load, single-load, spring and bedding properties without windows.
#include "EigenschaftenFixture.h"

#include "rahmex/input/Einzellasteigenschaften.h"
#include "rahmex/input/Federeigenschaften.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Linienlasteigenschaften.h"

namespace rahmex::test {
namespace {

void KeineLastGewaehlt()
{
    for (int s = 0; s < StabListe.Count(); ++s)
        for (int j = 0; j < StabListe[s].Last1F.Count(); ++j) StabListe[s].Last1F[j].Selected = false;
}

// Bar 0 from (0, 0) to (3, 4), 5 m long, with one load p = 2, g = 1 from 1 m to the end.
class LinienlastBeispiel : public EigenschaftenTest {
protected:
    void SetUp() override
    {
        EigenschaftenTest::SetUp();
        KnotenListe[1].xReal = 3;
        SetLength(StabListe[0], KnotenListe);
        KeineLastGewaehlt();
    }
};

TEST_F(LinienlastBeispiel, GlobalYWahreLaenge)
{
    Last(0, 4, 2, 1, 1, -1, 1);
    LinienlastEigenschaften e = SammleLinienlasten();
    ASSERT_TRUE(e.EinzelWerte);
    EXPECT_EQ(e.Laenge, "Länge  = 4 m");
    EXPECT_EQ(e.Resultante, "Res. F = 16 kN");
    EXPECT_EQ(e.Endwert, "6");
    // Typing updates the values.
    e.FF.Setze("3");
    AktualisiereLinienlastWerte(e);
    EXPECT_EQ(e.Resultante, "Res. F = 20 kN");
    EXPECT_EQ(e.Endwert, "7");
}

TEST_F(LinienlastBeispiel, GlobalYProjizierteLaenge)
{
    Last(0, 6, 2, 1, 1, -1, 1);
    StabListe[0].LGes = 0;  // recomputed on showing
    LinienlastEigenschaften e = SammleLinienlasten();
    EXPECT_EQ(e.Laenge, "Länge  = 2,4 m (4 m)");
    EXPECT_EQ(e.Resultante, "Res. F = 7,68 kN");
    EXPECT_EQ(e.Endwert, "4,4");
    EXPECT_DOUBLE_EQ(StabListe[0].LGes, 5.0);
    AktualisiereLinienlastWerte(e);
    EXPECT_EQ(e.Endwert, "4,4");
}

// What of a load lies on its 5 m bar, as the calculation takes it: its start (stored, typed) before
// the bar taken at 0 with its stored start value, its end beyond the bar at the bar's end, the
// stretch starting beyond the end left out. Start, end, and the shown values.
struct AufDemStabFall {
    const char* name;
    double xa, xe;
    const char* laenge;
    const char* resultante;
    const char* endwert;
};

class LinienlastAufDemStab : public LinienlastBeispiel, public ::testing::WithParamInterface<AufDemStabFall> {};

TEST_P(LinienlastAufDemStab, ZeigtWasDieRechnungNimmt)
{
    const AufDemStabFall& f = GetParam();
    Last(0, 4, 2, 1, f.xa, f.xe, 1);
    LinienlastEigenschaften e = SammleLinienlasten();
    EXPECT_EQ(e.Laenge, f.laenge);
    EXPECT_EQ(e.Resultante, f.resultante);
    EXPECT_EQ(e.Endwert, f.endwert);
    // A kind button computes them anew from the fields: the same.
    e.Richtung.Setze(TypKnopf(LinienrichtungTyp, 4));
    AktualisiereLinienlastWerte(e);
    EXPECT_EQ(e.Laenge, f.laenge);
    EXPECT_EQ(e.Resultante, f.resultante);
    EXPECT_EQ(e.Endwert, f.endwert);
}

// 2 kN/m rising by 1 kN/m per metre: over l, 2·l + l²/2 kN, ending at 2 + l.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LinienlastAufDemStab,
    ::testing::Values(AufDemStabFall{"EndeHinterDemStab", 2.5, 6.5, "Länge  = 2,5 m", "Res. F = 8,125 kN", "4,5"},
                      AufDemStabFall{"AnfangHinterDemStab", 5.5, -1, "Länge  = 0 m", "Res. F = 0 kN", "2"},
                      AufDemStabFall{"AnfangVorDemStab", -0.5, 4, "Länge  = 4 m", "Res. F = 16 kN", "6"},
                      AufDemStabFall{"WeitDraussen", 1e12, -1, "Länge  = 0 m", "Res. F = 0 kN", "2"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(LinienlastBeispiel, AnfangUndEndeBegrenzt)
{
    TBelastung& b = Last(0, 4, 2, 1, 1, 3, 1);
    LinienlastEigenschaften e = SammleLinienlasten();
    EXPECT_FALSE(e.BalkenEnde);
    e.Xa.Setze("-2");
    e.Xe.Setze("-5");
    SchreibeLinienlasten(e);
    EXPECT_EQ(b.xAnfg, 0.0);
    EXPECT_EQ(b.xEnde, -1.0);
    e = SammleLinienlasten();
    EXPECT_TRUE(e.BalkenEnde);
    SetzeBalkenEndeEigenschaft(e.Xe, e.Xa, false);
    EXPECT_EQ(e.Xe.Text, "0");
    e.Richtung.Setze(Linienrichtung::LokalY);
    SchreibeLinienlasten(e);
    EXPECT_EQ(b.xEnde, 0.0);
    EXPECT_EQ(b.Typ, 2);
}

// A force in x and a force in y together: nothing chosen; a typed value goes into both.
// The information on projected line loads names the true length in both languages.
TEST_F(EigenschaftenTest, InfoProjektionNenntDieWahreLaenge)
{
    EXPECT_NE(InfoProjektion().find("projizierte und nicht auf die reale Stablänge bezogen !"), std::string::npos);
    SpracheEnglisch = true;
    EXPECT_NE(InfoProjektion().find("the projected length and not to the true beam-length !"), std::string::npos);
    SpracheEnglisch = false;
}

TEST_F(EigenschaftenTest, EinzellastXUndYZusammen)
{
    EinzellastEigenschaften e = SammleEinzellasten();
    EXPECT_EQ(e.Anzahl, 2);
    EXPECT_EQ(e.Art.Wert, -1);
    EXPECT_EQ(e.Richtung.Wert, -1);
    EXPECT_EQ(e.Last.Text, "");
    EXPECT_EQ(e.X.Text, "2");  // 2 and 2.00000005 within 1e-7
    e.Last.Setze("7");
    SchreibeEinzellasten(e);
    const TBelastung &y = LastVon(1, 14), &x = LastVon(2, 13);
    EXPECT_EQ(x.Wert1, 7.0);
    EXPECT_EQ(x.Wert2, 0.0);
    EXPECT_EQ(y.Wert1, 0.0);
    EXPECT_EQ(y.Wert2, 7.0);
    EXPECT_EQ(x.xAnfg, 2.00000005);
}

// Changing the kind without a value typed moves each force into its new value field.
TEST_F(EigenschaftenTest, EinzellastArtwechselBehaeltDieKraft)
{
    struct Fall {
        int alt;
        double w1, w2;
        int richtung;  // −1: bending moment
        int typ;
        double n1, n2;
    };
    const Fall faelle[] = {
        {15, 8, 30, Kraftrichtung::GlobalY, 14, 0, 8},     // angle to global y: the angle is dropped
        {14, 0, 8, Kraftrichtung::WinkelGlobal, 16, 8, 0}, // global y to an angle: no angle yet
        {12, 0, 8, Kraftrichtung::GlobalX, 13, 8, 0},
        {16, 8, 30, Kraftrichtung::WinkelLokal, 15, 8, 30}, // angle kinds keep their angle
        {12, 0, 8, -1, 17, 8, 0},
    };
    for (const Fall& f : faelle) {
        KeineLastGewaehlt();
        TBelastung& b = Last(1, f.alt, f.w1, f.w2, 1, 0, 1);
        EinzellastEigenschaften e = SammleEinzellasten();
        if (f.richtung < 0) {
            WaehleEinzellastart(e, 1);
        } else {
            WaehleEinzellastart(e, 0);
            WaehleKraftrichtung(e, f.richtung);
        }
        SchreibeEinzellasten(e);
        EXPECT_EQ(b.Typ, f.typ) << f.alt;
        EXPECT_EQ(b.Wert1, f.n1) << f.alt;
        EXPECT_EQ(b.Wert2, f.n2) << f.alt;
    }
}

TEST_F(EigenschaftenTest, FedernGesetzTypUndPosition)
{
    FederEigenschaften e = SammleFedern();
    EXPECT_EQ(FederlistenEintraege(false)[0], " - mehrere Federn gewählt -");
    EXPECT_EQ(FederlistenEintraege(false)[3], "3 - F3");
    EXPECT_EQ(e.Feder.Wert, 0);  // laws 1 and 2: the leading entry
    EXPECT_EQ(e.Typ.Wert, 0);
    EXPECT_EQ(e.Winkel.Text, "30");
    SchreibeFedern(e);
    EXPECT_EQ(LastVon(0, 41).Wert1, 0.0);
    EXPECT_EQ(LastVon(2, 41).Wert1, 1.0);
    e.Feder.Setze(3);  // law 3
    e.X.Setze("9");
    SchreibeFedern(e);
    for (int s : {0, 2}) {
        EXPECT_EQ(LastVon(s, 41).Wert1, 2.0);
        EXPECT_EQ(LastVon(s, 41).xEnde, 9.0);
        EXPECT_EQ(LastVon(s, 41).xAnfg, StabListe[s].LGes);
    }
    e = SammleFedern();
    EXPECT_EQ(e.Feder.Wert, 3);
    e.Typ.Setze(1);
    e.Winkel.Setze("45");
    SchreibeFedern(e);
    EXPECT_EQ(LastVon(0, 42).Wert2, 0.0);
    EXPECT_EQ(LastVon(2, 42).Typ, 42);
    // A law number beyond the list: no choice, nothing written.
    LastVon(0, 42).Wert1 = 7;
    LastVon(2, 42).Wert1 = 7;
    e = SammleFedern();
    EXPECT_EQ(e.Feder.Wert, -1);
    SchreibeFedern(e);
    EXPECT_EQ(LastVon(0, 42).Wert1, 7.0);
}

TEST_F(EigenschaftenTest, BettungGesetzeUndSicherheitsfaktor)
{
    BettungEigenschaften e = SammleBettungen();
    EXPECT_EQ(FederlistenEintraege(true)[0], " - mehrere Federn gewählt -");
    EXPECT_EQ(e.FederA.Wert, 1);
    EXPECT_EQ(e.FederE.Wert, 1);
    EXPECT_TRUE(e.Gleich);
    EXPECT_EQ(e.Gamma.Text, "1,5");
    EXPECT_EQ(e.Winkel.Text, "");
    WaehleBettungAnfang(e, 3);
    EXPECT_EQ(e.FederE.Wert, 3);
    e.Gamma.Setze("-1,5");
    SchreibeBettungen(e);
    for (int s : {0, 2}) {
        EXPECT_EQ(LastVon(s, 43).xAnfg, 2.0);
        EXPECT_EQ(LastVon(s, 43).xEnde, 2.0);
        EXPECT_EQ(LastVon(s, 43).Wert1, 1.5);
    }
    EXPECT_EQ(LastVon(2, 43).Wert2, 90.0);
    SpracheEnglisch = true;
    EXPECT_EQ(FederlistenEintraege(true)[0], " - several springs chosen - ");
    EXPECT_EQ(FederlistenEintraege(false)[0], " - several springs chosen -");
    SpracheEnglisch = false;
}

} // namespace
} // namespace rahmex::test
