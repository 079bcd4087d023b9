/*
 * Shows the figures and file names of the current model and lets the user edit its description.
 * SystemInfoAnzeige delivers finished texts when the dialog is shown, FormShow puts them into the
 * labels, and only OK passes the description on through UebernehmeSystemInfo. Widgets carry object
 * names, by which WechselSprache finds the fixed captions; the labels with values are held in
 * members instead. One instance is kept between shows.
 */
#include "rahmex/input/gui/TSystemInfo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/SystemInfo.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Sole owner of the dialog, which is created without a parent. EntferneSystemInfo has to run
// before the QApplication ends, because a widget must not outlive it.
std::unique_ptr<TSystemInfo> instanzSystemInfo;

struct Beschriftung {
    const char* name;
    const char* deutsch;
    const char* englisch;
};

// The first entry of a row is the object name given in the constructor; the two have to match
// exactly.
constexpr Beschriftung texte[] = {
    {"Label1", "System-Beschreibung (max 100 Zeichen, beim Ausdrucken in der Fußzeile)",
     "Description of System (max 100 letters, description printed as footer)"},
    {"GroupSystem", " System ", " System "},
    {"GroupDefinition", " Definition ", " Definition "},
    {"GroupBelastung", " Belastung ", " Loads "},
    {"GroupDatei", " Dateiname und Verzeichnis ", "Filename and Directory "},
    {"LabelDateiname", "Dateiname  =", "Filename ="},
    {"LabelVerzeichnis", "Verzeichnis =", "Directory ="},
    {"LabelErgebnisse", "Ergebnisse =", "Results = "},
    {"LabelErgebnisdatei", "Ergebnisdatei", "File with saved Results"},
    {"BtnEsc", "Abbrechen", "Cancel"},
};

} // namespace

TSystemInfo::TSystemInfo(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("SystemInfo");
    setWindowTitle("System-Info");
    setModal(true);
    auto* label1 = platform::NeuBenannt<QLabel>("Label1", this);
    EditText = platform::NeuBenannt<QLineEdit>("EditText", this);
    EditText->setMaxLength(100);

    // Builds a box with a column of labels and stores each label in the member whose address it
    // gets. Both lists are walked in step with no check of their lengths, so they need one name
    // for each label, as with the two in GroupSystem.
    auto gruppe = [this](const char* name, std::initializer_list<QLabel**> labels,
                         std::initializer_list<const char*> namen) {
        auto* g = platform::NeuBenannt<QGroupBox>(name, this);
        auto* v = new QVBoxLayout(g);
        auto n = namen.begin();
        for (QLabel** l : labels) {
            *l = platform::NeuBenannt<QLabel>(*n++, g);
            v->addWidget(*l);
        }
        v->addStretch(1);
        return g;
    };
    auto* system = gruppe("GroupSystem", {&LabKnoten, &LabStaebe}, {"LabKnoten", "LabStaebe"});
    auto* definition = gruppe("GroupDefinition", {&LabBaustoffe, &LabQuerschnitte, &LabFedern},
                              {"LabBaustoffe", "LabQuerschnitte", "LabFedern"});
    auto* belastung = gruppe("GroupBelastung", {&LabKnLasten, &LabStablasten, &LabLF, &LabLFK},
                             {"LabKnLasten", "LabStablasten", "LabLF", "LabLFK"});

    auto* datei = platform::NeuBenannt<QGroupBox>("GroupDatei", this);
    auto* d = new QGridLayout(datei);
    // This caption has no member; its text comes from the table by object name.
    d->addWidget(platform::NeuBenannt<QLabel>("LabelDateiname", datei), 0, 0);
    LabDateiname = platform::NeuBenannt<QLabel>("LabDateiname", datei);
    d->addWidget(LabDateiname, 0, 1);
    d->addWidget(platform::NeuBenannt<QLabel>("LabelVerzeichnis", datei), 1, 0);
    LabVerzeichnis1 = platform::NeuBenannt<QLabel>("LabVerzeichnis1", datei);
    LabVerzeichnis2 = platform::NeuBenannt<QLabel>("LabVerzeichnis2", datei);
    d->addWidget(LabVerzeichnis1, 1, 1);
    d->addWidget(LabVerzeichnis2, 2, 1);
    d->addWidget(platform::NeuBenannt<QLabel>("LabelErgebnisse", datei), 3, 0);
    LabelErgDatei = platform::NeuBenannt<QLabel>("LabelErgDatei", datei);
    d->addWidget(LabelErgDatei, 3, 1);
    d->setColumnStretch(1, 1);

    BtnOK = platform::NeuBenannt<QPushButton>("BtnOK", this);
    BtnOK->setText("OK");
    BtnOK->setDefault(true);
    BtnEsc = platform::NeuBenannt<QPushButton>("BtnEsc", this);
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    // Cancel needs no undo: the edited text stays in the field until BtnOKClick reads it.
    connect(BtnEsc, &QPushButton::clicked, this, &QDialog::reject);

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(system);
    gruppen->addWidget(definition);
    gruppen->addWidget(belastung);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnOK);
    knoepfe->addWidget(BtnEsc);
    auto* v = new QVBoxLayout(this);
    v->addWidget(label1);
    v->addWidget(EditText);
    v->addLayout(gruppen);
    v->addWidget(datei);
    v->addLayout(knoepfe);
    // Called only after all widgets exist, since it looks them up by name; the captions have no
    // text before.
    WechselSprache();
    setMinimumWidth(480);
}

void TSystemInfo::WechselSprache()
{
    setWindowTitle("System-Info");
    for (const Beschriftung& t : texte) {
        const QString text = Q(SprachText(t.deutsch, t.englisch));
        // A name without a widget gives null; the casts then give null as well and the entry is
        // passed over.
        QObject* o = findChild<QObject*>(t.name);
        if (auto* l = qobject_cast<QLabel*>(o))
            l->setText(text);
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            g->setTitle(text);
        else if (auto* b = qobject_cast<QPushButton*>(o))
            b->setText(text);
    }
}

void TSystemInfo::showEvent(QShowEvent* e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TSystemInfo::FormShow()
{
    QPoint ort(0, 0);
    // Without a main window the dialog goes to (0, 0). Negative coordinates are raised to 0, so a
    // corner at (-8, 40) becomes (0, 40).
    if (GraphEingabe) {
        const QPoint ecke = Arbeitsecke(*GraphEingabe);
        ort = QPoint(std::max(ecke.x(), 0), std::max(ecke.y(), 0));
    }
    platform::PlatziereFenster(*this, ort);
    const TSystemInfoAnzeige a = SystemInfoAnzeige();
    EditText->setText(Q(a.Bezeichnung));
    // Pairs each label with its text. The pointers lead into the local a, so they must not be kept
    // beyond this function.
    const std::pair<QLabel*, const std::string*> zeilen[] = {
        {LabKnoten, &a.Knoten},       {LabStaebe, &a.Staebe},           {LabBaustoffe, &a.Baustoffe},
        {LabQuerschnitte, &a.Querschnitte}, {LabFedern, &a.Federn},     {LabKnLasten, &a.KnLasten},
        {LabStablasten, &a.Stablasten}, {LabLF, &a.LF},                 {LabLFK, &a.LFK},
        {LabDateiname, &a.Dateiname}, {LabVerzeichnis1, &a.Verzeichnis1}, {LabVerzeichnis2, &a.Verzeichnis2},
        {LabelErgDatei, &a.ErgDatei}};
    for (const auto& [label, text] : zeilen) label->setText(Q(*text));
    for (QLabel* l : {LabVerzeichnis1, LabVerzeichnis2}) l->setToolTip(Q(a.Hinweis));
}

void TSystemInfo::BtnOKClick()
{
    // toStdString gives UTF-8, where an umlaut takes two bytes, so 100 characters can be more than
    // 100 bytes.
    UebernehmeSystemInfo(EditText->text().toStdString());
    accept();
}

// A reference from here is valid until EntferneSystemInfo; a later call builds a new dialog.
TSystemInfo& SystemInfo()
{
    if (!instanzSystemInfo) instanzSystemInfo = std::make_unique<TSystemInfo>();
    return *instanzSystemInfo;
}

void EntferneSystemInfo() { instanzSystemInfo.reset(); }

} // namespace rahmex
