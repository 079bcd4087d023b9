#pragma once

#include <QWidget>

#include <array>

#include "rahmex/model/ErgebnisformZustand.h"

class QLineEdit;
class QScrollBar;
class QTimer;

namespace rahmex {

class ErgebnisPanel;

// Window of the stored result sets: up to eight panels with a scroll bar; a click loads a set,
// a double click or F2 renames it, the delete button or the Delete key deletes it.
class TGespeicherteErg : public QWidget {
public:
    static constexpr int SnapIntervall = 250; // ms from a resize to the snap to whole panels

    explicit TGespeicherteErg(QWidget* eltern = nullptr);
    ~TGespeicherteErg() override;

    // Fills the panels from ErgSpeicherListe; with `sichtbar` the selected set comes into view.
    void FillErgebnisform(bool sichtbar);
    void WechselSprache();

    // Handlers of the window (also called by tests).
    void Panel1Click(int k);
    void Panel1DblClick(int k);
    void BtnDelClick();
    void ExitText();
    void PanelDeselektieren();

    const ErgebnisformZustand& Zustand() const { return z_; }
    ErgebnisPanel* Panel(int k) const { return panels_[static_cast<std::size_t>(k - 1)]; }
    QScrollBar* ScrollErgebnisse() const { return scroll_; }
    QTimer* Timer1() const { return timer_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Fills the panels from ErgSpeicherListe and marks the selected set's panel, loading nothing.
    void ZeigeListe(bool sichtbar);
    // After a file operation that read the list again (another program changed the file): the
    // panels show it, none selected and no set loaded from it yet; without sets the window closes.
    void ListeNeuGelesen();
    void Platziere();
    void TextKeyDown(int taste);
    void ScrollChange(int position);
    void Timer1Timer();
    void WaehleNachbar(int richtung);
    void Rad(int richtung);

    ErgebnisformZustand z_;
    std::array<ErgebnisPanel*, ErgebnisPanelAnzahl> panels_{};
    QScrollBar* scroll_;
    QTimer* timer_;
};

// The program's window; created on first use.
TGespeicherteErg& GespeicherteErg();
void EntferneGespeicherteErg();

} // namespace rahmex
