/*
 * Builds the Mini-CAD tool window and links it to the TMiniCAD core it inherits from. Signals from
 * buttons and fields store new annotation settings or call core methods, and the core answers
 * through the overridden hooks, which set button states, rows, height and cursor. Hooks that
 * change a checkable control block its signals, so that the core's own change does not come back
 * as a user action. Captions are kept as closures and set again on each language switch. The
 * window registers itself with the core as the last step of construction and withdraws in its
 * destructor.
 */
#include "rahmex/shell/gui/TBeschriftungFrm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <tuple>

#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Platzregel.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/FormRegister.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Sole owner of the window, which has no Qt parent. References handed out by BeschriftungFrm are
// dangling once this pointer is reset.
std::unique_ptr<TBeschriftungFrm> instanzBeschriftungFrm;

// One tool button. The strings are UTF-8 literals with static lifetime, so copies of the struct in
// closures stay valid.
struct Knopftext {
    int modus;
    const char* name;
    const char* hinweis;     // German
    const char* hinweisEn;   // English
    const char* zeichen;     // short face of the button
};

// The position in this table is also the index into werkzeuge_, so both need the same length. It
// fixes the place in the grid too, with five buttons to a row.
constexpr std::array<Knopftext, 10> Knoepfe{{
    {Modus::Flaeche, "BtnFlaeche", "Fläche, Polygon", "Area, polygon", "▲"},
    {Modus::Schicht, "BtnSchicht", "Schicht", "Layer", "≡"},
    {Modus::Rechteck, "BtnRechteck", "Rechteck", "Rectangle", "■"},
    {Modus::MassHorizontal, "BtnMassketteHor", "Maßlinie horizontal", "Dimension line, horizontal", "↔"},
    {Modus::MassVertikal, "BtnMassketteVer", "Maßlinie vertikal", "Dimension line, vertical", "↕"},
    {Modus::MassAusgerichtet, "BtnMassketteAus", "Maßlinie ausgerichtet", "Dimension line, aligned", "⤢"},
    {Modus::HoeheNN, "BtnNN", "Höhe NN", "Height above sea level", "▽"},
    {Modus::Text, "BtnText", "Text", "Text", "T"},
    {Modus::Linie, "BtnLinie", "Linie erzeugen", "Create line", "╱"},
    {Modus::Pfeil, "BtnPfeil", "Pfeil erzeugen", "Create arrow", "↗"},
}};

// QColor::name() gives "#rrggbb", so an alpha part would not show on the panel.
void Faerbe(QPushButton* panel, platform::Farbe f)
{
    panel->setStyleSheet(QString("background-color: %1;").arg(platform::ZuQColor(f).name()));
}

// The parent widget owns the new field; callers only keep the pointer.
QLineEdit* Feld(QWidget* eltern, const char* name, const std::string& text)
{
    auto* e = new QLineEdit(QString::fromStdString(text), eltern);
    e->setObjectName(name);
    return e;
}

} // namespace

// The main window is kept by reference and must outlive this window. Since the parent is null, Qt
// does not delete this window along with the main window.
TBeschriftungFrm::TBeschriftungFrm(TGraphEingabe& haupt)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), haupt_(haupt)
{
    setObjectName("TBeschriftungFrm");
    setWindowTitle("Mini-CAD");
    // A tool hands the focus back to the main window: the hints must show while this window is
    // not the active one, for they are the buttons' only captions.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    auto* haupt_layout = new QVBoxLayout(this);

    auto* werkzeuge = new QGridLayout;
    for (std::size_t i = 0; i < Knoepfe.size(); ++i) {
        const Knopftext& k = Knoepfe[i];
        auto* b = new QToolButton(this);
        b->setObjectName(k.name);
        // The closure copies the table row and keeps the button pointer, which stays valid because
        // the button is a child of this window. The hint is first set by the WechselSprache call
        // at the end of the constructor.
        texte_.push_back([b, k] { b->setToolTip(T(k.hinweis, k.hinweisEn)); });
        b->setText(QString::fromUtf8(k.zeichen));
        b->setCheckable(true);
        b->setFixedSize(32, 32);
        // clicked passes the state after the click, so pressing the armed tool a second time
        // arrives with an == false and switches it off.
        connect(b, &QToolButton::clicked, this, [this, m = k.modus](bool an) { WerkzeugKlick(m, an); });
        // Index 7, the text tool, lands in row 7 / 5 = 1 and column 7 % 5 = 2.
        werkzeuge->addWidget(b, static_cast<int>(i / 5), static_cast<int>(i % 5));
        werkzeuge_[i] = b;
    }
    haupt_layout->addLayout(werkzeuge);

    auto* farben = new QGridLayout;
    // A caption in the program's language, set again on every switch.
    auto beschriftet = [this](auto* w, const char* de, const char* en) {
        texte_.push_back([w, de, en] { w->setText(T(de, en)); });
        return w;
    };
    // Creates one colour row and stores the button through the pointer reference p. The click
    // handler keeps a reference to farbe beyond this call, so the colour passed in must live as
    // long as the button.
    auto panel = [&](QPushButton*& p, const char* name, const char* text, const char* textEn, platform::Farbe& farbe,
                     int zeile) {
        p = new QPushButton(this);
        p->setObjectName(name);
        p->setFixedSize(40, 18);
        Faerbe(p, farbe);
        connect(p, &QPushButton::clicked, this, [this, p, &farbe] { FarbKlick(p, farbe); });
        farben->addWidget(beschriftet(new QLabel(this), text, textEn), zeile, 0);
        farben->addWidget(p, zeile, 1);
    };
    panel(PanelFarbe2, "PanelFarbe2", "Farbe Füllung", "Fill colour", e.fuellfarbe, 0);
    panel(PanelFarbe1, "PanelFarbe1", "Linienfarbe", "Line colour", e.linienfarbe, 1);
    panel(PanelFarbe3, "PanelFarbe3", "Textfarbe", "Text colour", e.textfarbe, 2);
    EditLinienbreite = Feld(this, "EditLinienbreite", e.linienbreite);
    EditTextgroesse = Feld(this, "EditTextgroesse", e.textgroesse);
    EditHoehenbezug = Feld(this, "EditHoehenbezug", e.hoehenbezug);
    // Rows 0 to 2 hold the colours; the three number fields follow in rows 3 to 5.
    int zeile = 3;
    for (auto [feld, text, textEn] : {std::tuple{EditLinienbreite, "Linienbreite =", "Line width ="},
                                      std::tuple{EditTextgroesse, "Textgröße =", "Text size ="},
                                      std::tuple{EditHoehenbezug, "Höhenbezug =", "Reference height ="}}) {
        farben->addWidget(beschriftet(new QLabel(this), text, textEn), zeile, 0);
        farben->addWidget(feld, zeile++, 1);
        // textEdited reports typing only, not setText, so a program change of these fields does
        // not store the settings again.
        connect(feld, &QLineEdit::textEdited, this, [this] { EigenschaftGeaendert(); });
    }
    haupt_layout->addLayout(farben);

    CheckReferenzKnoten = beschriftet(new QCheckBox(this), "Knoten fangen", "Snap to nodes");
    CheckReferenzKnoten->setObjectName("CheckReferenzKnoten");
    CheckReferenzKnoten->setChecked(e.knotenFangen);
    connect(CheckReferenzKnoten, &QCheckBox::toggled, this, [this](bool an) { e.knotenFangen = an; });
    CheckBeschriftung = beschriftet(new QCheckBox(this), "Elemente anzeigen", "Show elements");
    CheckBeschriftung->setObjectName("CheckBeschriftung");
    // toggled also fires when the program sets the box, which is why AnzeigeHaken blocks the
    // signal.
    connect(CheckBeschriftung, &QCheckBox::toggled, this, [this](bool an) { BeschriftungenAnzeigen(an); });
    haupt_layout->addWidget(CheckReferenzKnoten);
    haupt_layout->addWidget(CheckBeschriftung);

    auto knopf = [&](QPushButton*& b, const char* name, const char* text, const char* textEn, auto handler) {
        b = beschriftet(new QPushButton(this), text, textEn);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, handler);
        haupt_layout->addWidget(b);
    };
    knopf(BtnDelElement, "BtnDelElement", "Ausgewähltes Element löschen", "Delete selected element",
          [this] { LoescheAusgewaehlte(); });
    knopf(BtnDelAll, "BtnDelAll", "Alle Elemente löschen", "Delete all elements", [this] { LoescheAlle(); });
    knopf(BtnHintergrund, "BtnHintergrund", "in den Hintergrund", "to the background", [this] { InDenHintergrund(); });
    knopf(BtnVordergrund, "BtnVordergrund", "in den Vordergrund", "to the foreground", [this] { InDenVordergrund(); });
    // Both order buttons stay disabled until the core calls ReihenfolgeFreigabe(true).
    BtnHintergrund->setEnabled(false);
    BtnVordergrund->setEnabled(false);

    // Container for the coordinate rows and the apply button, so that Hoehe can show or hide them
    // together.
    unten_ = new QWidget(this);
    auto* untenLayout = new QVBoxLayout(unten_);
    untenLayout->setContentsMargins(0, 0, 0, 0);
    GroupBoxKoordinaten = new QGroupBox(unten_);
    GroupBoxKoordinaten->setObjectName("GroupBoxKoordinaten");
    auto* zeilen = new QGridLayout(GroupBoxKoordinaten);
    zeilen->addWidget(new QLabel("x [ m ]    /    y [ m ]", GroupBoxKoordinaten), 0, 1, 1, 2);
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        zeilenLabel_[i] = new QLabel(QString::number(k), GroupBoxKoordinaten);
        editX_[i] = Feld(GroupBoxKoordinaten, ("EditX" + std::to_string(k)).c_str(), "");
        editY_[i] = Feld(GroupBoxKoordinaten, ("EditY" + std::to_string(k)).c_str(), "");
        // The handler passes the row number counted from 1 and true for x, false for y. As setText
        // does not emit textEdited, ZeilenGeaendert can fill the fields without reporting them
        // back as typed.
        connect(editX_[i], &QLineEdit::textEdited, this,
                [this, k](const QString& t) { ZeileGetippt(k, true, t.toStdString()); });
        connect(editY_[i], &QLineEdit::textEdited, this,
                [this, k](const QString& t) { ZeileGetippt(k, false, t.toStdString()); });
        zeilen->addWidget(zeilenLabel_[i], k, 0);
        zeilen->addWidget(editX_[i], k, 1);
        zeilen->addWidget(editY_[i], k, 2);
    }
    untenLayout->addWidget(GroupBoxKoordinaten);
    BtnOK = beschriftet(new QPushButton(unten_), "Übernehmen", "Apply");
    BtnOK->setObjectName("BtnOK");
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        // The check comes first; the rows are applied only when it returns true.
        if (KoordinatenzeilenPruefen(*this, editX_, editY_)) Uebernehmen();
    });
    untenLayout->addWidget(BtnOK);
    haupt_layout->addWidget(unten_);
    unten_->hide();

    // Default colour choice. Qt returns an invalid colour when the user cancels, which becomes an
    // empty optional, and FarbKlick then leaves everything as it was.
    Farbwahl = [this](platform::Farbe alt) -> std::optional<platform::Farbe> {
        const QColor c = QColorDialog::getColor(platform::ZuQColor(alt), this);
        if (!c.isValid()) return std::nullopt;
        return platform::VonQColor(c);
    };
    // The window sees the keys first, also those typed into its fields.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // Must come after the last caption closure is stored, or controls added later would start
    // without text.
    WechselSprache();
    // Registered last, because from here on the core may call hooks that use the controls created
    // above.
    SetzeMiniCADFenster(this);
}

void TBeschriftungFrm::WechselSprache()
{
    for (const auto& setze : texte_) setze();
}

// Returning true ends the handling of the key, so a focused field does not receive it: the keypad
// minus zooms out instead of typing a sign, while the minus of the main keyboard reaches the
// field.
bool TBeschriftungFrm::eventFilter(QObject* o, QEvent* ev)
{
    if (ev->type() == QEvent::KeyPress && Taste(*static_cast<QKeyEvent*>(ev))) return true;
    return QWidget::eventFilter(o, ev);
}

TBeschriftungFrm::~TBeschriftungFrm()
{
    // Withdraws only its own registration; another window registered in the meantime is left in
    // place.
    if (MiniCADFenster() == this) SetzeMiniCADFenster(nullptr);
}

// Gives nullptr for a mode that has no button in the table.
QToolButton* TBeschriftungFrm::Werkzeugknopf(int modus) const
{
    for (std::size_t i = 0; i < Knoepfe.size(); ++i)
        if (Knoepfe[i].modus == modus) return werkzeuge_[i];
    return nullptr;
}

// Keeps at most one tool pressed. A released button disarms the tool; a pressed one releases the
// others with signals blocked and then arms its mode.
void TBeschriftungFrm::WerkzeugKlick(int modus, bool an)
{
    if (!an) return WerkzeugAus();
    for (QToolButton* b : werkzeuge_) {
        const QSignalBlocker sperre(b);
        b->setChecked(b == Werkzeugknopf(modus));
    }
    WerkzeugAn(modus);
}

// Stores the chosen colour through the reference and repaints the panel. An empty Farbwahl counts
// as a cancelled choice.
void TBeschriftungFrm::FarbKlick(QPushButton* panel, platform::Farbe& farbe)
{
    const std::optional<platform::Farbe> neu = Farbwahl ? Farbwahl(farbe) : std::nullopt;
    if (!neu) return;
    farbe = *neu;
    Faerbe(panel, farbe);
    // The text colour also goes to the main window's text box, so that text typed there appears in
    // the new colour.
    if (panel == PanelFarbe3) {
        QPalette p = haupt_.EditBeschriftung->palette();
        p.setColor(QPalette::Text, platform::ZuQColor(farbe));
        haupt_.EditBeschriftung->setPalette(p);
    }
}

// Copies all three fields as plain text, whichever one was edited, so half-typed numbers are
// stored too.
void TBeschriftungFrm::EigenschaftGeaendert()
{
    e.linienbreite = EditLinienbreite->text().toStdString();
    e.textgroesse = EditTextgroesse->text().toStdString();
    e.hoehenbezug = EditHoehenbezug->text().toStdString();
    // The text box follows the text size; a size being typed that is no number yet leaves it.
    try {
        // The font has at least 8 points and the box is 30 pixels wide per point: size 12 gives
        // 360 pixels, size 5 is raised to 8 and gives 240.
        const int s = std::max(TextZuInt(e.textgroesse), 8);
        QFont f = haupt_.EditBeschriftung->font();
        f.setPointSize(s);
        haupt_.EditBeschriftung->setFont(f);
        haupt_.EditBeschriftung->setFixedWidth(30 * s);
    } catch (const KonvertierungsFehler&) {
    }
}

// Brings the fields in line with the core's rows. setText moves the cursor to the end, so a field
// that already holds the right text is skipped; otherwise typing in the middle of a number would
// be disturbed.
void TBeschriftungFrm::ZeilenGeaendert()
{
    for (int k = 1; k <= 6; ++k) {
        if (EditX(k)->text().toStdString() != Zeile(k).x) EditX(k)->setText(QString::fromStdString(Zeile(k).x));
        if (EditY(k)->text().toStdString() != Zeile(k).y) EditY(k)->setText(QString::fromStdString(Zeile(k).y));
    }
}

void TBeschriftungFrm::Hoehe(bool voll)
{
    unten_->setVisible(voll);
    // The window takes its new size before it is placed, since Platziere uses the frame height to
    // decide whether it fits below another window.
    adjustSize();
    if (isVisible() && platform::FolgtNochDerRegel(*this)) Platziere();
}

// Only the look changes here: with the signals blocked, releasing the buttons does not touch the
// active mode.
void TBeschriftungFrm::KnoepfeHoch()
{
    for (QToolButton* b : werkzeuge_) {
        const QSignalBlocker sperre(b);
        b->setChecked(false);
    }
}

// Shows the first n rows. Row 1 stays visible even for n = 0, and with xFelder false each visible
// row has only its number and y field.
void TBeschriftungFrm::ZeilenSichtbar(int n, bool xFelder)
{
    for (int k = 1; k <= 6; ++k) {
        const bool sichtbar = k == 1 || k <= n;
        zeilenLabel_[static_cast<std::size_t>(k - 1)]->setVisible(sichtbar);
        EditX(k)->setVisible(sichtbar && xFelder);
        EditY(k)->setVisible(sichtbar);
    }
}

void TBeschriftungFrm::ReihenfolgeFreigabe(bool an)
{
    BtnHintergrund->setEnabled(an);
    BtnVordergrund->setEnabled(an);
}

void TBeschriftungFrm::PaintCursor(int nummer) { haupt_.SetzePaintCursor(nummer); }

// The window is activated first, because keyboard focus within it takes effect only while it is
// the active window. Keys then go to the drawing area.
void TBeschriftungFrm::FokusHauptfenster()
{
    haupt_.activateWindow();
    haupt_.Paint->setFocus();
}

// Without the blocker, setting the mark would run BeschriftungenAnzeigen as if the user had
// clicked the box.
void TBeschriftungFrm::AnzeigeHaken(bool an)
{
    const QSignalBlocker sperre(CheckBeschriftung);
    CheckBeschriftung->setChecked(an);
}

void TBeschriftungFrm::showEvent(QShowEvent* ev)
{
    QWidget::showEvent(ev);
    FensterReset();
    // The mark is read from the stored setting on each show, so a change made while the window was
    // closed is picked up.
    AnzeigeHaken(IntEinstellungen[EinstPos::BeschriftungenSichtbar] != 0);
    platform::PlatziereNachRegel(*this, [this] { Platziere(); });
}

// At the main window's right edge below its menu and tool bars (its title bar's buttons and its
// tools stay uncovered), below the load-case window when that is open, and below the
// stored-results window when that is open and leaves room; by the frame's top right corner, so that it keeps
// its place when the coordinate rows open or close. There again whenever those windows or the main
// window's bars move, till the user moves it.
void TBeschriftungFrm::Platziere()
{
    // The pointer stays null unless the load-case form is registered and built; the code below
    // checks it before use.
    platform::Formular* lf = Formulare().Suche("TLastfallFrm");
    QWidget* lastfaelle = lf && lf->Gebaut() ? lf->Fenster() : nullptr;
    const QRect schirm = platform::VerfuegbarerBereich(*this);
    const QRect h = platform::Rahmen(haupt_);
    // QRect::bottom() is the last row inside the frame, so + 1 gives the first free row and + 5 a
    // gap: a frame with top 100 and height 200 has bottom 299 and yields 305. Otherwise the window
    // starts below the bars, but not above the usable screen area.
    int oben = LastfallFensterOffen && lastfaelle && lastfaelle->isVisible()
                   ? platform::Rahmen(*lastfaelle).bottom() + 1 + 5
                   : std::max(platform::UnterDenLeisten(haupt_).y(), schirm.top());
    // A main window that reaches past the screen is cut at the screen's right edge: right edges
    // 2000 and 1919 give 1919. If it begins beyond this screen altogether, its own right edge
    // counts.
    const int rechts = h.left() <= schirm.right() ? std::min(h.right(), schirm.right()) : h.right();
    platform::Formular* ge = Formulare().Suche("TGespeicherteErg");
    QWidget* gespeichert = ge && ge->Gebaut() && ge->Fenster()->isVisible() ? ge->Fenster() : nullptr;
    // Moves down only if the whole frame still fits on the screen; otherwise the position found
    // above stays. The maximum keeps the window below both neighbours.
    if (gespeichert)
        if (const int darunter = platform::Rahmen(*gespeichert).bottom() + 1 + 5; darunter + platform::Rahmen(*this).height() <= schirm.bottom() + 1)
            oben = std::max(oben, darunter);
    platform::PlatziereFensterRechts(*this, {rechts, oben});
    // Both neighbour pointers may be null here. The callback runs this method again, which looks
    // up the neighbours afresh.
    platform::Begleite(*this, {&haupt_, lastfaelle, gespeichert}, [this] { Platziere(); });
}

void TBeschriftungFrm::hideEvent(QHideEvent* ev)
{
    QWidget::hideEvent(ev);
    // A tool left armed would keep creating annotations with the window closed.
    if (IstMiniCADModus(Bearbeitungsmodus)) FensterReset();
}

bool TBeschriftungFrm::Taste(const QKeyEvent& ev)
{
    // The same characters on the main keyboard carry no keypad modifier and remain ordinary input.
    if (!ev.modifiers().testFlag(Qt::KeypadModifier)) return false;
    switch (ev.key()) {
    case Qt::Key_Asterisk: haupt_.BtnZoomAllClick(); return true;
    case Qt::Key_Plus: haupt_.BtnZoomInClick(); return true;
    case Qt::Key_Minus: haupt_.BtnZoomOutClick(); return true;
    case Qt::Key_Slash: NeuZeichnen(); return true;
    default: return false;
    }
}

// The event filter sits on the child widgets only; this catches keypad keys that arrive at the
// window itself.
void TBeschriftungFrm::keyPressEvent(QKeyEvent* ev)
{
    if (!Taste(*ev)) QWidget::keyPressEvent(ev);
}

// The argument matters only for the call that creates the window; later calls return the existing
// one whatever main window they pass.
TBeschriftungFrm& BeschriftungFrm(TGraphEingabe& haupt)
{
    if (!instanzBeschriftungFrm) instanzBeschriftungFrm = std::make_unique<TBeschriftungFrm>(haupt);
    return *instanzBeschriftungFrm;
}

// The destructor also withdraws the registration; the next call of BeschriftungFrm builds a new
// window.
void EntferneBeschriftungFrm() { instanzBeschriftungFrm.reset(); }

} // namespace rahmex
