// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Antwort geben": the pupil names the measure they find worst and says why.
// The lesson keeps each change as a draft until the answer is sent; then it
// stays, and the dialog shows what the pupil's runs and Maße vergleichen say.
// Its words are the lesson's, as in the window.

import { openDialog } from './dialogs.js';

export class AnswerView {
  // say() speaks to the live region; changed(change) hears of every draft and
  // the send; current() gives the lesson's latest change. elements: open,
  // dialog, form, title, question, reasonLabel, measures, reason, count,
  // problem, progress, evidence, send.
  constructor(core, lesson, layout, { say, changed, current }, elements) {
    this.core = core;
    this.lesson = lesson;
    this.say = say;
    this.changed = changed;
    this.current = current;
    const texts = core.texts();
    this.texts = texts;
    this.e = elements;
    this.e.title.textContent = texts.answerTitle;
    this.e.question.textContent = texts.answerQuestion;
    this.e.reasonLabel.textContent = `${texts.reasonLabel}:`;
    this.e.send.textContent = texts.sendLabel;
    this.e.reason.maxLength = texts.maxReasonCharacters;
    const options = layout.controls.filter((each) => each.kind === 'option');
    for (const control of options.sort((a, b) => a.measure.value - b.measure.value)) {
      const label = document.createElement('label');
      const input = Object.assign(document.createElement('input'),
        { type: 'radio', name: 'worst', value: String(control.measure.value) });
      label.append(input, ` ${control.caption}`);
      this.e.measures.append(label);
    }
    this.e.measures.addEventListener('change', () => this.draft());
    this.e.reason.addEventListener('input', () => this.draft());
    // "Antwort abschicken" submits, so Enter on a choice sends too.
    this.e.form.onsubmit = (event) => {
      event.preventDefault();
      this.send();
    };
    this.e.open.onclick = () => this.open();
  }

  open() {
    this.show(this.current().answer);
    openDialog(this.e.dialog);
  }

  // The measure checked, as the core names it, or null.
  chosen() {
    const checked = this.e.measures.querySelector('input:checked');
    return checked === null ? null : Object.values(this.core.Measure).find(
      (measure) => measure.value === Number(checked.value));
  }

  showProblem(text) {
    this.e.problem.textContent = text;
    this.e.problem.hidden = !text;
    if (text) this.say(text);
  }

  draft() {
    this.e.count.textContent = this.core.reasonCount(this.e.reason.value);
    const change = this.lesson.draftAnswer(this.chosen(), this.e.reason.value);
    this.showProblem(change.outcome.why);
    this.changed(change);
  }

  send() {
    const change = this.lesson.sendAnswer(this.chosen(), this.e.reason.value);
    this.showProblem(change.outcome.why);
    if (!change.outcome.accepted) return;
    this.show(change.answer);
    this.changed(change);
    // The progress says that it is sent; the evidence follows.
    this.say(`${this.e.progress.textContent} ${this.e.evidence.innerText}`);
    this.e.evidence.focus();
  }

  // Shows the answer step; the fields take a kept answer.
  show({ answer, canSend, progress, evidence }) {
    if (answer) {
      if (this.e.reason.value !== answer.reason && (answer.sent || !this.e.reason.value))
        this.e.reason.value = answer.reason;
      this.e.measures.querySelector(`input[value="${answer.worst.value}"]`).checked = true;
    }
    const sent = Boolean(answer?.sent);
    for (const input of this.e.measures.querySelectorAll('input')) input.disabled = sent;
    this.e.reason.readOnly = sent;
    this.e.send.disabled = !canSend;
    this.e.count.textContent = this.core.reasonCount(this.e.reason.value);
    this.e.progress.textContent = progress;
    const lines = sent ? evidence : [];
    this.e.evidence.replaceChildren(...lines.map((line) =>
      Object.assign(document.createElement('p'), { textContent: line })));
    this.e.evidence.hidden = !sent;
  }
}
