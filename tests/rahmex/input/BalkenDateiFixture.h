#pragma once

// A beam of 5 m in the global model, saved to a file and opened again as the program does, and
// calculated with the stand-in library of a linear section.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../calc/LaufModell.h"
#include "../calc/PruefModell.h"
#include "../calc/validierung/RechenModell.h"
#include "../shell/MausFixture.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/shell/AusschnittBefehle.h"

namespace rahmex::test {

// The main window's double, English texts, a folder for the model file.
class BalkenDateiTest : public MausTest {
protected:
    void SetUp() override
    {
        MausTest::SetUp();
        NeuesPruefmodell();
        SpracheEnglisch = true;
        IntEinstellungen[EinstPos::Fangradius] = 15;
        IntEinstellungen[EinstPos::Knotenkreuz] = 1; // nodes can be picked
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.0125;
        Ausschnitt.UrsprungPixX = -50;
        Ausschnitt.UrsprungPixY = 450;
        ordner_ = Testordner("balkendatei");
    }
    void TearDown() override
    {
        std::error_code f;
        std::filesystem::remove_all(ordner_, f);
        MausTest::TearDown();
    }

    // Bar 0 of 5 m, simply supported: node 0 held in x and y, node 1 in the direction across.
    void Balken(bool stuetze)
    {
        const int q = Modell::Linear(1e4, 1e12, 1e6);
        const int a = Modell::Knoten(0, 0), e = stuetze ? Modell::Knoten(0, 5) : Modell::Knoten(5, 0);
        KnotenListe[a].xT = KnotenListe[a].yT = Lagerwirkung::Starr;
        KnotenListe[a].xS = KnotenListe[a].yS = 1e16;
        (stuetze ? KnotenListe[e].xT : KnotenListe[e].yT) = Lagerwirkung::Starr;
        (stuetze ? KnotenListe[e].xS : KnotenListe[e].yS) = 1e16;
        Modell::Stab(a, e, q);
        TFeder& f = FederListe.Add();
        f.Name = "Feder";
        f.FederD = f.FederZ = 1e3;
        BerechneBildschirmKoordinaten();
    }

    std::string Datei() const { return ordner_ + "balken.rxm"; }

    // Saved, the model emptied, opened again: true when it opened.
    bool SpeichernUndOeffnen()
    {
        std::string grund;
        EXPECT_TRUE(SchreibeSystemDatei(Datei(), &grund)) << grund;
        EXPECT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());
        NeuesPruefmodell();
        SpracheEnglisch = true;
        return LeseSystemDatei(Datei());
    }

    // The check and the run with the stand-in library of a linear section.
    Laufergebnis Rechne()
    {
        for (auto& lf : LastfallListe) {
            lf->Berechnet = true;
            lf->RFaktor = 1.0;
        }
        SetzeRechenfaktoren(LastfallListe, LFKombiListe);
        Laufbibliothek bib;
        KeineMarkierung markierung;
        if (!CheckSystem(bib, markierung)) return {};
        return RechneGlobalesModell(bib);
    }

    std::string ordner_;
};

} // namespace rahmex::test
