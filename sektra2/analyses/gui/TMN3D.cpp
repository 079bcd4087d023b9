/*
 * Shows the interaction surface as a turning 3D view, either shaded or as a grid, and builds the
 * tool window that steers it. The tool's handlers fetch the view through MN3D(), leave it alone
 * when there is none, and write straight into its Sicht, Schritt and Intervall. While the view
 * turns, most of them only store the value and leave the drawing to the next frame; at rest they
 * redraw at once. Each showing of the view reloads the table and resets the camera.
 */
#include "sektra2/analyses/gui/TMN3D.h"

#include "sektra2/analyses/Ansicht3DSteuerung.h"
#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace sektra2 {

namespace {
constexpr double ZweiPi = 6.283185307;
// Read afresh at each use, so the choice between grid and shaded surface can change while the
// window exists.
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

TMN3D::TMN3D(QWidget* eltern) : TAnsichtsfenster3D("MN3D", 116, eltern) { WechselSprache(); }

TSteuerungsfenster3D* TMN3D::Steuerung() const { return SteuerungMN(); }

void TMN3D::WechselSprache()
{
    setWindowTitle(Q(SprachText("3D-Darstellung Interaktion N / M.y / M.z", "3D-View of interaction N / M.y / M.z")));
    // The legend of a shown surface in the new language at once (a turning one takes it with its
    // next frame).
    BeschrifteMN3DLegende();
    if (isVisible() && !Dreht) Zeichne();
}

// Takes over a changed table but keeps angle, zoom and light, unlike Einrichten, which resets
// them. A hidden window needs no drawing, as showEvent loads the table again.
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
    // The tilt in radians: 0.5 * 19.0986 rounds to 10, and -3 * 10 gives -30 degrees, about
    // -0.524.
    Sicht.Psi = -3.0 * std::nearbyint(0.5 * 19.09859317) / 180.0 * 3.14159265358979;
    Sicht.Objektiv = Gitterlinien() ? 5.0 / 2.0 : ((33.0 - 5.0) / 20.0) * ((33.0 - 5.0) / 20.0);
    // Same formula as the step slider at its start position 17: 289 / 80 = 3.61 degrees a step, in
    // radians. The interval below likewise matches speed 4: 16 / 2 + 1 = 9.
    Schritt = 17.0 * 17.0 / 80.0 / 180.0 * 3.14159265358979;
    Intervall = 4 * 4 / 2 + 1;
    Dreht = false;
    Timer3D->stop();
    ziehen_ = false;
}

// Turns by one step; the sign of Schritt gives the direction. Taking off a full turn keeps the
// angle from growing without end: 6.2 + 0.35 = 6.55 becomes about 0.27.
void TMN3D::Drehe()
{
    Sicht.Phi += Schritt;
    if (Sicht.Phi > ZweiPi) Sicht.Phi -= ZweiPi;
    if (Sicht.Phi < -ZweiPi) Sicht.Phi += ZweiPi;
}

void TMN3D::Male(platform::Canvas& c, int breite, int hoehe)
{
    if (Gitterlinien()) ZeichneMN3DGitter(c, Modell, Sicht, breite, hoehe);
    else ZeichneMN3D(c, Modell, Sicht, breite, hoehe, MN3DLegende);
}

void TMN3D::showEvent(QShowEvent* e)
{
    Einrichten();
    Zeichne();
    QWidget::showEvent(e);
}

// Dragging 100 pixels up or down tilts by one radian, 200 sideways turn by one. While the view
// turns by itself, only the tilt follows the mouse and the next frame shows it. The last point is
// stored each time, so each move adds just its own distance.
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

// ---- Tool window ----

TSteuerungMN::TSteuerungMN(QWidget* eltern) : TSteuerungsfenster3D("SteuerungMN", eltern)
{
    auto* l = new QHBoxLayout(this);
    BaueKnoepfe(this, this, false);
    for (QToolButton* b : {BtnLeft, BtnPause, BtnRight}) l->addWidget(b);
    ScrollZoom = new QScrollBar(Qt::Horizontal, this);
    ScrollZoom->setObjectName("ScrollZoom");
    ScrollZoom->setRange(5, 40);
    ScrollZoom->setPageStep(5);
    ScrollZoom->setValue(17);
    l->addWidget(ScrollZoom, 1);
    // Range and start value are set before the handlers are connected, so building the sliders
    // does not touch the view.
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
    // Slider degrees to radians with the sign reversed: 90 gives about -1.571. Both ends of the
    // range are a full turn and give exactly 0.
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
        // The sign is carried over so that a new step size does not reverse the running direction.
        // The square gives fine control at the low end: 1 is 0.0125 degrees, 40 is 20.
        if (TMN3D* m = MN3D()) m->Schritt = (m->Schritt < 0 ? -1.0 : 1.0) * grad / 180.0 * 3.14159265358979;
        Panel1->setText(QString::fromStdString(SchrittText(v)));
    });
    connect(ScrollSpeed, &QScrollBar::valueChanged, this, [](int v) {
        // Integer division, so the 1 added keeps the interval above zero: position 1 gives 1,
        // position 25 gives 313.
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
    Image0 = Gluehbirne(false);
    Image1 = Gluehbirne(true);
    CheckLicht = Knopf(this, "CheckLicht", "", true, false);
    l->addWidget(CheckLicht);
    CheckLicht->setChecked(true);
    CheckLicht->setIcon(Image1);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    l->addWidget(Label1);
    l->addWidget(BtnBMP);
    l->addWidget(BtnEsc);
    connect(CheckLicht, &QToolButton::clicked, this, &TSteuerungMN::CheckLichtClick);
    connect(ScrollZoom, &QScrollBar::valueChanged, this, [](int v) {
        if (TMN3D* m = MN3D()) {
            m->Sicht.Zoom = v / 10.0;
            m->Zeichne();
        }
    });
    resize(438, 115);
    move(0, 0);
    WechselSprache();
}

void TSteuerungMN::WechselSprache()
{
    setWindowTitle(Q(SprachText("3D-Steuerung", "Panel for 3D-Graphic")));
    Label1->setText(Q(SprachText("Licht", "Light")));
    Panel1->setText(Q(SchrittText(ScrollSchrittweite->value())));
    BtnBMP->setToolTip(Q(SprachText("Export Grafik als BMP-Datei", "Export graphic as bmp-file")));
}

TAnsichtsfenster3D* TSteuerungMN::Ansicht() const { return MN3D(); }

// setValue calls the handlers only when a slider really moves, so zoom and light are also written
// to the view directly. The light controls are hidden for the grid.
void TSteuerungMN::BeimZeigen()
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
    }
}

// The view's flag decides, not the button: a click has already toggled the button by itself, so
// its state and icon are set again from the flag.
void TSteuerungMN::CheckLichtClick()
{
    if (TMN3D* m = MN3D()) {
        m->Sicht.Licht = !m->Sicht.Licht;
        CheckLicht->setChecked(m->Sicht.Licht);
        CheckLicht->setIcon(m->Sicht.Licht ? Image1 : Image0);
        if (!m->Dreht) m->Zeichne();
    }
}

} // namespace sektra2
