/*
 * Builds the widgets shared by the reinforcement pages and places them in two columns. A derived
 * page calls the builders it needs and hands their results to the layout step.
 * BaueSkizzeUndKnoepfe has to run before Anordne and BeschrifteKnoepfe, because pb_ and both
 * button pointers are null until then. Clicks and painting are passed on through std::function
 * objects.
 */
#include "rahmex/sections/gui/TBewehrungsseite.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/PaintSurface.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/gui/SeitenHilfen.h"

namespace rahmex {

using namespace seiten;

TBewehrungsseite::TBewehrungsseite(Variante v, QWidget* eltern) : QWidget(eltern), v_(std::move(v))
{
    // Reads v_, since v has been moved from by now.
    setObjectName(v_.Seite);
}

const TBewehrungsseite::Abmessungen& TBewehrungsseite::BaueAbmessungen(const char* form, const char* b1, const char* h1,
                                                                      const char* b2, const char* h2)
{
    Abmessungen& a = abm_;
    // The form box is a child of the page and not of the group, so it lies outside a.Gitter and
    // the derived page has to place it itself.
    a.Form = Liste(this, form);
    a.Gruppe = new QGroupBox(this);
    a.Gitter = new QGridLayout(a.Gruppe);
    a.Zeile1 = new QLabel(a.Gruppe);
    a.Zeile2 = new QLabel(a.Gruppe);
    a.Breite = new QLabel(a.Gruppe);
    a.Hoehe = new QLabel(a.Gruppe);
    a.Breite1 = Feld(a.Gruppe, b1);
    a.Hoehe1 = Feld(a.Gruppe, h1);
    a.Breite2 = Feld(a.Gruppe, b2);
    a.Hoehe2 = Feld(a.Gruppe, h2);
    a.Gitter->addWidget(a.Breite, 0, 1);
    a.Gitter->addWidget(a.Hoehe, 0, 2);
    a.Gitter->addWidget(a.Zeile1, 1, 0);
    a.Gitter->addWidget(a.Breite1, 1, 1);
    a.Gitter->addWidget(a.Hoehe1, 1, 2);
    a.Gitter->addWidget(a.Zeile2, 2, 0);
    a.Gitter->addWidget(a.Breite2, 2, 1);
    a.Gitter->addWidget(a.Hoehe2, 2, 2);
    return a;
}

TBewehrungsseite::Zeitwerte TBewehrungsseite::BaueZeitwerte(const char* epsS, const char* phi, const char* fct)
{
    Zeitwerte z{};
    z.Gitter = new QGridLayout;
    z.EpsS = Feld(this, epsS);
    z.Phi = Feld(this, phi);
    z.Fct = Feld(this, fct);
    z.Gitter->addWidget(new QLabel("Eps.S =", this), 0, 0);
    z.Gitter->addWidget(z.EpsS, 0, 1);
    z.Gitter->addWidget(new QLabel("phi.eff =", this), 1, 0);
    z.Gitter->addWidget(z.Phi, 1, 1);
    z.Gitter->addWidget(new QLabel("f.ct,eff [%] =", this), 2, 0);
    z.Gitter->addWidget(z.Fct, 2, 1);
    return z;
}

void TBewehrungsseite::BaueSkizzeUndKnoepfe(std::function<void(platform::Canvas&, int, int)> zeichne)
{
    btnGrenz_ = new QToolButton(this);
    btnGrenz_->setObjectName(v_.BtnGrenz);
    btnSave_ = new QToolButton(this);
    btnSave_->setObjectName(v_.BtnSave);
    btnSave_->setText("qsk");
    pb_ = new platform::PaintSurface(this);
    pb_->setObjectName(v_.Skizze);
    pb_->setMinimumSize(v_.SkizzeBreite, 250);
    pb_->OnPaint = [this, zeichne = std::move(zeichne)](platform::Canvas& c) { zeichne(c, pb_->width(), pb_->height()); };
    connect(btnGrenz_, &QToolButton::clicked, this, [this] {
        // Checked at click time, so a callback may be assigned after the page is built; calling an
        // empty std::function would throw.
        if (Grenzdehnungen) Grenzdehnungen();
    });
    connect(btnSave_, &QToolButton::clicked, this, [this] {
        if (Speichern) Speichern();
    });
}

void TBewehrungsseite::Anordne(QLayout* links, std::initializer_list<QObject*> unterSkizze)
{
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(pb_, 1);
    for (QObject* o : unterSkizze) {
        // A QObject that is neither widget nor layout is skipped, as is a null pointer, because
        // qobject_cast then returns null.
        if (auto* w = qobject_cast<QWidget*>(o)) rechts->addWidget(w);
        else if (auto* l = qobject_cast<QLayout*>(o)) rechts->addLayout(l);
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnGrenz_, 1);
    knoepfe->addWidget(btnSave_);
    rechts->addLayout(knoepfe);
    // Installs the page's layout; a QWidget takes only one, so Anordne is meant for a single call.
    auto* h = new QHBoxLayout(this);
    h->addLayout(links);
    h->addLayout(rechts, 1);
}

void TBewehrungsseite::BeschrifteKnoepfe()
{
    btnGrenz_->setText(Q(SprachText("Grenzdehnungen, Bew.verhältnis . . .", v_.GrenzEn)));
    if (!v_.GrenzHinweisDe.empty()) btnGrenz_->setToolTip(Q(SprachText(v_.GrenzHinweisDe, v_.GrenzHinweisEn)));
    btnSave_->setToolTip(Q(SprachText("als Sektra2-Datei speichern", "Save as Sektra2-file")));
}

void TBewehrungsseite::FuelleFormen(QComboBox* form)
{
    // clear() resets the index to -1, so it is saved first, and signals stay blocked to keep a
    // language switch from looking like a new choice. A T-beam at index 2 stays 2; a box still
    // empty gives -1 and starts at 0.
    const QSignalBlocker b(form);
    const int f = form->currentIndex();
    form->clear();
    form->addItems({Q(SprachText("Rechteck", "Rectangle")), Q(SprachText("Kreis", "Circle")),
                    Q(SprachText("Plattenbalken", "T-Beam"))});
    form->setCurrentIndex(std::max(0, f));
}

} // namespace rahmex
