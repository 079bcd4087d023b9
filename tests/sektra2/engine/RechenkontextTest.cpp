#include "IterationsQuerschnitte.h"

#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sektra2;

namespace {

struct Ebene {
    double eps0, ky, kz;
};

struct Kraefte {
    double N = 0.0, My = 0.0, Mz = 0.0;
};

// A working section of its own: a copy of the library's, with a copy of its state and settings.
struct EigenerQuerschnitt {
    QuerschnittsListen Listen;
    Rechenstand Stand;
    Rechenkontext Kontext{Listen, Stand, MaxIterationen, GlobalerRechenkontext().NettoBeton, false};

    EigenerQuerschnitt()
    {
        KopiereInArbeitsquerschnitt(ArbeitsQuerschnitt, Listen);
        Stand = ArbeitsStand;
        SetzeArbeitsZeiger(Kontext);
    }
};

// Planes through the compressed, the yielding and the cracked states of the 30 × 50 section; in
// the last one the concrete carries part of its tension (steel strain 1 mm/m).
const std::vector<Ebene> kEbenen{{-1.0, 0.0, 2.0}, {-3.0, 0.0, 0.0}, {1.0, -2.0, 20.0}, {0.0, 0.0, 5.0}};

class Kontext : public iterquer::Fixture {
protected:
    void SetUp() override
    {
        iterquer::Fixture::SetUp();
        iterquer::Baue30x50(EditorQuerschnitt);
        // A concrete with tension stiffening, so that the tension factor takes part.
        TMaterial& beton = EditorQuerschnitt.Material[0];
        beton.PRL[11] = 2900.0;
        beton.PRL[12] = 0.1;
        beton.PRL[13] = 1.0;
        beton.PRL[14] = 2900.0;
        beton.PRL[15] = 1.0;
        beton.MWB[1] = 2.0;
        beton.MWB[2] = 1.0;
        beton.MWB[3] = 0.1;
        Vorbereiten();
    }
};

TEST_F(Kontext, EigenerQuerschnittRechnetBitgleichUndLaesstDieBibliothekInRuhe)
{
    // Copied first: the safety iteration moves the section and back, which may change the last bits.
    EigenerQuerschnitt eigen;
    std::vector<Kraefte> bibliothek;
    for (const Ebene& e : kEbenen) {
        Kraefte k;
        ResultantenAusDehnung(k.N, k.My, k.Mz, e.eps0, e.ky, e.kz, Stahl, AnzStahl);
        bibliothek.push_back(k);
    }
    const double zug = ZugAbminderung;
    const double betonFaktor = RGruppeF[0].AbminderungBeton;
    double NR = 0.0, MyR = 0.0, MzR = 0.0, e0 = 0.0, ky = 0.0, kz = 0.0, gamma = 0.0;
    ASSERT_TRUE(IteriereSicherheitKraefte(NR, MyR, MzR, -300.0, 80.0, 10.0, e0, ky, kz, gamma, Beton, Stahl,
                                          AnzBeton, AnzStahl));

    Zuruecksetzen();
    for (std::size_t i = 0; i < kEbenen.size(); ++i) {
        const Ebene& e = kEbenen[i];
        Kraefte k;
        ResultantenAusDehnung(eigen.Kontext, k.N, k.My, k.Mz, e.eps0, e.ky, e.kz, Stahl, AnzStahl);
        EXPECT_EQ(k.N, bibliothek[i].N) << i;
        EXPECT_EQ(k.My, bibliothek[i].My) << i;
        EXPECT_EQ(k.Mz, bibliothek[i].Mz) << i;
    }
    EXPECT_EQ(eigen.Stand.ZugAbminderung, zug);
    EXPECT_EQ(eigen.Listen.Gruppe[0].AbminderungBeton, betonFaktor);
    EXPECT_GT(betonFaktor, 0.0);
    EXPECT_LT(betonFaktor, 1.0);

    double NR2 = 0.0, MyR2 = 0.0, MzR2 = 0.0, e02 = 0.0, ky2 = 0.0, kz2 = 0.0, gamma2 = 0.0;
    ASSERT_TRUE(IteriereSicherheitKraefte(eigen.Kontext, NR2, MyR2, MzR2, -300.0, 80.0, 10.0, e02, ky2, kz2, gamma2,
                                          Beton, Stahl, AnzBeton, AnzStahl));
    EXPECT_EQ(gamma2, gamma);
    EXPECT_EQ(NR2, NR);
    EXPECT_EQ(MyR2, MyR);
    EXPECT_EQ(MzR2, MzR);
    EXPECT_EQ(e02, e0);
    EXPECT_EQ(ky2, ky);
    EXPECT_EQ(kz2, kz);

    // The library's working section and state were not touched.
    EXPECT_TRUE(RPktF.Leer());
    EXPECT_EQ(ZugAbminderung, 0.0);
    EXPECT_EQ(AktRMaterial, nullptr);
    EXPECT_EQ(AktRGruppe, nullptr);
    EXPECT_EQ(IdealeWerte[6], 0.0);
}

TEST_F(Kontext, GrenzenUndIterationsgrenzeGeltenJeKontext)
{
    EigenerQuerschnitt a;
    EigenerQuerschnitt b;
    b.Stand.Grenzen.BetonZentrisch = -1.5;
    // DKZ 0 is the uniform compression that first reaches a compression limit: the centric one.
    double e0 = 0.0, ky = 0.0, kz = 0.0;
    DehnungsebeneAusDKZ(a.Kontext, Beton, Stahl, AnzBeton, 0.0, 0.0, AnzStahl, e0, ky, kz);
    EXPECT_NEAR(e0, -2.0, 1e-12);
    EXPECT_EQ(ky, 0.0);
    EXPECT_EQ(kz, 0.0);
    DehnungsebeneAusDKZ(b.Kontext, Beton, Stahl, AnzBeton, 0.0, 0.0, AnzStahl, e0, ky, kz);
    EXPECT_NEAR(e0, -1.5, 1e-12);
    EXPECT_EQ(EpsBetonZentrisch, -2.0);

    // One step per pass is not enough; the limit of the library stays as it was.
    b.Kontext.MaxIterationen = 1;
    double NR = 0.0, MyR = 0.0, MzR = 0.0, gamma = -1.0;
    EXPECT_FALSE(IteriereSicherheitKraefte(b.Kontext, NR, MyR, MzR, 0.0, 100.0, 0.0, e0, ky, kz, gamma, Beton, Stahl,
                                           AnzBeton, AnzStahl));
    EXPECT_EQ(gamma, 0.0);
    EXPECT_TRUE(IteriereSicherheitKraefte(a.Kontext, NR, MyR, MzR, 0.0, 100.0, 0.0, e0, ky, kz, gamma, Beton, Stahl,
                                          AnzBeton, AnzStahl));
    EXPECT_GT(gamma, 1.0);
    EXPECT_EQ(MaxIterationen, 50);
}

} // namespace
