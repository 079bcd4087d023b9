/*
 * Four dialogs create geometry here: a single point, a list of points, a rectangle and a circle.
 * Each reads its widgets into an input struct with Eingabe and passes it to an apply function; a
 * refusal keeps the dialog open. All but the list also offer a mouse route, which saves the struct
 * in a global, hides the dialog and sets Werkzeug so that the drawing takes over. The list,
 * rectangle and circle first let an offer function adjust the material and remember whether the
 * user picked one. Tool, material and prestrain are globals shared by all four.
 */
#include "sektra2/editor/gui/Punktformdialoge.h"
#include "platform/qt/Zahlfelder.h"

#include "sektra2/editor/Aussparungswerte.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace sektra2 {

namespace {

// Puts the editor back to the selection tool after a dialog closes. Both hooks are optional and
// are tested before the call.
void AuswahlKnopf()
{
    Werkzeug = Werkzeuge::Auswahl;
    if (MausHaken.Cursor) MausHaken.Cursor(0);
    if (MausHaken.AuswahlKnopf) MausHaken.AuswahlKnopf();
}

// Clears prestrain and its chosen mark together, so that a new showing does not inherit them from
// an earlier one.
void Vordehnung0()
{
    VordehnungEps0 = VordehnungKy = VordehnungKz = 0.0;
    VordehnungGewaehlt = false;
}

// Answers true when the number names no material, and has then already reported the error; callers
// just return.
bool KeinMaterial(int matNr)
{
    if (IstMaterial(matNr)) return false;
    MeldeFehler({KeinMaterialText()});
    return true;
}

} // namespace

// ---- TNeuKnoten ----

TNeuKnoten::TNeuKnoten(QWidget* eltern) : TEingabeDialog("NeuKnoten", eltern)
{
    Label1 = Text("Label1", 0, 0);
    PktY = Feld("PktY", 0, 1);
    PktZ = Feld("PktZ", 0, 2);
    Label2 = Text("Label2", 1, 0);
    PktNummer = Text("PktNummer", 1, 1);
    CheckPolygon = Radio("CheckPolygon", 2, 0);
    CheckBewehrung = Radio("CheckBewehrung", 2, 1);
    // Set only here and not in FormShow, so the kind the user chose last is still checked at the
    // next showing.
    CheckPolygon->setChecked(true);
    Panel = new TBewehrungspanel(this, false, true);
    raster_->addWidget(Panel, 3, 0, 1, 3);
    BtnPktMaus = Knopf("BtnPktMaus", 4, 0);
    BtnOK = Knopf("BtnOK", 4, 1);
    BtnOK->setText("OK");
    BtnAnwenden = Knopf("BtnAnwenden", 5, 1);
    BtnEsc = Knopf("BtnEsc", 4, 2);
    connect(CheckPolygon, &QRadioButton::clicked, this, &TNeuKnoten::ArtGeaendert);
    connect(CheckBewehrung, &QRadioButton::clicked, this, &TNeuKnoten::ArtGeaendert);
    connect(BtnOK, &QPushButton::clicked, this, &TNeuKnoten::BtnOKClick);
    connect(BtnAnwenden, &QPushButton::clicked, this, [this] { BtnAnwendenClick(); });
    connect(BtnEsc, &QPushButton::clicked, this, &TNeuKnoten::BtnEscClick);
    connect(BtnPktMaus, &QPushButton::clicked, this, &TNeuKnoten::BtnPktMausClick);
    // setChecked fires no clicked signal, so the panel is brought in line by hand: it starts
    // disabled, as a polygon point needs no bar data.
    ArtGeaendert();
    WechselSprache();
}

// Resets what BtnAnwendenClick left behind, a disabled OK and Apply as the default button, and
// prepares the panel for a new point.
void TNeuKnoten::FormShow()
{
    BtnOK->setEnabled(true);
    BtnOK->setDefault(true);
    BtnAnwenden->setDefault(false);
    PktY->setFocus();
    // Shows the number the next point will get: with 8 points in the list it is 9.
    PktNummer->setText(QString::number(PktListe.Count() + 1));
    // Offers the material in MaterialWahl, which BtnPktMausClick sets to the user's last choice.
    Panel->FuelleMaterialien(MaterialWahl);
    if (CheckBewehrung->isChecked()) Panel->ZeigeGruppenmaterial();
    Vordehnung0();
}

// The panel serves reinforcement points only. The group's material is shown as soon as that kind
// is chosen.
void TNeuKnoten::ArtGeaendert()
{
    const bool stab = CheckBewehrung->isChecked();
    Panel->setEnabled(stab);
    if (stab) Panel->ZeigeGruppenmaterial();
}

// Reads the panel for polygon points too; the field Bewehrung tells which kind is meant.
NeuKnotenEingabe TNeuKnoten::Eingabe() const
{
    NeuKnotenEingabe e;
    e.PktY = S(PktY->text());
    e.PktZ = S(PktZ->text());
    e.Bewehrung = CheckBewehrung->isChecked();
    e.QueDurchm = S(Panel->QueDurchm->text());
    e.QueFlaeche = S(Panel->QueFlaeche->text());
    e.BewGr = Panel->Gruppe();
    e.MatNr = Panel->MatNr();
    return e;
}

// Creates the point and stays open for the next one. BtnOKClick uses it as well and closes only if
// it returns true.
bool TNeuKnoten::BtnAnwendenClick()
{
    NeuKnotenWerte = Eingabe();
    // A negative result means that the point was refused; number, buttons and focus then stay as
    // they are.
    if (NeuKnotenAnwenden(NeuKnotenWerte) < 0) return false;
    PktNummer->setText(QString::number(PktListe.Count() + 1));
    // From now on Enter applies the next point. OK is disabled because it applies as well and
    // would try to create the point just made a second time.
    BtnAnwenden->setDefault(true);
    BtnOK->setDefault(false);
    BtnOK->setEnabled(false);
    // The detour over PktZ makes PktY lose and regain the focus. If PktY already had it, a single
    // setFocus would do nothing.
    PktZ->setFocus();
    PktY->setFocus();
    return true;
}

void TNeuKnoten::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    // Only a reinforcement point needs a material; a polygon point passes without one.
    if (CheckBewehrung->isChecked() && KeinMaterial(Panel->MatNr())) return;
    // A refused point keeps the dialog open with what was typed.
    if (!BtnAnwendenClick()) return;
    hide();
    AuswahlKnopf();
}

// Closes without undoing anything: points already created with Apply stay.
void TNeuKnoten::BtnEscClick()
{
    hide();
    AuswahlKnopf();
}

// Hands over to the mouse. The typed coordinates are not checked, as the points are to come from
// the drawing.
void TNeuKnoten::BtnPktMausClick()
{
    if (CheckBewehrung->isChecked() && KeinMaterial(Panel->MatNr())) return;
    // The input is saved before the dialog hides, so the group, area and material are at hand for
    // the tool in NeuKnotenWerte.
    NeuKnotenWerte = Eingabe();
    hide();
    Werkzeug = Werkzeuge::NeuerPunkt;
    // Remembers the material for the next FormShow. AuswahlKnopf must not be called on this way,
    // since it would replace the tool just set.
    MaterialWahl = Panel->MatNr();
    if (MausHaken.Cursor) MausHaken.Cursor(Cursor::Punkt);
}

void TNeuKnoten::WechselSprache()
{
    setWindowTitle(Q(SprachText("Punkt erzeugen", "Create Point")));
    Label1->setText(Q(SprachText("Punktkoordinaten ( y / z ) [m]", "Coordinates ( y / z ) [m]")));
    Label2->setText(Q(SprachText("Pkt.-Nr.", "Pt.-No.")));
    CheckPolygon->setText(Q(SprachText("Polygonpunkt", "Polygon-point")));
    CheckBewehrung->setText(Q(SprachText("Bewehrungspunkt", "Reinforcement")));
    BtnAnwenden->setText(Q(SprachText("Anwenden", "Apply")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
    BtnPktMaus->setText(Q(SprachText("Punkte mit der Maus erzeugen", "Create points with mouse")));
    Panel->WechselSprache(SprachText("Baustoff bearbeiten", "Edit material"));
}

// ---- TNeuKnotenListe ----

TNeuKnotenListe::TNeuKnotenListe(QWidget* eltern) : TEingabeDialog("NeuKnotenListe", eltern)
{
    art_ = new QGroupBox(this);
    art_->setObjectName("CheckPktArt");
    auto* a = Raster(art_);
    // Button k stands for Punktlistenarten[k]. Two buttons fit in a row: index 2 lands in row 1,
    // column 0.
    for (std::size_t k = 0; k < CheckPktArt.size(); ++k) {
        const int i = static_cast<int>(k);
        CheckPktArt[k] = new QRadioButton(art_);
        CheckPktArt[k]->setObjectName(QString("CheckPktArt%1").arg(i));
        a->addWidget(CheckPktArt[k], i / 2, i % 2);
        connect(CheckPktArt[k], &QRadioButton::clicked, this, &TNeuKnotenListe::ArtGeaendert);
    }
    CheckPktArt.front()->setChecked(true);
    raster_->addWidget(art_, 0, 0);
    // Kind and polygon type sit in separate group boxes. Radio buttons exclude each other only
    // within one parent, so the two choices stay independent.
    typ_ = new QGroupBox(this);
    typ_->setObjectName("Polygontyp");
    auto* t = Raster(typ_);
    for (int i = 0; i < 2; ++i) {
        Polygontyp[i] = new QRadioButton(typ_);
        Polygontyp[i]->setObjectName(QString("Polygontyp%1").arg(i));
        t->addWidget(Polygontyp[i], i, 0);
    }
    Polygontyp[0]->setChecked(true);
    raster_->addWidget(typ_, 0, 1);
    Label1 = Text("Label1", 1, 0, 2);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    // Created without a parent; addTab below hands it and the table over to the tab widget, which
    // then owns them.
    TxtKnoten = new QPlainTextEdit;
    TxtKnoten->setObjectName("TxtKnoten");
    TxtKnoten->setFont(QFont("Courier New"));
    TabKnoten = new QTableWidget(100, 2);
    TabKnoten->setObjectName("TabKnoten");
    TabKnoten->horizontalHeader()->hide();
    TabKnoten->verticalHeader()->hide();
    // The order of the tabs counts: Eingabe takes index 0 as the free table. Titles stay empty
    // until WechselSprache sets them.
    PageControl->addTab(TxtKnoten, QString());
    PageControl->addTab(TabKnoten, QString());
    raster_->addWidget(PageControl, 2, 0, 1, 2);
    Panel = new TBewehrungspanel(this, false, true);
    raster_->addWidget(Panel, 3, 0, 1, 2);
    BtnOK = Knopf("BtnOK", 4, 0);
    BtnOK->setText("OK");
    BtnEsc = Knopf("BtnEsc", 4, 1);
    // A pick of the user, also of the item shown; the programme's fillings block the signals.
    for (auto signal : {&QComboBox::currentIndexChanged, &QComboBox::activated})
        connect(Panel->MatAusw, signal, this, [this] { materialGewaehlt_ = true; });
    connect(BtnOK, &QPushButton::clicked, this, &TNeuKnotenListe::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, [this] {
        hide();
        AuswahlKnopf();
    });
    ArtGeaendert();
    WechselSprache();
}

// Empties both input pages for each showing, while the chosen kind, polygon type and page remain
// as the user left them.
void TNeuKnotenListe::FormShow()
{
    Panel->FuelleMaterialien(AngebotenesMaterial());
    // The mark covers one showing only; it tells the offer whether the material comes from the
    // user.
    materialGewaehlt_ = false;
    if (GewaehlteArt() == Punktlistenart::Bewehrungspunkte) Panel->ZeigeGruppenmaterial();
    Vordehnung0();
    TxtKnoten->clear();
    TabKnoten->clearContents();
    if (PageControl->currentIndex() == 0) TxtKnoten->setFocus();
}

// Reinforcement points use the panel with bar data, a new polygon uses it without, and plain
// polygon points not at all. Section or recess can be chosen only for a new polygon.
void TNeuKnotenListe::ArtGeaendert()
{
    const Punktlistenart art = GewaehlteArt();
    const bool stab = art == Punktlistenart::Bewehrungspunkte, polygon = art == Punktlistenart::NeuesPolygon;
    Panel->setEnabled(stab || polygon);
    Panel->SetzeStab(stab);
    if (stab) Panel->ZeigeGruppenmaterial();
    typ_->setEnabled(polygon);
}

Punktlistenart TNeuKnotenListe::GewaehlteArt() const
{
    for (std::size_t i = 0; i < CheckPktArt.size(); ++i)
        if (CheckPktArt[i]->isChecked()) return Punktlistenarten[i];
    // Reached only if no button is checked; the result is then the same kind the constructor
    // starts with.
    return Punktlistenart::Polygonpunkte;
}

// Passes on both pages, the free text and the grid cells, with FreieTabelle telling which one is
// in front.
NeuKnotenListeEingabe TNeuKnotenListe::Eingabe() const
{
    NeuKnotenListeEingabe e;
    e.Punktart = GewaehlteArt();
    e.Aussparung = Polygontyp[1]->isChecked();
    e.FreieTabelle = PageControl->currentIndex() == 0;
    e.Text = S(TxtKnoten->toPlainText());
    for (int r = 0; r < TabKnoten->rowCount(); ++r) {
        // A cell never filled has no item and counts as an empty text. All 100 rows are passed on,
        // so blank pairs are part of the result.
        auto zelle = [&](int c) {
            const QTableWidgetItem* i = TabKnoten->item(r, c);
            return i ? S(i->text()) : std::string();
        };
        e.Zellen.emplace_back(zelle(0), zelle(1));
    }
    e.QueDurchm = S(Panel->QueDurchm->text());
    e.QueFlaeche = S(Panel->QueFlaeche->text());
    e.BewGr = Panel->Gruppe();
    e.MatNr = Panel->MatNr();
    // The two marks tell the offer what the user chose himself: first the material, then the
    // prestrain.
    e.Gewaehlt = {materialGewaehlt_, VordehnungGewaehlt};
    return e;
}

// Checks, offers, shows, applies, in that order. Offering changes the local input, so the panel
// shows the same material that is then applied, and still shows it if the points are refused.
void TNeuKnotenListe::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    NeuKnotenListeEingabe e = Eingabe();
    NeuKnotenListeAnbieten(e);
    Panel->FuelleMaterialien(e.MatNr);
    if (!NeuKnotenListeAnwenden(e)) return;
    hide();
    AuswahlKnopf();
}

void TNeuKnotenListe::WechselSprache()
{
    setWindowTitle(Q(SprachText("Punkte in einer Liste erzeugen", "Create Points as List")));
    art_->setTitle(Q(SprachText(" Art der Punkte ", " Type of points ")));
    typ_->setTitle(Q(SprachText(" Polygontyp ", " Type of polygone ")));
    // The texts must follow the order of Punktlistenarten, since GewaehlteArt goes by the index.
    CheckPktArt[0]->setText(Q(SprachText("Polygonpunkte", "P. for polygons")));
    CheckPktArt[1]->setText(Q(SprachText("Neues Polygon", "New polygon")));
    CheckPktArt[2]->setText(Q(SprachText("Bewehrungspkt.", "Reinforcement")));
    Polygontyp[0]->setText(Q(SprachText("Querschnitt", "Section")));
    Polygontyp[1]->setText(Q(SprachText("Aussparung", "Recess")));
    PageControl->setTabText(0, Q(SprachText("Freie Tabelle          ", "Table ")));
    PageControl->setTabText(1, Q(SprachText("Tabelle mit Feldern", "Table-grid")));
    Label1->setText(Q(SprachText("y/z-Werte mit Trennzeichen (kein Komma), ein Wertepaar pro Zeile",
                                 "y/z-values with space (no commas), one value pair per line")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
    Panel->WechselSprache(SprachText("Bearb.", "Edit"));
}

// ---- Mode buttons of the rectangle and circle ----

namespace {

// Sets the panel to bars or no bars. The switch rechteck marks the one difference: without bars
// the rectangle sets its group to 0, while the circle keeps the number shown.
void Modus(TBewehrungspanel* p, QRadioButton* bew, bool rechteck)
{
    const bool stab = bew->isChecked();
    p->SetzeStab(stab);
    // Must come before the value is set: with the minimum still at 1, setValue(0) would end up as
    // 1. A rectangle leaving bar mode with group 4 thus goes to 0, a circle stays at 4.
    p->BewGrTxt->setMinimum(stab ? 1 : 0);
    if (!stab) {
        p->QueFlaeche->setText("0");
        if (rechteck) p->BewGrTxt->setValue(0);
    } else {
        if (p->BewGrTxt->value() == 0) p->BewGrTxt->setValue(1);
        p->QueDurchm->setFocus();
    }
}

// Neither button checked means an ordinary section, so the third button need not be passed.
Formmodus LeseModus(QRadioButton* aus, QRadioButton* bew)
{
    return bew->isChecked() ? Formmodus::Bewehrung : aus->isChecked() ? Formmodus::Aussparung : Formmodus::Querschnitt;
}

// The material and prestrain offered for what is typed into dialog d (anbieten: the shape's
// offer). While the tool writes the fields the dialog is hidden: OK offers then; FormShow's
// fillings (zeigt) offer nothing.
template <class Dialog, class Eingabe>
void BieteAn(Dialog& d, bool zeigt, void (*anbieten)(Eingabe&))
{
    if (!d.isVisible() || zeigt) return;
    // The offer works on a copy, and only its material goes back to the panel. The typed fields
    // are not written, so no new textChanged starts the offer again.
    Eingabe e = d.Eingabe();
    anbieten(e);
    d.Panel->FuelleMaterialien(e.MatNr);
}

} // namespace

// ---- TRechteck ----

TRechteck::TRechteck(QWidget* eltern) : TEingabeDialog("Rechteck", eltern)
{
    Label1 = Text("Label1", 0, 0);
    Y1_Koord = Feld("Y1_Koord", 0, 1);
    Z1_Koord = Feld("Z1_Koord", 0, 2);
    Label2 = Text("Label2", 1, 0);
    Y2_Koord = Feld("Y2_Koord", 1, 1);
    Z2_Koord = Feld("Z2_Koord", 1, 2);
    WahlQue = Radio("WahlQue", 2, 0);
    WahlAus = Radio("WahlAus", 2, 1);
    WahlBew = Radio("WahlBew", 2, 2);
    WahlQue->setChecked(true);
    Panel = new TBewehrungspanel(this, true, false);
    raster_->addWidget(Panel, 3, 0, 1, 3);
    Panel->BewGrTxt->setMaximum(30);
    BtnRechteck = Knopf("BtnRechteck", 4, 0);
    BtnOK = Knopf("BtnOK", 4, 1);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    btn_esc = Knopf("btn_esc", 4, 2);
    // A change of mode by setChecked does not arrive here, only the user's click.
    for (QRadioButton* r : {WahlQue, WahlAus, WahlBew}) connect(r, &QRadioButton::clicked, this, &TRechteck::ModusGeaendert);
    // A pick of the user, also of the item shown; the programme's fillings block the signals.
    for (auto signal : {&QComboBox::currentIndexChanged, &QComboBox::activated})
        connect(Panel->MatAusw, signal, this, [this] { materialGewaehlt_ = true; });
    // Every change of a corner asks for a new offer, because the offer is made for the shape as
    // typed.
    for (QLineEdit* f : {Y1_Koord, Z1_Koord, Y2_Koord, Z2_Koord}) connect(f, &QLineEdit::textChanged, this, &TRechteck::Biete);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btn_esc, &QPushButton::clicked, this, [this] {
        hide();
        AuswahlKnopf();
    });
    connect(BtnRechteck, &QPushButton::clicked, this, &TRechteck::BtnRechteckClick);
    // Sets up the panel for the section mode. The offer inside does nothing yet, as the dialog is
    // not visible.
    ModusGeaendert();
    WechselSprache();
}

void TRechteck::FormShow()
{
    // Filling and clearing the fields below fires textChanged and so Biete; the flag keeps these
    // calls from making an offer.
    zeigt_ = true;
    // A drawing the tool brings back refused is shown as it was: corners, material, prestrain.
    if (RechteckWerte.Wiederkehr) {
        // The mark is used up at once, so the showing after this one starts with empty corners
        // again.
        RechteckWerte.Wiederkehr = false;
        Uebernimm(RechteckWerte);
        // Restores whether the material was the user's own pick, so a later offer gets the same
        // information as before the drawing.
        materialGewaehlt_ = RechteckWerte.Gewaehlt.Material;
    } else {
        Panel->FuelleMaterialien(AngebotenesMaterial());
        materialGewaehlt_ = false;
        // Prestrain is cleared only for a fresh showing; a returned drawing must keep the one it
        // had.
        Vordehnung0();
        for (QLineEdit* f : {Y1_Koord, Z1_Koord, Y2_Koord, Z2_Koord}) f->clear();
    }
    zeigt_ = false;
}

void TRechteck::ModusGeaendert()
{
    Modus(Panel, WahlBew, true);
    // The mode is part of the input the offer works on, so a new mode calls for a new offer.
    Biete();
}

void TRechteck::Biete() { BieteAn(*this, zeigt_, RechteckAnbieten); }

// Collects the typed texts with mode, bar data and the marks of the user's own choices; the
// numbers stay unconverted.
RechteckDialogEingabe TRechteck::Eingabe() const
{
    RechteckDialogEingabe e;
    e.Y1 = S(Y1_Koord->text());
    e.Z1 = S(Z1_Koord->text());
    e.Y2 = S(Y2_Koord->text());
    e.Z2 = S(Z2_Koord->text());
    e.Modus = LeseModus(WahlAus, WahlBew);
    e.QueFlaeche = S(Panel->QueFlaeche->text());
    e.BewGr = Panel->Gruppe();
    e.MatNr = Panel->MatNr();
    e.Gewaehlt = {materialGewaehlt_, VordehnungGewaehlt};
    return e;
}

// Writes back corners and material only. Mode, area and group need no restoring, because FormShow
// does not reset them.
void TRechteck::Uebernimm(const RechteckDialogEingabe& e)
{
    Y1_Koord->setText(Q(e.Y1));
    Z1_Koord->setText(Q(e.Z1));
    Y2_Koord->setText(Q(e.Y2));
    Z2_Koord->setText(Q(e.Z2));
    Panel->FuelleMaterialien(e.MatNr);
}

// Offers once more before applying, since Biete makes no offer while the dialog is hidden. False
// means that the dialog keeps its input and does not hide.
bool TRechteck::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return false;
    RechteckWerte = Eingabe();
    RechteckAnbieten(RechteckWerte);
    Panel->FuelleMaterialien(RechteckWerte.MatNr);
    if (!RechteckAnwenden(RechteckWerte)) return false;
    hide();
    return true;
}

void TRechteck::BtnRechteckClick()
{
    // A material is required in all three modes before the mouse takes over.
    if (KeinMaterial(Panel->MatNr())) return;
    // Saved in the global because the tool goes on without the dialog; FormShow reads it again if
    // the drawing comes back.
    RechteckWerte = Eingabe();
    hide();
    // Four helper points, as many as the rectangle has corners, are created before the tool is
    // switched on.
    ErzeugeHilfspunkte(4);
    Werkzeug = Werkzeuge::Rechteck;
    if (MausHaken.Cursor) MausHaken.Cursor(Cursor::Rechteck);
}

void TRechteck::WechselSprache()
{
    setWindowTitle(Q(SprachText("Rechteck erzeugen", "Create Rectangle")));
    Label1->setText(Q(SprachText("erste Ecke ( y / z ) [m]", "first edge (y / z ) [m]")));
    Label2->setText(Q(SprachText("zweite Ecke ( y / z ), schräg gegenüber [m]", "second edge (y/z), diagonal [m]")));
    WahlQue->setText(Q(SprachText("Querschnitt", "Cross-section")));
    WahlAus->setText(Q(SprachText("Aussparung", "Recess")));
    WahlBew->setText(Q(SprachText("Bewehrung", "Reinforcement")));
    btn_esc->setText(Q(SprachText("Abbrechen", "Cancel")));
    BtnRechteck->setText(Q(SprachText("Rechteck mit Maus", "Rectangle with mouse")));
    Panel->WechselSprache(SprachText("Bearbeiten", "Edit"));
}

// ---- TKreisNeu ----

TKreisNeu::TKreisNeu(QWidget* eltern) : TEingabeDialog("KreisNeu", eltern)
{
    Label1 = Text("Label1", 0, 0);
    Y_Koord = Feld("Y_Koord", 0, 1);
    Z_Koord = Feld("Z_Koord", 0, 2);
    Label2 = Text("Label2", 1, 0);
    Radius = Feld("Radius", 1, 1);
    Label3 = Text("Label3", 2, 0);
    Durchmesser = Feld("Durchmesser", 2, 1);
    Label4 = Text("Label4", 3, 0);
    AnzPktStr = Feld("AnzPktStr", 3, 1);
    // Three characters limit the number of points to 999 at most.
    AnzPktStr->setMaxLength(3);
    AnzPktStr->setText("16");
    BtnFlaechenGleich = Radio("BtnFlaechenGleich", 4, 0);
    BtnRadiusGleich = Radio("BtnRadiusGleich", 4, 1);
    WahlQue = Radio("WahlQue", 5, 0);
    WahlAus = Radio("WahlAus", 5, 1);
    WahlBew = Radio("WahlBew", 5, 2);
    // Two independent button groups in one dialog, grouped before their first choice: radio
    // buttons of one parent outside a group exclude each other.
    auto* abbildung = new QButtonGroup(this);
    abbildung->addButton(BtnFlaechenGleich);
    abbildung->addButton(BtnRadiusGleich);
    auto* modus = new QButtonGroup(this);
    for (QRadioButton* r : {WahlQue, WahlAus, WahlBew}) modus->addButton(r);
    BtnFlaechenGleich->setChecked(true);
    WahlQue->setChecked(true);
    Panel = new TBewehrungspanel(this, true, false);
    raster_->addWidget(Panel, 6, 0, 1, 3);
    Panel->BewGrTxt->setMaximum(30);
    BtnKreis = Knopf("BtnKreis", 7, 0);
    BtnOK = Knopf("BtnOK", 7, 1);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    btn_esc = Knopf("btn_esc", 7, 2);
    // Radius and diameter keep each other up to date. Typing a radius raises the flag and writes
    // the diameter; that field's own handler sees the flag and returns. Without it, the answer
    // would rewrite the radius while the user is still typing.
    connect(Radius, &QLineEdit::textChanged, this, [this] {
        if (radiusSchreibt_) return;
        radiusSchreibt_ = true;
        Durchmesser->setText(Q(DurchmesserAusRadius(S(Radius->text()))));
        radiusSchreibt_ = false;
    });
    // The same in the other direction, with the same flag, since only one of the two may lead at a
    // time.
    connect(Durchmesser, &QLineEdit::textChanged, this, [this] {
        if (radiusSchreibt_) return;
        radiusSchreibt_ = true;
        Radius->setText(Q(RadiusAusDurchmesser(S(Durchmesser->text()))));
        radiusSchreibt_ = false;
    });
    for (QRadioButton* r : {WahlQue, WahlAus, WahlBew}) connect(r, &QRadioButton::clicked, this, &TKreisNeu::ModusGeaendert);
    // A pick of the user, also of the item shown; the programme's fillings block the signals.
    for (auto signal : {&QComboBox::currentIndexChanged, &QComboBox::activated})
        connect(Panel->MatAusw, signal, this, [this] { materialGewaehlt_ = true; });
    // Durchmesser is missing on purpose of effect: typing a diameter writes Radius, whose
    // textChanged then calls Biete anyway.
    for (QLineEdit* f : {Y_Koord, Z_Koord, Radius, AnzPktStr}) connect(f, &QLineEdit::textChanged, this, &TKreisNeu::Biete);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btn_esc, &QPushButton::clicked, this, [this] {
        hide();
        AuswahlKnopf();
    });
    connect(BtnKreis, &QPushButton::clicked, this, &TKreisNeu::BtnKreisClick);
    // Created right after the editor window: the input dialogs offer the first material.
    MaterialWahl = 0;
    ModusGeaendert();
    WechselSprache();
}

// Unlike the rectangle, the circle always shows its last values again. A returned drawing also
// keeps material and prestrain; otherwise both are set afresh.
void TKreisNeu::FormShow()
{
    zeigt_ = true;
    // Read into a local before the mark is cleared, because the decisions below still need it.
    const bool zurueck = KreisWerte.Wiederkehr;
    KreisWerte.Wiederkehr = false;
    Uebernimm(KreisWerte);
    materialGewaehlt_ = zurueck && KreisWerte.Gewaehlt.Material;
    // Comes after Uebernimm on purpose: the offered material has to replace the one from the last
    // circle.
    if (!zurueck) {
        Panel->FuelleMaterialien(AngebotenesMaterial());
        Vordehnung0();
    }
    zeigt_ = false;
}

void TKreisNeu::ModusGeaendert()
{
    Modus(Panel, WahlBew, false);
    Biete();
}

void TKreisNeu::Biete() { BieteAn(*this, zeigt_, KreisAnbieten); }

// Only the radius is passed on; the diameter is another view of the same value.
KreisDialogEingabe TKreisNeu::Eingabe() const
{
    KreisDialogEingabe e;
    e.Y = S(Y_Koord->text());
    e.Z = S(Z_Koord->text());
    e.Radius = S(Radius->text());
    e.AnzPkt = S(AnzPktStr->text());
    e.Flaechengleich = BtnFlaechenGleich->isChecked();
    e.Modus = LeseModus(WahlAus, WahlBew);
    e.QueFlaeche = S(Panel->QueFlaeche->text());
    e.BewGr = Panel->Gruppe();
    e.MatNr = Panel->MatNr();
    e.Gewaehlt = {materialGewaehlt_, VordehnungGewaehlt};
    return e;
}

void TKreisNeu::Uebernimm(const KreisDialogEingabe& e)
{
    Y_Koord->setText(Q(e.Y));
    Z_Koord->setText(Q(e.Z));
    // Writing the radius also updates the diameter through textChanged, so the diameter needs no
    // line of its own.
    Radius->setText(Q(e.Radius));
    AnzPktStr->setText(Q(e.AnzPkt));
    Panel->FuelleMaterialien(e.MatNr);
}

// Runs like the rectangle's OK: number check, offer, display of the offered material, then
// applying. The input stays in KreisWerte, from which the next showing is filled.
bool TKreisNeu::BtnOKClick()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return false;
    KreisWerte = Eingabe();
    KreisAnbieten(KreisWerte);
    Panel->FuelleMaterialien(KreisWerte.MatNr);
    if (!KreisAnwenden(KreisWerte)) return false;
    hide();
    return true;
}

void TKreisNeu::BtnKreisClick()
{
    // Tests directly instead of calling KeinMaterial, because the message here has its own
    // wording.
    if (!IstMaterial(Panel->MatNr())) {
        MeldeFehler({"Sie haben kein Material ausgewählt !"});
        return;
    }
    KreisWerte = Eingabe();
    hide();
    Werkzeug = Werkzeuge::Kreis;
    // Makes the chosen material the shared choice, which the dialog for single points then offers
    // as well.
    MaterialWahl = Panel->MatNr();
    if (MausHaken.Cursor) MausHaken.Cursor(Cursor::Kreis);
}

void TKreisNeu::WechselSprache()
{
    setWindowTitle(Q(SprachText("Querschnitt: Kreis erzeugen", "Cross-section: Create Circle")));
    Label1->setText(Q(SprachText("Mittelpunkt   ( y / z ) [m]", "Center  ( y / z ) [m]")));
    Label2->setText(Q(SprachText("Radius =", "Radius =")));
    Label3->setText(Q(SprachText("Durchm. =", "Diam. =")));
    Label4->setText(Q(SprachText("Anzahl Stützpunkte", "Number of points")));
    BtnFlaechenGleich->setText(Q(SprachText("Flächengleiches Polygon", "Polygon of equal area")));
    BtnRadiusGleich->setText(Q(SprachText("Einbeschriebenes Polygon", "Inscribed polygon")));
    WahlQue->setText(Q(SprachText("Querschnitt", "Cross-section")));
    WahlAus->setText(Q(SprachText("Aussparung", "Recess")));
    WahlBew->setText(Q(SprachText("Bewehrung", "Reinforcement")));
    btn_esc->setText(Q(SprachText("Abbrechen", "Cancel")));
    BtnKreis->setText(Q(SprachText("Kreis mit Maus", "Circle with mouse")));
    // The panel carries its own texts and is told to change the language too; the argument is the
    // caption that fits this dialog.
    Panel->WechselSprache(SprachText("Bearbeiten", "Edit"));
}

} // namespace sektra2
