// What a new user meets first: the tool bar, both languages, the file commands, the places of
// the windows.
#include "HauptfensterFixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtDateiDialog.h"
#include "platform/qt/QtDialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TFrmFortschritt.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/shell/gui/TGespeicherteErg.h"
#include "rahmex/shell/gui/Werkzeugsymbole.h"

namespace rahmex::test {
namespace {

void Taste(QWidget* ziel, int key, Qt::KeyboardModifiers m = {})
{
    QKeyEvent e(QEvent::KeyPress, key, m);
    QApplication::sendEvent(ziel, &e);
}

// Pixels of a picture that differ clearly from its top left pixel (the background).
int Gezeichnet(const QImage& b)
{
    const QColor grund = b.pixelColor(0, 0);
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QColor f = b.pixelColor(x, y);
            n += std::abs(f.red() - grund.red()) + std::abs(f.green() - grund.green()) +
                     std::abs(f.blue() - grund.blue()) + std::abs(f.alpha() - grund.alpha()) >
                 120;
        }
    return n;
}

QToolBar* Leiste(QWidget& w) { return w.findChild<QToolBar*>("Werkzeugleiste"); }

// Every tool-bar button shows a picture of its own at 16 and 24 pixels and no text; its hint is
// the command's. A sheet of all pictures goes to the build's artefacts.
TEST_F(HauptfensterTest, WerkzeugleisteMitEigenenSymbolen)
{
    Starte();
    QToolBar* leiste = Leiste(*fenster);
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QList<QAction*> knoepfe = leiste->actions();
    ASSERT_EQ(knoepfe.size(), 26);
    QImage bogen(knoepfe.size() * 30, 50, QImage::Format_ARGB32);
    bogen.fill(Qt::white);
    QPainter maler(&bogen);
    for (int i = 0; i < knoepfe.size(); ++i) {
        QAction* a = knoepfe[i];
        const std::string name = a->objectName().toStdString();
        EXPECT_TRUE(QFileInfo::exists(WerkzeugsymbolDatei(name))) << name;
        for (int seite : {16, 24}) {
            const QImage bild = a->icon().pixmap(seite, seite).toImage();
            ASSERT_EQ(bild.width(), seite) << name;
            EXPECT_GT(Gezeichnet(bild), seite) << name << " at " << seite;
            maler.drawImage(i * 30 + 3, seite == 16 ? 4 : 22, bild);
        }
        EXPECT_FALSE(a->toolTip().isEmpty()) << name;
        auto* knopf = qobject_cast<QToolButton*>(leiste->widgetForAction(a));
        ASSERT_NE(knopf, nullptr) << name;
        EXPECT_EQ(knopf->toolButtonStyle(), Qt::ToolButtonIconOnly) << name;
    }
    maler.end();
    // Every picture differs from every other.
    for (int i = 0; i < knoepfe.size(); ++i)
        for (int j = i + 1; j < knoepfe.size(); ++j)
            EXPECT_NE(knoepfe[i]->icon().pixmap(24, 24).toImage(), knoepfe[j]->icon().pixmap(24, 24).toImage())
                << knoepfe[i]->objectName().toStdString() << " " << knoepfe[j]->objectName().toStdString();
    EXPECT_EQ(Hinweis("BtnSave"), "Save");
    EXPECT_EQ(Hinweis("BtnZoomIn"), "Zoom in ( + )");
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(bogen.save(QString(ARTEFAKTE) + "/werkzeugsymbole.png"));
}

// The main window with the example in each language, tool bar included, as pictures in the
// build's artefacts; hints and menus follow the language.
TEST_F(HauptfensterTest, HauptfensterInBeidenSprachen)
{
    Starte({SchreibeBeispiel()});
    fenster->showNormal();
    fenster->resize(1200, 760);
    QApplication::processEvents();
    QDir().mkpath(ARTEFAKTE);
    for (const bool englisch : {true, false}) {
        if (SpracheEnglisch != englisch) fenster->BtnSpracheClick();
        fenster->BtnZoomAllClick();
        QApplication::processEvents();
        const QImage bild = fenster->grab().toImage();
        const QString datei = QString(ARTEFAKTE) + (englisch ? "/hauptfenster_englisch.png" : "/hauptfenster_deutsch.png");
        ASSERT_TRUE(bild.save(datei));
        EXPECT_EQ(Hinweis("BtnNeu"), englisch ? "New" : "Neu");
        EXPECT_EQ(Hinweis("BtnSprache"), englisch ? "Wechsel zur deutschen Oberfläche" : "Change to English")
            << "the button names the other language";
        // Every button of the tool bar is drawn in the picture.
        QToolBar* leiste = Leiste(*fenster);
        for (QAction* a : leiste->actions()) {
            QWidget* knopf = leiste->widgetForAction(a);
            ASSERT_TRUE(knopf && knopf->isVisible()) << a->objectName().toStdString();
            const QRect r(knopf->mapTo(fenster.get(), QPoint(0, 0)), knopf->size());
            EXPECT_GT(Gezeichnet(bild.copy(r.adjusted(3, 3, -3, -3))), 10) << a->objectName().toStdString();
        }
    }
}

// Save As onto an existing file through Qt's file dialog asks once: the program's question.
TEST_F(HauptfensterTest, SpeichernUnterAufVorhandeneDateiFragtEinmal)
{
    Starte();
    const std::string ziel = Ordner() + "vorhanden.rxm";
    {
        QFile f(QString::fromStdString(ziel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    auto qtDialog = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern, fenster.get());
    qtDialog->Titel = speichern->Titel;
    qtDialog->Filter = speichern->Filter;
    qtDialog->DefaultExt = speichern->DefaultExt;
    fenster->SaveDlg = std::move(qtDialog);
    dialoge.Antworte(platform::mrYes);

    // Answers the file dialog with the existing file; counts (and confirms) any question of Qt's own.
    int qtFragen = 0, runden = 0;
    bool gewaehlt = false;
    QTimer bediener;
    QObject::connect(&bediener, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++qtFragen;
            if (QAbstractButton* ja = box->button(QMessageBox::Yes)) ja->click();
            else box->reject();
        } else if (auto* d = qobject_cast<QFileDialog*>(modal); d && !gewaehlt) {
            gewaehlt = true;
            d->selectFile(QString::fromStdString(ziel));
            // Queued: a question that accept() opens must find this timer free again.
            QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        } else if (++runden > 2000 && modal) {
            qobject_cast<QDialog*>(modal)->reject();   // never leave a test hanging in a dialog
        }
    });
    bediener.start(5);
    Aktion("SpeichernAls")->trigger();
    bediener.stop();

    EXPECT_TRUE(gewaehlt);
    EXPECT_EQ(qtFragen, 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("The file vorhanden.rxm exists !"), std::string::npos);
    EXPECT_EQ(SystemDateiName, ziel);
    EXPECT_GT(QFileInfo(QString::fromStdString(ziel)).size(), 3);
}

// After New, Save and Ctrl+S act as Save As.
TEST_F(HauptfensterTest, NeuDannStrgSOeffnetSpeichernUnter)
{
    Starte({SchreibeBeispiel()});
    EXPECT_FALSE(Aktion("BtnSave")->isEnabled());   // read: nothing to save
    Aktion("mn_Neu")->trigger();
    EXPECT_TRUE(dialoge.Protokoll().empty());
    EXPECT_TRUE(Aktion("BtnSave")->isEnabled());
    EXPECT_TRUE(Aktion("Speichern")->isEnabled());
    speichern->Waehle(Ordner() + "neu.rxm");
    Taste(fenster->Paint, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(speichern->Aufrufe().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Ordner() + "neu.rxm")));
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Rahmex - neu.rxm");
    EXPECT_FALSE(Aktion("BtnSave")->isEnabled());
}

bool ImBereich(const QWidget& w)
{
    return platform::VerfuegbarerBereich(w).contains(platform::Rahmen(w));
}

// Every top-level window of the program lies inside the available area of the screen, also
// when the main window stands partly off the screen.
TEST_F(HauptfensterTest, FensterImVerfuegbarenBereich)
{
    Starte({SchreibeBeispiel()});
    EXPECT_TRUE(ImBereich(*fenster));
    const QRect bereich = platform::VerfuegbarerBereich(*fenster);
    fenster->showNormal();
    fenster->resize(bereich.width() / 2, bereich.height() / 2);
    fenster->move(bereich.left() - 200, bereich.top() - 150);
    QApplication::processEvents();

    FrmFortschritt().show();
    NumErg().show();
    Textausgabe().ShowNewText("Numerische Ergebnisse", "Text");
    GespeicherteErg().show();
    QMessageBox frage(QMessageBox::Question, "Frage", "Sollen die Ergebnisse gelöscht werden?",
                      QMessageBox::Yes | QMessageBox::No, fenster.get());
    frage.show();
    QApplication::processEvents();
    int gezeigt = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == fenster.get()) continue;
        ++gezeigt;
        EXPECT_TRUE(ImBereich(*w)) << w->objectName().toStdString() << " " << platform::Rahmen(*w).x() << ","
                                   << platform::Rahmen(*w).y();
    }
    EXPECT_GE(gezeigt, 5);
    // The numeric dialog opens at the main window's top left corner, kept on the screen.
    EXPECT_EQ(platform::Rahmen(NumErg()).topLeft(), bereich.topLeft());
    frage.hide();
    NumErg().hide();
    GespeicherteErg().hide();
    Textausgabe().close();
    FrmFortschritt().hide();
}

// German mode gives German buttons in a question box and in the file dialogs; English again
// after the switch back.
TEST_F(HauptfensterTest, DeutscheKnoepfeInDerFragebox)
{
    Starte();
    ASSERT_TRUE(SpracheEnglisch);
    fenster->BtnSpracheClick();
    ASSERT_FALSE(SpracheEnglisch);
    auto frage = platform::QtDialoge::BaueMessageDlg("Das System wurde geändert.", platform::MsgTyp::Bestaetigung,
                                                     platform::Knopf::JaNeinAbbrechen);
    EXPECT_EQ(frage->windowTitle(), QString::fromUtf8("Bestätigung"));
    QStringList texte;
    for (QAbstractButton* b : frage->buttons()) texte << b->text();
    EXPECT_TRUE(texte.contains("&Ja")) << texte.join(",").toStdString();
    EXPECT_TRUE(texte.contains("&Nein"));
    EXPECT_TRUE(texte.contains("Abbrechen"));
    {
        QFileDialog d;
        d.setOption(QFileDialog::DontUseNativeDialog);
        auto* knoepfe = d.findChild<QDialogButtonBox*>();
        ASSERT_NE(knoepfe, nullptr);
        EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    }
    fenster->BtnSpracheClick();
    auto question = platform::QtDialoge::BaueMessageDlg("?", platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein);
    EXPECT_EQ(question->windowTitle(), "Confirm");
    EXPECT_EQ(question->buttons().front()->text(), "&Yes");
}

// A submenu is enabled while one of its entries is.
TEST_F(HauptfensterTest, GrafikExportGesperrtOhneEintraege)
{
    Starte();
    QMenu* export1 = fenster->Menue("Export1");
    ASSERT_NE(export1, nullptr);
    bool eines = false;
    for (const QAction* a : export1->actions()) eines = eines || a->isEnabled();
    EXPECT_EQ(export1->menuAction()->isEnabled(), eines);
    EXPECT_TRUE(eines);    // clipboard, metafile and bitmap export
    for (const char* n : {"inZwischenablage1", "mn_BildMetafile", "mn_BildexportalsBMP1"})
        EXPECT_TRUE(fenster->Aktion(n)->isEnabled()) << n;
}

} // namespace
} // namespace rahmex::test
