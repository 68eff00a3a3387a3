#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the messages of a page's markup as a catalogue template to standard
output: the text of every element marked data-message and the aria-label of
every element marked data-message-label, as the page translates them.
Usage: markup-messages.py HTML_FILE
"""
import html.parser
import sys


class Messages(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.messages = []
        self.open = None  # the text of the element being read, if it is a message

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if "data-message-label" in attributes:
            self.messages.append(attributes["aria-label"])
        if "data-message" in attributes:
            self.open = ""

    def handle_data(self, data):
        if self.open is not None:
            self.open += data

    def handle_endtag(self, tag):
        if self.open is not None:
            self.messages.append(self.open)
            self.open = None


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main(path):
    reader = Messages()
    with open(path, encoding="utf-8") as page:
        reader.feed(page.read())
    print('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
    for message in dict.fromkeys(reader.messages):
        print(f"#: {path}\nmsgid {quoted(message)}\nmsgstr \"\"\n")


if __name__ == "__main__":
    main(sys.argv[1])
