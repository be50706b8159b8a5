#include "dosbox_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "../dos_fixtures.h"

namespace fs = std::filesystem;

namespace {

constexpr int TIME_LIMIT_SECONDS = 60;

std::string config(const std::string& machine, const fs::path& folder) {
    std::ostringstream c;
    c << "[sdl]\nfullscreen=false\noutput=surface\n"
      << "[dosbox]\nmachine=" << machine << "\nmemsize=4\n"
      << "[cpu]\ncore=auto\ncycles=max\n"
      << "[mixer]\nnosound=true\n"
      << "[sblaster]\nsbtype=none\n[gus]\ngus=false\n"
      << "[speaker]\npcspeaker=false\ntandy=off\ndisney=false\n"
      << "[midi]\nmpu401=none\n"
      << "[dos]\nxms=false\nems=false\numb=false\n"
      << "[autoexec]\nmount c \"" << folder.string() << "\"\nc:\ncall RUN.BAT\nexit\n";
    return c.str();
}

fs::path make_folder() {
    std::string pattern = (fs::temp_directory_path() / "dosbox-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return pattern;
}

const std::map<std::string, std::string> named_keys = {
    {"Enter", "1C0D"}, {"Esc", "011B"},   {"Up", "4800"},  {"Down", "5000"},
    {"Left", "4B00"},  {"Right", "4D00"}, {"Home", "4700"}, {"End", "4F00"},
    {"F1", "3B00"},    {"S", "S"},
};

}  // namespace

std::string DosResult::file(const std::string& name) const {
    fs::path path = fs::path(folder) / name;
    return fs::exists(path) ? read_file(path) : "";
}

DosScreen DosResult::screen(const std::string& name) const {
    std::string raw = file(name);
    return {std::vector<std::uint8_t>(raw.begin(), raw.end())};
}

int DosResult::exit_code(const std::string& name) const {
    std::string text = file(name);
    if (text.empty() || text[0] < '0' || text[0] > '9') return -1;
    return std::atoi(text.c_str());
}

DosResult run_in_dosbox(const DosRun& run) {
    DosResult result;
    fs::path folder = make_folder();
    fs::path drive = folder / "c";
    fs::create_directories(drive);
    result.folder = drive.string();
    if (std::getenv("KEEP_DOSBOX_FOLDERS") == nullptr) {
        result.cleanup = std::shared_ptr<void>(nullptr, [folder](void*) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
    }

    for (const char* program : {PROBE_EXE, KEYFEED_COM, VDUMP_COM, ERRLVL_COM, CLOBBER_COM, KORVEN_EXE, ZT_EXE}) {
        if (*program != '\0' && fs::exists(program)) {
            fs::copy_file(program, drive / fs::path(program).filename());
        }
    }
    for (const auto& [name, contents] : run.files) {
        std::string host_name = name;  // DOS folders are host folders
        for (char& c : host_name) c = c == '\\' ? '/' : c;
        fs::create_directories((drive / host_name).parent_path());
        write_file(drive / host_name, contents);
    }
    std::string batch = "@ECHO OFF\r\n";
    for (const auto& line : run.batch) batch += line + "\r\n";
    write_file(drive / "RUN.BAT", batch);
    write_file(folder / "dosbox.conf", config(run.machine, drive));

    std::string command = "cd '" + folder.string() + "' && HOME='" + folder.string() +
                          "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout " +
                          std::to_string(TIME_LIMIT_SECONDS) +
                          " dosbox -conf dosbox.conf >dosbox.log 2>&1";
    result.finished = std::system(command.c_str()) == 0;
    return result;
}

DosResult run_batch(const std::vector<std::string>& batch,
                    const std::map<std::string, std::string>& files) {
    DosRun run;
    run.batch = batch;
    run.files = files;
    return run_in_dosbox(run);
}

std::string keys_line(const std::vector<std::string>& keys, int ticks) {
    std::string line = "KEYFEED " + std::to_string(ticks);
    char hex[8];
    for (const auto& key : keys) {
        auto named = named_keys.find(key);
        if (named != named_keys.end()) {
            line += " " + named->second;
        } else {
            std::snprintf(hex, sizeof hex, " %04X", static_cast<unsigned char>(key.at(0)));
            line += hex;
        }
    }
    return line;
}
