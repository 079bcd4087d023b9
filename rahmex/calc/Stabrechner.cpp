/*
 * Spreads the bars of an assembly over a pool of threads and gathers their results in bar order.
 * Verteile gives every thread a run state, publishes the job in the shared members, wakes the pool
 * and works along as thread 0, while each thread draws bar indices from one atomic counter. The
 * job members need no lock of their own: they are written before auftrag_ rises under the mutex
 * and read only after a thread has seen that rise. One object therefore carries one job at a time,
 * and its answers last until the next.
 */
#include "rahmex/calc/Stabrechner.h"

#include <algorithm>
#include <utility>

#include "platform/core/Prozessoren.h"
#include "rahmex/calc/Stabelement.h"

namespace rahmex {

// One thread's own run state: the bars it solves write their texts, counters and the number
// of the loaded library section here.
struct Stabrechner::Arbeiter {
    std::unique_ptr<QuerschnittsBibliothek> Bibliothek;
    std::string Text;
    int AktSektra2Nr = -1;
    std::unique_ptr<Rechenlauf> Lauf;
    int Anfangszahl = 0; // AnzStabIterationen of the run when the bars were handed out
};

Stabrechner::Stabrechner(std::vector<std::unique_ptr<QuerschnittsBibliothek>> bibliotheken)
{
    for (auto& b : bibliotheken) {
        auto a = std::make_unique<Arbeiter>();
        a->Bibliothek = std::move(b);
        arbeiter_.push_back(std::move(a));
    }
    // Started last, since Warte relies on the complete arbeiter_; the threads sleep until the
    // first job.
    for (int nr = 1; nr < Threads(); ++nr) threads_.emplace_back([this, nr] { Warte(nr); });
}

Stabrechner::~Stabrechner()
{
    {
        std::lock_guard<std::mutex> l(mx_);
        // Set under the mutex, or a thread between its test and its sleep would miss the wake-up
        // and join would hang.
        ende_ = true;
    }
    start_.notify_all();
    for (auto& t : threads_) t.join();
}

void Stabrechner::Warte(int nr)
{
    // Comparing order numbers keeps a spurious wake-up from running a job twice and lets a late
    // thread still find it.
    int gesehen = 0;
    while (true) {
        {
            std::unique_lock<std::mutex> l(mx_);
            start_.wait(l, [&] { return ende_ || auftrag_ != gesehen; });
            if (ende_) return;
            gesehen = auftrag_;
        }
        Arbeite(nr);
        {
            std::lock_guard<std::mutex> l(mx_);
            --beschaeftigt_;
        }
        fertig_.notify_one();
    }
}

void Stabrechner::Arbeite(int nr)
{
    Arbeiter& a = *arbeiter_[static_cast<std::size_t>(nr)];
    StabUmgebung& u = *u_;
    StabUmgebung eigene{u.Knoten, u.Querschnitte, u.Federn, u.Lastfaelle, u.Parameter, u.Einstellungen, u.AnzStaebe,
                        *a.Lauf};
    const int anzahl = staebe_->Count();
    while (!halt_.load()) {
        // With 3 bars and 2 threads the draws give 0, 1, 2, then 3 and 4, which end both loops.
        const int i = naechster_.fetch_add(1);
        if (i >= anzahl) break;
        if (abbrechbar_ && u.Lauf.Abbrechen.load()) {
            halt_.store(true);
            break;
        }
        Stabantwort& antwort = antworten_[static_cast<std::size_t>(i)];
        a.Text.clear();
        try {
            aufgabe_(i, eigene, nr, antwort);
        } catch (...) {
            // An exception leaving a pool thread would end the program. Bars already drawn are
            // still finished, so an earlier error is not lost.
            antwort.Fehler = std::current_exception();
            halt_.store(true);
        }
        antwort.Text = std::move(a.Text);
        antwort.Geloest = true;
    }
}

bool Stabrechner::LoeseStaebe(platform::Sammlung<TStab>& staebe, StabUmgebung& u)
{
    return Verteile(staebe, u, [&staebe](int i, StabUmgebung& eigene, int, Stabantwort& antwort) {
        Stabelement(staebe[i], i, eigene).GetLokaleSteifigkeitsmatrix(antwort.M, antwort.F);
    });
}

bool Stabrechner::Verteile(platform::Sammlung<TStab>& staebe, StabUmgebung& u, Aufgabe aufgabe, bool abbrechbar)
{
    Rechenlauf& lauf = u.Lauf;
    // A long bedded bar gets its parts before the threads start: they only look them up.
    for (int i = 0; i < staebe.Count(); ++i)
        if (staebe[i].StabTyp == StabArt::Normal) Stabelement(staebe[i], i, u).Teilung();

    // Sized before the threads start: each then writes its own elements without a lock.
    antworten_.assign(static_cast<std::size_t>(staebe.Count()), Stabantwort{});
    for (std::size_t nr = 0; nr < arbeiter_.size(); ++nr) {
        Arbeiter& a = *arbeiter_[nr];
        a.AktSektra2Nr = -1;
        a.Lauf = std::make_unique<Rechenlauf>(a.Text, a.AktSektra2Nr, lauf.Abbrechen, lauf.Stoppen);
        Rechenlauf& l = *a.Lauf;
        l.Faktoren = lauf.Faktoren;
        l.AnzStabIterationen = a.Anfangszahl = lauf.AnzStabIterationen;
        l.RechenStartZeit = lauf.RechenStartZeit;
        l.LetzteAnzeigeZeit = lauf.LetzteAnzeigeZeit;
        l.Anzeige = nr == 0 ? lauf.Anzeige : nullptr; // progress texts from the calling thread only
        l.Bibliothek = a.Bibliothek.get();
        l.Uhr = lauf.Uhr;
        // The copied entries share their parts with the run; one added by a thread would stay in
        // that thread's copy.
        l.Teilungen = lauf.Teilungen;
        l.TeilungenHalten = lauf.TeilungenHalten;
        l.TeilungenGenau = lauf.TeilungenGenau;
        l.Restgrenze = lauf.Restgrenze;
    }
    staebe_ = &staebe;
    u_ = &u;
    aufgabe_ = std::move(aufgabe);
    abbrechbar_ = abbrechbar;
    naechster_.store(0);
    halt_.store(false);
    {
        std::lock_guard<std::mutex> l(mx_);
        beschaeftigt_ = Threads() - 1;
        ++auftrag_;
    }
    start_.notify_all();
    Arbeite(0);
    {
        std::unique_lock<std::mutex> l(mx_);
        // The job refers to the caller's bars and environment, so no thread may still be at work
        // on return.
        fertig_.wait(l, [this] { return beschaeftigt_ == 0; });
    }

    for (const auto& a : arbeiter_) {
        // Only the increase counts: from 100, threads ending at 130 and 120 give 150.
        lauf.AnzStabIterationen += a->Lauf->AnzStabIterationen - a->Anfangszahl;
        lauf.OffeneSpalte += a->Lauf->OffeneSpalte;
        lauf.OffeneKetten += a->Lauf->OffeneKetten;
    }
    lauf.LetzteAnzeigeZeit = arbeiter_[0]->Lauf->LetzteAnzeigeZeit;
    aufgabe_ = nullptr;
    for (Stabantwort& antwort : antworten_) {
        // Bars are drawn in ascending order, so a gap ahead of any error comes only from a cancel.
        if (!antwort.Geloest) return false;
        lauf.Warnungen += antwort.Text;
        if (antwort.Fehler) std::rethrow_exception(antwort.Fehler);
    }
    return true;
}

std::unique_ptr<Stabrechner> ErzeugeStabrechner(int threads, const platform::Sammlung<TStab>& staebe,
                                                const platform::Sammlung<TQuerschnitt>& querschnitte,
                                                QuerschnittsBibliothek& bibliothek)
{
    if (threads <= 0) threads = platform::NutzbareProzessoren();
    // 8 threads for 3 bars become 3; an empty list gives 0 and so no Stabrechner.
    threads = std::min(threads, staebe.Count());
    if (threads < 2) return nullptr;
    bool bibliothekNoetig = false;
    for (const auto& s : staebe)
        for (int nr : {s->QNrA, s->QNrE})
            if (querschnitte.Gueltig(nr) && IstBibliotheksTyp(querschnitte[nr].Typ)) bibliothekNoetig = true;
    std::vector<std::unique_ptr<QuerschnittsBibliothek>> bibliotheken;
    for (int t = 0; t < threads; ++t) {
        bibliotheken.push_back(bibliothek.Arbeitsbereich());
        if (bibliothekNoetig && bibliotheken.back() == nullptr) return nullptr;
    }
    return std::make_unique<Stabrechner>(std::move(bibliotheken));
}

} // namespace rahmex
