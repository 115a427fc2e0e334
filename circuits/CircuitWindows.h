#pragma once
#include "TopologyWindow.h"
// placeholder
class frmTOPBUCK : public TopologyWindow { public: explicit frmTOPBUCK(QWidget* parent = nullptr); };
class frmTOPBOOST : public TopologyWindow { public: explicit frmTOPBOOST(QWidget* parent = nullptr); };
class frmTOPBUCKBOOST : public TopologyWindow { public: explicit frmTOPBUCKBOOST(QWidget* parent = nullptr); };
class frmTOPPFC : public TopologyWindow { public: explicit frmTOPPFC(QWidget* parent = nullptr); };
class frmTOPNibianLC : public TopologyWindow { public: explicit frmTOPNibianLC(QWidget* parent = nullptr); };
class frmTOPZhengji : public TopologyWindow { public: explicit frmTOPZhengji(QWidget* parent = nullptr); };
class frmTOPTuiwan : public TopologyWindow { public: explicit frmTOPTuiwan(QWidget* parent = nullptr); };
class frmTOPQuanqiao : public TopologyWindow { public: explicit frmTOPQuanqiao(QWidget* parent = nullptr); };
