// Depfiles as make and Ninja read them (the form GCC's -MD writes): one rule,
// `target: input input ...`, its lines continued by a backslash at their
// end, a blank or a '#' in a path written after a backslash (and the
// backslashes right before it doubled), a '$' written '$$'.

// The depfile text saying that `target` depends on `inputs` (absolute
// paths). Throws an Error naming the path when one holds a line break,
// which the form cannot write.
export function depfileText(target, inputs) {
  return `${escapePath(target)}: ${inputs.map(escapePath).join(' \\\n  ')}\n`;
}

// The { target, inputs } that make reads from the depfile `text` of one
// rule, its paths unescaped.
export function readDepfile(text) {
  const words = [];
  let word = '';
  const line = text.replace(/\\\r?\n/g, ' ');
  for (let i = 0; i < line.length; i += 1) {
    const slashes = /^\\*/.exec(line.slice(i))[0].length;
    const after = line[i + slashes];
    if (slashes > 0 && (after === ' ' || after === '#')) {
      word += '\\'.repeat(Math.floor(slashes / 2));
      if (slashes % 2 === 1) {
        word += after;
        i += slashes;
        continue;
      }
      i += slashes - 1;
    } else if (line[i] === '$' && line[i + 1] === '$') {
      word += '$';
      i += 1;
    } else if (/\s/.test(line[i])) {
      if (word !== '') words.push(word);
      word = '';
    } else {
      word += line[i];
    }
  }
  if (word !== '') words.push(word);
  const [first = '', ...inputs] = words;
  return { target: first.replace(/:$/, ''), inputs };
}

function escapePath(path) {
  if (/[\r\n]/.test(path)) throw new Error(`a depfile cannot name a path with a line break: ${JSON.stringify(path)}`);
  return path
    .replace(/(\\*)([ #])/g, (match, slashes, character) => `${slashes}${slashes}\\${character}`)
    .replace(/\$/g, '$$$$');
}
