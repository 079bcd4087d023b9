#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Generator of model files "*.rxm" of versions 100 to 111, packed byte by byte from the
// record tables of the file format; independent of the program's writer. Texts are given
// in Windows-1252.
namespace rahmex::test::alt {

struct KnotenSatz {
    double x, y, xS, yS, rS, alpha;
    std::int32_t Lagertyp, xT, yT, rT;
    double ABreiteX, ABreiteY;          // from version 102
};
struct LastSatz {
    std::int32_t Lastfall, Typ;
    double Wert1, Wert2, xAnfg, xEnde;
};
struct StabSatz {
    std::int32_t QNrA, QNrE, KnA, KnE;
    std::array<std::int32_t, 3> TypAnf, TypEnd;
    std::int32_t StabTyp;               // from version 109
    std::vector<LastSatz> Lasten;
};
struct QuerschnittSatz {
    std::string Name;                   // 40 characters before version 111, else 100
    std::int32_t Typ;
    std::array<double, 10> Werte;       // EI, GA, EA, Breite, Hoehe, d1, d2, As1, As2, AsSeite
    std::int32_t MaterialBeton, MaterialStahl, TypR;
    std::array<double, 5> eps;
    std::string Sektra2Name;
    std::int32_t BzgPktSektra2, BzgPktR;
    std::array<double, 50> ExtraVar;    // 1..20 from version 105, 21..50 from 110
};
struct KriterienVoll {                  // versions 107 to 111
    std::int32_t MinTeil;
    double LTeil, MinTeilnachVerf;
    std::int32_t VouteTeil, Verf, Steigung, MaxVerfeinerung, StabExtrapolation, AnzItUeb;
    double KonvergenzUe;
    std::int32_t AnzLastschritte, AnzItLS, AbbruchIteration;
    double KonvergenzFE1, KonvergenzFE2, Divergenz;
    std::int32_t LVSchwinden, LVVorspannung, LVKriechen;
};
struct KriterienKurz {                  // versions 101 to 106
    std::int32_t MinTeil, Verf, AnzItUeb;
    double KonvergenzFE1, KonvergenzUe, Divergenz;
    std::int32_t AnzLastschritte, AnzItLS;
};
struct VerlaufSatz {
    std::int32_t Typ;
    std::vector<double> Werte;
    std::vector<std::int32_t> Marken;
};
struct LastfallSatz {
    std::string Name;
    std::uint8_t Anzeige, Belegt, Berechnet, Vierter; // fourth flag byte
    std::int32_t Lastverlauf;           // from version 104
};
struct KombiSatz {
    std::string Name;
    std::uint8_t Anzeige, Belegt, Berechnet;
    std::vector<std::int32_t> LF;
    std::vector<double> Faktoren;
};
struct KnotenlastSatz {
    std::string Kommentar;
    std::int32_t Lastfall, Typ, KnNr;
    double Wert1;
};
struct BaustoffSatz {
    std::string Name;
    std::uint8_t Beton, OhneBedeutung;
    std::int32_t Typ;
    std::vector<double> Daten;          // type 1: EModul; type 2: PRL[1..20]; type 16: PEC2[1..20]
    std::int32_t pAnz, Spline;          // type 4
    std::vector<std::array<double, 2>> Punkte;
    std::array<double, 10> MWB;
};
struct FederSatz {
    std::string Name;
    double FederD, FederZ;
    std::int32_t Typ, AnzWerte;
    std::array<std::array<double, 2>, 50> Paare;
    std::int32_t Spiegeln, Benutzt;
};
struct BeschriftungSatz {
    std::int32_t Typ, AnzPunkte;
    std::array<std::array<double, 2>, 6> Punkte;
    std::string Text;
    std::array<std::int32_t, 5> Eigenschaften;
};

struct Modell {
    std::int32_t Kennung = 0x0141FD90;
    std::string Bezeichnung;
    std::vector<KnotenSatz> Knoten;
    std::vector<StabSatz> Staebe;
    std::vector<QuerschnittSatz> Querschnitte;
    KriterienVoll Voll{};
    KriterienKurz Kurz{};
    std::vector<VerlaufSatz> Verlaeufe;     // versions 101 to 105 store the first one only
    std::vector<LastfallSatz> Lastfaelle;
    std::int32_t KombiAnzahl100 = 0;    // version 100: the count without records
    std::vector<KombiSatz> Kombis;
    std::vector<KnotenlastSatz> Knotenlasten;
    std::vector<BaustoffSatz> Baustoffe;
    std::vector<FederSatz> Federn;
};

// The packed file with the offsets of its parts.
struct Datei {
    std::string Bytes;
    std::vector<std::size_t> Grenzen;   // start of every section and the end of the file
    std::vector<std::size_t> Zaehler;   // every count in the file (sections, loads of a bar, AnzLF)
    std::size_t AnzLastschritte = 0;    // offset of AnzLastschritte (0 when absent)
    std::size_t pAnz = 0;               // offset of the first type 4 table's pAnz (0 when absent)
    std::size_t ErsterKnA = 0;          // offset of KnA of the first bar
};

// A model of every kind of item that suits the version (the spring load and the spring
// law only from version 108, where spring laws exist).
Modell Beispiel(int version);
Datei Packe(int version, const Modell& m);
std::string PackeBeschriftungen(const std::vector<BeschriftungSatz>& b);

} // namespace rahmex::test::alt
