/*
 * Builds the preferences dialog and moves its values between controls and TAnsichtWerte. Most
 * controls carry the number of their setting as a property; Werte and Zeige walk over the controls
 * by type and use that number as key, so a new control of this kind needs no code there. The two
 * graphic boxes, the spring box and the raster step have no number and are carried by hand.
 * Showing the dialog loads the stored settings into the controls; OK reads them back, checks,
 * stores and redraws. Captions are found by object name, so names in the page builders and in the
 * text table must agree.
 */
#include "rahmex/shell/gui/TAnsicht.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/QtFarbe.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using namespace EinstPos;

// Sole owner of the dialog: it is created without a Qt parent, so no other widget deletes it.
std::unique_ptr<TAnsicht> instanzAnsicht;

// Property that ties a control to its setting. Missing or 0 means that Werte and Zeige pass the
// control over in their loops.
constexpr const char* Position = "position";

// One caption in both languages; `name` is the object name of the control that shows it. An entry
// whose control does not exist is passed over without a message.
struct Beschriftung {
    const char* name;
    const char* deutsch;
    const char* englisch;
};

// The fixed texts of the dialog: captions of boxes, groups, labels, buttons and pages.
constexpr Beschriftung texte[] = {
    {"CheckKKreuz", "Koordinatenkreuz", "Coordinate cross"},
    {"CheckKnoten", "Nummerierung", "Numbering"},
    {"CheckPkt", "Als Kreuz zeigen", "Show as cross"},
    {"CheckBenutzterQuerschnitt", "mit Name", "with name"},
    {"CheckQuerschnittGrafik", "mit Grafik            %", "with graphic          %"},
    {"CheckBeschrErg", "Beschriftung graf. Ergebn.", "Labels of graphic results"},
    {"CheckStabNum", "Nummerierung + Typ", "Numbering + type"},
    {"CheckStabFaser", "Gestrichelte Faser", "Dashed fibre"},
    {"CheckStabLaenge", "Stablänge", "Beam length"},
    {"CheckMassstab", "Maßstab am Rand", "Scale at the border"},
    {"CheckBeschriftung", "Vermaßung, Polygone etc.", "Dimensions, polygons etc."},
    {"CheckFedern", "Federn und elast. Bettung", "Springs and elast. bedding"},
    {"CheckSchriftFett", "Schrift Fett", "Bold font"},
    {"CheckEigeneSchrift", "Eigene Schrift verwenden", "Use own font"},
    {"CheckRasterEin", "Raster benutzen (ein)", "Use raster (on)"},
    {"CheckRaster", "Raster sichtbar", "Raster visible"},
    {"CheckDel1", "Löschen von Elementen bestätigen?", "Confirm deleting of items?"},
    {"CheckErgDel", "Ergebnis löschen bestätigen?", "Confirm deleting of results?"},
    {"LabelCopyStab",
     "Beim Kopieren eines Stabes oder Knotens ALLE zugehörigen Lasten kopieren (Ansonsten werden nur die "
     "selektierten Lasten kopiert)",
     "When copying a beam or node copy ALL its loads (otherwise only the selected loads are copied)"},
    {"GroupBeschriftung", " Beschriftung ", " Labels "},
    {"LabelKnoten", "Knoten", "Nodes"},
    {"LabelStaebe", "Stäbe", "Beams"},
    {"LabelQuerschnitte", "Querschnitte", "Cross-sections"},
    {"GroupBelastung", " Belastung, Größe in Pixel ", " Loads, size in pixels "},
    {"LabelLL", "Linienlast", "Line load"},
    {"LabelTe", "Temperatur", "Temperature"},
    {"LabelEK", "Kraft am Stab", "Force at beam"},
    {"LabelWG", "Weggröße", "Displacement"},
    {"LabelKK", "Kraft am Knoten", "Nodal force"},
    {"LabelSchriftgroesse2", "Schriftgröße", "Font size"},
    {"GroupSchrift", " Schrift für Ergebnisbeschriftung ", " Font of result labels "},
    {"LabelSchriftgroesse", "Schriftgröße (Pixel)", "Font size (pixels)"},
    {"LabelNachkomma", "Nachkommastellen", "Decimals"},
    {"LabelRasterText", "mindestens in Pixeln", "at least in pixels"},
    {"LabelRasterStep", "Rastergröße in [cm]", "Raster size in [cm]"},
    {"LabelFang", "Fangradius in Pixel", "Snap radius in pixels"},
    {"LabelFang2", "(min. 5, max. 50 Pixel)", "(min. 5, max. 50 pixels)"},
    {"BoxRaster", " Raster ", " Raster "},
    {"LabelVektor", "z.B. für Darstellung der Spannungs-Dehnungs-Linie", "e.g. for the stress-strain line"},
    {"GroupStifte", " Linienfarbe und -breite ", " Line colour and width "},
    {"LabelBreiteHoehe", "Breite                  Höhe", "Width                   Height"},
    {"LabelSchriftgroesseVektor", "Schriftgröße", "Font size"},
    {"BtnEsc", "Abbrechen", "Cancel"},
    {"BtnSandard", "Rücksetzen auf Standard", "Set back to standard"},
};

// A control without the property yields an invalid QVariant, whose toInt is 0. The callers use
// this 0 as "not a setting".
int PositionVon(const QObject* o) { return o->property(Position).toInt(); }

} // namespace

// The pages come first, because WechselSprache looks up their controls by name and RasterEin needs
// BoxRaster. Each builder returns a page without parent, which addTab then takes over.
TAnsicht::TAnsicht(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Ansicht");
    setModal(true);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // Captions stay empty here; WechselSprache sets them by index 0, 1, 2, so the order of these
    // three calls must match it.
    PageControl1->addTab(BaueDarstellung(), QString());
    PageControl1->addTab(BaueBearbeiten(), QString());
    PageControl1->addTab(BaueVektorgrafik(), QString());

    BtnOK = new QPushButton("OK", this);
    BtnOK->setObjectName("BtnOK");
    // Enter in a field triggers OK.
    BtnOK->setDefault(true);
    BtnEsc = new QPushButton(this);
    BtnEsc->setObjectName("BtnEsc");
    BtnSandard = new QPushButton(this);
    BtnSandard->setObjectName("BtnSandard");
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnEsc, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnSandard, &QPushButton::clicked, this, [this] { BtnSandardClick(); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnSandard);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnOK);
    knoepfe->addWidget(BtnEsc);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addLayout(knoepfe);

    // QColorDialog reports a cancel as an invalid colour, which becomes nullopt here so that
    // PanelKlick leaves the panel as it was.
    Farbwahl = [this](platform::Farbe alt) -> std::optional<platform::Farbe> {
        const QColor c = QColorDialog::getColor(platform::ZuQColor(alt), this);
        if (!c.isValid()) return std::nullopt;
        return platform::VonQColor(c);
    };
    // The texts must be in place before adjustSize, otherwise the dialog would be sized for empty
    // captions.
    WechselSprache();
    adjustSize();
}

// A position of 0 leaves the box without the property: its state then has to be carried by name in
// Werte and Zeige, as for grafik_, grafik2_ and federn_.
QCheckBox* TAnsicht::Box(const char* name, int position, QWidget* eltern)
{
    auto* b = new QCheckBox(eltern);
    b->setObjectName(name);
    if (position > 0) b->setProperty(Position, position);
    return b;
}

// The edit has no validator. Whatever is typed reaches Werte unchanged and is judged by
// PruefeAnsicht on OK.
QLineEdit* TAnsicht::Edit(const char* name, int position, QWidget* eltern)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setProperty(Position, position);
    e->setMaximumWidth(60);
    return e;
}

// The range is enforced by the spin box itself: a stored value outside it is moved to the nearer
// limit when Zeige sets it.
QSpinBox* TAnsicht::UpDown(const char* name, int position, int min, int max, QWidget* eltern)
{
    auto* s = new QSpinBox(eltern);
    s->setObjectName(name);
    s->setProperty(Position, position);
    s->setRange(min, max);
    return s;
}

// A button that serves as a colour sample. Its colour lives in the property "farbe", set by
// Faerbe; the click goes to PanelKlick with the button itself, so load and pen panels share one
// handler.
QPushButton* TAnsicht::Panel(const char* name, int position, QWidget* eltern)
{
    auto* p = new QPushButton(eltern);
    p->setObjectName(name);
    p->setProperty(Position, position);
    p->setFixedSize(40, 20);
    connect(p, &QPushButton::clicked, this, [this, p] { PanelKlick(p); });
    return p;
}

QLabel* TAnsicht::Text(const char* name, QWidget* eltern)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    return l;
}

// Page with the displayed items. The position constants given to Box, Edit, UpDown and Panel
// decide which setting a control stands for; the grid numbers just place it.
QWidget* TAnsicht::BaueDarstellung()
{
    auto* seite = new QWidget;
    seite->setObjectName("TabDarstellung");
    auto* beschriftung = new QGroupBox(seite);
    beschriftung->setObjectName("GroupBeschriftung");
    auto* g = new QGridLayout(beschriftung);
    g->addWidget(Text("LabelKnoten", beschriftung), 0, 0);
    g->addWidget(Box("CheckKnoten", Knotennummern, beschriftung), 1, 0);
    g->addWidget(Box("CheckPkt", Knotenkreuz, beschriftung), 2, 0);
    g->addWidget(Box("CheckKKreuz", Koordinatenkreuz, beschriftung), 3, 0);
    g->addWidget(Text("LabelQuerschnitte", beschriftung), 0, 1, 1, 3);
    g->addWidget(Box("CheckBenutzterQuerschnitt", Querschnittsnamen, beschriftung), 1, 1, 1, 3);
    // Both boxes belong to the one setting Querschnittsgrafik, which a single position per box
    // could not express. They get 0 here and are joined to one number in Werte.
    grafik2_ = Box("CheckQuerschnittGrafik2", 0, beschriftung);
    grafik_ = Box("CheckQuerschnittGrafik", 0, beschriftung);
    g->addWidget(grafik2_, 2, 1);
    g->addWidget(grafik_, 2, 2);
    g->addWidget(Edit("EditQuerschnitt", QuerschnittsbildGroesse, beschriftung), 2, 3);
    g->addWidget(Box("CheckBeschrErg", ErgebnisBeschriftung, beschriftung), 3, 1, 1, 3);
    g->addWidget(Text("LabelStaebe", beschriftung), 0, 4);
    g->addWidget(Box("CheckStabNum", Stabnummern, beschriftung), 1, 4);
    g->addWidget(Box("CheckStabFaser", StabFaser, beschriftung), 2, 4);
    g->addWidget(Box("CheckStabLaenge", Stablaengen, beschriftung), 3, 4);
    g->addWidget(Box("CheckMassstab", Randmassstab, beschriftung), 4, 0);
    g->addWidget(Box("CheckBeschriftung", BeschriftungenSichtbar, beschriftung), 4, 1, 1, 3);
    // Position 0 because this state travels in the field Federn of TAnsichtWerte and not in the
    // map I.
    federn_ = Box("CheckFedern", 0, beschriftung);
    g->addWidget(federn_, 4, 4);

    auto* belastung = new QGroupBox(seite);
    belastung->setObjectName("GroupBelastung");
    auto* b = new QGridLayout(belastung);
    // One load kind per row: the caption, the edit for its size and the panel for its colour, with
    // the positions of both settings. Keeping them in one record prevents a size from being paired
    // with another kind's colour.
    struct Zeile {
        const char* label;
        const char* edit;
        int groesse;
        const char* panel;
        int farbe;
    };
    const Zeile zeilen[] = {{"LabelLL", "EditLL", LinienlastGroesse, "PanelLL", FarbeLinienlast},
                            {"LabelTe", "EditTe", VordehnungGroesse, "PanelTe", FarbeVordehnung},
                            {"LabelEK", "EditEK", EinzellastGroesse, "PanelEK", FarbeEinzellast},
                            {"LabelWG", "EditWG", WegGroesse, "PanelWG", FarbeWeg},
                            {"LabelKK", "EditKK", KnotenkraftGroesse, "PanelKK", FarbeKnotenkraft}};
    int r = 0;
    for (const Zeile& z : zeilen) {
        b->addWidget(Text(z.label, belastung), r, 0);
        b->addWidget(Edit(z.edit, z.groesse, belastung), r, 1);
        b->addWidget(Panel(z.panel, z.farbe, belastung), r, 2);
        ++r;
    }
    // After the loop r is 5, the first free row below the five load kinds.
    b->addWidget(Text("LabelSchriftgroesse2", belastung), r, 0);
    b->addWidget(UpDown("EditSchriftgroesse2", Schriftgroesse, 4, 40, belastung), r, 1);

    auto* schrift = new QGroupBox(seite);
    schrift->setObjectName("GroupSchrift");
    auto* s = new QGridLayout(schrift);
    s->addWidget(Text("LabelSchriftgroesse", schrift), 0, 0);
    s->addWidget(Edit("EditSchriftgroesse", ErgebnisSchriftgroesse, schrift), 0, 1);
    s->addWidget(Text("LabelNachkomma", schrift), 1, 0);
    s->addWidget(Edit("EditNachkomma", Nachkommastellen, schrift), 1, 1);
    s->addWidget(Box("CheckSchriftFett", SchriftFett, schrift), 2, 0, 1, 2);
    s->addWidget(Box("CheckEigeneSchrift", Strichschrift, schrift), 3, 0, 1, 2);

    auto* l = new QGridLayout(seite);
    l->addWidget(beschriftung, 0, 0, 1, 2);
    l->addWidget(belastung, 1, 0);
    // Aligned to the top so that the smaller font box is not stretched to the height of the load
    // box beside it.
    l->addWidget(schrift, 1, 1, Qt::AlignTop);
    return seite;
}

// Page with the editing options. It also sets members used elsewhere: rasterEin_, BoxRaster,
// rasterStep_, copyStab_ and LabelCopyStab.
QWidget* TAnsicht::BaueBearbeiten()
{
    auto* seite = new QWidget;
    seite->setObjectName("TabBearbeiten");
    rasterEin_ = Box("CheckRasterEin", RasterAktiv, seite);
    // toggled fires on a change of state only, so Zeige calls RasterEin once more by itself.
    connect(rasterEin_, &QCheckBox::toggled, this, [this](bool an) { RasterEin(an); });
    BoxRaster = new QGroupBox(seite);
    BoxRaster->setObjectName("BoxRaster");
    auto* g = new QGridLayout(BoxRaster);
    g->addWidget(Box("CheckRaster", RasterSichtbar, BoxRaster), 0, 0, 1, 2);
    g->addWidget(Edit("RasterText", RasterMinAbstand, BoxRaster), 1, 0);
    g->addWidget(Text("LabelRasterText", BoxRaster), 1, 1);
    // Made without Edit so that it has no position: its text travels in R1 of TAnsichtWerte.
    rasterStep_ = new QLineEdit(BoxRaster);
    rasterStep_->setObjectName("RasterStepTxt");
    rasterStep_->setMaximumWidth(90);
    g->addWidget(rasterStep_, 2, 0);
    g->addWidget(Text("LabelRasterStep", BoxRaster), 2, 1);

    auto* fang = new QGridLayout;
    // The limits 5 and 50 also stand in the caption of LabelFang2 and must be changed together
    // with it.
    fang->addWidget(UpDown("Fangtxt", Fangradius, 5, 50, seite), 0, 0);
    fang->addWidget(Text("LabelFang", seite), 0, 1);
    fang->addWidget(Text("LabelFang2", seite), 1, 1);

    // The box stays without text, since a QCheckBox does not wrap its caption. The long text
    // stands in a label beside it that wraps.
    copyStab_ = Box("CheckCopyStab", LastenKopieren, seite);
    LabelCopyStab = Text("LabelCopyStab", seite);
    LabelCopyStab->setWordWrap(true);
    // A QLabel has no click signal; the filter lets a click on the text switch the box as a normal
    // caption would.
    LabelCopyStab->installEventFilter(this);
    auto* kopieren = new QHBoxLayout;
    kopieren->addWidget(copyStab_, 0, Qt::AlignTop);
    kopieren->addWidget(LabelCopyStab, 1);

    auto* v = new QVBoxLayout(seite);
    v->addWidget(rasterEin_);
    v->addWidget(BoxRaster);
    v->addLayout(fang);
    v->addWidget(Box("CheckDel1", LoeschenBestaetigen, seite));
    v->addWidget(Box("CheckErgDel", ErgebnisLoeschenBestaetigen, seite));
    v->addLayout(kopieren);
    v->addStretch(1);
    return seite;
}

// Page with the six pens and the picture size. The names in the two arrays run parallel to k.
QWidget* TAnsicht::BaueVektorgrafik()
{
    auto* seite = new QWidget;
    seite->setObjectName("TabVektorgrafik");
    auto* stifte = new QGroupBox(seite);
    stifte->setObjectName("GroupStifte");
    auto* g = new QGridLayout(stifte);
    const char* panels[] = {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"};
    const char* breiten[] = {"Breite01", "Breite02", "Breite03", "Breite04", "Breite05", "Breite06"};
    // Needs the six colour positions and the six width positions to be consecutive. For k = 2 the
    // row shows "3.", Panel3 stands for Stiftfarbe1 + 2 and Breite03 for Stiftbreite1 + 2.
    for (int k = 0; k < 6; ++k) {
        g->addWidget(new QLabel(QString::number(k + 1) + ".", stifte), k, 0);
        QPushButton* p = Panel(panels[k], Stiftfarbe1 + k, stifte);
        // Being checkable is what tells a pen panel from a load panel in PanelKlick.
        p->setCheckable(true);
        g->addWidget(p, k, 1);
        g->addWidget(Edit(breiten[k], Stiftbreite1 + k, stifte), k, 2);
    }
    auto* groesse = new QGridLayout;
    groesse->addWidget(Text("LabelBreiteHoehe", seite), 0, 0, 1, 2);
    groesse->addWidget(Edit("BreiteTxt", BildBreite, seite), 1, 0);
    groesse->addWidget(Edit("HoeheTxt", BildHoehe, seite), 1, 1);
    groesse->addWidget(Text("LabelSchriftgroesseVektor", seite), 2, 0);
    groesse->addWidget(UpDown("Schriftgroesse", BildSchriftgroesse, 4, 100, seite), 2, 1);
    auto* v = new QVBoxLayout(seite);
    v->addWidget(Text("LabelVektor", seite));
    v->addWidget(stifte);
    v->addLayout(groesse);
    v->addStretch(1);
    return seite;
}

// May be called again after a change of language, since it overwrites texts and touches no values.
void TAnsicht::WechselSprache()
{
    setWindowTitle(Q(SprachText("Einstellungen", "Preferences")));
    PageControl1->setTabText(0, Q(SprachText("Darstellung", "Displayed Items")));
    PageControl1->setTabText(1, Q(SprachText("Bearbeiten", "Edit")));
    PageControl1->setTabText(2, Q(SprachText("Vektorgrafik", "Vector-Graphic")));
    for (const Beschriftung& t : texte) {
        const QString text = Q(SprachText(t.deutsch, t.englisch));
        // Finds the control at any depth. If there is none, all three casts give null and the
        // entry has no effect. QAbstractButton covers check boxes and push buttons alike.
        QObject* o = findChild<QObject*>(t.name);
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            b->setText(text);
        else if (auto* l = qobject_cast<QLabel*>(o))
            l->setText(text);
        else if (auto* gb = qobject_cast<QGroupBox*>(o))
            gb->setTitle(text);
    }
    BtnSandard->setToolTip(Q(SprachText("Setzt Einstellungen auf Standard zurück", "Sets preferences back to standard")));
}

// The property is the value that Werte and PanelKlick read; the style sheet just shows it. Both
// must be set together, so a colour is changed through this method.
void TAnsicht::Faerbe(QPushButton* panel, int farbe)
{
    panel->setProperty("farbe", farbe);
    panel->setStyleSheet(QString("background-color: %1;").arg(platform::ZuQColor(static_cast<platform::Farbe>(farbe)).name()));
}

void TAnsicht::PanelKlick(QPushButton* panel)
{
    // Qt has already toggled the button when clicked arrives. A second click on a lowered pen has
    // thus raised it, and the loop lowers it again, so one pen stays marked. Load panels are not
    // checkable and skip this.
    if (panel->isCheckable()) {
        // MarkiereLinienfarbe: the clicked pen panel lowered, the others raised.
        for (QPushButton* p : findChildren<QPushButton*>())
            if (p->isCheckable()) p->setChecked(p == panel);
    }
    const auto alt = static_cast<platform::Farbe>(panel->property("farbe").toInt());
    // With no colour dialog set, or after a cancel, the old colour stays.
    const std::optional<platform::Farbe> neu = Farbwahl ? Farbwahl(alt) : std::nullopt;
    if (neu) Faerbe(panel, static_cast<int>(*neu));
}

// Disabling the box disables the controls in it, but their values are kept and Werte still reads
// them.
void TAnsicht::RasterEin(bool an)
{
    BoxRaster->setEnabled(an);
    QPalette p = BoxRaster->palette();
    // Without a colour group the colour goes to all groups, so the grey shows on the disabled box
    // as well.
    p.setColor(QPalette::WindowText, an ? Qt::black : Qt::gray);
    BoxRaster->setPalette(p);
}

// Toggles the copy box on release of the left button over its label. The type is tested first,
// because the cast to QMouseEvent is valid for mouse events only. The event is passed on
// afterwards, so the label still receives it.
bool TAnsicht::eventFilter(QObject* o, QEvent* e)
{
    if (o == LabelCopyStab && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        copyStab_->toggle();
    return QDialog::eventFilter(o, e);
}

// Takes the controls as they stand, without any check; the edits deliver their raw text. Disabled
// and hidden controls are read as well, so settings on the other pages are complete.
TAnsichtWerte TAnsicht::Werte() const
{
    TAnsichtWerte w;
    for (const QCheckBox* b : findChildren<QCheckBox*>())
        if (const int p = PositionVon(b)) w.I[p] = std::to_string(b->isChecked() ? 1 : 0);
    // This search also finds the inner edit of each spin box. It has no position and is skipped;
    // the spin boxes have their own pass below.
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        if (const int p = PositionVon(e)) w.I[p] = e->text().toStdString();
    for (const QSpinBox* s : findChildren<QSpinBox*>())
        if (const int p = PositionVon(s)) w.I[p] = std::to_string(s->value());
    // The dialog's own buttons have no position and drop out, leaving the colour panels. Their
    // colour is stored as a decimal number.
    for (const QPushButton* b : findChildren<QPushButton*>())
        if (const int p = PositionVon(b)) w.I[p] = std::to_string(b->property("farbe").toInt());
    // The two boxes form a bit sum: grafik_ counts 1, grafik2_ counts 2, both together give "3".
    // Zeige splits it by the masks Band and Bilder, so these must stay 1 and 2 for the values to
    // survive the round trip.
    w.I[Querschnittsgrafik] = std::to_string((grafik_->isChecked() ? 1 : 0) + (grafik2_->isChecked() ? 2 : 0));
    w.R1 = rasterStep_->text().toStdString();
    w.Federn = federn_->isChecked();
    return w;
}

// Counterpart of Werte: both must handle the same controls and the same three extra values.
// Setting the controls stores nothing.
void TAnsicht::Zeige(const TAnsichtWerte& w)
{
    // A position missing in the map reads as an empty text: a box is then off, an edit empty, a
    // colour 0.
    auto wert = [&w](int p) {
        const auto it = w.I.find(p);
        return it == w.I.end() ? std::string() : it->second;
    };
    for (QCheckBox* b : findChildren<QCheckBox*>())
        if (const int p = PositionVon(b)) b->setChecked(wert(p) == "1");
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (const int p = PositionVon(e)) e->setText(Q(wert(p)));
    // Text that is no number gives 0, and the spin box moves it into its range: for Fangradius an
    // empty text shows 5 and "60" shows 50.
    for (QSpinBox* s : findChildren<QSpinBox*>())
        if (const int p = PositionVon(s)) s->setValue(QString::fromStdString(wert(p)).toInt());
    for (QPushButton* b : findChildren<QPushButton*>())
        if (const int p = PositionVon(b)) Faerbe(b, QString::fromStdString(wert(p)).toInt());
    const int grafik = QString::fromStdString(wert(Querschnittsgrafik)).toInt();
    grafik_->setChecked((grafik & QSGrafik::Band) != 0);
    grafik2_->setChecked((grafik & QSGrafik::Bilder) != 0);
    rasterStep_->setText(Q(w.R1));
    federn_->setChecked(w.Federn);
    // Needed although rasterEin_ was just set: if its state did not change, no toggled came. On
    // the first show with the raster off, BoxRaster would otherwise stay enabled.
    RasterEin(rasterEin_->isChecked());
}

void TAnsicht::showEvent(QShowEvent* e)
{
    // Runs before the base class handles the event, so position and values are set first.
    FormShow();
    QDialog::showEvent(e);
}

// Reloads from the settings, which removes edits left from a cancelled session, as the same dialog
// object is used again.
void TAnsicht::FormShow()
{
    QPoint ort(0, 0);
    if (GraphEingabe) {
        const QPoint ecke = Arbeitsecke(*GraphEingabe);
        // Negative corners are raised to 0: an edge at (-8, 30) places the dialog at (0, 30).
        // Without a graphic window it goes to (0, 0).
        ort = QPoint(std::max(ecke.x(), 0), std::max(ecke.y(), 0));
    }
    platform::PlatziereFenster(*this, ort);
    Zeige(AnsichtAusEinstellungen());
}

// The defaults are derived from the current controls and shown there. Nothing is stored before OK,
// so cancelling still takes it back.
void TAnsicht::BtnSandardClick() { Zeige(AnsichtStandard(Werte())); }

void TAnsicht::BtnOKClick()
{
    const TAnsichtWerte w = Werte();
    // On a fault the dialog stays open with the typed values, and nothing has been stored.
    if (const auto fehler = PruefeAnsicht(w)) {
        platform::MessageDlg(*fehler, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    UebernehmeAnsicht(w);
    accept();
    // Comes after storing, as the drawing depends on the new settings, and before NeuZeichnen,
    // which needs the recalculated screen coordinates.
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
}

TAnsicht& Ansicht()
{
    // Created on demand and not as a static object, because a widget needs a running QApplication.
    if (!instanzAnsicht) instanzAnsicht = std::make_unique<TAnsicht>();
    return *instanzAnsicht;
}

// References obtained from Ansicht() end here; a later call builds a new dialog. Must run while
// the QApplication still exists.
void EntferneAnsicht() { instanzAnsicht.reset(); }

} // namespace rahmex
