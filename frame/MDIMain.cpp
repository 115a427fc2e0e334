#include "MDIMain.h"
MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent) {}
