// The exported call of libvireo.
#include "vireo/Vireo.h"

#include "platform/qt/Fensterbesitz.h"
#include "vireo/gui/TVireoForm.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// Shared by later SHOW3D calls. Each scene stores its own copy, so windows already open keep their
// language.
bool englisch = false;
}

extern "C" void VIREOSPRACHE(std::int32_t e) { englisch = e != 0; }

extern "C" std::int32_t SHOW3D(std::int32_t anzPunkte, std::int32_t anzAchsen, std::int32_t /*anzDritte*/,
                               std::int32_t anzVierecke, const double* punkte, const std::int32_t* achsen,
                               const void* /*dritte*/, const std::int32_t* vierecke)
{
    // Widgets need a QApplication, so without one even the message box is impossible and the
    // caller gets just -1.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return -1;
    std::string fehler;
    // The copy is complete before the call returns, so the caller may free its arrays straight
    // away.
    auto szene = vireo::KopiereSzene(anzPunkte, anzAchsen, anzVierecke, punkte, achsen, vierecke, fehler, englisch);
    if (!szene) {
        // Non-modal: the caller goes on, the user closes the message.
        auto* box = new QMessageBox(QMessageBox::Warning, "Vireo", QString::fromStdString(fehler), QMessageBox::Ok);
        box->setObjectName("VireoMeldung");
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
        return -1;
    }
    // No pointer is kept: the window deletes itself when closed.
    auto* fenster = new vireo::TVireoForm(std::move(*szene));
    platform::GehoertZumModalenFenster(*fenster);
    fenster->show();
    return 0;
}
