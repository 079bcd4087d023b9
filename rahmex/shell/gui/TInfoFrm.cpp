/*
 * Builds the modal about box and makes two of its labels act as links. An event filter on these
 * labels turns a left-button release into a click method, which hands the address to the
 * platform's link opener. The single instance is kept between uses, so showEvent refreshes the
 * date and centres the box each time.
 */
#include "rahmex/shell/gui/TInfoFrm.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Verweise.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/gui/Werkzeugsymbole.h"

namespace rahmex {

namespace {

// Sole owner, as InfoFrm() creates the box without a parent.
std::unique_ptr<TInfoFrm> instanzInfoFrm;

QLabel* Verweis(const char* name, const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setStyleSheet("color: blue; text-decoration: underline;");
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

TInfoFrm::TInfoFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("InfoFrm");
    setWindowTitle("Info: Rahmex");
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto* bild = new QLabel(this);
    bild->setObjectName("Image1");
    bild->setPixmap(Werkzeugsymbol("BtnStabzug").pixmap(64, 64));
    auto* titel = new QLabel("Rahmex", this);
    titel->setObjectName("Label1");
    QFont f = titel->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    titel->setFont(f);
    Label4 = new QLabel("Version 3.00", this);
    Label4->setObjectName("Label4");
    Label3 = new QLabel("XX.XX.2003 XX.XX Uhr", this);
    Label3->setObjectName("Label3");
    auto* beschreibung = new QLabel("Nichtlineare Berechnung ebener Stabtragwerke", this);
    beschreibung->setObjectName("Label2");
    Label7 = Verweis("Label7", WebVerweis, this);
    Label9 = Verweis("Label9", MailAdresse, this);
    Label7->installEventFilter(this);
    Label9->installEventFilter(this);
    BtnOK = new QPushButton("OK", this);
    BtnOK->setObjectName("BtnOK");
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(bild);
    auto* zeilen = new QVBoxLayout;
    for (QLabel* l : {titel, Label4, Label3, beschreibung, Label7, Label9}) zeilen->addWidget(l);
    kopf->addLayout(zeilen, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(kopf);
    auto* knopf = new QHBoxLayout;
    knopf->addStretch(1);
    knopf->addWidget(BtnOK);
    v->addLayout(knopf);
    // Measured while Label3 still holds its sample text, so the fixed size takes a date of that
    // length into account; 360 by 200 is the minimum.
    setFixedSize(sizeHint().expandedTo(QSize(360, 200)));

    // FormCreate
    Label3->setText(QString::fromStdString(ProgrammDatum));
    platform::ZentriereFenster(*this);
}

void TInfoFrm::showEvent(QShowEvent* e)
{
    // ProgrammDatum may be filled after the box was built; while it is empty the label keeps its
    // text.
    if (!ProgrammDatum.empty()) Label3->setText(QString::fromStdString(ProgrammDatum));
    platform::ZentriereFenster(*this);
    QDialog::showEvent(e);
}

bool TInfoFrm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == Label7) Label7Click();
        if (o == Label9) Label9Click();
    }
    // The click is not consumed, so the label still receives the release.
    return QDialog::eventFilter(o, e);
}

void TInfoFrm::Label7Click() { platform::AktVerweisOeffner().Oeffne(QUrl(WebVerweis)); }

// The "mailto:" scheme turns the bare address into a URL that the desktop gives to the mail
// program.
void TInfoFrm::Label9Click() { platform::AktVerweisOeffner().Oeffne(QUrl(QString("mailto:") + MailAdresse)); }

TInfoFrm& InfoFrm()
{
    if (!instanzInfoFrm) instanzInfoFrm = std::make_unique<TInfoFrm>();
    return *instanzInfoFrm;
}

// Must run before the QApplication ends, because the box is a widget.
void EntferneInfoFrm() { instanzInfoFrm.reset(); }

} // namespace rahmex
