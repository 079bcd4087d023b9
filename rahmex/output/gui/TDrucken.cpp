/*
 * Runs the graphic print from the settings to the finished job. TDrucken1 collects the settings
 * and, while visible, lays a frame of four panels over the main window to show the area to be
 * printed; TDrucken2 is a modal progress window that runs the job handed to it. Steps that need a
 * printer build a new QPrinter from the current list entry, so no printer object is kept between
 * actions. OK checks the layout, asks for a file name if a PDF is wanted, runs the job and closes
 * the settings. Both windows are created on first use and kept until EntferneDruckfenster.
 */
#include "rahmex/output/gui/TDrucken.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <initializer_list>
#include <memory>
#include <optional>

#include "platform/core/Dialoge.h"
#include "platform/core/Druckdatei.h"
#include "platform/qt/QtDateiDialog.h"
#include "platform/qt/Zahlfelder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/gui/GrafikDrucken.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

// Page number offered when the print window is next shown. BtnOKClick sets it to the chosen number
// and then adds 1, so after page 3 the window suggests 4.
int NaechsteSeitenNr = 1;

namespace {

std::unique_ptr<TDrucken1> drucken1;
std::unique_ptr<TDrucken2> drucken2;
// Data of the list entry for PDF output. The leading control character keeps it apart from printer
// names, which the other entries carry as their data.
const QString PdfEintrag = QStringLiteral("\x01pdf");

// Makes the printer for the chosen list entry; pdf matters just for the PDF entry, which gets A4.
// The orientation is set in both cases, so it overrides the printer's own default.
std::unique_ptr<QPrinter> Drucker(const QComboBox& liste, const std::string& pdf, bool quer)
{
    std::unique_ptr<QPrinter> d;
    if (liste.currentData().toString() == PdfEintrag) {
        d = std::make_unique<QPrinter>(QPrinter::HighResolution);
        d->setOutputFormat(QPrinter::PdfFormat);
        d->setOutputFileName(Q(pdf));
        d->setPageSize(QPageSize(QPageSize::A4));
    } else {
        d = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(liste.currentData().toString()), QPrinter::HighResolution);
    }
    d->setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    return d;
}

} // namespace

TDrucken1::TDrucken1(TGraphEingabe& haupt) : QDialog(&haupt), haupt_(haupt)
{
    setObjectName("Drucken1");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* g = new QGridLayout(this);
    auto label = [&](QWidget* eltern, const char* name) {
        auto* l = new QLabel(eltern);
        l->setObjectName(name);
        return l;
    };
    label1_ = label(this, "Label1");
    g->addWidget(label1_, 0, 0, 1, 4);
    drucker_ = new QComboBox(this);
    drucker_->setObjectName("WahlDrucker");
    g->addWidget(drucker_, 1, 0, 1, 4);
    labArea_ = label(this, "LabArea");
    labResolution_ = label(this, "LabResolution");
    g->addWidget(labArea_, 2, 0, 1, 4);
    g->addWidget(labResolution_, 3, 0, 1, 4);
    // Qt makes radio buttons with the same parent exclusive, so each pair needs its own group box;
    // without it, choosing a position would clear the paper orientation.
    auto radio = [&](QWidget* eltern, const char* name) {
        auto* r = new QRadioButton(eltern);
        r->setObjectName(name);
        return r;
    };
    auto feld = [&](QWidget* eltern, const char* name, const char* text) {
        auto* e = new QLineEdit(text, eltern);
        e->setObjectName(name);
        platform::AlsZahlfeld(*e);
        return e;
    };
    // Paper orientation in two columns.
    papierGruppe_ = new QGroupBox(this);
    papierGruppe_->setObjectName("WahlPapierformat");
    auto* pg = new QHBoxLayout(papierGruppe_);
    hoch_ = radio(papierGruppe_, "Hochformat");
    quer_ = radio(papierGruppe_, "Querformat");
    pg->addWidget(hoch_);
    pg->addWidget(quer_);
    hoch_->setChecked(true);
    g->addWidget(papierGruppe_, 4, 0, 1, 4);
    // Size of the print area.
    groesseGruppe_ = new QGroupBox(this);
    groesseGruppe_->setObjectName("GroupBox1");
    auto* gg = new QGridLayout(groesseGruppe_);
    seiteRand_ = radio(groesseGruppe_, "SeiteRand");
    rand_ = feld(groesseGruppe_, "TextRand", "1,0");
    label2_ = label(groesseGruppe_, "Label2");
    seiteCM_ = radio(groesseGruppe_, "SeiteCM");
    label6_ = label(groesseGruppe_, "Label6");
    grX_ = feld(groesseGruppe_, "TextGrX", "15,0");
    label3_ = label(groesseGruppe_, "Label3");
    grY_ = feld(groesseGruppe_, "TextGrY", "10,0");
    label6_->setText("X =");
    label3_->setText("Y =");
    gg->addWidget(seiteRand_, 0, 0);
    gg->addWidget(rand_, 0, 1);
    gg->addWidget(label2_, 0, 2, 1, 2);
    gg->addWidget(seiteCM_, 1, 0);
    gg->addWidget(label6_, 2, 0, Qt::AlignRight);
    gg->addWidget(grX_, 2, 1);
    gg->addWidget(label3_, 2, 2, Qt::AlignRight);
    gg->addWidget(grY_, 2, 3);
    seiteRand_->setChecked(true);
    g->addWidget(groesseGruppe_, 5, 0, 1, 4);
    // Position of the print area.
    horGruppe_ = new QGroupBox(this);
    horGruppe_->setObjectName("DruckPosHor");
    auto* hg = new QGridLayout(horGruppe_);
    horMitte_ = radio(horGruppe_, "DruckPosHor0");
    horLinks_ = radio(horGruppe_, "DruckPosHor1");
    abstandX_ = feld(horGruppe_, "TextAbstandX", "2,5");
    hg->addWidget(horMitte_, 0, 0, 1, 2);
    hg->addWidget(horLinks_, 1, 0);
    hg->addWidget(abstandX_, 1, 1);
    horMitte_->setChecked(true);
    auto* verGruppe = new QGroupBox(this);
    verGruppe->setObjectName("DruckPosVer");
    auto* vg = new QGridLayout(verGruppe);
    verMitte_ = radio(verGruppe, "DruckPosVer0");
    verOben_ = radio(verGruppe, "DruckPosVer1");
    abstandY_ = feld(verGruppe, "TextAbstandY", "2,5");
    vg->addWidget(verMitte_, 0, 0, 1, 2);
    vg->addWidget(verOben_, 1, 0);
    vg->addWidget(abstandY_, 1, 1);
    verMitte_->setChecked(true);
    g->addWidget(horGruppe_, 6, 0, 1, 4);
    g->addWidget(verGruppe, 7, 0, 1, 4);
    // Page number and the font size, which the graphic print does not use.
    label4_ = label(this, "Label4");
    seite_ = new QSpinBox(this);
    seite_->setObjectName("Edit1");
    seite_->setRange(1, 10000);
    label7_ = label(this, "Label7");
    schrift_ = new QSpinBox(this);
    schrift_->setObjectName("Edit2");
    schrift_->setRange(4, 50);
    schrift_->setValue(8);
    g->addWidget(label4_, 8, 0);
    g->addWidget(seite_, 8, 1);
    g->addWidget(label7_, 8, 2);
    g->addWidget(schrift_, 8, 3);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BtnOK");
    ok->setDefault(true);
    auto* esc = new QPushButton(this);
    esc->setObjectName("BtnEsc");
    g->addWidget(ok, 9, 0, 1, 2);
    g->addWidget(esc, 9, 2, 1, 2);
    connect(ok, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(esc, &QPushButton::clicked, this, [this] { close(); });
    // Fitting to the page goes with no fixed offset, so both axes return to centred. setChecked
    // does not emit clicked, hence the direct call of Modus.
    connect(seiteRand_, &QRadioButton::clicked, this, [this] {
        horMitte_->setChecked(true);
        verMitte_->setChecked(true);
        Modus();
    });
    connect(seiteCM_, &QRadioButton::clicked, this, [this] { Modus(); });
    // The counterpart: an offset from the left or top edge goes with a size in cm, so the size
    // choice follows. Through these two handlers, fit to page and an offset are not active
    // together.
    for (QRadioButton* r : {horLinks_, verOben_})
        connect(r, &QRadioButton::clicked, this, [this] {
            seiteCM_->setChecked(true);
            Modus();
        });
    for (QRadioButton* r : {horMitte_, verMitte_})
        connect(r, &QRadioButton::clicked, this, [this] { Modus(); });
    for (QRadioButton* r : {hoch_, quer_})
        connect(r, &QRadioButton::clicked, this, [this] {
            DruckerWerte();
            Modus();
        });
    connect(drucker_, &QComboBox::currentIndexChanged, this, [this] { WahlDruckerChange(); });
    PdfDatei = QDir::home().filePath("Rahmex-Grafik.pdf").toStdString();
    PdfDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern, this);
    Modus();
    WechselSprache();
}

void TDrucken1::Modus()
{
    // Fields that do not apply are grey and disabled, their labels too.
    rand_->setEnabled(seiteRand_->isChecked());
    label2_->setEnabled(seiteRand_->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{grX_, grY_, label3_, label6_}) w->setEnabled(seiteCM_->isChecked());
    abstandX_->setEnabled(horLinks_->isChecked());
    abstandY_->setEnabled(verOben_->isChecked());
    schrift_->setEnabled(false);
    label7_->setEnabled(false);
    // The frame needs a printer from the list, which is filled when the window is shown.
    if (isVisible()) ZeigeDruckbereich();
}

void TDrucken1::WahlDruckerChange()
{
    if (drucker_->count() == 0) return;
    if (drucker_->currentData().toString() != PdfEintrag) {
        // The chosen printer's own orientation.
        const QPrinter p(QPrinterInfo::printerInfo(drucker_->currentData().toString()), QPrinter::HighResolution);
        (p.pageLayout().orientation() == QPageLayout::Landscape ? quer_ : hoch_)->setChecked(true);
    }
    DruckerWerte();
}

// Shows printable size and resolution for the current printer and orientation. Does nothing before
// the list is filled, as in the call from the constructor through WechselSprache.
void TDrucken1::DruckerWerte()
{
    if (drucker_->count() == 0) return;
    auto d = Drucker(*drucker_, PdfDatei, quer_->isChecked());
    const DruckerGeometrie g = GeometrieVon(*d);
    labArea_->setText(Q(DruckbereichText(g.breiteCm, g.hoeheCm)));
    labResolution_->setText(Q(AufloesungText(d->resolution(), d->resolution())));
}

void TDrucken1::WechselSprache()
{
    platform::ZahlfelderInSprache(*this, SpracheEnglisch);
    setWindowTitle(Q(SprachText("Grafik drucken", "Print Graphic")));
    label1_->setText(Q(SprachText("Das System wird mit folgenden Einstellungen gedruckt", "The system is printed at")));
    label4_->setText(Q(SprachText("Seiten-Nr.", "Page-No.")));
    label7_->setText(Q(SprachText("Schriftgröße", "Font size")));
    groesseGruppe_->setTitle(Q(SprachText(" Größe der Ausgabe [cm] ", " Size [cm] ")));
    label2_->setText(Q(SprachText("cm Rand", "cm margin")));
    papierGruppe_->setTitle(Q(SprachText(" Papierformat ", " Layout ")));
    horGruppe_->setTitle(Q(SprachText(" Druckposition [cm] ", " Position [cm] ")));
    hoch_->setText(Q(SprachText("Hochformat", "Portrait")));
    quer_->setText(Q(SprachText("Querformat", "Landscape")));
    seiteRand_->setText(Q(SprachText("an Seite anpassen mit", "Fit to page with")));
    seiteCM_->setText(Q(SprachText("Größe in cm", "Size [cm]")));
    horMitte_->setText(Q(SprachText("rechts/links zentrieren", "center (left/right)")));
    horLinks_->setText(Q(SprachText("von links", "from left")));
    verMitte_->setText(Q(SprachText("oben/unten zentrieren", "center (top/bottom)")));
    verOben_->setText(Q(SprachText("von oben", "from top")));
    // Found by object name, since the button is not kept as a member; the name must match the one
    // given in the constructor, because the result is used without a null test.
    findChild<QPushButton*>("BtnEsc")->setText(Q(SprachText("Abbrechen", "Cancel")));
    DruckerWerte();
}

// Takes the entries as they are typed; the numbers remain text and are judged by
// PruefeDrucklayout, which gives a layout or, failing that, a message.
GrafikDruckEinstellungen TDrucken1::Einstellungen() const
{
    GrafikDruckEinstellungen e;
    e.anSeite = seiteRand_->isChecked();
    e.rand = rand_->text().toStdString();
    e.grX = grX_->text().toStdString();
    e.grY = grY_->text().toStdString();
    e.vonLinks = horLinks_->isChecked();
    e.vonOben = verOben_->isChecked();
    e.abstandX = abstandX_->text().toStdString();
    e.abstandY = abstandY_->text().toStdString();
    e.seitenNr = seite_->value();
    return e;
}

// Refills the printer list at each showing, so printers added meanwhile appear. The PDF entry is
// always appended, which means that the list has an entry even without a printer.
void TDrucken1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    {
        // Without the block, the first addItem would call WahlDruckerChange on a half-filled list.
        // It also keeps the orientation chosen earlier, as the printer's own is not read here.
        const QSignalBlocker sperre(drucker_);
        drucker_->clear();
        for (const QPrinterInfo& i : QPrinterInfo::availablePrinters()) drucker_->addItem(i.printerName(), i.printerName());
        drucker_->addItem(Q(SprachText("PDF-Datei", "PDF file")), PdfEintrag);
        // findData gives -1 when the default printer is not in the list; the first entry is taken
        // then.
        const int s = drucker_->findData(QPrinterInfo::defaultPrinterName());
        drucker_->setCurrentIndex(s >= 0 ? s : 0);
    }
    seite_->setValue(NaechsteSeitenNr);
    WechselSprache();
    // Replaces the label text that WechselSprache has just set, so it has to come after it.
    label1_->setText(Q(SprachText("Das System wird mit folgenden Einstellungen gedruckt", "The system will be printed at")));
    Modus();
    ZeigeDruckbereich();
}

void TDrucken1::closeEvent(QCloseEvent* e)
{
    for (QFrame* p : haupt_.PanelDrucken)
        if (p) p->hide();
    haupt_.NeuZeichnen();
    QDialog::closeEvent(e);
}

// Lays the four panels as a frame around the print area on the main window. With an invalid entry
// it returns silently and leaves the panels as they were, because it also runs on ordinary clicks
// in the settings; BtnOKClick shows the message.
void TDrucken1::ZeigeDruckbereich()
{
    auto d = Drucker(*drucker_, PdfDatei, quer_->isChecked());
    const DrucklayoutErgebnis r = PruefeDrucklayout(Einstellungen(), GeometrieVon(*d));
    if (!r.layout) return;
    haupt_.NeuZeichnen();
    const auto balken = Druckrahmenbalken(*r.layout, haupt_.PaintBreite(), haupt_.PaintHoehe(), AusschnittFest == 0);
    for (int i = 0; i < 4; ++i) {
        QFrame* p = haupt_.PanelDrucken[i];
        if (!p) continue;
        const Rechteck& b = balken[static_cast<std::size_t>(i)];
        // A bar of size 0 would be invisible, so 1 pixel is the least: 0 × 200 becomes 1 × 200.
        p->setFixedSize(std::max(1, b.breite), std::max(1, b.hoehe));
        p->move(b.links, b.oben);
        p->show();
    }
}

// Checks the entries before it asks for a file name. An invalid entry or a cancelled file dialog
// returns with the window still open and the page number unchanged.
void TDrucken1::BtnOKClick()
{
    auto d = Drucker(*drucker_, PdfDatei, quer_->isChecked());
    const GrafikDruckEinstellungen e = Einstellungen();
    const DrucklayoutErgebnis r = PruefeDrucklayout(e, GeometrieVon(*d));
    if (!r.layout) {
        platform::MessageDlg(r.meldung, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    // Printing to a file: the name is asked for, the file replaced only by a complete job.
    std::unique_ptr<platform::Druckdatei> datei;
    if (drucker_->currentData().toString() == PdfEintrag) {
        const std::optional<std::string> name = platform::FragePdfDatei(*PdfDialog, PdfDatei, SpracheEnglisch);
        if (!name) return;
        PdfDatei = *name;
        datei = std::make_unique<platform::Druckdatei>(PdfDatei);
        // Has to be set before the job starts painting, since QPainter::begin opens the output.
        d->setOutputFileName(Q(datei->Temporaer()));
    }
    NaechsteSeitenNr = seite_->value();
    const int PW = haupt_.PaintBreite(), PH = haupt_.PaintHoehe();
    // Starte returns after the progress window has closed, so the lambda may hold d, e, PW and PH
    // by reference.
    Drucken2().Starte(drucker_->currentText().toStdString(),
                      [&](const bool& abbruch) { return DruckeGrafik(*d, e, PW, PH, abbruch); });
    // A failed or aborted job skips this, and the temporary file does not replace the target.
    if (datei && Drucken2().Ergebnis) {
        d.reset();   // the printer has closed its file
        std::string fehler;
        if (!datei->Uebernimm(&fehler))
            platform::MessageDlg(SprachText("Die Datei " + PdfDatei + " konnte nicht geschrieben werden.",
                                            "The file " + PdfDatei + " could not be written.") + CRLF + fehler,
                                 platform::MsgTyp::Fehler, platform::Knopf::OK);
    }
    ++NaechsteSeitenNr;
    close();
}

TDrucken2::TDrucken2(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Drucken2");
    auto* l = new QGridLayout(this);
    auto* text = new QLabel(this);
    text->setObjectName("Label1");
    drucker_ = new QLabel(this);
    drucker_->setAlignment(Qt::AlignCenter);
    auto* abbrechen = new QPushButton(this);
    abbrechen->setObjectName("Abbrechen");
    l->addWidget(text, 0, 0);
    l->addWidget(drucker_, 1, 0);
    l->addWidget(abbrechen, 2, 0);
    // Sets the flag that the job gets by reference; the click itself does not close the window.
    connect(abbrechen, &QPushButton::clicked, this, [this] { Abbruch = true; });
    // The single shot fires inside the event loop of exec(), so the window can appear before the
    // job occupies the thread.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, [this] {
        Ergebnis = job_ ? job_(Abbruch) : false;
        // Follows a failed job too; success is told by Ergebnis, not by the dialog result.
        accept();
    });
    WechselSprache();
}

void TDrucken2::WechselSprache()
{
    setWindowTitle(Q(SprachText("Drucken", "Print")));
    findChild<QLabel*>("Label1")->setText(Q(SprachText("Sende Grafik an Drucker", "Send data to printer")));
    findChild<QPushButton*>("Abbrechen")->setText(Q(SprachText("Abbrechen", "Cancel")));
}

void TDrucken2::Starte(const std::string& drucker, std::function<bool(const bool&)> job)
{
    // The window is reused, so an abort or success of the previous job must be cleared.
    Abbruch = false;
    Ergebnis = false;
    job_ = std::move(job);
    drucker_->setText(Q(drucker));
    timer_->start();
    exec();
    // The job may refer to local variables of the caller, as the one from BtnOKClick does, and
    // must not be kept beyond this call.
    job_ = nullptr;
}

// haupt counts at the first call; later calls return the existing window whatever they pass.
TDrucken1& Drucken1(TGraphEingabe& haupt)
{
    if (!drucken1) drucken1 = std::make_unique<TDrucken1>(haupt);
    return *drucken1;
}

TDrucken2& Drucken2()
{
    if (!drucken2) drucken2 = std::make_unique<TDrucken2>();
    return *drucken2;
}

// Has to run before the main window is destroyed: drucken1 is its child, so Qt would delete it and
// the unique_ptr would delete it a second time.
void EntferneDruckfenster()
{
    drucken1.reset();
    drucken2.reset();
}

} // namespace rahmex
