/*
 * Keeps the language flag and the installed Qt translator as state of the whole process, and
 * formats dates and times by fixed British or German locales instead of the system's.
 */
#include "platform/qt/QtSprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

bool englisch_ = true;
std::unique_ptr<QTranslator> uebersetzer_;

QLocale Ort(bool englisch)
{
    return englisch ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale(QLocale::German, QLocale::Germany);
}

} // namespace

bool SetzeQtSprache(bool englisch)
{
    // Set before the load, so QtSpracheEnglisch gives false even when the German translation could
    // not be loaded.
    englisch_ = englisch;
    if (uebersetzer_) {
        QCoreApplication::removeTranslator(uebersetzer_.get());
        uebersetzer_.reset();
    }
    if (englisch) return true;
    auto u = std::make_unique<QTranslator>();
    if (!u->load(Ort(false), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    // Qt does not take ownership of the translator; uebersetzer_ keeps it alive until the next
    // call removes it.
    QCoreApplication::installTranslator(u.get());
    uebersetzer_ = std::move(u);
    return true;
}

bool QtSpracheEnglisch() { return englisch_; }

std::string DatumText(const QDate& d, bool englisch)
{
    return Ort(englisch).toString(d, QLocale::ShortFormat).toStdString();
}

std::string ZeitText(const QTime& t, bool englisch)
{
    // The long form carries the seconds and the time zone; the zone goes.
    QString form = Ort(englisch).timeFormat(QLocale::LongFormat);
    // Cuts the trailing zone letters with the space before them: "HH:mm:ss t" becomes "HH:mm:ss".
    form.remove(QRegularExpression("\\s*t+\\s*$"));
    return Ort(englisch).toString(t, form.trimmed()).toStdString();
}

} // namespace platform
