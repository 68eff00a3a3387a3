// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Als Moodle-Paket speichern": the learning platform's package the build put
// beside the served page, with a class's start value fixed in its manifest,
// which the platform hands to the page as its launch data.

import { launchDataWithStartValue } from './start_value.js';

const contentPackaging = 'http://www.imsproject.org/xsd/imscp_rootv1p1p2';
const adl = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';

// The zip library, fetched only when a package is made.
const zipLibrary = () => import('./fflate.js');

// The manifest with the start value as the data the platform hands to the page.
function withStartValue(manifestText, startValue) {
  const manifest = new DOMParser().parseFromString(manifestText, 'application/xml');
  const item = manifest.getElementsByTagNameNS(contentPackaging, 'item')[0];
  const data = manifest.createElementNS(adl, 'adlcp:datafromlms');
  data.textContent = launchDataWithStartValue(startValue);
  // The item's title comes first; the data follows it.
  item.getElementsByTagNameNS(contentPackaging, 'title')[0].after(data);
  // The document keeps its XML declaration.
  return new XMLSerializer().serializeToString(manifest);
}

// The package's bytes with startValue fixed. Throws where the package or the
// zip library cannot be fetched.
export async function packageWithStartValue(startValue) {
  const [{ strFromU8, strToU8, unzipSync, zipSync }, response] = await Promise.all([
    zipLibrary(), fetch('farbsuche-scorm.zip')]);
  if (!response.ok) throw new Error(`farbsuche-scorm.zip: ${response.status}`);
  const files = unzipSync(new Uint8Array(await response.arrayBuffer()));
  files['imsmanifest.xml'] = strToU8(withStartValue(strFromU8(files['imsmanifest.xml']), startValue));
  return zipSync(files, { level: 9 });
}
