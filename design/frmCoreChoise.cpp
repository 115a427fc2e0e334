#include "frmCoreChoise.h"
frmCoreChoise::frmCoreChoise(QWidget* parent) : QWidget(parent) { setObjectName("frmCoreChoise"); }
