/*
 * Moves the view settings between the editor's global state and a plain struct that mirrors the
 * dialog's controls. Showing fills the struct, the check reports unreadable integers and a load
 * case out of range, and accepting writes the values back. Accepting ends with the settings check,
 * the grid calculation and a repaint, which need the new values in place. Numbers typed as text go
 * through one strict integer reader shared by check and transfer.
 */
#include "sektra2/editor/Sektra2Ansichtseinstellungen.h"

#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2Einstellungen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace sektra2 {

namespace {

// Returns a reference, so the same shorthand reads a setting and assigns it.
int& E(int i) { return Einstellungen[static_cast<std::size_t>(i)]; }
bool An(int i) { return E(i) != 0; }

std::string Getrimmt(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string KeinGanzzahlwert(const std::string& t)
{
    return SprachText("'" + t + "' ist kein gültiger Integerwert", "'" + t + "' is not a valid integer value");
}

} // namespace

// On failure wert keeps its old value, which lets the transfer below leave a setting as it was.
bool LiesGanzzahl(const std::string& text, int& wert)
{
    const std::string t = Getrimmt(text);
    std::size_t i = 0;
    bool negativ = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativ = t[i++] == '-';
    // Catches blank text and a sign with no digits after it.
    if (i >= t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative char values, such as
        // umlauts where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        v = v * 10 + (t[i] - '0');
        // Stops long before long long could overflow. The extra 1 lets the digits of −2147483648
        // through; the same number without the minus is refused after the sign is applied.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negativ) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    wert = static_cast<int>(v);
    return true;
}

AnsichtEingabe AnsichtZeigen()
{
    using namespace EditorPos;
    AnsichtEingabe e;
    e.KKreuz = An(Koordinatenkreuz);
    e.SP = An(BetonSchwerpunkt);
    e.Knoten = An(Punktnummern);
    e.QueGr = An(Bewehrungsgruppen);
    e.Pkt = An(Punktkreuze);
    e.Mat = An(MaterialListe);
    e.Bemassung = An(Randbemassung);
    e.Last = An(LastfallAnzeigen);
    e.AktLF = AktLastfallNr + 1;
    e.LastGr = E(Kraftpfeil);
    e.RasterEin = An(RasterFangen);
    e.Raster = An(RasterSichtbar);
    e.RasterStep = Getrimmt(ZahlZuTextSprache(4, 1, Rastergroesse));
    e.RasterPixel = std::to_string(E(RasterMinAbstand));
    e.Del1 = LoeschOptionen[1] != 0;
    e.Del2 = LoeschOptionen[2] != 0;
    e.Fang = E(EditorPos::Fangradius);
    // The arrays use elements 1 to 6, while the settings of the six materials lie one after
    // another, hence the − 1.
    for (int k = 1; k <= 6; ++k) {
        e.Farben[static_cast<std::size_t>(k)] = static_cast<platform::Farbe>(E(Materialfarbe1 + k - 1));
        e.Breiten[static_cast<std::size_t>(k)] = E(Linienbreite1 + k - 1);
    }
    e.BildBreite = std::to_string(E(BildBreite));
    e.BildHoehe = std::to_string(E(BildHoehe));
    e.Schrift = E(Schriftgroesse);
    e.DNL = Getrimmt(ZahlZuTextSprache(5, 1, DehnungslinienAbstand));
    e.Spannungen = An(SpannungenImBild);
    // One setting carries two switches: bit 1 for the iteration history, bit 2 for the numerical
    // results, so 3 means both.
    e.IterVerlauf = (E(IterationsProtokolle) & 1) != 0;
    e.NumErg = (E(IterationsProtokolle) & 2) != 0;
    e.OpenGLAn = E(NurLinien3D) == 1;
    e.BetonNetto = An(NettoBetonflaeche);
    return e;
}

std::vector<std::string> PruefeAnsicht(const AnsichtEingabe& e)
{
    std::vector<std::string> fehler;
    int n = 0;
    for (const std::string* t : {&e.RasterPixel, &e.BildBreite, &e.BildHoehe})
        if (!LiesGanzzahl(*t, n)) fehler.push_back(KeinGanzzahlwert(*t));
    // A section without load cases still accepts 1, the number the dialog shows for position 0.
    const int anzahl = std::max(1, LastListe.Count());
    if (e.AktLF < 1 || e.AktLF > anzahl)
        fehler.push_back(SprachText("Der aktuelle Lastfall muss zwischen 1 und " + std::to_string(anzahl) + " liegen !",
                                    "The current load case must lie between 1 and " + std::to_string(anzahl) + " !"));
    return fehler;
}

void UebernehmeAnsicht(const AnsichtEingabe& e)
{
    using namespace EditorPos;
    auto schalter = [](int i, bool an) { E(i) = an ? 1 : 0; };
    int ganz = 0;
    schalter(RasterSichtbar, e.Raster);
    schalter(RasterFangen, e.RasterEin);
    Rastergroesse = TextZuZahl(e.RasterStep);
    // The negated comparison also replaces a value that is not a number.
    if (!(Rastergroesse >= 0)) Rastergroesse = 0;
    // A grid distance below 5 pixels is raised to 5; unreadable text leaves the setting alone.
    if (LiesGanzzahl(e.RasterPixel, ganz)) E(RasterMinAbstand) = std::max(5, ganz);
    schalter(LastfallAnzeigen, e.Last);
    E(Kraftpfeil) = e.LastGr;
    if (DehnungInteraktiv) ErgebnisAktuell = false;
    const int nr = e.AktLF - 1;
    // Compared before AktLastfallNr is overwritten, since results belong to the load case they
    // were computed for.
    if (nr != AktLastfallNr) {
        ErgebnisVorhanden = false;
        ErgebnisAktuell = false;
    }
    // Number and pointer are set together so that both name the same load case.
    if (LastListe.Gueltig(nr)) {
        AktLastfallNr = nr;
        AktLast = &LastListe[nr];
    } else if (LastListe.Count() == 0) {
        AktLastfallNr = 0;
    }
    schalter(Koordinatenkreuz, e.KKreuz);
    schalter(Punktnummern, e.Knoten);
    schalter(BetonSchwerpunkt, e.SP);
    schalter(Bewehrungsgruppen, e.QueGr);
    schalter(Punktkreuze, e.Pkt);
    schalter(MaterialListe, e.Mat);
    schalter(Randbemassung, e.Bemassung);
    DehnungslinienAbstand = TextZuZahl(e.DNL);
    if (!(DehnungslinienAbstand > 0)) DehnungslinienAbstand = 1;
    schalter(SpannungenImBild, e.Spannungen);
    LoeschOptionen[1] = e.Del1 ? 1 : 0;
    LoeschOptionen[2] = e.Del2 ? 1 : 0;
    E(EditorPos::Fangradius) = e.Fang;
    // The snap radius is kept twice, as a setting and as the global that the point search reads,
    // so both are written. The qualified names are needed because the using directive makes the
    // plain name ambiguous.
    sektra2::Fangradius = e.Fang;
    for (int k = 1; k <= 6; ++k) {
        E(Materialfarbe1 + k - 1) = static_cast<int>(e.Farben[static_cast<std::size_t>(k)]);
        E(Linienbreite1 + k - 1) = e.Breiten[static_cast<std::size_t>(k)];
    }
    if (LiesGanzzahl(e.BildBreite, ganz)) E(BildBreite) = ganz;
    if (LiesGanzzahl(e.BildHoehe, ganz)) E(BildHoehe) = ganz;
    E(Schriftgroesse) = e.Schrift;
    E(NurLinien3D) = e.OpenGLAn ? 1 : 0;
    E(IterationsProtokolle) = (e.IterVerlauf ? 1 : 0) + (e.NumErg ? 2 : 0);
    schalter(NettoBetonflaeche, e.BetonNetto);
    // Runs after all fields are stored, so it sees the complete new set, and before the grid is
    // calculated from it.
    PruefeEinstellungen();
    RasterRechnen();
    if (EditorHaken.NeuZeichnen) EditorHaken.NeuZeichnen();
}

} // namespace sektra2
