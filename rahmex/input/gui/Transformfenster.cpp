/*
 * Holds what the dialogs for mirroring, rotating and moving share: small builders for fields and
 * buttons, placement, and the link between spin boxes and text fields. It also owns the one
 * instance of each dialog, built on the first call of its accessor. RegistriereTransformfenster
 * enters the dialogs and their language callbacks in the form list; EntferneTransformfenster
 * destroys them and then calls SetzeTransformZurueck.
 */
#include "rahmex/input/gui/Transformfenster.h"
#include "rahmex/input/gui/TransformfensterHilfen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "rahmex/input/Transformdialoge.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Messen.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// The dialogs have no parent, so these pointers alone own them, and they have to be emptied before
// the QApplication ends.
std::unique_ptr<TSpiegeln> spiegeln;
std::unique_ptr<TRotieren> rotieren;
std::unique_ptr<TSchieben> schieben;

} // namespace

namespace transformfenster {

std::string S(const QLineEdit* e) { return e->text().toStdString(); }

QLineEdit* Feld(QWidget* eltern, const char* name, int laenge)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setMaxLength(laenge);
    return e;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// At the top-left corner of the main window's drawing area (kept inside the screen).
void Platziere(QWidget& w)
{
    const QWidget* h = GraphEingabe;
    const QPoint p = h ? Arbeitsecke(*h) : QPoint(0, 0);
    platform::PlatziereFenster(w, QPoint(std::max(p.x(), 0), std::max(p.y(), 0)));
}

// The select button pressed and the default cursor after a tool or dialog ended.
void Waehlen()
{
    if (GraphEingabe) GraphEingabe->WaehlenKnopf();
}

void Cursor(int nummer)
{
    if (GraphEingabe) GraphEingabe->SetzePaintCursor(nummer);
}

QHBoxLayout* Knopfzeile(QPushButton* a, QPushButton* b, QPushButton* c)
{
    auto* z = new QHBoxLayout;
    z->addWidget(a);
    z->addWidget(b);
    z->addStretch(1);
    z->addWidget(c);
    return z;
}

// The copy count for the mouse tool; a count that is not a whole number is reported.
int MausKopien(const std::string& feld, bool kopieren)
{
    try {
        return KopienAusFeld(feld, kopieren);
    } catch (const KonvertierungsFehler& e) {
        // platform::Knopf is the button type of the message box; without the prefix the name would
        // mean the function Knopf above.
        platform::MessageDlg(e.what(), platform::MsgTyp::Fehler, platform::Knopf::OK);
        return 1;
    }
}

// Up-down control of a copy count (at least 1) that writes its field.
QSpinBox* Zaehler(QWidget* eltern, const char* name, QLineEdit* feld)
{
    auto* s = new QSpinBox(eltern);
    s->setObjectName(name);
    // Set before the connection: raising the value from 0 to 1 emits valueChanged, which would
    // otherwise write 1 into the field.
    s->setRange(1, 9999);
    // feld is also the context object, so the connection ends with the field and the lambda cannot
    // run with a dead pointer.
    QObject::connect(s, &QSpinBox::valueChanged, feld, [feld](int n) { feld->setText(QString::number(n)); });
    return s;
}

// A picture of the axis choice: the axis dashed, a triangle and its mirror image.
QLabel* Achsenbild(QWidget* eltern, const char* name, double grad)
{
    QPixmap bild(64, 64);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(32, 32);
    // Qt's y axis points down and positive angles turn clockwise; the minus makes 30 degrees rise
    // to the right.
    p.rotate(-grad);
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    p.drawLine(-30, 0, 30, 0);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::gray);
    // The second triangle has the same points with y negated (-22 becomes 22), which makes it the
    // mirror image at the dashed line.
    p.drawPolygon(QPolygon({QPoint(-14, -6), QPoint(10, -6), QPoint(-14, -22)}));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygon({QPoint(-14, 6), QPoint(10, 6), QPoint(-14, 22)}));
    p.end();
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setPixmap(bild);
    return l;
}

// The up-down control at the field's whole value, without writing the field.
void Stelle(QSpinBox* s, const std::string& feld)
{
    // Without the block valueChanged would write the whole number back, turning a field value of
    // 12.5 into 12.
    const QSignalBlocker sperre(s);
    const double w = TextZuZahl(feld);
    // Clamped before the cast, as a double outside the range of int cannot be converted. With a
    // range of 0 to 359, 400 gives 359. A value that is not finite gives 0, which setValue raises
    // to the minimum, so 1 for a copy count.
    s->setValue(std::isfinite(w) ? static_cast<int>(std::clamp(w, double(s->minimum()), double(s->maximum()))) : 0);
}

} // namespace transformfenster

// --- Register ---------------------------------------------------------------------------------

TSpiegeln& Spiegeln()
{
    if (!spiegeln) spiegeln = std::make_unique<TSpiegeln>();
    return *spiegeln;
}

TRotieren& Rotieren()
{
    if (!rotieren) rotieren = std::make_unique<TRotieren>();
    return *rotieren;
}

TSchieben& Schieben()
{
    if (!schieben) schieben = std::make_unique<TSchieben>();
    return *schieben;
}

void RegistriereTransformfenster()
{
    // The result of Suche is dereferenced at once, so the three names have to be in the form list
    // before this call.
    platform::Formular& s = *Formulare().Suche("TSpiegeln");
    s.SetzeFenster(&Spiegeln(), false);
    s.Sprache = [] { Spiegeln().WechselSprache(); };
    platform::Formular& r = *Formulare().Suche("TRotieren");
    r.SetzeFenster(&Rotieren(), false);
    r.Sprache = [] { Rotieren().WechselSprache(); };
    platform::Formular& v = *Formulare().Suche("TSchieben");
    v.SetzeFenster(&Schieben(), false);
    v.Sprache = [] { Schieben().WechselSprache(); };
}

void EntferneTransformfenster()
{
    spiegeln.reset();
    rotieren.reset();
    schieben.reset();
    SetzeTransformZurueck();
}

} // namespace rahmex
