#pragma once

class QWidget;

// Keeps the look of the widgets under the pointer true to where the pointer
// is. The toolkit sends a widget its leave when the pointer goes from the
// widget it last delivered the pointer to; two things make that another
// widget than the one lit:
// - a modal box opened by a click: when the box goes, the system tells the
//   window that the pointer is in it again, which lights the widget under
//   the pointer, and then the click's own handling ends and takes the
//   clicked widget for the last one (a button clicked while the box was up,
//   or merely pointed at, stays lit wherever the pointer goes after);
// - a dialog opened from an entry of a button's menu, which leaves the
//   button lit in the same way (see setInstantMenuPopup).
// After every move of the pointer, and as it leaves a window, each widget
// lit by an enter that is not under the pointer is given its leave.
namespace HoverKeeper {

// Watches the whole application; once, as it starts (again: nothing more).
void install();

// The widget is given its leave unless the pointer is over it (at once,
// without a move of the pointer).
void leaveUnlessUnderPointer(QWidget *widget);

} // namespace HoverKeeper
