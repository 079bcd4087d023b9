#pragma once

// What the tests of recesses share: the materials, the builders of polygons, groups and points, and
// a fixture that makes a section the editor's and reads it as the editor and as the frame program do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "NettoSchichten.h"
#include "RechenModell.h"
#include "TestMaterialien.h"
#include "platform/core/Dialoge.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test::aussparungen {

using sektra2::QuerschnittsListen;

// The materials of every section: 0 a concrete, 1 a steel (linear, or elastic-plastic as a point
// table whose modulus is known only once the law is prepared), 2 a stronger concrete; the concretes
// carry no tension.
enum Baustoff { C = 0, S = 1, C30 = 2 };

inline int Punkt(QuerschnittsListen& q, double y, double z, double flaeche, int gruppe)
{
    sektra2::TPkt& p = q.Pkt.Add();
    p.yReal = y;
    p.zReal = z;
    p.Flaeche = flaeche;
    p.BewGr = gruppe;
    return q.Pkt.Count() - 1;
}

// A polygon of material m through the corners given, solid or a recess.
inline int Vieleck(QuerschnittsListen& q, int m, const std::vector<std::pair<double, double>>& ecken, bool voll = true)
{
    sektra2::TGruppe& g = q.Gruppe.Add();
    g.MatNr = m;
    g.Polygonart = voll ? sektra2::Polygonarten::Voll : sektra2::Polygonarten::Aussparung;
    g.NrPkt[0] = static_cast<int>(ecken.size());
    for (std::size_t k = 0; k < ecken.size(); ++k) g.NrPkt[k + 1] = Punkt(q, ecken[k].first, ecken[k].second, 0.0, 0);
    g.Schliessen();
    return q.Gruppe.Count() - 1;
}

// A rectangle of material m from (y0, z0) to (y1, z1), solid or a recess.
inline int Rechteck(QuerschnittsListen& q, int m, double y0, double z0, double y1, double z1, bool voll = true)
{
    return Vieleck(q, m, {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}, voll);
}

inline int Gruppe(QuerschnittsListen& q, int m, double eps0 = 0.0)
{
    sektra2::TBewGr& b = q.BewGr.Add();
    b.MatNr = m;
    b.Eps0 = eps0;
    return q.BewGr.Count() - 1;
}

// The strain of the plane at a point in the values of a polygon or group.
template <class T>
double Dehnung(const T& t, double e0, double ky, double kz, const sektra2::TPkt& p)
{
    return e0 + t.Eps0 + (ky + t.ky) * p.yReal + (kz + t.kz) * p.zReal;
}

// The planes eps(z) = e0 + kz·z (mm/m): compressed, bent both ways, the steel yielding in tension.
inline constexpr double Ebenen[][2] = {{-1.5, 2.0}, {-1.2, -1.0}, {1.0, 6.0}};

// A fresh editor and library before each test, a folder of the test's own for its files.
class Fixture : public ::testing::Test {
protected:
    void Beginne(const std::string& name)
    {
        sektra2::SetzeSektra2Zurueck();
        sektra2::SetzeEditorZurueck();
        ordner_ = Testordner("aussparung_" + name);
        std::filesystem::create_directories(ordner_);
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeEditorZurueck();
        sektra2::SetzeSektra2Zurueck();
        if (!ordner_.empty()) std::filesystem::remove_all(ordner_);
    }

    // More materials after the three of Baustoff.
    virtual void WeitereBaustoffe() {}

    // A new section in the editor, built by baue, the net concrete area off.
    void Baue(void (*baue)(QuerschnittsListen&), bool tabelle)
    {
        sektra2::NeuerQuerschnitt();
        sektra2::BaustoffListe.Add() = testmat::Parabel(true, -17000.0, -2.0, 2.0, -17000.0, -3.5);
        sektra2::BaustoffListe.Add() =
            tabelle ? testmat::Tabelle({{-25.0, -435000.0}, {-2.175, -435000.0}, {0.0, 0.0}, {2.175, 435000.0}, {25.0, 435000.0}},
                                       false)
                    : testmat::Linear(210000.0);
        sektra2::BaustoffListe.Add() = testmat::Parabel(true, -30000.0, -2.0, 2.0, -30000.0, -3.5);
        sektra2::BaustoffListe[C].Name = "Beton";
        sektra2::BaustoffListe[S].Name = "Stahl";
        sektra2::BaustoffListe[C30].Name = "Beton30";
        WeitereBaustoffe();
        sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 0;
        baue(sektra2::EditorQuerschnitt);
        sektra2::PolygoneOrientieren();
        sektra2::BereiteMaterialienVor();
    }

    // The section as a file, loaded for the frame program about the origin: its index.
    int Geladen(const std::string& name)
    {
        const std::string datei = ordner_ + name + ".qsk";
        EXPECT_TRUE(sektra2::SpeichereQuerschnittUnter(datei));
        dialoge.Antworte(platform::mrYes);   // a section not symmetric to the z axis: calculate all the same
        double zo = 0.0, zu = 0.0;
        return Load_Sektra2_to_KSektra2(datei.c_str(), sektra2::Ladebezug::Ursprung, 0.0, 0.0, 0.0, &zo, &zu);
    }

    // The resultants of the working section as it stands.
    static nettoschichten::NM Arbeitsresultanten(double e0, double kz)
    {
        std::vector<int> beton, stahl;
        int anzStahl = 0, anzBeton = 0;
        sektra2::TeileStahlBeton(beton, stahl, anzStahl, anzBeton);
        double N = 0.0, My = 0.0, Mz = 0.0;
        sektra2::ResultantenAusDehnung(N, My, Mz, e0, 0.0, kz, stahl, anzStahl);
        return {N, My};
    }

    // The editor's resultants (its section made the working section).
    static nettoschichten::NM Editor(double e0, double kz)
    {
        sektra2::BereiteQuerschnittVor();
        return Arbeitsresultanten(e0, kz);
    }

    // The resultants of loaded section `index` copied into the working section, as a bar asks for it.
    static nettoschichten::NM Rahmenprogramm(int index, double e0, double kz)
    {
        EXPECT_EQ(Copy_KSektra2_to_RTemp(index, 1.0, 1.0, 1.0), 1);
        const sektra2::TSektra2Querschnitt& k = sektra2::KSektra2[index];
        double N = 0.0, My = 0.0, Mz = 0.0;
        sektra2::ResultantenAusDehnung(N, My, Mz, e0, 0.0, kz, k.PStahl, k.AnzStahl);
        return {N, My};
    }

    // Per point of the editor's section, the texts of the drawing's stress labels whose leader
    // starts at it, under the plane (e0, ky, kz) as the result.
    static std::vector<std::vector<std::string>> Spannungsmarken(double e0, double ky, double kz)
    {
        sektra2::ErgebnisWerte[5][1] = e0;
        sektra2::ErgebnisWerte[5][2] = ky;
        sektra2::ErgebnisWerte[5][3] = kz;
        sektra2::ErgebnisVorhanden = true;
        sektra2::Einstellungen[sektra2::EditorPos::SpannungenImBild] = 1;
        sektra2::AktLast->My = 1.0;
        sektra2::ZoomAlles(800, 600);
        platform::RecordingCanvas c;
        sektra2::ZeichneSpannungslegende(c);
        std::vector<std::vector<std::string>> marken(static_cast<std::size_t>(sektra2::PktListe.Count()));
        const auto& b = c.Befehle();
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (b[i].art != platform::Zeichenbefehl::Art::Linie || b[i].z.size() < 2) continue;
            const auto text = std::find_if(b.begin() + static_cast<std::ptrdiff_t>(i) + 1, b.end(),
                                           [](const auto& x) { return x.art == platform::Zeichenbefehl::Art::Text; });
            if (text == b.end()) continue;
            for (int p = 0; p < sektra2::PktListe.Count(); ++p)
                if (b[i].z[0] == sektra2::PktListe[p].yPix && b[i].z[1] == sektra2::PktListe[p].zPix)
                    marken[static_cast<std::size_t>(p)].push_back(text->text);
        }
        return marken;
    }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    std::string ordner_;
};

} // namespace rahmex::test::aussparungen
