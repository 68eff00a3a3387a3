// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the lesson's frame (core_types.js) into the client area as the window
// does: every designed control as the frame says, the target around it, the
// scores on the panels when they are shown, the status line and the live
// region. It decides nothing of the lesson.

/** @typedef {import('./core_types.js').LessonFrame} LessonFrame */
/** @typedef {import('./core_types.js').LessonChange} LessonChange */

const css = ({ red, green, blue }) => `rgb(${red}, ${green}, ${blue})`;
const ink = (blackInk) => (blackInk ? 'black' : 'white');

export class LessonView {
  constructor(layout, controls, page) {
    this.layout = layout;
    this.controls = controls;
    // stage, area, startValueLine, statusLine, ruleNote, announcer, and afterShow() if any
    this.page = page;
    /** @type {LessonChange | null} the latest change, drawn or not */
    this.change = null;
    this.foundAt = -Infinity; // when the found face last appeared
  }

  // The measure of the option checked now, as the layout names it.
  selectedMeasure() {
    const checked = this.page.area.querySelector('input[name="measure"]:checked');
    return this.layout.controls.find((control) => control.name === checked.value).measure;
  }

  /** @returns {LessonFrame} the frame of the latest change */
  get frame() {
    return this.change.frame;
  }

  // The status line keeps the room of the longest note at all times, so that
  // the lesson neither shrinks nor moves when the scores appear: each note lies
  // unseen in the line's one cell, and the note shown lies over them.
  keepRoomFor(notes) {
    this.page.statusLine.append(...notes.map((note) => {
      const room = document.createElement('span');
      room.className = 'room';
      room.textContent = note;
      return room;
    }));
  }

  // Keeps a change that the client area does not show, such as a draft answer.
  record(change) {
    this.change = change;
  }

  // Draws the lesson as change leaves it and says what it announces.
  show(change) {
    this.record(change);
    const { frame } = change;
    this.page.stage.style.backgroundColor = css(frame.target);
    this.page.area.style.backgroundColor = css(frame.target);
    this.layout.controls.forEach((control, index) => {
      this.showControl(control, frame.controls[index]);
      if (control.member >= 0) this.showMember(control, frame);
    });
    this.page.startValueLine.textContent = frame.startValueLine;
    this.page.ruleNote.textContent = frame.ruleNote;
    if (frame.faceChanged) {
      if (frame.found) this.foundAt = performance.now();
      this.controls[frame.focus].focus();
    }
    if (frame.announcement) this.say(frame.announcement);
    this.page.afterShow?.(change);
  }

  // After every tool in tools and every dialog, the focus goes where the frame
  // says, as in the window: Space then presses "Nächste Generation" again,
  // not the tool. A tool that opened a dialog keeps it, which is modal.
  returnFocusFrom(tools, dialogs) {
    const toLesson = () => this.controls[this.frame.focus].focus();
    tools.addEventListener('click', (event) => {
      if (event.target.closest('button')) toLesson();
    });
    tools.addEventListener('change', toLesson);
    for (const dialog of dialogs) dialog.addEventListener('close', toLesson);
  }

  showControl(control, shown) {
    const element = this.controls[control.name];
    element.hidden = !shown.visible;
    // A panel's name carries its channels; other controls hear theirs as a
    // description.
    if (control.kind === 'panel')
      element.setAttribute('aria-label', `${control.accessibleName}, ${shown.description}`);
    else if (shown.description) element.setAttribute('aria-description', shown.description);
    else element.removeAttribute('aria-description');
    if (control.kind === 'value') element.textContent = shown.text;
    if (control.kind === 'option') element.querySelector('input').checked = shown.checked;
    if (!shown.painted) return;
    element.style.backgroundColor = css(shown.colour);
    element.style.setProperty('--ink', ink(shown.blackInk));
    if (control.kind === 'label') element.style.color = ink(shown.blackInk);
  }

  showMember(control, frame) {
    const panel = this.controls[control.name];
    const member = frame.members[control.member];
    panel.replaceChildren();
    panel.classList.toggle('marked', frame.scoresShown && member.marked);
    if (!frame.scoresShown) return;
    const text = document.createElement('span');
    text.className = 'score';
    text.setAttribute('aria-hidden', 'true');
    text.textContent = member.scoreText;
    text.classList.toggle('cannot-win', !member.canWin);
    if (member.note) text.append(document.createElement('br'), member.note);
    panel.append(text);
  }

  say(text) {
    this.page.announcer.textContent = text;
  }
}
