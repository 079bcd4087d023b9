#include "platform/qt/QtDialoge.h"

#include "platform/core/Dispatcher.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/QtSprache.h"
#include "platform/qt/QtTexte.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QThread>

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace platform {

namespace {

// The widest a message box may become on its screen: QMessageBox fixes its size when it is shown, to
// at most the screen's width up to 1024 px, and to min(width - 480, 1000) px beyond, its icon,
// margins and text together; and the frame the window manager puts around it (estimated before it
// is shown) stays on the screen.
int Boxgrenze(const QWidget& box)
{
    const int w = VerfuegbarerBereich(box).width();
    const Rahmenrand r = Rand(box);
    return std::min(w <= 1024 ? w : std::min(w - 480, 1000), w - r.links - r.rechts);
}

qsizetype Einzug(const QString& zeile)
{
    qsizetype n = 0;
    while (n < zeile.size() && zeile[n] == ' ') ++n;
    return n;
}

// A line in pieces no wider than `breite`, broken at blanks (a word wider than that where its
// characters reach it); each further piece takes the line's indent.
QStringList Umbrochen(const QString& zeile, const QFontMetrics& fm, int breite)
{
    const QString vorsatz = zeile.left(Einzug(zeile));
    QStringList teile;
    QString rest = zeile;
    while (fm.horizontalAdvance(rest) > breite) {
        const qsizetype anfang = vorsatz.size();
        qsizetype schnitt = -1;
        for (qsizetype i = rest.indexOf(' ', anfang); i >= 0; i = rest.indexOf(' ', i + 1)) {
            if (fm.horizontalAdvance(rest.left(i)) > breite) break;
            if (i > anfang) schnitt = i;
        }
        if (schnitt < 0) {
            schnitt = anfang + 1;
            while (schnitt < rest.size() && fm.horizontalAdvance(rest.left(schnitt + 1)) <= breite) ++schnitt;
            if (schnitt < rest.size() && rest[schnitt].isLowSurrogate()) ++schnitt;
        }
        teile << rest.left(schnitt);
        QString weiter = rest.mid(schnitt);
        weiter.remove(0, Einzug(weiter));
        if (weiter.isEmpty()) return teile;
        rest = vorsatz + weiter;
    }
    teile << rest;
    return teile;
}

// The highest a message box may be on its screen: the available height less the frame the window
// manager puts around it (estimated before it is shown).
int Hoehengrenze(const QWidget& box)
{
    const Rahmenrand r = Rand(box);
    return VerfuegbarerBereich(box).height() - r.oben - r.unten;
}

QString AlsHtml(const QStringList& zeilen)
{
    return "<p style=\"white-space:pre\">" + zeilen.join('\n').toHtmlEscaped().replace('\n', "<br>") + "</p>";
}

// The lines for a label `breite` wide (its longest line), broken where the box would become wider
// than `grenze`, and the label's width for them; `fuerTitel` is the least width for the caption.
QStringList Eingepasst(QMessageBox& box, QLabel& label, const QStringList& zeilen, int breite, int fuerTitel, int grenze)
{
    label.setMinimumWidth(breite);
    box.layout()->invalidate();
    const int ueber = box.layout()->totalMinimumSize().width() - grenze;
    if (ueber <= 0) return zeilen;
    const QFontMetrics fm(label.font());
    const int platz = breite - ueber - 8;
    QStringList teile;
    int neu = 0;
    for (const QString& zeile : zeilen)
        for (const QString& teil : Umbrochen(zeile, fm, platz)) {
            teile << teil;
            neu = std::max(neu, fm.horizontalAdvance(teil) + 8);
        }
    label.setMinimumWidth(std::min(breite - ueber, std::max(neu, fuerTitel)));
    return teile;
}

int Balkenbreite(const QWidget& box) { return box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box); }

// Puts the label into a scroll area `hoehe` high, the label's width beside its scroll bar, where
// the label stood in the box's layout.
void InRollbereich(QMessageBox& box, QLabel& label, int hoehe)
{
    auto* bereich = new QScrollArea(&box);   // owned by the box
    bereich->setObjectName(QtDialoge::Rollbereich);
    bereich->setFrameShape(QFrame::NoFrame);
    bereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bereich->setWidgetResizable(true);
    bereich->setMinimumWidth(label.minimumWidth() + Balkenbreite(box));
    bereich->setFixedHeight(hoehe);
    delete box.layout()->replaceWidget(&label, bereich);
    bereich->setWidget(&label);
}

// The text of a message as it is meant: each line whole, never wrapped word by word, but for a
// line wider than the box may become on its screen, which is broken at blanks. A text taller than
// the box may become there stands in a scroll area, as high as the screen leaves it; a shorter one
// in the box's label as Qt lays it out. Set once the box has its icon and buttons, as they take
// their share of the width and height.
void SetzeMeldung(QMessageBox& box, const std::string& text, const QString& titel)
{
    QString t = Q(text);
    t.replace("\r\n", "\n").replace('\r', '\n');
    box.setProperty("platformMeldung", t);
    box.setTextFormat(Qt::RichText);
    box.setWindowTitle(titel);
    const QStringList zeilen = t.split('\n');
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label || !box.layout()) {
        box.setText(AlsHtml(zeilen));
        return;
    }
    // As wide as the longest line, and wide enough for the caption beside the icon and the
    // buttons of the window's frame.
    const QFontMetrics fm(label->font());
    const int fuerTitel = QFontMetrics(QApplication::font()).horizontalAdvance(titel) + 80;
    int breite = fuerTitel;
    for (const QString& zeile : zeilen) breite = std::max(breite, fm.horizontalAdvance(zeile) + 8);
    box.setText(AlsHtml(Eingepasst(box, *label, zeilen, breite, fuerTitel, Boxgrenze(box))));
    box.layout()->invalidate();
    if (box.layout()->totalMinimumSize().height() <= Hoehengrenze(box)) return;
    // Too high: the lines for the width left beside the scroll bar, the area as high as fits.
    const int balken = Balkenbreite(box);
    box.setText(AlsHtml(Eingepasst(box, *label, zeilen, breite, fuerTitel, Boxgrenze(box) - balken)));
    box.layout()->invalidate();
    const int ueber = box.layout()->totalMinimumSize().height() - Hoehengrenze(box);
    InRollbereich(box, *label, std::max(label->sizeHint().height() - ueber, 3 * fm.lineSpacing()));
}

// The captions of the VCL's message dialog in the program's language.
QString Ueberschrift(MsgTyp typ)
{
    const bool en = QtSpracheEnglisch();
    switch (typ) {
    case MsgTyp::Warnung: return en ? "Warning" : "Warnung";
    case MsgTyp::Fehler: return en ? "Error" : "Fehler";
    case MsgTyp::Information: return "Information";
    case MsgTyp::Bestaetigung: return en ? "Confirm" : Q("Bestätigung");
    case MsgTyp::Eigen: break;
    }
    return QApplication::applicationDisplayName();
}

QMessageBox::Icon Symbol(MsgTyp typ)
{
    switch (typ) {
    case MsgTyp::Warnung: return QMessageBox::Warning;
    case MsgTyp::Fehler: return QMessageBox::Critical;
    case MsgTyp::Information: return QMessageBox::Information;
    case MsgTyp::Bestaetigung: return QMessageBox::Question;
    case MsgTyp::Eigen: break;
    }
    return QMessageBox::NoIcon;
}

QWidget* Eltern()
{
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

QAbstractButton* NeuerKnopf(QMessageBox& box, unsigned knopf)
{
    switch (knopf) {
    case Knopf::Ja: return box.addButton(QMessageBox::Yes);
    case Knopf::Nein: return box.addButton(QMessageBox::No);
    case Knopf::OK: return box.addButton(QMessageBox::Ok);
    case Knopf::Abbrechen: return box.addButton(QMessageBox::Cancel);
    case Knopf::Abbruch: return box.addButton(QMessageBox::Abort);
    case Knopf::Wiederholen: return box.addButton(QMessageBox::Retry);
    case Knopf::Ignorieren: return box.addButton(QMessageBox::Ignore);
    case Knopf::Alle: return box.addButton(QtSpracheEnglisch() ? "All" : "Alle", QMessageBox::AcceptRole);
    case Knopf::NeinAlle: return box.addButton(QMessageBox::NoToAll);
    case Knopf::JaAlle: return box.addButton(QMessageBox::YesToAll);
    default: return nullptr;
    }
}

int ErgebnisVon(unsigned knopf)
{
    switch (knopf) {
    case Knopf::Ja: return mrYes;
    case Knopf::Nein: return mrNo;
    case Knopf::OK: return mrOk;
    case Knopf::Abbrechen: return mrCancel;
    case Knopf::Abbruch: return mrAbort;
    case Knopf::Wiederholen: return mrRetry;
    case Knopf::Ignorieren: return mrIgnore;
    case Knopf::Alle: return mrAll;
    case Knopf::NeinAlle: return mrNoToAll;
    case Knopf::JaAlle: return mrYesToAll;
    default: return mrNone;
    }
}

// Adds the buttons in the given order; returns them by bit (nullptr where absent).
std::array<QAbstractButton*, 11> Knoepfe(QMessageBox& box, unsigned menge, const std::vector<unsigned>& folge)
{
    std::array<QAbstractButton*, 11> k{};
    for (unsigned b : folge) {
        if (!(menge & b)) continue;
        QAbstractButton* q = NeuerKnopf(box, b);
        if (!q) continue;
        q->setProperty(QtDialoge::ErgebnisEigenschaft, ErgebnisVon(b));
        k[static_cast<std::size_t>(std::countr_zero(b))] = q;
    }
    return k;
}

QAbstractButton* Bei(const std::array<QAbstractButton*, 11>& k, unsigned knopf)
{
    return k[static_cast<std::size_t>(std::countr_zero(knopf))];
}

QPushButton* AlsPush(QAbstractButton* b) { return qobject_cast<QPushButton*>(b); }

} // namespace

std::unique_ptr<QMessageBox> QtDialoge::BaueMessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe,
                                                       QWidget* eltern)
{
    auto box = std::make_unique<QMessageBox>(eltern);
    // Icons and captions of the VCL's message dialog.
    box->setIcon(Symbol(typ));
    if (!(knoepfe & ~Knopf::Hilfe)) knoepfe |= Knopf::OK;
    const auto k = Knoepfe(*box, knoepfe,
                           {Knopf::Ja, Knopf::Nein, Knopf::OK, Knopf::Abbrechen, Knopf::Abbruch, Knopf::Wiederholen,
                            Knopf::Ignorieren, Knopf::Alle, Knopf::NeinAlle, Knopf::JaAlle});
    // The VCL's choice: default OK, else Yes, else Retry; Esc gives Cancel, else No, else OK.
    for (unsigned d : {Knopf::OK, Knopf::Ja, Knopf::Wiederholen})
        if (QPushButton* b = AlsPush(Bei(k, d))) {
            box->setDefaultButton(b);
            break;
        }
    for (unsigned e : {Knopf::Abbrechen, Knopf::Nein, Knopf::OK})
        if (QAbstractButton* b = Bei(k, e)) {
            box->setEscapeButton(b);
            break;
        }
    SetzeMeldung(*box, text, Ueberschrift(typ));
    return box;
}

std::unique_ptr<QMessageBox> QtDialoge::BaueMessageBox(const std::string& text, const std::string& titel,
                                                       unsigned flags, QWidget* eltern)
{
    auto box = std::make_unique<QMessageBox>(eltern);
    switch (flags & 0xF0) {
    case MB::ICONERROR: box->setIcon(QMessageBox::Critical); break;
    case MB::ICONQUESTION: box->setIcon(QMessageBox::Question); break;
    case MB::ICONWARNING: box->setIcon(QMessageBox::Warning); break;
    case MB::ICONINFORMATION: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    // Windows' button order; MB_DEFBUTTON2/3 pick the second or third as default.
    const unsigned menge = KnoepfeVonMB(flags);
    std::vector<unsigned> folge;
    switch (flags & 0xF) {
    case MB::ABORTRETRYIGNORE: folge = {Knopf::Abbruch, Knopf::Wiederholen, Knopf::Ignorieren}; break;
    case MB::YESNOCANCEL: folge = {Knopf::Ja, Knopf::Nein, Knopf::Abbrechen}; break;
    case MB::YESNO: folge = {Knopf::Ja, Knopf::Nein}; break;
    case MB::RETRYCANCEL: folge = {Knopf::Wiederholen, Knopf::Abbrechen}; break;
    case MB::OKCANCEL: folge = {Knopf::OK, Knopf::Abbrechen}; break;
    default: folge = {Knopf::OK}; break;
    }
    const auto k = Knoepfe(*box, menge, folge);
    const std::size_t standard = std::min<std::size_t>((flags >> 8) & 0xF, folge.size() - 1);
    if (QPushButton* b = AlsPush(Bei(k, folge[standard]))) box->setDefaultButton(b);
    if (QAbstractButton* b = Bei(k, Knopf::Abbrechen)) box->setEscapeButton(b);
    else if (folge.size() == 1) box->setEscapeButton(Bei(k, Knopf::OK));
    SetzeMeldung(*box, text, Q(titel));
    return box;
}

QString QtDialoge::Meldungstext(const QMessageBox& box) { return box.property("platformMeldung").toString(); }

int QtDialoge::Ergebnis(const QMessageBox& box)
{
    const QAbstractButton* b = box.clickedButton();
    if (!b) return mrCancel;
    const QVariant v = b->property(ErgebnisEigenschaft);
    return v.isValid() ? v.toInt() : mrCancel;
}

void QtDialoge::Zeige(QDialog& d)
{
    d.exec();
}

int QtDialoge::ImHauptThread(const std::function<int()>& f)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) return f();
    int ergebnis = mrNone;
    hauptThread_.Aufrufen([&] { ergebnis = f(); });
    return ergebnis;
}

int QtDialoge::MessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe)
{
    return ImHauptThread([&] {
        auto box = BaueMessageDlg(text, typ, knoepfe, Eltern());
        Zeige(*box);
        return Ergebnis(*box);
    });
}

int QtDialoge::MessageBox(const std::string& text, const std::string& titel, unsigned flags)
{
    return ImHauptThread([&] {
        auto box = BaueMessageBox(text, titel, flags, Eltern());
        Zeige(*box);
        return Ergebnis(*box);
    });
}

void QtDialoge::ShowMessage(const std::string& text)
{
    ImHauptThread([&] {
        auto box = BaueMessageDlg(text, MsgTyp::Eigen, Knopf::OK, Eltern());
        Zeige(*box);
        return mrOk;
    });
}

bool QtDialoge::InputQuery(const std::string& titel, const std::string& frage, std::string& wert)
{
    return ImHauptThread([&] {
        QInputDialog d(Eltern());
        d.setInputMode(QInputDialog::TextInput);
        d.setWindowTitle(Q(titel));
        d.setLabelText(Q(frage));
        d.setTextValue(Q(wert));
        Zeige(d);
        if (d.result() != QDialog::Accepted) return 0;
        wert = d.textValue().toStdString();
        return 1;
    }) != 0;
}

} // namespace platform
