// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the lesson's frame (core_types.js) into the client area as the window
// does: every designed control as the frame says, the target around it, the
// scores on the panels when they are shown, the status line and the live
// region. It decides nothing of the lesson.

/** @typedef {import('./core_types.js').LessonFrame} LessonFrame */

const css = ({ red, green, blue }) => `rgb(${red}, ${green}, ${blue})`;
const ink = (blackInk) => (blackInk ? 'black' : 'white');

export class LessonView {
  constructor(lesson, layout, controls, page) {
    this.lesson = lesson;
    this.layout = layout;
    this.controls = controls;
    this.page = page; // stage, area, statusLine, announcer, and afterShow() if any
    /** @type {LessonFrame | null} */
    this.frame = null;
    this.foundAt = -Infinity; // when the found face last appeared
  }

  // The measure of the option checked now, as the layout names it.
  selectedMeasure() {
    const checked = this.page.area.querySelector('input[name="measure"]:checked');
    return this.layout.controls.find((control) => control.name === checked.value).measure;
  }

  // Draws the lesson as it now stands and says what it announces.
  show() {
    const frame = this.lesson.frame();
    const wasFound = this.frame?.found ?? false;
    this.frame = frame;
    const c = this.controls;
    const focusOnFoundFace = [c.Command1, c.Command2].includes(document.activeElement);
    this.page.stage.style.backgroundColor = css(frame.target);
    this.page.area.style.backgroundColor = css(frame.target);
    this.layout.controls.forEach((control, index) => {
      this.showControl(control, frame.controls[index]);
    });
    for (let k = 0; k < frame.members.length; k++) this.showMember(k, frame);
    this.page.statusLine.textContent = frame.ruleNote;
    this.page.statusLine.hidden = !frame.ruleNote;
    // When the face changes, the focus goes where the next step is.
    if (frame.found && !wasFound) {
      this.foundAt = performance.now();
      c.Command1.focus();
    }
    else if (!frame.found && focusOnFoundFace) c.Command3.focus();
    if (frame.announcement) this.say(frame.announcement);
    this.page.afterShow?.();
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

  showMember(k, frame) {
    const panel = this.controls[`Picture1(${k})`];
    const member = frame.members[k];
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
