// The zip for DOS users, unpacked as a user would: its files (8.3 names,
// DOS text, the LSM description), then its programs and examples run from
// it in DOSBox.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dosbox_run.h"

namespace fs = std::filesystem;

namespace {

// The zip's files by name, unpacked once into a folder of the test's own.
const std::map<std::string, std::string>& zip_files() {
    static std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> unpacked;
        fs::path dir = fs::temp_directory_path() / ("dist_dos_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::string command = "cd '" + dir.string() + "' && '" CMAKE_COMMAND "' -E tar xf '" DOS_ZIP "'";
        if (std::system(command.c_str()) == 0) {
            for (const auto& entry : fs::directory_iterator(dir)) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                unpacked[entry.path().filename().string()] = text.str();
            }
        }
        fs::remove_all(dir);
        return unpacked;
    }();
    return files;
}

bool is_8_3(const std::string& name) {
    std::size_t dot = name.find('.');
    std::string base = name.substr(0, dot);
    std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3 || ext.find('.') != std::string::npos)
        return false;
    for (char c : base + ext)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

bool is_text(const std::string& name) {
    std::string ext = name.substr(name.find('.') + 1);
    return ext == "TXT" || ext == "LSM" || ext == "BAT" || ext == "MNU";
}

TEST(DosDist, HoldsTheProgramsDocumentationAndExamplesUnder83Names) {
    const auto& files = zip_files();
    for (const char* name : {"KORVEN.EXE", "ZT.EXE", "README.TXT", "KORVEN.TXT", "ZT.TXT",
                             "LICENSE.TXT", "KORVEN.LSM", "MAIN.MNU", "TOOLS.MNU", "LETTERS.MNU",
                             "STARTUP.MNU", "MAIN.BAT", "ASK.BAT"})
        EXPECT_EQ(files.count(name), 1u) << name << " is missing";
    for (const auto& [name, contents] : files) {
        EXPECT_TRUE(is_8_3(name)) << name;
        if (!is_text(name)) continue;
        // DOS text: every line ends in CR LF, and only ASCII.
        for (std::size_t i = 0; i < contents.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(contents[i]);
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && contents[i - 1] == '\r') << name << ": a bare line feed";
            }
            ASSERT_TRUE(c < 0x80) << name << ": a byte outside ASCII";
        }
        EXPECT_EQ(contents.substr(contents.size() - 2), "\r\n") << name << ": no CR LF at the end";
    }
}

TEST(DosDist, DescribesItselfInAnLsmFile) {
    std::string lsm = zip_files().at("KORVEN.LSM");
    EXPECT_EQ(lsm.rfind("Begin3\r\n", 0), 0u);
    EXPECT_EQ(lsm.substr(lsm.size() - 5), "End\r\n");
    for (const char* field : {"Title:", "Version:", "Entered-date:", "Description:", "Keywords:",
                              "Author:", "Maintained-by:", "Primary-site:", "Platforms:",
                              "Copying-policy:"})
        EXPECT_NE(lsm.find(std::string("\r\n") + field), std::string::npos) << field;
}

// A run whose C: holds everything the zip holds; its KORVEN.EXE and
// ZT.EXE take the place of the build's.
DosRun from_zip(const std::vector<std::string>& keys, const std::vector<std::string>& lines) {
    DosRun run;
    run.files = zip_files();
    run.batch = {keys_line(keys)};
    run.batch.insert(run.batch.end(), lines.begin(), lines.end());
    return run;
}

TEST(DosDist, ItsProgramsRunItsExamples) {
    DosResult menu = run_in_dosbox(from_zip({"d"}, {"KORVEN MAIN", "ERRLVL > RC.TXT"}));
    ASSERT_TRUE(menu.finished);
    EXPECT_EQ(menu.exit_code("RC.TXT"), 3);

    DosResult ask = run_in_dosbox(from_zip({"y"}, {"CALL ASK", "VDUMP > AFTER.BIN"}));
    ASSERT_TRUE(ask.finished);
    DosScreen after = ask.screen("AFTER.BIN");
    ASSERT_TRUE(after.valid());
    bool answered = false;
    for (int row = 1; row <= 25; ++row) answered |= after.text(row).find("Answer: yes") != std::string::npos;
    EXPECT_TRUE(answered) << "ASK.BAT did not show the answer";
}

// The fenced block after the README's "snippet: NAME" mark, as DOS text.
std::string readme_snippet(const std::string& name) {
    std::ifstream in(README_FILE);
    std::string line, text;
    bool found = false, inside = false;
    while (std::getline(in, line)) {
        if (line == "<!-- snippet: " + name + " -->") found = true;
        else if (found && line.rfind("```", 0) == 0) {
            if (inside) break;
            inside = true;
        } else if (inside) text += line + "\r\n";
    }
    return text;
}

TEST(DosDist, TheReadmesBatchFileRunsAsPasted) {
    for (const auto& [key, words] : std::map<std::string, std::string>{
             {"s", "spreadsheet"}, {"w", "word processor"}, {"Esc", "quit or Esc"}}) {
        DosRun run = from_zip({key}, {"CALL OFFICE", "VDUMP > AFTER.BIN"});
        run.files["OFFICE.MNU"] = readme_snippet("office.mnu");
        run.files["OFFICE.BAT"] = readme_snippet("OFFICE.BAT");
        ASSERT_FALSE(run.files["OFFICE.BAT"].empty()) << "README.md lost the batch file";
        DosResult r = run_in_dosbox(run);
        ASSERT_TRUE(r.finished);
        DosScreen after = r.screen("AFTER.BIN");
        ASSERT_TRUE(after.valid());
        // The batch file's words, which the menu's labels (in capitals) are not.
        int rows = 0;
        for (int row = 1; row <= 25; ++row) rows += after.text(row).find(words) != std::string::npos;
        EXPECT_EQ(rows, 1) << key << ": the batch file did not say '" << words << "'";
    }
}

}  // namespace
