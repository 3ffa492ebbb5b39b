// Puts the page together: page.html with the style sheets and script
// modules given after it (bundled into one script from main.js, see
// bundle.mjs, without the comments and indentation its readers need), the
// Emscripten module's script and its WebAssembly (gzipped, which halves it;
// the browser unpacks it with its own DecompressionStream), and the queue's
// operations as they stand in deque/double_queue.h (see
// queue-code.mjs), all in one file. The modules import the last two from
// './generated.js', which this writes. The file's Content-Security-Policy
// lets it run its own scripts, and only those, and load nothing at all.
//
// Usage: node assemble.mjs --module M.js --wasm M.wasm --queue-header H --out PAGE.html
//        page.html style.css... src/module.js...
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { gzipSync } from 'node:zlib';
import { bundle, BundleError } from './bundle.mjs';
import { findQueueCode, findQueueSize, QueueCodeError } from './queue-code.mjs';

function fail(message) {
  console.error(`assemble.mjs: ${message}`);
  process.exit(1);
}

function parseArguments(argv) {
  const options = { files: [] };
  for (let i = 0; i < argv.length; i += 1) {
    const name = argv[i];
    if (['--module', '--wasm', '--queue-header', '--out'].includes(name)) {
      if (i + 1 >= argv.length) fail(`${name} needs a value`);
      options[name.slice(2)] = argv[i + 1];
      i += 1;
    } else {
      options.files.push(name);
    }
  }
  for (const name of ['module', 'wasm', 'queue-header', 'out']) {
    if (!options[name]) fail(`--${name} is missing`);
  }
  return options;
}

function read(path, encoding = 'utf8') {
  try {
    return readFileSync(path, encoding);
  } catch (error) {
    return fail(`cannot read ${path}: ${error.message}`);
  }
}

// Text for a <script> or <style> element: nothing in it may close the element.
function embeddable(text, tag, path) {
  if (text.toLowerCase().includes(`</${tag}`)) fail(`${path} holds "</${tag}"`);
  return text;
}

// The script `code` without its whole-line comments, its lines' indentation
// and its blank lines, which the sources keep for their readers and the page
// need not carry. A line beginning with // is a comment, and a line's
// leading blanks are indentation, unless a template literal or a string
// continued with a backslash spans the line before; the page's modules use
// neither across lines, and a script that does is refused rather than cut.
function compactScript(code) {
  const comment = (line) => /^\s*\/\//.test(line);
  const lines = code.split('\n');
  lines.forEach((line, i) => {
    const rest = line.replace(/\\./g, '').replace(/\/\/.*$/, '');
    if (!comment(line) && ((rest.match(/`/g) ?? []).length % 2 !== 0 || /\\$/.test(line))) {
      fail(`the bundled script's line ${i + 1} continues a literal on the next line; keep literals on one line`);
    }
  });
  return lines.filter((line) => !comment(line)).map((line) => line.trimStart())
    .filter((line) => line !== '').join('\n');
}

// The style sheet `style` without its comments, its lines' indentation and
// its blank lines. No string in the page's style sheets holds "/*".
function compactStyle(style) {
  return style.replace(/\/\*[\s\S]*?\*\//g, '').split('\n').map((line) => line.trim())
    .filter((line) => line !== '').join('\n');
}

function sha256(text) {
  return `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
}

function assemble(options) {
  const [template, ...rest] = options.files;
  if (!template || !template.endsWith('.html')) fail('the first file must be the page template');
  const styles = rest.filter((path) => path.endsWith('.css'));
  const scripts = rest.filter((path) => path.endsWith('.js'));

  const style = embeddable(compactStyle(styles.map((path) => read(path)).join('\n')), 'style',
    'a style sheet');
  let queueCode;
  let queueSize;
  try {
    const header = read(options['queue-header']);
    queueCode = findQueueCode(header);
    queueSize = findQueueSize(header);
  } catch (error) {
    if (error instanceof QueueCodeError) fail(error.message);
    throw error;
  }
  const sources = new Map(scripts.map((path) => [basename(path), read(path)]));
  if (sources.size !== scripts.length) fail('two script modules have the same name');
  if (sources.has('generated.js')) fail('generated.js is written here, not given');
  // JSON inside a script element, with '<' escaped so nothing can close it.
  sources.set('generated.js', `export const QUEUE_CODE = ${JSON.stringify(queueCode).replace(/</g, '\\u003c')};\n`
    + `export const QUEUE_SIZE = ${queueSize};\n`
    + `export const MODULE_WASM = '${gzipSync(read(options.wasm, null), { level: 9 }).toString('base64')}';\n`);
  let code;
  try {
    code = bundle(sources, 'main.js');
  } catch (error) {
    if (error instanceof BundleError) fail(error.message);
    throw error;
  }
  const module = embeddable(read(options.module), 'script', options.module);
  const page = embeddable(`(() => {\n'use strict';\n${compactScript(code)}})();\n`, 'script', 'a script');

  const policy = [
    "default-src 'none'",
    `script-src ${sha256(module)} ${sha256(page)} 'wasm-unsafe-eval'`,
    `style-src ${sha256(style)}`,
    "img-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');

  const parts = {
    '<!-- policy -->': `<meta http-equiv="Content-Security-Policy" content="${policy}">`,
    '<!-- style -->': `<style>${style}</style>`,
    '<!-- scripts -->': `<script>${module}</script>\n<script>${page}</script>`,
  };
  let html = read(template);
  for (const [marker, text] of Object.entries(parts)) {
    if (html.split(marker).length !== 2) fail(`the template must hold ${marker} once`);
    html = html.replace(marker, () => text);
  }
  writeFileSync(options.out, html);
}

assemble(parseArguments(process.argv.slice(2)));
