/*
 * Tests the progress window of a calculation with a hand-driven clock and a dispatcher that holds
 * posted work, so its throttling can be checked without waiting or a second thread. The reporting
 * calls collect their values in the window; when an update is due, one job goes to the dispatcher,
 * and the labels, bar and plot change once the test runs that job. Aktualisiere writes whatever is
 * still collected without going through the dispatcher. The fixture shares the clock and
 * dispatcher with the window, so the window must be removed before they are destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <vector>

#include "platform/core/Dispatcher.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TFrmFortschritt.h"

namespace rahmex {
namespace {

// Keeps the posted work until the test runs it.
class SammelDispatcher : public platform::Dispatcher {
public:
    void Post(std::function<void()> f) override { arbeit.push_back(std::move(f)); }
    void Aufrufen(const std::function<void()>& f) override { f(); }
    void Abarbeiten()
    {
        // The list is taken over before the loop, so a job that posts again adds to the new list
        // instead of invalidating the iteration; that work waits for the next call.
        auto a = std::move(arbeit);
        arbeit.clear();
        for (auto& f : a)
            f();
    }
    std::vector<std::function<void()>> arbeit;
};

class FortschrittTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        alt_ = platform::SetzeHauptThread(&d_);
        f_ = &FrmFortschritt();
        f_->Uhr = [this] { return uhr_; };
    }
    void TearDown() override
    {
        // The window goes first, while the dispatcher it was used with is still installed and the
        // clock its lambda reads through this still exists.
        EntferneFrmFortschritt();
        platform::SetzeHauptThread(alt_);
        SetzeGlobalsZurueck();
    }
    SammelDispatcher d_;
    platform::Dispatcher* alt_ = nullptr;
    TFrmFortschritt* f_ = nullptr;
    std::uint32_t uhr_ = 1000;
};

TEST_F(FortschrittTest, SchreibtNurUeberDenDispatcherHoechstensAlle500ms)
{
    f_->Start();
    f_->Text(Anzeigefeld::Lastschritt, "1 / 4");
    f_->Balken(1, 4);
    // Two values reported at the same clock time share one job.
    ASSERT_EQ(d_.arbeit.size(), 1u);
    EXPECT_TRUE(f_->Feld(Anzeigefeld::Lastschritt)->text().isEmpty()); // nothing before it runs
    d_.Abarbeiten();
    EXPECT_EQ(f_->Feld(Anzeigefeld::Lastschritt)->text(), "1 / 4");
    EXPECT_EQ(f_->Fortschrittsbalken()->value(), 1);
    EXPECT_EQ(f_->Fortschrittsbalken()->maximum(), 4);

    uhr_ += 499; // too early: collected, not posted
    f_->Text(Anzeigefeld::Lastschritt, "2 / 4");
    f_->ResiduumEintragen(3.5);
    f_->LastschrittMarkieren();
    EXPECT_TRUE(d_.arbeit.empty());
    // 499 + 1 reaches the limit exactly, so the next report posts, and its job also carries the "2
    // / 4" collected earlier.
    uhr_ += 1;
    f_->Text(Anzeigefeld::Lastfaktor, "0.5");
    ASSERT_EQ(d_.arbeit.size(), 1u);
    d_.Abarbeiten();
    EXPECT_EQ(f_->Feld(Anzeigefeld::Lastschritt)->text(), "2 / 4");
    EXPECT_EQ(f_->Feld(Anzeigefeld::Lastfaktor)->text(), "0.5");
    // The residual and the load-step mark each take one entry, the mark as 0.0; entries start at
    // index 1.
    EXPECT_EQ(f_->Plot().Anzahl(), 2);
    EXPECT_DOUBLE_EQ(Residuenverlauf[1], 3.5);
    EXPECT_DOUBLE_EQ(Residuenverlauf[2], 0.0);

    // The rest is written by Aktualisiere at the end of the run.
    f_->Stabiteration("Gesamtanzahl = 7", "Stab = 2 / 3", "1 s");
    EXPECT_TRUE(d_.arbeit.empty());
    f_->Aktualisiere();
    EXPECT_EQ(f_->GesAnzIt()->text(), "Gesamtanzahl = 7");
    EXPECT_EQ(f_->LabStab()->text(), "Stab = 2 / 3");
    EXPECT_EQ(f_->LabelZeit()->text(), "1 s");
}

TEST_F(FortschrittTest, StartLeertDenVerlauf)
{
    f_->Start();
    f_->ResiduumEintragen(-2.0);
    d_.Abarbeiten();
    f_->Aktualisiere();
    EXPECT_EQ(f_->Plot().Anzahl(), 1);
    f_->Start();
    f_->Aktualisiere();
    EXPECT_EQ(f_->Plot().Anzahl(), 0);
    EXPECT_DOUBLE_EQ(f_->Plot().Maximum(), 0.0);
}

TEST_F(FortschrittTest, KnoepfeUndEscSetzenDieAnforderungen)
{
    f_->Stop()->click();
    EXPECT_TRUE(RechnungStoppen.load());
    EXPECT_FALSE(RechnungAbbrechen.load());
    EXPECT_EQ(f_->Status()->text(), "Abbruch, aktuelle Iterationsergebnisse darstellen");
    f_->Esc()->click();
    EXPECT_TRUE(RechnungAbbrechen.load());
    EXPECT_EQ(f_->Status()->text(), "Abbruch der Rechnung . . .");

    // Cleared so that the values left by the click cannot satisfy the checks after the key press.
    RechnungAbbrechen = false;
    f_->Status()->clear();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f_, &esc);
    EXPECT_TRUE(RechnungAbbrechen.load());
    EXPECT_EQ(f_->Status()->text(), "Abbruch der Rechnung . . ."); // through the cancel button
}

TEST_F(FortschrittTest, SpracheWechselt)
{
    EXPECT_EQ(f_->windowTitle(), "Verlauf der Berechnung");
    SpracheEnglisch = true;
    f_->WechselSprache();
    EXPECT_EQ(f_->windowTitle(), "Calculation steps");
    EXPECT_EQ(f_->Esc()->text(), "Cancel and recover last loadstep");
    EXPECT_EQ(f_->Stop()->text(), "Cancel, current iteration");
    EXPECT_EQ(f_->Stop()->toolTip(), "Results of current iteration");
}

} // namespace
} // namespace rahmex
