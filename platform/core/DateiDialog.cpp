/*
 * Logs the dialog's properties before it answers, so a call that ends as cancelled is in the log
 * too.
 */
#include "platform/core/DateiDialog.h"

namespace platform {

bool ScriptedDateiDialog::Execute()
{
    aufrufe_.push_back({Titel, Filter, DefaultExt, InitialDir, FileName});
    if (antworten_.empty()) return false;
    std::optional<std::string> a = std::move(antworten_.front());
    antworten_.pop_front();
    if (!a) return false;
    FileName = std::move(*a);
    return true;
}

} // namespace platform
