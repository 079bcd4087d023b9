#include "tavolo/gui/TPVWDruckFrm.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/qt/QtCanvas.h"
#include "tavolo/gui/BildAbspielen.h"

namespace tavolo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Index of the PDF entry's data in the printer list.
const QString PdfEintrag = QStringLiteral("\x01pdf");

} // namespace

bool DruckeSeitenAuf(QPrinter& drucker, const std::vector<const platform::Picture*>& seiten,
                     const std::vector<int>& auswahl)
{
    QPainter p;
    if (!p.begin(&drucker)) return false;
    const QRect ziel = drucker.pageLayout().paintRectPixels(drucker.resolution());
    bool erste = true;
    for (int i : auswahl) {
        if (i < 0 || i >= static_cast<int>(seiten.size()) || !seiten[static_cast<std::size_t>(i)]) continue;
        if (!erste && !drucker.newPage()) {
            drucker.abort();
            return false;
        }
        erste = false;
        const platform::Picture& bild = *seiten[static_cast<std::size_t>(i)];
        const double skala = std::min(static_cast<double>(ziel.width()) / bild.Breite(),
                                      static_cast<double>(ziel.height()) / bild.Hoehe());
        platform::QtCanvas c(p);
        SpieleBildAb(bild, c, skala, 0, 0);
    }
    return p.end();
}

// The drawing area: grey margin, white page with its shadow, the page picture.
class TPVWDruckFrm::Flaeche : public QWidget {
public:
    explicit Flaeche(TPVWDruckFrm& f) : QWidget(&f), f_(f)
    {
        setMinimumSize(200, 200);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(160, 160, 160));
        if (f_.seiten_.empty()) return;
        const platform::Picture& bild = *f_.seiten_[static_cast<std::size_t>(f_.seite_)];
        if (!f_.ansicht_.Einpassen(width(), height())) return;
        const auto r = f_.ansicht_.Seitenrechteck(bild.Breite(), bild.Hoehe());
        static const int grau[] = {64, 80, 96, 112, 128, 144};
        for (int k = 5; k >= 0; --k) {
            p.setPen(QColor(grau[k], grau[k], grau[k]));
            p.drawLine(r[0] + k, r[3] + k, r[2] + k, r[3] + k);
            p.drawLine(r[2] + k, r[3] + k, r[2] + k, r[1] - 1);
        }
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
        p.save();
        p.translate(r[0], r[1]);
        p.scale(f_.ansicht_.v, f_.ansicht_.v);
        platform::QtCanvas c(p);
        SpieleBildAb(bild, c, 1.0, 0, 0);
        p.restore();
    }

private:
    TPVWDruckFrm& f_;
};

TPVWDruckFrm::TPVWDruckFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("PVWDruckFrm");
    setMinimumSize(550, 360);
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    haupt->addLayout(links);
    flaeche_ = new Flaeche(*this);
    haupt->addWidget(flaeche_, 1);

    auto knopf = [&](const char* name, const std::string& de, const std::string& en, auto f) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        texte_.push_back({b, {de, en}});
        connect(b, &QPushButton::clicked, this, f);
        links->addWidget(b);
        return b;
    };
    knopf("BtnZoomAll", "Zoom Alles (*)", "Zoom all (*)", [this] { ZoomAlles(); });
    knopf("BtnZoomIn", "Vergrößern (+)", "Zoom in (+)", [this] { ZoomRein(); });
    knopf("BtnZoomOut", "Verkleinern ( - )", "Zoom out ( - )", [this] { ZoomRaus(); });
    knopf("BtnZoomWidth", "Zoom auf Seitenbreite", "Fit to page-width", [this] { ZoomBreite(); });
    seitenwahl_ = new QScrollBar(Qt::Horizontal, this);
    seitenwahl_->setObjectName("ScrollMF");
    links->addWidget(seitenwahl_);
    panel_ = new QLabel(this);
    panel_->setObjectName("PanelMF");
    links->addWidget(panel_);
    connect(seitenwahl_, &QScrollBar::valueChanged, this, [this](int i) { ZeigeSeite(i); });

    drucker_ = new QComboBox(this);
    drucker_->setObjectName("WahlDrucker");
    links->addWidget(drucker_);
    papier_ = new QLabel(this);
    links->addWidget(papier_);
    connect(drucker_, &QComboBox::currentIndexChanged, this, [this] { DruckerWerte(); });

    alle_ = new QRadioButton(this);
    aktuelle_ = new QRadioButton(this);
    vonBis_ = new QRadioButton(this);
    alle_->setObjectName("CheckSeite01");
    aktuelle_->setObjectName("CheckSeite02");
    vonBis_->setObjectName("CheckSeite03");
    texte_.push_back({alle_, {"Alle Seiten", "All pages"}});
    texte_.push_back({aktuelle_, {"Aktuelle Seite", "Current page"}});
    texte_.push_back({vonBis_, {"Seiten von", "From page"}});
    links->addWidget(alle_);
    links->addWidget(aktuelle_);
    links->addWidget(vonBis_);
    auto* zeile = new QHBoxLayout;
    von_ = new QSpinBox(this);
    bis_ = new QSpinBox(this);
    von_->setObjectName("EditSeiteVon");
    bis_->setObjectName("EditSeiteBis");
    auto* bisText = new QLabel(this);
    texte_.push_back({bisText, {"bis", "to"}});
    zeile->addWidget(von_);
    zeile->addWidget(bisText);
    zeile->addWidget(bis_);
    links->addLayout(zeile);
    for (QSpinBox* s : {von_, bis_}) {
        s->setMinimum(1);
        connect(s, &QSpinBox::valueChanged, this, [this] { vonBis_->setChecked(true); });
    }
    links->addStretch(1);
    auto* drucken = knopf("BtnDrucken", "Drucken", "Print", [this] { BtnDruckenClick(); });
    drucken->setDefault(true);
    knopf("BtnEsc", "Abbrechen", "Cancel", [this] { reject(); });
    PdfDatei = QDir::home().filePath("Rahmex.pdf").toStdString();
}

TPVWDruckFrm::~TPVWDruckFrm() = default;

int TPVWDruckFrm::PVW_ShowMetaFile(const std::vector<const platform::Picture*>& seiten, bool englisch,
                                   const std::string& jobTitel)
{
    seiten_ = seiten;
    englisch_ = englisch;
    jobTitel_ = jobTitel;
    if (seiten_.empty()) return QDialog::Rejected;
    seite_ = 0;
    ansicht_.zoomStatus = 0;
    {
        const QSignalBlocker sperre(seitenwahl_);
        seitenwahl_->setRange(0, Seitenzahl() - 1);
        seitenwahl_->setValue(0);
    }
    von_->setMaximum(Seitenzahl());
    bis_->setMaximum(Seitenzahl());
    SetzeVonBis(1, Seitenzahl());
    drucker_->blockSignals(true);
    drucker_->clear();
    for (const QPrinterInfo& i : QPrinterInfo::availablePrinters()) drucker_->addItem(i.printerName(), i.printerName());
    drucker_->addItem(englisch_ ? "PDF file" : "PDF-Datei", PdfEintrag);
    const QString standard = QPrinterInfo::defaultPrinterName();
    const int s = drucker_->findData(standard);
    drucker_->setCurrentIndex(s >= 0 ? s : 0);
    drucker_->blockSignals(false);
    DruckerWerte();
    WaehleBereich(Druckbereich::Alle);
    ChangeSprache_PVWDruck();
    ansicht_.ZoomAlles(seiten_[0]->Breite(), seiten_[0]->Hoehe());
    ZeigePanel();
    showMaximized();
    return exec();
}

void TPVWDruckFrm::ChangeSprache_PVWDruck()
{
    setWindowTitle(Q(Englisch() ? "Preview / Print" : "Seitenansicht / Drucken"));
    for (auto& [w, t] : texte_) {
        const QString s = Q(Englisch() ? t.second : t.first);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(s);
        else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(s);
    }
}

void TPVWDruckFrm::ZeigePanel()
{
    panel_->setText(QString::number(seite_ + 1) + "/" + QString::number(Seitenzahl()));
}

void TPVWDruckFrm::Neuzeichnen() { flaeche_->update(); }

void TPVWDruckFrm::ZeigeSeite(int index)
{
    if (index < 0 || index >= Seitenzahl()) return;
    seite_ = index;
    if (seitenwahl_->value() != index) {
        const QSignalBlocker sperre(seitenwahl_);
        seitenwahl_->setValue(index);
    }
    ZeigePanel();
    Neuzeichnen();
}

void TPVWDruckFrm::ZoomAlles()
{
    if (seiten_.empty()) return;
    ansicht_.ZoomAlles(seiten_[static_cast<std::size_t>(seite_)]->Breite(), seiten_[static_cast<std::size_t>(seite_)]->Hoehe());
    Neuzeichnen();
}

void TPVWDruckFrm::ZoomRein()
{
    ansicht_.Zoomen(0.4);
    Neuzeichnen();
}

void TPVWDruckFrm::ZoomRaus()
{
    ansicht_.Zoomen(0.625);
    Neuzeichnen();
}

void TPVWDruckFrm::ZoomBreite()
{
    ansicht_.Seitenbreite();
    Neuzeichnen();
}

void TPVWDruckFrm::WaehleBereich(Druckbereich b)
{
    (b == Druckbereich::Alle ? alle_ : b == Druckbereich::Aktuelle ? aktuelle_ : vonBis_)->setChecked(true);
}

void TPVWDruckFrm::SetzeVonBis(int von, int bis)
{
    const bool alle = alle_->isChecked(), aktuelle = aktuelle_->isChecked();
    von_->setValue(von);
    bis_->setValue(bis);
    if (alle) WaehleBereich(Druckbereich::Alle);
    if (aktuelle) WaehleBereich(Druckbereich::Aktuelle);
}

void TPVWDruckFrm::DruckerWerte()
{
    if (drucker_->currentData().toString() == PdfEintrag) {
        papier_->setText("21 cm x 29,7 cm");
        return;
    }
    QPrinter p(QPrinterInfo::printerInfo(drucker_->currentData().toString()), QPrinter::HighResolution);
    const QSizeF mm = p.pageLayout().paintRect(QPageLayout::Millimeter).size();
    papier_->setText(QString::number(mm.width() / 10, 'f', 1) + " cm x " + QString::number(mm.height() / 10, 'f', 1) + " cm");
}

bool TPVWDruckFrm::BtnDruckenClick()
{
    const Druckbereich b = alle_->isChecked() ? Druckbereich::Alle
                           : aktuelle_->isChecked() ? Druckbereich::Aktuelle
                                                    : Druckbereich::VonBis;
    const std::vector<int> auswahl = DruckSeiten(b, Seitenzahl(), seite_, von_->value(), bis_->value());
    std::unique_ptr<QPrinter> drucker;
    if (drucker_->currentData().toString() == PdfEintrag) {
        drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(Q(PdfDatei));
    } else {
        drucker = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(drucker_->currentData().toString()),
                                             QPrinter::HighResolution);
    }
    drucker->setPageOrientation(QPageLayout::Portrait);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setDocName(Q(jobTitel_));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = DruckeSeitenAuf(*drucker, seiten_, auswahl);
    QApplication::restoreOverrideCursor();
    if (!ok)
        QMessageBox::critical(this, windowTitle(),
                              Q((Englisch() ? "Error during printing:" : "Beim Drucken der Ergebnisse trat folgender Fehler auf:") +
                                std::string("\n\n        ") + (Englisch() ? "The printer could not print." : "Der Drucker konnte nicht drucken.")));
    accept();
    return ok;
}

void TPVWDruckFrm::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageUp: ZeigeSeite(seite_ - 1); return;
    case Qt::Key_PageDown: ZeigeSeite(seite_ + 1); return;
    case Qt::Key_Asterisk: ZoomAlles(); return;
    case Qt::Key_Plus: ZoomRein(); return;
    case Qt::Key_Minus: ZoomRaus(); return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Moves the window by a sixteenth of the drawing area while the page edge lies beyond it.
        const int W = flaeche_->width(), H = flaeche_->height();
        if (seiten_.empty() || ansicht_.v <= 0) return;
        const platform::Picture& bild = *seiten_[static_cast<std::size_t>(seite_)];
        const auto r = ansicht_.Seitenrechteck(bild.Breite(), bild.Hoehe());
        double dx = 0, dy = 0;
        if (e->key() == Qt::Key_Left && ansicht_.ksx < 50) dx = -(W / 16) / ansicht_.v;
        if (e->key() == Qt::Key_Right && r[2] > W - 50) dx = (W / 16) / ansicht_.v;
        if (e->key() == Qt::Key_Up && ansicht_.ksy < 50) dy = -(H / 16) / ansicht_.v;
        if (e->key() == Qt::Key_Down && r[3] > H - 50) dy = (H / 16) / ansicht_.v;
        ansicht_.x1 += dx;
        ansicht_.x2 += dx;
        ansicht_.y1 += dy;
        ansicht_.y2 += dy;
        Neuzeichnen();
        return;
    }
    default: QDialog::keyPressEvent(e);
    }
}

void TPVWDruckFrm::wheelEvent(QWheelEvent* e)
{
    if (e->modifiers() != Qt::ControlModifier) return;
    ansicht_.Zoomen(e->angleDelta().y() > 0 ? 0.45 : 5.0 / 9.0);
    Neuzeichnen();
}

void TPVWDruckFrm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (ansicht_.zoomStatus == 0 && !seiten_.empty()) ZoomAlles();
}

} // namespace tavolo
