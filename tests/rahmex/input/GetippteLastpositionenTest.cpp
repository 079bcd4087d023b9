// A load position typed in a load dialog, as the program's own steps take it: typed, OK, saved,
// opened. What cannot be stored soundly (a position before the bar's start, a start beyond its
// end, an end before the start) is refused where it is typed, naming field and value; what is
// taken opens again, with a warning when the calculation does not take it as it stands. Files of
// older versions that hold such positions open too: named, a load before the bar started at its
// start, an end before the start refused by the calculation until it is corrected.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BalkenDateiFixture.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/input/Einzellasteigenschaften.h"
#include "rahmex/input/Federeigenschaften.h"
#include "rahmex/input/Federplatzierung.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Lastplatzierung.h"
#include "rahmex/input/Linienlasteigenschaften.h"
#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/model/Eingabefelder.h"
#include "rahmex/model/ModellSchreiber.h"
#include "rahmex/model/Stablaenge.h"

namespace rahmex::test {
namespace {

// OK of a property dialog after its number fields passed: the check's one message, or the write.
template <class E>
void OK(E& e, std::vector<std::string> (*pruefe)(const E&), void (*schreibe)(const E&))
{
    if (EingabenGueltig(pruefe(e))) schreibe(e);
}

void Einzellast(const char* x)
{
    EinzellastEigenschaften e = SammleEinzellasten();
    e.X.Setze(x);
    OK(e, PruefeEinzellasten, SchreibeEinzellasten);
}

void Feder(const char* x)
{
    FederEigenschaften e = SammleFedern();
    e.X.Setze(x);
    OK(e, PruefeFedern, SchreibeFedern);
}

// Start and end typed ("" leaves a field as it is; "bis" ticks "bis Balkenende").
void Linienlast(const char* xa, const char* xe)
{
    LinienlastEigenschaften e = SammleLinienlasten();
    if (*xa) e.Xa.Setze(xa);
    if (std::string(xe) == "bis") SetzeBalkenEndeEigenschaft(e.Xe, e.Xa, true);
    else if (*xe) e.Xe.Setze(xe);
    OK(e, PruefeLinienlasten, SchreibeLinienlasten);
}

void Vordehnung(const char* xa, const char* xe)
{
    VordehnungEigenschaften e = SammleVordehnungen();
    if (*xa) e.Xa.Setze(xa);
    if (*xe) e.Xe.Setze(xe);
    OK(e, PruefeVordehnungen, SchreibeVordehnungen);
}

// The new-load dialogs: the fields typed, OK (which arms the mode or refuses), a click on bar 0.
void NeueEinzellast(const char* x)
{
    EinzellastEingabe e;
    e.Wert = "10";
    e.X = x;
    if (StarteEinzellast(e, 0)) PlatziereEinzellast(0, EinzellastFelder);
}

void NeueLinienlast(LinienlastSeite seite, const char* xa, const char* xe)
{
    LinienlastEingabe e;
    e.Seite = seite;
    e.FF = e.Eps0 = "1";
    const bool vordehnung = seite == LinienlastSeite::Vordehnung;
    (vordehnung ? e.Xa2 : e.Xa) = xa;
    SetzeBalkenEnde(e, vordehnung, std::string(xe) == "bis");
    if (std::string(xe) != "bis") (vordehnung ? e.Xe2 : e.Xe) = xe;
    if (StarteLinienlast(e, 0)) PlatziereLinienlast(0, LinienlastFelder);
}

void NeueFeder(const char* x)
{
    FederPlatzierEingabe e;
    e.X = x;
    if (ArmiereFeder(e)) PlatziereFeder(0, e);
}

// One step of a user on bar 0 (5 m): the load selected before it (kind 0: none), its start and
// end, what is typed, and what comes of it: the refusal's lines where it is typed (English), else
// the load as stored and the line of the warning when the file opens ("" for none).
struct Fall {
    const char* name;
    int typ;
    double xa, xe;
    void (*tippe)();
    std::vector<std::string> abgelehnt;
    double xaGespeichert, xeGespeichert;
    const char* hinweis;
};

constexpr int Keine = 0;
constexpr double Egal = 0.0;

const Fall Faelle[] = {
    // Single loads: a position before the start or beyond the end refused, within the tolerance
    // at either end stored.
    {"EinzelkraftVorDemStab", Lastart::EinzelkraftGlobalY, 2, 0, [] { Einzellast("-1"); },
     {"x: -1 lies before the beam start (less than 0)"}, 2, 0, ""},
    {"MomentVorDemStab", Lastart::Moment, 2, 0, [] { Einzellast(" -0.5 "); },
     {"x: -0.5 lies before the beam start (less than 0)"}, 2, 0, ""},
    {"VerdrehungHinterDemStab", Lastart::Verdrehung, 2, 0, [] { Einzellast("7"); },
     {"x: 7 lies beyond the end of beam 0 (5 m), load 1"}, 2, 0, ""},
    {"EinzelkraftAmStabanfang", Lastart::EinzelkraftLokalSchraeg, 2, 0, [] { Einzellast("-0,0000001"); }, {}, -1e-7, 0,
     ""},
    {"MomentAmStabende", Lastart::Moment, 2, 0, [] { Einzellast("5,0000001"); }, {}, 5.0000001, 0, ""},
    // Springs: the position goes into both fields, the start limited to the bar.
    {"WegfederVorDemStab", Lastart::Wegfeder, 2, 2, [] { Feder("-2"); },
     {"x: -2 lies before the beam start (less than 0)"}, 2, 2, ""},
    {"DrehfederHinterDemStab", Lastart::Drehfeder, 2, 2, [] { Feder("6"); }, {}, 5, 6, ""},
    // The bar lengthened to 8 m by a node moved (its stored length still 5 m): on the bar.
    {"WegfederNachVerlaengerung", Lastart::Wegfeder, 2, 2,
     [] {
         KnotenListe[1].xReal = 8.0;
         Feder("6");
     },
     {}, 6, 6, ""},
    // Line loads: a start at or below 0 stored as 0, a negative end as "up to the bar end"; an end
    // before the start refused, typed or kept by the load.
    {"LinienlastAnfangNegativ", Lastart::LinienlastGlobalY, 1, 4, [] { Linienlast("-2", ""); }, {}, 0, 4, ""},
    {"LinienlastEndeVorAnfang", Lastart::LinienlastLokalY, 1, 4, [] { Linienlast("3", "2"); },
     {"x.end: 2 lies before x.begin = 3"}, 1, 4, ""},
    {"LinienlastAnfangHinterSeinemEnde", Lastart::LinienlastProjektionX, 1, 2, [] { Linienlast("3", ""); },
     {"x.begin: 3 lies beyond the load end x = 2 m of beam 0, load 1"}, 1, 2, ""},
    {"LinienlastEndeVorSeinemAnfang", Lastart::LinienlastGlobalX, 3, 4, [] { Linienlast("", "2,5"); },
     {"x.end: 2,5 lies before the load start x = 3 m of beam 0, load 1"}, 3, 4, ""},
    // A start beyond the bar's end refused: the calculation would leave the stretch out.
    {"LinienlastHinterDasEnde", Lastart::LinienlastLokalX, 1, 2, [] { Linienlast("6", "bis"); },
     {"x.begin: 6 lies beyond the end of beam 0 (5 m), load 1"}, 1, 2, ""},
    {"VordehnungHinterDasEnde", Lastart::Vordehnung, 1, 2, [] { Vordehnung("5,5", "6"); },
     {"x.begin: 5,5 lies beyond the end of beam 0 (5 m), load 1"}, 1, 2, ""},
    {"LinienlastAmEnde", Lastart::LinienlastGlobalY, 1, 2, [] { Linienlast("5", "bis"); }, {}, 5, -1, ""},
    {"LinienlastEndeHinterDemStab", Lastart::LinienlastProjektionY, 1, 2, [] { Linienlast("", "8"); }, {}, 1, 8,
     "Beam 0, load 1: the load end x = 8 m lies beyond the beam end (5 m); the calculation takes it up to the beam "
     "end."},
    {"LinienlastEndeNegativ", Lastart::LinienlastGlobalY, 3, 4, [] { Linienlast("", "-5"); }, {}, 3, -1, ""},
    // Prestrain: a start before the bar refused; a negative end stored as typed (up to the bar end).
    {"VordehnungVorDemStab", Lastart::Vordehnung, 1, 4, [] { Vordehnung("-1", ""); },
     {"x.begin: -1 lies before the beam start (less than 0)"}, 1, 4, ""},
    {"VordehnungEndeVorAnfang", Lastart::Vordehnung, 1, 4, [] { Vordehnung("3", "2"); },
     {"x.end: 2 lies before x.begin = 3"}, 1, 4, ""},
    {"VordehnungBeidesFalsch", Lastart::Vordehnung, 1, 4, [] { Vordehnung("-1", "-3"); },
     {"x.begin: -1 lies before the beam start (less than 0)"}, 1, 4, ""},
    {"VordehnungAnfangHinterSeinemEnde", Lastart::Vordehnung, 0.5, 2, [] { Vordehnung("4", ""); },
     {"x.begin: 4 lies beyond the load end x = 2 m of beam 0, load 1"}, 0.5, 2, ""},
    {"VordehnungEndeNegativ", Lastart::Vordehnung, 1, 4, [] { Vordehnung("", "-3"); }, {}, 1, -3, ""},
    {"VordehnungGleicheEnden", Lastart::Vordehnung, 1, 4, [] { Vordehnung("2", "2"); }, {}, 2, 2, ""},
    // New loads: the dialogs correct a negative start silently, refuse an end not beyond the start,
    // and the click places a point load beyond the bar at its end.
    {"NeueEinzellastVorDemStab", Keine, Egal, Egal, [] { NeueEinzellast("-1"); }, {}, 0, 0, ""},
    {"NeueEinzellastHinterDemStab", Keine, Egal, Egal, [] { NeueEinzellast("7"); }, {}, 5, 0, ""},
    {"NeueLinienlastVorDemStab", Keine, Egal, Egal, [] { NeueLinienlast(LinienlastSeite::Linienlast, "-1", "bis"); },
     {}, 0, -1, ""},
    {"NeueLinienlastEndeVorAnfang", Keine, Egal, Egal, [] { NeueLinienlast(LinienlastSeite::Linienlast, "3", "2"); },
     {"Coordinate x is wrong !"}, Egal, Egal, ""},
    {"NeueVordehnungVorDemStab", Keine, Egal, Egal, [] { NeueLinienlast(LinienlastSeite::Vordehnung, "-1", "2"); },
     {}, 0, 2, ""},
    {"NeueVordehnungEndeVorAnfang", Keine, Egal, Egal, [] { NeueLinienlast(LinienlastSeite::Vordehnung, "4", "1"); },
     {"Coordinate x is wrong"}, Egal, Egal, ""},
    {"NeueFederVorDemStab", Keine, Egal, Egal, [] { NeueFeder("-1"); }, {}, 0, 0, ""},
};

std::vector<std::uint8_t> Modellbytes()
{
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), SystemBezeichnung);
    return w.Daten();
}

class GetippteLastposition : public BalkenDateiTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(GetippteLastposition, AbgelehntWoGetipptOderGeoeffnet)
{
    const Fall& f = GetParam();
    Balken(false);
    SetLength(StabListe[0], KnotenListe); // as the bar dialog stores it
    if (f.typ != Keine) {
        const double w1 = IstFeder(f.typ) ? 0.0 : 1.0;
        Modell::Last(StabListe[0], f.typ, w1, 0.0, f.xa, f.xe, IstFeder(f.typ) ? 0 : 1).Selected = true;
    }
    const std::vector<std::uint8_t> vorher = Modellbytes();
    const int lasten = StabListe[0].Last1F.Count();
    dialoge.Leeren();

    f.tippe();
    if (!f.abgelehnt.empty()) {
        // One error box naming each bad field; nothing written.
        ASSERT_EQ(dialoge.Texte().size(), 1u) << ::testing::PrintToString(dialoge.Texte());
        EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
        for (const std::string& z : f.abgelehnt)
            EXPECT_NE(dialoge.Texte()[0].find(z), std::string::npos) << dialoge.Texte()[0];
        EXPECT_EQ(Modellbytes(), vorher);
        return;
    }
    ASSERT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());
    ASSERT_EQ(StabListe[0].Last1F.Count(), f.typ == Keine ? lasten + 1 : lasten);
    const TBelastung& b = StabListe[0].Last1F[StabListe[0].Last1F.Count() - 1];
    EXPECT_DOUBLE_EQ(b.xAnfg, f.xaGespeichert);
    if (IstStreckenlast(b.Typ) || IstFeder(b.Typ)) {
        EXPECT_DOUBLE_EQ(b.xEnde, f.xeGespeichert);
    }

    // What the program saves, it opens: as it was, named where the calculation changes it.
    const double xa = b.xAnfg, xe = b.xEnde;
    ASSERT_TRUE(SpeichernUndOeffnen()) << ::testing::PrintToString(dialoge.Texte());
    const std::string hinweis = f.hinweis;
    ASSERT_EQ(dialoge.Texte().size(), hinweis.empty() ? 0u : 1u) << ::testing::PrintToString(dialoge.Texte());
    if (!hinweis.empty()) {
        EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Warnung);
        EXPECT_NE(dialoge.Texte()[0].find("   " + hinweis + "\r\n"), std::string::npos) << dialoge.Texte()[0];
    }
    const TBelastung& g = StabListe[0].Last1F[StabListe[0].Last1F.Count() - 1];
    EXPECT_EQ(g.xAnfg, xa);
    EXPECT_EQ(g.xEnde, xe);
}

INSTANTIATE_TEST_SUITE_P(Schritte, GetippteLastposition, ::testing::ValuesIn(Faelle),
                         [](const auto& i) { return std::string(i.param.name); });

// Two line loads selected, on two bars: a start typed for both is refused because of the one
// whose end lies before it, which the message names; the other is not named.
TEST_F(BalkenDateiTest, MehrereLastenNenntDieEine)
{
    Balken(false);
    const int q = StabListe[0].QNrA;
    Modell::Stab(1, Modell::Knoten(10, 0), q);
    Modell::Last(StabListe[0], Lastart::LinienlastGlobalY, 1.0, 0.0, 0.0, 4.0).Selected = true;
    Modell::Last(StabListe[1], Lastart::LinienlastGlobalY, 1.0, 0.0, 0.0, 1.5).Selected = true;
    dialoge.Leeren();
    Linienlast("2", "");
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "The input was not taken over:\r\n\r\n"
                                  "   x.begin: 2 lies beyond the load end x = 1.5 m of beam 1, load 1\r\n");
    EXPECT_EQ(StabListe[0].Last1F[0].xAnfg, 0.0);
    EXPECT_EQ(StabListe[1].Last1F[0].xAnfg, 0.0);
}

// A single load typed beyond the end of its 3 m bar is refused in either language, naming field,
// value, bar and load, and the model stays as it was; at the end or on the bar it is stored.
TEST_F(BalkenDateiTest, EinzellastHinterDemStabendeAbgelehnt)
{
    struct Fall {
        bool englisch;
        const char* x;
        const char* abgelehnt;
        double gespeichert;
    };
    const Fall faelle[] = {
        {false, "4,5", "x: 4,5 liegt hinter dem Ende von Stab 0 (3 m), Last 1", 2.0},
        {true, "4.5", "x: 4.5 lies beyond the end of beam 0 (3 m), load 1", 2.0},
        {false, "3,0", "", 3.0},
        {true, "1.5", "", 1.5},
    };
    Balken(false);
    KnotenListe[1].xReal = 3.0;
    SetLength(StabListe[0], KnotenListe);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        SpracheEnglisch = f.englisch;
        StabListe[0].Last1F.Clear();
        Modell::Last(StabListe[0], Lastart::EinzelkraftGlobalY, 0.0, 1.0, 2.0, 0.0).Selected = true;
        const std::vector<std::uint8_t> vorher = Modellbytes();
        dialoge.Leeren();
        Einzellast(f.x);
        if (*f.abgelehnt) {
            ASSERT_EQ(dialoge.Texte().size(), 1u);
            EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
            EXPECT_NE(dialoge.Texte()[0].find("   " + std::string(f.abgelehnt) + "\r\n"), std::string::npos)
                << dialoge.Texte()[0];
            EXPECT_EQ(Modellbytes(), vorher);
        } else {
            EXPECT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());
            EXPECT_EQ(StabListe[0].Last1F[0].xAnfg, f.gespeichert);
        }
    }
}

// A beam of 5 m as an older version saved it, with a line load of 2 kN/m typed from x = -1 to
// 2.5 m and a force of 4 kN typed at x = -1 m (global y, the calculation's z pointing down): it
// opens naming both, and the calculation starts the line load at the bar start and puts the force
// on the support: RA = 4 + 2·2.5·(5 − 1.25)/5, RB = 2·2.5·1.25/5.
TEST_F(BalkenDateiTest, AlteDateiMitLastVorDemStab)
{
    Balken(false);
    Modell::Last(StabListe[0], Lastart::LinienlastGlobalY, 2.0, 0.0, -1.0, 2.5);
    Modell::Last(StabListe[0], Lastart::EinzelkraftGlobalY, 0.0, 4.0, -1.0, 0.0);
    ASSERT_TRUE(SpeichernUndOeffnen()) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"The file balken.rxm holds loads that do not lie wholly on their beam:\r\n\r\n"
                                       "   Beam 0, load 1: the load start x = -1 m lies before the beam start; the "
                                       "calculation starts it at the beam start.\r\n"
                                       "   Beam 0, load 2: the load position x = -1 m lies before the beam start; the "
                                       "calculation applies it at the beam start.\r\n\r\n"
                                       "The loads are left as they are."});
    dialoge.Leeren();
    ASSERT_EQ(Rechne().Ende, Laufende::Konvergiert) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_NEAR(Auflagerkraft(KnotenListe[0]).Fy, 4.0 + 2.0 * 2.5 * 3.75 / 5.0, 1e-6);
    EXPECT_NEAR(Auflagerkraft(KnotenListe[1]).Fy, 2.0 * 2.5 * 1.25 / 5.0, 1e-6);
    EXPECT_EQ(StabListe[0].Last1F[0].xAnfg, -1.0); // the file's value stays
}

// The same with a prestrain typed from 3 to 1 m: it opens naming it, the calculation refuses the
// model naming the load, and once its end is typed in the property dialog it calculates.
TEST_F(BalkenDateiTest, AlteDateiMitEndeVorDemAnfang)
{
    Balken(false);
    Modell::Last(StabListe[0], Lastart::Vordehnung, 0.1, 0.0, 3.0, 1.0);
    ASSERT_TRUE(SpeichernUndOeffnen()) << ::testing::PrintToString(dialoge.Texte());
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_NE(dialoge.Texte()[0].find("   Beam 0, load 1: the load end x = 1 m lies before the load start x = 3 m; "
                                      "the calculation refuses the model until the load is corrected.\r\n"),
              std::string::npos)
        << dialoge.Texte()[0];
    dialoge.Leeren();
    EXPECT_FALSE(Rechne().MitErgebnissen);
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_NE(dialoge.Texte()[0].find("Beam 0, load 1: the load end x = 1 m lies before the load start x = 3 m."),
              std::string::npos)
        << dialoge.Texte()[0];

    StabListe[0].Last1F[0].Selected = true;
    dialoge.Leeren();
    Vordehnung("", "4");
    ASSERT_TRUE(dialoge.Texte().empty()) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(Rechne().Ende, Laufende::Konvergiert) << ::testing::PrintToString(dialoge.Texte());
}

} // namespace
} // namespace rahmex::test
