// The FreeDOS package (KORVEN.ZIP), installed on the FreeDOS floppy as
// FreeDOS's package tools install one: unpacked into the system's folder
// (here the root of A:, the floppy being the whole system), its
// description in APPINFO, its programs in BIN, its documentation and
// examples in DOC\KORVEN. Then the programs run from BIN, by PATH, on the
// examples in DOC\KORVEN.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "../dos_fixtures.h"
#include "freedos_run.h"

namespace fs = std::filesystem;

namespace {

// The package's files by their paths in it ("BIN/KORVEN.EXE"), unpacked
// once into a folder of the test's own.
const std::map<std::string, std::string>& package_files() {
    static std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> unpacked;
        fs::path dir = fs::temp_directory_path() / ("freedos_package_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::string command =
            "cd '" + dir.string() + "' && '" CMAKE_COMMAND "' -E tar xf '" FREEDOS_ZIP "'";
        if (std::system(command.c_str()) == 0) {
            for (const auto& entry : fs::recursive_directory_iterator(dir))
                if (entry.is_regular_file())
                    unpacked[fs::relative(entry.path(), dir).generic_string()] =
                        read_file(entry.path().string());
        }
        fs::remove_all(dir);
        return unpacked;
    }();
    return files;
}

TEST(FreeDosPackage, HoldsItsFilesInTheFoldersOfAFreeDosPackage) {
    const auto& files = package_files();
    ASSERT_FALSE(files.empty()) << "no " FREEDOS_ZIP;
    for (const auto& [path, contents] : files) {
        bool in_place = path == "APPINFO/KORVEN.LSM" || path == "BIN/KORVEN.EXE" ||
                        path == "BIN/ZT.EXE" || path.rfind("DOC/KORVEN/", 0) == 0;
        EXPECT_TRUE(in_place) << path << " lies outside the package's folders";
    }
    for (const char* doc : {"README.TXT", "KORVEN.TXT", "ZT.TXT", "LICENSE.TXT", "MAIN.MNU",
                            "MAIN.BAT", "ASK.BAT", "TOOLS.MNU", "LETTERS.MNU", "STARTUP.MNU"})
        EXPECT_EQ(files.count(std::string("DOC/KORVEN/") + doc), 1u) << doc << " is missing";
    EXPECT_EQ(files.count("BIN/KORVEN.EXE"), 1u);
    EXPECT_EQ(files.count("BIN/ZT.EXE"), 1u);
    ASSERT_EQ(files.count("APPINFO/KORVEN.LSM"), 1u);
    EXPECT_NE(files.at("APPINFO/KORVEN.LSM").find("\r\nVersion:        " PACKAGE_VERSION "\r\n"),
              std::string::npos);
}

// Installed into the root of A:, then from DOC\KORVEN with only A:\BIN on
// PATH (the root holds the build's programs for the other tests, so it
// must not be searched): the example menu chosen from by hotkey, then the
// example yes/no question answered.
TEST(FreeDosPackage, ItsProgramsRunFromBinOnItsExamples) {
    FreeDosRun run;
    for (const auto& [path, contents] : package_files()) run.files[path] = contents;
    ASSERT_FALSE(run.files.empty());
    run.batch = {"CD \\DOC\\KORVEN", "SET PATH=A:\\BIN", "KORVEN MAIN"};
    add_exit_code_lines(&run.batch, "A:\\RC.TXT", "R");
    run.batch.insert(run.batch.end(), {"CALL ASK", "CD \\"});
    FreeDos dos(run);
    EXPECT_TRUE(dos.wait_for("Office Main Menu").valid());
    dos.type({"d"});
    EXPECT_TRUE(dos.wait_for("Save the changes?").valid());
    dos.type({"y"});
    EXPECT_TRUE(dos.wait_for("Answer: yes").valid());
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC.TXT"), 3);
}

}  // namespace
