/*
 * Builds and runs five dialogs of the section editor: for marked polygons, selected points, a new
 * polygon, prestrain and the selection lists. Each constructor lays out the widgets, connects
 * their signals and ends with WechselSprache(), which sets the texts. FormShow() then fills the
 * fields from the editor's data, and the OK handlers check the input before taking it over and
 * leave the dialog open when it is refused. The dialogs for polygons, points and new polygons
 * write the prestrain to the shared globals VordehnungEps0, VordehnungKy and VordehnungKz. Where a
 * filling must not pass for user input, signals are blocked or a flag is set.
 */
#include "sektra2/editor/gui/Eigenschaftsfenster.h"

#include "platform/qt/QtCanvas.h"
#include "sektra2/editor/Aussparungswerte.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Dialogpfeile.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Polygonwerte.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include "platform/core/Dialoge.h"
#include "platform/qt/Zahlfelder.h"

namespace sektra2 {

namespace {

// Goes back to the selection tool when a dialog is done. Werkzeug is set before the hook runs, so
// the hook already sees the new tool; an unset hook is skipped.
void AuswahlKnopf()
{
    Werkzeug = Werkzeuge::Auswahl;
    if (MausHaken.AuswahlKnopf) MausHaken.AuswahlKnopf();
}

// Rebuilds the box so that entry i is material i of BaustoffListe; callers use the box index
// directly as the material number. An invalid wahl leaves nothing chosen (-1).
void FuelleMaterialien(QComboBox* box, int wahl)
{
    // With signals blocked, a refill does not reach the currentIndexChanged handlers. TPolyNeu
    // would otherwise count it as a pick of the user, and callers that need a dependent button
    // updated must do it themselves.
    const QSignalBlocker b(box);
    box->clear();
    for (int i = 0; i < BaustoffListe.Count(); ++i) box->addItem(Q(MaterialZeile(i)));
    box->setCurrentIndex(BaustoffListe.Gueltig(wahl) ? wahl : -1);
}

// Edits the chosen material through the hook, then refills the box, because the text of its entry
// may have changed. Index i is chosen again, or nothing if i is no longer valid. Does nothing
// without a choice or without the hook.
void Bearbeite(QComboBox* box)
{
    const int i = box->currentIndex();
    if (i < 0 || !DialogHaken.BaustoffBearbeiten) return;
    DialogHaken.BaustoffBearbeiten(i);
    FuelleMaterialien(box, i);
}

// Picture of the "Details" button: down while the details are hidden, up while shown.
QIcon Detailsbild(bool oben)
{
    QImage bild(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before the arrow is drawn.
    bild.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted; a QPainter must not be
        // active on the image while it is read.
        QPainter p(&bild);
        platform::QtCanvas c(p);
        ZeichneDetailspfeil(c, 16, oben);
    }
    return QIcon(QPixmap::fromImage(bild));
}

} // namespace

// ---- TQueEigen ----

TQueEigen::TQueEigen(QWidget* eltern) : TEingabeDialog("QueEigen", eltern)
{
    MatAusw = new QComboBox(this);
    MatAusw->setObjectName("MatAusw");
    raster_->addWidget(MatAusw, 0, 0, 1, 2);
    BtnMaterial = Knopf("BtnMaterial", 0, 2);
    AuswQuer = Radio("AuswQuer", 1, 0);
    AuswAussp = Radio("AuswAussp", 1, 1);
    BtnVordehnung = Knopf("BtnVordehnung", 1, 2);
    Label1 = Text("Label1", 2, 0, 3);
    LabelA = Text("LabelA", 3, 0, 3);
    LabelS = Text("LabelS", 4, 0, 3);
    LabelIyy = Text("LabelIyy", 5, 0);
    LabelIzz = Text("LabelIzz", 5, 1);
    LabelIyz = Text("LabelIyz", 5, 2);
    LabelWinkel = Text("LabelWinkel", 6, 0);
    LabelI1 = Text("LabelI1", 6, 1);
    LabelI2 = Text("LabelI2", 6, 2);
    BtnDetails = Knopf("BtnDetails", 7, 0);
    BtnDetails->setText("Details");
    BtnDetails->setCheckable(true);
    Label2 = Text("Label2", 8, 0, 3);
    GridPkt = new QTableWidget(0, 4, this);
    GridPkt->setObjectName("GridPkt");
    GridPkt->verticalHeader()->hide();
    raster_->addWidget(GridPkt, 9, 0, 1, 3);
    BtnOberhalb = Knopf("BtnOberhalb", 10, 0);
    BtnOberhalb->setText("↑+");
    BtnUnterhalb = Knopf("BtnUnterhalb", 10, 1);
    BtnUnterhalb->setText("↓+");
    BtnDel = Knopf("BtnDel", 10, 2);
    BtnCopy = Knopf("BtnCopy", 11, 2);
    BtnCopy->setText("Copy");
    BtnOK = Knopf("BtnOK", 12, 1);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf("BtnEsc", 12, 2);
    // Matches the detail widgets to the button. Label2 and BtnCopy show whenever the details are
    // open; the grid and its insert and delete buttons also need exactly one marked polygon. With
    // Anzahl 3, for example, opening the details shows just the caption and the copy button.
    auto details = [this] {
        const bool an = BtnDetails->isChecked();
        BtnDetails->setIcon(Detailsbild(an));
        for (QWidget* w : std::initializer_list<QWidget*>{Label2, GridPkt, BtnOberhalb, BtnUnterhalb, BtnDel, BtnCopy})
            w->setVisible(an && (Anzahl == 1 || w == BtnCopy || w == Label2));
    };
    connect(BtnDetails, &QPushButton::toggled, this, details);
    // The first run hides the details, as the button starts unchecked, and gives it its first
    // icon.
    details();
    // Follows changes of the choice by the user; after a blocked refill FormShow() sets the same
    // state itself.
    connect(MatAusw, &QComboBox::currentIndexChanged, this,
            [this](int i) { BtnMaterial->setEnabled(i >= 0 && static_cast<bool>(DialogHaken.BaustoffBearbeiten)); });
    connect(BtnMaterial, &QPushButton::clicked, this, [this] { Bearbeite(MatAusw); });
    connect(BtnVordehnung, &QPushButton::clicked, this, [] {
        if (DialogHaken.Zeige) DialogHaken.Zeige("TVordehnung");
    });
    connect(BtnOberhalb, &QPushButton::clicked, this, [this] { Einfuegen(false); });
    connect(BtnUnterhalb, &QPushButton::clicked, this, [this] { Einfuegen(true); });
    connect(BtnDel, &QPushButton::clicked, this, &TQueEigen::BtnDelClick);
    connect(BtnCopy, &QPushButton::clicked, this, &TQueEigen::BtnCopyClick);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnEsc, &QPushButton::clicked, this, [this] {
        hide();
        AuswahlKnopf();
    });
    // Comes last because it writes to the widgets made above. Called from a constructor, the
    // virtual function resolves to this class's version.
    WechselSprache();
}

// Fills the dialog from the marked polygons. Anzahl must be set before the details are updated at
// the end, since their visibility depends on it.
void TQueEigen::FormShow()
{
    const QueEigenAnzeige a = QueEigenZeigen();
    Anzahl = static_cast<int>(a.Polygone.size());
    setWindowTitle(Q(a.Titel));
    FuelleMaterialien(MatAusw, a.MatNr);
    {
        // No button is checked for a mixed selection.
        AuswQuer->setAutoExclusive(false);
        // Qt refuses to uncheck the checked button of an auto-exclusive group. With the
        // exclusivity off, both buttons can be cleared, and a choice left from the last showing
        // cannot remain.
        AuswAussp->setAutoExclusive(false);
        AuswQuer->setChecked(a.Polygonart == Polygonarten::Voll);
        AuswAussp->setChecked(a.Polygonart == Polygonarten::Aussparung);
        AuswQuer->setAutoExclusive(true);
        AuswAussp->setAutoExclusive(true);
    }
    // The shared prestrain takes the values of this selection, replacing what another dialog may
    // have left there.
    VordehnungEps0 = a.Eps0;
    VordehnungKy = a.ky;
    VordehnungKz = a.kz;
    // FuelleMaterialien() blocked the signal that normally enables this button.
    BtnMaterial->setEnabled(MatAusw->currentIndex() >= 0 && static_cast<bool>(DialogHaken.BaustoffBearbeiten));
    ZeigeZeilen(a.Zeilen);
    // Eingabe() hands these rows over next to the edited ones, so both the shown and the present
    // state reach QueEigenAnwenden().
    gezeigt_ = a.Zeilen;
    const PolygonWerteTexte t = PolygonwerteTexte(MarkiertePolygonwerte());
    LabelA->setText(Q(SprachText("Querschnittsfläche  A =", "Cross sectional area A =") + " " + t.Flaeche));
    LabelS->setText(Q(SprachText("Schwerpunkt    Y / Z = ", "Centre of gravity Y / Z =") + " " + t.Schwerpunkt));
    LabelIyy->setText(Q(t.Iyy));
    LabelIzz->setText(Q(t.Izz));
    LabelIyz->setText(Q(t.Iyz));
    LabelWinkel->setText(Q("α " + t.Winkel));
    // Drops the first character of the finished text and puts the subscripted name in its place.
    // The text must not be empty, as substr(1) throws on an empty string.
    LabelI1->setText(Q("I₁" + t.I1.substr(1)));
    LabelI2->setText(Q("I₂" + t.I2.substr(1)));
    // Runs the details handler although the button has not changed: Anzahl may differ from the
    // last showing, and the grid must appear or vanish accordingly.
    emit BtnDetails->toggled(BtnDetails->isChecked());
}

// Writes the rows to the grid, replacing its former content. The number in column 0 comes from the
// row position, so it is right again after each insertion or removal.
void TQueEigen::ZeigeZeilen(const std::vector<QueEigenZeile>& z)
{
    GridPkt->setRowCount(static_cast<int>(z.size()));
    for (int r = 0; r < static_cast<int>(z.size()); ++r) {
        const auto& zeile = z[static_cast<std::size_t>(r)];
        // Pads the numbers 1 to 99 to four characters: row 9 gives three blanks and "9", row 10
        // two blanks and "10".
        const QString nr = QString::fromStdString((r + 1 <= 9 ? "   " : "  ") + std::to_string(r + 1));
        const QString werte[4] = {nr, Q(zeile.Pkt), Q(zeile.Y), Q(zeile.Z)};
        for (int c = 0; c < 4; ++c) {
            auto* i = new QTableWidgetItem(werte[c]);
            // Row number and point number are read-only; y and z can be edited.
            if (c < 2) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            // The table takes ownership of the item and deletes the one it replaces.
            GridPkt->setItem(r, c, i);
        }
    }
}

// Reads the rows back from the grid, with edits not yet applied. Column 0 is left out, as
// ZeigeZeilen() makes it anew; a cell without an item counts as empty text.
std::vector<QueEigenZeile> TQueEigen::Zeilen() const
{
    std::vector<QueEigenZeile> z;
    for (int r = 0; r < GridPkt->rowCount(); ++r) {
        auto zelle = [&](int c) {
            const QTableWidgetItem* i = GridPkt->item(r, c);
            return i ? S(i->text()) : std::string();
        };
        z.push_back({zelle(1), zelle(2), zelle(3)});
    }
    return z;
}

// Inserts a row next to the current one. It works on rows read from the grid, so coordinates typed
// before are kept, and it redraws the grid only if the insertion succeeded.
void TQueEigen::Einfuegen(bool unterhalb)
{
    auto z = Zeilen();
    // currentRow() is -1 when no cell is current; the first row serves then.
    const int r = std::max(0, GridPkt->currentRow());
    if (QueEigenEinfuegen(z, r, unterhalb)) ZeigeZeilen(z);
}

void TQueEigen::BtnDelClick()
{
    auto z = Zeilen();
    QueEigenEntfernen(z, GridPkt->currentRow());
    ZeigeZeilen(z);
}

// The copied text comes from QueEigenKopierText(), not from the grid, so edits still waiting for
// OK are not read here.
void TQueEigen::BtnCopyClick()
{
    QGuiApplication::clipboard()->setText(Q(QueEigenKopierText()));
    platform::MessageDlg(SprachText("Punktkoordinaten in die Zwischenablage kopiert.",
                                    "Point coordinates have been copied to the clipboard."),
                         platform::MsgTyp::Information, platform::Knopf::OK);
}

// Gathers the input for QueEigenAnwenden(). If neither kind is checked, as for a mixed selection,
// Polygonart keeps its initial value; a MatNr of -1 means that no material is chosen.
QueEigenEingabe TQueEigen::Eingabe() const
{
    QueEigenEingabe e;
    if (AuswAussp->isChecked())
        e.Polygonart = Polygonarten::Aussparung;
    else if (AuswQuer->isChecked())
        e.Polygonart = Polygonarten::Voll;
    e.MatNr = MatAusw->currentIndex();
    // Rows are passed on just for a single polygon; otherwise the grid is hidden and e.Zeilen
    // stays empty.
    if (Anzahl == 1) e.Zeilen = Zeilen();
    e.Gezeigt = gezeigt_;
    return e;
}

// Checks the number fields first, then applies. Either refusal returns false with the dialog still
// open and the input kept; true means it was applied and the dialog closed.
bool TQueEigen::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return false;
    if (!QueEigenAnwenden(Eingabe())) return false;
    hide();
    AuswahlKnopf();
    return true;
}

// Sets the texts in the current language. The general title set here is replaced by that of the
// selection at the next FormShow().
void TQueEigen::WechselSprache()
{
    setWindowTitle(Q(SprachText("Eigenschaften Querschnitte", "Properties Sections / Polygons")));
    BtnMaterial->setText(Q(SprachText("Baustoff bearbeiten", "Edit material")));
    AuswQuer->setText(Q(SprachText("Querschnitt", "Cross-section")));
    AuswAussp->setText(Q(SprachText("Aussparung", "Recess")));
    BtnVordehnung->setText(Q(SprachText("Vordehnung / Vorkrümmung", "Pre-stress / curvature")));
    Label1->setText(Q(SprachText("Resultierende geometrische Querschnittswerte", "Resulting section properties")));
    Label2->setText(Q(SprachText("Koordinaten der Polygonpunkte", "Coordinate of polygon")));
    BtnOberhalb->setToolTip(Q(SprachText("Punkt oberhalb einfügen", "Insert new point above")));
    BtnUnterhalb->setToolTip(Q(SprachText("Punkt unterhalb einfügen", "Insert new point below")));
    BtnDel->setText(Q(SprachText("Entf", "Del")));
    BtnDel->setToolTip(Q(SprachText("Punkt aus dem Polygon entfernen", "Remove point")));
    BtnCopy->setToolTip(Q(SprachText("Punktkoordinaten in Zwischenablage kopieren", "Copy point coordinates to clipboard")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
    GridPkt->setHorizontalHeaderLabels({Q(SprachText("  Nr.", "  No.")), Q(SprachText(" Pkt.", " Pt.")), "      y [m]", "      z [m]"});
}

// ---- TKnKoord ----

TKnKoord::TKnKoord(QWidget* eltern) : TEingabeDialog("KnKoord", eltern)
{
    Label1 = Text("Label1", 0, 0);
    PktY = Feld("PktY", 0, 1);
    PktZ = Feld("PktZ", 0, 2);
    PktY->setMaxLength(10);
    PktZ->setMaxLength(10);
    CheckPolygon = Radio("CheckPolygon", 1, 0);
    CheckBewehrung = Radio("CheckBewehrung", 1, 1);
    BoxBewGr = new QComboBox(this);
    BoxBewGr->setObjectName("BoxBewGr");
    raster_->addWidget(BoxBewGr, 2, 0);
    SpeedButton1 = Knopf("SpeedButton1", 2, 1);
    Panel = new TBewehrungspanel(this, true, false);
    Panel->BewGrTxt->hide();
    raster_->addWidget(Panel, 3, 0, 1, 3);
    Label2 = Text("Label2", 4, 0);
    QueGesamt = Feld("QueGesamt", 4, 1);
    BtnRechne = Knopf("BtnRechne", 5, 0);
    BtnRechne->setText("⟳");
    BtnOK = Knopf("BtnOK", 5, 1);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnESC = Knopf("BtnESC", 5, 2);
    // Adjusts the reinforcement controls to the clicked kind. A polygon point loses its material
    // choice. A reinforcement point without a group gets group 1 if there is one, and this change
    // of index also runs the handler of BoxBewGr below.
    auto art = [this] {
        const bool stab = CheckBewehrung->isChecked();
        Panel->setEnabled(stab);
        BoxBewGr->setEnabled(stab);
        if (CheckPolygon->isChecked()) Panel->MatAusw->setCurrentIndex(-1);
        if (stab && BoxBewGr->currentIndex() <= 0 && BoxBewGr->count() > 1) BoxBewGr->setCurrentIndex(1);
    };
    connect(CheckPolygon, &QRadioButton::clicked, this, art);
    connect(CheckBewehrung, &QRadioButton::clicked, this, art);
    // Makes the chosen group the current one and takes over its prestrain and material. Entry 0 is
    // the blank one, so the box index equals the group number.
    connect(BoxBewGr, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i <= 0 || !BewGrListe.Gueltig(i)) return;
        AktBewGr = &BewGrListe[i];
        VordehnungEps0 = AktBewGr->Eps0;
        VordehnungKy = AktBewGr->ky;
        VordehnungKz = AktBewGr->kz;
        // A material number beyond the box clears the choice: with five entries, 0 to 4, number 5
        // gives -1.
        Panel->MatAusw->setCurrentIndex(AktBewGr->MatNr < Panel->MatAusw->count() ? AktBewGr->MatNr : -1);
    });
    connect(SpeedButton1, &QPushButton::clicked, this, &TKnKoord::SpeedButton1Click);
    // The total and the area follow each other as typed (the diameter follows the area).
    connect(QueGesamt, &QLineEdit::textEdited, this, [this] {
        // Setting the area fires the textChanged handler below. The flag stops that handler from
        // rewriting the total while the user is still typing it.
        schreibt_ = true;
        // A count of 0 is raised to 1, so the total is then treated as that of a single point.
        Panel->QueFlaeche->setText(Q(FlaecheAusGesamt(S(QueGesamt->text()), std::max(1, anzahl_))));
        schreibt_ = false;
    });
    // Reacts to textChanged, so it also catches areas that the panel sets by itself, not just
    // typed ones.
    connect(Panel->QueFlaeche, &QLineEdit::textChanged, this, [this] {
        if (!schreibt_) QueGesamt->setText(Q(GesamtAusFlaeche(S(Panel->QueFlaeche->text()), anzahl_, gesamt_)));
    });
    connect(BtnOK, &QPushButton::clicked, this, &TKnKoord::BtnOKClick);
    connect(BtnESC, &QPushButton::clicked, this, &TKnKoord::BtnESCClick);
    connect(BtnRechne, &QPushButton::clicked, this, &TKnKoord::BtnRechneClick);
    WechselSprache();
}

// Fills the dialog from the selected points. The order matters, because some of the fields set
// here write to others through their handlers.
void TKnKoord::FormShow()
{
    gerechnet_ = false;
    aufgezeichnet_ = false;
    BtnRechne->setVisible(DehnungInteraktiv);
    Panel->FuelleMaterialien(-1);
    {
        // Blocked so that the refill does not change AktBewGr or the shared prestrain.
        const QSignalBlocker b(BoxBewGr);
        BoxBewGr->clear();
        BoxBewGr->addItem("");
        // Starts at 1 behind the blank entry, so index and group number agree: a Count() of 4
        // gives the blank entry, 1, 2 and 3.
        for (int i = 1; i < BewGrListe.Count(); ++i) BoxBewGr->addItem(QString::number(i));
    }
    const KnKoordAnzeige a = KnKoordZeigen();
    setWindowTitle(Q(a.Titel));
    PktY->setText(Q(a.PktY));
    PktZ->setText(Q(a.PktZ));
    anzahl_ = a.Anzahl;
    gesamt_ = a.QueGesamt;
    // The points' own diameter, area and total: the area as stored, not as the diameter gives it.
    schreibt_ = true;
    // The panel may derive an area from this diameter, so the stored area is written after it.
    // That write is blocked, so the diameter in turn stays as shown.
    Panel->QueDurchm->setText(Q(a.QueDurchm));
    {
        const QSignalBlocker b1(Panel->QueFlaeche);
        Panel->QueFlaeche->setText(Q(a.QueFlaeche));
    }
    QueGesamt->setText(Q(a.QueGesamt));
    schreibt_ = false;
    // As in TQueEigen, both buttons can be cleared only while they are not exclusive.
    CheckPolygon->setAutoExclusive(false);
    CheckBewehrung->setAutoExclusive(false);
    CheckPolygon->setChecked(a.Punktart == Punktarten::Polygonpunkt);
    CheckBewehrung->setChecked(a.Punktart == Punktarten::Bewehrungspunkt);
    CheckPolygon->setAutoExclusive(true);
    CheckBewehrung->setAutoExclusive(true);
    // For a group above 0 the handler runs and sets the material of the group.
    BoxBewGr->setCurrentIndex(a.BewGr);
    // Must follow the group, so that the material of the points themselves wins over that of the
    // group.
    Panel->MatAusw->setCurrentIndex(a.MatNr);
}

// Gathers the fields, with the numbers still as text. With no kind checked, Punktart keeps its
// initial value, and a missing group choice (-1) becomes 0, the blank entry.
KnKoordEingabe TKnKoord::Eingabe() const
{
    KnKoordEingabe e;
    e.PktY = S(PktY->text());
    e.PktZ = S(PktZ->text());
    if (CheckPolygon->isChecked()) e.Punktart = Punktarten::Polygonpunkt;
    if (CheckBewehrung->isChecked()) e.Punktart = Punktarten::Bewehrungspunkt;
    e.QueFlaeche = S(Panel->QueFlaeche->text());
    e.BewGr = std::max(0, BoxBewGr->currentIndex());
    e.MatNr = Panel->MatNr();
    e.QueDurchm = S(Panel->QueDurchm->text());
    e.QueGesamt = S(QueGesamt->text());
    return e;
}

// The dialog closes only after the number fields are valid and KnKoordAnwenden() has accepted the
// input.
void TKnKoord::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    if (!KnKoordAnwenden(Eingabe())) return;
    hide();
    AuswahlKnopf();
}

// Closes without applying the fields. If BtnRechne has calculated since the showing,
// ErgebnisAktuell is cleared before the redraw, so that the drawing is made with the flag already
// reset.
void TKnKoord::BtnESCClick()
{
    hide();
    AuswahlKnopf();
    if (gerechnet_) {
        gerechnet_ = false;
        ErgebnisAktuell = false;
        if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    }
}

// Calculates with the present input while the dialog stays open. Success is noted in gerechnet_
// for BtnESCClick(); a refused calculation changes nothing here.
void TKnKoord::BtnRechneClick()
{
    if (!KnKoordRechnen(Eingabe(), aufgezeichnet_)) return;
    gerechnet_ = true;
    // The button is shown only with DehnungInteraktiv on; if that is off after the calculation,
    // the button goes too.
    if (!DehnungInteraktiv) BtnRechne->hide();
}

// Adds a group without material and selects it. It enters BewGrListe at once, before OK.
void TKnKoord::SpeedButton1Click()
{
    TBewGr& g = BewGrListe.Add();
    g.MatNr = -1;
    AktBewGr = &g;
    BoxBewGr->addItem(QString::number(BewGrListe.Count() - 1));
    // Runs the handler of BoxBewGr, which looks the group up by box index. The new entry must
    // therefore stand at the same position in the box as the group in the list.
    BoxBewGr->setCurrentIndex(BoxBewGr->count() - 1);
    Panel->MatAusw->setCurrentIndex(-1);
}

void TKnKoord::WechselSprache()
{
    setWindowTitle(Q(SprachText("Eigenschaften", "Properties")));
    Label1->setText(Q(SprachText("Punktkoordinaten ( Y / Z ) [m]", "Point coordinates ( Y / Z ) [m]")));
    CheckPolygon->setText(Q(SprachText("Polygonpunkt", "Polygon point")));
    CheckBewehrung->setText(Q(SprachText("Bewehrungspunkt", "Reinforcement point")));
    SpeedButton1->setText(Q(SprachText("Neu", "New")));
    Label2->setText(Q(SprachText("gesamte Querschnittsfläche = [cm²]", "total area = [cm²]")));
    BtnESC->setText(Q(SprachText("Abbrechen", "Cancel")));
    Panel->WechselSprache(SprachText("Baustoff bearbeiten", "Edit material"));
}

// ---- TPolyNeu ----

TPolyNeu::TPolyNeu(QWidget* eltern) : TEingabeDialog("PolyNeu", eltern)
{
    MatAusw = new QComboBox(this);
    MatAusw->setObjectName("MatAusw");
    raster_->addWidget(MatAusw, 0, 0, 1, 2);
    btn_material = Knopf("btn_material", 0, 2);
    AuswQuer = Radio("AuswQuer", 1, 0);
    AuswAussp = Radio("AuswAussp", 1, 1);
    AuswQuer->setChecked(true);
    Button1 = Knopf("Button1", 2, 0, 3);
    BtnNeuPoly = Knopf("BtnNeuPoly", 3, 0, 2);
    BtnNeuPoly->setDefault(true);
    btn_esc = Knopf("btn_esc", 3, 2);
    LabelEcken = Text("LabelEcken", 4, 0, 3);
    LabelEcken->setWordWrap(true);
    // A pick of the user, also of the item shown; the programme's fillings block the signals.
    for (auto signal : {&QComboBox::currentIndexChanged, &QComboBox::activated})
        connect(MatAusw, signal, this, [this] { materialGewaehlt_ = true; });
    // The refill after editing blocks the signals, so editing a material does not count as picking
    // one.
    connect(btn_material, &QPushButton::clicked, this, [this] { Bearbeite(MatAusw); });
    connect(Button1, &QPushButton::clicked, this, [] {
        if (DialogHaken.Zeige) DialogHaken.Zeige("TVordehnung");
    });
    connect(BtnNeuPoly, &QPushButton::clicked, this, &TPolyNeu::BtnNeuPolyClick);
    // Cancel, Esc and the close button drop a refused drawing.
    connect(this, &QDialog::rejected, this, [] { PolyNeuWerte.Ecken.clear(); });
    // reject() hides the dialog and emits rejected, so the corners are already gone when the
    // drawing is redone.
    connect(btn_esc, &QPushButton::clicked, this, [this] {
        reject();
        AuswahlKnopf();
        if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
    });
    WechselSprache();
}

// Corners left in PolyNeuWerte tell a returned drawing from a fresh start. A returned one gets its
// material, kind and pick flag back and keeps the prestrain; a fresh one gets the offered material
// and zero prestrain.
void TPolyNeu::FormShow()
{
    const bool zurueck = !PolyNeuWerte.Ecken.empty();
    // A refused drawing comes back with the values it was closed with; else the dialog starts afresh.
    FuelleMaterialien(MatAusw, zurueck ? PolyNeuWerte.MatNr : AngebotenesMaterial());
    // Set by hand, since the blocked refill does not touch it.
    materialGewaehlt_ = zurueck && PolyNeuWerte.Gewaehlt.Material;
    // On a fresh start the kind stays as it was last set.
    if (zurueck) (PolyNeuWerte.Polygonart == Polygonarten::Voll ? AuswQuer : AuswAussp)->setChecked(true);
    btn_material->setEnabled(!BaustoffListe.Leer() && static_cast<bool>(DialogHaken.BaustoffBearbeiten));
    if (!zurueck) {
        VordehnungEps0 = VordehnungKy = VordehnungKz = 0.0;
        VordehnungGewaehlt = false;
    }
    ZeigeEcken();
}

// Shows the corners of a waiting drawing and words the button to match, as the same button either
// starts a drawing or finishes the waiting one.
void TPolyNeu::ZeigeEcken()
{
    const std::string ecken = GezeichneteEcken();
    LabelEcken->setText(Q(ecken));
    LabelEcken->setVisible(!ecken.empty());
    BtnNeuPoly->setText(Q(ecken.empty() ? SprachText("Polygon mit Maus erzeugen", "Create polygon with mouse")
                                        : SprachText("Gezeichnetes Polygon erzeugen", "Create drawn polygon")));
}

// Has two paths. With corners waiting, it tries to make the polygon from them with the present
// values; without, it starts a new drawing and hides the dialog so that the mouse can work.
void TPolyNeu::BtnNeuPolyClick()
{
    const int art = AuswAussp->isChecked() ? Polygonarten::Aussparung : Polygonarten::Voll;
    // Tells the called functions whether material and prestrain were chosen by the user or are
    // just the values offered.
    const Formwahl wahl{materialGewaehlt_, VordehnungGewaehlt};
    if (!PolyNeuWerte.Ecken.empty()) {
        const bool gemacht = PolyNeuSchliessen(MatAusw->currentIndex(), art, wahl);
        if (!gemacht) {
            // Refused: the dialog stays with the values the drawing was tried with.
            FuelleMaterialien(MatAusw, PolyNeuWerte.MatNr);
            return;
        }
        hide();
        AuswahlKnopf();
        // Brings label and button text into line with the corners that are left now.
        ZeigeEcken();
        return;
    }
    if (!PolyNeuStarten(MatAusw->currentIndex(), art, wahl)) return;
    hide();
    if (MausHaken.Cursor) MausHaken.Cursor(Cursor::Polygon);
}

void TPolyNeu::WechselSprache()
{
    setWindowTitle(Q(SprachText("Polygon erzeugen", "Create Polygon")));
    AuswQuer->setText(Q(SprachText("Querschnitt", "Cross-section")));
    AuswAussp->setText(Q(SprachText("Aussparung", "Recess")));
    btn_esc->setText(Q(SprachText("Abbrechen", "Cancel")));
    btn_material->setText(Q(SprachText("Bearbeiten", "Edit")));
    Button1->setText(Q(SprachText("Vordehnung / Vorkrümmung", "Pre-strain / curvature")));
    ZeigeEcken();
}

// ---- TVordehnung ----

TVordehnung::TVordehnung(QWidget* eltern) : TEingabeDialog("Vordehnung", eltern)
{
    Text("LabelEps0", 0, 0)->setText("eps.0 [mm/m]");
    txtEps0 = Feld("txtEps0", 0, 1);
    Text("LabelKy", 1, 0)->setText("k.y [mm/m/m]");
    txtky = Feld("txtky", 1, 1);
    Text("LabelKz", 2, 0)->setText("k.z [mm/m/m]");
    txtkz = Feld("txtkz", 2, 1);
    Label1 = Text("Label1", 3, 0, 2);
    txty = Feld("txty", 4, 0);
    txtz = Feld("txtz", 4, 1);
    // The test point starts at 0/0. FormShow() does not reset it, so it keeps the last input
    // between showings.
    txty->setText("0");
    txtz->setText("0");
    Ergebnis = Text("Ergebnis", 5, 0, 2);
    BtnOK = Knopf("BtnOK", 6, 0);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf("BtnEsc", 6, 1);
    // Any change to the five fields renews the test result at once, so VordehnungTestText() also
    // receives half-typed numbers.
    for (QLineEdit* f : {txtEps0, txtky, txtkz, txty, txtz})
        connect(f, &QLineEdit::textChanged, this, [this] { Ergebnis->setText(Q(VordehnungTestText(Eingabe()))); });
    connect(BtnOK, &QPushButton::clicked, this, &TVordehnung::BtnOKClick);
    // Unlike the other cancel buttons here, this one leaves the tool alone.
    connect(BtnEsc, &QPushButton::clicked, this, [this] { hide(); });
    WechselSprache();
}

VordehnungEingabe TVordehnung::Eingabe() const
{
    return {S(txtEps0->text()), S(txtky->text()), S(txtkz->text()), S(txty->text()), S(txtz->text())};
}

void TVordehnung::FormShow()
{
    const VordehnungEingabe e = VordehnungZeigen(Eingabe());
    txtEps0->setText(Q(e.Eps0));
    txtky->setText(Q(e.ky));
    txtkz->setText(Q(e.kz));
    // Needed although the fields update the result themselves: textChanged is not emitted when a
    // field is set to the text it already has.
    Ergebnis->setText(Q(VordehnungTestText(Eingabe())));
}

// Format first, then the check of the values, then the takeover. Either failure keeps the dialog
// open and VordehnungUebernehmen() is not reached.
void TVordehnung::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    if (MeldeFehler(PruefeVordehnung(Eingabe()))) return;
    VordehnungUebernehmen(Eingabe());
    hide();
}

void TVordehnung::WechselSprache()
{
    setWindowTitle(Q(SprachText("Vordehnung / Vorverkrümmung", "Pre-Stress / Pre-Curvature")));
    Label1->setText(Q(SprachText("Punkt zum Testen der Dehnungsebene", "Point for testing the strain-equation")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
}

// ---- TSelektieren ----

TSelektieren::TSelektieren(QWidget* eltern) : TEingabeDialog("Selektieren", eltern)
{
    Label1 = Text("Label1", 0, 0);
    Label3 = Text("Label3", 1, 0);
    ListeGruppe = new QListWidget(this);
    ListeGruppe->setObjectName("ListeGruppe");
    raster_->addWidget(ListeGruppe, 2, 0);
    Label2 = Text("Label2", 0, 1);
    Label4 = Text("Label4", 1, 1);
    ListeBewehrung = new QListWidget(this);
    ListeBewehrung->setObjectName("ListeBewehrung");
    raster_->addWidget(ListeBewehrung, 2, 1);
    for (QListWidget* l : {ListeGruppe, ListeBewehrung}) {
        // A plain click toggles a row without clearing the others.
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setFont(QFont("Courier New"));
    }
    BtnAllSelect = Knopf("BtnAllSelect", 3, 0);
    BtnDeSelect = Knopf("BtnDeSelect", 3, 1);
    Button3 = Knopf("Button3", 4, 1);
    // Gives one flag per row in list order, so the receiver gets the full state of the list and
    // not just the change.
    auto auswahl = [](QListWidget* l) {
        std::vector<bool> g;
        for (int i = 0; i < l->count(); ++i) g.push_back(l->item(i)->isSelected());
        return g;
    };
    connect(ListeGruppe, &QListWidget::itemSelectionChanged, this, [this, auswahl] {
        if (!waechter_) SelektierePolygone(auswahl(ListeGruppe));
    });
    connect(ListeBewehrung, &QListWidget::itemSelectionChanged, this, [this, auswahl] {
        if (!waechter_) SelektiereGruppen(auswahl(ListeBewehrung));
    });
    connect(BtnAllSelect, &QPushButton::clicked, this, [this] {
        // selectAll() would make both lists report their selection separately. The guard holds
        // that back, and one SelektiereAlles() does the work after the lists are set.
        waechter_ = true;
        ListeGruppe->selectAll();
        ListeBewehrung->selectAll();
        waechter_ = false;
        SelektiereAlles();
    });
    connect(BtnDeSelect, &QPushButton::clicked, this, [this] {
        waechter_ = true;
        ListeGruppe->clearSelection();
        ListeBewehrung->clearSelection();
        waechter_ = false;
        DeselektiereAlles();
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        hide();
        AktualisiereSchalter();
    });
    WechselSprache();
}

void TSelektieren::FormShow()
{
    // Places the dialog 152 pixels above the main window but not above the screen's zero line: a
    // window at y = 400 gives 248, one at y = 100 gives 0.
    if (QWidget* e = EditorHauptfenster()) move(e->x(), std::max(0, e->y() - 152));
    // Clearing a list with marked rows fires its selection signal. Without the guard, that would
    // pass an empty selection on to the drawing.
    waechter_ = true;
    ListeGruppe->clear();
    for (const auto& z : SelektierenPolygonZeilen()) ListeGruppe->addItem(Q(z));
    ListeBewehrung->clear();
    for (const auto& z : SelektierenGruppenZeilen()) ListeBewehrung->addItem(Q(z));
    waechter_ = false;
}

void TSelektieren::WechselSprache()
{
    setWindowTitle(Q(SprachText("Selektieren", "Select Items of Cross-Section")));
    Label1->setText(Q(SprachText("Querschnitte (Polygone)", "Cross-section (polygons)")));
    Label2->setText(Q(SprachText("Bewehrungsgruppen", "Reinforcement groups")));
    Label3->setText(Q(SprachText("Nr / Anz.Pkt. / Material", "Pos. / No.Pts. / Material")));
    Label4->setText(Q(SprachText("Nr / Anz.Pkt. / Material", "Pos. / No.Pts. / Material")));
    BtnDeSelect->setText(Q(SprachText("Alles Deselektieren", "Unselect all")));
    BtnAllSelect->setText(Q(SprachText("Alles Selektieren", "Select all")));
    Button3->setText(Q(SprachText("Schließen", "Close")));
}

} // namespace sektra2
