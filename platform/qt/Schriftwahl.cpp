#include "platform/qt/Schriftwahl.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QWidget>

namespace platform {

Schriftwahl QtSchriftwahl(QWidget* eltern)
{
    return [eltern](const QFont& f) -> std::optional<QFont> {
        // Started on the family the system shows for f: a requested family that is not
        // installed (Courier New, Arial) is not in the dialog's list, which would then start on
        // its first entry.
        QFont start = f;
        const QFontInfo gezeigt(f);
        start.setFamily(gezeigt.family());
        if (start.pointSizeF() <= 0) start.setPointSizeF(gezeigt.pointSizeF());
        bool ok = false;
        const QFont neu = QFontDialog::getFont(&ok, start, eltern);
        return ok ? std::optional<QFont>(neu) : std::nullopt;
    };
}

void WaehleSchrift(QWidget& w, const Schriftwahl& dialog)
{
    if (!dialog) return;
    if (const auto f = dialog(w.font())) w.setFont(*f);
}

} // namespace platform
