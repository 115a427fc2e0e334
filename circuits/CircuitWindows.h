#pragma once
// The eight circuit calculator windows. Each is the one TopologyWindow shape configured by its
// topology's description (CircuitWindows.cpp): the inputs, results, prompts, defaults and the
// formulas in computing order. A window opens with its initial texts and empty results.
#include "TopologyWindow.h"

class frmTOPBUCK : public TopologyWindow {
  Q_OBJECT
 public:
  explicit frmTOPBUCK(QWidget* parent = nullptr);
};

class frmTOPBOOST : public TopologyWindow {
  Q_OBJECT
 public:
  explicit frmTOPBOOST(QWidget* parent = nullptr);
};

class frmTOPBUCKBOOST : public TopologyWindow {
  Q_OBJECT
 public:
  explicit frmTOPBUCKBOOST(QWidget* parent = nullptr);
};

class frmTOPPFC : public TopologyWindow {
  Q_OBJECT
 public:
  explicit frmTOPPFC(QWidget* parent = nullptr);
};

// The LC output filter of a bridge inverter.
class frmTOPNibianLC : public TopologyWindow {
  Q_OBJECT
 public:
  explicit frmTOPNibianLC(QWidget* parent = nullptr);
};

// The single-switch forward converter.
class frmTOPZhengji : public TopologyWindow {
  Q_OBJECT
 public:
  explicit frmTOPZhengji(QWidget* parent = nullptr);
};

// The push-pull converter.
class frmTOPTuiwan : public TopologyWindow {
  Q_OBJECT
 public:
  explicit frmTOPTuiwan(QWidget* parent = nullptr);
};

// The full-bridge converter.
class frmTOPQuanqiao : public TopologyWindow {
  Q_OBJECT
 public:
  explicit frmTOPQuanqiao(QWidget* parent = nullptr);
};
