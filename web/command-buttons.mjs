// The queue lab's command buttons, made when the page is built from the
// table of commands in dequelab/commands.h: a button for each command that
// has a gloss, in the table's order, labelled with its name, the name of its
// number and its gloss, as the lab's help shows them.

export class CommandTableError extends Error {}

// One row of the table: { Command::kX, name, short name, takes a number,
// usage, argument, gloss, meaning }.
const ROW = new RegExp(String.raw`\{\s*Command::(k\w+),\s*"([^"\\]*)",\s*"([^"\\]*)",\s*(true|false),`
  + String.raw`\s*"([^"\\]*)",\s*"([^"\\]*)",\s*"([^"\\]*)",\s*"([^"\\]*)"\s*\}`, 'g');

// The rows of the table in `header`, in order: [{ name, takesNumber,
// argument, gloss }]. Throws CommandTableError when the table is missing or
// holds a row of another shape.
export function findCommands(header) {
  const opening = 'constexpr CommandEntry Commands[] = {';
  const start = header.indexOf(opening);
  const end = header.indexOf('\n};', start);
  if (start < 0 || end < 0) throw new CommandTableError(`dequelab/commands.h: expected "${opening}" ... "};"`);
  const table = header.slice(start + opening.length, end);
  const rows = [...table.matchAll(ROW)].map((match) => ({
    name: match[2], takesNumber: match[4] === 'true', argument: match[6], gloss: match[7],
  }));
  const written = (table.match(/\{\s*Command::/g) ?? []).length;
  if (rows.length === 0 || rows.length !== written) {
    throw new CommandTableError('dequelab/commands.h: a row of Commands is not {Command::kX, "name", "short", '
      + 'true|false, "usage", "argument", "gloss", "meaning"}');
  }
  return rows;
}

const escaped = (text) => text.replace(/[&<>"]/g, (c) => ({
  '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;',
}[c]));

// The buttons' markup for `commands` (as findCommands gives them), disabled
// until the page's module has started.
export function commandButtons(commands) {
  return commands.filter(({ gloss }) => gloss !== '').map(({
    name, takesNumber, argument, gloss,
  }) => `<button type="button" data-command="${escaped(name)}"${takesNumber ? ' data-takes-number' : ''}`
    + ` disabled data-needs-module>${escaped(argument === '' ? name : `${name} ${argument}`)}`
    + ` <span class="button-meaning">${escaped(gloss)}</span></button>`).join('');
}
