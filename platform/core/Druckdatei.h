#pragma once

#include <optional>
#include <string>

namespace platform {

class DateiDialog;

// Printing into a PDF file: the name is asked for with the save dialog, the printer writes a
// temporary file, and only a complete job replaces the target, in one step; a failed or
// cancelled job leaves the old file as it was.

// Asks for the file through `dialog` (title, filter and default extension set here), starting
// at `vorher`; the chosen name, ".pdf" added when it has no extension; none when cancelled.
std::optional<std::string> FragePdfDatei(DateiDialog& dialog, const std::string& vorher, bool englisch);

class Druckdatei {
public:
    // A new empty temporary file for the job whose result goes to `ziel`.
    explicit Druckdatei(std::string ziel);
    ~Druckdatei();
    Druckdatei(const Druckdatei&) = delete;
    Druckdatei& operator=(const Druckdatei&) = delete;

    const std::string& Temporaer() const { return temp_; }
    const std::string& Ziel() const { return ziel_; }
    // Replaces the target by the written file (atomically); false with the reason in `fehler`.
    bool Uebernimm(std::string* fehler = nullptr);

private:
    std::string ziel_, temp_;
};

} // namespace platform
