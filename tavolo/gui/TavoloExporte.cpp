// The exported window and chart functions of libtavolo (only in the shared library). Their
// message boxes go to the one dialog sink of the process, which the host sets.
#include "tavolo/Fensterexporte.h"

#include "platform/core/LeserLE.h"
#include "platform/core/Picture.h"
#include "tavolo/Diagramm.h"
#include "tavolo/gui/DiagrammBild.h"
#include "tavolo/gui/Drucken.h"
#include "tavolo/gui/TMetaFileForm.h"
#include "tavolo/gui/TTextausgabe.h"

#include <QApplication>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Constructing a std::string from a null pointer is undefined, so null from the C side becomes an
// empty string here.
std::string S(const char* s) { return s ? std::string(s) : std::string(); }

// False without an application object and also for a plain QCoreApplication, which cannot show
// widgets.
bool MitAnwendung() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Parallel arrays with one entry per curve, borrowed from the caller for the length of the call.
// The exports fill this by position, so a changed field order would mix up the arrays without a
// compile error. nummern and namen may be null.
struct Kurvenfelder {
    const std::int32_t* punkte;
    const std::int32_t* breiten;
    const std::int32_t* farben;
    const std::int32_t* nummern = nullptr;
    const std::uint8_t* namen = nullptr;
    std::int32_t anzahl;
};

// Splits the end-to-end point arrays into curves and draws them. Without inBestehendes the old
// value of *bild is overwritten unread, so a picture it pointed to is neither reused nor freed.
void Chart(tavolo::DiagrammArt art, platform::Picture** bild, const double* x, double* y, const Kurvenfelder& k,
           std::int32_t hoehe, std::int32_t breite, std::int32_t rand, const char* textX, const char* textY,
           std::int32_t spiegeln, bool inBestehendes, const char* titel)
{
    // Unusable input ends the call before *bild or y is touched.
    if (k.anzahl <= 0 || !bild || !x || !y || !k.punkte || !k.breiten || !k.farben) return;
    std::size_t n = 0;
    // Negative counts are taken as 0: counts of 3, -1 and 2 give n = 5.
    for (std::int32_t i = 0; i < k.anzahl; ++i) n += static_cast<std::size_t>(std::max(0, k.punkte[i]));
    // Negates the caller's own array, which therefore stays mirrored after the call. Only the
    // value 1 mirrors, not just any nonzero one.
    if (spiegeln == 1)
        for (std::size_t i = 0; i < n; ++i) y[i] = -y[i];

    tavolo::Diagramm d;
    d.art = art;
    d.breite = breite;
    d.hoehe = hoehe;
    d.rand = std::max(1, rand);   // sizes of texts and ticks need a margin of at least one pixel
    d.textX = S(textX);
    d.textY = S(textY);
    d.titel = S(titel);
    d.gespiegelt = spiegeln == 1;
    // p is where the next curve starts. With counts 3, -1 and 2 the curves start at 0, 3 and 3;
    // the middle one is empty but still added, so curve numbers keep matching the arrays.
    std::size_t p = 0;
    for (std::int32_t i = 0; i < k.anzahl; ++i) {
        tavolo::Kurve kurve;
        const std::size_t m = static_cast<std::size_t>(std::max(0, k.punkte[i]));
        kurve.x.assign(x + p, x + p + m);
        kurve.y.assign(y + p, y + p + m);
        p += m;
        kurve.breite = k.breiten[i];
        // Keeps the low 24 bits: 0x7F123456 becomes 0x123456.
        kurve.farbe = static_cast<platform::Farbe>(k.farben[i]) & 0xFFFFFF;
        if (k.nummern) kurve.nummer = k.nummern[i];
        if (k.namen) {
            // Names lie in records of 41 bytes, so the third curve (i = 2) starts at byte 82. The
            // reader is given just that one record and cannot run into the next.
            platform::LeserLE l({k.namen + 41 * static_cast<std::size_t>(i), 41});
            l.KurzText(kurve.name, 40);
        }
        d.kurven.push_back(std::move(kurve));
    }
    // A null *bild falls through and gets a new picture even when an existing one was asked for.
    if (inBestehendes && *bild) {
        tavolo::ZeichneDiagrammBild(**bild, d);
        return;
    }
    // Held by a unique_ptr while drawing, so an exception frees it and leaves *bild unchanged.
    auto neu = std::make_unique<platform::Picture>();
    tavolo::ZeichneDiagrammBild(*neu, d);
    *bild = neu.release();   // the caller's
}

} // namespace

extern "C" {

void ShowText(const char* titel, const char* text)
{
    if (!MitAnwendung()) return;   // windows need the caller's application
    tavolo::TTextausgabe::ShowText(S(titel), S(text));
}

void ShowMetaFile(const char* titel, const platform::Picture* bild) { ShowMetaFileFuer(titel, bild, nullptr); }

void ShowMetaFileFuer(const char* titel, const platform::Picture* bild, const char* datei)
{
    if (!MitAnwendung()) return;
    std::optional<std::string> d;
    // A null file name stays "no value", which differs from an empty name. A null picture is shown
    // as an empty one.
    if (datei) d = datei;
    tavolo::TMetaFileForm::ShowMetaFile(S(titel), bild ? *bild : platform::Picture(), d);
}

void ShowWerteXY(platform::Picture** bild, const double* x, double* y, std::int32_t punkte, std::int32_t stiftBreite,
                 std::int32_t farbe, std::int32_t hoehe, std::int32_t breite, std::int32_t rand, const char* textX,
                 const char* textY, std::int32_t spiegeln, const char* titel)
{
    // The single curve is passed as arrays of length one by taking the addresses of the
    // parameters; Chart() is done with them before they go out of scope.
    Chart(tavolo::DiagrammArt::XY2, bild, x, y, {&punkte, &stiftBreite, &farbe, nullptr, nullptr, 1}, hoehe, breite,
          rand, textX, textY, spiegeln, false, titel);
}

void ShowWerteXY2(platform::Picture** bild, const double* x, double* y, const std::int32_t* punkte,
                  const std::int32_t* breiten, const std::int32_t* farben, std::int32_t kurven, std::int32_t hoehe,
                  std::int32_t breite, std::int32_t rand, const char* textX, const char* textY, std::int32_t spiegeln,
                  std::int32_t inBestehendes, const char* titel)
{
    // Any nonzero inBestehendes counts as yes here, while spiegeln has to be exactly 1.
    Chart(tavolo::DiagrammArt::XY2, bild, x, y, {punkte, breiten, farben, nullptr, nullptr, kurven}, hoehe, breite,
          rand, textX, textY, spiegeln, inBestehendes != 0, titel);
}

void ShowWerteXY3(platform::Picture** bild, const double* x, double* y, const std::int32_t* punkte,
                  const std::int32_t* breiten, const std::int32_t* farben, const std::int32_t* nummern,
                  const std::uint8_t* namen, std::int32_t kurven, std::int32_t hoehe, std::int32_t breite,
                  std::int32_t rand, const char* textX, const char* textY, std::int32_t spiegeln,
                  std::int32_t inBestehendes)
{
    // The one variant that passes on curve numbers and names; it has no title.
    Chart(tavolo::DiagrammArt::XY3, bild, x, y, {punkte, breiten, farben, nummern, namen, kurven}, hoehe, breite,
          rand, textX, textY, spiegeln, inBestehendes != 0, nullptr);
}

void ShowWerteMkLinien(platform::Picture** bild, const double* x, double* y, const std::int32_t* punkte,
                       const std::int32_t* breiten, const std::int32_t* farben, std::int32_t kurven,
                       std::int32_t hoehe, std::int32_t breite, std::int32_t rand, const char* textX,
                       const char* textY, std::int32_t spiegeln)
{
    // Always creates a new picture, which the caller then owns.
    Chart(tavolo::DiagrammArt::MkLinien, bild, x, y, {punkte, breiten, farben, nullptr, nullptr, kurven}, hoehe,
          breite, rand, textX, textY, spiegeln, false, nullptr);
}

void RegistriereDruckfunktionen(TDruckeText druckeText, TDruckeMetaFile druckeMetaFile)
{
    tavolo::SetzeDruckfunktionen(druckeText, druckeMetaFile);
}

}
