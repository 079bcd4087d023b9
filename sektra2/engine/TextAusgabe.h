#pragma once

#include <string>
#include <vector>

#include "platform/core/Zeilenende.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

namespace sektra2 {

using platform::CRLF;

// Receiver of the texts that the engine hands to its text window (protocols, listings).
class TextSenke {
public:
    virtual ~TextSenke() = default;
    // Appends the text as a new document under the title, makes it current and shows the window.
    virtual void ShowNewText(const std::string& Titel, const std::string& Text) = 0;
    // The same under a title named in both languages: a window shows it in its language, also
    // after a switch; the text itself stays as it was written.
    virtual void ShowNewText(const Zweisprachig& Titel, const std::string& Text) { ShowNewText(Titel.Text(), Text); }
};

// The current receiver (never null: one that discards the texts until another is set).
TextSenke& Textausgabe();
// Sets the receiver (nullptr restores the discarding one); returns the previous one.
TextSenke* SetzeTextausgabe(TextSenke* senke);

// Test double: keeps every document it is handed.
class AufzeichnendeTextSenke : public TextSenke {
public:
    struct Dokument {
        std::string Titel;
        std::string Text;
    };

    using TextSenke::ShowNewText;
    void ShowNewText(const std::string& Titel, const std::string& Text) override;

    const std::vector<Dokument>& Dokumente() const { return dokumente_; }
    void Leeren() { dokumente_.clear(); }

private:
    std::vector<Dokument> dokumente_;
};

// Sets a receiver for the lifetime of the object and restores the previous one.
class TextausgabeUmleitung {
public:
    explicit TextausgabeUmleitung(TextSenke& senke) : vorher_(SetzeTextausgabe(&senke)) {}
    ~TextausgabeUmleitung() { SetzeTextausgabe(vorher_); }
    TextausgabeUmleitung(const TextausgabeUmleitung&) = delete;
    TextausgabeUmleitung& operator=(const TextausgabeUmleitung&) = delete;

private:
    TextSenke* vorher_;
};

} // namespace sektra2
