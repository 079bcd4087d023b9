#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace platform {

// Kinds of message box (VCL's TMsgDlgType).
enum class MsgTyp : std::uint8_t { Warnung, Fehler, Information, Bestaetigung, Eigen };

// Buttons of a message box (VCL's TMsgDlgButtons as a bit set).
namespace Knopf {
constexpr unsigned Ja = 1u << 0;
constexpr unsigned Nein = 1u << 1;
constexpr unsigned OK = 1u << 2;
constexpr unsigned Abbrechen = 1u << 3;
constexpr unsigned Abbruch = 1u << 4;   // "Abort"
constexpr unsigned Wiederholen = 1u << 5;
constexpr unsigned Ignorieren = 1u << 6;
constexpr unsigned Alle = 1u << 7;
constexpr unsigned NeinAlle = 1u << 8;
constexpr unsigned JaAlle = 1u << 9;
constexpr unsigned Hilfe = 1u << 10;
constexpr unsigned JaNein = Ja | Nein;
constexpr unsigned JaNeinAbbrechen = Ja | Nein | Abbrechen;
constexpr unsigned OKAbbrechen = OK | Abbrechen;
} // namespace Knopf

// Modal results with VCL's values (mrOk = 1 … mrYesToAll = 10); IDOK … IDNO of MessageBox are equal.
enum Ergebnis : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

// Button sets and icons of the Windows MessageBox call.
namespace MB {
constexpr unsigned OK = 0x0;
constexpr unsigned OKCANCEL = 0x1;
constexpr unsigned ABORTRETRYIGNORE = 0x2;
constexpr unsigned YESNOCANCEL = 0x3;
constexpr unsigned YESNO = 0x4;
constexpr unsigned RETRYCANCEL = 0x5;
constexpr unsigned ICONERROR = 0x10;
constexpr unsigned ICONQUESTION = 0x20;
constexpr unsigned ICONWARNING = 0x30;
constexpr unsigned ICONINFORMATION = 0x40;
} // namespace MB

// The answer a box gives when nobody is asked: OK, else Yes, else its first button.
int StandardAntwort(unsigned knoepfe);
// Buttons of a MessageBox flag word as a Knopf set.
unsigned KnoepfeVonMB(unsigned flags);

// Every message box, question and input box of the system goes through this sink.
class DialogSink {
public:
    virtual ~DialogSink() = default;
    virtual int MessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe) = 0;
    virtual int MessageBox(const std::string& text, const std::string& titel, unsigned flags) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
    // True when confirmed; wert holds the default on entry and the input on return.
    virtual bool InputQuery(const std::string& titel, const std::string& frage, std::string& wert) = 0;
};

// The current sink (never null: a scripted one answering defaults until one is set).
DialogSink& Dialoge();
// Sets the sink (nullptr restores the default); returns the previous one.
DialogSink* SetzeDialoge(DialogSink* sink);

// Shorthands through the current sink.
int MessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe);
void ShowMessage(const std::string& text);

// Test double: answers from a queue, logs every text.
class ScriptedDialogs : public DialogSink {
public:
    struct Eintrag {
        enum class Art : std::uint8_t { MessageDlg, MessageBox, ShowMessage, InputQuery } art;
        std::string text;
        std::string titel;
        MsgTyp typ = MsgTyp::Information;
        unsigned knoepfe = 0;
    };

    void Antworte(int ergebnis) { antworten_.push_back(ergebnis); }
    void Eingabe(bool ok, std::string wert) { eingaben_.push_back({ok, std::move(wert)}); }

    int MessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe) override;
    int MessageBox(const std::string& text, const std::string& titel, unsigned flags) override;
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& titel, const std::string& frage, std::string& wert) override;

    const std::vector<Eintrag>& Protokoll() const { return protokoll_; }
    std::vector<std::string> Texte() const;
    bool AlleAntwortenVerbraucht() const { return antworten_.empty() && eingaben_.empty(); }
    void Leeren();

private:
    int Naechste(unsigned knoepfe);

    std::deque<int> antworten_;
    std::deque<std::pair<bool, std::string>> eingaben_;
    std::vector<Eintrag> protokoll_;
};

// Sets a sink for the lifetime of the object and restores the previous one.
class DialogeUmleitung {
public:
    explicit DialogeUmleitung(DialogSink& sink) : vorher_(SetzeDialoge(&sink)) {}
    ~DialogeUmleitung() { SetzeDialoge(vorher_); }
    DialogeUmleitung(const DialogeUmleitung&) = delete;
    DialogeUmleitung& operator=(const DialogeUmleitung&) = delete;

private:
    DialogSink* vorher_;
};

} // namespace platform
