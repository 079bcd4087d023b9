// The common rules of the property dialogs over every kind, without windows.
#include "EigenschaftenFixture.h"

#include <functional>
#include <string>

#include "rahmex/input/Einzellasteigenschaften.h"
#include "rahmex/input/Federeigenschaften.h"
#include "rahmex/input/Knoteneigenschaften.h"
#include "rahmex/input/Linienlasteigenschaften.h"
#include "rahmex/input/Stabeigenschaften.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

// The tests run the property dialogs without windows: a Sammle function gathers the selected
// objects into one set of fields, a test may change fields with Setze, and the matching Schreibe
// function stores them in the same objects. What gets gathered depends on Selected flags in global
// lists, so the selection must be set before gathering. One parameterised test puts each entry of
// arten through an untouched OK and its undo. The others trace single fields: common and differing
// values, shown decimals, and a load case created while the dialog is open.
void WaehleKnoten(std::initializer_list<int> nr)
{
    // Clearing the whole list first makes the selection exactly the given indices, whatever was
    // selected before.
    for (int i = 0; i < KnotenListe.Count(); ++i) KnotenListe[i].Selected = false;
    for (int i : nr) KnotenListe[i].Selected = true;
}

void WaehleStaebe(std::initializer_list<int> nr)
{
    for (int i = 0; i < StabListe.Count(); ++i) StabListe[i].Selected = false;
    for (int i : nr) StabListe[i].Selected = true;
}

// One kind: the count gathered, and OK on the untouched fields.
struct Art {
    const char* name;
    std::function<int()> anzahl;
    std::function<void()> ok;
};

// Each ok gathers afresh and writes at once, so no field counts as changed in between. Knotenkraft
// and Knotenweg share their functions; the flag true picks forces, false displacements.
const Art arten[] = {
    {"Knoten", [] { return SammleKnoten().Anzahl; }, [] { SchreibeKnoten(SammleKnoten()); }},
    {"Stab", [] { return SammleStaebe().Anzahl; }, [] { SchreibeStaebe(SammleStaebe()); }},
    {"Linienlast", [] { return SammleLinienlasten().Anzahl; }, [] { SchreibeLinienlasten(SammleLinienlasten()); }},
    {"Einzellast", [] { return SammleEinzellasten().Anzahl; }, [] { SchreibeEinzellasten(SammleEinzellasten()); }},
    {"Vordehnung", [] { return SammleVordehnungen().Anzahl; }, [] { SchreibeVordehnungen(SammleVordehnungen()); }},
    {"Knotenkraft", [] { return SammleKnotenlasten(true).Anzahl; },
     [] { SchreibeKnotenlasten(SammleKnotenlasten(true)); }},
    {"Knotenweg", [] { return SammleKnotenlasten(false).Anzahl; },
     [] { SchreibeKnotenlasten(SammleKnotenlasten(false)); }},
    {"Feder", [] { return SammleFedern().Anzahl; }, [] { SchreibeFedern(SammleFedern()); }},
    {"Bettung", [] { return SammleBettungen().Anzahl; }, [] { SchreibeBettungen(SammleBettungen()); }},
};

class JedeArt : public EigenschaftenTest, public ::testing::WithParamInterface<Art> {};

TEST_P(JedeArt, UnberuehrtesOKIstEinSchrittUndAendertKeinBit)
{
    WaehleKnoten({0, 3});
    WaehleStaebe({0, 2});
    // The helpers select just nodes and bars. Loads carry a Selected flag of their own, so their
    // count of two comes from the model the fixture sets up.
    EXPECT_EQ(GetParam().anzahl(), 2);
    const Bild vorher = Aufnahme();
    GetParam().ok();
    // OK records an undo step even when nothing changed, and exactly one for both objects
    // together.
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_TRUE(Aufnahme() == vorher);
    ASSERT_TRUE(Rueckgaengig());
    // The second comparison covers the undo step itself: restoring it must give back the same
    // state, not merely leave OK's result alone.
    EXPECT_TRUE(Aufnahme() == vorher);
}

INSTANTIATE_TEST_SUITE_P(Eigenschaften, JedeArt, ::testing::ValuesIn(arten),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(EigenschaftenTest, StueckzahlImTitel)
{
    EXPECT_EQ(MitStueckzahl("Eigenschaften Linienlast", "Property line load", 1), "Eigenschaften Linienlast (1 Stk.)");
    SpracheEnglisch = true;
    EXPECT_EQ(MitStueckzahl("Eigenschaften Linienlast", "Property line load", 3), "Property line load (3 Pcs.)");
    SpracheEnglisch = false;
    // Of the two line loads gathered by default, the one on bar 0 drops out, which leaves a count
    // of 1.
    LastVon(0, 4).Selected = false;
    EXPECT_EQ(SammleLinienlasten().Anzahl, 1);
}

// Within the tolerance the first value shows; a differing field is empty, OK keeps each
// object's own value, a value typed there goes into all.
TEST_F(EigenschaftenTest, GemeinsameUndVerschiedeneFelder)
{
    LinienlastEigenschaften l = SammleLinienlasten();
    EXPECT_EQ(l.FF.Text, "-10,00000005");  // bar 0 comes first
    // Wert2 is 0 on one bar and 1 on the other, beyond the tolerance, so the field stays empty.
    // Since it is never set, both values survive the write below.
    EXPECT_EQ(l.FS.Text, "");
    EXPECT_EQ(l.Richtung.Wert, 3);
    EXPECT_TRUE(l.BalkenEnde);
    EXPECT_FALSE(l.EinzelWerte);
    l.FF.Setze("-12,5");
    SchreibeLinienlasten(l);
    EXPECT_EQ(LastVon(1, 4).Wert1, -12.5);
    EXPECT_EQ(LastVon(0, 4).Wert1, -12.5);
    EXPECT_EQ(LastVon(1, 4).Wert2, 0.0);
    EXPECT_EQ(LastVon(0, 4).Wert2, 1.0);

    KnotenlastEigenschaften k = SammleKnotenlasten(true);
    EXPECT_EQ(k.Wert.Text, "5");
    // The types 1 and 2 differ. A choice has no empty text, so -1 stands for "no common entry" and
    // leaves both types as they are on OK.
    EXPECT_EQ(k.Art.Wert, -1);
    EXPECT_EQ(k.Lastfall.Wert, 0);  // the blank entry
    k.Wert.Setze("8");
    SchreibeKnotenlasten(k);
    EXPECT_EQ(KnotenlastListe[0].Typ, 1);
    EXPECT_EQ(KnotenlastListe[1].Typ, 2);
    EXPECT_EQ(KnotenlastListe[0].Wert1, 8.0);
    EXPECT_EQ(KnotenlastListe[1].Wert1, 8.0);
    EXPECT_EQ(KnotenlastListe[0].Lastfall, 1);  // the blank entry keeps the load cases
    EXPECT_EQ(KnotenlastListe[1].Lastfall, 2);
    EXPECT_EQ(KnotenlastListe[2].Wert1, 1.0);   // a displacement is not a force

    VordehnungEigenschaften v = SammleVordehnungen();
    EXPECT_EQ(v.Eps0.Text, "0,2");
    EXPECT_EQ(v.K.Text, "");
    EXPECT_EQ(v.Lastfall.Wert, 2);
    v.K.Setze("0,5");
    v.Xe.Setze("-3");
    SchreibeVordehnungen(v);
    EXPECT_EQ(LastVon(0, 31).Wert2, 0.5);
    EXPECT_EQ(LastVon(1, 31).Wert2, 0.5);
    // Eps0 was shown but not set, so writing K and Xe must leave this value alone.
    EXPECT_EQ(LastVon(1, 31).Wert1, 0.2);
    EXPECT_EQ(LastVon(1, 31).xEnde, -3.0);  // stored as typed
}

// A common value shown with 8 decimals is not written back unless the user changed it.
TEST_F(EigenschaftenTest, AngezeigterWertWirdNichtZurueckgeschrieben)
{
    WaehleKnoten({1});
    KnotenListe[1].xReal = 1.123456789;
    KnotenEigenschaften e = SammleKnoten();
    EXPECT_EQ(e.X.Text, "1,12345679");
    SchreibeKnoten(e);
    EXPECT_EQ(KnotenListe[1].xReal, 1.123456789);
    // Setting a field marks it as changed even if the text is the same. The next write therefore
    // stores the rounded 1.12345679, where the first write left 1.123456789 in place.
    e.X.Setze(e.X.Text);
    SchreibeKnoten(e);
    EXPECT_EQ(KnotenListe[1].xReal, 1.12345679);
}

TEST_F(EigenschaftenTest, NeuUndAbbrechenBehaeltDenLastfall)
{
    const int vorher = LastfallListe.Count();
    AktLastfallNr = 1;
    // The return value is the index of the appended case. With false the current number stays at 1
    // while the pointer AktLastfall already moves to the new case; with true the number follows as
    // well.
    EXPECT_EQ(NeuerLastfallEigenschaft(false), vorher);
    EXPECT_EQ(LastfallListe.Count(), vorher + 1);
    EXPECT_EQ(AktLastfallNr, 1);  // single-load and nodal-force dialogs
    EXPECT_EQ(AktLastfall, &LastfallListe[vorher]);
    EXPECT_EQ(NeuerLastfallEigenschaft(true), vorher + 1);
    EXPECT_EQ(AktLastfallNr, vorher + 1);
    EXPECT_EQ(UndoAnzahl, 0);
    // Entry 0 is blank, yet there are as many entries as list elements. An entry's position
    // therefore equals the index of its load case, and the returned index can be put straight into
    // the box.
    EXPECT_EQ(LastfallEintraegeEigenschaft().size(), static_cast<std::size_t>(LastfallListe.Count()));
    EXPECT_EQ(LastfallEintraegeEigenschaft()[0], "    ");
    // The new case in the box and OK: the loads go into it.
    EinzellastEigenschaften s = SammleEinzellasten();
    s.Lastfall.Setze(vorher);
    SchreibeEinzellasten(s);
    EXPECT_EQ(LastVon(1, 14).Lastfall, vorher);
    EXPECT_EQ(LastVon(2, 13).Lastfall, vorher);
}

} // namespace
} // namespace rahmex::test
