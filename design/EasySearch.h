#pragma once
// The Easy design search, free of any window: the checks of the two typed inputs, the wire for
// the current, and the scan of the catalogue that keeps, per material group, the first core
// reaching the inductance with the smallest turns count that does.
//
// Data flow: frmCoreChoise reads its boxes, calls CheckEasyInputs and shows its messages, then
// blocks its own input and calls RunEasySearch with a pump that processes pending window messages;
// the outcome's candidates become its list lines (EasyText.h) and its two closing messages.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Module2.h"

namespace design {

// Message texts and titles of the Easy window (UTF-8).
inline constexpr char kEasyErrorTitle[] = "Error";
inline constexpr char kEasyWarningTitle[] = "Warning";
inline constexpr char kMsgNoCurrent[] = "Sorry,Please input current！";
inline constexpr char kMsgCurrentNotNumeric[] = "Sorry,you input current value must be numeric！";
inline constexpr char kMsgCurrentTooSmall[] = "Sorry，the current is too small !";
inline constexpr char kMsgCurrentTooHigh[] = "Sorry,The current is too high，You can design use the WUB Core！";
inline constexpr char kMsgNoInductance[] = "Sorry,please input the value of inductance ！";
inline constexpr char kMsgInductanceNotNumeric[] = "Sorry,you input the value of inductance must be numeric！";
inline constexpr char kMsgInductanceWrong[] = "Sorry,please input the right value of inductance！";
inline constexpr char kMsgNoWire[] = "Can not find the wire dimention！";
inline constexpr char kMsgNoCore[] = "Sorry,I can not find any core，you can change the pieces of the core！";

// The window keeps this many candidate records; one search fills at most 18 of them.
inline constexpr int kEasyCandidateSlots = 51;

// The group code of a core ("ZEM26" ... "YAT40"), or "" when the core never becomes a candidate.
std::string_view EasyGroupCode(const CoreRecord& core);

// The checks of the Easy Design button, in their order. `errors` holds the texts of the messages
// to show (title "Error"), in order. When the checks pass, `current` (already raised to 0.1 A if
// it was below) and `inductance` hold the values to search with; otherwise both are empty.
//
// A number beyond the 32-bit float range counts as out of range: a current as too high (too
// small when negative), an inductance as not right.
struct EasyCheck {
  std::vector<std::string> errors;
  std::optional<float> current;
  std::optional<float> inductance;
};
EasyCheck CheckEasyInputs(std::string_view currentText, std::string_view inductanceText);

struct EasyRequest {
  float Current = 0;          // I as checked: the typed RMS or peak value
  bool CurrentIsPeak = false; // "Peak Curent" selected
  bool AtZeroAmps = false;    // "@0A" selected: trial inductances without roll-off
  float TargetInductance = 0; // uH
  // Cores stacked; empty when the box reads beyond the 16-bit range: no stack of that many
  // cores exists, so such a search finds no core.
  std::optional<std::int16_t> CoreCount;
  // The selected density (A/mm^2); empty when it reads beyond the 16-bit range.
  std::optional<std::int16_t> Density;
};

// Processes pending window messages once; returns false when the search must stop.
using EasyPump = std::function<bool()>;

struct EasyOutcome {
  enum class End {
    Done,     // the scan ran to its end (or found every group)
    NoValue,  // a step could not be held (no wire, a value beyond the 32-bit range): nothing to show
    Stopped,  // the pump asked to stop
  };
  End end = End::Done;
  std::optional<WireChoice> wire;
  std::vector<DesignInput> candidates;  // in the order found
  std::int64_t trials = 0;              // trial windings made (one inductance each)
  // The wire's density lies more than 1 A/mm^2 from the selected one.
  bool wireWarning = false;
};

// The search from the derived currents to the last candidate. `pump` (may be empty) is called
// once before each trial winding.
EasyOutcome RunEasySearch(const EasyRequest& request, const EasyPump& pump = {});

// A pump that hands on to `inner` only now and then: at the first trial, and afterwards whenever
// `interval` has passed since the last hand-on, looking at the clock once every 64 trials. This
// keeps the window responsive without letting message processing dominate the scan.
class ThrottledPump {
 public:
  explicit ThrottledPump(EasyPump inner,
                         std::chrono::steady_clock::duration interval = std::chrono::milliseconds(8))
      : inner_(std::move(inner)), interval_(interval) {}

  bool operator()() {
    if ((count_++ & 63u) != 0) return true;
    const auto now = std::chrono::steady_clock::now();
    if (handedOn_ && now - last_ < interval_) return true;
    handedOn_ = true;
    const bool goOn = inner_();
    last_ = std::chrono::steady_clock::now();
    return goOn;
  }

 private:
  EasyPump inner_;
  std::chrono::steady_clock::duration interval_;
  std::chrono::steady_clock::time_point last_{};
  std::uint32_t count_ = 0;
  bool handedOn_ = false;
};

// A candidate with `partNo` and the widest values a candidate line can show, whatever the inputs:
// the densest wire the search can choose, the most wires in parallel with which some core still
// takes a turn, and the turns cap. The window sizes its list's type so that this line fits.
DesignInput WidestCandidate(const std::string& partNo);

}  // namespace design
