#include "rahmex/output/gui/TDrucken.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <memory>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/gui/GrafikDrucken.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex {

int NaechsteSeitenNr = 1;

namespace {

std::unique_ptr<TDrucken1> drucken1;
std::unique_ptr<TDrucken2> drucken2;
const QString PdfEintrag = QStringLiteral("\x01pdf");
QString Q(const std::string& s) { return QString::fromStdString(s); }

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
    label1_ = new QLabel(this);
    g->addWidget(label1_, 0, 0, 1, 4);
    drucker_ = new QComboBox(this);
    drucker_->setObjectName("WahlDrucker");
    g->addWidget(drucker_, 1, 0, 1, 4);
    auto radio = [&](const char* name, int zeile, int spalte) {
        auto* r = new QRadioButton(this);
        r->setObjectName(name);
        g->addWidget(r, zeile, spalte, 1, 2);
        return r;
    };
    auto feld = [&](const char* name, const char* text, int zeile, int spalte) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(name);
        g->addWidget(e, zeile, spalte);
        return e;
    };
    hoch_ = radio("Hochformat", 2, 0);
    quer_ = radio("Querformat", 2, 2);
    auto* papier = new QButtonGroup(this);
    papier->addButton(hoch_);
    papier->addButton(quer_);
    hoch_->setChecked(true);
    seiteRand_ = radio("SeiteRand", 3, 0);
    rand_ = feld("TextRand", "1,0", 3, 2);
    seiteCM_ = radio("SeiteCM", 4, 0);
    grX_ = feld("TextGrX", "15,0", 4, 2);
    grY_ = feld("TextGrY", "10,0", 4, 3);
    auto* groesse = new QButtonGroup(this);
    groesse->addButton(seiteRand_);
    groesse->addButton(seiteCM_);
    seiteRand_->setChecked(true);
    horMitte_ = radio("DruckPosHor0", 5, 0);
    horLinks_ = radio("DruckPosHor1", 6, 0);
    abstandX_ = feld("TextAbstandX", "2,5", 6, 2);
    auto* hor = new QButtonGroup(this);
    hor->addButton(horMitte_);
    hor->addButton(horLinks_);
    horMitte_->setChecked(true);
    verMitte_ = radio("DruckPosVer0", 7, 0);
    verOben_ = radio("DruckPosVer1", 8, 0);
    abstandY_ = feld("TextAbstandY", "2,5", 8, 2);
    auto* ver = new QButtonGroup(this);
    ver->addButton(verMitte_);
    ver->addButton(verOben_);
    verMitte_->setChecked(true);
    seite_ = new QSpinBox(this);
    seite_->setObjectName("Edit1");
    seite_->setRange(1, 10000);
    g->addWidget(seite_, 9, 2);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BtnOK");
    ok->setDefault(true);
    auto* esc = new QPushButton(this);
    esc->setObjectName("BtnEsc");
    g->addWidget(ok, 10, 0, 1, 2);
    g->addWidget(esc, 10, 2, 1, 2);
    connect(ok, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(esc, &QPushButton::clicked, this, [this] { close(); });
    connect(seiteRand_, &QRadioButton::clicked, this, [this] {
        horMitte_->setChecked(true);
        verMitte_->setChecked(true);
        Modus();
    });
    connect(seiteCM_, &QRadioButton::clicked, this, [this] { Modus(); });
    for (QRadioButton* r : {horLinks_, verOben_})
        connect(r, &QRadioButton::clicked, this, [this] {
            seiteCM_->setChecked(true);
            Modus();
        });
    for (QRadioButton* r : {horMitte_, verMitte_, hoch_, quer_})
        connect(r, &QRadioButton::clicked, this, [this] { Modus(); });
    PdfDatei = QDir::home().filePath("Rahmex-Grafik.pdf").toStdString();
    Modus();
    WechselSprache();
}

void TDrucken1::Modus()
{
    rand_->setEnabled(seiteRand_->isChecked());
    grX_->setEnabled(seiteCM_->isChecked());
    grY_->setEnabled(seiteCM_->isChecked());
    abstandX_->setEnabled(horLinks_->isChecked());
    abstandY_->setEnabled(verOben_->isChecked());
    if (isVisible()) ZeigeDruckbereich();
}

void TDrucken1::WechselSprache()
{
    setWindowTitle(Q(SprachText("Grafik drucken", "Print Graphic")));
    label1_->setText(Q(SprachText("Das System wird mit folgenden Einstellungen gedruckt", "The system is printed at")));
    hoch_->setText(Q(SprachText("Hochformat", "Portrait")));
    quer_->setText(Q(SprachText("Querformat", "Landscape")));
    seiteRand_->setText(Q(SprachText("an Seite anpassen mit", "Fit to page with")));
    seiteCM_->setText(Q(SprachText("Größe in cm", "Size [cm]")));
    horMitte_->setText(Q(SprachText("rechts/links zentrieren", "center (left/right)")));
    horLinks_->setText(Q(SprachText("von links", "from left")));
    verMitte_->setText(Q(SprachText("oben/unten zentrieren", "center (top/bottom)")));
    verOben_->setText(Q(SprachText("von oben", "from top")));
    findChild<QPushButton*>("BtnEsc")->setText(Q(SprachText("Abbrechen", "Cancel")));
}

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

void TDrucken1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    drucker_->clear();
    for (const QPrinterInfo& i : QPrinterInfo::availablePrinters()) drucker_->addItem(i.printerName(), i.printerName());
    drucker_->addItem(Q(SprachText("PDF-Datei", "PDF file")), PdfEintrag);
    const int s = drucker_->findData(QPrinterInfo::defaultPrinterName());
    drucker_->setCurrentIndex(s >= 0 ? s : 0);
    seite_->setValue(NaechsteSeitenNr);
    WechselSprache();
    ZeigeDruckbereich();
}

void TDrucken1::closeEvent(QCloseEvent* e)
{
    for (QFrame* p : haupt_.PanelDrucken)
        if (p) p->hide();
    haupt_.NeuZeichnen();
    QDialog::closeEvent(e);
}

void TDrucken1::ZeigeDruckbereich()
{
    auto d = Drucker(*drucker_, PdfDatei, quer_->isChecked());
    const DrucklayoutErgebnis r = PruefeDrucklayout(Einstellungen(), GeometrieVon(*d));
    if (!r.layout) return;
    haupt_.NeuZeichnen();
    const auto balken = Druckrahmenbalken(*r.layout, haupt_.PaintBreite(), haupt_.PaintHoehe());
    for (int i = 0; i < 4; ++i) {
        QFrame* p = haupt_.PanelDrucken[i];
        if (!p) continue;
        const Rechteck& b = balken[static_cast<std::size_t>(i)];
        p->setFixedSize(std::max(1, b.breite), std::max(1, b.hoehe));
        p->move(b.links, b.oben);
        p->show();
    }
}

void TDrucken1::BtnOKClick()
{
    auto d = Drucker(*drucker_, PdfDatei, quer_->isChecked());
    const GrafikDruckEinstellungen e = Einstellungen();
    const DrucklayoutErgebnis r = PruefeDrucklayout(e, GeometrieVon(*d));
    if (!r.layout) {
        platform::MessageDlg(r.meldung, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    NaechsteSeitenNr = seite_->value();
    const int PW = haupt_.PaintBreite(), PH = haupt_.PaintHoehe();
    Drucken2().Starte(drucker_->currentText().toStdString(),
                      [&](const bool& abbruch) { return DruckeGrafik(*d, e, PW, PH, abbruch); });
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
    connect(abbrechen, &QPushButton::clicked, this, [this] { Abbruch = true; });
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, [this] {
        Ergebnis = job_ ? job_(Abbruch) : false;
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
    Abbruch = false;
    Ergebnis = false;
    job_ = std::move(job);
    drucker_->setText(Q(drucker));
    timer_->start();
    exec();
    job_ = nullptr;
}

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

void EntferneDruckfenster()
{
    drucken1.reset();
    drucken2.reset();
}

} // namespace rahmex
