#include "sektra2/analyses/gui/TMN3D.h"

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/analyses/gui/BildExport3D.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace sektra2 {

bool Ansicht3DSchliesst = false;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
constexpr double ZweiPi = 6.283185307;
bool Gitterlinien() { return Einstellungen[27] != 0; }

// A light bulb: yellow with rays when on, grey when off.
QIcon Gluehbirne(bool an)
{
    QPixmap bild(20, 20);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(an ? QColor(255, 255, 0) : QColor(160, 160, 160));
    p.drawEllipse(QRectF(5, 2, 10, 10));
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(QRectF(7.5, 12, 5, 5));
    if (an) {
        p.setPen(QPen(QColor(255, 170, 0), 1));
        p.drawLine(QPointF(2, 7), QPointF(4, 7));
        p.drawLine(QPointF(16, 7), QPointF(18, 7));
        p.drawLine(QPointF(10, 0), QPointF(10, 1));
    }
    p.end();
    return QIcon(bild);
}
} // namespace

TMN3D::TMN3D(QWidget* eltern) : QWidget(eltern, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName("MN3D");
    resize(640, 480);
    move(0, 116);
    Timer3D = new QTimer(this);
    Timer3D->setObjectName("Timer3D");
    connect(Timer3D, &QTimer::timeout, this, [this] {
        Timer3D->setInterval(Intervall);
        Zeichne();
    });
    WechselSprache();
}

void TMN3D::WechselSprache()
{
    setWindowTitle(Q(SprachText("3D-Darstellung Interaktion N / M.y / M.z", "3D-View of interaction N / M.y / M.z")));
}

void TMN3D::LadeFlaeche()
{
    Modell = LadeInteraktionsTabelle(InteraktionsTabelle);
    if (isVisible()) Zeichne();
}

void TMN3D::Einrichten()
{
    Modell = LadeInteraktionsTabelle(InteraktionsTabelle);
    Ansicht3DSchliesst = false;
    Sicht = MN3DSicht{};
    Sicht.Psi = -3.0 * std::nearbyint(0.5 * 19.09859317) / 180.0 * 3.14159265358979;
    Sicht.Objektiv = Gitterlinien() ? 5.0 / 2.0 : ((33.0 - 5.0) / 20.0) * ((33.0 - 5.0) / 20.0);
    Schritt = 17.0 * 17.0 / 80.0 / 180.0 * 3.14159265358979;
    Intervall = 4 * 4 / 2 + 1;
    Dreht = false;
    Timer3D->stop();
    ziehen_ = false;
}

void TMN3D::Zeichne()
{
    if (Dreht) {
        Sicht.Phi += Schritt;
        if (Sicht.Phi > ZweiPi) Sicht.Phi -= ZweiPi;
        if (Sicht.Phi < -ZweiPi) Sicht.Phi += ZweiPi;
    }
    const QSize g = size().expandedTo(QSize(1, 1));
    if (bild_.size() != g) bild_ = QImage(g, QImage::Format_RGB32);
    QPainter p(&bild_);
    platform::QtCanvas c(p);
    if (Gitterlinien()) ZeichneMN3DGitter(c, Modell, Sicht, g.width(), g.height());
    else ZeichneMN3D(c, Modell, Sicht, g.width(), g.height(), MN3DLegende);
    p.end();
    update();
}

void TMN3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!bild_.isNull()) p.drawImage(0, 0, bild_);
}

void TMN3D::showEvent(QShowEvent* e)
{
    Einrichten();
    Zeichne();
    QWidget::showEvent(e);
}

void TMN3D::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (isVisible()) Zeichne();
}

void TMN3D::closeEvent(QCloseEvent* e)
{
    Timer3D->stop();
    if (!Ansicht3DSchliesst) {
        Ansicht3DSchliesst = true;
        if (TSteuerungMN* s = SteuerungMN()) s->close();
    }
    QWidget::closeEvent(e);
}

void TMN3D::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) close();
    else QWidget::keyPressEvent(e);
}

void TMN3D::mousePressEvent(QMouseEvent* e)
{
    ziehen_ = true;
    maus_ = e->position().toPoint();
}

void TMN3D::mouseMoveEvent(QMouseEvent* e)
{
    if (!ziehen_) return;
    const QPoint p = e->position().toPoint();
    Sicht.Psi += (maus_.y() - p.y()) / 100.0;
    if (!Dreht) {
        Sicht.Phi += (maus_.x() - p.x()) / 200.0;
        Zeichne();
    }
    maus_ = p;
}

void TMN3D::mouseReleaseEvent(QMouseEvent*) { ziehen_ = false; }

// ---- Tool window ----

TSteuerungMN::TSteuerungMN(QWidget* eltern) : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("SteuerungMN");
    auto* l = new QHBoxLayout(this);
    auto knopf = [&](const char* name, const char* text, bool umschalten) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(QString::fromUtf8(text));
        b->setCheckable(umschalten);
        l->addWidget(b);
        return b;
    };
    BtnLeft = knopf("BtnLeft", "◀", true);
    BtnPause = knopf("BtnPause", "❚❚", false);
    BtnRight = knopf("BtnRight", "▶", true);
    ScrollZoom = new QScrollBar(Qt::Horizontal, this);
    ScrollZoom->setObjectName("ScrollZoom");
    ScrollZoom->setRange(5, 40);
    ScrollZoom->setPageStep(5);
    ScrollZoom->setValue(17);
    l->addWidget(ScrollZoom, 1);
    auto balken = [&](const char* name, Qt::Orientation o, int von, int bis, int start) {
        auto* b = new QScrollBar(o, this);
        b->setObjectName(name);
        b->setRange(von, bis);
        b->setValue(start);
        l->addWidget(b);
        return b;
    };
    WinkelPhi = balken("WinkelPhi", Qt::Horizontal, -360, 360, 0);
    WinkelPhi->setSingleStep(6);
    WinkelPsi = balken("WinkelPsi", Qt::Vertical, -360, 360, 0);
    WinkelPsi->setSingleStep(6);
    ScrollSchrittweite = balken("ScrollSchrittweite", Qt::Horizontal, 1, 40, 17);
    Panel1 = new QLabel(this);
    Panel1->setObjectName("Panel1");
    l->addWidget(Panel1);
    ScrollSpeed = balken("ScrollSpeed", Qt::Horizontal, 1, 25, 4);
    ScrollPosition = balken("ScrollPosition", Qt::Vertical, -30, 30, 0);
    ScrollObjektiv = balken("ScrollObjektiv", Qt::Horizontal, 1, 20, 5);
    auto zeichne = [] {
        if (TMN3D* m = MN3D(); m && !m->Dreht) m->Zeichne();
    };
    auto grad = [](int position) { return position == 360 || position == -360 ? 0.0 : -position / 180.0 * 3.14159265358979; };
    connect(WinkelPhi, &QScrollBar::valueChanged, this, [=](int v) {
        if (TMN3D* m = MN3D(); m && !m->Dreht) {
            m->Sicht.Phi = grad(v);
            m->Zeichne();
        }
    });
    connect(WinkelPsi, &QScrollBar::valueChanged, this, [=](int v) {
        if (TMN3D* m = MN3D()) m->Sicht.Psi = grad(v);
        zeichne();
    });
    connect(ScrollSchrittweite, &QScrollBar::valueChanged, this, [this](int v) {
        const double grad = v * v / 80.0;
        if (TMN3D* m = MN3D()) m->Schritt = (m->Schritt < 0 ? -1.0 : 1.0) * grad / 180.0 * 3.14159265358979;
        Panel1->setText(QString::fromStdString(ZahlZuText(2, 1, grad) + " °"));
    });
    connect(ScrollSpeed, &QScrollBar::valueChanged, this, [](int v) {
        if (TMN3D* m = MN3D()) m->Intervall = v * v / 2 + 1;
    });
    connect(ScrollPosition, &QScrollBar::valueChanged, this, [=](int v) {
        if (TMN3D* m = MN3D()) m->Sicht.Position = v;
        zeichne();
    });
    connect(ScrollObjektiv, &QScrollBar::valueChanged, this, [=](int v) {
        if (TMN3D* m = MN3D())
            m->Sicht.Objektiv = Gitterlinien() ? v * v / 40.0 + 1.7 : ((33.0 - v) / 20.0) * ((33.0 - v) / 20.0);
        zeichne();
    });
    Panel1->setText(QString::fromStdString(ZahlZuText(2, 1, 17.0 * 17.0 / 80.0) + " °"));
    Image0 = Gluehbirne(false);
    Image1 = Gluehbirne(true);
    CheckLicht = knopf("CheckLicht", "", true);
    CheckLicht->setChecked(true);
    CheckLicht->setIcon(Image1);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    l->addWidget(Label1);
    BtnBMP = knopf("BtnBMP", "BMP", false);
    connect(BtnBMP, &QToolButton::clicked, this, &TSteuerungMN::BtnBMPClick);
    BtnEsc = knopf("BtnEsc", "Exit", false);
    BtnEsc->setToolTip("Exit");
    connect(BtnLeft, &QToolButton::clicked, this, &TSteuerungMN::BtnLeftClick);
    connect(BtnRight, &QToolButton::clicked, this, &TSteuerungMN::BtnRightClick);
    connect(BtnPause, &QToolButton::clicked, this, &TSteuerungMN::BtnPauseClick);
    connect(CheckLicht, &QToolButton::clicked, this, &TSteuerungMN::CheckLichtClick);
    connect(ScrollZoom, &QScrollBar::valueChanged, this, [](int v) {
        if (TMN3D* m = MN3D()) {
            m->Sicht.Zoom = v / 10.0;
            m->Zeichne();
        }
    });
    connect(BtnEsc, &QToolButton::clicked, this, [this] {
        if (TMN3D* m = MN3D()) m->close();
        close();
    });
    resize(438, 115);
    move(0, 0);
    WechselSprache();
}

void TSteuerungMN::WechselSprache()
{
    setWindowTitle(Q(SprachText("3D-Steuerung", "Panel for 3D-Graphic")));
    Label1->setText(Q(SprachText("Licht", "Light")));
    BtnBMP->setToolTip(Q(SprachText("Export Grafik als BMP-Datei", "Export graphic as bmp-file")));
}

void TSteuerungMN::showEvent(QShowEvent* e)
{
    ScrollZoom->setValue(17);
    ScrollPosition->setValue(0);
    BtnLeft->setChecked(false);
    BtnRight->setChecked(false);
    CheckLicht->setChecked(true);
    CheckLicht->setIcon(Image1);
    CheckLicht->setVisible(!Gitterlinien());
    Label1->setVisible(!Gitterlinien());
    if (TMN3D* m = MN3D()) {
        m->Sicht.Zoom = 1.7;
        m->Sicht.Licht = true;
        m->Dreht = false;
        // Below the view, so that the editor's menu bar stays free.
        if (!e->spontaneous() && m->isVisible()) platform::PlatziereFenster(*this, QPoint(platform::Rahmen(*m).left(), platform::Rahmen(*m).bottom() + 1));
    }
    QWidget::showEvent(e);
}

void TSteuerungMN::closeEvent(QCloseEvent* e)
{
    BtnPauseClick();
    if (!Ansicht3DSchliesst) {
        Ansicht3DSchliesst = true;
        if (TMN3D* m = MN3D()) m->close();
    }
    QWidget::closeEvent(e);
}

void TSteuerungMN::BtnLeftClick()
{
    BtnLeft->setChecked(true);
    BtnRight->setChecked(false);
    if (TMN3D* m = MN3D()) {
        m->Dreht = true;
        m->Schritt = std::abs(m->Schritt);
        m->Timer3D->start(10);
    }
}

void TSteuerungMN::BtnRightClick()
{
    BtnRight->setChecked(true);
    BtnLeft->setChecked(false);
    if (TMN3D* m = MN3D()) {
        m->Dreht = true;
        m->Schritt = -std::abs(m->Schritt);
        m->Timer3D->start(10);
    }
}

void TSteuerungMN::BtnPauseClick()
{
    BtnLeft->setChecked(false);
    BtnRight->setChecked(false);
    if (TMN3D* m = MN3D()) {
        m->Timer3D->stop();
        m->Dreht = false;
    }
}

void TSteuerungMN::CheckLichtClick()
{
    if (TMN3D* m = MN3D()) {
        m->Sicht.Licht = !m->Sicht.Licht;
        CheckLicht->setChecked(m->Sicht.Licht);
        CheckLicht->setIcon(m->Sicht.Licht ? Image1 : Image0);
        if (!m->Dreht) m->Zeichne();
    }
}

void TSteuerungMN::BtnBMPClick()
{
    if (TMN3D* m = MN3D()) ExportiereBildBMP(m->Bild());
}

} // namespace sektra2
