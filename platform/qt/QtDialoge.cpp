#include "platform/qt/QtDialoge.h"

#include "platform/core/Dispatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <array>
#include <bit>
#include <vector>

namespace platform {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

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
    case Knopf::Alle: return box.addButton(QMessageBox::tr("All"), QMessageBox::AcceptRole);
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

void Kennzeichne(QMessageBox& box, QMessageBox::Icon symbol, const QString& titel)
{
    box.setIcon(symbol);
    box.setWindowTitle(titel);
}

} // namespace

std::unique_ptr<QMessageBox> QtDialoge::BaueMessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe,
                                                       QWidget* eltern)
{
    auto box = std::make_unique<QMessageBox>(eltern);
    box->setText(Q(text));
    // Icons and captions of the VCL's message dialog.
    switch (typ) {
    case MsgTyp::Warnung: Kennzeichne(*box, QMessageBox::Warning, QMessageBox::tr("Warning")); break;
    case MsgTyp::Fehler: Kennzeichne(*box, QMessageBox::Critical, QMessageBox::tr("Error")); break;
    case MsgTyp::Information: Kennzeichne(*box, QMessageBox::Information, QMessageBox::tr("Information")); break;
    case MsgTyp::Bestaetigung: Kennzeichne(*box, QMessageBox::Question, QMessageBox::tr("Confirm")); break;
    case MsgTyp::Eigen: Kennzeichne(*box, QMessageBox::NoIcon, QApplication::applicationDisplayName()); break;
    }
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
    return box;
}

std::unique_ptr<QMessageBox> QtDialoge::BaueMessageBox(const std::string& text, const std::string& titel,
                                                       unsigned flags, QWidget* eltern)
{
    auto box = std::make_unique<QMessageBox>(eltern);
    box->setText(Q(text));
    box->setWindowTitle(Q(titel));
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
    return box;
}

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
