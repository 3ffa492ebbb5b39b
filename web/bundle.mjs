// Puts the page's script modules into one script, as the page must hold
// everything inline: each module becomes a function, run once in the order
// its imports ask for, whose exports are the frozen object it returns; an
// import becomes a look-up in that object. Only what this needs is taken:
//
//   import { a, b as c } from './file.js';           (at the start of a line)
//   export function f / export async function f / export const x / export class C
//
// Anything else that imports or exports (a default export, `import *`, an
// export list, a dynamic import, an import of a file not given), a name
// imported that its module does not export, and a cycle of imports are
// refused with a message that names the file and the line.

const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w-]+\.js)';[ \t]*$/gm;
const EXPORT = /^export (?:async )?(?:function\*?|const|let|class) ?([A-Za-z_$][\w$]*)/gm;
const NAME = /^[A-Za-z_$][\w$]*$/;

export class BundleError extends Error {}

function lineOf(text, index) {
  return text.slice(0, index).split('\n').length;
}

// What module `name`, of source `text`, imports and exports: { imports:
// [{ from, names: [[imported, local]...] }], exports: [name...], body }, its
// body being its text with the import statements turned into look-ups and
// `export ` taken off its declarations.
function parseModule(name, text, moduleVariable) {
  const where = (index) => `${name}:${lineOf(text, index)}`;
  if (text.includes('__module_')) throw new BundleError(`${name}: the name __module_ is the bundle's own`);
  const imports = [];
  let body = text.replace(IMPORT, (statement, list, from, offset) => {
    const names = list.split(',').map((item) => item.trim()).filter((item) => item !== '').map((item) => {
      const parts = item.split(/\s+as\s+/);
      if (parts.length > 2 || !parts.every((part) => NAME.test(part))) {
        throw new BundleError(`${where(offset)}: cannot read the imported name "${item}"`);
      }
      return [parts[0], parts[parts.length - 1]];
    });
    if (names.length === 0) throw new BundleError(`${where(offset)}: an import of nothing from ${from}`);
    imports.push({ from, names, at: where(offset) });
    const lookups = names.map(([imported, local]) => (imported === local ? local : `${imported}: ${local}`));
    return `const { ${lookups.join(', ')} } = ${moduleVariable(from)};`;
  });
  const exports = [];
  body = body.replace(EXPORT, (declaration, exported, offset) => {
    if (exports.includes(exported)) throw new BundleError(`${where(offset)}: ${exported} is exported twice`);
    exports.push(exported);
    return declaration.replace(/^export /, '');
  });
  const leftover = /^[ \t]*(?:import|export)\b|\bimport\s*\(|\bimport\.meta\b/m.exec(body);
  if (leftover) {
    throw new BundleError(`${name}:${lineOf(body, leftover.index)}: an import or export the bundler does not `
      + 'understand; use "import { a } from \'./file.js\';" and "export function/const/class"');
  }
  return { imports, exports, body };
}

// The one script for the modules `sources` (a Map from file name, such as
// "main.js", to its text), starting from `entry`. Every module must be
// reached from the entry.
export function bundle(sources, entry) {
  const variable = (name) => `__module_${name.replace(/\W/g, '_')}`;
  const modules = new Map();
  for (const [name, text] of sources) modules.set(name, parseModule(name, text, variable));
  if (!modules.has(entry)) throw new BundleError(`the entry ${entry} is not among the modules`);

  const order = [];
  const state = new Map();  // name -> 'visiting' | 'done'
  const visit = (name, path) => {
    if (state.get(name) === 'done') return;
    if (state.get(name) === 'visiting') {
      throw new BundleError(`a cycle of imports: ${[...path, name].join(' -> ')}`);
    }
    state.set(name, 'visiting');
    for (const { from, names, at } of modules.get(name).imports) {
      if (!modules.has(from)) throw new BundleError(`${at}: imports ${from}, which is not among the modules`);
      for (const [imported] of names) {
        if (!modules.get(from).exports.includes(imported)) {
          throw new BundleError(`${at}: ${from} does not export ${imported}`);
        }
      }
      visit(from, [...path, name]);
    }
    state.set(name, 'done');
    order.push(name);
  };
  visit(entry, []);
  const unused = [...modules.keys()].filter((name) => !state.has(name));
  if (unused.length > 0) throw new BundleError(`not imported from ${entry}: ${unused.join(', ')}`);

  return order.map((name) => {
    const { exports, body } = modules.get(name);
    return `// ${name}\nconst ${variable(name)} = (() => {\n${body.replace(/\n$/, '')}\n`
      + `return Object.freeze({ ${exports.join(', ')} });\n})();\n`;
  }).join('\n');
}
