#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateiDialog.h"
#include "platform/core/Picture.h"
#include "tavolo/Seitenvorschau.h"
#include "tavolo/TavoloExport.h"
#include "tavolo/Vorschausteuerung.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;

namespace platform {
class PaintSurface;
}

namespace tavolo {

// Plays the pages (indices from 0) onto the printer, each stretched into the printable area,
// a new sheet between them; false when the printer cannot be opened or a page fails (the job
// is then aborted at the printer).
TAVOLO_EXPORT bool DruckeSeitenAuf(QPrinter& drucker, const std::vector<const platform::Picture*>& seiten,
                     const std::vector<int>& auswahl);

// Page preview and printing of a list of page pictures.
class TAVOLO_EXPORT TPVWDruckFrm : public QDialog {
public:
    explicit TPVWDruckFrm(QWidget* eltern = nullptr, VorschauVariante variante = VorschauVariante::Rahmex);
    ~TPVWDruckFrm() override;

    // Shows the pages modally from page 1 with the whole-page view; the caller keeps them.
    int PVW_ShowMetaFile(const std::vector<const platform::Picture*>& seiten, bool englisch,
                         const std::string& jobTitel);
    void ChangeSprache_PVWDruck();
    // The section library's language method (its English texts differ slightly).
    void WechselSprache(bool englisch);

    // Paging and zoom (keys and buttons).
    void ZeigeSeite(int index);
    int AktuelleSeite() const { return steuerung_.Seite(); }
    int Seitenzahl() const { return static_cast<int>(seiten_.size()); }
    const std::vector<const platform::Picture*>& Seiten() const { return seiten_; }
    void ZoomAlles();
    void ZoomRein();
    void ZoomRaus();
    void ZoomBreite();
    void BtnZoomClick();
    // The page shown onto the clipboard.
    void BtnCopyClick();
    const Vorschauansicht& Ansicht() const { return steuerung_.ansicht; }
    const Vorschausteuerung& Steuerung() const { return steuerung_; }
    platform::PaintSurface* Zeichenflaeche() const { return flaeche_; }

    // Range choice; the page numbers of "Seiten von" in spin boxes.
    void WaehleBereich(Druckbereich b);
    void SetzeVonBis(int von, int bis);
    // Printer list: the system's printers and, last, a PDF file; the file that the PDF entry writes.
    QComboBox* Druckerliste() const { return drucker_; }
    std::string PdfDatei;
    // Asks for the PDF file before printing to a file (a Qt save dialog; tests script it).
    std::unique_ptr<platform::DateiDialog> PdfDialog;
    // Prints the chosen range on the chosen printer and closes; false on an error (after its message).
    bool BtnDruckenClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    struct Text;
    void Zeichne(bool einpassen);
    void Bildlaufleisten();
    void ZeigePanel();
    void DruckerWerte();
    void KnopfHoch();
    void Rad(int richtung, bool nurCtrl);
    bool Taste(int key);
    void SetzeTexte(bool bibliothek);
    std::unique_ptr<QPrinter> GewaehlterDrucker() const;

    std::vector<const platform::Picture*> seiten_;
    bool englisch_ = false;
    std::string jobTitel_;
    Vorschausteuerung steuerung_;
    platform::PaintSurface* flaeche_;
    QScrollBar* scrollH_;
    QScrollBar* scrollV_;
    QScrollBar* seitenwahl_;
    QLabel* panel_;
    QPushButton* zoomKnopf_;
    QComboBox* drucker_;
    QLabel* papier_;
    QLabel* bereich_;
    QLabel* aufloesung_;
    QRadioButton* alle_;
    QRadioButton* aktuelle_;
    QRadioButton* vonBis_;
    QSpinBox* von_;
    QSpinBox* bis_;
    std::vector<Text> texte_;
};

} // namespace tavolo
