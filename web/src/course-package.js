// The course package (课程包) of an exercise: a zip holding imsmanifest.xml
// and the page, byte for byte as built, for a course site that takes SCORM
// 1.2 or SCORM 2004 4th edition. The exercise and the pass mark reach the
// page through its launch address: the item's `parameters`, which the
// course site adds to the page's address (course-launch.js reads them).
import { SCORM_12 } from './lms.js';
import { launchParameters } from './course-launch.js';
import { storedZip } from './zip.js';

// The page's name inside the package.
export const PACKAGE_PAGE = 'dsdemos.html';

const escapeXml = (text) => String(text).replace(/[<>&"']/g,
  (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', '"': '&quot;', "'": '&apos;' })[c]);

// Each version's manifest: its namespaces, schema version and the
// attribute that makes the resource a SCO.
const FORMATS = {
  [SCORM_12]: {
    namespaces: 'xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2" '
      + 'xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"',
    schemaVersion: '1.2',
    scoAttribute: 'adlcp:scormtype',
    fileSuffix: 'scorm12',
  },
  2004: {
    namespaces: 'xmlns="http://www.imsglobal.org/xsd/imscp_v1p1" '
      + 'xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_v1p3"',
    schemaVersion: '2004 4th Edition',
    scoAttribute: 'adlcp:scormType',
    fileSuffix: 'scorm2004',
  },
};

// The text of imsmanifest.xml for the exercise `code` (as the C++ writes
// it) titled `title`, passed at `passMark` percent, its page in `language`
// ('zh' or 'en'), in `version`.
export function manifestText({
  version, code, title: titleText, passMark, language,
}) {
  const format = FORMATS[version];
  const parameters = `?${launchParameters({
    version, code, passMark, language,
  })}`;
  const title = escapeXml(titleText);
  return [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<manifest identifier="dsdemos-${escapeXml(code)}" version="1" ${format.namespaces}>`,
    '  <metadata>',
    '    <schema>ADL SCORM</schema>',
    `    <schemaversion>${format.schemaVersion}</schemaversion>`,
    '  </metadata>',
    '  <organizations default="organization">',
    '    <organization identifier="organization">',
    `      <title>${title}</title>`,
    `      <item identifier="item" identifierref="sco" parameters="${escapeXml(parameters)}">`,
    `        <title>${title}</title>`,
    // SCORM 1.2's course site may also judge the status by the score.
    ...(version === SCORM_12 ? [`        <adlcp:masteryscore>${passMark}</adlcp:masteryscore>`] : []),
    '      </item>',
    '    </organization>',
    '  </organizations>',
    '  <resources>',
    `    <resource identifier="sco" type="webcontent" ${format.scoAttribute}="sco" href="${PACKAGE_PAGE}">`,
    `      <file href="${PACKAGE_PAGE}"/>`,
    '    </resource>',
    '  </resources>',
    '</manifest>',
    '',
  ].join('\n');
}

// The package: { name, bytes }, the zip of the manifest and the page's
// bytes `page`, named `<pageName>-<code>-scorm12.zip` or `...-scorm2004.zip`,
// its page in `language`.
export function coursePackage({
  version, code, title, passMark, page, pageName, language,
}) {
  const manifest = new TextEncoder().encode(manifestText({
    version, code, title, passMark, language,
  }));
  return {
    name: `${pageName}-${code}-${FORMATS[version].fileSuffix}.zip`,
    bytes: storedZip([{ name: 'imsmanifest.xml', bytes: manifest }, { name: PACKAGE_PAGE, bytes: page }]),
  };
}
