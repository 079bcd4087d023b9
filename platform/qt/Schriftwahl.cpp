#include "platform/qt/Schriftwahl.h"

#include <QFontDialog>
#include <QWidget>

namespace platform {

Schriftwahl QtSchriftwahl(QWidget* eltern)
{
    return [eltern](const QFont& f) -> std::optional<QFont> {
        bool ok = false;
        const QFont neu = QFontDialog::getFont(&ok, f, eltern);
        return ok ? std::optional<QFont>(neu) : std::nullopt;
    };
}

void WaehleSchrift(QWidget& w, const Schriftwahl& dialog)
{
    if (!dialog) return;
    if (const auto f = dialog(w.font())) w.setFont(*f);
}

} // namespace platform
