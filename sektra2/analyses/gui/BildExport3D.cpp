/*
 * Takes the picture of a 3-D view to a BMP file, from the choice of the name to the closing
 * message. ExportiereBildBMP repeats the editor's save dialog until a name is settled or the user
 * gives up, then hands picture and name to SpeichereBildBMP, which only fixes the format for the
 * platform's writer.
 */
#include "sektra2/analyses/gui/BildExport3D.h"

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/qt/BildSpeichern.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

namespace sektra2 {

bool SpeichereBildBMP(const QImage& bild, const std::string& datei) { return platform::SpeichereBild(bild, datei, "BMP"); }

void ExportiereBildBMP(const QImage& bild)
{
    TGraphEingabe* editor = GraphEingabe();
    // Without the editor or its save dialog the export ends silently, with no message box.
    if (!editor || !editor->SaveDialogBMP) return;
    platform::DateiDialog& dlg = *editor->SaveDialogBMP;
    for (;;) {
        if (!dlg.Execute() || dlg.FileName.empty()) return;
        const std::string name = dlg.FileName;
        // An answer of 1 ends the export, 2 shows the file dialog again, and any other value goes
        // on to the writing.
        const int a = FrageUeberschreiben(name);
        if (a == 1) return;
        if (a == 2) continue;
        // Stored before the writing, so the chosen name is kept even when the save fails.
        BMPDateiName = name;
        if (SpeichereBildBMP(bild, name))
            platform::MessageDlg(SprachText("Die Grafik wurde als BMP-Datei gespeichert:", "The graphic was saved as bmp-file.") +
                                     "\r\n\r\n" + name,
                                 platform::MsgTyp::Information, platform::Knopf::OK);
        else
            platform::MessageDlg(SprachText("Beim Speichern der Grafik als BMP-Datei\r\nist ein Fehler aufgetreten.",
                                            "An error occurred while saving the graphic as a BMP file."),
                                 platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
}

} // namespace sektra2
