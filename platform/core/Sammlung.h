#pragma once

#include <algorithm>
#include <cassert>
#include <memory>
#include <vector>

namespace platform {

// Owning list of items with stable addresses (stands in for TCollection): created once,
// emptied and refilled in place. Positions are 0-based.
template <class T>
class Sammlung {
public:
    Sammlung() = default;
    Sammlung(const Sammlung&) = delete;
    Sammlung& operator=(const Sammlung&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Leer() const { return items_.empty(); }
    bool Gueltig(int i) const { return i >= 0 && i < Count(); }

    T& operator[](int i) { assert(Gueltig(i)); return *items_[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { assert(Gueltig(i)); return *items_[static_cast<std::size_t>(i)]; }
    T* Zeiger(int i) { return Gueltig(i) ? items_[static_cast<std::size_t>(i)].get() : nullptr; }
    const T* Zeiger(int i) const { return Gueltig(i) ? items_[static_cast<std::size_t>(i)].get() : nullptr; }

    T& Add() { return Add(std::make_unique<T>()); }
    T& Add(std::unique_ptr<T> t)
    {
        items_.push_back(std::move(t));
        return *items_.back();
    }
    T& Insert(int i, std::unique_ptr<T> t)
    {
        assert(i >= 0 && i <= Count());
        return **items_.insert(items_.begin() + i, std::move(t));
    }
    void Delete(int i)
    {
        assert(Gueltig(i));
        items_.erase(items_.begin() + i);
    }
    std::unique_ptr<T> Entnehmen(int i)
    {
        assert(Gueltig(i));
        auto t = std::move(items_[static_cast<std::size_t>(i)]);
        items_.erase(items_.begin() + i);
        return t;
    }
    void Exchange(int i, int j) { std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]); }
    void Clear() { items_.clear(); }
    // Position of an item of this list, −1 if it is not one.
    int IndexOf(const T* t) const
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == t) return static_cast<int>(i);
        return -1;
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

// Appends a copy of every item of `quelle` to `ziel` (another list), in order, and hands each
// new copy to `jedeKopie`.
template <class T, class F>
void HaengeKopienAn(const Sammlung<T>& quelle, Sammlung<T>& ziel, F&& jedeKopie)
{
    assert(&quelle != &ziel);
    for (const auto& item : quelle) jedeKopie(ziel.Add(std::make_unique<T>(*item)));
}

template <class T>
void HaengeKopienAn(const Sammlung<T>& quelle, Sammlung<T>& ziel)
{
    HaengeKopienAn(quelle, ziel, [](T&) {});
}

} // namespace platform
