#pragma once

#include <string>
#include <vector>

namespace platform {

// Holder of the clipboard for text: the system clipboard, or a test double.
class Textablage {
public:
    virtual ~Textablage() = default;
    virtual void SetzeText(const std::string& text);   // UTF-8
    virtual std::string Text() const;
};

// Test double: keeps every text it was given; Text() gives the last one (or what a test put in).
class RecordingTextablage : public Textablage {
public:
    void SetzeText(const std::string& text) override
    {
        Texte.push_back(text);
        Inhalt = text;
    }
    std::string Text() const override { return Inhalt; }
    std::vector<std::string> Texte;
    std::string Inhalt;
};

// The holder in use (the system clipboard unless set); SetzeTextablage returns the previous
// one, nullptr goes back to the system clipboard.
Textablage& AktTextablage();
Textablage* SetzeTextablage(Textablage* ablage);

} // namespace platform
