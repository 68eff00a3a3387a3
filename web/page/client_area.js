// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed client area, built from the core's layout table: one element per
// control, placed in CSS pixels at a factor, as the window places them at a zoom.

// Panels are named "Picture1(k)"; ids and selectors want plain names.
function idOf(name) {
  return name.replace(/\((\d+)\)$/, '-$1');
}

function createControl(control) {
  let element;
  switch (control.kind) {
    case 'option': {
      element = document.createElement('label');
      element.className = 'option';
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = 'measure';
      input.value = control.name;
      const caption = document.createElement('span');
      caption.textContent = control.caption;
      element.append(input, caption);
      break;
    }
    case 'button':
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = control.caption;
      break;
    case 'panel':
      element = document.createElement('div');
      element.className = 'panel';
      element.setAttribute('role', 'img');
      break;
    default:
      element = document.createElement('div');
      element.className = 'label';
      element.textContent = control.caption;
  }
  if (control.lang) element.lang = control.lang;
  element.id = idOf(control.name);
  element.dataset.name = control.name;
  element.classList.add(control.windowGround ? 'ground-window' : 'ground-face');
  if (control.border) element.classList.add('border');
  return element;
}

// The order a reader and the tab key take: the table's reverse (captions before
// their values, the buttons before the options, as in the window), with the
// grid's panels from the parent through offspring 1 to 8.
function readingOrder(elements) {
  const reversed = [...elements].reverse();
  const panels = reversed.filter((element) => element.classList.contains('panel'));
  // Plain order of the names; a locale's collation would cost the start milliseconds.
  panels.sort((a, b) => (a.id < b.id ? -1 : 1));
  const firstPanel = reversed.indexOf(panels[0]);
  const others = reversed.filter((element) => !panels.includes(element));
  others.splice(firstPanel, 0, ...panels);
  return others;
}

// Builds the controls into area. Later controls of the table lie on top, as in
// the window.
export function buildClientArea(area, layout) {
  const controls = {};
  const elements = layout.controls.map((control, index) => {
    const element = createControl(control);
    // Later controls lie on top, as designed, except that the value boxes lie
    // above the captions: "Mittelfarbe RGB" reaches 12 twips into the box below.
    const above = control.kind === 'value' ? layout.controls.length : 0;
    element.style.zIndex = String(index + above);
    controls[control.name] = element;
    return element;
  });
  area.replaceChildren(...readingOrder(elements));
  return controls;
}

function pixels(twips, layout, factor) {
  return `${(twips / layout.twipsPerPixel) * factor}px`;
}

// Places every control at the arrangement's factor times its designed place,
// or its place in the stack, and the fonts at that factor times their designed size.
export function placeClientArea(area, controls, layout, { narrow, factor }) {
  const whole = narrow ? layout.narrowClientArea : layout.clientArea;
  area.style.width = pixels(whole.width, layout, factor);
  area.style.height = pixels(whole.height, layout, factor);
  area.style.fontSize = `${layout.pointSize * factor}pt`;
  for (const control of layout.controls) {
    const element = controls[control.name];
    const place = narrow ? control.narrowPlace : control.place;
    element.style.left = pixels(place.left, layout, factor);
    element.style.top = pixels(place.top, layout, factor);
    element.style.width = pixels(place.width, layout, factor);
    element.style.height = pixels(place.height, layout, factor);
    if (control.kind === 'option')
      element.style.fontSize = `${layout.optionPointSize * factor}pt`;
  }
}

// The client area at the largest factor that fits the stage, stacked where the
// stage is too narrow for the design, placed anew whenever the stage changes.
export function fitClientArea(core, stage, area, controls, layout) {
  const place = () => placeClientArea(area, controls, layout,
    core.arrangementFor(stage.clientWidth, stage.clientHeight));
  new ResizeObserver(place).observe(stage);
  place();
}
