/*
 * Binds the ten collections and the criteria of the global model, an undo slot or a buffer into
 * one view, so that the same code can fill or empty any of them. UebertrageModell moves a finished
 * buffer into such a view. When the target is the global model, SetzeArbeitsbezuegeNachLaden has
 * to follow, because emptying the lists leaves the working pointers on items that are gone.
 */
#include "rahmex/model/ModellZiel.h"

#include <memory>
#include <vector>

#include "rahmex/model/Globals.h"

namespace rahmex {

namespace {

// Moves the items of `von` to the end of `nach`, keeping their order.
template <class T>
void Verschiebe(platform::Sammlung<T>& von, platform::Sammlung<T>& nach)
{
    std::vector<std::unique_ptr<T>> items;
    items.reserve(static_cast<std::size_t>(von.Count()));
    while (!von.Leer()) items.push_back(von.Entnehmen(von.Count() - 1));
    // Items were taken from the back, so A, B, C lie here as C, B, A; walking backwards adds them
    // as A, B, C. Other items refer to them by position, so the order must survive.
    for (auto it = items.rbegin(); it != items.rend(); ++it) nach.Add(std::move(*it));
}

template <class T>
T* Letztes(platform::Sammlung<T>& s)
{
    return s.Leer() ? nullptr : &s[s.Count() - 1];
}

} // namespace

ModellBezug ModellZiel::Bezug() const
{
    return ModellBezug{Knoten,   Staebe,        Querschnitte, Knotenlasten, Lastfaelle, LFKombis,
                       Lastverlaeufe, Federn,   Baustoffe,    Beschriftungen, Parameter};
}

// Can be const because only the collections behind the references change, not the view itself.
void ModellZiel::Leeren() const
{
    Staebe.Clear(); // each bar takes its two load collections with it
    Knoten.Clear();
    Querschnitte.Clear();
    Knotenlasten.Clear();
    Lastfaelle.Clear();
    LFKombis.Clear();
    Lastverlaeufe.Clear();
    Federn.Clear();
    Baustoffe.Clear();
    Beschriftungen.Clear();
}

ModellZiel ModellPuffer::Ziel()
{
    // The initialisers are matched by position, so they must keep the member order of ModellZiel.
    // The view refers to this buffer and must not outlive it.
    return ModellZiel{Knoten,        Staebe, Querschnitte, Knotenlasten, Lastfaelle,     LFKombis,
                      Lastverlaeufe, Federn, Baustoffe,    Beschriftungen, Parameter};
}

ModellBezug ModellPuffer::Bezug() const
{
    return ModellBezug{Knoten,        Staebe, Querschnitte, Knotenlasten, Lastfaelle,     LFKombis,
                       Lastverlaeufe, Federn, Baustoffe,    Beschriftungen, Parameter};
}

ModellZiel GlobalesModellZiel()
{
    return ModellZiel{KnotenListe,      StabListe,  QSListe,       KnotenlastListe,    LastfallListe, LFKombiListe,
                      LastverlaufListe, FederListe, BaustoffListe, BeschriftungsListe, Berechnungsparameter};
}

ModellZiel UndoSlotZiel(TUndoSchritt& s)
{
    return ModellZiel{s.Knoten,        s.Staebe, s.Querschnitte, s.Knotenlasten,   s.Lastfaelle,         s.LFKombis,
                      s.Lastverlaeufe, s.Federn, s.Baustoffe,    s.Beschriftungen, s.Berechnungsparameter};
}

ModellBezug UndoSlotBezug(const TUndoSchritt& s)
{
    return ModellBezug{s.Knoten,        s.Staebe, s.Querschnitte, s.Knotenlasten,   s.Lastfaelle,         s.LFKombis,
                       s.Lastverlaeufe, s.Federn, s.Baustoffe,    s.Beschriftungen, s.Berechnungsparameter};
}

void UebertrageModell(ModellPuffer& q, const ModellZiel& z)
{
    // The target must not be a view of the buffer itself, or the model would be emptied before it
    // is moved.
    z.Leeren();
    Verschiebe(q.Knoten, z.Knoten);
    Verschiebe(q.Staebe, z.Staebe);
    Verschiebe(q.Querschnitte, z.Querschnitte);
    Verschiebe(q.Knotenlasten, z.Knotenlasten);
    Verschiebe(q.Lastfaelle, z.Lastfaelle);
    Verschiebe(q.LFKombis, z.LFKombis);
    Verschiebe(q.Lastverlaeufe, z.Lastverlaeufe);
    Verschiebe(q.Federn, z.Federn);
    Verschiebe(q.Baustoffe, z.Baustoffe);
    Verschiebe(q.Beschriftungen, z.Beschriftungen);
    z.Parameter = q.Parameter;
}

void SetzeArbeitsbezuegeNachLaden()
{
    AktKnoten = nullptr;
    AktQuerschnitt = nullptr;
    AktLastfall = Letztes(LastfallListe);
    AktLastverlauf = Letztes(LastverlaufListe);
    AktMaterial = Letztes(BaustoffListe);
}

} // namespace rahmex
