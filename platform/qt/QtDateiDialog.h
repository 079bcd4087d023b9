#pragma once

#include "platform/core/DateiDialog.h"

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace platform {

// A VCL filter "Text (*.a)|*.a|Text 2|*.b;*.c" as Qt name filters "Text (*.a)", "Text 2 (*.b *.c)".
QStringList QtNamensfilter(const std::string& filter);
// The chosen name with the default extension ("*.rxm", ".rxm" or "rxm") when it has none.
std::string MitStandardEndung(const std::string& name, const std::string& defaultExt);

// File dialog holder shown as a Qt file dialog; the properties carry over between calls.
class QtDateiDialog : public DateiDialog {
public:
    explicit QtDateiDialog(DateiDialogArt art, QWidget* eltern = nullptr) : DateiDialog(art), eltern_(eltern) {}

    bool Execute() override;

protected:
    // Shows the prepared dialog modally; true when accepted (tests answer without a modal loop).
    virtual bool Zeige(QFileDialog& d);

private:
    QWidget* eltern_;
};

} // namespace platform
