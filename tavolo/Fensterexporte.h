#pragma once

#include "tavolo/TavoloExport.h"

#include <cstdint>

namespace platform {
class Picture;
}

// Window and chart functions exported by libtavolo. Texts are zero-terminated UTF-8; a picture
// (the metafile of the other deliverables) is a platform::Picture.
extern "C" {

// Opens a further text window with the text under the title.
TAVOLO_EXPORT void ShowText(const char* titel, const char* text);

// Opens a further viewer window with the picture under the title. The viewer keeps a copy of
// its own: the caller may free or reuse its picture at once.
TAVOLO_EXPORT void ShowMetaFile(const char* titel, const platform::Picture* bild);
// The same for a picture of the caller's file (full path or name; "" for a file not yet named),
// which the viewer's print names in its page footer; nullptr: the section library's file.
TAVOLO_EXPORT void ShowMetaFileFuer(const char* titel, const platform::Picture* bild, const char* datei);

// XY charts. A new picture is created with `new` and stored through `bild`; it belongs to the
// caller (delete it, or show it with ShowMetaFile and then delete it). With `inBestehendes`
// not 0 (XY2, XY3) `*bild` must hold the caller's picture, whose size and content are replaced.
// With `spiegeln` 1 the caller's Y values are negated in place. Nothing happens without curves.
TAVOLO_EXPORT void ShowWerteXY(platform::Picture** bild, const double* x, double* y, std::int32_t punkte,
                               std::int32_t stiftBreite, std::int32_t farbe, std::int32_t hoehe, std::int32_t breite,
                               std::int32_t rand, const char* textX, const char* textY, std::int32_t spiegeln,
                               const char* titel);
TAVOLO_EXPORT void ShowWerteXY2(platform::Picture** bild, const double* x, double* y, const std::int32_t* punkte,
                                const std::int32_t* breiten, const std::int32_t* farben, std::int32_t kurven,
                                std::int32_t hoehe, std::int32_t breite, std::int32_t rand, const char* textX,
                                const char* textY, std::int32_t spiegeln, std::int32_t inBestehendes,
                                const char* titel);
// Names: one short string per curve, a length byte and 40 bytes in Windows-1252 (41 bytes each).
TAVOLO_EXPORT void ShowWerteXY3(platform::Picture** bild, const double* x, double* y, const std::int32_t* punkte,
                                const std::int32_t* breiten, const std::int32_t* farben,
                                const std::int32_t* nummern, const std::uint8_t* namen, std::int32_t kurven,
                                std::int32_t hoehe, std::int32_t breite, std::int32_t rand, const char* textX,
                                const char* textY, std::int32_t spiegeln, std::int32_t inBestehendes);
TAVOLO_EXPORT void ShowWerteMkLinien(platform::Picture** bild, const double* x, double* y,
                                     const std::int32_t* punkte, const std::int32_t* breiten,
                                     const std::int32_t* farben, std::int32_t kurven, std::int32_t hoehe,
                                     std::int32_t breite, std::int32_t rand, const char* textX, const char* textY,
                                     std::int32_t spiegeln);

// The print functions of the section library, registered when it loads: the text window and
// the viewer print through them (nullptr: the library's own print dialog). The viewer passes
// the file its picture belongs to (nullptr when its opener named none).
typedef std::int32_t (*TDruckeText)(const char* text, const char* titel);
typedef std::int32_t (*TDruckeMetaFile)(const platform::Picture* bild, const char* datei);
TAVOLO_EXPORT void RegistriereDruckfunktionen(TDruckeText druckeText, TDruckeMetaFile druckeMetaFile);

}
