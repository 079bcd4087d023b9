/*
 * Draws the chosen materials into a picture and passes it to the viewer together with the title
 * and SystemDateiName.
 */
#include "rahmex/sections/gui/MaterialgesetzBild.h"

#include "rahmex/sections/MaterialDiagramm.h"
#include "rahmex/model/Globals.h"
#include "tavolo/Fensterexporte.h"

namespace rahmex {

void ZeigeMaterialgesetz(const std::vector<int>& auswahl)
{
    const platform::Picture bild = ZeichneMaterialgesetz(auswahl);
    ShowMetaFileFuer(MaterialDiagrammTitel(), &bild, SystemDateiName.c_str());
}

} // namespace rahmex
