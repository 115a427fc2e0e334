#include "CircuitWindows.h"
frmTOPBUCK::frmTOPBUCK(QWidget* parent) : TopologyWindow(parent) {}
frmTOPBOOST::frmTOPBOOST(QWidget* parent) : TopologyWindow(parent) {}
frmTOPBUCKBOOST::frmTOPBUCKBOOST(QWidget* parent) : TopologyWindow(parent) {}
frmTOPPFC::frmTOPPFC(QWidget* parent) : TopologyWindow(parent) {}
frmTOPNibianLC::frmTOPNibianLC(QWidget* parent) : TopologyWindow(parent) {}
frmTOPZhengji::frmTOPZhengji(QWidget* parent) : TopologyWindow(parent) {}
frmTOPTuiwan::frmTOPTuiwan(QWidget* parent) : TopologyWindow(parent) {}
frmTOPQuanqiao::frmTOPQuanqiao(QWidget* parent) : TopologyWindow(parent) {}
