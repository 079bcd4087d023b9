// Every input dialog refuses a number field that holds no number as the node dialog does: one
// message that names each bad field, the dialog stays open and the model is unchanged.
#include "rahmex/shell/gui/HauptfensterFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SchreiberLE.h"
#include "platform/qt/FormRegister.h"
#include "rahmex/input/Federliste.h"
#include "rahmex/input/gui/TEigengewichtFrm.h"
#include "rahmex/input/gui/TElastBettung.h"
#include "rahmex/input/gui/TErddruckFrm.h"
#include "rahmex/input/gui/TFrmImport.h"
#include "rahmex/input/gui/TImportDXF.h"
#include "rahmex/input/gui/TKurvenscharFrm.h"
#include "rahmex/input/gui/TLFKombiFrm.h"
#include "rahmex/input/gui/TNeuKnoten.h"
#include "rahmex/input/gui/TParabel.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellSchreiber.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/TBeschriftungEGFrm.h"
#include "rahmex/shell/gui/TBeschriftungFrm.h"

namespace rahmex::test {
namespace {

// Runs one test over a table of dialogs. Each table row knows how to open its dialog, what to
// type, which button to press and which fault lines to expect. The test hands its own steps to the
// row's opener, which shows the dialog and calls them while it is up; they compare the message
// count, the model bytes and the undo count with values taken just before typing. The fixture is
// declared ahead because the row type mentions it in a function pointer, while the fixture in turn
// takes the row type as its parameter.
class ZahlfelderDialoge;
using Schritte = std::function<void(QWidget&)>;

// One dialog: how a user opens it (running the steps while it is shown), what they type into it
// and which button they press, and the fault lines the message must hold.
struct ZahlfeldFall {
    // Also becomes the name of the test case, so it must be unique and hold just letters, digits
    // or underscores.
    const char* name;
    // A plain function pointer: the lambdas in the table cannot capture anything and get all they
    // need through the arguments.
    void (*oeffne)(ZahlfelderDialoge&, const Schritte&);
    void (*tippe)(QWidget&);
    const char* knopf;
    // Each entry must occur somewhere in the message; their order and any further text are not
    // checked.
    std::vector<std::string> zeilen;
};

void SetzeFeld(QWidget& d, const char* name, const QString& text)
{
    QLineEdit* e = Kind<QLineEdit>(d, name);
    e->setText(text);
    // setText() does not emit textEdited, which Qt keeps for typing by the user, so handlers of
    // that signal are reached by hand.
    emit e->textEdited(text);
}

class ZahlfelderDialoge : public HauptfensterTest, public ::testing::WithParamInterface<ZahlfeldFall> {
public:
    // The dialog shown modally by the command (none: by itself); closed after the steps.
    void Modal(QWidget& d, const char* aktion, const Schritte& schritte)
    {
        bool gelaufen = false;
        // Fires once the modal loop below is running. Capturing by reference works because that
        // call blocks until the dialog is closed.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            schritte(d);
            gelaufen = true;
            // A dialog that refused its input is still open, and the blocking call returns only
            // when it closes.
            if (d.isVisible()) d.close();
        });
        // With no command the dialog runs its own loop; such a row must pass a QDialog, since the
        // cast does not check it.
        if (aktion) Aktion(aktion)->trigger();
        else static_cast<QDialog&>(d).exec();
        EXPECT_TRUE(gelaufen);
    }
    // This and the next method are public because the lambdas of the table are not members of the
    // fixture.
    QAction* Befehl(const char* name) const { return Aktion(name); }
    void AuswahlGeaendert() { fenster->AktualisiereAuswahlMenues(); }

protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        StarteBeispielDeutsch();
    }
};

// Comparing the written bytes catches a change in anything the writer stores, without naming
// single fields.
std::vector<std::uint8_t> Modellbytes()
{
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), SystemBezeichnung);
    return w.Daten();
}

// A new spring law being edited.
TElastBettung& NeuesFedergesetz()
{
    NeueFeder();
    // The new law is the last in the list: with three laws the index is 2. This runs before the
    // test takes its snapshot, so the added law does not count as a change.
    AktFeder = FederListe.Count() - 1;
    return ElastBettung();
}

const ZahlfeldFall Faelle[] = {
    {"Parabel", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(Parabel(), "ParabelErzeugen", s); },
     [](QWidget& d) {
         // Ends in the letter O, not a zero. Together with the word and the empty field this gives
         // three faults that one message must hold.
         SetzeFeld(d, "EditL", "2O");
         SetzeFeld(d, "EditStich", "abc");
         SetzeFeld(d, "EditY0", "");
     },
     "BtnOK",
     {"Spannweite: \"2O\" ist keine Zahl", "Parabelstich: \"abc\" ist keine Zahl", "x.0 / y.0: \"\" ist keine Zahl"}},
    {"Eigengewicht", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(EigengewichtFrm(), "mn_AssistentEigengewicht", s); },
     [](QWidget& d) { SetzeFeld(d, "EditY", "1,0,0"); }, "BtnOK",
     {"Faktor für y-Richtung: \"1,0,0\" ist keine Zahl"}},
    {"Linienlasten", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(ErddruckFrm(), "mn_AssistentLinienlasten", s); },
     [](QWidget& d) { Kind<QPlainTextEdit>(d, "MemoOrdinaten")->setPlainText("0 10\n2 2O\n\n4"); }, "BtnOK",
     {"Zeile 2: \"2 2O\" sind nicht 2 Zahlen", "Zeile 4: \"4\" sind nicht 2 Zahlen"}},
    {"Knotentabelle", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(NeuKnoten(), "BtnPunkt", s); },
     [](QWidget& d) {
         Kind<QTabWidget>(d, "PageControl1")->setCurrentIndex(1);
         // The first line gives two numbers despite its labels and is not among the expected
         // faults; the second is, with its letters in place of zeros.
         Kind<QPlainTextEdit>(d, "MemoKnoten")->setPlainText("x=1 y=2\n4oo 5");
     },
     "BtnOK2", {"Zeile 2: \"4oo 5\" sind nicht 2 Zahlen"}},
    {"Lastfallkombination", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(LFKombiFrm(), "mn_LFKombi", s); },
     [](QWidget& d) { SetzeFeld(d, "EditLFK", "1,3x5*LF1"); }, "BtnOK",
     {"Die Eingabe der Lastfallkombination ist fehlerhaft !"}},
    {"Importversatz", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(FrmImport(), "ImportiereDatensatz1", s); },
     [](QWidget& d) { SetzeFeld(d, "EditDX", "2 m"); }, "BtnOK", {"Offset dx / dy: \"2 m\" ist keine Zahl"}},
    {"DXFImport", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(ImportDXF(), "ImportDXF1", s); },
     [](QWidget& d) { SetzeFeld(d, "EditScale", "1:100"); }, "BtnOK", {"Skalierung: \"1:100\" ist keine Zahl"}},
    {"FedergesetzLinear", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(NeuesFedergesetz(), nullptr, s); },
     [](QWidget& d) {
         // The four rows for the spring law turn to pages 0 to 3 in order, each with fields of its
         // own.
         Kind<QTabWidget>(d, "PageTyp")->setCurrentIndex(0);
         SetzeFeld(d, "EditD", "5OOO");
     },
     "BtnOK", {"Feder bei Druck: \"5OOO\" ist keine Zahl"}},
    {"FedergesetzTabelle", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(NeuesFedergesetz(), nullptr, s); },
     [](QWidget& d) {
         Kind<QTabWidget>(d, "PageTyp")->setCurrentIndex(1);
         auto* g = Kind<QTableWidget>(d, "GridFeder");
         // Row 1 gets a valid pair, so the fault sits in row 2 and the message must count it as
         // "Weg 2". The table takes ownership of the items.
         g->setItem(1, 1, new QTableWidgetItem("0"));
         g->setItem(1, 2, new QTableWidgetItem("0"));
         // The last character is a small letter L, not a one.
         g->setItem(2, 1, new QTableWidgetItem("0,0l"));
         g->setItem(2, 2, new QTableWidgetItem("25"));
     },
     "BtnOK", {"Weg 2: \"0,0l\" ist keine Zahl"}},
    {"FedergesetzParabel", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(NeuesFedergesetz(), nullptr, s); },
     [](QWidget& d) {
         Kind<QTabWidget>(d, "PageTyp")->setCurrentIndex(2);
         SetzeFeld(d, "EditF", "1OO");
         SetzeFeld(d, "EditW", "0,01");
     },
     "BtnErzeugen", {"\"1OO\" ist keine Zahl"}},
    {"FedergesetzPY", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(NeuesFedergesetz(), nullptr, s); },
     [](QWidget& d) {
         Kind<QTabWidget>(d, "PageTyp")->setCurrentIndex(3);
         // A valid number with a decimal comma, so that z is the one fault expected.
         SetzeFeld(d, "EditDurchmesser", "1,5");
         SetzeFeld(d, "EditTiefeZ", "2 m");
     },
     "BtnPY", {"z: \"2 m\" ist keine Zahl"}},
    {"Kurvenschar", [](ZahlfelderDialoge& t, const Schritte& s) { t.Modal(KurvenscharFrm(), nullptr, s); },
     [](QWidget& d) {
         Kind<QTabWidget>(d, "PageControl1")->setCurrentIndex(0);
         SetzeFeld(d, "EditAnzPY", "vier");
     },
     "BtnOK", {"Anzahl Federn: \"vier\" ist keine Zahl"}},
    {"MiniCADEigenschaften",
     [](ZahlfelderDialoge& t, const Schritte& s) {
         // Puts a selected line with two points into the model as the object to edit, then brings
         // the menus in line with the selection before the command is triggered.
         TBeschriftung& b = BeschriftungsListe.Add();
         b.Typ = BeschriftungsArt::Linie;
         b.AnzPunkte = 2;
         b.Selected = true;
         t.AuswahlGeaendert();
         t.Modal(BeschriftungEGFrm(), "mn_Eigen", s);
     },
     [](QWidget& d) {
         SetzeFeld(d, "EditX1", "abc");
         SetzeFeld(d, "EditY2", "1..5");
     },
     "BtnOK", {"x 1: \"abc\" ist keine Zahl", "y 2: \"1..5\" ist keine Zahl"}},
    {"MiniCADZeilen",
     [](ZahlfelderDialoge& t, const Schritte& s) {
         // This window does not go through Modal: the command opens it, the form register finds it
         // by its class name, and the steps are called directly.
         t.Befehl("BtnBeschriftung")->trigger();
         auto* f = dynamic_cast<TBeschriftungFrm*>(Formulare().Suche("TBeschriftungFrm")->Fenster());
         ASSERT_NE(f, nullptr);
         f->Werkzeugknopf(Modus::Rechteck)->click();
         s(*f);
         f->close();
     },
     [](QWidget& d) {
         SetzeFeld(d, "EditX1", "1");
         // A small letter L between three valid coordinates.
         SetzeFeld(d, "EditY1", "l");
         SetzeFeld(d, "EditX2", "3");
         SetzeFeld(d, "EditY2", "2");
     },
     "BtnOK", {"y 1: \"l\" ist keine Zahl"}},
};

TEST_P(ZahlfelderDialoge, FalscheZahlWirdGenanntUndNichtsGeaendert)
{
    const ZahlfeldFall& f = GetParam();
    bool gelaufen = false;
    f.oeffne(*this, [&](QWidget& d) {
        // Taken after the opener has done its work, so that objects it added are already included.
        const std::vector<std::uint8_t> vorher = Modellbytes();
        const int undo = UndoAnzahl;
        // Counting from here shows that all bad fields share one message: three separate boxes for
        // the parabola would give 3 more instead of 1.
        const std::size_t meldungen = dialoge.Texte().size();
        f.tippe(d);
        Kind<QPushButton>(d, f.knopf)->click();
        EXPECT_TRUE(d.isVisible());
        // Stops here on a mismatch, as back() needs at least one text; the flag below then stays
        // false as well.
        ASSERT_EQ(dialoge.Texte().size(), meldungen + 1);
        const std::string text = dialoge.Texte().back();
        for (const std::string& z : f.zeilen) EXPECT_NE(text.find(z), std::string::npos) << text;
        EXPECT_EQ(Modellbytes(), vorher);
        EXPECT_EQ(UndoAnzahl, undo);
        gelaufen = true;
    });
    // Fails the case if the dialog never opened or the steps broke off early.
    EXPECT_TRUE(gelaufen);
}

INSTANTIATE_TEST_SUITE_P(Dialoge, ZahlfelderDialoge, ::testing::ValuesIn(Faelle),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
