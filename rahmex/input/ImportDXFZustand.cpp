/*
 * Carries a DXF import from the chosen file to bars in the model. LeseDatei fills Punkte and
 * recentres the offsets; the preview and Importiere then work on the same points. The texts
 * EditScale, EditX and EditY are the shared state and are parsed again at each use, so an edit
 * takes effect at the next drawing or import. A model coordinate is the scaled raw coordinate
 * minus the offset.
 */
#include "rahmex/input/ImportDXFZustand.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/DXFLeser.h"
#include "rahmex/model/ErgebnisseVerwerfen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Achsen.h"
#include "rahmex/shell/Lagersymbole.h"
#include "rahmex/shell/Masslinien.h"
#include "rahmex/shell/Randbemassung.h"

namespace rahmex {

namespace {

void Fehlerbox(const std::string& text) { platform::MessageDlg(text, platform::MsgTyp::Fehler, platform::Knopf::OK); }

constexpr platform::Farbe Dunkelrot = 0x0000AA;
constexpr platform::Farbe Blassblau = 0xFFDDDD;
constexpr platform::Farbe Blau = 0xFF0000;

// Pixels are kept within this range, far outside every box.
constexpr double MaxPixel = 1e6;

// The clamp has to come before the cast, because converting a double beyond the int range is
// undefined behaviour.
int Pixel(double w) { return static_cast<int>(std::trunc(std::clamp(w, -MaxPixel, MaxPixel))); }

// The extents start at zero rather than at the first point, so the model origin lies inside them
// and stays in view.
struct Ausdehnung {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
};

} // namespace

std::vector<std::string> ImportDXFZustand::Zeige()
{
    Punkte.Leeren();
    Datei.clear();
    Querschnitt = 0;
    std::vector<std::string> eintraege;
    // The shown number is one higher than the list position: entry 0 reads "1 - name", while
    // Querschnitt keeps the position from zero.
    for (int i = 0; i < QSListe.Count(); ++i) eintraege.push_back(std::to_string(i + 1) + " - " + QSListe[i].Name);
    return eintraege;
}

void ImportDXFZustand::RichteDialogEin(platform::DateiDialog& dialog)
{
    dialog.Filter = "DXF-Dateien (*.dxf)|*.dxf|alle Dateien (*.*)|*.*";
    dialog.Titel = "DXF-Dateien öffnen";
}

bool ImportDXFZustand::Oeffne(platform::DateiDialog& dialog)
{
    RichteDialogEin(dialog);
    if (!dialog.Execute()) return false;
    LeseDatei(dialog.FileName);
    return true;
}

void ImportDXFZustand::LeseDatei(const std::string& name)
{
    // A missing file leaves Datei, Punkte and the offsets as they were, so an earlier drawing
    // stays loaded. Oeffne still returns true in that case, since a name was chosen.
    if (!platform::DateiExistiert(name)) {
        const std::string kurz = platform::DateiNameOhneOrdner(name);
        Fehlerbox(SprachText("Die Datei " + kurz + " existiert nicht!", "The file " + kurz + " is not existing!"));
        return;
    }
    Datei = name;
    LeseDXFDatei(name, Punkte);
    EditScaleChange();
}

void ImportDXFZustand::EditScaleChange()
{
    // Typed offsets survive when centring is off, and there is nothing to centre without points.
    if (Punkte.Leer() || !Zentrieren) return;
    const double s = TextZuZahl(EditScale);
    // The scaled centre itself becomes the offset. With a centre X of 20, a point scaled to 20
    // ends at 20 - 20 = 0, so the drawing lies around the model origin.
    const platform::DXFMitte m = platform::SkalierteMitte(Punkte, s);
    EditX = ZahlZuText(3, 1, m.X);
    EditY = ZahlZuText(3, 1, m.Y);
}

double ImportDXFZustand::ModellX(int i) const
{
    return TextZuZahl(EditScale) * Punkte.X[static_cast<std::size_t>(i)] - TextZuZahl(EditX);
}

double ImportDXFZustand::ModellY(int i) const
{
    return TextZuZahl(EditScale) * Punkte.Y[static_cast<std::size_t>(i)] - TextZuZahl(EditY);
}

void ImportDXFZustand::ZeichneVorschau(platform::Canvas& c, int breite, int hoehe) const
{
    ZeichneRahmen(c, breite, hoehe, true);
    Ausdehnung a;
    for (int i = 0; i < Punkte.Anzahl(); ++i) {
        a.xmin = std::min(a.xmin, ModellX(i));
        a.xmax = std::max(a.xmax, ModellX(i));
        a.ymin = std::min(a.ymin, ModellY(i));
        a.ymax = std::max(a.ymax, ModellY(i));
    }
    // An infinite extent gives no usable scale factor, so the frame is then all that is drawn.
    if (!std::isfinite(a.xmax - a.xmin) || !std::isfinite(a.ymax - a.ymin)) return;
    // The smaller ratio wins so that both directions fit, with 50 pixels kept free in each. In a
    // box 450 wide and 250 high, extents of 10 by 4 give min(200 / 4, 400 / 10) = 40 pixels per
    // unit. The 1e-7 avoids a division by zero when the extent is flat or there are no points.
    const double p = std::min((hoehe - 50) / (a.ymax - a.ymin + 1e-7), (breite - 50) / (a.xmax - a.xmin + 1e-7));
    const double cx = (a.xmax + a.xmin) / 2.0, cy = (a.ymax + a.ymin) / 2.0;
    auto px = [&](double x) { return Pixel(p * (x - cx) + breite / 2.0); };
    // The sign of y is turned because pixel rows count downwards while model y points up.
    auto py = [&](double y) { return Pixel(p * (cy - y) + hoehe / 2.0); };

    platform::SetzeStiftFarbe(c, platform::clRed, 1);
    // The flag of point i - 1 tells whether it is joined to point i; any other value than 1 leaves
    // a gap between two chains.
    for (int i = 1; i < Punkte.Anzahl(); ++i)
        if (Punkte.Verbinden[static_cast<std::size_t>(i - 1)] == 1)
            c.Linie(px(ModellX(i - 1)), py(ModellY(i - 1)), px(ModellX(i)), py(ModellY(i)));
    platform::SetzeStiftFarbe(c, Dunkelrot, 2);
    for (int i = 0; i < Punkte.Anzahl(); ++i) ZeichneKreuz(c, px(ModellX(i)), py(ModellY(i)));
    platform::SetzeStiftFarbe(c, platform::clBlack, 1);
    // The raw DXF point (0, 0) becomes minus the offset in model coordinates, which is where the
    // pale axes go.
    ZeichneGlobaleAchsen(c, px(-TextZuZahl(EditX)), py(-TextZuZahl(EditY)), Blassblau);
    ZeichneGlobaleAchsen(c, px(0.0), py(0.0), Blau);
    if (Punkte.Leer()) return;
    // The dimension text is the length in model units, not pixels. It is measured from the model
    // origin when the points lie on one side of it.
    ZeichneMasslinieHorizontal(c, px(a.xmin), hoehe - 10, px(a.xmax), hoehe - 10, a.xmax - a.xmin, platform::clGreen, 3);
    ZeichneMasslinieVertikal(c, breite - 10, py(a.ymax), breite - 10, py(a.ymin), a.ymax - a.ymin, platform::clGreen, 3);
}

bool ImportDXFZustand::Importiere()
{
    if (Punkte.Leer()) {
        Fehlerbox(SprachText("Wählen Sie bitte zuerst eine DXF-Datei mit Polylinien oder Linien aus!",
                             "Please choose a DXF-file with polylines or lines!"));
        return false;
    }
    const double skala = TextZuZahl(EditScale), dx = TextZuZahl(EditX), dy = TextZuZahl(EditY);
    // Every point is tested before anything is changed, so a refusal leaves the model untouched
    // and records no undo step.
    for (int i = 0; i < Punkte.Anzahl(); ++i)
        if (!std::isfinite(ModellX(i)) || !std::isfinite(ModellY(i))) {
            Fehlerbox(SprachText("Skalierung und Offset ergeben Koordinaten außerhalb des Zahlenbereichs!",
                                 "Scale factor and offset give coordinates out of range!"));
            return false;
        }
    // The undo step must be recorded before the results are dropped and the bars are added, so
    // that it holds the state before the import.
    SystemGeaendert(SprachText("DXF-Datei einlesen", "Import DXF-File"));
    if (ErgebnisseVorhanden) VerwirfErgebnisse();
    ErzeugeStabzuege(Punkte, GlobalesModellZiel(), skala, dx, dy, Querschnitt);
    // With the points gone, a second call ends in the error box until a file is read again.
    Punkte.Leeren();
    return true;
}

std::string ImportDXFZustand::Titel() { return SprachText("DXF-Datei importieren", "Import of DXF-File"); }

std::string ImportDXFZustand::Info()
{
    return SprachText(
        "Importiert aus einer DXF-Datei die Polylinien und erstellt daraus Stab-Züge mit dem ausgewählten "
        "Querschnitt. Folgende Vereinfachungen werden benutzt:\r\n  - es werden nur Polylinien eingelesen, keine "
        "anderen Objekte\r\n  - Kreissegmente werden polygonal vereinfacht\r\n  - DXF-Version wird nicht geprüft "
        "\r\n\r\nWählen Sie bitte eine DXF-Datei aus und geben Werte für den Offset und die Skalierung ein!",
        "Imports polylines from a dxf-file and creates beams with the chosen cross section. Following "
        "simplifications are used:\r\n  - only polylines will be imported, no other objects are considered\r\n  - "
        "segments of circles will be simplified to polygones\r\n  - version of dxf-file is not checked\r\n\r\nPlease "
        "choose a dxf-file and check values for scale and offset!");
}

} // namespace rahmex
