#include "rahmex/sections/gui/MaterialgesetzBild.h"

#include "rahmex/sections/MaterialDiagramm.h"
#include "tavolo/Fensterexporte.h"

namespace rahmex {

void ZeigeMaterialgesetz(const std::vector<int>& auswahl)
{
    const platform::Picture bild = ZeichneMaterialgesetz(auswahl);
    ShowMetaFile(MaterialDiagrammTitel(), &bild);
}

} // namespace rahmex
