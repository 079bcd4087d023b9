#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Open or save dialog.
enum class DateiDialogArt { Oeffnen, Speichern };

// Holder of a file dialog with VCL-like properties that are kept between calls.
class DateiDialog {
public:
    explicit DateiDialog(DateiDialogArt art) : Art(art) {}
    virtual ~DateiDialog() = default;

    // Shows the dialog; true when the user chose a file, whose full name is then in FileName.
    virtual bool Execute() = 0;

    DateiDialogArt Art;
    std::string Titel;
    std::string Filter;       // "Beschreibung (*.x)|*.x|..."
    std::string DefaultExt;
    std::string InitialDir;
    std::string FileName;
};

// Test double: answers from a queue (a name, or cancel) and logs the properties of every call.
class ScriptedDateiDialog : public DateiDialog {
public:
    explicit ScriptedDateiDialog(DateiDialogArt art = DateiDialogArt::Speichern) : DateiDialog(art) {}

    struct Aufruf {
        std::string Titel, Filter, DefaultExt, InitialDir, FileName;
    };

    void Waehle(std::string name) { antworten_.emplace_back(std::move(name)); }
    void Abbrechen() { antworten_.emplace_back(std::nullopt); }

    // Without a queued answer the dialog counts as cancelled.
    bool Execute() override;

    const std::vector<Aufruf>& Aufrufe() const { return aufrufe_; }
    bool AlleAntwortenVerbraucht() const { return antworten_.empty(); }

private:
    std::deque<std::optional<std::string>> antworten_;
    std::vector<Aufruf> aufrufe_;
};

} // namespace platform
