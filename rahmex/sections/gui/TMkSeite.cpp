/*
 * Lets the user enter a bending and an axial stiffness curve, each either linear with one
 * stiffness or as a table of points, and previews them as charts. The controls themselves hold the
 * data: an edit only requests a repaint, and the paint handler reads the grid, the radio button
 * and the stiffness field, computes the curve and draws it. Program changes to a grid go through
 * SetzeTabelle, which holds back the change handler and repaints once at the end. The page puts
 * two such curves side by side and adds the choice of shear stiffness.
 */
#include "rahmex/sections/gui/TMkSeite.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/Dialoge.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/gui/SeitenHilfen.h"
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/XYDiagramm.h"

namespace rahmex {

using namespace seiten;

// One class serves both curves; momente selects the captions, units and object names. Everything
// else, including the order of the buttons, is the same for both.
TMkKurve::TMkKurve(bool momente, QWidget* eltern) : QWidget(eltern), momente_(momente)
{
    // Suffix that keeps the button names of the two curves apart on one page: BtnDelete for
    // moments, BtnDelete2 for normal forces.
    const char* n = momente ? "" : "2";
    linear_ = new QRadioButton(this);
    linear_->setObjectName(momente ? "CheckB_LinEl" : "CheckD_LinEl");
    nichtlinear_ = new QRadioButton(this);
    nichtlinear_->setObjectName(momente ? "CheckB_NonLin" : "CheckD_NonLin");
    label_ = new QLabel(momente ? "EI [kNm²] =" : "EA [kN] =", this);
    label_->setObjectName(momente ? "Label76" : "Label77");
    steifigkeit_ = Feld(this, momente ? "TS5_EditEI" : "TS5_EditEA");
    // The number of rows is fixed. The cells have no items yet, which is why Tabelle() must cope
    // with null pointers.
    grid_ = new QTableWidget(MkZeilen, 2, this);
    grid_->setObjectName(momente ? "GridMk" : "GridNeps");
    grid_->setHorizontalHeaderLabels(momente ? QStringList{"k.z [1/m]", "M.y [kNm]"}
                                             : QStringList{"eps [m/m]", "N.x [kN]"});
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    // The order is binding: the connections below, the tooltips in WechselSprache, Zeichne (index
    // 1 is mirror) and callers of Knopf(i) all use these indices.
    const char* namen[] = {"BtnDelete", "BtnSpiegeln", "BtnCopy", "BtnInsert"};
    const char* texte[] = {"X", "±", "C", "V"};
    auto* knopfzeile = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        knoepfe_[i] = new QToolButton(this);
        knoepfe_[i]->setObjectName(QString(namen[i]) + n);
        knoepfe_[i]->setText(texte[i]);
        knopfzeile->addWidget(knoepfe_[i]);
    }
    knopfzeile->addStretch(1);
    pb_ = new platform::PaintSurface(this);
    pb_->setObjectName(momente ? "PB_MK" : "PB_Neps");
    pb_->setMinimumSize(220, 160);
    // The surface is a child of this widget and so does not outlive the captured pointer.
    pb_->OnPaint = [this](platform::Canvas& c) { Zeichne(c); };

    auto* steif = new QHBoxLayout;
    steif->addWidget(label_);
    steif->addWidget(steifigkeit_);
    auto* tabelle = new QHBoxLayout;
    tabelle->addWidget(grid_, 1);
    tabelle->addLayout(knopfzeile);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(linear_);
    v->addLayout(steif);
    v->addWidget(nichtlinear_);
    v->addLayout(tabelle, 1);
    v->addWidget(pb_, 1);

    // One connection is enough: the two buttons share a parent and exclude each other, so choosing
    // either one toggles linear_.
    connect(linear_, &QRadioButton::toggled, this, [this] { LinearClick(); });
    connect(steifigkeit_, &QLineEdit::textChanged, this, [this] { Neuzeichnen(); });
    // setItem also raises itemChanged. Without the flag, filling the grid would request a repaint
    // for each of its cells.
    connect(grid_, &QTableWidget::itemChanged, this, [this] {
        if (!setzt_) Neuzeichnen();
    });
    connect(knoepfe_[0], &QToolButton::clicked, this, &TMkKurve::BtnDeleteClick);
    connect(knoepfe_[1], &QToolButton::clicked, this, &TMkKurve::BtnSpiegelnClick);
    connect(knoepfe_[2], &QToolButton::clicked, this, &TMkKurve::BtnCopyClick);
    connect(knoepfe_[3], &QToolButton::clicked, this, &TMkKurve::BtnInsertClick);
    WechselSprache();
}

void TMkKurve::WechselSprache()
{
    linear_->setText(Q(SprachText("Linear-Elastisch", "Linear-elastic")));
    nichtlinear_->setText(Q(momente_ ? SprachText("Nichtlinear mit Mk-Linie", "Non-linear with M-k graph")
                                     : SprachText("Nichtlinear mit N-eps-Linie", "Non-linear with N-eps graph")));
    const std::string was = momente_ ? SprachText("Momenten-Krümmungs-Punkte", "moment-curvature points")
                                     : SprachText("Normalkraft-Dehnungs-Punkte", "normal-force-strain points");
    knoepfe_[0]->setToolTip(Q(SprachText("Löscht alle ", "Deletes all ") + was));
    knoepfe_[1]->setToolTip(Q(SprachText("Spiegelt die Punkte am Ursprung", "Mirrors the points at the origin")));
    knoepfe_[2]->setToolTip(Q(SprachText("Kopiert die Punkte in die Zwischenablage", "Copies the points to the clipboard")));
    knoepfe_[3]->setToolTip(Q(SprachText("Fügt die Punkte aus der Zwischenablage ein", "Pastes the points from the clipboard")));
}

// Returns the texts as typed, without checking or converting them. Each row keeps its place, blank
// rows in between included.
MkTabelle TMkKurve::Tabelle() const
{
    MkTabelle t{};
    for (int r = 0; r < MkZeilen; ++r) {
        // A cell that never received an item gives a null pointer and is read as empty text.
        const QTableWidgetItem* x = grid_->item(r, 0);
        const QTableWidgetItem* y = grid_->item(r, 1);
        t[static_cast<std::size_t>(r)].X = x ? x->text().toStdString() : std::string();
        t[static_cast<std::size_t>(r)].Y = y ? y->text().toStdString() : std::string();
    }
    return t;
}

// Replaces all cells. The grid takes ownership of each new item and deletes the one it replaces.
void TMkKurve::SetzeTabelle(const MkTabelle& t)
{
    setzt_ = true;
    for (int r = 0; r < MkZeilen; ++r) {
        grid_->setItem(r, 0, new QTableWidgetItem(Q(t[static_cast<std::size_t>(r)].X)));
        grid_->setItem(r, 1, new QTableWidgetItem(Q(t[static_cast<std::size_t>(r)].Y)));
    }
    setzt_ = false;
    // The handler was held back during the loop, so the one repaint has to be requested here.
    Neuzeichnen();
}

void TMkKurve::Leeren(bool linear)
{
    // Clearing would otherwise trigger a repaint through textChanged while the curve is only half
    // reset.
    const QSignalBlocker b(steifigkeit_);
    steifigkeit_->clear();
    (linear ? linear_ : nichtlinear_)->setChecked(true);
    // toggled fires only on a change. With Leeren(false) on a new curve linear_ is already off, so
    // nothing is emitted and only this call sets the enabled states.
    LinearClick();
    SetzeTabelle({});
}

// Enables either the stiffness field or the grid. The disabled one keeps its contents, so
// switching back brings the earlier input into effect again.
void TMkKurve::LinearClick()
{
    const bool lin = linear_->isChecked();
    steifigkeit_->setEnabled(lin);
    label_->setEnabled(lin);
    grid_->setEnabled(!lin);
    QPalette p = grid_->palette();
    // The normal colour comes from the application, because the grid's own palette may still hold
    // the grey of an earlier call.
    p.setColor(QPalette::Text, lin ? QColor(Qt::gray) : QApplication::palette().color(QPalette::WindowText));
    grid_->setPalette(p);
    Neuzeichnen();
}

void TMkKurve::Neuzeichnen() { pb_->NeuZeichnen(); }

// Recomputes the curve from the controls at every paint, so no stored result can fall behind the
// input.
void TMkKurve::Zeichne(platform::Canvas& c)
{
    const MkKurve k = BerechneMkKurve(Tabelle(), linear_->isChecked(), S(steifigkeit_));
    // Spiegeln is optional: without a value the mirror button keeps its current state.
    if (k.Spiegeln) knoepfe_[1]->setEnabled(*k.Spiegeln);
    const int b = pb_->width(), h = pb_->height();
    // Height goes in before width here, but width before height in ZeichneRahmen; all are int, so
    // the compiler would not notice a swap. The point count comes from X, so Y needs at least as
    // many entries.
    ZeichneXYDiagramm(c, k.X.data(), k.Y.data(), static_cast<int>(k.X.size()),
                      IntEinstellungen[EinstPos::Stiftbreite1],
                      static_cast<platform::Farbe>(IntEinstellungen[EinstPos::Stiftfarbe1]), h, b, 7,
                      momente_ ? "k [1/1000m]" : "eps [m/m]", momente_ ? "M.y [kNm]" : "N.x [kN]", 0);
    ZeichneRahmen(c, b, h, false);
}

// Empties the points only; the linear or non-linear choice and the stiffness stay, unlike in
// Leeren.
void TMkKurve::BtnDeleteClick() { SetzeTabelle({}); }

void TMkKurve::BtnSpiegelnClick() { SetzeTabelle(SpiegleMkTabelle(Tabelle())); }

// An empty text from KopiereMkTabelle means there is nothing to copy; the clipboard then keeps its
// contents.
void TMkKurve::BtnCopyClick()
{
    const std::string text = KopiereMkTabelle(Tabelle());
    if (text.empty()) {
        platform::MessageDlg(MkKeineDatenText(), platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    }
    QApplication::clipboard()->setText(Q(text));
    platform::MessageDlg(MkKopiertText(), platform::MsgTyp::Information, platform::Knopf::OK);
}

// Pasting replaces the whole grid rather than adding to it. With an empty clipboard the points
// stay as they are.
void TMkKurve::BtnInsertClick()
{
    const std::string text = QApplication::clipboard()->text().toStdString();
    if (text.empty()) {
        platform::MessageDlg(MkZwischenablageLeerText(), platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    }
    const MkEinfuegung e = FuegeMkTabelleEin(text);
    // Set before the check below, so the pasted rows are already in the grid when the message
    // appears. With a grid of 50 rows, a count of 60 brings the error message and 50 does not.
    SetzeTabelle(e.Tabelle);
    if (e.Zeilen > MkZeilen)
        platform::MessageDlg(MkZuVieleZeilenText(e.Zeilen), platform::MsgTyp::Fehler, platform::Knopf::OK);
}

// Radio buttons exclude each other per parent. The pair for shear belongs to the page and each
// curve's pair to its own widget, so the three choices are independent; moving them under one
// parent would merge them.
TMkSeite::TMkSeite(QWidget* eltern) : QWidget(eltern)
{
    setObjectName("TypMk");
    mk_ = new TMkKurve(true, this);
    neps_ = new TMkKurve(false, this);
    ga3_ = new QRadioButton(this);
    ga3_->setObjectName("CheckGA3");
    ga2_ = new QRadioButton(this);
    ga2_->setObjectName("CheckGA2");
    label78_ = new QLabel("GA [kN] =", this);
    label78_->setObjectName("Label78");
    ga_ = Feld(this, "EditGA2");

    auto* kurven = new QHBoxLayout;
    kurven->addWidget(mk_, 1);
    kurven->addWidget(neps_, 1);
    auto* schub = new QHBoxLayout;
    schub->addWidget(ga3_);
    schub->addWidget(ga2_);
    schub->addWidget(label78_);
    schub->addWidget(ga_);
    schub->addStretch(1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(kurven, 1);
    v->addLayout(schub);

    connect(ga2_, &QRadioButton::toggled, this, [this] { CheckGA2Click(); });
    WechselSprache();
    // Comes last because it sets the starting state in controls that must all exist.
    Leeren();
}

// Also serves as the reset of an open page, so it must set every choice, not only the texts.
void TMkSeite::Leeren()
{
    mk_->Leeren(false);
    neps_->Leeren(true);
    ga3_->setChecked(true);
    ga_->setText("1E12");
    // If ga2_ was already off, checking ga3_ emits no signal from it; this call then disables the
    // field.
    CheckGA2Click();
}

void TMkSeite::CheckGA2Click()
{
    label78_->setEnabled(ga2_->isChecked());
    ga_->setEnabled(ga2_->isChecked());
}

void TMkSeite::WechselSprache()
{
    mk_->WechselSprache();
    neps_->WechselSprache();
    ga3_->setText(Q(SprachText("Schubverformungen vernachlässigen", "Neglect shear deformations")));
    ga2_->setText(Q(SprachText("Berücksichtigen mit", "Consider with")));
}

} // namespace rahmex
