#pragma once

#include "platform/core/LeserLE.h"
#include "platform/core/SchreiberLE.h"
#include "sektra2/engine/TBewGr.h"
#include "sektra2/engine/TGruppe.h"
#include "sektra2/engine/TLast.h"
#include "sektra2/engine/TMaterial.h"
#include "sektra2/engine/TPkt.h"

#include <cstddef>
#include <string>

// Records of the section file, writer and reader side by side with the same field order.
// Writers write the current version; readers take the version v of the file being read.
namespace sektra2 {

// A fault found while reading a file, in both languages.
struct Lesefehler {
    std::string Deutsch;
    std::string Englisch;
};

// The fault of a read past the end of the data.
Lesefehler DateiendeFehler();

void Schreibe(platform::SchreiberLE& s, const TGruppe& g);
// Reads a polygon; fails on fewer than 3 or more than MaxEcken corners.
bool Lies(platform::LeserLE& l, TGruppe& g, int v, Lesefehler& f);

void Schreibe(platform::SchreiberLE& s, const TPkt& p);
bool Lies(platform::LeserLE& l, TPkt& p, Lesefehler& f);

void Schreibe(platform::SchreiberLE& s, const TBewGr& b);
bool Lies(platform::LeserLE& l, TBewGr& b, int v, Lesefehler& f);

void Schreibe(platform::SchreiberLE& s, const TMaterial& m);
// Reads a material; fails on a point table of more than MaxTabellenPunkte points. Type 2 laws
// of version 201 get their remaining parameters derived; every type 2 law gets its EModul.
bool Lies(platform::LeserLE& l, TMaterial& m, int v, Lesefehler& f);

void Schreibe(platform::SchreiberLE& s, const TLast& last);
bool Lies(platform::LeserLE& l, TLast& last, Lesefehler& f);

// Smallest size in bytes of each record kind in a file of version v (bounds the counts).
std::size_t MinGroessePolygon(int v);
std::size_t MinGroessePunkt();
std::size_t MinGroesseGruppe(int v);
std::size_t MinGroesseMaterial(int v);
std::size_t MinGroesseLast();

} // namespace sektra2
