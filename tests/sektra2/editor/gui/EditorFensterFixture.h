// The fixture of the library editor's window tests: its windows in a temporary program folder
// with scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>

#include <string>

#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2::test {

// Puts the global engine and editor state back to its start before and after each test; the test
// itself opens the windows it needs.
class EditorFensterT : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        platform::SetzeProgrammOrdner(Ordner());
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
    }
    void TearDown() override
    {
        // Windows go first, so none outlives the section data reset below.
        GibFensterFrei();
        SetzeEditorZurueck();
        SetzeSektra2Zurueck();
        platform::SetzeProgrammOrdner("");
    }
    // Ends in a slash, so a file name can be appended directly: Ordner() + "A.qsk".
    std::string Ordner() const { return ordner_.path().toStdString() + "/"; }
    static std::string Titel(QWidget* w) { return w->windowTitle().toStdString(); }

    platform::ScriptedDialogs dialoge;
    // Declared after dialoge, which it refers to, and so destroyed before it.
    platform::DialogeUmleitung umleitung{dialoge};

private:
    QTemporaryDir ordner_;
};

} // namespace sektra2::test
