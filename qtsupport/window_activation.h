// Telling a window's activation by the user from one that only returns from
// its own message box or from another program: the auxiliary windows run
// their activation rules only when the user comes to them from another
// window of this program (or on their first showing).
#pragma once

class QWidget;

// Call from the window's QEvent::WindowActivate. true when the window that
// was active in this program before is neither the window itself nor a
// dialog or pop-up belonging to it.
bool ActivatedFromOtherWindow(const QWidget* window);
