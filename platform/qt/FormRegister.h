#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QEventLoop;

namespace platform {

// One window of a program: created once at start-up and alive until the end. A window that is
// not built yet has no widget; showing and closing it still run its hooks, so the flags that
// other code reads stay right.
class Formular : public QObject {
    Q_OBJECT

public:
    explicit Formular(std::string name);
    ~Formular() override;

    const std::string& Name() const { return name_; }
    // The widget, or nullptr while the window is not built.
    QWidget* Fenster() const { return fenster_; }
    bool Gebaut() const { return fenster_ != nullptr; }
    // Attaches the widget; with `besitzen` the entry deletes it at the end.
    void SetzeFenster(QWidget* w, bool besitzen);

    bool Sichtbar() const;
    // Shows / closes the window (without a widget: just runs the hooks).
    void Zeige();
    void Schliesse();
    // Shows the window application-modal and returns when it is hidden again (without a
    // widget: runs the show and the close hook).
    void ZeigeModal();

    // The window's language method (empty for windows without one).
    std::function<void()> Sprache;
    // Run when the window is shown and when it is closed or hidden.
    std::function<void()> BeimZeigen;
    std::function<void()> BeimSchliessen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::string name_;
    QPointer<QWidget> fenster_;
    std::unique_ptr<QWidget> besitz_;
    bool sichtbar_ = false;   // state of a window without a widget
    QEventLoop* modal_ = nullptr; // loop of ZeigeModal while it waits
};

// The windows of a program in their creation order.
class FormRegister {
public:
    FormRegister() = default;
    FormRegister(const FormRegister&) = delete;
    FormRegister& operator=(const FormRegister&) = delete;

    // Appends an entry; a name may appear once.
    Formular& Erzeuge(const std::string& name);
    Formular* Suche(const std::string& name) const;
    const std::vector<std::unique_ptr<Formular>>& Alle() const { return formulare_; }
    int Anzahl() const { return static_cast<int>(formulare_.size()); }
    // Calls the language methods of the named windows in the given order (missing names and
    // empty methods are skipped).
    void WechsleSprache(const std::vector<std::string>& reihenfolge) const;
    // Removes every entry (the owned widgets with them).
    void Leeren();

private:
    std::vector<std::unique_ptr<Formular>> formulare_;
};

} // namespace platform
