/*
 * Shows the stresses of a section as a 3-D picture and lets a separate tool window steer it. The
 * view holds the picture data in Modell and the angles, zoom and lens in Sicht; the tool window's
 * bars write into Sicht or are read just before drawing. The two windows find each other through
 * Spannung3D() and Steuerung3D(), whose result is tested for null before use. Dreht is shared by
 * both: it is set while the picture turns and also for short stretches in which bars are moved by
 * code and must not cause a redraw. Einrichten has to fill Modell before a picture is drawn.
 */
#include "sektra2/analyses/gui/TSpannung3D.h"

#include "platform/core/Dialoge.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>

#include <cmath>

namespace sektra2 {

TSpannung3D::TSpannung3D(QWidget* eltern) : TAnsichtsfenster3D("Spannung3D", 115, eltern) { WechselSprache(); }

TSteuerungsfenster3D* TSpannung3D::Steuerung() const { return Steuerung3D(); }

void TSpannung3D::WechselSprache()
{
    setWindowTitle(Q(SprachText("3D-Darstellung der Spannungsverteilung", "3D-Graphic of Stress of Cross-Section")));
    // The note on the steel stresses of a shown picture in the new language at once (a turning
    // one takes it with its next frame).
    if (isVisible() && !Dreht) Zeichne();
}

// Does one step of the turning: Phi moves first and the bars follow. The turning bar's handler
// ignores the change while Dreht is set, so Phi keeps its exact value. The handler of WinkelPsi
// does write back, so a tilt dragged with the mouse can take on the bar's rounded value here.
void TSpannung3D::Drehe()
{
    Sicht.Phi = DreheUmSchritt(Sicht.Phi, Schritt);
    if (TSteuerung3D* s = Steuerung3D()) {
        s->WinkelPhi->setValue(BalkenAusWinkel(Sicht.Phi));
        s->WinkelPsi->setValue(BalkenAusWinkel(Sicht.Psi));
    }
}

// Fetches the settings whose controls only ask for a redraw and store nothing themselves. The bars
// hold whole numbers, so zoom and height are kept in tenths: 17 on the zoom bar is a factor of
// 1.7. Without a tool window the values in Sicht stay as they are.
void TSpannung3D::VorDemBild()
{
    if (TSteuerung3D* s = Steuerung3D()) {
        Sicht.MitSpannungen = s->CheckSpannung->isChecked();
        Sicht.MitEbene = s->CheckDehnungsebene->isChecked();
        Sicht.Zoom = s->ScrollZoom->value() / 10.0;
        Sicht.Hoehe = s->ScrollHoehe->value() / 10.0;
        Sicht.Objektiv = ObjektivAusBalken(s->ScrollObjektiv->value());
    }
}

void TSpannung3D::Male(platform::Canvas& c, int breite, int hoehe) { ZeichneSpannung3D(c, Modell, Sicht, breite, hoehe); }

// Resets the view, takes over the bars' positions and builds the picture data. It can run before
// the window is shown; showEvent then does not repeat it.
void TSpannung3D::Einrichten()
{
    Ansicht3DSchliesst = false;
    Sicht = Sp3DSicht{};
    Timer3D->stop();
    if (TSteuerung3D* s = Steuerung3D()) {
        // The bars are moved below, and their handlers would otherwise draw with half-reset values
        // and the old model.
        Dreht = true;
        // The factor is 60/π, which counts the angle in steps of 3°; times 3 gives the bar value
        // in degrees. With Psi = -0.35 the product is 6.68, rounded to 7, and the bar goes to 21.
        s->WinkelPsi->setValue(3 * static_cast<int>(std::nearbyint(-Sicht.Psi * 19.09859317)));
        s->WinkelKippen->setValue(0);
        // Read back from the bar so that both agree after the rounding. This cannot be left to the
        // handlers: a bar that already stands at the value sends no signal, while Sicht has just
        // been reset.
        Sicht.Psi = WinkelAusBalken(s->WinkelPsi->value());
        Sicht.Kippen = 0.0;
        Schritt = SchrittAusBalken(s->ScrollSchrittweite->value());
        s->Panel1->setText(Q(SchrittText(s->ScrollSchrittweite->value())));
        Sicht.Zoom = s->ScrollZoom->value() / 10.0;
        Sicht.Objektiv = ObjektivAusBalken(s->ScrollObjektiv->value());
        Sicht.Hoehe = s->ScrollHoehe->value() / 10.0;
        // VorDemBild does not fetch the position, so it has to be taken over here and in the bar's
        // handler.
        Sicht.Position = s->ScrollPosition->value();
        Intervall = IntervallAusBalken(s->ScrollSpeed->value());
        s->BtnLeft->setChecked(false);
        s->BtnRight->setChecked(false);
    }
    Dreht = false;
    Modell = BaueSpannung3D();
    eingerichtet_ = true;
    // A spacing wider than the setting means that fewer strain lines are drawn than asked for,
    // which the user is told.
    if (Modell.Abstand > DehnungslinienAbstand)
        platform::MessageDlg(SprachText("Die Anzahl der Dehnungslinien wurde verringert,\r\num die Grafik darstellen zu können.",
                                        "The number of lines has been reduced\r\nin order to display the graphic."),
                             platform::MsgTyp::Information, platform::Knopf::OK);
}

void TSpannung3D::showEvent(QShowEvent* e)
{
    // The mark counts for one showing only. If Einrichten ran just before, its data are used; the
    // next show event without such a call builds them afresh from the strain state of that moment.
    if (!eingerichtet_) Einrichten();
    eingerichtet_ = false;
    Zeichne();
    QWidget::showEvent(e);
}

// Drops the picture data along with the turning; Einrichten builds them again for the next
// showing.
void TSpannung3D::BeimSchliessen()
{
    Dreht = false;
    Modell = Sp3DModell{};
}

bool TSpannung3D::Taste(int key) { return Sp3DTaste(key); }

// Turns the view by dragging: 100 pixels up or down change Psi by 1 rad, 200 pixels sideways
// change Phi by 1 rad. With Ctrl as the only modifier and the left button held, the picture is
// rotated in its plane instead of about Phi.
void TSpannung3D::mouseMoveEvent(QMouseEvent* e)
{
    if (!ziehen_) return;
    const QPoint p = e->position().toPoint();
    Sicht.Psi += (maus_.y() - p.y()) / 100.0;
    if ((e->modifiers() == Qt::ControlModifier) && (e->buttons() & Qt::LeftButton)) {
        TSteuerung3D* s = Steuerung3D();
        const bool alt = Dreht;
        Dreht = true;    // the bar's handler must not draw here
        // Each mouse event changes the rotation by one degree whatever the distance moved. The
        // start value comes from the bar or, without a tool window, from the angle in Sicht
        // rounded to whole degrees.
        int k = (s ? s->WinkelKippen->value() : static_cast<int>(std::lround(Sicht.Kippen * 180.0 / 3.14159265358979))) +
                (maus_.x() - p.x() > 0 ? 1 : -1);
        // A full turn looks like none, so the count starts again at 0 and does not stick at the
        // end of the bar's range of ±360.
        if (k == 360 || k == -360) k = 0;
        if (s) s->WinkelKippen->setValue(k);
        // Restores the earlier value instead of false, as the picture may really be turning during
        // the drag.
        Dreht = alt;
        // Set here as well, since without a tool window no handler does it.
        Sicht.Kippen = WinkelAusBalken(k, false);
    } else if (!Dreht) Sicht.Phi += (maus_.x() - p.x()) / 200.0;
    if (!Dreht) Zeichne();
    maus_ = p;
}

// ---- Tool window ----

namespace {
// Draws the view unless it turns.
void ZeichneNeu()
{
    if (TSpannung3D* s = Spannung3D(); s && s->isVisible() && !s->Dreht) s->Zeichne();
}
} // namespace

// Builds the controls with their start values first and connects them afterwards, so no handler
// runs during construction.
TSteuerung3D::TSteuerung3D(QWidget* eltern) : TSteuerungsfenster3D("Steuerung3D", eltern)
{
    // The window itself takes the keyboard focus and the bars and check boxes take none. Otherwise
    // a focused bar would use up the arrow keys before keyPressEvent sees them.
    setFocusPolicy(Qt::StrongFocus);
    auto* l = new QHBoxLayout(this);
    auto gruppe = [&](const char* name) {
        auto* g = new QGroupBox(this);
        g->setObjectName(name);
        l->addWidget(g);
        return g;
    };
    auto knopf = [&](QWidget* in, const char* name, const QString& text, bool umschalten) {
        return Knopf(in, name, text, umschalten, true);
    };
    auto balken = [&](QWidget* in, const char* name, Qt::Orientation o, int von, int bis, int start, int schritt = 1) {
        auto* b = new QScrollBar(o, in);
        b->setObjectName(name);
        b->setRange(von, bis);
        b->setValue(start);
        b->setSingleStep(schritt);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto beschriftung = [&](QWidget* in, const char* name) {
        auto* b = new QLabel(in);
        b->setObjectName(name);
        return b;
    };

    GroupBox4 = gruppe("GroupBox4");
    auto* rot = new QGridLayout(GroupBox4);
    WinkelPhi = balken(GroupBox4, "WinkelPhi", Qt::Horizontal, -360, 360, 0, 3);
    WinkelPsi = balken(GroupBox4, "WinkelPsi", Qt::Vertical, -360, 360, 0, 3);
    WinkelKippen = balken(GroupBox4, "WinkelKippen", Qt::Horizontal, -360, 360, 0, 3);
    Label2 = beschriftung(GroupBox4, "Label2");
    ScrollSchrittweite = balken(GroupBox4, "ScrollSchrittweite", Qt::Horizontal, 1, 40, 8);
    Panel1 = beschriftung(GroupBox4, "Panel1");
    Panel2 = beschriftung(GroupBox4, "Panel2");
    rot->addWidget(WinkelPsi, 0, 3, 4, 1);
    rot->addWidget(WinkelPhi, 1, 0, 1, 3);
    rot->addWidget(WinkelKippen, 2, 0, 1, 3);
    rot->addWidget(Label2, 3, 0);
    rot->addWidget(ScrollSchrittweite, 3, 1);
    rot->addWidget(Panel1, 3, 2);
    rot->addWidget(Panel2, 4, 0, 1, 3);

    auto einzeln = [&](QGroupBox* g, QWidget* w) {
        auto* v = new QVBoxLayout(g);
        v->addWidget(w);
    };
    auto* zoom = gruppe("GroupBox2");
    zoom->setTitle(" Zoom ");
    ScrollZoom = balken(zoom, "ScrollZoom", Qt::Horizontal, 5, 40, 17);
    einzeln(zoom, ScrollZoom);
    GroupBox1 = gruppe("GroupBox1");
    ScrollSpeed = balken(GroupBox1, "ScrollSpeed", Qt::Horizontal, 1, 25, 4);
    einzeln(GroupBox1, ScrollSpeed);
    GroupBox5 = gruppe("GroupBox5");
    ScrollHoehe = balken(GroupBox5, "ScrollHoehe", Qt::Horizontal, 2, 35, 10);
    einzeln(GroupBox5, ScrollHoehe);
    GroupBox3 = gruppe("GroupBox3");
    ScrollPosition = balken(GroupBox3, "ScrollPosition", Qt::Vertical, -100, 100, 0);
    einzeln(GroupBox3, ScrollPosition);
    GroupBox6 = gruppe("GroupBox6");
    auto* obj = new QGridLayout(GroupBox6);
    Label1 = beschriftung(GroupBox6, "Label1");
    Label3 = beschriftung(GroupBox6, "Label3");
    Label4 = beschriftung(GroupBox6, "Label4");
    ScrollObjektiv = balken(GroupBox6, "ScrollObjektiv", Qt::Horizontal, 1, 32, 10);
    obj->addWidget(Label1, 0, 0);
    obj->addWidget(Label4, 0, 1, Qt::AlignRight);
    obj->addWidget(Label3, 1, 0);
    obj->addWidget(ScrollObjektiv, 2, 0, 1, 2);

    GroupBox7 = gruppe("GroupBox7");
    // Has to come before the layouts below, which take BtnLeft, BtnPause, BtnRight, BtnBMP and
    // BtnEsc; nothing else in this constructor sets these pointers.
    BaueKnoepfe(GroupBox4, GroupBox7, true);
    rot->addWidget(BtnLeft, 0, 0);
    rot->addWidget(BtnPause, 0, 1);
    rot->addWidget(BtnRight, 0, 2);
    auto* rest = new QGridLayout(GroupBox7);
    BtnParallel = knopf(GroupBox7, "BtnParallel", "para", false);
    BtnIsometrisch = knopf(GroupBox7, "BtnIsometrisch", "iso", false);
    CheckSpannung = new QCheckBox(GroupBox7);
    CheckSpannung->setObjectName("CheckSpannung");
    CheckSpannung->setChecked(true);
    CheckSpannung->setFocusPolicy(Qt::NoFocus);
    CheckDehnungsebene = new QCheckBox(GroupBox7);
    CheckDehnungsebene->setObjectName("CheckDehnungsebene");
    CheckDehnungsebene->setFocusPolicy(Qt::NoFocus);
    rest->addWidget(BtnParallel, 0, 0);
    rest->addWidget(BtnIsometrisch, 0, 1);
    rest->addWidget(CheckSpannung, 1, 0, 1, 2);
    rest->addWidget(CheckDehnungsebene, 2, 0, 1, 2);
    rest->addWidget(BtnBMP, 3, 0);
    rest->addWidget(BtnEsc, 3, 1);

    // Looks the view up at each signal instead of keeping a pointer, as there may be no view at
    // that moment.
    auto ansicht = [] { return Spannung3D(); };
    connect(BtnParallel, &QToolButton::clicked, this, &TSteuerung3D::BtnParallelClick);
    connect(BtnIsometrisch, &QToolButton::clicked, this, &TSteuerung3D::BtnIsometrischClick);
    // While the picture turns, the bar only displays Phi. Taking its rounded value back would
    // swallow turning steps smaller than the bar's grid.
    connect(WinkelPhi, &QScrollBar::valueChanged, this, [=](int v) {
        if (TSpannung3D* s = ansicht(); s && !s->Dreht) {
            s->Sicht.Phi = WinkelAusBalken(v);
            ZeichneNeu();
        }
    });
    // Unlike Phi, the tilt is accepted during turning too; ZeichneNeu then draws nothing and the
    // next frame shows the new angle.
    connect(WinkelPsi, &QScrollBar::valueChanged, this, [=](int v) {
        if (TSpannung3D* s = ansicht()) s->Sicht.Psi = WinkelAusBalken(v);
        ZeichneNeu();
    });
    connect(WinkelKippen, &QScrollBar::valueChanged, this, [=](int v) {
        if (TSpannung3D* s = ansicht()) s->Sicht.Kippen = WinkelAusBalken(v, false);
        ZeichneNeu();
    });
    // The sign of Schritt is the direction of turning and the bar gives only the size. A picture
    // turning with a negative step therefore keeps its direction when the step width is changed.
    connect(ScrollSchrittweite, &QScrollBar::valueChanged, this, [=, this](int v) {
        if (TSpannung3D* s = ansicht()) s->Schritt = (s->Schritt < 0 ? -1.0 : 1.0) * SchrittAusBalken(v);
        Panel1->setText(Q(SchrittText(v)));
    });
    connect(ScrollSpeed, &QScrollBar::valueChanged, this, [=](int v) {
        if (TSpannung3D* s = ansicht()) s->Intervall = IntervallAusBalken(v);
    });
    connect(ScrollPosition, &QScrollBar::valueChanged, this, [=](int v) {
        if (TSpannung3D* s = ansicht()) s->Sicht.Position = v;
        ZeichneNeu();
    });
    // These handlers need not store anything, because VorDemBild reads the three bars and both
    // check boxes.
    for (QScrollBar* b : {ScrollZoom, ScrollHoehe, ScrollObjektiv}) connect(b, &QScrollBar::valueChanged, this, [] { ZeichneNeu(); });
    connect(CheckSpannung, &QCheckBox::clicked, this, [] { ZeichneNeu(); });
    connect(CheckDehnungsebene, &QCheckBox::clicked, this, [] { ZeichneNeu(); });
    move(0, 0);
    // Comes last because it writes to nearly all controls, whose pointers are null until they are
    // built above.
    WechselSprache();
}

void TSteuerung3D::WechselSprache()
{
    setWindowTitle(Q(SprachText("3D-Steuerung", "Panel for 3D-Graphic of Stresses")));
    BtnBMP->setToolTip(Q(SprachText("Export Grafik als BMP-Datei", "Export graphic as bmp-file")));
    BtnParallel->setToolTip(Q(SprachText("Parallelperspektive", "Parallel perspective")));
    BtnIsometrisch->setToolTip(Q(SprachText("Isometrische Perspektive", "Isometric perspective")));
    CheckDehnungsebene->setText(Q(SprachText("Dehnungsebene", "Plane of strain")));
    CheckSpannung->setText(Q(SprachText("Spannungen", "Stresses")));
    GroupBox4->setTitle(Q(SprachText(" Rotieren ", " Rotate ")));
    Label2->setText(Q(SprachText("Schrittweite", "Increment")));
    Panel1->setText(Q(SchrittText(ScrollSchrittweite->value())));
    Panel2->setToolTip(Q(SprachText("Einzelschritt", "Single increment")));
    GroupBox1->setTitle(Q(SprachText(" Geschwindigkeit ", " Velocity ")));
    GroupBox5->setTitle(Q(SprachText(" Höhe Spannung ", " Height of stress")));
    GroupBox3->setTitle(Q(SprachText(" Position ", " Position ")));
    GroupBox6->setTitle(Q(SprachText(" Objektiv ", " Objective/Lens ")));
    Label1->setText(Q(SprachText("Weit-", "wide")));
    Label3->setText(Q(SprachText("winkel", "angle")));
    Label4->setText(Q(SprachText("Tele", "tele")));
}

TAnsichtsfenster3D* TSteuerung3D::Ansicht() const { return Spannung3D(); }

namespace {
// Sets the preset's bars with the view held (their handlers take the values but do not draw),
// then draws it once at the preset's angles. The turning bar follows phi; the tilt stays as set
// (a turning frame would round it to the bar's 3° grid: 20° to 21°).
void Stelle(TSteuerung3D& st, const Sp3DPerspektive& p)
{
    TSpannung3D* s = Spannung3D();
    if (!s) return;
    // The turning has to end first: Dreht is used below to hold back drawing and is then set to
    // false without restoring an earlier value.
    st.BtnPauseClick();
    s->Schritt = p.Schritt;
    s->Dreht = true;
    st.WinkelPsi->setValue(p.WinkelPsi);
    // Read back from the bar, which limits values to its range, so that view and bar cannot
    // differ.
    s->Sicht.Psi = WinkelAusBalken(st.WinkelPsi->value());
    // A preset without this value leaves the rotation in the plane as the user set it.
    if (p.WinkelKippen) {
        st.WinkelKippen->setValue(*p.WinkelKippen);
        s->Sicht.Kippen = WinkelAusBalken(st.WinkelKippen->value(), false);
    }
    st.ScrollObjektiv->setValue(p.Objektiv);
    // Written directly, since the bar's handler leaves Phi alone while Dreht is set. The view gets
    // the exact angle and the bar its rounded position.
    s->Sicht.Phi = p.Phi;
    st.WinkelPhi->setValue(BalkenAusWinkel(p.Phi));
    s->Dreht = false;
    if (s->isVisible()) s->Zeichne();
}
} // namespace

// The preset depends on the angle in the current results and on the present step; without a view
// nothing happens.
void TSteuerung3D::BtnParallelClick()
{
    const double alpha = ErgebnisWerte[4][1];
    if (TSpannung3D* s = Spannung3D()) Stelle(*this, Sp3DParallel(alpha, s->Schritt));
}

void TSteuerung3D::BtnIsometrischClick()
{
    if (TSpannung3D* s = Spannung3D()) Stelle(*this, Sp3DIsometrisch(s->Schritt));
}

// Moves a bar and leaves the rest to its handler. At the end of the range the key has no further
// effect, and during turning the handler ignores a change of the Phi bar.
void TSteuerung3D::Pfeil(Pfeiltaste t)
{
    const BalkenSchritt b = Sp3DPfeil(t);
    QScrollBar* balken = b.Drehen ? WinkelPhi : WinkelPsi;
    balken->setValue(balken->value() + b.Delta);
}

// Serves both windows. Without a tool window it returns false even for arrow keys, so the caller
// can pass the key on.
bool Sp3DTaste(int key)
{
    TSteuerung3D* st = Steuerung3D();
    if (!st) return false;
    switch (key) {
    case Qt::Key_Left: st->Pfeil(Pfeiltaste::Links); return true;
    case Qt::Key_Right: st->Pfeil(Pfeiltaste::Rechts); return true;
    case Qt::Key_Up: st->Pfeil(Pfeiltaste::Hoch); return true;
    case Qt::Key_Down: st->Pfeil(Pfeiltaste::Runter); return true;
    default: return false;
    }
}

void TSteuerung3D::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) close();
    else if (!Sp3DTaste(e->key())) QWidget::keyPressEvent(e);
}

} // namespace sektra2
