#include "sektra2/analyses/gui/TSpannung3D.h"

#include "platform/core/Dialoge.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/analyses/gui/TMN3D.h"
#include "sektra2/engine/HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace sektra2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

TSpannung3D::TSpannung3D(QWidget* eltern) : QWidget(eltern, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName("Spannung3D");
    resize(640, 480);
    move(0, 115);
    WechselSprache();
}

void TSpannung3D::WechselSprache()
{
    setWindowTitle(Q(SprachText("3D-Darstellung der Spannungsverteilung", "3D-Graphic of Stress of Cross-Section")));
}

void TSpannung3D::Zeichne()
{
    const QSize g = size().expandedTo(QSize(1, 1));
    if (bild_.size() != g) bild_ = QImage(g, QImage::Format_RGB32);
    if (TSteuerung3D* s = Steuerung3D()) {
        Sicht.MitSpannungen = s->CheckSpannung->isChecked();
        Sicht.MitEbene = s->CheckDehnungsebene->isChecked();
        Sicht.Zoom = s->ScrollZoom->value() / 10.0;
        Sicht.Hoehe = s->ScrollHoehe->value() / 10.0;
    }
    QPainter p(&bild_);
    platform::QtCanvas c(p);
    ZeichneSpannung3D(c, Modell, Sicht, g.width(), g.height());
    p.end();
    update();
}

void TSpannung3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!bild_.isNull()) p.drawImage(0, 0, bild_);
}

void TSpannung3D::Einrichten()
{
    Ansicht3DSchliesst = false;
    Sicht = Sp3DSicht{};
    Modell = BaueSpannung3D();
    eingerichtet_ = true;
    if (Modell.Abstand > DehnungslinienAbstand)
        platform::MessageDlg(SprachText("Die Anzahl der Dehnungslinien wurde verringert,\r\num die Grafik darstellen zu können.",
                                        "The number of lines has been reduced\r\nin order to display the graphic."),
                             platform::MsgTyp::Information, platform::Knopf::OK);
}

void TSpannung3D::showEvent(QShowEvent* e)
{
    if (!eingerichtet_) Einrichten();
    eingerichtet_ = false;
    Zeichne();
    QWidget::showEvent(e);
}

void TSpannung3D::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (isVisible()) Zeichne();
}

void TSpannung3D::closeEvent(QCloseEvent* e)
{
    Modell = Sp3DModell{};
    if (!Ansicht3DSchliesst) {
        Ansicht3DSchliesst = true;
        if (TSteuerung3D* s = Steuerung3D()) s->close();
    }
    QWidget::closeEvent(e);
}

void TSpannung3D::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) close();
    else QWidget::keyPressEvent(e);
}

void TSpannung3D::mousePressEvent(QMouseEvent* e)
{
    ziehen_ = true;
    maus_ = e->position().toPoint();
}

void TSpannung3D::mouseMoveEvent(QMouseEvent* e)
{
    if (!ziehen_) return;
    const QPoint p = e->position().toPoint();
    Sicht.Psi += (maus_.y() - p.y()) / 100.0;
    if ((e->modifiers() == Qt::ControlModifier) && (e->buttons() & Qt::LeftButton))
        Sicht.Kippen += (maus_.x() - p.x() > 0 ? 1.0 : -1.0) / 180.0 * 3.14159265358979;
    else Sicht.Phi += (maus_.x() - p.x()) / 200.0;
    Zeichne();
    maus_ = p;
}

void TSpannung3D::mouseReleaseEvent(QMouseEvent*) { ziehen_ = false; }

TSteuerung3D::TSteuerung3D(QWidget* eltern) : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("Steuerung3D");
    auto* l = new QHBoxLayout(this);
    CheckSpannung = new QCheckBox(this);
    CheckSpannung->setObjectName("CheckSpannung");
    CheckSpannung->setChecked(true);
    CheckDehnungsebene = new QCheckBox(this);
    CheckDehnungsebene->setObjectName("CheckDehnungsebene");
    ScrollZoom = new QScrollBar(Qt::Horizontal, this);
    ScrollZoom->setObjectName("ScrollZoom");
    ScrollZoom->setRange(5, 40);
    ScrollZoom->setValue(17);
    ScrollHoehe = new QScrollBar(Qt::Horizontal, this);
    ScrollHoehe->setObjectName("ScrollHoehe");
    ScrollHoehe->setRange(2, 35);
    ScrollHoehe->setValue(10);
    BtnEsc = new QToolButton(this);
    BtnEsc->setObjectName("BtnEsc");
    BtnEsc->setText("Exit");
    for (QWidget* w : {static_cast<QWidget*>(CheckSpannung), static_cast<QWidget*>(CheckDehnungsebene),
                       static_cast<QWidget*>(ScrollZoom), static_cast<QWidget*>(ScrollHoehe), static_cast<QWidget*>(BtnEsc)})
        l->addWidget(w);
    auto neu = [] {
        if (TSpannung3D* s = Spannung3D(); s && s->isVisible()) s->Zeichne();
    };
    connect(CheckSpannung, &QCheckBox::clicked, this, neu);
    connect(CheckDehnungsebene, &QCheckBox::clicked, this, neu);
    connect(ScrollZoom, &QScrollBar::valueChanged, this, neu);
    connect(ScrollHoehe, &QScrollBar::valueChanged, this, neu);
    connect(BtnEsc, &QToolButton::clicked, this, [this] {
        if (TSpannung3D* s = Spannung3D()) s->close();
        close();
    });
    move(0, 0);
    WechselSprache();
}

void TSteuerung3D::WechselSprache()
{
    setWindowTitle(Q(SprachText("3D-Steuerung", "Panel for 3D-Graphic of Stresses")));
    CheckSpannung->setText(Q(SprachText("Spannungen", "Stresses")));
    CheckDehnungsebene->setText(Q(SprachText("Dehnungsebene", "Plane of strain")));
}

void TSteuerung3D::closeEvent(QCloseEvent* e)
{
    if (!Ansicht3DSchliesst) {
        Ansicht3DSchliesst = true;
        if (TSpannung3D* s = Spannung3D()) s->close();
    }
    QWidget::closeEvent(e);
}

} // namespace sektra2
