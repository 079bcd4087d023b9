#pragma once

#include <cstddef>

#include "platform/core/LeserLE.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/Berechnungsparameter.h"
#include "rahmex/model/ModellDateiFormat.h"
#include "rahmex/model/TBelastung.h"
#include "rahmex/model/TBeschriftung.h"
#include "rahmex/model/TFeder.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TKnotenlast.h"
#include "rahmex/model/TLFKombi.h"
#include "rahmex/model/TLastfall.h"
#include "rahmex/model/TLastverlauf.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/TStab.h"
#include "sektra2/engine/TMaterial.h"

// Records of the model file and of its annotation file: the writer and the reader of each
// record side by side, with the same field order. Writers write the current version; readers
// take the version v of the file being read (the current one by default) and only the fields
// of the record: the repairs of old files are the file reader's. A reader fails on a short or
// impossible record and leaves every field outside its record as it was.
namespace rahmex {

// An Integer field into an int.
bool LiesI32(platform::LeserLE& l, int& wert);
// A count followed by records of at least `minSatz` bytes each: checked against the rest.
bool LiesAnzahl(platform::LeserLE& l, int& n, std::size_t minSatz);

void Schreibe(platform::SchreiberLE& w, const TKnoten& k);
bool Lies(platform::LeserLE& l, TKnoten& k, int v = ModellDateiFormat::Version);

void Schreibe(platform::SchreiberLE& w, const TBelastung& b);
bool Lies(platform::LeserLE& l, TBelastung& b);

// A bar with its loads (Last1F); the loads read are appended.
void Schreibe(platform::SchreiberLE& w, const TStab& s);
bool Lies(platform::LeserLE& l, TStab& s, int v = ModellDateiFormat::Version);

void Schreibe(platform::SchreiberLE& w, const TQuerschnitt& q);
bool Lies(platform::LeserLE& l, TQuerschnitt& q, int v = ModellDateiFormat::Version);
// Size of a section record in a file of version v.
std::size_t QuerschnittSatz(int v);

void Schreibe(platform::SchreiberLE& w, const sektra2::TMaterial& m);
// Fails on a point table of more than MaxTabellenPunkte points.
bool Lies(platform::LeserLE& l, sektra2::TMaterial& m);

void Schreibe(platform::SchreiberLE& w, const TFeder& f);
bool Lies(platform::LeserLE& l, TFeder& f);

void Schreibe(platform::SchreiberLE& w, const TBeschriftung& b);
bool Lies(platform::LeserLE& l, TBeschriftung& b);

// The criteria (from version 101; two layouts). The reader fails when AnzLastschritte lies
// outside 0..MaxLastschritte: the histories that follow hold AnzLastschritte + 1 values.
void Schreibe(platform::SchreiberLE& w, const TBerechnungsparameter& p);
bool Lies(platform::LeserLE& l, TBerechnungsparameter& p, int v = ModellDateiFormat::Version);

// A load history of anzLastschritte + 1 values (anzLastschritte within 0..MaxLastschritte for
// the reader); missing entries of a damaged history are written as 0.
void Schreibe(platform::SchreiberLE& w, const TLastverlauf& h, int anzLastschritte);
bool Lies(platform::LeserLE& l, TLastverlauf& h, int anzLastschritte);
// Size of a history record of anzLastschritte + 1 values.
std::size_t LastverlaufSatz(int anzLastschritte);

void Schreibe(platform::SchreiberLE& w, const TLastfall& lf);
bool Lies(platform::LeserLE& l, TLastfall& lf, int v = ModellDateiFormat::Version);

void Schreibe(platform::SchreiberLE& w, const TLFKombi& k);
bool Lies(platform::LeserLE& l, TLFKombi& k);

void Schreibe(platform::SchreiberLE& w, const TKnotenlast& k);
bool Lies(platform::LeserLE& l, TKnotenlast& k);

} // namespace rahmex
