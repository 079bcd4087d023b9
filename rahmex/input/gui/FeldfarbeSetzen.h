#pragma once

#include <QLineEdit>
#include <QString>

#include "rahmex/input/Feldfarben.h"

namespace rahmex {

// Applies a field colour as the background; the window colour clears the style.
inline void SetzeFeldfarbe(QLineEdit* e, Feldfarbe f)
{
    if (f == Feldfarbe::Fenster) {
        e->setStyleSheet(QString());
        return;
    }
    const auto rgb = FeldfarbeRGB(f);
    e->setStyleSheet(QString("background-color: rgb(%1,%2,%3)").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]));
}

} // namespace rahmex
