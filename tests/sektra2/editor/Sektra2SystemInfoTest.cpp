/*
 * Exercises the parts of the editor that report on the open section and choose what it works on:
 * title, status text and counts of the info dialog, the file to open at start, and the load case
 * box. Much of this reads or writes global state such as Systemtitel, the section lists and
 * AktLast, so the tests set those directly and compare the resulting texts.
 */
#include "EditorFixture.h"

#include "sektra2/editor/Lastfallbox.h"
#include "sektra2/editor/Startdatei.h"
#include "sektra2/editor/Sektra2SystemInfo.h"

namespace sektra2::test {
namespace {

class SystemInfoT : public EditorTest {};

TEST_F(SystemInfoT, TitelGetrimmtUndAufFuenfundsechzigZeichen)
{
    SystemInfoUebernehmen("   Hallenstütze  ");
    EXPECT_EQ(Systemtitel, "Hallenstütze");
    EXPECT_EQ(UndoZaehler, 1);
    // 70 characters with umlauts: cut after the 65th character, not inside one.
    std::string lang;
    for (int i = 0; i < 70; ++i) lang += "ä";
    SystemInfoUebernehmen(lang);
    // Each ä takes two bytes in UTF-8, so 65 characters make 130 bytes.
    EXPECT_EQ(Systemtitel.size(), 130u);
    SystemInfoUebernehmen(Systemtitel);   // unchanged title: still a change
    EXPECT_EQ(UndoZaehler, 3);
}

TEST_F(SystemInfoT, StatusUndZaehler)
{
    const char* de[] = {"Status :  Datei gespeichert", "Status :  Dateiname vergeben, System geändert",
                        "Status :  kein Dateiname", "Status :  kein Dateiname, System geändert"};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(SystemStatusText(s), de[s]);
    SpracheEnglisch = true;
    EXPECT_EQ(SystemStatusText(1), "Status:  File name assigned, system changed");
    SpracheEnglisch = false;
    Punkt(0, 0);
    Material(30000, true);
    // Assigning the name alone does not touch the change status, so the status text below still
    // says that there is no file name.
    QuerschnittDateiName = "/daten/projekt/stuetze.qsk";
    const SystemInfoAnzeige a = SystemInfoZeigen();
    EXPECT_EQ(a.Datei, "Datei:  stuetze.qsk");
    EXPECT_EQ(a.Pfad, "/daten/projekt");
    EXPECT_EQ(a.Punkte, 1);
    EXPECT_EQ(a.Materialien, 1);
    EXPECT_EQ(a.Polygone, 0);
    EXPECT_EQ(a.Bewehrungsgruppen, 2);
    EXPECT_EQ(a.Status, "Status :  kein Dateiname");
}

TEST_F(SystemInfoT, StartdateiNurMitQskEndung)
{
    EXPECT_EQ(StartQuerschnitt({"/tmp/a.qsk"}), "/tmp/a.qsk");
    // The first matching name wins, and the ending is recognised in mixed case.
    EXPECT_EQ(StartQuerschnitt({"B.QsK", "x.qsk"}), "B.QsK");
    EXPECT_EQ(StartQuerschnitt({"modell.rxm"}), "");
    EXPECT_EQ(StartQuerschnitt({"qsk"}), "");
    EXPECT_EQ(StartQuerschnitt({}), "");
}

TEST_F(SystemInfoT, LastfallZeilenUndWahl)
{
    AktLast->N = -1500;
    AktLast->My = 120.5;
    TLast& zwei = LastListe.Add();
    zwei.Mz = 0.25;
    const auto z = LastfallZeilen();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], "LF 1 - N.x = -1500 kN / M.y = 120,5 kNm / M.z = 0 kNm");
    EXPECT_EQ(z[1], "LF 2 - N.x = 0 kN / M.y = 0 kNm / M.z = 0,25 kNm");
    ErgebnisVorhanden = ErgebnisAktuell = true;
    WaehleLastfall(1);
    EXPECT_EQ(AktLast, &zwei);
    EXPECT_EQ(GewaehlterLastfall(), 1);
    // Results belong to the load case they were computed for, so choosing another one drops them.
    EXPECT_FALSE(ErgebnisVorhanden || ErgebnisAktuell);
    AktLastfallNr = 5;
    // 5 lies beyond the two load cases, so the choice falls back to the first.
    EXPECT_EQ(GewaehlterLastfall(), 0);
    SpracheEnglisch = true;
    EXPECT_EQ(LastfallZeilen()[1].substr(0, 5), "LC 2 ");
}

} // namespace
} // namespace sektra2::test
