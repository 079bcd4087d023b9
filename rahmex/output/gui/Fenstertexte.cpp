/*
 * Looks up the widget of each text row by its object name and writes the text in the current
 * language as tool tip, button text, label text or tab caption, depending on the row and the
 * widget's type.
 */
#include "rahmex/output/gui/Fenstertexte.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

void SetzeFenstertexte(QWidget& fenster, std::span<const Fenstertext> texte)
{
    for (const Fenstertext& t : texte) {
        QWidget* w = fenster.findChild<QWidget*>(t.Name);
        // A table may name controls that this window does not have.
        if (w == nullptr) continue;
        const QString text = QString::fromStdString(SprachText(t.Deutsch, t.Englisch));
        if (t.Hinweis) {
            w->setToolTip(text);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(text);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(text);
        } else {
            // A page of a tab widget: its tab's caption.
            for (QTabWidget* tabs : fenster.findChildren<QTabWidget*>())
                if (const int i = tabs->indexOf(w); i >= 0) tabs->setTabText(i, text);
        }
    }
}

} // namespace rahmex
