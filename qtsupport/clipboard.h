// The clipboard of the auxiliary windows: emptied, then given plain text.
#pragma once

#include <QString>

// An empty text leaves the clipboard empty.
void PutOnClipboard(const QString& text);
