/*
 * Builds a settings dialog with four tabs and moves its values between the widgets and an
 * AnsichtEingabe record. FormShow fills the widgets through Zeige from AnsichtZeigen(), and
 * Eingabe reads them back into a new record. OK hands that record to PruefeAnsicht and calls
 * UebernehmeAnsicht only when no message comes back, while Cancel just hides the window. The six
 * colours have no widget that could return them, so farben_ holds them and SetzeFarbe keeps it in
 * step with the painted panels. The constructor must create every widget before WechselSprache
 * runs, since that writes to nearly all of them.
 */
#include "sektra2/editor/gui/TAnsicht.h"

#include "platform/core/Dialoge.h"
#include "platform/qt/QtFarbe.h"
#include "platform/qt/Steuerelemente.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace sektra2 {

namespace {

// The range makes setValue pull a value outside it to the nearest bound: with 5 to 50, a 60
// becomes 50. The step only governs the arrows and the wheel; a typed value may be any whole
// number within the range.
QSpinBox* Spin(QWidget* eltern, const char* name, int von, int bis, int schritt = 1)
{
    auto* s = new QSpinBox(eltern);
    s->setObjectName(name);
    s->setRange(von, bis);
    s->setSingleStep(schritt);
    return s;
}

// Clicks on a colour panel or on the explanation text go to the dialog.
class Klickfilter : public QObject {
public:
    // The filter belongs to its Qt parent. One filter can watch several widgets, as the callback
    // receives the watched object and can tell them apart.
    Klickfilter(QObject* eltern, std::function<void(QObject*)> klick) : QObject(eltern), klick_(std::move(klick)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only the event type is tested, so each mouse button counts as a click. The event then
        // goes to the base class, which does not consume it, and the widget still receives it.
        if (e->type() == QEvent::MouseButtonRelease) klick_(o);
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(QObject*)> klick_;
};

} // namespace

// QColorDialog returns an invalid colour on cancel. Then f keeps its value and the caller sees
// false.
std::function<bool(QColor&)> AnsichtFarbwahl = [](QColor& f) {
    const QColor neu = QColorDialog::getColor(f);
    if (!neu.isValid()) return false;
    f = neu;
    return true;
};

// The order is widgets, then connections, then texts. The widgets are held by their Qt parents and
// the members are plain pointers to them.
TAnsicht::TAnsicht(QWidget* eltern) : TEingabeDialog("Ansicht", eltern)
{
    Seiten = platform::NeuBenannt<QTabWidget>("PageControl1", this);
    raster_->addWidget(Seiten, 0, 0, 1, 3);
    // "Darstellung"
    auto* s1 = new QWidget;
    auto* g1 = new QGridLayout(s1);
    BoxBeschriftung = platform::NeuBenannt<QGroupBox>("BoxBeschriftung", s1);
    auto* gb = new QGridLayout(BoxBeschriftung);
    CheckKKreuz = platform::NeuBenannt<QCheckBox>("CheckKKreuz", BoxBeschriftung);
    CheckSP = platform::NeuBenannt<QCheckBox>("CheckSP", BoxBeschriftung);
    CheckKnoten = platform::NeuBenannt<QCheckBox>("CheckKnoten", BoxBeschriftung);
    CheckQueGr = platform::NeuBenannt<QCheckBox>("CheckQueGr", BoxBeschriftung);
    CheckPkt = platform::NeuBenannt<QCheckBox>("CheckPkt", BoxBeschriftung);
    CheckMat = platform::NeuBenannt<QCheckBox>("CheckMat", BoxBeschriftung);
    CheckBemassung = platform::NeuBenannt<QCheckBox>("CheckBemassung", BoxBeschriftung);
    // The user cannot change this box, but Zeige and Eingabe still carry its value, so the setting
    // passes through the dialog unchanged.
    CheckBemassung->setEnabled(false);
    int z = 0;
    // The order in this list is the order on the screen, as z counts up the rows from 0.
    for (QCheckBox* c : {CheckKKreuz, CheckSP, CheckKnoten, CheckQueGr, CheckPkt, CheckMat, CheckBemassung}) gb->addWidget(c, z++, 0);
    // Two rows high, so that the loads box (row 0) and the grid box (row 1) stand beside it in
    // column 1.
    g1->addWidget(BoxBeschriftung, 0, 0, 2, 1);
    BoxBelastung = platform::NeuBenannt<QGroupBox>("BoxBelastung", s1);
    auto* gl = new QGridLayout(BoxBelastung);
    CheckLast = platform::NeuBenannt<QCheckBox>("CheckLast", BoxBelastung);
    Label2 = platform::NeuBenannt<QLabel>("Label2", BoxBelastung);
    UpDownLast = Spin(BoxBelastung, "UpDownLast", 1, 10);
    Label3 = platform::NeuBenannt<QLabel>("Label3", BoxBelastung);
    // From 10 the arrows go to 12, 14 and so on up to 200, yet a typed 15 is accepted.
    UpDownLastGr = Spin(BoxBelastung, "UpDownLastGr", 10, 200, 2);
    gl->addWidget(CheckLast, 0, 0, 1, 2);
    gl->addWidget(UpDownLast, 1, 0);
    gl->addWidget(Label2, 1, 1);
    gl->addWidget(UpDownLastGr, 2, 0);
    gl->addWidget(Label3, 2, 1);
    g1->addWidget(BoxBelastung, 0, 1);
    BoxRaster = platform::NeuBenannt<QGroupBox>("BoxRaster", s1);
    auto* gr = new QGridLayout(BoxRaster);
    CheckRasterEin = platform::NeuBenannt<QCheckBox>("CheckRasterEin", BoxRaster);
    CheckRaster = platform::NeuBenannt<QCheckBox>("CheckRaster", BoxRaster);
    RasterStepTxt = platform::NeuBenannt<QLineEdit>("RasterStepTxt", BoxRaster);
    Label5 = platform::NeuBenannt<QLabel>("Label5", BoxRaster);
    RasterText = platform::NeuBenannt<QLineEdit>("RasterText", BoxRaster);
    Label1 = platform::NeuBenannt<QLabel>("Label1", BoxRaster);
    gr->addWidget(CheckRasterEin, 0, 0, 1, 2);
    gr->addWidget(CheckRaster, 1, 0, 1, 2);
    gr->addWidget(RasterStepTxt, 2, 0);
    gr->addWidget(Label5, 2, 1);
    gr->addWidget(RasterText, 3, 0);
    gr->addWidget(Label1, 3, 1);
    g1->addWidget(BoxRaster, 1, 1);
    // The page was created without a parent and passes to the tab widget here. Its title stays
    // empty until WechselSprache sets it by index, so the order of the addTab calls must match the
    // indices 0 to 3 used there.
    Seiten->addTab(s1, {});
    // "Bearbeiten"
    auto* s2 = new QWidget;
    auto* g2 = new QGridLayout(s2);
    GroupBox2 = platform::NeuBenannt<QGroupBox>("GroupBox2", s2);
    auto* gd = new QGridLayout(GroupBox2);
    CheckDel1 = platform::NeuBenannt<QCheckBox>("CheckDel1", GroupBox2);
    CheckDel2 = platform::NeuBenannt<QCheckBox>("CheckDel2", GroupBox2);
    Label7 = platform::NeuBenannt<QLabel>("Label7", GroupBox2);
    gd->addWidget(CheckDel1, 0, 0);
    gd->addWidget(CheckDel2, 1, 0);
    gd->addWidget(Label7, 2, 0);
    g2->addWidget(GroupBox2, 0, 0);
    GroupBox3 = platform::NeuBenannt<QGroupBox>("GroupBox3", s2);
    auto* gh = new QGridLayout(GroupBox3);
    // These labels get no object name and no text here; WechselSprache fills them by index.
    for (int i = 0; i < 3; ++i) {
        Hinweise[i] = new QLabel(GroupBox3);
        gh->addWidget(Hinweise[i], i, 0);
    }
    g2->addWidget(GroupBox3, 1, 0);
    GroupBox5 = platform::NeuBenannt<QGroupBox>("GroupBox5", s2);
    auto* gf = new QGridLayout(GroupBox5);
    FangUpDown = Spin(GroupBox5, "FangUpDown", 5, 50);
    Label14 = platform::NeuBenannt<QLabel>("Label14", GroupBox5);
    Label15 = platform::NeuBenannt<QLabel>("Label15", GroupBox5);
    gf->addWidget(FangUpDown, 0, 0);
    gf->addWidget(Label14, 0, 1);
    gf->addWidget(Label15, 1, 0, 1, 2);
    g2->addWidget(GroupBox5, 2, 0);
    Seiten->addTab(s2, {});
    // "Bild Materialgesetz"
    auto* s3 = new QWidget;
    auto* g3 = new QGridLayout(s3);
    BoxMaterialFarbe = platform::NeuBenannt<QGroupBox>("BoxMaterialFarbe", s3);
    auto* gm = new QGridLayout(BoxMaterialFarbe);
    // One filter serves the six colour panels and Label16. The lambda reads the members only at
    // the click, so it may be set up before those widgets exist.
    auto* filter = new Klickfilter(this, [this](QObject* o) {
        for (int k = 1; k <= 6; ++k)
            if (o == Panel[k]) PanelClick(k);
        // A check box cannot wrap its caption, so the long explanation is a label of its own
        // beside it; a click on the label toggles the box as a click on a caption would.
        if (o == Label16) CheckBetonNetto->toggle();
    });
    // Counting from 1 keeps the index equal to the number in the object name: k = 3 gives Panel3
    // and Breite3 in grid row 2. Slot 0 of the arrays stays null and must not be used.
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        PanelText[k] = new QLabel(Q(n + "."), BoxMaterialFarbe);
        Panel[k] = platform::NeuBenannt<QFrame>(("Panel" + n).c_str(), BoxMaterialFarbe);
        Panel[k]->setMinimumSize(40, 18);
        // Without this the frame would not paint its Window colour, and the colour set by
        // SetzeFarbe would not show.
        Panel[k]->setAutoFillBackground(true);
        // The raised frame makes the panel look like a button; MarkiereLinienfarbe later changes
        // only the shadow.
        Panel[k]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        Panel[k]->setLineWidth(2);
        Panel[k]->installEventFilter(filter);
        Breite[k] = Spin(BoxMaterialFarbe, ("Breite" + n).c_str(), 1, 15);
        gm->addWidget(PanelText[k], k - 1, 0);
        gm->addWidget(Panel[k], k - 1, 1);
        gm->addWidget(Breite[k], k - 1, 2);
    }
    g3->addWidget(BoxMaterialFarbe, 0, 0);
    GroupBox4 = platform::NeuBenannt<QGroupBox>("GroupBox4", s3);
    auto* ga = new QGridLayout(GroupBox4);
    Label12 = platform::NeuBenannt<QLabel>("Label12", GroupBox4);
    BreiteTxt = platform::NeuBenannt<QLineEdit>("BreiteTxt", GroupBox4);
    HoeheTxt = platform::NeuBenannt<QLineEdit>("HoeheTxt", GroupBox4);
    Label11 = platform::NeuBenannt<QLabel>("Label11", GroupBox4);
    SchriftGroesseUpDown = Spin(GroupBox4, "SchriftGroesseUpDown", 4, 100);
    ga->addWidget(Label12, 0, 0, 1, 2);
    ga->addWidget(BreiteTxt, 1, 0);
    ga->addWidget(HoeheTxt, 1, 1);
    ga->addWidget(Label11, 2, 0);
    ga->addWidget(SchriftGroesseUpDown, 2, 1);
    g3->addWidget(GroupBox4, 0, 1);
    Seiten->addTab(s3, {});
    // "Ergebnisse"
    auto* s4 = new QWidget;
    auto* g4 = new QGridLayout(s4);
    GroupBox1 = platform::NeuBenannt<QGroupBox>("GroupBox1", s4);
    auto* ge = new QGridLayout(GroupBox1);
    Label6 = platform::NeuBenannt<QLabel>("Label6", GroupBox1);
    DNLtxt = platform::NeuBenannt<QLineEdit>("DNLtxt", GroupBox1);
    Label4 = platform::NeuBenannt<QLabel>("Label4", GroupBox1);
    CheckSpannungen = platform::NeuBenannt<QCheckBox>("CheckSpannungen", GroupBox1);
    CheckIterVerlauf = platform::NeuBenannt<QCheckBox>("CheckIterVerlauf", GroupBox1);
    CheckNumErg = platform::NeuBenannt<QCheckBox>("CheckNumErg", GroupBox1);
    ge->addWidget(Label6, 0, 0);
    ge->addWidget(DNLtxt, 0, 1);
    ge->addWidget(Label4, 0, 2);
    ge->addWidget(CheckSpannungen, 1, 0, 1, 3);
    ge->addWidget(CheckIterVerlauf, 2, 0, 1, 3);
    ge->addWidget(CheckNumErg, 3, 0, 1, 3);
    g4->addWidget(GroupBox1, 0, 0);
    GroupBox6 = platform::NeuBenannt<QGroupBox>("GroupBox6", s4);
    auto* go = new QGridLayout(GroupBox6);
    // Radio buttons with the same parent exclude each other. That is why Zeige checks only one of
    // the two and Eingabe reads only OpenGLAn.
    OpenGLAus = platform::NeuBenannt<QRadioButton>("OpenGLAus", GroupBox6);
    OpenGLAn = platform::NeuBenannt<QRadioButton>("OpenGLAn", GroupBox6);
    go->addWidget(OpenGLAus, 0, 0);
    go->addWidget(OpenGLAn, 1, 0);
    g4->addWidget(GroupBox6, 1, 0);
    GroupBox7 = platform::NeuBenannt<QGroupBox>("GroupBox7", s4);
    auto* gn = new QGridLayout(GroupBox7);
    CheckBetonNetto = platform::NeuBenannt<QCheckBox>("CheckBetonNetto", GroupBox7);
    Label16 = platform::NeuBenannt<QLabel>("Label16", GroupBox7);
    Label16->setWordWrap(true);
    Label16->installEventFilter(filter);
    gn->addWidget(CheckBetonNetto, 0, 0, Qt::AlignTop);
    gn->addWidget(Label16, 0, 1);
    g4->addWidget(GroupBox7, 2, 0);
    Seiten->addTab(s4, {});
    // Buttons.
    BtnOK = Knopf("BtnOK", 1, 0);
    BtnOK->setText("OK");
    // Makes the Enter key in the dialog trigger OK.
    BtnOK->setDefault(true);
    BtnEsc = Knopf("BtnEsc", 1, 1);
    Button1 = Knopf("Button1", 1, 2);
    connect(BtnOK, &QPushButton::clicked, this, &TAnsicht::BtnOKClick);
    // Nothing is applied here. The edited values stay in the widgets until the next Zeige
    // overwrites them.
    connect(BtnEsc, &QPushButton::clicked, this, [this] { hide(); });
    connect(Button1, &QPushButton::clicked, this, &TAnsicht::Button1Click);
    // The toggled signal also comes from setChecked, but only when the state really changes; Zeige
    // therefore calls the slot itself as well.
    connect(CheckRasterEin, &QCheckBox::toggled, this, &TAnsicht::CheckRasterEinClick);
    // The design's German texts until the first language switch.
    const bool englisch = SpracheEnglisch;
    // The language is a global, so it is switched to German for this one call and put back right
    // after. The virtual call runs this class's own version, as the constructor is still at work.
    SpracheEnglisch = false;
    WechselSprache();
    SpracheEnglisch = englisch;
    // These three replace captions that WechselSprache has just set. The next call of it writes
    // its own wording over them.
    OpenGLAus->setText("Oberfläche schattiert");
    OpenGLAn->setText("nur Gitternetzlinien");
    CheckNumErg->setText("automatisch detaillierte numerische Ergebnisse anzeigen");
}

// Sets captions only and leaves values and check marks alone, so a switch of language loses no
// input. A new caption needs its line here, or it keeps the text of the previous language.
void TAnsicht::WechselSprache()
{
    auto t = [](const char* de, const char* en) { return Q(SprachText(de, en)); };
    setWindowTitle(t("Einstellungen", "Settings"));
    Seiten->setTabText(0, t("Darstellung", "Graphic Display"));
    Seiten->setTabText(1, t("Bearbeiten", "Edit"));
    Seiten->setTabText(2, t("Bild Materialgesetz", "Graphic Material"));
    Seiten->setTabText(3, t("Ergebnisse", "Results"));
    BoxBeschriftung->setTitle(t(" Beschriftung ", " Markings "));
    BoxBelastung->setTitle(t(" Belastung ", " Loads "));
    CheckKKreuz->setText(t("Koordinatenkreuz", "Axis of Coordinate System"));
    CheckSP->setText(t("Schwerpunkt Beton", "Centroid of concrete"));
    CheckKnoten->setText(t("Knotennumerierung", "Node-numbers"));
    CheckQueGr->setText(t("Bewehrungsgruppen", "Groups of reinforcement"));
    CheckPkt->setText(t("Punkte als Kreuz zeigen", "Show nodes as cross"));
    CheckMat->setText(t("Ausg. benutzter Baustoffe", "Show used materials"));
    CheckBemassung->setText(t("Randbemaßung", "Scaling at border"));
    Label2->setText(t("aktueller Lastfall", "Current loadcase"));
    Label3->setText(t("Größe Kraft in Pixel", "Size of force in Pixel"));
    CheckLast->setText(t("Lastfall anzeigen", "Show loadcase"));
    Label1->setText(t("mindestens in Pixeln", "Minimum in pixel"));
    Label5->setText(t("Rastergröße in [cm]", "Grid size in [cm]"));
    CheckRaster->setText(t("Raster sichtbar", "Grid visible"));
    CheckRasterEin->setText(t("Raster benutzen (ein)", "Use grid (on)"));
    GroupBox2->setTitle(t(" Löschen ", " Delete Elements "));
    CheckDel1->setText(t("Löschen bestätigen?", "Confirm deletion?"));
    // One sentence runs over two widgets: the check box holds its first half and Label7 the
    // second. Both halves must be changed together, in each language.
    CheckDel2->setText(t("Beim Löschen eines Polygons die", "Delete related nodes, if"));
    Label7->setText(t("zugehörigen Punkte auch löschen", "a polygon is deleted"));
    GroupBox3->setTitle(t(" Hinweise ", " Shortcuts "));
    // Each hint is a single label, so the gap between key and explanation consists of blanks
    // within the text and differs by language.
    Hinweise[0]->setText(t("Strg                - mehrere Punkte/Polygone gleichzeitig markieren",
                           "Strg              - select several nodes/polygons simultaneously"));
    Hinweise[1]->setText(t("Entf                - markierte Punkte/Polygone löschen",
                           "Del               - delete selected elements (nodes/polygons)"));
    Hinweise[2]->setText(t("Alt + Eingabe - markierte Punkte/Polygone bearbeiten",
                           "Alt + Enter    - properties of selected elements"));
    GroupBox5->setTitle(t(" Fangradius beim Selektieren von Punkten / Polygonen ",
                          " Snap distance for selecting nodes and polygons "));
    Label14->setText(t("Fangradius in Pixel", "Snap distance in pixel"));
    // The numbers repeat the range given to FangUpDown in the constructor; change both together.
    Label15->setText(t("(min. 5, max. 50 Pixel)", "min. 5, max. 50 pixel"));
    BoxMaterialFarbe->setTitle(t(" Materialfarbe und Linienbreite ", " Color and line-width "));
    GroupBox4->setTitle(t(" Auflösung / Größe ", " Resolution / Image size "));
    Label11->setText(t("Schriftgröße", "Font size"));
    // One label stands over two input fields; the blanks push the second word towards the
    // right-hand field.
    Label12->setText(t("Breite                  Höhe", "Width                  Height"));
    GroupBox1->setTitle(t(" Ergebnis Dehnungszustand ", " Graphic results for strain-distribution "));
    Label6->setText(t("Dehnungslinien alle", "Lines for strain every"));
    Label4->setText("mm/m");
    CheckSpannungen->setText(t("Spannungen in der Grafik ausgeben", "Show stresses in the graphic"));
    CheckIterVerlauf->setText(t("Verlauf der Iteration anzeigen", "Show progress of iteration"));
    CheckNumErg->setText(t("automatisch Numerische Ergebnisse anzeigen", "Display numerical results automatically"));
    GroupBox6->setTitle(t(" Interaktionsdiagramm N/My/Mz ", " Graphic for N/My/Mz-diagram "));
    OpenGLAus->setText(t("Oberfläche schattiert, ohne OpenGL", "Surface shaded, without OpenGL"));
    OpenGLAn->setText(t("nur Gitternetzlinien, mit OpenGL (schnell)", "Grid only, with OpenGL"));
    GroupBox7->setTitle(t(" Brutto / Nettofläche des Betons ", " Gross / Net cross-section of concrete "));
    // The adjacent literals join into one text. The only comma between them separates the German
    // text from the English one, so a further comma would change the arguments.
    Label16->setText(t("Bei Querschnittsberechnungen wird die Betonfläche, die hinter der Bewehrung liegt, abgezogen "
                       "(wichtig bei hoch bewehrten Querschnitten mit höher-festem Beton, vernach- lässigbar klein bei "
                       "normal bewehrten Querschnitten)",
                       "The concrete area behind a reinforcement bar is subtracted, which is important for high "
                       "reinforced section and negligible for small reinforced sections."));
    BtnEsc->setText(t("Abbrechen", "Cancel"));
    Button1->setText(t("Standardeinstellungen", "Load default settings"));
}

// Stores the colour and paints the panel in one step, so that what is shown is what Eingabe
// returns. The number must be 1 to 6, as there is no panel in slot 0.
void TAnsicht::SetzeFarbe(int nr, platform::Farbe f)
{
    farben_[static_cast<std::size_t>(nr)] = f;
    // Works on a copy of the panel's palette and changes one role, so the other colours of the
    // frame remain.
    QPalette p = Panel[nr]->palette();
    p.setColor(QPalette::Window, platform::ZuQColor(f));
    Panel[nr]->setPalette(p);
}

// The counterpart of Eingabe: a new setting needs a line in both, or it is lost between opening
// the dialog and OK. Numbers outside a spin box's range are shown as its nearest bound, and OK
// would then return that bound.
void TAnsicht::Zeige(const AnsichtEingabe& e)
{
    CheckKKreuz->setChecked(e.KKreuz);
    CheckSP->setChecked(e.SP);
    CheckKnoten->setChecked(e.Knoten);
    CheckQueGr->setChecked(e.QueGr);
    CheckPkt->setChecked(e.Pkt);
    CheckMat->setChecked(e.Mat);
    CheckBemassung->setChecked(e.Bemassung);
    CheckLast->setChecked(e.Last);
    UpDownLast->setValue(e.AktLF);
    UpDownLastGr->setValue(e.LastGr);
    CheckRasterEin->setChecked(e.RasterEin);
    CheckRaster->setChecked(e.Raster);
    RasterStepTxt->setText(Q(e.RasterStep));
    RasterText->setText(Q(e.RasterPixel));
    CheckDel1->setChecked(e.Del1);
    CheckDel2->setChecked(e.Del2);
    FangUpDown->setValue(e.Fang);
    for (int k = 1; k <= 6; ++k) {
        // Goes through SetzeFarbe rather than filling farben_ directly, as the panels must be
        // repainted too.
        SetzeFarbe(k, e.Farben[static_cast<std::size_t>(k)]);
        Breite[k]->setValue(e.Breiten[static_cast<std::size_t>(k)]);
    }
    BreiteTxt->setText(Q(e.BildBreite));
    HoeheTxt->setText(Q(e.BildHoehe));
    SchriftGroesseUpDown->setValue(e.Schrift);
    DNLtxt->setText(Q(e.DNL));
    CheckSpannungen->setChecked(e.Spannungen);
    CheckIterVerlauf->setChecked(e.IterVerlauf);
    CheckNumErg->setChecked(e.NumErg);
    (e.OpenGLAn ? OpenGLAn : OpenGLAus)->setChecked(true);
    CheckBetonNetto->setChecked(e.BetonNetto);
    // Needed because an unchanged check box sends no signal: if the box is already off and
    // RasterEin is false, the grid fields would otherwise stay enabled.
    CheckRasterEinClick();
}

// Only reads the widgets and changes no setting, so it can be called at any time after
// construction.
AnsichtEingabe TAnsicht::Eingabe() const
{
    AnsichtEingabe e;
    e.KKreuz = CheckKKreuz->isChecked();
    e.SP = CheckSP->isChecked();
    e.Knoten = CheckKnoten->isChecked();
    e.QueGr = CheckQueGr->isChecked();
    e.Pkt = CheckPkt->isChecked();
    e.Mat = CheckMat->isChecked();
    e.Bemassung = CheckBemassung->isChecked();
    e.Last = CheckLast->isChecked();
    e.AktLF = UpDownLast->value();
    e.LastGr = UpDownLastGr->value();
    e.RasterEin = CheckRasterEin->isChecked();
    e.Raster = CheckRaster->isChecked();
    // The text fields go out as typed, without conversion to a number here, so PruefeAnsicht gets
    // the user's own input to judge.
    e.RasterStep = S(RasterStepTxt->text());
    e.RasterPixel = S(RasterText->text());
    e.Del1 = CheckDel1->isChecked();
    e.Del2 = CheckDel2->isChecked();
    e.Fang = FangUpDown->value();
    e.Farben = farben_;
    // Starts at 1 like the widgets; Breiten[0] keeps the value a new AnsichtEingabe has.
    for (int k = 1; k <= 6; ++k) e.Breiten[static_cast<std::size_t>(k)] = Breite[k]->value();
    e.BildBreite = S(BreiteTxt->text());
    e.BildHoehe = S(HoeheTxt->text());
    e.Schrift = SchriftGroesseUpDown->value();
    e.DNL = S(DNLtxt->text());
    e.Spannungen = CheckSpannungen->isChecked();
    e.IterVerlauf = CheckIterVerlauf->isChecked();
    e.NumErg = CheckNumErg->isChecked();
    e.OpenGLAn = OpenGLAn->isChecked();
    e.BetonNetto = CheckBetonNetto->isChecked();
    return e;
}

// Replaces whatever stands in the widgets, including edits not confirmed with OK, by the current
// settings.
void TAnsicht::FormShow() { Zeige(AnsichtZeigen()); }

// Checks first and applies second. On a message the method returns with the dialog still open and
// the input untouched, so the user can correct it.
void TAnsicht::BtnOKClick()
{
    const AnsichtEingabe e = Eingabe();
    const std::vector<std::string> fehler = PruefeAnsicht(e);
    if (!fehler.empty()) {
        std::string text;
        // Puts the line break before each message except the first: two messages A and B become A,
        // break, B, with no break at the end.
        for (const std::string& f : fehler) text += (text.empty() ? "" : "\n") + f;
        platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
    hide();
    // Works on the record read before the check, so exactly the values that were checked are
    // applied.
    UebernehmeAnsicht(e);
    // The applied record includes the current load case, so the graphic input updates its load
    // cases afterwards. The pointer may be null, and then there is nothing to update.
    if (TGraphEingabe* g = GraphEingabe()) g->SetzeLastfaelle();
}

// The order matters: FormShow reads the settings back, so called first it would show the old
// values. Cancel afterwards only hides the window and does not undo this step.
void TAnsicht::Button1Click()
{
    StandardEinstellungen();
    FormShow();
}

// Disabled fields keep their contents, so Eingabe still returns the grid values while the grid is
// off and they reappear when it is switched on again.
void TAnsicht::CheckRasterEinClick()
{
    const bool an = CheckRasterEin->isChecked();
    // The element type is spelled out because the widgets have different classes and no common
    // type could be deduced from the list.
    for (QWidget* w : std::initializer_list<QWidget*>{CheckRaster, RasterStepTxt, Label5, RasterText, Label1}) w->setEnabled(an);
}

// Leaves at most one panel sunken. A number outside 1 to 6, such as 0, raises them all and so
// removes the mark.
void TAnsicht::MarkiereLinienfarbe(int nr)
{
    for (int k = 1; k <= 6; ++k) Panel[k]->setFrameShadow(k == nr ? QFrame::Sunken : QFrame::Raised);
}

// Marks the panel before the colour choice opens, so the user sees which line is meant. The chosen
// colour reaches the settings only with OK.
void TAnsicht::PanelClick(int nr)
{
    MarkiereLinienfarbe(nr);
    // The choice starts from the colour now shown, and f carries the result back.
    QColor f = platform::ZuQColor(farben_[static_cast<std::size_t>(nr)]);
    // Calling an empty std::function would throw, hence the first test. On cancel farben_ and the
    // panel stay as they are.
    if (AnsichtFarbwahl && AnsichtFarbwahl(f)) SetzeFarbe(nr, platform::VonQColor(f));
}

} // namespace sektra2
