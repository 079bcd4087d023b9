/*
 * Provides the common behaviour of a 3D view window and the tool window that controls it. The view
 * renders into an image in Zeichne, and painting merely copies that image to the screen; the
 * drawing itself is left to Male. The tool window controls rotation through the view's Dreht,
 * Schritt and Timer3D, and each timer tick draws the next picture. Closing either window closes
 * the other, with Ansicht3DSchliesst keeping the two from calling each other endlessly.
 */
#include "sektra2/analyses/gui/Ansicht3DFenster.h"

#include "platform/qt/Fenstermanager.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/QtCanvas.h"
#include "sektra2/analyses/gui/BildExport3D.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <QToolButton>

#include <cmath>

namespace sektra2 {

// Set by whichever window closes first, so that its partner does not call back. It must be false
// again before the next closing, otherwise only the window being closed goes away.
bool Ansicht3DSchliesst = false;

// A window of the editor (its child from the start): above the editor, below its dialogs.
TAnsichtsfenster3D::TAnsichtsfenster3D(const char* name, int oben, QWidget* eltern)
    : QWidget(eltern, Qt::Window)
{
    setObjectName(name);
    resize(640, 480);
    move(0, oben);
    Timer3D = new QTimer(this);
    Timer3D->setObjectName("Timer3D");
    connect(Timer3D, &QTimer::timeout, this, [this] {
        // The buttons start the timer with 10 ms, so the first turn follows the click at once;
        // from that tick on Intervall applies. Setting it on every tick lets a changed Intervall
        // take effect while the view is turning.
        Timer3D->setInterval(Intervall);
        Zeichne();
    });
}

// While Dreht is set, each call advances the rotation by one step, whether it comes from the timer
// or from a resize.
void TAnsichtsfenster3D::Zeichne()
{
    if (Dreht) Drehe();
    // At least 1 × 1, because a painter cannot open on an empty image.
    const QSize g = size().expandedTo(QSize(1, 1));
    // The image is replaced only when the size changes and is not cleared here, so Male has to
    // cover the whole area, background included.
    if (bild_.size() != g) bild_ = QImage(g, QImage::Format_RGB32);
    VorDemBild();
    QPainter p(&bild_);
    platform::QtCanvas c(p);
    Male(c, g.width(), g.height());
    // The painter must let go of the image before paintEvent draws from it.
    p.end();
    update();
}

void TAnsichtsfenster3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!bild_.isNull()) p.drawImage(0, 0, bild_);
}

void TAnsichtsfenster3D::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A hidden view is not rendered while its size is being set.
    if (isVisible()) Zeichne();
}

void TAnsichtsfenster3D::closeEvent(QCloseEvent* e)
{
    // The timer stops first, so no further picture is drawn while the window and its partner are
    // closing.
    Timer3D->stop();
    BeimSchliessen();
    if (!Ansicht3DSchliesst) {
        Ansicht3DSchliesst = true;
        if (TSteuerungsfenster3D* s = Steuerung()) s->close();
    }
    QWidget::closeEvent(e);
}

void TAnsichtsfenster3D::keyPressEvent(QKeyEvent* e)
{
    // Taste reports whether it used the key; unused keys go to the base class, which can pass them
    // on.
    if (e->key() == Qt::Key_Escape) close();
    else if (!Taste(e->key())) QWidget::keyPressEvent(e);
}

void TAnsichtsfenster3D::mousePressEvent(QMouseEvent* e)
{
    ziehen_ = true;
    maus_ = e->position().toPoint();
}

void TAnsichtsfenster3D::mouseReleaseEvent(QMouseEvent*) { ziehen_ = false; }

// ---- Tool window ----

TSteuerungsfenster3D::TSteuerungsfenster3D(const char* name, QWidget* eltern)
    : QWidget(eltern, Qt::Tool)
{
    setObjectName(name);
}

// With ohneFokus the button never takes the keyboard focus, so key presses keep going to the
// widget that had it.
QToolButton* TSteuerungsfenster3D::Knopf(QWidget* in, const char* name, const QString& text, bool umschalten, bool ohneFokus)
{
    auto* b = new QToolButton(in);
    b->setObjectName(name);
    b->setText(text);
    b->setCheckable(umschalten);
    if (ohneFokus) b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Must run before the window can be closed, because closeEvent goes through BtnPauseClick, which
// uses BtnLeft and BtnRight unchecked.
void TSteuerungsfenster3D::BaueKnoepfe(QWidget* drehen, QWidget* rest, bool ohneFokus)
{
    BtnLeft = Knopf(drehen, "BtnLeft", QString::fromUtf8("◀"), true, ohneFokus);
    BtnPause = Knopf(drehen, "BtnPause", QString::fromUtf8("❚❚"), false, ohneFokus);
    BtnRight = Knopf(drehen, "BtnRight", QString::fromUtf8("▶"), true, ohneFokus);
    BtnBMP = Knopf(rest, "BtnBMP", "BMP", false, ohneFokus);
    BtnEsc = Knopf(rest, "BtnEsc", "Exit", false, ohneFokus);
    BtnEsc->setToolTip("Exit");
    connect(BtnLeft, &QToolButton::clicked, this, &TSteuerungsfenster3D::BtnLeftClick);
    connect(BtnRight, &QToolButton::clicked, this, &TSteuerungsfenster3D::BtnRightClick);
    connect(BtnPause, &QToolButton::clicked, this, &TSteuerungsfenster3D::BtnPauseClick);
    connect(BtnBMP, &QToolButton::clicked, this, &TSteuerungsfenster3D::BtnBMPClick);
    connect(BtnEsc, &QToolButton::clicked, this, [this] {
        // Closing the view normally closes this window as well through its closeEvent; the close
        // that follows covers a panel without a view.
        if (TAnsichtsfenster3D* a = Ansicht()) a->close();
        close();
    });
}

void TSteuerungsfenster3D::BtnLeftClick()
{
    // The click has already toggled the button, so a second click would release it while the view
    // still turns; setting the state explicitly keeps it pressed.
    BtnLeft->setChecked(true);
    BtnRight->setChecked(false);
    if (TAnsichtsfenster3D* a = Ansicht()) {
        a->Dreht = true;
        // Only the sign of Schritt holds the direction, and its size survives: -2 becomes 2 here
        // and -2 again in BtnRightClick.
        a->Schritt = std::abs(a->Schritt);
        a->Timer3D->start(10);
    }
}

void TSteuerungsfenster3D::BtnRightClick()
{
    BtnRight->setChecked(true);
    BtnLeft->setChecked(false);
    if (TAnsichtsfenster3D* a = Ansicht()) {
        a->Dreht = true;
        a->Schritt = -std::abs(a->Schritt);
        a->Timer3D->start(10);
    }
}

void TSteuerungsfenster3D::BtnPauseClick()
{
    BtnLeft->setChecked(false);
    BtnRight->setChecked(false);
    if (TAnsichtsfenster3D* a = Ansicht()) {
        a->Timer3D->stop();
        // Stopping the timer is not enough, since Zeichne would still turn the picture on the next
        // resize if Dreht stayed set.
        a->Dreht = false;
    }
}

void TSteuerungsfenster3D::BtnBMPClick()
{
    if (TAnsichtsfenster3D* a = Ansicht()) ExportiereBildBMP(a->Bild());
}

void TSteuerungsfenster3D::showEvent(QShowEvent* e)
{
    BeimZeigen();
    // Below the view, so that the editor's menu bar stays free. The view shown just before is
    // framed by the window manager a while later (its title bar known only then): placed by its
    // estimated frame now and by its real one once it is shown.
    if (TAnsichtsfenster3D* a = Ansicht(); a && a->isVisible() && !e->spontaneous()) {
        UnterDieAnsicht();
        platform::NachAbbildung(*a, *this, [this] { UnterDieAnsicht(); });
    }
    QWidget::showEvent(e);
}

// Checks visibility again because it also runs as a delayed call, when either window may have been
// closed in the meantime.
void TSteuerungsfenster3D::UnterDieAnsicht()
{
    TAnsichtsfenster3D* a = Ansicht();
    if (!a || !a->isVisible() || !isVisible()) return;
    // Where the screen has no room for both, the view gives up height, so that it never covers
    // the panel's title bar.
    const QRect bereich = platform::VerfuegbarerBereich(*this);
    const platform::Rahmenrand r = platform::Rand(*this);
    // QRect::bottom() is the last row inside, hence the + 1 on both sides. With the view's frame
    // ending at 509, a panel of 200 plus a frame of 30 + 5 ends at 745; if the usable area ends at
    // 700, fehlt is 45 and a view 480 high shrinks to 435.
    const int fehlt = platform::Rahmen(*a).bottom() + 1 + height() + r.oben + r.unten - (bereich.bottom() + 1);
    if (fehlt > 0) a->resize(a->width(), std::max(100, a->height() - fehlt));
    // The frame is read again here, since the resize above may have moved its lower edge.
    platform::PlatziereFenster(*this, QPoint(platform::Rahmen(*a).left(), platform::Rahmen(*a).bottom() + 1));
}

void TSteuerungsfenster3D::closeEvent(QCloseEvent* e)
{
    // Pausing first leaves the view still and both arrow buttons released, also when the view
    // stays open.
    BtnPauseClick();
    if (!Ansicht3DSchliesst) {
        Ansicht3DSchliesst = true;
        if (TAnsichtsfenster3D* a = Ansicht()) a->close();
    }
    QWidget::closeEvent(e);
}

} // namespace sektra2
