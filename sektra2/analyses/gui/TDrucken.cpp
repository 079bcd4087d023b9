/*
 * Carries a print from its settings to the finished job. The print functions put the mode in the
 * settings dialog and the text or picture in shared globals, then show the dialog modally; this
 * order matters because showEvent reads the mode. OK checks the input, hides the dialog and hands
 * the job as a lambda to the second window, whose timer runs it inside that window's own modal
 * loop. The result travels back through Starte into Gedruckt. Both windows come from the form
 * register or from a pair kept here.
 */
#include "sektra2/analyses/gui/TDrucken.h"

#include "platform/core/Dialoge.h"
#include "platform/core/Druckdatei.h"
#include "platform/qt/QtDateiDialog.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Steuerelemente.h"
#include "platform/qt/QtSprache.h"
#include "platform/qt/Zahlfelder.h"
#include "sektra2/analyses/Seitenrahmen.h"
#include "sektra2/analyses/gui/Druckauftraege.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/engine/Gastsprache.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <initializer_list>

namespace sektra2 {

namespace {

// Item data that marks the PDF entry. The code compares this value and not the visible caption,
// which changes with the language; the leading control character keeps it apart from printer
// names.
const QString PdfEintrag = QStringLiteral("\x01pdf");
QString T(const char* de, const char* en) { return Q(SprachText(de, en)); }

std::string Heute() { return platform::DatumText(QDate::currentDate(), SpracheEnglisch); }

// The pair of the exports when the library's windows do not exist.
std::unique_ptr<TDrucken1> eigenes1;
std::unique_ptr<TDrucken2> eigenes2;

// The lines of the numeric-results window.
std::vector<std::string> Ergebniszeilen()
{
    // Splits at '\n' and drops one '\r' before it. Empty lines in between are kept, but a final
    // newline adds none: "a\r\n\r\nb\n" gives "a", "" and "b". Without the results window the list
    // is empty.
    std::vector<std::string> z;
    if (TNumErg* n = NumErg()) {
        const std::string t = n->Text();
        std::size_t a = 0;
        while (a < t.size()) {
            std::size_t e = t.find('\n', a);
            if (e == std::string::npos) e = t.size();
            std::string zeile = t.substr(a, e - a);
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            z.push_back(std::move(zeile));
            a = e + 1;
        }
    }
    return z;
}

} // namespace

TDrucken1::TDrucken1(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Drucken1");
    setProperty("Tag", 0);
    auto* g = new QGridLayout(this);
    Label1 = platform::NeuBenannt<QLabel>("Label1", this);
    WahlDrucker = platform::NeuBenannt<QComboBox>("WahlDrucker", this);
    Label5 = platform::NeuBenannt<QLabel>("Label5", this);
    LabArea = platform::NeuBenannt<QLabel>("LabArea", this);
    LabResolution = platform::NeuBenannt<QLabel>("LabResolution", this);
    g->addWidget(Label1, 0, 0, 1, 4);
    g->addWidget(WahlDrucker, 1, 0, 1, 3);
    g->addWidget(Label5, 1, 3);
    g->addWidget(LabArea, 2, 0, 1, 4);
    g->addWidget(LabResolution, 3, 0, 1, 4);
    WahlPapierformat = platform::NeuBenannt<QGroupBox>("WahlPapierformat", this);
    auto* pg = new QHBoxLayout(WahlPapierformat);
    Hochformat = platform::NeuBenannt<QRadioButton>("Hochformat", WahlPapierformat);
    Querformat = platform::NeuBenannt<QRadioButton>("Querformat", WahlPapierformat);
    pg->addWidget(Hochformat);
    pg->addWidget(Querformat);
    Hochformat->setChecked(true);
    g->addWidget(WahlPapierformat, 4, 0, 1, 4);
    GroupBox1 = platform::NeuBenannt<QGroupBox>("GroupBox1", this);
    auto* gg = new QGridLayout(GroupBox1);
    SeiteRand = platform::NeuBenannt<QRadioButton>("SeiteRand", GroupBox1);
    TextRand = platform::NeuesZahlfeld("TextRand", GroupBox1, "1,0");
    Label2 = platform::NeuBenannt<QLabel>("Label2", GroupBox1);
    SeiteCM = platform::NeuBenannt<QRadioButton>("SeiteCM", GroupBox1);
    Label6 = platform::NeuBenannt<QLabel>("Label6", GroupBox1);
    Label6->setText("X =");
    TextGrX = platform::NeuesZahlfeld("TextGrX", GroupBox1, "15,0");
    Label3 = platform::NeuBenannt<QLabel>("Label3", GroupBox1);
    Label3->setText("Y =");
    TextGrY = platform::NeuesZahlfeld("TextGrY", GroupBox1, "10,0");
    gg->addWidget(SeiteRand, 0, 0);
    gg->addWidget(TextRand, 0, 1);
    gg->addWidget(Label2, 0, 2, 1, 2);
    gg->addWidget(SeiteCM, 1, 0);
    gg->addWidget(Label6, 2, 0, Qt::AlignRight);
    gg->addWidget(TextGrX, 2, 1);
    gg->addWidget(Label3, 2, 2, Qt::AlignRight);
    gg->addWidget(TextGrY, 2, 3);
    SeiteRand->setChecked(true);
    g->addWidget(GroupBox1, 5, 0, 1, 4);
    DruckPosHor = platform::NeuBenannt<QGroupBox>("DruckPosHor", this);
    auto* hg = new QGridLayout(DruckPosHor);
    // Radio buttons exclude each other within one parent widget. The horizontal and vertical pairs
    // therefore need group boxes of their own, or choosing one would clear the other.
    HorMitte = platform::NeuBenannt<QRadioButton>("DruckPosHor0", DruckPosHor);
    HorLinks = platform::NeuBenannt<QRadioButton>("DruckPosHor1", DruckPosHor);
    TextAbstandX = platform::NeuesZahlfeld("TextAbstandX", DruckPosHor, "2,5");
    hg->addWidget(HorMitte, 0, 0, 1, 2);
    hg->addWidget(HorLinks, 1, 0);
    hg->addWidget(TextAbstandX, 1, 1);
    HorMitte->setChecked(true);
    DruckPosVer = platform::NeuBenannt<QGroupBox>("DruckPosVer", this);
    auto* vg = new QGridLayout(DruckPosVer);
    VerMitte = platform::NeuBenannt<QRadioButton>("DruckPosVer0", DruckPosVer);
    VerOben = platform::NeuBenannt<QRadioButton>("DruckPosVer1", DruckPosVer);
    TextAbstandY = platform::NeuesZahlfeld("TextAbstandY", DruckPosVer, "2,5");
    vg->addWidget(VerMitte, 0, 0, 1, 2);
    vg->addWidget(VerOben, 1, 0);
    vg->addWidget(TextAbstandY, 1, 1);
    VerMitte->setChecked(true);
    g->addWidget(DruckPosHor, 6, 0, 1, 4);
    g->addWidget(DruckPosVer, 7, 0, 1, 4);
    Label4 = platform::NeuBenannt<QLabel>("Label4", this);
    UpDown1 = platform::NeuBenannt<QSpinBox>("Edit1", this);
    UpDown1->setRange(1, 10000);
    UpDown1->setValue(1);
    Label7 = platform::NeuBenannt<QLabel>("Label7", this);
    UpDown2 = platform::NeuBenannt<QSpinBox>("Edit2", this);
    UpDown2->setRange(4, 50);
    UpDown2->setValue(7);
    g->addWidget(Label4, 8, 0);
    g->addWidget(UpDown1, 8, 1);
    g->addWidget(Label7, 8, 2);
    g->addWidget(UpDown2, 8, 3);
    CheckNumErg = platform::NeuBenannt<QCheckBox>("CheckNumErg", this);
    CheckNumErg->setVisible(false);
    g->addWidget(CheckNumErg, 9, 0, 1, 4);
    BtnOK = platform::NeuBenannt<QPushButton>("BtnOK", this);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = platform::NeuBenannt<QPushButton>("BtnEsc", this);
    g->addWidget(BtnOK, 10, 0, 1, 2);
    g->addWidget(BtnEsc, 10, 2, 1, 2);
    // Matches the start choice, fit to page and centred: a fixed size and offsets have no use
    // there. SeiteRandClick produces the same state later.
    for (QLineEdit* e : {TextGrX, TextGrY, TextAbstandX, TextAbstandY}) e->setEnabled(false);
    for (QLabel* l : {Label3, Label6}) l->setEnabled(false);
    connect(BtnOK, &QPushButton::clicked, this, &TDrucken1::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, [this] { hide(); });
    // The radio buttons are wired to clicked, which setChecked does not emit. Code that switches a
    // button must therefore update the dependent fields itself, as PositionClick does.
    connect(SeiteRand, &QRadioButton::clicked, this, &TDrucken1::SeiteRandClick);
    connect(SeiteCM, &QRadioButton::clicked, this, &TDrucken1::SeiteCMClick);
    for (QRadioButton* r : {HorMitte, HorLinks, VerMitte, VerOben}) connect(r, &QRadioButton::clicked, this, &TDrucken1::PositionClick);
    for (QRadioButton* r : {Hochformat, Querformat}) connect(r, &QRadioButton::clicked, this, &TDrucken1::DruckerWerteZeigen);
    // A real printer brings its own default orientation, while the PDF entry keeps the one already
    // chosen. The values are refreshed by hand afterwards because setChecked does not emit
    // clicked.
    connect(WahlDrucker, &QComboBox::currentIndexChanged, this, [this] {
        if (WahlDrucker->currentData().toString() != PdfEintrag && WahlDrucker->count() > 0) {
            const QPrinter p(QPrinterInfo::printerInfo(WahlDrucker->currentData().toString()), QPrinter::HighResolution);
            (p.pageLayout().orientation() == QPageLayout::Landscape ? Querformat : Hochformat)->setChecked(true);
        }
        DruckerWerteZeigen();
    });
    PdfDatei = QDir::home().filePath("Sektra2.pdf").toStdString();
    PdfDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern, this);
    // German captions until a language switch.
    const bool englisch = SpracheEnglisch;
    // T() reads this global flag, so it is switched for the one call and then put back; otherwise
    // building the dialog would change the language of the whole library.
    SpracheEnglisch = false;
    WechselSprache();
    SpracheEnglisch = englisch;
    platform::ZentriereFenster(*this);
}

int TDrucken1::Modus() const { return property("Tag").toInt(); }
void TDrucken1::SetzeModus(int modus) { setProperty("Tag", modus); }

void TDrucken1::WechselSprache()
{
    platform::ZahlfelderInSprache(*this, SpracheEnglisch);
    setWindowTitle(T("Grafik drucken", "Print Graphic"));
    Label1->setText(T("Das System wird mit folgenden Einstellungen auf", "The graphic is printed with following settings"));
    Label5->setText(T("gedruckt.", ""));
    Label4->setText(T("Seiten-Nr.", "Page-No."));
    Label7->setText(T("Schriftgröße", "Font size"));
    BtnEsc->setText(T("Abbrechen", "Cancel"));
    GroupBox1->setTitle(T("Größe der Ausgabe [cm] ", "Size in [cm]"));
    Label2->setText(T("cm Rand", "cm border"));
    SeiteRand->setText(T("an Seite anpassen mit", "fit to page"));
    SeiteCM->setText(T("Größe in cm", "Size in cm"));
    WahlPapierformat->setTitle(T(" Papierformat ", " Paper Size "));
    Hochformat->setText(T("Hochformat", "Portrait"));
    Querformat->setText(T("Querformat", "Landscape"));
    DruckPosHor->setTitle(T(" Druckposition [cm] ", " Print position [cm] "));
    HorMitte->setText(T("rechts/links zentrieren", "center horizontal"));
    HorLinks->setText(T("von links", "from left"));
    VerMitte->setText(T("oben/unten zentrieren", "center vertical"));
    VerOben->setText(T("von oben", "from top"));
    CheckNumErg->setText(T("Numerische Ergebnisse mit ausgeben", "Print numerical results"));
}

// Runs at each showing, so the printer list, the proposed PDF name and the captions follow the
// current system, file and mode.
void TDrucken1::showEvent(QShowEvent* e)
{
    {
        // Clearing and filling the box would emit currentIndexChanged, whose handler replaces the
        // chosen orientation with the printer's default. With signals blocked the orientation
        // survives from one showing to the next, and DruckerWerteZeigen is called once afterwards.
        const QSignalBlocker sperre(WahlDrucker);
        WahlDrucker->clear();
        for (const QPrinterInfo& i : QPrinterInfo::availablePrinters()) WahlDrucker->addItem(i.printerName(), i.printerName());
        WahlDrucker->addItem(T("PDF-Datei", "PDF file"), PdfEintrag);
        // If the default printer is not in the list, the first entry is taken. With no printers
        // installed that is the PDF entry, so the box never stays without a choice.
        const int s = WahlDrucker->findData(QPrinterInfo::defaultPrinterName());
        WahlDrucker->setCurrentIndex(s >= 0 ? s : 0);
    }
    DruckerWerteZeigen();
    // A PDF file is proposed under the name of the printed file (a picture's caller names it; a
    // file not named yet: "noname"), in the folder of the last one.
    const QFileInfo letzte(Q(PdfDatei));
    // The picture's own name counts in picture mode alone, and just when the caller gave one.
    const std::string& quelle =
        Modus() == DruckModus::MetaFile && DruckMetaFileDatei ? *DruckMetaFileDatei : QuerschnittDateiName;
    // Only the last suffix is cut: with "/data/beam.v2.dat" as the source and "/out/old.pdf" as
    // the last file, the proposal becomes "/out/beam.v2.pdf".
    QString stamm = QFileInfo(Q(quelle)).completeBaseName();
    if (stamm.isEmpty()) stamm = "noname";
    PdfDatei = letzte.dir().filePath(stamm + ".pdf").toStdString();
    // 4 is the text mode. The font size applies to text jobs alone, so its controls are disabled
    // for the others.
    const bool text = Modus() == 4;
    if (text) {
        setWindowTitle(T("Text drucken", "Print text"));
        Label1->setText(T("Der Text wird mit folgenden Einstellungen gedruckt auf", "The text is printed with following settings"));
    } else {
        setWindowTitle(T("Grafik drucken", "Print graphic"));
        Label1->setText(T("Das System wird mit folgenden Einstellungen gedruckt auf", "The graphic is printed with following settings"));
    }
    Label7->setEnabled(text);
    UpDown2->setEnabled(text);
    QDialog::showEvent(e);
    platform::HalteImBereich(*this);
}

// Builds a new printer at each call from the current widgets, and the caller owns it. Later
// changes in the dialog do not reach a printer already made. An empty box, as before the first
// showing, counts as the PDF choice.
std::unique_ptr<QPrinter> TDrucken1::Drucker() const
{
    std::unique_ptr<QPrinter> d;
    if (WahlDrucker->count() == 0 || WahlDrucker->currentData().toString() == PdfEintrag) {
        d = std::make_unique<QPrinter>(QPrinter::HighResolution);
        d->setOutputFormat(QPrinter::PdfFormat);
        d->setOutputFileName(Q(PdfDatei));
        // A PDF has no device to supply a paper size, so A4 is set here; a real printer keeps the
        // size from its own settings.
        d->setPageSize(QPageSize(QPageSize::A4));
    } else {
        d = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(WahlDrucker->currentData().toString()),
                                       QPrinter::HighResolution);
    }
    d->setPageOrientation(Querformat->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    return d;
}

// Creates a temporary printer just to read its printable area and resolution, so the figures shown
// follow the same rules for printer and orientation as the job itself.
void TDrucken1::DruckerWerteZeigen()
{
    auto d = Drucker();
    const DruckerWerte w = WerteVon(*d);
    // Strips the padding blanks in front of the number so that it fits into the sentence; a text
    // of blanks alone becomes empty instead of making substr throw.
    auto f = [](double x) {
        std::string s = ZahlZuTextSprache(1, 1, x);
        const auto a = s.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : s.substr(a);
    };
    LabArea->setText(Q(SprachText("Bedruckbarer Bereich: ", "Area for printing: ") + f(w.BreiteCm) + " x " + f(w.HoeheCm) + " cm"));
    // QPrinter has one resolution for both directions, hence the same number twice.
    LabResolution->setText(Q(SprachText("Auflösung: ", "Resolution: ") + std::to_string(d->resolution()) + " x " +
                             std::to_string(d->resolution()) + " dpi"));
}

// Fitting to the page leaves no room for a chosen offset, so both positions go back to centred.
// Because setChecked does not run PositionClick, the offset fields are disabled here directly.
void TDrucken1::SeiteRandClick()
{
    for (QWidget* w : std::initializer_list<QWidget*>{TextGrX, TextGrY, Label3, Label6}) w->setEnabled(false);
    TextRand->setEnabled(true);
    Label2->setEnabled(true);
    HorMitte->setChecked(true);
    VerMitte->setChecked(true);
    TextAbstandX->setEnabled(false);
    TextAbstandY->setEnabled(false);
}

// Swaps the margin field for the size fields. The offset fields stay as they are, since they
// depend on the position buttons and PositionClick looks after them.
void TDrucken1::SeiteCMClick()
{
    TextRand->setEnabled(false);
    Label2->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{TextGrX, TextGrY, Label3, Label6}) w->setEnabled(true);
}

// An offset needs a fixed size, so choosing "von links" or "von oben" also selects the size in cm.
// Going back to centred does not undo that: the size choice stays until the user changes it.
void TDrucken1::PositionClick()
{
    TextAbstandX->setEnabled(HorLinks->isChecked());
    TextAbstandY->setEnabled(VerOben->isChecked());
    if (HorLinks->isChecked() || VerOben->isChecked()) {
        SeiteCM->setChecked(true);
        SeiteCMClick();
    }
}

// Gathers the raw field texts without converting them; PruefeDruckEingaben gets them as typed.
// Values of disabled fields go along too, so the flags must decide what counts: position 0 is
// centred, 1 is measured from the left or top edge.
DruckEingaben TDrucken1::Eingaben() const
{
    DruckEingaben e;
    e.SeiteRand = SeiteRand->isChecked();
    e.Rand = TextRand->text().toStdString();
    e.GrX = TextGrX->text().toStdString();
    e.GrY = TextGrY->text().toStdString();
    e.PosHor = HorLinks->isChecked() ? 1 : 0;
    e.PosVer = VerOben->isChecked() ? 1 : 0;
    e.AbstandX = TextAbstandX->text().toStdString();
    e.AbstandY = TextAbstandY->text().toStdString();
    e.Seitennummer = UpDown1->value();
    return e;
}

// The check needs the page measures, so it builds a printer for the current choice. A rejected
// input is reported here, and the caller just has to stop on an empty result.
std::optional<DruckLayout> TDrucken1::PruefeEingaben()
{
    auto d = Drucker();
    const DruckPruefung p = PruefeDruckEingaben(Eingaben(), WerteVon(*d));
    if (!p.Layout) platform::MessageDlg(p.Meldung, platform::MsgTyp::Fehler, platform::Knopf::OK);
    return p.Layout;
}

// The steps run from cheap to final: number fields, layout, file name, then the job. Each return
// before hide() leaves the dialog open with its input intact, so the user can correct it.
void TDrucken1::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    Gedruckt = false;
    const std::optional<DruckLayout> layout = PruefeEingaben();
    if (!layout) return;
    const bool inDatei = WahlDrucker->count() == 0 || WahlDrucker->currentData().toString() == PdfEintrag;
    if (inDatei) {
        const std::optional<std::string> datei = platform::FragePdfDatei(*PdfDialog, PdfDatei, SpracheEnglisch);
        if (!datei) return;   // no file chosen: the dialog stays open
        PdfDatei = *datei;
    }
    // hide() ends the dialog's modal loop, but an exec() waiting on it returns only after this
    // slot does. The globals with the text or picture therefore stay set while the job runs below.
    hide();
    if (!Drucken2) return;
    // Shared because the job lambda is stored in a std::function, which demands a copyable
    // callable; a unique_ptr capture would not compile.
    std::shared_ptr<QPrinter> drucker = Drucker();
    // A file is written beside and replaces the old one only when complete.
    std::shared_ptr<platform::Druckdatei> datei = inDatei ? std::make_shared<platform::Druckdatei>(PdfDatei) : nullptr;
    if (datei) drucker->setOutputFileName(Q(datei->Temporaer()));
    // The widget values are copied before the job starts, so the lambda never reads the hidden
    // dialog. DruckText, DruckTitel and DruckMetaFile are globals, which [=] does not copy: they
    // are read when the job runs.
    const int modus = Modus();
    // The tick can remain from an earlier print while the box is hidden, so it counts only if a
    // result exists now.
    const bool mitErgebnis = CheckNumErg->isChecked() && ErgebnisVorhanden;
    const int schrift = UpDown2->value();
    const DruckLayout l = *layout;
    const std::optional<std::string> bildDatei = DruckMetaFileDatei;
    // abbruch refers to the window's DruckAbbruch member and not to a copy, so a press on its
    // cancel button changes the value the running job sees.
    Gedruckt = Drucken2->Starte(WahlDrucker->currentText().toStdString(), [=](const bool& abbruch) {
        const std::string datum = Heute();
        switch (modus) {
        case DruckModus::Querschnitt: {
            // The lines are held in a local so that the pointer passed below stays valid until the
            // print call returns.
            const std::vector<std::string> zeilen = mitErgebnis ? Ergebniszeilen() : std::vector<std::string>{};
            return DruckeGrafikJob(*drucker, l, mitErgebnis ? &zeilen : nullptr, datum, abbruch);
        }
        case DruckModus::MetaFile:
            // Without a picture the job counts as failed. The cancel flag is not passed on here,
            // unlike in the other two modes.
            return DruckMetaFile && DruckeMetaFileJob(*drucker, l, *DruckMetaFile, datum, bildDatei);
        case DruckModus::Text: return DruckeTextJob(*drucker, l, DruckText, DruckTitel, schrift, datum, abbruch);
        default: return false;
        }
    });
    // The takeover is tried just after a successful job. A failed or cancelled one leaves PdfDatei
    // unreplaced, and a failed takeover turns Gedruckt back to false, so true means that the file
    // is in place.
    if (datei && Gedruckt) {
        std::string fehler;
        Gedruckt = datei->Uebernimm(&fehler);
        if (!Gedruckt)
            platform::MessageDlg(SprachText("Die Datei " + PdfDatei + " konnte nicht geschrieben werden.", "The file " + PdfDatei + " could not be written.") +
                                     "\r\n" + fehler,
                                 platform::MsgTyp::Fehler, platform::Knopf::OK);
    }
}

TDrucken2::TDrucken2(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Drucken2");
    auto* l = new QGridLayout(this);
    Label1 = platform::NeuBenannt<QLabel>("Label1", this);
    LabelDrucker = platform::NeuBenannt<QLabel>("LabelDrucker", this);
    LabelDrucker->setAlignment(Qt::AlignCenter);
    Abbrechen = platform::NeuBenannt<QPushButton>("Abbrechen", this);
    l->addWidget(Label1, 0, 0);
    l->addWidget(LabelDrucker, 1, 0);
    l->addWidget(Abbrechen, 2, 0);
    // Sets the flag and nothing more. The window closes when the job returns and the timer handler
    // calls accept().
    connect(Abbrechen, &QPushButton::clicked, this, [this] { DruckAbbruch = true; });
    TimerDruck = new QTimer(this);
    TimerDruck->setObjectName("TimerDruck");
    TimerDruck->setSingleShot(true);
    TimerDruck->setInterval(10);
    // Runs the job inside exec() of Starte, so the window is already up; accept() then ends that
    // loop. Without a job the result is false.
    connect(TimerDruck, &QTimer::timeout, this, [this] {
        ergebnis_ = job_ ? job_(DruckAbbruch) : false;
        accept();
    });
    const bool englisch = SpracheEnglisch;
    SpracheEnglisch = false;
    WechselSprache();
    SpracheEnglisch = englisch;
    platform::ZentriereFenster(*this);
}

void TDrucken2::WechselSprache()
{
    setWindowTitle(T("Drucken", "Print"));
    Label1->setText(T("Sende Graphik an Drucker", "Send graphic to printer"));
    Abbrechen->setText(T("Abbrechen", "Cancel"));
}

// Blocks until the window closes. The flag and the result are reset first, or a cancelled earlier
// print would stop this one at once. The timer may start before exec() because it can fire only
// once an event loop runs.
bool TDrucken2::Starte(const std::string& drucker, std::function<bool(const bool&)> job)
{
    DruckAbbruch = false;
    ergebnis_ = false;
    job_ = std::move(job);
    LabelDrucker->setText(Q(drucker));
    TimerDruck->start();
    exec();
    // Drops what the job captured, its share of the printer included, instead of keeping it until
    // the next print.
    job_ = nullptr;
    return ergebnis_;
}

// Looks up the register at each call and renews the pairing, since its windows can come and go. If
// the register has no job window, Drucken2 is null and OK prints nothing. Without a registered
// settings dialog the code falls through to its own pair.
TDrucken1* Drucken1()
{
    if (FensterErzeugt) {
        const platform::Formular* f = Formulare().Suche("TDrucken1");
        auto* d = f ? qobject_cast<TDrucken1*>(f->Fenster()) : nullptr;
        if (d) {
            const platform::Formular* f2 = Formulare().Suche("TDrucken2");
            d->Drucken2 = f2 ? qobject_cast<TDrucken2*>(f2->Fenster()) : nullptr;
            return d;
        }
    }
    if (!eigenes1) {
        eigenes1 = std::make_unique<TDrucken1>();
        eigenes2 = std::make_unique<TDrucken2>();
        eigenes1->Drucken2 = eigenes2.get();
        // The pair sits in globals, which would be destroyed only after the application object;
        // widgets must go before it, so they are freed when it is about to quit.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { GibDruckpaarFrei(); });
    }
    return eigenes1.get();
}

void GibDruckpaarFrei()
{
    // The settings dialog goes first because it holds a plain pointer to the job window.
    eigenes1.reset();
    eigenes2.reset();
}

namespace {

void ZeigeModal(TDrucken1& d)
{
    if (FensterErzeugt) {
        // The register shows the dialog only if its form really holds this very object; a dialog
        // of the own pair goes on to exec() below.
        if (platform::Formular* f = Formulare().Suche("TDrucken1"); f && f->Fenster() == &d) {
            f->ZeigeModal();
            return;
        }
    }
    // The pair of its own is built in German and in no language switch: it takes the language
    // now, the host's where a host runs the library (the library's messages too).
    if (Gastsprache().Englisch) SpracheEnglisch = Gastsprache().Englisch();
    d.WechselSprache();
    if (d.Drucken2) d.Drucken2->WechselSprache();
    d.exec();
}

} // namespace

// Offers the results box only for this job. It is hidden again afterwards because text and picture
// prints can use the same dialog object.
void DruckeQuerschnitt()
{
    TDrucken1* d = Drucken1();
    d->SetzeModus(DruckModus::Querschnitt);
    d->CheckNumErg->setVisible(ErgebnisVorhanden);
    ZeigeModal(*d);
    d->CheckNumErg->setVisible(false);
}

} // namespace sektra2

std::int32_t DruckeText(const char* text, const char* titel)
{
    using namespace sektra2;
    // Null counts as an empty text or title. Both must be in place before the dialog is shown,
    // since its OK button starts the job while ZeigeModal is still running.
    DruckText = text ? text : "";
    DruckTitel = titel ? titel : "";
    TDrucken1* d = Drucken1();
    d->SetzeModus(DruckModus::Text);
    ZeigeModal(*d);
    return 0;
}

std::int32_t DruckeMetaFile(const platform::Picture* bild) { return DruckeMetaFileFuer(bild, nullptr); }

std::int32_t DruckeMetaFileFuer(const platform::Picture* bild, const char* datei)
{
    using namespace sektra2;
    // Only the pointer is kept, so the caller's picture must live until this function returns. It
    // is cleared after the dialog, which leaves no pointer to a picture the caller may then
    // delete.
    DruckMetaFile = bild;
    if (datei) DruckMetaFileDatei = datei;
    else DruckMetaFileDatei.reset();
    TDrucken1* d = Drucken1();
    d->SetzeModus(DruckModus::MetaFile);
    ZeigeModal(*d);
    DruckMetaFile = nullptr;
    DruckMetaFileDatei.reset();
    return 2;
}
