/*
 * Prepares the cross-sections of a frame for the calculation: it finds those that bars use, checks
 * linear stiffnesses, has the section library build or load the others, and then treats bars whose
 * two ends have different sections. All steps share the QuerschnittsPhase, where each built
 * section leaves its library number and a loaded flag. BaueQuerschnitte has to run before
 * BerechneVouten, which relies on both. Problems are shown to the user at once, and the returned
 * status tells whether the check goes on, fails at its end or stops.
 */
#include "rahmex/calc/QuerschnitteBauen.h"

#include <cmath>
#include <numbers>

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "rahmex/calc/BrandAufbau.h"
#include "rahmex/calc/QuerschnittsAufbau.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/calc/SystemPruefungTexte.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Positionen.h"
#include "rahmex/model/PruefTexte.h"
#include "rahmex/model/SchleuderbetonWerte.h"

namespace rahmex {
namespace {

void Fehlerbox(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

Zeitwerte ZeitwerteVon(const TQuerschnitt& q) { return Zeitwerte{q.ExtraVar[2], q.ExtraVar[3], q.ExtraVar[6]}; }

// Treats the sections of one check in list order.
class Aufbau {
public:
    // Keeps only a reference; the phase must outlive this object.
    explicit Aufbau(QuerschnittsPhase& p) : p_(p) {}

    Pruefstatus Alle()
    {
        // Comes first, because Einer skips the sections that no bar uses.
        MarkiereBenutzte();
        // All flags start as false, so a section loaded in an earlier check does not count as
        // loaded now.
        p_.Geladen.assign(static_cast<std::size_t>(p_.Querschnitte.Count()), false);
        // A failed section does not end the loop, so one check can report several faulty sections;
        // only Abbruch leaves it early.
        Pruefergebnis e;
        for (int i = 0; i < p_.Querschnitte.Count(); ++i)
            if (!e.Weiter(Einer(i))) return Pruefstatus::Abbruch;
        return e.ok ? Pruefstatus::Gut : Pruefstatus::Fehler;
    }

private:
    void MarkiereBenutzte()
    {
        // Both ends of a bar count, so the second section of a haunch is built too. Numbers that
        // name no section are passed over.
        std::vector<int> anzahl(static_cast<std::size_t>(p_.Querschnitte.Count()), 0);
        for (const auto& s : p_.Staebe)
            for (int nr : {s->QNrA, s->QNrE})
                if (p_.Querschnitte.Gueltig(nr)) ++anzahl[static_cast<std::size_t>(nr)];
        for (int i = 0; i < p_.Querschnitte.Count(); ++i) p_.Querschnitte[i].Benutzt = anzahl[static_cast<std::size_t>(i)] > 0;
    }

    Pruefstatus Einer(int i)
    {
        TQuerschnitt& q = p_.Querschnitte[i];
        // Done before the test for use, so linear sections without a bar get their fibre distances
        // as well.
        if (IstLinearTyp(q.Typ)) LineareFaserabstaende(q);
        if (!q.Benutzt) return Pruefstatus::Gut;
        switch (q.Typ) {
        case QSTyp::Linear:
            return LineareSteifigkeitPositiv(q);
        case QSTyp::Bemessung: {
            const Pruefstatus s = LineareSteifigkeitPositiv(q);
            // Both checks run, and so both can give their message. The design result wins unless
            // it is Gut: a bad stiffness with a good design gives Fehler, with an aborted design
            // Abbruch.
            const Pruefstatus b = Bemessung(i, q);
            return b == Pruefstatus::Gut ? s : b;
        }
        case QSTyp::Stahlbeton:
            return Stahlbeton(i, q);
        case QSTyp::Sektra2Datei:
            return Datei(i, q);
        case QSTyp::Schleuderbeton:
            return Schleuderbeton(i, q);
        case QSTyp::SchleuderbetonTemp:
            return SchleuderbetonBrand(i, q);
        default:
            Fehlerbox(SprachText("Der Querschnitt " + q.Name + " hat den Typ " + std::to_string(q.Typ) +
                                     ", der nicht berechnet werden kann!" + CRLF + CRLF +
                                     "Die Berechnung kann nicht durchgeführt werden!",
                                 "The cross-section " + q.Name + " is of type " + std::to_string(q.Typ) +
                                     ", which can not be calculated!" + CRLF + CRLF +
                                     "The calculation can not be performed!"));
            return Pruefstatus::Fehler;
        }
    }

    // The bar element divides by EI, GA and EA of linear sections.
    static Pruefstatus LineareSteifigkeitPositiv(const TQuerschnitt& q)
    {
        // A NaN or an infinite value fails here as well, not only zero and negative values.
        auto positiv = [](double w) { return std::isfinite(w) && w > 0.0; };
        if (positiv(q.EI) && positiv(q.GA) && positiv(q.EA)) return Pruefstatus::Gut;
        // A value that is no number is named as such, not as the 0 that the number format makes of it.
        auto zahl = [](double w) { return std::isfinite(w) ? ZahlZuText(2, 1, w) : pruefung::Wert(w); };
        const std::string werte = "    EI = " + zahl(q.EI) + " kNm²" + CRLF + "    GA = " + zahl(q.GA) + " kN" + CRLF +
                                  "    EA = " + zahl(q.EA) + " kN" + CRLF + CRLF;
        // The heading says what is wrong: a value that is no finite number, one not above zero, or both.
        const bool unendlich = !std::isfinite(q.EI) || !std::isfinite(q.GA) || !std::isfinite(q.EA);
        // Only finite values are tested, so the two faults stay apart. EI = NaN with GA = 0 asks
        // for finite numbers greater than zero, EI = NaN alone for finite numbers, and GA = 0
        // alone for values greater than zero.
        auto nichtUeberNull = [](double w) { return std::isfinite(w) && w <= 0.0; };
        const bool nichtPositiv = nichtUeberNull(q.EI) || nichtUeberNull(q.GA) || nichtUeberNull(q.EA);
        const std::string de = unendlich ? (nichtPositiv ? "endliche Zahlen größer als null" : "endliche Zahlen")
                                         : "größer als null";
        const std::string en = unendlich ? (nichtPositiv ? "finite numbers greater than zero" : "finite numbers")
                                         : "greater than zero";
        Fehlerbox(SprachText("Beim Querschnitt " + q.Name + " sind nicht alle linearen Steifigkeiten " + de + ":" +
                                 CRLF + CRLF + werte + "Die Berechnung kann nicht durchgeführt werden!",
                             "The cross-section " + q.Name + " has linear stiffnesses that are not all " + en + ":" +
                                 CRLF + CRLF + werte + "The calculation can not be performed!"));
        return Pruefstatus::Fehler;
    }

    // Concrete and steel of types 2 and 4; false (after the message) when both are concrete.
    bool Materialien(const TQuerschnitt& q, const sektra2::TMaterial*& beton, const sektra2::TMaterial*& stahl)
    {
        // Both pointers are set even when the function returns false. They point into the material
        // list, which must stay unchanged until the library has built the section. One concrete
        // and one steel pass in either order, and so do two steels.
        beton = &p_.Baustoffe[q.MaterialBeton];
        stahl = &p_.Baustoffe[q.MaterialStahl];
        if (!(beton->Beton && stahl->Beton)) return true;
        NurBeton(q);
        return false;
    }

    static void NurBeton(const TQuerschnitt& q)
    {
        Fehlerbox(SprachText("Beim Querschnitt " + q.Name + " besteht sowohl das Polygon als auch die Bewehrung aus Beton !" +
                                 CRLF + "Es muss jedoch mindestens einmal Stahl benutzt werden!" + CRLF + CRLF +
                                 "Die Berechnung kann nicht durchgeführt werden !",
                             "The cross-section " + q.Name + " consists of of concrete only!" + CRLF +
                                 "There have to be at least one times steel in it!" + CRLF + CRLF +
                                 "The calculation will be stopped !"));
    }

    // Ends the whole check, unlike a wrong stiffness, after which the remaining sections are still
    // examined.
    static Pruefstatus NichtErzeugt(const TQuerschnitt& q)
    {
        Fehlerbox(SprachText("Der Datensatz vom Querschnitt " + q.Name + " konnte nicht erzeugt werden !",
                             "The internal file for cross-section " + q.Name + " could not be created !"));
        return Pruefstatus::Abbruch;
    }

    static Pruefstatus BemessungNichtErzeugt(const TQuerschnitt& q)
    {
        Fehlerbox(SprachText("Der Datensatz vom Querschnitt " + q.Name + " konnte nicht erzeugt werden !",
                             "The internal record for cross-section " + q.Name + " could not be created !"));
        return Pruefstatus::Abbruch;
    }

    // Fills what reinforced concrete and design sections have in common; reinforcement and
    // materials are left to the caller, because the two determine them differently. For a T-beam
    // bi and hi are the second rectangle, not a hollow.
    RechteckAufbau Rechteck(double b, double h, double bi, double hi, const TQuerschnitt& q) const
    {
        RechteckAufbau a;
        a.b = b;
        a.h = h;
        a.bi = bi;
        a.hi = hi;
        a.d1 = q.d1;
        a.d2 = q.d2;
        a.eps = q.eps;
        return a;
    }

    Pruefstatus Stahlbeton(int i, TQuerschnitt& q)
    {
        const sektra2::TMaterial *beton = nullptr, *stahl = nullptr;
        if (!Materialien(q, beton, stahl)) return Pruefstatus::Abbruch;
        const int form = StahlbetonForm(q);
        // Stays -1 for a shape that none of the branches handles, which then ends in the same
        // message as a failed build.
        int nr = -1;
        if (form == QSForm::Rechteck || form == QSForm::Plattenbalken) {
            RechteckAufbau a = Rechteck(q.Breite, q.Hoehe, q.ExtraVar[18], q.ExtraVar[19], q);
            a.As1 = q.As1;
            a.As2 = q.As2;
            a.AsSeite = q.AsSeite;
            a.Beton = beton;
            a.Stahl = stahl;
            a.Bezugspunkt = q.BzgPktR;
            a.Zeit = ZeitwerteVon(q);
            a.Vordehnung = q.ExtraVar[7];
            nr = form == QSForm::Rechteck ? p_.Bibliothek.BaueRechteck(a, q.zo, q.zu)
                                          : p_.Bibliothek.BauePlattenbalken(a, q.zo, q.zu);
        } else if (form == QSForm::Kreis) {
            // Breite holds the radius of a circle here, and slot 18 the inner radius.
            KreisAufbau a;
            a.r = q.Breite;
            a.ri = q.ExtraVar[18];
            a.d = q.d1;
            a.As = q.As1;
            a.Beton = beton;
            a.Stahl = stahl;
            a.eps = q.eps;
            a.Ecken = a.Staebe = 12;
            a.Zeit = ZeitwerteVon(q);
            a.Vordehnung = q.ExtraVar[7];
            nr = p_.Bibliothek.BaueKreis(a);
            // BaueKreis takes no fibre distances to fill, unlike the other two builders, so they
            // follow from the radius: 0.3 gives zu = 0.3 and zo = -0.3.
            q.zu = q.Breite;
            q.zo = -q.Breite;
        }
        if (nr == -1) return NichtErzeugt(q);
        return Geladen(i, q, nr);
    }

    Pruefstatus Datei(int i, TQuerschnitt& q)
    {
        // Only a plain name in the data folder; the system check has refused any other.
        const std::string datei = QuerschnittsdateiPfad(p_.DatenVerzeichnis, q.Sektra2Name);
        // An empty path stands for a name that was refused. A missing file is only Fehler, so the
        // sections after it are still checked.
        if (datei.empty() || !platform::DateiExistiert(datei)) {
            Fehlerbox(SprachText("Sektra2-Querschnitt (Datei " + q.Sektra2Name + ") existiert nicht!",
                                 "Sektra2-Section (file " + q.Sektra2Name + ") does not exist!"));
            return Pruefstatus::Fehler;
        }
        // The file brings its own geometry, so the fibre distances come back from the library
        // through zo and zu.
        const int nr = p_.Bibliothek.LadeDatei(datei, q.BzgPktSektra2, ZeitwerteVon(q), q.zo, q.zu);
        if (nr == -1) return Pruefstatus::Abbruch; // the library has told why
        return Geladen(i, q, nr);
    }

    Pruefstatus Schleuderbeton(int i, TQuerschnitt& q)
    {
        // Breite and Hoehe are the outer and inner diameter here, hence the halves; a width of 0.3
        // gives fibre distances of 0.15 and -0.15.
        KreisSBAufbau a;
        a.r = q.Breite / 2.0;
        a.ri = q.Hoehe / 2.0;
        a.Beton = &p_.Baustoffe[q.MaterialBeton];
        bool stahlAusBeton = false, ohneMaterial = false;
        // Each of the three bar groups has its own block of ten slots: group 1 reads 16, 19, 20
        // and 21, group 2 reads 26, 29, 30 and 31, group 3 reads 36, 39, 40 and 41.
        for (int k = 1; k <= 3; ++k) {
            const int m = PositionAbgeschnitten(q.ExtraVar[6 + 10 * k]);
            a.Stahl[k] = p_.Baustoffe.Zeiger(m); // a group without bars may have no material
            a.Abstand[k] = q.ExtraVar[9 + 10 * k];
            a.Vordehnung[k] = q.ExtraVar[10 + 10 * k];
            a.As[k] = q.ExtraVar[11 + 10 * k];
            if (a.Stahl[k] != nullptr && a.Stahl[k]->Beton) stahlAusBeton = true;
            // A missing material matters only if the group has a steel area; an empty group is
            // passed on with a null pointer.
            if (a.Stahl[k] == nullptr && a.As[k] > 0.0) ohneMaterial = true;
        }
        // A single concrete group is enough to refuse the section, even if the other groups are
        // steel.
        if (a.Beton->Beton && stahlAusBeton) {
            NurBeton(q);
            return Pruefstatus::Abbruch;
        }
        if (ohneMaterial) return NichtErzeugt(q);
        a.eps = q.eps;
        a.Ecken = a.Staebe = 12;
        a.Zeit = ZeitwerteVon(q);
        const int nr = p_.Bibliothek.BaueKreisSB(a);
        q.zu = q.Breite / 2.0;
        q.zo = -q.zu;
        if (nr == -1) return NichtErzeugt(q);
        return Geladen(i, q, nr);
    }

    // Spun concrete in fire: laws and imposed strains at the stored temperatures; BrandDehnung
    // keeps the negative of the shift of the imposed strains for the bar element.
    Pruefstatus SchleuderbetonBrand(int i, TQuerschnitt& q)
    {
        // The ring count is checked before the fire setup is made from the same section, so that
        // setup only sees 1 to MaxSBRinge rings.
        const int ringe = EntpackeSB(q).Ringe;
        if (ringe < 1 || ringe > MaxSBRinge) {
            const std::string n = std::to_string(ringe), max = std::to_string(MaxSBRinge);
            Fehlerbox(SprachText("Der Querschnitt " + q.Name + " hat " + n + " Temperaturringe, möglich sind 1 bis " +
                                     max + "!" + CRLF + CRLF + "Die Berechnung kann nicht durchgeführt werden!",
                                 "The cross-section " + q.Name + " has " + n + " temperature rings, possible are 1 to " +
                                     max + "!" + CRLF + CRLF + "The calculation can not be performed!"));
            return Pruefstatus::Fehler;
        }
        const Brandaufbau b = SchleuderbetonBrandAufbau(q);
        q.BrandDehnung = -b.e0;
        const int nr = p_.Bibliothek.BaueSchleuderbeton(*b.Aufbau);
        q.zu = SchleuderbetonFaserabstand(q);
        q.zo = -q.zu;
        if (nr == -1) return NichtErzeugt(q);
        return Geladen(i, q, nr);
    }

    // Design section: a nominal reinforcement, no stiffness; R1 rectangles and T-beams get a
    // mirrored twin right after them.
    Pruefstatus Bemessung(int i, TQuerschnitt& q)
    {
        const sektra2::TMaterial *beton = nullptr, *stahl = nullptr;
        if (!Materialien(q, beton, stahl)) return Pruefstatus::Abbruch;
        // The shape is stored as a double among the other slots and compared directly with the
        // whole-number constants.
        const double s = q.ExtraVar[QSForm::Slot];
        const double b = q.ExtraVar[16], h = q.ExtraVar[17], bi = q.ExtraVar[18], hi = q.ExtraVar[19];
        if (s == QSForm::Kreis) {
            KreisAufbau a;
            a.r = b;
            a.ri = bi;
            a.d = q.d1;
            // 2 % of the ring area, scaled by 10000: b = 0.3 without a hollow gives about 56.5.
            a.As = 0.02 * std::numbers::pi * (b * b - bi * bi) * 10000.0;
            a.Beton = beton;
            a.Stahl = stahl;
            a.eps = q.eps;
            a.Ecken = a.Staebe = 16;
            const int nr = p_.Bibliothek.BaueKreis(a);
            q.zu = b;
            q.zo = -q.zu;
            if (nr == -1) return BemessungNichtErzeugt(q);
            q.Sektra2Nr = nr;
            // Set here because design sections do not go through Geladen: no linear stiffness is
            // requested from the library for them, and their time mark is not touched.
            p_.Geladen[static_cast<std::size_t>(i)] = true;
            return Pruefstatus::Gut;
        }
        if (s != QSForm::Rechteck && s != QSForm::Plattenbalken) {
            // Counts as passed, but the loaded flag stays false, so BerechneVouten does not hand
            // this section to the library.
            q.Sektra2Nr = -1; // no loaded section for this shape
            return Pruefstatus::Gut;
        }
        // The inner rectangle is a hollow in a rectangle but an added part in a T-beam. With b =
        // 0.3 and h = 0.5 and no hollow, A is 1500. The three arrangements then give 30 on one
        // side, 15 and 15, or 7.5, 7.5 and 15 at the sides, which is 2 % in total each time.
        const double A = (s == QSForm::Rechteck ? b * h - bi * hi : b * h + bi * hi) * 10000.0;
        RechteckAufbau a = Rechteck(b, h, bi, hi, q);
        a.Beton = beton;
        a.Stahl = stahl;
        switch (q.TypR) {
        case Bewehrungsart::Einseitig: a.As1 = 0.02 * A; break;
        case Bewehrungsart::Beidseitig: a.As1 = a.As2 = 0.01 * A; break;
        case Bewehrungsart::Umlaufend:
            a.As1 = a.As2 = 0.005 * A;
            a.AsSeite = 0.01 * A;
            break;
        default: return BemessungNichtErzeugt(q);
        }
        const bool rechteck = s == QSForm::Rechteck;
        // Builds the twin with the same library function as the section itself; the fibre
        // distances come back through zo and zu.
        auto baue = [&](const RechteckAufbau& x, double& zo, double& zu) {
            return rechteck ? p_.Bibliothek.BaueRechteck(x, zo, zu) : p_.Bibliothek.BauePlattenbalken(x, zo, zu);
        };
        const int nr = baue(a, q.zo, q.zu);
        if (nr == -1) return BemessungNichtErzeugt(q);
        q.Sektra2Nr = nr;
        // The other two arrangements have equal steel at both edges and need no twin.
        if (q.TypR == Bewehrungsart::Einseitig) {
            // Mirrored for negative moments; the section keeps the fibre distances of the first.
            RechteckAufbau m = a;
            if (!rechteck) { // turned upside down: the web becomes the flange
                m.b = bi;
                m.h = hi;
                m.bi = b;
                m.hi = h;
            }
            // The edge distances change places together with the edges, for rectangles and T-beams
            // alike.
            m.d1 = q.d2;
            m.d2 = q.d1;
            // Takes the twin's distances, so that q.zo and q.zu are not overwritten. The twin's
            // number is not stored: it is built directly after the section, and nothing may be
            // built between the two.
            double zo = 0.0, zu = 0.0;
            if (baue(m, zo, zu) == -1) return BemessungNichtErzeugt(q);
        }
        // Reached only when the twin, if one is needed, exists as well.
        p_.Geladen[static_cast<std::size_t>(i)] = true;
        return Pruefstatus::Gut;
    }

    // A library section of type 2, 3, 5 or 6 was made: its linear stiffness and its time mark.
    Pruefstatus Geladen(int i, TQuerschnitt& q, int nr)
    {
        q.Sektra2Nr = nr;
        p_.Geladen[static_cast<std::size_t>(i)] = true;
        const Schrittfaktoren& f = p_.Faktoren;
        // The working section gets the factors of the current load step before the linear
        // stiffness is requested from it.
        p_.Bibliothek.ArbeitsquerschnittSetzen(nr, f.FaktorSchwinden, f.FaktorVorspannung, f.FaktorKriechen);
        // The question appears only if the library finds no usable stiffness. Any answer but Yes
        // stops the check; with Yes the section is kept and the time mark is still set.
        if (!p_.Bibliothek.LineareSteifigkeit(nr, q) &&
            platform::MessageDlg(SteifigkeitsFrage(q, f), platform::MsgTyp::Fehler, platform::Knopf::JaNein) !=
                platform::mrYes)
            return Pruefstatus::Abbruch;
        // With creep index 0 the factor is the same in every load step, so creep alone does not
        // make the section time-dependent.
        const bool kriechen = p_.Parameter.LVKriechen > 0 && q.ExtraVar[3] > 0.0;
        bool zeitabhaengig = Schwinddehnung(q) != 0.0 || kriechen || q.ExtraVar[6] > 0.0;
        // Slots 20, 30 and 40 are the prestrains of the three bar groups; one of them above zero
        // is enough.
        if (q.Typ == QSTyp::Schleuderbeton)
            zeitabhaengig = zeitabhaengig || q.ExtraVar[20] > 0.0 || q.ExtraVar[30] > 0.0 || q.ExtraVar[40] > 0.0;
        if (q.Typ == QSTyp::SchleuderbetonTemp) zeitabhaengig = true; // recomputed in every load step
        // The mark is only set here, never cleared; a section without time dependence keeps the v
        // it came with.
        if (zeitabhaengig) q.v = 1;
        return Pruefstatus::Gut;
    }

    QuerschnittsPhase& p_;
};

} // namespace

// Sets the distances from the centroid to the outer fibres, zo negative and zu positive, by the
// shape stored in the section. An unknown shape keeps its old distances.
void LineareFaserabstaende(TQuerschnitt& q)
{
    const double s = q.ExtraVar[QSForm::Slot];
    auto& ev = q.ExtraVar;
    double zo = 0.0, zu = 0.0;
    if (s == QSForm::Steifigkeiten) {
        // Half the height of the rectangle with the same EI and EA, from h = sqrt(12 EI / EA). EI
        // = 33750 and EA = 4500000 give h = 0.3, so zu = 0.15 and zo = -0.15.
        zu = std::sqrt(12.0 * q.EI / q.EA) / 2.0;
        zo = -zu;
    } else if (s == QSForm::Rechteck || s == QSForm::Walzprofil) {
        zu = ev[17] / 2.0;
        zo = -zu;
    } else if (s == QSForm::Kreis) {
        zu = ev[16];
        zo = -zu;
    } else if (s == QSForm::Plattenbalken) {
        const double a = ev[16], b = ev[17], c = ev[18], d = ev[19], e = ev[21], f = ev[22];
        // Centroid of three rectangles stacked from the upper edge, each width times height. With
        // 1.0 x 0.2 over 0.3 x 0.4 and no third part, z = 0.068 / 0.32 = 0.2125, so zo = -0.2125
        // and zu = 0.3875.
        const double z = (a * b * b / 2.0 + c * d * (b + d / 2.0) + e * f * (b + d + f / 2.0)) / (a * b + c * d + e * f);
        zo = -z;
        zu = b + d + f - z;
    } else if (s == QSForm::Querschnittswerte) {
        // Each distance is the same numerator divided by the section modulus of its side, so the
        // two may differ in size.
        zu = ev[18] / ev[22];
        zo = -ev[18] / ev[21];
    } else {
        return;
    }
    // Values that give no distances (zero stiffness, area or section modulus) leave the section as it was.
    if (!std::isfinite(zo) || !std::isfinite(zu)) return;
    // Both are written together, so the section never holds one new and one old distance.
    q.zo = zo;
    q.zu = zu;
}

Pruefstatus BaueQuerschnitte(QuerschnittsPhase& p) { return Aufbau(p).Alle(); }

// Decides for each bar whether it is haunched and lets the library prepare its stiffness. Errors
// are collected over all bars, so the result is Gut or Fehler, never Abbruch.
Pruefstatus BerechneVouten(QuerschnittsPhase& p)
{
    bool ok = true;
    const Schrittfaktoren& f = p.Faktoren;
    // Only the upper bound is tested; negative numbers have been sorted out by Gueltig before the
    // call.
    auto geladen = [&](int nr) {
        return nr < static_cast<int>(p.Geladen.size()) && p.Geladen[static_cast<std::size_t>(nr)];
    };
    for (int i = 0; i < p.Staebe.Count(); ++i) {
        TStab& s = p.Staebe[i];
        s.v = 0; // set again by the library for the haunches it treats
        if (!p.Querschnitte.Gueltig(s.QNrA) || !p.Querschnitte.Gueltig(s.QNrE)) continue; // reported
        // The same section at both ends means a constant bar, and a mark from an earlier check is
        // removed.
        if (s.QNrA == s.QNrE) {
            s.Gevoutet = false;
            continue;
        }
        const TQuerschnitt& A = p.Querschnitte[s.QNrA];
        const TQuerschnitt& E = p.Querschnitte[s.QNrE];
        const std::string nr = std::to_string(i);
        if (A.Typ != E.Typ) {
            Fehlerbox(SprachText("Bei Stab " + nr + " werden bei einer Voute zwei unterschiedliche Querschnittstypen benutzt!" +
                                     CRLF + "Eine Voutung kann jedoch nur mit zwei Querschnitten gleichen Typs konstruiert werden." +
                                     CRLF + CRLF + "Die Rechnung kann nicht durchgeführt werden!",
                                 "Beam No " + nr + " is defined with two cross-sections of a different type !" + CRLF +
                                     "Please choose cross-section of the same type !" + CRLF + CRLF +
                                     "The calculation will be stopped!"));
            // The loop goes on, so each bar with mixed types gets its own message.
            ok = false;
        }
        // Linear sections need nothing from the library. The flags keep out sections whose build
        // failed, since their library numbers may not be valid.
        if (IstBibliotheksTyp(A.Typ) && geladen(s.QNrA) && geladen(s.QNrE)) {
            // The stiffness is computed only for a compatible pair. The call passes s.v and the
            // polynomial of the bar to be filled, together with the load step factors.
            if (p.Bibliothek.VouteVertraeglich(A.Sektra2Nr, E.Sektra2Nr, i))
                p.Bibliothek.VouteSteifigkeit(A.Sektra2Nr, E.Sektra2Nr, s.v, f, s.PolynomVoute);
            else
                ok = false;
        }
        // Set for every bar with two different valid sections, even if an error was found for it;
        // the returned status carries the error.
        s.Gevoutet = true;
    }
    return ok ? Pruefstatus::Gut : Pruefstatus::Fehler;
}

} // namespace rahmex
