/*
 * Puts the model somewhere other than the normal view. The picture viewer and the clipboard get it
 * drawn anew through ZeichneSystem at the size of the drawing area, while the BMP export copies
 * the drawing area's own buffer. The pan display draws no model at all: it copies a section of
 * PB2, which ZeichnePanBild must have filled before.
 */
#include "rahmex/shell/gui/GraphEingabe.h"

#include <QApplication>
#include <QPainter>

#include "platform/core/Dialoge.h"
#include "platform/core/Picture.h"
#include "platform/qt/BildSpeichern.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/Zwischenablage.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/shell/Bildexport.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "rahmex/model/Globals.h"
#include "tavolo/Fensterexporte.h"

// The drawing of the model in other places: a picture viewer, a bitmap file, the clipboard;
// and the pan snapshot shown while the view is dragged.
namespace rahmex {

namespace {

// The model drawn on a white image of w x h pixels.
QImage Systembild(int w, int h)
{
    // A QPainter cannot paint on a null image, so a width or height of 0 still gives one pixel.
    QImage bild(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    platform::QtCanvas c(maler);
    ZeichneSystem(c, 0, 0, w, h);
    return bild;
}

// rechts and unten are exclusive: links 10 and rechts 110 give 100 columns, 10 to 109. If width
// and height are both 0 the rectangle is null, and QImage::copy then returns the whole image.
QImage Teilbild(const QImage& bild, const TBildRechteck& r)
{
    return bild.copy(r.links, r.oben, r.rechts - r.links, r.unten - r.oben);
}

} // namespace

void TGraphEingabe::mn_BildMetafileClick()
{
    const int w = PaintBreite(), h = PaintHoehe();
    TFlaechenbild bild(w, h, [this](const platform::Schrift& s, std::string_view t) { return TextGroesse(s, t); });
    ZeichneSystem(bild, 0, 0, w, h);
    ShowMetaFileFuer(SprachText("Systembild", "Graphic of system").c_str(), &bild, SystemDateiName.c_str());
}

void TGraphEingabe::mn_BildexportalsBMP1Click()
{
    std::string name;
    for (;;) {
        if (!SaveDialogBMP->Execute() || SaveDialogBMP->FileName.empty()) return;
        name = SaveDialogBMP->FileName;
        const int antwort = FrageUeberschreiben(name);
        if (antwort == 1) return;
        // 0 ends the loop and 1 gives up the export; another answer opens the file dialog again.
        if (antwort == 0) break;
    }
    // Set only after the dialogs and taken back before the message, so the user never answers
    // under a wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NeuZeichnen();
    const QImage bild = Paint->Puffer().copy(0, 0, PaintBreite(), PaintHoehe());
    // Written beside an old file and renamed over it: a failed save keeps the old picture.
    const bool gespeichert = platform::SpeichereBild(bild, name, "BMP");
    QApplication::restoreOverrideCursor();
    if (gespeichert)
        platform::MessageDlg(SprachText("Die Grafik wurde als BMP-Datei gespeichert:", "Graphic was saved as BMP-file.") +
                                 CRLF + CRLF + name,
                             platform::MsgTyp::Information, platform::Knopf::OK);
    else
        platform::MessageDlg(SprachText("Beim Speichern der Grafik als BMP-Datei" + std::string(CRLF) +
                                            "ist ein Fehler aufgetreten.",
                                        "During saving the file an error occurred."),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
}

void TGraphEingabe::inZwischenablage1Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int w = PaintBreite(), h = PaintHoehe();
    const QImage bild = Systembild(w, h);
    const QRgb weiss = qRgb(255, 255, 255);
    // Only pure white counts as empty: a faint edge pixel of 254, 254, 254 is content.
    const TBildRechteck r = ZuschnittAufInhalt(w, h, [&](int x, int y) { return bild.pixel(x, y) == weiss; });
    platform::AktBildablage().SetzeBild(Teilbild(bild, r));
    QApplication::restoreOverrideCursor();
}

void TGraphEingabe::KopiereAusschnittInZwischenablage(int x1, int y1, int x2, int y2)
{
    // Drawn anew from the model, so a rubber band on the screen does not get into the copy. The
    // white margin is not trimmed here.
    const QImage bild = Systembild(PaintBreite(), PaintHoehe());
    platform::AktBildablage().SetzeBild(Teilbild(bild, RechteckAusEcken(x1, y1, x2, y2)));
}

void TGraphEingabe::ZeigePanBild(platform::Canvas& c, int l, int t)
{
    auto* q = dynamic_cast<platform::QtCanvas*>(&c);
    if (!q || !q->Maler()) return;
    QPainter& maler = *q->Maler();
    const QPainter::CompositionMode modus = maler.compositionMode();
    // In an inverting mode left on the painter the snapshot would mix with the pixels below it;
    // the caller's mode is put back afterwards.
    maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // l and t are offsets into PB2: PanRandX and PanRandY show the unmoved view, a smaller l moves
    // the picture to the right.
    maler.drawImage(QPoint(0, 0), PB2, QRect(l, t, PaintBreite(), PaintHoehe()));
    maler.setCompositionMode(modus);
}

} // namespace rahmex
