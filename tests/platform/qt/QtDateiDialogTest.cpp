/*
 * Tests the file dialog's translation of filters and default extensions, and the course of
 * Execute() without opening a window. A derived class replaces the step that shows the dialog: it
 * records how the prepared QFileDialog was set up and answers with a fixed name or a cancel.
 */
#include "platform/qt/QtDateiDialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>

namespace {

TEST(QtDateiDialog, VclFilterWirdQtFilter)
{
    // Filters come as label and pattern in turn, separated by bars. A label that already names its
    // pattern is taken as it is; otherwise the pattern is appended in brackets, with blanks in
    // place of semicolons.
    EXPECT_EQ(platform::QtNamensfilter("Rahmex-Dateien (*.rxm)|*.rxm|alle Dateien (*.*)|*.*"),
              (QStringList{"Rahmex-Dateien (*.rxm)", "alle Dateien (*.*)"}));
    EXPECT_EQ(platform::QtNamensfilter("Bilder|*.bmp;*.png"), (QStringList{"Bilder (*.bmp *.png)"}));
    EXPECT_TRUE(platform::QtNamensfilter("").isEmpty());
}

TEST(QtDateiDialog, StandardEndungNurOhneEigeneEndung)
{
    EXPECT_EQ(platform::MitStandardEndung("/tmp/modell", "*.rxm"), "/tmp/modell.rxm");
    EXPECT_EQ(platform::MitStandardEndung("/tmp/modell", "rxm"), "/tmp/modell.rxm");
    EXPECT_EQ(platform::MitStandardEndung("/tmp/modell.alt", "*.rxm"), "/tmp/modell.alt");
    EXPECT_EQ(platform::MitStandardEndung("/tmp/modell", ""), "/tmp/modell");
    // The pattern *.* names no extension, so nothing is appended.
    EXPECT_EQ(platform::MitStandardEndung("/tmp/modell", "*.*"), "/tmp/modell");
}

// Answers the prepared dialog without a modal loop.
class Beantwortet : public platform::QtDateiDialog {
public:
    using QtDateiDialog::QtDateiDialog;
    // Empty means that the user cancels.
    QString antwort;
    QString verzeichnis, titel;
    QStringList filter;
    bool ohneUeberschreibfrage = false;

protected:
    bool Zeige(QFileDialog& d) override
    {
        // Read here because the QFileDialog is fully prepared at this point but has not been
        // answered.
        ohneUeberschreibfrage = d.testOption(QFileDialog::DontConfirmOverwrite);
        verzeichnis = d.directory().absolutePath();
        titel = d.windowTitle();
        filter = d.nameFilters();
        if (antwort.isEmpty()) return false;
        d.selectFile(antwort);
        return true;
    }
};

TEST(QtDateiDialog, EigenschaftenBleibenUndNameKommtZurueck)
{
    Beantwortet d(platform::DateiDialogArt::Speichern);
    d.Titel = "Rahmex-Dateien speichern";
    d.Filter = "Rahmex-Dateien (*.rxm)|*.rxm";
    d.DefaultExt = "*.rxm";
    d.InitialDir = "/tmp";
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(d.titel.toStdString(), "Rahmex-Dateien speichern");
    EXPECT_EQ(d.verzeichnis.toStdString(), "/tmp");
    EXPECT_EQ(d.filter, QStringList{"Rahmex-Dateien (*.rxm)"});
    // The same object runs a second time without setting its properties again. The chosen name has
    // no extension, so DefaultExt turns it into /tmp/rahmen.rxm.
    d.antwort = "/tmp/rahmen";
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(d.FileName, "/tmp/rahmen.rxm");
}

// The program asks before overwriting; Qt's dialog does not ask as well.
TEST(QtDateiDialog, SpeichernFragtNichtSelbstNachDemUeberschreiben)
{
    Beantwortet speichern(platform::DateiDialogArt::Speichern);
    // Ends as cancelled, since antwort is empty; only the recorded option matters here.
    speichern.Execute();
    EXPECT_TRUE(speichern.ohneUeberschreibfrage);
    Beantwortet oeffnen(platform::DateiDialogArt::Oeffnen);
    oeffnen.Execute();
    EXPECT_FALSE(oeffnen.ohneUeberschreibfrage);
}

} // namespace
