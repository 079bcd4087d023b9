#include "platform/qt/Textablage.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

namespace {
Textablage systemablage;
Textablage* aktuell = nullptr;
} // namespace

void Textablage::SetzeText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

std::string Textablage::Text() const { return QGuiApplication::clipboard()->text().toStdString(); }

Textablage& AktTextablage() { return aktuell ? *aktuell : systemablage; }

Textablage* SetzeTextablage(Textablage* ablage)
{
    Textablage* vorher = aktuell;
    aktuell = ablage;
    return vorher;
}

} // namespace platform
