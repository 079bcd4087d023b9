#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateiDialog.h"
#include "rahmex/calc/QuerschnittsAufbau.h"
#include "rahmex/calc/Rechenthread.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Mausbearbeitung.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;

namespace platform {
class PaintSurface;
}

namespace rahmex {

struct TTastendruck;
class THauptfensterzug;

// The main window of the frame program: menus, tool bar, drawing area and status bar; it
// serves the model operations (ModellFenster) and the view (THauptAnsicht).
class TGraphEingabe : public QMainWindow, public ModellFenster, public THauptAnsicht, public TMausFenster {
    Q_OBJECT

public:
    // Creates the window and runs its creation steps; `argumente` are the command-line
    // arguments after the program name.
    explicit TGraphEingabe(const std::vector<std::string>& argumente);
    ~TGraphEingabe() override;

    // Controls that other code reads or writes.
    platform::PaintSurface* Paint = nullptr;
    QImage PB2;
    QLineEdit* EditBeschriftung = nullptr;
    QFrame* PanelDrucken[4] = {};
    std::unique_ptr<platform::DateiDialog> OpenDlg, SaveDlg, SaveDlgQSK, SaveDialogBMP;

    // A menu item or tool button by its name (nullptr when there is none).
    QAction* Aktion(const std::string& name) const;
    QMenu* Menue(const std::string& name) const;
    QMenu* PopupMenu1 = nullptr;
    QLabel* StatusPanel(int i) const { return status_[i]; }
    // Cursor number of the drawing area (0 the arrow).
    int PaintCursor() const { return paintCursor_; }
    void SetzePaintCursor(int nummer);

    // Language method of the main window; the language switch.
    void SetzeSpracheHauptfenster();
    void BtnSpracheClick();

    // File commands.
    void mn_NeuClick();
    void OeffnenClick();
    void SpeichernClick();
    void SpeichernAlsClick();
    void mn_DatClick(int n);
    void Datei1Click();
    void mn_EndeClick();
    // View commands.
    void BtnSelectClick();
    void BtnZoomAllClick();
    void BtnZoomInClick();
    void BtnZoomOutClick();
    void BtnZoomClick();
    void BtnZoomMoveClick();
    void BtnScreenshotClick();
    void BtnRueckgaengigClick();
    void BtnWiederherstellenClick();
    // Ends the pan, zoom-window and screenshot tools.
    void StelleModusWiederHer() override;
    // Tools and commands.
    void Abstand1Click();
    void Winkel1Click();
    void BtnSchiebenClick();
    void BtnSpiegelnClick();
    void BtnRotateClick();
    void mn_SchiebenClick();
    void mn_SpiegelnClick();
    void mn_RotateClick();
    void PM_SchiebenClick();
    void BtnBeschriftungClick();
    void ImportDXF1Click();
    // The two selected bars joined at their intersection.
    void pm_SchnittpunktClick();
    // Properties and deletion of the selection; flipping selected bars and inserting a node.
    void mn_EigenClick();
    void mn_DeleteClick();
    void PM_FlipStabClick();
    void PM_InsKnotenClick();
    void Eingabe1Click();
    void Sektra2starten1Click();
    void BackupDateiffnen1Click();
    void Hilfethemen1Click();
    // Calculation with the shown loads (F9) and deleting the results.
    void BerechnungKMatrix1Click();
    void mn_DelErgebnisClick();
    // Storing the results as a new set and showing the stored sets (F5); the load-step diagram.
    void LadenSpeichernlschen1Click();
    void mn_LastWegDiagClick();
    // The input listing of the model in the text window.
    void mn_EingabedatenClick();
    // The calculation worker (tests wait on it).
    Rechenthread& Rechnung() { return rechenthread_; }
    // A run has ended and its windows wait for the window manager to be shown again.
    bool RechnungsendeOffen() const { return rechnungsende_; }
    // Section library of the runs; the program's library unless set before the first run.
    std::unique_ptr<QuerschnittsAufbau> Bibliothek;
    // Keys, wheel and double click on the drawing area; true when the key was used.
    bool FormKeyDown(const TTastendruck& taste);
    void FormMouseWheel(QPoint global, bool vorwaerts);
    void PaintDblClick();
    // Esc and Enter of the text box of the Mini-CAD text tool.
    void EditBeschriftungTaste(bool eingabe);

    // Opens a document of the program folder (the help); false when that failed.
    std::function<bool(const std::string&)> OeffneDokument;

    // Enabled state of the commands: a command is enabled when what it opens exists (its
    // window is built, the drawing area has mouse handlers for tools, the section editor is
    // part of the program) and its rule allows it.
    void AktualisiereBefehle();
    // Sets the rule of a command and its enabled state.
    void Freigabe(const std::string& name, bool an);
    // What AktualisiereAuswahlMenues found: 0 nothing selected, 1 nodes, bars or annotations,
    // 2 only loads.
    int AuswahlMenues();

    // ModellFenster
    void SetzeTitel(const std::string& titel) override;
    void SpeichernAktiv(bool aktiv) override;
    void RueckgaengigKnopf(bool aktiv, const std::string& hinweis) override;
    void WiederherstellenKnopf(bool aktiv, const std::string& hinweis) override;
    void ErgebnisMenuesAus() override;
    void AktualisiereAuswahlMenues() override;
    void SchliesseModellFenster() override;
    void SetzeErgebnisseZurueck() override;
    void AktualisiereLastfallFenster() override;
    void ZoomeGesamtsystem() override;
    void BerechneBildschirmKoordinaten() override;
    void NeuZeichnen() override;
    void SetzeLastMaxima(double einzellast, double linienlast) override;
    void ZeigeLetzteDateien(const std::array<DateiMenueEintrag, 6>& eintraege, bool trennlinie) override;
    platform::DateiDialog& OeffnenDialog() override { return *OpenDlg; }
    platform::DateiDialog& SpeichernDialog() override { return *SaveDlg; }
    platform::DateiDialog& BildDialog() override { return *SaveDialogBMP; }
    platform::DateiDialog& QSKDialog() override { return *SaveDlgQSK; }

    // The mouse editing of the drawing area.
    TMausbearbeitung& Mausbearbeitung() { return *maus_; }
    // TMausFenster
    void SetzeCursor(int nummer) override { SetzePaintCursor(nummer); }
    void ZeigePopup(int x, int y) override;
    void PanBefehl() override { BtnZoomMoveClick(); }
    void PanBeendet() override;
    void ZeigeTextfeld(int x, int y, int groesse) override;
    void WaehlenKnopf() override;
    void ZeigePanBild(platform::Canvas& c, int l, int t) override;
    int PanBildBreite() const override { return PB2.width(); }
    int PanBildHoehe() const override { return PB2.height(); }
    void KopiereAusschnittInZwischenablage(int x1, int y1, int x2, int y2) override;
    void ZeigeDialog(const std::string& name) override { ZeigeFenster(name, true); }

    // Picture export: the drawing in a picture viewer, as a bitmap file, cropped to the clipboard.
    void mn_BildMetafileClick();
    void mn_BildexportalsBMP1Click();
    void inZwischenablage1Click();

    // THauptAnsicht
    void StatusText(int panel, const std::string& text) override;
    int PaintBreite() const override;
    int PaintHoehe() const override;
    void ZeichneNeu() override { NeuZeichnen(); }
    platform::Groesse TextGroesse(const platform::Schrift& s, std::string_view text) const override;
    void ZeigeAnleitung() override { Hilfethemen1Click(); }
    std::vector<TPixelFlaeche> Deckflaechen() const override { return Verdeckt(); }
    std::vector<TPixelFlaeche> VerdeckteFlaechen() override;
    TPixelFlaeche SichtbarerTeil() const override;
    // One of the program's windows was shown, hidden, moved or resized, or the main window moved:
    // a view that follows the model is fitted again to what the windows and the screen leave seen
    // of the drawing area, and every view is drawn again with its labels clear of them (once per
    // turn of the event loop, when that changed). For the user's drag of the main window, once it
    // has come to rest.
    void DeckfensterGeaendert();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    enum class Ziel { Immer, Fenster, Maus, Sektra };
    struct Befehlsziel {
        Ziel art = Ziel::Immer;
        std::string fenster;
    };

    void BaueOberflaeche();
    void VerbindeBefehle();
    void VerbindeFenster();
    void BaueMenues();
    void BaueWerkzeugleiste();
    void BaueStatuszeile();
    void BaueDateiDialoge();
    void VerbindeMaus();
    QAction* NeueAktion(const std::string& name);
    void Verbinde(const std::string& name, void (TGraphEingabe::*befehl)(), Ziel ziel = Ziel::Immer,
                  const std::string& fenster = {});
    void VerbindeFenster(const std::string& name, const std::string& fenster, bool modal);
    bool Verfuegbar(const std::string& name) const;
    void ZeigeFenster(const std::string& name, bool modal);
    bool FensterGebaut(const std::string& name) const;
    void Druecke(const std::string& knopf);
    void MerkeModus();
    void Abbrechen();
    void PfeilTaste(int dx, int dy);
    void ZeichnePanBild() override;
    bool Tastenvorschau(QObject* o, QEvent* e);
    void SetzeTexte(bool entwurf);
    // End handler of the calculation worker, on the main thread.
    void RechnungBeendet(const Laufergebnis& e);
    // After a run: the main window shown again, then the windows beside it, with or without its
    // results.
    void ZeigeNachDerRechnung();
    void ZeigeFensterNachDerRechnung(bool ergebnisse, const std::string& zeit);
    void ErgebnisBefehle(bool an);
    // Appends the current results to the results file as a new set; false when that failed.
    bool SpeichereAktuelleErgebnisse();

    void FormCreate(const std::vector<std::string>& argumente);
    void LeseBaustoffDateien();
    void LadeCursors();
    void OeffneBeimStart(const std::string& datei);
    void FormResize();
    // Watches every window of the program (DeckfensterGeaendert).
    void BeobachteDeckfenster();
    // The drawing area's pixels under the program's windows shown now over it and beyond the screen.
    std::vector<TPixelFlaeche> Verdeckt() const;

    std::map<std::string, QAction*> aktionen_;
    std::map<std::string, Befehlsziel> ziele_;
    std::map<std::string, bool> regeln_;
    QToolBar* leiste_ = nullptr;
    QAction* letzterKnopf_ = nullptr;
    std::map<std::string, QMenu*> menues_;
    QActionGroup* gruppe1_ = nullptr;
    QAction* trennlinieDateien_ = nullptr;
    QLabel* status_[4] = {};
    int paintCursor_ = 0;
    bool gezeigt_ = false;
    QObject* deckwaechter_ = nullptr;   // the watch over the program's windows, a child
    std::vector<TPixelFlaeche> verdecktBeimEinpassen_; // what the last fit or redraw for them kept clear of
    bool einpassenGeplant_ = false;
    THauptfensterzug* zug_ = nullptr;   // tells the user's drag of the window, a child
    ModellFenster* vorherFenster_ = nullptr;
    THauptAnsicht* vorherAnsicht_ = nullptr;
    int linksGemerkt_ = 0;           // frame's left position while hidden for a calculation
    QPoint innenGemerkt_;            // client area's position then
    Qt::WindowStates zustandGemerkt_; // window state while hidden for a calculation
    bool rechnungsende_ = false;     // a run has ended, its windows are not all shown again yet
    std::unique_ptr<TMausbearbeitung> maus_;
    Rechenthread rechenthread_;      // after Bibliothek: ends (joins) first
};

// The main window (the form variable), nullptr while there is none.
extern TGraphEingabe* GraphEingabe;

// The top left corner of the main window's drawing area on the screen, below its menus and tool
// bar: where windows placed at the main window's corner go (the window's own corner when it is
// not the main window).
QPoint Arbeitsecke(const QWidget& haupt);
// Where a window opened over the main window's drawing goes (a report, the selection dialog): below
// its menu and tool bars at its left, right of the results window while that is open there.
QPoint NebenDenErgebnissen(const TGraphEingabe& haupt);

// What the main window runs when it has accepted its close (empty: nothing).
std::function<void()>& ProgrammendeBeimSchliessen();

} // namespace rahmex
