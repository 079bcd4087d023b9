#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex::test {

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

    std::string Ordner() const { return ordner_.path().toStdString() + "/"; }
    std::string EinstellungsDatei() const { return Ordner() + "Rahmex.ini"; }
    QAction* Aktion(const std::string& name) const { return fenster->Aktion(name); }
    std::string Text(const std::string& name) const { return Aktion(name)->text().toStdString(); }
    std::string Hinweis(const std::string& name) const { return Aktion(name)->toolTip().toStdString(); }

    static void SetzeAllesZurueck();

    platform::ScriptedDialogs dialoge;
    std::unique_ptr<TGraphEingabe> fenster;
    platform::ScriptedDateiDialog* oeffnen = nullptr;
    platform::ScriptedDateiDialog* speichern = nullptr;

private:
    QTemporaryDir ordner_;
    std::unique_ptr<platform::DialogeUmleitung> umleitung_;
};

} // namespace rahmex::test
