/*
 * Runs a modal print preview: pages held as pictures can be paged, zoomed and scrolled, and a
 * chosen range goes to a printer or a PDF file. The current page, zoom and scroll positions live
 * in steuerung_; input handlers change them there and then call Zeichne, which draws from that
 * state. Bildlaufleisten copies the state back into the scroll bars with their signals blocked, so
 * the two directions don't feed each other. PVW_ShowMetaFile has to supply pages and printers
 * before there is anything to draw. The pages are kept as plain pointers, so the caller's pictures
 * must stay alive while the dialog uses them.
 */
#include "tavolo/gui/TPVWDruckFrm.h"

#include <algorithm>
#include <exception>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/core/Dialoge.h"
#include "platform/core/Druckdatei.h"
#include "platform/qt/QtDateiDialog.h"
#include "platform/qt/QtTexte.h"
#include "platform/qt/CursorTabelle.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Zwischenablage.h"
#include "tavolo/gui/BildAbspielen.h"

namespace tavolo {

namespace {

// Index of the PDF entry's data in the printer list.
const QString PdfEintrag = QStringLiteral("\x01pdf");

// Number of the zoom cursor in the program's cursor table.
constexpr int crZoom = 21;

} // namespace

// A caption in German, English and the section library's English.
struct TPVWDruckFrm::Text {
    // SetzeTexte finds the right setter by casting this pointer, so an entry must name a button, a
    // label or a group box; any other widget would get no caption. The dialog owns the widget, not
    // this entry.
    QWidget* w;
    // ChangeSprache_PVWDruck shows en, WechselSprache shows enBibliothek; de serves both.
    std::string de, en, enBibliothek;
    bool hinweis = false;   // a speed button's text is also its hint
};

// Puts each chosen page on a sheet of its own, scaled to fit with its proportions kept. The
// indexes in auswahl count from 0. The result is false if the painter can't start or a new sheet
// fails; an exception aborts the job and is passed on to the caller.
bool DruckeSeitenAuf(QPrinter& drucker, const std::vector<const platform::Picture*>& seiten,
                     const std::vector<int>& auswahl)
{
    QPainter p;
    if (!p.begin(&drucker)) return false;
    // Measured in device pixels at the printer's resolution, the same unit the painter draws in.
    // Its size alone is needed, because the painter's origin already lies at the corner of the
    // printable area.
    const QRect ziel = drucker.pageLayout().paintRectPixels(drucker.resolution());
    bool erste = true;
    try {
        for (int i : auswahl) {
            // Skipping comes before newPage, so an index out of range or a null page leaves no
            // blank sheet behind.
            if (i < 0 || i >= static_cast<int>(seiten.size()) || !seiten[static_cast<std::size_t>(i)]) continue;
            // Starting the painter has already opened the first sheet, so a new one is requested
            // just between pages: for the selection 0, 2 that is one call.
            if (!erste && !drucker.newPage()) {
                drucker.abort();
                return false;
            }
            erste = false;
            const platform::Picture& bild = *seiten[static_cast<std::size_t>(i)];
            // The smaller ratio makes both sides fit. A picture of 1000 x 1000 on 4800 x 6800
            // pixels gives 4.8 and 6.8; with 4.8 it fills the width, while 6.8 would run off the
            // right edge.
            const double skala = std::min(static_cast<double>(ziel.width()) / bild.Breite(),
                                          static_cast<double>(ziel.height()) / bild.Hoehe());
            platform::QtCanvas c(p);
            SpieleBildAb(bild, c, skala, 0, 0);
        }
    } catch (...) {
        // Nothing of a failed job reaches the paper.
        drucker.abort();
        // BtnDruckenClick turns the exception's text into its error message.
        throw;
    }
    return p.end();
}

// Creates the controls and connects them to steuerung_. No pages exist yet, so a paint that
// arrives early ends at the first check in Zeichne. The variant decides the vertical page step,
// where the focus goes after a mouse action and the suggested PDF name.
TPVWDruckFrm::TPVWDruckFrm(QWidget* eltern, VorschauVariante variante) : QDialog(eltern), steuerung_(variante)
{
    setObjectName("PVWDruckFrm");
    setMinimumSize(550, 360);
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    haupt->addLayout(links);

    // The drawing area with its scroll bars.
    auto* rechts = new QGridLayout;
    haupt->addLayout(rechts, 1);
    flaeche_ = new platform::PaintSurface(this);
    flaeche_->setObjectName("MyGraphic");
    flaeche_->setCursor(Qt::PointingHandCursor);
    flaeche_->setMinimumSize(200, 200);
    scrollH_ = new QScrollBar(Qt::Horizontal, this);
    scrollH_->setObjectName("ScrollH");
    scrollV_ = new QScrollBar(Qt::Vertical, this);
    scrollV_->setObjectName("ScrollV");
    scrollH_->setPageStep(5);
    scrollV_->setPageStep(variante == VorschauVariante::Sektra2 ? 3 : 5);
    rechts->addWidget(flaeche_, 0, 0);
    rechts->addWidget(scrollV_, 0, 1);
    rechts->addWidget(scrollH_, 1, 0);
    // Every paint (also after a resize) fits the view anew.
    flaeche_->OnPaint = [this](platform::Canvas&) { Zeichne(true); };
    // Shared by the three mouse handlers: steuerung_ decides what a mouse event means, and this
    // carries out its answer. Both rectangles are optional; the old one is removed before the new
    // one is drawn.
    auto maus = [this](MausAntwort a) {
        if (a.loeschen || a.zeichnen) {
            platform::Canvas& c = flaeche_->Leinwand();
            // With a black pen this mode gives NOT (0 OR d), which is NOT d, so drawing the same
            // rectangle twice restores the picture: 0xF0 becomes 0x0F and then 0xF0 again. Another
            // pen colour would break the erasing.
            c.SetzeStift({platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::NotMerge});
            // The clear brush leaves the inside of the rectangle untouched; a filled one would
            // cover the page.
            c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
            for (const auto& r : {a.loeschen, a.zeichnen})
                if (r) c.Rechteck(r->x1, r->y1, r->x2, r->y2);
            // Back to the default pen and brush, so that later drawing on this canvas doesn't
            // invert.
            c.SetzeStift({});
            c.SetzeBuerste({});
        }
        if (a.neuzeichnen) Zeichne(true);
        if (a.knopfHoch) KnopfHoch();
        if (a.fokusDrucker) {
            if (steuerung_.Variante() == VorschauVariante::Sektra2) setFocus();
            else drucker_->setFocus();
        }
    };
    flaeche_->OnMouseDown = [this, maus](const platform::MausEreignis& e) { maus(steuerung_.MausDown(e.x, e.y)); };
    flaeche_->OnMouseMove = [this, maus](const platform::MausEreignis& e) { maus(steuerung_.MausMove(e.x, e.y)); };
    flaeche_->OnMouseUp = [this, maus](const platform::MausEreignis& e) { maus(steuerung_.MausUp(e.x, e.y)); };
    // The mask drops other flags before the comparison, so Ctrl counts when it is held alone of
    // the three keys; Ctrl+Shift is treated as a plain wheel turn.
    flaeche_->OnMouseWheel = [this](const platform::RadEreignis& e) {
        Rad(e.delta, (e.umschalt & (platform::Umschalt::Ctrl | platform::Umschalt::Shift | platform::Umschalt::Alt)) ==
                         platform::Umschalt::Ctrl);
    };
    connect(scrollH_, &QScrollBar::valueChanged, this, [this](int pos) {
        if (steuerung_.ScrollH(pos)) Zeichne(false);
    });
    connect(scrollV_, &QScrollBar::valueChanged, this, [this](int pos) {
        // Vertical scrolling can move on to another page. The page bar and the page number must
        // then follow here, because Zeichne(false) leaves the scroll bars alone.
        const int vorher = steuerung_.Seite();
        if (!steuerung_.ScrollV(pos)) return;
        if (steuerung_.Seite() != vorher) {
            Bildlaufleisten();
            ZeigePanel();
        }
        Zeichne(false);
    });

    // Creates a button and registers its captions in texte_; the text itself is set later by
    // SetzeTexte. Without a separate library caption, the English one serves for both.
    auto knopf = [&](QLayout* l, const char* name, const std::string& de, const std::string& en, auto f,
                     const std::string& enBib = {}) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        texte_.push_back({b, de, en, enBib.empty() ? en : enBib, true});
        connect(b, &QPushButton::clicked, this, f);
        l->addWidget(b);
        return b;
    };
    knopf(links, "BtnZoomAll", "Zoom Alles (*)", "Zoom all (*)", [this] { ZoomAlles(); });
    knopf(links, "BtnZoomIn", "Vergrößern (+)", "Zoom in (+)", [this] { ZoomRein(); });
    knopf(links, "BtnZoomOut", "Verkleinern ( - )", "Zoom out ( - )", [this] { ZoomRaus(); });
    zoomKnopf_ = knopf(links, "BtnZoom", "Zoom Fenster", "Zoom box", [this] { BtnZoomClick(); }, "Zoom Window");
    // Qt flips a checkable button by itself on a click; BtnZoomClick then sets it to what
    // steuerung_ reports.
    zoomKnopf_->setCheckable(true);
    knopf(links, "BtnZoomWidth", "Zoom auf Seitenbreite", "Fit to page-width", [this] { ZoomBreite(); },
          "Fit to page width");
    knopf(links, "BtnCopy", "Grafik in die Zwischenablage kopieren", "Copy graphic to clipboard",
          [this] { BtnCopyClick(); });
    seitenwahl_ = new QScrollBar(Qt::Horizontal, this);
    seitenwahl_->setObjectName("ScrollMF");
    links->addWidget(seitenwahl_);
    panel_ = new QLabel(this);
    panel_->setObjectName("PanelMF");
    panel_->setAlignment(Qt::AlignCenter);
    links->addWidget(panel_);
    connect(seitenwahl_, &QScrollBar::valueChanged, this, [this](int i) { ZeigeSeite(i); });

    drucker_ = new QComboBox(this);
    drucker_->setObjectName("WahlDrucker");
    links->addWidget(drucker_);
    connect(drucker_, &QComboBox::currentIndexChanged, this, [this] { DruckerWerte(); });

    auto* eigenschaften = new QGroupBox(this);
    eigenschaften->setObjectName("GroupBox1");
    texte_.push_back({eigenschaften, " Eigenschaften ", " Properties ", " Properties "});
    auto* eg = new QGridLayout(eigenschaften);
    // Adds one row to the properties: a caption that follows the language on the left, and on the
    // right the value label, which is returned for the caller to fill.
    auto zeile = [&](int z, const char* name, const std::string& de, const std::string& en, const std::string& enBib,
                     const char* wertName) {
        auto* l = new QLabel(eigenschaften);
        l->setObjectName(name);
        texte_.push_back({l, de, en, enBib});
        eg->addWidget(l, z, 0);
        auto* w = new QLabel(eigenschaften);
        w->setObjectName(wertName);
        eg->addWidget(w, z, 1);
        return w;
    };
    papier_ = zeile(0, "Label3", "Papiergröße", "Paper size:", "Paper size", "LabPapier");
    bereich_ = zeile(1, "Label4", "Druckbereich", "Printing area:", "Print area", "LabArea");
    aufloesung_ = zeile(2, "Label5", "Auflösung", "Resolution:", "Resolution", "LabResolution");
    QLabel* hoch = zeile(3, "Label2", "Ausrichtung:", "Alignment:", "Alignment", "Label6");
    // This value is a fixed text, so it is registered as a caption instead of being filled by
    // DruckerWerte. It matches the portrait orientation set in GewaehlterDrucker.
    texte_.push_back({hoch, "Hochformat", "Portrait (fixed)", "Portrait (fixed)"});
    links->addWidget(eigenschaften);

    auto* bereich = new QGroupBox(this);
    bereich->setObjectName("GroupBox2");
    texte_.push_back({bereich, " Seitenbereich ", " Print pages ", " Pages to print "});
    auto* bg = new QVBoxLayout(bereich);
    alle_ = new QRadioButton(bereich);
    aktuelle_ = new QRadioButton(bereich);
    vonBis_ = new QRadioButton(bereich);
    alle_->setObjectName("CheckSeite01");
    aktuelle_->setObjectName("CheckSeite02");
    vonBis_->setObjectName("CheckSeite03");
    texte_.push_back({alle_, "Alle Seiten", "All pages", "All pages"});
    texte_.push_back({aktuelle_, "Aktuelle Seite", "Current page", "Current page"});
    texte_.push_back({vonBis_, "Seiten von", "From page", "Pages from"});
    bg->addWidget(alle_);
    bg->addWidget(aktuelle_);
    bg->addWidget(vonBis_);
    auto* vonBisZeile = new QHBoxLayout;
    von_ = new QSpinBox(bereich);
    bis_ = new QSpinBox(bereich);
    von_->setObjectName("EditSeiteVon");
    bis_->setObjectName("EditSeiteBis");
    auto* bisText = new QLabel(bereich);
    bisText->setObjectName("Label7");
    texte_.push_back({bisText, "bis", "to", "to"});
    vonBisZeile->addWidget(von_);
    vonBisZeile->addWidget(bisText);
    vonBisZeile->addWidget(bis_);
    bg->addLayout(vonBisZeile);
    for (QSpinBox* s : {von_, bis_}) {
        // Raising the minimum moves the value from 0 to 1. It happens before the connect, so this
        // change doesn't select the page range yet.
        s->setMinimum(1);
        // Typing a page number selects the range option. Code that sets these fields triggers this
        // too, which is why SetzeVonBis restores the earlier choice.
        connect(s, &QSpinBox::valueChanged, this, [this] { vonBis_->setChecked(true); });
    }
    links->addWidget(bereich);
    links->addStretch(1);
    auto* drucken = knopf(links, "BtnDrucken", "Drucken", "Print", [this] { BtnDruckenClick(); });
    drucken->setDefault(true);
    knopf(links, "BtnEsc", "Abbrechen", "Cancel", [this] { reject(); });
    // The print and cancel buttons get no hint. This must precede the first SetzeTexte call, which
    // would otherwise set their tool tips.
    for (auto& t : texte_)
        if (t.w->objectName() == "BtnDrucken" || t.w->objectName() == "BtnEsc") t.hinweis = false;
    // The window sees the arrow and numeric-pad keys before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // A suggestion for the first file dialog; BtnDruckenClick replaces it with the name the user
    // picks.
    PdfDatei = QDir::home().filePath(variante == VorschauVariante::Sektra2 ? "Sektra2.pdf" : "Rahmex.pdf").toStdString();
    PdfDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern, this);
    // Comes after all controls are registered, since those missing from texte_ at this point would
    // stay without a caption.
    ChangeSprache_PVWDruck();
}

// Defined here because Text is complete in this file, and destroying the entries of texte_ needs
// the full type.
TPVWDruckFrm::~TPVWDruckFrm() = default;

// Loads the pages, resets the range and the printer list, and runs the dialog. No pages means
// Rejected without showing it. Accepted tells that printing was attempted, not that it succeeded.
// The entries of seiten must not be null, as their sizes are read here.
int TPVWDruckFrm::PVW_ShowMetaFile(const std::vector<const platform::Picture*>& seiten, bool englisch,
                                   const std::string& jobTitel)
{
    seiten_ = seiten;
    englisch_ = englisch;
    jobTitel_ = jobTitel;
    if (seiten_.empty()) return QDialog::Rejected;
    std::vector<std::pair<double, double>> groessen;
    for (const platform::Picture* s : seiten_) groessen.emplace_back(s->Breite(), s->Hoehe());
    steuerung_.SetzeSeiten(std::move(groessen));
    {
        // Without the blocker, a changed range or value would call ZeigeSeite while the dialog is
        // still being set up.
        const QSignalBlocker sperre(seitenwahl_);
        seitenwahl_->setRange(0, Seitenzahl() - 1);
        seitenwahl_->setValue(0);
    }
    // The limits must be raised before the values are set, because a spin box clamps: with its
    // default maximum of 99, a last page of 120 would become 99.
    von_->setMaximum(Seitenzahl());
    bis_->setMaximum(Seitenzahl());
    SetzeVonBis(1, Seitenzahl());
    // Clearing and refilling changes the current index several times. With signals blocked,
    // DruckerWerte runs once, explicitly, after the selection is final.
    drucker_->blockSignals(true);
    drucker_->clear();
    for (const QPrinterInfo& i : QPrinterInfo::availablePrinters()) drucker_->addItem(i.printerName(), i.printerName());
    // The label depends on the language, so the entry is recognised by its data. It also keeps the
    // list from being empty, which makes index 0 valid below.
    drucker_->addItem(englisch_ ? "PDF file" : "PDF-Datei", PdfEintrag);
    const int s = drucker_->findData(QPrinterInfo::defaultPrinterName());
    // findData gives -1 if there is no default printer in the list; the first entry is taken then,
    // which is the PDF entry when no printer is installed.
    drucker_->setCurrentIndex(s >= 0 ? s : 0);
    drucker_->blockSignals(false);
    DruckerWerte();
    // Setting limits and values above may have selected the page range, so the choice of all pages
    // comes after them.
    WaehleBereich(Druckbereich::Alle);
    ChangeSprache_PVWDruck();
    ZeigePanel();
    showMaximized();
    Zeichne(true);
    return exec();
}

void TPVWDruckFrm::SetzeTexte(bool bibliothek)
{
    for (const Text& t : texte_) {
        const QString s = platform::Q(!englisch_ ? t.de : bibliothek ? t.enBibliothek : t.en);
        if (auto* b = qobject_cast<QAbstractButton*>(t.w)) b->setText(s);
        else if (auto* l = qobject_cast<QLabel*>(t.w)) l->setText(s);
        else if (auto* g = qobject_cast<QGroupBox*>(t.w)) g->setTitle(s);
        if (t.hinweis) t.w->setToolTip(s);
    }
}

void TPVWDruckFrm::ChangeSprache_PVWDruck()
{
    setWindowTitle(platform::Q(englisch_ ? "Preview / Print" : "Seitenansicht / Drucken"));
    SetzeTexte(false);
}

// Unlike ChangeSprache_PVWDruck, this sets the language itself and uses the library captions, for
// example "Paper size" instead of "Paper size:".
void TPVWDruckFrm::WechselSprache(bool englisch)
{
    englisch_ = englisch;
    setWindowTitle(platform::Q(englisch_ ? "Preview / Print" : "Seitenansicht / Drucken"));
    SetzeTexte(true);
}

// With einpassen the view is fitted anew and the scroll bars are set from the result. Without it,
// the view is redrawn at a scrolled position and the bars, from which the movement usually came,
// stay as they are. If steuerung_ declines, the cleared surface stays blank.
void TPVWDruckFrm::Zeichne(bool einpassen)
{
    if (seiten_.empty() || flaeche_->width() <= 0 || flaeche_->height() <= 0) return;
    flaeche_->Loeschen();
    // Resizing needs no handler of its own: the next paint notices the different size and passes
    // it on before the view is calculated.
    if (flaeche_->width() != steuerung_.W() || flaeche_->height() != steuerung_.H())
        steuerung_.Groessenaenderung(flaeche_->width(), flaeche_->height());
    if (einpassen ? !steuerung_.Ausschnitt() : !steuerung_.Verschoben()) return;
    platform::Canvas& c = flaeche_->Leinwand();
    const auto r = steuerung_.Seitenrechteck();
    ZeichneHintergrund(c, r, steuerung_.W(), steuerung_.H(), steuerung_.Variante());
    // The first two values of r are the page's top left corner on the surface. Paper output uses
    // the same routine, with its own scale and origin 0, 0.
    SpieleBildAb(*seiten_[static_cast<std::size_t>(steuerung_.Seite())], c, steuerung_.ansicht.v, r[0], r[1]);
    if (einpassen) Bildlaufleisten();
}

void TPVWDruckFrm::Bildlaufleisten()
{
    // Each of the three bars has a handler that changes steuerung_ or redraws, so unblocked
    // updates would come straight back.
    const QSignalBlocker h(scrollH_), v(scrollV_), s(seitenwahl_);
    // The range goes first because a scroll bar clamps its value: going from maximum 0 to 40 with
    // position 20, setting the value first would leave it at 0.
    scrollH_->setRange(0, steuerung_.scrollH.max);
    scrollH_->setValue(steuerung_.scrollH.pos);
    scrollV_->setRange(0, steuerung_.scrollV.max);
    scrollV_->setValue(steuerung_.scrollV.pos);
    seitenwahl_->setValue(steuerung_.Seite());
}

// Pages count from 0 inside and from 1 on screen, so page index 0 of three shows as "1/3".
void TPVWDruckFrm::ZeigePanel()
{
    panel_->setText(QString::number(steuerung_.Seite() + 1) + "/" + QString::number(Seitenzahl()));
}

void TPVWDruckFrm::ZeigeSeite(int index)
{
    if (!steuerung_.GeheZuSeite(index)) return;
    // The page bar calls this itself and then already has the value. For another caller it is
    // moved along, blocked so that this method isn't entered again.
    if (seitenwahl_->value() != index) {
        const QSignalBlocker sperre(seitenwahl_);
        seitenwahl_->setValue(index);
    }
    ZeigePanel();
    Zeichne(true);
}

// Like the zoom commands below, this changes steuerung_ and leaves drawing and scroll bars to
// Zeichne(true).
void TPVWDruckFrm::ZoomAlles()
{
    steuerung_.ansicht.zoomStatus = 0;
    steuerung_.ZoomAlles();
    Zeichne(true);
}

void TPVWDruckFrm::ZoomRein()
{
    steuerung_.ZoomRein();
    Zeichne(true);
}

void TPVWDruckFrm::ZoomRaus()
{
    steuerung_.ZoomRaus();
    Zeichne(true);
}

void TPVWDruckFrm::ZoomBreite()
{
    steuerung_.Seitenbreite();
    Zeichne(true);
}

// Switches the zoom box on or off, as ZoomBoxKnopf reports. setChecked doesn't emit clicked, so
// this handler doesn't call itself.
void TPVWDruckFrm::BtnZoomClick()
{
    const bool bereit = steuerung_.ZoomBoxKnopf();
    zoomKnopf_->setChecked(bereit);
    if (!bereit) {
        flaeche_->setCursor(Qt::PointingHandCursor);
        return;
    }
    // Falls back to the cross if the cursor table hasn't loaded the zoom cursor.
    flaeche_->setCursor(platform::Cursors().Geladen(crZoom) ? platform::Cursors().Cursor(crZoom)
                                                            : QCursor(Qt::CrossCursor));
}

// Called when a mouse answer reports that the zoom box is done. It resets the button and the
// cursor and leaves steuerung_ alone.
void TPVWDruckFrm::KnopfHoch()
{
    zoomKnopf_->setChecked(false);
    flaeche_->setCursor(Qt::PointingHandCursor);
}

void TPVWDruckFrm::BtnCopyClick()
{
    if (seiten_.empty()) return;
    // Passes the current page's picture itself, so zoom and scroll position have no influence on
    // the copy.
    platform::AktBildablage().SetzeBild(platform::BildAlsImage(*seiten_[static_cast<std::size_t>(steuerung_.Seite())]));
}

// The three buttons share a parent, so Qt unchecks the others when one is checked.
void TPVWDruckFrm::WaehleBereich(Druckbereich b)
{
    (b == Druckbereich::Alle ? alle_ : b == Druckbereich::Aktuelle ? aktuelle_ : vonBis_)->setChecked(true);
}

void TPVWDruckFrm::SetzeVonBis(int von, int bis)
{
    // Remembered before the values are set, because a changed value selects the range option
    // through its signal. If all pages were chosen, that choice is put back afterwards.
    const bool alle = alle_->isChecked(), aktuelle = aktuelle_->isChecked();
    von_->setValue(von);
    bis_->setValue(bis);
    if (alle) WaehleBereich(Druckbereich::Alle);
    if (aktuelle) WaehleBereich(Druckbereich::Aktuelle);
}

// Creates a new printer object for the selected entry, owned by the caller. DruckerWerte and
// BtnDruckenClick both use it, so the displayed values come from the same settings as the print.
std::unique_ptr<QPrinter> TPVWDruckFrm::GewaehlterDrucker() const
{
    std::unique_ptr<QPrinter> drucker;
    if (drucker_->currentData().toString() == PdfEintrag) {
        drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker->setOutputFormat(QPrinter::PdfFormat);
        // BtnDruckenClick replaces this name with that of the temporary file before painting
        // starts.
        drucker->setOutputFileName(platform::Q(PdfDatei));
        drucker->setPageSize(QPageSize(QPageSize::A4));
    } else {
        drucker = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(drucker_->currentData().toString()),
                                             QPrinter::HighResolution);
    }
    drucker->setPageOrientation(QPageLayout::Portrait);
    return drucker;
}

void TPVWDruckFrm::DruckerWerte()
{
    if (drucker_->count() == 0) return;
    const auto p = GewaehlterDrucker();
    // The namespace is needed because inside the class the plain name means this method, not the
    // type.
    tavolo::DruckerWerte w;
    const QSizeF mm = p->pageLayout().paintRect(QPageLayout::Millimeter).size();
    // Pixel sizes give a length only together with the resolution: 4960 pixels at 600 dpi are 4960
    // / 600 * 25.4, about 210 mm.
    const QRect papier = p->pageLayout().fullRectPixels(p->resolution());
    w.druckBreiteMm = mm.width();
    w.druckHoeheMm = mm.height();
    w.papierBreitePx = papier.width();
    w.papierHoehePx = papier.height();
    w.dpiX = w.dpiY = p->resolution();
    const DruckerTexte t = DruckerwerteTexte(w, englisch_);
    papier_->setText(platform::Q(t.papier));
    bereich_->setText(platform::Q(t.bereich));
    aufloesung_->setText(platform::Q(t.aufloesung));
}

// Returns true if the job was completed. Cancelling the file dialog returns false and leaves the
// preview open; after an attempted print the dialog closes, whether it worked or not.
bool TPVWDruckFrm::BtnDruckenClick()
{
    const Druckbereich b = alle_->isChecked() ? Druckbereich::Alle
                           : aktuelle_->isChecked() ? Druckbereich::Aktuelle
                                                    : Druckbereich::VonBis;
    // The current page counts from 0, the two fields from 1; DruckeSeitenAuf needs the resulting
    // indexes to count from 0.
    const std::vector<int> auswahl = DruckSeiten(b, Seitenzahl(), steuerung_.Seite(), von_->value(), bis_->value());
    // Printing to a file: the name is asked for (cancel keeps the preview open), the printer
    // writes a temporary file that replaces the target only when complete.
    std::unique_ptr<platform::Druckdatei> datei;
    if (drucker_->currentData().toString() == PdfEintrag) {
        const std::optional<std::string> name = platform::FragePdfDatei(*PdfDialog, PdfDatei, englisch_);
        if (!name) return false;
        PdfDatei = *name;
        datei = std::make_unique<platform::Druckdatei>(PdfDatei);
    }
    auto drucker = GewaehlterDrucker();
    if (datei) drucker->setOutputFileName(platform::Q(datei->Temporaer()));
    drucker->setDocName(platform::Q(jobTitel_));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false;
    // Used when printing reports false without an exception; an exception brings its own text.
    std::string grund = englisch_ ? "The printer could not print." : "Der Drucker konnte nicht drucken.";
    try {
        ok = DruckeSeitenAuf(*drucker, seiten_, auswahl);
    } catch (const std::exception& e) {
        grund = e.what();
    }
    drucker.reset();   // closes the file
    // The printer must be gone by now, so that the temporary file is finished. Because ok is
    // tested first, a failed job doesn't get as far as replacing the target.
    if (ok && datei && !datei->Uebernimm()) {
        ok = false;
        grund = (englisch_ ? "The file could not be written: " : "Die Datei konnte nicht geschrieben werden: ") + PdfDatei;
    }
    // Restored before the message, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!ok)
        platform::MessageDlg((englisch_ ? "Error during printing:" : "Beim Drucken der Ergebnisse trat folgender Fehler auf:") +
                                 std::string("\r\n\r\n        ") + grund,
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
    accept();
    return ok;
}

// Handles the wheel for the drawing area and the rest of the dialog. With Ctrl alone the view is
// fitted anew, which also sets the scroll bars. Otherwise they are set here, since Zeichne(false)
// doesn't do it, and the page number follows if the page changed.
void TPVWDruckFrm::Rad(int richtung, bool nurCtrl)
{
    const int vorher = steuerung_.Seite();
    if (!steuerung_.Rad(richtung, nurCtrl)) return;
    if (nurCtrl) {
        Zeichne(true);
        return;
    }
    Bildlaufleisten();
    if (steuerung_.Seite() != vorher) ZeigePanel();
    Zeichne(false);
}

// Returns false for a key the view doesn't use, so that callers can pass it on; a listed key
// counts as used even if the view doesn't change.
bool TPVWDruckFrm::Taste(int key)
{
    VorschauTaste t;
    switch (key) {
    case Qt::Key_PageUp: t = VorschauTaste::BildHoch; break;
    case Qt::Key_PageDown: t = VorschauTaste::BildRunter; break;
    case Qt::Key_Left: t = VorschauTaste::Links; break;
    case Qt::Key_Right: t = VorschauTaste::Rechts; break;
    case Qt::Key_Up: t = VorschauTaste::Hoch; break;
    case Qt::Key_Down: t = VorschauTaste::Runter; break;
    case Qt::Key_Asterisk: t = VorschauTaste::Stern; break;
    case Qt::Key_Plus: t = VorschauTaste::Plus; break;
    case Qt::Key_Minus: t = VorschauTaste::Minus; break;
    default: return false;
    }
    steuerung_.Taste(t);
    ZeigePanel();
    Zeichne(true);
    return true;
}

// Sees the events of the child controls before they do. The parent comparison covers the text
// field inside each spin box, which receives the focus in its place.
bool TPVWDruckFrm::eventFilter(QObject* o, QEvent* e)
{
    // Entering a page field chooses the range "Seiten von".
    if (e->type() == QEvent::FocusIn && (o == von_ || o == bis_ || o->parent() == von_ || o->parent() == bis_))
        vonBis_->setChecked(true);
    if (e->type() == QEvent::KeyPress && isVisible()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Paging, arrow and numeric-pad keys belong to the view, whichever control has the focus.
        const bool vorschau = k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown || k->key() == Qt::Key_Left ||
                              k->key() == Qt::Key_Right || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down ||
                              (k->modifiers() & Qt::KeypadModifier);
        // A numeric-pad key is held back only if Taste uses it: plus zooms even from a page field,
        // while the digit 5 goes on to the field.
        if (vorschau && Taste(k->key())) return true;
    }
    return QDialog::eventFilter(o, e);
}

// Receives keys the focused control didn't use. Those unknown to Taste go to QDialog, which keeps
// Escape and Enter working.
void TPVWDruckFrm::keyPressEvent(QKeyEvent* e)
{
    if (!Taste(e->key())) QDialog::keyPressEvent(e);
}

// Takes wheel turns that no child control has handled, with the same rule that Ctrl must be held
// alone.
void TPVWDruckFrm::wheelEvent(QWheelEvent* e)
{
    Rad(e->angleDelta().y(), e->modifiers() == Qt::ControlModifier);
}

} // namespace tavolo
