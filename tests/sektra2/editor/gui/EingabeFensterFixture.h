// The fixture of the library editor's input dialog tests: the input window shown in a temporary
// program folder, modal dialogs recorded instead of shown, a concrete as the first material.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/PaintSurface.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/Punktformdialoge.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2::test {


template <class F>
F* Dialog(const char* name)
{
    const platform::Formular* f = Formulare().Suche(name);
    return f ? qobject_cast<F*>(f->Fenster()) : nullptr;
}

class EingabeFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        platform::SetzeProgrammOrdner(ordner_.path().toStdString() + "/");
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
        ErzeugeFenster();
        e = GraphEingabe();
        ASSERT_TRUE(e);
        e->resize(800, 600);
        e->show();
        // A modal dialog would wait for a user: the tests record which one would be shown.
        Dialogzugriff.ZeigeModal = [this](const std::string& name) { gezeigt.push_back(name); };
        Einstellungen[EditorPos::RasterFangen] = 0;
        TMaterial& m = BaustoffListe.Add();
        m.Name = "C30/37";
        m.Typ = 1;
        m.EModul = 30e6;
        m.Beton = true;
    }
    void TearDown() override
    {
        GibFensterFrei();
        SetzeEditorZurueck();
        SetzeSektra2Zurueck();
        platform::SetzeProgrammOrdner("");
    }
    // Steel B500 appended to the materials, the second after the concrete.
    static void Stahl()
    {
        TMaterial& stahl = BaustoffListe.Add();
        stahl.Name = "B500";
        stahl.Typ = 1;
        stahl.EModul = 200e6;
    }
    // The Point dialog shown, the point (0.1, 0.2) typed as a bar of the steel with the diameter
    // 16 typed over by `durchmesser`.
    TNeuKnoten* Bewehrungspunkt(const char* durchmesser)
    {
        TNeuKnoten* d = Dialog<TNeuKnoten>("TNeuKnoten");
        d->show();
        d->PktY->setText("0.1");
        d->PktZ->setText("0.2");
        d->CheckBewehrung->click();
        d->Panel->MatAusw->setCurrentIndex(1);
        d->Panel->QueDurchm->setText("16");
        d->Panel->QueDurchm->setText(durchmesser);
        return d;
    }
    // The view: 1 m wide sections fill the drawing area.
    void Ausschnitt(double ymin, double ymax, double zmin, double zmax)
    {
        Ansicht.BereichYMin = ymin;
        Ansicht.BereichYMax = ymax;
        Ansicht.BereichZMin = zmin;
        Ansicht.BereichZMax = zmax;
        Ansicht.AusschnittFixiert = 1;
        AnsichtAnpassen(std::max(1, e->Paint1->width()), std::max(1, e->Paint1->height()));
        e->Paint1->NeuZeichnen();
    }
    QPoint Pixel(double y, double z) const { return QPoint(PixelY(Ansicht, y), PixelZ(Ansicht, z)); }
    void Taste(int taste)
    {
        QKeyEvent d(QEvent::KeyPress, taste, Qt::NoModifier);
        QApplication::sendEvent(e, &d);
    }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    TGraphEingabe* e = nullptr;
    std::vector<std::string> gezeigt;

private:
    QTemporaryDir ordner_;
};

} // namespace sektra2::test
