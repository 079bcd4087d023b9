// The shared libraries in a process of their own, loaded as the program loads them and before
// any chart was shown: their message boxes and questions reach the one dialog sink the host sets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Sammlung.h"
#include "tavolo/TextDruckseiten.h"
#include "tavolo/gui/TPVWDruckFrm.h"
#include "tavolo/gui/Textausgabe.h"

namespace {

void Tippe(QWidget& w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&w, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&w, &los);
    }
}

void Menue(QWidget& fenster, const char* name)
{
    auto* a = fenster.findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
}

class Bibliotheksdialoge : public ::testing::Test {
protected:
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    platform::Sammlung<tavolo::TTextString> texte;
};

// The text window of libtavolo: closing it with an edited text asks before the edit is lost.
TEST_F(Bibliotheksdialoge, GeaenderterTextFragtVorDemSchliessen)
{
    tavolo::ausgabe::TTextausgabe t(texte, [] { return false; });
    t.ShowNewText("Detaillierte Ergebnisse", "Zeile 1\r\n");
    Tippe(*t.Editor(), "neu");
    dialoge.Antworte(platform::mrNo);
    Menue(t, "mn_Ende");
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Geänderte Texte verwerfen?"});
    EXPECT_TRUE(t.isVisible()) << "No keeps the window and its edit";
    EXPECT_NE(t.Editor()->toPlainText().indexOf("neu"), -1);

    dialoge.Antworte(platform::mrYes);
    Menue(t, "mn_Ende");
    EXPECT_EQ(dialoge.Texte().size(), 2u);
    EXPECT_FALSE(t.isVisible());
}

// Print from the text window into a folder that cannot be written: the preview of libtavolo
// says so and closes.
TEST_F(Bibliotheksdialoge, MisslungenerDruckMeldetSich)
{
    tavolo::ausgabe::TTextausgabe t(texte, [] { return false; });
    t.ShowNewText("Detaillierte Ergebnisse", "Zeile 1\r\nZeile 2\r\n");
    const std::string ziel = "/gibt/es/nicht/Ergebnisse.pdf";
    bool gedruckt = true, vorschau = false;
    t.TextDrucken = [&](const std::string& titel, const std::string& text) {
        const auto seiten = tavolo::TextDruckseiten(titel, text, tavolo::Seitenrahmen{});
        std::vector<const platform::Picture*> liste;
        for (const auto& s : seiten) liste.push_back(s.get());
        tavolo::TPVWDruckFrm v;
        QTimer::singleShot(0, [&] {
            vorschau = v.isVisible();
            v.Druckerliste()->setCurrentIndex(v.Druckerliste()->count() - 1);   // the PDF file
            auto dialog = std::make_unique<platform::ScriptedDateiDialog>();
            dialog->Waehle(ziel);
            v.PdfDialog = std::move(dialog);
            gedruckt = v.BtnDruckenClick();
        });
        v.PVW_ShowMetaFile(liste, false, "Sektra2: " + titel);
    };
    Menue(t, "mn_Print");
    EXPECT_TRUE(vorschau);
    EXPECT_FALSE(gedruckt);
    EXPECT_FALSE(std::filesystem::exists(ziel));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Beim Drucken der Ergebnisse trat folgender Fehler auf:\r\n\r\n"
                                                        "        Die Datei konnte nicht geschrieben werden: " +
                                                        ziel});
}

// The section library's loader, called as the frame program's calculation calls it before the
// library opened a window: a damaged file is named in the host's message box.
TEST_F(Bibliotheksdialoge, SektionsbibliothekMeldetBeschaedigteDatei)
{
    using Lade = std::int32_t (*)(const char*, std::int32_t, double, double, double, double*, double*);
    void* bib = dlopen(SEKTRA2_BIBLIOTHEK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(bib, nullptr) << dlerror();
    auto lade = reinterpret_cast<Lade>(dlsym(bib, "Load_Sektra2_to_KSektra2"));
    ASSERT_NE(lade, nullptr);
    const auto datei = std::filesystem::temp_directory_path() / "bad.qsk";
    std::ofstream(datei) << "Dies ist kein Querschnitt.\n";
    double zo = 0, zu = 0;
    EXPECT_EQ(lade(datei.c_str(), 0, 0.0, 0.0, 0.0, &zo, &zu), -1);
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Die Datei bad.qsk ist beschädigt\r\noder stammt nicht von "
                                                        "diesem Programm.\r\n\r\n"});
    std::filesystem::remove(datei);
}

} // namespace
