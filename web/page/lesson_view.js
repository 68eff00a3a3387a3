// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the lesson's search in the client area as the window does: the target as
// the background, the nine members in the grid, the values beside it, and the
// searching or the found face; with the scores on the panels when asked.

const memberCount = 9;

export class LessonView {
  constructor(core, lesson, controls, page) {
    this.core = core;
    this.lesson = lesson;
    this.controls = controls;
    this.page = page; // stage, area, statusLine, announcer
    this.scoresShown = false;
  }

  selectedMeasure() {
    const checked = this.page.area.querySelector('input[name="measure"]:checked');
    return this.core.Measure[checked.value];
  }

  panel(k) {
    return this.controls[`Picture1(${k})`];
  }

  // Shows the search as it now stands and says what a screen reader should hear.
  show() {
    this.showTarget();
    for (let k = 0; k < memberCount; k++) this.showMember(k);
    this.controls.Label4.textContent = this.lesson.memberText(0);
    this.controls.Label7.textContent = String(this.lesson.generation());
    this.showFace();
    this.showRuleNote();
    this.say(this.lesson.announcement(this.scoresShown));
  }

  showTarget() {
    const target = this.lesson.targetCss();
    const ink = this.lesson.targetInk();
    // The stage around the client area too, as the window's full screen does.
    this.page.stage.style.backgroundColor = target;
    this.page.area.style.backgroundColor = target;
    for (const name of ['Label1', 'Label2', 'Label6']) {
      this.controls[name].style.backgroundColor = target;
      this.controls[name].style.color = ink;
    }
    this.controls.Label3.textContent = this.lesson.targetText();
  }

  showMember(k) {
    const panel = this.panel(k);
    panel.style.backgroundColor = this.lesson.memberCss(k);
    panel.style.setProperty('--ink', this.lesson.memberInk(k));
    const description = this.lesson.memberDescription(k);
    panel.setAttribute('aria-label', `${panel.dataset.accessibleName}, ${description}`);
    panel.replaceChildren();
    panel.classList.remove('marked');
    if (this.scoresShown) this.showScore(k);
  }

  showScore(k) {
    const panel = this.panel(k);
    const score = this.lesson.score(k);
    const next = this.lesson.nextParent();
    const text = document.createElement('span');
    text.className = 'score';
    text.setAttribute('aria-hidden', 'true');
    text.textContent = this.core.germanWhole(score);
    if (!this.core.canWin(score)) text.classList.add('cannot-win');
    panel.append(text);
    if (k !== next) return;
    panel.classList.add('marked');
    if (!this.core.canWin(score)) {
      text.append(document.createElement('br'), 'bleibt');
    }
  }

  // Found: the message, "Neustart" and "Quit" in place of the last grid row and
  // "Nächste Generation". The focus goes where the next step is.
  showFace() {
    const found = this.lesson.isFound();
    const c = this.controls;
    const focusOnFoundFace = [c.Command1, c.Command2].includes(document.activeElement);
    for (const control of [c.Label5, c.Command1, c.Command2]) control.hidden = !found;
    for (const control of [c.Command3, this.panel(6), this.panel(7), this.panel(8)])
      control.hidden = found;
    if (found) c.Command1.focus();
    else if (focusOnFoundFace) c.Command3.focus();
  }

  showRuleNote() {
    const line = this.page.statusLine;
    line.hidden = !this.scoresShown;
    if (this.scoresShown) line.textContent = this.lesson.ruleNote(this.selectedMeasure());
  }

  setScoresShown(shown) {
    this.scoresShown = shown;
    for (let k = 0; k < memberCount; k++) this.showMember(k);
    this.showRuleNote();
  }

  say(text) {
    this.page.announcer.textContent = text;
  }
}
