#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzHilfen.h"
#include "platform/core/Picture.h"
#include "platform/core/RecordingCanvas.h"

// The check shared by the EMF and the WMF target: a picture that the reader accepts is played
// as the viewer does (at its size and fitted into a window), and what our writer makes of it
// reads back and writes again to the same bytes.
namespace fuzz {

template <class Lies, class Schreibe>
int PruefeMetaDatei(const std::uint8_t* daten, std::size_t groesse, Lies lies, Schreibe schreibe)
{
    platform::Picture bild(1, 1);
    std::string fehler;
    if (!lies(std::span<const std::uint8_t>(daten, groesse), bild, &fehler)) {
        Erwarte(!fehler.empty(), "a refused file has its message");
        return 0;
    }
    for (const double skala : {1.0, 0.37}) {
        platform::RecordingCanvas c;
        bild.Abspielen(c, skala, 7, -3);
    }
    const std::vector<std::uint8_t> erste = schreibe(bild);
    platform::Picture wieder(1, 1);
    Erwarte(lies(Bytes(erste), wieder, nullptr), "a written metafile is read back");
    Erwarte(schreibe(wieder) == erste, "write, read, write gives the same bytes");
    return 0;
}

} // namespace fuzz
