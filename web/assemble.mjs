// Puts the page together: page.html with the style sheets and scripts given
// after it, the Emscripten module's script and its WebAssembly, and the
// queue's operations as they stand in deque/double_queue.h, all in one file.
// The file's Content-Security-Policy lets it run its own scripts, and only
// those, and load nothing at all.
//
// Usage: node assemble.mjs --module M.js --wasm M.wasm --queue-header H --out PAGE.html
//        page.html style.css... script.js...
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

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

// Each function of the queue header, from its first line to the closing brace
// at the start of a line: its lines, and, where it has one, the line of its
// refusal test, the lines it runs when it refuses, and those it runs when it
// goes on. Line numbers count from 0 within the function.
function queueFunctions(header) {
  const lines = header.split('\n');
  const functions = {};
  for (let i = 0; i < lines.length; i += 1) {
    const start = /^(?:inline|constexpr) [^(]*\b(\w+)\(/.exec(lines[i]);
    if (!start) continue;
    let end = i;
    while (end < lines.length && lines[end] !== '}') end += 1;
    if (end === lines.length) fail(`no end to ${start[1]} in the queue header`);
    const body = lines.slice(i, end + 1);
    const entry = { lines: body };
    const test = body.findIndex((line) => /^ {4}if \(/.test(line));
    if (test >= 0) {
      const close = body.findIndex((line, at) => at > test && line === '    }');
      entry.test = test;
      entry.refuse = [test + 1, close - 1];
      entry.proceed = [close + 1, body.length - 2];
    } else {
      entry.proceed = [body.indexOf('{') + 1, body.length - 2];
    }
    functions[start[1]] = entry;
    i = end;
  }
  return functions;
}

// Text for a <script> or <style> element: nothing in it may close the element.
function embeddable(text, tag, path) {
  if (text.toLowerCase().includes(`</${tag}`)) fail(`${path} holds "</${tag}"`);
  return text;
}

function sha256(text) {
  return `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
}

function assemble(options) {
  const [template, ...rest] = options.files;
  if (!template || !template.endsWith('.html')) fail('the first file must be the page template');
  const styles = rest.filter((path) => path.endsWith('.css'));
  const scripts = rest.filter((path) => path.endsWith('.js'));

  const style = embeddable(styles.map((path) => read(path)).join('\n'), 'style', 'a style sheet');
  const functions = queueFunctions(read(options['queue-header']));
  for (const name of ['InitQueue', 'Empty', 'EnQueueHead', 'EnQueueTail', 'DeQueueHead',
    'DeQueueTail', 'GetHead', 'GetTail']) {
    if (!functions[name]) fail(`the queue header has no ${name}`);
  }
  // JSON inside a script element, with '<' escaped so nothing can close it.
  const data = `const QUEUE_SOURCE = ${JSON.stringify(functions).replace(/</g, '\\u003c')};\n`
    + `const MODULE_WASM = '${read(options.wasm, 'base64')}';\n`;
  const module = embeddable(read(options.module), 'script', options.module);
  const code = embeddable(
    `'use strict';\n${data}${scripts.map((path) => `// ${path.split('/').pop()}\n${read(path)}`).join('\n')}`,
    'script', 'a script');
  const page = `(() => {\n${code}\n})();\n`;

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
