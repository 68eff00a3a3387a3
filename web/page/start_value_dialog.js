// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Startwert …": begins a search on a start value the pupil enters, shows the
// link that gives a class the same start value, and saves the package for the
// school's learning platform with it.

import { download, openDialog } from './dialogs.js';
import { packageWithStartValue } from './scorm_package.js';
import { addressForClass } from './start_value.js';

export class StartValueDialog {
  // startWith(text) begins a search on the start value text; canSavePackage
  // says whether the package lies beside the page. elements: open, dialog,
  // form, explanation, input, problem, shareLine (with its link), unavailable,
  // savePackage.
  constructor(core, view, startWith, canSavePackage, elements) {
    this.core = core;
    this.view = view;
    this.e = elements;
    this.e.explanation.textContent =
      `${core.texts().startValueExplanation} ${core.texts().startValueRule}`;
    this.e.input.oninput = () => this.showLink();
    this.showLink(); // a link is never empty, even in the closed dialog
    this.e.open.onclick = () => this.open();
    // "Beginnen" is the form's one submit button, so Enter in the field begins too.
    this.e.form.onsubmit = (event) => {
      event.preventDefault();
      if (!this.checked()) return;
      this.e.dialog.close();
      startWith(this.value());
    };
    this.e.savePackage.hidden = !canSavePackage;
    this.e.savePackage.onclick = () => this.savePackage();
  }

  value() {
    return this.e.input.value.trim();
  }

  open() {
    this.e.input.value = this.view.frame.startValue;
    this.e.problem.hidden = true;
    this.showLink();
    openDialog(this.e.dialog);
  }

  // The address with the start value entered, or the page's own while the
  // value is no start value; where the class cannot open it, the dialog says
  // to share the start value instead.
  showLink() {
    const value = this.value();
    const address = addressForClass(location.href,
      this.core.checkStartValue(value).accepted ? value : this.view.frame.startValue);
    this.e.shareLine.hidden = !address;
    this.e.unavailable.hidden = Boolean(address);
    // Hidden or not, a link is never empty.
    this.e.link.href = this.e.link.textContent = address ?? location.href;
  }

  showProblem(text) {
    this.e.problem.textContent = text;
    this.e.problem.hidden = !text;
    if (text) this.view.say(text);
  }

  // Whether the value entered is a start value; if not, the dialog says why.
  checked() {
    const { accepted, why } = this.core.checkStartValue(this.value());
    this.showProblem(why);
    return accepted;
  }

  // "Als Moodle-Paket speichern": every pupil's lesson on the start value entered.
  async savePackage() {
    if (!this.checked()) return;
    const value = this.value();
    try {
      download('farbsuche-scorm.zip', await packageWithStartValue(value), 'application/zip');
      this.view.say(this.core.packageSaved(value));
    } catch {
      this.showProblem(this.core.texts().packageUnavailable);
    }
  }
}
