/*
 * Translates between the edit's LF text with UTF-16 positions and CR LF text counted in UTF-8
 * bytes, finding each position by converting the text before it and measuring the result.
 */
#include "platform/qt/EditorText.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace platform {

std::string MitCrLf(const QString& s)
{
    const std::string r = s.toStdString();
    std::string t;
    t.reserve(r.size());
    for (char c : r) {
        if (c == '\n') t += '\r';
        t += c;
    }
    return t;
}

QString OhneCr(const std::string& s)
{
    std::string t;
    t.reserve(s.size());
    // Drops a CR only directly before LF; a lone CR stays.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) t += s[i];
    return QString::fromStdString(t);
}

std::string EditorInhalt(const QPlainTextEdit& e) { return MitCrLf(e.toPlainText()); }

void SetzeEditorInhalt(QPlainTextEdit& e, const std::string& text) { e.setPlainText(OhneCr(text)); }

std::size_t AuswahlStart(const QPlainTextEdit& e)
{
    // For "ä\nb" selected from b on, the prefix becomes "ä\r\n": 4 bytes, though the cursor
    // position is 2.
    return MitCrLf(e.toPlainText().left(e.textCursor().selectionStart())).size();
}

std::size_t AuswahlLaenge(const QPlainTextEdit& e)
{
    return MitCrLf(e.toPlainText().left(e.textCursor().selectionEnd())).size() - AuswahlStart(e);
}

void WaehleBytes(QPlainTextEdit& e, std::size_t start, std::size_t laenge)
{
    const std::string inhalt = EditorInhalt(e);
    auto pos = [&](std::size_t k) {
        // An offset past the end counts as the end.
        return static_cast<int>(OhneCr(inhalt.substr(0, std::min(k, inhalt.size()))).size());
    };
    QTextCursor c = e.textCursor();
    c.setPosition(pos(start));
    c.setPosition(pos(start + laenge), QTextCursor::KeepAnchor);
    // textCursor() gave a copy, so the edit's selection changes only here.
    e.setTextCursor(c);
}

} // namespace platform
