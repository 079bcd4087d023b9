#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Picture.h"
#include "tavolo/Seitenvorschau.h"
#include "tavolo/TavoloExport.h"

class QComboBox;
class QLabel;
class QPrinter;
class QRadioButton;
class QScrollBar;
class QSpinBox;

namespace tavolo {

// Plays the pages (indices from 0) onto the printer, each stretched into the printable area,
// a new sheet between them; false when the printer cannot be opened or a page fails (the job
// is then aborted at the printer).
TAVOLO_EXPORT bool DruckeSeitenAuf(QPrinter& drucker, const std::vector<const platform::Picture*>& seiten,
                     const std::vector<int>& auswahl);

// Page preview and printing of a list of page pictures.
class TAVOLO_EXPORT TPVWDruckFrm : public QDialog {
public:
    explicit TPVWDruckFrm(QWidget* eltern = nullptr);
    ~TPVWDruckFrm() override;

    // Shows the pages modally from page 1 with the whole-page view; the caller keeps them.
    int PVW_ShowMetaFile(const std::vector<const platform::Picture*>& seiten, bool englisch,
                         const std::string& jobTitel);
    void ChangeSprache_PVWDruck();

    // Paging and zoom (keys and buttons).
    void ZeigeSeite(int index);
    int AktuelleSeite() const { return seite_; }
    int Seitenzahl() const { return static_cast<int>(seiten_.size()); }
    void ZoomAlles();
    void ZoomRein();
    void ZoomRaus();
    void ZoomBreite();
    const Vorschauansicht& Ansicht() const { return ansicht_; }

    // Range choice; the page numbers of "Seiten von" in spin boxes.
    void WaehleBereich(Druckbereich b);
    void SetzeVonBis(int von, int bis);
    // Printer list: the system's printers and, last, a PDF file; the file that the PDF entry writes.
    QComboBox* Druckerliste() const { return drucker_; }
    std::string PdfDatei;
    // Prints the chosen range on the chosen printer and closes; false on an error (after its message).
    bool BtnDruckenClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    class Flaeche;
    void Neuzeichnen();
    void ZeigePanel();
    void DruckerWerte();
    bool Englisch() const { return englisch_; }

    std::vector<const platform::Picture*> seiten_;
    int seite_ = 0;
    bool englisch_ = false;
    std::string jobTitel_;
    Vorschauansicht ansicht_;
    Flaeche* flaeche_;
    QScrollBar* seitenwahl_;
    QLabel* panel_;
    QComboBox* drucker_;
    QLabel* papier_;
    QRadioButton* alle_;
    QRadioButton* aktuelle_;
    QRadioButton* vonBis_;
    QSpinBox* von_;
    QSpinBox* bis_;
    std::vector<std::pair<QWidget*, std::pair<std::string, std::string>>> texte_;
};

} // namespace tavolo
