#include "TopologyWindow.h"
TopologyWindow::TopologyWindow(QWidget* parent) : QWidget(parent) {}
