#pragma once

#include "window/main_window.h"

// Sets the order in which the Tab key visits the controls of `form`, once
// they are all made.
void SetTabOrder(const TForm1& form);
