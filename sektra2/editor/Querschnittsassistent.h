#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <string>
#include <vector>

// The section wizard without its window: one plain struct per page (texts as typed, materials
// as positions in BaustoffListe, −1 none), a check returning every fault, and the builders that
// append to the points, polygons and groups of a section.
namespace sektra2 {

struct IProfilEingabe {
    int Typ = 0;          // IPE, IPEo, IPEv, HEA, HEB, HEM
    int Groesse = 0;      // position in the size list
    std::string Y = "0,00", Z = "0,00";
    int Material = -1;
    bool Aussparung = false;
};
struct RechteckEingabe {   // R1, R2, R4
    int Beton = -1, Stahl = -1;
    int Lage = 1;          // 1, 2 or 4
    std::string Breite, Hoehe, D1, As1, D2, As2, AsSeite;
};
struct StuetzeEingabe {
    int Beton = -1, Stahl = -1;
    int Lage = 2;          // bars on 2 or 4 sides
    std::string Breite, Hoehe, D;
    bool Verschmiert = true;
    std::string AsTot;
    std::string Durchmesser = "16", Anzahl = "4";
};
struct KreisEingabe {
    int Beton = -1, Stahl = -1;
    std::string Radius, RadiusI, dK;
    std::string Anzahl = "12";
    bool MitFlaeche = true;
    std::string AsK, Durchmesser = "16";
};
struct RechteckRundEingabe {
    int Material = -1;
    std::string b, h, t, Ra = "0", Ri = "0";
};
struct RohrEingabe {
    int Material = -1;
    std::string D, t, Anzahl = "36", Y = "0,00", Z = "0,00";
};

// k(n): circumradius factor of the regular n-gon with the area of the circle.
double FlaechengleichFaktor(int n);
// Corner radii of a hot-finished hollow section for the wall thickness t: 1.5 t and 1.0 t.
void HohlprofilRadien(const std::string& t, std::string& ra, std::string& ri);
// Rows of the profile table of a type (ProfilGruppenStart); empty for an unknown type.
std::vector<int> ZeilenDesProfiltyps(int typ);
// "Breite x Höhe = b x h" of a profile row.
std::string ProfilAbmessungen(int zeile);
// Position in BaustoffListe of the n-th concrete / other material, −1 when there is none.
int IndexBetonMaterial(int n);
int IndexStahlMaterial(int n);

// Appends one bar of group 1 to q (the editor's section when not given).
void NeuerBewehrungsstab(double flaeche, double y, double z);
void NeuerBewehrungsstab(QuerschnittsListen& q, double flaeche, double y, double z);
// Appends a smeared layer of n bars (odd n raised by one) between the two ends, with the second
// moment of As spread evenly over the line.
void VerschmierteBewehrung(int n, double y1, double z1, double y2, double z2, double as);
void VerschmierteBewehrung(QuerschnittsListen& q, int n, double y1, double z1, double y2, double z2, double as);

// Faults of a page in the current language; empty when it can be built.
std::vector<std::string> Pruefe(const IProfilEingabe& e);
std::vector<std::string> Pruefe(const RechteckEingabe& e);
std::vector<std::string> Pruefe(const StuetzeEingabe& e);
std::vector<std::string> Pruefe(const KreisEingabe& e);
std::vector<std::string> Pruefe(const RechteckRundEingabe& e);
std::vector<std::string> Pruefe(const RohrEingabe& e);

// Builders: append the page's records to q, the editor's section when not given (checked input
// only).
void CreateIProfil(const IProfilEingabe& e);
void CreateRechteck(const RechteckEingabe& e);
void CreateStuetze(const StuetzeEingabe& e);
void CreateKreis(const KreisEingabe& e);
void CreateRechteckRund(const RechteckRundEingabe& e);
void CreateStahlrohr(const RohrEingabe& e);
void CreateIProfil(QuerschnittsListen& q, const IProfilEingabe& e);
void CreateRechteck(QuerschnittsListen& q, const RechteckEingabe& e);
void CreateStuetze(QuerschnittsListen& q, const StuetzeEingabe& e);
void CreateKreis(QuerschnittsListen& q, const KreisEingabe& e);
void CreateRechteckRund(QuerschnittsListen& q, const RechteckRundEingabe& e);
void CreateStahlrohr(QuerschnittsListen& q, const RohrEingabe& e);

// OK of the wizard for the given page's input: checks it and tries it on a copy of the section (all
// faults in one error box, what it would add to the check's faults in its words, nothing
// recorded), then records the step, builds, orients the polygons, warns of a duplicate polygon,
// refits unless the view is fixed and repaints. True when built.
template <class Eingabe>
bool AssistentOK(const Eingabe& e);

} // namespace sektra2
