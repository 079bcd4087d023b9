#pragma once

#include "platform/core/Sammlung.h"
#include "sektra2/engine/TBewGr.h"
#include "sektra2/engine/TGruppe.h"
#include "sektra2/engine/TLast.h"
#include "sektra2/engine/TMaterial.h"
#include "sektra2/engine/TPkt.h"

namespace sektra2 {

// One family of section collections: points, polygons, groups, materials, load cases.
struct QuerschnittsListen {
    platform::Sammlung<TPkt> Pkt;
    platform::Sammlung<TGruppe> Gruppe;
    platform::Sammlung<TBewGr> BewGr;
    platform::Sammlung<TMaterial> Material;
    platform::Sammlung<TLast> Last;

    void Leeren()
    {
        Pkt.Clear();
        Gruppe.Clear();
        BewGr.Clear();
        Material.Clear();
        Last.Clear();
    }
};

} // namespace sektra2
