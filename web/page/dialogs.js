// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's dialogs share: opening, saving a text as a file, and showing
// the core's own SVG.

// Opens dialog as a modal one; its buttons of class "close" close it. Where
// the focus goes after, the lesson says (LessonView.returnFocusFrom).
export function openDialog(dialog) {
  for (const button of dialog.querySelectorAll('button.close'))
    button.onclick = () => dialog.close();
  dialog.showModal();
}

// Offers content, a text or a file's bytes, as a file named name to save.
export function download(name, content, type) {
  const url = URL.createObjectURL(new Blob([content], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// Shows an SVG document that the core wrote as an image, which can run nothing
// and is never page markup; its title is the image's text for assistive tools.
export function showSvg(container, svgText) {
  const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml');
  const image = document.createElement('img');
  image.alt = parsed.querySelector('title')?.textContent ?? '';
  image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svgText)}`;
  container.replaceChildren(image);
}
