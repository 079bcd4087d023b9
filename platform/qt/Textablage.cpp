/*
 * Routes clipboard text through a replaceable holder; while none is set, the static systemablage
 * passes it to Qt's clipboard, which needs a running QGuiApplication.
 */
#include "platform/qt/Textablage.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

namespace {
Textablage systemablage;
Textablage* aktuelleAblage = nullptr;
} // namespace

void Textablage::SetzeText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

std::string Textablage::Text() const { return QGuiApplication::clipboard()->text().toStdString(); }

Textablage& AktTextablage() { return aktuelleAblage ? *aktuelleAblage : systemablage; }

Textablage* SetzeTextablage(Textablage* ablage)
{
    // The holder is not owned: it must stay alive until another one or nullptr is set.
    Textablage* vorher = aktuelleAblage;
    aktuelleAblage = ablage;
    return vorher;
}

} // namespace platform
