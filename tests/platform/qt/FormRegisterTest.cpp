/*
 * Pins down how a FormRegister keeps named Formular entries and how an entry runs its hooks.
 * Entries stay in the order of their creation, while language methods run in the order the caller
 * asks for. Without a QWidget, Zeige and Schliesse still run the hooks and track visibility; with
 * one, showing or closing the widget directly runs them too. The hooks write to locals of each
 * test, where the results are read.
 */
#include "platform/qt/FormRegister.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::FormRegister;
using platform::Formular;

TEST(FormRegister, EintraegeInIhrerReihenfolge)
{
    FormRegister r;
    r.Erzeuge("A");
    r.Erzeuge("B");
    r.Erzeuge("C");
    ASSERT_EQ(r.Anzahl(), 3);
    EXPECT_EQ(r.Alle()[1]->Name(), "B");
    // The lookup yields the very entry in the list, not a copy.
    EXPECT_EQ(r.Suche("C"), r.Alle()[2].get());
    EXPECT_EQ(r.Suche("D"), nullptr);
    // A name can be registered once; a second attempt throws instead of returning the existing
    // entry.
    EXPECT_THROW(r.Erzeuge("B"), std::logic_error);
    r.Leeren();
    EXPECT_EQ(r.Anzahl(), 0);
}

TEST(FormRegister, UngebautesFensterFuehrtSeineHaken)
{
    FormRegister r;
    Formular& f = r.Erzeuge("TLastfallFrm");
    bool offen = false;
    int geschlossen = 0;
    f.BeimZeigen = [&] { offen = true; };
    f.BeimSchliessen = [&] {
        offen = false;
        ++geschlossen;
    };
    EXPECT_FALSE(f.Gebaut());
    f.Schliesse();
    EXPECT_EQ(geschlossen, 0);   // closing a hidden window changes nothing
    f.Zeige();
    EXPECT_TRUE(offen);
    EXPECT_TRUE(f.Sichtbar());
    f.Schliesse();
    EXPECT_FALSE(offen);
    EXPECT_FALSE(f.Sichtbar());
    EXPECT_EQ(geschlossen, 1);
}

TEST(FormRegister, GebautesFensterMeldetZeigenUndSchliessen)
{
    FormRegister r;
    Formular& f = r.Erzeuge("TErgGlobalFrm");
    auto* w = new QWidget;
    f.SetzeFenster(w, true);
    bool offen = false;
    f.BeimZeigen = [&] { offen = true; };
    f.BeimSchliessen = [&] { offen = false; };
    f.Zeige();
    QApplication::processEvents();
    EXPECT_TRUE(offen);
    EXPECT_TRUE(f.Sichtbar());
    w->close();   // the window's own close button counts as well
    EXPECT_FALSE(offen);
    // Shown directly on the widget, past Zeige, and the hook must still run.
    w->show();
    EXPECT_TRUE(offen);
    f.Schliesse();
    EXPECT_FALSE(offen);
    EXPECT_FALSE(w->isVisible());
}

TEST(FormRegister, ModalOhneFensterFuehrtBeideHaken)
{
    FormRegister r;
    Formular& f = r.Erzeuge("TLastWegDiagramm");
    std::vector<std::string> haken;
    f.BeimZeigen = [&] { haken.emplace_back("zeigen"); };
    f.BeimSchliessen = [&] { haken.emplace_back("schliessen"); };
    f.ZeigeModal();
    // With no window there is nothing to wait for: ZeigeModal runs both hooks and returns, leaving
    // the entry hidden.
    EXPECT_EQ(haken, (std::vector<std::string>{"zeigen", "schliessen"}));
    EXPECT_FALSE(f.Sichtbar());
}

TEST(FormRegister, ModalKehrtZurueckWennDasFensterVerschwindet)
{
    FormRegister r;
    Formular& f = r.Erzeuge("TLastWegDiagramm");
    auto* w = new QWidget;
    f.SetzeFenster(w, true);
    bool modalGezeigt = false;
    int geschlossen = 0;
    // The window closes itself from the event queue, which only the modal loop runs.
    f.BeimZeigen = [&] {
        // Read inside the hook, since the modality is set back by the time ZeigeModal returns.
        modalGezeigt = w->isModal();
        // Queued, because a direct call would close the window while the show hook is still
        // running, before the loop could process it.
        QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    };
    f.BeimSchliessen = [&] { ++geschlossen; };
    f.ZeigeModal();
    EXPECT_TRUE(modalGezeigt);
    EXPECT_EQ(geschlossen, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->isModal());   // the window's own modality is back
}

TEST(FormRegister, SprachmethodenInDerVerlangtenReihenfolge)
{
    FormRegister r;
    std::vector<std::string> aufrufe;
    for (const char* n : {"A", "B", "C", "D"}) {
        Formular& f = r.Erzeuge(n);
        // C stays without a method to cover the empty case. n is captured by value, as the loop
        // variable changes with each pass.
        if (std::string(n) != "C") f.Sprache = [&aufrufe, n] { aufrufe.emplace_back(n); };
    }
    // C has no method and X no entry; both are passed over, which leaves D, A, B.
    r.WechsleSprache({"D", "C", "A", "X", "B"});
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"D", "A", "B"}));
}

} // namespace
