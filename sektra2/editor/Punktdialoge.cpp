#include "sektra2/editor/Punktdialoge.h"

#include "platform/core/Dialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Befehlsprobe.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Eingabetabellen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2 {

namespace {

std::string GruppeFehlt(int n)
{
    return SprachText("Die Bewehrungsgruppe " + std::to_string(n) + " gibt es nicht!",
                      "Reinforcement group " + std::to_string(n) + " does not exist!");
}

// Group n of q for bars: the one past the last is made; material and prestrain are set.
TBewGr& Stabgruppe(QuerschnittsListen& q, int n, int matNr)
{
    if (n == q.BewGr.Count()) q.BewGr.Add().MatNr = -1;
    TBewGr& g = q.BewGr[n];
    g.MatNr = matNr;
    g.Eps0 = VordehnungEps0;
    g.ky = VordehnungKy;
    g.kz = VordehnungKz;
    return g;
}

void Aufruf(const std::function<void()>& f)
{
    if (f) f();
}

// A number of the bar panel: given, and above 0.
void PruefePositiv(std::vector<std::string>& f, const std::string& ort, const std::string& text)
{
    if (std::string z = Zahlfehler(ort, text, false); !z.empty()) {
        f.push_back(std::move(z));
        return;
    }
    if (!(TextZuZahl(text) > 0.0))
        f.push_back(SprachText(ort + ": \"" + Getrimmt(text) + "\" muss größer als 0 sein",
                               ort + ": \"" + Getrimmt(text) + "\" must be greater than 0"));
}

// The bar panel's diameter and area: a bar of no area is no bar.
void PruefeStab(std::vector<std::string>& f, const std::string& durchmesser, const std::string& flaeche)
{
    PruefePositiv(f, SprachText("Durchmesser", "Diameter"), durchmesser);
    PruefePositiv(f, SprachText("Fläche", "Area"), flaeche);
}

} // namespace

namespace {

// The point of the dialog appended to q, a bar with its group.
void SchreibeNeuenPunkt(QuerschnittsListen& q, const NeuKnotenEingabe& e)
{
    const double y = TextZuZahl(e.PktY), z = TextZuZahl(e.PktZ);
    TPkt& p = q.Pkt.Add();
    p.yReal = y;
    p.zReal = z;
    p.yPix = PixelY(Ansicht, y);
    p.zPix = PixelZ(Ansicht, z);
    if (e.Bewehrung) {
        p.Flaeche = TextZuZahl(e.QueFlaeche);
        p.BewGr = e.BewGr;
        Stabgruppe(q, e.BewGr, e.MatNr);
    }
}

} // namespace

std::vector<std::string> PruefeNeuKnoten(const NeuKnotenEingabe& e)
{
    std::vector<std::string> f;
    PruefeZahl(f, "y", e.PktY, false);
    PruefeZahl(f, "z", e.PktZ, false);
    PruefeGrenze(f, "y", e.PktY, " m", MaxDateiKoordinate);
    PruefeGrenze(f, "z", e.PktZ, " m", MaxDateiKoordinate);
    if (!e.Bewehrung) return f;
    PruefeStab(f, e.QueDurchm, e.QueFlaeche);
    PruefeGrenze(f, SprachText("Fläche", "Area"), e.QueFlaeche, " cm²", MaxStabflaeche);
    if (!IstMaterial(e.MatNr)) f.push_back(KeinMaterialText());
    if (e.BewGr < 1 || e.BewGr > BewGrListe.Count()) f.push_back(GruppeFehlt(e.BewGr));
    if (!f.empty()) return f;
    // The bar's group takes the material given: a group of recesses turned to another material.
    QuerschnittsListen probe;
    KopiereEditorQuerschnitt(probe);
    SchreibeNeuenPunkt(probe, e);
    return NeueRechenmaengel(probe);
}

bool PunktVorhanden(double y, double z)
{
    for (const auto& p : PktListe)
        if (std::fabs(p->yReal - y) < 1e-5 && std::fabs(p->zReal - z) < 1e-5) return true;
    return false;
}

int NeuKnotenAnwenden(const NeuKnotenEingabe& e)
{
    if (MeldeFehler(PruefeNeuKnoten(e))) return -1;
    const double y = TextZuZahl(e.PktY), z = TextZuZahl(e.PktZ);
    if (PunktVorhanden(y, z) &&
        platform::MessageDlg(SprachText("An dieser Koordinate ist bereits ein Punkt vorhanden.\r\n"
                                        "Soll der neue Punkt trotzdem erzeugt werden?",
                                        "A point already exists at this coordinate.\r\n"
                                        "Should the new point be created anyway?"),
                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein) != platform::mrYes)
        return -1;
    QuerschnittGeaendert();
    SchreibeNeuenPunkt(EditorQuerschnitt, e);
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    if (IstMaterial(e.MatNr)) MaterialWahl = e.MatNr;
    Aufruf(EditorHaken.NeuZeichnen);
    return PktListe.Count() - 1;
}

namespace {

// The points of the list appended to q, the bars' group or the polygon over them.
void SchreibeKnotenliste(QuerschnittsListen& q, const NeuKnotenListeEingabe& e,
                         const std::vector<std::pair<double, double>>& punkte)
{
    const int erster = q.Pkt.Count();
    for (const auto& [y, z] : punkte) {
        TPkt& p = q.Pkt.Add();
        p.yReal = y;
        p.zReal = z;
        if (e.Punktart == Punktlistenart::Bewehrungspunkte) {
            p.Flaeche = TextZuZahl(e.QueFlaeche);
            p.BewGr = e.BewGr;
        }
    }
    if (e.Punktart == Punktlistenart::Bewehrungspunkte && !punkte.empty()) Stabgruppe(q, e.BewGr, e.MatNr);
    const int n = static_cast<int>(punkte.size());
    if (e.Punktart == Punktlistenart::NeuesPolygon && n > 2) {
        TGruppe& g = q.Gruppe.Add();
        g.MatNr = e.MatNr;
        g.Polygonart = e.Aussparung ? Polygonarten::Aussparung : Polygonarten::Voll;
        g.QueMark = false;
        g.Eps0 = VordehnungEps0;
        g.ky = VordehnungKy;
        g.kz = VordehnungKz;
        const int ecken = std::min(n, MaxEcken);
        g.NrPkt[0] = ecken;
        for (int k = 1; k <= ecken; ++k) g.NrPkt[static_cast<std::size_t>(k)] = erster + k - 1;
        g.Schliessen();
    }
}

} // namespace

std::vector<std::string> PruefeNeuKnotenListe(const NeuKnotenListeEingabe& e)
{
    std::vector<std::string> f;
    const bool stab = e.Punktart == Punktlistenart::Bewehrungspunkte;
    if (e.Punktart != Punktlistenart::Polygonpunkte && !IstMaterial(e.MatNr)) f.push_back(KeinMaterialText());
    if (stab) PruefeStab(f, e.QueDurchm, e.QueFlaeche);
    if (stab) PruefeGrenze(f, SprachText("Fläche", "Area"), e.QueFlaeche, " cm²", MaxStabflaeche);
    if (stab && (e.BewGr < 1 || e.BewGr > BewGrListe.Count())) f.push_back(GruppeFehlt(e.BewGr));
    for (std::string& z : e.FreieTabelle ? PruefeFreieTabelle(e.Text) : PruefePunktzellen(e.Zellen))
        f.push_back(std::move(z));
    if (!f.empty()) return f;
    // A recess polygon over recesses, a solid one taking recesses beyond its area, bars turning a
    // group of recesses to another material.
    QuerschnittsListen probe;
    KopiereEditorQuerschnitt(probe);
    SchreibeKnotenliste(probe, e, LeseKnotenliste(e));
    return NeueRechenmaengel(probe);
}

void NeuKnotenListeAnbieten(NeuKnotenListeEingabe& e)
{
    if (e.Punktart != Punktlistenart::NeuesPolygon || !e.Aussparung) return;
    if (!(e.FreieTabelle ? PruefeFreieTabelle(e.Text) : PruefePunktzellen(e.Zellen)).empty()) return;
    std::vector<YZ> ecken;
    for (const auto& [y, z] : LeseKnotenliste(e)) ecken.push_back({y, z});
    if (ecken.size() > static_cast<std::size_t>(MaxEcken)) ecken.resize(MaxEcken);
    BieteAussparungswerteAn(ecken, e.MatNr, e.Gewaehlt);
}

std::vector<std::pair<double, double>> LeseKnotenliste(const NeuKnotenListeEingabe& e)
{
    if (e.FreieTabelle) return LeseFreieTabelle(e.Text);
    std::vector<std::pair<double, double>> p;
    for (const auto& [y, z] : e.Zellen)
        if (!Getrimmt(y).empty() || !Getrimmt(z).empty()) p.emplace_back(TextZuZahl(y), TextZuZahl(z));
    return p;
}

bool NeuKnotenListeAnwenden(const NeuKnotenListeEingabe& e)
{
    if (MeldeFehler(PruefeNeuKnotenListe(e))) return false;
    const auto punkte = LeseKnotenliste(e);
    QuerschnittGeaendert();
    SchreibeKnotenliste(EditorQuerschnitt, e, punkte);
    if (IstMaterial(e.MatNr)) MaterialWahl = e.MatNr;
    // A shown result belongs to the section before the new points.
    ErgebnisAktuell = false;
    ErgebnisVorhanden = false;
    PixelRechnen();
    Aufruf(EditorHaken.NeuZeichnen);
    Aufruf(EditorHaken.AuswahlWerkzeug);
    return true;
}

} // namespace sektra2
