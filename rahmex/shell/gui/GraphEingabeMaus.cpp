#include "rahmex/shell/gui/GraphEingabe.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/PaintSurface.h"
#include "rahmex/shell/Ansichtswerkzeuge.h"
#include "rahmex/shell/Messen.h"
#include "rahmex/shell/MiniCADMaus.h"
#include "rahmex/shell/Stabbefehle.h"

// The mouse editing of the drawing area and the commands on the selection.
namespace rahmex {

// The modes of the shell; the program's start adds those of the higher rooms.
void TGraphEingabe::VerbindeMaus()
{
    maus_ = std::make_unique<TMausbearbeitung>(*this);
    SetzeAuswahlModi(*maus_);
    SetzeMessModi(*maus_);
    SetzeMiniCADModi(*maus_);
    SetzeAnsichtsModi(*maus_);
    Verbinde("mn_BildMetafile", &TGraphEingabe::mn_BildMetafileClick);
    Verbinde("mn_BildexportalsBMP1", &TGraphEingabe::mn_BildexportalsBMP1Click);
    Verbinde("inZwischenablage1", &TGraphEingabe::inZwischenablage1Click);
    Paint->OnMouseDown = [this](const platform::MausEreignis& e) { maus_->MausRunter(Paint->Leinwand(), e); };
    Paint->OnMouseMove = [this](const platform::MausEreignis& e) { maus_->MausBewegt(Paint->Leinwand(), e); };
    Paint->OnMouseUp = [this](const platform::MausEreignis& e) { maus_->MausHoch(Paint->Leinwand(), e); };
}

void TGraphEingabe::ZeigePopup(int x, int y) { PopupMenu1->popup(Paint->mapToGlobal(QPoint(x, y))); }

void TGraphEingabe::WaehlenKnopf()
{
    Druecke("BtnSelect");
    SetzePaintCursor(0);
}

void TGraphEingabe::PanBeendet()
{
    Aktion("BtnZoomMove")->setChecked(false);
    Druecke("BtnSelect");
}

void TGraphEingabe::mn_EigenClick()
{
    Druecke("BtnEigen");
    // Windows that are not part of the program yet are left out.
    for (const std::string& name : EigenschaftsFenster())
        if (FensterGebaut(name)) ZeigeFenster(name, true);
    Druecke("BtnSelect");
}

void TGraphEingabe::mn_DeleteClick()
{
    if (!Aktion("mn_Delete")->isEnabled()) return;
    LoescheAuswahl();
}

void TGraphEingabe::PM_FlipStabClick() { DreheAusgewaehlteStaebe(); }

void TGraphEingabe::PM_InsKnotenClick()
{
    FuegeKnotenInAusgewaehlteStaebeEin([this] { mn_DelErgebnisClick(); });
}

} // namespace rahmex
