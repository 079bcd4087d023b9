#pragma once

#include <QApplication>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rahmex {

class TGraphEingabe;

// The application: an exception that reaches the event loop is shown in an error box and the
// program keeps running.
class TRahmexAnwendung : public QApplication {
public:
    TRahmexAnwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Creates the windows of the program in their order (the main window first, whose creation
// reads materials, settings and the model named by the first argument) and switches to
// English when that is the stored language. The main window is not shown yet.
std::unique_ptr<TGraphEingabe> ErzeugeProgrammfenster(const std::vector<std::string>& argumente);

// Closing the main window closes every other window of the program (pictures, 3-D nets, the
// section library's windows) and ends the message loop (`ende`).
void BeendeMitHauptfenster(std::function<void()> ende = [] { QCoreApplication::quit(); });

// Releases the windows (after the message loop).
void GibProgrammfensterFrei(std::unique_ptr<TGraphEingabe> hauptfenster);

// Why no window can be shown here (no display and no Qt platform chosen), or empty.
std::string FehlendeAnzeige();

// The main block: application, windows, message loop.
int RahmexMain(int argc, char** argv);

} // namespace rahmex
