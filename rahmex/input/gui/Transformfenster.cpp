#include "rahmex/input/gui/Transformfenster.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "rahmex/input/Transformdialoge.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Messen.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex {

namespace {

std::unique_ptr<TSpiegeln> spiegeln;
std::unique_ptr<TRotieren> rotieren;
std::unique_ptr<TSchieben> schieben;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }
QString T(const char* de, const char* en) { return Q(SprachText(de, en)); }

QLineEdit* Feld(QWidget* eltern, const char* name, int laenge)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setMaxLength(laenge);
    return e;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// At the main window's top-left corner (kept inside the screen).
void Platziere(QWidget& w)
{
    const QWidget* h = GraphEingabe;
    const QPoint p = h ? platform::Rahmen(*h).topLeft() : QPoint(0, 0);
    platform::PlatziereFenster(w, QPoint(std::max(p.x(), 0), std::max(p.y(), 0)));
}

// The select button pressed and the default cursor after a tool or dialog ended.
void Waehlen()
{
    if (GraphEingabe) GraphEingabe->WaehlenKnopf();
}

void Cursor(int nummer)
{
    if (GraphEingabe) GraphEingabe->SetzePaintCursor(nummer);
}

QHBoxLayout* Knopfzeile(QPushButton* a, QPushButton* b, QPushButton* c)
{
    auto* z = new QHBoxLayout;
    z->addWidget(a);
    z->addWidget(b);
    z->addStretch(1);
    z->addWidget(c);
    return z;
}

// The copy count for the mouse tool; a count that is not a whole number is reported.
int MausKopien(const std::string& feld, bool kopieren)
{
    try {
        return KopienAusFeld(feld, kopieren);
    } catch (const KonvertierungsFehler& e) {
        platform::MessageDlg(e.what(), platform::MsgTyp::Fehler, platform::Knopf::OK);
        return 1;
    }
}

// The up-down control at the field's whole value, without writing the field.
void Stelle(QSpinBox* s, const std::string& feld)
{
    const QSignalBlocker sperre(s);
    const double w = TextZuZahl(feld);
    s->setValue(std::isfinite(w) ? static_cast<int>(std::clamp(w, double(s->minimum()), double(s->maximum()))) : 0);
}

} // namespace

// --- Mirror -----------------------------------------------------------------------------------

TSpiegeln::TSpiegeln(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Spiegeln");
    setModal(true);
    PktX = Feld(this, "PktX", 10);
    PktY = Feld(this, "PktY", 10);
    Winkel = Feld(this, "Winkel", 20);
    WinkelStrg = new QSpinBox(this);
    WinkelStrg->setObjectName("WinkelStrg");
    WinkelStrg->setRange(0, 90);
    Y_Achse = new QRadioButton(this);
    Y_Achse->setObjectName("Y_Achse");
    Z_Achse = new QRadioButton(this);
    Z_Achse->setObjectName("Z_Achse");
    AchseFrei = new QRadioButton(this);
    AchseFrei->setObjectName("AchseFrei");
    CheckKopieren = new QCheckBox(this);
    CheckKopieren->setObjectName("CheckKopieren");
    CheckRotiereFedern = new QCheckBox(this);
    CheckRotiereFedern->setObjectName("CheckRotiereFedern");
    BtnOK = Knopf(this, "BtnOK", "OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf(this, "BtnEsc", "Abbrechen");
    BtnSpiegeln = Knopf(this, "BtnSpiegeln", "Spiegeln mit der Maus");
    punkt_ = new QLabel(this);
    achse_ = new QLabel(this);

    auto* g = new QGridLayout;
    g->addWidget(punkt_, 0, 0, 1, 4);
    g->addWidget(new QLabel("x =", this), 1, 0);
    g->addWidget(PktX, 1, 1);
    g->addWidget(new QLabel("y =", this), 1, 2);
    g->addWidget(PktY, 1, 3);
    g->addWidget(achse_, 2, 0, 1, 4);
    g->addWidget(Y_Achse, 3, 0, 1, 2);
    g->addWidget(Z_Achse, 4, 0, 1, 2);
    g->addWidget(AchseFrei, 5, 0, 1, 2);
    g->addWidget(Winkel, 5, 2);
    g->addWidget(WinkelStrg, 5, 3);
    g->addWidget(CheckKopieren, 6, 0, 1, 4);
    g->addWidget(CheckRotiereFedern, 7, 0, 1, 4);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(Knopfzeile(BtnOK, BtnEsc, BtnSpiegeln));

    connect(Y_Achse, &QRadioButton::clicked, this, &TSpiegeln::Achse);
    connect(Z_Achse, &QRadioButton::clicked, this, &TSpiegeln::Achse);
    connect(AchseFrei, &QRadioButton::clicked, this, &TSpiegeln::Achse);
    connect(WinkelStrg, &QSpinBox::valueChanged, this, [this](int w) { Winkel->setText(QString::number(w)); });
    connect(BtnOK, &QPushButton::clicked, this, &TSpiegeln::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &TSpiegeln::BtnEscClick);
    connect(BtnSpiegeln, &QPushButton::clicked, this, &TSpiegeln::BtnSpiegelnClick);
    WechselSprache();
}

void TSpiegeln::WechselSprache()
{
    setWindowTitle(T("Spiegeln", "Mirror"));
    punkt_->setText(T("Spiegeln an Punkt ( x / y )", "Mirrow at point (x / y)"));
    achse_->setText(T("Spiegeln an der ", "Mirror at"));
    Y_Achse->setText(T("x - Achse", "x - Axis"));
    Z_Achse->setText(T("y - Achse", "y - Axis"));
    AchseFrei->setText(T("Winkel in [ ° ]", "Angle in [ ° ]"));
    CheckKopieren->setText(T("Kopieren", "Copy"));
    CheckRotiereFedern->setText(T("Ausrichtung der elast. Bettung und der Federn mit verändern",
                                  "Automatically change of direction of elastic bedding"));
    BtnEsc->setText(T("Abbrechen", "Cancel"));
    BtnSpiegeln->setText(T("Spiegeln mit der Maus", "Mirror with mouse"));
}

void TSpiegeln::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    const TSpiegelnEingabe& z = SpiegelnEingabe;
    PktX->setText(Q(z.PktX));
    PktY->setText(Q(z.PktY));
    Winkel->setText(Q(z.Winkel));
    (z.Achse == Spiegelachse::X ? Y_Achse : z.Achse == Spiegelachse::Y ? Z_Achse : AchseFrei)->setChecked(true);
    const bool frei = z.Achse == Spiegelachse::Frei;
    Winkel->setEnabled(frei);
    WinkelStrg->setEnabled(frei);
    CheckKopieren->setChecked(z.Kopieren);
    CheckRotiereFedern->setChecked(z.RotiereFedern);
    Stelle(WinkelStrg, z.Winkel);
    Platziere(*this);
    PktX->setFocus();
}

void TSpiegeln::Achse()
{
    const bool frei = AchseFrei->isChecked();
    if (Y_Achse->isChecked()) Winkel->setText("0");
    if (Z_Achse->isChecked()) Winkel->setText("90");
    Winkel->setEnabled(frei);
    WinkelStrg->setEnabled(frei);
}

void TSpiegeln::Lies()
{
    TSpiegelnEingabe& z = SpiegelnEingabe;
    z.PktX = S(PktX);
    z.PktY = S(PktY);
    z.Winkel = S(Winkel);
    z.Achse = Y_Achse->isChecked() ? Spiegelachse::X : Z_Achse->isChecked() ? Spiegelachse::Y : Spiegelachse::Frei;
    z.Kopieren = CheckKopieren->isChecked();
    z.RotiereFedern = CheckRotiereFedern->isChecked();
}

void TSpiegeln::BtnOKClick()
{
    Lies();
    SpiegelnOK();
    accept();
    Waehlen();
}

void TSpiegeln::BtnEscClick()
{
    Lies();
    reject();
    SpiegelnEingabe.Kopieren = false;
    Bearbeitungsmodus = Modus::Auswahl;
    Waehlen();
}

void TSpiegeln::BtnSpiegelnClick()
{
    Lies();
    Bearbeitungsmodus = Modus::Spiegeln;
    Cursor(22);
    accept();
}

// --- Rotate -----------------------------------------------------------------------------------

TRotieren::TRotieren(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Rotieren");
    setModal(true);
    PktX = Feld(this, "PktX", 20);
    PktY = Feld(this, "PktY", 20);
    Winkel = Feld(this, "Winkel", 20);
    AnzKopien = Feld(this, "AnzKopien", 10);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(0, 359);
    Label5 = new QLabel(this);
    CheckKopieren = new QCheckBox(this);
    CheckKopieren->setObjectName("CheckKopieren");
    CheckRotiereFedern = new QCheckBox(this);
    CheckRotiereFedern->setObjectName("CheckRotiereFedern");
    BtnOK = Knopf(this, "BtnOK", "OK");
    BtnOK->setDefault(true);
    BtnEsc = Knopf(this, "BtnEsc", "Abbrechen");
    BtnRotieren = Knopf(this, "BtnRotieren", "Rotieren mit Maus");
    mitte_ = new QLabel(this);
    winkel_ = new QLabel(this);

    auto* g = new QGridLayout;
    g->addWidget(mitte_, 0, 0, 1, 4);
    g->addWidget(new QLabel("x =", this), 1, 0);
    g->addWidget(PktX, 1, 1);
    g->addWidget(new QLabel("y =", this), 1, 2);
    g->addWidget(PktY, 1, 3);
    g->addWidget(winkel_, 2, 0, 1, 2);
    g->addWidget(Winkel, 2, 2);
    g->addWidget(UpDown1, 2, 3);
    g->addWidget(CheckKopieren, 3, 0, 1, 2);
    g->addWidget(Label5, 4, 0, 1, 2);
    g->addWidget(AnzKopien, 4, 2);
    g->addWidget(CheckRotiereFedern, 5, 0, 1, 4);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(Knopfzeile(BtnOK, BtnEsc, BtnRotieren));

    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int w) { Winkel->setText(QString::number(w)); });
    connect(CheckKopieren, &QCheckBox::clicked, this, &TRotieren::CheckKopierenClick);
    connect(CheckRotiereFedern, &QCheckBox::clicked, this, &TRotieren::CheckKopierenClick);
    connect(BtnOK, &QPushButton::clicked, this, &TRotieren::BtnOKClick);
    connect(BtnEsc, &QPushButton::clicked, this, &TRotieren::BtnEscClick);
    connect(BtnRotieren, &QPushButton::clicked, this, &TRotieren::BtnRotierenClick);
    WechselSprache();
}

void TRotieren::WechselSprache()
{
    setWindowTitle(T("Punkt(e) rotieren", "Rotate"));
    mitte_->setText(T("Mittelpunkt ( x / y ) der Rotation", "Centre ( x / y ) of rotation"));
    winkel_->setText(T("Drehwinkel in Grad", "Angle in [ ° ]"));
    Label5->setText(T("Anzahl der Kopien", "No. of copies"));
    CheckRotiereFedern->setText(T("Ausrichtung der elast. Bettung und der Federn mit verändern",
                                  "Change orientation of elastic bedding"));
    CheckKopieren->setText(T("Kopieren", "Copy"));
    BtnEsc->setText(T("Abbrechen", "Cancel"));
    BtnRotieren->setText(T("Rotieren mit Maus", "Rotate with mouse"));
}

void TRotieren::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    const TRotierenEingabe& z = RotierenEingabe;
    PktX->setText(Q(z.PktX));
    PktY->setText(Q(z.PktY));
    Winkel->setText(Q(z.Winkel));
    AnzKopien->setText(Q(z.AnzKopien));
    CheckKopieren->setChecked(z.Kopieren);
    CheckRotiereFedern->setChecked(z.RotiereFedern);
    Label5->setVisible(z.Kopieren);
    AnzKopien->setVisible(z.Kopieren);
    Stelle(UpDown1, z.Winkel);
    Platziere(*this);
    PktY->setFocus();
}

void TRotieren::CheckKopierenClick()
{
    const bool an = CheckKopieren->isChecked();
    Label5->setVisible(an);
    AnzKopien->setVisible(an);
    if (an) AnzKopien->setFocus();
}

void TRotieren::Lies()
{
    TRotierenEingabe& z = RotierenEingabe;
    z.PktX = S(PktX);
    z.PktY = S(PktY);
    z.Winkel = S(Winkel);
    z.AnzKopien = S(AnzKopien);
    z.Kopieren = CheckKopieren->isChecked();
    z.RotiereFedern = CheckRotiereFedern->isChecked();
}

void TRotieren::BtnOKClick()
{
    Lies();
    if (!RotierenOK()) return;
    accept();
    Waehlen();
}

void TRotieren::BtnEscClick()
{
    Lies();
    reject();
    RotierenEingabe.Kopieren = false;
    Bearbeitungsmodus = Modus::Auswahl;
    Waehlen();
}

void TRotieren::BtnRotierenClick()
{
    Lies();
    Bearbeitungsmodus = Modus::Rotieren;
    Cursor(25);
    accept();
    AnzahlKopien = MausKopien(RotierenEingabe.AnzKopien, RotierenEingabe.Kopieren);
}

// --- Move -------------------------------------------------------------------------------------

TSchieben::TSchieben(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Schieben");
    setModal(true);
    PageControlSchieben = new QTabWidget(this);
    PageControlSchieben->setObjectName("PageControlSchieben");
    EditDx = Feld(this, "EditDx", 16);
    EditDy = Feld(this, "EditDy", 16);
    VonX = Feld(this, "VonX", 16);
    VonY = Feld(this, "VonY", 16);
    NachX = Feld(this, "NachX", 16);
    NachY = Feld(this, "NachY", 16);
    EditLaenge = Feld(this, "EditLaenge", 16);
    EditAlpha = Feld(this, "EditAlpha", 16);
    AnzKopien = Feld(this, "AnzKopien", 10);
    BtnDel1 = Knopf(this, "BtnDel1", "X");
    BtnDel2 = Knopf(this, "BtnDel2", "X");
    BtnDel3 = Knopf(this, "BtnDel3", "X");
    von_ = new QLabel(this);
    nach_ = new QLabel(this);
    laenge_ = new QLabel(this);
    alpha_ = new QLabel(this);

    auto* relativ = new QWidget;
    auto* g1 = new QGridLayout(relativ);
    g1->addWidget(new QLabel("dx =", relativ), 0, 0);
    g1->addWidget(EditDx, 0, 1);
    g1->addWidget(new QLabel("[ m ]", relativ), 0, 2);
    g1->addWidget(new QLabel("dy =", relativ), 1, 0);
    g1->addWidget(EditDy, 1, 1);
    g1->addWidget(new QLabel("[ m ]", relativ), 1, 2);
    g1->addWidget(BtnDel1, 0, 3);
    auto* pkt = new QWidget;
    auto* g2 = new QGridLayout(pkt);
    g2->addWidget(von_, 0, 0, 1, 2);
    g2->addWidget(VonX, 1, 0);
    g2->addWidget(VonY, 1, 1);
    g2->addWidget(nach_, 2, 0, 1, 2);
    g2->addWidget(NachX, 3, 0);
    g2->addWidget(NachY, 3, 1);
    g2->addWidget(BtnDel2, 0, 2);
    auto* winkel = new QWidget;
    auto* g3 = new QGridLayout(winkel);
    g3->addWidget(laenge_, 0, 0);
    g3->addWidget(EditLaenge, 0, 1);
    g3->addWidget(new QLabel("[m]", winkel), 0, 2);
    g3->addWidget(alpha_, 1, 0);
    g3->addWidget(EditAlpha, 1, 1);
    g3->addWidget(new QLabel("[ ° ]", winkel), 1, 2);
    g3->addWidget(BtnDel3, 0, 3);
    relativ->setObjectName("PageRelativ");
    pkt->setObjectName("PagePkt");
    winkel->setObjectName("PageWinkel");
    PageControlSchieben->addTab(relativ, "Relativ");
    PageControlSchieben->addTab(pkt, "Pkt. - Pkt.");
    PageControlSchieben->addTab(winkel, "Winkel");

    CheckKopieren = new QCheckBox(this);
    CheckKopieren->setObjectName("CheckKopieren");
    Label3 = new QLabel(this);
    auto* kopien = new QHBoxLayout;
    kopien->addWidget(CheckKopieren);
    kopien->addWidget(Label3);
    kopien->addWidget(AnzKopien);
    BtnOK = Knopf(this, "BtnOK", "OK");
    BtnOK->setDefault(true);
    BtnESC = Knopf(this, "BtnESC", "Abbrechen");
    BtnSchieben = Knopf(this, "BtnSchieben", "Schieben mit der Maus");
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControlSchieben);
    v->addLayout(kopien);
    v->addLayout(Knopfzeile(BtnOK, BtnESC, BtnSchieben));

    const auto leere = [](std::initializer_list<QLineEdit*> felder) {
        for (QLineEdit* f : felder) f->clear();
        (*felder.begin())->setFocus();
    };
    connect(BtnDel1, &QPushButton::clicked, this, [this, leere] { leere({EditDx, EditDy}); });
    connect(BtnDel2, &QPushButton::clicked, this, [this, leere] { leere({VonX, VonY, NachX, NachY}); });
    connect(BtnDel3, &QPushButton::clicked, this, [this, leere] { leere({EditLaenge, EditAlpha}); });
    connect(CheckKopieren, &QCheckBox::clicked, this, &TSchieben::CheckKopierenClick);
    connect(BtnOK, &QPushButton::clicked, this, &TSchieben::BtnOKClick);
    connect(BtnESC, &QPushButton::clicked, this, &TSchieben::BtnESCClick);
    connect(BtnSchieben, &QPushButton::clicked, this, &TSchieben::BtnSchiebenClick);
    WechselSprache();
}

void TSchieben::WechselSprache()
{
    setWindowTitle(T("Verschieben", "Move Objects"));
    PageControlSchieben->setTabText(0, T("Relativ", "Related"));
    PageControlSchieben->setTabText(1, T("Pkt. - Pkt.", "Point-Point"));
    PageControlSchieben->setTabText(2, T("Winkel", "Angle"));
    von_->setText(T("Von Punkt ( x / y )", "From point (x / y)"));
    nach_->setText(T("Nach Punkt (x / y )", "To point (x / y)"));
    laenge_->setText(T("Länge =", "Length ="));
    alpha_->setText(T("Winkel =", "Angle ="));
    Label3->setText(T("Anzahl", "Number"));
    CheckKopieren->setText(T("Kopieren", "Copy"));
    BtnESC->setText(T("Abbrechen", "Cancel"));
    BtnSchieben->setText(T("Schieben mit der Maus", "Move with mouse"));
    BtnDel1->setToolTip(T("Eingabefelder löschen", "Delete textboxes"));
    BtnDel2->setToolTip(T("Eingabefelder löschen", "Delete Textboxes"));
    BtnDel3->setToolTip(T("Eingabefelder löschen", "Delete Textboxes"));
}

void TSchieben::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Bearbeitungsmodus = Modus::Auswahl;
    TSchiebenEingabe& z = SchiebenEingabe;
    // What the distance tool measured comes in once.
    if (SchiebenVorgabe != TSchiebenFelder{}) {
        z.EditDx = SchiebenVorgabe.EditDx;
        z.EditDy = SchiebenVorgabe.EditDy;
        z.EditLaenge = SchiebenVorgabe.EditLaenge;
        z.EditAlpha = SchiebenVorgabe.EditAlpha;
        SchiebenVorgabe = {};
    }
    for (auto [feld, text] : {std::pair{EditDx, &z.EditDx}, {EditDy, &z.EditDy}, {VonX, &z.VonX}, {VonY, &z.VonY},
                              {NachX, &z.NachX}, {NachY, &z.NachY}, {EditLaenge, &z.EditLaenge},
                              {EditAlpha, &z.EditAlpha}, {AnzKopien, &z.AnzKopien}})
        feld->setText(Q(*text));
    PageControlSchieben->setCurrentIndex(static_cast<int>(z.Seite));
    CheckKopieren->setChecked(z.Kopieren);
    Label3->setVisible(z.Kopieren);
    AnzKopien->setVisible(z.Kopieren);
    Platziere(*this);
    QLineEdit* erstes[] = {EditDx, VonX, EditLaenge};
    erstes[PageControlSchieben->currentIndex()]->setFocus();
}

void TSchieben::CheckKopierenClick()
{
    const bool an = CheckKopieren->isChecked();
    Label3->setVisible(an);
    AnzKopien->setVisible(an);
    if (!an) return;
    AnzKopien->setFocus();
    try {
        if (TextZuInt(S(AnzKopien)) == 0) AnzKopien->setText("1");
    } catch (const KonvertierungsFehler&) {
        // Reported when the count is used.
    }
}

void TSchieben::Lies()
{
    TSchiebenEingabe& z = SchiebenEingabe;
    for (auto [feld, text] : {std::pair{EditDx, &z.EditDx}, {EditDy, &z.EditDy}, {VonX, &z.VonX}, {VonY, &z.VonY},
                              {NachX, &z.NachX}, {NachY, &z.NachY}, {EditLaenge, &z.EditLaenge},
                              {EditAlpha, &z.EditAlpha}, {AnzKopien, &z.AnzKopien}})
        *text = S(feld);
    z.Seite = static_cast<SchiebenSeite>(PageControlSchieben->currentIndex());
    z.Kopieren = CheckKopieren->isChecked();
}

void TSchieben::BtnOKClick()
{
    Lies();
    if (!SchiebenOK()) return;
    accept();
    Waehlen();
}

void TSchieben::BtnESCClick()
{
    Lies();
    SchiebenEingabe.Kopieren = false;
    Bearbeitungsmodus = Modus::Auswahl;
    Waehlen();
    reject();
}

void TSchieben::BtnSchiebenClick()
{
    Lies();
    AnzahlKopien = MausKopien(SchiebenEingabe.AnzKopien, SchiebenEingabe.Kopieren);
    Bearbeitungsmodus = Modus::Schieben;
    Cursor(31);
    accept();
}

// --- Register ---------------------------------------------------------------------------------

TSpiegeln& Spiegeln()
{
    if (!spiegeln) spiegeln = std::make_unique<TSpiegeln>();
    return *spiegeln;
}

TRotieren& Rotieren()
{
    if (!rotieren) rotieren = std::make_unique<TRotieren>();
    return *rotieren;
}

TSchieben& Schieben()
{
    if (!schieben) schieben = std::make_unique<TSchieben>();
    return *schieben;
}

void RegistriereTransformfenster()
{
    platform::Formular& s = *Formulare().Suche("TSpiegeln");
    s.SetzeFenster(&Spiegeln(), false);
    s.Sprache = [] { Spiegeln().WechselSprache(); };
    platform::Formular& r = *Formulare().Suche("TRotieren");
    r.SetzeFenster(&Rotieren(), false);
    r.Sprache = [] { Rotieren().WechselSprache(); };
    platform::Formular& v = *Formulare().Suche("TSchieben");
    v.SetzeFenster(&Schieben(), false);
    v.Sprache = [] { Schieben().WechselSprache(); };
}

void EntferneTransformfenster()
{
    spiegeln.reset();
    rotieren.reset();
    schieben.reset();
    SetzeTransformZurueck();
}

} // namespace rahmex
