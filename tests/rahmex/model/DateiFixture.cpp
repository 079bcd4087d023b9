/*
 * Gives each test a world of its own. SetUp resets the globals, makes an empty temporary folder
 * the program and data directory, and swaps in scripted dialogs, the recording window and a reader
 * with two fixed materials. TearDown puts the former dialogs and window back and deletes the
 * folder. The free helpers move whole files as raw bytes, so tests can check line ends exactly.
 */
#include "DateiFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/StandardBaustoffe.h"

namespace rahmex::test {

namespace fs = std::filesystem;

bool AufzeichnendesFenster::Gerufen(const std::string& was) const
{
    return std::find(Aufrufe.begin(), Aufrufe.end(), was) != Aufrufe.end();
}

namespace {

std::unique_ptr<platform::Sammlung<sektra2::TMaterial>> ZweiBaustoffe(const std::string&)
{
    auto s = std::make_unique<platform::Sammlung<sektra2::TMaterial>>();
    sektra2::TMaterial& b = s->Add();
    b.Name = "C30/37";
    b.Typ = sektra2::Materialgesetz::ParabelRechteck;
    b.Beton = true;
    b.PRL[1] = -3.5;
    b.PRL[2] = -2.0;
    b.PRL[3] = -20000.0;
    sektra2::TMaterial& st = s->Add();
    st.Name = "B500";
    st.Typ = sektra2::Materialgesetz::Linear;
    st.EModul = 200000.0;
    return s;
}

} // namespace

void DateiTest::SetUp()
{
    SetzeGlobalsZurueck();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Names of parameterised tests contain slashes, which would split the folder name into
    // subfolders.
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps test programs that run at the same time out of each other's folders.
    const fs::path p = fs::temp_directory_path() / ("rahmex_c2_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    ordner_ = p.string() + "/";
    ProgrammVerzeichnis = ordner_;
    DatenVerzeichnis = ordner_;
    StandardEinstellungen();
    vorherDialoge_ = platform::SetzeDialoge(&dlg_);
    vorherFenster_ = SetzeFenster(&fenster_);
    SetzeBaustoffLeser(&ZweiBaustoffe);
}

void DateiTest::TearDown()
{
    SetzeBaustoffLeser({});
    SetzeFenster(vorherFenster_);
    platform::SetzeDialoge(vorherDialoge_);
    SetzeGlobalsZurueck();
    std::error_code f;
    // A folder without write permission could not be emptied; the error code overloads keep a
    // failed cleanup from throwing.
    fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add, f);
    fs::remove_all(ordner_, f);
}

std::string Inhalt(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void SchreibeInhalt(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f << inhalt;
}

} // namespace rahmex::test
