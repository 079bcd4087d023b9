/*
 * Saves the shown editor page as a Sektra2 file with the ending .qsk. SpeichereSeite picks the
 * page's function; the two shown in full here check the page, parse its fields, ask for a file and
 * hand everything to the sektra2 builder for the shape. The builder's return code then goes to
 * MeldeSektra2Datei, which informs the user and turns it into the result. Refused input and a
 * cancelled file choice end the process before a builder is called, so no file is written in these
 * cases.
 */
#include "rahmex/sections/QuerschnittSpeichern.h"

#include <numbers>
#include <optional>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/sections/StahlbetonWerte.h"
#include "sektra2/engine/QuerschnittsBauer.h"

namespace rahmex {

namespace {

double Z(const std::string& t) { return TextZuZahl(t); }

// An invalid number gives a default-constructed material instead of an access outside the list.
sektra2::TMaterial Material(int i) { return BaustoffListe.Gueltig(i) ? BaustoffListe[i] : sektra2::TMaterial{}; }

// The reference point the page hands to a builder that saves: its choice (a sektra2::Ladebezug,
// as BzgPktR stores it) plus one. A builder that saves does not use it.
std::int32_t BezugBeimSpeichern(int bezugspunkt) { return bezugspunkt + 1; }

} // namespace

// Repeats the dialog until there is a usable name. The overwrite answer 0 accepts the name, 1
// gives up, and anything else opens the dialog again. An empty optional means cancelled.
std::optional<std::string> WaehleQskDatei(platform::DateiDialog& dlg)
{
    for (;;) {
        if (!dlg.Execute()) return std::nullopt;
        // The ending is added before the overwrite question, so the question concerns the file
        // that will really be written.
        const std::string name = MitQskEndung(dlg.FileName);
        const int a = FrageUeberschreiben(name);
        if (a == 1) return std::nullopt;
        if (a == 0) return name;
    }
}

void MeldeSpeichern(const std::string& text, bool fehler)
{
    platform::MessageDlg(text, fehler ? platform::MsgTyp::Fehler : platform::MsgTyp::Information, platform::Knopf::OK);
}

// A return code of 0 means success, any other value failure. `art` changes only the wording. The
// message shows the file name without its folder, and the note about t = 0 appears only after a
// successful save.
SpeicherErgebnis MeldeSektra2Datei(std::int32_t ergebnis, const std::string& datei, Speichermeldung art,
                                   bool zeitHinweis)
{
    const std::string kurz = platform::DateiNameOhneOrdner(datei);
    const bool datensatz = art == Speichermeldung::Datei;
    if (ergebnis != 0) {
        MeldeSpeichern(datensatz ? SprachText("Das Erzeugen und Speichern des folgenden Sektra2-Datensatzes schlug "
                                              "fehl:\r\n\r\n",
                                              "Error during saving of following Sektra2-file:") +
                                       "     " + kurz + "\r\n"
                                 : SprachText("Das Erzeugen und Speichern des Sektra2-Datensatzes schlug fehl:",
                                              "Error, Sektra2-cross-section could not be created and saved:") +
                                       "\r\n\r\n     " + kurz + "\r\n",
                       true);
        return SpeicherErgebnis::Fehlgeschlagen;
    }
    std::string t = datensatz ? SprachText("Es wurde folgender Sektra2-Datensatz erzeugt:\r\n\r\n",
                                           "Following Sektra2-file was saved successfully:\r\n\r\n") +
                                    "     " + kurz + "\r\n"
                              : SprachText("Folgender Sektra2-Datensatz wurde erzeugt:",
                                           "Following Sektra2-section was created:") +
                                    "\r\n\r\n     " + kurz + "\r\n";
    if (zeitHinweis)
        t += "\r\n" + SprachText("Der Querschnitt wurde für t = 0 abgespeichert ohne\r\nBerücksichtigung des "
                                 "zeitabhängigen Verhaltens.\r\n",
                                 "The section was saved for t = 0 without considering\r\nthe time dependent "
                                 "behaviour (shrinkage etc.).\r\n");
    MeldeSpeichern(t, false);
    return SpeicherErgebnis::Gespeichert;
}

SpeicherErgebnis SpeichereSeite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg)
{
    switch (s.Seite) {
    case QSSeite::Bemessung: return SpeichereBemessungSeite(s, eigene, dlg);
    case QSSeite::Stahlbeton: return SpeichereStahlbetonSeite(s, eigene, dlg);
    case QSSeite::SB2: return SpeichereSB2Seite(s, eigene, dlg);
    case QSSeite::SB: return SpeichereSBSeite(s, eigene, dlg);
    // The remaining pages have nothing to save here; they return without a message of their own.
    default: return SpeicherErgebnis::Ungueltig;
    }
}

std::string MitQskEndung(const std::string& name)
{
    const std::string kurz = platform::DateiNameOhneOrdner(name);
    // Only the part after the folder is searched for a dot: "a.b/balken" becomes "a.b/balken.qsk",
    // while "balken.txt" stays as typed. A name that ends with its folder is left alone.
    if (kurz.empty() || kurz.find('.') != std::string::npos) return name;
    return name + ".qsk";
}

// The design page has no reinforcement areas, so a nominal amount of 2 % of the concrete area is
// assumed and spread over the chosen arrangement. Dimensions in m give areas in cm² through the
// factor 1e4.
Nennbewehrung BemessungsNennbewehrung(const BemessungSeite& s)
{
    const double b = Z(s.Breite3), h = Z(s.Hoehe3), b2 = Z(s.Breite4), h2 = Z(s.Hoehe4);
    Nennbewehrung n;
    if (s.Form == BetonForm::Kreis) {
        // For a circle the widths act as outer and inner radius: 0.3 and 0.1 give π·0.08·0.02·1e4
        // = 50.3.
        n.As1 = 0.02 * std::numbers::pi * (b * b - b2 * b2) * 1e4;
        return n;
    }
    // In a T-beam the second rectangle is a further part and is added; otherwise it is a recess
    // and is subtracted.
    const double ac = s.Form == BetonForm::Plattenbalken ? b * h + b2 * h2 : b * h - b2 * h2;
    if (s.Bewehrung == Bewehrungsart::Beidseitig) {
        n.As1 = n.As2 = 0.01 * ac * 1e4;
    } else if (s.Bewehrung == Bewehrungsart::Umlaufend) {
        // The shares add up to the same 2 %: a solid 0.3 by 0.5 section gets 7.5 + 7.5 + 15 = 30
        // here, 15 + 15 when two-sided and 30 in As1 when one-sided.
        n.As1 = n.As2 = 0.005 * ac * 1e4;
        n.AsSeite = 0.01 * ac * 1e4;
    } else {
        n.As1 = 0.02 * ac * 1e4;
    }
    return n;
}

SpeicherErgebnis SpeichereStahlbetonSeite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg)
{
    // The check has to come first: it shows the faults itself, and the code below relies on chosen
    // materials and plausible dimensions.
    if (!PruefeQuerschnittEingabe(s, eigene)) return SpeicherErgebnis::Ungueltig;
    const StahlbetonSeite& p = s.Stahlbeton;
    const double b = Z(p.Breite1), h = Z(p.Hoehe1), b2 = Z(p.Breite2), h2 = Z(p.Hoehe2);
    const double d1 = Z(p.D1), d2 = Z(p.D2), as1 = Z(p.As1);
    // Areas that the chosen arrangement does not use are passed as 0, whatever text their fields
    // still hold.
    const double as2 = Bewehrungsart::MitOberseite(p.Bewehrung) ? Z(p.As2) : 0.0;
    const double asS = p.Bewehrung == Bewehrungsart::Umlaufend ? Z(p.AsSeite) : 0.0;
    const auto& e = s.Grenzen.Eps;
    const double e1 = Z(e[1]), e2 = Z(e[2]), e3 = Z(e[3]), e4 = Z(e[4]), e5 = Z(e[5]);
    // The builders take the tensile strength as the typed percentage, where 100 means no
    // reduction; the section itself stores 1 − p/100 instead.
    const double epsS = Z(p.EpsS), phi = Z(p.Phi), fct = Z(p.Fcteff), vor = Z(p.Vordehnung);
    const sektra2::TMaterial beton = Material(p.Beton), stahl = Material(p.Stahl);

    const std::optional<std::string> datei = WaehleQskDatei(dlg);
    if (!datei) return SpeicherErgebnis::Abgebrochen;
    double zo = 0, zu = 0;
    std::int32_t r = 0;
    switch (p.Form) {
    case BetonForm::Kreis:
        r = sektra2::CreateKreisQuerschnitt(b, b2, d1, as1, beton, stahl, *datei, e1, e2, e3, e4, e5, 1, 12, 12, epsS,
                                            phi, fct, vor);
        break;
    case BetonForm::Plattenbalken:
        r = sektra2::CreatePBQuerschnitt(b, h, b2, h2, d1, d2, as1, as2, asS, beton, stahl, *datei, e1, e2, e3, e4, e5, 1,
                                         BezugBeimSpeichern(p.Bezugspunkt), epsS, phi, fct, vor, &zo, &zu);
        break;
    default:
        r = sektra2::CreateRQuerschnitt(b, h, b2, h2, d1, d2, as1, as2, asS, beton, stahl, *datei, e1, e2, e3, e4, e5, 1,
                                        BezugBeimSpeichern(p.Bezugspunkt), epsS, phi, fct, vor, &zo, &zu);
        break;
    }
    // The note about t = 0 is due as soon as one time-dependent value differs from its neutral
    // setting. A Phi of 2 is enough, as is a tensile strength of 60 %.
    return MeldeSektra2Datei(r, *datei, Speichermeldung::Querschnitt, epsS != 0 || phi != 0 || fct != 100);
}

SpeicherErgebnis SpeichereBemessungSeite(const EditorSeiten& s, int eigene, platform::DateiDialog& dlg)
{
    if (!PruefeQuerschnittEingabe(s, eigene)) return SpeicherErgebnis::Ungueltig;
    const BemessungSeite& p = s.Bemessung;
    const auto& e = s.Grenzen.Eps;
    const double e1 = Z(e[1]), e2 = Z(e[2]), e3 = Z(e[3]), e4 = Z(e[4]), e5 = Z(e[5]);
    const sektra2::TMaterial beton = Material(p.Beton), stahl = Material(p.Stahl);
    const double b = Z(p.Breite3), h = Z(p.Hoehe3), b2 = Z(p.Breite4), h2 = Z(p.Hoehe4);
    const double d1 = Z(p.d1b), d2 = Z(p.d2b);
    // Supplies the areas that the reinforced page reads from its fields; the builders need them to
    // place bars.
    const Nennbewehrung n = BemessungsNennbewehrung(p);

    const std::optional<std::string> datei = WaehleQskDatei(dlg);
    if (!datei) return SpeicherErgebnis::Abgebrochen;
    double zo = 0, zu = 0;
    std::int32_t r = 0;
    switch (p.Form) {
    case BetonForm::Kreis:
        // The closing values 0, 0, 100 and 0 are neutral settings for shrinkage, creep, tensile
        // strength and prestrain, because this page has no such inputs. The other two builder
        // calls end the same way.
        r = sektra2::CreateKreisQuerschnitt(b, b2, d1, n.As1, beton, stahl, *datei, e1, e2, e3, e4, e5, 1, 16, 16, 0, 0,
                                            100, 0);
        break;
    case BetonForm::Plattenbalken:
        r = sektra2::CreatePBQuerschnitt(b, h, b2, h2, d1, d2, n.As1, n.As2, n.AsSeite, beton, stahl, *datei, e1, e2, e3,
                                         e4, e5, 1, 0, 0, 0, 100, 0, &zo, &zu);
        break;
    default:
        r = sektra2::CreateRQuerschnitt(b, h, b2, h2, d1, d2, n.As1, n.As2, n.AsSeite, beton, stahl, *datei, e1, e2, e3,
                                        e4, e5, 1, 0, 0, 0, 100, 0, &zo, &zu);
        break;
    }
    // With neutral time-dependent values there is nothing to point out, so the note stays off.
    return MeldeSektra2Datei(r, *datei, Speichermeldung::Datei, false);
}

} // namespace rahmex
