/*
 * Plots one result of a node or a bar over the load steps, with the controls that choose it beside
 * the drawing. The widgets themselves hold the choice: a changed control asks for a repaint, and
 * the paint handler collects the state through Auswahl() and passes it to ZeichneLastWegDiagramm.
 * The listing and the picture copy start from the same Auswahl() and the same global sources, so
 * they match the curve on screen. FormShow renews limits and lists when the program shows the
 * window and holds laedt_ meanwhile, which suppresses drawing.
 */
#include "rahmex/output/gui/TLastWegDiagramm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/core/Picture.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/gui/Fenstertexte.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "tavolo/Fensterexporte.h"

namespace rahmex {

namespace {

std::unique_ptr<TLastWegDiagramm> instanzLastWegDiagramm;

// Returns the widget it names, so that creating, naming and adding to a layout fit in one
// expression. The names matter: findChild, Element and eventFilter look widgets up by them.
template <class T>
T* Benannt(T* w, const char* name)
{
    w->setObjectName(name);
    return w;
}

// A page with the number field and the radio group of its quantities in two columns.
QWidget* Seite(QWidget* eltern, const char* name, const char* label, const char* feld, QSpinBox*& nummer,
               const char* gruppe, std::initializer_list<const char*> punkte, QButtonGroup*& knoepfe)
{
    auto* s = Benannt(new QWidget(eltern), name);
    auto* v = new QVBoxLayout(s);
    v->setContentsMargins(1, 1, 1, 1);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Benannt(new QLabel(s), label));
    nummer = Benannt(new QSpinBox(s), feld);
    // Only 0 can be entered until FormShow sets the limits from the model.
    nummer->setRange(0, 0);
    zeile->addWidget(nummer);
    v->addLayout(zeile);
    auto* box = Benannt(new QGroupBox(s), gruppe);
    // Two columns in the narrow panel: a small font.
    QFont klein = box->font();
    klein.setPointSize(7);
    box->setFont(klein);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(1, 1, 1, 1);
    g->setHorizontalSpacing(1);
    knoepfe = new QButtonGroup(s);
    int i = 0;
    for (const char* p : punkte) {
        auto* r = new QRadioButton(QString::fromUtf8(p), box);
        r->setObjectName(QString(gruppe) + QString::number(i));
        // The id is the position in the list, so checkedId() gives the quantity's index directly;
        // Auswahl() and FormShow rely on this order.
        knoepfe->addButton(r, i);
        // Fills row by row: entry 3 goes to row 1, column 1.
        g->addWidget(r, i / 2, i % 2);
        ++i;
    }
    // One button is checked from the start. The list must not be empty, or button(0) would be
    // null.
    knoepfe->button(0)->setChecked(true);
    v->addWidget(box);
    v->addStretch(1);
    return s;
}

} // namespace

TLastWegDiagramm::TLastWegDiagramm(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName("LastWegDiagramm");
    setMinimumSize(450, 393);
    resize(486, 403);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    pb_ = Benannt(new platform::PaintSurface(this), "PB");
    h->addWidget(pb_, 1);
    auto* panel = Benannt(new QWidget(this), "Panel1");
    // At least the designed width, wider where the captions need it.
    panel->setMinimumWidth(97);
    // The panel keeps its preferred width; extra width goes to the drawing surface, which has the
    // stretch factor.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    h->addWidget(panel);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(3, 3, 3, 3);
    v->setSpacing(2);

    pc_ = Benannt(new QTabWidget(panel), "PC");
    pc_->addTab(Seite(pc_, "TabKnoten", "Label1", "EditKnNr", knotenNr_, "CheckKnTyp", {"x", "phi", "y"}, knotenTyp_),
                "Knoten");
    pc_->addTab(Seite(pc_, "TabStab", "Label2", "EditStabNr", stabNr_, "CheckStabTyp",
                      {"wx", "wy", "phi", "Nx", "Qz", "My"}, stabTyp_),
                "Stab");
    v->addWidget(pc_);
    v->addWidget(Benannt(new QLabel(panel), "Label4"));
    lastverlauf_ = Benannt(new QComboBox(panel), "LBLastverlauf");
    v->addWidget(lastverlauf_);
    kreuz_ = Benannt(new QCheckBox(panel), "CheckKreuz");
    v->addWidget(kreuz_);
    achsen_ = Benannt(new QCheckBox(panel), "CheckAchsen");
    v->addWidget(achsen_);
    auto* label3 = Benannt(new QLabel(panel), "Label3");
    // A QLabel has no click signal, so the event filter turns a mouse release on it into a toggle
    // of achsen_.
    label3->installEventFilter(this);
    v->addWidget(label3);
    farbe_ = Benannt(new QPushButton(panel), "PanelFarbe");
    v->addWidget(farbe_);
    v->addStretch(1);
    v->addWidget(Benannt(new QPushButton(panel), "BtnCopy"));
    v->addWidget(Benannt(new QPushButton(panel), "BtnNumErg"));
    v->addWidget(Benannt(new QPushButton(panel), "BtnEsc"));

    SetzeFarbe(LastWegAuswahl{}.Farbe);
    // An invalid colour means the dialog was cancelled; f then stays as it was. The member is
    // public and can be replaced by another chooser.
    FarbWahl = [this](platform::Farbe& f) {
        const QColor c = QColorDialog::getColor(platform::ZuQColor(f), this);
        if (!c.isValid()) return false;
        f = platform::VonQColor(c);
        return true;
    };

    // The signals are connected after the pages and fields are built, so building them requests no
    // drawing.
    connect(knotenNr_, &QSpinBox::valueChanged, this, [this] { Zeichne(); });
    connect(stabNr_, &QSpinBox::valueChanged, this, [this] { Zeichne(); });
    connect(knotenTyp_, &QButtonGroup::idClicked, this, [this] { Zeichne(); });
    connect(stabTyp_, &QButtonGroup::idClicked, this, [this] { Zeichne(); });
    connect(pc_, &QTabWidget::currentChanged, this, [this] { Zeichne(); });
    // Uses toggled, not clicked, because the label beside the box switches it through toggle(),
    // which emits no clicked.
    connect(achsen_, &QCheckBox::toggled, this, [this] { Zeichne(); });
    connect(lastverlauf_, &QComboBox::currentIndexChanged, this, [this] { Zeichne(); });
    // Uses clicked, which setChecked does not emit: when FormShow loads the box from the setting,
    // nothing is written back.
    connect(kreuz_, &QCheckBox::clicked, this, [this](bool an) {
        IntEinstellungen[EinstPos::DiagrammKreuze] = an ? 1 : 0;
        Zeichne();
    });
    connect(farbe_, &QPushButton::clicked, this, &TLastWegDiagramm::PanelFarbeClick);
    connect(findChild<QPushButton*>("BtnCopy"), &QPushButton::clicked, this, &TLastWegDiagramm::BtnCopyClick);
    connect(findChild<QPushButton*>("BtnNumErg"), &QPushButton::clicked, this, &TLastWegDiagramm::BtnNumErgClick);
    connect(findChild<QPushButton*>("BtnEsc"), &QPushButton::clicked, this, &QWidget::close);

    pb_->OnPaint = [this](platform::Canvas& c) {
        // An empty combo box has index -1; without a load axis there is nothing to draw.
        if (laedt_ || lastverlauf_->currentIndex() < 0) return;
        const LastWegAuswahl a = Auswahl();
        const LastWegQuellen q = GlobaleLastWegQuellen();
        ZeichneLastWegDiagramm(c, pb_->width(), pb_->height(), a, q);
        // The title is set with each drawing, so it names the curve just painted and replaces the
        // general title from WechselSprache.
        setWindowTitle(QString::fromStdString(LastWegTitel(a, q)));
    };
    WechselSprache();
}

void TLastWegDiagramm::WechselSprache()
{
    setWindowTitle(QString::fromStdString(SprachText("Lastschritt-Weg-Diagramm", "Load-Deformation-Diagram")));
    SetzeFenstertexte(*this, LastWegTexte());
}

LastWegAuswahl TLastWegDiagramm::Auswahl() const
{
    LastWegAuswahl a;
    a.Stab = pc_->currentIndex() == 1;
    a.KnotenNr = knotenNr_->value();
    a.StabNr = stabNr_->value();
    // checkedId() is -1 when no button is checked; the lower limit of 0 then selects the first
    // quantity.
    a.KnotenTyp = std::max(knotenTyp_->checkedId(), 0);
    a.StabTyp = std::max(stabTyp_->checkedId(), 0);
    a.Lastachse = std::max(lastverlauf_->currentIndex(), 0);
    a.Achsen = achsen_->isChecked();
    // The colour comes from the button's property, where SetzeFarbe put it.
    a.Farbe = static_cast<platform::Farbe>(farbe_->property("farbe").toUInt());
    return a;
}

void TLastWegDiagramm::Zeichne()
{
    if (laedt_) return;
    pb_->NeuZeichnen();
}

void TLastWegDiagramm::SetzeFarbe(platform::Farbe f)
{
    // The style sheet only shows the colour; the property below is the value that is read back.
    farbe_->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(platform::ZuQColor(f).name()));
    farbe_->setProperty("farbe", static_cast<unsigned>(f));
}

void TLastWegDiagramm::PanelFarbeClick()
{
    platform::Farbe f = static_cast<platform::Farbe>(farbe_->property("farbe").toUInt());
    // Without a chooser, or when it returns false, colour and drawing stay unchanged.
    if (!FarbWahl || !FarbWahl(f)) return;
    SetzeFarbe(f);
    Zeichne();
}

void TLastWegDiagramm::FormShow()
{
    platform::ZentriereFenster(*this);
    // Changing ranges and refilling the combo box emit change signals that lead to Zeichne(). The
    // flag holds these back until all the controls fit together again.
    laedt_ = true;
    // Numbers only from 0 to the last node or bar.
    knotenNr_->setRange(0, std::max(KnotenListe.Count() - 1, 0));
    // An empty list would give -1, so the limit is held at 0; twelve bars give 0 to 11.
    stabNr_->setRange(0, std::max(StabListe.Count() - 1, 0));
    kreuz_->setChecked(IntEinstellungen[EinstPos::DiagrammKreuze] != 0);
    lastverlauf_->clear();
    for (const std::string& e : Lastachsen(LastverlaufListe.Count())) lastverlauf_->addItem(QString::fromStdString(e));
    // Each showing starts again with the first load axis.
    lastverlauf_->setCurrentIndex(0);
    // New results open on the node and direction of the largest displacement.
    if (const GroessteKnotenverschiebung g = GroessteVerschiebung(ZwischenpunktListe); g != groesste_) {
        // Remembered even when the displacement is zero. Showing the window again with the same
        // results skips this block and keeps the tab, node and direction the user chose.
        groesste_ = g;
        if (g.Betrag > 0.0) {
            pc_->setCurrentIndex(0);
            // The range must be set before this, since the spin box would cut a larger node number
            // to its old limit.
            knotenNr_->setValue(g.Knoten);
            if (QAbstractButton* b = knotenTyp_->button(g.Typ)) b->setChecked(true);
        }
    }
    laedt_ = false;
    // One repaint for all the changes above, possible only after laedt_ is cleared.
    Zeichne();
}

void TLastWegDiagramm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // they must not reset the user's choice.
    if (!e->spontaneous()) FormShow();
}

void TLastWegDiagramm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TLastWegDiagramm::eventFilter(QObject* o, QEvent* e)
{
    // Returning true consumes the release, so the label does not handle it as well.
    if (o->objectName() == "Label3" && e->type() == QEvent::MouseButtonRelease) {
        achsen_->toggle();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TLastWegDiagramm::BtnNumErgClick()
{
    const LastWegListe l = LastWegListing(Auswahl(), GlobaleLastWegQuellen());
    Textausgabe().ShowNewText(l.Titel, l.Text);
}

void TLastWegDiagramm::BtnCopyClick()
{
    // The picture has the size of the drawing surface, so the copy keeps the proportions seen on
    // screen.
    platform::Picture bild(pb_->width(), pb_->height());
    ZeichneLastWegDiagramm(bild, pb_->width(), pb_->height(), Auswahl(), GlobaleLastWegQuellen());
    // The viewer keeps a copy of its own.
    ShowMetaFileFuer(LastWegBildTitel().c_str(), &bild, SystemDateiName.c_str());
}

TLastWegDiagramm& LastWegDiagramm()
{
    if (!instanzLastWegDiagramm) instanzLastWegDiagramm = std::make_unique<TLastWegDiagramm>();
    return *instanzLastWegDiagramm;
}

// References obtained from LastWegDiagramm() become invalid here; the next call builds a new
// window with default choices.
void EntferneLastWegDiagramm() { instanzLastWegDiagramm.reset(); }

} // namespace rahmex
