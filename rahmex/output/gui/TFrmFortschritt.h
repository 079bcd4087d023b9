#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "rahmex/calc/Laufanzeige.h"
#include "rahmex/output/Residuenplot.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace platform {
class PaintSurface;
}

namespace rahmex {

// Progress window of a calculation run: labels, bar, residual plot, cancel and stop. The run
// calls the Laufanzeige methods on its thread; they are collected and written on the main thread
// through the dispatcher, at most every 500 ms (Aktualisiere writes the rest at once).
class TFrmFortschritt : public QWidget, public Laufanzeige {
    Q_OBJECT

public:
    static constexpr std::uint32_t Intervall = 500; // ms between two updates

    explicit TFrmFortschritt(QWidget* eltern = nullptr);
    ~TFrmFortschritt() override;

    // Laufanzeige (calculation thread)
    void Stabiteration(const std::string& gesamtanzahl, const std::string& stab,
                       const std::string& zeit) override;
    void Start() override;
    void Text(Anzeigefeld feld, const std::string& text) override;
    void Balken(int position, int maximum) override;
    void ResiduumEintragen(double s) override;
    void LastschrittMarkieren() override;

    // Main thread: writes everything collected so far.
    void Aktualisiere();
    void WechselSprache();
    void BtnEscClick();
    void BtnStopClick();

    // Clock in ms for the update interval (tests inject their own).
    std::function<std::uint32_t()> Uhr;

    QLabel* Feld(Anzeigefeld f) const;
    QLabel* Status() const { return status_; }
    QLabel* GesAnzIt() const { return gesAnzIt_; }
    QLabel* LabStab() const { return stab_; }
    QLabel* LabelZeit() const { return zeit_; }
    QProgressBar* Fortschrittsbalken() const { return balken_; }
    QPushButton* Esc() const { return esc_; }
    QPushButton* Stop() const { return stop_; }
    const Residuenplot& Plot() const { return plot_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // One entry of the residual history; mark: a finished load step.
    struct Eintrag {
        bool start = false;
        bool marke = false;
        double s = 0.0;
    };
    void Anstossen(); // calls with the lock held
    void Abarbeiten();

    std::mutex m_;
    std::map<Anzeigefeld, std::string> texte_;
    std::vector<std::string> stabTexte_;
    int position_ = -1;
    int maximum_ = 0;
    std::vector<Eintrag> eintraege_;
    bool angestossen_ = false;
    bool erstesMal_ = true;
    std::uint32_t zuletzt_ = 0;

    Residuenplot plot_;
    QLabel* status_;
    QLabel* ls_;
    QLabel* lf_;
    QLabel* it_;
    QLabel* itG_;
    QLabel* fehler_;
    QLabel* gesAnzIt_;
    QLabel* stab_;
    QLabel* zeit_;
    QLabel* l1_;
    QLabel* l2_;
    QLabel* l3_;
    QLabel* l4_;
    QLabel* l5_;
    QLabel* l6_;
    QLabel* l7_;
    QProgressBar* balken_;
    platform::PaintSurface* pb_;
    QPushButton* esc_;
    QPushButton* stop_;
};

// The program's progress window; created on first use.
TFrmFortschritt& FrmFortschritt();
void EntferneFrmFortschritt();

} // namespace rahmex
