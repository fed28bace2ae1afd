// `horde-limit [--horde N] [--squad M]`: the plain structure-of-arrays horde alone, measured like
// the stress benchmark measures the game; prints one JSON line.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/stress_bench.h"

int main(int argc, char** argv) {
  int horde = 500;
  int squad = 30;
  CLI::App app("The horde's work at its simplest, measured per tick", "horde-limit");
  app.add_option("--horde", horde, "Zombies held on the road")->check(CLI::Range(1, 20000));
  app.add_option("--squad", squad, "Soldiers firing at them")->check(CLI::Range(1, 1000));
  CLI11_PARSE(app, argc, argv);
  std::cout << Ostrel::Kv::App::MeasureLimit(horde, squad) << '\n';
  return 0;
}
