// Writes the seed corpus of every fuzz target into <folder>/<target>/ with the program's own
// writers (the material libraries and the profile table come from the program-data generator).
#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "AltDateiGenerator.h"
#include "AltModellFuzz.h"
#include "FuzzHilfen.h"
#include "Stahlrahmen.h"
#include "platform/core/Picture.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/ErgebnisDatei.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/LetzteDateien.h"
#include "rahmex/model/ModellSchreiber.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/model/SatzKennung.h"
#include "sektra2/engine/Sektra2Einstellungen.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/MetaDatei.h"

namespace {

namespace fs = std::filesystem;
using namespace rahmex;

// Root of the corpus, set once in main before any generator runs; Saat and Ergebnisse build their
// paths from it.
std::string g_ordner;

// Creates <folder>/<ziel> on demand, so no generator has to prepare its target's folder. The bytes
// are needed only during the call, which is why callers may pass views of temporaries that die at
// the end of the statement.
void Saat(const std::string& ziel, const std::string& name, std::span<const std::uint8_t> daten)
{
    const fs::path ordner = fs::path(g_ordner) / ziel;
    fs::create_directories(ordner);
    fuzz::SchreibeDatei((ordner / name).string(), daten);
}

// Snapshot of the global model as it stands at the call. The writer is new each time, so nothing
// of an earlier seed precedes the bytes.
std::vector<std::uint8_t> Modellbytes()
{
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), SystemBezeichnung);
    return w.Daten();
}

// The seeds build on each other through the global lists: the materials and the spring are added
// to the frame already saved as stahlrahmen.rxm. Moving a Saat call therefore changes what its
// file contains.
void Modelle()
{
    SetzeGlobalsZurueck();
    StandardEinstellungen();
    NeuesModell();
    Saat("modelldatei", "neu.rxm", fuzz::Bytes(Modellbytes()));

    beispiele::BaueStahlrahmen();
    Saat("modelldatei", "stahlrahmen.rxm", fuzz::Bytes(Modellbytes()));

    // The frame with a material of each law, a spring law and annotations.
    sektra2::TMaterial& tabelle = BaustoffListe.Add();
    tabelle.Name = "Tabelle";
    tabelle.Typ = sektra2::Materialgesetz::Tabelle;
    // The number of valid pairs in px and py, here (-3.5, -20000), (0, 0) and (5, 2000); change it
    // together with both arrays.
    tabelle.pAnz = 3;
    tabelle.px = {-3.5, 0.0, 5.0};
    tabelle.py = {-20000.0, 0.0, 2000.0};
    sektra2::TMaterial& parabel = BaustoffListe.Add();
    parabel.Name = "Parabel";
    parabel.Typ = sektra2::Materialgesetz::ParabelRechteck;
    // PRL is filled from index 1 to 20, running from -0.5 to -10.0; the loop leaves slot 0 alone.
    for (int i = 1; i <= 20; ++i) parabel.PRL[static_cast<std::size_t>(i)] = -0.5 * i;
    TFeder& f = FederListe.Add();
    f.Name = "Feder";
    f.Typ = FederTyp::Tabelle;
    f.AnzWerte = 3;
    // The value tables of a spring count from 1. Of the three points only the outer ones, 1 and 3,
    // are set; the middle one keeps what Add gave it.
    f.WerteWeg[1] = -0.01;
    f.WerteWeg[3] = 0.01;
    f.WerteKraft[1] = -10.0;
    f.WerteKraft[3] = 10.0;
    Saat("modelldatei", "stahlrahmen_baustoffe.rxm", fuzz::Bytes(Modellbytes()));

    // Must come before the loop below adds annotations, or leer.rxm_z would no longer be the file
    // of an empty list.
    platform::SchreiberLE leer;
    SchreibeBeschriftungen(leer, BeschriftungsListe);
    Saat("beschriftungsdatei", "leer.rxm_z", fuzz::Bytes(leer.Daten()));
    // The number serves as type and as point count: first one point (1, -1), then six points from
    // (1, -1) to (6, -6). The points count from 1.
    for (int n : {1, 6}) {
        TBeschriftung& b = BeschriftungsListe.Add();
        b.Typ = n;
        b.AnzPunkte = n;
        for (int i = 1; i <= n; ++i) {
            b.xR[i] = i;
            b.yR[i] = -i;
        }
        b.txt = "Schnitt A–A";
    }
    // A second writer, because the first still holds the bytes of the empty list.
    platform::SchreiberLE zwei;
    SchreibeBeschriftungen(zwei, BeschriftungsListe);
    Saat("beschriftungsdatei", "zwei.rxm_z", fuzz::Bytes(zwei.Daten()));
}

// Builds its section in local lists, so it neither needs nor changes the global model. Points,
// groups and materials refer to each other by position, which makes the order of the Add calls
// part of the data.
void Querschnitt()
{
    sektra2::QuerschnittsListen l;
    // The corners of a rectangle 0.30 wide and 0.60 high, in order around the outline. They take
    // positions 0 to 3 of l.Pkt, and the two bars follow as 4 and 5.
    const std::array<std::array<double, 2>, 4> ecken{{{-0.15, -0.3}, {0.15, -0.3}, {0.15, 0.3}, {-0.15, 0.3}}};
    for (const auto& [y, z] : ecken) {
        auto p = std::make_unique<sektra2::TPkt>();
        p->yReal = y;
        p->zReal = z;
        l.Pkt.Add(std::move(p));
    }
    for (double z : {-0.25, 0.25}) { // two bars of the second group
        auto p = std::make_unique<sektra2::TPkt>();
        p->zReal = z;
        p->Flaeche = 3.14;
        p->BewGr = 1;
        l.Pkt.Add(std::move(p));
    }
    auto g = std::make_unique<sektra2::TGruppe>();
    // Slot 0 holds the number of corners and slots 1 to 4 the zero-based point positions 0 to 3,
    // so the bars stay out of the outline.
    g->NrPkt[0] = 4;
    for (int k = 1; k <= 4; ++k) g->NrPkt[static_cast<std::size_t>(k)] = k - 1;
    g->Schliessen();
    l.Gruppe.Add(std::move(g));
    l.BewGr.Add(std::make_unique<sektra2::TBewGr>()).MatNr = -1;
    l.BewGr.Add(std::make_unique<sektra2::TBewGr>()).MatNr = 1;
    auto beton = std::make_unique<sektra2::TMaterial>();
    beton->Name = "C30/37";
    beton->Beton = true;
    beton->Typ = sektra2::Materialgesetz::ParabelRechteck;
    for (int i = 1; i <= 20; ++i) beton->PRL[static_cast<std::size_t>(i)] = -0.25 * i;
    l.Material.Add(std::move(beton));
    auto stahl = std::make_unique<sektra2::TMaterial>();
    stahl->Name = "B500";
    stahl->Typ = sektra2::Materialgesetz::Tabelle;
    stahl->pAnz = 3;
    stahl->px = {-2.5, 0.0, 2.5};
    stahl->py = {-500000.0, 0.0, 500000.0};
    l.Material.Add(std::move(stahl));
    auto linear = std::make_unique<sektra2::TMaterial>();
    linear->Name = "linear";
    linear->Typ = sektra2::Materialgesetz::Linear;
    linear->EModul = 210000.0;
    l.Material.Add(std::move(linear));
    auto last = std::make_unique<sektra2::TLast>();
    last->N = -100.0;
    last->My = 50.0;
    l.Last.Add(std::move(last));
    // Named variables rather than literals, since the file content refers to its parts: the reader
    // fills a section through the same type.
    std::string titel = "Rechteck 30/60";
    std::array<double, 21> real{};
    std::array<int, 21> ganz{};
    real[1] = -3.5;
    real[2] = -2.0;
    real[3] = 25.0;
    ganz[1] = 0;
    Saat("querschnittsdatei", "rechteck.qsk", fuzz::Bytes(sektra2::SchreibeQuerschnitt({l, titel, real, ganz})));
}

// Starts from reset globals, so nothing of the frame from Modelle gets into the results. Unlike
// the other seeds this one is written by SpeichereErgebnis itself, under ErgebnisDateiName, and
// not through Saat.
void Ergebnisse()
{
    SetzeGlobalsZurueck();
    for (int i = 0; i < 3; ++i) KnotenListe.Add().xReal = 2.0 * i;
    // Two bars in a row over the three nodes at x = 0, 2 and 4: bar 0 joins nodes 0 and 1, bar 1
    // joins nodes 1 and 2.
    for (int i = 0; i < 2; ++i) {
        TStab& s = NeuerStab(StabListe);
        s.KnA = i;
        s.KnE = i + 1;
        for (int k = 1; k <= 6; ++k) s.My_Erg[k] = 0.5 * k;
    }
    for (int i = 0; i < 2; ++i) {
        TErgVektor& e = ErgVektorListe.Add();
        e.SetzeAnzahl(3);
        // My becomes -5, 5 and 15 at the three places; the 15.0 entered in ErgebnisMaxima below
        // equals the largest of them.
        for (std::size_t f = 0; f < 3; ++f) {
            e.x[f] = static_cast<double>(f);
            e.My[f] = 10.0 * static_cast<double>(f) - 5.0;
        }
    }
    KnotenListe[1].wY = -0.002;
    ErgebnisMaxima[5] = 15.0;
    const std::string datei = fs::path(g_ordner) / "ergebnisdatei";
    fs::create_directories(datei);
    ErgebnisDateiName = datei + "/fuzz.erg";
    // A file left by an earlier run must not be there when the first result is saved, or the seed
    // could depend on how often the program ran.
    fs::remove(ErgebnisDateiName);
    // The same identities in every build, so that the seed is the same.
    const FesteSatzKennungen kennungen;
    for (const char* titel : {"Lastfall 1", "LFK 1"}) {
        TSavedErg s;
        s.Bezeichnung = titel;
        // A fixed text instead of the current time, for the same reason as the fixed identities.
        s.Berechnet_am = "Berechnet am 01.01.2024, 12:00 Uhr";
        ErgSpeicherListe.Add(std::make_unique<TSavedErg>(s));
        if (!SpeichereErgebnis()) std::cerr << "results file not written\n";
    }
}

// Each language starts from reset globals. The settings go to an ini file in the work folder
// first, and the seed is a copy of that file's bytes.
void Einstellungen()
{
    for (bool englisch : {false, true}) {
        SetzeGlobalsZurueck();
        ProgrammVerzeichnis = fuzz::Arbeitsordner();
        EinstellungsDateiName = fuzz::Arbeitsordner() + "Rahmex.ini";
        StandardEinstellungen();
        // Set after StandardEinstellungen, so that the defaults cannot replace the language chosen
        // for this pass.
        SpracheEnglisch = englisch;
        if (englisch) LetzteDateien[1] = "/home/nutzer/Modelle/Halle.rxm";
        SchreibeEinstellungen();
        Saat("einstellungen_rahmex", englisch ? "englisch.ini" : "deutsch.ini",
             fuzz::Bytes(fuzz::LiesDatei(EinstellungsDateiName)));
    }
    sektra2::StandardEinstellungen();
    Saat("einstellungen_sektra2", "standard.ini", fuzz::Bytes(sektra2::EinstellungsText()));
}

// Models of every old version with an annotation file of each kind (an AnzPunkte of 0 too),
// and one without.
void AlteModelle()
{
    namespace alt = test::alt;
    // The byte FC is ü in the single-byte Windows code page and not valid UTF-8, so the text takes
    // the reader through its character conversion.
    alt::BeschriftungSatz text{3, 0, {}, "Notiz \xFC", {1, 2, 3, 4, 5}};
    text.Punkte[0] = {1.0, 2.0};
    alt::BeschriftungSatz linie{1, 6, {}, "", {0, 0, 0, 0, 0}};
    // Six points from (0, 0) to (5, -2.5), as many as the record's count says.
    for (int i = 0; i < 6; ++i) linie.Punkte[static_cast<std::size_t>(i)] = {1.0 * i, -0.5 * i};
    const std::string beschriftung = alt::PackeBeschriftungen({text, linie});
    // One file per version, v100.bin to v110.bin, all with the same two annotations. A new old
    // version needs the upper bound raised.
    for (int v = 100; v <= 110; ++v) {
        const std::string modell = alt::Packe(v, alt::Beispiel(v)).Bytes;
        Saat("altmodelle", "v" + std::to_string(v) + ".bin",
             fuzz::Bytes(fuzz::FuegeAltModellZusammen(modell, beschriftung)));
    }
    Saat("altmodelle", "v105_ohne.bin", fuzz::Bytes(fuzz::FuegeAltModellZusammen(alt::Packe(105, alt::Beispiel(105)).Bytes, "")));
}

// A picture of every kind of record our metafiles use, in both formats.
void Metadateien()
{
    // Pen, brush and font are state of the picture, so each is set before the shapes or the text
    // meant to use it. Both writers get this one picture, and the two seeds show the same drawing.
    platform::Picture bild(400, 300);
    platform::Stift stift;
    stift.farbe = platform::clRed;
    stift.breite = 2;
    bild.SetzeStift(stift);
    platform::Buerste buerste;
    buerste.farbe = platform::RGB(200, 220, 255);
    bild.SetzeBuerste(buerste);
    bild.Linie(10, 10, 390, 290);
    bild.Polylinie({{10, 290}, {200, 150}, {390, 10}});
    bild.Polygon({{50, 50}, {150, 50}, {100, 120}});
    bild.Rechteck(200, 200, 300, 280);
    bild.Ellipse(250, 20, 350, 100);
    bild.Bogen(20, 150, 120, 250, 120, 200, 20, 200);
    bild.Pixel(5, 5, platform::clBlue);
    platform::Schrift schrift;
    schrift.groesse = 12;
    schrift.fett = true;
    // Angles are in tenths of a degree: 900 turns the text by 90°.
    schrift.winkel = 900;
    bild.SetzeSchrift(schrift);
    bild.SetzeTextHintergrund(true, platform::clWhite);
    bild.Text(100, 250, "Stütze 1");
    Saat("emf", "bild.emf", fuzz::Bytes(tavolo::SchreibeEmf(bild)));
    Saat("wmf", "bild.wmf", fuzz::Bytes(tavolo::SchreibeWmf(bild)));
}

// A drawing of an open, a closed and an arched polyline between other entities.
void DXF()
{
    // One DXF group: the code on a line of its own, then the value, both ended by CR LF.
    const auto paar = [](int code, const std::string& wert) { return "  " + std::to_string(code) + "\r\n" + wert + "\r\n"; };
    // Each vertex is x, y and bulge. Group 90 announces the vertex count, and flag 1 in group 70
    // closes the line, so a closed outline does not repeat its first point.
    const auto polylinie = [&](const std::vector<std::array<double, 3>>& s, bool geschlossen) {
        std::string t = paar(0, "LWPOLYLINE") + paar(5, "2F") + paar(100, "AcDbEntity") + paar(8, "0") +
                        paar(100, "AcDbPolyline") + paar(90, std::to_string(s.size())) +
                        paar(70, geschlossen ? "1" : "128") + paar(43, "0.0");
        for (const auto& [x, y, b] : s) {
            t += paar(10, std::to_string(x)) + paar(20, std::to_string(y));
            // The bulge is the tangent of a quarter of the arc's angle: 1.0 gives a semicircle,
            // -0.4142 a clockwise quarter circle. Straight segments get no group 42.
            if (b != 0.0) t += paar(42, std::to_string(b));
        }
        return t;
    };
    const std::string entities =
        polylinie({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, false) + paar(0, "LINE") + paar(8, "0") + paar(10, "0") +
        paar(20, "0") + paar(11, "1") + paar(21, "1") + polylinie({{0, 0, 0}, {0.3, 0, 0}, {0.3, 0.6, 0}, {0, 0.6, 0}}, true) +
        polylinie({{-1, 0, 1.0}, {1, 0, -0.4142}, {2, 1, 0}}, false);
    const std::string datei = paar(999, "fuzz") + paar(0, "SECTION") + paar(2, "HEADER") + paar(9, "$ACADVER") +
                              paar(1, "AC1015") + paar(0, "ENDSEC") + paar(0, "SECTION") + paar(2, "ENTITIES") + entities +
                              paar(0, "ENDSEC") + paar(0, "EOF");
    Saat("dxf", "polylinien.dxf", fuzz::Bytes(datei));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_saaten <folder>\n";
        return 2;
    }
    g_ordner = argv[1];
    fuzz::LeiteDialogeUm();
    // Has to precede Modelle, which works on the global lists. Later generators that use globals
    // reset them themselves.
    ErzeugeModellListen();
    Modelle();
    Querschnitt();
    Ergebnisse();
    Einstellungen();
    AlteModelle();
    Metadateien();
    DXF();
    return 0;
}
