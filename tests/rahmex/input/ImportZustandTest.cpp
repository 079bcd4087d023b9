// The check boxes of the import dialog and its commands, without a window.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "rahmex/input/ImportZustand.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

using B = ImportBox;

// The boxes as a text: per box "x" checked or "-" not, upper case when enabled.
std::string Bild(const ImportZustand& z)
{
    std::string s;
    for (int i = 0; i < ImportBoxAnzahl; ++i) {
        const ImportBoxZustand& b = z.Box(static_cast<B>(i));
        s += b.Frei ? (b.An ? 'X' : '_') : (b.An ? 'x' : '-');
    }
    return s;
}

// Order: materials, sections, spring laws, load cases, combinations, nodes, nodal loads, bars,
// bar loads.
TEST(ImportZustandTest, AbhaengigkeitenDerKaestchen)
{
    ImportZustand z;
    EXPECT_EQ(Bild(z), "xxxxxxXXX");
    struct Schritt {
        B box;
        bool an;
        const char* bild;
    };
    const Schritt schritte[] = {
        {B::StabLast, false, "xxxxxxXX_"},
        {B::Stab, false, "XXXxxXX_-"},     // materials, sections, springs, nodes free; bar loads off
        {B::Knoten, false, "XXXxx_-_-"},   // nodal loads off; combinations keep the load cases
        {B::Baustoff, false, "_XXxx_-_-"},
        {B::Knotenlast, true, "_XXxx_-_-"}, // disabled: no effect
        {B::Knoten, true, "_XXxxX__-"},
        {B::Knotenlast, true, "_XXxxXX_-"},
        {B::Stab, true, "xxxxxxXX_"},      // bars bring their parts back
        {B::StabLast, true, "xxxxxxXXX"},
        {B::LF, false, "xxxxxxXXX"},       // disabled: no effect
    };
    for (const Schritt& s : schritte) {
        z.Klick(s.box, s.an);
        EXPECT_EQ(Bild(z), s.bild) << ImportZustand::Name(s.box) << " " << s.an;
    }
    EXPECT_STREQ(ImportZustand::Text(B::StabLast), "Stablast + Federn");
    EXPECT_STREQ(ImportZustand::Name(B::LFK), "CheckLFK");
    EXPECT_STREQ(ImportZustand::Titel(), "Datensatz importieren");
}

TEST(ImportZustandTest, AuswahlFolgtDenKaestchen)
{
    ImportZustand z;
    EXPECT_EQ(z.Auswahl(), ImportAuswahl{});
    z.Klick(B::Stab, false);
    z.Klick(B::Feder, false);
    const ImportAuswahl a = z.Auswahl();
    EXPECT_FALSE(a.Staebe);
    EXPECT_FALSE(a.Stablasten);
    EXPECT_FALSE(a.Federn);
    EXPECT_TRUE(a.Knoten);
    EXPECT_TRUE(a.Knotenlasten);
    EXPECT_TRUE(a.Lastfaelle);
}

class ImportBefehl : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_F(ImportBefehl, OeffnenUndImport)
{
    ImportZustand z;
    platform::ScriptedDateiDialog d(platform::DateiDialogArt::Oeffnen);
    d.Abbrechen();
    d.Waehle("/nirgends/modell.rxm");
    z.Datei = "vorher";
    z.Oeffnen(d);
    EXPECT_EQ(z.Datei, "vorher");
    z.Oeffnen(d);
    EXPECT_EQ(z.Datei, "/nirgends/modell.rxm");

    // Without a file name nothing happens and the dialog stays.
    z.Datei = "   ";
    EXPECT_FALSE(z.Importiere());
    EXPECT_TRUE(dialoge.Texte().empty());
    // A file that cannot be read: its message, no undo step, the dialog closes.
    z.Datei = " /nirgends/modell.rxm ";
    EXPECT_TRUE(z.Importiere());
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Die Datei modell.rxm wurde nicht gefunden."}));
    EXPECT_EQ(UndoAnzahl, 0);
}

} // namespace
} // namespace rahmex::test
