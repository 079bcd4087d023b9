#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex::test {

// The child of f with the object name, counted as a failure when there is none.
template <class W>
W* Kind(QWidget& f, const char* name)
{
    W* w = f.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The program's windows in a temporary program folder, with scripted questions and file dialogs.
class HauptfensterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the windows (as the main block does), replaces the model file dialogs by
    // scripted ones and shows the main window.
    void Starte(const std::vector<std::string>& argumente = {});
    // Writes the example portal frame into the program folder; returns its full name.
    std::string SchreibeBeispiel(const std::string& name = "Stahlrahmen.rxm");
    // Starts with the example frame, in German (a first start runs in English), with no
    // questions on record.
    void StarteBeispielDeutsch();

    // Triggers the action and runs the steps while the window hole() is shown modally; a
    // window still open afterwards is closed with its button `schliessen`.
    template <class F>
    void ImModalenFenster(F& (*hole)(), const std::string& aktion, const char* schliessen,
                          const std::function<void(F&)>& schritte)
    {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            F& f = hole();
            EXPECT_EQ(QApplication::activeModalWidget(), &f);
            schritte(f);
            gelaufen = true;
            if (f.isVisible()) Kind<QPushButton>(f, schliessen)->click();
        });
        Aktion(aktion)->trigger();
        EXPECT_TRUE(gelaufen);
    }

    std::string Ordner() const { return ordner_.path().toStdString() + "/"; }
    std::string EinstellungsDatei() const { return Ordner() + "Rahmex.ini"; }
    QAction* Aktion(const std::string& name) const { return fenster->Aktion(name); }
    std::string Text(const std::string& name) const { return Aktion(name)->text().toStdString(); }
    std::string Hinweis(const std::string& name) const { return Aktion(name)->toolTip().toStdString(); }

    static void SetzeAllesZurueck();
    // Appends a concrete C30 (parabola-rectangle) to the model's materials.
    static void BetonBaustoff();

    platform::ScriptedDialogs dialoge;
    std::unique_ptr<TGraphEingabe> fenster;
    platform::ScriptedDateiDialog* oeffnen = nullptr;
    platform::ScriptedDateiDialog* speichern = nullptr;

private:
    QTemporaryDir ordner_;
    std::unique_ptr<platform::DialogeUmleitung> umleitung_;
};

} // namespace rahmex::test
