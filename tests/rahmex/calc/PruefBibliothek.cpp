/*
 * Plays the section library for tests: calls are logged, build descriptions are kept and results
 * come from simple formulas or preset fields. The builders draw their section number from Neu,
 * while LadeDatei takes the next one itself; both share the counter Anzahl, which
 * LeereQuerschnitte resets. ArbeitsquerschnittSetzen must come before LineareSteifigkeit, which
 * computes with the factors stored there.
 */
#include "PruefBibliothek.h"

#include "rahmex/model/TQuerschnitt.h"

namespace rahmex::test {

void PruefBibliothek::Linearwerte(int nr, const Schrittfaktoren& f, TQuerschnitt& q)
{
    // Example: nr = 1, FaktorKriechen = 1 and ExtraVar[3] = 1 give EI_p = 2000 / 2 = 1000, and
    // from it EI_n = 900, EA_p = 10000 and EA_n = 8000.
    q.EI_p = 1000.0 * (nr + 1) / (1.0 + f.FaktorKriechen * q.ExtraVar[3]);
    q.EI_n = 0.9 * q.EI_p;
    q.EA_p = 10.0 * q.EI_p;
    q.EA_n = 0.8 * q.EA_p;
    q.vEps0 = f.FaktorSchwinden * q.ExtraVar[2];
    q.vk0 = f.FaktorVorspannung * q.ExtraVar[7];
    q.v = q.vEps0 != 0.0 || q.vk0 != 0.0 ? 1 : 0;
    q.My_p = 1.0;
    q.My_n = -1.0;
    q.Nx_p = 2.0;
    q.Nx_n = -2.0;
}

bool PruefBibliothek::ArbeitsquerschnittSetzen(int nr, double fS, double fV, double fK)
{
    Protokoll.push_back("Arbeitsquerschnitt " + std::to_string(nr));
    Arbeitsnummer = nr;
    Arbeitsfaktoren.FaktorSchwinden = fS;
    Arbeitsfaktoren.FaktorVorspannung = fV;
    Arbeitsfaktoren.FaktorKriechen = fK;
    // Number and factors are stored even when nr lies outside the store and the call returns
    // false.
    return nr >= 0 && nr < Anzahl;
}

bool PruefBibliothek::Steifigkeit(int, int, Sektra2Steifigkeit&, double, double, double, double, const TVektor40&)
{
    Protokoll.push_back("Steifigkeit");
    return false;
}

void PruefBibliothek::LadeEinstellungen() { Protokoll.push_back("LadeEinstellungen"); }

void PruefBibliothek::LeereQuerschnitte()
{
    Protokoll.push_back("LeereQuerschnitte");
    Anzahl = 0;
}

int PruefBibliothek::Neu()
{
    // The build counter also advances on a failure and survives emptying. With ScheiternderAufbau
    // = 1, three builds return 0, -1 and 1, so a failure uses up no section number.
    if (aufbauten_++ == ScheiternderAufbau) return -1;
    return Anzahl++;
}

int PruefBibliothek::BaueRechteck(const RechteckAufbau& a, double& zo, double& zu)
{
    Protokoll.push_back("BaueRechteck");
    Rechtecke.push_back(a);
    zo = zoRechteck;
    zu = zuRechteck;
    return Neu();
}

int PruefBibliothek::BauePlattenbalken(const RechteckAufbau& a, double& zo, double& zu)
{
    Protokoll.push_back("BauePlattenbalken");
    Rechtecke.push_back(a);
    zo = zoRechteck;
    zu = zuRechteck;
    return Neu();
}

int PruefBibliothek::BaueKreis(const KreisAufbau& a)
{
    Protokoll.push_back("BaueKreis");
    Kreise.push_back(a);
    return Neu();
}

int PruefBibliothek::BaueKreisSB(const KreisSBAufbau& a)
{
    Protokoll.push_back("BaueKreisSB");
    KreiseSB.push_back(a);
    return Neu();
}

int PruefBibliothek::BaueSchleuderbeton(const SchleuderbetonAufbau& a)
{
    Protokoll.push_back("BaueSchleuderbeton");
    Schleuderbetone.push_back(a);
    return Neu();
}

int PruefBibliothek::LadeDatei(const std::string& datei, int bzgPkt, const Zeitwerte&, double& zo, double& zu)
{
    Protokoll.push_back("LadeDatei " + std::to_string(bzgPkt));
    Dateien.push_back(datei);
    // A failed load leaves zo and zu untouched, unlike the builders, which set them before Neu can
    // fail. Loads do not advance the build counter.
    if (DateiScheitert) return -1;
    zo = zoDatei;
    zu = zuDatei;
    return Anzahl++;
}

bool PruefBibliothek::LineareSteifigkeit(int nr, TQuerschnitt& q)
{
    Protokoll.push_back("LineareSteifigkeit " + std::to_string(nr));
    Linearwerte(nr, Arbeitsfaktoren, q);
    return !SteifigkeitScheitert;
}

bool PruefBibliothek::VouteVertraeglich(int nrA, int nrE, int stabNr)
{
    Protokoll.push_back("VouteVertraeglich " + std::to_string(nrA) + " " + std::to_string(nrE) + " " +
                        std::to_string(stabNr));
    return !VouteUnvertraeglich;
}

bool PruefBibliothek::VouteSteifigkeit(int nrA, int nrE, int& v, const Schrittfaktoren& f, TVektor40& polynom)
{
    Protokoll.push_back("VouteSteifigkeit " + std::to_string(nrA) + " " + std::to_string(nrE));
    v = VouteV;
    // The factors come from the argument, not from Arbeitsfaktoren. Index k starts at 1: nrA = 1,
    // nrE = 2 and FaktorKriechen = 0.5 give polynom[4] = 100 + 2 + 2 = 104.
    for (int k = 1; k <= 40; ++k) polynom[k] = 100.0 * nrA + nrE + k * f.FaktorKriechen;
    return true;
}

} // namespace rahmex::test
