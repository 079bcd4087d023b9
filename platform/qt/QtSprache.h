#pragma once

#include <QDateTime>

#include <string>

namespace platform {

// Qt's own texts (standard buttons, file dialogs) in the program's language: German installs
// Qt's German translation (qtbase_de from Qt's translations folder), English removes it. The
// captions of the message boxes follow the same language. False when German was asked for and
// the translation could not be loaded (Qt's texts then stay English).
bool SetzeQtSprache(bool englisch);
bool QtSpracheEnglisch();

// Date (short form) and time (with seconds) in the language's form, without a time zone:
// "13.12.26" / "18:04:13" in German, "13/12/2026" / "18:04:13" in English.
std::string DatumText(const QDate& d, bool englisch);
std::string ZeitText(const QTime& t, bool englisch);

} // namespace platform
