/*
 * Keeps named window entries and runs their show and close hooks. While an entry has a widget,
 * Zeige and Schliesse only ask Qt to show or close it, and the hooks follow from the events
 * eventFilter sees; without one, the entry keeps its own flag and calls the hooks itself.
 * ZeigeModal waits in a nested event loop that eventFilter ends on a hide.
 */
#include "platform/qt/FormRegister.h"

#include <QEvent>
#include <QEventLoop>

#include <stdexcept>
#include <utility>

namespace platform {

Formular::Formular(std::string name) : name_(std::move(name)) {}

Formular::~Formular()
{
    // Done before besitz_ deletes an owned widget, so the hide during its destruction runs no
    // hook.
    if (fenster_) fenster_->removeEventFilter(this);
}

void Formular::SetzeFenster(QWidget* w, bool besitzen)
{
    if (fenster_) fenster_->removeEventFilter(this);
    besitz_.reset(besitzen ? w : nullptr);
    fenster_ = w;
    if (w) w->installEventFilter(this);
}

bool Formular::Sichtbar() const
{
    return fenster_ ? fenster_->isVisible() : sichtbar_;
}

void Formular::Zeige()
{
    if (fenster_) {
        fenster_->show();
        return;
    }
    // Set before the hook, which thus already finds Sichtbar() true.
    sichtbar_ = true;
    if (BeimZeigen) BeimZeigen();
}

void Formular::Schliesse()
{
    if (fenster_) {
        fenster_->close();
        return;
    }
    if (!sichtbar_) return;
    sichtbar_ = false;
    if (BeimSchliessen) BeimSchliessen();
}

void Formular::ZeigeModal()
{
    if (!fenster_) {
        Zeige();
        Schliesse();
        return;
    }
    QEventLoop schleife;
    QPointer<QWidget> w = fenster_;
    const Qt::WindowModality vorher = w->windowModality();
    w->setWindowModality(Qt::ApplicationModal);
    QObject::connect(w, &QObject::destroyed, &schleife, &QEventLoop::quit);
    // The outer loop is kept so that a nested call on the same entry can put it back.
    QEventLoop* const aeussere = std::exchange(modal_, &schleife);
    w->show();
    // A show hook may already have hidden the window; its quit would then come before exec and be
    // lost.
    if (w->isVisible()) schleife.exec(QEventLoop::DialogExec);
    modal_ = aeussere;
    if (w) w->setWindowModality(vorher);
}

bool Formular::eventFilter(QObject* o, QEvent* e)
{
    // Minimising and restoring by the window system is neither a show nor a close.
    if (o == fenster_ && !e->spontaneous()) {
        if (e->type() == QEvent::Show && BeimZeigen) BeimZeigen();
        if (e->type() == QEvent::Hide) {
            if (BeimSchliessen) BeimSchliessen();
            if (modal_) modal_->quit();
        }
    }
    return QObject::eventFilter(o, e);
}

Formular& FormRegister::Erzeuge(const std::string& name)
{
    if (Suche(name)) throw std::logic_error("window registered twice: " + name);
    // Entries are held by pointer, so references to them stay valid as the vector grows.
    formulare_.push_back(std::make_unique<Formular>(name));
    return *formulare_.back();
}

Formular* FormRegister::Suche(const std::string& name) const
{
    for (const auto& f : formulare_)
        if (f->Name() == name) return f.get();
    return nullptr;
}

void FormRegister::WechsleSprache(const std::vector<std::string>& reihenfolge) const
{
    for (const std::string& name : reihenfolge)
        if (const Formular* f = Suche(name); f && f->Sprache) f->Sprache();
}

void FormRegister::Leeren()
{
    // Later windows may refer to earlier ones: release in reverse order.
    while (!formulare_.empty()) formulare_.pop_back();
}

} // namespace platform
