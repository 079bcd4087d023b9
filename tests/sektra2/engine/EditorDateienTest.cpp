/*
 * Checks how the edited section reaches a file and comes back, and how the user is asked before
 * changes are lost. Saving goes from the editor's lists through separate file lists and a
 * parameter block to the disk, and opening takes the reverse path and repairs limits on the way.
 * The tests steer and read global state: AenderungsStatus decides whether and how the question is
 * put, and QuerschnittDateiName names the target. Answers to message boxes are queued beforehand
 * and used up in order, so they must be queued in the order in which the questions appear.
 */
#include "DateiTestHilfen.h"

#include "platform/core/DateiDialog.h"
#include "sektra2/engine/DateiUebernahme.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Grenzwerte.h"

#include <gtest/gtest.h>

using namespace sektra2;

namespace {

// Status 0 and 2 raise no question, status 1 asks and saves under the present name, and status 3
// asks and then needs a name from the file dialog.
class EditorDateien : public testdatei::DateiFixture {
protected:
    // The sample section as the edited section, changed and without file.
    void BeispielImEditor()
    {
        // The sample takes the detour through bytes and the file lists, so the editor's lists are
        // filled by the same takeover as after opening a file. The lists must exist before reading
        // and may be released only after the takeover.
        testdatei::Inhalt q;
        testdatei::FuelleBeispiel(q);
        ErzeugeDateiListen();
        const auto bytes = SchreibeQuerschnitt(q.Ziel());
        ASSERT_EQ(LiesQuerschnitt({bytes.data(), bytes.size()}, DateiTransfer()).Status, LeseStatus::Ok);
        UebernehmeDateiDaten();
        GibDateiListenFrei();
        AenderungsStatus = 3;
    }
    // A file dialog that answers from a list and then cancels.
    SpeicherDialog Dialog(std::vector<std::string> namen)
    {
        // The position in the list lives in the closure, hence mutable, while the call count lives
        // in the fixture, where the test can read it. The name is written only when true is
        // returned.
        return [this, namen, i = std::size_t{0}](std::string& name) mutable {
            ++dialogAufrufe;
            if (i >= namen.size()) return false;
            name = namen[i++];
            return true;
        };
    }
    // Counts the cancelling call too: a dialog with an empty list still adds one.
    int dialogAufrufe = 0;
};

// The callbacks are counted over the save and the opening together, so two titles and two switch
// updates mean one for each step, while load cases and the spun concrete notice come once in
// total.
TEST_F(EditorDateien, SpeichernUndOeffnen)
{
    BeispielImEditor();
    std::vector<std::string> titel;
    int schalter = 0, lastfaelle = 0, schleuder = 0;
    EditorRueckrufe.SetzeTitel = [&](const std::string& t) { titel.push_back(t); };
    EditorRueckrufe.AktualisiereSchalter = [&] { ++schalter; };
    EditorRueckrufe.SetzeLastfaelle = [&] { ++lastfaelle; };
    EditorRueckrufe.SchleuderbetonMaterialVeraltet = [&] { ++schleuder; };
    // The file holds the load case as an index, not as a pointer: 1 is written here, and the
    // opening turns it back into a pointer to the new item.
    AktLast = &LastListe[1];
    EpsStahlZug = 20.0;
    QuerschnittDateiName = Datei("stuetze.qsk");
    ASSERT_TRUE(SpeichereQuerschnitt());
    EXPECT_EQ(AenderungsStatus, 0);
    EXPECT_TRUE(DPktF.Leer());

    // These values differ from the saved ones on purpose: the 20.0 expected below can then come
    // only from the file, not from what was left in memory.
    AktPkt = &PktListe[3];
    EpsStahlZug = 25.0;
    AenderungsStatus = 2;
    ASSERT_TRUE(OeffneQuerschnitt());
    EXPECT_EQ(PktListe.Count(), 11);
    EXPECT_EQ(BewGrListe.Count(), 3);
    EXPECT_EQ(BaustoffListe.Count(), 5);
    EXPECT_EQ(AktLastNr, 1);
    EXPECT_EQ(AktLast, &LastListe[1]);
    EXPECT_EQ(AktPkt, nullptr);  // no cursor is left on a freed item
    EXPECT_EQ(EpsStahlZug, 20.0);
    EXPECT_EQ(Systemtitel, "Stütze Achse B/3 – Beispiel");
    EXPECT_DOUBLE_EQ(BaustoffListe[4].EModul, 1.1 * 33000.0);  // materials prepared
    EXPECT_EQ(AenderungsStatus, 0);
    EXPECT_EQ(ZuletztGeoeffnet[1], Datei("stuetze.qsk"));
    EXPECT_TRUE(DPktF.Leer());
    ASSERT_EQ(titel.size(), 2u);
    EXPECT_EQ(titel[1], "Sektra 2 - Querschnitts-Editor [stuetze.qsk]");
    EXPECT_EQ(schalter, 2);
    EXPECT_EQ(lastfaelle, 1);
    EXPECT_EQ(schleuder, 1);
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

TEST_F(EditorDateien, OeffnenEinerFehlendenDatei)
{
    SpracheEnglisch = true;
    QuerschnittDateiName = "/nirgends/da.qsk";
    EXPECT_FALSE(OeffneQuerschnitt());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"The file /nirgends/da.qsk does not exist!"});
}

// The folder "fehlt" does not exist, so writing fails. The status must stay 1, otherwise the later
// question would not appear and the changes would count as saved.
TEST_F(EditorDateien, FehlgeschlagenesSpeichernMeldetUndGibtFalse)
{
    BeispielImEditor();
    AenderungsStatus = 1;
    QuerschnittDateiName = Datei("fehlt/ordner.qsk");
    EXPECT_FALSE(SpeichereQuerschnitt());
    EXPECT_EQ(AenderungsStatus, 1);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    // rfind with position 0 matches only at the start, so the text after the line break is left
    // open. The message names the file without its folder.
    EXPECT_EQ(dialoge.Protokoll()[0].text.rfind("Die Datei ordner.qsk konnte nicht gespeichert werden.\r\n", 0), 0u);
    EXPECT_TRUE(DPktF.Leer());
    // the question then does not let the caller go on
    dialoge.Leeren();
    dialoge.Antworte(platform::mrYes);
    // The empty dialog is enough, since status 1 saves under the existing name. Yes followed by a
    // failed save has to give false.
    EXPECT_FALSE(FrageAenderungenSpeichern({}));
}

TEST_F(EditorDateien, OhneAenderungKeineFrage)
{
    for (int status : {0, 2}) {
        AenderungsStatus = status;
        EXPECT_TRUE(FrageAenderungenSpeichern({}));
    }
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

// Yes comes last because it resets the status to 0. Cancel and No leave it at 1, so the next call
// asks again; No lets the caller go on without writing.
TEST_F(EditorDateien, FrageBeiGeaenderterDatei)
{
    BeispielImEditor();
    AenderungsStatus = 1;
    QuerschnittDateiName = Datei("a.qsk");
    dialoge.Antworte(platform::mrCancel);
    EXPECT_FALSE(FrageAenderungenSpeichern({}));
    dialoge.Antworte(platform::mrNo);
    EXPECT_TRUE(FrageAenderungenSpeichern({}));
    EXPECT_FALSE(testdatei::LiesBytes(Datei("a.qsk")).size());
    dialoge.Antworte(platform::mrYes);
    EXPECT_TRUE(FrageAenderungenSpeichern({}));
    EXPECT_FALSE(testdatei::LiesBytes(Datei("a.qsk")).empty());
    EXPECT_EQ(AenderungsStatus, 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 3u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Die Sektra2-Datei " + Datei("a.qsk") +
                                               " wurde geändert !\r\nSoll der geänderte Datensatz gespeichert werden?");
    EXPECT_EQ(dialoge.Protokoll()[0].knoepfe, platform::Knopf::JaNeinAbbrechen);
}

TEST_F(EditorDateien, NeueDateiBekommtEndungUndWirdGemerkt)
{
    BeispielImEditor();
    SpracheEnglisch = true;
    dialoge.Antworte(platform::mrYes);
    EXPECT_TRUE(FrageAenderungenSpeichern(Dialog({Datei("neu")})));
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Save the changed file?");
    EXPECT_EQ(QuerschnittDateiName, Datei("neu.qsk"));
    EXPECT_FALSE(testdatei::LiesBytes(Datei("neu.qsk")).empty());
    EXPECT_EQ(ZuletztGeoeffnet[1], Datei("neu.qsk"));
    EXPECT_EQ(AenderungsStatus, 0);
}

// The status is set back to 3 because the save cleared it, and at 0 no question would come. At 3
// the dialog is asked again although a name is now set, and with no choice left it cancels.
TEST_F(EditorDateien, MitDemDateidialogDesEditors)
{
    BeispielImEditor();
    platform::ScriptedDateiDialog dlg;
    dlg.Waehle(Datei("dialog"));
    dialoge.Antworte(platform::mrYes);
    EXPECT_TRUE(FrageAenderungenSpeichern(dlg));
    EXPECT_EQ(QuerschnittDateiName, Datei("dialog.qsk"));
    EXPECT_EQ(dlg.Aufrufe().size(), 1u);
    dialoge.Antworte(platform::mrYes);
    AenderungsStatus = 3;
    EXPECT_FALSE(FrageAenderungenSpeichern(dlg));  // cancelled
}

// The extension is recognised regardless of case; otherwise the name would become GROSS.QSK.qsk.
TEST_F(EditorDateien, GrossgeschriebeneEndungBleibt)
{
    BeispielImEditor();
    dialoge.Antworte(platform::mrYes);
    EXPECT_TRUE(FrageAenderungenSpeichern(Dialog({Datei("GROSS.QSK")})));
    EXPECT_EQ(QuerschnittDateiName, Datei("GROSS.QSK"));
}

// The second name is free, so no third question follows. The three bytes of "alt" show that the
// refused file was left untouched.
TEST_F(EditorDateien, VorhandeneDateiFragtUndWaehltNeu)
{
    BeispielImEditor();
    testdatei::SchreibeText(Datei("da.qsk"), "alt");
    int bildname = 0;
    EditorRueckrufe.LoescheBildDateiname = [&] { ++bildname; };
    dialoge.Antworte(platform::mrYes);  // save?
    dialoge.Antworte(platform::mrNo);   // overwrite da.qsk? → choose again
    EXPECT_TRUE(FrageAenderungenSpeichern(Dialog({Datei("da.qsk"), Datei("anders.qsk")})));
    EXPECT_EQ(dialogAufrufe, 2);
    EXPECT_EQ(QuerschnittDateiName, Datei("anders.qsk"));
    EXPECT_EQ(testdatei::LiesBytes(Datei("da.qsk")).size(), 3u);
    EXPECT_EQ(bildname, 1);
    EXPECT_EQ(dialoge.Protokoll()[1].text,
              "Die Datei " + Datei("da.qsk") + " existiert bereits !\r\nSoll sie überschrieben werden ?");
    EXPECT_EQ(dialoge.Protokoll()[1].typ, platform::MsgTyp::Warnung);
}

// Either cancel leaves status and name as they were, which is also why the second call asks again.
TEST_F(EditorDateien, AbbruchImDialogOderBeimUeberschreiben)
{
    BeispielImEditor();
    dialoge.Antworte(platform::mrYes);
    EXPECT_FALSE(FrageAenderungenSpeichern(Dialog({})));
    testdatei::SchreibeText(Datei("da.qsk"), "alt");
    dialoge.Antworte(platform::mrYes);
    dialoge.Antworte(platform::mrCancel);
    EXPECT_FALSE(FrageAenderungenSpeichern(Dialog({Datei("da.qsk")})));
    EXPECT_EQ(AenderungsStatus, 3);
    EXPECT_EQ(QuerschnittDateiName, "noname.qsk");
}

// Result 0 means that writing may go ahead (file free or Yes), 1 is cancel, and 2 asks for another
// name.
TEST_F(EditorDateien, FrageUeberschreiben)
{
    EXPECT_EQ(FrageUeberschreiben(Datei("frei.qsk")), 0);
    EXPECT_TRUE(dialoge.Protokoll().empty());
    testdatei::SchreibeText(Datei("da.qsk"), "x");
    dialoge.Antworte(platform::mrYes);
    dialoge.Antworte(platform::mrNo);
    dialoge.Antworte(platform::mrCancel);
    EXPECT_EQ(FrageUeberschreiben(Datei("da.qsk")), 0);
    EXPECT_EQ(FrageUeberschreiben(Datei("da.qsk")), 2);
    EXPECT_EQ(FrageUeberschreiben(Datei("da.qsk")), 1);
}

// Taking a file into the editor: parameter block, repairs and the current load case.
struct Block {
    const char* Name;
    // Index 0 stays unused so that the positions match DateiParameterReal.
    std::array<double, 10> Real;  // [1..9]
    int LastNr;
    // Ordered differently from the block: the third value, concrete tension, belongs to Real[9],
    // and the minimum reinforcement stands before the maximum.
    Grenzwerte Erwartet;
    int LastErwartet;
};

// GoogleTest finds this by the argument's type and prints the row's name instead of its raw bytes.
void PrintTo(const Block& b, std::ostream* os) { *os << b.Name; }

class Uebernahme : public testdatei::DateiFixture, public ::testing::WithParamInterface<Block> {};

TEST_P(Uebernahme, SetztDieGrenzenAusDemParameterblock)
{
    // Two load cases make 0 and 1 the valid indices; 5 and -1 in the table fall back to 0.
    DLastF.Add();
    DLastF.Add();
    for (std::size_t i = 1; i <= 9; ++i) DateiParameterReal[i] = GetParam().Real[i];
    DateiParameterInt = {0, GetParam().LastNr, 0, 7, 1};
    UebernehmeDateiDaten();
    const auto& e = GetParam().Erwartet;
    EXPECT_DOUBLE_EQ(EpsBetonDruck, e.BetonDruck);
    EXPECT_DOUBLE_EQ(EpsBetonZentrisch, e.BetonZentrisch);
    EXPECT_DOUBLE_EQ(EpsBetonZug, e.BetonZug);
    EXPECT_DOUBLE_EQ(EpsStahlZug, e.StahlZug);
    EXPECT_DOUBLE_EQ(EpsStahlDruck, e.StahlDruck);
    EXPECT_DOUBLE_EQ(BewehrungMin, e.BewehrungMin);
    EXPECT_DOUBLE_EQ(BewehrungMax, e.BewehrungMax);
    EXPECT_EQ(AktLastNr, GetParam().LastErwartet);
    EXPECT_EQ(AktLast, &LastListe[GetParam().LastErwartet]);
    EXPECT_EQ(Einstellungen[EditorPos::RasterSichtbar], 0);
    EXPECT_EQ(Einstellungen[EditorPos::RasterMinAbstand], 7);
    EXPECT_EQ(Einstellungen[EditorPos::RasterFangen], 1);
    // Only the first row, with 0.5, differs here from the 1.0 of the others.
    EXPECT_EQ(DehnungslinienAbstand, GetParam().Real[6]);
}

// Valid values pass unchanged, unusable ones are replaced. In ZentrischJenseits the centric strain
// -3.0 lies beyond the edge strain -2.0 and becomes -2.0 · 2.0/3.5 = -8/7, the ratio of the usual
// pair -2.0 and -3.5.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Uebernahme,
    ::testing::Values(
        //            1 EBD  2 EBZ  3 EStZ 4 Max 5 Min  6    7    8 EStD 9 EBZug
        Block{"Vollstaendig", {0, -3.5, -2.0, 25.0, 4.0, 0.2, 0.5, 1.0, -5.0, 100.0}, 1,
              {-3.5, -2.0, 100.0, 25.0, -5.0, 0.2, 4.0}, 1},
        Block{"GradeNull", {0, -3.5, -2.0, 25.0, 0.0, 0.0, 1.0, 1.0, -5.0, 100.0}, 0,
              {-3.5, -2.0, 100.0, 25.0, -5.0, 0.5, 8.0}, 0},
        Block{"ZentrischJenseits", {0, -2.0, -3.0, 25.0, 4.0, 0.2, 1.0, 1.0, -5.0, 100.0}, 0,
              {-2.0, -8.0 / 7.0, 100.0, 25.0, -5.0, 0.2, 4.0}, 0},
        Block{"AlteDateiOhneStahldruckUndBetonzug", {0, -3.5, -2.0, 5.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0}, 0,
              {-3.5, -2.0, 20.0, 5.0, -5.0, 0.5, 8.0}, 0},
        Block{"NegativeStahldehnung", {0, -3.5, -2.0, -5.0, 4.0, 0.2, 1.0, 1.0, 0.0, 100.0}, 0,
              {-3.5, -2.0, 100.0, 20.0, -5.0, 0.2, 4.0}, 0},
        Block{"UnsinnigeWerte", {0, 1.0, 1.0, 0.0, -1.0, 50.0, 1.0, 1.0, 3.0, -1.0}, 5,
              {-3.5, -2.0, 100.0, 20.0, -5.0, 50.0, 100.0}, 0},
        Block{"LastfallMinus1", {0, -3.5, -2.0, 25.0, 4.0, 0.2, 1.0, 1.0, -5.0, 100.0}, -1,
              {-3.5, -2.0, 100.0, 25.0, -5.0, 0.2, 4.0}, 0}),
    [](const auto& i) { return std::string(i.param.Name); });

// The reverse direction: the second load case is current, so index 1 is written. The 9.0 in slot
// 15 is a leftover that must be cleared to 0, and 25.0, 10.0 and 0.1 are starting values the test
// does not set.
TEST_F(EditorDateien, UebergebenFuelltDenParameterblock)
{
    LastListe.Add();
    AktLast = &LastListe.Add();
    EpsBetonDruck = -3.0;
    EpsStahlDruck = -4.0;
    EpsBetonZug = 50.0;
    Einstellungen[EditorPos::RasterFangen] = 0;
    DateiParameterReal[15] = 9.0;
    UebergebeDateiDaten();
    EXPECT_EQ(DateiParameterInt[1], 1);
    EXPECT_EQ(DateiParameterInt[4], 0);
    EXPECT_EQ(DateiParameterReal[1], -3.0);
    EXPECT_EQ(DateiParameterReal[3], 25.0);
    EXPECT_EQ(DateiParameterReal[4], 10.0);
    EXPECT_EQ(DateiParameterReal[5], 0.1);
    EXPECT_EQ(DateiParameterReal[8], -4.0);
    EXPECT_EQ(DateiParameterReal[9], 50.0);
    EXPECT_EQ(DateiParameterReal[15], 0.0);
    EXPECT_EQ(DLastF.Count(), 2);
}

} // namespace
