/*
 * Declares the test doubles and the fixture for tests that touch files, menus and message boxes.
 * The window double stores the last state it was given, such as title, buttons and menu, and
 * appends parameterless notifications to a call list. The fixture owns the window and the dialogs,
 * installs them in SetUp and takes them out in TearDown, so the model code reaches them through
 * global pointers only while the test object lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellFenster.h"

namespace rahmex::test {

// Main window double: records what the model operations show, scripted file dialogs.
class AufzeichnendesFenster : public ModellFenster {
public:
    // Names of the calls in the order they came; repeated calls are kept, so a test can check
    // order and number as well as presence.
    std::vector<std::string> Aufrufe;
    std::string Titel;
    bool Speichern = false;
    bool RueckAktiv = false, WiederAktiv = false;
    std::string RueckHinweis, WiederHinweis;
    std::array<DateiMenueEintrag, 6> Menue{};
    bool Trennlinie = false;
    // A negative start value tells a test that SetzeLastMaxima has not been called, since it
    // differs from a maximum of 0.
    double MaxEinzellast = -1.0, MaxLinienlast = -1.0;
    platform::ScriptedDateiDialog Oeffnen{platform::DateiDialogArt::Oeffnen};
    // The underscore keeps it apart from the flag Speichern above.
    platform::ScriptedDateiDialog Speichern_{platform::DateiDialogArt::Speichern};
    platform::ScriptedDateiDialog Bild{platform::DateiDialogArt::Speichern};

    void SetzeTitel(const std::string& t) override { Titel = t; }
    void SpeichernAktiv(bool a) override { Speichern = a; }
    void RueckgaengigKnopf(bool a, const std::string& h) override { RueckAktiv = a; RueckHinweis = h; }
    void WiederherstellenKnopf(bool a, const std::string& h) override { WiederAktiv = a; WiederHinweis = h; }
    void ErgebnisMenuesAus() override { Aufrufe.push_back("ErgebnisMenuesAus"); }
    void AktualisiereAuswahlMenues() override { Aufrufe.push_back("AktualisiereAuswahlMenues"); }
    void SchliesseModellFenster() override { Aufrufe.push_back("SchliesseModellFenster"); }
    void SetzeErgebnisseZurueck() override { Aufrufe.push_back("SetzeErgebnisseZurueck"); }
    void AktualisiereLastfallFenster() override { Aufrufe.push_back("AktualisiereLastfallFenster"); }
    void SetzeLastMaxima(double e, double l) override { MaxEinzellast = e; MaxLinienlast = l; }
    void ZoomeGesamtsystem() override { Aufrufe.push_back("ZoomeGesamtsystem"); }
    void BerechneBildschirmKoordinaten() override { Aufrufe.push_back("BerechneBildschirmKoordinaten"); }
    void NeuZeichnen() override { Aufrufe.push_back("NeuZeichnen"); }
    void ZeigeLetzteDateien(const std::array<DateiMenueEintrag, 6>& e, bool t) override { Menue = e; Trennlinie = t; }
    platform::DateiDialog& OeffnenDialog() override { return Oeffnen; }
    platform::DateiDialog& SpeichernDialog() override { return Speichern_; }
    platform::DateiDialog& BildDialog() override { return Bild; }

    // Needs the exact method name as pushed above; state setters such as SetzeTitel leave no
    // entry.
    bool Gerufen(const std::string& was) const;
};

// Fresh globals with the default settings, a temporary program folder, scripted dialogs and
// a recording main window for each test; a fake material library of two materials.
class DateiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plain concatenation: ordner_ ends with a slash, so names are given without a leading one.
    std::string Pfad(const std::string& name) const { return ordner_ + name; }
    const std::string& Ordner() const { return ordner_; }
    // Texts of all message boxes so far.
    std::vector<std::string> Meldungen() const { return dlg_.Texte(); }

    platform::ScriptedDialogs dlg_;
    AufzeichnendesFenster fenster_;

private:
    std::string ordner_;
    // What was installed before SetUp, handed back in TearDown.
    platform::DialogSink* vorherDialoge_ = nullptr;
    ModellFenster* vorherFenster_ = nullptr;
};

// Bytes of a file ("" when it cannot be read).
std::string Inhalt(const std::string& pfad);
void SchreibeInhalt(const std::string& pfad, const std::string& inhalt);

} // namespace rahmex::test
