/*
 * Routes message boxes and input questions to the current sink and falls back to a scripted one
 * when none is set. That scripted sink logs a call first, then takes the next queued answer, or a
 * default derived from the box's buttons. MessageBox flags are first turned into a Knopf set, so
 * both kinds of box share that default. Message answers and inputs wait in separate queues.
 */
#include "platform/core/Dialoge.h"

#include "platform/core/Dialogplatz.h"

namespace platform {

int StandardAntwort(unsigned k)
{
    if (k & Knopf::OK) return mrOk;
    if (k & Knopf::Ja) return mrYes;
    // The table order decides: with Wiederholen and Abbrechen the answer is mrCancel (2), as
    // Abbrechen comes earlier.
    static const std::pair<unsigned, int> folge[] = {
        {Knopf::Nein, mrNo},       {Knopf::Abbrechen, mrCancel}, {Knopf::Abbruch, mrAbort},
        {Knopf::Wiederholen, mrRetry}, {Knopf::Ignorieren, mrIgnore}, {Knopf::Alle, mrAll},
        {Knopf::NeinAlle, mrNoToAll}, {Knopf::JaAlle, mrYesToAll}};
    for (const auto& [knopf, ergebnis] : folge)
        if (k & knopf) return ergebnis;
    // Reached for an empty set or for Hilfe alone.
    return mrOk;
}

unsigned KnoepfeVonMB(unsigned flags)
{
    // The low four bits hold the button set: 0x35 (RETRYCANCEL with ICONWARNING) gives 5.
    switch (flags & 0xF) {
    case MB::OKCANCEL: return Knopf::OKAbbrechen;
    case MB::ABORTRETRYIGNORE: return Knopf::Abbruch | Knopf::Wiederholen | Knopf::Ignorieren;
    case MB::YESNOCANCEL: return Knopf::JaNeinAbbrechen;
    case MB::YESNO: return Knopf::JaNein;
    case MB::RETRYCANCEL: return Knopf::Wiederholen | Knopf::Abbrechen;
    default: return Knopf::OK;
    }
}

namespace {
ScriptedDialogs& StandardSink()
{
    static ScriptedDialogs s;
    return s;
}
} // namespace

DialogSink& Dialoge()
{
    DialogSink* s = GesetzteDialoge();
    return s ? *s : StandardSink();
}

DialogSink* SetzeDialoge(DialogSink* sink) { return TauscheDialoge(sink); }

int MessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe)
{
    return Dialoge().MessageDlg(text, typ, knoepfe);
}

void ShowMessage(const std::string& text) { Dialoge().ShowMessage(text); }

int ScriptedDialogs::Naechste(unsigned knoepfe)
{
    if (antworten_.empty()) return StandardAntwort(knoepfe);
    // Returned as queued, even when the box has no such button.
    const int a = antworten_.front();
    antworten_.pop_front();
    return a;
}

int ScriptedDialogs::MessageDlg(const std::string& text, MsgTyp typ, unsigned knoepfe)
{
    protokoll_.push_back({Eintrag::Art::MessageDlg, text, {}, typ, knoepfe});
    return Naechste(knoepfe);
}

int ScriptedDialogs::MessageBox(const std::string& text, const std::string& titel, unsigned flags)
{
    const unsigned k = KnoepfeVonMB(flags);
    protokoll_.push_back({Eintrag::Art::MessageBox, text, titel, MsgTyp::Eigen, k});
    return Naechste(k);
}

void ScriptedDialogs::ShowMessage(const std::string& text)
{
    // Uses up no queued answer.
    protokoll_.push_back({Eintrag::Art::ShowMessage, text, {}, MsgTyp::Information, Knopf::OK});
}

bool ScriptedDialogs::InputQuery(const std::string& titel, const std::string& frage, std::string& wert)
{
    protokoll_.push_back({Eintrag::Art::InputQuery, frage, titel, MsgTyp::Eigen, Knopf::OKAbbrechen});
    if (eingaben_.empty()) return true;   // default: confirm the proposed value
    auto [ok, w] = std::move(eingaben_.front());
    eingaben_.pop_front();
    // On cancel the caller's wert stays as it was, though the queued entry is used up.
    if (ok) wert = std::move(w);
    return ok;
}

std::vector<std::string> ScriptedDialogs::Texte() const
{
    std::vector<std::string> t;
    for (const auto& e : protokoll_) t.push_back(e.text);
    return t;
}

void ScriptedDialogs::Leeren()
{
    antworten_.clear();
    eingaben_.clear();
    protokoll_.clear();
}

} // namespace platform
