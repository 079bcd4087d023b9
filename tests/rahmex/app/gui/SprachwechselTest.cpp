// The language switch over every window of the register: the fixed texts of every built
// window change and come back, the windows without a language method keep German, and the
// undo and redo buttons show their plain hints until the next step.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <map>

#include "rahmex/app/gui/Fenstertabelle.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabeTexte.h"
#include "rahmex/shell/gui/TAnsicht.h"
#include "rahmex/shell/gui/TFrmSelect.h"
#include "rahmex/input/gui/TSystemInfo.h"

namespace rahmex::test {
namespace {

// The windows that have no language method.
const char* const ohneMethode[] = {"TInfoFrm", "TQuerkraftDatenFrm", "TFrmImport", "TFrmKopiereLast",
                                   "TErddruckAssistentFrm"};

// Every fixed text a window shows: its title, captions, hints, page names, group titles,
// list entries and column titles.
std::vector<std::string> Texte(const QWidget& w)
{
    std::vector<std::string> t;
    // Converts each text to UTF-8, so the lists compare directly with the literals in this source.
    auto neu = [&t](const QString& s) { t.push_back(s.toStdString()); };
    neu(w.windowTitle());
    // Searches all descendants, in an order that stays the same while the window's objects do; the
    // tests rely on this when they compare two lists entry by entry.
    for (const QObject* o : w.findChildren<QObject*>()) {
        // The checks are separate ifs, not a chain, because one object can match several: a button
        // gives its caption here and, being a widget, its hint at the end.
        if (const auto* l = qobject_cast<const QLabel*>(o)) neu(l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(o)) neu(b->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(o)) neu(g->title());
        if (const auto* m = qobject_cast<const QMenu*>(o)) neu(m->title());
        // Caption and hint form one entry, so a change in either makes the entry differ.
        if (const auto* a = qobject_cast<const QAction*>(o)) neu(a->text() + "|" + a->toolTip());
        if (const auto* tab = qobject_cast<const QTabWidget*>(o))
            for (int i = 0; i < tab->count(); ++i) neu(tab->tabText(i));
        if (const auto* c = qobject_cast<const QComboBox*>(o))
            for (int i = 0; i < c->count(); ++i) neu(c->itemText(i));
        // A view may have no model yet; it then has no column titles to read.
        if (const auto* v = qobject_cast<const QAbstractItemView*>(o); v && v->model())
            for (int i = 0; i < v->model()->columnCount(); ++i) neu(v->model()->headerData(i, Qt::Horizontal).toString());
        if (const auto* wi = qobject_cast<const QWidget*>(o)) neu(wi->toolTip());
    }
    return t;
}

// Snapshot by window name. A window not yet built has no entry, so callers must look a name up
// before relying on it.
std::map<std::string, std::vector<std::string>> AlleTexte()
{
    std::map<std::string, std::vector<std::string>> r;
    for (const auto& f : Formulare().Alle())
        if (f->Gebaut()) r[f->Name()] = Texte(*f->Fenster());
    return r;
}

// Starts the program with the example file and stored German settings, so that each test begins in
// German with the texts of the design.
class Sprachwechsel : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        // German stored: the windows keep their design texts at the start.
        const std::string beispiel = SchreibeBeispiel();
        // The folder is set before the settings are written, and German is chosen after the
        // defaults are loaded, so that the defaults cannot overwrite it. Then the state in memory
        // is reset and the program started.
        ProgrammVerzeichnis = Ordner();
        StandardEinstellungen();
        SpracheEnglisch = false;
        SchreibeEinstellungen();
        SetzeAllesZurueck();
        Starte({beispiel});
        // Confirms that the start came up in German; the tests count their switches from there.
        ASSERT_FALSE(SpracheEnglisch);
    }
};

TEST_F(Sprachwechsel, JedesGebauteFensterWechseltUndKommtZurueck)
{
    // Design texts; the main window is compared after its own method has run once. The tool
    // button is the switch.
    ASSERT_TRUE(Aktion("BtnSprache")->isEnabled());
    // Two switches lead to English and back to German. The main window now shows its method's
    // German wording, which differs from the design in places ("Speichern als BMP" becomes
    // "Grafikexport als BMP"). A snapshot taken earlier would not match the one after the return.
    Aktion("BtnSprache")->trigger();
    EXPECT_TRUE(SpracheEnglisch);
    Aktion("BtnSprache")->trigger();
    const auto deutsch = AlleTexte();
    fenster->BtnSpracheClick();
    ASSERT_TRUE(SpracheEnglisch);
    const auto englisch = AlleTexte();
    std::vector<std::string> unveraendert;
    for (const std::string& name : Sprachreihenfolge()) {
        const auto d = deutsch.find(name);
        // Windows of the language order that are not built have no snapshot and are passed over.
        if (d == deutsch.end()) continue;
        // A window is reported only if its whole list is the same in both languages; one changed
        // text is enough to pass.
        if (d->second == englisch.at(name)) unveraendert.push_back(name);
    }
    EXPECT_TRUE(unveraendert.empty()) << ::testing::PrintToString(unveraendert);
    // No German button caption is left in a window its language method has made English (a
    // window without one takes the language when it is shown).
    std::vector<std::string> deutscheKnoepfe;
    for (const auto& f : Formulare().Alle()) {
        if (!f->Gebaut() || !f->Sprache) continue;
        const std::string name = f->Name();
        // Captions must match exactly, with or without a leading "&"; a German word inside a
        // longer text is not reported here.
        for (const std::string& t : englisch.at(name))
            for (const char* d : {"Abbrechen", "Schließen", "Löschen", "Anwenden", "Übernehmen", "Drucken", "Speichern", "Hilfe"})
                if (t == d || t == std::string("&") + d) deutscheKnoepfe.push_back(name + ": " + t);
    }
    EXPECT_TRUE(deutscheKnoepfe.empty()) << ::testing::PrintToString(deutscheKnoepfe);
    fenster->BtnSpracheClick();
    const auto zurueck = AlleTexte();
    for (const auto& [name, texte] : deutsch) {
        const std::vector<std::string>& z = zurueck.at(name);
        // Equal length is required before comparing by index: with an entry more or less, the loop
        // could run past the end or compare texts of different objects.
        ASSERT_EQ(z.size(), texte.size()) << name;
        for (std::size_t i = 0; i < z.size(); ++i) EXPECT_EQ(z[i], texte[i]) << name << " #" << i;
    }

    // Samples of the dialogs of the main window, in English.
    fenster->BtnSpracheClick();
    EXPECT_EQ(Ansicht().windowTitle().toStdString(), "Preferences");
    EXPECT_EQ(Ansicht().PageControl1->tabText(0).toStdString(), "Displayed Items");
    EXPECT_EQ(Ansicht().BtnSandard->text().toStdString(), "Set back to standard");
    EXPECT_EQ(FrmSelect().PgC->tabText(3).toStdString(), "Load at beam");
    EXPECT_EQ(SystemInfo().BtnEsc->text().toStdString(), "Cancel");
    EXPECT_EQ(Text("mn_Systeminfo"), "System - Info");
    // The hint of the switch names the language it leads to, so it is German while the surface is
    // English.
    EXPECT_EQ(Hinweis("BtnSprache"), "Wechsel zur deutschen Oberfläche");
    EXPECT_EQ(fenster->SaveDlgQSK->Filter, "Sektra2-files (*.qsk)|*.qsk|all files (*.*)|*.*");
    EXPECT_EQ(Hinweis("BtnScreenshot"), "Screenshot (Strg + F)");
}

TEST_F(Sprachwechsel, ZweiKlicksGebenDieTexteDerMethode)
{
    // Still the design text, as no switch has happened yet; after two clicks the same item reads
    // "Grafikexport als BMP".
    EXPECT_EQ(Text("mn_BildexportalsBMP1"), "Speichern als BMP");
    fenster->BtnSpracheClick();
    fenster->BtnSpracheClick();
    EXPECT_EQ(Text("mn_BildMetafile"), "Grafikexport als Metafile");
    EXPECT_EQ(Text("mn_BildexportalsBMP1"), "Grafikexport als BMP");
    EXPECT_EQ(Text("mn_AssistentErddruck"), "Assistent: Erddruck");
    EXPECT_EQ(fenster->SaveDialogBMP->Titel, "Grafik als Bitmap speichern");
    EXPECT_EQ(fenster->SaveDialogBMP->Filter, "BMP-Grafik-Dateien (*.bmp)|*.bmp|alle Dateien (*.*)|*.*");
    // Every text of the method's lists: its German wording after two clicks, English after one;
    // only the three menu items above are worded differently from the design.
    int anders = 0;
    // A name in the lists stands for an action or a menu. The action is tried first, where the
    // entry's flag picks hint or caption; if there is none, the menu's title is taken.
    auto text = [this](const THauptfensterText& t) {
        if (QAction* a = Aktion(t.name)) return (t.hinweis ? a->toolTip() : a->text()).toStdString();
        return fenster->Menue(t.name)->title().toStdString();
    };
    for (const THauptfensterText& t : HauptfensterTexte()) {
        // An entry without an English text is not changed by the switch and is skipped.
        if (!t.englisch) continue;
        if (t.deutsch) ++anders;
        // A German text in the entry is set only where the method words it differently from the
        // design; otherwise the design text must be back after two clicks.
        EXPECT_EQ(text(t), t.deutsch ? t.deutsch : t.entwurf) << t.name;
    }
    // Pins the number of such entries, so a further wording that departs from the design fails
    // here until it is checked.
    EXPECT_EQ(anders, 3);
    fenster->BtnSpracheClick();
    for (const THauptfensterText& t : HauptfensterTexte()) {
        if (!t.englisch) continue;
        EXPECT_EQ(text(t), t.englisch) << t.name;
    }
    fenster->BtnSpracheClick();
    // Not changed by the switch: the caption, the status bar and the Save item, whose caption
    // the File menu sets each time it opens.
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Rahmex - Stahlrahmen.rxm");
    const std::string status = fenster->StatusPanel(0)->text().toStdString();
    // Opening the File menu sets the Save caption in the current language. The switch that follows
    // leaves it at "&Speichern", and only the next opening turns it into "&Save".
    fenster->Datei1Click();
    EXPECT_EQ(Text("Speichern"), "&Speichern");
    fenster->BtnSpracheClick();
    EXPECT_EQ(Text("Speichern"), "&Speichern");
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Rahmex - Stahlrahmen.rxm");
    EXPECT_EQ(fenster->StatusPanel(0)->text().toStdString(), status);
    fenster->Datei1Click();
    EXPECT_EQ(Text("Speichern"), "&Save");
}

TEST_F(Sprachwechsel, FensterOhneMethodeBleibenDeutsch)
{
    std::map<std::string, std::vector<std::string>> vorher;
    for (const char* name : ohneMethode) {
        const platform::Formular* f = Formulare().Suche(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_FALSE(f->Sprache) << name;
        // Windows not built yet have no texts to compare; for them the missing language method is
        // the whole check.
        if (f->Gebaut()) vorher[name] = Texte(*f->Fenster());
    }
    // Guards against an empty comparison: with nothing built, the loop below would pass without
    // looking at any window.
    EXPECT_GE(vorher.size(), 2u);   // about box and import
    fenster->BtnSpracheClick();
    for (const auto& [name, texte] : vorher) EXPECT_EQ(Texte(*Formulare().Suche(name)->Fenster()), texte) << name;
}

TEST_F(Sprachwechsel, KeineLeereSprachmethode)
{
    // Every window of the language order is built and has its own method.
    std::vector<std::string> leer;
    for (const std::string& name : Sprachreihenfolge()) {
        const platform::Formular* f = Formulare().Suche(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_TRUE(f->Sprache) << name;
        // Unbuilt windows are collected first, so a failure names them together instead of
        // stopping at the first.
        if (!f->Gebaut()) leer.push_back(name);
    }
    EXPECT_TRUE(leer.empty()) << ::testing::PrintToString(leer);
    const auto tabelle = Fenstertabelle();
    // The reverse direction: each table row with a place in the language switch must also appear
    // in the order, so the two counts have to agree.
    EXPECT_EQ(Sprachreihenfolge().size(),
              static_cast<std::size_t>(std::count_if(tabelle.begin(), tabelle.end(),
                                                     [](const Fenstereintrag& e) { return e.sprachstelle > 0; })));
}

TEST_F(Sprachwechsel, RueckgaengigZeigtNachDemWechselDenSchlichtenHinweis)
{
    // The selection is set directly in the list, so the menus that depend on it are refreshed by
    // hand before the action is triggered.
    StabListe[0].Selected = true;
    fenster->AktualisiereAuswahlMenues();
    Aktion("PM_FlipStab")->trigger();
    // The hint reads number, verb and name of the next step: one flip made, so "1 x" and its
    // description.
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "1 x Rückgängig: Stabrichtung umdrehen");
    fenster->BtnSpracheClick();
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "Undo");
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "Redo");
    // The next step brings the counts back.
    Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "0 x Undo");
    // The step keeps the description it got when it was made, in German, while the words around it
    // follow the current language.
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "1 x Redo: Stabrichtung umdrehen");
    fenster->BtnSpracheClick();
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "Rückgängig");
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "Wiederherstellen");
    // Redoing brings the flip back, so the counts change places: one step to undo, none to redo.
    Aktion("BtnWiederherstellen")->trigger();
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "1 x Rückgängig: Stabrichtung umdrehen");
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "0 x Wiederherstellen");
    // A change after the switch brings the counts back as well.
    fenster->BtnSpracheClick();
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "Undo");
    Aktion("PM_FlipStab")->trigger();
    // The redone flip and the new one make two steps. The new one was made in English, so its
    // description is English.
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "2 x Undo: Flip beam alignment");
    EXPECT_EQ(Hinweis("BtnWiederherstellen"), "0 x Redo");
}

// Words the windows once showed misspelt: no window shows the wrong form in its language, and
// one shows the corrected text.
struct Schreibweise {
    // The wrong form is a fragment searched with case respected: "arabula" leaves out the first
    // letter and so finds "Parabula" and "parabula" alike. The right form must not contain the
    // wrong one, or the case could never pass.
    const char* name;
    bool englisch;
    const char* falsch;
    const char* richtig;
};

// Sprachwechsel is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Schreibweisen : public Sprachwechsel, public ::testing::WithParamInterface<Schreibweise> {};

TEST_P(Schreibweisen, RichtigInJedemFenster)
{
    const Schreibweise& w = GetParam();
    // The fixture starts in German, so a single click gives the English cases their language.
    if (w.englisch) fenster->BtnSpracheClick();
    ASSERT_EQ(SpracheEnglisch, w.englisch);
    std::vector<std::string> falsch;
    bool gefunden = false;
    // Looks at built windows only. If the window with the right text is not built after the start,
    // the case fails with "not found" instead of passing unnoticed.
    for (const auto& [name, texte] : AlleTexte())
        for (const std::string& t : texte) {
            // Each window with the wrong form is listed, whereas the right form needs to turn up
            // just once, in any window.
            if (t.find(w.falsch) != std::string::npos) falsch.push_back(name + ": " + t);
            gefunden = gefunden || t.find(w.richtig) != std::string::npos;
        }
    EXPECT_TRUE(falsch.empty()) << ::testing::PrintToString(falsch);
    EXPECT_TRUE(gefunden) << w.richtig;
}

// In some English cases the wrong form is a German text that must not remain after the switch,
// such as "Knoten fangen" where "Snap to nodes" is expected. The German cases run without a click,
// on the texts of the start.
INSTANTIATE_TEST_SUITE_P(
    Texte, Schreibweisen,
    ::testing::Values(Schreibweise{"ParabelMenue", true, "arabula", "Assistent: Create parabola"},
                      Schreibweise{"ParabelFenster", true, "arabula", "Create Parabola-Shaped Structure"},
                      Schreibweise{"Laststeigerung", true, "arabula", "Parabola 2nd order"},
                      Schreibweise{"Extrapolation", true, "arabula", "Quadratic Parabola"},
                      Schreibweise{"WahreLaenge", true, "lenght", "Global, true length"},
                      Schreibweise{"Erddruck", true, "Presssure", "Assistent: Earth Pressure"},
                      Schreibweise{"ErgebnisseEinzeln", true, "Grafic", "Graphic results (single beam)"},
                      Schreibweise{"ErgebnisseGesamt", true, "Grafic", "Graphic results (complete system)"},
                      Schreibweise{"Berechnung", true, "displayed results", "Calculation with displayed loads"},
                      Schreibweise{"Lagerungstyp", false, "Benutzerdefniert", "Benutzerdefiniert"},
                      Schreibweise{"Bildausschnitt", false, "Bildauschnitt", "Bildausschnitt schieben"},
                      Schreibweise{"Polygone", false, "Pylogone", "Vermaßung, Polygone etc."},
                      Schreibweise{"SystemBeschreibung", false, "Berschreibung", "System-Beschreibung (max 100 Zeichen"},
                      Schreibweise{"Spiegeln", true, "Mirrow", "Mirror at point (x / y)"},
                      Schreibweise{"Versatz", false, "Offsett", "Offset dx / dy ="},
                      Schreibweise{"Sicherheitsfaktor", false, "Sicherheitsfakor", "Sicherheitsfaktor =   [ - ]"},
                      Schreibweise{"Hoehe", true, "Heigth", "Height h ="},
                      Schreibweise{"Bewehrungsverhaeltnis", true, "Ration of", "Ratio of Reinforcement for Design"},
                      Schreibweise{"MiniCAD", true, "Knoten fangen", "Snap to nodes"},
                      Schreibweise{"MiniCADHinweis", true, "Maßlinie ausgerichtet", "Dimension line, aligned"},
                      Schreibweise{"MiniCADEigenschaften", true, "Farbe Füllung", "Fill colour"},
                      Schreibweise{"Streckenlast", true, "automaticly", "Load is not applied automatically!"}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
