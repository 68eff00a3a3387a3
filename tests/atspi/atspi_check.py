# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the running window through AT-SPI: names, roles, states and values,
after presses of "Nächste Generation" and on the found face."""

import re
import sys
import time

import pyatspi


def fail(message):
    print("FEHLER: " + message)
    sys.exit(1)


def wait_for(condition, what, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail("gewartet auf " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "farbsuche":
            return app
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


class Window:
    def __init__(self, app):
        self.frame = next(n for n in descendants(app)
                          if n.getRoleName() == "frame"
                          and n.name == "Suche die schlechteste STRATEGIE !")

    def find(self, role, name):
        for node in descendants(self.frame):
            if node.getRoleName() == role and node.name == name:
                return node
        fail("kein %s „%s“" % (role, name))

    def notification(self):
        return self.find_role("notification").name

    def find_role(self, role):
        for node in descendants(self.frame):
            if node.getRoleName() == role:
                return node
        fail("kein " + role)

    def press(self, button):
        # Qt answers a press as an animated click, which lands a moment later.
        button.queryAction().doAction(0)


def check_values(window, generation):
    count = window.find("label", "Generation")
    wait_for(lambda: text_of(count) == str(generation), "Generation %d" % generation)
    for name in ("Hintergrund RGB", "Mittelfarbe RGB"):
        value = window.find("label", name)
        if not re.fullmatch(r"\d+ /  \d+ /  \d+", text_of(value)):
            fail("%s liest „%s“" % (name, text_of(value)))
        captions = [r.getTarget(0).name for r in value.getRelationSet()
                    if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        if captions != [name]:
            fail("%s ist nicht mit seiner Überschrift verbunden: %s" % (name, captions))
    parent = [n for n in descendants(window.frame)
              if n.getRoleName() == "image" and n.name.startswith("Mittelfarbe, Rot ")]
    if len(parent) != 1:
        fail("die Mittelfarbe ist kein Bild mit ihren Kanälen")
    if any(n.getRoleName() == "frame" for n in descendants(window.frame)):
        fail("ein Feld trägt die Rolle frame")
    message = window.notification()
    if not message.startswith("Generation %d, Abstand " % generation) and \
            "Generation %d, Abstand " % generation not in message:
        fail("die Meldung nach Generation %d lautet „%s“" % (generation, message))


def main():
    app = wait_for(application, "das Programm auf dem Bus")
    window = wait_for(lambda: Window(app), "das Fenster")
    images = [n for n in descendants(window.frame) if n.getRoleName() == "image"]
    if len(images) != 9:
        fail("%d Farbfelder statt 9" % len(images))

    restart = window.find("push button", "Neustart")
    while showing(restart):  # a target close to mid-grey is found at once
        window.press(restart)
        time.sleep(0.1)
    button = window.find("push button", "Nächste Generation")
    wait_for(lambda: states(button).contains(pyatspi.STATE_FOCUSED), "Fokus auf dem Knopf")
    check_values(window, 1)
    for generation in (2, 3, 4):
        window.press(button)
        check_values(window, generation)
    print("drei Generationen gelesen, zuletzt: " + window.notification())

    found = window.find("label", "Die Farbe ist genügend genau gefunden")
    count = window.find("label", "Generation")
    for _ in range(300):
        if showing(found):
            break
        before = text_of(count)
        window.press(button)
        wait_for(lambda: text_of(count) != before, "die nächste Generation")
    wait_for(lambda: showing(found), "die gefundene Farbe")
    wait_for(lambda: window.notification().startswith("Die Farbe ist genügend genau gefunden."),
             "die Meldung „gefunden“")
    wait_for(lambda: states(restart).contains(pyatspi.STATE_FOCUSED), "Fokus auf Neustart")
    if showing(button):
        fail("„Nächste Generation“ ist auf der gefundenen Seite sichtbar")
    print("gefunden: " + window.notification())


main()
