#pragma once

#include "rahmex/calc/QuerschnittsAufbau.h"

namespace rahmex {

// The cross-section library's calculation service as seen by the bar element and the system
// check; the only caller of the library's exports. Linking it needs the library (libsektra2 in
// the program). Builders always add a loaded section (no file is written).
class Sektra2Bibliothek : public QuerschnittsAufbau {
public:
    bool ArbeitsquerschnittSetzen(int nr, double fSchwinden, double fVorspannung, double fKriechen) override;
    bool Steifigkeit(int nrA, int nrE, Sektra2Steifigkeit& w, double xL, double fSchwinden, double fVorspannung,
                     double fKriechen, const TVektor40& voute) override;
    std::unique_ptr<QuerschnittsBibliothek> Arbeitsbereich() override;
    bool Sicherheit(int nr, double N, double M, double& gamma, Gammastart& start) override;
    bool Spannungen(int nr, double N, double M, double eps0, double kz, int modus, double s[4]) override;
    bool Bemessung(int nrA, int nrE, double N, double M, double xRel, double rhoMin, double rhoMax, double Ac,
                   Sektra2Bemessung& b) override;

    void LadeEinstellungen() override;
    void LeereQuerschnitte() override;
    int BaueRechteck(const RechteckAufbau& a, double& zo, double& zu) override;
    int BauePlattenbalken(const RechteckAufbau& a, double& zo, double& zu) override;
    int BaueKreis(const KreisAufbau& a) override;
    int BaueKreisSB(const KreisSBAufbau& a) override;
    int BaueSchleuderbeton(const SchleuderbetonAufbau& a) override;
    int LadeDatei(const std::string& datei, int bzgPkt, const Zeitwerte& z, double& zo, double& zu) override;
    bool LineareSteifigkeit(int nr, TQuerschnitt& q) override;
    bool VouteVertraeglich(int nrA, int nrE, int stabNr) override;
    bool VouteSteifigkeit(int nrA, int nrE, int& v, const Schrittfaktoren& f, TVektor40& polynom) override;
};

} // namespace rahmex
