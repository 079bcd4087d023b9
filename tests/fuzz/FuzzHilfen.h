#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Dialoge.h"

// Shared pieces of the fuzz targets: message boxes answered with their default button, a
// scratch folder per process, and the check that writing what was read is stable.
namespace fuzz {

// Answers every message with its default button and forgets its text.
class StilleDialoge : public platform::DialogSink {
public:
    int MessageDlg(const std::string&, platform::MsgTyp, unsigned knoepfe) override;
    int MessageBox(const std::string&, const std::string&, unsigned flags) override;
    void ShowMessage(const std::string&) override {}
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
};

// Routes the message boxes of the whole process to StilleDialoge (call once at start-up).
void LeiteDialogeUm();

// A folder of this process for the files that file-based readers need, with a trailing '/';
// removed when the process ends. The folder FUZZ_ARBEITSORDNER names (fuzzlauf.sh: one of its
// run, named alike in every run), else one made on first use, whose name is the same in every
// run of the program while no other run of it holds the folder.
const std::string& Arbeitsordner();

std::span<const std::uint8_t> Bytes(const std::string& s);
std::span<const std::uint8_t> Bytes(const std::vector<std::uint8_t>& v);
std::string Text(const std::uint8_t* daten, std::size_t groesse);

void SchreibeDatei(const std::string& pfad, std::span<const std::uint8_t> daten);
// The bytes of a file; empty when it cannot be read.
std::string LiesDatei(const std::string& pfad);

// Ends the run as a finding (libFuzzer keeps the input) when `bedingung` is false.
void Erwarte(bool bedingung, const char* was);

} // namespace fuzz
