// The receiver of the section curves in the shared library: charts through Tavolo's chart
// functions and viewer, nets through Vireo's SHOW3D. Registered when the library is loaded.
#include "platform/core/Picture.h"
#include "sektra2/engine/KurvenAusgabe.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tavolo/Fensterexporte.h"
#include "vireo/Vireo.h"

#include <memory>

namespace {

// Each diagram is drawn into a picture, given its legend and shown, and its window title is
// remembered; nets go straight to the 3D viewer and leave no title.
class FensterKurvenSenke : public sektra2::KurvenSenke {
public:
    void ZeigeDiagramm(const sektra2::DiagrammAuftrag& d) override
    {
        std::vector<double> y = d.Y;   // the chart may negate it
        platform::Picture* bild = nullptr;
        const std::int32_t kurven = static_cast<std::int32_t>(d.Punkte.size());
        switch (d.Art) {
        case sektra2::DiagrammArt::XY:
            // A single curve uses only the first entry of each list; at(0) throws when one is
            // empty.
            ShowWerteXY(&bild, d.X.data(), y.data(), d.Punkte.at(0), d.Breiten.at(0), d.Farben.at(0), d.Hoehe,
                        d.Breite, d.Rand, d.TextX.c_str(), d.TextY.c_str(), d.Spiegeln, d.Titel.c_str());
            break;
        case sektra2::DiagrammArt::XY2:
            ShowWerteXY2(&bild, d.X.data(), y.data(), d.Punkte.data(), d.Breiten.data(), d.Farben.data(), kurven,
                         d.Hoehe, d.Breite, d.Rand, d.TextX.c_str(), d.TextY.c_str(), d.Spiegeln, 0, d.Titel.c_str());
            break;
        case sektra2::DiagrammArt::MkLinien:
            ShowWerteMkLinien(&bild, d.X.data(), y.data(), d.Punkte.data(), d.Breiten.data(), d.Farben.data(), kurven,
                              d.Hoehe, d.Breite, d.Rand, d.TextX.c_str(), d.TextY.c_str(), d.Spiegeln);
            break;
        }
        // Takes ownership of the picture the chart function handed back, so it is deleted on every
        // way out. A null picture means nothing is shown and no title is recorded.
        std::unique_ptr<platform::Picture> besitz(bild);
        if (!besitz) return;
        // The legend has to be drawn before the picture is shown.
        sektra2::ZeichneLegende(*besitz, d.Legende);
        ShowMetaFile(d.Titel.c_str(), besitz.get());
        // Titles are only appended, so a diagram shown twice is listed twice.
        if (!d.Fenstertitel.deutsch.empty()) titel_.push_back(d.Fenstertitel);
    }

    std::vector<sektra2::Zweisprachig> Fenstertitel() const override { return titel_; }

    void ZeigeNetz(const sektra2::Netz3D& n) override
    {
        // Sets the viewer's language before the net opens.
        VIREOSPRACHE(sektra2::SpracheEnglisch ? 1 : 0);
        // Element 0 of an empty vector must not be accessed, so empty lists go over as null with
        // count 0.
        SHOW3D(static_cast<std::int32_t>(n.Punkte.size()), static_cast<std::int32_t>(n.Achsen.size()), 0,
               static_cast<std::int32_t>(n.Vierecke.size()), n.Punkte.empty() ? nullptr : n.Punkte[0].data(),
               n.Achsen.empty() ? nullptr : n.Achsen[0].data(), nullptr,
               n.Vierecke.empty() ? nullptr : n.Vierecke[0].data());
    }

private:
    std::vector<sektra2::Zweisprachig> titel_;
};

// Must stay above anmeldung: objects in one source file are constructed in order, and the
// registration passes on this one's address.
FensterKurvenSenke senke;

struct Anmeldung {
    Anmeldung() { sektra2::SetzeKurvenausgabe(&senke); }
} anmeldung;

} // namespace
