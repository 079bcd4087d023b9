/*
 * Supplies the standard values of the calculation settings, replaces criteria that are out of
 * range and copies the criteria into a model's record. The settings are plain arrays addressed
 * through EinstPos, so a criterion is tied together only by its position. A new one needs a
 * standard value, a range entry and a copy line here.
 */
#include "rahmex/model/Berechnungsparameter.h"

#include <utility>

#include "rahmex/model/Kriteriengrenzen.h"

namespace rahmex {

void SetzeRechenStandardEinstellungen(IntEinstellungsFeld& ie, RealEinstellungsFeld& re)
{
    using namespace EinstPos;
    ie[MinTeil] = 16;
    ie[VouteTeil] = 2;
    ie[Verf] = 1;
    ie[Steigung] = 20;
    ie[MaxVerfeinerung] = 40;
    ie[AnzItUeb] = 20;
    ie[StabExtrapolation] = 1;
    ie[AnzLastschritte] = 10;
    ie[AnzItLS] = 15;
    ie[AbbruchIteration] = 0;

    // From here to the real values come switches that stay in the settings;
    // UebernehmeBerechnungskriterien does not copy them into the model.
    ie[LetztesErgebnisNachAbbruch] = 1;
    ie[Protokoll] = 0;
    ie[ProtokollKnotenkraefte] = 1;
    ie[ProtokollKnotenwege] = 1;
    ie[ProtokollMaxErr] = 1;
    ie[NumErgebnisse] = 0;
    ie[GrafErgebnisse] = 1;
    ie[ProtokollExtrapolation] = 0;
    ie[ProtokollLokalK] = 0;
    ie[ProtokollUebertragung] = 0;
    ie[StabDaempfungAus] = 0;
    ie[FEDaempfungAus] = 0;
    ie[SpannungenVerschmiert] = 0;

    re[KonvergenzFE1] = 0.01;
    // In metres, whereas the two FE limits are forces or moments. KonvergenzFE2 for the
    // intermediate steps is 50 times wider than KonvergenzFE1 for the last one.
    re[KonvergenzUe] = 1e-8;
    re[Divergenz] = 1e6;
    re[KonvergenzFE2] = 0.5;
    re[LTeil] = 0.5;
    re[MinTeilnachVerf] = 0.002;
}

void BegrenzeKriterienEinstellungen(IntEinstellungsFeld& ie, RealEinstellungsFeld& re)
{
    // Scratch arrays filled with the standard values. Entries not set there stay 0, so each
    // position in the two tables below must also be set in SetzeRechenStandardEinstellungen, or a
    // rejected value would turn into 0.
    IntEinstellungsFeld si{};
    RealEinstellungsFeld sr{};
    SetzeRechenStandardEinstellungen(si, sr);
    namespace G = KriterienGrenzen;
    const std::pair<int, Kriteriumsgrenze> ganz[] = {
        {EinstPos::MinTeil, G::MinTeil},   {EinstPos::VouteTeil, G::VouteTeil},
        {EinstPos::Verf, G::Verf},         {EinstPos::Steigung, G::Steigung},
        {EinstPos::MaxVerfeinerung, G::MaxVerfeinerung}, {EinstPos::AnzItUeb, G::AnzItUeb},
        {EinstPos::AnzLastschritte, G::AnzLastschritte}, {EinstPos::AnzItLS, G::AnzItLS}};
    // A rejected value goes back to the standard, not to the nearest limit: a MinTeil outside its
    // range becomes 16 whether it was too small or too large.
    for (const auto& [pos, grenze] : ganz)
        if (!grenze.Erlaubt(ie[pos])) ie[pos] = si[pos];
    const std::pair<int, Kriteriumsgrenze> reell[] = {
        {EinstPos::LTeil, G::LTeil},       {EinstPos::MinTeilnachVerf, G::MinTeilnachVerf},
        {EinstPos::KonvergenzUe, G::KonvergenzUe}, {EinstPos::KonvergenzFE1, G::KonvergenzFE1},
        {EinstPos::KonvergenzFE2, G::KonvergenzFE2}, {EinstPos::Divergenz, G::Divergenz}};
    for (const auto& [pos, grenze] : reell)
        if (!grenze.Erlaubt(re[pos])) re[pos] = sr[pos];
}

// Copies without checking, so ranges hold in p only if BegrenzeKriterienEinstellungen has run on
// the same arrays before.
void UebernehmeBerechnungskriterien(TBerechnungsparameter& p, const IntEinstellungsFeld& ie,
                                    const RealEinstellungsFeld& re)
{
    p.MinTeil = ie[EinstPos::MinTeil];
    p.LTeil = re[EinstPos::LTeil];
    p.MinTeilnachVerf = re[EinstPos::MinTeilnachVerf];
    p.VouteTeil = ie[EinstPos::VouteTeil];
    p.Verf = ie[EinstPos::Verf];
    p.Steigung = ie[EinstPos::Steigung];
    p.MaxVerfeinerung = ie[EinstPos::MaxVerfeinerung];
    p.StabExtrapolation = ie[EinstPos::StabExtrapolation];
    p.AnzItUeb = ie[EinstPos::AnzItUeb];
    p.KonvergenzUe = re[EinstPos::KonvergenzUe];
    p.AnzLastschritte = ie[EinstPos::AnzLastschritte];
    p.AnzItLS = ie[EinstPos::AnzItLS];
    p.AbbruchIteration = ie[EinstPos::AbbruchIteration];
    p.KonvergenzFE1 = re[EinstPos::KonvergenzFE1];
    p.KonvergenzFE2 = re[EinstPos::KonvergenzFE2];
    p.Divergenz = re[EinstPos::Divergenz];
}

} // namespace rahmex
