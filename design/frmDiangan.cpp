#include "frmDiangan.h"
frmDiangan::frmDiangan(QWidget* parent) : QWidget(parent) { setObjectName("frmDiangan"); }
