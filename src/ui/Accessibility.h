// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The program's own accessible interfaces, for the widgets whose Qt default would mislead a
// screen reader:
// - a program window (ProgramWindow) is a frame (QAccessible::Window), not a plain client area;
// - an answer row's radio button (AnswerRadioButton) is a radio button with its checked state,
//   although it belongs to no exclusive group (Qt would call it a check box);
// - an answer row's mark (AnswerMarkView) is a graphic, named by what it marks;
// - an Announcement is a notification, which a screen reader reads when it is shown;
// - a plain QFrame that only groups widgets is a grouping, not a frame of its own (a screen
//   reader takes a frame for a window and drops the focus events inside it).
// Installed by GuardApplication; the function is Qt's QAccessible::InterfaceFactory.
QAccessibleInterface* GuardAccessibleFactory(const QString& className, QObject* object);
