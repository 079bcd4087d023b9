/*
 * Builds one row of the stored-results list from fixed pixel positions and turns Qt's mouse events
 * into two callbacks that pass on the row's index. The constructor creates the child widgets and
 * then calls Markiere, which recolours them and shows or hides the delete button. The mouse
 * handlers share gedrueckt_, which links a press to its release, and leave the selection to
 * whoever sets Klick and Doppelklick.
 */
#include "rahmex/shell/gui/ErgebnisPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include "platform/qt/QtFarbe.h"
#include "rahmex/model/ErgebnisformZustand.h"

namespace rahmex {

namespace {

constexpr platform::Farbe FarbeNormal = 0xEEEEEE;   // light grey
constexpr platform::Farbe FarbeAuswahl = 0x804000;  // dark blue ($00BBGGRR)

// Object names use two number forms: k = 3 gives "Panel3", or "Nummer03" with zweistellig.
QString Name(const char* vorsatz, int k, bool zweistellig)
{
    return QString(vorsatz) + (zweistellig ? QString::asprintf("%02d", k) : QString::number(k));
}

// Changes a copy of the label's own palette, so its other colours stay as set.
void SetzeTextfarbe(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

ErgebnisPanel::ErgebnisPanel(int k, QWidget* eltern) : QFrame(eltern), k_(k)
{
    setObjectName(Name("Panel", k, false));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    // k counts from 1: the first panel lies at y = 4, the next one ErgebnisPanelAbstand lower.
    setGeometry(4, 4 + ErgebnisPanelAbstand * (k - 1), ErgebnisPanelBreite, ErgebnisPanelHoehe);

    nummer_ = new QLabel(this);
    nummer_->setObjectName(Name("Nummer", k, true));
    nummer_->setGeometry(5, 5, 32, 31);
    nummer_->setAlignment(Qt::AlignCenter);
    nummer_->setAutoFillBackground(true);
    QFont fett = nummer_->font();
    fett.setBold(true);
    nummer_->setFont(fett);
    QPalette weiss = nummer_->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    nummer_->setPalette(weiss);

    titel_ = new QLabel(this);
    titel_->setObjectName(Name("Ergebniss", k, true));
    titel_->setGeometry(43, 3, 300, 18);
    datum_ = new QLabel(this);
    datum_->setObjectName(Name("Datum", k, true));
    datum_->setGeometry(43, 21, 300, 17);

    del_ = new QToolButton(this);
    del_->setObjectName(Name("BtnDel", k, false));
    del_->setText("X");
    del_->setFocusPolicy(Qt::NoFocus);
    del_->setGeometry(ErgebnisPanelBreite - 30, 8, 25, 25);
    del_->hide();

    text_ = new QLineEdit(this);
    // The second edit is named "TExt02" in the form.
    text_->setObjectName(k == 2 ? QString("TExt02") : Name("Text", k, true));
    text_->setMaxLength(ErgebnisTitelLaenge);
    // Covers title, date and delete button when shown, ending 3 pixels before the panel's right
    // edge.
    text_->setGeometry(40, 9, ErgebnisPanelBreite - 43, 23);
    text_->hide();

    // Has to come last, as it uses titel_, datum_ and del_.
    Markiere(false);
}

void ErgebnisPanel::Markiere(bool ausgewaehlt)
{
    if (ausgewaehlt == markiert_) return;
    markiert_ = ausgewaehlt;
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::ZuQColor(ausgewaehlt ? FarbeAuswahl : FarbeNormal));
    setPalette(p);
    const QColor schrift = ausgewaehlt ? Qt::white : Qt::black;
    SetzeTextfarbe(titel_, schrift);
    SetzeTextfarbe(datum_, schrift);
    del_->setVisible(ausgewaehlt);
}

void ErgebnisPanel::mousePressEvent(QMouseEvent* e)
{
    gedrueckt_ = e->button() == Qt::LeftButton;
    e->accept();
}

void ErgebnisPanel::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs press and release of the left button with the pointer still inside the panel;
    // dragging out cancels it.
    const bool klick = gedrueckt_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    gedrueckt_ = false;
    e->accept();
    if (klick && Klick) Klick(k_);
}

// Qt sends this event in place of the second press, so gedrueckt_ stays false and the release
// after it reports no second Klick.
void ErgebnisPanel::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton && Doppelklick) Doppelklick(k_);
}

} // namespace rahmex
