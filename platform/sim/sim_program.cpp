// Runs a whole program on the simulated machine.
#include "../platform.h"
#include "sim.h"

SimResult sim_run_program(const std::vector<std::string>& args) {
    sim.args = args;
    return sim_run(program_main);
}
