// The Easy search on its costliest accepted inputs, timed three ways:
//  - BareScan: the scan alone, no message processing;
//  - WindowSearch: the real window's Easy Design button, which processes pending window messages
//    now and then (at the first trial, then once >= 8 ms have passed, looking at the clock every
//    64 trials); ThrottledScan is the same pump on the bare function;
//  - PerTrialEvents: the scan processing pending messages before every single trial winding.
// The window's way should cost at most 1.15 times the bare scan while its longest gap between two
// message processings (max_gap_ms) stays under 16 ms.
//
// Which inputs are costliest: a core's trials are min(window room, 300, turns until H > 500 Oe).
// The smallest current (0.1 A) keeps H lowest and gets the thinnest wire (0.3 mm, one piece), so the
// most turns fit; a target no core reaches keeps the scan from ending early; a stack of at most four
// cores keeps the tall cores. FindCostliest checks that reasoning on a grid of accepted inputs, and
// TrialsBound shows that no accepted input at all can make more trials than the inputs it finds.
//
// Before the timings of the library, Summary runs the three ways in turn on the same inputs and
// prints the three figures with the window's ratio to the bare scan.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "catalogue/Module1.h"
#include "design/EasySearch.h"
#include "design/frmCoreChoise.h"
#include "platform/Desktop.h"

namespace {

struct Costliest {
  design::EasyRequest request;
  std::int64_t trials = 0;
  QString current, inductance, count;
  int density = 3;
};

Costliest g_costliest;

Costliest FindCostliest() {
  Costliest best;
  const float currents[] = {0.1f, 0.2f, 0.5f, 1, 2, 5, 10, 20, 50, 100, 200, 300};
  const float targets[] = {10, 1000, 70000};
  for (const float current : currents) {
    for (const bool peak : {false, true}) {
      for (const int density : {1, 3, 6, 10}) {
        for (const int count : {1, 4, 5}) {
          for (const float target : targets) {
            design::EasyRequest r;
            r.Current = current;
            r.CurrentIsPeak = peak;
            r.TargetInductance = target;
            r.CoreCount = static_cast<std::int16_t>(count);
            r.Density = static_cast<std::int16_t>(density);
            const std::int64_t trials = design::RunEasySearch(r).trials;
            if (trials > best.trials) {
              best.request = r;
              best.trials = trials;
              best.density = density;
            }
          }
        }
      }
    }
  }
  best.current = QString::number(static_cast<double>(best.request.Current));
  best.inductance = QString::number(static_cast<double>(best.request.TargetInductance));
  best.count = QString::number(*best.request.CoreCount);
  return best;
}

// No accepted input can make more trials than this: every wire the search can choose is at least
// 0.3 mm thick and one piece, so no core takes more turns than it takes of that wire (nor more than
// 300), whatever the force and stack limits and the early end cut off.
std::int64_t TrialsBound() {
  std::int64_t bound = 0;
  for (int i = 1; i <= CatalogueCount(); ++i) {
    const CoreRecord& core = Catalogue(i);
    if (core.Permeability >= 147) continue;
    const double fill = core.OD <= 30.0f ? 41.0 : 44.5;
    const double thinnest = static_cast<double>(0.3f);
    const double room = std::floor(static_cast<double>(core.WindowArea) * 4.0 * fill / (thinnest * thinnest) / 3.1415926);
    if (room >= 1) bound += static_cast<std::int64_t>(std::min(room, 300.0));
  }
  return bound;
}

// Watches how long the program goes without processing its pending messages: a zero timer fires
// at every processing.
class GapWatch {
 public:
  GapWatch() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  }
  void Start() {
    maxGap_ = 0;
    clock_.start();
    last_ = 0;
    timer_.start();
  }
  double StopMs() {
    timer_.stop();
    Tick();
    return static_cast<double>(maxGap_) / 1e6;
  }

 private:
  void Tick() {
    const qint64 now = clock_.nsecsElapsed();
    maxGap_ = std::max(maxGap_, now - last_);
    last_ = now;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 maxGap_ = 0;
};

// Fills the window's boxes with the costliest inputs.
std::unique_ptr<frmCoreChoise> CostliestWindow() {
  auto window = std::make_unique<frmCoreChoise>();
  window->show();
  QCoreApplication::processEvents();
  window->findChild<QLineEdit*>(QStringLiteral("txtDianliu"))->setText(g_costliest.current);
  window->findChild<QLineEdit*>(QStringLiteral("txtDianganliang"))->setText(g_costliest.inductance);
  window->findChild<QRadioButton*>(QString::fromLatin1(g_costliest.request.CurrentIsPeak ? "optIpeak" : "optIrms"))
      ->setChecked(true);
  window->findChild<QComboBox*>(QStringLiteral("cmbCoreCount"))->setEditText(g_costliest.count);
  window->findChild<QComboBox*>(QStringLiteral("cmbCurrentDensity"))->setCurrentIndex(g_costliest.density - 1);
  return window;
}

double Millis(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// The three ways in turn, round after round, so that a machine busy with other work slows them
// alike; the fastest round of each stands for what the code costs.
void Summary(int rounds) {
  platform::RecordingDesktop desk;
  auto window = CostliestWindow();
  auto* button = window->findChild<QPushButton*>(QStringLiteral("cmdJiSuan"));
  GapWatch gaps;
  std::vector<double> bare, windowed, perTrial;
  double maxGap = 0;
  for (int round = 0; round < rounds; ++round) {
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(design::RunEasySearch(g_costliest.request).trials);
    bare.push_back(Millis(t));
    gaps.Start();
    t.start();
    button->click();
    windowed.push_back(Millis(t));
    maxGap = std::max(maxGap, gaps.StopMs());
    if (round % 4 == 0) {  // the slow way, less often
      t.start();
      benchmark::DoNotOptimize(design::RunEasySearch(g_costliest.request, [] {
                                 QCoreApplication::processEvents();
                                 return true;
                               }).trials);
      perTrial.push_back(Millis(t));
    }
  }
  const auto fastest = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  const auto middle = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double ratio = fastest(windowed) / fastest(bare);
  std::printf("Interleaved, %d rounds (fastest / median, ms):\n", rounds);
  std::printf("  bare scan                        %8.2f / %8.2f\n", fastest(bare), middle(bare));
  std::printf("  window's search                  %8.2f / %8.2f  (%.2f x bare; longest gap without message processing %.2f ms)\n",
              fastest(windowed), middle(windowed), ratio, maxGap);
  std::printf("  messages after every trial       %8.2f / %8.2f  (%.1f x bare)\n", fastest(perTrial), middle(perTrial),
              fastest(perTrial) / fastest(bare));
  std::printf("  within 1.15 x bare: %s; messages at least every 16 ms: %s\n\n", ratio <= 1.15 ? "yes" : "NO",
              maxGap <= 16.0 ? "yes" : "NO");
}

void BM_BareScan(benchmark::State& state) {
  std::int64_t trials = 0;
  for (auto _ : state) {
    const design::EasyOutcome out = design::RunEasySearch(g_costliest.request);
    trials = out.trials;
    benchmark::DoNotOptimize(out.candidates.data());
  }
  state.counters["trials"] = static_cast<double>(trials);
}

void BM_ThrottledScan(benchmark::State& state) {
  GapWatch gaps;
  double maxGap = 0;
  for (auto _ : state) {
    gaps.Start();
    const design::EasyPump pump = design::ThrottledPump([] {
      QCoreApplication::processEvents();
      return true;
    });
    const design::EasyOutcome out = design::RunEasySearch(g_costliest.request, pump);
    benchmark::DoNotOptimize(out.candidates.data());
    maxGap = std::max(maxGap, gaps.StopMs());
  }
  state.counters["max_gap_ms"] = maxGap;
}

void BM_WindowSearch(benchmark::State& state) {
  platform::RecordingDesktop desk;
  auto window = CostliestWindow();
  auto* button = window->findChild<QPushButton*>(QStringLiteral("cmdJiSuan"));
  GapWatch gaps;
  double maxGap = 0;
  for (auto _ : state) {
    gaps.Start();
    button->click();
    maxGap = std::max(maxGap, gaps.StopMs());
  }
  state.counters["max_gap_ms"] = maxGap;
  state.counters["messages"] = static_cast<double>(desk.messages().size()) / static_cast<double>(state.iterations());
}

void BM_PerTrialEvents(benchmark::State& state) {
  auto window = std::make_unique<frmCoreChoise>();
  window->show();
  for (auto _ : state) {
    const design::EasyOutcome out = design::RunEasySearch(g_costliest.request, [] {
      QCoreApplication::processEvents();
      return true;
    });
    benchmark::DoNotOptimize(out.candidates.data());
  }
}

BENCHMARK(BM_BareScan)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ThrottledScan)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WindowSearch)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PerTrialEvents)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  BuildCatalogue();
  g_costliest = FindCostliest();
  std::printf("Costliest accepted inputs: current %s A (%s), inductance %s uH, %s core(s), density %d: %lld trials\n",
              qPrintable(g_costliest.current), g_costliest.request.CurrentIsPeak ? "peak" : "rms",
              qPrintable(g_costliest.inductance), qPrintable(g_costliest.count), g_costliest.density,
              static_cast<long long>(g_costliest.trials));
  const std::int64_t bound = TrialsBound();
  std::printf("No accepted input makes more than %lld trials: %s\n\n", static_cast<long long>(bound),
              g_costliest.trials == bound ? "these inputs reach the bound" : "THESE INPUTS FALL SHORT OF IT");
  Summary(40);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
