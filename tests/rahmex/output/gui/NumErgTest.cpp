/*
 * Checks that OK in the numeric results dialog writes its check boxes back to IntEinstellungen and
 * opens the report in the text window. Dialog, text window and tests share the global settings and
 * lists, so both tests fill these first and call NumErg() afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/output/gui/Textausgabefenster.h"

namespace rahmex {
namespace {

class NumErgTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override
    {
        // The windows go before the globals are reset, so neither is left standing on settings and
        // lists already cleared.
        EntferneNumErg();
        EntferneTextausgabe();
        SetzeGlobalsZurueck();
    }
};

TEST_F(NumErgTest, OkSpeichertUndZeigtBericht)
{
    IntEinstellungen[EinstPos::NumStab] = 1;
    IntEinstellungen[EinstPos::NumMy] = 1;
    BelastungsTitel = "Belastung aus den Lastfällen: LF1";
    StabListe.Add();
    TNumErg& d = NumErg();
    EXPECT_TRUE(d.Box("CheckMy")->isChecked());
    EXPECT_TRUE(d.Box("CheckQz")->isEnabled());
    d.Box("CheckW")->setChecked(true);
    d.BtnOKClick();
    EXPECT_EQ(IntEinstellungen[EinstPos::NumVerformungen], 1);
    EXPECT_EQ(IntEinstellungen[EinstPos::NumStab], 1);
    TTextausgabe& t = Textausgabe();
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.TitelListe()->currentText().toStdString(), "Numerische Ergebnisse");
    // rfind with start 0 matches only at the very beginning: the load title must open the report.
    EXPECT_EQ(t.Inhalt().rfind("Belastung aus den Lastfällen: LF1\r\n\r\nKnotenverformungen", 0), 0u);
    EXPECT_NE(t.Inhalt().find(" M.y  | "), std::string::npos);
}

TEST_F(NumErgTest, OhneStabgroesseWirdStabErgebnisseAbgewaehlt)
{
    IntEinstellungen[EinstPos::NumStab] = 1;
    IntEinstellungen[EinstPos::NumMaxima] = 1;
    TNumErg& d = NumErg();
    d.BtnOKClick();
    // With NumMaxima but no member quantity chosen, OK withdraws the member results: NumStab goes
    // from 1 to 0.
    EXPECT_EQ(IntEinstellungen[EinstPos::NumStab], 0);
    EXPECT_FALSE(d.Box("CheckStab")->isChecked());
    EXPECT_FALSE(d.Box("CheckQz")->isEnabled());
    EXPECT_EQ(Textausgabe().Inhalt().find("Stäbe"), std::string::npos);
}

} // namespace
} // namespace rahmex
