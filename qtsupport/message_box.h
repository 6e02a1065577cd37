// The modal message box of the window: OK, or Yes/No with No as default.
#pragma once

#include <string_view>

#include "compute/compute_window.h"

class QWidget;

MessageAnswer ShowQtMessageBox(QWidget* parent, std::string_view title, std::string_view text,
                               MessageButtons buttons, MessageIcon icon);
