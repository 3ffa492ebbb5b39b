// The page's address as its memory: the fragment records the command lines
// that ran operations and the table line, so that a reload or a copied link
// shows the same queue and the same table. The fragment is read as plain
// text and only ever handed to the C++ as lines to run.

// The most command lines a link replays: more would only be a crafted link.
const LINK_MAX_COMMANDS = 5000;

// Reads the fragment: { commands: [line...], table: line or null, dropped }
// where `dropped` counts the command lines left out past the limit.
export function readLink(hash) {
  const params = new URLSearchParams(hash.replace(/^#/, ''));
  const commands = (params.get('q') ?? '').split('\n').filter((line) => line.trim() !== '');
  const kept = commands.slice(0, LINK_MAX_COMMANDS);
  return { commands: kept, table: params.get('t'), dropped: commands.length - kept.length };
}

// The fragment for `commands` and `table` (null for searchdemo's table).
export function writeLink(commands, table) {
  const params = new URLSearchParams();
  if (commands.length > 0) params.set('q', commands.join('\n'));
  if (table !== null) params.set('t', table);
  const text = params.toString();
  return text === '' ? '' : `#${text}`;
}
