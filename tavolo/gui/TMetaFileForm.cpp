/*
 * The viewer window for metafiles: a button panel, a drawing surface and two scroll bars around
 * one picture. Mouse, keys, buttons and bars change the view state in ansicht_, which decides
 * zoom, section and mode. ZeichneAusschnitt then turns that state into the target rectangle ziel_,
 * sets the bars and requests a repaint, and Zeichne paints from MyMF and ziel_ alone. A change of
 * the view thus becomes visible just after ziel_ has been renewed. The window deletes itself when
 * closed.
 */
#include "tavolo/gui/TMetaFileForm.h"

#include "platform/core/Dialoge.h"
#include "platform/qt/CursorTabelle.h"
#include "platform/qt/Fensterbesitz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtDateiDialog.h"
#include "platform/qt/QtTexte.h"
#include "platform/qt/Zwischenablage.h"
#include "tavolo/MetaDatei.h"
#include "tavolo/gui/BildAbspielen.h"
#include "tavolo/gui/Drucken.h"
#include "tavolo/gui/Fenster.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSizeGrip>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace tavolo {

namespace {

// Numbers under which the constructor loads the cursors and the handlers fetch them.
constexpr int kCursorZoom = 21, kCursorMove = 22;
const char* const kTitel = "Betrachter für Metafiles";
const char* const kFilter =
    "MetaFile (*.emf, *.wmf)|*.emf;*.wmf|Enhanced MetaFile (*.emf)|*.emf|Windows MetaFile (*.wmf)|*.wmf|"
    "Alle Dateien (*.*)|*.*";

// Becomes null when the window deletes itself on closing, so Letzter never returns a dead window.
QPointer<TMetaFileForm> letzter;

std::string OhneOrdner(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }

} // namespace

TMetaFileForm::TMetaFileForm(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName("MetaFileForm");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kTitel));
    setFocusPolicy(Qt::StrongFocus);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    panel_ = new QWidget(this);
    panel_->setObjectName("Panel");
    panel_->setFixedHeight(33);
    // The buttons have fixed places outside a layout, so the form watches the panel's size to move
    // the info button itself. The surface is watched for the same event, to adapt the view.
    panel_->installEventFilter(this);
    haupt->addWidget(panel_);

    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(0);
    grafik_ = new platform::PaintSurface(this);
    grafik_->setObjectName("MyGraphic");
    grafik_->installEventFilter(this);
    mitte->addWidget(grafik_, 1);
    scrollV_ = new QScrollBar(Qt::Vertical, this);
    scrollV_->setObjectName("ScrollV");
    scrollV_->setFixedWidth(19);
    mitte->addWidget(scrollV_);
    haupt->addLayout(mitte, 1);

    auto* unten = new QHBoxLayout;
    unten->setSpacing(0);
    scrollH_ = new QScrollBar(Qt::Horizontal, this);
    scrollH_->setObjectName("ScrollH");
    scrollH_->setFixedHeight(19);
    unten->addWidget(scrollH_, 1);
    auto* griff = new QSizeGrip(this);
    griff->setObjectName("StatusBar1");
    griff->setFixedSize(19, 19);
    unten->addWidget(griff);
    haupt->addLayout(unten);
    for (QScrollBar* b : {scrollH_, scrollV_}) {
        b->setPageStep(5);
        // Bars and buttons take no focus, so the arrow keys reach keyPressEvent of the form.
        b->setFocusPolicy(Qt::NoFocus);
    }

    // One row per button: object name, hint, image name, left edge in the panel and the method
    // called on a click.
    struct Eintrag {
        const char* name;
        const char* hinweis;
        const char* bild;
        int links;
        void (TMetaFileForm::*klick)();
    };
    const Eintrag knoepfe[] = {
        {"BtnLoad", "Öffnen", "oeffnen", 4, &TMetaFileForm::BtnLoadClick},
        {"BtnSave", "Speichern als", "speichern", 28, &TMetaFileForm::BtnSaveClick},
        {"BtnPrint", "Drucken", "drucken", 60, &TMetaFileForm::BtnPrintClick},
        {"BtnCopy", "Kopieren", "kopieren", 92, &TMetaFileForm::BtnCopyClick},
        {"BtnMove", "Bewegen", "bewegen", 124, &TMetaFileForm::BtnMoveClick},
        {"BtnZoomAll", "Zoom Alles", "alles", 148, &TMetaFileForm::BtnZoomAllClick},
        {"BtnZoomIn", "Vergrößern", "plus", 172, &TMetaFileForm::BtnZoomInClick},
        {"BtnZoomOut", "Verkleinern", "minus", 196, &TMetaFileForm::BtnZoomOutClick},
        {"BtnZoom", "Zoom", "zoom", 220, &TMetaFileForm::BtnZoomClick},
        {"BtnInfo", "Info", "info", 256, &TMetaFileForm::BtnInfoClick},
    };
    for (const Eintrag& e : knoepfe) {
        QToolButton* k = Knopf(e.name, e.hinweis, e.bild);
        k->move(e.links, 4);
        // Copies the method pointer into the lambda, since the table is gone when the constructor
        // ends.
        connect(k, &QToolButton::clicked, this, [this, f = e.klick] { (this->*f)(); });
        // A string_view compares the characters; comparing the bare pointers would not be
        // reliable. The names must match the table, because the two buttons are used right after
        // the loop.
        if (std::string_view(e.name) == "BtnMove") btnMove_ = k;
        if (std::string_view(e.name) == "BtnZoom") btnZoom_ = k;
        if (std::string_view(e.name) == "BtnInfo") btnInfo_ = k;
    }
    btnMove_->setCheckable(true);
    btnZoom_->setCheckable(true);

    platform::Cursors().Lade(kCursorZoom, "ZOOMIN");
    platform::Cursors().Lade(kCursorMove, "MOVE");

    OpenDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Oeffnen, this);
    SaveDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern, this);
    for (auto* d : {OpenDialog.get(), SaveDialog.get()}) d->Filter = kFilter;
    SaveDialog->DefaultExt = "emf";

    grafik_->OnPaint = [this](platform::Canvas& c) { Zeichne(c); };
    grafik_->OnMouseDown = [this](const platform::MausEreignis& m) {
        // ansicht_ decides what the press means; true asks for the moving cursor.
        if (ansicht_.Druecken(m.knopf, m.x, m.y)) grafik_->setCursor(platform::Cursors().Cursor(kCursorMove));
    };
    grafik_->OnMouseMove = [this](const platform::MausEreignis& m) {
        const Betrachter::Bewegung b = ansicht_.Bewegen(m.x, m.y);
        // The picture has moved: the section is redrawn and the move button springs back while the
        // mouse is still down.
        if (b.neuZeichnen) {
            ZeichneAusschnitt();
            btnMove_->setChecked(false);
        }
        if (b.gummiband) {
            platform::Canvas& c = grafik_->Leinwand();
            // With a black pen, NotMerge yields not (screen or 0), which is the inverted screen.
            // Drawing the same frame twice therefore restores what was below, without repainting
            // the picture.
            c.SetzeStift({platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::NotMerge});
            c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
            const auto& g = *b.gummiband;
            // The first rectangle removes the frame at its old corner, the second draws it at the
            // new one. The order of old and new must match what ansicht_ reports.
            c.Rechteck(g.x1, g.y1, g.altX, g.altY);
            c.Rechteck(g.x1, g.y1, g.neuX, g.neuY);
            // Back to default pen and brush, so that later drawing on this canvas does not invert.
            c.SetzeStift({});
            c.SetzeBuerste({});
        }
    };
    grafik_->OnMouseUp = [this](const platform::MausEreignis& m) {
        if (ansicht_.Loslassen(m.x, m.y)) ZeichneAusschnitt();
        // A release ends both modes, whether or not the section has changed.
        ModusKnoepfeLoesen();
    };
    grafik_->OnMouseWheel = [this](const platform::RadEreignis& r) {
        // Without this line a delta of 0 would count as a turn downwards.
        if (r.delta == 0) return;
        ansicht_.Zoom(r.delta > 0 ? 0.45 : 0.5555555);
        ZeichneAusschnitt();
    };
    connect(scrollH_, &QScrollBar::valueChanged, this, &TMetaFileForm::ScrollHChange);
    connect(scrollV_, &QScrollBar::valueChanged, this, &TMetaFileForm::ScrollVChange);

    resize(375, 239);
}

TMetaFileForm::~TMetaFileForm() = default;

// Opens a viewer and returns it; the window stays its own owner, so the pointer is valid just
// until the user closes it. The order matters: the picture's size has to be known before the full
// view is computed, and the section is computed after show, when the layout has given the surface
// its real size.
TMetaFileForm* TMetaFileForm::ShowMetaFile(const std::string& titel, const platform::Picture& bild,
                                           const std::optional<std::string>& datei)
{
    auto* f = new TMetaFileForm;   // deletes itself when closed
    // Comes before the placing, which asks for the window's main window.
    platform::GehoertZumOeffnendenFenster(*f);
    PlatziereKaskadeBeimHauptfenster(*f);
    f->SetHandleMF(bild);
    f->datei_ = datei;
    f->ansicht_.ZoomAllRechnen();
    f->setWindowTitle(platform::Q(titel));
    f->show();
    f->ZeichneAusschnitt();
    letzter = f;
    return f;
}

TMetaFileForm* TMetaFileForm::Letzter() { return letzter; }

// Creates a button as a child of the panel, which then owns it. The place is left to the caller.
QToolButton* TMetaFileForm::Knopf(const char* name, const char* hinweis, const char* bild)
{
    auto* k = new QToolButton(panel_);
    k->setObjectName(name);
    k->setToolTip(QString::fromUtf8(hinweis));
    k->setIcon(Werkzeugbild(bild));
    k->setFixedSize(25, 25);
    k->setAutoRaise(true);
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

// Picture and view size change together here. The target rectangle is still the old one, so
// callers go on to ZeichneAusschnitt.
void TMetaFileForm::SetHandleMF(const platform::Picture& bild)
{
    MyMF = bild;
    ansicht_.SetzeBildGroesse(MyMF.Breite(), MyMF.Hoehe());
}

void TMetaFileForm::Zeichne(platform::Canvas& c)
{
    // LoescheGrafik: white over the whole box, then the picture stretched into its target.
    c.SetzeStift({platform::clWhite, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    // Reaches one pixel beyond the surface so that the right and bottom edges are covered too.
    c.Rechteck(0, 0, grafik_->width() + 1, grafik_->height() + 1);
    c.SetzeStift({});
    // Nothing but white is painted while no valid target exists, and a picture without width would
    // mean a division by zero. A target from 100 to 500 for a picture 800 wide gives the scale
    // 0.5.
    if (ziel_.gueltig && MyMF.Breite() > 0)
        SpieleBildAb(MyMF, c, static_cast<double>(ziel_.rechts - ziel_.links) / MyMF.Breite(), ziel_.links, ziel_.oben);
    c.SetzeStift({});
    c.SetzeBuerste({});
}

void TMetaFileForm::ZeichneAusschnitt()
{
    Anpassen();
    grafik_->NeuZeichnen();
}

// Computes the target for the present surface size and brings the bars in line, without requesting
// a repaint. An invalid target leaves the bars as they are.
void TMetaFileForm::Anpassen()
{
    ziel_ = ansicht_.ZeichneAusschnitt(grafik_->width(), grafik_->height());
    if (ziel_.gueltig) {
        // setRange and setValue can emit valueChanged. Without the lock the scroll handlers would
        // pass these values back to ansicht_ as if the user had scrolled.
        scrollSperre_ = true;
        scrollH_->setRange(0, std::max(0, ziel_.maxH));
        scrollH_->setValue(ziel_.posH);
        scrollV_->setRange(0, std::max(0, ziel_.maxV));
        scrollV_->setValue(ziel_.posV);
        scrollSperre_ = false;
    }
}

void TMetaFileForm::ScrollHChange(int position)
{
    // Set while Anpassen moves the bars itself; what gets past it comes from the user.
    if (scrollSperre_) return;
    ansicht_.ScrollHChange(position, scrollH_->maximum(), grafik_->width());
    // Takes the shifted target directly and does not go through Anpassen, so the bar is not set
    // again while the user drags it.
    ziel_ = ansicht_.ZeichneVerschoben();
    grafik_->NeuZeichnen();
}

void TMetaFileForm::ScrollVChange(int position)
{
    if (scrollSperre_) return;
    ansicht_.ScrollVChange(position, scrollV_->maximum(), grafik_->height());
    ziel_ = ansicht_.ZeichneVerschoben();
    grafik_->NeuZeichnen();
}

// Puts the surface's cursor and both mode buttons back to rest; the mode inside ansicht_ is not
// touched.
void TMetaFileForm::ModusKnoepfeLoesen()
{
    grafik_->unsetCursor();
    btnMove_->setChecked(false);
    btnZoom_->setChecked(false);
}

void TMetaFileForm::BtnLoadClick()
{
    if (!OpenDialog->Execute()) return;
    platform::Picture neu;
    std::string fehler;
    // Loads into a picture of its own, so a file that cannot be read leaves the displayed one as
    // it was.
    if (!LadeMetaDatei(OpenDialog->FileName, neu, &fehler)) {
        platform::MessageDlg(fehler, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    SetHandleMF(neu);
    ansicht_.ZoomAllRechnen();
    ZeichneAusschnitt();
    setWindowTitle(platform::Q(OhneOrdner(OpenDialog->FileName)));
}

void TMetaFileForm::BtnSaveClick()
{
    if (!SaveDialog->Execute()) return;
    std::string name = SaveDialog->FileName;
    // The format follows from the file name, not from the filter chosen in the dialog.
    const MetaFormat format = FormatFuerName(name);
    std::string fehler;
    if (!SpeichereMetaDatei(name, MyMF, format, &fehler)) {
        platform::MessageDlg("Die Datei " + name + " kann nicht geschrieben werden.\n" + fehler,
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    // Reached just after successful saving, so the title does not name a file that failed.
    setWindowTitle(QString::fromUtf8(kTitel) + ": " + platform::Q(OhneOrdner(name)));
}

void TMetaFileForm::BtnPrintClick() { DruckeMetaFile(MyMF, this, datei_); }

void TMetaFileForm::BtnCopyClick() { platform::KopiereBild(MyMF); }

void TMetaFileForm::BtnMoveClick()
{
    // A checkable button flips by itself on a click. Both buttons are set explicitly here, so that
    // they show the mode in ansicht_ and never appear pressed together.
    if (ansicht_.BtnMoveClick()) {
        grafik_->setCursor(platform::Cursors().Cursor(kCursorMove));
        btnMove_->setChecked(true);
        btnZoom_->setChecked(false);
    } else {
        ModusKnoepfeLoesen();
    }
}

void TMetaFileForm::BtnZoomClick()
{
    // The mirror image of BtnMoveClick: true means that zoom mode is now on, and the move button
    // is released.
    if (ansicht_.BtnZoomClick()) {
        grafik_->setCursor(platform::Cursors().Cursor(kCursorZoom));
        btnZoom_->setChecked(true);
        btnMove_->setChecked(false);
    } else {
        ModusKnoepfeLoesen();
    }
}

void TMetaFileForm::BtnZoomAllClick()
{
    ansicht_.ZoomAllRechnen();
    ZeichneAusschnitt();
}

void TMetaFileForm::BtnZoomInClick()
{
    ansicht_.ZoomIn();
    ZeichneAusschnitt();
}

void TMetaFileForm::BtnZoomOutClick()
{
    ansicht_.ZoomOut();
    ZeichneAusschnitt();
}

void TMetaFileForm::BtnInfoClick()
{
    platform::MessageDlg(BetrachterInfoText(), platform::MsgTyp::Information, platform::Knopf::OK);
}

// Keys handled here change ansicht_ and leave the switch by break, which leads to the common
// redraw at the end. The others return early and go to the base class.
void TMetaFileForm::keyPressEvent(QKeyEvent* e)
{
    const int W = grafik_->width(), H = grafik_->height();
    const bool ziffernblock = e->modifiers() & Qt::KeypadModifier;
    switch (e->key()) {
    // One step is a sixteenth of the surface: 50 pixels at a width of 800. Below 16 pixels the
    // integer division gives 0 and nothing moves.
    case Qt::Key_Left: ansicht_.Verschiebe(-(W / 16), 0); break;
    case Qt::Key_Right: ansicht_.Verschiebe(W / 16, 0); break;
    case Qt::Key_Up: ansicht_.Verschiebe(0, -(H / 16)); break;
    case Qt::Key_Down: ansicht_.Verschiebe(0, H / 16); break;
    case Qt::Key_Asterisk:
        // The signs count just on the numeric keypad; from the main keyboard they are passed on.
        if (!ziffernblock) return QWidget::keyPressEvent(e);
        ansicht_.ZoomAllRechnen();
        break;
    case Qt::Key_Plus:
        if (!ziffernblock) return QWidget::keyPressEvent(e);
        ansicht_.ZoomIn();
        break;
    case Qt::Key_Minus:
        if (!ziffernblock) return QWidget::keyPressEvent(e);
        ansicht_.ZoomOut();
        break;
    case Qt::Key_C:
        // Compares the modifiers as a whole, so Ctrl+Shift+C is not taken as copying.
        if (e->modifiers() == Qt::ControlModifier) return BtnCopyClick();
        return QWidget::keyPressEvent(e);
    default: return QWidget::keyPressEvent(e);
    }
    ZeichneAusschnitt();
}

bool TMetaFileForm::eventFilter(QObject* o, QEvent* e)
{
    // Resize events can arrive while the constructor is still building the window; the two
    // pointers tell whether the parts used below exist.
    if (e->type() == QEvent::Resize && btnInfo_ && scrollH_) {
        // Keeps the button 30 pixels from the right edge: a panel 375 wide puts it at 345. It
        // never goes left of 256, its place in the button table, where it would cover the others.
        if (o == panel_) btnInfo_->move(std::max(panel_->width() - 30, 256), 4);
        if (o == grafik_) {
            ansicht_.GroesseGeaendert(grafik_->width(), grafik_->height());
            Anpassen();   // the surface draws itself after its resize
        }
    }
    // Passed on in every case, so panel and surface still handle their own events.
    return QWidget::eventFilter(o, e);
}

} // namespace tavolo
