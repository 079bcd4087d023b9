/*
 * Holds the captions of the bar-load kinds in one constant table and finds a row by its kind. The
 * rows live as long as the program, so callers may keep the returned pointer and must not free it.
 */
#include "rahmex/model/Lastarttexte.h"

#include "rahmex/model/Lastarten.h"

namespace rahmex {

namespace {

// Each row gives the kind, then the panel texts in German and English, then the listing texts in
// the same order; all are plain strings, so swapped columns would still compile. The doubled blank
// after "lokal" makes up for the shorter word, so that local and global rows of a group put their
// value in the same column.
constexpr LastartText Texte[] = {
    {Lastart::LinienlastLokalX, "Linienlast lokal x", "Line-load local x", "Linien, lokal  x,   f = ",
     "Lineload, local  x,   f = "},
    {Lastart::LinienlastLokalY, "Linienlast lokal y", "Line-load local y", "Linien, lokal  y,   f = ",
     "Lineload, local  y,   f = "},
    {Lastart::LinienlastGlobalX, "Linienlast global x", "Line-load global x", "Linien, global x,   f = ",
     "Lineload, global x,   f = "},
    {Lastart::LinienlastGlobalY, "Linienlast global y", "Line-load global y", "Linien, global y,   f = ",
     "Lineload, global y,   f = "},
    {Lastart::LinienlastProjektionX, "Linienlast global x, projiziert", "Line-load global x, projected",
     "Linien, gl. proj. x,   f = ", "Lineload, gl. proj. x,   f = "},
    {Lastart::LinienlastProjektionY, "Linienlast global y, projiziert", "Line-load global y, projected",
     "Linien, gl. proj. y,   f = ", "Lineload, gl. proj. y,   f = "},
    {Lastart::EinzelkraftLokalX, "Kraft lokal x, F.x = ", "Force local x, F.x = ", "Kraft, lokal  x,   F = ",
     "Force, local  x,   F = "},
    {Lastart::EinzelkraftLokalY, "Kraft lokal y, F.y = ", "Force local y, F.y = ", "Kraft, lokal  y,   F = ",
     "Force, local  y,   F = "},
    {Lastart::EinzelkraftGlobalX, "Kraft global x, F.x = ", "Force global x, F.x = ", "Kraft, global x,   F = ",
     "Force, global x,   F = "},
    {Lastart::EinzelkraftGlobalY, "Kraft global y, F.y = ", "Force global y, F.y = ", "Kraft, global y,   F = ",
     "Force, global y,   F = "},
    {Lastart::EinzelkraftLokalSchraeg, "Kraft lokal F = ", "Force local F = ", "Kraft, lokal   ,   F = ",
     "Force, local   ,   F = "},
    {Lastart::EinzelkraftGlobalSchraeg, "Kraft global F = ", "Force global F = ", "Kraft, global  ,   F = ",
     "Force, global  ,   F = "},
    {Lastart::Moment, "Biegemoment M.y = ", "Bend. Moment M.y = ", "Moment             M = ", "Moment             M = "},
    {Lastart::Verdrehung, "Verdrehung phi = ", "Rotation phi = ", "Knick              phi = ",
     "Kink               phi = "},
    {Lastart::Vordehnung, "Vordehnung/Vorkrümmung, eps.0 = ", "Prestress/Precurvature, eps.0 = ",
     "eps0 / k.0         eps0 = ", "eps0 / k.0         eps0 = "},
};

} // namespace

// Linear search by kind, so the order of the rows does not matter. A caller must be ready for
// nullptr even where IstLast holds: DrehfederDirekt (27) lies below GrenzeFedern (40) but has no
// row, while Moment (17) finds its own.
const LastartText* TexteDerLastart(int typ)
{
    for (const LastartText& t : Texte)
        if (t.Typ == typ) return &t;
    return nullptr;
}

} // namespace rahmex
