/*
 * Draws the results of one bar as diagrams, with the controls for them in a panel at the right.
 * The view object ansicht_ holds the chosen bar and the selection, and makes drawing, value texts
 * and lists. The controls are the source: Uebernehmen copies them into ansicht_.Auswahl before
 * each painting, mouse query, list, picture and save. Handlers of the controls therefore only ask
 * for a repaint through Zeichne, and the work happens in OnPaint. Showing the window loads the bar
 * data through FormShow, and hiding it stores the selection in IntEinstellungen.
 */
#include "rahmex/output/gui/TGrafErgFrm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

#include "platform/core/MausEreignis.h"
#include "platform/core/Picture.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/gui/Fenstertexte.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "tavolo/Fensterexporte.h"

namespace rahmex {

namespace {

// Owns the window. It has to be emptied before the QApplication ends, as a QWidget must not
// outlive it.
std::unique_ptr<TGrafErgFrm> instanzGrafErgFrm;

// Object names of the quantity boxes in the order of StabGroesse.
constexpr std::array<const char*, AnzStabGroessen> boxnamen{
    "CheckQ",    "CheckGA", "CheckN",  "CheckEps0", "CheckEA", "CheckM",  "CheckK",  "CheckEI",
    "CheckWres", "CheckPhi", "CheckSS", "CheckSB",  "CheckER", "CheckRG", "CheckEB", "CheckAs"};

// Returns the widget itself, so that it can be created, named and added to a layout in one
// expression. The constructor later finds buttons by these names.
template <class T>
T* Benannt(T* w, const char* name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

TGrafErgFrm::TGrafErgFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("GrafErgFrm");
    setMinimumSize(480, 480);
    resize(618, 480);

    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    pb_ = Benannt(new platform::PaintSurface(this), "PB");
    pb_->setCursor(Qt::PointingHandCursor);
    h->addWidget(pb_, 1);

    auto* panel = Benannt(new QFrame(this), "Panel1");
    panel->setFixedWidth(112);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(0xE2, 0xE2, 0xE6));
    panel->setPalette(pal);
    h->addWidget(panel);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(2);

    auto* label1 = Benannt(new QLabel(panel), "Label1");
    QFont fett = label1->font();
    fett.setBold(true);
    label1->setFont(fett);
    label1->setStyleSheet("color: blue;");
    v->addWidget(label1);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Benannt(new QLabel(panel), "Label2"));
    stabNr_ = Benannt(new QSpinBox(panel), "Edit1");
    // Only 0 can be chosen until FormShow knows the number of bars.
    stabNr_->setRange(0, 0);
    zeile->addWidget(stabNr_);
    v->addLayout(zeile);

    auto* gitter = new QGridLayout;
    gitter->setSpacing(1);
    for (std::size_t i = 0; i < boxen_.size(); ++i) boxen_[i] = Benannt(new QCheckBox(panel), boxnamen[i]);
    // Two columns; the stress and strain boxes with their letters below.
    const int folge[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 13, 8, 14, 15};
    // Counts the boxes placed in the two columns, giving row n / 2 and column n % 2. Index 9 is
    // the ninth box, so n = 8 puts it in row 4, column 0. Indices 10 to 12 are left out of the
    // list because they go into the grid sigma below; a box in neither grid would lie unplaced in
    // the panel's corner.
    int n = 0;
    for (int i : folge) {
        // These two take the full width in rows 7 and 8. The eleven others end at n = 10 in row 5,
        // so the rows do not collide.
        if (i == 14 || i == 15) {
            gitter->addWidget(boxen_[static_cast<std::size_t>(i)], 7 + (i - 14), 0, 1, 2);
            continue;
        }
        gitter->addWidget(boxen_[static_cast<std::size_t>(i)], n / 2, n % 2);
        ++n;
    }
    auto* sigma = new QGridLayout;
    sigma->setSpacing(1);
    sigma->addWidget(Benannt(new QLabel(panel), "Label6"), 0, 0);
    sigma->addWidget(boxen_[static_cast<std::size_t>(StabGroesse::SB)], 0, 1);
    sigma->addWidget(Benannt(new QLabel(panel), "Label7"), 0, 2);
    sigma->addWidget(boxen_[static_cast<std::size_t>(StabGroesse::SS)], 0, 3);
    sigma->addWidget(Benannt(new QLabel(panel), "Label8"), 1, 0);
    sigma->addWidget(boxen_[static_cast<std::size_t>(StabGroesse::ER)], 1, 1);
    v->addLayout(gitter);
    v->addLayout(sigma);

    vLinien_ = Benannt(new QCheckBox(panel), "CheckVLinien");
    vLinien_->setChecked(true);
    maxMin_ = Benannt(new QCheckBox(panel), "CheckMaxMin");
    maxMin_->setChecked(true);
    v->addWidget(vLinien_);
    v->addWidget(maxMin_);
    auto* dicke = new QHBoxLayout;
    dicke->addWidget(Benannt(new QLabel(panel), "Label3"));
    // The line width as a spin box: only 1 to 9 can be chosen.
    dicke_ = Benannt(new QSpinBox(panel), "EditLDicke");
    dicke_->setRange(1, 9);
    dicke_->setValue(1);
    dicke->addWidget(dicke_);
    v->addLayout(dicke);
    auto* farbe = new QHBoxLayout;
    farbe->addWidget(Benannt(new QLabel(panel), "Label5"));
    farbe_ = Benannt(new QPushButton(panel), "PanelFarbe");
    farbe_->setFixedSize(24, 18);
    farbe->addWidget(farbe_);
    v->addLayout(farbe);
    v->addWidget(Benannt(new QPushButton(panel), "BtnCopyBild"));
    auto* label4 = Benannt(new QLabel(panel), "Label4");
    label4->setWordWrap(true);
    v->addWidget(label4);
    v->addWidget(Benannt(new QPushButton(panel), "BtnMaxMin"));
    v->addWidget(Benannt(new QPushButton(panel), "BtnNumErg"));
    v->addStretch(1);
    v->addWidget(Benannt(new QPushButton(panel), "BtnEsc"));

    // The value label over the paint box, hidden until a button is pressed on it.
    ergPanel_ = Benannt(new QFrame(pb_), "ErgLabel1");
    ergPanel_->setAutoFillBackground(true);
    QPalette lp = ergPanel_->palette();
    lp.setColor(QPalette::Window, QColor(0xE7, 0xE9, 0xE9));
    ergPanel_->setPalette(lp);
    ergPanel_->setFrameShape(QFrame::Box);
    ergLabel_ = Benannt(new QLabel(ergPanel_), "ErgLabel");
    QFont courier("Courier New");
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSize(9);
    ergLabel_->setFont(courier);
    ergLabel_->move(2, 2);
    ergPanel_->hide();

    // Must run before the first Uebernehmen, which reads the colour back from the button's
    // property.
    SetzeFarbe(platform::clBlue);
    // Writes f only when a colour was chosen; a cancelled dialog returns an invalid QColor and
    // leaves f as it was.
    FarbWahl = [this](platform::Farbe& f) {
        const QColor c = QColorDialog::getColor(platform::ZuQColor(f), this);
        if (!c.isValid()) return false;
        f = platform::VonQColor(c);
        return true;
    };

    // The kept boxes from the settings; no drawing meanwhile.
    ansicht_.Laedt = true;
    ansicht_.LadeEinstellungen(IntEinstellungen);
    for (std::size_t i = 0; i < boxen_.size(); ++i) boxen_[i]->setChecked(ansicht_.Auswahl.Groesse[i]);
    ansicht_.Laedt = false;

    // A box emits clicked on user action but not on setChecked, so setting boxes from code starts
    // no repaint. The spin boxes differ: valueChanged also comes from setValue and setRange.
    for (QCheckBox* b : boxen_) connect(b, &QCheckBox::clicked, this, [this] { Zeichne(); });
    connect(vLinien_, &QCheckBox::clicked, this, [this] { Zeichne(); });
    connect(maxMin_, &QCheckBox::clicked, this, [this] { Zeichne(); });
    connect(dicke_, &QSpinBox::valueChanged, this, [this] { Zeichne(); });
    connect(stabNr_, &QSpinBox::valueChanged, this, [this](int nr) {
        ansicht_.WaehleStab(nr);
        Zeichne();
    });
    // Enter in the bar number takes the number: it presses no button of the window (a dialog's
    // buttons are auto-default in Qt, so Enter would open the colour dialog).
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    connect(farbe_, &QPushButton::clicked, this, &TGrafErgFrm::PanelFarbeClick);
    // The names must match those given with Benannt above, since findChild returns null for an
    // unknown one.
    connect(findChild<QPushButton*>("BtnCopyBild"), &QPushButton::clicked, this, &TGrafErgFrm::BtnCopyBildClick);
    connect(findChild<QPushButton*>("BtnMaxMin"), &QPushButton::clicked, this, &TGrafErgFrm::BtnMaxMinClick);
    connect(findChild<QPushButton*>("BtnNumErg"), &QPushButton::clicked, this, &TGrafErgFrm::BtnNumErgClick);
    connect(findChild<QPushButton*>("BtnEsc"), &QPushButton::clicked, this, &QWidget::close);

    // Takes over the controls first, so that a repaint for whatever reason shows their present
    // state. The title is read after the drawing.
    pb_->OnPaint = [this](platform::Canvas& c) {
        Uebernehmen();
        ansicht_.Zeichne(c, pb_->width(), pb_->height());
        setWindowTitle(QString::fromStdString(ansicht_.Titel()));
    };
    pb_->OnMouseDown = [this](const platform::MausEreignis& m) { MausGedrueckt(m); };
    pb_->OnMouseMove = [this](const platform::MausEreignis& m) { MausBewegt(m); };
    pb_->OnMouseUp = [this](const platform::MausEreignis& m) { MausLosgelassen(m); };
    // Comes last, when the controls that receive texts exist.
    WechselSprache();
}

void TGrafErgFrm::WechselSprache()
{
    SetzeFenstertexte(*this, GrafErgTexte());
    // Set after the table of texts, so the title of the view is the one that stays.
    setWindowTitle(QString::fromStdString(ansicht_.Titel()));
}

// Copies in one direction only, from the controls to the selection. Box i belongs to Groesse[i],
// so both must keep the same order.
void TGrafErgFrm::Uebernehmen()
{
    StabErgAuswahl& a = ansicht_.Auswahl;
    for (std::size_t i = 0; i < boxen_.size(); ++i) a.Groesse[i] = boxen_[i]->isChecked();
    a.VLinien = vLinien_->isChecked();
    a.MaxMin = maxMin_->isChecked();
    a.Linienbreite = dicke_->value();
    a.Farbe = static_cast<platform::Farbe>(farbe_->property("farbe").toUInt());
}

void TGrafErgFrm::Zeichne()
{
    // While the constructor loads the settings, a request to draw is dropped.
    if (ansicht_.Laedt) return;
    pb_->NeuZeichnen();
}

// The style sheet only shows the colour; its value is kept in the property "farbe", from which
// Uebernehmen and PanelFarbeClick read it. Both have to be set together.
void TGrafErgFrm::SetzeFarbe(platform::Farbe f)
{
    farbe_->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(platform::ZuQColor(f).name()));
    farbe_->setProperty("farbe", static_cast<unsigned>(f));
}

void TGrafErgFrm::PanelFarbeClick()
{
    platform::Farbe f = static_cast<platform::Farbe>(farbe_->property("farbe").toUInt());
    // FarbWahl can be replaced from outside. An empty function is tested first, because calling it
    // would throw.
    if (!FarbWahl || !FarbWahl(f)) return;
    SetzeFarbe(f);
    Zeichne();
}

// The view has to be refreshed first, as the number of bars and the current bar are read from it
// afterwards.
void TGrafErgFrm::FormShow()
{
    ansicht_.FormShow();
    ergPanel_->hide();
    {
        // Without the blocker a shrinking range would choose a bar by itself: with 7 in the box
        // and 4 bars left, setRange clamps to 3 and valueChanged would pass that to WaehleStab.
        const QSignalBlocker sperre(stabNr_);
        // Bars count from 0, so 5 bars give 0 to 4. Without bars the -1 is raised to 0 and the
        // range stays valid. The range precedes the value, which would otherwise be clamped to the
        // old limits.
        stabNr_->setRange(0, std::max(ansicht_.StabAnzahl() - 1, 0));
        stabNr_->setValue(ansicht_.StabNr());
    }
    Zeichne();
}

void TGrafErgFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. The bar data is not loaded again for them.
    if (e->spontaneous()) return;
    offen_ = true;
    FormShow();
    // A window of the main window, kept in front of it (not of the program's hidden group leader,
    // behind which a click into the drawing would put it while the drawing avoids its place).
    platform::UeberHauptfenster(*this, platform::HauptfensterVon(*this));
    platform::HalteImBereich(*this);
}

void TGrafErgFrm::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Saves once per showing: offen_ is set in showEvent and cleared here, and minimising does not
    // count as closing.
    if (e->spontaneous() || !offen_) return;
    offen_ = false;
    Uebernehmen();
    ansicht_.SpeichereEinstellungen(IntEinstellungen);
}

void TGrafErgFrm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // The same way out as BtnEsc: closing hides the window, and hideEvent then saves the
        // selection.
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Shows the values at the pointer's column; MausBewegt calls it again while dragging. Without a
// result from Zeiger the label stays as it is.
void TGrafErgFrm::MausGedrueckt(const platform::MausEreignis& m)
{
    Uebernehmen();
    const int W = pb_->width(), H = pb_->height();
    const auto z = ansicht_.Zeiger(pb_->Leinwand(), m.x, W, H);
    if (!z) return;
    ergLabel_->setText(QString::fromStdString(z->Text));
    // The label has to take the size of its new text before it is measured, or panel and place
    // would follow the previous text.
    ergLabel_->adjustSize();
    const int lw = ergLabel_->width(), lh = ergLabel_->height();
    // The label sits at (2, 2), so a text of 120 by 30 gives a panel of 125 by 35, with 3 pixels
    // left at the right and bottom.
    ergPanel_->resize(lw + 5, lh + 5);
    const platform::Punkt p = LabelPlatz(z->Spalte, m.y, lw, lh, W, H);
    ergPanel_->move(p.x, p.y);
    ergPanel_->show();
    ergPanel_->raise();
}

void TGrafErgFrm::MausBewegt(const platform::MausEreignis& m)
{
    using namespace platform::Umschalt;
    // Follows the pointer only with the left button alone: left together with Shift or another
    // button fails the comparison. Bits outside the mask are ignored.
    if ((m.umschalt & (Links | Rechts | Mitte | Shift | Ctrl | Alt)) == Links) MausGedrueckt(m);
}

void TGrafErgFrm::MausLosgelassen(const platform::MausEreignis& m)
{
    // MausGedrueckt does not ask which button was pressed, so a label opened with the right button
    // remains after its release, until another button is released or the window is shown anew.
    if (m.knopf == platform::MausKnopf::Rechts) return;
    ergPanel_->hide();
    ansicht_.Loslassen();
    pb_->NeuZeichnen();
}

void TGrafErgFrm::BtnMaxMinClick()
{
    Uebernehmen();
    const std::string t = ansicht_.MaxMin();
    // An empty text means there is nothing to list, and no text window is opened.
    if (!t.empty()) Textausgabe().ShowNewText(MaxMinTitel(), t);
}

void TGrafErgFrm::BtnNumErgClick()
{
    Uebernehmen();
    const std::string t = ansicht_.AlleWerte();
    if (!t.empty()) Textausgabe().ShowNewText(ansicht_.Titel(), t);
}

void TGrafErgFrm::BtnCopyBildClick()
{
    Uebernehmen();
    // The viewer keeps a copy of its own.
    const platform::Picture bild = ansicht_.Bild(pb_->width(), pb_->height());
    ShowMetaFileFuer(GrafErgBildTitel(ansicht_.StabNr()).c_str(), &bild, SystemDateiName.c_str());
}

// The window is built at the first call, which has to come from the main thread. A reference kept
// beyond EntferneGrafErgFrm is invalid.
TGrafErgFrm& GrafErgFrm()
{
    if (!instanzGrafErgFrm) instanzGrafErgFrm = std::make_unique<TGrafErgFrm>();
    return *instanzGrafErgFrm;
}

void EntferneGrafErgFrm() { instanzGrafErgFrm.reset(); }

} // namespace rahmex
