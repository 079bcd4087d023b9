// The system-info dialog opened from the Definition menu: counts, file and folder, the
// description taken over by OK.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "rahmex/input/gui/TSystemInfo.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/gui/HauptfensterFixture.h"

namespace rahmex::test {
namespace {

// Opens the modal info dialog by its menu action and reads its labels for two models: an unsaved
// empty one, left by cancel, and the saved example, whose description is changed and taken over by
// OK. The steps are queued before the action is triggered, because the trigger does not return
// until the dialog has closed. Cancel must keep the change status, while OK must raise it from 0
// to 1 and enable saving.
class SystemInfoDialog : public HauptfensterTest {
protected:
    void ImDialog(const std::function<void(TSystemInfo&)>& schritte)
    {
        QTimer::singleShot(0, [schritte] {
            TSystemInfo& d = SystemInfo();
            schritte(d);
            // Steps that press no button, or whose button does not close the dialog, would
            // otherwise leave the modal loop running and the test hanging.
            if (d.isVisible()) d.reject();
        });
        Aktion("mn_Systeminfo")->trigger();
    }
    static std::string T(const QLabel* l) { return l->text().toStdString(); }
};

TEST_F(SystemInfoDialog, NeuesModellImProgrammordner)
{
    Starte();
    if (SpracheEnglisch) fenster->BtnSpracheClick();
    ASSERT_TRUE(SystemDateiName.empty());
    const int status = AenderungsStatus;
    bool gezeigt = false;
    ImDialog([&](TSystemInfo& d) {
        gezeigt = d.isVisible();
        EXPECT_EQ(d.windowTitle().toStdString(), "System-Info");
        EXPECT_EQ(T(d.LabDateiname), "noname.rxm  -  Datei nicht gespeichert!");
        // Cuts the last character, the closing separator, since the two labels joined show the
        // folder without it.
        const std::string ordner = ProgrammVerzeichnis.substr(0, ProgrammVerzeichnis.size() - 1);
        EXPECT_EQ(T(d.LabVerzeichnis1) + T(d.LabVerzeichnis2), ordner);
        EXPECT_EQ(T(d.LabelErgDatei), "keine Ergebnisse gespeichert");
        EXPECT_EQ(T(d.LabKnoten), "0 Knoten");
        d.BtnEsc->click();
    });
    // Without this flag the test would pass even if the queued steps never ran.
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(AenderungsStatus, status);
}

TEST_F(SystemInfoDialog, OKMarkiertGeaendertUndUebernimmtDieBeschreibung)
{
    Starte({SchreibeBeispiel()});
    // Fixes German as the starting point, so that the next language click is sure to end in
    // English.
    if (SpracheEnglisch) fenster->BtnSpracheClick();
    ASSERT_EQ(AenderungsStatus, 0);
    ASSERT_FALSE(Aktion("BtnSave")->isEnabled());
    fenster->BtnSpracheClick();   // English
    ImDialog([&](TSystemInfo& d) {
        EXPECT_EQ(T(d.LabKnoten), "4 Nodes");
        EXPECT_EQ(T(d.LabStaebe), "3 Beams");
        EXPECT_EQ(T(d.LabDateiname), "Stahlrahmen.rxm");
        EXPECT_EQ(T(d.LabelErgDatei), "no saved results");
        EXPECT_EQ(d.BtnEsc->text().toStdString(), "Cancel");
        EXPECT_EQ(d.findChild<QLabel*>("Label1")->text().toStdString(),
                  "Description of System (max 100 letters, description printed as footer)");
        d.EditText->setText("Halle Nord");
        d.BtnOK->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(SystemBezeichnung, "Halle Nord");
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_TRUE(Aktion("BtnSave")->isEnabled());
    EXPECT_TRUE(Aktion("Speichern")->isEnabled());
}

} // namespace
} // namespace rahmex::test
