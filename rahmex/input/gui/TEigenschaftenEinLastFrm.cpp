/*
 * Property dialogs for selected point loads and for nodal forces or displacements, the latter two
 * sharing one class that kraft_ switches. Sammle gathers the selection into e_, the controls work
 * on that copy, and Schreibe passes it on to the model routines. Button clicks change e_ first and
 * then call Reaktion, which derives captions, enabled states and sketches from it. A choice whose
 * Wert is below 0 means that no button is chosen, and the display code has to cope with that.
 */
#include "rahmex/input/gui/TEigenschaftenEinLastFrm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

#include "rahmex/input/Einzellastskizze.h"
#include "rahmex/input/gui/Skizzenfeld.h"
#include "rahmex/input/gui/Lastknopfnamen.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {


// Each dialog is built by its accessor on first use; EntferneEinzellastEigenschaften frees all
// three.
std::unique_ptr<TEigenschaftenEinLastFrm> einzel;
std::unique_ptr<TEigenschaftenKnotenlastDialog> kraft;
std::unique_ptr<TEigenschaftenKnotenlastDialog> weg;

} // namespace

TEigenschaftenEinLastFrm::TEigenschaftenEinLastFrm()
    : TEigenschaftsDialog("EigenschaftenEinLastFrm", BeimSchliessen::Werkzeug, true, false)
{
    // Points into e_. Sammle assigns a new value to e_ as a whole, which leaves this address
    // valid.
    lastfall_ = &e_.Lastfall;
    for (std::size_t i = 0; i < art_.size(); ++i) {
        art_[i] = new QRadioButton(this);
        // The index i ties together name, grid row and kind, so art_ must keep the order of
        // EinzellastArten.
        art_[i]->setObjectName(EinzellastArtNamen[i]);
        inhalt_->addWidget(art_[i], static_cast<int>(i), 0);
    }
    artGruppe_ = KnopfGruppe(art_, [this](int a) {
        WaehleEinzellastart(e_, a);
        Reaktion();
    });
    lokal_ = new QLabel(this);
    global_ = new QLabel(this);
    winkel_ = new QLabel(this);
    inhalt_->addWidget(lokal_, 0, 1);
    inhalt_->addWidget(global_, 0, 2);
    inhalt_->addWidget(winkel_, 0, 3);
    // The group starts empty because its buttons are created in the loop below, where addButton
    // gives each its index as id.
    richtungGruppe_ = Gruppe({}, [this](int r) {
        WaehleKraftrichtung(e_, r);
        Reaktion();
    });
    for (std::size_t i = 0; i < richtung_.size(); ++i) {
        richtung_[i] = new QRadioButton(this);
        richtung_[i]->setObjectName(KraftrichtungNamen[i]);
        richtungGruppe_->addButton(richtung_[i], static_cast<int>(i));
        // Two buttons share a column below its heading: index 3 goes to row 1 + 3 % 2 = 2 and
        // column 1 + 3 / 2 = 2, index 4 to row 1 and column 3.
        inhalt_->addWidget(richtung_[i], 1 + static_cast<int>(i % 2), 1 + static_cast<int>(i / 2));
    }
    labelLast_ = new QLabel(this);
    editLast_ = Feld("EditLast", e_.Last);
    einheit_ = new QLabel(this);
    einheit_->setObjectName("Label6");
    labelX_ = new QLabel("x [m] =", this);
    editX_ = Feld("EditX", e_.X);
    labelWinkel_ = new QLabel(this);
    editWinkel_ = Feld("EditWinkel", e_.Winkel);
    pb_ = new TSkizzenfeld(80, 80, this);
    pb_->setObjectName("PB");
    // The callback reads e_ at paint time, so Reaktion needs only update() to make the sketch
    // follow a new choice.
    pb_->Zeichne = [this](platform::Canvas& c, int b, int h) {
        // No kind chosen: the moment's sketch.
        const Einzellastart a = e_.Art.Wert >= 0 ? EinzellastArten[static_cast<std::size_t>(e_.Art.Wert)]
                                                 : Einzellastart::Biegemoment;
        // Without a chosen direction the load is drawn along global y.
        ZeichneEinzellast(c, b, h, a, e_.Richtung.Wert < 0 ? Kraftrichtung::GlobalY : e_.Richtung.Wert);
    };
    inhalt_->addWidget(labelLast_, 3, 0);
    inhalt_->addWidget(editLast_, 3, 1);
    inhalt_->addWidget(einheit_, 3, 2);
    inhalt_->addWidget(labelX_, 4, 0);
    inhalt_->addWidget(editX_, 4, 1);
    inhalt_->addWidget(labelWinkel_, 5, 0);
    inhalt_->addWidget(editWinkel_, 5, 1);
    // Spans the three rows of value, x and angle.
    inhalt_->addWidget(pb_, 3, 3, 3, 1);
    WechselSprache();
}

void TEigenschaftenEinLastFrm::WechselSprache()
{
    TEigenschaftsDialog::WechselSprache();
    // Title without a count; Sammle replaces it with the counted one.
    setWindowTitle(T("Eigenschaften Einzellast", "Properties Single Load"));
    art_[0]->setText(T("Einzelkraft", "Single load"));
    art_[1]->setText(T("Biegemoment", "Bending mom."));
    art_[2]->setText(T("Verdrehung", "Rotation"));
    lokal_->setText(T("Lokal", "Local"));
    global_->setText("Global");
    winkel_->setText(T("Lastangriff unter Winkel", "Inclined load"));
    // Even positions are x, odd ones y. The loop relies on the axis directions standing before
    // WinkelLokal in the table; the two inclined ones get their own captions below.
    for (std::size_t i = 0; i < Kraftrichtung::WinkelLokal; ++i) richtung_[i]->setText(i % 2 ? "y" : "x");
    richtung_[Kraftrichtung::WinkelLokal]->setText(T("lokal", "local"));
    richtung_[Kraftrichtung::WinkelGlobal]->setText("global");
    labelLast_->setText(T("Wert =", "Size ="));
    labelWinkel_->setText(T("Winkel =", "Angle ="));
}

void TEigenschaftenEinLastFrm::Sammle()
{
    // Must come first, since everything below displays the newly gathered values.
    e_ = SammleEinzellasten();
    FuelleLastfallBox(e_.Lastfall.Wert);
    setWindowTitle(Q(MitStueckzahl("Eigenschaften Einzellast", "Property Single Load", e_.Anzahl)));
    Zeige(editLast_, e_.Last);
    Zeige(editX_, e_.X);
    Zeige(editWinkel_, e_.Winkel);
    Reaktion();
}

void TEigenschaftenEinLastFrm::Reaktion()
{
    ZeigeWahl(artGruppe_, e_.Art.Wert);
    ZeigeWahl(richtungGruppe_, e_.Richtung.Wert);
    // Art.Wert holds a button number, so ArtKnopf translates the kind before the comparison.
    const bool kraftArt = e_.Art.Wert == ArtKnopf(Einzellastart::Kraft);
    // Whatever is neither moment nor rotation falls through to kN, including the case of no chosen
    // kind.
    einheit_->setText(e_.Art.Wert == ArtKnopf(Einzellastart::Biegemoment)  ? "[ kNm ]"
                      : e_.Art.Wert == ArtKnopf(Einzellastart::Verdrehung) ? "[mrad]"
                                                                           : "[ kN ]");
    // Only a force has a direction. With no kind chosen the direction stays selectable too.
    for (QWidget* w : std::initializer_list<QWidget*>{lokal_, global_, winkel_}) w->setEnabled(e_.Art.Wert < 0 || kraftArt);
    for (QRadioButton* r : richtung_) r->setEnabled(e_.Art.Wert < 0 || kraftArt);
    const int r = e_.Richtung.Wert;
    using namespace Kraftrichtung;
    lokal_->setStyleSheet(r == LokalX || r == LokalY ? "color: blue" : "");
    global_->setStyleSheet(r == GlobalX || r == GlobalY ? "color: blue" : "");
    const bool schraeg = r == WinkelLokal || r == WinkelGlobal;
    winkel_->setStyleSheet(schraeg ? "color: blue" : "");
    // The angle needs a selectable direction that is also inclined: a moment with WinkelLokal
    // leaves the field disabled, while no kind with WinkelGlobal enables it.
    const bool winkel = (e_.Art.Wert < 0 || kraftArt) && schraeg;
    editWinkel_->setEnabled(winkel);
    labelWinkel_->setEnabled(winkel);
    pb_->update();
}

std::vector<std::string> TEigenschaftenEinLastFrm::Pruefe() const { return PruefeEinzellasten(e_); }

void TEigenschaftenEinLastFrm::Schreibe() { SchreibeEinzellasten(e_); }

TEigenschaftenKnotenlastDialog::TEigenschaftenKnotenlastDialog(bool kraft)
    : TEigenschaftsDialog(kraft ? "EigenschaftenKnotenLast" : "EigenschaftenKnotenWeg", BeimSchliessen::Werkzeug, true,
                          !kraft),
      kraft_(kraft)
{
    // Stays valid across Sammle, which assigns into the same e_.
    lastfall_ = &e_.Lastfall;
    constexpr std::array namen{"RadioKx", "RadioKy", "RadioKp"};
    static_assert(namen.size() == KnotenkraftTyp.size(), "one name per button");
    for (std::size_t i = 0; i < art_.size(); ++i) {
        art_[i] = new QRadioButton(this);
        art_[i]->setObjectName(namen[i]);
        inhalt_->addWidget(art_[i], static_cast<int>(i), 0, 1, 2);
    }
    gruppe_ = KnopfGruppe(art_, [this](int a) {
        e_.Art.Setze(a);
        Reaktion();
    });
    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    editWert_ = Feld("EditWertK", e_.Wert);
    inhalt_->addWidget(label2_, 3, 0);
    inhalt_->addWidget(editWert_, 3, 1);
    // The sketches are created only for forces, label1_ and labelLast_ only for displacements.
    // Code that touches them must test kraft_ first.
    if (kraft_) {
        constexpr std::array bilder{"BildFx", "BildFy", "BildM"};
        static_assert(bilder.size() == KnotenkraftTyp.size(), "one sketch per button");
        for (std::size_t i = 0; i < bilder_.size(); ++i) {
            bilder_[i] = new TSkizzenfeld(65, 65, this);
            bilder_[i]->setObjectName(bilder[i]);
            // Captured by value, because the callback runs after the loop variable is gone.
            bilder_[i]->Zeichne = [i](platform::Canvas& c, int b, int h) {
                ZeichneKnotenlastBild(c, b, h, KnotenkraftTyp[i]);
            };
            // All three sketches occupy the same cells; Reaktion makes at most one of them
            // visible.
            inhalt_->addWidget(bilder_[i], 0, 2, 3, 1);
        }
    } else {
        label1_ = new QLabel(this);
        label1_->setObjectName("Label1");
        labelLast_ = new QLabel(this);
        labelLast_->setObjectName("LabelLast");
        inhalt_->addWidget(label1_, 3, 2);
        inhalt_->addWidget(labelLast_, 4, 0, 1, 3);
    }
    WechselSprache();
}

void TEigenschaftenKnotenlastDialog::WechselSprache()
{
    TEigenschaftsDialog::WechselSprache();
    btnNeu_->setText(T("Neu ", "New "));
    if (kraft_) {
        setWindowTitle(T("Knotenlast", "Nodal Force"));
        art_[0]->setText(T("x - Kraft", "x - Force"));
        art_[1]->setText(T("y - Kraft", "y - Force"));
        art_[2]->setText(T("Biegemoment", "Bending moment"));
    } else {
        setWindowTitle(T("Knoten-Verschiebung", "Nodal displacement"));
        art_[0]->setText("w.x");
        art_[1]->setText("w.y");
        art_[2]->setText(T("Verdrehung", "Rotation"));
    }
}

void TEigenschaftenKnotenlastDialog::Sammle()
{
    e_ = SammleKnotenlasten(kraft_);
    FuelleLastfallBox(e_.Lastfall.Wert);
    // The force dialog shows the count in its title, the displacement dialog in labelLast_, so
    // there the title stays as WechselSprache set it.
    if (kraft_)
        setWindowTitle(Q(MitStueckzahl("Knotenlasten", "Nodal force", e_.Anzahl)));
    else
        labelLast_->setText(Q(std::to_string(e_.Anzahl) +
                              SprachText(" Knotenverschiebung selektiert", " nodal displacement selected")));
    Zeige(editWert_, e_.Wert);
    Reaktion();
}

void TEigenschaftenKnotenlastDialog::Reaktion()
{
    ZeigeWahl(gruppe_, e_.Art.Wert);
    // The button number is first turned into a load type through the table of the current variant,
    // so the test for rotation does not depend on button positions.
    const bool drehend = IstKnotenlastDrehend(KnopfTyp(kraft_ ? KnotenkraftTyp : KnotenwegTyp, e_.Art.Wert));
    if (kraft_) {
        label2_->setText(drehend ? "M =                                [ kNm ]" : "F =                                 [ kN ]");
        // A negative choice equals no index, so all sketches are then hidden.
        for (std::size_t i = 0; i < bilder_.size(); ++i) bilder_[i]->setVisible(static_cast<int>(i) == e_.Art.Wert);
    } else {
        // The rotation reads φ (the Greek letter as Unicode).
        label2_->setText(drehend ? QString::fromUtf8("φ  =") : "w =");
        label1_->setText(drehend ? "[ mrad ]" : "[ mm ]");
    }
}

void TEigenschaftenKnotenlastDialog::Schreibe() { SchreibeKnotenlasten(e_); }

TEigenschaftenEinLastFrm& EigenschaftenEinLastFrm()
{
    if (!einzel) einzel = std::make_unique<TEigenschaftenEinLastFrm>();
    return *einzel;
}

TEigenschaftenKnotenlastDialog& EigenschaftenKnotenLast()
{
    // The argument fixes the variant for the dialog's whole life: true for forces, false for
    // displacements.
    if (!kraft) kraft = std::make_unique<TEigenschaftenKnotenlastDialog>(true);
    return *kraft;
}

TEigenschaftenKnotenlastDialog& EigenschaftenKnotenWeg()
{
    if (!weg) weg = std::make_unique<TEigenschaftenKnotenlastDialog>(false);
    return *weg;
}

// References handed out by the accessors end here; a later accessor call builds a fresh dialog.
void EntferneEinzellastEigenschaften()
{
    einzel.reset();
    kraft.reset();
    weg.reset();
}

} // namespace rahmex
