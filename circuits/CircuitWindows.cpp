#include "CircuitWindows.h"

#include <cmath>

// The descriptions of the eight topologies. Every formula runs in 64-bit arithmetic, left to
// right as written, over the inputs and the quantities stored before it; the window then rounds
// its value once to a 32-bit float (unless the step is 64-bit) for the later formulas to use.
// Symbols: f is the switching frequency in kHz (the factor 1000 turns V / (A·kHz) into µH),
// g the ripple ratio γ, eta the efficiency η.

namespace {

using circuits::FormulaStep;
using circuits::InputSpec;
using circuits::Precision;
using circuits::Quantities;
using circuits::ResultSpec;
using circuits::TopologyDescription;
using circuits::UpperBound;

constexpr char kTitle[] = "Error Message(VEXA Zedededo)";
constexpr int kDefaultWidth = 11460;
constexpr int kDefaultHeight = 8820;

double Sqrt2() { return std::sqrt(2.0); }

// Inputs named alike in most windows.
const InputSpec kPower{"P",           "txtP", "labDianliu", "Power P (W)", "", nullptr, UpperBound::None,
                       "Please Input“Power P (W)”！"};
const InputSpec kFrequency{"f",  "txtF", "Label2", "Switching Frequency f (kHz)", "", nullptr, UpperBound::None,
                           "Please Input“Switching Frequency f (kHz)”！"};
const InputSpec kRippleRatio{"g",   "txtWenbolv",     "Label4", "Ripple ratio γ", "0.2", "0.2", UpperBound::None,
                             "Please Input“Ripple ratio γ”！"};
const InputSpec kDutyRatio{"D",   "txtD",           "labDianliu", "Duty Ratio D", "0.4", "0.4", UpperBound::Below1,
                           "Please Input“Duty Ratio D”！"};
const InputSpec kIsolatedVout{"Vout", "txtVout", "labDianganliang", "Output Voltage Vout (V)", "", nullptr,
                              UpperBound::None, "Please Input“Output Voltage Vout”！Unit is Volt（V）"};

// Results named alike in most windows.
const ResultSpec kRipple{"txtdI", "Label14", "Ripple Current ΔI (A)"};
const ResultSpec kDuty{"txtD", "Label15", "Duty Ratio D"};
const ResultSpec kInductanceAtIpk{"txtL", "Label16", "Inductance L@Ipk (μH)"};

// ΔI = I × γ and ILpk = ΔI / 2 + I for the current I the inductor carries.
template <const char* Current>
std::vector<FormulaStep> RippleAndPeak() {
  return {
      {"dI", "txtdI", Precision::Single, [](const Quantities& q) { return q[Current] * q["g"]; }},
      {"ILpk", "txtILpk", Precision::Single, [](const Quantities& q) { return q["dI"] / 2 + q[Current]; }},
  };
}
constexpr char kIout[] = "Iout";
constexpr char kIin[] = "Iin";
constexpr char kIL[] = "IL";

std::vector<FormulaStep> Concat(std::vector<FormulaStep> head, const std::vector<FormulaStep>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

const TopologyDescription kBuck{
    "BUCK Circuit", kDefaultWidth, kDefaultHeight, "BUCK Circuit Parameter", "BUCK Circuit Inductance Calculate",
    "Typical circuit diagram：BUCK TOP", ":/circuits/buck.svg", 610, 298, 0, 0, 0, kTitle,
    {
        {"Iout", "txtIout", nullptr, "Output Current Iout (A)", "", nullptr, UpperBound::None,
         "Please input “Output Current Iout (A)”！"},
        {"Vin", "txtVin", nullptr, "Input Voltage Vin (V)", "", nullptr, UpperBound::None,
         "Please Input“Input Voltage Vin (V)”！"},
        {"Vout", "txtVout", nullptr, "Output Voltage Vout (V)", "", nullptr, UpperBound::None,
         "Please Input“Output Voltage Vout (V)”！"},
        {"f", "txtF", nullptr, "Switching Frequency f (kHz)", "", nullptr, UpperBound::None,
         "Please Input“Switching Frequency f (kHz)”！"},
        {"g", "txtWenbolv", nullptr, "Ripple ratio γ", "0.2", "0.2", UpperBound::None, "Please Input“Ripple ratio γ”！"},
    },
    {
        {"txtL", nullptr, "Inductance L@IL (μH)"},
        {"txtILpk", nullptr, "Inductor Current ILpk (A)"},
        {"txtP", nullptr, "Output Power Po(W)"},
        {"txtdI", nullptr, "Ripple Current ΔI (A)"},
        {"txtD", nullptr, "Duty Ratio D"},
    },
    Concat(
        {
            {"D", "txtD", Precision::Single, [](const Quantities& q) { return q["Vout"] / q["Vin"]; }},
            {"Po", "txtP", Precision::Single, [](const Quantities& q) { return q["Vout"] * q["Iout"]; }},
        },
        Concat(RippleAndPeak<kIout>(),
               {
                   {"L", "txtL", Precision::Single,
                    [](const Quantities& q) { return (q["Vin"] - q["Vout"]) * q["D"] / q["dI"] / q["f"] * 1000; }},
               })),
    {"txtIout", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtP", "txtD", "txtdI", "picLogo",
     "cmdCal"},
};

const TopologyDescription kBoost{
    "Boost Circuit", kDefaultWidth, kDefaultHeight, "BOOST Circuit Parameter", "BOOST Circuit Inductance Calculate",
    "Typical circuit diagram：BOOST TOP", ":/circuits/boost.svg", 610, 298, 0, 0, 0, "Error Message (VEXA Zedededo)",
    {
        {"P", "txtP", nullptr, "Power P (W)", "", nullptr, UpperBound::None, "Please input “Power”！Unit is Watt（W）"},
        {"Vin", "txtVin", nullptr, "Input Voltage Vin (V)", "", nullptr, UpperBound::None,
         "Please input “Input Votage Vin”！Unit is Volt（V）"},
        {"Vout", "txtVout", nullptr, "Output Voltage Vout (V)", "", nullptr, UpperBound::None,
         "Please input“Output Votage Vout”！Unit is Volt（V）"},
        {"f", "txtF", nullptr, "Switching Frequency f (kHz)", "", nullptr, UpperBound::None,
         "Please input “Frequency f”！Unit is kilohertz（kHz）"},
        {"g", "txtWenbolv", nullptr, "Ripple ratio γ", "0.2", "0.2", UpperBound::None, "Please input “Ripple ratio γ”！"},
    },
    {
        {"txtL", nullptr, "Inductance L@IL (μH)"},
        {"txtILpk", nullptr, "Inductor Peak Current ILpk (A)"},
        {"txtILrms", nullptr, "Input Current Iin (A)"},
        {"txtIo", nullptr, "Rated Output curren Iout (A)"},
        {"txtdI", nullptr, "Ripple current ΔI (A)"},
        {"txtD", nullptr, "Duty Ratio D"},
    },
    Concat(
        {
            {"D", "txtD", Precision::Single, [](const Quantities& q) { return (q["Vout"] - q["Vin"]) / q["Vout"]; }},
            {"Io", "txtIo", Precision::Single, [](const Quantities& q) { return q["P"] / q["Vout"]; }},
            {"Iin", "txtILrms", Precision::Single, [](const Quantities& q) { return q["Io"] / (1 - q["D"]); }},
        },
        Concat(RippleAndPeak<kIin>(),
               {
                   {"L", "txtL", Precision::Single,
                    [](const Quantities& q) {
                      return q["D"] * q["Vin"] * (1 - q["D"]) / q["g"] / q["Io"] / q["f"] * 1000;
                    }},
               })),
    {"txtP", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtILrms", "txtD", "txtdI", "txtIo",
     "picLogo", "cmdCal"},
};

const TopologyDescription kBuckBoost{
    "BUCK-BOOST Circuit", kDefaultWidth, kDefaultHeight, "BUCK-BOOST Circuit Parameter",
    "BUCK-BOOST Circuit Inductance Calculate", "Typical circuit diagram：BUCK-BOOST TOP", ":/circuits/buckboost.svg",
    610, 298, 0, 0, 0, kTitle,
    {
        kPower,
        {"Vin", "txtVin", "labDianganliang", "Input Voltage Vin (V)", "", nullptr, UpperBound::None,
         "Please Input“Input Voltage Vin (V)”！"},
        {"Vout", "txtVout", "Label1", "Output Voltage Vout (V)", "", nullptr, UpperBound::None,
         "Please Input“Output Voltage Vout (V)”！"},
        kFrequency,
        kRippleRatio,
    },
    {
        {"txtL", "Label16", "Inductance L@IL (μH)"},
        {"txtILpk", "Label13", "Inductor Current ILpk (A)"},
        {"txtIin", "Label12", "Input Current Iin (A)"},
        {"txtIout", "Label11", "Output Current Iout (A)"},
        kRipple,
        kDuty,
    },
    Concat(
        {
            {"D", "txtD", Precision::Single,
             [](const Quantities& q) { return q["Vout"] / (q["Vin"] + q["Vout"]); }},
            {"Iout", "txtIout", Precision::Single, [](const Quantities& q) { return q["P"] / q["Vout"]; }},
            {"Iin", "txtIin", Precision::Single, [](const Quantities& q) { return q["Iout"] / (1 - q["D"]); }},
        },
        Concat(RippleAndPeak<kIin>(),
               {
                   {"L", "txtL", Precision::Single,
                    [](const Quantities& q) {
                      return q["D"] * q["Vin"] * (1 - q["D"]) / q["g"] / q["Iout"] / q["f"] * 1000;
                    }},
               })),
    {"txtP", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtIin", "txtD", "txtdI", "txtIout",
     "picLogo", "cmdCal"},
};

const TopologyDescription kPfc{
    "PFC Circuit", 11535, 8415, "PFC Circuit Parameter", "PFC Circuit Inductance Calculate",
    "Typical circuit diagram：PFC TOP", ":/circuits/pfc.svg", 611, 261, 0, 0, 0, kTitle,
    {
        kPower,
        {"Vin", "txtVin", "labDianganliang", "Input VoltageAC Vin (V)", "", nullptr, UpperBound::None,
         "Please Input“Input VoltageAC Vin (V)”！"},
        {"Vout", "txtVout", "Label1", "Output VoltageDC Vout (V)", "", nullptr, UpperBound::None,
         "Please Input“Output VoltageDC Vout (V)”！"},
        kFrequency,
        {"eta", "txtXiaolv", "Label3", "Efficiency η", "0.98", "0.98", UpperBound::AtMost1,
         "Please Input“Efficiency η”！Add 0<η<1"},
        kRippleRatio,
    },
    {
        kInductanceAtIpk,
        {"txtILpk", "Label13", "Inductor Peak Current ILpk (A)"},
        {"txtILrms", "Label12", "Inductor RMS Current ILrms (A)"},
        kDuty,
        kRipple,
        {"txtIo", "Label11", "Output Curent Io (A)"},
    },
    {
        {"D", "txtD", Precision::Single,
         [](const Quantities& q) { return (q["Vout"] - q["Vin"] * Sqrt2()) / q["Vout"]; }},
        {"ILpk", "txtILpk", Precision::Single, [](const Quantities& q) { return Sqrt2() * q["P"] / q["Vin"] / q["eta"]; }},
        // The one quantity the window keeps and shows at 64 bits.
        {"ILrms", "txtILrms", Precision::Double, [](const Quantities& q) { return q["ILpk"] / Sqrt2(); }},
        {"Io", "txtIo", Precision::Single, [](const Quantities& q) { return q["P"] / q["Vout"]; }},
        {"dI", "txtdI", Precision::Single, [](const Quantities& q) { return q["ILpk"] * q["g"]; }},
        {"L", "txtL", Precision::Single,
         [](const Quantities& q) { return Sqrt2() * q["Vin"] * q["D"] / q["g"] / q["ILpk"] / q["f"] * 1000; }},
    },
    {"txtP", "txtVin", "txtVout", "txtF", "txtXiaolv", "txtWenbolv", "txtL", "txtILpk", "txtILrms", "txtD", "txtdI",
     "txtIo", "picLogo", "cmdCal"},
};

const TopologyDescription kInverterLC{
    "Inverter Circuit", 11505, 10020, "INV Circuit Parameter", "Circuit Inductance Calculate",
    "Typical circuit diagram：Inverter LC TOP", ":/circuits/inverterlc.svg", 610, 380, 0, 0, 0, kTitle,
    {
        kPower,
        {"Vin", "txtVin", "labDianganliang", "Input Voltage Vdc (V)", "", nullptr, UpperBound::None,
         "Please Input“Input Voltage Vdc (V)”！Unit is Volt（V）"},
        {"Vout", "txtVout", "Label1", "Output Voltage Vout (V)", "", nullptr, UpperBound::None,
         "Please Input“Output Voltage Vout (V)”！Unit is Volt（V）"},
        kFrequency,
        kRippleRatio,
    },
    {
        {"txtL", "Label16", "Inductance L@IL (μH)"},
        {"txtILpk", "Label13", "Inductor Peak Current ILpk (A)"},
        {"txtIL", "Label12", "Inductor Peak Current IL (A)"},
        {"txtIout", "Label11", "Output RMS Current Iout (A)"},
        kRipple,
        kDuty,
    },
    Concat(
        {
            {"D", "txtD", Precision::Single, [](const Quantities& q) { return q["Vout"] / q["Vin"]; }},
            {"Iout", "txtIout", Precision::Single, [](const Quantities& q) { return q["P"] / q["Vout"]; }},
            {"IL", "txtIL", Precision::Single, [](const Quantities& q) { return q["Iout"] * Sqrt2(); }},
        },
        Concat(RippleAndPeak<kIL>(),
               {
                   {"L", "txtL", Precision::Single,
                    [](const Quantities& q) {
                      return (q["Vin"] - q["Vout"]) * q["Vout"] / q["g"] / q["IL"] / q["f"] / q["Vin"] * 1000;
                    }},
               })),
    {"txtP", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtIL", "txtD", "txtdI", "txtIout",
     "picLogo", "cmdCal"},
};

// The forward, push-pull and full-bridge windows size the output inductor of an isolated
// converter from the same five inputs; the duty-ratio box comes last in their focus order.
const std::vector<const char*> kIsolatedFocusOrder{"txtVout", "txtIout", "txtF",    "txtWenbolv", "txtL",
                                                   "txtILpk", "txtdI",   "picLogo", "cmdCal",     "txtD"};

std::vector<ResultSpec> IsolatedResults(const char* peakLabel) {
  return {kInductanceAtIpk, {"txtILpk", "Label13", peakLabel}, kRipple};
}

const TopologyDescription kForward{
    "Forward converter Circuit", 11595, 9345, "Circuit Parameter", "Circuit Inductance Calculate",
    "Typical circuit diagram：Forward converter TOP", ":/circuits/forward.svg", 610, 320, 0, 0, 0, kTitle,
    {
        kIsolatedVout,
        {"f", "txtF", "Label2", "Switching Frequency f (kHz)", "", nullptr, UpperBound::None,
         "Please Input“Switching Frequency f”（kHz）！"},
        {"Iout", "txtIout", "Label1", "Output Current Iout(A)", "", nullptr, UpperBound::None,
         "Please Input“Output Current Iout”（A）！"},
        kDutyRatio,
        kRippleRatio,
    },
    IsolatedResults("Inductor Peak Current ILpk (A)"),
    Concat(RippleAndPeak<kIout>(),
           {
               {"L", "txtL", Precision::Single,
                [](const Quantities& q) {
                  return (1 / q["D"] - 1) * q["Vout"] * q["D"] / q["g"] / q["Iout"] / q["f"] * 1000;
                }},
           }),
    kIsolatedFocusOrder,
};

// Push-pull and full bridge differ only in texts, sizes and picture.
TopologyDescription Bridged(const char* caption, int width, int height, const char* pictureFrame,
                            const char* picture, int pictureHeight, int frameHeight, int pictureFrameHeight,
                            const char* peakLabel) {
  return {
      caption, width, height, "Circuit Parameter", "Circuit Inductance Calculate", pictureFrame, picture, 610,
      pictureHeight, frameHeight, 10815, pictureFrameHeight, kTitle,
      {
          kIsolatedVout,
          kFrequency,
          {"Iout", "txtIout", "Label1", "Output Current Iout(A)", "", nullptr, UpperBound::None,
           "Please Input“Output Current Iout(A)”！"},
          kDutyRatio,
          kRippleRatio,
      },
      IsolatedResults(peakLabel),
      Concat(RippleAndPeak<kIout>(),
             {
                 {"L", "txtL", Precision::Single,
                  [](const Quantities& q) {
                    return (1 / 2.0 / q["D"] - 1) * q["Vout"] * q["D"] / q["g"] / q["Iout"] / q["f"] * 1000;
                  }},
             }),
      kIsolatedFocusOrder,
  };
}

const TopologyDescription kPushPull = Bridged("Push-pul Circuit", 11580, 10185, "Typical circuit diagram：Push-pul  TOP",
                                              ":/circuits/pushpull.svg", 440, 2805, 6945, "Inductor Peak Curent ILpk (A)");
const TopologyDescription kFullBridge =
    Bridged("Full-bridge Circuit", 11595, 9345, "Typical circuit diagram：Full-bridge TOP", ":/circuits/fullbridge.svg",
            320, 3405, 5385, "Inductor peak Current ILpk (A)");

}  // namespace

frmTOPBUCK::frmTOPBUCK(QWidget* parent) : TopologyWindow(kBuck, parent) {}
frmTOPBOOST::frmTOPBOOST(QWidget* parent) : TopologyWindow(kBoost, parent) {}
frmTOPBUCKBOOST::frmTOPBUCKBOOST(QWidget* parent) : TopologyWindow(kBuckBoost, parent) {}
frmTOPPFC::frmTOPPFC(QWidget* parent) : TopologyWindow(kPfc, parent) {}
frmTOPNibianLC::frmTOPNibianLC(QWidget* parent) : TopologyWindow(kInverterLC, parent) {}
frmTOPZhengji::frmTOPZhengji(QWidget* parent) : TopologyWindow(kForward, parent) {}
frmTOPTuiwan::frmTOPTuiwan(QWidget* parent) : TopologyWindow(kPushPull, parent) {}
frmTOPQuanqiao::frmTOPQuanqiao(QWidget* parent) : TopologyWindow(kFullBridge, parent) {}
