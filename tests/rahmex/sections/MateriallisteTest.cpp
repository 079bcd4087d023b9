// The material list's operations: rows, deletion with renumbering, moving, the import from
// the material library with its initial modulus.
#include <gtest/gtest.h>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/UndoRing.h"
#include "ProgrammMaterialdialog.h"
#include "rahmex/sections/MaterialDialog.h"
#include "rahmex/sections/Materialliste.h"

namespace rahmex::test {
namespace {

using sektra2::TMaterial;
namespace G = sektra2::Materialgesetz;

// Builds small material and section lists in the program's global collections, runs one list
// operation on them and compares names, material references, undo count and dialog texts. Sections
// refer to materials by zero-based position, so deleting or moving a material has to rewrite those
// references, and much of what is checked here is that bookkeeping. Dialogs are scripted: an
// answer is queued before the call that asks, and the texts shown are read back afterwards.
// Globals and language are reset around each test, because both would otherwise carry over into
// the next one.
class MateriallisteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        AenderungsStatus = 0;
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SpracheEnglisch = false;
    }
    void Materialien(int n)
    {
        for (int i = 0; i < n; ++i) {
            TMaterial& m = BaustoffListe.Add();
            m.Name = "M" + std::to_string(i + 1);
            m.Typ = G::Linear;
        }
    }
    // The reference returned stays valid when further sections are added, because the collection
    // holds its items through owning pointers.
    TQuerschnitt& Querschnitt(int typ, int beton, int stahl)
    {
        TQuerschnitt& q = QSListe.Add();
        q.Typ = typ;
        q.MaterialBeton = beton;
        q.MaterialStahl = stahl;
        return q;
    }
    std::vector<std::string> Namen()
    {
        std::vector<std::string> n;
        for (const auto& m : BaustoffListe) n.push_back(m->Name);
        return n;
    }

    platform::ScriptedDialogs dialoge;
    // Declared after dialoge because it refers to it: members are destroyed in reverse order, so
    // the redirection ends before its target goes away.
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_F(MateriallisteTest, Zeilen)
{
    Materialien(2);
    BaustoffListe[1].Typ = G::ParabelRechteck;
    BaustoffListe.Add().Name = std::string(40, '-');
    Querschnitt(QSTyp::Bemessung, 1, 1);
    // The number shown is the position plus one, and the star marks a material in use: the section
    // refers to position 1, hence row 2. Type name and separator fill 14 characters ("PR-Diagramm"
    // 11 and " - " 3), which a dividing row fills with dashes.
    EXPECT_EQ(Materialzeilen(), (std::vector<std::string>{" 1   Lin.-Elast. - M1", " 2 * PR-Diagramm - M2",
                                                           " 3   --------------" + std::string(40, '-')}));
    SpracheEnglisch = true;
    EXPECT_EQ(Materialzeilen()[1], " 2 * PR-Diagramme- M2");
    // A copy goes into the library, so setting Beton on it does not touch the material in the
    // program's list.
    BaustoffBibliothek.Add(std::make_unique<TMaterial>(BaustoffListe[1])).Beton = true;
    BaustoffBibliothek.Add(std::make_unique<TMaterial>(BaustoffListe[0]));
    BaustoffBibliothek.Add().Name = std::string(40, '-');
    // Library rows carry no number; "s " in front marks a material without the Beton flag. The
    // dividing row is 2 + 14 + 40 = 56 dashes.
    EXPECT_EQ(MaterialTabellenZeilen(), (std::vector<std::string>{"  PR-Diagram  - M2", "s Lin.-Elast. - M1",
                                                                   std::string(56, '-')}));
    EXPECT_EQ(NeuesMaterial().MWB[1], 2.5);
    EXPECT_EQ(NeuesMaterial().MWB[2], 1.0);
    EXPECT_EQ(NeuesMaterial().Typ, 0);
}

// The EC2 law's name in the list, column wide in both languages.
TEST_F(MateriallisteTest, ParabelNachEC2)
{
    Materialien(1);
    BaustoffListe[0].Typ = G::BetonEC2;
    EXPECT_EQ(Materialzeilen()[0], " 1   Parabel EC2 - M1");
    SpracheEnglisch = true;
    EXPECT_EQ(Materialzeilen()[0], " 1   Parabola EC2- M1");
}

TEST_F(MateriallisteTest, LoeschenNummeriertUm)
{
    Materialien(5);
    TQuerschnitt& nl = Querschnitt(QSTyp::Stahlbeton, 1, 4);
    nl.ExtraVar[33] = 0;
    // The value equals the position deleted below, so it also shows that an unused slot does not
    // block the deletion.
    nl.ExtraVar[32] = 2;  // ULS slot not in use: left as it is
    // A linear section's MaterialBeton does not count as a reference: it stays 4 although only
    // four materials, positions 0 to 3, remain.
    TQuerschnitt& lin = Querschnitt(QSTyp::Linear, 4, 4);
    dialoge.Antworte(platform::mrYes);
    EXPECT_TRUE(LoescheMaterialien({2}));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"M1", "M2", "M4", "M5"}));
    EXPECT_EQ(nl.MaterialBeton, 1);
    EXPECT_EQ(nl.MaterialStahl, 3);
    EXPECT_EQ(nl.ExtraVar[32], 2.0);
    EXPECT_EQ(lin.MaterialBeton, 4);
    EXPECT_EQ(UndoAnzahl, 1);
}

TEST_F(MateriallisteTest, BenutztesMaterialBleibtMitMeldung)
{
    Materialien(3);
    Querschnitt(QSTyp::Bemessung, 2, 2);
    dialoge.Antworte(platform::mrYes);
    // Position 2 (M3) is used by the section, so only M1 goes and the section's reference drops
    // from 2 to 1. The result is still true; it is false when the question is answered with no, as
    // below. The message about M3 is the second text, after the question.
    EXPECT_TRUE(LoescheMaterialien({0, 2}));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"M2", "M3"}));
    EXPECT_EQ(QSListe[0].MaterialBeton, 1);
    const auto texte = dialoge.Texte();
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[1], "Material \r\n     M3\r\n wird verwendet und kann nicht gelöscht werden!");

    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(LoescheMaterialien({0}));
    EXPECT_EQ(BaustoffListe.Count(), 2);
}

TEST_F(MateriallisteTest, VerschiebenNimmtDieVerweiseMit)
{
    Materialien(4);
    TQuerschnitt& sb = Querschnitt(QSTyp::Schleuderbeton, 0, 0);
    sb.ExtraVar[16] = -1;
    sb.ExtraVar[26] = 2;
    sb.ExtraVar[36] = 1;
    // The result is the new position. M2 and M3 change places, so references 2 and 1 are
    // exchanged, while -1 names no material and stays.
    EXPECT_EQ(VerschiebeMaterial(2, -1), 1);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"M1", "M3", "M2", "M4"}));
    EXPECT_EQ(sb.ExtraVar[26], 1.0);
    EXPECT_EQ(sb.ExtraVar[36], 2.0);
    EXPECT_EQ(sb.ExtraVar[16], -1.0);
    EXPECT_EQ(AenderungsStatus, 1);  // changed, no undo step
    EXPECT_EQ(UndoAnzahl, 0);
    // The last material cannot go down nor the first one up; -1 reports that nothing moved.
    EXPECT_EQ(VerschiebeMaterial(3, 1), -1);
    EXPECT_EQ(VerschiebeMaterial(0, -1), -1);
    EXPECT_EQ(VerschiebeMaterial(1, 1), 2);
    EXPECT_EQ(sb.ExtraVar[26], 2.0);
}

TEST_F(MateriallisteTest, ImportZweimalMitAnfangsmodul)
{
    Materialien(1);
    TMaterial& pr = BaustoffBibliothek.Add();
    pr.Name = "C30";
    pr.Typ = G::ParabelRechteck;
    pr.PRL[1] = -20000;
    pr.PRL[2] = -2;
    pr.PRL[3] = 2;
    pr.EModul = 1;
    TMaterial& tab = BaustoffBibliothek.Add();
    tab.Name = "Tabelle";
    tab.Typ = G::Tabelle;
    tab.pAnz = 3;
    tab.px = {-2, -1, 0};
    tab.py = {-30, -10, 0};
    // Position 0 given twice yields two copies, and 7 lies outside the library of two and is
    // skipped. Each material taken is an undo step of its own, hence three.
    ImportiereMaterialien({0, 0, 1, 7});
    EXPECT_EQ(Namen(), (std::vector<std::string>{"M1", "C30", "C30", "Tabelle"}));
    // The modulus is derived on import, not copied: 2 · -20000 / -2 = 20000 for the parabola, and
    // -10 / -1 = 10 for the table, whose last point in compression is (-1, -10).
    EXPECT_EQ(BaustoffListe[1].EModul, 20000.0);
    EXPECT_EQ(BaustoffListe[3].EModul, 10.0);
    EXPECT_EQ(BaustoffBibliothek[0].EModul, 1.0);  // the library stays as it is
    EXPECT_EQ(UndoAnzahl, 3);
}

// An EC2 law of the library whose denominator vanishes before the program's ultimate
// compressive strain (−3.5 ‰ concrete, −5 ‰ steel) is not taken; one message names it and
// the strain of the pole. f.c = 38, eps.c1 = −2.2, E.c = 22000: pole at −3.673 ‰.
TEST_F(MateriallisteTest, ImportEC2MitPolVorDerBruchdehnung)
{
    Materialien(1);
    for (const bool beton : {true, false}) {
        TMaterial& m = BaustoffBibliothek.Add();
        m.Name = beton ? "C30 Beton" : "C30 Stahl";
        m.Typ = G::BetonEC2;
        m.Beton = beton;
        m.PEC2[1] = -38000;
        m.PEC2[2] = -2.2;
        m.PEC2[3] = 22000;
        // k = 1.401, so the denominator 1 + (k - 2)·η vanishes at η = 1 / 0.599 = 1.670, that is
        // at -2.2 · 1.670 = -3.673. This lies beyond -3.5 but before -5, so the same law passes as
        // concrete and fails as steel.
        m.PEC2[4] = 1.1 * 22000 * 2.2 / 38000;
    }
    ImportiereMaterialien({0, 1});
    EXPECT_EQ(Namen(), (std::vector<std::string>{"M1", "C30 Beton"}));
    EXPECT_EQ(UndoAnzahl, 1);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Baustoff C30 Stahl: der Nenner des Gesetzes nach EC2 wird bei eps = "
                                           "-3,673 mm/m Null, vor der Bruchdehnung von -5 mm/m!\r\n");
}

// A current item is none or an item of its list (and can be read).
template <class T>
::testing::AssertionResult ZeigtInListe(const T* p, const platform::Sammlung<T>& l, const char* name)
{
    // The pointer is only compared, not followed, so one left over from a removed item is reported
    // instead of being read.
    if (p == nullptr) return ::testing::AssertionSuccess();
    for (const auto& e : l)
        if (e.get() == p) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " points at no item of its list";
}

::testing::AssertionResult ArbeitsbezuegeGueltig()
{
    for (auto r : {ZeigtInListe(AktKnoten, KnotenListe, "AktKnoten"), ZeigtInListe(AktLastfall, LastfallListe, "AktLastfall"),
                   ZeigtInListe(AktLastverlauf, LastverlaufListe, "AktLastverlauf"),
                   ZeigtInListe(AktQuerschnitt, QSListe, "AktQuerschnitt"),
                   ZeigtInListe(AktMaterial, BaustoffListe, "AktMaterial")})
        if (!r) return r;
    return ::testing::AssertionSuccess();
}

// The section editor's material and section commands, each undone twice and redone: the undo
// empties the collections in place, and every current item is pointed into them again.
TEST_F(MateriallisteTest, ArbeitsbezuegeNachRueckgaengigUndWiederherstellen)
{
    struct Fall {
        const char* name;
        void (*befehl)();
    };
    const Fall faelle[] = {
        {"NeuesMaterial",
         [] {
             MaterialDialog d = ProgrammMaterialDialog();
             d.Seite = G::Linear;
             d.Stahl = true;
             d.EModul = "210000";
             d.Beschreibung = "S235";
             // Position -1 appends a new material, while 2 in the next case overwrites M3. An
             // ASSERT that fails in here leaves only the lambda; the checks in the loop still run.
             ASSERT_EQ(MaterialSpeichern(d, -1), "");
         }},
        {"MaterialGeaendert",
         [] {
             MaterialDialog d = ProgrammMaterialDialog();
             d.Seite = G::Linear;
             d.Beton = true;
             d.EModul = "30000";
             d.Beschreibung = "C30";
             ASSERT_EQ(MaterialSpeichern(d, 2), "");
         }},
        {"LetztesMaterialGeloescht", [] { ASSERT_TRUE(LoescheMaterialien({2})); }},
        {"QuerschnittGeaendert",
         [] {
             SystemGeaendert("Querschnitt erstellen / bearbeiten");
             AktQuerschnitt = &QSListe[0];
             QSListe[0].Name = "neu";
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // SetUp runs once per test, not per case, so lists and undo ring are emptied here;
        // otherwise an undo could reach into the previous case.
        SetzeGlobalsZurueck();
        LeereUndoRing();
        Materialien(3);
        // The section uses M1 only, which leaves M3, the current material, free to be deleted.
        Querschnitt(QSTyp::Linear, 0, 0);
        KnotenListe.Add();
        LastfallListe.Add();
        LastverlaufListe.Add();
        AktKnoten = &KnotenListe[0];
        AktLastfall = &LastfallListe[0];
        AktLastverlauf = &LastverlaufListe[0];
        AktQuerschnitt = &QSListe[0];
        AktMaterial = &BaustoffListe[2];
        dialoge.Antworte(platform::mrYes);
        f.befehl();
        EXPECT_TRUE(ArbeitsbezuegeGueltig());
        // The sequence ends on an undo, so whatever the command did, the three initial materials
        // must be back afterwards.
        for (bool (*schritt)() : {&Rueckgaengig, &Wiederherstellen, &Rueckgaengig}) {
            ASSERT_TRUE(schritt());
            EXPECT_TRUE(ArbeitsbezuegeGueltig());
            ASSERT_NE(AktMaterial, nullptr);
            EXPECT_FALSE(AktMaterial->Name.empty());
            EXPECT_EQ(AktLastfall, &LastfallListe[0]);
        }
        EXPECT_EQ(Namen(), (std::vector<std::string>{"M1", "M2", "M3"}));
    }
}

} // namespace
} // namespace rahmex::test
