# SPDX-License-Identifier: GPL-3.0-or-later
"""The question screen as AT-SPI shows it to a screen reader.

Presses "Экзамен" in the main menu through its AT-SPI action, then finds in the question
screen's frame: the question, three radio buttons named "Ответ N: <answer>" after the answer
texts on screen, one of them checked, and the position text; pressing another radio button
through AT-SPI checks it instead. Exits with status 1 and says why when something is missing.
"""
import re
import sys
import time

import pyatspi

PROGRAM = "guard-trainer"


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    fail("not found within %d s: %s" % (seconds, what))


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == PROGRAM:
            return app
    return None


def showing_frame(app, has):
    for i in range(app.childCount):
        frame = app.getChildAtIndex(i)
        if frame is None or frame.getRole() != pyatspi.ROLE_FRAME:
            continue
        if frame.getState().contains(pyatspi.STATE_SHOWING) and has(frame):
            return frame
    return None


def of_role(frame, role):
    return [node for node in descendants(frame) if node.getRole() == role]


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    names = [action.getName(i) for i in range(action.nActions)]
    fail("%s %r has no press action: %s" % (node.getRoleName(), node.name, names))


def is_question_screen(frame):
    return len(of_role(frame, pyatspi.ROLE_RADIO_BUTTON)) == 3


def main():
    app = wait_for("the program on the accessibility bus", application)
    menu = wait_for(
        "the main menu with its Exam button",
        lambda: showing_frame(
            app, lambda f: any(b.name == "Экзамен" for b in of_role(f, pyatspi.ROLE_PUSH_BUTTON))
        ),
    )
    exam = [b for b in of_role(menu, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Экзамен"][0]
    press(exam)
    screen = wait_for("the question screen", lambda: showing_frame(app, is_question_screen))

    # No frame inside the window: a screen reader would take it for another window.
    inner = of_role(screen, pyatspi.ROLE_FRAME)
    if inner:
        fail("frames inside the question screen: %s" % [n.name for n in inner])

    labels = [n.name for n in of_role(screen, pyatspi.ROLE_LABEL) if n.name]
    radios = of_role(screen, pyatspi.ROLE_RADIO_BUTTON)
    answers = {}
    for radio in radios:
        match = re.fullmatch(r"Ответ ([123]): (.+)", radio.name, re.S)
        if not match:
            fail("radio button not named by its number and answer: %r" % radio.name)
        if match.group(2) not in labels:
            fail("radio button %r names no answer on screen" % radio.name)
        answers[int(match.group(1))] = radio
    if sorted(answers) != [1, 2, 3]:
        fail("answer numbers %s" % sorted(answers))

    positions = [name for name in labels if re.fullmatch(r"\d+ / \d+", name)]
    if positions != ["1 / 10"]:
        fail("position text: %s" % positions)

    # The question: the label that is neither an answer, nor the position, nor the clock.
    answer_texts = {r.name.split(": ", 1)[1] for r in radios}
    others = [n for n in labels if n not in answer_texts and n not in positions]
    questions = [n for n in others if not n.startswith("Осталось")]
    if len(questions) != 1:
        fail("no single question among the labels: %s" % others)
    print("question: %s" % questions[0])
    for number in sorted(answers):
        print("radio button: %s" % answers[number].name)
    print("position: %s" % positions[0])

    def checked():
        return [n for n, r in answers.items() if r.getState().contains(pyatspi.STATE_CHECKED)]

    if len(checked()) != 1:
        fail("checked radio buttons: %s" % checked())
    other = 3 if checked() != [3] else 2
    press(answers[other])
    wait_for("radio button %d checked alone" % other, lambda: checked() == [other], 10)
    print("pressed %d: checked %s" % (other, checked()))


main()
