// The page's facts as the built module declares them (web/page_records.h's
// PageFacts, read by the page's own reader, src/records.js), and the
// catalogue's texts in each language it holds (read by src/catalogue.js),
// for the build: assemble.mjs words the page's markup with them, and gives
// the script the few words it says before the module has started.
//
// Usage: node module-facts.mjs --module M.js --out FACTS.json --words WORDS.json
//          --messages common/messages.h
//   (the module's .wasm beside its .js). WORDS.json is an object from each
//   name of the enumeration Language to an object from each entry's name to
//   its text: the module's, and for the markup's words, which the module
//   leaves out, the catalogue's own (catalogue-header.mjs); '' for the
//   entries only the programs' options print.
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';
import { catalogueEntries } from './catalogue-header.mjs';
import { readTexts } from './src/catalogue.js';
import { readSchema } from './src/records.js';

// The Emscripten module whose script is `modulePath` (its .wasm beside it),
// started in Node as the page starts it, with nothing on standard input and
// standard output dropped. Resolves to the module.
export async function startModule(modulePath) {
  const glue = readFileSync(modulePath, 'utf8');
  const context = vm.createContext({ WebAssembly, TextDecoder, TextEncoder, setTimeout, clearTimeout });
  vm.runInContext(`${glue}\nthis.create = createDsdemosModule;`, context);
  const wasm = await WebAssembly.compile(readFileSync(modulePath.replace(/\.js$/, '.wasm')));
  return context.create({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance));
      return {};
    },
    readByte: () => null,
    writeByte: () => {},
  });
}

// The facts of the module `modulePath`: a plain object from each fact's name
// to its value.
export async function moduleFacts(modulePath) {
  return { ...readSchema(await startModule(modulePath)).facts };
}

// The catalogue of the module `modulePath`, as WORDS.json holds it.
export async function moduleWords(modulePath) {
  const module = await startModule(modulePath);
  const schema = readSchema(module);
  return Object.fromEntries(Object.entries(schema.enumeration('Language'))
    .map(([name, language]) => [name, readTexts(module, schema, language)]));
}

function fail(message) {
  console.error(`module-facts.mjs: ${message}`);
  process.exit(1);
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [moduleFlag, modulePath, outFlag, out, wordsFlag, wordsOut, messagesFlag, messagesPath, ...rest] = process.argv
    .slice(2);
  if (moduleFlag !== '--module' || outFlag !== '--out' || wordsFlag !== '--words' || messagesFlag !== '--messages'
    || !modulePath || !out || !wordsOut || !messagesPath || rest.length > 0) {
    fail('usage: node module-facts.mjs --module M.js --out FACTS.json --words WORDS.json --messages messages.h');
  }
  let facts;
  let words;
  try {
    facts = await moduleFacts(modulePath);
    words = Object.fromEntries(Object.entries(await moduleWords(modulePath))
      .map(([language, texts]) => [language, { ...texts }]));
  } catch (error) {
    fail(`cannot read the facts of ${modulePath}: ${error.message}`);
  }
  let markup;
  try {
    markup = catalogueEntries(readFileSync(messagesPath, 'utf8'), 'H');
  } catch (error) {
    fail(`cannot read the markup's words from ${messagesPath}: ${error.message}`);
  }
  for (const [language, texts] of Object.entries(words)) {
    for (const [name, text] of Object.entries(markup[language] ?? {})) {
      if (texts[name] !== '') fail(`${name} is one of the markup's words, which the module should leave out`);
      texts[name] = text;
    }
  }
  for (const [path, value] of [[out, facts], [wordsOut, words]]) {
    try {
      writeFileSync(path, `${JSON.stringify(value, null, 2)}\n`);
    } catch (error) {
      fail(`cannot write ${path}: ${error.message}`);
    }
  }
}
