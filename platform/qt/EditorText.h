#pragma once

#include <cstddef>
#include <string>

class QPlainTextEdit;
class QString;

// The text of an edit as the text windows hold it: UTF-8 with CR LF between lines, positions in bytes.
namespace platform {

std::string MitCrLf(const QString& s);
QString OhneCr(const std::string& s);

std::string EditorInhalt(const QPlainTextEdit& e);
// Replaces the edit's text (a change of the edit).
void SetzeEditorInhalt(QPlainTextEdit& e, const std::string& text);
std::size_t AuswahlStart(const QPlainTextEdit& e);
std::size_t AuswahlLaenge(const QPlainTextEdit& e);
// Selects `laenge` bytes from byte `start` of the CR LF text.
void WaehleBytes(QPlainTextEdit& e, std::size_t start, std::size_t laenge);

} // namespace platform
