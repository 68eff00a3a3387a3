// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The learning platform (Moodle, ILIAS …) the page runs in as a SCORM 1.2
// package, if any: found as SCORM 1.2's run-time environment says, told of the
// lesson's progress, the pupil's answer and what to keep for next time. Every
// call's error code is checked; a value the platform refuses gets a German
// notice, and the lesson goes on. Outside a platform there is none.

import { startValueInLaunchData } from './start_value.js';

// How far up the frames the API is looked for, as SCORM 1.2's own example does.
const mostFrames = 500;
const interactionId = 'schlechtestes-mass';

function apiAbove(start) {
  let frame = start;
  for (let tries = 0; frame && tries < mostFrames; tries++) {
    try {
      if (frame.API) return frame.API;
    } catch {
      return null; // a frame of another origin
    }
    if (frame.parent === frame) return null;
    frame = frame.parent;
  }
  return null;
}

// The parents up to the top first, then the window that opened this one.
function findApi() {
  return apiAbove(window) ?? (window.opener ? apiAbove(window.opener) : null);
}

const two = (number) => String(Math.floor(number)).padStart(2, '0');

// CMITimespan, HH:MM:SS.SS.
function timespan(milliseconds) {
  const seconds = milliseconds / 1000;
  const hours = Math.min(9999, Math.floor(seconds / 3600));
  const rest = (seconds % 60).toFixed(2).padStart(5, '0');
  return `${two(hours)}:${two((seconds / 60) % 60)}:${rest === '60.00' ? '59.99' : rest}`;
}

// CMITime, the time of day, HH:MM:SS.
function timeOfDay(date) {
  return `${two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())}`;
}

// What a call hands over or asks for, as the lesson names it to a teacher.
function partOf(element, { PlatformPart }) {
  if (element.startsWith('cmi.core.lesson_status')) return PlatformPart.Completion;
  if (element.startsWith('cmi.core.score')) return PlatformPart.Score;
  if (element.startsWith('cmi.interactions') || element === 'cmi.comments') return PlatformPart.Answer;
  if (element === 'cmi.core.session_time' || element === 'cmi.core.exit') return PlatformPart.End;
  if (element === 'cmi.launch_data') return PlatformPart.StartValue;
  return PlatformPart.State;
}

export class Platform {
  // Connects to the platform the page runs in; null outside one, or where the
  // platform does not take the page in (notify() then says so).
  static connect(core, notify) {
    const api = findApi();
    if (!api) return null;
    const platform = new Platform(core, api, notify);
    if (platform.call('LMSInitialize', '') !== 'true') {
      notify(core.texts().platformNotJoined);
      return null;
    }
    return platform;
  }

  constructor(core, api, notify) {
    this.core = core;
    this.api = api;
    this.notify = notify;
    this.started = performance.now();
    this.completed = false;
    this.answerRecorded = false;
    this.begun = false; // keeps nothing before the lesson stands where it begins
    this.finished = false;
    this.refused = new Set();
    this.lastFrame = null;
  }

  // Calls the API; a result with an error code other than 0 is a refusal,
  // which the notice names in plain words, once, and gives null.
  call(name, ...values) {
    let result;
    let code;
    try {
      result = String(this.api[name](...values));
      code = String(this.api.LMSGetLastError());
    } catch {
      code = '';
    }
    if (code === '0') return result;
    // In plain German, without the API's names and its English words; the
    // error's number helps whoever looks after the platform.
    const text = this.core.platformRefusal(partOf(values[0] ?? '', this.core),
      name === 'LMSGetValue', code);
    // Once: a platform refuses the same value at every change.
    if (!this.refused.has(text)) {
      this.refused.add(text);
      this.notify(text);
    }
    return null;
  }

  get(element) {
    return this.call('LMSGetValue', element) ?? '';
  }

  set(element, value) {
    this.call('LMSSetValue', element, String(value));
  }

  commit() {
    this.call('LMSCommit', '');
  }

  // The start value the teacher fixed in the package, or null.
  fixedStartValue() {
    return startValueInLaunchData(this.get('cmi.launch_data'));
  }

  // What the page kept last time, or ''.
  keptLesson() {
    return this.get('cmi.suspend_data');
  }

  // The lesson has begun, as change left it: a first visit is under way from now on.
  begin(change) {
    const status = this.get('cmi.core.lesson_status');
    this.completed = status === 'completed' || status === 'passed';
    if (status === '' || status === 'not attempted') this.set('cmi.core.lesson_status', 'incomplete');
    // An answer sent in an earlier visit is on the platform already.
    this.answerRecorded = Boolean(change.answer.answer?.sent);
    this.begun = true;
    this.keep(change, { commit: true });
  }

  // The lesson shows frame: kept at every change, committed only where a run
  // begins or ends, since a platform may send each commit to its server.
  shown(change) {
    const { frame } = change;
    const began = frame.generation === 1 && this.lastFrame?.generation !== 1;
    const ended = !frame.stepsOn && (this.lastFrame?.stepsOn ?? true);
    this.lastFrame = frame;
    this.keep(change, { commit: began || ended });
  }

  // Hands the platform what is worth keeping: the lesson as text, the answer
  // once it is sent, the completion once the lesson is worked through. Commits
  // when asked to, and for the answer and the completion.
  keep(change, { commit = false } = {}) {
    if (!this.begun || this.finished) return;
    this.set('cmi.suspend_data', change.kept);
    const step = change.answer;
    if (step.answer?.sent && !this.answerRecorded) {
      this.recordAnswer(step);
      commit = true;
    }
    // Once: a platform that refuses it would refuse it at every change.
    if (step.workedThrough && !this.completed) {
      this.set('cmi.core.lesson_status', 'completed');
      this.completed = true;
      commit = true;
    }
    if (commit) this.commit();
  }

  recordAnswer({ answer, givenChoice, correctChoice, correct, score }) {
    const n = this.get('cmi.interactions._count') || '0';
    const field = (name) => `cmi.interactions.${n}.${name}`;
    this.set(field('id'), interactionId);
    this.set(field('type'), 'choice');
    this.set(field('student_response'), givenChoice);
    this.set(field('correct_responses.0.pattern'), correctChoice);
    this.set(field('result'), correct ? 'correct' : 'wrong');
    this.set(field('time'), timeOfDay(new Date()));
    this.set('cmi.core.score.min', 0);
    this.set('cmi.core.score.max', this.core.limits().rightAnswerScore);
    this.set('cmi.core.score.raw', score);
    // Platforms such as Moodle append to the comments: an earlier visit's
    // reason stays, on a line of its own.
    const earlier = this.get('cmi.comments');
    this.set('cmi.comments', earlier ? `\n${answer.reason}` : answer.reason);
    this.answerRecorded = true;
  }

  // The pupil leaves: the session's time, the lesson to resume, and the end.
  finish(change) {
    if (this.finished) return;
    this.keep(change);
    this.finished = true;
    this.set('cmi.core.session_time', timespan(performance.now() - this.started));
    this.set('cmi.core.exit', 'suspend');
    this.commit();
    this.call('LMSFinish', '');
  }
}
