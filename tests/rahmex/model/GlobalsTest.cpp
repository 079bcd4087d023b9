/*
 * Checks that creating a new model and resetting the program empty the global state completely and
 * in place. FuelleAlles puts something into each collection and undo slot, SummeAllerEintraege
 * adds up what is left, and a sum of 0 after the call under test proves that nothing survived. The
 * two helpers must name the same collections: one that is filled but not summed goes unchecked,
 * and one that is summed but not filled proves nothing. The tests work on shared globals, so what
 * one leaves behind is visible to the next unless the fixture clears it.
 */
#include <gtest/gtest.h>

#include "ModellFixture.h"
#include "rahmex/model/NeuesModell.h"

namespace rahmex::test {
namespace {

using Globals = ModellTest;

// Each undo slot also gets a text and a load step count, because a slot holds more than
// collections and all of it has to be cleared.
void FuelleAlles()
{
    KnotenListe.Add();
    // The loads are added to the bar itself; they vanish with it and are not counted separately in
    // the sum.
    TStab& s = NeuerStab(StabListe);
    s.Last1F.Add();
    s.Last2F.Add();
    QSListe.Add();
    KnotenlastListe.Add();
    LastfallListe.Add();
    LFKombiListe.Add();
    LastverlaufListe.Add();
    FederListe.Add();
    BaustoffListe.Add();
    BaustoffBibliothek.Add();
    BeschriftungsListe.Add();
    ProfilListe.Add();
    ErgVektorListe.Add();
    ZwischenpunktListe.Add();
    ZwischenStabListe.Add();
    ErgSpeicherListe.Add();
    TextListe.Add();
    MetaFileListe.Add();
    for (auto& slot : UndoRing) {
        slot.Beschreibung = "x";
        slot.Staebe.Add();
        slot.Knoten.Add();
        slot.Querschnitte.Add();
        slot.Knotenlasten.Add();
        slot.LFKombis.Add();
        slot.Lastfaelle.Add();
        slot.Lastverlaeufe.Add();
        slot.Federn.Add();
        slot.Baustoffe.Add();
        slot.Berechnungsparameter.AnzLastschritte = 7;
        slot.Beschriftungen.Add();
    }
}

// No term can make up for another, as sizes are not negative. A slot filled from empty adds 18:
// ten entries, one character of text and 7 load steps.
int SummeAllerEintraege()
{
    int n = StabListe.Count() + KnotenListe.Count() + QSListe.Count() + KnotenlastListe.Count() +
            LastfallListe.Count() + LFKombiListe.Count() + LastverlaufListe.Count() + FederListe.Count() +
            BaustoffListe.Count() + BaustoffBibliothek.Count() + BeschriftungsListe.Count() + ProfilListe.Count() +
            ErgVektorListe.Count() + ZwischenpunktListe.Count() + ZwischenStabListe.Count() +
            ErgSpeicherListe.Count() + TextListe.Count() + MetaFileListe.Count();
    for (const auto& slot : UndoRing)
        n += slot.Staebe.Count() + slot.Knoten.Count() + slot.Querschnitte.Count() + slot.Knotenlasten.Count() +
             slot.LFKombis.Count() + slot.Lastfaelle.Count() + slot.Lastverlaeufe.Count() + slot.Federn.Count() +
             slot.Baustoffe.Count() + slot.Beschriftungen.Count() + static_cast<int>(slot.Beschreibung.size()) +
             slot.Berechnungsparameter.AnzLastschritte;
    return n;
}

// The scalars get values that differ from the expected ones, so that a missing assignment is
// noticed. The change status ends at 2, not at 0, and the undo position at 31, the last of the 32
// slots, so that a step forward would wrap round to slot 0.
TEST_F(Globals, ErzeugeModellListenLeertJedeSammlung)
{
    FuelleAlles();
    AenderungsStatus = 1;
    SystemDateiName = "a.rxm";
    UndoAnzahl = 5;
    UndoPosition = 4;
    ErzeugeModellListen();
    EXPECT_EQ(SummeAllerEintraege(), 0);
    EXPECT_EQ(UndoRing.size(), 32u);
    EXPECT_EQ(AenderungsStatus, 2);
    EXPECT_TRUE(SystemDateiName.empty());
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(UndoPosition, 31);
}

// Addresses and references to the collections are held over a long time, so both calls must empty
// the objects and not replace them. The count of 1 seen through verweis shows two things at once:
// the node with 3.0 is gone, and the new one went into the same object.
TEST_F(Globals, SammlungenBleibenDieselbenUeberNeuUndZuruecksetzen)
{
    const auto* staebe = &StabListe;
    const auto* lastfaelle = &LastfallListe;
    const auto& verweis = KnotenListe; // a reference kept across New, as other parts do
    KnotenListe.Add().xReal = 3.0;
    NeuesModell();
    KnotenListe.Add().xReal = 5.0;
    EXPECT_EQ(&StabListe, staebe);
    EXPECT_EQ(&LastfallListe, lastfaelle);
    // Must hold before element 0 is read in the next check.
    ASSERT_EQ(verweis.Count(), 1);
    EXPECT_EQ(verweis[0].xReal, 5.0);
    SetzeGlobalsZurueck();
    EXPECT_EQ(verweis.Count(), 0);
}

// Gives each variable a value other than its initial one, resets, then compares. A new global
// needs a line in both halves, since a check without a prior change would pass even if the reset
// forgot it.
TEST_F(Globals, ZuruecksetzenGibtAnfangswerte)
{
    // Has to come first: the Akt pointers set further down take the address of element 0 of lists
    // that must not be empty.
    FuelleAlles();
    SpracheEnglisch = true;
    Bearbeitungsmodus = Modus::Spiegeln;
    AktLastfallNr = 4;
    ErgebnisAnzeige = 2;
    IntEinstellungen[200] = 9;
    RealEinstellungen[100] = 1.5;
    Berechnungsparameter.MinTeil = 16;
    ImportBerechnungsparameter.Divergenz = 1.0;
    AktSektra2Nr = 5;
    RechnungAbbrechen = true;
    RechnungStoppen = true;
    RechnungErfolgreich = true;
    RechenProtokoll = "p";
    RechenWarnungen = "w";
    ErgebnisseVorhanden = ErgebnisGespeichert = LastfallFensterOffen = ErgebnisFensterOffen = true;
    BerechnetAm = BelastungsTitel = LFKombiTitel = BelastungKurz = "t";
    SystemBezeichnung = ImportBezeichnung = ErgebnisDateiName = ProgrammVerzeichnis = "x";
    DatenVerzeichnis = EinstellungsDateiName = "y";
    // The array has 6 elements and 6 is a valid index, so this is the upper end of the list.
    LetzteDateien[6] = "z.rxm";
    AusschnittFest = 1;
    RedoAnzahl = 3;
    // These pointers lead into list entries that the reset removes. They must become null with it,
    // or they would point at destroyed objects.
    AktKnoten = &KnotenListe[0];
    AktQuerschnitt = &QSListe[0];
    AktMaterial = &BaustoffListe[0];
    AktLastfall = &LastfallListe[0];
    AktLastverlauf = &LastverlaufListe[0];

    SetzeGlobalsZurueck();

    EXPECT_EQ(SummeAllerEintraege(), 0);
    EXPECT_FALSE(SpracheEnglisch);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(AktLastfallNr, 0);
    EXPECT_EQ(ErgebnisAnzeige, 0);
    // Comparing with a value-initialized array covers each element, not just the one changed
    // above.
    EXPECT_EQ(IntEinstellungen, IntEinstellungsFeld{});
    EXPECT_EQ(RealEinstellungen, RealEinstellungsFeld{});
    EXPECT_EQ(Berechnungsparameter, TBerechnungsparameter{});
    EXPECT_EQ(ImportBerechnungsparameter, TBerechnungsparameter{});
    EXPECT_EQ(AktSektra2Nr, -1);
    EXPECT_FALSE(RechnungAbbrechen.load());
    EXPECT_FALSE(RechnungStoppen.load());
    EXPECT_FALSE(RechnungErfolgreich);
    EXPECT_TRUE(RechenProtokoll.empty() && RechenWarnungen.empty());
    EXPECT_FALSE(ErgebnisseVorhanden || ErgebnisGespeichert || LastfallFensterOffen || ErgebnisFensterOffen);
    EXPECT_TRUE(BerechnetAm.empty() && BelastungsTitel.empty() && LFKombiTitel.empty() && BelastungKurz.empty());
    EXPECT_TRUE(SystemBezeichnung.empty() && ImportBezeichnung.empty() && ErgebnisDateiName.empty());
    EXPECT_TRUE(ProgrammVerzeichnis.empty() && DatenVerzeichnis.empty() && EinstellungsDateiName.empty());
    EXPECT_EQ(LetzteDateien, (Feld1<std::string, 6>{}));
    EXPECT_EQ(AusschnittFest, 0);
    EXPECT_EQ(RedoAnzahl, 0);
    EXPECT_EQ(AktKnoten, nullptr);
    EXPECT_EQ(AktQuerschnitt, nullptr);
    EXPECT_EQ(AktMaterial, nullptr);
    EXPECT_EQ(AktLastfall, nullptr);
    EXPECT_EQ(AktLastverlauf, nullptr);
    // ErzeugeModellListen's state follows the initial values
    EXPECT_EQ(AenderungsStatus, 2);
    // The counters are checked again because the reset has to leave the undo ring in the same
    // state as a new model does.
    EXPECT_EQ(UndoPosition, 31);
    EXPECT_EQ(UndoAnzahl, 0);
}

// The type checks act at compile time: turning one of the flags into a plain bool breaks the
// build. Since both have the same type, asking one of them for lock freedom is enough.
TEST(Laufanforderungen, SindAtomar)
{
    static_assert(std::is_same_v<decltype(RechnungAbbrechen), std::atomic<bool>>);
    static_assert(std::is_same_v<decltype(RechnungStoppen), std::atomic<bool>>);
    EXPECT_TRUE(RechnungAbbrechen.is_always_lock_free);
}

} // namespace
} // namespace rahmex::test
