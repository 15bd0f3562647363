// Native throughput of analyzeGcode on one program file, and the process's peak resident memory.
//   gcode_bench <program.nc> [Google Benchmark flags]
// Prints the benchmark's report, then one line "peak_rss_mb <n>".
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/gcode_analysis.hpp"

// Reads the whole program file into memory once, registers one benchmark that runs analyzeGcode
// over that text in a loop, hands the remaining flags to Google Benchmark, and after the run
// prints the process's peak resident memory. The lambda captures text and lines by reference,
// which holds because both live in main until RunSpecifiedBenchmarks returns.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program.nc> [benchmark flags]\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  // Counts lines as newlines plus one, so "G0\nG1\n" gives 3 and a file with no newline gives 1.
  const double lines = 1.0 + std::count(text.begin(), text.end(), '\n');

  benchmark::RegisterBenchmark("analyzeGcode",
                               [&](benchmark::State& state) {
                                 for (auto _ : state) {
                                   engine::GcodeAnalysis result = engine::analyzeGcode(text);
                                   // DoNotOptimize keeps the otherwise unused result observable,
                                   // so the compiler cannot drop the call being measured.
                                   benchmark::DoNotOptimize(result);
                                 }
                                 // kIsIterationInvariantRate multiplies the per-iteration line
                                 // count by the number of iterations and divides by elapsed time,
                                 // giving lines analysed per second.
                                 state.counters["lines_per_second"] =
                                     benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate);
                               })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(0.5)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);

  // Overwrites the program-file argument with the program name and starts the vector one entry
  // later, so Initialize sees only the program name and the benchmark flags: "gcode_bench a.nc
  // --x" becomes {gcode_bench, --x} with a count of 2.
  int benchmarkArgc = argc - 1;
  argv[1] = argv[0];
  benchmark::Initialize(&benchmarkArgc, argv + 1);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss is in kilobytes, so dividing by 1024 prints mebibytes.
  std::printf("peak_rss_mb %.1f\n", usage.ru_maxrss / 1024.0);
  return 0;
}
