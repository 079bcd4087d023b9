/*
 * Builds the about window in code and closes it on a key or a button press. The constructor
 * creates the labels, the two links and the close button, then centres the window and calls
 * WechselSprache for the texts that depend on the language. That method writes through Label6, so
 * it can run only once the widgets exist; later calls just replace the texts.
 */
#include "sektra2/editor/gui/TInfoFrm.h"

#include "platform/qt/Fensterplatz.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace sektra2 {

TInfoFrm::TInfoFrm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("InfoFrm");
    resize(513, 261);
    setStyleSheet("QDialog { background-color: rgb(214, 210, 206); }");
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(this);
    auto* innen = new QVBoxLayout(gruppe);
    auto* logo = new QLabel("Sektra 2", gruppe);
    logo->setObjectName("Image1");
    logo->setStyleSheet("font-size: 24pt; font-weight: bold; color: rgb(0, 0, 128);");
    innen->addWidget(logo);
    Label6 = new QLabel(gruppe);
    Label6->setObjectName("Label6");
    Label6->setStyleSheet("font-weight: bold;");
    innen->addWidget(Label6);
    Label4 = new QLabel("Version 3.00", gruppe);
    Label4->setObjectName("Label4");
    Label4->setStyleSheet("font-weight: bold; color: blue;");
    innen->addWidget(Label4);
    // The class never changes this text itself; the label is public, so the owner of the window
    // can put another date in.
    LabelDatum = new QLabel("12.22.2005 22:22:22", gruppe);
    LabelDatum->setObjectName("LabelDatum");
    innen->addWidget(LabelDatum);
    for (const char* name : {"Label7", "Label3"}) {
        auto* link = new QLabel(gruppe);
        link->setObjectName(name);
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet("color: blue;");
        const QString adresse = QString(name) == "Label7" ? "https://www.sektra.de" : "https://www.rahmex.de";
        link->setText(adresse);
        link->setTextInteractionFlags(Qt::TextBrowserInteraction);
        // QLabel opens external links itself only when told to, so a click arrives here as a
        // signal and the address goes to the desktop's handler.
        connect(link, &QLabel::linkActivated, this, [](const QString& a) { QDesktopServices::openUrl(QUrl(a)); });
        // The anchor replaces the plain address; its href is what linkActivated passes on.
        link->setText("<a href=\"" + adresse + "\">" + adresse + "</a>");
        innen->addWidget(link);
    }
    layout->addWidget(gruppe);
    auto* schliessen = new QToolButton(this);
    schliessen->setObjectName("SpeedButton1");
    schliessen->setAutoRaise(true);
    schliessen->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(schliessen, &QToolButton::clicked, this, &QDialog::close);
    layout->addWidget(schliessen, 0, Qt::AlignRight);
    platform::ZentriereFenster(*this);
    WechselSprache();
}

void TInfoFrm::keyPressEvent(QKeyEvent* e)
{
    // Key_Enter is the key on the numeric pad, Key_Return the main one. The event ends here, so
    // QDialog does not act on the same key again.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TInfoFrm::WechselSprache()
{
    setWindowTitle(Q(SprachText("Versions-Info Sektra2", "Version of Sektra2")));
    Label6->setText(Q(SprachText("Programm zur interaktiven Berechnung von Massivbau-Querschnitten",
                                 "Software for interactive calculation of concrete sections")));
}

} // namespace sektra2
