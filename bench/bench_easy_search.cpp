// The Easy search on its costliest accepted inputs, timed three ways:
//  - BareScan: the scan alone, no message processing;
//  - WindowSearch: the real window's Easy Design button, which processes pending window messages
//    now and then (at the first trial, then once >= 8 ms have passed, looking at the clock every
//    64 trials); ThrottledScan is the same pump on the bare function;
//  - PerTrialEvents: the scan processing pending messages before every single trial winding.
// The window's way should cost at most 1.5 times the bare scan while its longest gap between two
// message processings (max_gap_ms) stays under 16 ms.
//
// Which inputs are costliest: a core's trials are min(window room, 300, turns until H > 500 Oe).
// The smallest current (0.1 A) keeps H lowest and gets the thinnest wire (0.3 mm, one piece), so the
// most turns fit; a target no core reaches keeps the scan from ending early; a stack of at most four
// cores keeps the tall cores. FindCostliest checks that reasoning on a grid of accepted inputs.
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
#include <chrono>
#include <cstdio>
#include <memory>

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
  auto window = std::make_unique<frmCoreChoise>();
  window->show();
  QCoreApplication::processEvents();
  window->findChild<QLineEdit*>(QStringLiteral("txtDianliu"))->setText(g_costliest.current);
  window->findChild<QLineEdit*>(QStringLiteral("txtDianganliang"))->setText(g_costliest.inductance);
  window->findChild<QRadioButton*>(QString::fromLatin1(g_costliest.request.CurrentIsPeak ? "optIpeak" : "optIrms"))
      ->setChecked(true);
  window->findChild<QComboBox*>(QStringLiteral("cmbCoreCount"))->setEditText(g_costliest.count);
  window->findChild<QComboBox*>(QStringLiteral("cmbCurrentDensity"))->setCurrentIndex(g_costliest.density - 1);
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
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
