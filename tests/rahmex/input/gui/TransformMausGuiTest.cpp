// Moving by mouse on the main window's drawing area, the three transform dialogs, and the
// picture export (bitmap file and clipboard), driven as a user would.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Dialoge.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/Zwischenablage.h"
#include "rahmex/input/Transformdialoge.h"
#include "rahmex/input/gui/Transformfenster.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Messen.h"
#include "rahmex/shell/gui/HauptfensterFixture.h"
#include "tavolo/gui/TMetaFileForm.h"
#include "tests/gui/MausTreiber.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

class TransformGui : public HauptfensterTest {
protected:
    void StarteRahmen()
    {
        Starte({SchreibeBeispiel()});
        IntEinstellungen[EinstPos::Querschnittsnamen] = 0;
        IntEinstellungen[EinstPos::RasterAktiv] = 0;
        fenster->NeuZeichnen();
        vorherAblage_ = platform::SetzeBildablage(&ablage);
    }
    void TearDown() override
    {
        platform::SetzeBildablage(vorherAblage_);
        HauptfensterTest::TearDown();
    }
    QPoint Knoten(int n) const { return {KnotenListe[n].xPix, KnotenListe[n].yPix}; }
    QPoint Stabmitte(int s) const { return (Knoten(StabListe[s].KnA) + Knoten(StabListe[s].KnE)) / 2; }
    testhilfe::MausTreiber Maus() { return testhilfe::MausTreiber(*fenster->Paint); }
    void Klick(QPoint p) { Maus().Druecken(p).Loslassen(p); }

    platform::RecordingBildablage ablage;

private:
    platform::Bildablage* vorherAblage_ = nullptr;
};

TEST_F(TransformGui, SchiebenMitDerMaus)
{
    StarteRahmen();
    const int s = 1;
    Klick(Stabmitte(s));
    ASSERT_TRUE(StabListe[s].Selected);
    const int a = StabListe[s].KnA, e = StabListe[s].KnE;
    const double ax = KnotenListe[a].xReal, ay = KnotenListe[a].yReal;
    const int knoten = KnotenListe.Count();
    Aktion("BtnSchieben")->trigger();
    ASSERT_EQ(Bearbeitungsmodus, Modus::Schieben);

    const QPoint von = Stabmitte(s), versatz(40, -30);
    auto maus = Maus();
    maus.Druecken(von);
    for (int i = 1; i <= 4; ++i) maus.Bewegen(von + versatz * i / 4);
    EXPECT_EQ(Bearbeitungsmodus, Modus::SchiebenZiehen);
    // The preview in mid-drag: the bar inverted at the new place, kept as a picture.
    const QImage mitten = fenster->Paint->Puffer();
    QDir().mkpath(ARTEFAKTE);
    ASSERT_TRUE(mitten.save(QString(ARTEFAKTE) + "/schieben_vorschau.png"));
    const QPoint neu = von + versatz;
    EXPECT_TRUE(testhilfe::IstFarbe(mitten, neu.x() + 5, neu.y(), platform::clBlack) ||
                testhilfe::IstFarbe(mitten, neu.x() + 5, neu.y() + 1, platform::clBlack) ||
                testhilfe::IstFarbe(mitten, neu.x() + 5, neu.y() - 1, platform::clBlack));
    maus.Loslassen(neu);

    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_TRUE(Aktion("BtnSelect")->isChecked());
    EXPECT_EQ(UndoAnzahl, 1);
    ASSERT_EQ(KnotenListe.Count(), knoten + 2);
    const double mx = Ausschnitt.MeterProPixelX, my = Ausschnitt.MeterProPixelY;
    // The vector passes the point fields with 5 decimals.
    EXPECT_NEAR(KnotenListe[StabListe[s].KnA].xReal, ax + 40 * mx, 1e-5);
    EXPECT_NEAR(KnotenListe[StabListe[s].KnA].yReal, ay + 30 * my, 1e-5);
    EXPECT_DOUBLE_EQ(KnotenListe[a].xReal, ax);
    EXPECT_NE(StabListe[s].KnE, e);

    // After the release the model is drawn anew: the selected bar red at its new place, white at the old.
    const QImage danach = fenster->Paint->Puffer();
    ASSERT_TRUE(danach.save(QString(ARTEFAKTE) + "/schieben_danach.png"));
    EXPECT_TRUE(testhilfe::IstFarbe(danach, Stabmitte(s).x(), Stabmitte(s).y(), platform::clRed));
    EXPECT_TRUE(testhilfe::IstFarbe(danach, von.x() + 5, von.y(), platform::clWhite));
}

// The pan drag shows the snapshot shifted with the mouse; the release moves the view.
TEST_F(TransformGui, BildSchiebenMitDemSchnappschuss)
{
    StarteRahmen();
    const QPoint k = Knoten(0), mitte = (Knoten(0) + Knoten(1)) / 2;
    Aktion("BtnZoomMove")->trigger();
    ASSERT_EQ(Bearbeitungsmodus, Modus::BildSchieben);
    auto maus = Maus();
    maus.Druecken(QPoint(300, 300));
    for (int i = 1; i <= 3; ++i) maus.Bewegen(QPoint(300 + 10 * i, 300));
    const QImage mitten = fenster->Paint->Puffer();
    EXPECT_FALSE(testhilfe::IstFarbe(mitten, mitte.x() + 30, mitte.y(), platform::clWhite));
    maus.Loslassen(QPoint(330, 300));
    EXPECT_EQ(Bearbeitungsmodus, Modus::BildSchieben);
    EXPECT_EQ(QPoint(KnotenListe[0].xPix, KnotenListe[0].yPix), k + QPoint(30, 0));
}

// A right click ends the pan tool, armed or while the picture is dragged: the select button is
// pressed, the pan button released, the view stays and the drawing area shows the model as a
// fresh redraw does. In the screenshot tool before its first corner it ends the tool and takes
// its cross lines away.
TEST_F(TransformGui, RechtsklickBeendetBildSchiebenUndScreenshot)
{
    StarteRahmen();
    const QImage vorher = fenster->Paint->Puffer();
    const QPoint k = Knoten(0);
    for (bool ziehen : {false, true}) {
        Aktion("BtnZoomMove")->trigger();
        ASSERT_EQ(Bearbeitungsmodus, Modus::BildSchieben);
        auto maus = Maus();
        if (ziehen) {
            maus.Druecken(QPoint(300, 300));
            for (int i = 1; i <= 3; ++i) maus.Bewegen(QPoint(300 + 20 * i, 300));
            ASSERT_EQ(Bearbeitungsmodus, Modus::BildSchiebenZiehen);
        }
        maus.Druecken(QPoint(360, 300), Qt::RightButton).Loslassen(QPoint(360, 300), Qt::RightButton);
        if (ziehen) maus.Loslassen(QPoint(360, 300));
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl) << ziehen;
        EXPECT_TRUE(Aktion("BtnSelect")->isChecked()) << ziehen;
        EXPECT_FALSE(Aktion("BtnZoomMove")->isChecked()) << ziehen;
        EXPECT_EQ(Knoten(0), k) << ziehen;
        EXPECT_EQ(fenster->Paint->Puffer(), vorher) << ziehen;
    }

    Aktion("BtnScreenshot")->trigger();
    ASSERT_EQ(Bearbeitungsmodus, Modus::Screenshot);
    auto maus = Maus();
    maus.Bewegen(QPoint(200, 200)).Bewegen(QPoint(220, 210));
    ASSERT_NE(fenster->Paint->Puffer(), vorher);
    maus.Druecken(QPoint(220, 210), Qt::RightButton).Loslassen(QPoint(220, 210), Qt::RightButton);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster->Paint->Puffer(), vorher);
    EXPECT_TRUE(ablage.Bilder.empty());
}

TEST_F(TransformGui, DialogeSpiegelnRotierenSchieben)
{
    StarteRahmen();
    Klick(Knoten(0));
    ASSERT_TRUE(KnotenListe[0].Selected);
    const double x0 = KnotenListe[0].xReal;

    // Move by dx = 1 on the page "Relativ".
    QTimer::singleShot(0, [] {
        TSchieben& d = Schieben();
        d.EditDx->setText("1");
        d.EditDy->setText("0");
        d.BtnOK->click();
    });
    Aktion("mn_Schieben")->trigger();
    EXPECT_FALSE(Schieben().isVisible());
    EXPECT_NEAR(KnotenListe[0].xReal, x0 + 1, 1e-12);
    EXPECT_EQ(SchiebenEingabe.AnzKopien, "0");

    // Mirror at the y axis through x0 + 1 gives x0 + 1 again; with "Kopieren" a copy appears.
    const int n = KnotenListe.Count();
    QTimer::singleShot(0, [x0] {
        TSpiegeln& d = Spiegeln();
        d.Z_Achse->click();
        d.PktX->setText(QString::number(x0 + 1));
        d.PktY->setText("0");
        d.CheckKopieren->setChecked(true);
        QDir().mkpath(ARTEFAKTE);
        EXPECT_TRUE(d.grab().save(QString(ARTEFAKTE) + "/spiegeln_dialog.png"));
        d.BtnOK->click();
    });
    Aktion("mn_Spiegeln")->trigger();
    ASSERT_EQ(KnotenListe.Count(), n); // the copy coincides with the node and is merged
    EXPECT_FALSE(SpiegelnEingabe.Kopieren);
    // The unselected copy survived the merge: nothing is selected, so the move command would
    // start dragging; select every node again.
    EXPECT_FALSE(Aktion("BtnSpiegeln")->isEnabled());
    for (auto& k : KnotenListe) k->Selected = true;
    fenster->AktualisiereAuswahlMenues();

    // A copy count that is not a whole number: the message, no undo step, no change.
    const int undo = UndoAnzahl;
    QTimer::singleShot(0, [] {
        TRotieren& d = Rotieren();
        d.CheckKopieren->click();
        d.AnzKopien->setText("x");
        d.Winkel->setText("90");
        d.BtnOK->click();
        EXPECT_TRUE(d.isVisible());
        d.BtnEsc->click();
    });
    Aktion("mn_Rotate")->trigger();
    EXPECT_EQ(UndoAnzahl, undo);
    EXPECT_EQ(dialoge.Texte().back(), SprachText("'x' ist kein gültiger Integerwert", "'x' is not a valid integer value"));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);

    // What the distance tool measured appears on the pages; opening the dialog ends a mouse mode.
    SchiebenVorgabe = {"3", "4", "5", "53.13010235"};
    Bearbeitungsmodus = Modus::Schieben;
    QTimer::singleShot(0, [] {
        TSchieben& d = Schieben();
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
        EXPECT_EQ(d.EditDy->text().toStdString(), "4");
        EXPECT_EQ(d.EditAlpha->text().toStdString(), "53.13010235");
        d.BtnESC->click();
    });
    Aktion("mn_Schieben")->trigger();
    EXPECT_EQ(SchiebenEingabe.EditLaenge, "5");

    // The mouse button of the dialog arms the tool.
    QTimer::singleShot(0, [] { Rotieren().BtnRotieren->click(); });
    Aktion("mn_Rotate")->trigger();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Rotieren);
    EXPECT_EQ(fenster->PaintCursor(), 25);

    // The language button switches the three dialogs.
    const bool englisch = SpracheEnglisch;
    fenster->BtnSpracheClick();
    EXPECT_EQ(Spiegeln().windowTitle().toStdString(), englisch ? "Spiegeln" : "Mirror");
    EXPECT_EQ(Rotieren().windowTitle().toStdString(), englisch ? "Punkt(e) rotieren" : "Rotate");
    EXPECT_EQ(Schieben().windowTitle().toStdString(), englisch ? "Verschieben" : "Move Objects");
    EXPECT_EQ(Schieben().BtnSchieben->text().toStdString(), englisch ? "Schieben mit der Maus" : "Move with mouse");
    fenster->BtnSpracheClick();
}

// Overwriting a bitmap goes through a link to its target, keeps the target's permission bits
// and leaves nothing beside it; a write that fails (a file-size limit, as a full disk) keeps the
// old picture and shows the error box.
TEST_F(TransformGui, BitmapUeberschreibtAtomar)
{
    StarteRahmen();
    auto bmp = std::make_unique<platform::ScriptedDateiDialog>();
    platform::ScriptedDateiDialog* d = bmp.get();
    fenster->SaveDialogBMP = std::move(bmp);
    QDir(QString::fromStdString(Ordner())).mkdir("echt");
    const std::string echt = Ordner() + "echt/bild.bmp", link = Ordner() + "bild.bmp";
    {
        QFile f(QString::fromStdString(echt));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    ::chmod(echt.c_str(), 0600);
    ASSERT_EQ(::symlink("echt/bild.bmp", link.c_str()), 0);
    QFile(QString::fromStdString(echt + ".tmpAbC123")).open(QIODevice::WriteOnly); // an interrupted save

    d->Waehle(link);
    dialoge.Antworte(platform::mrYes);
    fenster->mn_BildexportalsBMP1Click();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
    const QImage bild(QString::fromStdString(echt));
    EXPECT_EQ(bild.width(), fenster->PaintBreite());
    struct stat st{};
    ASSERT_EQ(::stat(echt.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(QDir(QString::fromStdString(Ordner() + "echt")).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.bmp"});

    QFile alt(QString::fromStdString(echt));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    const QByteArray vorher = alt.readAll();
    alt.close();
    dialoge.Leeren();
    d->Waehle(link);
    dialoge.Antworte(platform::mrYes);
    {
        rlimit grenze{}, vorherGrenze{};
        ::getrlimit(RLIMIT_FSIZE, &vorherGrenze);
        grenze = vorherGrenze;
        grenze.rlim_cur = 64;
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        fenster->mn_BildexportalsBMP1Click();
        ::setrlimit(RLIMIT_FSIZE, &vorherGrenze);
        std::signal(SIGXFSZ, signal);
    }
    ASSERT_EQ(dialoge.Protokoll().size(), 2u);
    EXPECT_EQ(dialoge.Protokoll()[1].typ, platform::MsgTyp::Fehler);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), vorher);
    EXPECT_EQ(QDir(QString::fromStdString(Ordner() + "echt")).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.bmp"});
}

TEST_F(TransformGui, BitmapUndZwischenablage)
{
    StarteRahmen();
    auto bmp = std::make_unique<platform::ScriptedDateiDialog>();
    platform::ScriptedDateiDialog* d = bmp.get();
    fenster->SaveDialogBMP = std::move(bmp);
    const std::string datei = Ordner() + "bild.bmp";
    d->Waehle(datei);
    fenster->mn_BildexportalsBMP1Click();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(datei)));
    const QImage bild(QString::fromStdString(datei));
    EXPECT_EQ(bild.width(), fenster->PaintBreite());
    EXPECT_EQ(bild.height(), fenster->PaintHoehe());

    // The picture goes to a new viewer with the title.
    fenster->mn_BildMetafileClick();
    QWidget* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (std::string(w->metaObject()->className()) == "tavolo::TMetaFileForm" && w->isVisible()) viewer = w;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle().toStdString(), SprachText("Systembild", "Graphic of system"));
    // Its print names the model's file, not the section library's.
    EXPECT_FALSE(SystemDateiName.empty());
    EXPECT_EQ(static_cast<tavolo::TMetaFileForm*>(viewer)->Datei(), std::optional<std::string>(SystemDateiName));
    viewer->close();

    // Twice to the same name: asked; "No" shows the dialog again with an empty name.
    d->Waehle(datei);
    d->Abbrechen();
    dialoge.Antworte(platform::mrNo);
    fenster->mn_BildexportalsBMP1Click();
    ASSERT_EQ(d->Aufrufe().size(), 3u);
    EXPECT_EQ(d->Aufrufe()[2].FileName, "");
    EXPECT_TRUE(dialoge.AlleAntwortenVerbraucht());

    // A folder that does not exist: the error box.
    dialoge.Leeren();
    d->Waehle(Ordner() + "fehlt/bild.bmp");
    fenster->mn_BildexportalsBMP1Click();
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    EXPECT_EQ(dialoge.Protokoll()[0].text, SprachText("Beim Speichern der Grafik als BMP-Datei\r\nist ein Fehler aufgetreten.",
                                                      "During saving the file an error occurred."));

    // The cropped drawing, and a screenshot rectangle dragged both ways.
    fenster->inZwischenablage1Click();
    ASSERT_EQ(ablage.Bilder.size(), 1u);
    EXPECT_LE(ablage.Bilder[0].width(), fenster->PaintBreite());
    EXPECT_EQ(ablage.Bilder[0].width() < fenster->PaintBreite() || ablage.Bilder[0].height() < fenster->PaintHoehe(),
              true);
    const QPoint p1 = Knoten(0) + QPoint(-20, 20), p2 = Knoten(2) + QPoint(20, -20);
    for (auto [von, nach] : {std::pair{p1, p2}, std::pair{p2, p1}}) {
        Aktion("BtnScreenshot")->trigger();
        ASSERT_EQ(Bearbeitungsmodus, Modus::Screenshot);
        Maus().Bewegen(von).Ziehen(von, nach);
    }
    ASSERT_EQ(ablage.Bilder.size(), 3u);
    EXPECT_EQ(ablage.Bilder[1], ablage.Bilder[2]);
    EXPECT_EQ(ablage.Bilder[1].width(), std::abs(p2.x() - p1.x()));
}

} // namespace
} // namespace rahmex::test
