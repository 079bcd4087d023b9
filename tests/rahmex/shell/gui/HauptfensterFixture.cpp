/*
 * Prepares and dismantles the environment the window tests run in: reset program globals, a
 * temporary program folder and dialogs answered by a script. A test first gets this from SetUp,
 * then calls Starte to build and show the main window, whose file dialogs are swapped for scripted
 * ones. SchreibeBeispiel ends by resetting the globals, so it has to run before the window exists,
 * as it does when its result is the argument of Starte.
 */
#include "HauptfensterFixture.h"

#include "Stahlrahmen.h"
#include "platform/core/Programmordner.h"
#include "rahmex/input/Knotendialog.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Stabdialog.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/model/StandardBaustoffe.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/app/gui/Programm.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex::test {

namespace {

// A scripted dialog that starts with the properties of the one it replaces.
std::unique_ptr<platform::ScriptedDateiDialog> Ersatz(const platform::DateiDialog& d)
{
    auto s = std::make_unique<platform::ScriptedDateiDialog>(d.Art);
    s->Titel = d.Titel;
    s->Filter = d.Filter;
    s->DefaultExt = d.DefaultExt;
    s->InitialDir = d.InitialDir;
    s->FileName = d.FileName;
    return s;
}

} // namespace

void HauptfensterTest::SetzeAllesZurueck()
{
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
    Zeichenparameter = {};
    Ausschnitt = {};
    SetzeBaustoffLeser({});
    SetzeLastdialogeZurueck();
    KnotenMausFelder = {};
    StabketteFelder = {};
}

void HauptfensterTest::SetUp()
{
    ASSERT_TRUE(ordner_.isValid());
    SetzeAllesZurueck();
    platform::SetzeProgrammOrdner(Ordner());
    umleitung_ = std::make_unique<platform::DialogeUmleitung>(dialoge);
}

void HauptfensterTest::TearDown()
{
    // The window goes first, while the dialog redirection and the temporary folder are still in
    // force; the globals are reset only once it is gone.
    if (fenster) GibProgrammfensterFrei(std::move(fenster));
    umleitung_.reset();
    platform::SetzeProgrammOrdner("");
    SetzeAllesZurueck();
}

void HauptfensterTest::Starte(const std::vector<std::string>& argumente)
{
    fenster = ErzeugeProgrammfenster(argumente);
    auto o = Ersatz(*fenster->OpenDlg);
    auto s = Ersatz(*fenster->SaveDlg);
    // Moving the owners into the window leaves the objects where they are, so these raw pointers
    // stay usable as long as the window keeps the dialogs.
    oeffnen = o.get();
    speichern = s.get();
    fenster->OpenDlg = std::move(o);
    fenster->SaveDlg = std::move(s);
    fenster->show();
    QApplication::processEvents();
}

void HauptfensterTest::StarteBeispielDeutsch()
{
    Starte({SchreibeBeispiel()});
    // The click toggles the language, so an unconditional call would turn a German start into
    // English.
    if (SpracheEnglisch) fenster->BtnSpracheClick();
    dialoge.Leeren();
}

void HauptfensterTest::BetonBaustoff()
{
    auto& b = BaustoffListe.Add();
    b.Name = "C30";
    b.Beton = true;
    b.Typ = sektra2::Materialgesetz::ParabelRechteck;
    b.PRL[1] = -20000; b.PRL[2] = -2; b.PRL[3] = 2; b.PRL[4] = -20000; b.PRL[5] = -3.5;
    b.PRL[11] = 2000; b.PRL[12] = 0.1; b.PRL[13] = 1; b.PRL[14] = 0; b.PRL[15] = 1;
    b.EModul = 20000;
}

std::string HauptfensterTest::SchreibeBeispiel(const std::string& name)
{
    // The model as the example generator writes it, with the settings of a fresh program.
    ProgrammVerzeichnis = Ordner();
    ErzeugeModellListen();
    StandardEinstellungen();
    NeuesModell();
    beispiele::BaueStahlrahmen();
    const std::string datei = Ordner() + name;
    // An ASSERT cannot be used here, since it returns without a value; after a failure the name is
    // still returned.
    EXPECT_TRUE(SchreibeSystemDatei(datei));
    SetzeAllesZurueck();
    return datei;
}

} // namespace rahmex::test
