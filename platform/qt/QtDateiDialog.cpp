/*
 * Shows a file dialog built from stored properties and writes the choice back to FileName. Execute
 * sets up a QFileDialog, runs it through the overridable Zeige and changes FileName only after an
 * accepted dialog with a selection, so cancelling keeps the previous name for the next call.
 */
#include "platform/qt/QtDateiDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/QtTexte.h"

namespace platform {

QStringList QtNamensfilter(const std::string& filter)
{
    QStringList teile = Q(filter).split('|');
    QStringList r;
    // Parts are read in pairs, so a last one without a partner is dropped: "Text|*.a|Rest" gives
    // just "Text (*.a)".
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const QString name = teile[i].trimmed();
        QStringList muster = teile[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& m : muster) m = m.trimmed();
        const QString liste = muster.join(' ');
        // The description usually names its patterns already.
        r << (name.contains('(') ? name : name + " (" + liste + ")");
    }
    return r;
}

std::string MitStandardEndung(const std::string& name, const std::string& defaultExt)
{
    std::string endung = defaultExt;
    // The star has to go before the dot: "*.rxm" becomes ".rxm", then "rxm". "*.*" leaves "*", a
    // wildcard rather than an extension, so the name is returned unchanged.
    if (endung.rfind("*", 0) == 0) endung.erase(0, 1);
    if (endung.rfind(".", 0) == 0) endung.erase(0, 1);
    if (endung.empty() || endung.find_first_of("*?") != std::string::npos) return name;
    if (!QFileInfo(Q(name)).suffix().isEmpty()) return name;
    return name + "." + endung;
}

bool QtDateiDialog::Execute()
{
    QFileDialog d(eltern_, Q(Titel));
    d.setAcceptMode(Art == DateiDialogArt::Oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    d.setFileMode(Art == DateiDialogArt::Oeffnen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks itself before it overwrites a file.
    d.setOption(QFileDialog::DontConfirmOverwrite, Art != DateiDialogArt::Oeffnen);
    const QStringList filter = QtNamensfilter(Filter);
    if (!filter.isEmpty()) d.setNameFilters(filter);
    if (!InitialDir.empty()) d.setDirectory(Q(InitialDir));
    if (!FileName.empty()) {
        const QFileInfo info(Q(FileName));
        // The folder of FileName counts only when InitialDir is empty; selectFile gets the bare
        // name either way.
        if (InitialDir.empty() && info.isAbsolute()) d.setDirectory(info.absolutePath());
        d.selectFile(info.fileName());
    }
    if (!Zeige(d)) return false;
    const QStringList gewaehlt = d.selectedFiles();
    if (gewaehlt.isEmpty()) return false;
    FileName = MitStandardEndung(gewaehlt.front().toStdString(), DefaultExt);
    return true;
}

bool QtDateiDialog::Zeige(QFileDialog& d)
{
    return d.exec() == QDialog::Accepted;
}

} // namespace platform
