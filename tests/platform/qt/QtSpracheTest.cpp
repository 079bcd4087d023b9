/*
 * Switches Qt's texts between German and English and checks what follows: captions and buttons of
 * a question box, and the wording of date and time. A last test measures shown boxes against their
 * longest line and their caption.
 */
#include "platform/qt/QtSprache.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

#include "platform/qt/QtDialoge.h"

namespace {

using platform::Knopf::JaNeinAbbrechen;

// The buttons' texts of a question box, in order.
QStringList Knopftexte(const QMessageBox& box)
{
    QStringList t;
    for (const QAbstractButton* b : box.buttons()) t << b->text();
    return t;
}

TEST(QtSprache, FrageboxInBeidenSprachen)
{
    // The switch reports whether it succeeded; without it the button texts below would say
    // nothing, so the test stops here.
    ASSERT_TRUE(platform::SetzeQtSprache(false));
    auto deutsch = platform::QtDialoge::BaueMessageDlg("?", platform::MsgTyp::Bestaetigung, JaNeinAbbrechen);
    EXPECT_EQ(deutsch->windowTitle(), QString::fromUtf8("Bestätigung"));
    EXPECT_TRUE(Knopftexte(*deutsch).contains("&Ja")) << Knopftexte(*deutsch).join(",").toStdString();
    EXPECT_TRUE(Knopftexte(*deutsch).contains("&Nein"));
    EXPECT_TRUE(Knopftexte(*deutsch).contains("Abbrechen"));

    // Each box is built after its switch and gets its texts then. English stays in force when the
    // test ends.
    ASSERT_TRUE(platform::SetzeQtSprache(true));
    auto englisch = platform::QtDialoge::BaueMessageDlg("?", platform::MsgTyp::Bestaetigung, JaNeinAbbrechen);
    EXPECT_EQ(englisch->windowTitle(), "Confirm");
    EXPECT_TRUE(Knopftexte(*englisch).contains("&Yes"));
    EXPECT_TRUE(Knopftexte(*englisch).contains("Cancel"));
}

// The language's date and time, never a time zone.
TEST(QtSprache, ZeitstempelOhneZeitzone)
{
    // Day 13 cannot be a month, so swapped fields would show. German gives a two-digit year,
    // English a four-digit one, both with the day first.
    const QDate d(2026, 12, 13);
    const QTime t(18, 4, 13);
    EXPECT_EQ(platform::DatumText(d, false), "13.12.26");
    EXPECT_EQ(platform::ZeitText(t, false), "18:04:13");
    EXPECT_EQ(platform::DatumText(d, true), "13/12/2026");
    EXPECT_EQ(platform::ZeitText(t, true), "18:04:13");
}

// A message keeps its lines whole: the box is as wide as its longest line, and wide enough
// for its caption.
TEST(QtSprache, MeldungWirdNichtUmbrochen)
{
    const std::string zeile = "Wählen Sie bitte vor der Rechnung die zu berücksichtigenden";
    auto box = platform::QtDialoge::BaueMessageDlg(zeile + "\r\nLastfälle oder die Lastfallkombination aus.",
                                                   platform::MsgTyp::Information, platform::Knopf::OK);
    EXPECT_EQ(platform::QtDialoge::Meldungstext(*box).toStdString(),
              zeile + "\nLastfälle oder die Lastfallkombination aus.");
    box->show();
    QApplication::processEvents();
    const QFontMetrics fm(box->font());
    // Strictly wider than the line, since icon and margins need room as well.
    EXPECT_GT(box->width(), fm.horizontalAdvance(QString::fromStdString(zeile)))
        << box->screen()->availableGeometry().width() << " " << box->text().toStdString();
    box->hide();

    // The message is just "Ja", so the width can come only from the long caption.
    auto titel = platform::QtDialoge::BaueMessageBox("Ja", "Eine lange Überschrift, die ganz zu lesen ist", 0);
    titel->show();
    QApplication::processEvents();
    // Measured in the application's font, with 60 px on top of the caption's own width.
    EXPECT_GT(titel->width(), QFontMetrics(QApplication::font()).horizontalAdvance(titel->windowTitle()) + 60);
    titel->hide();
}

} // namespace
