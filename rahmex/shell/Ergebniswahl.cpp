#include "rahmex/shell/Ergebniswahl.h"

#include "rahmex/model/Globals.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

int VerformungsStart(int position)
{
    return SichtbareVerformung(position, GroessteVerschiebungskomponente(), ModellMeterProPixel());
}

TAusgabeTexte CheckAusgabe(const TErgebnisOptionen& o)
{
    TAusgabeTexte t;
    ErgebnisAnzeige = o.Groesse;
    t.Titel = ErgebnisTitel(o.Groesse);
    t.VerformungRegler = t.KnotenAktiv = o.Groesse == Ergebnisgroesse::Verformung;

    TZeichenparameter& z = Zeichenparameter;
    const int pixel = SkalierungAusRegler(o.Skalierung);
    z.DiagrammPixel.fill(pixel);
    z.VerformungsFaktor = VerformungsFaktorAusRegler(o.Verformung);
    t.Reglertext = t.VerformungRegler ? VerformungText(z.VerformungsFaktor) : SkalierungText(pixel);
    z.DiagrammStrichstaerke = o.Linienbreite;
    z.DiagrammFarbe1 = o.Farbe1;
    z.DiagrammFarbe2 = o.Farbe2;

    // Diagrams, their values and the reaction arrows have their size in pixels: a view that
    // follows the model makes room for them.
    if (ErgebnisAnzeige != Ergebnisgroesse::Keine) ZeichneImFolgendenAusschnitt();
    return t;
}

} // namespace rahmex
