#pragma once
// Every control carries its member's name as its Qt objectName, so that tests and the focus
// order find it by that name.
#include <QString>

namespace platform {

// `control`, named `name`.
template <class Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace platform
