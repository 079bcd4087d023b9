// The results file tests' model, result sets and fixture: sets "A", "B", … hold results 1, 2, …
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "DateiFixture.h"
#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateipfade.h"
#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/model/ErgebnisDatei.h"

namespace rahmex::test {

namespace fs = std::filesystem;

// All 21 arrays and all 17 summaries, in declaration order (the tests do not rely on the file order).
inline constexpr DArray TErgVektor::*AlleArrays[] = {
    &TErgVektor::x,  &TErgVektor::Qz,  &TErgVektor::GA, &TErgVektor::Nx, &TErgVektor::EA, &TErgVektor::E0,
    &TErgVektor::My, &TErgVektor::EI,  &TErgVektor::kz, &TErgVektor::phi, &TErgVektor::GLx, &TErgVektor::GLy,
    &TErgVektor::RG, &TErgVektor::EB,  &TErgVektor::RO, &TErgVektor::RU, &TErgVektor::BU, &TErgVektor::BO,
    &TErgVektor::SU, &TErgVektor::SO,  &TErgVektor::Astot};
inline constexpr TVektor6 TStab::*AlleSummen[] = {
    &TStab::Qz_Erg, &TStab::GA_Erg, &TStab::Nx_Erg, &TStab::E0_Erg, &TStab::EA_Erg, &TStab::My_Erg,
    &TStab::kz_Erg, &TStab::EI_Erg, &TStab::RG_Erg, &TStab::EB_Erg, &TStab::RO_Erg, &TStab::RU_Erg,
    &TStab::SO_Erg, &TStab::SU_Erg, &TStab::BO_Erg, &TStab::BU_Erg, &TStab::As_Erg};

inline void BaueModell(int staebe, int knoten)
{
    for (int k = 0; k < knoten; ++k) KnotenListe.Add();
    for (int i = 0; i < staebe; ++i) {
        TStab& s = StabListe.Add();
        s.KnA = i % knoten;
        s.KnE = (i + 1) % knoten;
    }
}

// Points per bar: a bar without points among them.
inline int AnzahlVon(int stab) { return stab % 3 == 1 ? 0 : stab + 2; }

// Values of a result set numbered `saat`, all exactly representable and distinct.
inline TErgVektor Vektor(int saat, int stab)
{
    TErgVektor v;
    v.SetzeAnzahl(AnzahlVon(stab));
    int feld = 0;
    for (auto a : AlleArrays) {
        for (std::size_t f = 0; f < (v.*a).size(); ++f) (v.*a)[f] = saat * 10000.0 + stab * 1000.0 + feld * 10.0 + f * 0.125;
        ++feld;
    }
    return v;
}

inline double Summe(int saat, int stab, int art, int k)
{
    // Bedding only on bars 0, 3, … (minimum) and 1, 4, … (maximum): they must come back as bedded.
    if (AlleSummen[art] == &TStab::EB_Erg && (k == 3 || k == 4)) {
        const bool gesetzt = (k == 3 && stab % 3 == 0) || (k == 4 && stab % 3 == 1);
        if (!gesetzt) return 0.0;
    }
    return -(saat * 10000.0 + stab * 1000.0 + art * 10.0 + k * 0.25);
}

inline double Knotenwert(int saat, int knoten, int j) { return saat * 100.0 + knoten + j / 16.0; }

inline void SetzeErgebnisse(int saat)
{
    ErgVektorListe.Clear();
    for (int i = 0; i < StabListe.Count(); ++i) {
        ErgVektorListe.Add(std::make_unique<TErgVektor>(Vektor(saat, i)));
        for (int a = 0; a < 17; ++a)
            for (int k = 1; k <= 6; ++k) (StabListe[i].*AlleSummen[a])[k] = Summe(saat, i, a, k);
    }
    for (int j = 0; j < 14; ++j) ErgebnisMaxima[static_cast<std::size_t>(j)] = saat + j * 0.5;
    ErgebnisMaxima[14] = -7.0;
    for (int k = 0; k < KnotenListe.Count(); ++k) {
        TKnoten& n = KnotenListe[k];
        n.wX = Knotenwert(saat, k, 0);
        n.wY = Knotenwert(saat, k, 1);
        n.phiR = Knotenwert(saat, k, 2);
        n.wX2 = Knotenwert(saat, k, 3);
        n.wY2 = Knotenwert(saat, k, 4);
        n.phiR2 = Knotenwert(saat, k, 5);
    }
}

inline void LeereErgebnisse()
{
    ErgVektorListe.Clear();
    for (auto& s : StabListe) {
        for (auto a : AlleSummen) (*s).*a = TVektor6{};
        s->Gebettet = false;
    }
    ErgebnisMaxima.fill(0.0);
    for (auto& k : KnotenListe) k->wX = k->wY = k->phiR = k->wX2 = k->wY2 = k->phiR2 = 0.0;
}

// The result collections hold set `saat` (without the recomputed reaction maximum).
inline ::testing::AssertionResult HatErgebnisse(int saat)
{
    if (ErgVektorListe.Count() != StabListe.Count()) return ::testing::AssertionFailure() << "vectors";
    for (int i = 0; i < StabListe.Count(); ++i) {
        if (!(ErgVektorListe[i] == Vektor(saat, i))) return ::testing::AssertionFailure() << "vector " << i;
        for (int a = 0; a < 17; ++a)
            for (int k = 1; k <= 6; ++k)
                if ((StabListe[i].*AlleSummen[a])[k] != Summe(saat, i, a, k))
                    return ::testing::AssertionFailure() << "summary " << i << "/" << a << "/" << k;
    }
    for (int j = 0; j < 14; ++j)
        if (ErgebnisMaxima[static_cast<std::size_t>(j)] != saat + j * 0.5)
            return ::testing::AssertionFailure() << "extreme " << j;
    for (int k = 0; k < KnotenListe.Count(); ++k) {
        const TKnoten& n = KnotenListe[k];
        const double w[] = {n.wX, n.wY, n.phiR, n.wX2, n.wY2, n.phiR2};
        for (int j = 0; j < 6; ++j)
            if (w[j] != Knotenwert(saat, k, j)) return ::testing::AssertionFailure() << "node " << k << "/" << j;
    }
    return ::testing::AssertionSuccess();
}

inline std::vector<std::string> Titel()
{
    std::vector<std::string> t;
    for (const auto& s : ErgSpeicherListe) t.push_back(s->Bezeichnung);
    return t;
}

// The set of title "A" holds results 1, "B" 2, …
inline int SaatVon(const std::string& titel) { return titel[0] - 'A' + 1; }

inline std::string Verbunden(const std::vector<std::string>& teile, const char* zwischen = ";")
{
    std::string s;
    for (const std::string& t : teile) s += (s.empty() ? "" : zwischen) + t;
    return s;
}

inline std::string MitI32(std::string b, std::size_t pos, std::int32_t wert)
{
    std::memcpy(b.data() + pos, &wert, 4); // the test machine is little-endian like the file
    return b;
}

class ErgebnisDatei : public DateiTest {
protected:
    void SetUp() override
    {
        DateiTest::SetUp();
        ErgebnisDateiName = Pfad("modell.erg");
    }

    // Stores set `saat` under `titel` as the main window's command does, calculated at `Zeit`
    // ("am " + titel when empty).
    bool Speichere(const std::string& titel, int saat)
    {
        SetzeErgebnisse(saat);
        TSavedErg& e = ErgSpeicherListe.Add();
        e.Bezeichnung = titel;
        e.Berechnet_am = Zeit.empty() ? "am " + titel : Zeit;
        e.Gespeichert = 1;
        e.Aktiv = 1;
        return SpeichereErgebnis();
    }

    // Stores the set of title `titel` ("A" holds results 1, "B" 2, …).
    bool SpeichereSatz(const std::string& titel) { return Speichere(titel, SaatVon(titel)); }

    // Model of 3 bars and 4 nodes with sets "A", "B", … holding results 1, 2, …
    void BaueDatei(int saetze)
    {
        BaueModell(3, 4);
        for (int i = 0; i < saetze; ++i) ASSERT_TRUE(Speichere(std::string(1, static_cast<char>('A' + i)), i + 1));
        ASSERT_TRUE(Meldungen().empty()) << Meldungen()[0];
    }

    bool TempDa() const { return fs::exists(TemporaereErgebnisDatei()); }

    static int StelleVon(const std::string& titel)
    {
        for (int i = 0; i < ErgSpeicherListe.Count(); ++i)
            if (ErgSpeicherListe[i].Bezeichnung == titel) return i;
        return -1;
    }

    // A step of a program working with its list: "+C" stores the set C, "-C" deletes the list's
    // set titled C, "C>R" renames it to R, "?C" loads it.
    bool Tue(const std::string& schritt)
    {
        if (schritt[0] == '+') return SpeichereSatz(schritt.substr(1));
        if (schritt[0] == '-') return LoescheErgebnis(StelleVon(schritt.substr(1)));
        if (schritt[0] == '?') {
            LeereErgebnisse();
            return LadeErgebnis(StelleVon(schritt.substr(1)));
        }
        const auto pfeil = schritt.find('>');
        const int i = StelleVon(schritt.substr(0, pfeil));
        if (i < 0) return false;
        return UmbenenneErgebnis(i, schritt.substr(pfeil + 1));
    }

    // "ok" or "nein", the list's titles and the messages shown.
    std::string Bericht(bool ok) const
    {
        return std::string(ok ? "ok" : "nein") + "|" + Verbunden(Titel()) + "|" + Verbunden(Meldungen(), " + ");
    }

    // The file holds the sets `datei` ("R=B": titled R with the results of B), each whole.
    ::testing::AssertionResult DateiHaelt(const std::vector<std::string>& datei)
    {
        ErgSpeicherListe.Clear();
        if (datei.empty())
            return fs::exists(ErgebnisDateiName) ? ::testing::AssertionFailure() << "the file is left"
                                                 : ::testing::AssertionSuccess();
        if (!LeseErgebnisListe()) return ::testing::AssertionFailure() << "the list cannot be read";
        std::vector<std::string> titel;
        for (const std::string& d : datei) titel.push_back(d.substr(0, d.find('=')));
        if (Titel() != titel) return ::testing::AssertionFailure() << "titles " << Verbunden(Titel());
        for (int i = 0; i < ErgSpeicherListe.Count(); ++i) {
            const std::string& d = datei[static_cast<std::size_t>(i)];
            if (!LadeErgebnis(i) || !HatErgebnisse(SaatVon(d.substr(d.find('=') + 1))))
                return ::testing::AssertionFailure() << "the results of " << d;
        }
        return ::testing::AssertionSuccess();
    }

    std::string Zeit;
};

} // namespace rahmex::test
