/*
 * Editor window for one section of QSListe: it loads the section into its tab pages, recomputes
 * area and line load while the user types, and writes the section back on OK. SetzeQuerschnitt
 * must come before exec(), because showEvent loads the section at position_ through
 * QuerschnittAusgabe into s_ and the widgets. From then on Seiten() merges s_ with the current
 * widget contents, and the name proposal, saving and OK work on that snapshot. Callers read Tag()
 * after exec() to learn whether the edit was confirmed.
 */
#include "rahmex/sections/gui/TQuerschnittFrm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/sections/Benutzerprofile.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/sections/QuerschnittSpeichern.h"
#include "rahmex/sections/Querschnittsname.h"
#include "rahmex/sections/SchleuderbetonSeite.h"
#include "rahmex/sections/SchleuderbetonSkizzen.h"
#include "rahmex/sections/gui/TBemessungSeite.h"
#include "rahmex/sections/gui/TGrenzdehnung.h"
#include "rahmex/sections/gui/TLinearSeite.h"
#include "rahmex/sections/gui/TMkSeite.h"
#include "rahmex/sections/gui/TSB2Seite.h"
#include "rahmex/sections/gui/TSBSeite.h"
#include "rahmex/sections/gui/TSektra2Seite.h"
#include "rahmex/sections/gui/TStahlbetonSeite.h"
#include "rahmex/sections/gui/TProfileFrm.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

std::unique_ptr<TQuerschnittFrm> instanzQuerschnittFrm;

} // namespace

TQuerschnittFrm::TQuerschnittFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("QuerschnittFrm");
    setModal(true);
    resize(860, 620);
    LeseWalzprofiltabelle();

    nameLabel_ = new QLabel(this);
    name_ = new QLineEdit(this);
    name_->setObjectName("EditName");
    name_->setMaxLength(100);
    btnName_ = new QToolButton(this);
    btnName_->setObjectName("BtnName");
    btnName_->setText("...");
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(nameLabel_);
    kopf->addWidget(name_, 1);
    kopf->addWidget(btnName_);

    seiten_ = new QTabWidget(this);
    seiten_->setObjectName("TypQuerschnitt");
    // The order of the addTab calls fixes the page indices, and the rest of the class compares
    // currentIndex() with the QSSeite constants; a page inserted out of order would be read and
    // titled as another one.
    linear_ = new TLinearSeite(seiten_);
    seiten_->addTab(linear_, QString());
    stahlbeton_ = new TStahlbetonSeite(seiten_);
    seiten_->addTab(stahlbeton_, QString());
    sektra2_ = new TSektra2Seite(seiten_);
    seiten_->addTab(sektra2_, QString());
    bemessung_ = new TBemessungSeite(seiten_);
    seiten_->addTab(bemessung_, QString());
    mk_ = new TMkSeite(seiten_);
    seiten_->addTab(mk_, QString());
    sb_ = new TSBSeite(seiten_);
    seiten_->addTab(sb_, QString());
    sb2_ = new TSB2Seite(seiten_);
    seiten_->addTab(sb2_, QString());
    // The fire page is shown only for a section of its type.
    seiten_->setTabVisible(QSSeite::SB, false);

    gammaLabel_ = new QLabel(this);
    gamma_ = new QLineEdit(this);
    gamma_->setObjectName("EditGamma");
    einheitGamma_ = new QLabel("[kN/m³]    g =", this);
    linienlast_ = new QLineEdit(this);
    linienlast_->setObjectName("EditLinienlast");
    linienlast_->setReadOnly(true);
    linienlast_->setStyleSheet("QLineEdit { background: #E0E0E0; }");
    speichern_ = new QPushButton(this);
    speichern_->setObjectName("BtnSpeichern");
    speichern_->setEnabled(false);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("BtnOK");
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName("BtnEsc");
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(gammaLabel_);
    fuss->addWidget(gamma_);
    fuss->addWidget(einheitGamma_);
    fuss->addWidget(linienlast_);
    fuss->addWidget(new QLabel("[kN/m]", this));
    fuss->addStretch(1);
    fuss->addWidget(speichern_);
    fuss->addWidget(ok_);
    fuss->addWidget(esc_);

    auto* v = new QVBoxLayout(this);
    v->addLayout(kopf);
    v->addWidget(seiten_, 1);
    v->addLayout(fuss);

    connect(ok_, &QPushButton::clicked, this, &TQuerschnittFrm::BtnOKClick);
    connect(esc_, &QPushButton::clicked, this, &TQuerschnittFrm::BtnEscClick);
    // Connected after the pages exist: adding the first tab already changes the current index, and
    // TypQuerschnittChange would then reach page pointers not yet set.
    connect(seiten_, &QTabWidget::currentChanged, this, [this] { TypQuerschnittChange(); });
    connect(gamma_, &QLineEdit::textChanged, this, [this] { EditGammaChange(); });
    linear_->BeiAenderung = [this] { EditGammaChange(); };
    stahlbeton_->BeiAenderung = [this] { EditGammaChange(); };
    bemessung_->BeiAenderung = [this] { EditGammaChange(); };
    sektra2_->BeiAenderung = [this] { EditGammaChange(); };
    sb_->BeiAenderung = [this] { EditGammaChange(); };
    sb2_->BeiAenderung = [this] { EditGammaChange(); };
    sb2_->Grenzdehnungen = [this] { BtnGrenzdehnung2Click(); };
    sb2_->Speichern = [this] { BtnSave3Click(); };
    stahlbeton_->Grenzdehnungen = [this] { BtnGrenzdehnung2Click(); };
    bemessung_->Grenzdehnungen = [this] { BtnGrenzdehnung2Click(); };
    stahlbeton_->Speichern = [this] { BtnSpeichernClick(); };
    bemessung_->Speichern = [this] { BtnSpeichernClick(); };
    connect(btnName_, &QToolButton::clicked, this, &TQuerschnittFrm::BtnNameClick);
    connect(speichern_, &QPushButton::clicked, this, &TQuerschnittFrm::BtnSpeichernClick);
    connect(linear_->BtnProfile(), &QToolButton::clicked, this, [] { ProfileFrm().exec(); });
    WechselSprache();
    // The moment-curvature page is named in full after the first language switch.
    seiten_->setTabText(QSSeite::Mk, "M-k-Linie");
}

// Starts from s_ so that values without a widget of their own, such as the material lists,
// survive, then overlays what the widgets hold. AktEI, AktEA and AktGA are replaced only on the
// linear and design pages; elsewhere they keep the values loaded into s_.
EditorSeiten TQuerschnittFrm::Seiten() const
{
    EditorSeiten s = s_;
    s.Name = name_->text().toStdString();
    s.Gamma = gamma_->text().toStdString();
    s.Linienlast = linienlast_->text().toStdString();
    s.Seite = seiten_->currentIndex();
    s.Linear = linear_->Seite();
    s.Stahlbeton = stahlbeton_->Seite();
    s.Sektra2 = sektra2_->Seite();
    s.Bemessung = bemessung_->Seite();
    s.SB = sb_->Seite();
    s.SB2 = sb2_->Seite();
    s.Feld = sb_->Temperaturen();
    s.Grenzen = Grenzdehnung().Felder();
    switch (s.Seite) {
    case QSSeite::Linear: {
        const LinearWerte& w = linear_->Werte();
        s.AktFlaeche = w.A;
        s.AktEI = w.EI;
        s.AktEA = w.EA;
        s.AktGA = w.GA;
        break;
    }
    case QSSeite::Stahlbeton: s.AktFlaeche = stahlbeton_->Werte().A; break;
    case QSSeite::Bemessung: {
        const BemessungWerte& w = bemessung_->Werte();
        s.AktFlaeche = w.A;
        s.AktEI = w.EI;
        s.AktEA = w.EA;
        s.AktGA = w.GA;
        break;
    }
    case QSSeite::Sektra2: {
        const Sektra2Dateiwerte& w = sektra2_->Werte();
        // Until a file has been read, the edges and the area stay as taken from s_.
        if (w.Gelesen) {
            s.Sektra2ZOben = w.ZOben;
            s.Sektra2ZUnten = w.ZUnten;
            s.Sektra2RandD1 = w.D1;
            s.Sektra2RandD2 = w.D2;
            s.AktFlaeche = w.A;
        }
        break;
    }
    case QSSeite::SB: s.AktFlaeche = SBFlaeche(s.SB); break;
    case QSSeite::SB2: s.AktFlaeche = SB2Werte(s.SB2).Flaeche; break;
    default: break;
    }
    return s;
}

void TQuerschnittFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // Cancelled is the starting assumption, and BtnOKClick alone sets 0. The window is reused, so
    // a 0 from the previous edit would otherwise still stand while it is open.
    tag_ = 1;
    // Positions count from 0, the caption from 1: position 0 reads "Nr. 1".
    setWindowTitle(Q(SprachText("Querschnitt Nr. " + std::to_string(position_ + 1) + " bearbeiten",
                                "Edit Cross-Section No. " + std::to_string(position_ + 1))));
    platform::ZentriereFenster(*this);
    QuerschnittAusgabe();
}

void TQuerschnittFrm::QuerschnittAusgabe()
{
    // An invalid position, such as the initial -1, leaves the widgets and s_ as they were.
    if (!QSListe.Gueltig(position_)) return;
    // The qualified name picks the free function; without rahmex:: the member of the same name
    // would hide it.
    rahmex::QuerschnittAusgabe(QSListe[position_], s_);
    // Both blockers last until the function returns. Without them, switching the tab or setting
    // the density would start a recalculation from pages still holding the previous section. The
    // explicit TypQuerschnittChange at the end does that work once the pages are filled.
    const QSignalBlocker b1(seiten_), b2(gamma_);
    seiten_->setCurrentIndex(s_.Seite);
    name_->setText(Q(s_.Name));
    gamma_->setText(Q(s_.Gamma));
    linienlast_->setText(Q(s_.Linienlast));
    linear_->FuelleProfile();
    linear_->Zeige(s_.Linear);
    stahlbeton_->Zeige(s_.Stahlbeton, s_.Materialien);
    bemessung_->Zeige(s_.Bemessung, s_.Materialien);
    sektra2_->Zeige(s_.Sektra2, s_.Sektra2Dateien);
    sb_->Zeige(s_.SB);
    sb2_->Zeige(s_.SB2, s_.BetonMaterialien, s_.StahlMaterialien);
    mk_->Leeren();
    // Without this the shared dialog would still hold the limit strains of the section edited
    // before, and Seiten() would read those back.
    Grenzdehnung().Zeige(s_.Grenzen);
    TypQuerschnittChange();
}

void TQuerschnittFrm::TypQuerschnittChange()
{
    const int seite = seiten_->currentIndex();
    // The spun-concrete page has its own button; the common one keeps its state there.
    if (seite != QSSeite::SB2)
        speichern_->setEnabled(seite == QSSeite::Stahlbeton || seite == QSSeite::Bemessung || seite == QSSeite::SB);
    // AktualisiereSeite works on a copy; of its results the area goes into s_, and the line load
    // reaches the field if an area was computed.
    EditorSeiten s = Seiten();
    AktualisiereSeite(s);
    s_.AktFlaeche = s.AktFlaeche;
    if (s.FlaecheBerechnet) linienlast_->setText(Q(s.Linienlast));
    // Overwrites that line load from the page's own area, except on the moment-curvature page and
    // on the Sektra2 page before a file has been read: there it returns early and the field keeps
    // its text.
    EditGammaChange();
}

void TQuerschnittFrm::EditGammaChange()
{
    double a = 0;
    switch (seiten_->currentIndex()) {
    case QSSeite::Linear: a = linear_->Werte().A; break;
    case QSSeite::Stahlbeton: a = stahlbeton_->Werte().A; break;
    case QSSeite::Bemessung: a = bemessung_->Werte().A; break;
    case QSSeite::Sektra2:
        if (!sektra2_->Werte().Gelesen) return;
        a = sektra2_->Werte().A;
        break;
    case QSSeite::SB: a = SBFlaeche(sb_->Seite()); break;
    case QSSeite::SB2: a = SB2Werte(sb2_->Seite()).Flaeche; break;
    default: return;
    }
    linienlast_->setText(Q(LinienlastText(a, gamma_->text().toStdString())));
}

void TQuerschnittFrm::BtnNameClick()
{
    if (const auto n = AutomatischerName(Seiten())) name_->setText(Q(*n));
}

void TQuerschnittFrm::BtnGrenzdehnung2Click()
{
    TGrenzdehnung& d = Grenzdehnung();
    // Opens at the editor's corner, with negative coordinates raised to 0: an editor at x = -40, y
    // = 25 gives (0, 25). Nothing is copied back afterwards, as Seiten() reads the dialog's fields
    // directly.
    d.move(std::max(0, x()), std::max(0, y()));
    d.exec();
}

void TQuerschnittFrm::BtnSpeichernClick() { SpeichereSeite(Seiten(), position_, Fenster().QSKDialog()); }

void TQuerschnittFrm::BtnSave3Click() { SpeichereSB2Seite(Seiten(), position_, Fenster().QSKDialog()); }

void TQuerschnittFrm::BtnOKClick()
{
    // One snapshot serves both the check and the write, so what was checked is what gets stored. A
    // failed check returns with the window still open.
    const EditorSeiten s = Seiten();
    if (!PruefeQuerschnittEingabe(s, position_)) return;
    // Called while QSListe still holds the old section; below QuerschnittEinlesen it would run
    // after the entry had been overwritten.
    SystemGeaendert(SprachText("Querschnitt erstellen / bearbeiten", "Create or change cross-section"));
    if (QSListe.Gueltig(position_)) QuerschnittEinlesen(s, QSListe[position_]);
    tag_ = 0;
    NeuZeichnen();
    accept();
}

void TQuerschnittFrm::BtnEscClick()
{
    tag_ = 1;
    // The qualified call is needed: plain reject() is the override below, which calls this method
    // again and would recurse without end.
    QDialog::reject();
}

// Sends the Escape key, which QDialog turns into reject(), down the same path as the Cancel
// button.
void TQuerschnittFrm::reject() { BtnEscClick(); }

void TQuerschnittFrm::closeEvent(QCloseEvent* e)
{
    // The close box cancels, so that a new section is removed again.
    if (isVisible() && result() != QDialog::Accepted) tag_ = 1;
    QDialog::closeEvent(e);
}

void TQuerschnittFrm::UebernimmProfil(const ProfilTexte& p)
{
    // Reads the page, replaces six texts and shows it again, so the remaining fields of the page
    // keep their contents.
    LinearSeite l = linear_->Seite();
    l.LinEl_A0 = p.A0;
    l.LinEl_AS = p.AS;
    l.LinEl_I = p.I;
    l.LinEl_Wo = p.Wo;
    l.LinEl_Wu = p.Wu;
    l.E = p.E;
    linear_->Zeige(l);
    name_->setText(Q(p.Name));
    gamma_->setText(Q(p.Gamma));
    // Needed even when the density text is unchanged, as setText then sends no textChanged
    // although the area may be new.
    EditGammaChange();
}

void TQuerschnittFrm::WechselSprache()
{
    setWindowTitle(Q(SprachText("Querschnitt bearbeiten", "Edit Cross-Section")));
    nameLabel_->setText(Q(SprachText("Bezeichnung", "Name")));
    for (int i = 0; i < QSSeite::Anzahl; ++i) seiten_->setTabText(i, Q(SeitenTitel(i)));
    gammaLabel_->setText(Q(SprachText("Wichte =", "Dens. =")));
    linienlast_->setToolTip(Q(SprachText("Linienlast, nur zur Info, wird nicht automatisch aufgebracht",
                                         "Line load, for information only! Load is not applied automatically!")));
    speichern_->setText(Q(SprachText("Speichern", "Save")));
    speichern_->setToolTip(Q(SprachText("Speichern des Querschnitts als Sektra2-Datensatz",
                                        "Save the current cross-section as Sektra2-file")));
    esc_->setText(Q(SprachText("Abbrechen", "Cancel")));
    btnName_->setToolTip(Q(SprachText("Generiert automatisch einen Querschnittsnamen",
                                      "Generiert automatisch einen Querschnittsnamen")));
    linear_->WechselSprache();
    stahlbeton_->WechselSprache();
    bemessung_->WechselSprache();
    sektra2_->WechselSprache();
    mk_->WechselSprache();
    sb_->WechselSprache();
    sb2_->WechselSprache();
}

TQuerschnittFrm& QuerschnittFrm()
{
    // Built without a parent on first use, which also runs LeseWalzprofiltabelle; later calls
    // return the same window with its last contents, until showEvent reloads them.
    if (!instanzQuerschnittFrm) instanzQuerschnittFrm = std::make_unique<TQuerschnittFrm>();
    return *instanzQuerschnittFrm;
}

void EntferneQuerschnittFrm() { instanzQuerschnittFrm.reset(); }

} // namespace rahmex
