// Puts the page together in one file, a function of its inputs alone:
//   - the template page.html, its blanks collapsed and comments removed by
//     html-minifier-terser, whose four markers it fills, and in whose text
//     each {{Name}} is the module's fact Name (module-facts.mjs reads them
//     from the built module into the file --facts names);
//   - the queue lab's command buttons, from dequelab/commands.h's table;
//   - the markup's words: each element that names a catalogue entry
//     (src/markup-words.js) gets its text in Chinese, from the file --words
//     names;
//   - the style sheet, minified by esbuild;
//   - the Emscripten module's script, minified by terser;
//   - the script modules reached from the entry (web/src/main.js), bundled
//     by esbuild into one script and minified, with the module
//     './generated.js' that this writes: the Emscripten module's WebAssembly
//     (deflated by zopfli, see deflate-best.mjs, as text, see
//     src/seven-bit.js; the page unpacks it with the browser's
//     DecompressionStream, see src/inflate.js), the queue's operations as they stand in
//     deque/double_queue.h (see queue-code.mjs), the ring's size, and the
//     words the script may need before the module has started (the catalogue's entries
//     BOOT_WORDS, in each language, from the file --words names, which
//     module-facts.mjs reads from the built module), and every entry the
//     markup names, in English: the Chinese stands in the markup, and
//     the page words itself in English from these before its module starts.
// The page's Content-Security-Policy lets it run its own two scripts, by
// their hashes, and only those, and load nothing at all. With --depfile it
// also writes, for the build, every file the page was made of.
//
// Usage: node assemble.mjs --template page.html --style style.css --entry src/main.js
//          --module M.js --wasm M.wasm --facts FACTS.json --words WORDS.json --queue-header H
//          --commands-header C --out PAGE.html [--depfile PAGE.d]
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { commandButtons, CommandTableError, findCommands } from './command-buttons.mjs';
import { depfileText } from './depfile.mjs';
import { DeflateError, deflateBest } from './deflate-best.mjs';
import { findQueueCode, QueueCodeError } from './queue-code.mjs';
import { MARKUP_ATTRIBUTES, markupText } from './src/markup-words.js';
import { encodeSevenBit } from './src/seven-bit.js';
import { DRAWING_WORDS } from './src/texts.js';

const required = ['template', 'style', 'entry', 'module', 'wasm', 'facts', 'words', 'queue-header', 'commands-header',
  'out'];

// The catalogue's entries the script says before the module has started,
// or when it cannot start: these, and those the ring is drawn with
// (DRAWING_WORDS).
const BOOT_WORDS = ['kPageStartFailed', 'kPageError'];
const optional = ['depfile'];

function fail(message) {
  console.error(`assemble.mjs: ${message}`);
  process.exit(1);
}

function parseArguments(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    if (!argv[i].startsWith('--') || ![...required, ...optional].includes(name)) {
      fail(`unknown argument ${argv[i]}`);
    }
    if (i + 1 >= argv.length) fail(`${argv[i]} needs a value`);
    if (name in options) fail(`${argv[i]} is given twice`);
    options[name] = argv[i + 1];
  }
  for (const name of required) {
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

// The build tools, from node_modules as package-lock.json pins them.
async function tools() {
  try {
    return {
      esbuild: await import('esbuild'),
      terser: await import('terser'),
      htmlMinifier: await import('html-minifier-terser'),
    };
  } catch (error) {
    return fail(`cannot load esbuild, terser and html-minifier-terser (${error.message}); "tools/setup test" installs them `
      + 'into node_modules from package-lock.json');
  }
}

// Text for a <script> or <style> element: nothing in it may close the element.
function embeddable(text, tag, what) {
  if (text.toLowerCase().includes(`</${tag}`)) fail(`${what} holds "</${tag}"`);
  return text;
}

function sha256(text) {
  return `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
}

// The module's facts from the file `path`: a map of each fact's name to
// its value, an integer.
function readFacts(path) {
  let facts;
  try {
    facts = JSON.parse(read(path));
  } catch (error) {
    return fail(`${path}: ${error.message}`);
  }
  const wellFormed = facts !== null && typeof facts === 'object' && !Array.isArray(facts)
    && Object.entries(facts).every(([name, value]) => /^\w+$/.test(name) && Number.isInteger(value));
  if (!wellFormed) fail(`${path}: expected an object of the facts' names and their integer values`);
  return new Map(Object.entries(facts));
}

// The module's catalogue from the file `path`, as module-facts.mjs writes
// it: for each language's name, a map of each entry's name to its text.
function readWords(path) {
  let words;
  try {
    words = JSON.parse(read(path));
  } catch (error) {
    return fail(`${path}: ${error.message}`);
  }
  const isTexts = (texts) => texts !== null && typeof texts === 'object'
    && Object.values(texts).every((text) => typeof text === 'string');
  if (words === null || typeof words !== 'object' || Object.keys(words).length === 0
    || !Object.values(words).every(isTexts)) {
    fail(`${path}: expected an object of the languages' names and their texts by name`);
  }
  return words;
}

// The entries `names` of `words` in each language: stops the build when one
// is missing or empty.
function wordsNamed(words, names, path) {
  return Object.fromEntries(Object.entries(words).map(([language, texts]) => [language,
    Object.fromEntries(names.map((name) => {
      if (!texts[name]) fail(`${path}: no text ${name} in ${language}`);
      return [name, texts[name]];
    }))]));
}

// The fact `name` of `facts`; stops the build when the module has none.
function fact(facts, name, where) {
  if (!facts.has(name)) fail(`${where} names ${name}, a fact the module does not declare`);
  return facts.get(name);
}

const escapedText = (text) => text.replace(/[&<>"]/g, (c) => ({
  '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;',
}[c]));

// The markup `html` worded in `texts` (an object of the entries' texts by
// name, as src/markup-words.js reads the markup; `words` by language for an
// element's data-msg-in): returns { html, names }, names being the entries
// the markup names, in order. Stops the build for an entry the catalogue
// lacks, an element named by data-msg that is not empty, an attribute
// named twice, and a data-msg-* that is none of the markup's.
function wordedMarkup(html, words, language, where) {
  const names = [];
  const startTag = /<([a-zA-Z][\w-]*)((?:\s+[\w-]+(?:="[^"]*")?)*)\s*>/g;
  const worded = html.replace(startTag, (tag, element, attributeText, offset) => {
    const attributes = new Map([...attributeText.matchAll(/\s([\w-]+)(?:="([^"]*)")?/g)]
      .map(([, name, value]) => [name, value ?? '']));
    const texts = words[attributes.get('data-msg-in') ?? language];
    if (texts === undefined) fail(`${where}: <${element}> names a language the catalogue lacks`);
    const args = attributes.get('data-msg-args');
    const say = (name) => {
      names.push(name);
      try {
        return escapedText(markupText(texts, name, args));
      } catch (error) {
        return fail(`${where}: ${error.message}`);
      }
    };
    let added = '';
    for (const name of attributes.keys()) {
      const attribute = name.startsWith('data-msg-') ? name.slice('data-msg-'.length) : null;
      if (attribute === null || attribute === 'args' || attribute === 'in') continue;
      if (!MARKUP_ATTRIBUTES.includes(attribute)) fail(`${where}: ${name} is none of the markup's words`);
      if (attributes.has(attribute)) fail(`${where}: <${element}> has ${attribute} and ${name}`);
      added += ` ${attribute}="${say(attributes.get(name))}"`;
    }
    if (!attributes.has('data-msg')) return added === '' ? tag : `${tag.slice(0, -1)}${added}>`;
    if (!html.startsWith(`</${element}>`, offset + tag.length)) {
      fail(`${where}: <${element} data-msg="${attributes.get('data-msg')}"> is to be empty in the template`);
    }
    return `${tag.slice(0, -1)}${added}>${say(attributes.get('data-msg'))}`;
  });
  return { html: worded, names: [...new Set(names)] };
}

// The module './generated.js' as text: what the build knows and the
// sources do not hold. `markupNames` are the entries the markup names.
function generatedModule(options, facts, markupNames) {
  const words = readWords(options.words);
  const bootWords = wordsNamed(words, [...BOOT_WORDS, ...DRAWING_WORDS], options.words);
  Object.assign(bootWords.kEnglish, wordsNamed({ kEnglish: words.kEnglish }, markupNames, options.words).kEnglish);
  let queueCode;
  try {
    queueCode = findQueueCode(read(options['queue-header']));
  } catch (error) {
    if (error instanceof QueueCodeError) fail(error.message);
    throw error;
  }
  let wasm;
  try {
    wasm = encodeSevenBit(deflateBest(read(options.wasm, null)));
  } catch (error) {
    if (error instanceof DeflateError) fail(error.message);
    throw error;
  }
  return `export const QUEUE_CODE = ${JSON.stringify(queueCode)};\n`
    + `export const QUEUE_SIZE = ${fact(facts, 'DoubleQueueSize', 'the ring')};\n`
    + `export const BOOT_TEXTS = ${JSON.stringify(bootWords)};\n`
    + `export const MODULE_WASM = ${JSON.stringify(wasm)};\n`;
}

// esbuild's messages, one line each, as the build prints them.
function esbuildMessages(messages) {
  return messages.map(({ text, location }) => (location
    ? `${location.file}:${location.line}:${location.column + 1}: ${text}` : text)).join('\n');
}

// esbuild's failure `error` as lines.
function esbuildFailure(error) {
  return error.errors?.length > 0 ? esbuildMessages(error.errors) : error.message;
}

// The page's script: the entry's modules in one strict script, minified.
// Returns { code, inputs }, inputs being the absolute paths of the files read.
async function bundleScript(esbuild, options, facts, markupNames) {
  const generated = generatedModule(options, facts, markupNames);
  let result;
  try {
    result = await esbuild.build({
      entryPoints: [options.entry],
      bundle: true,
      minify: true,
      format: 'iife',
      platform: 'browser',
      // The Chinese texts as they are, three bytes a character rather than
      // six of a \u escape.
      charset: 'utf8',
      legalComments: 'none',
      banner: { js: '"use strict";' },
      write: false,
      metafile: true,
      logLevel: 'silent',
      plugins: [{
        name: 'generated',
        setup(build) {
          build.onResolve({ filter: /^\.\/generated\.js$/ }, () => ({ path: 'generated.js', namespace: 'generated' }));
          build.onLoad({ filter: /.*/, namespace: 'generated' }, () => ({ contents: generated, loader: 'js' }));
        },
      }],
    });
  } catch (error) {
    return fail(`bundling ${options.entry}:\n${esbuildFailure(error)}`);
  }
  // A warning is a fault in a source (a brace left open, an import of
  // nothing), which the page must not ship.
  if (result.warnings.length > 0) fail(`bundling ${options.entry}:\n${esbuildMessages(result.warnings)}`);
  const inputs = Object.keys(result.metafile.inputs).filter((input) => !input.startsWith('generated:'))
    .map((input) => resolve(input));
  return { code: result.outputFiles[0].text.trimEnd(), inputs };
}

async function minifyStyle(esbuild, path) {
  try {
    const result = await esbuild.transform(read(path), {
      loader: 'css', minify: true, charset: 'utf8', legalComments: 'none', sourcefile: path,
    });
    if (result.warnings.length > 0) fail(`minifying ${path}:\n${esbuildMessages(result.warnings)}`);
    return result.code.trimEnd();
  } catch (error) {
    return fail(`minifying ${path}:\n${esbuildFailure(error)}`);
  }
}

// Emscripten's script, minified further: its names inside its functions
// shortened and its code compacted. It is one global, createDsdemosModule,
// which the top level keeps; the names the module and the WebAssembly
// exchange are properties, which terser leaves as they are.
async function minifyModule(terser, path) {
  try {
    const result = await terser.minify(read(path), {
      ecma: 2020, compress: { passes: 2 }, mangle: true, format: { comments: false },
    });
    return result.code;
  } catch (error) {
    return fail(`minifying ${path}: ${error.message}`);
  }
}

// The page's markup with each run of blanks collapsed to one, and its
// comments gone, but for the markers the build fills.
async function minifyMarkup(htmlMinifier, path, markers) {
  try {
    return await htmlMinifier.minify(read(path), {
      collapseWhitespace: true,
      conservativeCollapse: true,
      removeComments: true,
      ignoreCustomComments: markers.map((marker) => new RegExp(`^${marker.slice(4, -3)}$`)),
    });
  } catch (error) {
    return fail(`minifying ${path}: ${error.message}`);
  }
}

// The markup `html` with each {{Name}} in it replaced by the fact Name.
function wordedWithFacts(html, facts, path) {
  const worded = html.replace(/\{\{(\w+)\}\}/g, (placeholder, name) => String(fact(facts, name, path)));
  if (/\{\{|\}\}/.test(worded)) fail(`${path} holds a "{{" or "}}" that names no fact`);
  return worded;
}

async function assemble(options) {
  const { esbuild, terser, htmlMinifier } = await tools();
  const facts = readFacts(options.facts);
  const style = embeddable(await minifyStyle(esbuild, options.style), 'style', options.style);
  const module = embeddable(await minifyModule(terser, options.module), 'script', options.module);

  const policy = () => [
    "default-src 'none'",
    `script-src ${sha256(module)} ${sha256(page)} 'wasm-unsafe-eval'`,
    `style-src ${sha256(style)}`,
    "img-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');

  let buttons;
  try {
    buttons = commandButtons(findCommands(read(options['commands-header'])));
  } catch (error) {
    if (error instanceof CommandTableError) fail(error.message);
    throw error;
  }
  const parts = {
    '<!-- policy -->': () => `<meta http-equiv="Content-Security-Policy" content="${policy()}">`,
    '<!-- style -->': () => `<style>${style}</style>`,
    '<!-- scripts -->': () => `<script>${module}</script>\n<script>${page}</script>`,
  };
  const buttonsMarker = '<!-- command buttons -->';
  const minified = await minifyMarkup(htmlMinifier, options.template, [...Object.keys(parts), buttonsMarker]);
  for (const marker of [...Object.keys(parts), buttonsMarker]) {
    if (minified.split(marker).length !== 2) fail(`the template must hold ${marker} once`);
  }
  const marked = wordedWithFacts(minified.replace(buttonsMarker, () => buttons), facts, options.template);
  const { html: worded, names } = wordedMarkup(marked, readWords(options.words), 'kChinese', options.template);
  const { code, inputs } = await bundleScript(esbuild, options, facts, names);
  const page = embeddable(code, 'script', 'the bundle of the script modules');
  let html = worded;
  for (const [marker, text] of Object.entries(parts)) {
    if (html.split(marker).length !== 2) fail(`the worded markup must hold ${marker} once`);
    html = html.replace(marker, text);
  }
  writeFileSync(options.out, html);
  if (options.depfile) {
    const made = [fileURLToPath(import.meta.url), fileURLToPath(new URL('queue-code.mjs', import.meta.url)),
      fileURLToPath(new URL('command-buttons.mjs', import.meta.url)),
      fileURLToPath(new URL('depfile.mjs', import.meta.url)),
      fileURLToPath(new URL('deflate-best.mjs', import.meta.url)),
      fileURLToPath(new URL('src/markup-words.js', import.meta.url)),
      fileURLToPath(new URL('src/seven-bit.js', import.meta.url)),
      fileURLToPath(new URL('src/catalogue.js', import.meta.url)), resolve(options['commands-header']),
      resolve(options.template), resolve(options.style), resolve(options.module), resolve(options.wasm),
      resolve(options.facts), resolve(options.words), resolve(options['queue-header']), ...inputs];
    try {
      writeFileSync(options.depfile, depfileText(resolve(options.out), [...new Set(made)]));
    } catch (error) {
      fail(`writing ${options.depfile}: ${error.message}`);
    }
  }
}

await assemble(parseArguments(process.argv.slice(2)));
