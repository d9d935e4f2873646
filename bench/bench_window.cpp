// The cost of one user change of a scroll bar through the whole refresh cycle,
// against the model's share of it, and the time to the first painted window.

#include <benchmark/benchmark.h>
#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

#include <QApplication>
#include <QTest>
#include <memory>

#include "histogram.h"
#include "locus_values.h"
#include "program_start.h"
#include "random_source.h"
#include "simulation.h"
#include "window/fixed_style.h"
#include "window/main_window.h"

namespace {

// Runs every pending event (the repaint that follows a change among them),
// as the event loop would before the next user input.
void Settle() {
  QCoreApplication::sendPostedEvents();
  QApplication::processEvents();
}

void ReportPeakMemory(benchmark::State& state) {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  state.counters["peak_rss_MiB"] = static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
#else
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
}

// One arrow key on pBar: its handler, all three operations, the widget
// updates and the repaint, offscreen.
void BM_ScrollBarChangeWholeCycle(benchmark::State& state) {
  ResetToProgramStart();
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("the window was not exposed");
  Settle();
  form.pBar->setFocus();
  bool right = true;
  for (auto _ : state) {
    QTest::keyClick(form.pBar, right ? Qt::Key_Right : Qt::Key_Left);
    Settle();
    right = !right;
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_ScrollBarChangeWholeCycle)->Unit(benchmark::kMicrosecond);

// The model's part of the same change: store p, the locus values, a new
// population with its variance components, and the histogram counts.
void BM_ScrollBarChangeModelPart(benchmark::State& state) {
  ResetToProgramStart();
  InitialiseModel();
  int position = 50;
  for (auto _ : state) {
    position = position == 50 ? 51 : 50;
    ModelState.p[1] = Single(position * 0.01L);
    ComputeLocusValues(1);
    const LocusParameters x = ParametersOf(1);
    benchmark::DoNotOptimize(AlleleFrequencyA2(x) + GenotypeFrequency(x, A2A2) + GenotypeFrequency(x, A1A2) +
                             GenotypeFrequency(x, A1A1) + WeightedMeanCentredValue(1, A2A2) +
                             WeightedMeanCentredValue(1, A1A2) + WeightedMeanCentredValue(1, A1A1) +
                             SumOfGenotypicValues(x));
    DrawGenotypes();
    benchmark::DoNotOptimize(LocusVariance(ParametersOf(1)));
    benchmark::DoNotOptimize(LocusVariance(ParametersOf(2)));
    DrawEnvironment();
    benchmark::DoNotOptimize(ComputeHistogram(4));
  }
}
BENCHMARK(BM_ScrollBarChangeModelPart)->Unit(benchmark::kMicrosecond);

// From nothing to the first painted window: the model at zero, the window
// built from its layout with its start-up sequence, shown and painted.
void BM_StartUpToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    ResetToProgramStart();
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) state.SkipWithError("the window was not exposed");
    Settle();
    state.PauseTiming();
    form.reset();
    Settle();
    state.ResumeTiming();
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UseFixedStyle();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
