#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateiDialog.h"

class QAction;
class QMenu;
class QImage;
class QComboBox;
class QLabel;
class QToolBar;

namespace platform {
class PaintSurface;
}

namespace sektra2 {

// The section editor's main window: tool bar, drawing area, status bar and load-case box.
// Its creation reads the settings, the profile table and the material libraries and starts a
// new section (or opens the section file named on the command line).
class TGraphEingabe : public QMainWindow {
    Q_OBJECT

public:
    explicit TGraphEingabe(QWidget* eltern = nullptr);
    ~TGraphEingabe() override;

    void WechselSprache();
    void BtnSpracheClick();
    void BtnRueckgaengigClick();
    void BtnWiederherstellenClick();
    void SetzeLastfaelle();
    // Buttons and hints from the change state.
    void ZeigeSchalter();

    QAction* Aktion(const std::string& name) const;

    // Commands of the menus and keys (TGraphEingabeBefehle.cpp).
    void KopiereGrafik();            // Ctrl+C: the drawing around the section to the clipboard
    bool SpeichereGrafikBMP(const std::string& datei);
    void BildexportalsBMP1Click();
    void EingabedatenGrafikKopieren();
    void Eingabedaten1Click();
    void DehnungszustandAlleLFClick();
    void NumErgDetailClick();
    void HilfethemenClick();
    // Tool buttons, Edit and Input menus, recent files, print and DXF import
    // (TGraphEingabeWerkzeuge.cpp).
    void DruckeQuerschnittClick();
    // Enabled states of the tool buttons by the selection and the dialogs that exist.
    void ZeigeWerkzeugknoepfe();
    // Opens a document with the desktop (tests replace it).
    std::function<bool(const std::string&)> OeffneDokument;
    int HilfeKontext = 1;
    // The drawing as the window shows it (paint-box size).
    QImage Grafik();
    std::string Statustext(int panel) const;

    platform::PaintSurface* Paint1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    // The context menu of tool 0 at (x, y) of the drawing area, shown without waiting.
    void ZeigeKontextmenue(int x, int y);
    QComboBox* ComboLF = nullptr;
    QToolBar* ButtonLeiste = nullptr;
    std::unique_ptr<platform::DateiDialog> OpenDlg, SaveDlg, SaveDialogBMP;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    void BaueFenster();
    void BaueBefehle();
    void VerbindeMaus();
    // Enabled states when a menu opens; captions in the current language.
    void AktualisiereMenues();
    void BeschrifteBefehle();
    void BaueWerkzeuge();
    void BaueKontextmenue();
    void BeschrifteWerkzeuge();
    void AktualisiereBearbeiten();
    void ZeigeDateiMenue();
    // Extras: the net concrete area (TGraphEingabeEingabe.cpp).
    void BaueEingabebefehle(QMenu* extras);
    void BeschrifteEingabebefehle();
    void PasseLastfallBreite();
    QAction* NeueAktion(const char* name, QWidget* ziel);

    QLabel* status_[3] = {};
    QAction* sprache_ = nullptr;
};

} // namespace sektra2
