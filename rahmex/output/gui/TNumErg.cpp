/*
 * Lets the user choose the parts of the numeric report and writes it. One table ties each check
 * box to its object name, its two captions and a member of NumErgAuswahl, so filling, reading and
 * translating the boxes are loops over the same index. OK stores the choice in IntEinstellungen,
 * closes the dialog and calls NumErgebnisListe, which reads the boxes of the program's dialog
 * again and sends the text to the text window.
 */
#include "rahmex/output/gui/TNumErg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex {
namespace {

std::unique_ptr<TNumErg> instanzNumErg;

// feld points to the bool member that the box stands for. Row positions carry meaning: 0 and 1 go
// into the node group, 2 switches the bar results, and those from 3 on depend on it. The row count
// must equal the size of boxen_.
struct Boxtext { const char* name; const char* de; const char* en; bool NumErgAuswahl::*feld; };

// Boxes in their order: the two node boxes, CheckStab, the thirteen bar boxes.
const std::array<Boxtext, 16> Boxtexte{{
    {"CheckW", "Knotenverformungen", "Nodal Deformations", &NumErgAuswahl::Verformungen},
    {"CheckA", "Auflagerreaktionen inkl. Summe der elast. Bettung",
     "Support Reaction incl. Reaction of elastic Bedding", &NumErgAuswahl::Reaktionen},
    {"CheckStab", "Stab-Ergebnisse", "Results for Beams", &NumErgAuswahl::Stab},
    {"CheckQz", "Querkraft [ kN ]", "Shear force [ kN ]", &NumErgAuswahl::Qz},
    {"CheckGA", "Schubsteifigkeit [ kN ]", "Shear Stiffness [ kN ]", &NumErgAuswahl::GA},
    {"CheckNx", "Normalkraft [ kN ]", "Axial Force [ kN ]", &NumErgAuswahl::Nx},
    {"CheckE0", "Epsilon.0 [ mm/m ]", "Epsilon.0 [ mm/m ]", &NumErgAuswahl::E0},
    {"CheckEA", "Dehnsteifigkeit [ kN ]", "Axial Stiffness [ kN ]", &NumErgAuswahl::EA},
    {"CheckMy", "Biegemoment [ kNm ]", "Bending Moment [ kNm ]", &NumErgAuswahl::My},
    {"CheckKz", "Verkrümmung [ 1/1000 m ]", "Curvature [ 1/1000 m ]", &NumErgAuswahl::Kz},
    {"CheckEI", "Biegesteifigkeit [ kNm² ]", "Bending Stiffness [ kNm² ]", &NumErgAuswahl::EI},
    {"CheckRG", "Sicherheitsindex 1/g [ - ]", "Factor of Utilization 1/g [ - ]", &NumErgAuswahl::RG},
    {"CheckEB", "Elastische Bettung [ kN/m ]", "Elastic Bedding [ kN/m ]", &NumErgAuswahl::EB},
    {"CheckES", "Dehnungen / Spannungen [ mm/m ] bzw. [ N/mm² ]", "Strain / Stress [ mm/m ] resp. [ N/mm² ]",
     &NumErgAuswahl::ES},
    {"CheckAs", "Bewehrung A.s,ges [cm²]", "Reinforcement A.s,ges [cm²]", &NumErgAuswahl::As},
    {"CheckMax", "Zusammenfassung der Max/Min-Werte je Querschnittstyp", "Summarize Min/Max per Type of Cross-Section",
     &NumErgAuswahl::Max},
}};

} // namespace

TNumErg::TNumErg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("NumErg");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    knoten_ = new QGroupBox(this);
    auto* kv = new QVBoxLayout(knoten_);
    for (std::size_t i = 0; i < boxen_.size(); ++i) {
        boxen_[i] = new QCheckBox(this);
        boxen_[i]->setObjectName(Boxtexte[i].name);
        if (i < 2) kv->addWidget(boxen_[i]);
        else v->addWidget(boxen_[i]);
    }
    // The bar boxes are already in the layout, so the node group has to be inserted at position 0
    // to stand above them.
    v->insertWidget(0, knoten_);
    auto* knoepfe = new QHBoxLayout;
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    abbrechen_ = new QPushButton(this);
    abbrechen_->setObjectName("Button1");
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(abbrechen_);
    v->addLayout(knoepfe);
    connect(boxen_[2], &QCheckBox::clicked, this, &TNumErg::CheckStabClick);
    connect(ok_, &QPushButton::clicked, this, &TNumErg::BtnOKClick);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    // The settings are read at creation only; afterwards the boxes themselves keep the choice
    // between showings.
    SetzeAuswahl(NumErgAuswahlAus(IntEinstellungen));
    WechselSprache();
}

void TNumErg::SetzeAuswahl(const NumErgAuswahl& a)
{
    for (std::size_t i = 0; i < boxen_.size(); ++i) boxen_[i]->setChecked(a.*(Boxtexte[i].feld));
    // setChecked emits no clicked signal, so the dependent boxes must be enabled or disabled
    // explicitly.
    CheckStabClick();
}

NumErgAuswahl TNumErg::Auswahl() const
{
    NumErgAuswahl a;
    // Disabled boxes count with their tick as well: with CheckStab off, Qz can still be true, so
    // Stab has to be looked at too.
    for (std::size_t i = 0; i < boxen_.size(); ++i) a.*(Boxtexte[i].feld) = boxen_[i]->isChecked();
    return a;
}

// Gives null when no check box has this name.
QCheckBox* TNumErg::Box(const char* name) const { return findChild<QCheckBox*>(name); }

void TNumErg::CheckStabClick()
{
    const bool an = boxen_[2]->isChecked();
    // Only the enabling changes; the ticks remain and are back in use when CheckStab is set again.
    for (std::size_t i = 3; i < boxen_.size(); ++i) boxen_[i]->setEnabled(an);
}

void TNumErg::WechselSprache()
{
    setWindowTitle(QString::fromStdString(SprachText("Numerische Ergebnisse", "Numerical Results")));
    knoten_->setTitle(QString::fromStdString(SprachText(" Knoten-Ergebnisse ", " Nodal Results ")));
    abbrechen_->setText(QString::fromStdString(SprachText("Abbrechen", "Cancel")));
    for (std::size_t i = 0; i < boxen_.size(); ++i)
        boxen_[i]->setText(QString::fromStdString(SprachText(Boxtexte[i].de, Boxtexte[i].en)));
}

void TNumErg::showEvent(QShowEvent* e)
{
    // bezug_ is a QPointer and becomes null when its window is destroyed; then the parent serves,
    // and without one the screen origin.
    const QWidget* haupt = bezug_ ? bezug_.data() : parentWidget();
    const QPoint ecke = haupt ? Arbeitsecke(*haupt) : QPoint(0, 0);
    // Negative coordinates are raised to 0, so a corner at (-8, 20) places the dialog at (0, 20).
    platform::PlatziereFenster(*this, QPoint(std::max(ecke.x(), 0), std::max(ecke.y(), 0)));
    QDialog::showEvent(e);
}

void TNumErg::keyPressEvent(QKeyEvent* e)
{
    // Caught before QDialog sees the key, because its own handling of Esc would reject the dialog
    // without storing or reporting.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        ok_->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TNumErg::BtnOKClick()
{
    NumErgAuswahl a = Auswahl();
    SpeichereNumErgAuswahl(a, IntEinstellungen);
    // Stab is taken from a after the storing call, so the box shows the value a holds by then, and
    // the dependent boxes follow.
    boxen_[2]->setChecked(a.Stab);
    CheckStabClick();
    // Closes the modal dialog before the report appears, so that it does not block the text
    // window.
    accept();
    NumErgebnisListe();
}

void NumErgebnisListe()
{
    // Takes the choice from the dialog's boxes, not from the settings. If the dialog does not
    // exist yet, NumErg() creates it, which loads the stored choice.
    Textausgabe().ShowNewText(NumErgebnisTitel(),
                              NumErgebnisText(NumErg().Auswahl(), IntEinstellungen[EinstPos::SpannungenVerschmiert]));
}

TNumErg& NumErg()
{
    if (!instanzNumErg) instanzNumErg = std::make_unique<TNumErg>();
    return *instanzNumErg;
}

void EntferneNumErg() { instanzNumErg.reset(); }

} // namespace rahmex
