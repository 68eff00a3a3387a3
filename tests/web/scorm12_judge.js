// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A SCORM 1.2 run-time for the browser tests, as a platform's page holds it:
// window.API. It keeps every call and judges every value the lesson writes
// against SCORM 1.2's data model, as strictly as Moodle 4.5 does:
// - the vocabularies, CMITimespan (hours of 2 to 4 digits, minutes and seconds
//   below 60), CMITime, CMIDecimal and Moodle's range of 0 to 100 for scores,
//   CMIIdentifier, and at most 4096 characters of suspend data and comments;
// - elements the lesson may only read, or only write;
// - an interaction of an earlier visit is written once: a later one adds one;
// - Moodle appends what is set to cmi.comments, and at the end of a session
//   adds its session_time to cmi.core.total_time, which it hands back next time;
// - a commit while the page is being left goes out as a beacon, and a beacon
//   reports success whatever becomes of it.
// judged.faults lists what broke the model; judged.cmi is what is stored.
'use strict';

(() => {
  const timespan = /^\d{2,4}:[0-5]\d:[0-5]\d(\.\d{1,2})?$/;
  const timeOfDay = /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d(\.\d{1,2})?$/;
  const decimal = /^-?\d{0,3}(\.\d{1,2})?$/;
  const identifier = /^[\x21-\x7E]{1,255}$/;
  const choices = /^[0-9a-z](,[0-9a-z])*$/;
  const score = (value) => value === '' || (decimal.test(value) && Number(value) >= 0
    && Number(value) <= 100);

  // What the lesson may write, and the rule each value must follow.
  const writable = [
    [/^cmi\.core\.lesson_status$/, (v) => /^(passed|completed|failed|incomplete|browsed)$/.test(v)],
    [/^cmi\.core\.lesson_location$/, (v) => v.length <= 255],
    [/^cmi\.core\.exit$/, (v) => /^(time-out|suspend|logout|)$/.test(v)],
    [/^cmi\.core\.session_time$/, (v) => timespan.test(v)],
    [/^cmi\.core\.score\.(raw|min|max)$/, score],
    [/^cmi\.suspend_data$/, (v) => v.length <= 4096],
    [/^cmi\.comments$/, (v) => v.length <= 4096],
    [/^cmi\.interactions\.\d+\.id$/, (v) => identifier.test(v)],
    [/^cmi\.interactions\.\d+\.type$/,
      (v) => /^(true-false|choice|fill-in|matching|performance|sequencing|likert|numeric)$/.test(v)],
    [/^cmi\.interactions\.\d+\.student_response$/, (v) => choices.test(v)],
    [/^cmi\.interactions\.\d+\.correct_responses\.\d+\.pattern$/, (v) => choices.test(v)],
    [/^cmi\.interactions\.\d+\.result$/,
      (v) => /^(correct|wrong|unanticipated|neutral)$/.test(v) || (v !== '' && decimal.test(v))],
    [/^cmi\.interactions\.\d+\.time$/, (v) => timeOfDay.test(v)],
  ];
  // What it may read: the rest of cmi.core, launch data, suspend data, comments.
  const readable = /^cmi\.(core\.(student_id|student_name|lesson_location|credit|lesson_status|entry|score\.(raw|min|max)|total_time|lesson_mode|_children)|suspend_data|launch_data|comments|interactions\._count)$/;

  function addTimespans(a, b) {
    const seconds = (span) => span.split(':').reduce((sum, part) => sum * 60 + Number(part), 0);
    const total = seconds(a) + seconds(b);
    const two = (n) => String(Math.floor(n)).padStart(2, '0');
    return `${String(Math.floor(total / 3600)).padStart(4, '0')}:${two((total / 60) % 60)}:`
      + `${(total % 60).toFixed(2).padStart(5, '0')}`;
  }

  class JudgingApi {
    // stored: what the platform kept of earlier visits, by element name.
    constructor(stored = {}) {
      this.cmi = {
        'cmi.core.lesson_status': 'not attempted',
        'cmi.core.entry': 'ab-initio',
        'cmi.core.total_time': '0000:00:00.00',
        'cmi.core.credit': 'credit',
        'cmi.core.lesson_mode': 'normal',
        'cmi.suspend_data': '',
        'cmi.launch_data': '',
        'cmi.comments': '',
        'cmi.interactions._count': '0',
        ...stored,
      };
      this.earlierInteractions = Number(this.cmi['cmi.interactions._count']);
      this.calls = [];
      this.faults = [];
      this.commits = 0;
      this.beacons = 0;
      this.leaving = false; // set by the test as the platform takes the page away
      this.state = 'new';
      this.error = '0';
    }

    fault(text) {
      this.faults.push(text);
      return 'false';
    }

    refuse(code, text) {
      this.error = code;
      return this.fault(text);
    }

    running(name) {
      if (this.state === 'running') return true;
      this.refuse('301', `${name} while the session is ${this.state}`);
      return false;
    }

    LMSInitialize(empty) {
      this.calls.push({ name: 'LMSInitialize' });
      if (empty !== '' || this.state !== 'new') return this.refuse('101', 'LMSInitialize again');
      this.state = 'running';
      this.error = '0';
      return 'true';
    }

    LMSGetValue(element) {
      this.calls.push({ name: 'LMSGetValue', element });
      if (!this.running('LMSGetValue')) return '';
      if (!readable.test(element)) {
        this.refuse(writable.some(([name]) => name.test(element)) ? '404' : '401',
          `read ${element}`);
        return '';
      }
      this.error = '0';
      return this.cmi[element] ?? '';
    }

    LMSSetValue(element, value) {
      this.calls.push({ name: 'LMSSetValue', element, value });
      if (!this.running('LMSSetValue')) return 'false';
      const rule = writable.find(([name]) => name.test(element));
      if (!rule) return this.refuse(readable.test(element) ? '403' : '401', `wrote ${element}`);
      if (typeof value !== 'string' || !rule[1](value))
        return this.refuse('405', `${element} = ${JSON.stringify(value)}`);
      const interaction = /^cmi\.interactions\.(\d+)\./.exec(element);
      if (interaction) {
        const n = Number(interaction[1]);
        const count = Number(this.cmi['cmi.interactions._count']);
        if (n < this.earlierInteractions)
          return this.refuse('405', `${element} overwrites an earlier visit's interaction`);
        if (n > count) return this.refuse('201', `${element} skips interaction ${count}`);
        if (n === count) this.cmi['cmi.interactions._count'] = String(count + 1);
      }
      this.error = '0';
      this.cmi[element] = element === 'cmi.comments' ? this.cmi[element] + value : value;
      if (this.cmi['cmi.comments'].length > 4096) this.fault('cmi.comments beyond 4096');
      return 'true';
    }

    LMSCommit(empty) {
      this.calls.push({ name: 'LMSCommit', leaving: this.leaving });
      if (this.leaving) this.beacons += 1;
      else this.commits += 1;
      if (empty !== '') return this.refuse('201', 'LMSCommit with an argument');
      // A beacon reports success, even after the session ended.
      if (this.leaving && this.state !== 'running') return 'true';
      if (!this.running('LMSCommit')) return 'false';
      this.error = '0';
      return 'true';
    }

    LMSFinish(empty) {
      this.calls.push({ name: 'LMSFinish' });
      if (!this.running('LMSFinish')) return 'false';
      if (empty !== '') return this.refuse('201', 'LMSFinish with an argument');
      this.state = 'finished';
      this.error = '0';
      const session = this.cmi['cmi.core.session_time'];
      if (session) {
        this.cmi['cmi.core.total_time'] = addTimespans(this.cmi['cmi.core.total_time'], session);
      }
      return 'true';
    }

    LMSGetLastError() { return this.error; }

    LMSGetErrorString(code) { return `Fehler ${code}`; }

    LMSGetDiagnostic(code) { return this.faults.at(-1) ?? String(code); }

    // What the platform hands the next visit, as Moodle does.
    nextVisit() {
      const kept = { ...this.cmi };
      delete kept['cmi.core.session_time'];
      kept['cmi.core.entry'] = kept['cmi.core.exit'] === 'suspend' ? 'resume' : '';
      delete kept['cmi.core.exit'];
      return kept;
    }
  }

  window.JudgingApi = JudgingApi;
})();
