#pragma once

#include "platform/core/DateiDialog.h"
#include "platform/core/Picture.h"
#include "tavolo/Betrachter.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QScrollBar;
class QToolButton;

namespace platform {
class PaintSurface;
}

namespace tavolo {

// Viewer window of a picture: fitted to the window, zoom, pan, scroll bars, load and save as
// EMF or WMF, copy, print. Each window owns its picture.
class TMetaFileForm : public QWidget {
    Q_OBJECT

public:
    explicit TMetaFileForm(QWidget* eltern = nullptr);
    ~TMetaFileForm() override;

    // A new viewer with a copy of the picture under the title, placed in the cascade and shown;
    // datei is the file of the opener that the picture belongs to (none: not named).
    static TMetaFileForm* ShowMetaFile(const std::string& titel, const platform::Picture& bild,
                                       const std::optional<std::string>& datei = std::nullopt);
    // The most recently created viewer that is still open.
    static TMetaFileForm* Letzter();

    void SetHandleMF(const platform::Picture& bild);
    const platform::Picture& Bild() const { return MyMF; }
    const std::optional<std::string>& Datei() const { return datei_; }
    const Betrachter& Ansicht() const { return ansicht_; }
    platform::PaintSurface* MyGraphic() const { return grafik_; }
    QScrollBar* ScrollH() const { return scrollH_; }
    QScrollBar* ScrollV() const { return scrollV_; }

    // Commands of the tool bar.
    void BtnLoadClick();
    void BtnSaveClick();
    void BtnPrintClick();
    void BtnCopyClick();
    void BtnMoveClick();
    void BtnZoomAllClick();
    void BtnZoomInClick();
    void BtnZoomOutClick();
    void BtnZoomClick();
    void BtnInfoClick();

    // Fit, draw and set the scroll bars.
    void ZeichneAusschnitt();

    // File dialogs (tests put scripted ones in).
    std::unique_ptr<platform::DateiDialog> OpenDialog, SaveDialog;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QToolButton* Knopf(const char* name, const char* hinweis, const char* bild);
    void Zeichne(platform::Canvas& c);
    void Anpassen();
    void ModusKnoepfeLoesen();
    void ScrollHChange(int position);
    void ScrollVChange(int position);

    platform::Picture MyMF;
    std::optional<std::string> datei_;   // named in the footer of the printed page
    Betrachter ansicht_;
    Ausschnitt ziel_;
    platform::PaintSurface* grafik_ = nullptr;
    QWidget* panel_ = nullptr;
    QScrollBar* scrollH_ = nullptr;
    QScrollBar* scrollV_ = nullptr;
    QToolButton* btnMove_ = nullptr;
    QToolButton* btnZoom_ = nullptr;
    QToolButton* btnInfo_ = nullptr;
    bool scrollSperre_ = false;   // the scroll bars' changes come from the fit
};

} // namespace tavolo
