#pragma once

#include "tavolo/Fensterexporte.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace platform {
class DateiDialog;
class Picture;
}

// Printing of the text window and the viewer: through the section library's registered print
// functions, else through Qt's print dialog; without an installed printer into a PDF file named
// in the save dialog.
namespace tavolo {

void SetzeDruckfunktionen(TDruckeText druckeText, TDruckeMetaFile druckeMetaFile);

// The save dialog that names the PDF file when no printer is installed (made on first use; a test
// puts its own).
std::unique_ptr<platform::DateiDialog>& PdfDateiDialog();

// Results of the print functions (ignored by the windows).
std::int32_t DruckeText(const std::string& text, const std::string& titel, QWidget* eltern);
// datei: the file the picture belongs to, for the page footer (none: the section library's file).
std::int32_t DruckeMetaFile(const platform::Picture& bild, QWidget* eltern,
                            const std::optional<std::string>& datei = std::nullopt);

// The pages themselves, on a prepared printer (also a PDF printer without a dialog).
void DruckeTextAuf(QPrinter& drucker, const std::string& text, const std::string& titel);
void DruckeBildAuf(QPrinter& drucker, const platform::Picture& bild);

} // namespace tavolo
